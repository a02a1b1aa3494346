/*
 * Steers one side as a whole by choosing players and telling them through events, while their own
 * states do the acting. Home positions are blended between a defending and an attacking place, and
 * the result limits who may mark a threat or support an attack. Events can change player states
 * and the controlling player while they run, so selections are taken beforehand or checked again
 * inside the loops. Many queries return null when nobody fits, and callers here then leave things
 * as they are.
 */
#include "match/entities/Team.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/ActionUtility.h"
#include "common/PlayerTypes.h"
#include "engine/core/Random.h"
#include "game/data/Formation.h"
#include "game/data/InGameTeamDto.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/infield/PickOutThreatMainState.h"
#include "match/ai/infield/TackledMainState.h"
#include "match/ai/team/TeamFSM.h"
#include "match/entities/Ball.h"
#include "match/entities/CornerGoalKickTriggers.h"
#include "match/entities/Goal.h"
#include "match/entities/Pitch.h"
#include "match/entities/Player.h"
#include "match/entities/SupportSpot.h"

namespace {

// Clamps a blend factor to [0, 1]. A factor that is not a number (a zero pitch length with the ball on
// the reference line) counts as 0, so home positions never become NaN.
float ClampBlend(float t) {
    // Written as a negation because every comparison with NaN is false; testing t <= 0 instead
    // would let NaN through.
    if (!(t > 0.0f)) return 0.0f;
    return t > 1.0f ? 1.0f : t;
}

bool IsInField(const Player& player) { return player.PlayerType() == PlayerTypes::InFieldPlayer; }

template <typename State>
bool IsInState(const Player& player) {
    // A player without an in-field machine counts as being in none of its states.
    const InFieldPlayerFSM* fsm = player.InFieldPlayerFSM();
    return fsm && fsm->IsCurrentState<State>();
}

// Depth along the goal's own z axis, so the same sum serves both ends of the pitch. The goal must
// not be null.
float LocalZIn(const Goal* goal, const engine::Vec3& position) {
    return goal->transform().InverseTransformPoint(position).z;
}

} // namespace

void Team::Init(float aiUpdateFrequency, float tightPressFrequency, float distancePassMax, float distancePassMin,
                float distanceShotValidMax, float distanceTendGoal, float distanceThreatMax, float distanceThreatMin,
                float distanceThreatTrack, float distanceWonderMax, float velocityLongPassArrive,
                float velocityShortPassArrive, float velocityShotArrive, float diveSpeed, float jogSpeed,
                float jumpDistance, float jumpHeight, float power, float reach, float speed,
                std::shared_ptr<InGameTeamDto> teamData) {
    _aiUpdateFrequency = aiUpdateFrequency;
    _tightPressFrequency = tightPressFrequency;
    _distancePassMax = distancePassMax;
    _distancePassMin = distancePassMin;
    _distanceShotValidMax = distanceShotValidMax;
    _distanceTendGoal = distanceTendGoal;
    _distanceThreatMax = distanceThreatMax;
    _distanceThreatMin = distanceThreatMin;
    _distanceThreatTrack = distanceThreatTrack;
    _distanceWonderMax = distanceWonderMax;
    _velocityLongPassArrive = velocityLongPassArrive;
    _velocityShortPassArrive = velocityShortPassArrive;
    _velocityShotArrive = velocityShotArrive;
    _diveSpeed = diveSpeed;
    _jogSpeed = jogSpeed;
    _jumpDistance = jumpDistance;
    _jumpHeight = jumpHeight;
    _power = power;
    _reach = reach;
    _speed = speed;
    // May be null; the tactic-driven moves test for that and then leave home positions alone.
    _teamData = std::move(teamData);
}

void Team::Awake() {
    FSM = GetComponent<TeamFSM>();
    // Only the starting value: from here on each goal decides who kicks off next.
    HasKickOff = HasInitialKickOff;
}

void Team::SetCornerGoalKickTriggers(class CornerGoalKickTriggers* value) { _cornerGoalKickTriggers = value; }
void Team::SetGoal(class Goal* value) { _goal = value; }
void Team::SetFormation(class Formation* value) { _formation = value; }

// --- queries ---

Player* Team::GoalKeeper() const {
    for (const auto& teamPlayer : Players)
        if (teamPlayer->Player && teamPlayer->Player->PlayerType() == PlayerTypes::Goalkeeper)
            return teamPlayer->Player;
    return nullptr;
}

