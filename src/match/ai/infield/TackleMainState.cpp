/*
 * Carries out one sliding tackle in two phases. Enter fixes the slide's direction from the ball's
 * position, tells the holder he has been tackled and draws whether the ball comes loose. Execute
 * slides until a distance or time limit is met, which sets _hasReachedTarget, then waits for the
 * get-up to end, reported by the animation or assumed after a timeout. A tackler who won the ball
 * goes on to control it; otherwise he goes home.
 */
#include "match/ai/infield/TackleMainState.h"

#include "common/ActionUtility.h"
#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include <cmath>

#include "engine/core/Random.h"
#include "game/data/DefendTactic.h"
#include "game/data/InGameTeamDto.h"
#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/animation/FinishTackleAnimBehaviour.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"
#include "match/entities/Team.h"

namespace infield {

TackleMainState::TackleMainState() : _maxTravelDistance(MaxTravelDistance) {}

// The subscription made in Initialize lasts as long as the state object, not for a single tackle,
// so it is undone here and not in Exit.
TackleMainState::~TackleMainState() {
    if (_finishTackleAnimBehaviour && _animator)
        _finishTackleAnimBehaviour->OnExit.Remove<&TackleMainState::HandleFinishTackleExit>(this);
}

void TackleMainState::Initialize() {
    BState::Initialize();
    engine::Animator* animator = OwnerOf(*this).Animator();
    if (!animator) return;
    _animator = animator;
    _finishTackleAnimBehaviour = animator->GetBehaviour<FinishTackleAnimBehaviour>();
    if (_finishTackleAnimBehaviour)
        _finishTackleAnimBehaviour->OnExit.Add<&TackleMainState::HandleFinishTackleExit>(this);
}

void TackleMainState::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    _hasReachedTarget = false;
    _hasExitedFinishTackleState = false;
    _isTackleSuccessful = true;
    _slideTime = 0.0f;
    _getUpTime = 0.0f;

    Ball* ball = TheBall();
    // Read before Invoke_OnTackled, whose listeners may change the ball's owner, so that the draw
    // below still knows who had it.
    Player* holder = ball ? ball->CurrentOwner : nullptr;
    if (ball) {
        ball->OwnerWithLastTouch = &owner;
        if (holder && holder != &owner) holder->Invoke_OnTackled();
    }

    _playerStartPosition = owner.Position();
    // An offset from the start, not a point on the pitch: a ball at 5 and a player at 2 give 3. It
    // serves as the direction of the slide.
    _target = ball ? ball->NormalizedPosition() - _playerStartPosition : engine::Vector3::zero;
    // Comes after _target and _isTackleSuccessful are set, since KnockBallLoose reads the one and
    // overwrites the other. A chance of 0.3 frees the ball in about three tackles out of ten; a
    // chance of 0 never does, as the draw is not below it.
    if (ball && holder && holder != &owner && engine::Random::value() < LooseBallChance(owner)) KnockBallLoose(*ball, *holder);
    RPGMovement& steering = SteeringOf(owner);
    steering.SetMoveDirection(_target);
    steering.SetRotateFaceDirection(_target);
    steering.SetSteeringOn();
    steering.SetTrackingOn();
    SetTrigger(owner, anim::Idle);
    SetTrigger(owner, anim::Tackle);
}

void TackleMainState::Execute() {
    BState::Execute();
    Player& owner = OwnerOf(*this);
    Ball* ball = TheBall();

    // Repeated every frame through both the slide and the get-up, so a ball that was won stays
    // with the tackler; one knocked loose is left to roll.
    if (_isTackleSuccessful && owner.IsBallWithinControllableDistance()) owner.PlaceBallInfronOfMe();

    if (!_hasReachedTarget) {
        _slideTime += engine::Time::deltaTime;
        // The time limit ends the slide of a player who is held up and never covers the distance.
        if (SlideDistance() >= _maxTravelDistance || _slideTime >= MaxSlideTime) {
            _hasReachedTarget = true;
            if (_isTackleSuccessful && ball && owner.IsBallWithinControllableDistance()) ball->Trap();
            RPGMovement& steering = SteeringOf(owner);
            steering.SetSteeringOff();
            steering.SetTrackingOff();
            SetTrigger(owner, anim::ExitStartTackle);
        }
        // The get-up is timed from the next frame on, even if the slide ended in this one.
        return;
    }

    // Without the animation (or should its end never come) the tackler is back on his feet all the same.
    _getUpTime += engine::Time::deltaTime;
    if (!_finishTackleAnimBehaviour || _getUpTime >= MaxGetUpTime) _hasExitedFinishTackleState = true;
    if (!_hasExitedFinishTackleState) return;

    // A ball knocked loose is anybody's: the tackler gets up and goes back into the shape.
    if (!_isTackleSuccessful) {
        RootOf(*this).ChangeState<GoToHomeMainState>();
        return;
    }
    Player* self = &owner;
    // Raised before the change, so listeners hear it while the tackle is still the current state.
    ActionUtility::Invoke_Action(self, owner.OnControlBall);
    RootOf(*this).ChangeState<ControlBallMainState>();
}

// With a share of 0.4 and a rating 0.5 below the offset the chance is 0.2. A rating at or above
// the offset gives 0, as does a team without a defend tactic.
float TackleMainState::LooseBallChance(const Player& tackler) {
    const Team* team = tackler.Team();
    const auto& data = team ? team->TeamData() : nullptr;
    const float share = data && data->DefendTactic() ? data->DefendTactic()->LooseTackleShare() : 0.0f;
    // The surer the tackler, the likelier he comes away with the ball.
    return share * engine::Mathf::Clamp01(LooseBallRatingOffset - tackler.Tackling());
}

void TackleMainState::KnockBallLoose(Ball& ball, Player& holder) {
    _isTackleSuccessful = false;
    // Nobody has the ball now, so both sides go for it.
    if (Team* team = holder.Team(); team && team->ControllingPlayer == &holder) team->ControllingPlayer = nullptr;
    const float turn = engine::Random::Range(-LooseBallMaxTurnDegrees, LooseBallMaxTurnDegrees) * engine::Mathf::Deg2Rad;
    const engine::Vec3 forward = engine::Vector3::Normalized(_target);
    // Turns the slide's direction about the vertical axis and keeps it level: (1, 0, 0) turned by
    // 30 degrees becomes about (0.87, 0, 0.5).
    const engine::Vec3 direction{forward.x * std::cos(turn) - forward.z * std::sin(turn), 0.0f,
                                 forward.x * std::sin(turn) + forward.z * std::cos(turn)};
    ball.KickInDirection(direction, engine::Random::Range(LooseBallMinSpeed, LooseBallMaxSpeed));
}

void TackleMainState::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    RPGMovement& steering = SteeringOf(owner);
    // A change of state can cut the slide short, before Execute has switched these off.
    steering.SetSteeringOff();
    steering.SetTrackingOff();
    ResetTrigger(owner, anim::ExitStartTackle);
    ResetTrigger(owner, anim::Idle);
    ResetTrigger(owner, anim::Tackle);
}

// The get-up is over. Heard in any state, it counts only for the tackle under way: the next entry
// clears it.
void TackleMainState::HandleFinishTackleExit() {
    // An end heard while the slide is still running is dropped, so it cannot cut short the get-up
    // that follows.
    if (_hasReachedTarget) _hasExitedFinishTackleState = true;
}

float TackleMainState::SlideDistance() const {
    return engine::Vector3::Distance(OwnerOf(*this).Position(), _playerStartPosition);
}

} // namespace infield
