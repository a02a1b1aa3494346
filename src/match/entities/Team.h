#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match/entities/PitchRegions.h"
#include "match/entities/TeamPlayer.h"

class CornerGoalKickTriggers;
class Goal;
class InGamePlayerDto;
class InGameTeamDto;
class Player;
class TeamFSM;

// One side of the match. It holds the eleven players with their formation points, the difficulty
// values it hands to them, the match-day team record and the possession, restart and score state. It
// is the hub of the side's events: players report control and chasing to it, the match manager sends
// it restarts and stops, and its own machine (TeamFSM on the same object) reacts. The team never
// steers a player; it moves home positions, places players at restarts and raises instructions that
// the players' machines answer.
class Team : public engine::Component {
public:
    // --- set-up ---

    // The difficulty values for this match and the match-day team. Called while the team's object is
    // still inactive; the players get these values when the team's machine sets the side up.
    void Init(float aiUpdateFrequency, float tightPressFrequency, float distancePassMax, float distancePassMin,
              float distanceShotValidMax, float distanceTendGoal, float distanceThreatMax, float distanceThreatMin,
              float distanceThreatTrack, float distanceWonderMax, float velocityLongPassArrive,
              float velocityShortPassArrive, float velocityShotArrive, float diveSpeed, float jogSpeed,
              float jumpDistance, float jumpHeight, float power, float reach, float speed,
              std::shared_ptr<InGameTeamDto> teamData);

    // Takes the machine on the same object and the kick-off of the match.
    void Awake() override;

    // --- difficulty values (handed unchanged to every player) ---
    float AiUpdateFrequency() const { return _aiUpdateFrequency; }
    void SetAiUpdateFrequency(float value) { _aiUpdateFrequency = value; }
    // Kept for completeness only: players press by their defend tactic, not by this value.
    float TightPressFrequency() const { return _tightPressFrequency; }
    float DistancePassMax() const { return _distancePassMax; }
    float DistancePassMin() const { return _distancePassMin; }
    float DistanceShotValidMax() const { return _distanceShotValidMax; }
    float DistanceTendGoal() const { return _distanceTendGoal; }
    float DistanceThreatMax() const { return _distanceThreatMax; }
    float DistanceThreatMin() const { return _distanceThreatMin; }
    float DistanceThreatTrack() const { return _distanceThreatTrack; }
    float DistanceWonderMax() const { return _distanceWonderMax; }
    float VelocityLongPassArrive() const { return _velocityLongPassArrive; }
    float VelocityShortPassArrive() const { return _velocityShortPassArrive; }
    float VelocityShotArrive() const { return _velocityShotArrive; }
    float DiveSpeed() const { return _diveSpeed; }
    float JogSpeed() const { return _jogSpeed; }
    float DiveDistance() const { return _jumpDistance; }
    void SetDiveDistance(float value) { _jumpDistance = value; }
    float JumpHeight() const { return _jumpHeight; }
    float Power() const { return _power; }
    float Reach() const { return _reach; }
    float Speed() const { return _speed; }

    // --- scene wiring (set by the scene builder before the object comes alive) ---
    bool IsUserControlled() const { return _isUserControlled; }
    void SetIsUserControlled(bool value) { _isUserControlled = value; }
    class CornerGoalKickTriggers* CornerGoalKickTriggers() const { return _cornerGoalKickTriggers.Get(); }
    void SetCornerGoalKickTriggers(class CornerGoalKickTriggers* value);
    class Goal* Goal() const { return _goal.Get(); }
    void SetGoal(class Goal* value);
    const struct PitchRegions& PitchRegions() const { return _pitchRegions; }
    void SetPitchRegions(const struct PitchRegions& value) { _pitchRegions = value; }
    Team* Opponent() const { return _opponent.Get(); }
    void SetOpponent(Team* value) { _opponent = value; }
    engine::Transform* LeftSideCornerKickSpot() const { return _leftSideCornerKickSpot.Get(); }
    void SetLeftSideCornerKickSpot(engine::Transform* value) { _leftSideCornerKickSpot = value; }
    engine::Transform* RightSideCornerKickSpot() const { return _rightSideCornerKickSpot.Get(); }
    void SetRightSideCornerKickSpot(engine::Transform* value) { _rightSideCornerKickSpot = value; }
    engine::Transform* LeftSideGoalKickSpot() const { return _leftSideGoalKickSpot.Get(); }
    void SetLeftSideGoalKickSpot(engine::Transform* value) { _leftSideGoalKickSpot = value; }
    engine::Transform* RightSideGoalKickSpot() const { return _rightSideGoalKickSpot.Get(); }
    void SetRightSideGoalKickSpot(engine::Transform* value) { _rightSideGoalKickSpot = value; }
    engine::Transform* PitchCenterSpot() const { return _pitchCenterSpot.Get(); }
    void SetPitchCenterSpot(engine::Transform* value) { _pitchCenterSpot = value; }
    engine::Transform* KickOffRefDirection() const { return _kickOffRefDirection.Get(); }
    void SetKickOffRefDirection(engine::Transform* value) { _kickOffRefDirection = value; }
    // Parent of the side's support spots; switched on while the team attacks or defends.
    engine::GameObject* PlayerSupportSpots() const { return _playerSupportSpots.Get(); }
    void SetPlayerSupportSpots(engine::GameObject* value) { _playerSupportSpots = value; }
    engine::Transform* RootFormations() const { return _rootFormations.Get(); }
    void SetRootFormations(engine::Transform* value) { _rootFormations = value; }
    // Parent whose first eleven children are the side's player objects, goalkeeper first.
    engine::Transform* RootPlayers() const { return _rootPlayers.Get(); }
    void SetRootPlayers(engine::Transform* value) { _rootPlayers = value; }

