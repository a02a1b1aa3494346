#pragma once
#include "fsm/BState.h"

class Player;

namespace team {

// Our keeper holds the ball: the team pushes up a little and goes home, and once the keeper has held
// the ball for a while and stands idle he is told, once, to put it back into play. When he has thrown
// it the team attacks.
class AttackCounterKick : public BState {
public:
    static constexpr float PutBackWait = 3.0f;
    static constexpr float PushUpFieldFactor = 0.15f;

    void Enter() override;
    void Execute() override;
    void Exit() override;

    bool HasSendMessage() const { return _hasSendMessage; }
    float WaitTime() const { return _waitTime; }

private:
    void HandlePutBallBackIntoPlay();

    bool _isListening = false;
    bool _hasSendMessage = false;
    float _waitTime = 0.0f;
    float _lengthPitch = 90.0f;
    Player* _goalKeeper = nullptr;
};

} // namespace team
