// The questions a player's states ask about the ball, the opponents, team-mates and places on the
// pitch. Distances are straight-line 3-D distances; "within" includes the boundary.
#include "common/Globals.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Transform.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/infield/TackleMainState.h"
#include "match/ai/infield/TackledMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/EighteenArea.h"
#include "match/entities/Goal.h"
#include "match/entities/Player.h"
#include "match/entities/SupportSpot.h"

using engine::Vec3;
namespace Vector3 = engine::Vector3;

namespace {

// A player this close to a target stands on it.
constexpr float kAtTargetDistance = 0.1f;
// The ball can be controlled up to this height.
constexpr float kControllableBallHeight = 1.0f;
// How far past his control reach a dribbler's own step may leave the ball he keeps at his feet.
constexpr float kDribbleSlack = 0.3f;
// The ball this close to the own goal threatens it.
constexpr float kThreateningGoalDistance = 50.0f;

} // namespace

// The shared test behind most queries here. It is symmetric in its two points and adds no body
// radius, so callers that want a reach measured from the player's edge add _radius to the distance
// themselves.
bool Player::IsPositionWithinDistance(const Vec3& center, const Vec3& position, float distance) {
    return Vector3::Distance(center, position) <= distance;
}

// Open at min and closed at max, so that neighbouring ranges meet without overlapping. With a
// minimum of 5 and a maximum of 20, a point exactly 5 away fails here but passes
// IsPositionWithinDistance for 5, and a point exactly 20 away passes here.
bool Player::IsWithinDistanceRange(const Vec3& center, const Vec3& position, float min, float max) {
    const float distance = Vector3::Distance(center, position);
    return min < distance && distance <= max;
}

bool Player::IsAtTarget(const Vec3& position) const {
    return IsPositionWithinDistance(Position(), position, kAtTargetDistance);
}

bool Player::IsBallWithinControllableDistance() const {
    return IsBallWithinControllableDistance(Position(), BallGroundPosition());
}

// The reach runs from the player's centre, so his radius is added: a control distance of 0.4 and a
// radius of 0.5 reach 0.9. Taking both points as arguments lets a caller ask about places other
// than the current ones.
bool Player::IsBallWithinControllableDistance(const Vec3& center, const Vec3& position) const {
    return IsPositionWithinDistance(center, position, _ballContrallableDistance + _radius);
}

// Looser than IsBallWithinControllableDistance by kDribbleSlack and blind to height. With a reach
// of 0.9, a ball 1.1 away is still at his feet although it is not controllable.
bool Player::IsBallAtHisFeet() const {
    return IsPositionWithinDistance(Position(), BallGroundPosition(),
                                    _ballContrallableDistance + _radius + kDribbleSlack);
}

bool Player::IsBallWithinControllableHeight() const { return BallPosition().y <= kControllableBallHeight; }

// Distance is taken to the ball's ground position and height is tested separately, so a ball
// overhead passes the first test and is refused by the second.
bool Player::IsBallContrallable() const {
    return IsBallWithinControllableDistance() && IsBallWithinControllableHeight();
}

bool Player::IsBallWithinTacklableDistance() const {
    return IsPositionWithinDistance(Position(), BallGroundPosition(), _ballTacklableDistance + _radius);
}

bool Player::IsBallTacklable() const { return IsBallWithinTacklableDistance() && IsBallWithinControllableHeight(); }

// Measured from centre to centre with no radius added, which makes it slightly stricter than
// IsPositionAThreat for the same spot. A null player is no threat, so IsThreatened can pass list
// entries on unchecked.
bool Player::IsPlayerAThreat(const Player* player) const {
    return player && IsPositionWithinDistance(Position(), player->Position(), _distanceThreatMax);
}

bool Player::IsThreatened() const {
    for (const Player* opponent : _oppositionMembers)
        if (IsPlayerAThreat(opponent)) return true;
    return false;
}

bool Player::IsPositionAThreat(const Vec3& position) const { return IsPositionAThreat(Position(), position); }

bool Player::IsPositionAThreat(const Vec3& center, const Vec3& position) const {
    return IsPositionWithinDistance(center, position, _distanceThreatMax + _radius);
}

bool Player::IsPositionHighlyThreatened(const Vec3& center, const Vec3& position) const {
    return IsPositionWithinDistance(center, position, _distanceThreatMax);
}

bool Player::IsPositionThreatened(const Vec3& center, const Vec3& position) const {
    return IsPositionWithinDistance(center, position, _distanceThreatMin);
}

