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
    // While the team has the ball in open play, players near it are sent to support spots on every
    // manual tick (otherwise only at throw-ins).
    bool SupportInOpenPlay() const { return _supportInOpenPlay; }
    void SetSupportInOpenPlay(bool value) { _supportInOpenPlay = value; }
    // Chance per decision that a dribbler beyond close range, but within the side's longest shooting
    // distance, strikes at goal when no defender stands in the line of the shot; 0: never.
    float LongShotProbability() const { return _longShotProbability; }
    void SetLongShotProbability(float value) { _longShotProbability = value; }
    // Metres nearer the goal each metre of open space around a pass's target counts for when the
    // computer picks its pass (up to 10 m of space); 0: the pass nearest the goal.
    float OpenSpacePassWeight() const { return _openSpacePassWeight; }
    void SetOpenSpacePassWeight(float value) { _openSpacePassWeight = value; }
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
    bool _supportInOpenPlay = false;
    float _longShotProbability = 0.0f;
    float _openSpacePassWeight = 0.0f;
};
