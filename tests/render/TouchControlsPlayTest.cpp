// The on-screen stick and buttons drive the user's player the way a finger does: scripted fingers
// go through the input system, which hands them to the stick and button components, which feed the
// named axes and buttons the player's states read.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "support/MatchHarness.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/SdlInputSource.h"
#include "engine/input/VirtualButton.h"
#include "engine/input/VirtualStick.h"
#include "engine/scene/GameObject.h"
#include "common/KickDecisions.h"
#include "engine/scene/Transform.h"
#include "game/render/TouchControls.h"
#include "match/ai/infield/ChaseBallMainState.h"
#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/infield/KickBallMainState.h"
#include "match/ai/infield/chaseball/ManualChase.h"
#include "match/ai/infield/controlball/ManualControl.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/management/MatchManager.h"
#include "match/management/OnScreenControls.h"
#include "scenes/GameSetup.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kScreenWidth = 1280.0f;
constexpr float kScreenHeight = 720.0f;
constexpr int kStickFinger = 0;
constexpr int kButtonFinger = 1;

float Vector3Distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

template <typename Main, typename Sub>
bool IsIn(const Player* player) {
    const InFieldPlayerFSM* machine = player ? player->InFieldPlayerFSM() : nullptr;
    if (!machine || !machine->IsCurrentState<Main>()) return false;
    return machine->GetCurrentState<Main>()->template IsCurrentState<Sub>();
}

class TouchControlsPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        matchtest::MatchHarness::Options options;
        options.bothSidesComputerControlled = false;
        harness = std::make_unique<matchtest::MatchHarness>(options);
        GameSetup::Input().AddSource(&fingers);
        controls = TouchControls::Create(kScreenWidth, kScreenHeight);
        ASSERT_TRUE(harness->StartMatch());
    }
    void TearDown() override {
        GameSetup::Input().RemoveSource(&fingers);
        harness.reset();
        engine::Input::SetMapping(engine::InputMapping::Defaults());
    }

    // The user's player in the given state, if one is.
    template <typename Main, typename Sub>
    Player* UserPlayerIn() const {
        for (Player* p : harness->players(0))
            if (p->IsUserControlled() && IsIn<Main, Sub>(p)) return p;
        return nullptr;
    }
    // Steps until `found` gives a player, at most `seconds`.
    Player* StepUntil(const std::function<Player*()>& found, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / matchtest::kFrame); ++frame) {
            if (Player* p = found()) return p;
            harness->Step();
        }
        return found();
    }

    Vec2 StickCentre() const { return controls->layout().stick.centre; }
    float StickRadius() const { return controls->layout().stick.radius; }

    std::unique_ptr<matchtest::MatchHarness> harness;
    engine::ScriptedInputSource fingers;
    TouchControls* controls = nullptr;
};

TEST_F(TouchControlsPlayTest, TheControlsAreTheMatchsOnScreenControls) {
    EXPECT_EQ(OnScreenControls::Registered(), &controls->gameObject());
    OnScreenControls::SetVisible(false);
    EXPECT_FALSE(controls->gameObject().activeSelf());
    OnScreenControls::SetVisible(true);
    EXPECT_TRUE(controls->gameObject().activeSelf());
}

