/*
 * Tests the parts around the shoot-out one at a time: the ball's flight, the goal's mouth and
 * trigger, kicker orders and shirts, leaving for the home screen, sharing the result and the
 * buttons that do both. Tests that need the scene create a PenaltyHarness and read the outcome
 * from the game's own objects; the plain calculations are called directly. Several tests change
 * global state such as the scene registry, pending captures or the platform's sharer, and clear it
 * themselves before they end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "PenaltyHarness.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/render/CaptureRequests.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/render/KickerShirtTextures.h"
#include "penalty/Ball.h"
#include "penalty/GameManager.h"
#include "penalty/Goal.h"
#include "penalty/GoalTrigger.h"
#include "penalty/KickerOrders.h"
#include "penalty/KickerTextureNames.h"
#include "penalty/OrthogonalPoint.h"
#include "penalty/PenaltyOverlayLayout.h"
#include "penalty/ResultButtons.h"

using namespace penaltytest;
using engine::Vec3;

namespace {

// Eleven units in front of the goal plane at z 55.
constexpr Vec3 kSpot{0.0f, 0.11f, 44.0f};

// Writes the position to both the transform and the rigid body so that they agree, then stops the
// ball, so a following Launch starts from rest at a known point.
void PlaceBall(PenaltyHarness& shootOut, const Vec3& at) {
    penalty::Ball& ball = shootOut.ball();
    ball.transform().SetPosition(at);
    ball.Rigidbody->SetPosition(at);
    ball.Stop();
}

// Looks for a part of a line, so a test need not repeat the whole wording of a warning.
bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

} // namespace

TEST(PenaltyBallTest, ALaunchedBallReachesItsTargetsHeightWhenItGetsThere) {
    PenaltyHarness shootOut;
    shootOut.RunFor(0.5f);
    PlaceBall(shootOut, kSpot);
    const Vec3 target{2.0f, 1.8f, 55.0f};
    float flight = 0.0f;
    // The event calls a member function on an object, so a small local type receives it and passes
    // the flight time out through a pointer.
    struct Catch {
        float* flight;
        void Launched(float t, float, Vec3, Vec3) { *flight = t; }
    } listen{&flight};
    shootOut.ball().OnBallLaunched.Add<&Catch::Launched>(&listen);
    shootOut.ball().Launch(15.0f, target);
    // Flight time is the distance along the ground divided by the speed; height plays no part.
    // Here that is hypot(2, 11), about 11.18, over 15, or roughly 0.745 s.
    const float distance = std::hypot(target.x - kSpot.x, target.z - kSpot.z);
    EXPECT_NEAR(flight, distance / 15.0f, 1e-5f);
    // The prediction of the goal plane's crossing is the target itself.
    const Vec3 predicted = shootOut.ball().FuturePosition(flight);
    EXPECT_NEAR(predicted.x, target.x, 1e-3f);
    EXPECT_NEAR(predicted.y, target.y, 1e-3f);
    EXPECT_NEAR(predicted.z, target.z, 1e-3f);
    // And the ball flies it: under its own gravity it crosses the plane near that height.
    ASSERT_TRUE(shootOut.RunUntil([&] { return shootOut.ball().Position().z >= 54.0f; }, 2.0f));
    // The slack is wide because the height is read at the first frame past z 54, a little before
    // the plane, and from the stepped simulation instead of the formula.
    EXPECT_NEAR(shootOut.ball().Position().y, target.y, 0.25f);
}

// Covers two launches without a usable flight time: a target with no distance along the ground,
// and a speed of zero. Both must leave the ball at rest, raise no launch event and log a warning.
TEST(PenaltyBallTest, ATargetStraightAboveGivesNoFlightAndTheBallStays) {
    PenaltyHarness shootOut;
    shootOut.RunFor(0.5f);
    PlaceBall(shootOut, kSpot);
    int launches = 0;
    struct Count {
        int* n;
        void Launched(float, float, Vec3, Vec3) { ++*n; }
    } listen{&launches};
    shootOut.ball().OnBallLaunched.Add<&Count::Launched>(&listen);
    shootOut.ball().Launch(15.0f, kSpot + Vec3{0.0f, 3.0f, 0.0f});
    // The target is a normal one this time; it is the zero speed that rules the launch out.
    shootOut.ball().Launch(0.0f, {0.0f, 1.0f, 55.0f});
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(shootOut.ball().Rigidbody->velocity(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(Contains(shootOut.warnings(), "the ball stays"));
}

TEST(PenaltyGoalTest, AGoalIsCountedOnceAndTheVolumeSwitchesItselfOff) {
    PenaltyHarness shootOut;
    shootOut.RunFor(0.5f);
    PlaceBall(shootOut, kSpot);
    shootOut.ball().Launch(15.0f, {3.0f, 2.0f, 55.0f});
    // The ball needs about 0.76 s to the plane, so over a second remains in which a second count
    // would show.
    shootOut.RunFor(2.0f);
    EXPECT_EQ(shootOut.goalEvents(), 1);
    EXPECT_FALSE(shootOut.goal().GoalTrigger->gameObject().activeSelf());
}

// A world point and whether the goal should count it as between its posts and under its bar.
struct MouthCase {
    const char* name;
    Vec3 point;
    bool inside;
};

class GoalMouthTest : public ::testing::TestWithParam<MouthCase> {};

// The edges themselves are outside: x 3.66 and y 0 both fail. Depth is left out of the test, so a
// point at z 40, well in front of the goal, still passes.
TEST_P(GoalMouthTest, InsideMeansStrictlyBetweenThePostsAndBelowTheBar) {
    PenaltyHarness shootOut;
    EXPECT_EQ(shootOut.goal().IsPositionWithinGoalMouthFrustrum(GetParam().point), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Points, GoalMouthTest,
                         ::testing::Values(MouthCase{"Middle", {0.0f, 1.2f, 55.0f}, true},
                                           MouthCase{"InsideLeftPost", {-3.6f, 1.0f, 55.0f}, true},
                                           MouthCase{"OnThePost", {3.66f, 1.0f, 55.0f}, false},
                                           MouthCase{"Wide", {5.0f, 1.0f, 55.0f}, false},
                                           MouthCase{"OverTheBar", {0.0f, 2.6f, 55.0f}, false},
                                           MouthCase{"OnTheGround", {0.0f, 0.0f, 55.0f}, false},
                                           MouthCase{"DepthDoesNotCount", {1.0f, 1.0f, 40.0f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The foot is the start plus the projection of the point onto the line's direction, and it is not
// held to the stretch between start and target. In the second case the projection is 100 / 200 =
// 0.5 of (10, 0, 10), which gives (5, 0, 5).
TEST(OrthogonalPointTest, IsTheFootOfThePerpendicularOnTheLine) {
    struct Case {
        Vec3 from, target, point, foot;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 10}, {3, 0, 4}, {0, 0, 4}},
        {{0, 0, 0}, {10, 0, 10}, {10, 0, 0}, {5, 0, 5}},
        // Behind the start the foot lies behind it too.
        {{0, 0, 0}, {0, 0, 10}, {1, 0, -2}, {0, 0, -2}},
        // A line with no length has no direction.
        {{1, 0, 1}, {1, 0, 1}, {4, 0, 5}, {1, 0, 1}},
        // The point on the start.
        {{2, 0, 2}, {2, 0, 9}, {2, 0, 2}, {2, 0, 2}},
    };
    for (const Case& c : cases) {
        const Vec3 foot = OrthogonalPoint::OrthPoint(c.from, c.target, c.point);
        EXPECT_NEAR(foot.x, c.foot.x, 1e-5f);
        EXPECT_NEAR(foot.y, c.foot.y, 1e-5f);
        EXPECT_NEAR(foot.z, c.foot.z, 1e-5f);
    }
}

// An order holds five entries and the kick number wraps round them, so kick 5 reads entry 0 and
// kick 7 entry 2.
TEST(KickerOrdersTest, ASixthKickStartsTheOrderAgain) {
    const KickerOrders::Order& order = KickerOrders::olasilikEv1;
    for (int kick = 0; kick < 5; ++kick) EXPECT_EQ(KickerOrders::EntryFor(order, kick), order[static_cast<std::size_t>(kick)]);
    EXPECT_EQ(KickerOrders::EntryFor(order, 5), order[0]);
    EXPECT_EQ(KickerOrders::EntryFor(order, 7), order[2]);
}

// Shirt names are listed from index 0 but numbered from 1, so index 9 carries number 10.
TEST(KickerShirtsTest, EveryColourHasTenNumberedShirtsCoveringTheOrders) {
    for (const char* colour : {"Blue", "Yellow", "Green", "Red"}) {
        const std::vector<std::string> shirts = KickerTextureNames::ForColour(colour, 10);
        ASSERT_EQ(shirts.size(), 10u);
        for (std::size_t i = 0; i < shirts.size(); ++i)
            EXPECT_EQ(KickerShirtTextures::NumberOf(shirts[i]), static_cast<int>(i) + 1) << shirts[i];
    }
    // The entries pick from ten shirts, so 9 is the highest that still has one.
    for (const KickerOrders::Order* order :
         {&KickerOrders::olasilikEv1, &KickerOrders::olasilikEv2, &KickerOrders::olasilikEv3, &KickerOrders::olasilikRakip1,
          &KickerOrders::olasilikRakip2, &KickerOrders::olasilikRakip3})
        for (int entry : *order) EXPECT_LT(entry, 10);
    // Two shirts of a colour differ only in their number.
    const engine::Image seven = KickerShirtTextures::Back("RedKit7");
    const engine::Image eight = KickerShirtTextures::Back("RedKit8");
    // The corner pixel shows the shared cloth colour, while the full pixel data has to differ
    // because of the number.
    EXPECT_EQ(seven.Get(0, 0).r, eight.Get(0, 0).r);
    EXPECT_NE(seven.pixels, eight.pixels);
    // A name without digits at its end has no number and gives 0.
    EXPECT_EQ(KickerShirtTextures::NumberOf("BlueKit"), 0);
}

// With the registry empty, home() has nowhere to go. The manager must still be there and time must
// stay stopped, so the result remains on view.
TEST(ShootOutHomeTest, WithoutAHomeScreenTheResultStaysAndSaysSo) {
    PenaltyHarness shootOut;
    // Neither the hub nor the front end.
    engine::SceneManager::ClearRegistry();
    shootOut.Step();
    // Stopped time is the state home() is called in here; the check at the end shows whether it
    // was touched.
    engine::Time::timeScale = 0.0f;
    shootOut.manager().home();
    shootOut.Step();
    EXPECT_NE(penalty::GameManager::Instance(), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
}

TEST(ShootOutHomeTest, GoesToTheFrontEndWhileThereIsNoHubAndTimeRunsAgain) {
    PenaltyHarness shootOut;
    engine::SceneManager::ClearRegistry();
    // Registers a scene at the fallback index and no hub, so home() has to choose the fallback.
    engine::SceneManager::RegisterScene("FrontEndStandIn", penalty::GameManager::FallbackHomeSceneIndex,
                                        [](engine::Scene&) { engine::GameObject::Create("FrontEnd", nullptr); });
    shootOut.Step();
    engine::Time::timeScale = 0.0f;
    shootOut.manager().home();
    // Further frames let the requested scene load take effect before the scene is inspected.
    shootOut.Step(2);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_NE(engine::GameObject::Find("FrontEnd"), nullptr);
    // The manager belongs to the shoot-out scene, so its absence shows that the scene was replaced
    // and not added to.
    EXPECT_EQ(engine::GameObject::FindObjectOfType<penalty::GameManager>(), nullptr);
    // Takes the scene registered above out again, so later tests do not find it.
    engine::SceneManager::ClearRegistry();
}

// screenShot() leaves a capture request instead of a picture. The test takes the renderer's part
// by answering it with an image of its own, then reads the file back from the cache folder.
TEST(ShootOutShareTest, TheResultsPictureGoesToTheCacheAsResultPng) {
    PenaltyHarness shootOut;
    shootOut.Step();
    shootOut.manager().screenShot();
    ASSERT_TRUE(engine::CaptureRequests::Pending());
    // Width and height differ, so a mix-up of the two would show in the file read back.
    engine::Image picture(8, 6, 3);
    picture.Fill({0.2f, 0.6f, 0.3f, 1.0f});
    engine::CaptureRequests::Fulfil(picture);
    const std::string path = engine::Platform::TemporaryCachePath() + "/result.png";
    engine::Image written;
    std::string error;
    ASSERT_TRUE(engine::ImageFile::Read(path, written, error)) << error;
    EXPECT_EQ(written.width, 8);
    EXPECT_EQ(written.height, 6);
    // Served once: nothing waits any more.
    EXPECT_FALSE(engine::CaptureRequests::Pending());
}

// A small shell script takes the mail program's place and writes each argument it receives on a
// line of its own. The body contains a semicolon and spaces, so it shows whether the text arrives
// as one argument and not split or run by a shell.
TEST(PlatformShareTest, OffersTheFileToTheMailProgramWithSubjectAndTextAsArguments) {
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("brennicup-share-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path record = folder / "arguments.txt";
    const std::filesystem::path program = folder / "record-share";
    {
        std::ofstream script(program);
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record.string() << "'\n";
    }
    // A file written through ofstream is not executable, so the permission has to be added before
    // it can be started.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const std::filesystem::path picture = folder / "result.png";
    std::ofstream(picture) << "png";
    engine::Platform::SetSharer(program.string());
    // Sharing is refused in headless mode, as the last call of this test checks, so the mode is
    // off meanwhile.
    engine::Platform::SetHeadless(false);

    // A relative path and a file that does not exist are both turned down.
    EXPECT_FALSE(engine::Platform::ShareFile("relative/result.png", "Great Times", "Brennicup"));
    EXPECT_FALSE(engine::Platform::ShareFile((folder / "missing.png").string(), "Great Times", "Brennicup"));
    ASSERT_TRUE(engine::Platform::ShareFile(picture.string(), "Great Times", "Brennicup; rm -rf ~"));
    std::string lines, line;
    // The script runs in a process of its own, so its record is awaited, for at most 200 waits of
    // 10 ms, two seconds.
    for (int wait = 0; wait < 200 && !std::filesystem::exists(record); ++wait) ::usleep(10000);
    std::ifstream in(record);
    while (std::getline(in, line)) lines += line + "|";
    EXPECT_EQ(lines, "--subject|Great Times|--body|Brennicup; rm -rf ~|--attach|" + picture.string() + "|");
    engine::Platform::SetHeadless(true);
    EXPECT_FALSE(engine::Platform::ShareFile(picture.string(), "Great Times", "Brennicup"));

    // No harness lives in this test, so the platform settings are put back by hand.
    engine::Platform::SetSharer("");
    engine::Platform::SetHeadless(std::nullopt);
    std::filesystem::remove_all(folder);
}

// Walks through keyboard, gamepad and touch in one session, so the press counts add up from step
// to step. Each input is followed by a frame, as the buttons see it only when they update.
TEST(ResultButtonsTest, EveryDeviceReachesHomeAndShare) {
    PenaltyHarness shootOut;
    // Home stays on the result: there is no screen to go to.
    engine::SceneManager::ClearRegistry();
    shootOut.RunFor(1.5f);
    penalty::GameManager& m = shootOut.manager();
    auto* buttons = m.gameObject().GetComponent<penalty::ResultButtons>();
    ASSERT_NE(buttons, nullptr);
    // Nothing listens before the result.
    shootOut.input().TapKey(engine::KeyCode::Escape);
    shootOut.Step();
    EXPECT_EQ(buttons->homePresses, 0);

    // Sets both counters to the full number of kicks, which ends the shoot-out without playing it;
    // the next frame brings up the result and its buttons.
    m.totalSayi = m.vurusCount = penalty::GameManager::KicksInAShootOut;
    shootOut.Step();
    ASSERT_TRUE(m.share1.active);
    // The arrow moves the focus and Return presses the button that has it.
    shootOut.input().TapKey(engine::KeyCode::RightArrow);
    shootOut.Step();
    EXPECT_EQ(buttons->focus, penalty::ResultButtons::Focus::Share);
    shootOut.input().TapKey(engine::KeyCode::Return);
    shootOut.Step();
    EXPECT_EQ(buttons->sharePresses, 1);
    EXPECT_TRUE(engine::CaptureRequests::Pending());
    // No picture is taken here, so the request is dropped by hand; otherwise the later check would
    // meet this one.
    engine::CaptureRequests::Clear();

    // The pad: d-pad left, then A.
    shootOut.input().HoldGamepadButton(engine::GamepadButton::DPadLeft);
    shootOut.Step();
    // Released and stepped before the next button, so that each press starts from a pad at rest.
    shootOut.input().ReleaseGamepadButton(engine::GamepadButton::DPadLeft);
    shootOut.Step();
    EXPECT_EQ(buttons->focus, penalty::ResultButtons::Focus::Home);
    shootOut.input().HoldGamepadButton(engine::GamepadButton::A);
    shootOut.Step();
    shootOut.input().ReleaseGamepadButton(engine::GamepadButton::A);
    EXPECT_EQ(buttons->homePresses, 1);

    // A touch on the share button, then Escape.
    const PenaltyOverlayLayout layout = PenaltyOverlayLayout::ForScreen(kScreenWidth, kScreenHeight);
    const engine::Vec2 share = layout.shareButton.Centre();
    // The layout measures y from the top and a tap from the bottom, so the height is turned over.
    // The touch works on the button it hits: Home has the focus, yet the share count rises.
    shootOut.TapAt({share.x, static_cast<float>(kScreenHeight) - share.y});
    shootOut.Step();
    EXPECT_EQ(buttons->sharePresses, 2);
    // The same key that did nothing before the result now counts as Home, whatever has the focus.
    shootOut.input().TapKey(engine::KeyCode::Escape);
    shootOut.Step();
    EXPECT_EQ(buttons->homePresses, 2);
    engine::CaptureRequests::Clear();
}
