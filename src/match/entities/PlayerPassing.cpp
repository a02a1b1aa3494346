// Where a player can play the ball, and playing it: ball-travel sums, candidate targets, the safety of
// a pass against every opponent, the choice among passes, the user's directional passes, set-piece
// choices and shots.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include "common/ActionUtility.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "game/data/AttackTactic.h"
#include "game/data/InGameTeamDto.h"
#include "match/entities/Ball.h"
#include "match/entities/Team.h"
#include "match/entities/Goal.h"
#include "match/entities/Player.h"
#include "match/management/TimeManager.h"

using engine::Vec3;
namespace Vector3 = engine::Vector3;

namespace {

// A long pass has to go at least this much towards the opponent goal (cosine of the angle).
constexpr float kLongPassMinForwardCosine = 0.3f;
// A pass choice starts with this as the distance to beat: farther targets are never taken.
constexpr float kBestPassStartDistance = 100.0f;
// Metres of open space around a pass's target beyond which more room counts no further.
constexpr float kOpenSpaceCap = 10.0f;
// The user's passes go to team-mates within this angle of the stick.
constexpr float kDirectionalPassAngle = 30.0f;
// A pass into space is struck at this share of the player's full power ...
constexpr float kShortPassIntoSpacePowerShare = 0.85f;
// ... and a long ball into space at half the long-pass speed, over this distance.
constexpr float kLongPassIntoSpaceSpeedShare = 0.5f;
constexpr float kLongPassIntoSpaceDistance = 30.0f;
// A throw reaches team-mates this close, within this angle of the thrower's aim when it is limited.
constexpr float kThrowInRange = 30.0f;
constexpr float kThrowInAngle = 30.0f;
// A corner finds team-mates this close to the taker.
constexpr float kCornerKickRange = 43.0f;
// Shots aim no higher than this inside the mouth.
constexpr float kShotMaxHeight = 2.3f;
// With goal distance considered, the shooter must be within a random 5 to 29 m of the goal ...
constexpr int kShotDistanceMin = 5;
constexpr int kShotDistanceMaxExclusive = 30;
// ... and makes 1 to 5 tries at a reachable target.
constexpr int kShotTriesMin = 1;
constexpr int kShotTriesMaxExclusive = 6;
// How far a shooter with no accuracy at all may strike the ball wide of his aim, either side; a
// perfect shooter hits his aim. A striker rated 0.88 strays by up to 1.4 m, so about one shot in ten
// aimed inside the posts goes wide; a defender rated 0.65 strays by up to 4.2 m.
constexpr float kShotMissSpread = 12.0f;
// Shots are held back in these minutes before half time.
constexpr int kShotHoldMinuteFirst = 44;
constexpr int kShotHoldMinuteLast = 45;

// Seconds a player running at `speed` needs between two points; a player who cannot run never gets
// anywhere he is not already.
float RunTime(const Vec3& from, const Vec3& to, float speed) {
    const float distance = Vector3::Distance(from, to);
    if (distance == 0.0f) return 0.0f;
    // Infinity compares greater than every ball time, so a receiver who cannot run fails the race
    // to the target and an opponent who cannot run never wins it.
    if (speed <= 0.0f) return std::numeric_limits<float>::infinity();
    return distance / speed;
}

} // namespace

// ---------------------------------------------------------------------------------------------- kinematics

float Player::FindPower(const Vec3& from, const Vec3& to, float arriveVelocity, float friction) {
    // Friction is a signed acceleration, negative when it slows the ball, from v0² = v² - 2·a·d.
    // To arrive at 5 m/s over 6 m with friction -2, q is 25 + 24 = 49 and the kick is 7 m/s.
    const float q = arriveVelocity * arriveVelocity - 2.0f * friction * Vector3::Distance(from, to);
    // A friction that speeds the ball up past what is asked needs no kick at all.
    return q > 0.0f ? std::sqrt(q) : 0.0f;
}

float Player::FindPower(const Vec3& from, const Vec3& to, float arrivalVelocity) const {
    // The ball on the pitch answers for itself; the default friction is only the stand-by when
    // there is no ball. The minus sign turns it into the signed acceleration that the static
    // overload expects.
    if (Ball* ball = TheBall()) return ball->FindPower(from, to, arrivalVelocity);
    return FindPower(from, to, arrivalVelocity, -Ball::DefaultFriction);
}

float Player::TimeToTarget(const Vec3& initial, const Vec3& target, float velocityInitial, float acceleration) {
    // The general formula below divides by the acceleration, so constant speed has to branch off
    // first.
    if (acceleration == 0.0f) return TimeToTarget(initial, target, velocityInitial);
    const float distance = Vector3::Distance(initial, target);
    const float q = velocityInitial * velocityInitial + 2.0f * acceleration * distance;
    // The squared speed at the target is zero or negative when the ball stops at or before it, and
    // -1 reports that. Otherwise 7 m/s with acceleration -2 over 6 m gives q = 49 - 24 = 25 and (5
    // - 7) / -2 = 1 second.
    if (q <= 0.0f) return -1.0f;
    return (std::sqrt(q) - velocityInitial) / acceleration;
}

