#pragma once
// The common ground of the whole-side scenes: the ball (tagged, without a body), both sides (each
// the other's opponent), the shared pitch, and the warnings logged while a test ran. A fixture
// derived from it builds each side its own way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "support/FrameStepper.h"
#include "support/TeamMachineProbe.h"

class Ball;
class Goal;
class Pitch;
class Team;

namespace scenetest {

class TeamSidesScene : public ::testing::Test, protected FrameStepper, protected TeamMachineProbe {
protected:
    // Side 0 is the home side, side 1 the away side.
    virtual Team* BuildSide(int side) = 0;
    // The ball, then both sides from BuildSide, made each other's opponents.
    void BuildBallAndSides();

    // The kick-off broadcast to both teams, away first.
    void MessageKickOff();
    Team& Other(const Team& team) const;
    // Puts the ball at a ground point.
    void PutBall(const engine::Vec3& position) const;

    Team* home = nullptr;
    Team* away = nullptr;
    Goal* homeGoal = nullptr;
    Goal* awayGoal = nullptr;
    Ball* ball = nullptr;
    Pitch* pitch = nullptr;
    std::vector<std::string> warnings;
};

} // namespace scenetest
