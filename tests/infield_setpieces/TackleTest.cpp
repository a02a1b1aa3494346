// The tackle and the fall: the tackler always wins the ball, the tackled player is out of play for
// his recovery and then goes home.
#include "SetPieceScene.h"

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/TackleMainState.h"
#include "match/ai/infield/TackledMainState.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/PlayerInfoWidget.h"
#include "match/entities/PlayerInfoWidget.h"
#include "game/data/DefendTactic.h"
#include "game/data/InGameTeamDto.h"
#include "match/entities/Team.h"

namespace setpiecetest {
namespace {

using engine::Vec3;
using engine::Vector3::Distance;
using infield::ControlBallMainState;
using infield::GoToHomeMainState;
using infield::TackledMainState;
using infield::TackleMainState;
using infield::WaitMainState;

class TackleScene : public SetPieceScene {
protected:
    // An away player on the ball at (0, 0, 10) facing down the pitch, the ball 1.4 in front of him,
    // and a home player sent in to tackle: from the side, 3 from the ball, or head-on.
    void StartDuel(bool withAnimators = true, bool headOn = false) {
        PlayerOptions options;
        options.withAnimator = withAnimators;
        options.facing = headOn ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
        tackler = AddHome(headOn ? Vec3{0, 0, 7} : Vec3{-3, 0, 8.6f}, options);
        holder = AddAway({0, 0, 10}, options);
        StartAndWait();
        GiveBallTo(*holder);
        Enter<ControlBallMainState>(holder);
        Frames(1);
        ASSERT_TRUE(IsIn<ControlBallMainState>(holder)) << StateOf(holder);
        tackleStart = tackler->Position();
        Enter<TackleMainState>(tackler);
    }

    TackledMainState& Fall() { return *Machine(holder).GetState<TackledMainState>(); }
    TackleMainState& Slide() { return *Machine(tackler).GetState<TackleMainState>(); }

