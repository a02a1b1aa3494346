#pragma once
// Whole sides for the team's machine, built the way the match scene builds them but without physics,
// animators or meshes: each side under its own root (the away side turned half a turn) with its goal
// on its own line, a team object (switched off) with its machine, its players' root with the
// goalkeeper and "InFieldPlayer (1)" to "InFieldPlayer (10)" (each with its machine host, steering
// and character controller), a formation template under its formations root and two support spots.
#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class Ball;
class Formation;
class Goal;
class InGameTeamDto;
class Pitch;
class Team;
class TeamDto;

namespace scenetest {

inline constexpr int kEleven = 11;

// The formation every side plays in, in the side's own frame (+z towards the opponent's goal):
// player k stands at x = -25 + 5k on each root's own line.
struct FormationLines {
    static constexpr float Defending = -30.0f;
    static constexpr float Attacking = 10.0f;
    static constexpr float CurrentHome = -15.0f;
    static constexpr float KickOff = -5.0f;
    static float X(int k) { return -25.0f + 5.0f * static_cast<float>(k); }
};

// The parts of one side, before its team is initialised.
struct SideObjects {
    Team* team = nullptr;
    Goal* goal = nullptr;
    engine::Transform* teamRoot = nullptr;
    engine::Transform* rootPlayers = nullptr;
    engine::Transform* rootFormations = nullptr;
    Formation* formationTemplate = nullptr;
    engine::GameObject* supportSpots = nullptr;
};

// Side 0 is "Home" (its goal line at z = -halfLength), side 1 "Away" (turned half a turn).
SideObjects BuildSideObjects(int side, float halfLength);
// The side's team record: `squad` with tactics that push up and drop back all the way, at a steady
// pace, in the side's formation.
std::shared_ptr<InGameTeamDto> MakeSideData(const std::shared_ptr<TeamDto>& squad, Formation* formation);
// Initialises the side's team with the plain row (thinking every `aiTick` seconds) as the computer's
// side, and hands it its goal, its roots, its support spots and a kick-off reference.
void WireSide(const SideObjects& side, const std::shared_ptr<InGameTeamDto>& data, float aiTick);

// The centre spot both teams and the pitch share, and the pitch between the two teams.
Pitch* MakeSharedPitch(Team& home, Team& away, engine::Transform*& centreSpot);
// The ball knows each side's ten outfield players by shirt number.
void IntroduceSidesToBall(Ball& ball, const Team& home, const Team& away);

} // namespace scenetest
