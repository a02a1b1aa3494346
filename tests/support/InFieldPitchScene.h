#pragma once
// The common ground of the small in-field matches: the turf with its "Ground" and "Player" layers,
// the ball, both goals (home at z = -45 facing up the pitch, away at z = +45 facing back), the two
// teams and their outfield players, and the warnings logged while a test ran. A fixture derived from
// it builds the teams and players its own way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FrameStepper.h"
#include "support/InFieldMachineProbe.h"

class Ball;
class Goal;
class Player;
class Team;

namespace scenetest {

class InFieldPitchScene : public ::testing::Test, public FrameStepper, public InFieldMachineProbe {
public:
    // Links team-mates and opponents and runs one frame: every machine enters its initial state.
    void Start();
    // Start, then the team's first word to everybody: wait.
    void StartAndWait();

    // Every warning logged while the test ran; the test fails on any left at the end (a test that
    // expects one clears it).
    std::vector<std::string> warnings;

    Ball* ball = nullptr;
    Goal* homeGoal = nullptr;
    Goal* awayGoal = nullptr;
    Team* home = nullptr;
    Team* away = nullptr;
    std::vector<Player*> homePlayers;
    std::vector<Player*> awayPlayers;

protected:
    // The layers, the ground, the ball and both goals, in a scene already made.
    void BuildPitch();
    // The two teams, once made, become each other's opponents and are switched on.
    void PairTeams();
    // Fails the test on every warning left.
    void ReportWarnings() const;
};

} // namespace scenetest
