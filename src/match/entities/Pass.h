#pragma once
#include <string>
#include <string_view>

#include "common/PassTypesEnum.h"
#include "engine/math/Math.h"

class Player;

// A pass the AI or the user has settled on: how hard to kick, where to, how long the ball takes and
// who is meant to receive it (nobody for a pass into space).
class Pass {
public:
    Pass() = default;
    Pass(float ballTimeToTarget, float kickPower, PassTypesEnum passType, const engine::Vec3& fromPosition,
         const engine::Vec3& toPosition, Player* receiver);

    void Init(float ballTimeToTarget, float kickPower, PassTypesEnum passType, const engine::Vec3& fromPosition,
              const engine::Vec3& toPosition, Player* receiver);

    // "BallTimeToTarget-… n/ KickPower-… n/ PassType-… n/ FromPosition-… n/ ToPosition-… n/ Receiver-…"
    std::string ToString() const;

    float BallTimeToTarget = 0.0f; // seconds until the ball reaches ToPosition
    float KickPower = 0.0f;        // initial ball speed, m/s
    PassTypesEnum PassType = PassTypesEnum::None;
    engine::Vec3 FromPosition{0, 0, 0};
    engine::Vec3 ToPosition{0, 0, 0};
    Player* Receiver = nullptr;
};

// The debug text shared by passes and shots; typeLabel is "PassType" or "ShotType".
std::string KickRecordText(float ballTimeToTarget, float kickPower, std::string_view typeLabel,
                           std::string_view typeName, const engine::Vec3& fromPosition,
                           const engine::Vec3& toPosition, const Player* receiver);
