/*
 * Builds a small match scene in code, drives it frame by frame and records what the manager
 * announces. Each StubTeamMachine listens to its team's events, counts the orders and reports
 * set-up and kick-off back through the same team. MatchEventLog turns the manager's events into
 * text that tests can compare. The MatchWorld constructor creates the objects, wires them, calls
 * Init, attaches the log and steps one frame; after that Initialise, StartMatch and PlayToKickOff
 * each carry the match further, and each includes the one before.
 */
#include "MatchWorld.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/data/AttackTactic.h"
#include "game/data/DefendTactic.h"
#include "game/data/InGameTeamDto.h"
#include "game/data/KitDto.h"
#include "game/data/MatchDifficultyTeamParam.h"
#include "game/data/MatchSettingsDto.h"
#include "game/data/PlayerDto.h"
#include "game/data/TeamDto.h"
#include "game/data/files/DataFolder.h"
#include "game/data/files/TableLoaders.h"
#include "match/entities/Ball.h"
#include "match/entities/CornerGoalKickTriggers.h"
#include "match/entities/Goal.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"
#include "match/entities/ThrowInTrigger.h"
#include "match/management/CameraController.h"
#include "match/management/MatchManager.h"
#include "match/management/MatchManagerFSM.h"
#include "match/management/SoundManager.h"
#include "match/management/TimeManager.h"
#include "match/management/states/InitMainState.h"
#include "match/management/states/MatchOnMainState.h"

using engine::GameObject;
using engine::Vec3;

// --- StubTeamMachine ---

void StubTeamMachine::Awake() {
    // The Team must already be on the same object. Subscribing here, before Start reports the
    // set-up, means no answer to that report can be missed.
    team = GetComponent<Team>();
    team->OnOppFinishedInit.Add<&StubTeamMachine::OppFinishedInit>(this);
    team->OnMessagedToTakeKickOff.Add<&StubTeamMachine::KickOffOrdered>(this);
    team->OnMessagedToTakeThrowIn.Add<&StubTeamMachine::ThrowInOrdered>(this);
    team->OnMessagedToTakeCornerKick.Add<&StubTeamMachine::CornerKickOrdered>(this);
    team->OnMessagedToTakeGoalKick.Add<&StubTeamMachine::GoalKickOrdered>(this);
    team->OnMessagedToStop.Add<&StubTeamMachine::StopOrdered>(this);
}

void StubTeamMachine::OnDestroy() {
    // The pointer is null until Awake has run, and then there is nothing to take back. Otherwise
    // every Add in Awake needs its Remove here, because the events hold a pointer to this
    // component.
    if (!team) return;
    team->OnOppFinishedInit.Remove<&StubTeamMachine::OppFinishedInit>(this);
    team->OnMessagedToTakeKickOff.Remove<&StubTeamMachine::KickOffOrdered>(this);
    team->OnMessagedToTakeThrowIn.Remove<&StubTeamMachine::ThrowInOrdered>(this);
    team->OnMessagedToTakeCornerKick.Remove<&StubTeamMachine::CornerKickOrdered>(this);
    team->OnMessagedToTakeGoalKick.Remove<&StubTeamMachine::GoalKickOrdered>(this);
    team->OnMessagedToStop.Remove<&StubTeamMachine::StopOrdered>(this);
}

void StubTeamMachine::Start() {
    // With the flag off the team does not report by itself, so a test can hold the report back and
    // raise it when it wants.
    if (reportInitOnStart) team->OnInit.Invoke();
}

void StubTeamMachine::KickOffOrdered() {
    ++kickOffOrders;
    // An order is counted whether or not this side has the kick-off, but only the side that has it
    // goes on to take it. The report waits for Update, so it does not fire inside the event that
    // gave the order.
    if (takeKickOffWhenOrdered && team->HasKickOff) _kickOffPending = true;
}

void StubTeamMachine::ThrowInOrdered() {
    ++throwInOrders;
    // Copied at the moment of the order, since the team's cached position may be different by the
    // time a test looks.
    throwInPosition = team->CachedBallPosition;
}

