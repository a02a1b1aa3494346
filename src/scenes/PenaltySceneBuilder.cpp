/*
 * Assembles the shoot-out scene from separate builders, each returning the component that later
 * ones need. The goal and the ball come before the goalkeeper, who holds pointers to both, and the
 * manager comes last because it takes the ball, goal, goalkeeper and kicker. Sounds are joined by
 * events: the ball's launch plays the kick, and the volume in the net plays the cheer. The
 * start-up check loads the same two animator controllers through the same helper as the build.
 */
#include "scenes/PenaltySceneBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/sounds/GameSounds.h"
#include "match/entities/GoalMouth.h"
#include "penalty/Ball.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "penalty/GameManager.h"
#include "penalty/PenaltyOverlayLayout.h"
#include "penalty/Goal.h"
#include "penalty/GoalKeeper.h"
#include "penalty/GoalKeeperAnimationEvents.h"
#include "penalty/GoalKeeperFSM.h"
#include "penalty/GoalTrigger.h"
#include "penalty/KickerShirt.h"
#include "penalty/KickerTextureNames.h"
#include "penalty/RPGMovement.h"
#include "penalty/ResultButtons.h"
#include "penalty/SoundManager.h"
#include "scenes/GameLayers.h"
#include "scenes/GoalBuilder.h"
#include "scenes/PenaltySceneLayout.h"
#include "scenes/SceneBuildTools.h"

namespace L = PenaltySceneLayout;
using engine::Vec3;

