/*
 * Plays the full match scene for tests. The constructor prepares clock, preferences and game
 * services, then loads the scene; InitialiseMatch feeds it team records and steps it to the
 * waiting state, and SwitchToMatchOn sends the go. The accessors search the live scene on each
 * call instead of keeping pointers, so they still work after Load replaces it. The destructor
 * undoes the global settings the constructor changed.
 */
#include "MatchHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>

#include "FixedWallClock.h"
#include "UniqueTempFolder.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/data/InGameTeamDto.h"
#include "game/data/MatchDifficulty.h"
#include "game/data/MatchDifficultyTeamParam.h"
#include "game/data/MatchSettingsDto.h"
#include "game/data/SettingsDto.h"
#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "common/ShotTypesEnum.h"
#include "engine/physics/Rigidbody.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Shot.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"
#include "match/management/MatchManager.h"
#include "match/management/MatchManagerFSM.h"
#include "match/management/states/MatchOnMainState.h"
#include "match/management/states/matchon/ExhaustHalf.h"
#include "match/management/states/init/WaitForMatchOnInstruction.h"
#include "scenes/FormationTemplates.h"
#include "scenes/GameSetup.h"
#include "scenes/MatchSceneLayout.h"
#include "scenes/MatchSceneNames.h"

namespace matchtest {
namespace {

// Empty parts are dropped, so "/A//B" gives A and B, and an empty path gives no parts, which Find
// answers with null.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(path);
    while (std::getline(in, part, '/'))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

const char* TeamName(int side) { return side == 0 ? MatchSceneNames::HomeTeam : MatchSceneNames::AwayTeam; }
const char* SideName(int side) { return side == 0 ? MatchSceneNames::HomeSide : MatchSceneNames::AwaySide; }

template <typename T, typename Pred>
std::shared_ptr<T> FirstWhere(const std::vector<std::shared_ptr<T>>& list, Pred pred, const char* what) {
    for (const auto& entry : list)
        if (pred(*entry)) return entry;
    throw std::runtime_error(std::string("the data folder has no ") + what);
}

} // namespace

MatchHarness::MatchHarness() : MatchHarness(Options{}) {}

// The log member is constructed before this body runs and outlives the destructor's body, so
// messages from setup and teardown are collected too.
MatchHarness::MatchHarness(const Options& options) : _options(options) {
    engine::Runtime::Reset();
    // Unless the test chose a clock of its own, a fixed one keeps every harness run the same.
    if (!engine::Clock::HasSource()) {
        UseFixedWallClock();
        _installedClock = true;
    }
    _tempFolder = testsupport::MakeUniqueTempFolder("brennicup-match-harness");
    _previousPrefsFile = engine::PlayerPrefs::FilePath();
    // The switch comes before DeleteAll, so the clearing hits the temporary store and not the
    // previous one, and before GameSetup::Run, so the game starts with no stored preferences.
    engine::PlayerPrefs::UseFile((_tempFolder / "prefs.json").string());
    engine::PlayerPrefs::DeleteAll();

    GameSetupOptions setup;
    setup.dataFolder = options.dataFolder;
    setup.headless = true;
    setup.bothSidesComputerControlled = options.bothSidesComputerControlled;
    GameSetup::Run(setup);
    Load();
}

MatchHarness::~MatchHarness() {
    engine::Runtime::Reset();
    // The game's services go with the harness, so a later small-scene test does not run a second
    // animation or input system beside its own.
    GameSetup::Shutdown();
    if (_installedClock) engine::Clock::SetSource({});
    engine::PlayerPrefs::UseFile(_previousPrefsFile);
    std::error_code ignored;
    // The error_code overload reports a failed removal there instead of throwing out of the
    // destructor.
    std::filesystem::remove_all(_tempFolder, ignored);
}

engine::Scene& MatchHarness::Load() {
    // Seeded before loading, so random draws made while the scene builds repeat too, and a second
    // Load starts from the same seed as the first.
    engine::Random::InitState(_options.seed);
    return engine::SceneManager::LoadSceneNow(MatchSceneNames::Scene);
}

void MatchHarness::RunFor(float seconds) {
    // Rounds to the nearest frame: 1.01 seconds is 60.6 frames, plus 0.5 gives 61.1, cut to 61.
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    Step(frames);
}

void MatchHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Runtime::Step(kFrame);
}

// `done` is tested before each step, so a condition that already holds costs no frame, and again
// at the end, so the last step counts. The limit is cut to whole frames: 1.01 seconds allows 60.
bool MatchHarness::RunUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame) && !done(); ++frame) Step();
    return done();
}