// The kick-off goes to a midfielder of the user's side, who then waits for the user with the ball.
TEST_F(TouchControlsPlayTest, TheStickMovesTheDribblerAndThePassButtonPlaysAShortPass) {
    Player* dribbler = StepUntil([&] { return UserPlayerIn<infield::ControlBallMainState, infield::ManualControl>(); }, 20.0f);
    ASSERT_NE(dribbler, nullptr) << harness->manager().CurrentStateName();
    harness->Step(10);
    ASSERT_TRUE((IsIn<infield::ControlBallMainState, infield::ManualControl>(dribbler)));
    const Vec3 start = dribbler->Position();

    // A finger down on the stick and dragged fully to the right: the pitch's +z.
    fingers.BeginTouch(kStickFinger, StickCentre());
    harness->Step();
    fingers.MoveTouch(kStickFinger, StickCentre() + Vec2{StickRadius(), 0.0f});
    harness->Step();
    EXPECT_TRUE(controls->stick()->engaged());
    EXPECT_NEAR(engine::Input::GetAxisRaw("Horizontal"), 1.0f, 1e-4f);
    EXPECT_NEAR(engine::Input::GetAxisRaw("Vertical"), 0.0f, 1e-4f);
    harness->Step(60);
    ASSERT_TRUE((IsIn<infield::ControlBallMainState, infield::ManualControl>(dribbler)));
    const Vec3 moved = dribbler->Position() - start;
    EXPECT_GT(glm::length(moved), 1.5f);
    EXPECT_GT(moved.z, 0.5f);
    EXPECT_GT(dribbler->transform().forward().z, 0.9f) << "he turns to the stick";

    // Point the stick at the nearest team-mate in passing range and tap the pass button.
    Player* mate = nullptr;
    for (Player* p : harness->players(0)) {
        if (p == dribbler || !p->InFieldPlayerFSM()) continue;
        const float d = Vector3Distance(p->Position(), dribbler->Position());
        if (d > 6.0f && d < 14.0f && (!mate || d < Vector3Distance(mate->Position(), dribbler->Position()))) mate = p;
    }
    ASSERT_NE(mate, nullptr);
    const Vec3 towards = glm::normalize(mate->Position() - dribbler->Position());
    // The stick's right is the pitch's +z and its up the pitch's -x.
    fingers.MoveTouch(kStickFinger, StickCentre() + Vec2{towards.z, -towards.x} * StickRadius());
    harness->Step();
    fingers.Tap(kButtonFinger, controls->layout().pass.centre);
    harness->Step();
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::X)) << "the pass button also plays the short pass";
    int frames = 0;
    while (frames < 10 && !dribbler->InFieldPlayerFSM()->IsCurrentState<infield::KickBallMainState>()) {
        harness->Step();
        ++frames;
    }
    ASSERT_TRUE(dribbler->InFieldPlayerFSM()->IsCurrentState<infield::KickBallMainState>());
    EXPECT_EQ(dribbler->KickDecision, KickDecisions::Pass);
    ASSERT_TRUE(dribbler->Pass.has_value());
    ASSERT_NE(dribbler->Pass->Receiver, nullptr);
    EXPECT_EQ(dribbler->Pass->Receiver->hangiTakim, 0);

    // The ball leaves his feet (once he has turned and struck it) and travels to the receiver, who
    // takes it or at least sees it come most of the way.
    fingers.EndTouch(kStickFinger);
    Player* receiver = dribbler->Pass->Receiver;
    const float startDistance = Vector3Distance(harness->ball().Position(), receiver->Position());
    float closest = startDistance;
    for (int frame = 0; frame < 180 && harness->ball().OwnerWithLastTouch != receiver; ++frame) {
        harness->Step();
        closest = std::min(closest, Vector3Distance(harness->ball().Position(), receiver->Position()));
    }
    EXPECT_LT(closest, startDistance * 0.3f) << "from " << startDistance;
}

// A mouse is a finger to the desktop input: pressing on the stick and dragging moves the same axis.
TEST_F(TouchControlsPlayTest, AMouseDragOnTheStickMovesTheSameAxisAsAFinger) {
    engine::SdlInputSource desktop(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight));
    GameSetup::Input().AddSource(&desktop);
    // SDL counts from the top-left corner.
    const Vec2 centre = StickCentre();
    const int x = static_cast<int>(centre.x), y = static_cast<int>(kScreenHeight - centre.y);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = x;
    press.button.y = y;
    desktop.HandleEvent(press);
    harness->Step();
    SDL_Event drag{};
    drag.type = SDL_MOUSEMOTION;
    drag.motion.x = x;
    drag.motion.y = y - static_cast<int>(StickRadius()); // up the screen
    desktop.HandleEvent(drag);
    harness->Step();
    EXPECT_TRUE(controls->stick()->engaged());
    EXPECT_NEAR(engine::Input::GetAxisRaw("Vertical"), 1.0f, 0.02f);
    EXPECT_NEAR(engine::Input::GetAxisRaw("Horizontal"), 0.0f, 0.02f);

    SDL_Event release{};
    release.type = SDL_MOUSEBUTTONUP;
    release.button.button = SDL_BUTTON_LEFT;
    release.button.x = drag.motion.x;
    release.button.y = drag.motion.y;
    desktop.HandleEvent(release);
    harness->Step(2);
    EXPECT_FALSE(controls->stick()->engaged());
    EXPECT_EQ(engine::Input::GetAxisRaw("Vertical"), 0.0f);
    GameSetup::Input().RemoveSource(&desktop);
}

// Each button answers a touch inside it only, and a finger steering the stick presses none.
TEST_F(TouchControlsPlayTest, EachButtonHoldsItsOwnNamedControl) {
    struct Case {
        const char* name;
        const TouchControlsLayout::Circle& circle;
        std::function<bool()> pressed;
    };
    const TouchControlsLayout& layout = controls->layout();
    const Case cases[] = {
        {"sprint", layout.sprint, [] { return engine::Input::GetButton("Sprint"); }},
        {"pass", layout.pass, [] { return engine::Input::GetButton("ShortPass/Press") && engine::Input::GetKey(engine::KeyCode::X); }},
        {"long pass", layout.longPass, [] { return engine::Input::GetKey(engine::KeyCode::N); }},
        {"shot", layout.shot, [] { return engine::Input::GetKey(engine::KeyCode::M); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fingers.BeginTouch(kButtonFinger, c.circle.centre);
        harness->Step();
        EXPECT_TRUE(c.pressed());
        for (const Case& other : cases)
            if (&other != &c) {
                EXPECT_FALSE(other.pressed()) << other.name;
            }
        fingers.EndTouch(kButtonFinger);
        harness->Step(2);
        EXPECT_FALSE(c.pressed());
    }
}

} // namespace
