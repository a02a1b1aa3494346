#pragma once
// An outfield player built as the match builds one, in two steps so a scene can add its own parts in
// between: StartInFieldPlayer makes the switched-off object on the "Player" layer with its character
// controller, steering, player component (type, side, both goals) and the four labels above its
// head; FinishInFieldPlayer adds the support spot, the machine host and, when asked, the player
// animator with the animation-event relay, and switches it on.
#include <string>
#include <vector>

#include "engine/math/Math.h"

class Player;
class Team;

namespace scenetest {

Player* StartInFieldPlayer(const std::string& name, Team& team, int side, const engine::Vec3& position,
                           const engine::Vec3& facing);
void FinishInFieldPlayer(Player& player, bool withAnimator);

// Tells every player of each side who his team-mates and opponents are.
void IntroduceSides(const std::vector<Player*>& home, const std::vector<Player*>& away);

} // namespace scenetest
