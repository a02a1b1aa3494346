/*
 * Sets a player up, turns his tuning into movement figures and raises his match events. Awake
 * finds the components and tints the kit. The long Init starts the state machines and stores base
 * figures beside the factors from the player's record; the short Init then multiplies the two in
 * place, so it must follow the long one and run once for each. The Invoke_ methods raise the
 * events, a few of them changing possession or speed first, and contacts with the ball record the
 * last player to touch it.
 */
#include "match/entities/Player.h"

#include "common/ActionUtility.h"
#include "common/Globals.h"
#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/InGameKitDto.h"
#include "game/data/InGamePlayerDto.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/infield/TackleMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/PlayerInfoWidget.h"
#include "match/entities/PlayerKitColours.h"
#include "match/entities/PlayerMeshRenderer.h"
#include "match/entities/RPGMovement.h"
#include "match/entities/SupportSpot.h"

using engine::Vec3;

namespace {

// Steering speed a computer player falls back to when he takes the ball or his team loses it, and the
// speed the away side starts with.
constexpr float kBaseSteeringSpeed = 4.0f;
// The body's kit-coloured material slots.
constexpr std::size_t kFirstTintedMaterial = 1;
// Inclusive, so slots 1 to 7 are tinted and slot 0 keeps its own colour.
constexpr std::size_t kLastTintedMaterial = 7;
constexpr const char* kGoalkeeperTag = "kaleci";
constexpr const char* kBallTag = "Ball";
// hangiTakim 0 reads its kit name from "kit2" and hangiTakim 1 from "kit1".
constexpr const char* kHomeKitKey = "kit2";
constexpr const char* kAwayKitKey = "kit1";
constexpr const char* kBlueKit = "BlueKit";
constexpr const char* kRedKit = "RedKit";

// The shirt number in an object name "InFieldPlayer (n)", n from 1 to 10; 0 for any other name.
int InFieldShirtNumber(const std::string& name) {
    static const std::string prefix = "InFieldPlayer (";
    // The prefix has 15 characters and needs at least one digit and the bracket after it, so the
    // shortest name accepted is 17 long.
    if (name.size() < prefix.size() + 2 || name.compare(0, prefix.size(), prefix) != 0 || name.back() != ')')
        return 0;
    // Takes what stands between the brackets: "InFieldPlayer (10)" has 18 characters, and 18 - 15
    // - 1 leaves the two digits "10".
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 1);
    if (digits.empty() || digits.size() > 2) return 0;
    int number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + (c - '0');
    }
    // Refuses "07", so each number has just one spelling.
    if (digits.size() == 2 && digits[0] == '0') return 0;
    // "0" and 11 to 99 get through the digit checks and are turned into 0 here.
    return number >= 1 && number <= 10 ? number : 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------- creation

void Player::Awake() {
    ResolveComponents();
    const int eighteenAreaLayer = engine::LayerMask::NameToLayer(Globals::EighteenAreaLayerMask);
    // A negative layer means the name is unknown. Shifting by it would be undefined, so the mask
    // becomes 0 and matches no layer; layer 9, for example, gives 512.
    _eighteenAreaLayerMask = eighteenAreaLayer >= 0 ? 1 << eighteenAreaLayer : 0;
    if (_playerType == PlayerTypes::InFieldPlayer && _glovesMesh) _glovesMesh->SetEnabled(false);
    // hangiTakim must be set before the player comes alive, since the speed and the kit colours
    // are chosen from it here.
    if (hangiTakim == 1) RPGMovement()->Speed = kBaseSteeringSpeed;
    // Both names are read before the goalkeeper test because ApplyRadarColour needs them for
    // goalkeepers too.
    renkRakip = engine::PlayerPrefs::GetString(kAwayKitKey);
    renkEv = engine::PlayerPrefs::GetString(kHomeKitKey);
    if (!CompareTag(kGoalkeeperTag)) {
        const std::string& kitName = hangiTakim == 1 ? renkRakip : renkEv;
        // Any other hangiTakim, or a kit name without a tint, leaves the materials as they are.
        if (hangiTakim == 0 || hangiTakim == 1)
            if (const auto tint = PlayerKitColours::KitTint(kitName, hangiTakim)) renkYukle(*tint);
    }
}

void Player::Start() {
    // Pieces added to the object after the player came alive are picked up here.
    ResolveComponents();
}