float Player::TimeToTarget(const Vec3& from, const Vec3& to, float velocityInitial) {
    const float distance = Vector3::Distance(from, to);
    // Tested before the speed, so a ball already at the target gets 0 rather than -1.
    if (distance == 0.0f) return 0.0f;
    if (velocityInitial <= 0.0f) return -1.0f; // a ball that is not struck goes nowhere
    return distance / velocityInitial;
}

// Writes the travel time to `time` even when it returns false: -1 for a ball that does not get
// there. A time of 0 also counts as not reached, so a target on the starting point is refused.
bool Player::CanBallReachPoint(const Vec3& from, const Vec3& to, float power, float& time, bool useFriction) const {
    time = useFriction ? TimeToTarget(from, to, power, BallFriction()) : TimeToTarget(from, to, power);
    return time > 0.0f;
}

// Shorthand for the ball lying where it is now, with friction: the start is the ball's ground
// position, not a point the caller can choose.
bool Player::CanBallReachPoint(const Vec3& to, float power, float& time) const {
    return CanBallReachPoint(BallGroundPosition(), to, power, time, true);
}

// Limits a wanted kick to what this player can strike. A clamped kick may be too weak for its
// target, so callers that need the ball to arrive test CanBallReachPoint with the clamped value
// afterwards.
float Player::ClampKickPower(float power) const {
    if (power < 0.0f) return 0.0f;
    if (power > ActualPower) return ActualPower;
    return power;
}

// ---------------------------------------------------------------------------------------------- geometry

bool Player::IsPositionCloserThanPosition(const Vec3& target, const Vec3& position001, const Vec3& position002) {
    // Strict comparison: at equal distances neither position is closer, so an opponent level with
    // the receiver does not count as nearer to the target.
    return Vector3::Distance(position001, target) < Vector3::Distance(position002, target);
}

// True when the point lies between the two planes that cut the line at A and at B at right angles.
// How far it lies to the side does not matter: for A at x = 0 and B at x = 10, a point at x = 5
// passes even 50 m off the line.
bool Player::IsPositionBetweenTwoPoints(const Vec3& A, const Vec3& B, const Vec3& point) {
    const float fromA = Vector3::Dot(Vector3::Normalized(B - A), Vector3::Normalized(point - A));
    const float fromB = Vector3::Dot(Vector3::Normalized(A - B), Vector3::Normalized(point - B));
    return fromA > 0.0f && fromB > 0.0f;
}

// Projects the point onto the endless line through `from` and `to`; the result is not held between
// the two ends. With the line from (0,0,0) to (10,0,0) and the point (4,0,3), the share is 40 /
// 100 = 0.4 and the result (4,0,0).
Vec3 Player::GetPointOrthogonalToLine(const Vec3& from, const Vec3& to, const Vec3& point) {
    const Vec3 line = to - from;
    const float lengthSquared = Vector3::SqrMagnitude(line);
    // Two ends that coincide give no direction to project on and would divide by zero, so the
    // start stands in for the line.
    if (lengthSquared < engine::Mathf::Epsilon) return from;
    return from + line * (Vector3::Dot(point - from, line) / lengthSquared);
}

// ---------------------------------------------------------------------------------------------- candidates

PlayerPassOptions Player::GetPassPositionOptions(const Vec3& position) const {
    // Builds nine points: the position itself, then one in each 45 degree step around it, starting
    // from the way this player faces. Each of the eight gets its own random distance scaled by
    // _distancePassMin, so two calls for the same position give different points. One slot of the
    // capacity stays free for the caller.
    PlayerPassOptions options;
    options.push_back(position);
    const Vec3 facing = transform().forward();
    for (int k = 0; k < 8; ++k) {
        const Vec3 direction = engine::Quaternion::AngleAxis(45.0f * static_cast<float>(k), Vector3::up) * facing;
        options.push_back(position + direction * (_distancePassMin * engine::Random::value()));
    }
    return options;
}

// ---------------------------------------------------------------------------------------------- feasibility

bool Player::CanMakeShortPass(const Vec3& from, const Vec3& to, const Player* receiver, float& ballTimeToTarget,
                              float& kickPower, bool considerPassDist, bool considerPassSafety) const {
    // Both outputs are cleared first, so an early refusal leaves zeros rather than values from an
    // earlier target. The cheap distance test comes next, and the walk over all opponents comes
    // last.
    ballTimeToTarget = 0.0f;
    kickPower = 0.0f;
    if (considerPassDist && !IsWithinDistanceRange(from, to, _distancePassMin, _distancePassMax)) return false;

    // The power is worked out for the wanted arrival speed and then cut to the player's strength.
    // If the cut leaves the ball stopping short, the reach test on the next step refuses the
    // target.
    kickPower = ClampKickPower(FindPower(from, to, _ballShortPassArriveVelocity, BallFriction()));
    if (!CanBallReachPoint(from, to, kickPower, ballTimeToTarget, true)) return false;

    if (receiver) {
        const Vec3 receiverPosition = receiver->Position();
        // The receiver has to be at the target no later than the ball; arriving at the same moment
        // is enough.
        if (RunTime(receiverPosition, to, ActualSprintSpeed) > ballTimeToTarget) return false;
        if (!considerPassSafety) return true;
        return IsShortBallKickSafeFromAllOpponents(from, receiverPosition, to, kickPower);
    }
    if (!considerPassSafety) return true;
    // Without a receiver there is nobody to race to the target, so the opponents are judged by the
    // target and the ball's path alone.
    return IsShortBallKickSafeFromAllOpponents(from, std::nullopt, to, kickPower);
}