// Asks about the given spot, not about where this player stands: one opponent within
// _distanceThreatMin of it is enough. An empty opposition list gives false.
bool Player::IsPositionThreatened(const Vec3& position) const {
    for (const Player* opponent : _oppositionMembers)
        if (opponent && IsPositionThreatened(position, opponent->Position())) return true;
    return false;
}

bool Player::IsPositionWithinMinPassDistance(const Vec3& position) const {
    return IsPositionWithinMinPassDistance(Position(), position);
}

bool Player::IsPositionWithinMinPassDistance(const Vec3& center, const Vec3& position) const {
    return IsPositionWithinDistance(center, position, _distancePassMin);
}

bool Player::IsPositionWithinShortPassRange(const Vec3& position) const {
    return IsPositionWithinShortPassRange(Position(), position);
}

// Starts just beyond the minimum pass distance and ends at _distancePassMax inclusive; the long
// range begins strictly after that, so with min below max a distance falls into exactly one of the
// three.
bool Player::IsPositionWithinShortPassRange(const Vec3& center, const Vec3& position) const {
    return IsWithinDistanceRange(center, position, _distancePassMin, _distancePassMax);
}

// Has no upper limit: whether a kick can carry that far is not considered here.
bool Player::IsPositionWithinLongPassRange(const Vec3& position) const {
    return Vector3::Distance(Position(), position) > _distancePassMax;
}

// The circle is centred on the home region, not on the player, so the answer does not change as he
// runs about. Without a home region every position is refused.
bool Player::IsPositionWithinWanderRadius(const Vec3& position) const {
    return _homeRegion && IsPositionWithinDistance(_homeRegion->position(), position, _distanceMaxWonder);
}

bool Player::IsTeamMemberWithinMinPassDistance(const Vec3& position) const {
    return IsTeamMemberWithinDistance(_distancePassMin, position);
}

// The player himself is skipped, otherwise a spot he is already standing near would count as
// occupied by a team-mate.
bool Player::IsTeamMemberWithinDistance(float distance, const Vec3& position) const {
    for (const Player* mate : _teamMembers)
        if (mate && mate != this && IsPositionWithinDistance(position, mate->Position(), distance)) return true;
    return false;
}

bool Player::IsInfrontOfPlayer(const Vec3& position, float angle) const {
    return IsPositionInDirection(transform().forward(), position, angle);
}

// The angle is measured to one side of forward, so 45 accepts a cone 90 degrees wide. A position
// equal to the player's own passes for any angle from zero up.
bool Player::IsPositionInDirection(const Vec3& forward, const Vec3& position, float angle) const {
    // Angle() reads a zero-length direction as no angle at all.
    return Vector3::Angle(forward, position - Position()) <= angle;
}

// Both points are compared by depth in the own goal's local frame, so neither the player's facing
// nor the side of the pitch matters. At depths of 20 for him and 35 for the position the answer is
// true; equal depths also count as ahead. The team goal must be set.
bool Player::IsAheadOfMe(const Vec3& position) const {
    const engine::Transform& goalFrame = _teamGoal->transform();
    return goalFrame.InverseTransformPoint(Position()).z <= goalFrame.InverseTransformPoint(position).z;
}

bool Player::IsInsideMyTeamEighteenArea() const {
    // The penalty areas are volumes on their own layer: look straight down through whatever is there.
    engine::RaycastHit hit;
    // Starts one unit above the player, so the downward ray does not begin at the player's own
    // position.
    const Vec3 origin = Position() + Vector3::up;
    if (!engine::Physics::Raycast(origin, Vector3::down, hit, engine::Mathf::Infinity,
                                  static_cast<std::uint32_t>(_eighteenAreaLayerMask),
                                  engine::QueryTriggerInteraction::Collide))
        return false;
    // The collider may sit on a child object, so the area is looked for up the hierarchy. A hit
    // that belongs to no area gives false.
    const EighteenArea* area = hit.collider ? hit.collider->GetComponentInParent<EighteenArea>() : nullptr;
    // Standing in the opponents' area also finds an EighteenArea; comparing goals tells the two
    // apart.
    return area && area->Goal() == _teamGoal;
}

bool Player::IsTooFarFromGoalMouth() const {
    return Vector3::Distance(Position(), _teamGoal->Position()) > Globals::MaxWanderDistanceFromGoal;
}

bool Player::IsBallPositionThreateningGoal() const { return IsPositionThreateningGoal(BallPosition()); }

