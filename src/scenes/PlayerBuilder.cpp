/*
 * Assembles one footballer from a PlayerSpec and wires his parts into the Player component. Build
 * creates the root object with its colliders, movement and state machine, then the model, then the
 * ball and camera points, and last the labels, handing them to Player through setters or fields as
 * it goes. Parentage decides what moves together: children of the model root follow the model,
 * while children of the player object follow only the body. The object is left at its parent's
 * origin, so the caller places it.
 */
#include "scenes/PlayerBuilder.h"

#include "common/PlayerTypes.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/entities/BallReference.h"
#include "match/entities/Player.h"
#include "match/entities/PlayerAnimationEvents.h"
#include "match/entities/PlayerInfoWidget.h"
#include "match/entities/PlayerMeshRenderer.h"
#include "match/entities/RPGMovement.h"
#include "match/entities/SupportSpot.h"
#include "national/NationalKeys.h"
#include "national/PlayerNameInfoWidget.h"
#include "scenes/BallBuilder.h"
#include "scenes/GameLayers.h"
#include "scenes/MatchSceneLayout.h"
#include "scenes/MatchSceneNames.h"
#include "scenes/SceneBuildTools.h"

namespace L = MatchSceneLayout;
namespace N = MatchSceneNames;

namespace {

PlayerMeshRenderer* Mesh(const char* name, engine::Transform& parent, std::size_t materials = 1) {
    return scenebuild::Child(name, &parent, {0, 0, 0}, 0.0f, GameLayers::Player)
        ->AddComponent<PlayerMeshRenderer>(materials);
}

// Adds a label at the given height above the player's origin and hides it by switching off its
// object; the returned pointer still reaches it. The type defaults to the plain widget, and the
// name label asks for its own class to get at its extra fields.
template <typename W = PlayerInfoWidget>
W* Widget(const char* name, engine::Transform& player, float height) {
    engine::GameObject* object = scenebuild::Child(name, &player, {0.0f, height, 0.0f});
    auto* widget = object->AddComponent<W>();
    object->SetActive(false);
    return widget;
}

// The shirt number of "InFieldPlayer (n)" as the roster position text "n"; empty for the goalkeeper.
std::string RosterPosition(const PlayerSpec& spec) {
    static const std::string prefix = "InFieldPlayer (";
    // The length test guards the unsigned subtraction below, which would wrap for a short name. It
    // also rejects empty brackets: the prefix has 15 characters, so "InFieldPlayer ()" with 16
    // yields an empty text.
    if (spec.goalkeeper || spec.name.size() <= prefix.size() + 1 || spec.name.compare(0, prefix.size(), prefix) != 0)
        return {};
    // Drops the prefix and the last character: "InFieldPlayer (10)" has 18 characters, so 18 - 15
    // - 1 = 2 are taken, giving "10".
    return spec.name.substr(prefix.size(), spec.name.size() - prefix.size() - 1);
}

void AddBody(engine::GameObject& object) {
    auto* controller = object.AddComponent<engine::CharacterController>();
    controller->SetRadius(L::PlayerRadius);
    controller->SetHeight(L::PlayerHeight);
    // Raised by half its height so that the bottom of the capsule, not its middle, sits at the
    // object's origin.
    controller->SetCenter({0.0f, L::PlayerHeight / 2.0f, 0.0f});
    controller->SetStepOffset(L::PlayerStepOffset);
    controller->SetSkinWidth(L::PlayerSkinWidth);

    // On the player's own object, so the Player hears the ball come in.
    auto* touch = object.AddComponent<engine::CapsuleCollider>();
    // A trigger reports overlaps without pushing, so the ball can enter this volume without
    // bouncing off it.
    touch->SetIsTrigger(true);
    touch->SetDirection(1);
    touch->SetRadius(L::BallTouchRadius);
    touch->SetHeight(L::BallTouchHeight);
    touch->SetCenter({0.0f, L::BallTouchHeight / 2.0f, 0.0f});
}

} // namespace

