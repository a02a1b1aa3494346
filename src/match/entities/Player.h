#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/KickDecisions.h"
#include "common/MatchStatuses.h"
#include "common/PassTypesEnum.h"
#include "common/PlayerTypes.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "match/entities/Pass.h"
#include "match/entities/PitchRegions.h"
#include "match/entities/PlayerPassOptions.h"
#include "match/entities/Shot.h"

namespace engine {
class Animator;
class Collider;
class Transform;
} // namespace engine

class Ball;
class BallReference;
class Goal;
class GoalKeeperFSM;
class InFieldPlayerFSM;
class InGameKitDto;
class InGamePlayerDto;
class PlayerInfoWidget;
class PlayerMeshRenderer;
class RPGMovement;
class SupportSpot;
class Team;

// A footballer on the pitch, outfield player and goalkeeper alike. It carries the player's ratings and
// the AI tuning derived from the match difficulty, its links to its team, the goals, team-mates and
// opponents, the events through which the team and the match instruct it, the geometric tests its
// states ask, and the planning and playing of passes and shots. One machine host on the same object
// (InFieldPlayerFSM or GoalKeeperFSM) drives it.
//
// Positions are ground positions: Position() is the scene position with y = 0.
//
// Scene settings (side, goals, lists, points, meshes) are filled in before the object comes alive:
// build a player's object inactive, configure it, then activate it.
class Player : public engine::Component {
public:
    // ---------------------------------------------------------------- initialisation
    // Called once by the team with its difficulty parameters, the kit and the player's record.
    void Init(float aiUpdateFrequency, float distancePassMax, float distancePassMin, float distanceShotValidMax,
              float distanceTendGoal, float distanceThreatMax, float distanceThreatMin, float distanceThreatTrack,
              float distanceWonderMax, float velocityLongPassArrive, float velocityShortPassArrive,
              float velocityShotArrive, float diveDistance, float diveSpeed, float jogSpeed, float jumpHeight,
              float forwardRunFrequency, float longBallFrequency, float tightPressFrequency, float power,
              float reach, float speed, const ::PitchRegions& pitchRegion, const std::shared_ptr<InGameKitDto>& kit,
              const std::shared_ptr<InGamePlayerDto>& playerDto, ::Team* team);
    // Called whenever the player's machine enters its initialisation state: scales the effective values
    // by the player's own ratings and sets up the steering.
    void Init();

