// Going home: the walk to a home position that the team keeps moving, the wait there, and the
// instructions a player on its way home answers.
#include <cmath>
#include <functional>
#include <string>

#include "InFieldScene.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match/ai/infield/ChaseBallMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/PickOutThreatMainState.h"
#include "match/ai/infield/ReceiveBallMainState.h"
#include "match/ai/infield/SupportAttackerMainState.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/RPGMovement.h"
#include "match/entities/SupportSpot.h"

namespace infieldtest {
namespace {

using engine::Vec3;
using namespace infield;

// Sends waiting players home and follows them between the two sub-states of going home, steering
// and waiting, while the test moves the home position as the team would. SendHome fixes the order
// the tests rely on: create the player, let the scene start and settle into waiting, then give the
// instruction. Arrival is judged within 0.1 on the ground. The timing tests depend on the wait
// being a random share of the speed rating, so a rating of zero removes it and a fixed seed makes
// it predictable.
class GoToHomeTest : public InFieldScene {
protected:
    // A waiting player standing `offset` away from its home, sent home.
    Player* SendHome(const Vec3& position, const Vec3& homeSpot, float speedRating = 1.0f) {
        PlayerOptions options;
        options.home = homeSpot;
        options.speedRating = speedRating;
        Player* player = AddHome(position, options);
        StartAndWait();
        player->Invoke_OnInstructedGoToHome();
        return player;
    }
    // Height is left out, so it cannot count against the 0.1 arrival tolerance.
    static float FlatDistance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

TEST_F(GoToHomeTest, WalksHomeAtJogSpeedThenWaitsThereFacingTheBall) {
    PlaceBall({10, 0, -4});
    Player* player = SendHome({-10, 0, -10}, {-10, 0, -4});
    EXPECT_TRUE((IsIn<GoToHomeMainState, SteerToHome>(player)));
    EXPECT_FLOAT_EQ(player->RPGMovement()->Speed, player->ActualJogSpeed);
    EXPECT_TRUE(player->RPGMovement()->Steer);

    ASSERT_GT(FramesUntil([&] { return IsIn<GoToHomeMainState, WaitAtHome>(player); }, 300), 0) << StateOf(player);
    EXPECT_LE(FlatDistance(player->Position(), {-10, 0, -4}), 0.1f);
    EXPECT_FALSE(player->RPGMovement()->Steer);
    // With steering off and tracking on, he stands still but keeps turning to the ball.
    EXPECT_TRUE(player->RPGMovement()->Track);

    Seconds(2.0f);
    // From home the ball lies along +x, while he arrives walking along +z, so he has about a
    // quarter turn to make. The 0.98 allows roughly 11 degrees of error.
    const Vec3 toBall = engine::Vector3::Normalized(Vec3{10, 0, -4} - player->Position());
    EXPECT_GT(engine::Vector3::Dot(player->transform().forward(), toBall), 0.98f);
    EXPECT_LE(FlatDistance(player->Position(), {-10, 0, -4}), 0.1f) << "the player only turned";
}

TEST_F(GoToHomeTest, FollowsAHomeThatMovesOnTheWay) {
    Player* player = SendHome({-10, 0, -10}, {-10, 0, -4});
    Seconds(0.6f);
    // The new home is 6 to the side of the old one, so a player who kept the target he set out
    // with would miss the final check by far.
    player->HomePosition()->SetPosition({-4, 0, -4});
    ASSERT_GT(FramesUntil([&] { return IsIn<GoToHomeMainState, WaitAtHome>(player); }, 600), 0);
    EXPECT_LE(FlatDistance(player->Position(), {-4, 0, -4}), 0.1f);
}

TEST_F(GoToHomeTest, HomeShiftingWithinArrivalToleranceNeverMovesThePlayer) {
    // He starts on his home spot, and a rating of zero makes his wait zero. A tick that judged him
    // away from home would therefore send him walking, with no delay to hide it.
    Player* player = SendHome({-10, 0, -4}, {-10, 0, -4}, /*speedRating*/ 0.0f);
    Frames(1);
    ASSERT_TRUE((IsIn<GoToHomeMainState, WaitAtHome>(player)));
    const Vec3 standing = player->Position();
    for (int i = 0; i < 180; ++i) {
        // The shift peaks at 0.08 in x and 0.04 in z, about 0.089 in all, just inside the 0.1
        // tolerance.
        const float wobble = 0.08f * std::sin(static_cast<float>(i) * 0.3f);
        player->HomePosition()->SetPosition({-10 + wobble, 0, -4 - wobble * 0.5f});
        Frames(1);
        ASSERT_TRUE((IsIn<GoToHomeMainState, WaitAtHome>(player))) << "frame " << i;
    }
    // Compared exactly: even a tiny correction towards the wobbling home would fail.
    EXPECT_EQ(player->Position(), standing);
}

// The wait before walking back lasts a random share of the player's speed rating, and it runs only
// while the player is away from home: standing at home for longer does not use it up.
TEST_F(GoToHomeTest, WalksBackOnlyAfterItsRandomWaitCountedWhileAway) {
    constexpr float kRating = 3.0f;
    constexpr std::uint32_t kArrivalSeed = 99u;
    // Draws the value the player is going to draw. Seeding again with the same number just before
    // he arrives repeats it, provided that his wait is the first draw after that. With a rating of
    // 3 the wait lies between 0 and 3 seconds.
    engine::Random::InitState(kArrivalSeed);
    const float expectedWait = engine::Random::value() * kRating;

    PlayerOptions options;
    options.speedRating = kRating;
    Player* player = AddHome({-10, 0, -4}, options);
    StartAndWait();
    player->Invoke_OnInstructedGoToHome();
    // The first frame finds the player at home: the wait is drawn as the waiting begins.
    engine::Random::InitState(kArrivalSeed);
    Frames(1);
    ASSERT_TRUE((IsIn<GoToHomeMainState, WaitAtHome>(player)));

    // Longer than the whole wait plus two decision ticks. If time at home counted, the wait would
    // be spent by now and he would set off too early once home moves.
    Seconds(expectedWait + 2.0f * kAiTick);
    ASSERT_TRUE((IsIn<GoToHomeMainState, WaitAtHome>(player)));
    player->HomePosition()->SetPosition({-10, 0, 2});
    const int frames = FramesUntil([&] { return IsIn<GoToHomeMainState, SteerToHome>(player); }, 600);
    ASSERT_GT(frames, 0);
    const float waited = static_cast<float>(frames) * kFrame;
    // One frame is allowed below, for counting in whole frames; above, a full decision tick more,
    // because the end of the wait is noticed only on a tick.
    EXPECT_GE(waited, expectedWait - kFrame);
    EXPECT_LE(waited, expectedWait + kAiTick + 2.0f * kFrame);
}

TEST_F(GoToHomeTest, PlayerWithoutSpeedRatingWalksBackOnTheFirstTickAfterHomeMoves) {
    Player* player = SendHome({-10, 0, -4}, {-10, 0, -4}, /*speedRating*/ 0.0f);
    // Standing here first shows that a long stay at home does not delay the later start.
    Seconds(3.0f);
    ASSERT_TRUE((IsIn<GoToHomeMainState, WaitAtHome>(player)));
    player->HomePosition()->SetPosition({-10, 0, 2});
    const int frames = FramesUntil([&] { return IsIn<GoToHomeMainState, SteerToHome>(player); }, 120);
    ASSERT_GT(frames, 0);
    // Any random share of a zero rating is zero, so only the decision tick and two frames of slack
    // remain.
    EXPECT_LE(static_cast<float>(frames) * kFrame, kAiTick + 2.0f * kFrame);
}

// A tackle or fall asked of the animator just before the player turned for home must never play.
TEST_F(GoToHomeTest, LeftOverTackleRequestsAreClearedWhenGoingHome) {
    PlayerOptions options;
    // Ten from where he stands, which gives him a real walk during the frames watched.
    options.home = Vec3{-10, 0, 0};
    Player* goingHome = AddHome({-10, 0, -10}, options);
    // The control: he gets the same triggers but no instruction, which proves that they would have
    // played.
    Player* waiting = AddHome({10, 0, -10});
    StartAndWait();
    Seconds(0.5f);

    // Set before the instruction and with no frame in between, so the animator has not used them
    // up when the player turns for home.
    for (Player* p : {goingHome, waiting}) {
        p->Animator()->SetTrigger("Tackle");
        p->Animator()->SetTrigger("Tackled");
        p->Animator()->SetTrigger("ExitStartTackle");
    }
    goingHome->Invoke_OnInstructedGoToHome();

    // Latched over sixty frames, because a fall could start and finish before the last one.
    bool goingHomeFell = false;
    bool waitingFell = false;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        const std::string& a = goingHome->Animator()->CurrentStateName(0);
        const std::string& b = waiting->Animator()->CurrentStateName(0);
        goingHomeFell = goingHomeFell || a == "Tackle" || a == "Tackled";
        waitingFell = waitingFell || b == "Tackle" || b == "Tackled";
    }
    EXPECT_FALSE(goingHomeFell);
    EXPECT_EQ(goingHome->Animator()->CurrentStateName(0), "Locomotion");
    EXPECT_TRUE(waitingFell) << "the same request does play for a player who stays put";
}

// One instruction and its expected outcome. The raise callback gets another player and a support
// spot even when it ignores them, so that all cases share one signature.
struct HomeReaction {
    const char* name;
    std::function<void(Player& player, Player& other, SupportSpot& spot)> raise;
    std::function<bool(const Player& player)> arrived;
};

class GoToHomeReactionTest : public GoToHomeTest, public ::testing::WithParamInterface<HomeReaction> {};

TEST_P(GoToHomeReactionTest, LeavesForTheInstructedState) {
    Player* other = AddHome({5, 0, 0});
    // The spot and the other player must exist before SendHome, which starts the scene.
    SupportSpot* spot = engine::GameObject::Create("Spot")->AddComponent<SupportSpot>();
    // Home is 20 away, so after three frames he is still walking when the instruction comes.
    Player* player = SendHome({-10, 0, -10}, {-10, 0, 10});
    Frames(3);
    GetParam().raise(*player, *other, *spot);
    // Read without stepping a frame: the change of state has to happen inside the event call.
    EXPECT_TRUE(GetParam().arrived(*player)) << StateOf(player);
}

template <typename State>
bool In(const Player& p) {
    return p.InFieldPlayerFSM()->IsCurrentState<State>();
}

// The kick-off row is the negative one: a player on his way home must ignore that instruction and
// stay in the same state.
INSTANTIATE_TEST_SUITE_P(
    Instructions, GoToHomeReactionTest,
    ::testing::Values(
        HomeReaction{"BecameClosest", [](Player& p, Player&, SupportSpot&) { p.Invoke_OnBecameTheClosestPlayerToBall(); },
                     In<ChaseBallMainState>},
        HomeReaction{"ReceiveBall",
                     [](Player& p, Player&, SupportSpot&) { p.OnInstructedToReceiveBall.Invoke(1.0f, Vec3{-8, 0, -8}); },
                     In<ReceiveBallMainState>},
        HomeReaction{"GoToSupportSpot", [](Player& p, Player& o, SupportSpot& s) { p.OnGoToSupportSpot.Invoke(&o, &s); },
                     [](const Player& p) {
                         // Entering the state is not enough; the spot and the controlling player
                         // carried by the event must have reached it too.
                         auto* state = p.InFieldPlayerFSM()->GetState<SupportAttackerMainState>();
                         return In<SupportAttackerMainState>(p) && state->SupportSpot != nullptr &&
                                state->ControllingPlayer != nullptr;
                     }},
        HomeReaction{"TrackThreat", [](Player& p, Player& o, SupportSpot&) { p.OnTrackThreat.Invoke(&o); },
                     [](const Player& p) {
                         // Likewise, the threat named by the event must have been handed over to
                         // the new state.
                         return In<PickOutThreatMainState>(p) &&
                                p.InFieldPlayerFSM()->GetState<PickOutThreatMainState>()->Threat != nullptr;
                     }},
        HomeReaction{"Wait", [](Player& p, Player&, SupportSpot&) { p.Invoke_OnInstructedToWait(); }, In<WaitMainState>},
        HomeReaction{"TakeKickOffIsNotForHim", [](Player& p, Player&, SupportSpot&) { p.Invoke_OnInstructedToTakeKickOff(); },
                     In<GoToHomeMainState>}),
    [](const ::testing::TestParamInfo<HomeReaction>& info) { return std::string(info.param.name); });

} // namespace
} // namespace infieldtest