// The null test comes first because GoalKeeper returns null for a side without one, and null would
// then match null.
bool Team::IsGoalKeeper(const Player* player) const { return player && GoalKeeper() == player; }

// Goalkeepers and tackled players are passed over, so the result is null when no in-field player
// is on his feet. A returned entry always has a player, which callers rely on.
TeamPlayer* Team::GetClosestPlayerToPoint(const engine::Vec3& position) const {
    TeamPlayer* closest = nullptr;
    float closestDistance = 0.0f;
    for (const auto& teamPlayer : Players) {
        const Player* player = teamPlayer->Player;
        if (!player || !IsInField(*player) || IsInState<infield::TackledMainState>(*player)) continue;
        const float distance = engine::Vector3::Distance(player->Position(), position);
        // Strictly nearer only, so the earlier player keeps a tie.
        if (!closest || distance < closestDistance) {
            closest = teamPlayer.get();
            closestDistance = distance;
        }
    }
    return closest;
}

// Damps switching when two players are about equally near the ball. With a margin of 1 and the
// closest at 5, a chaser at 5.5 keeps the job, while one at 6.5 loses it.
TeamPlayer* Team::KeepChaserUnlessClearlyCloser(TeamPlayer* current, TeamPlayer* closest,
                                               const engine::Vec3& position) const {
    // A margin of zero or less turns the damping off, and with no current chaser there is nobody
    // to favour.
    if (_chaserSwitchMargin <= 0.0f || !current || !closest || current == closest) return closest;
    const Player* chaser = current->Player;
    // A tackled chaser gets no benefit from the margin, however near he lies to the ball.
    if (!chaser || IsInState<infield::TackledMainState>(*chaser)) return closest;
    const float chaserDistance = engine::Vector3::Distance(chaser->Position(), position);
    const float closestDistance = engine::Vector3::Distance(closest->Player->Position(), position);
    return chaserDistance <= closestDistance + _chaserSwitchMargin ? current : closest;
}

TeamPlayer* Team::GetClosestPlayerToThreat(const engine::Vec3& position) const {
    TeamPlayer* closest = nullptr;
    float closestDistance = 0.0f;
    for (const auto& teamPlayer : Players) {
        const Player* player = teamPlayer->Player;
        if (!player || !IsInField(*player)) continue;
        // A player already marking somebody is left out, so one defender is not sent after two
        // threats.
        if (IsInState<infield::TackledMainState>(*player) || IsInState<infield::PickOutThreatMainState>(*player))
            continue;
        const engine::Vec3 home = teamPlayer->CurrentHomePosition->position();
        // Measured from his current home position, not from where he stands: a defender beside the
        // threat is still refused if following it would take him outside his wander distance.
        if (engine::Vector3::Distance(home, position) > player->DistanceMaxWonder()) continue;
        const float distance = engine::Vector3::Distance(player->Position(), position);
        if (!closest || distance < closestDistance) {
            closest = teamPlayer.get();
            closestDistance = distance;
        }
    }
    return closest;
}

// Lists opposing in-field players whom nobody has claimed yet. The one in control of the ball is
// left out, as he is not to be marked through this route. Without an opponent the list is empty.
std::vector<TeamPlayer*> Team::GetThreateningPlayers() const {
    std::vector<TeamPlayer*> threats;
    const Team* opponent = Opponent();
    if (!opponent) return threats;
    for (const auto& teamPlayer : opponent->Players) {
        const Player* player = teamPlayer->Player;
        if (!player || player->IsPickedOut(nullptr) || !IsInField(*player)) continue;
        if (player == opponent->ControllingPlayer) continue;
        threats.push_back(teamPlayer.get());
    }
    return threats;
}

// --- home positions and placement ---

void Team::BlendCurrentHomePositions(Blend blend, float t) {
    t = ClampBlend(t);
    for (const auto& teamPlayer : Players) {
        const bool up = blend == Blend::DefendingToAttacking;
        // Both ends are read from the defending and attacking places, never from the current one,
        // so repeated calls do not drift. Moving up from 0 to 10 with t at 0.25 gives 2.5.
        const engine::Vec3 from = (up ? teamPlayer->DefendingHomePosition : teamPlayer->AttackingHomePosition)->position();
        const engine::Vec3 to = (up ? teamPlayer->AttackingHomePosition : teamPlayer->DefendingHomePosition)->position();
        teamPlayer->CurrentHomePosition->SetPosition(from + (to - from) * t);
    }
}

