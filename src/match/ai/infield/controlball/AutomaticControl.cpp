/*
 * Drives a computer-controlled dribbler towards the opponent's goal and settles when he sprints,
 * shoots or passes. Enter draws fresh random limits and switches steering on, Execute moves him
 * and runs down the pass timer, and ManualExecute re-aims and then makes the decisions. A kick is
 * handed over through the player: KickDecision and the matching Pass or Shot are stored on him
 * before the root machine changes to KickBallMainState.
 */
#include "match/ai/infield/controlball/AutomaticControl.h"

#include "common/KickDecisions.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/KickBallMainState.h"
#include "match/entities/Ball.h"
#include "common/PlayerTypes.h"
#include "game/data/AttackTactic.h"
#include "game/data/InGameTeamDto.h"
#include "match/entities/Goal.h"
#include "match/entities/Shot.h"
#include "match/entities/Team.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace infield {

namespace {
constexpr const char* kPlayerLayer = "Player";
// How far ahead the dribbler looks for somebody in the way.
constexpr float kObstacleLookAhead = 10.0f;
// The widest the obstacle probe gets, in player radii.
constexpr float kObstacleProbeRadii = 5.0f;
// Only somebody roughly straight ahead (movement against facing) counts as in the way.
constexpr float kStraightAheadDot = 0.75f;
// Within this distance of the opponent goal the dribbler looks only for a shot.
constexpr float kShootingDistance = 15.0f;
// Random bounds of the near-goal decision ticks spent waiting for a safe shot.
constexpr int kMinSafeShotTries = 5;
// Exclusive, so a draw gives 5 to 9 ticks.
constexpr int kMaxSafeShotTriesExclusive = 10;
// A defender nearer than this to the line of a long shot could block it, in metres.
constexpr float kShotLineClearance = 2.0f;
} // namespace

void AutomaticControl::Initialize() {
    BState::Initialize();
    const int layer = engine::LayerMask::NameToLayer(kPlayerLayer);
    // A negative index cannot be shifted, so a layer that is not found gives an empty mask. Layer
    // 8, for example, gives 256.
    _layerMask = layer >= 0 ? 1u << layer : 0u;
}

void AutomaticControl::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    RPGMovement& steering = SteeringOf(owner);
    steering.Speed = owner.ActualJogSpeed;
    _isSprinting = false;
    // Both limits are drawn anew on each entry, so a dribbler's patience differs from one
    // possession to the next.
    _maxNumOfTries = engine::Random::Range(kMinSafeShotTries, kMaxSafeShotTriesExclusive);
    _maxPassTime = engine::Random::Range(_rangePassTime.Min, _rangePassTime.Max);
    AimAtOpponentGoal();
    steering.SetSteeringOn();
    steering.SetTrackingOn();
    SetTrigger(owner, anim::Move);
}

void AutomaticControl::Execute() {
    BState::Execute();
    // The last step may carry the timer slightly below zero, which is why the tests compare with
    // zero by order and not by equality.
    if (_maxPassTime > 0.0f) _maxPassTime -= engine::Time::deltaTime;
    Player& owner = OwnerOf(*this);
    DriveForwardFrameStep(owner, _isSprinting ? owner.SprintAnimatorValue : anim::JogForward);
}

void AutomaticControl::ManualExecute() {
    BState::ManualExecute();
    Player& owner = OwnerOf(*this);
    AimAtOpponentGoal();
    DecideOnForwardRun();

    // Both ways out of this block return, so inside 15 metres he neither tries a long shot nor
    // passes.
    if (owner.OppGoal() && Player::IsPositionWithinDistance(owner.OppGoal()->Position(), owner.Position(),
                                                            kShootingDistance)) {
        if (owner.CanScore(_shot, true, true)) {
            TakeShot();
            return;
        }
        // With 5 tries, the first four failed ticks only lower the counter. The fifth brings it to
        // 0 and at once also tries the less strict check, as does each later tick near goal.
        if (_maxNumOfTries > 0) --_maxNumOfTries;
        if (_maxNumOfTries <= 0 && owner.CanScore(_shot, true, false)) TakeShot();
        return;
    }

    if (TryLongShot()) return;

    // Keep the ball for a while unless somebody closes in.
    if (_maxPassTime > 0.0f && !owner.IsThreatened()) return;
    // Reached once the timer has run out or an opponent threatens him. Without a pass he dribbles
    // on and tries again on the next decision tick.
    if (!owner.CanPass(_pass, true)) return;
    owner.KickDecision = KickDecisions::Pass;
    owner.Pass = _pass;
    // The receiver stands and listens for the pass.
    if (_pass->Receiver) _pass->Receiver->Invoke_OnInstructedToWait();
    RootOf(*this).ChangeState<KickBallMainState>();
}

void AutomaticControl::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    RPGMovement& steering = SteeringOf(owner);
    steering.SetSteeringOff();
    steering.SetTrackingOff();
    ResetTrigger(owner, anim::Move);
}

