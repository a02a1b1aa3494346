// The player's raisers, their side effects, and touches of the ball.
#include <gtest/gtest.h>

#include <vector>

#include "PlayerWorld.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/SphereCollider.h"
#include "match/entities/RPGMovement.h"

namespace playertest {
namespace {

using PlayerEvents = PlayerWorld;

// A listener that only counts. Events are given its address, so it has to stay where it is for as
// long as they may be raised.
struct Counter {
    int calls = 0;
    void Hit() { ++calls; }
};

TEST_F(PlayerEvents, EachRaiserRaisesItsOwnEvent) {
    Player* player = AddHome({0, 0, 0});
    struct Pair {
        const char* name;
        void (Player::*raise)();
        engine::Event<> Player::*event;
    };
    // Each row ties a raiser to the event it should raise, through member pointers, so one loop
    // can cover them all. A new raiser of this kind needs only a new row.
    const Pair pairs[] = {
        {"closest", &Player::Invoke_OnBecameTheClosestPlayerToBall, &Player::OnBecameTheClosestPlayerToBall},
        {"no longer closest", &Player::Invoke_OnIsNoLongerTheClosestPlayerToBall,
         &Player::OnIsNoLongerClosestPlayerToBall},
        {"go home", &Player::Invoke_OnInstructedGoToHome, &Player::OnInstructedToGoToHome},
        {"wait", &Player::Invoke_OnInstructedToWait, &Player::OnInstructedToWait},
        {"interact", &Player::Invoke_OnInstructedToInteractWithBall, &Player::OnInstructedToInteractWithBall},
        {"kick-off", &Player::Invoke_OnInstructedToTakeKickOff, &Player::OnInstructedToTakeKickOff},
        {"throw-in", &Player::Invoke_OnInstructedToTakeThrowIn, &Player::OnInstructedToTakeThrowIn},
        {"corner", &Player::Invoke_OnInstructedToTakeCornerKick, &Player::OnInstructedToTakeCornerKick},
        {"goal kick", &Player::Invoke_OnInstructedToTakeGoalKick, &Player::OnInstructedToTakeGoalKick},
        {"support corner", &Player::Invoke_OnInstructedToSupportCornerKick, &Player::OnInstructedToSupportCornerKick},
        {"defend corner", &Player::Invoke_OnInstructedToDefendCornerKick, &Player::OnInstructedToDefendCornerKick},
        {"back into play", &Player::Invoke_OnInstructedToPutBallBackIntoPlay,
         &Player::OnInstructedToPutBallBackIntoPlay},
        {"gained", &Player::Invoke_OnTeamGainedPossession, &Player::OnTeamGainedPossession},
        {"lost", &Player::Invoke_OnTeamLostControl, &Player::OnTeamLostControl},
        {"tackled", &Player::Invoke_OnTackled, &Player::OnTackled},
        {"kicked", &Player::Invoke_OnKicked, &Player::OnKicked},
        {"punch", &Player::Invoke_OnPunchBall, &Player::OnPunchBall},
    };
    // Sized once and never grown, because the events keep pointers to the elements and a
    // reallocation would leave those dangling.
    std::vector<Counter> counters(std::size(pairs));
    // Every event gets its listener before the first raise, so an event raised by mistake is heard
    // too.
    for (std::size_t i = 0; i < std::size(pairs); ++i) (player->*pairs[i].event).Add<&Counter::Hit>(&counters[i]);
    for (std::size_t i = 0; i < std::size(pairs); ++i) {
        (player->*pairs[i].raise)();
        // After raising row i, rows 0 to i must stand at one call and the rest at zero. After the
        // third raise that reads 1, 1, 1, 0 and so on, which catches a raiser that fires the wrong
        // event, fires twice or sets off a second one.
        for (std::size_t j = 0; j < std::size(pairs); ++j)
            EXPECT_EQ(counters[j].calls, j <= i ? 1 : 0) << "after raising " << pairs[i].name << ", "
                                                         << pairs[j].name << " was heard";
    }
}

// The speed expected after the event for a player who was running at 7: a user's player keeps it,
// a computer's drops to 4.
struct SpeedCase {
    bool userControlled;
    float expectedSpeed;
};

// PlayerWorld is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PlayerSpeedOnPossession : public PlayerWorld, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(PlayerSpeedOnPossession, LosingControlResetsOnlyAComputerPlayersSpeed) {
    Player* player = AddHome({0, 0, 0});
    player->SetIsUserControlled(GetParam().userControlled);
    player->RPGMovement()->Speed = 7.0f;
    // Set beforehand so that the raiser has something to clear.
    player->IsTeamInControl = true;
    Counter lost;
    player->OnTeamLostControl.Add<&Counter::Hit>(&lost);
    player->Invoke_OnTeamLostControl();
    EXPECT_FLOAT_EQ(player->RPGMovement()->Speed, GetParam().expectedSpeed);
    EXPECT_FALSE(player->IsTeamInControl);
    EXPECT_EQ(lost.calls, 1);
}

// Keeps the players it is told about in order, so one comparison checks both who was named and how
// many times.
struct ControlListener {
    std::vector<Player*> heard;
    void Heard(Player* p) { heard.push_back(p); }
};

TEST_P(PlayerSpeedOnPossession, TakingTheBallResetsOnlyAComputerPlayersSpeed) {
    Player* player = AddHome({0, 0, 0});
    player->SetIsUserControlled(GetParam().userControlled);
    player->RPGMovement()->Speed = 7.0f;
    ControlListener listener;
    player->OnControlBall.Add<&ControlListener::Heard>(&listener);
    player->Invoke_OnControlBall();
    EXPECT_FLOAT_EQ(player->RPGMovement()->Speed, GetParam().expectedSpeed);
    // Heard exactly once, with the player who took the ball as the argument. The speed rule does
    // not affect this, so it holds for both parameters.
    EXPECT_EQ(listener.heard, std::vector<Player*>{player});
}

INSTANTIATE_TEST_SUITE_P(ByController, PlayerSpeedOnPossession,
                         ::testing::Values(SpeedCase{true, 7.0f}, SpeedCase{false, 4.0f}));

// Reads the flag from inside the callback, which fixes its value at the moment of telling; a check
// after the raise could not tell which came first.
struct PossessionProbe {
    Player* player = nullptr;
    bool sawInControl = false;
    void Heard() { sawInControl = player->IsTeamInControl; }
};

TEST_F(PlayerEvents, GainingPossessionSetsTheFlagBeforeTelling) {
    Player* player = AddHome({0, 0, 0});
    PossessionProbe probe{player};
    player->OnTeamGainedPossession.Add<&PossessionProbe::Heard>(&probe);
    player->Invoke_OnTeamGainedPossession();
    // Stays false if the flag is set too late, and also if the event is never raised.
    EXPECT_TRUE(probe.sawInControl);
}

// Stores copies, so the shots can be compared after the event is over.
struct ShotListener {
    std::vector<Shot> shots;
    void Heard(const Shot& s) { shots.push_back(s); }
};

TEST_F(PlayerEvents, ShotTakenPassesTheShotOn) {
    Player* keeper = AddHome({0, 0, -44});
    ShotListener listener;
    keeper->OnShotTaken.Add<&ShotListener::Heard>(&listener);
    // The keeper's raiser is itself a listener of the ball. The shot travels from OnBallShot
    // through Invoke_OnShotTaken to OnShotTaken and so to the listener, which never subscribes to
    // the ball.
    ball->OnBallShot.Add<&Player::Invoke_OnShotTaken>(keeper);
    const Shot shot(0.8f, 20.0f, ShotTypesEnum::Default, {0, 0, -30}, {1, 1.5f, -45}, nullptr);
    ActionUtility::Invoke_Action(shot, ball->OnBallShot);
    // Stops the test here if nothing was heard, since the lines below read the first element.
    ASSERT_EQ(listener.shots.size(), 1u);
    EXPECT_EQ(listener.shots[0].ToPosition, shot.ToPosition);
    EXPECT_FLOAT_EQ(listener.shots[0].KickPower, 20.0f);
}

TEST_F(PlayerEvents, TouchesOfTheBallAreRecorded) {
    Player* first = AddHome({0, 0, 0});
    Player* second = AddAway({5, 0, 0});
    auto* ballCollider = ball->gameObject().AddComponent<engine::SphereCollider>();
    engine::GameObject* post = engine::GameObject::Create("Post");
    auto* postCollider = post->AddComponent<engine::SphereCollider>();

    // The handlers are called by hand, so no physics step is needed and the only thing tested is
    // what they do with the collider they are given.
    first->OnTriggerEnter(*ballCollider);
    EXPECT_EQ(ball->OwnerWithLastTouch, first);
    // The player who is not the current owner touches the post, so a touch recorded by mistake
    // would change the owner and show. The collision with the post below swaps the players for the
    // same reason.
    second->OnTriggerEnter(*postCollider); // not the ball
    EXPECT_EQ(ball->OwnerWithLastTouch, first);

    engine::Collision hitByBall;
    hitByBall.gameObject = &ball->gameObject();
    hitByBall.collider = ballCollider;
    second->OnCollisionEnter(hitByBall);
    EXPECT_EQ(ball->OwnerWithLastTouch, second);
    engine::Collision hitByPost;
    hitByPost.gameObject = post;
    first->OnCollisionEnter(hitByPost);
    EXPECT_EQ(ball->OwnerWithLastTouch, second);
}

TEST(PassAndShotText, FieldsInOrder) {
    // Times and powers print without trailing zeros, as 1.5 or 20, while positions have two
    // decimals. With no receiver the text ends right after the dash.
    const Pass pass(1.5f, 9.25f, PassTypesEnum::Short, {1, 0, 2}, {3.5f, 0, -4}, nullptr);
    EXPECT_EQ(pass.ToString(),
              "BallTimeToTarget-1.5 n/ KickPower-9.25 n/ PassType-Short n/ FromPosition-(1.00, 0.00, 2.00) n/ "
              "ToPosition-(3.50, 0.00, -4.00) n/ Receiver-");
    const Shot shot(0.75f, 20.0f, ShotTypesEnum::Default, {0, 0, 0}, {1, 2, 45}, nullptr);
    EXPECT_EQ(shot.ToString(),
              "BallTimeToTarget-0.75 n/ KickPower-20 n/ ShotType-Default n/ FromPosition-(0.00, 0.00, 0.00) n/ "
              "ToPosition-(1.00, 2.00, 45.00) n/ Receiver-");
}

TEST_F(PlayerEvents, PassTextNamesTheReceiver) {
    // The name has brackets of its own, which must come through unchanged before the added type in
    // brackets.
    Player* mate = AddHome({0, 0, 10}, "InFieldPlayer (4)");
    Pass pass;
    pass.Init(2.0f, 8.0f, PassTypesEnum::Long, {0, 0, 0}, {0, 0, 10}, mate);
    EXPECT_EQ(pass.ToString(),
              "BallTimeToTarget-2 n/ KickPower-8 n/ PassType-Long n/ FromPosition-(0.00, 0.00, 0.00) n/ "
              "ToPosition-(0.00, 0.00, 10.00) n/ Receiver-InFieldPlayer (4) (Player)");
}

} // namespace
} // namespace playertest
