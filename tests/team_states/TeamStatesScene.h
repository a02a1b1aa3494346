#pragma once
// Two whole sides for the team's machine, built the way the match scene builds them but without
// physics ground, animators or cameras: each side under its own root (the away side turned half a
// turn), a team object with its machine, its players' root with the goalkeeper and
// "InFieldPlayer (1)" to "InFieldPlayer (10)" (each with its machine host, steering and character
// controller), a formation template under its formations root, two support spots, the kick-off
// reference and the goal it defends. The ball, the pitch and the centre spot are shared.
//
// The teams stay switched off until StartTeams, so a test can set the tactics and the kick-off first.
// Every player's machine is real, so players answer the team's instructions as they do in a match.
// The frame is fixed at 1/60 s and the seed is fixed.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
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
class Formation;
class Goal;
class InGameTeamDto;
class Pitch;
class SupportSpot;

namespace teamstatestest {

using scenetest::FormationLines;
using scenetest::kEleven;
using scenetest::kFrame;
using scenetest::Listener;
using scenetest::PlayerListeners;
// The squad is larger than the first eleven, so the team has substitutes.
inline constexpr int kSquadSize = 15;

class TeamStatesTest : public scenetest::TeamSidesScene {
protected:
    void SetUp() override;
    void TearDown() override;

    // Switches both sides on, away first as the match does, and runs a frame: each team's machine
    // starts and sets the team up.
    void StartTeams();
    // What the match manager does once both teams have reported their set-up.
    void FinishInit();
    // StartTeams, FinishInit and the first kick-off message: both teams line up.
    void LineUpForKickOff();
    // The taker of `team` kicks off, as its kick-off state does when it has played the ball: reports
    // the kick-off, then goes home.
    static void TakerKicksOff(const Team& team);
    // Lines up, waits for the taker's instruction and plays the kick-off: the team with the kick-off
    // attacks, the other defends.
    void PlayKickOff();
    // The match manager stops play.
    void StopPlay();

    static Player* InField(const Team& team, int number) { return team.Players.at(number)->Player; }
    static Player* Taker(const Team& team) { return team.Players.back()->Player; }
    // The warnings the team machines logged (a failing hook of theirs logs one).
    std::vector<std::string> TeamWarnings() const;

    engine::Transform* centreSpot = nullptr;
    std::shared_ptr<InGameTeamDto> homeData;
    std::shared_ptr<InGameTeamDto> awayData;
    std::array<Formation*, 2> templates{};

private:
    Team* BuildSide(int side) override;

    std::optional<scenetest::ScratchPlayerPrefs> _prefs;
};

} // namespace teamstatestest
