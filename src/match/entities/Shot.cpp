/*
 * Fills a shot record and turns it into text. The constructor hands everything to Init, which
 * overwrites every field, so a record can be reused without leftovers. The receiver is held as a
 * plain pointer and is not owned.
 */
#include "match/entities/Shot.h"

#include "match/entities/Pass.h"

Shot::Shot(float ballTimeToTarget, float kickPower, ShotTypesEnum shotType, const engine::Vec3& fromPosition,
           const engine::Vec3& toPosition, Player* receiver) {
    Init(ballTimeToTarget, kickPower, shotType, fromPosition, toPosition, receiver);
}

void Shot::Init(float ballTimeToTarget, float kickPower, ShotTypesEnum shotType, const engine::Vec3& fromPosition,
                const engine::Vec3& toPosition, Player* receiver) {
    BallTimeToTarget = ballTimeToTarget;
    KickPower = kickPower;
    ShotTypeEnum = shotType;
    FromPosition = fromPosition;
    ToPosition = toPosition;
    Receiver = receiver;
}

std::string Shot::ToString() const {
    return KickRecordText(BallTimeToTarget, KickPower, "ShotType", EnumName(ShotTypeEnum), FromPosition, ToPosition,
                          Receiver);
}
