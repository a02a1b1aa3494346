#pragma once
#include <string_view>

#include "fsm/IFSM.h"

class Ball;
class IState;
class Player;
class Team;
class TeamPlayer;

namespace team {

// The team whose machine holds `state`: the owner of the root host.
Team& TeamOf(const IState& state);
// The root host, through which a sub-state leaves its enclosing state.
IFSM& RootOf(const IState& state);
Ball* TheBall();

// The delay before a team that has just won or lost the ball acts on it: a uniform draw in [0, 1],
// at least 0.1 s and at most the tactic's transition speed.
float DrawTransitionDelay(float transitionSpeed);

// Raises every player's own go-home instruction (the team's players go back to their home positions
// whenever the side starts attacking or defending).
void InstructPlayersToGoToHome(const Team& team);

// Whether one of the team's players touched the ball last; the other side takes the restart.
bool TouchedTheBallLast(const Team& team);

// The shirt number in an outfield player's object name, "InFieldPlayer (1)" to "InFieldPlayer (10)";
// 0 for any other name.
int InFieldShirtNumber(std::string_view name);

} // namespace team