    // ---------------------------------------------------------------- tuning (from the difficulty)
    float TightPressFrequency() const { return _tightPressFrequency; }
    void SetTightPressFrequency(float value) { _tightPressFrequency = value; }
    float BallContrallableDistance() const { return _ballContrallableDistance; }
    void SetBallContrallableDistance(float value) { _ballContrallableDistance = value; }
    float BallLongPassArriveVelocity() const { return _ballLongPassArriveVelocity; }
    float BallShortPassArriveVelocity() const { return _ballShortPassArriveVelocity; }
    float BallShotArriveVelocity() const { return _ballShotArriveVelocity; }
    float BallTacklableDistance() const { return _ballTacklableDistance; }
    void SetBallTacklableDistance(float value) { _ballTacklableDistance = value; }
    float DistanceMaxWonder() const { return _distanceMaxWonder; }
    float DistanceMaxWonder1() const { return _distanceMaxWonder; }
    float DistancePassMax() const { return _distancePassMax; }
    float DistancePassMin() const { return _distancePassMin; }
    float DistanceShotMaxValid() const { return _distanceShotMaxValid; }
    // The threat distances as seen from the player's centre: the tuning value plus the radius.
    float DistanceThreatMax() const { return _distanceThreatMax + _radius; }
    float DistanceThreatMin() const { return _distanceThreatMin + _radius; }
    float ThreatTrackDistance() const { return _threatTrackDistance; }
    float TendGoalDistance() const { return _tendGoalDistance; }
    float TendGoalSpeed() const { return _tendGoalSpeed; }
    void SetTendGoalSpeed(float value) { _tendGoalSpeed = value; }
    float TendGoalHorizontalMovemetInfluence() const { return _tendGoalHorizontalMovemetInfluence; }
    void SetTendGoalHorizontalMovemetInfluence(float value) { _tendGoalHorizontalMovemetInfluence = value; }
    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float value) { _rotationSpeed = value; }

    // ---------------------------------------------------------------- ratings (from the record)
    float Accuracy() const { return _accuracy; }
    void SetAccuracy(float value) { _accuracy = value; }
    // Team management changes a player's ratings during a stoppage.
    void SetGoalKeeping(float value) { _goalKeeping = value; }
    void SetDiveDistance(float value) { _diveDistance = value; }
    void SetJumpHeight(float value) { _jumpHeight = value; }
    void SetPower(float value) { _power = value; }
    void SetSpeed(float value) { _speed = value; }
    void SetTackling(float value) { _tackling = value; }
    void SetDiveSpeed(float value) { _diveSpeed = value; }
    void SetReach(float value) { _reach = value; }
    void SetCanJoinCornerKick(bool value) { _canJoinCornerKick = value; }
    float GoalKeeping() const { return _goalKeeping; }
    float DiveDistance() const { return _diveDistance; }
    float JumpDistance() const { return _diveDistance; }
    float JumpHeight() const { return _jumpHeight; }
    float Power() const { return _power; }
    float Speed() const { return _speed; }
    float Tackling() const { return _tackling; }
    float DiveSpeed() const { return _diveSpeed; }
    float Reach() const { return _reach; }
    bool CanJoinCornerKick() const { return _canJoinCornerKick; }

    // ---------------------------------------------------------------- effective values
    float ActualAccuracy = 0.0f;
    float ActualDiveSpeed = 0.0f;
    float ActuaDiveDistance = 0.0f;
    float ActualJogSpeed = 0.0f;
    float ActuaJumpHeight = 0.0f;
    float ActualPower = 0.0f; // the fastest the player can kick, m/s
    float ActualReach = 0.0f;
    float ActualSprintSpeed = 0.0f;
    float ActualRotationSpeed = 0.0f;
    // Animator movement value while sprinting (jogging uses 0.5).
    float SprintAnimatorValue = 0.0f;
    // Weight of a forward run while dribbling.
    float ForwardRunFrequency = 0.0f;
    // Chance of choosing a long pass over a short one.
    float LongBallFrequency = 0.0f;

    // ---------------------------------------------------------------- identity and scene links
    PlayerTypes PlayerType() const { return _playerType; }
    void SetPlayerType(PlayerTypes value) { _playerType = value; }
    bool IsUserControlled() const { return _isUserControlled; }
    void SetIsUserControlled(bool value) { _isUserControlled = value; }

    engine::Animator* Animator() const { return _animator; }
    void SetAnimator(engine::Animator* animator) { _animator = animator; }
    PlayerMeshRenderer* GlovesMesh() const { return _glovesMesh; }
    void SetGlovesMesh(PlayerMeshRenderer* mesh) { _glovesMesh = mesh; }
    PlayerMeshRenderer* KitMesh() const { return _kitMesh; }
    void SetKitMesh(PlayerMeshRenderer* mesh) { _kitMesh = mesh; }
    PlayerMeshRenderer* RadarItem() const { return _radarItem; }
    void SetRadarItem(PlayerMeshRenderer* item) { _radarItem = item; }
    engine::Transform* ModelRoot() const { return _modelRoot; }
    void SetModelRoot(engine::Transform* root) { _modelRoot = root; }

    // Points on the player where the ball sits when held or kicked.
    engine::Transform* BallDropKickPosition() const { return _ballDropKickPosition; }
    void SetBallDropKickPosition(engine::Transform* point) { _ballDropKickPosition = point; }
    engine::Transform* BallFrontPosition() const { return _ballFrontPosition; }
    void SetBallFrontPosition(engine::Transform* point) { _ballFrontPosition = point; }
    engine::Transform* BallTopPosition() const { return _ballTopPosition; }
    void SetBallTopPosition(engine::Transform* point) { _ballTopPosition = point; }
    engine::Transform* BallLeftHand() const { return _ballLeftHand; }
    void SetBallLeftHand(engine::Transform* point) { _ballLeftHand = point; }
    engine::Transform* BallRightHand() const { return _ballRightHand; }
    void SetBallRightHand(engine::Transform* point) { _ballRightHand = point; }
    class BallReference* BallReference() const { return _ballReference; }
    void SetBallReference(class BallReference* reference) { _ballReference = reference; }

    Goal* OppGoal() const { return _oppGoal; }
    void SetOppGoal(Goal* goal) { _oppGoal = goal; }
    Goal* TeamGoal() const { return _teamGoal; }
    void SetTeamGoal(Goal* goal) { _teamGoal = goal; }
    engine::Transform* HomePosition() const { return _homeRegion; }
    void SetHomePosition(engine::Transform* home) { _homeRegion = home; }

    // Team-mates (the player itself included) and opponents, in team order.
    std::vector<Player*>& TeamMembers() { return _teamMembers; }
    const std::vector<Player*>& TeamMembers() const { return _teamMembers; }
    void SetTeamMembers(std::vector<Player*> members) { _teamMembers = std::move(members); }
    std::vector<Player*>& OppositionMembers() { return _oppositionMembers; }
    const std::vector<Player*>& OppositionMembers() const { return _oppositionMembers; }
    void SetOppositionMembers(std::vector<Player*> members) { _oppositionMembers = std::move(members); }
    std::vector<class SupportSpot*>& PlayerSupportSpots() { return _pitchPoints; }
    const std::vector<class SupportSpot*>& PlayerSupportSpots() const { return _pitchPoints; }
    void SetPlayerSupportSpots(std::vector<class SupportSpot*> spots) { _pitchPoints = std::move(spots); }
    const struct PitchRegions& PitchRegions() const { return _pitchRegion; }

    PlayerInfoWidget* PlayerControlInfoWidget() const { return _playerControlInfoWidget; }
    void SetPlayerControlInfoWidget(PlayerInfoWidget* widget) { _playerControlInfoWidget = widget; }
    PlayerInfoWidget* PlayerDirectionInfoWidget() const { return _playerDirectionInfoWidget; }
    void SetPlayerDirectionInfoWidget(PlayerInfoWidget* widget) { _playerDirectionInfoWidget = widget; }
    PlayerInfoWidget* PlayerHealthInfoWidget() const { return _playerHealthInfoWidget; }
    void SetPlayerHealthInfoWidget(PlayerInfoWidget* widget) { _playerHealthInfoWidget = widget; }
    PlayerInfoWidget* PlayerNameInfoWidget() const { return _playerNameInfoWidget; }
    void SetPlayerNameInfoWidget(PlayerInfoWidget* widget) { _playerNameInfoWidget = widget; }

    class Team* Team() const { return _team; }
    // The steering component, added to the object on first use when it has none.
    class RPGMovement* RPGMovement();
    int EighteenAreaLayerMask() const { return _eighteenAreaLayerMask; }
    float Radius() const { return _radius; }
    float Height = 0.0f;
    // The machine hosts on the same object; either may be absent.
    class GoalKeeperFSM* GoalKeeperFSM() const { return _goalKeeperFSM; }
    class InFieldPlayerFSM* InFieldPlayerFSM() const { return _inFieldPlayerFSM; }
    // The spot on the player's own object, claimed by whoever marks him.
    class SupportSpot* SupportSpot() const { return _supportSpot; }

    // ---------------------------------------------------------------- match state (kept by the states)
    bool HasBall = false;
    bool IsTeamInControl = false;
    KickDecisions KickDecision = KickDecisions::Pass;
    PassTypesEnum PassType = PassTypesEnum::Long;
    MatchStatuses MatchStatus = MatchStatuses::CornerKick;
    std::optional<::Pass> Pass;
    std::optional<::Shot> Shot;
    Player* PassReceiver = nullptr;
    // The receiver of this player's last pass; CanPass never picks him again.
    Player* PrevPassReceiver() const { return _prevPassReceiver; }
    void SetPrevPassReceiver(Player* player) { _prevPassReceiver = player; }
    std::optional<engine::Vec3> KickTarget;
    float KickPower = 0.0f;
    float KickTime = 0.0f;
    float BallTime = 0.0f;

    // ---------------------------------------------------------------- the maker's additions
    int hangiTakim = 0; // side: 0 home, 1 away
    engine::Vec3 baslangicPos1{0, 0, 0}; // start spot before minute 45
    engine::Vec3 baslangicPos2{0, 0, 0}; // start spot from minute 45
    engine::Transform* bakis = nullptr;  // follow camera looks from here ...
    engine::Transform* hedef = nullptr;  // ... at here, while this is the last user-controlled player
    PlayerMeshRenderer* oyuncuMaterial = nullptr; // body whose materials 1 to 7 take the kit tint
    std::string renkEv;    // home kit name, from the preference "kit2"
    std::string renkRakip; // away kit name, from the preference "kit1"

    // ---------------------------------------------------------------- events
    engine::Event<> OnBecameTheClosestPlayerToBall;
    engine::Event<> OnIsNoLongerClosestPlayerToBall;
    engine::Event<> OnInstructedToGoToHome;
    engine::Event<> OnInstructedToWait;
    engine::Event<> OnInstructedToInteractWithBall;
    engine::Event<> OnInstructedToTakeKickOff;
    engine::Event<> OnInstructedToTakeThrowIn;
    engine::Event<> OnInstructedToTakeCornerKick;
    engine::Event<> OnInstructedToTakeGoalKick;
    engine::Event<> OnInstructedToSupportCornerKick;
    engine::Event<> OnInstructedToDefendCornerKick;
    engine::Event<> OnInstructedToPutBallBackIntoPlay;
    // A pass is on its way: it reaches the target after ballTime seconds.
    engine::Event<float, engine::Vec3> OnInstructedToReceiveBall;
    engine::Event<> OnTeamGainedPossession;
    engine::Event<> OnTeamLostControl;
    engine::Event<> OnTackled;
    engine::Event<> OnKicked;
    engine::Event<> OnPunchBall;
    engine::Event<const ::Shot&> OnShotTaken;
    engine::Event<> OnGoalKeeperGainedControlOfBall;
    engine::Event<> OnPutBallBackIntoPlay;
    engine::Event<> OnTakeKickOff;
    engine::Event<> OnTakeThrowIn;
    engine::Event<> OnTakeGoalKick;
    // Corner taken: ball time, target, receiver.
    engine::Event<float, std::optional<engine::Vec3>, Player*> OnTakeCornerKick;
    engine::Event<Player*> OnChaseBall;
    engine::Event<Player*> OnControlBall;
    engine::Event<Player*> OnTrackThreat;
    engine::Event<Player*, class SupportSpot*> OnGoToSupportSpot;
    engine::Event<> OnNoSupportSpotFound;

    // ---------------------------------------------------------------- raisers
    void Invoke_OnBecameTheClosestPlayerToBall();
    void Invoke_OnIsNoLongerTheClosestPlayerToBall();
    void Invoke_OnInstructedGoToHome();
    void Invoke_OnInstructedToWait();
    void Invoke_OnInstructedToInteractWithBall();
    void Invoke_OnInstructedToTakeKickOff();
    void Invoke_OnInstructedToTakeThrowIn();
    void Invoke_OnInstructedToTakeCornerKick();
    void Invoke_OnInstructedToTakeGoalKick();
    void Invoke_OnInstructedToSupportCornerKick();
    void Invoke_OnInstructedToDefendCornerKick();
    void Invoke_OnInstructedToPutBallBackIntoPlay();
    void Invoke_OnTeamGainedPossession();
    // A computer player drops back to the base steering speed when his team loses the ball.
    void Invoke_OnTeamLostControl();
    void Invoke_OnTackled();
    void Invoke_OnKicked();
    void Invoke_OnPunchBall();
    void Invoke_OnShotTaken(const ::Shot& shot);
    // A computer player drops back to the base steering speed when he takes the ball.
    void Invoke_OnControlBall();

    // ---------------------------------------------------------------- position
    engine::Vec3 Position() const;
    void SetPosition(const engine::Vec3& position); // (x, 0, z)
    engine::Quat Rotation() const;
    void SetRotation(const engine::Quat& rotation);
    std::string ToString() const; // "Name (Player)"

    // ---------------------------------------------------------------- tests (distances are 3-D)
    static bool IsPositionWithinDistance(const engine::Vec3& center, const engine::Vec3& position, float distance);
    static bool IsWithinDistanceRange(const engine::Vec3& center, const engine::Vec3& position, float min, float max);
    bool IsAtTarget(const engine::Vec3& position) const;
    bool IsBallWithinControllableDistance() const;
    bool IsBallWithinControllableDistance(const engine::Vec3& center, const engine::Vec3& position) const;
    // Whether a ball this player dribbles is still at his feet. He keeps it at the very edge of his
    // control reach and places it there again each frame, so his own step (a turn, a side step) may
    // carry him a few centimetres past it before anyone else looks; only a ball that has really run
    // away from him is loose.
    bool IsBallAtHisFeet() const;
    bool IsBallWithinControllableHeight() const;
    bool IsBallContrallable() const;
    bool IsBallWithinTacklableDistance() const;
    bool IsBallTacklable() const;
    bool IsPlayerAThreat(const Player* player) const;
    bool IsThreatened() const;
    bool IsPositionAThreat(const engine::Vec3& position) const;
    bool IsPositionAThreat(const engine::Vec3& center, const engine::Vec3& position) const;
    bool IsPositionHighlyThreatened(const engine::Vec3& center, const engine::Vec3& position) const;
    bool IsPositionThreatened(const engine::Vec3& center, const engine::Vec3& position) const;
    bool IsPositionThreatened(const engine::Vec3& position) const;
    bool IsPositionWithinMinPassDistance(const engine::Vec3& position) const;
    bool IsPositionWithinMinPassDistance(const engine::Vec3& center, const engine::Vec3& position) const;
    bool IsPositionWithinShortPassRange(const engine::Vec3& position) const;
    bool IsPositionWithinShortPassRange(const engine::Vec3& center, const engine::Vec3& position) const;
    bool IsPositionWithinLongPassRange(const engine::Vec3& position) const;
    bool IsPositionWithinWanderRadius(const engine::Vec3& position) const;
    bool IsTeamMemberWithinMinPassDistance(const engine::Vec3& position) const;
    bool IsTeamMemberWithinDistance(float distance, const engine::Vec3& position) const;
    bool IsInfrontOfPlayer(const engine::Vec3& position, float angle) const;
    bool IsPositionInDirection(const engine::Vec3& forward, const engine::Vec3& position, float angle) const;
    bool IsAheadOfMe(const engine::Vec3& position) const;
    bool IsInsideMyTeamEighteenArea() const;
    bool IsTooFarFromGoalMouth() const;
    bool IsBallPositionThreateningGoal() const;
    bool IsPositionThreateningGoal(const engine::Vec3& position) const;
    bool IsPlayerReadyToPlay() const;
    bool IsPickedOut(const Player* player = nullptr) const;

    // ---------------------------------------------------------------- queries
    Player* GetClosestTeamPlayerToPosition(const engine::Vec3& position) const;
    Player* GetTeamMemberClosestToPosition(const engine::Vec3& position) const;
    std::vector<Player*> GetTeamMembersInRadius(float radius) const;
    Player* GetRandomTeamMemberInRadius(float radius) const;
    void PlaceBallInfronOfMe();
    static float TimeToTravel(float initialVelocity, float finalVelocity, float acceleration);
    // Puts the team's in-field players on their start spots for the current half.
    void baslangicaGec();

    // ---------------------------------------------------------------- ball-travel kinematics
    // Kick speed that arrives at `to` with arriveVelocity under `friction` (negative slows the ball).
    static float FindPower(const engine::Vec3& from, const engine::Vec3& to, float arriveVelocity, float friction);
    // The same with the ball's own friction.
    float FindPower(const engine::Vec3& from, const engine::Vec3& to, float arrivalVelocity) const;
    // Seconds to cover the distance under constant acceleration; -1 when the ball stops first.
    static float TimeToTarget(const engine::Vec3& initial, const engine::Vec3& target, float velocityInitial,
                              float acceleration);
    // Seconds at constant speed; -1 when the ball does not move.
    static float TimeToTarget(const engine::Vec3& from, const engine::Vec3& to, float velocityInitial);
    bool CanBallReachPoint(const engine::Vec3& from, const engine::Vec3& to, float power, float& time,
                           bool useFriction) const;
    // From the ball's ground position, with friction.
    bool CanBallReachPoint(const engine::Vec3& to, float power, float& time) const;
    // A kick speed limited to what this player can kick: [0, ActualPower].
    float ClampKickPower(float power) const;

    // ---------------------------------------------------------------- geometry
    static bool IsPositionCloserThanPosition(const engine::Vec3& target, const engine::Vec3& position001,
                                             const engine::Vec3& position002);
    // Whether `point` projects strictly inside the segment A-B.
    static bool IsPositionBetweenTwoPoints(const engine::Vec3& A, const engine::Vec3& B, const engine::Vec3& point);
    // Foot of the perpendicular from `point` on the line through from and to.
    static engine::Vec3 GetPointOrthogonalToLine(const engine::Vec3& from, const engine::Vec3& to,
                                                 const engine::Vec3& point);

    // ---------------------------------------------------------------- pass planning
    // `position` and eight random points up to DistancePassMin around it, spread at 45° from the
    // passer's facing direction.
    PlayerPassOptions GetPassPositionOptions(const engine::Vec3& position) const;

    bool CanMakeShortPass(const engine::Vec3& from, const engine::Vec3& to, const Player* receiver,
                          float& ballTimeToTarget, float& kickPower, bool considerPassDist,
                          bool considerPassSafety) const;
    bool CanMakeShortPass(const engine::Vec3& from, const engine::Vec3& to, bool considerPassDist,
                          const Player* receiver) const;
    bool CanMakeLongPass(const engine::Vec3& from, const engine::Vec3& to, const Player* receiver,
                         float& ballTimeToTarget, float& kickPower, bool considerPassSafety) const;

    bool IsShortBallKickSafeFromOpponent(const engine::Vec3& from, const engine::Vec3& to, const engine::Vec3& opp,
                                         const std::optional<engine::Vec3>& receiverPosition,
                                         float initialBallVelocity) const;
    bool IsShortBallKickSafeFromAllOpponents(const engine::Vec3& from,
                                             const std::optional<engine::Vec3>& receiverPosition,
                                             const engine::Vec3& to, float initialBallVelocity) const;
    bool IsLongPassSafeFromOpponent(const engine::Vec3& initialPosition, const engine::Vec3& target,
                                    const engine::Vec3& opp, const std::optional<engine::Vec3>& receiverPosition,
                                    float initialBallVelocity, float time) const;
    bool IsLongPassSafeFromAllOpponents(const engine::Vec3& initialPosition,
                                        const std::optional<engine::Vec3>& receiverPosition,
                                        const engine::Vec3& target, float initialBallVelocity, float time) const;

    std::optional<::Pass> FindBestShortPass(const engine::Vec3& fromPosition, const PlayerPassOptions& toPassOptions,
                                            Player* receiver, bool considerPassDist, bool considerPassSafety) const;
    std::optional<::Pass> FindBestLongPass(const engine::Vec3& fromPosition, const PlayerPassOptions& toPassOptions,
                                           Player* receiver, bool considerPassSafety) const;
    std::optional<::Pass> FindBestPass(Player* receiver, bool considerPassSafety, bool considerPlayerClosestToMe) const;
    std::optional<::Pass> FindBestPass(const engine::Vec3& toPosition, Player* receiver, bool considerPassSafety,
                                       bool considerPlayerClosestToMe) const;
    // Metres from `position` to the nearest opponent; the largest float without opponents.
    float NearestOpponentDistance(const engine::Vec3& position) const;
    bool CanPass(std::optional<::Pass>& result, bool considerPassSafety) const;

    // The user's passes: to the best-placed team-mate within 30° of `direction`, or into space.
    bool CanShortPassInDirection(const engine::Vec3& direction, std::optional<::Pass>& result) const;
    bool CanLongPassInDirection(const engine::Vec3& direction, std::optional<::Pass>& result) const;

    // Set pieces.
    bool CanMakeThrowIn(bool limitFiledOfView, const engine::Vec3& direction, std::optional<::Pass>& result) const;
    bool CanMakeCornerKick(std::optional<::Pass>& result) const;

    // ---------------------------------------------------------------- shots
    // A random point across the opponent goal's mouth, up to 2.3 high.
    engine::Vec3 FindRandomShot() const;
    bool CanScore(std::optional<::Shot>& shot, bool considerGoalDistance, bool considerShotSafety) const;

    // ---------------------------------------------------------------- playing the ball
    void MakePass(const ::Pass& pass);
    void MakePass(const engine::Vec3& from, const engine::Vec3& to, Player* receiver, float power, float time);
    // Kick-offs, goal kicks and counter kicks: the ball goes to one of the side's fixed receivers.
    void MakePass2(const ::Pass& pass);
    void MakeShot(const ::Shot& shot);
    // A short pass to the home side's first fixed receiver.
    void pasAt();

    // ---------------------------------------------------------------- appearance
    // Tints materials 1 to 7 of the body (oyuncuMaterial).
    void renkYukle(const engine::Color& colour);

    // ---------------------------------------------------------------- engine hooks
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    // Finds the machine hosts, the steering, the own support spot and the controller size.
    void ResolveComponents();
    // Steps shared by every kick: a tackle in progress is called off.
    void StopTackling();
    void ApplyKitTexture(const InGameKitDto& kit);
    void ApplyRadarColour();
    // In-field and in the middle of a tackle, or recovering from one.
    bool IsTacklingOrTackled() const;
    // The minute of the match clock, 0 without a clock.
    static int MatchMinute();
    // The ball as the planning sees it; without a ball in the scene, a ball at rest on the centre spot.
    static Ball* TheBall();
    static float BallFriction();
    static engine::Vec3 BallPosition();
    static engine::Vec3 BallGroundPosition();
    static float TimeToCoverDistance(const engine::Vec3& from, const engine::Vec3& to, float initialVelocity,
                                     bool factorInFriction);

    // tuning
    float _tightPressFrequency = 0.5f;
    float _ballContrallableDistance = 1.0f;
    float _ballLongPassArriveVelocity = 8.0f;
    float _ballShortPassArriveVelocity = 5.0f;
    float _ballShotArriveVelocity = 10.0f;
    float _ballTacklableDistance = 0.2f;
    float _distanceMaxWonder = 10.0f;
    float _distancePassMax = 15.0f;
    float _distancePassMin = 5.0f;
    float _distanceShotMaxValid = 20.0f;
    float _distanceThreatMax = 2.0f;
    float _distanceThreatMin = 3.0f;
    float _threatTrackDistance = 1.0f;
    float _tendGoalDistance = 1.0f;
    float _tendGoalSpeed = 4.0f;
    float _tendGoalHorizontalMovemetInfluence = 3.0f;
    float _rotationSpeed = 3.5f;

    // ratings
    float _accuracy = 0.0f;
    float _goalKeeping = 0.8f;
    float _diveDistance = 0.0f;
    float _jumpHeight = 0.0f;
    float _power = 0.0f;
    float _speed = 0.0f;
    float _tackling = 0.0f;
    float _diveSpeed = 0.0f;
    float _reach = 0.0f;
    bool _canJoinCornerKick = false;

    // identity and links
    PlayerTypes _playerType = PlayerTypes::InFieldPlayer;
    bool _isUserControlled = false;
    engine::Animator* _animator = nullptr;
    PlayerMeshRenderer* _glovesMesh = nullptr;
    PlayerMeshRenderer* _kitMesh = nullptr;
    engine::Transform* _modelRoot = nullptr;
    engine::Transform* _ballDropKickPosition = nullptr;
    engine::Transform* _ballFrontPosition = nullptr;
    engine::Transform* _ballTopPosition = nullptr;
    engine::Transform* _ballLeftHand = nullptr;
    engine::Transform* _ballRightHand = nullptr;
    class BallReference* _ballReference = nullptr;
    PlayerMeshRenderer* _radarItem = nullptr;
    Goal* _oppGoal = nullptr;
    Goal* _teamGoal = nullptr;
    engine::Transform* _homeRegion = nullptr;
    std::vector<Player*> _oppositionMembers;
    std::vector<Player*> _teamMembers;
    std::vector<class SupportSpot*> _pitchPoints;
    struct PitchRegions _pitchRegion;
    PlayerInfoWidget* _playerControlInfoWidget = nullptr;
    PlayerInfoWidget* _playerDirectionInfoWidget = nullptr;
    PlayerInfoWidget* _playerHealthInfoWidget = nullptr;
    PlayerInfoWidget* _playerNameInfoWidget = nullptr;
    class Team* _team = nullptr;
    class RPGMovement* _rpgMovement = nullptr;
    int _eighteenAreaLayerMask = 0;
    float _radius = 0.0f;
    class GoalKeeperFSM* _goalKeeperFSM = nullptr;
    class InFieldPlayerFSM* _inFieldPlayerFSM = nullptr;
    class SupportSpot* _supportSpot = nullptr;
    bool _hasController = false;

    Player* _prevPassReceiver = nullptr;
};