void Team::MovePlayersUpField() {
    // One draw for the whole side: the team moves up together or not at all.
    const float r = engine::Random::value();
    if (!_teamData || !_teamData->AttackTactic()) return;
    const AttackTactic& tactic = *_teamData->AttackTactic();
    // With a frequency of 0.7, a draw of 0.8 leaves every home position where it was.
    if (r > tactic.PushForwardFrequency()) return;
    const float z = LocalZIn(Goal(), Ball::Instance()->transform().position());
    // The factor grows as the ball moves away from the own goal: a depth of 60 on a pitch of 120
    // with a ratio of 1.2 gives 0.6. Values past 1 are clamped in the blend.
    BlendCurrentHomePositions(Blend::DefendingToAttacking, z / Pitch::Instance()->Length() * tactic.PushAheadRatio());
}

void Team::MovePlayersDownField() {
    if (!_teamData || !_teamData->DefendTactic()) return;
    // Measured from the opponents' goal, so the factor grows as the ball nears the own goal and
    // pulls the side back. The opponent must be set.
    const float z = LocalZIn(Opponent()->Goal(), Ball::Instance()->transform().position());
    BlendCurrentHomePositions(Blend::AttackingToDefending,
                              z / Pitch::Instance()->Length() * _teamData->DefendTactic()->PushBackRatio());
}

// The same upward blend without tactics or a random draw: the caller supplies the length, the
// factor and the reference point, and it takes effect on every call.
void Team::MovePlayersUpField(float lengthPitch, float pushUpFieldFactor, const engine::Vec3& refPosition) {
    const float z = LocalZIn(Goal(), refPosition);
    BlendCurrentHomePositions(Blend::DefendingToAttacking, z / lengthPitch * pushUpFieldFactor);
}

void Team::PlaceEveryPlayerAtHomePosition(float ratio, const engine::Vec3& lookAtPosition) {
    const float t = ClampBlend(ratio);
    for (const auto& teamPlayer : Players) {
        const engine::Vec3 defending = teamPlayer->DefendingHomePosition->position();
        const engine::Vec3 attacking = teamPlayer->AttackingHomePosition->position();
        Player* player = teamPlayer->Player;
        // Moves the players themselves and leaves CurrentHomePosition untouched. The move must
        // come before LookAt, since the direction to face depends on where the player stands.
        player->SetPosition(defending + (attacking - defending) * t);
        player->transform().LookAt(lookAtPosition);
    }
}

// --- instructions to players ---

void Team::TriggerPlayersToPickOutThreats() {
    std::vector<TeamPlayer*> threats = GetThreateningPlayers();
    const engine::Vec3 goalPosition = Goal()->Position();
    // Threats nearest the own goal get first choice of marker, because each marker sent is no
    // longer available for the rest. Equal distances keep their list order.
    std::stable_sort(threats.begin(), threats.end(), [&](const TeamPlayer* a, const TeamPlayer* b) {
        return engine::Vector3::Distance(a->Player->Position(), goalPosition) <
               engine::Vector3::Distance(b->Player->Position(), goalPosition);
    });
    for (TeamPlayer* threat : threats) {
        // The marker's machine changes while the event runs, so it is passed over for later threats.
        if (TeamPlayer* marker = GetClosestPlayerToThreat(threat->Player->Position()))
            ActionUtility::Invoke_Action(threat->Player, marker->Player->OnTrackThreat);
    }
}

