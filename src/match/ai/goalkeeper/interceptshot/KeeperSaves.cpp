#include "match/ai/goalkeeper/interceptshot/KeeperSaves.h"

#include <algorithm>

#include "common/Globals.h"
#include "engine/scene/Transform.h"
#include "game/data/DefendTactic.h"
#include "game/data/InGameTeamDto.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"

namespace goalkeeper::saves {

namespace {
// Ball speeds (m/s) from which holding gets harder, and over which it falls to nothing.
constexpr float kEasyCatchSpeed = 15.0f;
constexpr float kCatchSpeedSpan = 40.0f;
constexpr float kMinCatchChance = 0.05f;
constexpr float kMaxCatchChance = 0.95f;
// Share of the standing reach beyond which a hard ball is met with the fingertips.
constexpr float kEdgeOfReachShare = 0.6f;
// How much a parry sends the ball back out rather than on along the goal line.
constexpr float kParryOutwardShare = 0.6f;
// How far the hands reach above the head, in metres.
constexpr float kArmsAboveHead = 0.5f;
} // namespace

bool KeeperDivesAndParries(const Player& keeper) {
    const Team* team = keeper.Team();
    const auto& data = team ? team->TeamData() : nullptr;
    return data && data->DefendTactic() && data->DefendTactic()->KeeperDivesAndParries();
}

float StandingReach(const Player& keeper) { return keeper.BallContrallableDistance() + keeper.Radius(); }

float CatchChance(const Player& keeper, float ballSpeed) {
    const float hardness = std::clamp((ballSpeed - kEasyCatchSpeed) / kCatchSpeedSpan, 0.0f, 1.0f);
    return std::clamp(keeper.GoalKeeping() * (1.0f - hardness), kMinCatchChance, kMaxCatchChance);
}

bool IsAtEdgeOfReach(const Player& keeper, const engine::Vec3& ballPosition) {
    const engine::Vec3 keeperGround = keeper.Position();
    const engine::Vec3 ballGround{ballPosition.x, 0.0f, ballPosition.z};
    return engine::Vector3::Distance(keeperGround, ballGround) > kEdgeOfReachShare * StandingReach(keeper);
}

bool IsWithinDivingReach(const Player& keeper, const engine::Vec3& ballPosition) {
    const engine::Vec3 ballGround{ballPosition.x, 0.0f, ballPosition.z};
    if (engine::Vector3::Distance(keeper.Position(), ballGround) > StandingReach(keeper)) return false;
    return ballPosition.y <= keeper.Height + keeper.ActuaJumpHeight + kArmsAboveHead;
}

void Parry(Player& keeper, Ball& ball, float side, float speedShare) {
    // The keeper faces out of his goal: the push goes on to his side and back out, so a hard shot
    // turned away often goes behind for a corner or out to the flank.
    const float sideways = side >= 0.0f ? 1.0f : -1.0f;
    const engine::Vec3 local{sideways, 0.0f, kParryOutwardShare};
    const engine::Vec3 direction = keeper.transform().TransformDirection(engine::Vector3::Normalized(local));
    ball.OwnerWithLastTouch = &keeper;
    ball.KickInDirection(direction, engine::Vector3::Magnitude(ball.Velocity()) * speedShare);
    keeper.Invoke_OnPunchBall();
    keeper.Invoke_OnControlBall();
}

} // namespace goalkeeper::saves