// Looks up only what is still unset, so Awake, Start and the long Init can all call it and a
// component once found is kept.
void Player::ResolveComponents() {
    if (!_goalKeeperFSM) _goalKeeperFSM = GetComponent<class GoalKeeperFSM>();
    if (!_inFieldPlayerFSM) _inFieldPlayerFSM = GetComponent<class InFieldPlayerFSM>();
    if (!_rpgMovement) _rpgMovement = GetComponent<class RPGMovement>();
    if (!_supportSpot) _supportSpot = GetComponent<class SupportSpot>();
    // Radius and height are copied values with no null state to test, so a flag tells whether they
    // have been taken.
    if (!_hasController) {
        if (auto* controller = GetComponent<engine::CharacterController>()) {
            _radius = controller->radius();
            Height = controller->height();
            _hasController = true;
        }
    }
}

// Unlike ResolveComponents, this adds the component when there is none, which is why callers here
// use the result without a null check.
class RPGMovement* Player::RPGMovement() {
    if (!_rpgMovement) _rpgMovement = GetComponent<class RPGMovement>();
    if (!_rpgMovement) _rpgMovement = gameObject().AddComponent<class RPGMovement>();
    return _rpgMovement;
}

// ---------------------------------------------------------------------------------------------- initialisation

void Player::Init(float aiUpdateFrequency, float distancePassMax, float distancePassMin, float distanceShotValidMax,
                  float distanceTendGoal, float distanceThreatMax, float distanceThreatMin, float distanceThreatTrack,
                  float distanceWonderMax, float velocityLongPassArrive, float velocityShortPassArrive,
                  float velocityShotArrive, float diveDistance, float diveSpeed, float jogSpeed, float jumpHeight,
                  float forwardRunFrequency, float longBallFrequency, float tightPressFrequency, float power,
                  float reach, float speed, const ::PitchRegions& pitchRegion,
                  const std::shared_ptr<InGameKitDto>& kit, const std::shared_ptr<InGamePlayerDto>& playerDto,
                  ::Team* team) {
    ResolveComponents();
    // Each machine gets its update frequency before its manual updates start; a player lacking one
    // of them simply skips it.
    if (_inFieldPlayerFSM) {
        _inFieldPlayerFSM->SetManualUpdateFrequency(aiUpdateFrequency);
        _inFieldPlayerFSM->StartManualExecute();
    }
    if (_goalKeeperFSM) {
        _goalKeeperFSM->SetManualUpdateFrequency(aiUpdateFrequency);
        _goalKeeperFSM->StartManualExecute();
    }

    _ballShotArriveVelocity = velocityShotArrive;
    ActuaDiveDistance = diveDistance;
    ActualDiveSpeed = diveSpeed;
    _distanceMaxWonder = distanceWonderMax;
    _distancePassMax = distancePassMax;
    ActualJogSpeed = jogSpeed;
    _distancePassMin = distancePassMin;
    _distanceShotMaxValid = distanceShotValidMax;
    _tendGoalDistance = distanceTendGoal;
    _ballLongPassArriveVelocity = velocityLongPassArrive;
    _ballShortPassArriveVelocity = velocityShortPassArrive;
    _threatTrackDistance = distanceThreatTrack;
    _distanceThreatMax = distanceThreatMax;
    _distanceThreatMin = distanceThreatMin;
    ActuaJumpHeight = jumpHeight;
    ActualPower = power;
    ActualReach = reach;

    const float recordSpeed = playerDto ? playerDto->Speed() : 0.0f;
    // For now this holds only the margin over jogging, scaled by the record; the short Init adds
    // the jog speed back. Speed 7, jog 4 and a record of 0.8 give 3 * 0.8 = 2.4 here and 6.4 in
    // the end. Without a record the margin is 0 and sprinting equals jogging.
    ActualSprintSpeed = (speed - jogSpeed) * recordSpeed;
    ForwardRunFrequency = forwardRunFrequency;
    LongBallFrequency = longBallFrequency;
    _tightPressFrequency = tightPressFrequency;

    // Without a record the factors keep the values they had, and the short Init multiplies by
    // those.
    if (playerDto) {
        _accuracy = playerDto->Accuracy();
        _canJoinCornerKick = playerDto->CanJoinCornerKick();
        _diveSpeed = playerDto->DiveSpeed();
        _goalKeeping = playerDto->GoalKeeping();
        _diveDistance = playerDto->DiveDistance();
        _jumpHeight = playerDto->JumpHeight();
        _power = playerDto->Power();
        _speed = playerDto->Speed();
        _reach = playerDto->Reach();
        _tackling = playerDto->Tackling();
    }

    if (kit) ApplyKitTexture(*kit);
    // Relies on the kit names read in Awake.
    ApplyRadarColour();

    _pitchRegion = pitchRegion;
    _team = team;
    // A player who is no faster sprinting than jogging animates as a jogger.
    SprintAnimatorValue = ActualSprintSpeed != 0.0f ? 0.5f + 0.5f * (speed - jogSpeed) / ActualSprintSpeed : 0.5f;

    if (_playerNameInfoWidget) {
        const std::string number = playerDto ? playerDto->KitNumber() : std::string{};
        const std::string kitName = playerDto ? playerDto->KitName() : std::string{};
        _playerNameInfoWidget->Init(number + ". " + kitName);
        // The label is filled in now but stays out of sight until something shows it.
        _playerNameInfoWidget->Hide();
    }
}