// Without an opponent goal the steering keeps whatever target it had.
void AutomaticControl::AimAtOpponentGoal() {
    Player& owner = OwnerOf(*this);
    if (!owner.OppGoal()) return;
    const engine::Vec3 goal = owner.OppGoal()->Position();
    RPGMovement& steering = SteeringOf(owner);
    steering.SetMoveTarget(goal);
    steering.SetRotateFacePosition(goal);
}

// Probes ahead with a capsule of random width and, on a hit, draws whether to sprint. Once he
// sprints, later calls change nothing, so the burst lasts until the state is entered again.
void AutomaticControl::DecideOnForwardRun() {
    Player& owner = OwnerOf(*this);
    RPGMovement& steering = SteeringOf(owner);
    const engine::Vec3 position = owner.Position();
    const auto* body = owner.GetComponent<engine::CharacterController>();
    const engine::Vec3 centre = body ? body->center() : engine::Vector3::zero;
    const engine::Vec3 bottom = position + centre - engine::Vector3::up * owner.Height * 0.5f;
    const engine::Vec3 top = position + engine::Vector3::up * owner.Height;
    // The width is redrawn each time: with a player radius of 0.5 it lies between 0 and 2.5, so a
    // man off to the side is noticed only on some ticks.
    const float radius = engine::Random::value() * kObstacleProbeRadii * owner.Radius();
    const engine::Vec3 direction = engine::Vector3::Normalized(steering.MovementDirection);
    // A standing player has no direction to cast along.
    if (IsZeroDirection(direction)) return;
    if (!engine::Physics::CapsuleCast(bottom, top, radius, direction, _hit, kObstacleLookAhead, _layerMask)) return;
    if (engine::Vector3::Dot(direction, owner.transform().forward()) <= kStraightAheadDot || _isSprinting) return;

    Ball* ball = TheBall();
    // The ball's depth in the own goal's local space as a share of the pitch length: 45 of 90
    // gives 0.5. The clamp below turns a ball behind the goal line into 0.
    const float upPitch = ball && owner.TeamGoal()
                              ? owner.TeamGoal()->transform().InverseTransformPoint(ball->Position()).z / _lengthPitch
                              : 0.0f;
    const float u = engine::Mathf::Clamp01(upPitch);
    // The chance is the mean of pitch progress and the player's own frequency: 0.5 and 0.3 give
    // 0.4.
    if (engine::Random::value() <= (u + owner.ForwardRunFrequency) * 0.5f) {
        _isSprinting = true;
        steering.Speed = owner.ActualSprintSpeed;
    } else {
        _isSprinting = false;
        steering.Speed = owner.ActualJogSpeed;
    }
}

// The tactic's probability is drawn on each decision tick in range, not once per possession, so
// even a small value adds up during a long dribble.
bool AutomaticControl::TryLongShot() {
    Player& owner = OwnerOf(*this);
    const Team* team = owner.Team();
    const auto& data = team ? team->TeamData() : nullptr;
    const float chance = data && data->AttackTactic() ? data->AttackTactic()->LongShotProbability() : 0.0f;
    // A zero chance has to stop here, because a draw of exactly 0 would pass the comparison below.
    if (chance <= 0.0f || !owner.OppGoal()) return false;
    if (!Player::IsPositionWithinDistance(owner.OppGoal()->Position(), owner.Position(), owner.DistanceShotMaxValid()))
        return false;
    if (engine::Random::value() > chance) return false;
    // The order matters: the line test dereferences _shot, which is relied on only after CanScore
    // has succeeded.
    if (!owner.CanScore(_shot, false, false) || !IsShotLineClear(owner, *_shot)) return false;
    TakeShot();
    return true;
}

bool AutomaticControl::IsShotLineClear(const Player& owner, const Shot& shot) {
    const engine::Vec3 from = shot.FromPosition;
    // The target is dropped to the ground so that a shot aimed high is still measured against
    // opponents at ground level.
    const engine::Vec3 to{shot.ToPosition.x, 0.0f, shot.ToPosition.z};
    for (const Player* opponent : owner.OppositionMembers()) {
        // The keeper is there to be beaten.
        if (!opponent || opponent->PlayerType() == PlayerTypes::Goalkeeper) continue;
        const engine::Vec3 position = opponent->Position();
        // Opponents behind the shooter or beyond the target cannot block.
        if (!Player::IsPositionBetweenTwoPoints(from, to, position)) continue;
        const engine::Vec3 onLine = Player::GetPointOrthogonalToLine(from, to, position);
        // An opponent 1.9 metres from the line blocks the shot; one at exactly 2 metres does not.
        if (engine::Vector3::Distance(onLine, position) < kShotLineClearance) return false;
    }
    return true;
}

// Call it only after CanScore has succeeded, since it passes on whatever _shot holds.
void AutomaticControl::TakeShot() {
    Player& owner = OwnerOf(*this);
    owner.KickDecision = KickDecisions::Shot;
    owner.Shot = _shot;
    RootOf(*this).ChangeState<KickBallMainState>();
}

} // namespace infield
