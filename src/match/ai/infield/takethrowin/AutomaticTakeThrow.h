#pragma once
#include <optional>

#include "engine/math/Math.h"
#include "fsm/BState.h"
#include "match/entities/Pass.h"

namespace infield {

// Picks a receiver, turns to him with the ball held over the head and throws it at the release
// moment of the throw animation. A thrower who finds nobody free still throws: long, to the nearest
// team-mate.
class AutomaticTakeThrow : public BState {
public:
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    // The longest random pause before the throw.
    static constexpr float MaxWaitTime = 3.0f;
    // A receiver this close to straight ahead is thrown to without turning; a thrower who has to turn
    // throws once within the finer angle.
    static constexpr float ThrowWithoutTurningAngle = 15.0f;
    static constexpr float ThrowAfterTurningAngle = 5.0f;
    // The team plays on once the ball is this far from the thrower.
    static constexpr float BallFarEnoughDistance = 5.0f;
    // Should the release moment of the animation never come, the ball leaves the hands this long
    // after the throw has begun.
    static constexpr float MaxReleaseTime = 2.0f;
    // A throw that lands short of the far-enough distance counts as taken this long after its flight.
    static constexpr float ShortThrowGrace = 0.5f;

    const std::optional<::Pass>& ThrowPass() const { return _pass; }
    bool IsReleased() const { return _isReleased; }

private:
    void HandleInstructedToInteractWithBall();
    void PrepareThrow();
    void StartThrow();
    void HoldBallInHands();
    void ReportThrowTaken();
    float AngleToTarget() const;

    bool _canControlBallPosition = false;
    bool _hasTriggeredThrowBall = false;
    bool _isBallFarEnough = false;
    bool _isRotatingToFaceTarget = false;
    float waitTime = 0.0f;
    std::optional<::Pass> _pass;

    // The throw animation was asked to go on, and for how long it has been going.
    bool _isThrowStarted = false;
    float _throwTime = 0.0f;
    bool _isReleased = false;
    float _timeSinceRelease = 0.0f;
    bool _hasReportedThrow = false;
};

} // namespace infield
