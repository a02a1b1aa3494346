#include "engine/core/Clock.h"
#include "support/FixedWallClock.h"
#include "match/ai/team/KickOffMainState.h"
#include "TeamStatesScene.h"

#include <unistd.h>

#include "common/ActionUtility.h"
#include "common/PlayerTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CharacterController.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/data/AttackTactic.h"
#include "game/data/DefendTactic.h"
#include "game/data/Formation.h"
#include "game/data/FormationTemplate.h"
#include "game/data/InGameTeamDto.h"
#include "game/data/KitDto.h"
#include "game/data/PlayerDto.h"
#include "game/data/TeamDto.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/infield/TakeKickOffMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Pitch.h"
#include "match/entities/SupportSpot.h"

namespace teamstatestest {

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr std::uint32_t kSeed = 20240611u;
// Long enough that a side never thinks on its own during a test; the tests tick it.
constexpr float kAiUpdateFrequency = 100.0f;

std::shared_ptr<InGameTeamDto> MakeTeamData(const std::string& name, Formation* formation) {
    auto team = std::make_shared<TeamDto>();
    team->SetName(name);
    for (int i = 0; i < kSquadSize; ++i) {
        auto player = std::make_shared<PlayerDto>();
        player->SetFirstname("Player");
        player->SetLastname(name + std::to_string(i));
        player->SetKitNumber(std::to_string(i + 1));
        player->SetAccuracy(1.0f);
        player->SetDiveSpeed(1.0f);
        player->SetGoalKeeping(1.0f);
        player->SetJumpDistance(1.0f);
        player->SetJumpHeight(1.0f);
        player->SetPower(1.0f);
        player->SetReach(1.0f);
        player->SetSpeed(1.0f);
        player->SetTackling(1.0f);
        team->Players().push_back(player);
    }
    auto kit = std::make_shared<KitDto>();
    kit->SetName("Kit");
    kit->SetInFieldPlayerKit("GreyKit");
    kit->SetGoalKeeperKit("GreenKit");
    auto attack = std::make_shared<AttackTactic>();
    attack->SetPushAheadRatio(1.0f);
    attack->SetPushForwardFrequency(1.0f);
    attack->SetTransistIntoAttackSpeed(0.3f);
    auto defend = std::make_shared<DefendTactic>();
    defend->SetPushBackRatio(1.0f);
    defend->SetTransistIntoDefendSpeed(0.3f);
    return std::make_shared<InGameTeamDto>(attack, defend, formation, kit, team);
}

FormationTemplate MakeFormation() {
    FormationTemplate formation;
    formation.name = "Test Formation";
    for (int k = 0; k < kEleven; ++k) {
        const float x = FormationLines::X(k);
        formation.defending[k] = {x, 0, FormationLines::Defending};
        formation.attacking[k] = {x, 0, FormationLines::Attacking};
        formation.currentHome[k] = {x, 0, FormationLines::CurrentHome};
        formation.kickOff[k] = {x, 0, FormationLines::KickOff};
    }
    return formation;
}

GameObject* Point(const std::string& name, engine::Transform* parent, const Vec3& localPosition = {0, 0, 0}) {
    GameObject* point = GameObject::Create(name, parent);
    point->transform().SetLocalPosition(localPosition);
    return point;
}

Goal* MakeGoal(const std::string& name, engine::Transform& side) {
    // Each goal faces into the pitch: the side's own frame has its goal line at z = -45.
    return Point(name, &side, {0, 0, -45})->AddComponent<Goal>();
}

Player* MakePlayer(engine::Transform& rootPlayers, int index, int side) {
    const bool goalkeeper = index == 0;
    GameObject* object =
        GameObject::Create(goalkeeper ? std::string("GoalKeeper") : "InFieldPlayer (" + std::to_string(index) + ")",
                           &rootPlayers);
    object->SetActive(false);
    if (goalkeeper) object->tag = "kaleci";
    auto* controller = object->AddComponent<engine::CharacterController>();
    controller->SetRadius(kControllerRadius);
    controller->SetHeight(1.8f);
    Player* player = object->AddComponent<Player>();
    player->SetPlayerType(goalkeeper ? PlayerTypes::Goalkeeper : PlayerTypes::InFieldPlayer);
    player->hangiTakim = side;
    object->AddComponent<SupportSpot>();
    if (goalkeeper)
        object->AddComponent<GoalKeeperFSM>();
    else
        object->AddComponent<InFieldPlayerFSM>();
    // The players stand wherever the scene put them until the team lines them up.
    object->transform().SetLocalPosition({0, 0, -40.0f + static_cast<float>(index)});
    object->SetActive(true);
    return player;
}

} // namespace

void TeamStatesTest::SetUp() {
    engine::Runtime::Reset();
    engine::Debug::SetSink([this](engine::LogKind kind, const std::string& text) {
        if (kind == engine::LogKind::Warning) warnings.push_back(text);
    });
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string folder = std::string("brennicup-team-states-") + (info ? info->name() : "test") + "-" +
                         std::to_string(::getpid());
    for (char& c : folder)
        if (c == '/') c = '_';
    _prefsFolder = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(_prefsFolder);
    engine::PlayerPrefs::UseFile((_prefsFolder / "prefs.json").string());
    engine::PlayerPrefs::DeleteAll();

    matchtest::UseFixedWallClock();
    engine::SceneManager::CreateScene("Test");
    engine::Random::InitState(kSeed);

    GameObject* ballObject = GameObject::Create("Ball");
    ballObject->tag = "Ball";
    ball = ballObject->AddComponent<Ball>();

    home = BuildSide(0);
    away = BuildSide(1);
    home->SetOpponent(away);
    away->SetOpponent(home);

    centreSpot = &Point("CentreSpot", nullptr)->transform();
    home->SetPitchCenterSpot(centreSpot);
    away->SetPitchCenterSpot(centreSpot);
    GameObject* pitchObject = GameObject::Create("Pitch");
    pitchObject->SetActive(false);
    pitch = pitchObject->AddComponent<Pitch>();
    pitch->SetTeams(home, away);
    pitch->SetCenterSpot(centreSpot);
    pitchObject->SetActive(true);

    // The ball knows each side's ten outfield players by shirt number.
    for (int number = 1; number <= Ball::SidePlayerCount; ++number) {
        const auto player = [number](const Team& team) {
            return team.RootPlayers()->GetChild(number)->gameObject().GetComponent<Player>();
        };
        ball->homePlayers[static_cast<std::size_t>(number - 1)] = player(*home);
        ball->awayPlayers[static_cast<std::size_t>(number - 1)] = player(*away);
    }
}

