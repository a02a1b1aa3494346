/*
 * Drives engine::Advertising through interstitial requests and steps the runtime in frames of 1/60
 * s. Each request carries a callback that records who closed it, so the tests can count how often
 * and when callers are answered. A panel may end by timeout, by a tap or by Close, while a request
 * that cannot show one is answered at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/Advertising.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class AdvertisingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Advertising::Reset();
        engine::SceneManager::CreateScene("AdTest");
        engine::Advertising::Initialize("HOUSE");
        // The panel tests need a run that counts as having a display, whatever machine they run
        // on. TearDown drops this forced value again.
        engine::Platform::SetHeadless(false);
    }
    void TearDown() override {
        engine::Platform::SetHeadless(std::nullopt);
        engine::Advertising::Reset();
        engine::Runtime::Reset();
    }
    void Show() {
        // The callback holds a pointer to the fixture, so it must not be called once the test
        // object is gone.
        engine::Advertising::ShowInterstitial([this](const std::string& who) { closedBy.push_back(who); });
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Runtime::Step(kFrame);
    }
    static engine::GameObject* Panel() { return engine::GameObject::Find("Interstitial"); }

    std::vector<std::string> closedBy;
};

TEST_F(AdvertisingTest, APanelLeftAloneClosesAfterThreeRealSecondsEvenWithTimeFrozen) {
    engine::Time::timeScale = 0.0f;
    Show();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->GetComponent<engine::ui::Canvas>()->overlay);
    // 170 frames are about 2.83 s, just short of three seconds; the 12 after them make 182 frames,
    // or 3.03 s.
    Frames(170);
    EXPECT_TRUE(engine::Advertising::IsShowing());
    EXPECT_TRUE(closedBy.empty());
    Frames(12);
    EXPECT_FALSE(engine::Advertising::IsShowing());
    EXPECT_EQ(closedBy, std::vector<std::string>{engine::Advertising::HouseAdvertiser});
    Frames(1);
    EXPECT_EQ(Panel(), nullptr);
    engine::Time::timeScale = 1.0f;
}

TEST_F(AdvertisingTest, ATapOnThePanelClosesItAndCallsBackOnce) {
    Show();
    Frames(1);
    auto* tap = Panel()->transform().Find("Close")->gameObject().GetComponent<engine::ui::Button>();
    tap->Press();
    EXPECT_FALSE(engine::Advertising::IsShowing());
    // Four seconds pass, more than the timeout, so a timer left running after the tap would add a
    // second callback.
    Frames(240);
    EXPECT_EQ(closedBy.size(), 1u);
}

TEST_F(AdvertisingTest, ThePanelOutlivesASceneLoad) {
    engine::SceneManager::RegisterScene("Next", 9, [](engine::Scene&) {});
    Show();
    engine::SceneManager::LoadScene(9);
    Frames(2);
    EXPECT_TRUE(engine::Advertising::IsShowing());
    engine::SceneManager::ClearRegistry();
}

TEST_F(AdvertisingTest, HeadlessRunsAndSecondRequestsCloseAtOnceWithoutAPanel) {
    Show();
    Show(); // one is already showing
    EXPECT_EQ(closedBy.size(), 1u);
    engine::Advertising::Close();
    engine::Platform::SetHeadless(true);
    Show();
    // One answer each for the refused second request, the closed panel and the headless request.
    // RequestCount below includes requests that showed nothing.
    EXPECT_EQ(closedBy.size(), 3u);
    EXPECT_FALSE(engine::Advertising::IsShowing());
    EXPECT_EQ(engine::Advertising::RequestCount(), 3);
}

} // namespace