Player* PlayerBuilder::Build(engine::Transform& rootPlayers, const PlayerSpec& spec) {
    engine::GameObject* object = scenebuild::Child(spec.name, &rootPlayers, {0, 0, 0}, 0.0f, GameLayers::Player);
    object->tag = spec.goalkeeper ? GameTags::Goalkeeper : GameTags::Player;
    engine::Transform& self = object->transform();

    AddBody(*object);
    object->AddComponent<RPGMovement>();
    object->AddComponent<SupportSpot>();
    Player* player = object->AddComponent<Player>();
    // The machine, the tag and the player type all follow the same flag and must agree.
    if (spec.goalkeeper) object->AddComponent<GoalKeeperFSM>();
    else object->AddComponent<InFieldPlayerFSM>();

    player->SetPlayerType(spec.goalkeeper ? PlayerTypes::Goalkeeper : PlayerTypes::InFieldPlayer);
    if (spec.goalkeeper) player->SetTendGoalSpeed(L::GoalKeeperTendGoalSpeed);
    player->hangiTakim = spec.side;
    player->SetIsUserControlled(spec.userControlled);

    // The model: what the animator poses and a diving goalkeeper lifts.
    engine::GameObject* model = scenebuild::Child(N::Model, &self, {0, 0, 0}, 0.0f, GameLayers::Player);
    engine::Transform& modelRoot = model->transform();
    player->SetModelRoot(&modelRoot);
    player->SetAnimator(model->AddComponent<engine::Animator>(spec.controller));
    // The relay sits on the model beside the animator, so it needs this link back to the Player on
    // the parent object.
    model->AddComponent<PlayerAnimationEvents>()->Owner = player;
    player->oyuncuMaterial = Mesh(N::Body, modelRoot, static_cast<std::size_t>(L::BodyMaterialCount));
    player->SetKitMesh(Mesh(N::Kit, modelRoot));
    player->SetGlovesMesh(Mesh(N::Gloves, modelRoot));
    // Hung under the player rather than the model, so poses and dives leave the marker alone.
    player->SetRadarItem(Mesh(N::RadarItem, self));

    // The hands move with the model; the other points stay with the body.
    player->SetBallLeftHand(scenebuild::Point("BallLeftHand", &modelRoot, L::LeftHandPoint));
    player->SetBallRightHand(scenebuild::Point("BallRightHand", &modelRoot, L::RightHandPoint));
    player->SetBallDropKickPosition(scenebuild::Point("BallDropKickPosition", &self, L::BallDropKickPoint));
    player->SetBallFrontPosition(scenebuild::Point("BallFrontPosition", &self, L::BallFrontPoint));
    player->SetBallTopPosition(scenebuild::Point("BallTopPosition", &self, L::BallTopPoint));

    engine::GameObject* reference = scenebuild::Child("BallReference", &self, L::BallFrontPoint);
    auto* ballReference = reference->AddComponent<BallReference>();
    ballReference->SetBallIkTargets(BallBuilder::BuildIkTargets(reference->transform()));
    player->SetBallReference(ballReference);

    player->bakis = scenebuild::Point("CameraLookFrom", &self, L::CameraLookFromPoint);
    player->hedef = scenebuild::Point("CameraLookAt", &self, L::CameraLookAtPoint);

    player->SetPlayerControlInfoWidget(Widget("PlayerControlInfo", self, L::InfoWidgetHeights[0]));
    player->SetPlayerDirectionInfoWidget(Widget("PlayerDirectionInfo", self, L::InfoWidgetHeights[1]));
    player->SetPlayerHealthInfoWidget(Widget("PlayerHealthInfo", self, L::InfoWidgetHeights[2]));
    auto* nameLabel = Widget<PlayerNameInfoWidget>("PlayerNameInfo", self, L::InfoWidgetHeights[3]);
    // Side 1 reads the second selected team; any other value falls back to the first.
    nameLabel->hangiTakim = spec.side == 1 ? NationalKeys::SelectedTeam2 : NationalKeys::SelectedTeam1;
    nameLabel->numara = RosterPosition(spec);
    nameLabel->isimler = spec.rosters;
    player->SetPlayerNameInfoWidget(nameLabel);
    return player;
}
