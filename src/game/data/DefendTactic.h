#pragma once
#include "common/DefenceTypeEnum.h"
#include "game/data/Tactic.h"

// How a team defends: how far it drops back, how often players press tightly, and how quickly it
// switches into defence after losing the ball.
class DefendTactic : public Tactic {
public:
    DefenceTypeEnum DefendType() const { return _defendType; }
    void SetDefendType(DefenceTypeEnum value) { _defendType = value; }
    float PushBackRatio() const { return _pushBackRatio; }
    void SetPushBackRatio(float value) { _pushBackRatio = value; }
    float TightPressFrequency() const { return _tightPressFrequency; }
    void SetTightPressFrequency(float value) { _tightPressFrequency = value; }
    float TransistIntoDefendSpeed() const { return _transistIntoDefendSpeed; }
    void SetTransistIntoDefendSpeed(float value) { _transistIntoDefendSpeed = value; }

private:
    DefenceTypeEnum _defendType = DefenceTypeEnum::Deep;
    float _pushBackRatio = 1.0f;
    float _tightPressFrequency = 0.5f;
    float _transistIntoDefendSpeed = 0.5f;
};