void TeamStatesTest::TearDown() {
    engine::Runtime::Reset();
    engine::Clock::SetSource({});
    engine::Debug::SetSink(nullptr);
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::UseFile("");
    std::error_code ignored;
    std::filesystem::remove_all(_prefsFolder, ignored);
}

Team* TeamStatesTest::BuildSide(int side) {
    const bool isHome = side == 0;
    const std::string name = isHome ? "Home" : "Away";
    GameObject* sideObject = Point(name + "Side", nullptr);
    if (!isHome) sideObject->transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
    engine::Transform& sideRoot = sideObject->transform();

    Goal* goal = MakeGoal(name + "Goal", sideRoot);
    (isHome ? homeGoal : awayGoal) = goal;

    GameObject* teamObject = Point(name + "Team", &sideRoot);
    teamObject->SetActive(false);
    engine::Transform& teamRoot = teamObject->transform();
    Team* team = teamObject->AddComponent<Team>();
    teamObject->AddComponent<TeamFSM>();

    engine::Transform& rootPlayers = Point("RootPlayers", &teamRoot)->transform();
    for (int index = 0; index < kEleven; ++index) MakePlayer(rootPlayers, index, side);

    engine::Transform& rootFormations = Point("RootFormations", &teamRoot)->transform();
    Formation* formationTemplate = Formation::Create(MakeFormation(), &rootFormations);
    formationTemplate->gameObject().SetActive(false);
    templates[static_cast<std::size_t>(side)] = formationTemplate;

    GameObject* spots = Point("PlayerSupportSpots", &teamRoot);
    Point("SupportSpot (1)", &spots->transform(), {-10, 0, 0})->AddComponent<SupportSpot>();
    Point("SupportSpot (2)", &spots->transform(), {10, 0, 0})->AddComponent<SupportSpot>();
    spots->SetActive(false);

    std::shared_ptr<InGameTeamDto>& data = isHome ? homeData : awayData;
    data = MakeTeamData(name, formationTemplate);
    team->Init(kAiUpdateFrequency, 0.5f, 15.0f, 5.0f, 30.0f, 3.0f, 1.0f, 5.0f, 1.0f, 15.0f, 15.0f, 15.0f, 30.0f,
               4.0f, 4.0f, 1.0f, 0.5f, 30.0f, 0.5f, 3.5f, data);
    team->SetIsUserControlled(false);
    team->SetGoal(goal);
    team->SetRootPlayers(&rootPlayers);
    team->SetRootFormations(&rootFormations);
    team->SetPlayerSupportSpots(spots);
    team->SetKickOffRefDirection(&Point("KickOffRefDirection", &teamRoot)->transform());
    return team;
}

void TeamStatesTest::StartTeams() {
    away->gameObject().SetActive(true);
    home->gameObject().SetActive(true);
    Frames(1);
}

void TeamStatesTest::FinishInit() {
    away->Invoke_OnOppFinishedInit();
    home->Invoke_OnOppFinishedInit();
}

void TeamStatesTest::MessageKickOff() {
    away->Invoke_OnMessagedToTakeKickOff();
    home->Invoke_OnMessagedToTakeKickOff();
}

void TeamStatesTest::LineUpForKickOff() {
    StartTeams();
    FinishInit();
    MessageKickOff();
}

void TeamStatesTest::TakerKicksOff(const Team& side) {
    // The taker plays the kick-off himself once he is told; give him the frames to do it.
    for (int frame = 0; frame < 300 && TeamIn<::team::KickOffMainState>(side); ++frame) Frames(1);
    EXPECT_FALSE(TeamIn<::team::KickOffMainState>(side)) << "the kick-off was never taken";
}

void TeamStatesTest::PlayKickOff() {
    LineUpForKickOff();
    Team& kicking = home->HasKickOff ? *home : *away;
    Listener<> instructed(Taker(kicking)->OnInstructedToTakeKickOff);
    for (int frame = 0; frame < 120 && instructed.count == 0; ++frame) Frames(1);
    ASSERT_EQ(instructed.count, 1) << "the taker was never told to kick off";
    TakerKicksOff(kicking);
}

void TeamStatesTest::StopPlay() {
    away->Invoke_OnMessagedToStop();
    home->Invoke_OnMessagedToStop();
}

void TeamStatesTest::Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Runtime::Step(kFrame);
}

void TeamStatesTest::PutBall(const engine::Vec3& position) const {
    ball->transform().SetPosition({position.x, 0.11f, position.z});
}

std::vector<std::string> TeamStatesTest::TeamWarnings() const {
    std::vector<std::string> found;
    for (const std::string& warning : warnings)
        if (warning.find("TeamFSM") != std::string::npos || warning.find("Team.") != std::string::npos)
            found.push_back(warning);
    return found;
}

} // namespace teamstatestest
