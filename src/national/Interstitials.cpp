/*
 * Passes the game's requests to the advertising service, with callbacks that log the closing and,
 * for match loads, mark it in the preferences.
 */
#include "national/Interstitials.h"

#include "engine/ads/Advertising.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "national/NationalKeys.h"

namespace Interstitials {

void Start() { engine::Advertising::Initialize(HouseText); }

std::string ClosedLogLine(const std::string& advertiser) {
    return "Interstitial closed from: " + advertiser + " -> Resume Game ";
}

void Show() {
    engine::Advertising::ShowInterstitial(
        [](const std::string& advertiser) { engine::Debug::Log(ClosedLogLine(advertiser)); });
}

void ShowOnMatchLoad() {
    if (engine::PlayerPrefs::GetInt(NationalKeys::Reklamlar) != 0) return;
    engine::Advertising::ShowInterstitial([](const std::string& advertiser) {
        engine::Debug::Log(ClosedLogLine(advertiser));
        // Set on closing, not on request, so an interstitial that never closes leaves the next
        // load free to ask again.
        engine::PlayerPrefs::SetInt(NationalKeys::Reklamlar, 1);
    });
}

} // namespace Interstitials