void Player::Init() {
    // Scales the base figures in place: a base power of 20 with a factor of 0.9 becomes 18. A
    // second call without the long Init in between would scale the 18 again.
    ActualDiveSpeed *= _diveSpeed;
    ActuaDiveDistance *= _diveDistance;
    ActuaJumpHeight *= _jumpHeight;
    ActualPower *= _power;
    ActualReach *= 0.5f;
    // Built afresh from fields this method doesn't change, so it doesn't compound: 6 * 0.8 * 1.5 =
    // 7.2.
    ActualRotationSpeed = _rotationSpeed * _speed * 1.5f;
    // Completes the margin left by the long Init, and has to happen before the movement component
    // receives the sprint speed below.
    ActualSprintSpeed = ActualSprintSpeed + ActualJogSpeed;
    RPGMovement()->Init(_speed, ActualJogSpeed, ActualRotationSpeed, ActualSprintSpeed);
}

void Player::ApplyKitTexture(const InGameKitDto& kit) {
    if (!_kitMesh) return;
    // Goalkeepers take their own texture and never reach the numbered shirts.
    if (_playerType == PlayerTypes::Goalkeeper) {
        _kitMesh->material().mainTexture = kit.GoalKeeperKit();
        return;
    }
    // A copy, so swapping in a numbered shirt leaves the shared kit untouched.
    std::string texture = kit.InFieldPlayerKit();
    // The blue and the red kit carry a printed shirt per squad number.
    const int number = InFieldShirtNumber(name());
    Ball* ball = TheBall();
    if (number > 0 && ball) {
        // Shirt 1 uses entry 0 and shirt 10 entry 9. If the list is too short, the kit's plain
        // texture stays.
        const std::size_t index = static_cast<std::size_t>(number - 1);
        if (texture == kBlueKit && index < ball->maviler.size()) texture = ball->maviler[index];
        else if (texture == kRedKit && index < ball->kirmizilar.size()) texture = ball->kirmizilar[index];
    }
    _kitMesh->material().mainTexture = texture;
}

void Player::ApplyRadarColour() {
    if (!_radarItem || (hangiTakim != 0 && hangiTakim != 1)) return;
    const std::string& kitName = hangiTakim == 1 ? renkRakip : renkEv;
    // A kit name without a radar colour leaves the item's colour unchanged.
    if (const auto colour = PlayerKitColours::RadarColour(kitName)) _radarItem->material().color = *colour;
}

void Player::renkYukle(const engine::Color& colour) {
    if (!oyuncuMaterial) return;
    // The size test lets a mesh with fewer slots be tinted as far as it goes: with five materials,
    // slots 1 to 4 change.
    for (std::size_t slot = kFirstTintedMaterial; slot <= kLastTintedMaterial; ++slot)
        if (slot < oyuncuMaterial->materials.size()) oyuncuMaterial->materials[slot].color = colour;
}

// ---------------------------------------------------------------------------------------------- contacts

void Player::OnTriggerEnter(engine::Collider& other) {
    // The tag decides whether this was a ball, but the touch is written to the one TheBall()
    // returns.
    if (!other.CompareTag(kBallTag)) return;
    if (Ball* ball = TheBall()) ball->OwnerWithLastTouch = this;
}

void Player::OnCollisionEnter(const engine::Collision& collision) {
    // Solid contacts count as touches just like trigger contacts; a collision without an object is
    // ignored.
    if (!collision.gameObject || !collision.gameObject->CompareTag(kBallTag)) return;
    if (Ball* ball = TheBall()) ball->OwnerWithLastTouch = this;
}

// ---------------------------------------------------------------------------------------------- raisers

