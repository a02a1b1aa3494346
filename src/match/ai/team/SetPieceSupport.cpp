/*
 * Gives the team's restart states their shared decisions: which side takes the ball, who takes it,
 * where players stand and which main state follows. The functions keep nothing between calls; they
 * read teams, ball and player machines as these are now, and the one memory is the caller's
 * `warned` flag. LeaveSetPiece combines GoalKeeperHoldingBall and ControlsBall, so it decides by
 * the ball as it is when the restart ends.
 */
#include "match/ai/team/SetPieceSupport.h"

#include <cmath>
#include <string>

#include "common/PlayerTypes.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "fsm/IFSM.h"
#include "fsm/IState.h"
#include "game/data/InGameTeamDto.h"
#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/infield/ReceiveBallMainState.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/ai/team/AttackMainState.h"
#include "match/ai/team/CounterKickMainState.h"
#include "match/ai/team/DefendMainState.h"
#include "match/ai/team/TeamStateSupport.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"

namespace team {

namespace {

bool IsInField(const Player* player) { return player && player->PlayerType() == PlayerTypes::InFieldPlayer; }

template <typename State>
bool IsIn(const Player& player) {
    const InFieldPlayerFSM* machine = player.InFieldPlayerFSM();
    return machine && machine->IsCurrentState<State>();
}

float DistanceToGoal(const Team& team, const engine::Vec3& where) {
    const Goal* goal = team.Goal();
    // A side without a goal counts as infinitely far away; when neither has one the distances are
    // equal and TakesRestart falls through to its tie-break.
    return goal ? engine::Vector3::Distance(Flat(where), Flat(goal->Position())) : engine::Mathf::Infinity;
}

std::string TeamName(const Team& team) {
    const auto& data = team.TeamData();
    return data && !data->Name().empty() ? data->Name() : team.name();
}

} // namespace

engine::Vec3 Flat(const engine::Vec3& v) { return {v.x, 0.0f, v.z}; }

bool TakesRestart(const Team& team, bool claimed, const engine::Vec3& where, UndecidedRestart undecided) {
    const Team* opponent = team.Opponent();
    if (!opponent) return claimed;
    // Worked out from the ball rather than read from the opponent's flag, so the answer does not
    // depend on whether the opponent's wait state has handled the same message yet.
    const bool opponentClaims = !TouchedTheBallLast(*opponent);
    if (claimed != opponentClaims) return claimed;
    const float own = DistanceToGoal(team, where);
    const float other = DistanceToGoal(*opponent, where);
    const bool nearerOwnGoal = undecided == UndecidedRestart::NearerOwnGoal;
    // With 20 to the own goal and 85 to the other, NearerOwnGoal gives true and NearerOpponentGoal
    // false. The opponent makes the same comparison with the two distances swapped and gets the
    // opposite answer.
    if (own != other) return (own < other) == nearerOwnGoal;
    // Exactly halfway: the side whose goal lies at the lower z, a choice both sides agree on.
    const Goal* ownGoal = team.Goal();
    const Goal* otherGoal = opponent->Goal();
    return ownGoal && otherGoal && ownGoal->Position().z < otherGoal->Position().z;
}

TeamPlayer* SetPieceTaker(Team& team, int index, const engine::Vec3& spot, std::string_view restart, bool& warned) {
    if (index >= 0 && index < static_cast<int>(team.Players.size())) {
        TeamPlayer* named = team.Players[static_cast<std::size_t>(index)].get();
        if (IsInField(named->Player)) return named;
    }
    if (!warned) {
        warned = true;
        engine::Debug::LogWarning(TeamName(team) + ": the " + std::string(restart) + " taker " + std::to_string(index) +
                                  " is not one of the outfield players of the first eleven; the nearest outfield "
                                  "player takes it instead");
    }
    if (TeamPlayer* nearest = team.GetClosestPlayerToPoint(spot)) return nearest;
    // Everybody is down: the first outfield player gets up and takes it.
    for (const auto& teamPlayer : team.Players)
        if (IsInField(teamPlayer->Player)) return teamPlayer.get();
    return nullptr;
}

Player* GoalKeeperHoldingBall(const Team& team) {
    const Ball* ball = TheBall();
    if (!ball) return nullptr;
    const engine::Vec3 at = ball->NormalizedPosition();
    Player* holder = nullptr;
    float holderDistance = 0.0f;
    for (const Team* side : {&team, static_cast<const Team*>(team.Opponent())}) {
        if (!side) continue;
        Player* keeper = side->GoalKeeper();
        if (!keeper || !keeper->HasBall) continue;
        const float distance = engine::Vector3::Distance(keeper->Position(), at);
        if (distance > GoalKeeperHoldRadius) continue;
        // Both keepers can pass the tests above, so the nearer one wins: at 3.0 and 4.5 the keeper
        // at 3.0 is returned.
        if (!holder || distance < holderDistance) {
            holder = keeper;
            holderDistance = distance;
        }
    }
    return holder;
}

bool ControlsBall(const Team& team) {
    const Ball* ball = TheBall();
    const Player* owner = ball ? ball->CurrentOwner : nullptr;
    // Being the owner is not enough: his machine must also be in the ball-control state, so an
    // owner without a machine does not count.
    return owner && owner->Team() == &team && IsIn<infield::ControlBallMainState>(*owner);
}

void LeaveSetPiece(const IState& state, OpenPlay preferred, bool mayCounterKick) {
    const Team& team = TeamOf(state);
    IFSM& root = RootOf(state);
    if (mayCounterKick) {
        if (const Player* keeper = GoalKeeperHoldingBall(team)) {
            // Set before the change so the counter kick finds it on entry: true for this team's
            // keeper, false for the opponent's. Returning at once keeps the open-play choice below
            // from changing the state again.
            root.GetState<CounterKickMainState>()->GoalKeeperHasBall = keeper == team.GoalKeeper();
            root.ChangeState<CounterKickMainState>();
            return;
        }
    }
    // Control of the ball outranks the caller's wish: with `preferred` Defend, a team whose own
    // player controls the ball still attacks.
    if (ControlsBall(team)) preferred = OpenPlay::Attack;
    else if (team.Opponent() && ControlsBall(*team.Opponent())) preferred = OpenPlay::Defend;
    if (preferred == OpenPlay::Attack) root.ChangeState<AttackMainState>();
    else root.ChangeState<DefendMainState>();
}

void FacePoint(Player& player, const engine::Vec3& point) {
    const engine::Vec3 direction = Flat(point) - Flat(player.transform().position());
    // A point straight above or below him, within about 0.00001 on the ground, gives no usable
    // direction, so he keeps his present rotation.
    if (engine::Vector3::SqrMagnitude(direction) > 1e-10f) player.SetRotation(engine::Quaternion::LookRotation(direction));
}

void PlaceAtCurrentHome(const TeamPlayer& teamPlayer, const engine::Vec3& lookAt) {
    Player& player = *teamPlayer.Player;
    const engine::Vec3 home = Flat(teamPlayer.CurrentHomePosition->position());
    player.SetPosition(home);
    if (engine::Transform* homePoint = player.HomePosition()) homePoint->SetPosition(home);
    FacePoint(player, lookAt);
}

void SendInFieldPlayersHome(const Team& team, bool keepReceivers) {
    for (const auto& teamPlayer : team.Players) {
        const Player* player = teamPlayer->Player;
        if (!IsInField(player)) continue;
        InFieldPlayerFSM* machine = player->InFieldPlayerFSM();
        if (!machine) continue;
        if (keepReceivers && machine->IsCurrentState<infield::ReceiveBallMainState>()) continue;
        if (machine->IsCurrentState<infield::ControlBallMainState>()) continue;
        machine->ChangeState<infield::GoToHomeMainState>();
    }
}

bool IsReadyForInstruction(Player& player) {
    const InFieldPlayerFSM* machine = player.InFieldPlayerFSM();
    if (!machine || machine->IsCurrentState<infield::WaitMainState>()) return true;
    player.Invoke_OnInstructedToWait();
    // Checked again because the instruction may have switched his machine within the call, which
    // saves the caller a frame.
    return machine->IsCurrentState<infield::WaitMainState>();
}

float UsableFlightTime(float ballTime) {
    // The finite test has to be explicit, since NaN fails both comparisons and would be returned
    // as it is. Infinity therefore gives 0, not the maximum, while 7.2 gives 5 and -1 gives 0.
    if (!std::isfinite(ballTime) || ballTime < 0.0f) return 0.0f;
    return ballTime > MaxFlightWait ? MaxFlightWait : ballTime;
}

} // namespace team
