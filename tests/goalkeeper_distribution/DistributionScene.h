#pragma once
// The goalkeeper tests' pitch end (the home goal at z = -45, its penalty area reaching z = -28.5),
// with what the distribution tests look at: the kicks the ball takes and the passes announced to
// the keeper's team-mates.
#include <cmath>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Transform.h"
#include "goalkeeper/KeeperScene.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Player.h"

namespace distributiontest {

// Every kick of the ball: its power and the point it was aimed at.
struct LaunchLog {
    struct Launch {
        float power = 0.0f;
        engine::Vec3 to{0, 0, 0};
    };
    std::vector<Launch> launches;
    void Record(float, float power, engine::Vec3, engine::Vec3 to) { launches.push_back({power, to}); }
};

// How often one player was told a pass is on its way to him.
struct ReceiveLog {
    int told = 0;
    void Record(float, engine::Vec3) { ++told; }
};

class DistributionScene : public keepertest::KeeperScene {
protected:
    void TearDown() override {
        if (ball) ball->OnBallLaunched.Remove<&LaunchLog::Record>(&kicks);
        KeeperScene::TearDown();
    }
    // Start, then the keeper tends his goal; from here on every kick of the ball is logged.
    void StartTendingGoal() {
        StartProtectingGoal();
        reports.Listen(*keeper);
        ball->OnBallLaunched.Add<&LaunchLog::Record>(&kicks);
    }
    // What the team says when the keeper is its nearest man to a loose ball.
    void SendAfterBall() { keeper->Invoke_OnBecameTheClosestPlayerToBall(); }
    float GroundDistance(const engine::Vec3& a, const engine::Vec3& b) const {
        return std::hypot(a.x - b.x, a.z - b.z);
    }
    float DistanceFromGoal() const { return engine::Vector3::Distance(keeper->Position(), homeGoal->Position()); }
    float BallToRightHand() const {
        return engine::Vector3::Distance(ball->Position(), keeper->BallRightHand()->position());
    }

    keepertest::KeeperReports reports;
    LaunchLog kicks;
};

} // namespace distributiontest
