/*
 * Checks when an interstitial is requested and what happens to the stored flag around it. One path
 * goes through a button that counts for its own lifetime and loads the front end; the other goes
 * through the match load, where a flag of 0 allows a request and closing the interstitial sets it
 * to 1. Headless mode closes it at once, so the test of the waiting time turns that mode off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/Advertising.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "national/Interstitials.h"
#include "national/NationalKeys.h"
#include "national/SceneLinks.h"
#include "national/araGecis.h"
#include "support/FrameStepper.h"
#include "support/ScratchPlayerPrefs.h"
#include "support/WarningCollector.h"

namespace {

// Stand-in screens that only count how often they are built.
class InterstitialFlowTest : public ::testing::Test, protected scenetest::FrameStepper {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Advertising::Reset();
        engine::Platform::SetHeadless(true);
        // Started after the resets, which would otherwise wipe what it sets up.
        Interstitials::Start();
        engine::SceneManager::RegisterScene("FrontEnd", SceneLinks::FrontEnd, [this](engine::Scene&) { ++frontEndBuilds; });
        engine::SceneManager::CreateScene("Hub");
    }
    void TearDown() override {
        // Drops the warning sink, which may refer to a list local to the finished test.
        engine::Debug::SetSink({});
        engine::SceneManager::ClearRegistry();
        engine::Advertising::Reset();
        engine::Platform::SetHeadless(std::nullopt);
        engine::Runtime::Reset();
    }
    // The default of -1 tells an unset flag from a stored 0 or 1.
    static int Flag() { return engine::PlayerPrefs::GetInt(NationalKeys::Reklamlar, -1); }

    scenetest::ScratchPlayerPrefs prefs{"brennicup-interstitials"};
    int frontEndBuilds = 0;
};

TEST_F(InterstitialFlowTest, TheFrontEndButtonShowsOneInterstitialPerLifetimeAndLoadsTheFrontEndEveryPress) {
    auto* button = engine::GameObject::Create("Match2")->AddComponent<araGecis>();
    // Loading the front end replaces the hub scene, so the button has to be kept alive for its
    // second press.
    engine::SceneManager::DontDestroyOnLoad(&button->gameObject());
    button->ac();
    // The load takes place in the following frame, so each press gets one before the builds are
    // counted.
    Frames(1);
    button->ac();
    Frames(1);
    EXPECT_EQ(engine::Advertising::RequestCount(), 1);
    EXPECT_EQ(button->control, 1);
    EXPECT_EQ(frontEndBuilds, 2);
}

TEST_F(InterstitialFlowTest, TheMatchLoadShowsOneInterstitialPerVisitOfTheLoadingScreen) {
    engine::PlayerPrefs::SetInt(NationalKeys::Reklamlar, 0); // as the entry screen leaves it
    Interstitials::ShowOnMatchLoad();
    EXPECT_EQ(engine::Advertising::RequestCount(), 1);
    EXPECT_EQ(Flag(), 1); // closed at once, headless
    Interstitials::ShowOnMatchLoad(); // a second load in the same visit
    EXPECT_EQ(engine::Advertising::RequestCount(), 1);
    engine::PlayerPrefs::SetInt(NationalKeys::Reklamlar, 0); // the loading indicator seen again
    Interstitials::ShowOnMatchLoad();
    EXPECT_EQ(engine::Advertising::RequestCount(), 2);
}

TEST_F(InterstitialFlowTest, WhileTheInterstitialShowsTheFlagStaysZeroUntilItCloses) {
    // Outside headless mode the interstitial takes time to close. After 60 frames it is still
    // showing, and waiting the full show time on top is certain to pass its end.
    engine::Platform::SetHeadless(false);
    engine::PlayerPrefs::SetInt(NationalKeys::Reklamlar, 0);
    Interstitials::ShowOnMatchLoad();
    Frames(60);
    EXPECT_EQ(Flag(), 0);
    Seconds(engine::Advertising::ShowSeconds);
    EXPECT_EQ(Flag(), 1);
}

TEST_F(InterstitialFlowTest, AnUnregisteredScreenIsReportedInOneLineAndNothingLoads) {
    std::vector<std::string> warnings;
    scenetest::CollectWarnings(warnings);
    // The setup registers no scene for the scores index, so the load is refused and the hub stays
    // active.
    EXPECT_FALSE(SceneLinks::Load(SceneLinks::Scores));
    Frames(1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("build index 6"), std::string::npos);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "Hub");
}

} // namespace
