/*
 * Sets up and drives a small match scene around one goalkeeper. SetUp must come first, since it
 * fills in the ball and both goals that the other methods use. A test then adds the keeper and
 * players and calls Start, which links the two lists, connects the ball's shots to the keeper and
 * runs the first frame. After that the test places the ball, shoots or raises instructions and
 * asks for the keeper's state. Warnings gather from SetUp onwards and are judged in TearDown.
 */
#include "KeeperScene.h"

#include <memory>
#include <sstream>

#include "common/PlayerTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/data/InGamePlayerDto.h"
#include "game/data/files/DataFolder.h"
#include "match/animation/MatchAnimationBehaviours.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/GoalTrigger.h"
#include "match/entities/PitchRegions.h"
#include "match/entities/PlayerAnimationEvents.h"
#include "match/management/TimeManager.h"
#include "scenes/BallBuilder.h"
#include "scenes/GameLayers.h"
#include "scenes/GameSetup.h"
#include "scenes/GoalBuilder.h"
#include "scenes/PlayerBuilder.h"
#include "scenes/SceneBuildTools.h"
#include "support/InFieldPlayerObject.h"
#include "support/WarningCollector.h"

using engine::GameObject;
using engine::Vec3;

namespace keepertest {

namespace {

// PlaceBall uses this as the height of the ball's centre, so that it touches the ground, whose top
// is at y = 0.
constexpr float kBallRadius = 0.11f;
constexpr const char* kSceneName = "KeeperTest";
constexpr int kSceneBuildIndex = 90;

// Everything but goalkeeping is 1, so a rating that scales a value leaves it as AddKeeper passed
// it, and only the options make one keeper differ from another.
std::shared_ptr<InGamePlayerDto> KeeperRecord(float goalKeeping) {
    auto record = std::make_shared<InGamePlayerDto>();
    record->SetAccuracy(1.0f);
    record->SetDiveSpeed(1.0f);
    record->SetGoalKeeping(goalKeeping);
    record->SetDiveDistance(1.0f);
    record->SetJumpHeight(1.0f);
    record->SetPower(1.0f);
    record->SetSpeed(1.0f);
    record->SetReach(1.0f);
    record->SetTackling(1.0f);
    record->SetKitNumber("1");
    record->SetKitName("Keeper");
    return record;
}

// One end of the pitch in the frame of the side that defends it.
Goal* BuildGoalEnd(const char* sideName, float yawDegrees) {
    // The goal is built under a turned parent: a yaw of 180 takes a point at (x, z) to (-x, -z),
    // so the same build gives the home end at z = -45 and the away end at z = +45.
    GameObject* side = scenebuild::Child(sideName, nullptr, {0, 0, 0}, yawDegrees);
    GoalEndParts parts = GoalBuilder::Build(side->transform());
    parts.goalTrigger->gameObject().layer = kGoalTriggerLayer;
    return parts.goal;
}

} // namespace

void KeeperScene::SetUp() {
    engine::Runtime::Reset();
    // Collecting starts before the scene is built, so a warning raised during the build fails the
    // test too.
    scenetest::CollectWarnings(warnings);
    _prefs.emplace("brennicup-keeper", "scene");

    GameSetup::NameLayers();
    engine::LayerMask::SetLayerName(kGoalTriggerLayer, "GoalTrigger");
    // The system is a member of the fixture and is registered by address, so TearDown has to
    // remove it before the fixture is destroyed.
    engine::Runtime::AddSystem(&_animation);
    engine::Random::InitState(20240611u);

    // The pitch's end is built as the match builds it: everything exists before anything wakes.
    engine::SceneManager::RegisterScene(kSceneName, kSceneBuildIndex, [this](engine::Scene&) {
        GameObject* ground = scenebuild::Child("Ground", nullptr, {0, 0, 0}, 0.0f, GameLayers::Ground);
        // The top face lies at y = 0, and the ground runs to z = -60 and z = 60, 15 m beyond each
        // goal line.
        scenebuild::AddSolidBox(*ground, {{-40, -1, -60}, {40, 0, 60}}, scenebuild::Surface(0.5f, 0.5f));
        homeGoal = BuildGoalEnd("HomeSide", 0.0f);
        awayGoal = BuildGoalEnd("AwaySide", 180.0f);
        ball = BallBuilder::Build(nullptr);
    });
    engine::SceneManager::LoadSceneNow(kSceneName);
    // This needs the ball pointer that the scene's build function fills in, so it has to follow
    // the load.
    PlaceBall({0, 0, 0});
}

void KeeperScene::TearDown() {
    engine::Runtime::Reset();
    engine::Runtime::RemoveSystem(&_animation);
    // The sink goes before the fixture does, because the collected warnings live in one of its
    // members.
    engine::Debug::SetSink({});
    _prefs.reset();
    std::ostringstream text;
    for (const std::string& warning : warnings) text << "\n  " << warning;
    EXPECT_TRUE(warnings.empty()) << "the engine warned:" << text.str();
}

// The order matters: goals, relay and home spot are in place before the object is activated, and
// Init follows with the match values.
Player* KeeperScene::AddKeeper(const KeeperOptions& options) {
    GameObject* root = GameObject::Find("HomePlayers");
    if (!root) root = GameObject::Create("HomePlayers");

    PlayerSpec spec;
    spec.name = "GoalKeeper";
    spec.side = 0;
    spec.goalkeeper = true;
    RegisterMatchAnimationBehaviours();
    spec.controller = engine::AnimatorController::LoadShared(DefaultDataFolder() / "animators" / "GoalKeeper.json");
    Player* player = PlayerBuilder::Build(root->transform(), spec);
    player->SetTendGoalSpeed(options.tendGoalSpeed);
    GameObject& object = player->gameObject();
    object.transform().SetPosition(options.position);
    object.transform().SetRotation(engine::Quaternion::LookRotation(options.facing));
    player->SetTeamGoal(homeGoal);
    player->SetOppGoal(awayGoal);
    // The relay sits where the animator is, on the model.
    GameObject& model = player->Animator()->gameObject();
    if (!model.GetComponent<PlayerAnimationEvents>()) model.AddComponent<PlayerAnimationEvents>();
    GameObject* home = GameObject::Create("GoalKeeper home");
    // Home starts as the spot he stands on; a test that wants him to walk there moves it
    // afterwards.
    home->transform().SetPosition(options.position);
    player->SetHomePosition(&home->transform());
    object.SetActive(true);

    PitchRegions regions;
    player->Init(/*aiUpdateFrequency*/ 0.5f, /*distancePassMax*/ 25.0f, /*distancePassMin*/ 4.0f,
                 /*distanceShotValidMax*/ 25.0f, /*distanceTendGoal*/ options.tendGoalDistance,
                 /*distanceThreatMax*/ 1.5f, /*distanceThreatMin*/ 4.5f, /*distanceThreatTrack*/ 1.2f,
                 /*distanceWonderMax*/ 12.0f, /*velocityLongPassArrive*/ 10.0f, /*velocityShortPassArrive*/ 6.0f,
                 /*velocityShotArrive*/ 20.0f, /*diveDistance*/ options.diveDistance, /*diveSpeed*/ 4.0f,
                 /*jogSpeed*/ 3.0f, /*jumpHeight*/ 0.6f, /*forwardRunFrequency*/ 0.3f, /*longBallFrequency*/ 0.0f,
                 /*tightPressFrequency*/ 0.5f, /*power*/ 25.0f, /*reach*/ options.reach, /*speed*/ 6.0f, regions,
                 nullptr, KeeperRecord(options.goalKeeping), nullptr);
    keeper = player;
    // He goes to the front, so he stays first in the list even if team-mates were added before
    // him.
    homePlayers.insert(homePlayers.begin(), player);
    return player;
}

Player* KeeperScene::AddPlayer(int side, const Vec3& position, const Vec3& facing) {
    std::vector<Player*>& list = side == 0 ? homePlayers : awayPlayers;
    // The number is the list's size before this player joins it: with the keeper already added,
    // the first team-mate is "InFieldPlayer (2)".
    GameObject* object = GameObject::Create("InFieldPlayer (" + std::to_string(list.size() + 1) + ")");
    // Kept inactive until type, side and goals are set, so that nothing wakes on a half-filled
    // player.
    object->SetActive(false);
    object->layer = GameLayers::Player;
    object->transform().SetPosition(position);
    object->transform().SetRotation(engine::Quaternion::LookRotation(facing));
    Player* player = object->AddComponent<Player>();
    player->SetPlayerType(PlayerTypes::InFieldPlayer);
    player->hangiTakim = side;
    player->SetTeamGoal(side == 0 ? homeGoal : awayGoal);
    player->SetOppGoal(side == 0 ? awayGoal : homeGoal);
    player->ActualPower = 35.0f;
    // The shots these players take go exactly where the test aims them.
    player->SetAccuracy(1.0f);
    object->SetActive(true);
    list.push_back(player);
    return player;
}

// Call it once, after all players are added: the lists are linked as they stand here, and a second
// call would add the shot listener again.
void KeeperScene::Start() {
    scenetest::IntroduceSides(homePlayers, awayPlayers);
    if (keeper) ball->OnBallShot.Add<&Player::Invoke_OnShotTaken>(keeper);
    Frames(1);
}

void KeeperScene::StartProtectingGoal() {
    Start();
    // Wait has to come first, because a keeper still in his initial state does not act on the
    // instructions meant for a waiting one.
    keeper->Invoke_OnInstructedToWait();
    keeper->Invoke_OnInstructedToDefendCornerKick();
}

std::string KeeperScene::StateName() const {
    const IState* state = Machine().CurrentState();
    return state ? state->StateName() : std::string("(none)");
}

void KeeperScene::PlaceBall(const Vec3& groundPosition) {
    // The given height is ignored: {6, 0, -30} puts the centre at (6, 0.11, -30). Clearing both
    // velocities below keeps an earlier roll or spin from carrying on.
    ball->SetPosition({groundPosition.x, kBallRadius, groundPosition.z});
    if (ball->Rigidbody) {
        ball->Rigidbody->SetVelocity(engine::Vector3::zero);
        ball->Rigidbody->SetAngularVelocity(engine::Vector3::zero);
    }
}

void KeeperScene::Shoot(Player& shooter, const Vec3& from, const Vec3& to, float kickPower) {
    PlaceBall(from);
    shooter.MakeShot(Shot(0.0f, kickPower, ShotTypesEnum::Default, from, to, nullptr));
}

TimeManager& KeeperScene::Clock() {
    // The pointer is never cleared, which holds because gtest makes a new fixture object for each
    // test.
    if (!_clock) _clock = GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    return *_clock;
}

bool KeeperScene::IsBallKinematic() const { return ball->Rigidbody && ball->Rigidbody->isKinematic(); }

Vec3 KeeperScene::BallVelocity() const { return ball->Velocity(); }

} // namespace keepertest