void StubTeamMachine::Update() {
    if (!_kickOffPending) return;
    // Cleared before the event is raised, so an order that arrives while the listeners run is kept
    // for the next update and not wiped out.
    _kickOffPending = false;
    ++kickOffsTaken;
    team->OnTakeKickOff.Invoke();
}

// --- MatchEventLog ---

MatchEventLog::MatchEventLog(MatchManager& manager) : _manager(manager) {
    // Entries follow the order in which the events are raised. Whatever the manager raised before
    // the log was built is not in it.
    manager.OnStartBroadcastMessage.Add<&MatchEventLog::StartBroadcast>(this);
    manager.OnFinishBroadcastMessage.Add<&MatchEventLog::FinishBroadcast>(this);
    manager.OnEnterWaitForMatchOnInstruction.Add<&MatchEventLog::EnterWaitForMatchOn>(this);
    manager.OnExitWaitForMatchOnInstruction.Add<&MatchEventLog::ExitWaitForMatchOn>(this);
    manager.OnEnterExhaustHalfState.Add<&MatchEventLog::EnterPlay>(this);
    manager.OnExitExhaustHalfState.Add<&MatchEventLog::ExitPlay>(this);
    manager.OnTick.Add<&MatchEventLog::Tick>(this);
    manager.OnGoalScored.Add<&MatchEventLog::GoalScored>(this);
    manager.OnEnterMatchPausedState.Add<&MatchEventLog::EnterPause>(this);
    manager.OnExitMatchPaused.Add<&MatchEventLog::ExitPause>(this);
    manager.OnExitMatchPausedState.Add<&MatchEventLog::ExitPausedState>(this);
    manager.OnStopMatch.Add<&MatchEventLog::Stop>(this);
    manager.OnEnterHalfTimeState.Add<&MatchEventLog::EnterHalfTime>(this);
    manager.OnExitHalfTimeState.Add<&MatchEventLog::ExitHalfTime>(this);
    manager.OnEnterNormalTimeIsOverState.Add<&MatchEventLog::EnterNormalTimeOver>(this);
    manager.OnExitNormalTimeIsOverState.Add<&MatchEventLog::ExitNormalTimeOver>(this);
    manager.OnEnterMatchOverState.Add<&MatchEventLog::EnterMatchOver>(this);
    manager.OnExitMatchOverState.Add<&MatchEventLog::ExitMatchOver>(this);
    manager.OnBroadcastTakeKickOff.Add<&MatchEventLog::KickOffBroadcast>(this);
}

MatchEventLog::~MatchEventLog() = default;

// Compares whole entries, so an entry such as goal:T2 1-0 T1 is not counted when asked for goal
// alone.
int MatchEventLog::Count(const std::string& entry) const {
    int count = 0;
    for (const std::string& e : entries)
        if (e == entry) ++count;
    return count;
}

void MatchEventLog::StartBroadcast(std::string message) {
    // Kept twice: plain here, to compare the sequence of broadcasts alone, and with a prefix among
    // the entries, to see where it falls between other events.
    broadcasts.push_back(message);
    Add("broadcast:" + message);
}

void MatchEventLog::Tick(int half, int minutes, int seconds) {
    // Ticks come far more often than other events, so they update the last values and a counter
    // and add no entry.
    lastTickHalf = half;
    lastTickMinutes = minutes;
    lastTickSeconds = seconds;
    ++tickCount;
}

// --- MatchWorld ---

std::shared_ptr<InGameTeamDto> MakeTeamData(const std::string& name, const std::string& shortName) {
    auto team = std::make_shared<TeamDto>();
    team->SetName(name);
    team->SetShortName(shortName);
    // The last names run from 0 to 15, which tells the otherwise equal players apart.
    for (int i = 0; i < 16; ++i) {
        auto player = std::make_shared<PlayerDto>();
        player->SetFirstname("Player");
        player->SetLastname(std::to_string(i));
        player->SetSpeed(1.0f);
        team->Players().push_back(player);
    }
    auto kit = std::make_shared<KitDto>();
    kit->SetName("Kit");
    kit->SetInFieldPlayerKit("GreyKit");
    kit->SetGoalKeeperKit("GreenKit");
    return std::make_shared<InGameTeamDto>(std::make_shared<AttackTactic>(), std::make_shared<DefendTactic>(), nullptr,
                                           kit, team);
}

