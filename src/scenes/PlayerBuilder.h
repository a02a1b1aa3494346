#pragma once
#include <memory>
#include <string>

namespace engine {
class AnimatorController;
class Transform;
} // namespace engine
namespace national {
class RosterTable;
}

class Player;

// Who a player object is.
struct PlayerSpec {
    std::string name;          // "GoalKeeper" or "InFieldPlayer (n)"
    int side = 0;              // 0 home, 1 away
    bool goalkeeper = false;
    bool userControlled = false;
    std::shared_ptr<const engine::AnimatorController> controller;
    // The national rosters the name label takes its names from; none keeps the kit names.
    std::shared_ptr<const national::RosterTable> rosters;
};

// One footballer's object. It comes alive with his team, which the match manager switches on once
// the team has its match values. It carries the machine host (goalkeeper or outfield), the Player,
// the steering, the character controller on the "Player" layer, the volume that hears the ball touch
// him and his own support spot; below it the animated model (body, kit, gloves) with the relay of its
// animation events, the radar marker, the points where the ball is held and kicked, the stand-in ball
// the goalkeeper aims his hands with, the follow camera's two points and the four labels above his
// head (hidden until a state shows them). The name label shows his country's roster name for his shirt
// number ("InFieldPlayer (n)" is position n; the goalkeeper's label keeps his kit name).
class PlayerBuilder {
public:
    static Player* Build(engine::Transform& rootPlayers, const PlayerSpec& spec);
};
