#pragma once
// One end of the match pitch for the goalkeeper's states: the ground, the home goal at z = -45 as
// the match builds it (frame, net, the volume in the net on the "GoalTrigger" layer, the penalty
// area), the away goal at z = +45, the match ball, and the home goalkeeper built as the match builds
// a player (machine host, steering, controller, the animated model with the goalkeeper's animator
// and the animation-event relay, hand points, the stand-in ball, labels). Plain players stand in as
// team-mates, opponents and shooters; the tests stand in for the team and raise its instructions on
// the keeper themselves.
//
// The frame is fixed at 1/60 s and the random seed is fixed. Everything the engine logs as a warning
// (a failing hook, an unknown animator parameter) fails the test.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/math/Math.h"
#include "fsm/IFSM.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/entities/Player.h"
#include "match/entities/Shot.h"
#include "support/FrameStepper.h"
#include "support/ScratchPlayerPrefs.h"

class Ball;
class Goal;
class TimeManager;

namespace keepertest {

using scenetest::kFrame;
// The layer the volumes in the nets sit on in these scenes.
inline constexpr int kGoalTriggerLayer = 14;

struct KeeperOptions {
    engine::Vec3 position{0, 0, -44};
    engine::Vec3 facing{0, 0, 1};
    // The keeper's rating: 1 is a keeper who never misjudges his spot.
    float goalKeeping = 1.0f;
    // Distance in front of the line he tends the goal at.
    float tendGoalDistance = 1.0f;
    // How fast he shuffles across his goal; the shots in these tests are worked out for 4 m/s.
    float tendGoalSpeed = 4.0f;
    // How far a dive carries him and how far his arms reach beyond it (before Init's halving).
    float diveDistance = 3.0f;
    float reach = 1.0f;
};

// Counts what the keeper reports to his team.
struct KeeperReports {
    int gainedControlOfBall = 0;
    int punchedBall = 0;
    int putBallBackIntoPlay = 0;
    std::vector<Player*> controlledBall;

    void Listen(Player& keeper) {
        keeper.OnGoalKeeperGainedControlOfBall.Add<&KeeperReports::GainedControlOfBall>(this);
        keeper.OnPunchBall.Add<&KeeperReports::PunchedBall>(this);
        keeper.OnPutBallBackIntoPlay.Add<&KeeperReports::PutBallBackIntoPlay>(this);
        keeper.OnControlBall.Add<&KeeperReports::ControlledBall>(this);
    }
    void GainedControlOfBall() { ++gainedControlOfBall; }
    void PunchedBall() { ++punchedBall; }
    void PutBallBackIntoPlay() { ++putBallBackIntoPlay; }
    void ControlledBall(Player* player) { controlledBall.push_back(player); }
};

class KeeperScene : public ::testing::Test, public scenetest::FrameStepper {
protected:
    void SetUp() override;
    void TearDown() override;

    // The home goalkeeper, set up with his team's values; his machine starts with the next frame.
    Player* AddKeeper(const KeeperOptions& options = {});
    // An outfield player of the keeper's side (side 0) or of the other side, without a machine.
    Player* AddPlayer(int side, const engine::Vec3& position, const engine::Vec3& facing = {0, 0, 1});
    // Links team-mates and opponents, wires the ball's shots to the keeper as the team does, and runs
    // one frame: the keeper's machine enters its initial state.
    void Start();
    // Start, then the team's first two words: wait, then defend (the keeper tends his goal).
    void StartProtectingGoal();

    IFSM& Machine() const { return *keeper->GoalKeeperFSM(); }
    template <typename Main>
    bool IsIn() const {
        return Machine().IsCurrentState<Main>();
    }
    template <typename Main, typename Sub>
    bool IsIn() const {
        if (!Machine().IsCurrentState<Main>()) return false;
        return Machine().GetCurrentState<Main>()->template IsCurrentState<Sub>();
    }
    template <typename State>
    State* StateOf() const {
        return Machine().GetState<State>();
    }
    std::string StateName() const;

    // Lays the ball at rest on the ground.
    void PlaceBall(const engine::Vec3& groundPosition);
    // A shot struck by `shooter` (an opponent) from the ball's spot at `from` towards `to`.
    void Shoot(Player& shooter, const engine::Vec3& from, const engine::Vec3& to, float kickPower);
    // The match clock, made on first use.
    TimeManager& Clock();

    bool IsBallKinematic() const;
    engine::Vec3 BallVelocity() const;

    Ball* ball = nullptr;
    Goal* homeGoal = nullptr;
    Goal* awayGoal = nullptr;
    Player* keeper = nullptr;
    std::vector<Player*> homePlayers;
    std::vector<Player*> awayPlayers;
    std::vector<std::string> warnings;

private:
    engine::AnimationSystem _animation;
    std::optional<scenetest::ScratchPlayerPrefs> _prefs;
    TimeManager* _clock = nullptr;
};

} // namespace keepertest
