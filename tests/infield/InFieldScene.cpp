/*
 * Builds and takes down the small match that the in-field tests run in. SetUp clears the runtime,
 * registers the fixture's own animation and input systems, then makes the pitch, the two teams and
 * their pairing; TearDown unregisters those systems again after clearing the scene. AddHome and
 * AddAway both go through AddPlayer, which ties a new player to the next record of his team's
 * data. The fixture keeps a share in that data, so a speed rating can be written into the record
 * before the player is set up from it.
 */
#include "InFieldScene.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/data/InGamePlayerDto.h"
#include "game/data/InGameTeamDto.h"
#include "game/data/PlayerDto.h"
#include "game/data/TeamDto.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"
#include "scenes/GameSetup.h"
#include "support/InFieldPlayerObject.h"
#include "support/SceneObjects.h"
#include "support/TestTeamData.h"
#include "support/TestTeams.h"
#include "support/WarningCollector.h"

namespace infieldtest {

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr int kSquadSize = 16;
constexpr std::uint32_t kSeed = 20240611u;

} // namespace

void InFieldScene::SetUp() {
    // A test of the built match scene leaves the game's own services running; these scenes bring
    // their own animation and input, and two of each would run every animator and sample input twice.
    if (GameSetup::IsSetUp()) GameSetup::Shutdown();
    engine::Runtime::Reset();
    // A failing hook (a state that throws) and an animator parameter the controller lacks are both
    // reported as warnings; a test of the states expects none.
    scenetest::CollectWarnings(warnings);
    _prefs.emplace("brennicup-infield");

    engine::Runtime::AddSystem(&_animation);
    engine::Input::SetMapping(engine::InputMapping::Defaults());
    engine::Input::ResetState();
    _inputSystem = std::make_unique<engine::InputSystem>();
    _inputSystem->AddSource(&input);
    engine::Runtime::AddSystem(_inputSystem.get());

    engine::SceneManager::CreateScene("Test");
    // Seeded before the pitch and the teams are made, so that random draws during their building
    // repeat from run to run too.
    engine::Random::InitState(kSeed);
    BuildPitch();
    home = MakeTeam("Home", homeGoal, _homeData);
    away = MakeTeam("Away", awayGoal, _awayData);
    PairTeams();
}

void InFieldScene::TearDown() {
    ReportWarnings();
    engine::Runtime::Reset();
    engine::Runtime::RemoveSystem(&_animation);
    _inputSystem->RemoveSource(&input);
    // The runtime was given a bare pointer, so the system must be taken out before reset destroys
    // it.
    engine::Runtime::RemoveSystem(_inputSystem.get());
    _inputSystem.reset();
    engine::Debug::SetSink(nullptr);
    scenetest::ForgetGroundAndPlayerLayers();
    _prefs.reset();
}

Team* InFieldScene::MakeTeam(const std::string& name, Goal* goal, std::shared_ptr<InGameTeamDto>& data) {
    data = scenetest::MakeShortPassingTeamData(name, kSquadSize);
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    Team* team = object->AddComponent<Team>();
    scenetest::InitWithEasyUserRow(*team, kAiTick, data);
    team->SetGoal(goal);
    team->SetPlayerSupportSpots(GameObject::Create(name + " SupportSpots"));
    return team;
}

Player* InFieldScene::AddHome(const Vec3& position, PlayerOptions options) {
    // The position argument wins over the one in options; options is a copy, so the caller's own
    // stays as it was.
    options.position = position;
    return AddPlayer(*home, options);
}

Player* InFieldScene::AddAway(const Vec3& position, PlayerOptions options) {
    options.position = position;
    return AddPlayer(*away, options);
}

Player* InFieldScene::AddPlayer(Team& team, const PlayerOptions& options) {
    const bool isHome = &team == home;
    const int index = static_cast<int>(team.Players.size()) + 1; // entry 0 is the goalkeeper's record
    const std::string name = "InFieldPlayer (" + std::to_string(index) + ")";
    const Vec3 upThePitch{0, 0, isHome ? 1.0f : -1.0f};
    Player* player = scenetest::StartInFieldPlayer(name, team, isHome ? 0 : 1, options.position,
                                                   options.facing.value_or(upThePitch));
    player->SetIsUserControlled(team.IsUserControlled());
    scenetest::FinishInFieldPlayer(*player, options.withAnimator);

    std::shared_ptr<InGameTeamDto>& data = isHome ? _homeData : _awayData;
    // Must come before AddTeamPlayer, which sets the player up from his record; a rating written
    // afterwards would come too late for that.
    data->Players()[static_cast<std::size_t>(index)]->SetSpeed(options.speedRating);
    const Vec3 homeSpot = options.home.value_or(options.position);
    scenetest::AddTeamPlayer(team, player, name, homeSpot, homeSpot, index, data);
    (isHome ? homePlayers : awayPlayers).push_back(player);
    return player;
}

void InFieldScene::PlaceBall(const Vec3& position) {
    ball->SetNormalizedPosition(position);
    // Writes the height anew: whatever y was passed in, the ball is put at y = 0.11. Trap comes
    // last, so a ball still moving is stopped at its new place.
    ball->transform().SetPosition({position.x, 0.11f, position.z});
    ball->Trap();
}

} // namespace infieldtest
