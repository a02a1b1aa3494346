#pragma once
#include "engine/math/Math.h"
#include "fsm/BState.h"

class Team;
class TeamPlayer;

namespace team {

class TakeThrowIn;

// Lines both sides up for a throw-in. The taking side puts its left or right thrower on the line
// where the ball went out, facing into the pitch, pushes its home positions up with the ball and puts
// every other outfield player on his home; the other side drops its home positions back and does the
// same. After a short wait the taking side moves on to the throw, the other to marking.
class PrepareForThrowIn : public BState {
public:
    static constexpr float TakingSideWait = 0.3f;
    static constexpr float DefendingSideWait = 0.1f;

    void Initialize() override;
    void Enter() override;
    void Execute() override;

    float WaitTime() const { return _waitTime; }
    bool IsTakingSide() const { return _isTakingSide; }
    const engine::Vec3& NormalizedBallPosition() const { return _normalizedBallPosition; }
    // The direction the thrower faces.
    const engine::Vec3& RotationVector() const { return _rotationVector; }
    // The thrower; null on the side that does not take the throw.
    TeamPlayer* Thrower() const { return _teamPlayer; }

private:
    void PlaceThrower(Team& team);

    TakeThrowIn* _takeThrowIn = nullptr;
    bool _isTakingSide = false;
    bool _warnedAboutTaker = false;
    float _waitTime = 0.0f;
    engine::Vec3 _normalizedBallPosition{0, 0, 0};
    engine::Vec3 _rotationVector{0, 0, 0};
    TeamPlayer* _teamPlayer = nullptr;
};

} // namespace team