    // --- match state ---
    const std::shared_ptr<InGameTeamDto>& TeamData() const { return _teamData; }
    void SetTeamData(std::shared_ptr<InGameTeamDto> value) { _teamData = std::move(value); }
    class Formation* Formation() const { return _formation.Get(); }
    void SetFormation(class Formation* value);

    bool HasInitialKickOff = false;
    bool HasKickOff = false;
    bool HasCornerKick = false;
    bool HasGoalKick = false;
    bool HasThrowIn = false;
    int Goals = 0;
    TeamFSM* FSM = nullptr;
    engine::Vec3 CachedBallPosition{0, 0, 0};
    Player* ControllingPlayer = nullptr;
    Player* ReceivingPlayer = nullptr;
    // The eleven in team order, goalkeeper first, kick-off taker last. The team owns the records.
    std::vector<std::unique_ptr<TeamPlayer>> Players;
    // The squad beyond the first eleven.
    std::vector<std::shared_ptr<InGamePlayerDto>> Substitues;

    // --- events ---
    engine::Event<> OnInit;
    engine::Event<> OnOppFinishedInit;
    engine::Event<> OnMessagedToTakeKickOff;
    engine::Event<> OnMessagedToTakeCornerKick;
    engine::Event<> OnMessagedToTakeGoalKick;
    engine::Event<> OnMessagedToTakeThrowIn;
    engine::Event<> OnMessagedToStop;
    engine::Event<> OnGainPossession;
    engine::Event<> OnLostPossession;
    engine::Event<> OnGoalKeeperGainedBallControl;
    engine::Event<> OnInstructPlayersToWait;
    engine::Event<> OnAttackCornerKick;
    engine::Event<> OnDefendCornerKick;
    engine::Event<> OnTakeKickOff;
    engine::Event<> OnTakeCornerKick;
    engine::Event<> OnTakeGoalKick;
    engine::Event<> OnTakeThrowIn;
    // flight time, kick speed, where from, where to.
    engine::Event<float, float, engine::Vec3, engine::Vec3> OnBallLaunched;

    // --- queries ---

    // The first goalkeeper of the eleven, or null for a side that has none.
    Player* GoalKeeper() const;
    bool IsGoalKeeper(const Player* player) const;
    bool IsControllingPlayer(const Player* player) const { return player == ControllingPlayer; }

    // The outfield player nearest to `position` that is not lying tackled; the goalkeeper is never
    // chosen and on equal distances the one earlier in team order wins. Null when no outfield player
    // is on its feet, so callers must test the result.
    TeamPlayer* GetClosestPlayerToPoint(const engine::Vec3& position) const;
    // The player to chase the ball at `position`: `current` (the one chasing now) while he is on his
    // feet and no other is nearer by more than the chaser switch margin, else `closest`.
    TeamPlayer* KeepChaserUnlessClearlyCloser(TeamPlayer* current, TeamPlayer* closest,
                                              const engine::Vec3& position) const;
    float ChaserSwitchMargin() const { return _chaserSwitchMargin; }
    void SetChaserSwitchMargin(float value) { _chaserSwitchMargin = value; }
    // The defender to mark a threat at `position`: an outfield player on its feet, not already marking,
    // whose current home lies within its wander radius of the position; the nearest one, earlier in
    // team order on a tie. Null when nobody qualifies.
    TeamPlayer* GetClosestPlayerToThreat(const engine::Vec3& position) const;
    // The opponents worth marking, in their team order: outfield players that nobody marks yet, other
    // than the one on the ball.
    std::vector<TeamPlayer*> GetThreateningPlayers() const;