namespace {

GameObject* Point(const std::string& name, const Vec3& position, engine::Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetPosition(position);
    return object;
}

// Sets only the two values given; the rest of the record keeps its defaults.
std::shared_ptr<MatchDifficultyTeamParam> Params(float aiUpdateFrequency, float diveDistance) {
    auto params = std::make_shared<MatchDifficultyTeamParam>();
    params->SetAiUpdateFrequency(aiUpdateFrequency);
    params->SetDiveDistance(diveDistance);
    return params;
}

} // namespace

MatchWorld::MatchWorld(float halfLength, unsigned seed) {
    // Clears whatever was built before, so pointers to earlier objects must not be used once a
    // world exists.
    engine::Runtime::Reset();
    engine::SceneManager::CreateScene("Match");
    // The same seed gives the same draws from engine::Random, so a test run can be repeated.
    engine::Random::InitState(seed);

    // Created after the reset and before any component, so the components only ever see this
    // store.
    _prefs.emplace("brennicup-management", "match");

    ball = GameObject::Create("Ball")->AddComponent<Ball>();
    // Placed away from the centre spot, so a later move to the spot shows up as a change of
    // position.
    ball->transform().SetPosition({3, 0.11f, 7});
    centreSpot = &Point("CentreSpot", {0, 0.11f, 0})->transform();

    // Goals, goal lines and teams hang under this parent and follow when it moves or turns. The
    // touch lines below have no parent and stay where they are.
    rootTeam = &GameObject::Create("RootTeam")->transform();
    // Each goal faces into the pitch; home defends z = -45.
    homeGoal = Point("HomeGoal", {0, 0, -45}, rootTeam)->AddComponent<Goal>();
    GameObject* awayGoalObject = Point("AwayGoal", {0, 0, 45}, rootTeam);
    // Half a turn about the vertical axis makes the goal at z = 45 face towards -z, opposite to
    // the unrotated home goal.
    awayGoalObject->transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
    awayGoal = awayGoalObject->AddComponent<Goal>();
    homeGoalLine = Point("HomeGoalLine", {0, 0, -45.5f}, rootTeam)->AddComponent<CornerGoalKickTriggers>();
    awayGoalLine = Point("AwayGoalLine", {0, 0, 45.5f}, rootTeam)->AddComponent<CornerGoalKickTriggers>();
    leftTouchLine = Point("LeftTouchLine", {-30.5f, 0, 0})->AddComponent<ThrowInTrigger>();
    rightTouchLine = Point("RightTouchLine", {30.5f, 0, 0})->AddComponent<ThrowInTrigger>();

    // Creates one side and hands its stub back through the reference parameter, so the world can
    // keep a pointer to both.
    auto makeTeam = [&](const std::string& name, Goal* goal, CornerGoalKickTriggers* line, StubTeamMachine*& stub) {
        GameObject* object = GameObject::Create(name, rootTeam);
        // Switched off before any component is added, so neither Team nor its stub wakes before
        // the goal, goal line and opponent are set. The constructor does not switch it on again.
        object->SetActive(false);
        Team* team = object->AddComponent<Team>();
        stub = object->AddComponent<StubTeamMachine>();
        team->SetGoal(goal);
        team->SetCornerGoalKickTriggers(line);
        line->SetOwner(team);
        return team;
    };
    away = makeTeam("TeamAway", awayGoal, awayGoalLine, awayStub);
    home = makeTeam("TeamHome", homeGoal, homeGoalLine, homeStub);
    // Can only be done once both teams exist, which is why it is not part of makeTeam.
    away->SetOpponent(home);
    home->SetOpponent(away);
    home->SetIsUserControlled(true);

    camera = GameObject::Create("Camera")->AddComponent<CameraController>();
    camera->UseBroadcastView(&ball->transform());

    sound = GameObject::Create("Sound")->AddComponent<SoundManager>();
    // The table is read from the default data folder, so building a world needs that folder to be
    // present.
    sound->SetAudioSourceComponents(
        datafile::LoadSoundSourceTable(DefaultDataFolder() / "sounds.json", "sounds.json"));

    GameObject* managerObject = GameObject::Create("MatchManager");
    manager = managerObject->AddComponent<MatchManager>();
    clock = managerObject->AddComponent<TimeManager>();
    fsm = managerObject->AddComponent<MatchManagerFSM>();
    // The scene references are set before Init and before the first step, so they are in place
    // when the machine starts.
    manager->TeamAway = away;
    manager->TeamHome = home;
    manager->RootTeam = rootTeam;
    manager->TransformCentreSpot = centreSpot;
    manager->LeftThrowInTrigger = leftTouchLine;
    manager->RightThrowInTrigger = rightTouchLine;

    // The two records differ in both values, 0.75 and 1.5 against 0.25 and 2.5, so a test can tell
    // which one a team was given.
    cpuParams = Params(0.75f, 1.5f);
    userParams = Params(0.25f, 2.5f);
    awayData = MakeTeamData("Team002", "T2");
    homeData = MakeTeamData("Team001", "T1");
    // Order matters here, since neighbouring arguments share a type: CPU parameters before the
    // user's, and the away team before the home team.
    manager->Init(cpuParams, userParams, std::make_shared<MatchSettingsDto>(true, halfLength, MatchDifficultyEnum::Normal),
                  awayData, homeData);
    // Attached before the first step, so events raised while the machine starts are logged too.
    log = std::make_unique<MatchEventLog>(*manager);
    // The machine starts before the first frame's update.
    Step();
}

