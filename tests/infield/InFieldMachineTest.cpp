// The machine as the team sees it: where a player starts, which instructions each basic state
// answers, and that every state takes back exactly the handlers it subscribed.
#include <functional>
#include <string>
#include <vector>

#include "InFieldScene.h"
#include "common/KickDecisions.h"
#include "match/ai/infield/ChaseBallMainState.h"
#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/DefendCornerKickMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InitMainState.h"
#include "match/ai/infield/KickBallMainState.h"
#include "match/ai/infield/PickOutThreatMainState.h"
#include "match/ai/infield/ReceiveBallMainState.h"
#include "match/ai/infield/SupportAttackerMainState.h"
#include "match/ai/infield/SupportCornerKickMainState.h"
#include "match/ai/infield/TakeCornerKickMainState.h"
#include "match/ai/infield/TakeKickOffMainState.h"
#include "match/ai/infield/TakeThrowInMainState.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/RPGMovement.h"
#include "match/entities/SupportSpot.h"

namespace infieldtest {
namespace {

using engine::Vec3;
using namespace infield;

// Adds nothing to InFieldScene; it gives these tests a suite name of their own.
class InFieldMachineTest : public InFieldScene {};

// Start, unlike StartAndWait, leaves the machine in Init, so the values set on entry can be read
// before an instruction moves him on. The player is built with the default speed rating of 1,
// which the expected numbers rest on.
TEST_F(InFieldMachineTest, StartsInInitWithLabelsHiddenAndItsMatchValuesScaled) {
    Player* player = AddHome({-10, 0, -10});
    Start();

    EXPECT_TRUE(IsIn<InitMainState>(player));
    EXPECT_FALSE(IsShown(player->PlayerControlInfoWidget()));
    EXPECT_FALSE(IsShown(player->PlayerDirectionInfoWidget()));
    EXPECT_FALSE(IsShown(player->PlayerHealthInfoWidget()));
    EXPECT_FALSE(IsShown(player->PlayerNameInfoWidget()));
    // Entering Init adds the jog to the sprint margin: 4.2 + (6.8 - 4.2) x rating 1.
    EXPECT_NEAR(player->ActualSprintSpeed, 6.8f, 1e-4f);
    EXPECT_NEAR(player->RPGMovement()->Speed, 6.8f, 1e-4f);
    EXPECT_NEAR(player->ActualRotationSpeed, 3.5f * 1.0f * 1.5f, 1e-4f);

    // No frame runs between the instruction and the checks, so Init must answer it on the spot.
    player->Invoke_OnInstructedToWait();
    EXPECT_TRUE(IsIn<WaitMainState>(player));
    EXPECT_FALSE(player->RPGMovement()->Steer);
    EXPECT_FALSE(player->RPGMovement()->Track);
}

// The instructions are raised on a player still in Init. Going home and receiving are both
// answered from Wait, so what makes them fall flat here is the state he is in.
TEST_F(InFieldMachineTest, InitAnswersNothingButTheWaitInstruction) {
    Player* player = AddHome({-10, 0, -10});
    Start();
    player->Invoke_OnInstructedGoToHome();
    player->Invoke_OnBecameTheClosestPlayerToBall();
    player->OnInstructedToReceiveBall.Invoke(1.0f, Vec3{0, 0, 0});
    EXPECT_TRUE(IsIn<InitMainState>(player)) << StateOf(player);
}

TEST_F(InFieldMachineTest, WaitingPlayerIgnoresBecomingClosestWhileAPlayerGoingHomeChases) {
    Player* waiting = AddHome({-10, 0, -10});
    Player* goingHome = AddHome({10, 0, -10});
    StartAndWait();
    // Becoming the closest is answered while going home but not while waiting, so this player is
    // moved on first and serves as the control: his chase proves that the event itself works.
    goingHome->Invoke_OnInstructedGoToHome();
    ASSERT_TRUE(IsIn<GoToHomeMainState>(goingHome));

    waiting->Invoke_OnBecameTheClosestPlayerToBall();
    goingHome->Invoke_OnBecameTheClosestPlayerToBall();
    // Two frames leave room for a reaction that comes with the next update instead of inside the
    // event.
    Frames(2);

    EXPECT_TRUE(IsIn<WaitMainState>(waiting)) << StateOf(waiting);
    EXPECT_FALSE(waiting->RPGMovement()->Steer);
    // The extra brackets keep the comma between the template arguments from splitting the macro's
    // argument in two.
    EXPECT_TRUE((IsIn<ChaseBallMainState, AutomaticChase>(goingHome))) << StateOf(goingHome);
    EXPECT_TRUE(goingHome->RPGMovement()->Steer);
}

// Each of the nine instructions a waiting player answers, and what it must find filled in.
struct WaitCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // The cases are built before a scene exists, so raise and check are handed the scene's objects
    // as arguments instead of capturing them.
    std::function<void(Player& player, Player& other, SupportSpot& spot)> raise;
    std::function<void(Player& player, Player& other, SupportSpot& spot)> check;
};

class WaitReactionTest : public InFieldScene, public ::testing::WithParamInterface<WaitCase> {};

// Entered: the player is in State, or was until State itself moved him on (a kick-off is taken on
// entry, for one).
template <typename State>
void ExpectState(Player& player) {
    const IFSM& machine = *player.InFieldPlayerFSM();
    const IState* current = machine.CurrentState();
    // The previous state counts as well, but just one step back: if the state handed on to a
    // second one, which moved on in turn, this would fail.
    EXPECT_TRUE(machine.IsCurrentState<State>() || machine.IsPreviousState<State>())
        << (current ? current->StateName() : "(none)");
}

// The other player has two parts, the man in control for the support case and the threat for the
// tracking case. The checks compare his address, so it does not matter that he is a team mate.
TEST_P(WaitReactionTest, GoesToTheInstructedStateWithItsTarget) {
    Player* player = AddHome({-10, 0, -10});
    Player* other = AddHome({-5, 0, 0});
    SupportSpot* spot = engine::GameObject::Create("Spot")->AddComponent<SupportSpot>();
    StartAndWait();
    // Raise and check follow each other with no frame between, so the state must have taken over
    // its target while the event was still being handled.
    GetParam().raise(*player, *other, *spot);
    GetParam().check(*player, *other, *spot);
}

INSTANTIATE_TEST_SUITE_P(
    Instructions, WaitReactionTest,
    ::testing::Values(
        WaitCase{"DefendCornerKick", [](Player& p, Player&, SupportSpot&) { p.Invoke_OnInstructedToDefendCornerKick(); },
                 [](Player& p, Player&, SupportSpot&) { ExpectState<DefendCornerKickMainState>(p); }},
        WaitCase{"GoToHome", [](Player& p, Player&, SupportSpot&) { p.Invoke_OnInstructedGoToHome(); },
                 [](Player& p, Player&, SupportSpot&) { ExpectState<GoToHomeMainState>(p); }},
        WaitCase{"GoToSupportSpot", [](Player& p, Player& o, SupportSpot& s) { p.OnGoToSupportSpot.Invoke(&o, &s); },
                 [](Player& p, Player& o, SupportSpot& s) {
                     ExpectState<SupportAttackerMainState>(p);
                     auto* state = p.InFieldPlayerFSM()->GetState<SupportAttackerMainState>();
                     EXPECT_EQ(state->ControllingPlayer, &o);
                     EXPECT_EQ(state->SupportSpot, &s);
                 }},
        WaitCase{"ReceiveBall", [](Player& p, Player&, SupportSpot&) { p.OnInstructedToReceiveBall.Invoke(2.0f, Vec3{-4, 0, -10}); },
                 [](Player& p, Player&, SupportSpot&) {
                     ExpectState<ReceiveBallMainState>(p);
                     auto* steer = p.InFieldPlayerFSM()->GetState<ReceiveBallMainState>()->GetState<SteerToReceiveTarget>();
                     EXPECT_EQ(steer->SteeringTarget(), (Vec3{-4, 0, -10}));
                     // The time he is told is stretched by the grace on top: 2 s of flight and 5 s
                     // of ExtraWaitTime make 7 s.
                     EXPECT_FLOAT_EQ(steer->BallTime(), 2.0f + ReceiveBallMainState::ExtraWaitTime);
                 }},
        WaitCase{"SupportCornerKick", [](Player& p, Player&, SupportSpot&) { p.Invoke_OnInstructedToSupportCornerKick(); },
                 [](Player& p, Player&, SupportSpot&) { ExpectState<SupportCornerKickMainState>(p); }},
        WaitCase{"TakeCornerKick", [](Player& p, Player&, SupportSpot&) { p.Invoke_OnInstructedToTakeCornerKick(); },
                 [](Player& p, Player&, SupportSpot&) { ExpectState<TakeCornerKickMainState>(p); }},
        WaitCase{"TakeKickOff", [](Player& p, Player&, SupportSpot&) { p.Invoke_OnInstructedToTakeKickOff(); },
                 [](Player& p, Player&, SupportSpot&) { ExpectState<TakeKickOffMainState>(p); }},
        WaitCase{"TakeThrowIn", [](Player& p, Player&, SupportSpot&) { p.Invoke_OnInstructedToTakeThrowIn(); },
                 [](Player& p, Player&, SupportSpot&) { ExpectState<TakeThrowInMainState>(p); }},
        WaitCase{"TrackThreat", [](Player& p, Player& o, SupportSpot&) { p.OnTrackThreat.Invoke(&o); },
                 [](Player& p, Player& o, SupportSpot&) {
                     ExpectState<PickOutThreatMainState>(p);
                     EXPECT_EQ(p.InFieldPlayerFSM()->GetState<PickOutThreatMainState>()->Threat, &o);
                 }}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

// How many handlers each instruction and reply event of a player holds.
std::vector<std::size_t> ListenerCounts(const Player& p) {
    // The lists are compared entry by entry, so the order must stay fixed; an event left out here
    // would escape the handler test below.
    return {p.OnBecameTheClosestPlayerToBall.ListenerCount(),
            p.OnIsNoLongerClosestPlayerToBall.ListenerCount(),
            p.OnInstructedToGoToHome.ListenerCount(),
            p.OnInstructedToWait.ListenerCount(),
            p.OnInstructedToInteractWithBall.ListenerCount(),
            p.OnInstructedToTakeKickOff.ListenerCount(),
            p.OnInstructedToTakeThrowIn.ListenerCount(),
            p.OnInstructedToTakeCornerKick.ListenerCount(),
            p.OnInstructedToSupportCornerKick.ListenerCount(),
            p.OnInstructedToDefendCornerKick.ListenerCount(),
            p.OnInstructedToReceiveBall.ListenerCount(),
            p.OnTeamGainedPossession.ListenerCount(),
            p.OnTeamLostControl.ListenerCount(),
            p.OnTackled.ListenerCount(),
            p.OnTrackThreat.ListenerCount(),
            p.OnGoToSupportSpot.ListenerCount()};
}

// The handler counts in Wait are the baseline. Each visit leaves Wait, lets the new state run and
// comes back; a handler left behind raises a count, and one wrongly removed lowers it.
TEST_F(InFieldMachineTest, EveryStateRemovesExactlyTheHandlersItAdded) {
    Player* player = AddHome({-10, 0, -10});
    Player* mate = AddHome({-10, 0, 5});
    StartAndWait();
    const std::vector<std::size_t> waiting = ListenerCounts(*player);

    struct Visit {
        const char* name;
        std::function<void()> go;
    };
    const std::vector<Visit> visits = {
        {"going home", [&] { player->Invoke_OnInstructedGoToHome(); }},
        {"chasing", [&] {
             // A waiting player ignores becoming the closest, so he must be sent home first to be
             // able to chase.
             player->Invoke_OnInstructedGoToHome();
             player->Invoke_OnBecameTheClosestPlayerToBall();
         }},
        {"receiving", [&] { player->OnInstructedToReceiveBall.Invoke(1.5f, Vec3{-10, 0, -5}); }},
        {"on the ball", [&] { Enter<ControlBallMainState>(player); }},
        {"turning to kick", [&] {
             // The decision and the pass are stored before the state is entered, so that it finds
             // them. The target at z = -20 lies down the pitch, behind the way a home player faces
             // when he is built, which calls for a turn.
             player->KickDecision = KickDecisions::Pass;
             player->Pass = ::Pass(1.0f, 10.0f, PassTypesEnum::Short, player->Position(), Vec3{-10, 0, -20}, mate);
             Enter<KickBallMainState>(player);
         }},
        {"kicking", [&] {
             player->KickDecision = KickDecisions::Pass;
             // Here the target is the mate at z = 5, up the pitch from the player at z = -10; the
             // direction is what sets this visit apart from the one before.
             player->Pass = ::Pass(1.0f, 10.0f, PassTypesEnum::Short, player->Position(), mate->Position(), mate);
             Enter<KickBallMainState>(player);
         }},
    };
    for (const Visit& visit : visits) {
        visit.go();
        Frames(2);
        // Without this, a visit that never left Wait would pass the comparison below for nothing.
        EXPECT_NE(ListenerCounts(*player), waiting) << visit.name << " subscribes nothing";
        player->Invoke_OnInstructedToWait();
        // Stops the whole test on failure, since the next visit and the baseline both assume Wait.
        ASSERT_TRUE(IsIn<WaitMainState>(player)) << visit.name << ": " << StateOf(player);
        EXPECT_EQ(ListenerCounts(*player), waiting) << "after " << visit.name;
    }
}

} // namespace
} // namespace infieldtest
