/*
 * Checks the match manager without a full match around it: its defaults, its link to the state
 * machine on the same object, what Init stores, corrects or refuses, and the shape of the state
 * tree. The fixture builds a bare manager, to which a test adds a machine when it needs one; the
 * last test uses a complete MatchWorld instead. Create must run before InitWith, because InitWith
 * works on the manager pointer that Create fills in.
 */
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MatchWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/data/MatchDifficultyTeamParam.h"
#include "game/data/MatchSettingsDto.h"
#include "match/management/MatchManager.h"
#include "match/management/MatchManagerFSM.h"
#include "match/management/states/InitMainState.h"
#include "match/management/states/MatchOnMainState.h"
#include "match/management/states/WaitMainState.h"

using namespace matchstates;

namespace {

class MatchManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset both here and in TearDown, so a test starts with a clean runtime even if something
        // before it skipped its own reset.
        engine::Runtime::Reset();
        engine::SceneManager::CreateScene("Manager");
    }
    void TearDown() override { engine::Runtime::Reset(); }

    // Only the half length varies; the other settings are the same in every test that uses this
    // helper.
    static std::shared_ptr<MatchSettingsDto> Settings(float halfLength) {
        return std::make_shared<MatchSettingsDto>(false, halfLength, MatchDifficultyEnum::Easy);
    }
    void InitWith(float halfLength) {
        manager->Init(std::make_shared<MatchDifficultyTeamParam>(), std::make_shared<MatchDifficultyTeamParam>(),
                      Settings(halfLength), MakeTeamData("A", "A"), MakeTeamData("B", "B"));
    }

    // Adds the manager alone, with no MatchManagerFSM beside it, so no state listens to its events
    // unless the test adds a machine.
    MatchManager* Create() {
        manager = engine::GameObject::Create("MatchManager")->AddComponent<MatchManager>();
        return manager;
    }

    MatchManager* manager = nullptr;
};

TEST_F(MatchManagerTest, StartsWithTheHalfLengthsOfAMatchAndTimeRunning) {
    engine::Time::timeScale = 0.0f; // as a frozen menu of the scene before might leave it
    Create();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FLOAT_EQ(manager->ActualHalfLength, 1.0f);
    EXPECT_FLOAT_EQ(manager->NormalTimeHalfLength, 45.0f);
    EXPECT_FLOAT_EQ(manager->ExtraTimeHalfLength, 15.0f);
    EXPECT_EQ(manager->CurrGameTime, GameTimeEnum::NormalTime);
}

TEST_F(MatchManagerTest, FindsItsMachineWhicheverIsAddedFirst) {
    // The first object gets its machine before its manager, so the machine already exists when the
    // manager looks for it.
    engine::GameObject* object = engine::GameObject::Create("MatchManager");
    MatchManagerFSM* fsm = object->AddComponent<MatchManagerFSM>();
    manager = object->AddComponent<MatchManager>();
    EXPECT_EQ(manager->FSM, fsm);

    engine::GameObject* other = engine::GameObject::Create("Other");
    // The second object gets the manager first. It stays inactive while both components are added,
    // so neither wakes before the other is there.
    other->SetActive(false);
    MatchManager* late = other->AddComponent<MatchManager>();
    MatchManagerFSM* lateFsm = other->AddComponent<MatchManagerFSM>();
    // The first pair is destroyed and a frame stepped before the second wakes up, so the second
    // pair is tested without another manager beside it.
    engine::Destroy(object);
    engine::Runtime::Step(1.0f / 60.0f);
    other->SetActive(true);
    engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(late->FSM, lateFsm);
    EXPECT_EQ(late->CurrentStateName(), "WaitMainState");
}

TEST_F(MatchManagerTest, InitTakesTheSettingsHalfLengthAndStartsInNormalTime) {
    Create();
    // Moved off its default first, so the NormalTime expected below can only come from Init.
    manager->CurrGameTime = GameTimeEnum::ExtraTime;
    InitWith(4.0f);
    EXPECT_FLOAT_EQ(manager->ActualHalfLength, 4.0f);
    EXPECT_EQ(manager->CurrGameTime, GameTimeEnum::NormalTime);
    // With 4 for the half length and 45 for a half of normal time, the period is 4 / 45 * 0.3,
    // about 0.0267.
    EXPECT_FLOAT_EQ(manager->ClockPeriod(), 4.0f / 45.0f * 0.3f);
    EXPECT_NE(manager->AwayTeamData, nullptr);
    EXPECT_NE(manager->CpuTeamParams, nullptr);
}

TEST_F(MatchManagerTest, InitRefusesMissingRecords) {
    Create();
    auto params = std::make_shared<MatchDifficultyTeamParam>();
    auto team = MakeTeamData("A", "A");
    // Each call leaves out one record and keeps the others valid, so the exception can only be due
    // to the missing one.
    EXPECT_THROW(manager->Init(nullptr, params, Settings(3), team, team), std::invalid_argument);
    EXPECT_THROW(manager->Init(params, params, nullptr, team, team), std::invalid_argument);
    // The away team passed here is valid and only the home team is missing. If Init stored records
    // while still checking them, AwayTeamData would be set afterwards.
    EXPECT_THROW(manager->Init(params, params, Settings(3), team, nullptr), std::invalid_argument);
    EXPECT_EQ(manager->AwayTeamData, nullptr); // nothing half-stored
}