bool MatchHarness::BallInPlay() const {
    const auto* on = manager().GetComponent<MatchManagerFSM>()->GetCurrentState<matchstates::MatchOnMainState>();
    return on && on->IsCurrentState<matchstates::ExhaustHalf>();
}

// Everything is placed from the goal mouth, with `outwards` pointing back up the pitch. For a
// mouth at (0, 0, 45) it is (0, 0, -1): the ball lies at z = 34, the shooter stands at 33.6 behind
// it, and the keeper at (9, 0, 42). The mouth's z must not be 0, or there is no direction to
// normalise.
Player& MatchHarness::ShootAGoalForTheHomeSide() {
    Ball& theBall = ball();
    Player& shooter = player(0, "InFieldPlayer (9)");
    const Goal* goal = shooter.OppGoal();
    const engine::Vec3 mouth = goal ? goal->Position() : engine::Vec3{0, 0, 45};
    const engine::Vec3 outwards = engine::Vector3::Normalized(engine::Vec3{0, 0, -mouth.z});
    const engine::Vec3 spot = mouth + outwards * 11.0f;
    player(1, "GoalKeeper").transform().SetPosition(mouth + engine::Vec3{9.0f, 0.0f, 0.0f} + outwards * 3.0f);
    shooter.transform().SetPosition(spot + outwards * 0.4f);
    theBall.SetPosition({spot.x, MatchSceneLayout::BallRadius, spot.z});
    if (theBall.Rigidbody) {
        theBall.Rigidbody->SetVelocity(engine::Vector3::zero);
        theBall.Rigidbody->SetAngularVelocity(engine::Vector3::zero);
    }
    // The shooter owns the ball while MakeShot runs and gives it up right after; the last touch
    // stays his.
    theBall.CurrentOwner = &shooter;
    theBall.OwnerWithLastTouch = &shooter;
    shooter.MakeShot(Shot(0.0f, 24.0f, ShotTypesEnum::Default, spot, mouth + engine::Vec3{0, 1.0f, 0}, nullptr));
    theBall.CurrentOwner = nullptr;
    return shooter;
}

void MatchHarness::LetGoOfTheBall() {
    Ball& theBall = ball();
    theBall.EnablePhysics();
    theBall.Trap();
    for (int side : {0, 1})
        for (const auto& teamPlayer : team(side).Players)
            if (InFieldPlayerFSM* machine = teamPlayer->Player->InFieldPlayerFSM();
                machine && machine->IsCurrentState<infield::ControlBallMainState>())
                machine->ChangeState<infield::GoToHomeMainState>();
    // Cleared last, so the ball ends without an owner whatever the state changes above did.
    theBall.CurrentOwner = nullptr;
}

bool MatchHarness::InitialiseMatch(MatchDifficultyEnum difficulty, float halfLength, int homeTeamIndex,
                                   int awayTeamIndex) {
    const GameData& data = GameSetup::Data();
    const auto row = FirstWhere(
        data.matchDifficulties, [&](const MatchDifficulty& d) { return d.MatchDifficultyType() == difficulty; },
        "difficulty row for that difficulty");

    std::shared_ptr<InGameTeamDto> teamData[2];
    // The computer's side first, as the match day does, so its kit is the one stored first.
    for (int side : {1, 0}) {
        Team& t = team(side);
        const auto& teamDto = data.teams.at(static_cast<std::size_t>(side == 0 ? homeTeamIndex : awayTeamIndex));
        const auto attack = FirstWhere(
            data.attackTactics, [&](const AttackTactic& a) { return a.AttackType() == teamDto->AttackType(); },
            "attack tactic for the team");
        const auto defend = FirstWhere(
            data.defendTactics, [&](const DefendTactic& d) { return d.DefendType() == teamDto->DefenceType(); },
            "defence tactic for the team");
        Formation* formation = FormationTemplates::Find(*t.RootFormations(), teamDto->FormationType());
        // Home takes kit 0 and away kit 1; with a single kit the index wraps round, as 1 % 1 is 0.
        // A team needs at least one kit for the remainder to exist.
        const auto& kit = teamDto->Kits().at(static_cast<std::size_t>(side) % teamDto->Kits().size());
        teamData[side] = std::make_shared<InGameTeamDto>(attack, defend, formation, kit, teamDto);
    }
    // A copy, so the half length and difficulty chosen here leave the loaded defaults as they
    // were.
    auto settings = std::make_shared<MatchSettingsDto>(*data.defaultSettings->MatchSettings());
    settings->SetHalfLength(halfLength);
    settings->SetMatchDifficulty(difficulty);

    MatchManager& m = manager();
    // The manager's machine starts with the scene's first frame.
    if (m.CurrentStateName().empty()) Step();
    m.Init(row->MatchDifficultyCPUTeamParams(), row->MatchDifficultyUserTeamParams(), settings, teamData[1],
           teamData[0]);
    m.Invoke_OnInitialize();
    // At most 120 frames, two simulated seconds. The state is checked before each step, so the
    // return after the loop covers the one reached by the last step.
    for (int frame = 0; frame < 120; ++frame) {
        if (m.IsInState<matchstates::WaitForMatchOnInstruction>()) return true;
        Step();
    }
    return m.IsInState<matchstates::WaitForMatchOnInstruction>();
}