namespace {

constexpr const char* kKeeperController = "PenaltyGoalKeeper.json";
constexpr const char* kKickerController = "PenaltyKicker.json";

// Both the build and the check go through here, so the check covers exactly the paths the scene
// will use.
std::shared_ptr<const engine::AnimatorController> LoadController(const std::filesystem::path& dataFolder,
                                                                 const char* file) {
    return engine::AnimatorController::LoadShared(dataFolder / "animators" / file);
}

// The top face is at y = 0, the height the other objects stand on. It spans z = 20 to 75, which
// covers the ball at 44, the goal line at 55 and the back of the net at 57.
void BuildGround() {
    engine::GameObject* ground = scenebuild::Child("Ground", nullptr, {0, 0, 0}, 0.0f, GameLayers::Ground);
    scenebuild::AddSolidBox(*ground,
                            {{-L::GroundHalfWidth, -L::GroundThickness, L::GroundNearZ}, {L::GroundHalfWidth, 0.0f, L::GroundFarZ}},
                            scenebuild::Surface(L::GroundBounciness, L::GroundFriction));
}

// Children are placed in the goal's own frame, whose +z points at the kicker. With the half turn,
// a local point (x, y, z) lies at world (-x, y, 55 - z), so negative local z is inside the net.
penalty::Goal* BuildGoal() {
    engine::GameObject* object = scenebuild::Child("Goal", nullptr, L::GoalPosition, L::GoalYawDegrees);
    engine::Transform& goal = object->transform();
    GoalBuilder::BuildFrameAndNet(goal);
    const float half = L::GoalMouthWidth / 2.0f;

    auto* triggerObject = scenebuild::Child("GoalTrigger", &goal, {0, 0, 0}, 0.0f, GameLayers::Boundary);
    // Local z from -2 to -0.22 is world z = 55.22 to 57. A ball of radius 0.11 first touches it
    // with its centre at 55.11, when its rear edge is just at the line.
    scenebuild::AddTriggerBox(*triggerObject, {{-half, 0.0f, -L::NetDepth}, {half, L::GoalMouthHeight, -L::GoalTriggerStart}});
    auto* trigger = triggerObject->AddComponent<penalty::GoalTrigger>();

    // Only the aim ray meets the board; the ball and the keeper pass through it.
    auto* board = scenebuild::Child("AimBoard", &goal, {0, 0, 0}, 0.0f, GameLayers::PenaltyAim);
    // Centred on the goal's plane, it covers world z = 54.95 to 55.05 and x = -8 to 8, against a
    // mouth reaching only 3.66 each way.
    scenebuild::AddTriggerBox(*board, {{-L::AimBoardHalfWidth, 0.0f, -L::AimBoardThickness / 2.0f},
                                       {L::AimBoardHalfWidth, L::AimBoardHeight, L::AimBoardThickness / 2.0f}});

    auto* component = object->AddComponent<penalty::Goal>();
    // The corners are passed by position: bottom left, bottom right, top left, top right. Left and
    // right are the goal's own, so the left points are at world x = +3.66.
    component->GoalMouth = GoalMouth(scenebuild::Point("PointBottomLeft", &goal, {-half, 0.0f, 0.0f}),
                                     scenebuild::Point("PointBottomRight", &goal, {half, 0.0f, 0.0f}),
                                     scenebuild::Point("PointTopLeft", &goal, {-half, L::GoalMouthHeight, 0.0f}),
                                     scenebuild::Point("PointTopRight", &goal, {half, L::GoalMouthHeight, 0.0f}));
    // Kept on the goal so that Build can subscribe the cheer to it.
    component->GoalTrigger = trigger;
    return component;
}

penalty::Ball* BuildBall() {
    engine::GameObject* object = scenebuild::Child("Ball", nullptr, L::BallSpot, 0.0f, GameLayers::Ball);
    object->tag = GameTags::Ball;
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetMass(L::BallMass);
    body->SetDrag(L::BallDrag);
    body->SetAngularDrag(L::BallAngularDrag);
    auto* sphere = object->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(L::BallRadius);
    sphere->SetMaterial(scenebuild::Surface(L::BallBounciness, 0.3f));
    auto* ball = object->AddComponent<penalty::Ball>();
    ball->gravity = L::BallGravity;
    // Gravity is set for the physics as a whole, not for this body alone. The ball's field is a
    // positive strength, so it is negated here: 9 becomes (0, -9, 0). Change the layout's value
    // rather than one of the two, or they will disagree.
    engine::Physics::SetGravity({0.0f, -ball->gravity, 0.0f});
    return ball;
}

penalty::GoalKeeper* BuildGoalKeeper(const PenaltySceneConfig& config, penalty::Ball* ball, penalty::Goal* goal) {
    engine::GameObject* object =
        scenebuild::Child("GoalKeeper", nullptr, L::KeeperSpot, L::GoalYawDegrees, GameLayers::Player);
    object->tag = GameTags::Goalkeeper;
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetMass(L::KeeperMass);
    // A kinematic body is moved by code and not by forces, so a shot that hits him cannot knock
    // him off his line.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* capsule = object->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(L::KeeperRadius);
    capsule->SetHeight(L::KeeperHeight);
    // Raised by half the height, 0.95, so the capsule's foot is at the object's origin on the
    // grass.
    capsule->SetCenter({0.0f, L::KeeperHeight / 2.0f, 0.0f});
    auto* movement = object->AddComponent<penalty::RPGMovement>();
    auto* keeper = object->AddComponent<penalty::GoalKeeper>();
    auto* machine = object->AddComponent<penalty::GoalKeeperFSM>();
    // The movement and state machine components are added first, so these pointers can be filled
    // in directly.
    keeper->FSM = machine;
    keeper->RPGMovement = movement;
    keeper->_ball = ball;
    keeper->_goal = goal;

    engine::GameObject* model = scenebuild::Child("Model", &object->transform());
    keeper->_animator = model->AddComponent<engine::Animator>(LoadController(config.dataFolder, kKeeperController));
    keeper->_modelRoot = &model->transform();
    // Sits on the model, beside the Animator, while the keeper is on the parent, so it reaches him
    // through Owner.
    model->AddComponent<penalty::GoalKeeperAnimationEvents>()->Owner = keeper;
    return keeper;
}

engine::GameObject* BuildKicker(const PenaltySceneConfig& config) {
    engine::GameObject* kicker = scenebuild::Child("Kicker", nullptr, L::KickerStart);
    // Aims at the goal line straight beyond the ball at height 0, level with his own origin, so he
    // turns without tilting. From (-0.9, 42.7) to (0, 55) that is about 4 degrees.
    kicker->transform().LookAt(Vec3{L::BallSpot.x, 0.0f, L::GoalLineZ});
    kicker->AddComponent<engine::Animator>(LoadController(config.dataFolder, kKickerController));
    // BuildGameManager fetches this component from the kicker, so it has to be added before that
    // runs.
    kicker->AddComponent<penalty::KickerShirt>();
    return kicker;
}

void BuildCamera() {
    engine::GameObject* object = scenebuild::Child("Main Camera", nullptr, L::CameraPosition);
    object->tag = engine::Camera::MainCameraTag;
    // From height 2.6 at z = 35.5 to height 0.9 at z = 55, the view tips down by about 5 degrees.
    object->transform().LookAt(L::CameraLooksAt);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = L::CameraVerticalFieldOfView;
    camera->nearClipPlane = L::CameraNearClip;
    camera->farClipPlane = L::CameraFarClip;
    object->AddComponent<engine::AudioListener>();
}

// One flag decides both looping and starting: a looping source begins by itself, while a one-shot
// waits to be played. Each call adds another source to the object, so each sound has its own clip
// and settings.
engine::AudioSource* Source(engine::GameObject& object, std::shared_ptr<const engine::AudioClip> clip, bool loop) {
    auto* source = object.AddComponent<engine::AudioSource>();
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    source->SetPlayOnAwake(loop);
    return source;
}

penalty::SoundManager* BuildSoundManager() {
    engine::GameObject* object = scenebuild::Child("SoundManager", nullptr);
    const GameSounds& sounds = GameSounds::Shared();
    auto* manager = object->AddComponent<penalty::SoundManager>();
    manager->_ballKickAS = Source(*object, sounds.ForPenalty(PenaltySound::Kick), false);
    manager->_goalAS = Source(*object, sounds.ForPenalty(PenaltySound::GoalCheer), false);
    manager->_matchAmbience = Source(*object, sounds.ForId(GameSounds::kMatchAmbience), true);
    return manager;
}

// The flag board's picture: a ui image in the bottom-left corner (the overlay's board, in the ui's
// 720-point units), showing the sprite of the side's flag when there is one.
engine::ui::Image* BuildFlagBoardPicture() {
    engine::GameObject* canvas = scenebuild::Child("FlagBoardCanvas", nullptr);
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::RectTransform>();
    engine::GameObject* board = scenebuild::Child("FlagBoard", &canvas->transform());
    auto* rect = board->AddComponent<engine::ui::RectTransform>();
    // Both anchors are the same corner, so the offsets alone give the size: FlagWidth across and
    // FlagHeight down. With y = 1 at the bottom, negative offsets move the board up from the edge.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {0, 1};
    using Board = PenaltyOverlayLayout;
    rect->offsetMin = {Board::FlagMargin, -Board::FlagMargin - Board::FlagHeight};
    rect->offsetMax = {Board::FlagMargin + Board::FlagWidth, -Board::FlagMargin};
    return board->AddComponent<engine::ui::Image>();
}

void BuildGameManager(penalty::Ball* ball, penalty::Goal* goal, penalty::GoalKeeper* keeper, engine::GameObject* kicker) {
    engine::GameObject* object = scenebuild::Child("GameManager", nullptr);
    auto* manager = object->AddComponent<penalty::GameManager>();
    manager->_ball = ball;
    manager->_goal = goal;
    manager->_goalKeeper = keeper;
    manager->ps = kicker;
    manager->psRenderer = kicker->GetComponent<penalty::KickerShirt>();
    manager->flagBoardPicture = BuildFlagBoardPicture();
    // Each colour is asked for 10 shirts because kicker orders index up to 9; a smaller count
    // would leave the highest indices without a shirt.
    manager->maviler = KickerTextureNames::ForColour("Blue", L::KickerShirtsPerColour);
    manager->sarilar = KickerTextureNames::ForColour("Yellow", L::KickerShirtsPerColour);
    manager->yesiller = KickerTextureNames::ForColour("Green", L::KickerShirtsPerColour);
    manager->kirmizilar = KickerTextureNames::ForColour("Red", L::KickerShirtsPerColour);
    object->AddComponent<penalty::ResultButtons>()->Manager = manager;
}

} // namespace

