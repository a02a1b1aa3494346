#pragma once
#include <string>

#include "common/ShotTypesEnum.h"
#include "engine/math/Math.h"

class Player;

// A shot at goal: the kick speed, the aim point and how long the ball takes to get there.
class Shot {
public:
    Shot() = default;
    Shot(float ballTimeToTarget, float kickPower, ShotTypesEnum shotType, const engine::Vec3& fromPosition,
         const engine::Vec3& toPosition, Player* receiver);

    void Init(float ballTimeToTarget, float kickPower, ShotTypesEnum shotType, const engine::Vec3& fromPosition,
              const engine::Vec3& toPosition, Player* receiver);

    // "BallTimeToTarget-… n/ KickPower-… n/ ShotType-… n/ FromPosition-… n/ ToPosition-… n/ Receiver-…"
    std::string ToString() const;

    float BallTimeToTarget = 0.0f;
    float KickPower = 0.0f;
    ShotTypesEnum ShotTypeEnum = ShotTypesEnum::Default;
    engine::Vec3 FromPosition{0, 0, 0};
    engine::Vec3 ToPosition{0, 0, 0};
    Player* Receiver = nullptr;
};