void Player::Invoke_OnBecameTheClosestPlayerToBall() { ActionUtility::Invoke_Action(OnBecameTheClosestPlayerToBall); }
void Player::Invoke_OnIsNoLongerTheClosestPlayerToBall() {
    ActionUtility::Invoke_Action(OnIsNoLongerClosestPlayerToBall);
}
// This and the other instructions below only raise their event; the player's own fields stay as
// they are.
void Player::Invoke_OnInstructedGoToHome() { ActionUtility::Invoke_Action(OnInstructedToGoToHome); }
void Player::Invoke_OnInstructedToWait() { ActionUtility::Invoke_Action(OnInstructedToWait); }
void Player::Invoke_OnInstructedToInteractWithBall() { ActionUtility::Invoke_Action(OnInstructedToInteractWithBall); }
void Player::Invoke_OnInstructedToTakeKickOff() { ActionUtility::Invoke_Action(OnInstructedToTakeKickOff); }
void Player::Invoke_OnInstructedToTakeThrowIn() { ActionUtility::Invoke_Action(OnInstructedToTakeThrowIn); }
void Player::Invoke_OnInstructedToTakeCornerKick() { ActionUtility::Invoke_Action(OnInstructedToTakeCornerKick); }
void Player::Invoke_OnInstructedToTakeGoalKick() { ActionUtility::Invoke_Action(OnInstructedToTakeGoalKick); }
void Player::Invoke_OnInstructedToSupportCornerKick() {
    ActionUtility::Invoke_Action(OnInstructedToSupportCornerKick);
}
void Player::Invoke_OnInstructedToDefendCornerKick() { ActionUtility::Invoke_Action(OnInstructedToDefendCornerKick); }
void Player::Invoke_OnInstructedToPutBallBackIntoPlay() {
    ActionUtility::Invoke_Action(OnInstructedToPutBallBackIntoPlay);
}

void Player::Invoke_OnTeamGainedPossession() {
    // Set before the event, so handlers already see the team in control.
    IsTeamInControl = true;
    ActionUtility::Invoke_Action(OnTeamGainedPossession);
}

void Player::Invoke_OnTeamLostControl() {
    // Only computer players drop back to the base speed; a user-controlled player keeps his. It
    // happens before the event, so a speed set by a handler stands.
    if (!_isUserControlled) RPGMovement()->Speed = kBaseSteeringSpeed;
    // Cleared first, so handlers no longer see the team in control.
    IsTeamInControl = false;
    ActionUtility::Invoke_Action(OnTeamLostControl);
}

void Player::Invoke_OnTackled() { ActionUtility::Invoke_Action(OnTackled); }
void Player::Invoke_OnKicked() { ActionUtility::Invoke_Action(OnKicked); }
void Player::Invoke_OnPunchBall() { ActionUtility::Invoke_Action(OnPunchBall); }
void Player::Invoke_OnShotTaken(const ::Shot& shot) { ActionUtility::Invoke_Action(shot, OnShotTaken); }

void Player::Invoke_OnControlBall() {
    // As on losing control, the speed is reset before handlers hear that the ball was taken.
    if (!_isUserControlled) RPGMovement()->Speed = kBaseSteeringSpeed;
    Player* self = this;
    ActionUtility::Invoke_Action(self, OnControlBall);
}

// ---------------------------------------------------------------------------------------------- kicking

void Player::StopTackling() {
    // Does nothing unless the infield machine is in its tackle state, so other movement isn't
    // interrupted. The state itself is not changed here.
    if (!_inFieldPlayerFSM || !_inFieldPlayerFSM->IsCurrentState<infield::TackleMainState>()) return;
    class RPGMovement* movement = RPGMovement();
    movement->SetSteeringOff();
    movement->SetTrackingOff();
    if (_animator) {
        // A trigger that was set but not yet consumed stays pending in the animator and could
        // start its transition later, so all three are cleared.
        _animator->ResetTrigger("ExitStartTackle");
        _animator->ResetTrigger("Idle");
        _animator->ResetTrigger("Tackle");
    }
}

// ---------------------------------------------------------------------------------------------- position

Vec3 Player::Position() const {
    // Height is dropped, so distances between players are measured along the ground: (3, 0.2, 5)
    // gives (3, 0, 5).
    const Vec3 position = transform().position();
    return Vec3{position.x, 0.0f, position.z};
}

// Whatever height is passed in, the player is placed at y = 0.
void Player::SetPosition(const Vec3& position) { transform().SetPosition(Vec3{position.x, 0.0f, position.z}); }

engine::Quat Player::Rotation() const { return transform().rotation(); }

void Player::SetRotation(const engine::Quat& rotation) { transform().SetRotation(rotation); }

std::string Player::ToString() const { return name() + " (Player)"; }

// ---------------------------------------------------------------------------------------------- start spots

void Player::baslangicaGec() {
    // Only the player being called is tested. A member with this name is still moved when a
    // teammate makes the call.
    if (name() == "InFieldPlayer (10)") return;
    // Minute 44 still uses the first set of spots; from 45 on the second is used.
    const bool firstHalf = MatchMinute() <= 44;
    for (Player* member : _teamMembers) {
        // One call moves all the infield members listed; empty entries and goalkeepers are passed
        // over.
        if (!member || member->PlayerType() != PlayerTypes::InFieldPlayer) continue;
        member->SetPosition(firstHalf ? member->baslangicPos1 : member->baslangicPos2);
    }
}