// Sends each in-field player without the ball either to a support spot or word that there is none
// for him. A candidate for whom no spot passes the tests gets no event at all.
void Team::TriggerPlayersToSupportAttacker() {
    // Taken before any event runs: an answer may change who controls the ball.
    std::vector<TeamPlayer*> candidates;
    candidates.reserve(Players.size());
    for (const auto& teamPlayer : Players) {
        const Player* player = teamPlayer->Player;
        if (player && IsInField(*player) && player != ControllingPlayer) candidates.push_back(teamPlayer.get());
    }

    const engine::Vec3 ballPosition = Ball::Instance()->Position();
    for (TeamPlayer* candidate : candidates) {
        Player* player = candidate->Player;
        const engine::Vec3 home = candidate->CurrentHomePosition->position();
        // The controlling player is read again for every candidate because an earlier event may
        // have cleared him, and this test also guards the use of him below. A home farther from
        // the ball than the maximum pass distance rules the candidate out.
        if (!ControllingPlayer || engine::Vector3::Distance(ballPosition, home) > player->DistancePassMax()) {
            ActionUtility::Invoke_Action(player->OnNoSupportSpotFound);
            continue;
        }
        // Looked up for each candidate, as an answer may switch the spots off.
        engine::GameObject* spotsRoot = PlayerSupportSpots();
        if (!spotsRoot) continue;
        const engine::Vec3 from = ControllingPlayer->Position();
        for (SupportSpot* spot : spotsRoot->GetComponentsInChildren<SupportSpot>()) {
            const engine::Vec3 spotPosition = spot->Position();
            // Passing the candidate keeps a spot he already holds open to him; only spots held by
            // others are skipped.
            if (spot->IsPickedOut(player)) continue;
            if (!player->IsPositionWithinWanderRadius(spotPosition)) continue;
            // Keeps supporters spread out: a spot is refused if another team-mate stands within
            // the minimum pass distance of it.
            if (player->IsTeamMemberWithinMinPassDistance(spotPosition)) continue;
            float ballTime = 0.0f;
            float kickPower = 0.0f;
            // Asks whether the ball could be passed from the controlling player to the spot. The
            // time and power it returns are needed only for the call.
            if (!player->CanMakeShortPass(from, spotPosition, nullptr, ballTime, kickPower, true, true)) continue;
            ActionUtility::Invoke_Action(ControllingPlayer, spot, player->OnGoToSupportSpot);
            // The first spot that fits is taken, not the best one, so the order of the spots
            // decides. Stopping here also keeps the candidate from being sent to a second.
            break;
        }
    }
}

// --- score ---

void Team::OnTeamScoredAGoal() {
    // The side that concedes restarts play, so scoring gives the kick-off up and OnOppScoredAGoal
    // claims it.
    HasKickOff = false;
    ++Goals;
}

void Team::OnOppScoredAGoal() { HasKickOff = true; }

// --- raisers ---

void Team::Invoke_OnGoalKeeperGainedBallControl() { ActionUtility::Invoke_Action(OnGoalKeeperGainedBallControl); }
void Team::Invoke_OnOppFinishedInit() { ActionUtility::Invoke_Action(OnOppFinishedInit); }
void Team::Invoke_OnMessagedToTakeGoalKick() { ActionUtility::Invoke_Action(OnMessagedToTakeGoalKick); }
void Team::Invoke_OnMessagedToTakeCornerKick() { ActionUtility::Invoke_Action(OnMessagedToTakeCornerKick); }
void Team::Invoke_OnMessagedToTakeKickOff() { ActionUtility::Invoke_Action(OnMessagedToTakeKickOff); }
void Team::Invoke_OnMessagedToStop() { ActionUtility::Invoke_Action(OnMessagedToStop); }
void Team::Invoke_OnLostPossession() { ActionUtility::Invoke_Action(OnLostPossession); }

void Team::Invoke_OnMessagedToTakeKThrowIn(engine::Vec3 position) {
    // Stored before the event is raised, so that listeners can already read where the throw-in is
    // taken.
    CachedBallPosition = position;
    ActionUtility::Invoke_Action(OnMessagedToTakeThrowIn);
}

void Team::Invoke_OnGainPossession(Player* player) {
    // Set first, so that listeners find the new controlling player in place.
    ControllingPlayer = player;
    ActionUtility::Invoke_Action(OnGainPossession);
}

void Team::Invoke_OnBallLaunched(float flightTime, float velocity, engine::Vec3 initial, engine::Vec3 target) {
    ActionUtility::Invoke_Action(flightTime, velocity, initial, target, OnBallLaunched);
}

// Called for a player going after the ball, and hands the chase over if somebody else should have
// it. A chaser who is not in this team's list gets no margin, so the closest player wins outright.
void Team::Invoke_OnPlayerChaseBall(Player* chasingPlayer) {
    const engine::Vec3 ball = Ball::Instance()->NormalizedPosition();
    TeamPlayer* chasing = nullptr;
    for (const auto& teamPlayer : Players)
        if (teamPlayer->Player == chasingPlayer) chasing = teamPlayer.get();
    TeamPlayer* closest = KeepChaserUnlessClearlyCloser(chasing, GetClosestPlayerToPoint(ball), ball);
    // Nobody on his feet to send instead: the chaser carries on.
    if (!closest || closest->Player == chasingPlayer) return;
    // The old chaser is released before the new one is called up. With no chaser given, only the
    // new one is told.
    if (chasingPlayer) chasingPlayer->Invoke_OnIsNoLongerTheClosestPlayerToBall();
    closest->Player->Invoke_OnBecameTheClosestPlayerToBall();
}
