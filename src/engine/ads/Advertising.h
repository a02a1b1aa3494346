#pragma once
#include <functional>
#include <string>

namespace engine {

// A local stand-in for an advertising network: no network, no third parties. An "interstitial" is a
// full-screen house panel (the game's own title card) drawn above every other canvas; it closes on a
// tap or after `ShowSeconds` of real (unscaled) time, then calls its closed callback with the name
// of the advertiser. Headless runs draw nothing and close it at once, inside ShowInterstitial.
class Advertising {
public:
    using ClosedCallback = std::function<void(const std::string& advertiser)>;
    static constexpr float ShowSeconds = 3.0f;
    static inline const char* const HouseAdvertiser = "house";

    // Starts the service; `houseText` is what the panel says. Calling it again only changes the text.
    static void Initialize(std::string houseText);
    static bool IsInitialized();

    // Shows one interstitial. A request while one is showing, or before Initialize, is closed at once
    // (the callback still runs, so a waiting caller never hangs).
    static void ShowInterstitial(ClosedCallback onClosed);
    static bool IsShowing();
    // Closes the panel showing now, as a tap on it does.
    static void Close();

    // Interstitials requested since the last Reset, for the game's tests and logs.
    static int RequestCount();
    // Forgets everything, the panel and its callback included (tests).
    static void Reset();
};

} // namespace engine