void PenaltySceneBuilder::Build(engine::Scene&, const PenaltySceneConfig& config) {
    BuildGround();
    penalty::Goal* goal = BuildGoal();
    penalty::Ball* ball = BuildBall();
    penalty::GoalKeeper* keeper = BuildGoalKeeper(config, ball, goal);
    engine::GameObject* kicker = BuildKicker(config);
    BuildCamera();

    penalty::SoundManager* sounds = BuildSoundManager();
    // PlayBallKickedSound is passed as a template argument, so the cast names the exact overload
    // to take. Its parameter list has to change along with the method's.
    ball->OnBallLaunched.Add<static_cast<void (penalty::SoundManager::*)(float, float, Vec3, Vec3)>(
        &penalty::SoundManager::PlayBallKickedSound)>(sounds);
    goal->GoalTrigger->OnCollidedWithBall.Add<&penalty::SoundManager::PlayGoalScoredSound>(sounds);

    // Runs once the objects it links exist and the sound events are connected.
    BuildGameManager(ball, goal, keeper, kicker);
}

// The loaded controllers are dropped, since only an error matters. The goalkeeper's is read first,
// so if both are bad, his is the one reported.
void PenaltySceneBuilder::CheckData(const std::filesystem::path& dataFolder) {
    LoadController(dataFolder, kKeeperController);
    LoadController(dataFolder, kKickerController);
}
