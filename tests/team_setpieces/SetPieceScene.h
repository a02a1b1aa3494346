#pragma once
// Two whole sides for the team's restarts, built the way the match scene builds them but without
// physics, animators or meshes: each side under its own root (the away side turned half a turn) with
// its goal on its own line, a team object with its machine, the goalkeeper and "InFieldPlayer (1)" to
// "InFieldPlayer (10)" with their real machines, a formation template, the restart spots, the two
// corner-kick regions and the support spots. The ball, the pitch, the centre spot and a broadcast
// camera are shared.
//
// The sides are set up and kicked off; a test then stops play and sends the restart message as the
// match manager does. Players answer the team's instructions with their own machines; where a test
// needs a player to report something (a throw, a kick, a catch) it raises the player's event itself.
// The frame is fixed at 1/60 s and the seed is fixed.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "fsm/IFSM.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/team/TeamFSM.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"
#include "support/EventListener.h"
#include "support/ScratchPlayerPrefs.h"
#include "support/TeamSides.h"
#include "support/TeamSidesScene.h"

class Ball;
class CameraController;
class Formation;
class Goal;
class InGameTeamDto;
class Pitch;

namespace setpiecetest {

using scenetest::FormationLines;
using scenetest::kEleven;
using scenetest::kFrame;
using scenetest::Listener;
using scenetest::PlayerListeners;
inline constexpr int kSquadSize = 14;
inline constexpr float kHalfLength = 45.0f;
inline constexpr float kHalfWidth = 30.0f;

// The set-piece takers of both sides' team data (indices into the eleven).
struct Takers {
    static constexpr int LeftThrowIn = 2;
    static constexpr int RightThrowIn = 8;
    static constexpr int LeftCorner = 3;
    static constexpr int RightCorner = 7;
};

// Outfield players with an odd shirt number go forward at corners; the others stay back.
inline bool JoinsCornerKicks(int index) { return index % 2 == 1; }

class SetPieceTest : public scenetest::TeamSidesScene {
protected:
    void SetUp() override;
    void TearDown() override;

    // Both sides set up, lined up for the kick-off and kicked off: the home side (which has the
    // kick-off) attacks and the away side defends.
    void StartPlay();
    // The match manager stops play: both teams wait, and their players with them.
    void StopPlay();
    // The restart messages of the match manager, away team first as it binds them.
    void MessageThrowIn(const engine::Vec3& where);
    // A ball over `team`'s goal line: the manager sets that team's cached position and messages both.
    void MessageGoalKick(Team& team, const engine::Vec3& where);
    // A corner at `defending`'s goal line: the other side's cached position is set and both messaged.
    void MessageCornerKick(Team& defending, const engine::Vec3& where);

    // Makes `player` the last to have touched the ball (null: nobody has).
    void LastTouch(Player* player) const;

    // Steps frames until `done` holds or `seconds` have passed; the frames stepped.
    static int StepUntil(const std::function<bool()>& done, float seconds);

    template <typename Main, typename Sub>
    static Sub* SubState(const Team& team) {
        return team.FSM->GetState<Main>()->template GetState<Sub>();
    }
    template <typename State>
    static bool KeeperIn(const Player* keeper) {
        const auto* machine = keeper->GoalKeeperFSM();
        return machine && machine->IsCurrentState<State>();
    }

    static Player* At(const Team& team, int index) { return team.Players.at(static_cast<std::size_t>(index))->Player; }
    static Player* Keeper(const Team& team) { return team.GoalKeeper(); }
    // A point given in `team`'s own frame (+x its right, +z towards the opponent's goal), in the world.
    static engine::Vec3 InFrame(const Team& team, const engine::Vec3& local);
    // The team's forward direction in the world.
    static engine::Vec3 Forward(const Team& team);
    // The warnings logged while the test ran.
    std::string WarningText() const;

    CameraController* camera = nullptr;

private:
    Team* BuildSide(int side) override;

    std::optional<scenetest::ScratchPlayerPrefs> _prefs;
};

} // namespace setpiecetest