    // --- home positions and placement ---

    // Pushes the current home positions up with the ball, when the attack tactic's push-forward draw
    // says so: defending points with the ball at the own goal, attacking points once it is a pitch
    // length (over the push-ahead ratio) away.
    void MovePlayersUpField();
    // Drops the current home positions back as the ball moves away from the opponent's goal.
    void MovePlayersDownField();
    // The set-piece form: blends by the position of `refPosition` with a given pitch length and factor.
    void MovePlayersUpField(float lengthPitch, float pushUpFieldFactor, const engine::Vec3& refPosition);
    // Puts every player on the ground at `ratio` of the way from its defending to its attacking point
    // (clamped to [0, 1]), facing `lookAtPosition`. Current home positions stay where they are.
    void PlaceEveryPlayerAtHomePosition(float ratio, const engine::Vec3& lookAtPosition);

    // --- instructions to players ---

    // Hands every opponent worth marking, nearest the own goal first, to the closest free defender.
    void TriggerPlayersToPickOutThreats();
    // Sends the outfield players near the ball to free support spots around the player on it; the
    // ones far from it are told that there is no spot for them.
    void TriggerPlayersToSupportAttacker();
    // While the team has the ball in open play: each player near the ball goes to the free support
    // spot with the most open space ahead of the ball in his own channel, or is told there is none.
    void SendSupportersInOpenPlay();

    // --- score ---
    void OnTeamScoredAGoal();
    void OnOppScoredAGoal();

    // --- raisers ---
    void Invoke_OnGoalKeeperGainedBallControl();
    void Invoke_OnOppFinishedInit();
    void Invoke_OnMessagedToTakeGoalKick();
    void Invoke_OnMessagedToTakeCornerKick();
    void Invoke_OnMessagedToTakeKickOff();
    void Invoke_OnMessagedToStop();
    void Invoke_OnLostPossession();
    void Invoke_OnMessagedToTakeKThrowIn(engine::Vec3 position);
    void Invoke_OnGainPossession(Player* player);
    void Invoke_OnBallLaunched(float flightTime, float velocity, engine::Vec3 initial, engine::Vec3 target);
    // A player started chasing: when somebody else is closer to the ball, the chaser is called off and
    // the closer one sent instead.
    void Invoke_OnPlayerChaseBall(Player* chasingPlayer);

private:
    enum class Blend { DefendingToAttacking, AttackingToDefending };
    // Writes every current home position at t of the way between the player's two points, in the
    // given direction; t is clamped to [0, 1].
    void BlendCurrentHomePositions(Blend blend, float t);

    float _aiUpdateFrequency = 0.5f;
    float _tightPressFrequency = 0.5f;
    float _distancePassMax = 15.0f;
    float _distancePassMin = 5.0f;
    float _distanceShotValidMax = 30.0f;
    float _distanceTendGoal = 3.0f;
    float _chaserSwitchMargin = 0.0f;
    float _distanceThreatMax = 1.0f;
    float _distanceThreatMin = 5.0f;
    float _distanceThreatTrack = 1.0f;
    float _distanceWonderMax = 15.0f;
    float _velocityLongPassArrive = 15.0f;
    float _velocityShortPassArrive = 15.0f;
    float _velocityShotArrive = 30.0f;
    float _diveSpeed = 4.0f;
    float _jogSpeed = 4.0f;
    float _jumpDistance = 1.0f;
    float _jumpHeight = 0.5f;
    float _power = 30.0f;
    float _reach = 0.5f;
    float _speed = 3.5f;

    bool _isUserControlled = false;
    engine::Ref<class CornerGoalKickTriggers> _cornerGoalKickTriggers;
    engine::Ref<class Goal> _goal;
    struct PitchRegions _pitchRegions;
    engine::Ref<Team> _opponent;
    engine::Ref<engine::Transform> _leftSideCornerKickSpot;
    engine::Ref<engine::Transform> _rightSideCornerKickSpot;
    engine::Ref<engine::Transform> _leftSideGoalKickSpot;
    engine::Ref<engine::Transform> _rightSideGoalKickSpot;
    engine::Ref<engine::Transform> _pitchCenterSpot;
    engine::Ref<engine::Transform> _kickOffRefDirection;
    engine::Ref<engine::GameObject> _playerSupportSpots;
    engine::Ref<engine::Transform> _rootFormations;
    engine::Ref<engine::Transform> _rootPlayers;

    std::shared_ptr<InGameTeamDto> _teamData;
    engine::Ref<class Formation> _formation;
};
