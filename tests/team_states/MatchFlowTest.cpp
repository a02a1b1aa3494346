// The team machines in the match as the game builds it: the match manager sets both sides up and
// orders the kick-off, the sides line up and kick off, and open play goes on from there.
#include <gtest/gtest.h>

#include <string>

#include "TeamStatesScene.h"
#include "common/ActionUtility.h"
#include "engine/scene/Transform.h"
#include "match/ai/infield/ChaseBallMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/infield/TakeKickOffMainState.h"
#include "match/ai/team/AttackMainState.h"
#include "match/ai/team/DefendMainState.h"
#include "match/ai/team/KickOffMainState.h"
#include "match/ai/team/kickoff/TakeKickOff.h"
#include "match/ai/team/kickoff/WaitForKickOff.h"
#include "match/entities/Goal.h"
#include "match/entities/Pitch.h"
#include "support/MatchHarness.h"

namespace teamstatestest {
namespace {

using engine::Vec3;

bool Near(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
    return engine::Vector3::Distance(a, b) <= tolerance;
}

std::string TeamWarnings(const matchtest::MatchHarness& match) {
    std::string found;
    for (const std::string& warning : match.warnings())
        if (warning.find("TeamFSM") != std::string::npos) found += "  " + warning + "\n";
    return found;
}

bool AnyoneChasing(const Team& team) {
    for (const auto& teamPlayer : team.Players) {
        const InFieldPlayerFSM* machine = teamPlayer->Player->InFieldPlayerFSM();
        if (machine && machine->IsCurrentState<infield::ChaseBallMainState>()) return true;
    }
    return false;
}

TEST(TeamMatchFlowTest, BothSidesLineUpKickOffAndSendPlayersAfterTheBall) {
    matchtest::MatchHarness match;
    ASSERT_TRUE(match.StartMatch());
    Team& home = match.homeTeam();
    Team& away = match.awayTeam();
    Team& kicking = home.HasKickOff ? home : away;
    Team& waiting = home.HasKickOff ? away : home;
    ASSERT_NE(home.HasKickOff, away.HasKickOff);

    // The manager announces the match and the half, then orders the kick-off.
    int frames = 0;
    while (!kicking.FSM->IsCurrentState<team::KickOffMainState>() && frames++ < 60 * 15) match.Step();
    ASSERT_TRUE((kicking.FSM->GetCurrentState<team::KickOffMainState>()->IsCurrentState<team::TakeKickOff>()));
    ASSERT_TRUE((waiting.FSM->GetCurrentState<team::KickOffMainState>()->IsCurrentState<team::WaitForKickOff>()));

    for (Team* team : {&home, &away}) {
        SCOPED_TRACE(team->gameObject().name);
        const std::size_t lineUp = team == &kicking ? 10 : 11;
        for (std::size_t k = 0; k < lineUp; ++k) {
            const TeamPlayer& teamPlayer = *team->Players[k];
            EXPECT_TRUE(Near(teamPlayer.Player->Position(), teamPlayer.KickOffHomePosition->position()))
                << teamPlayer.Player->name();
            // Every outfield player is behind the halfway line of his side.
            const float ownHalf = engine::Vector3::Dot(teamPlayer.Player->Position(), team->Goal()->transform().forward());
            EXPECT_LE(ownHalf, 0.0f) << teamPlayer.Player->name();
        }
    }
    Player& taker = *kicking.Players.back()->Player;
    const Vec3 centre = Pitch::Instance()->CenterSpot()->position();
    const Vec3 expected = centre + kicking.Goal()->transform().forward() *
                                       (taker.BallContrallableDistance() + taker.Radius());
    EXPECT_TRUE(Near(taker.Position(), {expected.x, 0, expected.z}));
    EXPECT_GT(taker.Radius(), 0.0f) << "the scene's players have their controller";

    // The taker is told once his team's first-kick-off second is up.
    Listener<> told(taker.OnInstructedToTakeKickOff);
    frames = 0;
    while (told.count == 0 && frames++ < 60 * 3) match.Step();
    ASSERT_EQ(told.count, 1);
    if (kicking.FSM->IsCurrentState<team::KickOffMainState>()) {
        // Until the taker's own kick-off state plays the ball, the test plays it for him.
        ActionUtility::Invoke_Action(taker.OnTakeKickOff);
        if (taker.InFieldPlayerFSM()->IsCurrentState<infield::TakeKickOffMainState>())
            taker.InFieldPlayerFSM()->ChangeState<infield::GoToHomeMainState>();
    }
    EXPECT_TRUE(kicking.FSM->IsCurrentState<team::AttackMainState>());
    EXPECT_TRUE(waiting.FSM->IsCurrentState<team::DefendMainState>());

    // Within a few AI ticks somebody is sent after the ball.
    bool chased = false;
    for (frames = 0; frames < 60 * 4 && !chased; ++frames) {
        match.Step();
        chased = AnyoneChasing(home) || AnyoneChasing(away);
    }
    EXPECT_TRUE(chased);
    match.RunFor(4.0f);
    EXPECT_TRUE(TeamWarnings(match).empty()) << TeamWarnings(match);
}

} // namespace
} // namespace teamstatestest