TEST_F(MatchManagerTest, AnUnplayableHalfLengthFallsBackToTheShortestWithAWarning) {
    Create();
    // NaN compares false with everything and infinity is greater than zero, so a plain test for
    // values of zero or less would let both through.
    for (float halfLength : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity()}) {
        std::vector<std::string> warnings;
        // The sink captures the vector of this pass by reference, so the previous sink has to be
        // back in place before the pass ends.
        auto previous = engine::Debug::SetSink([&](engine::LogKind kind, const std::string& message) {
            if (kind == engine::LogKind::Warning) warnings.push_back(message);
        });
        InitWith(halfLength);
        engine::Debug::SetSink(previous);
        EXPECT_FLOAT_EQ(manager->ActualHalfLength, 3.0f) << halfLength;
        // The same manager is set up again on each pass with a new vector, so every bad value must
        // give exactly one warning of its own.
        EXPECT_EQ(warnings.size(), 1u) << halfLength;
    }
}

// The calls run in an order no real match would follow, and none may crash or leave time stopped
// at the end.
TEST_F(MatchManagerTest, EntryPointsWithoutAListenerDoNothing) {
    Create();
    manager->Invoke_OnInitialize();
    manager->Instance_OnMessagedSwitchToMatchOn();
    manager->Instance_OnMatchPlayPaused();
    manager->Instance_ExitMatchPaused();
    manager->Instance_OnContinueToSecondHalf();
    manager->Invoke_OnContinueToNormalTime();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

// Lists one level of a machine. Asking for the base type IState matches every state, and typeid on
// the dereferenced pointer gives the concrete class; typeid on the pointer itself would give the
// same name for all of them.
std::vector<std::string> Names(const IFSM& machine) {
    std::vector<std::string> names;
    for (IState* state : machine.GetStates<IState>()) names.push_back(engine::ShortTypeName(typeid(*state)));
    return names;
}

TEST_F(MatchManagerTest, StateTreeInItsRegistrationOrder) {
    Create();
    MatchManagerFSM* fsm = manager->gameObject().AddComponent<MatchManagerFSM>();
    // The machine enters its first state during this step. That is WaitMainState, although it is
    // registered last, so registration order does not decide where the machine starts.
    engine::Runtime::Step(1.0f / 60.0f);

    EXPECT_EQ(Names(*fsm), (std::vector<std::string>{"InitMainState", "MatchOnMainState", "MatchOverMainState",
                                                     "WaitMainState"}));
    EXPECT_TRUE(fsm->IsCurrentState<WaitMainState>());

    // A main state is itself a machine, so the same helper can list its children.
    IFSM& init = *fsm->GetState<InitMainState>();
    EXPECT_EQ(Names(init), (std::vector<std::string>{"Initialize", "WaitForMatchOnInstruction"}));
    EXPECT_NE(init.GetInitialState<matchstates::Initialize>(), nullptr);

    IFSM& matchOn = *fsm->GetState<MatchOnMainState>();
    EXPECT_EQ(Names(matchOn),
              (std::vector<std::string>{"BroadcastHalfStatus", "BroadcastMatchStatus", "ExhaustHalf",
                                        "MatchStoppedMainState", "MatchPausedMainState", "WaitForCornerKickToComplete",
                                        "WaitForGoalKickToComplete", "WaitForKickOffToComplete",
                                        "WaitForThrowInToComplete"}));
    // The second state in the list is the initial one, which is why it is checked apart from the
    // order.
    EXPECT_NE(matchOn.GetInitialState<BroadcastMatchStatus>(), nullptr);

    IFSM& stopped = *matchOn.GetState<MatchStoppedMainState>();
    EXPECT_EQ(Names(stopped),
              (std::vector<std::string>{"BroadcastCornerKick", "BroadcastGoalKick", "BroadcastGoalScored",
                                        "BroadcastHalfTimeStatus", "BroadcastNormalTimeIsOver", "BroadcastThrowIn",
                                        "CheckNextMatchStatus", "HalfTime", "NormalTimeOver", "SwitchSides",
                                        "TriggerMatchOver"}));
    EXPECT_NE(stopped.GetInitialState<CheckNextMatchStatus>(), nullptr);
}

TEST_F(MatchManagerTest, StatePathNamesEveryLevel) {
    // Building the world resets the runtime that SetUp prepared, and the fixture's own manager
    // pointer stays null, so only world.manager is used here.
    MatchWorld world;
    EXPECT_EQ(world.manager->CurrentStateName(), "WaitMainState");
    EXPECT_TRUE(world.manager->IsInState<WaitMainState>());
    EXPECT_FALSE(world.manager->IsInState<ExhaustHalf>());
    EXPECT_EQ(world.manager->AwaitedRestart(), nullptr);
}

} // namespace
