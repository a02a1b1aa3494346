#pragma once
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "fsm/BState.h"

namespace engine {
class Animator;
}
class FinishTackleAnimBehaviour;
class Ball;
class Player;

namespace infield {

// Sliding in on the player who holds the ball. The tackle always wins it: the holder goes down at
// once, and the tackler takes the ball when its slide and get-up are over, wherever the ball is.
class TackleMainState : public BState {
public:
    TackleMainState();
    ~TackleMainState() override;

    void Initialize() override;
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // Length of the slide.
    static constexpr float MaxTravelDistance = 3.0f;
    // A slide that is blocked (head-on into the man it tackles, say) ends after this long all the
    // same; a free slide takes well under a second.
    static constexpr float MaxSlideTime = 1.0f;
    // A tackle the defence's tactic lets knock the ball loose (DefendTactic::LooseTackleShare) does
    // so with that share times (this offset minus the tackler's tackling rating), sending it off
    // within this many degrees of the slide at a speed between these, in m/s.
    static constexpr float LooseBallRatingOffset = 1.3f;
    static constexpr float LooseBallMaxTurnDegrees = 75.0f;
    static constexpr float LooseBallMinSpeed = 7.0f;
    static constexpr float LooseBallMaxSpeed = 15.0f;
    // The get-up normally ends about half a second after the slide; should its end never be reported
    // (an animator that cannot play it), the tackler gets up after this long anyway.
    static constexpr float MaxGetUpTime = 3.0f;

    bool HasReachedTarget() const { return _hasReachedTarget; }

private:
    void HandleFinishTackleExit();
    // The chance that this tackle knocks the ball loose rather than wins it.
    static float LooseBallChance(const Player& tackler);
    // Sends the ball off the holder's foot in about the slide's direction; the tackle then wins nothing.
    void KnockBallLoose(Ball& ball, Player& holder);
    float SlideDistance() const;

    bool _hasReachedTarget = false;
    bool _hasExitedFinishTackleState = false;
    bool _isTackleSuccessful = false;
    float _maxTravelDistance = 0.0f;
    engine::Vec3 _playerStartPosition{0, 0, 0};
    engine::Vec3 _target{0, 0, 0};
    FinishTackleAnimBehaviour* _finishTackleAnimBehaviour = nullptr;
    // The animator that owns the behaviour: the subscription is only undone while it lives.
    engine::Ref<engine::Animator> _animator;
    float _slideTime = 0.0f;
    float _getUpTime = 0.0f;
};

} // namespace infield
