#pragma once
#include "common/AttackTypeEnum.h"
#include "common/Range.h"
#include "game/data/Tactic.h"

// How a team attacks: how often players run forward and play long, how far the team pushes up, and
// how quickly it switches into attack after winning the ball.
class AttackTactic : public Tactic {
public:
    AttackTypeEnum AttackType() const { return _attackType; }
    void SetAttackType(AttackTypeEnum value) { _attackType = value; }
    float ForwardRunProbability() const { return _forwardRunProbability; }
    void SetForwardRunProbability(float value) { _forwardRunProbability = value; }
    float LongBallProbability() const { return _longBallProbability; }
    void SetLongBallProbability(float value) { _longBallProbability = value; }
    float PushAheadRatio() const { return _pushAheadRatio; }
    void SetPushAheadRatio(float value) { _pushAheadRatio = value; }
    float PushForwardFrequency() const { return _pushForwardFrequency; }
    void SetPushForwardFrequency(float value) { _pushForwardFrequency = value; }
    float TransistIntoAttackSpeed() const { return _transistIntoAttackSpeed; }
    void SetTransistIntoAttackSpeed(float value) { _transistIntoAttackSpeed = value; }
    const Range& ShortPassRange() const { return _shortPassRange; }
    void SetShortPassRange(const Range& value) { _shortPassRange = value; }

private:
    AttackTypeEnum _attackType = AttackTypeEnum::Fast;
    float _forwardRunProbability = 0.5f;
    float _longBallProbability = 0.5f;
    float _pushAheadRatio = 1.0f;
    float _pushForwardFrequency = 0.5f;
    float _transistIntoAttackSpeed = 0.5f;
    Range _shortPassRange{5.0f, 9.0f};
};