// Yes-or-no form for callers that do not need the time and power. Safety is always considered
// here, and the distance flag comes before the receiver, unlike in the full version.
bool Player::CanMakeShortPass(const Vec3& from, const Vec3& to, bool considerPassDist, const Player* receiver) const {
    float ballTimeToTarget = 0.0f;
    float kickPower = 0.0f;
    return CanMakeShortPass(from, to, receiver, ballTimeToTarget, kickPower, considerPassDist, true);
}

// Same order of tests as the short pass, but the ball is treated as flying without friction and
// the target must lie beyond the short-pass range and up field. Both goals must be set, as they
// give the up-field direction.
bool Player::CanMakeLongPass(const Vec3& from, const Vec3& to, const Player* receiver, float& ballTimeToTarget,
                             float& kickPower, bool considerPassSafety) const {
    ballTimeToTarget = 0.0f;
    kickPower = 0.0f;
    // Targets up to and including _distancePassMax are refused, so a nearby team-mate gets no long
    // pass from here.
    if (Vector3::Distance(Position(), to) <= _distancePassMax) return false;

    const Vec3 upField = Vector3::Normalized(_oppGoal->Position() - _teamGoal->Position());
    // The direction runs from the own goal to the opponent's, so the test holds for whichever end
    // the side attacks. With up field along z, an offset of (10,0,4) has cosine 0.37 and passes,
    // while (10,0,3) has 0.29 and is refused.
    if (Vector3::Dot(Vector3::Normalized(to - from), upField) < kLongPassMinForwardCosine) return false;

    // With zero friction FindPower returns the arrival speed itself, whatever the distance.
    // Clamping therefore only makes the ball slower: at 15 m/s a target 45 m away takes 3 seconds,
    // at 10 m/s it takes 4.5.
    kickPower = ClampKickPower(FindPower(from, to, _ballLongPassArriveVelocity, 0.0f));
    if (!CanBallReachPoint(from, to, kickPower, ballTimeToTarget, false)) return false;

    if (receiver) {
        const Vec3 receiverPosition = receiver->Position();
        if (RunTime(receiverPosition, to, ActualSprintSpeed) > ballTimeToTarget) return false;
        if (!considerPassSafety) return true;
        return IsLongPassSafeFromAllOpponents(from, receiverPosition, to, kickPower, ballTimeToTarget);
    }
    if (!considerPassSafety) return true;
    return IsLongPassSafeFromAllOpponents(from, std::nullopt, to, kickPower, ballTimeToTarget);
}

// ---------------------------------------------------------------------------------------------- safety

bool Player::IsShortBallKickSafeFromOpponent(const Vec3& from, const Vec3& to, const Vec3& opp,
                                             const std::optional<Vec3>& receiverPosition,
                                             float initialBallVelocity) const {
    // The tests run from cheap to costly. An opponent close to the target spoils the pass at once,
    // whoever the receiver is and however fast the ball travels.
    if (IsPositionWithinDistance(to, opp, _distanceThreatMax)) return false;
    if (receiverPosition) {
        if (IsPositionCloserThanPosition(to, opp, *receiverPosition)) return false;
        // An opponent who is not between the passer and the receiver needs no interception sum.
        // This relies on the two tests above having already ruled out one who is near the target
        // or nearer to it than the receiver.
        if (!IsPositionBetweenTwoPoints(from, *receiverPosition, opp)) return true;
    }

    // Can the opponent get a foot to the ball where its path passes closest to him before it gets there?
    const Vec3 closestOnPath = GetPointOrthogonalToLine(from, to, opp);
    float ballTime = 0.0f;
    // The time runs from the ball's current ground position, so `from` has to match where the ball
    // is for the two times below to be comparable.
    CanBallReachPoint(closestOnPath, initialBallVelocity, ballTime);
    const float gap = Vector3::Distance(closestOnPath, opp);
    const float reach = _ballContrallableDistance + _radius;
    // The opponent only has to come within reach of the path, not onto it. With a gap of 3 m and a
    // reach of 1 m he runs 2 m towards the path and meets the ball there.
    const Vec3 interceptPoint =
        gap > reach ? opp + Vector3::Normalized(closestOnPath - opp) * (gap - reach) : closestOnPath;
    const float oppTime = RunTime(opp, interceptPoint, ActualSprintSpeed);
    // The ball must pass strictly before the opponent arrives; a tie counts as intercepted.
    return ballTime < oppTime;
}

// One opponent who can spoil the pass is enough to refuse it, and the loop stops at the first.
// Empty slots are skipped, and with no opponents at all the pass counts as safe.
bool Player::IsShortBallKickSafeFromAllOpponents(const Vec3& from, const std::optional<Vec3>& receiverPosition,
                                                 const Vec3& to, float initialBallVelocity) const {
    for (const Player* opponent : _oppositionMembers) {
        if (!opponent) continue;
        if (!IsShortBallKickSafeFromOpponent(from, to, opponent->Position(), receiverPosition, initialBallVelocity))
            return false;
    }
    return true;
}