void MatchHarness::SwitchToMatchOn() { manager().Instance_OnMessagedSwitchToMatchOn(); }

bool MatchHarness::StartMatch(MatchDifficultyEnum difficulty, float halfLength) {
    if (!InitialiseMatch(difficulty, halfLength)) return false;
    SwitchToMatchOn();
    return true;
}

// Throws instead of returning null. A reference taken before Load belongs to the replaced scene
// and must be fetched again.
MatchManager& MatchHarness::manager() const {
    engine::GameObject* object = Find(MatchSceneNames::MatchManager);
    MatchManager* found = object ? object->GetComponent<MatchManager>() : nullptr;
    if (!found) throw std::runtime_error("the match scene has no match manager");
    return *found;
}

Ball& MatchHarness::ball() const {
    engine::GameObject* object = Find(MatchSceneNames::Ball);
    Ball* found = object ? object->GetComponent<Ball>() : nullptr;
    if (!found) throw std::runtime_error("the match scene has no ball");
    return *found;
}

Team& MatchHarness::team(int side) const {
    engine::GameObject* object =
        Find(std::string(MatchSceneNames::RootTeam) + "/" + SideName(side) + "/" + TeamName(side));
    Team* found = object ? object->GetComponent<Team>() : nullptr;
    if (!found) throw std::runtime_error(std::string("the match scene has no ") + TeamName(side));
    return *found;
}

// Follows the order of the children under the players' root and skips those without a Player; no
// root gives an empty list.
std::vector<Player*> MatchHarness::players(int side) const {
    std::vector<Player*> result;
    engine::Transform* root = team(side).RootPlayers();
    if (!root) return result;
    for (engine::Transform* child : root->children())
        if (Player* p = child->gameObject().GetComponent<Player>()) result.push_back(p);
    return result;
}

Player& MatchHarness::player(int side, const std::string& name) const {
    for (Player* p : players(side))
        if (p->gameObject().name == name) return *p;
    ADD_FAILURE() << TeamName(side) << " has no player named " << name;
    throw std::runtime_error("no player named " + name);
}

// A single part matches an object of that name at any depth. With more, the first must name a
// parentless object and each further part a direct child: "RootTeam/HomeSide/Goal" goes from
// RootTeam to HomeSide to Goal.
engine::GameObject* MatchHarness::Find(const std::string& path) {
    const std::vector<std::string> parts = SplitPath(path);
    if (parts.empty()) return nullptr;
    engine::GameObject* found = nullptr;
    engine::SceneManager::ForEachObject([&](engine::GameObject& object) {
        // The callback can't end the walk, so once something is found the remaining objects are
        // passed over.
        if (found || object.destroyPending()) return;
        if (parts.size() == 1) {
            if (object.name == parts[0]) found = &object;
            return;
        }
        if (object.transform().parent() || object.name != parts[0]) return;
        engine::Transform* at = &object.transform();
        // Takes the first child with the name and doesn't try a later namesake. With no such child
        // `at` becomes null and the walk goes on to the next object.
        for (std::size_t i = 1; at && i < parts.size(); ++i) {
            engine::Transform* next = nullptr;
            for (engine::Transform* child : at->children())
                if (child->gameObject().name == parts[i]) {
                    next = child;
                    break;
                }
            at = next;
        }
        if (at) found = &at->gameObject();
    });
    return found;
}

// Objects awaiting destruction are not filtered out here as they are in Find.
int MatchHarness::ObjectCount() {
    int count = 0;
    engine::SceneManager::ForEachObject([&](engine::GameObject&) { ++count; });
    return count;
}


} // namespace matchtest
