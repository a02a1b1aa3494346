/*
 * Computes unit directions that tolerate near-zero vectors, and picks a jog or a sprint by racing
 * a short pass against the player at a jog.
 */
#include "match/ai/infield/positioning/PositioningMath.h"

#include "match/ai/infield/InFieldStateSupport.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"

namespace infield {

engine::Vec3 DirectionOrZero(const engine::Vec3& v) {
    const float length = engine::Vector3::Magnitude(v);
    // For example, (3, 0, 4) has length 5 and gives (0.6, 0, 0.8).
    return length > kDirectionEpsilon ? v / length : engine::Vector3::zero;
}

float ChooseRunSpeed(const Player& player, const engine::Vec3& passTarget, const engine::Vec3& runTarget) {
    const Ball* ball = TheBall();
    if (!ball) return player.ActualJogSpeed;
    const engine::Vec3 ballPosition = ball->Position();
    const float kick = ball->FindPower(ballPosition, passTarget, player.BallShortPassArriveVelocity());
    const float ballTime = ball->TimeToCoverDistance(ballPosition, passTarget, kick, true);
    const float playerTime = ball->TimeToCoverDistance(player.Position(), runTarget, player.ActualJogSpeed, false);
    // A negative time is a ball that never arrives: nothing to race.
    const bool passWouldArriveFirst = ballTime >= 0.0f && ballTime < playerTime;
    // A ball time of 1.2 against a player time of 2.0 gives a sprint; 2.5, an equal 2.0 or -1
    // gives a jog.
    return passWouldArriveFirst ? player.ActualSprintSpeed : player.ActualJogSpeed;
}

} // namespace infield