// A long ball is judged at its landing end alone: an opponent anywhere under its flight does not
// matter. It fails when he is within the threat distance of the target, or nearer to the target
// than the receiver.
bool Player::IsLongPassSafeFromOpponent(const Vec3& initialPosition, const Vec3& target, const Vec3& opp,
                                        const std::optional<Vec3>& receiverPosition, float initialBallVelocity,
                                        float time) const {
    if (IsPositionWithinDistance(target, opp, _distanceThreatMax)) return false;
    if (receiverPosition && IsPositionCloserThanPosition(target, opp, *receiverPosition)) return false;
    return true;
}

bool Player::IsLongPassSafeFromAllOpponents(const Vec3& initialPosition, const std::optional<Vec3>& receiverPosition,
                                            const Vec3& target, float initialBallVelocity, float time) const {
    for (const Player* opponent : _oppositionMembers) {
        if (!opponent) continue;
        if (!IsLongPassSafeFromOpponent(initialPosition, target, opponent->Position(), receiverPosition,
                                        initialBallVelocity, time))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------- choosing

std::optional<Pass> Player::FindBestShortPass(const Vec3& fromPosition, const PlayerPassOptions& toPassOptions,
                                              Player* receiver, bool considerPassDist, bool considerPassSafety) const {
    // `::Pass` is spelled with the scope because inside Player the plain name Pass means the
    // member that holds the player's current pass.
    std::optional<::Pass> best;
    float bestDistance = kBestPassStartDistance;
    for (const Vec3& option : toPassOptions) {
        float ballTime = 0.0f;
        float kickPower = 0.0f;
        // Each target writes its own time and power, and these are stored with it when it wins, so
        // the pass can be played later without working them out again.
        if (!CanMakeShortPass(fromPosition, option, receiver, ballTime, kickPower, considerPassDist,
                              considerPassSafety))
            continue;
        const float distance = Vector3::Distance(fromPosition, option);
        // The shortest feasible pass wins, and the strict comparison keeps the earlier target on a
        // tie. With feasible targets at 12, 9 and 20 m the 9 m one is returned; when none is
        // feasible the result stays empty.
        if (distance < bestDistance) {
            bestDistance = distance;
            best.emplace(ballTime, kickPower, PassTypesEnum::Short, fromPosition, option, receiver);
        }
    }
    return best;
}

// The long counterpart of FindBestShortPass: among the targets that CanMakeLongPass accepts, the
// nearest to the start is returned. It has no distance flag, because CanMakeLongPass always
// applies its own minimum.
std::optional<Pass> Player::FindBestLongPass(const Vec3& fromPosition, const PlayerPassOptions& toPassOptions,
                                             Player* receiver, bool considerPassSafety) const {
    std::optional<::Pass> best;
    float bestDistance = kBestPassStartDistance;
    for (const Vec3& option : toPassOptions) {
        float ballTime = 0.0f;
        float kickPower = 0.0f;
        if (!CanMakeLongPass(fromPosition, option, receiver, ballTime, kickPower, considerPassSafety)) continue;
        const float distance = Vector3::Distance(fromPosition, option);
        if (distance < bestDistance) {
            bestDistance = distance;
            best.emplace(ballTime, kickPower, PassTypesEnum::Long, fromPosition, option, receiver);
        }
    }
    return best;
}

// Aims at where the receiver stands now; without a receiver there is no pass.
std::optional<Pass> Player::FindBestPass(Player* receiver, bool considerPassSafety,
                                         bool considerPlayerClosestToMe) const {
    if (!receiver) return std::nullopt;
    return FindBestPass(receiver->Position(), receiver, considerPassSafety, considerPlayerClosestToMe);
}

std::optional<Pass> Player::FindBestPass(const Vec3& toPosition, Player* receiver, bool considerPassSafety,
                                         bool considerPlayerClosestToMe) const {
    // Only targets on the ball's side of the receiver: he meets the ball rather than runs away from it.
    const Vec3 receiverPosition = receiver ? receiver->Position() : toPosition;
    // Targets are kept by the sign of this dot product. The receiver's own spot has no direction
    // and fails the strict test, which is why the position is added again after the loop. At most
    // nine points pass the filter, so the list never overflows.
    const Vec3 towardsBall = Vector3::Normalized(BallGroundPosition() - receiverPosition);
    PlayerPassOptions options;
    for (const Vec3& candidate : GetPassPositionOptions(toPosition))
        if (Vector3::Dot(towardsBall, Vector3::Normalized(candidate - receiverPosition)) > 0.0f)
            options.push_back(candidate);
    options.push_back(toPosition);

    const Vec3 ballPosition = BallPosition();
    // One random draw decides between long and short before either is tried. With
    // LongBallFrequency at 0.2 about one call in five looks for a long pass, and if that finds
    // nothing the result is empty: there is no second try with a short one.
    if (engine::Random::value() <= LongBallFrequency) return FindBestLongPass(ballPosition, options, receiver, true);
    return FindBestShortPass(ballPosition, options, receiver, false, true);
}

// Returns the largest float when there are no opponents. The caller caps the value, so an empty
// opposition simply counts as full open space.
float Player::NearestOpponentDistance(const Vec3& position) const {
    float nearest = std::numeric_limits<float>::max();
    for (const Player* opponent : _oppositionMembers)
        if (opponent) nearest = std::min(nearest, Vector3::Distance(opponent->Position(), position));
    return nearest;
}

// Chooses a pass for a player acting on his own: one candidate per eligible team-mate from
// FindBestPass, then the one whose target scores nearest to the opponent goal. Because
// FindBestPass draws at random, asking again in the same situation can give another answer.
// Returns false with an empty result when nobody can be found.
bool Player::CanPass(std::optional<::Pass>& result, bool considerPassSafety) const {
    result.reset();
    const Vec3 goalPosition = _oppGoal->Position();
    float bestDistance = 0.0f;
    const auto& data = _team ? _team->TeamData() : nullptr;
    // Without a team, team data or tactic the weight is 0 and only the distance to the goal
    // decides.
    const float spaceWeight = data && data->AttackTactic() ? data->AttackTactic()->OpenSpacePassWeight() : 0.0f;
    for (Player* mate : _teamMembers) {
        // The last receiver is left out along with the player himself, so he cannot be chosen even
        // when he stands best.
        if (!mate || mate == this || mate == _prevPassReceiver) continue;
        if (mate->PlayerType() == PlayerTypes::Goalkeeper || mate->IsTacklingOrTackled()) continue;
        std::optional<::Pass> pass = FindBestPass(mate, considerPassSafety, false);
        if (!pass) continue;
        // With the side's tactic weighing open space, a target with room around it counts as that
        // much nearer the goal, so passes go out to the free wings and not only towards the goal.
        const float distance = Vector3::Distance(pass->ToPosition, goalPosition) -
                               spaceWeight * std::min(NearestOpponentDistance(pass->ToPosition), kOpenSpaceCap);
        // With a weight of 0.5, a target 30 m from goal with 2 m of room scores 29, and one 32 m
        // away with 12 m of room, capped to 10, scores 27 and wins. Scores can drop below zero
        // near the goal, so the first candidate is recognised by the empty result and not by a
        // starting distance.
        if (!result || distance < bestDistance) {
            bestDistance = distance;
            result = pass;
        }
    }
    return result.has_value();
}

// ---------------------------------------------------------------------------------------------- the user's passes

bool Player::CanShortPassInDirection(const Vec3& direction, std::optional<::Pass>& result) const {
    // Always ends with a pass and returns true, falling back in three steps: a checked target
    // around a team-mate in the direction, the team-mate's own position unchecked, and finally a
    // point in open space.
    result.reset();
    const Vec3 ballPosition = BallPosition();
    const Vec3 myPosition = Position();
    float bestDistance = 0.0f;
    for (Player* mate : _teamMembers) {
        if (!mate || mate == this || mate->PlayerType() != PlayerTypes::InFieldPlayer) continue;
        const Vec3 matePosition = mate->Position();
        if (!IsPositionInDirection(direction, matePosition, kDirectionalPassAngle)) continue;

        PlayerPassOptions options = GetPassPositionOptions(matePosition);
        options.push_back(matePosition);
        // The distance range is switched off, so the user can also play very short or very long
        // balls along the ground.
        std::optional<::Pass> pass = FindBestShortPass(ballPosition, options, mate, false, true);
        if (!pass) {
            // Nothing safe around him: play it straight to his feet.
            const float kickPower =
                ClampKickPower(FindPower(ballPosition, matePosition, _ballShortPassArriveVelocity, BallFriction()));
            pass.emplace(TimeToCoverDistance(ballPosition, matePosition, kickPower, true), kickPower,
                         PassTypesEnum::Short, ballPosition, matePosition, mate);
        }
        // Measured from the player, so the nearest team-mate in the direction gets the ball,
        // unlike the long version, which looks at the goal.
        const float distance = Vector3::Distance(pass->ToPosition, myPosition);
        if (!result || distance < bestDistance) {
            bestDistance = distance;
            result = pass;
        }
    }
    if (!result) {
        // Nobody there: play it into space, as far as the kick carries.
        const float kickPower = ActualPower * kShortPassIntoSpacePowerShare;
        // The power doubles as the distance in metres: a player with full power 20 strikes at 17
        // and aims 17 m away. The null receiver below means that MakePass kicks the ball without
        // calling anyone to it.
        const Vec3 to = ballPosition + Vector3::Normalized(direction) * kickPower;
        result.emplace(TimeToCoverDistance(ballPosition, to, kickPower, true), kickPower, PassTypesEnum::Short,
                       ballPosition, to, nullptr);
    }
    return true;
}

// Long counterpart of CanShortPassInDirection, with the same fallbacks and the same constant true
// result. Of the team-mates in the direction it prefers the one whose target is nearest to the
// opponent goal.
bool Player::CanLongPassInDirection(const Vec3& direction, std::optional<::Pass>& result) const {
    result.reset();
    const Vec3 ballPosition = BallPosition();
    const Vec3 goalPosition = _oppGoal->Position();
    float bestDistance = 0.0f;
    for (Player* mate : _teamMembers) {
        if (!mate || mate == this || mate->PlayerType() != PlayerTypes::InFieldPlayer) continue;
        const Vec3 matePosition = mate->Position();
        if (!IsPositionInDirection(direction, matePosition, kDirectionalPassAngle)) continue;

        PlayerPassOptions options = GetPassPositionOptions(matePosition);
        options.push_back(matePosition);
        std::optional<::Pass> pass = FindBestLongPass(ballPosition, options, mate, true);
        // FindBestLongPass also refuses team-mates who are too near or not up field. The user
        // asked for a long ball, so it is then lofted straight to the team-mate, at the arrival
        // speed and without the opponent check.
        if (!pass) {
            const float kickPower = _ballLongPassArriveVelocity;
            pass.emplace(TimeToCoverDistance(ballPosition, matePosition, kickPower, false), kickPower,
                         PassTypesEnum::Long, ballPosition, matePosition, mate);
        }
        const float distance = Vector3::Distance(pass->ToPosition, goalPosition);
        if (!result || distance < bestDistance) {
            bestDistance = distance;
            result = pass;
        }
    }
    if (!result) {
        const float kickPower = _ballLongPassArriveVelocity * kLongPassIntoSpaceSpeedShare;
        const Vec3 to = ballPosition + Vector3::Normalized(direction) * kLongPassIntoSpaceDistance;
        // Distance over speed, as no friction is counted: an arrival speed of 16 gives a power of
        // 8 and 30 / 8 = 3.75 seconds. A power of zero would divide by zero, so it gets the same
        // -1 that the travel-time functions use for not arriving.
        const float time = kickPower > 0.0f ? kLongPassIntoSpaceDistance / kickPower : -1.0f;
        result.emplace(time, kickPower, PassTypesEnum::Long, ballPosition, to, nullptr);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------- set pieces

bool Player::CanMakeThrowIn(bool limitFiledOfView, const Vec3& direction, std::optional<::Pass>& result) const {
    // Works in two passes: first every team-mate who is ready, in range and has at least one good
    // target is collected, then one is drawn at random. On failure the result stays empty.
    result.reset();
    struct Target {
        Vec3 point;
        float ballTime;
    };
    struct Candidate {
        Player* receiver;
        std::vector<Target> targets;
    };
    std::vector<Candidate> candidates;

    const Vec3 myPosition = Position();
    const Vec3 ballGround = BallGroundPosition();
    const float kickPower = ClampKickPower(_ballLongPassArriveVelocity);
    // The ball times below divide by the power, so zero has to be turned away before the loop.
    if (kickPower <= 0.0f) return false; // a throw with no strength reaches nobody

    for (Player* mate : _teamMembers) {
        if (!mate || mate == this || mate->PlayerType() != PlayerTypes::InFieldPlayer) continue;
        if (!mate->IsPlayerReadyToPlay()) continue;
        const Vec3 matePosition = mate->Position();
        if (!IsPositionWithinDistance(myPosition, matePosition, kThrowInRange)) continue;
        // The angle only counts when the caller asks for it; otherwise `direction` has no
        // influence on the choice.
        if (limitFiledOfView && Vector3::Angle(direction, matePosition - myPosition) > kThrowInAngle) continue;

        Candidate candidate{mate, {}};
        for (const Vec3& point : GetPassPositionOptions(matePosition)) {
            const float ballTime = Vector3::Distance(ballGround, point) / kickPower;
            const float receiverTime = RunTime(matePosition, point, ActualSprintSpeed);
            // The receiver must be there strictly before the ball. His own position costs him no
            // running time, so as long as the ball is some way off only the opponents can rule it
            // out.
            if (receiverTime < ballTime &&
                IsLongPassSafeFromAllOpponents(myPosition, matePosition, point, kickPower, ballTime))
                candidate.targets.push_back({point, ballTime});
        }
        if (!candidate.targets.empty()) candidates.push_back(std::move(candidate));
    }
    if (candidates.empty()) return false;

    // The team-mate is drawn first and his target second, so having more targets does not make him
    // more likely. With two candidates holding nine targets and one, each is picked half the time.
    // The upper bound of the integer Range is exclusive, which keeps the index inside the list.
    const Candidate& chosen = candidates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
    const Target& target = chosen.targets[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(chosen.targets.size())))];
    result.emplace(target.ballTime, kickPower, PassTypesEnum::Long, myPosition, target.point, chosen.receiver);
    return true;
}

// Draws a random team-mate within range and aims at where he stands, without looking at opponents
// or alternative points. When nobody is in range it returns false with an empty result, and the
// caller can ask again.
bool Player::CanMakeCornerKick(std::optional<::Pass>& result) const {
    result.reset();
    // Asked every frame while the taker waits for a receiver, so the draw walks the list in place.
    Player* receiver = GetRandomTeamMemberInRadius(kCornerKickRange);
    if (!receiver) return false;
    const Vec3 receiverPosition = receiver->Position();
    const float kickPower = _ballLongPassArriveVelocity;
    // No friction is counted, because MakePass launches a long pass through the air: 40 m at 16
    // m/s takes 2.5 seconds.
    const float time = TimeToTarget(BallGroundPosition(), receiverPosition, kickPower);
    result.emplace(time, kickPower, PassTypesEnum::Long, Position(), receiverPosition, receiver);
    return true;
}

// ---------------------------------------------------------------------------------------------- shots

Vec3 Player::FindRandomShot() const {
    // The point is drawn in the goal's own frame, with x between the two posts and the depth taken
    // from the shot reference point, and only then turned into world space. That keeps it inside
    // the mouth whichever way the goal faces.
    const engine::Transform& goalFrame = _oppGoal->transform();
    const float x = engine::Random::Range(_oppGoal->BottomLeftRelativePosition.x,
                                          _oppGoal->BottomRightRelativePosition.x);
    const float y = engine::Random::Range(0.0f, kShotMaxHeight);
    const float z = goalFrame.InverseTransformPoint(_oppGoal->ShotTargetReferencePoint()).z;
    return goalFrame.TransformPoint(Vec3{x, y, z});
}

// Plans a shot at a random point of the opponent goal and leaves it in `shot`; striking it is up
// to MakeShot. Returns false with an empty shot when the goal is too far for the distance drawn or
// the ball cannot reach the point.
bool Player::CanScore(std::optional<::Shot>& shot, bool considerGoalDistance, bool considerShotSafety) const {
    shot.reset();
    if (considerGoalDistance) {
        // Drawn anew on every call, so the chance of shooting falls with distance instead of
        // ending at a fixed line. From 20.5 m the draws 21 to 29 allow a shot, which is 9 of 25;
        // beyond 29 m none do.
        const int range = engine::Random::Range(kShotDistanceMin, kShotDistanceMaxExclusive);
        if (!IsPositionWithinDistance(Position(), _oppGoal->Position(), static_cast<float>(range))) return false;
    }
    const Vec3 ballGround = BallGroundPosition();
    const int tries = engine::Random::Range(kShotTriesMin, kShotTriesMaxExclusive);
    for (int attempt = 0; attempt < tries; ++attempt) {
        const Vec3 to = FindRandomShot();
        // The clamped power goes into the reach test, so a goal that is too far for this player's
        // strength gives no shot.
        const float power = ClampKickPower(FindPower(ballGround, to, _ballShotArriveVelocity));
        float reachTime = 0.0f;
        if (!CanBallReachPoint(to, power, reachTime)) return false;

        const float time = Vector3::Distance(ballGround, to) / _ballShotArriveVelocity;
        // The harder the shot and the surer the shooter, the higher it goes.
        const float height =
            power / _ballShotArriveVelocity * _teamGoal->GoalHeight() * _accuracy * 0.1f + 1.0f;
        // Only x and z of the drawn point are kept; its height served for the power and is
        // replaced here. With power 24, arrival speed 20, a goal height of 2.4 and accuracy 0.8
        // the ball aims at 1.2 × 2.4 × 0.8 × 0.1 + 1, about 1.23 m.
        shot.emplace(time, power, ShotTypesEnum::Default, ballGround, Vec3{to.x, height, to.z}, nullptr);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------- playing the ball

void Player::MakePass(const ::Pass& pass) {
    // Plays a planned pass: ends any tackle, strikes the ball along the ground or through the air
    // by pass type, then tells the receiver when and where it will come. A pass into space has no
    // receiver, so the last step falls away.
    StopTackling();
    Ball* ball = TheBall();
    if (ball) {
        if (pass.PassType == PassTypesEnum::Short) ball->KickToPoint(pass.ToPosition, pass.KickPower);
        else if (pass.PassType == PassTypesEnum::Long) ball->LaunchToPoint(pass.ToPosition, pass.KickPower);
    }
    if (pass.Receiver)
        ActionUtility::Invoke_Action(pass.BallTimeToTarget, pass.ToPosition, pass.Receiver->OnInstructedToReceiveBall);
}

// Takes the target, power and time from the arguments but the type from the player's stored Pass,
// so that member has to be set before the call for the ball to be struck.
void Player::MakePass(const Vec3& from, const Vec3& to, Player* receiver, float power, float time) {
    StopTackling();
    Ball* ball = TheBall();
    if (ball && Pass) {
        if (Pass->PassType == PassTypesEnum::Short) ball->KickToPoint(to, power);
        else if (Pass->PassType == PassTypesEnum::Long) ball->LaunchToPoint(to, power);
    }
    if (receiver) ActionUtility::Invoke_Action(time, to, receiver->OnInstructedToReceiveBall);
}

// Passes to one of three fixed receivers that the ball holds for each side, drawn at random,
// instead of the planned one. When that slot is empty it plays the planned pass in the same way as
// MakePass.
void Player::MakePass2(const ::Pass& pass) {
    StopTackling();
    const auto sinceEpoch = engine::Clock::Now().time_since_epoch();
    const auto millisecond = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
    // The seed is the millisecond part of the current time, 0 to 999, and the draw that follows
    // gives 1, 2 or 3.
    engine::Random::InitState(static_cast<std::uint32_t>(millisecond));
    const int k = engine::Random::Range(1, 4);

    Ball* ball = TheBall();
    Player* receiver = nullptr;
    if (ball) {
        // hangiTakim selects the group: 1 takes the passKirmizi receivers, any other value the
        // passMavi ones.
        if (hangiTakim == 1) receiver = k == 1 ? ball->passKirmizi : k == 2 ? ball->passKirmizi2 : ball->passKirmizi3;
        else receiver = k == 1 ? ball->passMavi : k == 2 ? ball->passMavi2 : ball->passMavi3;
    }
    if (!receiver) {
        // The side has no fixed receiver there: play the pass as it was planned.
        if (ball) {
            if (pass.PassType == PassTypesEnum::Short) ball->KickToPoint(pass.ToPosition, pass.KickPower);
            else if (pass.PassType == PassTypesEnum::Long) ball->LaunchToPoint(pass.ToPosition, pass.KickPower);
        }
        if (pass.Receiver)
            ActionUtility::Invoke_Action(pass.BallTimeToTarget, pass.ToPosition,
                                         pass.Receiver->OnInstructedToReceiveBall);
        return;
    }

    // A receiver was found only if there is a ball, so `ball` needs no further test from here on.
    // The target is where he stands now; the power and the travel time still come from the planned
    // pass.
    const Vec3 target = receiver->transform().position();
    if (pass.PassType == PassTypesEnum::Short || pass.PassType == PassTypesEnum::Long)
        ball->LaunchToPoint(target, pass.KickPower);
    ActionUtility::Invoke_Action(pass.BallTimeToTarget, target, receiver->OnInstructedToReceiveBall);
}

// Strikes a shot planned by CanScore and announces it through the ball's OnBallShot. In the held
// minutes, or without a ball, the tackle is still ended but nothing is launched and nobody is
// told.
void Player::MakeShot(const ::Shot& shot) {
    StopTackling();
    const int minute = MatchMinute();
    if (minute == kShotHoldMinuteFirst || minute == kShotHoldMinuteLast) return;
    Ball* ball = TheBall();
    if (!ball) return;
    // The goalkeeper reads the shot's line from where the ball actually leaves the foot, and the way it
    // really goes: the strike strays sideways from the aim by up to the shooter's miss, so some shots go
    // wide or hit a post.
    ::Shot taken = shot;
    taken.FromPosition = ball->NormalizedPosition();
    // Clamping the accuracy keeps the miss between 0 and 12 m, so a rating above 1 cannot turn the
    // range around. An accuracy of 0.75 gives up to 3 m either side.
    const float miss = kShotMissSpread * (1.0f - std::clamp(_accuracy, 0.0f, 1.0f));
    // Moving along the goal's right axis changes only the sideways aim and leaves height and depth
    // alone. The strayed target goes into `taken`, so the launch and the announcement agree on the
    // same line.
    if (miss > 0.0f && _oppGoal) taken.ToPosition += _oppGoal->transform().right() * engine::Random::Range(-miss, miss);
    ball->LaunchToPoint(taken.ToPosition, taken.KickPower);
    ActionUtility::Invoke_Action(taken, ball->OnBallShot);
}

// Plays a short pass straight to the ball's passMavi and does nothing when there is no ball or no
// such player. No distance or opponent check is made; MakePass does the kick and calls the
// receiver.
void Player::pasAt() {
    Ball* ball = TheBall();
    if (!ball || !ball->passMavi) return;
    Player* receiver = ball->passMavi;
    const Vec3 receiverPosition = receiver->Position();
    const float kickPower = ClampKickPower(
        FindPower(ball->NormalizedPosition(), receiverPosition, _ballShortPassArriveVelocity, BallFriction()));
    const Vec3 ballPosition = ball->Position();
    const float time = TimeToTarget(ballPosition, receiverPosition, kickPower, BallFriction());
    MakePass(::Pass(time, kickPower, PassTypesEnum::Short, ballPosition, receiverPosition, receiver));
}

// ---------------------------------------------------------------------------------------------- ball access

Ball* Player::TheBall() { return Ball::Instance(); }

// Returns the friction as a signed acceleration for FindPower and TimeToTarget. The stand-by value
// is negated to match.
float Player::BallFriction() {
    Ball* ball = TheBall();
    return ball ? ball->Friction() : -Ball::DefaultFriction;
}

// Without a ball the world origin is returned, so callers get a usable position but cannot tell
// the two cases apart.
Vec3 Player::BallPosition() {
    Ball* ball = TheBall();
    return ball ? ball->Position() : Vec3{0, 0, 0};
}

// The ball's NormalizedPosition, which the passing and shooting sums use as their start; again the
// origin when there is no ball.
Vec3 Player::BallGroundPosition() {
    Ball* ball = TheBall();
    return ball ? ball->NormalizedPosition() : Vec3{0, 0, 0};
}

// Asks the ball when there is one and otherwise uses this class's own sums, with or without the
// default friction. Those report -1 for a target the ball does not reach.
float Player::TimeToCoverDistance(const Vec3& from, const Vec3& to, float initialVelocity, bool factorInFriction) {
    Ball* ball = TheBall();
    if (ball) return ball->TimeToCoverDistance(from, to, initialVelocity, factorInFriction);
    return factorInFriction ? TimeToTarget(from, to, initialVelocity, -Ball::DefaultFriction)
                            : TimeToTarget(from, to, initialVelocity);
}

// Without a match clock the minute is 0, which lies outside the held minutes, so MakeShot then
// never holds a shot back.
int Player::MatchMinute() {
    TimeManager* clock = TimeManager::Instance();
    return clock ? clock->Minutes : 0;
}