// The full 3-D distance counts, so a high ball is farther from the goal than its spot on the
// ground.
bool Player::IsPositionThreateningGoal(const Vec3& position) const {
    return IsPositionWithinDistance(position, _teamGoal->Position(), kThreateningGoalDistance);
}

// A goalkeeper, or a player without an in-field state machine, is never in either state, and the
// machine is not touched for him.
bool Player::IsTacklingOrTackled() const {
    if (_playerType != PlayerTypes::InFieldPlayer || !_inFieldPlayerFSM) return false;
    return _inFieldPlayerFSM->IsCurrentState<infield::TackleMainState>() ||
           _inFieldPlayerFSM->IsCurrentState<infield::TackledMainState>();
}

bool Player::IsPlayerReadyToPlay() const {
    if (_playerType == PlayerTypes::Goalkeeper) return true;
    return !IsTacklingOrTackled();
}

// Asks whether somebody other than the given player has claimed this player's own spot. Passing
// null asks whether anybody has.
bool Player::IsPickedOut(const Player* player) const { return _supportSpot && _supportSpot->IsPickedOut(player); }

// ---------------------------------------------------------------------------------------------- queries

Player* Player::GetClosestTeamPlayerToPosition(const Vec3& position) const {
    // Null also means that nothing has been found yet, so the first eligible team-mate is taken
    // without comparing against the placeholder distance of 0.
    Player* closest = nullptr;
    float closestDistance = 0.0f;
    for (Player* mate : _teamMembers) {
        // Goalkeepers are eligible here; players tackling or being tackled are not.
        if (!mate || mate == this || !mate->IsPlayerReadyToPlay()) continue;
        const float distance = Vector3::Distance(mate->Position(), position);
        // Strictly nearer only: for distances 10, 8 and 8 the second team-mate is kept.
        if (!closest || distance < closestDistance) {
            closest = mate;
            closestDistance = distance;
        }
    }
    return closest;
}

// Unlike GetClosestTeamPlayerToPosition, this leaves goalkeepers out and accepts players who are
// tackling or tackled. It returns null when no other in-field player exists.
Player* Player::GetTeamMemberClosestToPosition(const Vec3& position) const {
    Player* closest = nullptr;
    float closestDistance = 0.0f;
    for (Player* mate : _teamMembers) {
        if (!mate || mate == this || mate->PlayerType() != PlayerTypes::InFieldPlayer) continue;
        const float distance = Vector3::Distance(mate->Position(), position);
        if (!closest || distance < closestDistance) {
            closest = mate;
            closestDistance = distance;
        }
    }
    return closest;
}

std::vector<Player*> Player::GetTeamMembersInRadius(float radius) const {
    std::vector<Player*> members;
    const Vec3 myPosition = Position();
    for (Player* mate : _teamMembers)
        if (mate && mate != this && IsPositionWithinDistance(myPosition, mate->Position(), radius))
            members.push_back(mate);
    return members;
}

// Counts the candidates first and then walks to the drawn one, which avoids building a list. Both
// passes must use the same test and the same order, hence the shared lambda and the single copy of
// the position.
Player* Player::GetRandomTeamMemberInRadius(float radius) const {
    const Vec3 myPosition = Position();
    auto inRadius = [&](const Player* mate) {
        return mate && mate != this && IsPositionWithinDistance(myPosition, mate->Position(), radius);
    };
    int count = 0;
    for (const Player* mate : _teamMembers)
        if (inRadius(mate)) ++count;
    if (count == 0) return nullptr;
    int pick = engine::Random::Range(0, count);
    // The countdown runs only for team-mates in the radius, because && stops before it for the
    // others. With a pick of 1, the first match lowers it to 0 and the second is returned.
    for (Player* mate : _teamMembers)
        if (inRadius(mate) && pick-- == 0) return mate;
    return nullptr;
}

void Player::PlaceBallInfronOfMe() {
    Ball* ball = TheBall();
    if (!ball) return;
    // The offset is the same sum IsBallWithinControllableDistance tests against, so the ball goes
    // to the edge of his reach: 0.9 ahead for a radius of 0.5 and a control distance of 0.4.
    ball->SetNormalizedPosition(Position() + transform().forward() * (_radius + _ballContrallableDistance));
    ball->transform().SetRotation(Rotation());
}

// Rearranges v = u + at: slowing from 20 to 10 at -5 takes 2. The acceleration must not be zero,
// and its sign must match the change in speed or the time comes out negative.
float Player::TimeToTravel(float initialVelocity, float finalVelocity, float acceleration) {
    return (finalVelocity - initialVelocity) / acceleration;
}
