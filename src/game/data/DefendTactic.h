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
    // While the other side has the ball in open play, its players off the ball are given markers on
    // every manual tick (otherwise only at throw-ins).
    bool MarkInOpenPlay() const { return _markInOpenPlay; }
    void SetMarkInOpenPlay(bool value) { _markInOpenPlay = value; }
    // The keeper dives for a shot he can only just reach, holds a ball by his goalkeeping and its
    // speed, and pushes away a hard one met at the edge of his reach; otherwise he dives only with
    // time to spare and holds whatever he reaches standing.
    bool KeeperDivesAndParries() const { return _keeperDivesAndParries; }
    void SetKeeperDivesAndParries(bool value) { _keeperDivesAndParries = value; }
    // How often a tackle knocks the ball loose instead of winning it: the chance is this share times
    // (1.3 minus the tackler's tackling rating); 0: a tackle always wins the ball.
    float LooseTackleShare() const { return _looseTackleShare; }
    void SetLooseTackleShare(float value) { _looseTackleShare = value; }
    float TransistIntoDefendSpeed() const { return _transistIntoDefendSpeed; }
    void SetTransistIntoDefendSpeed(float value) { _transistIntoDefendSpeed = value; }

private:
    DefenceTypeEnum _defendType = DefenceTypeEnum::Deep;
    float _pushBackRatio = 1.0f;
    float _tightPressFrequency = 0.5f;
    float _transistIntoDefendSpeed = 0.5f;
    bool _markInOpenPlay = false;
    bool _keeperDivesAndParries = false;
    float _looseTackleShare = 0.0f;
};