    Player* tackler = nullptr;
    Player* holder = nullptr;
    Vec3 tackleStart{0, 0, 0};
};

struct AnimationCase {
    const char* name;
    bool withAnimators;
};

class TackleOutcome : public TackleScene, public ::testing::WithParamInterface<AnimationCase> {};

// Played through the animations, and without any (the states then do not wait for them).
TEST_P(TackleOutcome, TacklerWinsTheBallAndTheTackledPlayerRecoversAndGoesHome) {
    StartDuel(GetParam().withAnimators);
    EXPECT_TRUE(IsIn<TackledMainState>(holder)) << "the holder goes down at once: " << StateOf(holder);
    EXPECT_EQ(ball->OwnerWithLastTouch, tackler);
    EXPECT_NE(away->ControllingPlayer, holder);
    EXPECT_TRUE(IsShown(holder->PlayerHealthInfoWidget()));

    const int toControl = FramesUntil([&] { return IsIn<ControlBallMainState>(tackler); }, 360);
    ASSERT_GT(toControl, 0) << "the tackler never got the ball: " << StateOf(tackler);
    EXPECT_EQ(ball->CurrentOwner, tackler);
    EXPECT_EQ(home->ControllingPlayer, tackler);
    Frames(1);
    EXPECT_LE(Distance(ball->NormalizedPosition(), tackler->Position()), tackler->Radius() + 1.0f + 1e-3f)
        << "the ball is at the tackler's feet";

    ASSERT_GT(FramesUntil([&] { return !IsIn<TackledMainState>(holder); }, 360), 0);
    EXPECT_TRUE(IsIn<GoToHomeMainState>(holder)) << StateOf(holder);
    EXPECT_FALSE(IsShown(holder->PlayerHealthInfoWidget()));
}

INSTANTIATE_TEST_SUITE_P(Animation, TackleOutcome,
                         ::testing::Values(AnimationCase{"WithAnimators", true}, AnimationCase{"WithoutAnimators", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TackleScene, SlideCoversThreeMetresThenStops) {
    StartDuel();
    ASSERT_GT(FramesUntil([&] { return Slide().HasReachedTarget(); }, 120), 0);
    const Vec3 slideEnd = tackler->Position();
    const float slid = Distance(tackleStart, slideEnd);
    EXPECT_GE(slid, TackleMainState::MaxTravelDistance);
    EXPECT_LE(slid, TackleMainState::MaxTravelDistance + 0.2f) << "at most one frame's run beyond";
    EXPECT_TRUE(IsIn<TackleMainState>(tackler)) << "the get-up comes first: " << StateOf(tackler);

    Frames(10);
    EXPECT_LT(Distance(tackler->Position(), slideEnd), 0.05f) << "the tackler stops where the slide ended";
}

// Something in the way stops the slide short; the tackle ends all the same.
TEST_F(TackleScene, BlockedSlideStillEndsWithTheTacklerOnTheBall) {
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->transform().SetPosition({0, 1, 8});
    wall->AddComponent<engine::BoxCollider>()->SetSize({10, 2, 0.2f});
    StartDuel(true, /*headOn*/ true);
    const int toSlideEnd = FramesUntil([&] { return Slide().HasReachedTarget(); }, 120);
    ASSERT_GT(toSlideEnd, 0);
    EXPECT_LE(static_cast<float>(toSlideEnd) * kFrame, TackleMainState::MaxSlideTime + 1.5f * kFrame);
    EXPECT_LT(Distance(tackleStart, tackler->Position()), TackleMainState::MaxTravelDistance);
    ASSERT_GT(FramesUntil([&] { return IsIn<ControlBallMainState>(tackler); }, 360), 0) << StateOf(tackler);
    EXPECT_EQ(ball->CurrentOwner, tackler);
}

TEST_F(TackleScene, TackledPlayerIsStunnedForOneSecondWithTheMeterEmptyingWhateverHeIsTold) {
    StartDuel();
    // The label above his head is what the player sees.
    const PlayerInfoWidget* meter = holder->PlayerHealthInfoWidget();
    ASSERT_NE(meter, nullptr);
    EXPECT_FLOAT_EQ(meter->MeterFill(), 1.0f);

    Seconds(0.5f);
    EXPECT_NEAR(meter->MeterFill(), 0.5f, 2 * kFrame);
    holder->Invoke_OnInstructedToWait();
    holder->Invoke_OnBecameTheClosestPlayerToBall();
    holder->Invoke_OnInstructedGoToHome();
    EXPECT_TRUE(IsIn<TackledMainState>(holder)) << "a player on the ground hears nobody: " << StateOf(holder);

    const int toGetUp = FramesUntil([&] { return Fall().HasExitedStartTackledState(); }, 120);
    ASSERT_GT(toGetUp, 0);
    const float stun = 0.5f + static_cast<float>(toGetUp) * kFrame;
    EXPECT_NEAR(stun, 1.0f, 1.5f * kFrame);
    EXPECT_FLOAT_EQ(meter->MeterFill(), 0.0f);
    EXPECT_TRUE(IsIn<TackledMainState>(holder)) << "he waits for the get-up before going home";

    ASSERT_GT(FramesUntil([&] { return !IsIn<TackledMainState>(holder); }, 240), 0);
    EXPECT_TRUE(IsIn<GoToHomeMainState>(holder)) << StateOf(holder);
}

TEST_F(TackleScene, GetUpEndingAfterTheTeamMovedThePlayerOnLeavesHimWhereTheTeamPutHim) {
    StartDuel();
    ASSERT_GT(FramesUntil([&] { return Fall().HasExitedStartTackledState(); }, 120), 0);
    // The team changes machines directly at some restarts; the get-up is still playing.
    Enter<WaitMainState>(holder);
    Seconds(2.0f);
    EXPECT_TRUE(IsIn<WaitMainState>(holder)) << StateOf(holder);
}

}  // namespace
}  // namespace setpiecetest

namespace setpiecetest {
namespace {

// With the defence's tactic letting tackles knock the ball loose, a tackler who is no sure tackler
// sends the ball away instead of winning it: nobody holds it, his side is not given it, and he gets
// up and goes back into the shape.
TEST_F(TackleScene, ALooseTackleKnocksTheBallAwayAndWinsNothing) {
    ASSERT_NE(home->TeamData(), nullptr);
    ASSERT_NE(home->TeamData()->DefendTactic(), nullptr);
    home->TeamData()->DefendTactic()->SetLooseTackleShare(1.0f);
    PlayerOptions options;
    tackler = AddHome({-3, 0, 8.6f}, options);
    holder = AddAway({0, 0, 10}, options);
    StartAndWait();
    GiveBallTo(*holder);
    Enter<ControlBallMainState>(holder);
    Frames(1);
    // A sure tackler (rating 1) knocks it loose with a chance of 0.3: a seed whose first draw is below.
    const float chance = TackleMainState::LooseBallRatingOffset - tackler->Tackling();
    ASSERT_GT(chance, 0.0f);
    std::uint32_t seed = 1;
    for (;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::value() < chance) break;
    }
    engine::Random::InitState(seed);
    Enter<TackleMainState>(tackler);

    EXPECT_TRUE(IsIn<TackledMainState>(holder)) << StateOf(holder);
    EXPECT_EQ(ball->OwnerWithLastTouch, tackler);
    EXPECT_EQ(away->ControllingPlayer, nullptr) << "nobody holds a loose ball";
    const float speed = engine::Vector3::Magnitude(ball->Velocity());
    EXPECT_GE(speed, TackleMainState::LooseBallMinSpeed * 0.8f);
    EXPECT_LE(speed, TackleMainState::LooseBallMaxSpeed + 1e-3f);

    ASSERT_GT(FramesUntil([&] { return !IsIn<TackleMainState>(tackler); }, 360), 0);
    EXPECT_TRUE(IsIn<GoToHomeMainState>(tackler)) << StateOf(tackler);
    EXPECT_NE(home->ControllingPlayer, tackler);
}

} // namespace
} // namespace setpiecetest