MatchWorld::~MatchWorld() {
    log.reset();
    engine::Runtime::Reset();
    // The preference store goes last, after the reset has cleared the objects that might still use
    // it.
    _prefs.reset();
}

void MatchWorld::Step() { engine::Runtime::Step(kFrame); }

int MatchWorld::StepUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is checked before each step, so 0 means it held already. With maxFrames 10 it
    // is checked after 0 to 10 steps, and a condition first met after the tenth still returns 10.
    for (int frame = 0; frame <= maxFrames; ++frame) {
        if (done()) return frame;
        Step();
    }
    return -1;
}

void MatchWorld::StepFor(float seconds) { engine::Runtime::Run(seconds, kFrame); }

void MatchWorld::Initialise() {
    manager->Invoke_OnInitialize();
    // Ends as soon as the machine waits for the start. The result is not passed on, so a test that
    // depends on this state should check it.
    StepUntil([&] { return manager->IsInState<matchstates::WaitForMatchOnInstruction>(); }, 10);
}

void MatchWorld::StartMatch() {
    Initialise();
    // No frame is stepped after the message, so the caller sees the state exactly as the message
    // leaves it.
    manager->Instance_OnMessagedSwitchToMatchOn();
}

void MatchWorld::PlayToKickOff() {
    StartMatch();
    // 600 frames are 10 seconds, which has to cover the opening broadcasts and the kick-off. It
    // relies on takeKickOffWhenOrdered; with that off, the wait runs out and play has not begun.
    StepUntil([&] { return manager->IsInState<matchstates::ExhaustHalf>(); }, 600);
}

std::string MatchWorld::State() const { return manager->CurrentStateName(); }

Player* MatchWorld::AddPlayer(Team& team, const std::string& name) {
    GameObject* object = GameObject::Create(name);
    Player* player = object->AddComponent<Player>();
    // One point at the origin serves as all four positions that TeamPlayer asks for, so the player
    // has no meaningful place in a formation.
    engine::Transform* point = &Point(name + " home", {0, 0, 0})->transform();
    // The team owns the TeamPlayer, while the returned Player belongs to its game object. The
    // index is the size of the list before the new entry goes in, so the first player gets 0. A
    // team other than home is given the away record.
    team.Players.push_back(std::make_unique<TeamPlayer>(
        player, &team, point, point, point, point, 0.5f, 15.0f, 5.0f, 30.0f, 3.0f, 1.0f, 5.0f, 1.0f, 15.0f, 15.0f, 15.0f,
        30.0f, 1.0f, 4.0f, 4.0f, 0.5f, 30.0f, 0.5f, 3.5f, static_cast<int>(team.Players.size()), team.PitchRegions(),
        &team == home ? homeData : awayData));
    return player;
}
