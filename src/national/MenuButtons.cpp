/*
 * Turns button presses into scene loads, interstitial requests and browser pages, while the entry
 * screen's Awake prepares the advertising service and the preference that
 * Interstitials::ShowOnMatchLoad checks.
 */
#include "national/MenuButtons.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "national/Interstitials.h"
#include "national/NationalKeys.h"
#include "national/PersistentGameObject.h"
#include "national/SceneLinks.h"

namespace {
constexpr const char* ShootOutScene = "Demo";
}

void giris::Awake() {
    Interstitials::Start();
    engine::PlayerPrefs::SetInt(NationalKeys::Reklamlar, 0);
}

void giris::ac() { SceneLinks::Load(SceneLinks::HomeCountry); }

void MenuScript::match() {
    engine::Debug::Log("match... ");
    SceneLinks::Load(SceneLinks::HomeCountry);
}

void MenuScript::match2() {
    engine::Debug::Log("match... ");
    SceneLinks::Load(SceneLinks::FrontEnd);
}

void MenuScript::scores() {
    if (pgo) engine::Destroy(pgo);
    // Cleared so that a second press before the scene changes doesn't destroy the object twice.
    pgo = nullptr;
    engine::Debug::Log("scores... ");
    SceneLinks::Load(SceneLinks::Scores);
}

void MenuScript::penalty() {
    // The scene load is requested right after the interstitial, without waiting for it to close;
    // Show's callback only logs.
    Interstitials::Show();
    SceneLinks::Load(SceneLinks::PenaltyIntro);
}

void MenuScript::rateUs() { engine::Platform::OpenURL(links.storePage); }
void MenuScript::privacy() { engine::Platform::OpenURL(links.privacyPolicy); }

void penalti::acDemo() { SceneLinks::Load(SceneLinks::FrontEnd); }
void penalti::shootOut() { SceneLinks::Load(ShootOutScene); }

void openScores::open1() { SceneLinks::Load(SceneLinks::PenaltyIntro); }
void openScores::penalti() { SceneLinks::Load(ShootOutScene); }
