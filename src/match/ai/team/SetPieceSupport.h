#pragma once
#include <string_view>

#include "engine/math/Math.h"

class IState;
class Player;
class Team;
class TeamPlayer;

namespace team {

// Where a restart hands the team back to open play when nothing overrides it.
enum class OpenPlay { Attack, Defend };

// A goalkeeper holds the ball while it is this close to him (ground distance); a keeper's "has the
// ball" flag alone can be left over from a hold that play stopped.
inline constexpr float GoalKeeperHoldRadius = 5.0f;

// Which side a restart that the last touch cannot decide goes to: the one defending the goal nearer to
// where the ball went out (throw-ins, goal kicks) or the one attacking it (corners).
enum class UndecidedRestart { NearerOwnGoal, NearerOpponentGoal };

// Whether `team` takes the pending restart. `claimed` is the team's flag from the last touch (set by
// the team's wait state); when the last touch does not tell the sides apart (nobody has touched the
// ball yet, so both flags are set), `undecided` settles it by `where`, so exactly one side takes it.
// The flags themselves are left as they are.
bool TakesRestart(const Team& team, bool claimed, const engine::Vec3& where, UndecidedRestart undecided);

// The set-piece taker at `index` of the team's eleven. An index that is not one of the outfield
// players (a goalkeeper, a substitute, out of range) is bad team data: it is reported once through
// `warned`, and the outfield player nearest to `spot` takes the restart instead.
TeamPlayer* SetPieceTaker(Team& team, int index, const engine::Vec3& spot, std::string_view restart, bool& warned);

// The goalkeeper of either side who holds the ball now, or null.
Player* GoalKeeperHoldingBall(const Team& team);
// Whether an outfield player of `team` has the ball at his feet.
bool ControlsBall(const Team& team);

// Ends the set piece `state` belongs to. A keeper holding the ball sends the team into the counter
// kick (unless `mayCounterKick` is false: the counter kick itself is ending); a side with the ball
// at its feet attacks and a side without it defends; otherwise `preferred`.
void LeaveSetPiece(const IState& state, OpenPlay preferred, bool mayCounterKick = true);

// Puts an outfield player on his current home position facing `lookAt`, and moves his home point
// there as well.
void PlaceAtCurrentHome(const TeamPlayer& teamPlayer, const engine::Vec3& lookAt);
// Turns the player to face a point on his own level.
void FacePoint(Player& player, const engine::Vec3& point);

// Sends every outfield player home once the ball is back in play, except those playing it: a player
// receiving the pass (when `keepReceivers`) and a player with the ball at his feet.
void SendInFieldPlayersHome(const Team& team, bool keepReceivers);

// Whether the player can take an instruction now: his machine waits. A player that is busy elsewhere
// is told to wait again; the caller asks again on a later frame.
bool IsReadyForInstruction(Player& player);

// A set-piece flight time the countdown can rely on: non-finite or negative times count as 0 and no
// flight is waited for longer than MaxFlightWait.
inline constexpr float MaxFlightWait = 5.0f;
float UsableFlightTime(float ballTime);

engine::Vec3 Flat(const engine::Vec3& v);

} // namespace team
