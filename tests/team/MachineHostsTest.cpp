/*
 * Builds each of the three state machine hosts (outfield player, goalkeeper, team) on a real scene
 * object and pins which states it holds, in which order, and where it starts. The parameterised
 * tables carry the expected types; Start in the shared fixture creates the owner and the machine,
 * activates them and runs one frame, after which the tests compare the machine's own list with the
 * table. RootStates looks at the top-level states, SubStates fetches one of those by type and
 * looks at the states inside it. Adding, dropping or reordering a state therefore needs the
 * matching row changed too.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "fsm/IFSM.h"
#include "match/ai/goalkeeper/ChaseBallMainState.h"
#include "match/ai/goalkeeper/GoToHomeMainState.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/ai/goalkeeper/IdleMainState.h"
#include "match/ai/goalkeeper/InitMainState.h"
#include "match/ai/goalkeeper/InteractWithBallMainState.h"
#include "match/ai/goalkeeper/InterceptShotMainState.h"
#include "match/ai/goalkeeper/KickBallMainState.h"
#include "match/ai/goalkeeper/ProtectGoalMainState.h"
#include "match/ai/goalkeeper/PutBallBackIntoPlayMainState.h"
#include "match/ai/goalkeeper/TakeGoalKickMainState.h"
#include "match/ai/goalkeeper/WaitMainState.h"
#include "match/ai/infield/ChaseBallMainState.h"
#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/DefendCornerKickMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/infield/InitMainState.h"
#include "match/ai/infield/KickBallMainState.h"
#include "match/ai/infield/PickOutThreatMainState.h"
#include "match/ai/infield/ReceiveBallMainState.h"
#include "match/ai/infield/SupportAttackerMainState.h"
#include "match/ai/infield/SupportCornerKickMainState.h"
#include "match/ai/infield/TackleMainState.h"
#include "match/ai/infield/TackledMainState.h"
#include "match/ai/infield/TakeCornerKickMainState.h"
#include "match/ai/infield/TakeKickOffMainState.h"
#include "match/ai/infield/TakeThrowInMainState.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/ai/team/AttackMainState.h"
#include "match/ai/team/CornerKickMainState.h"
#include "match/ai/team/CounterKickMainState.h"
#include "match/ai/team/DefendMainState.h"
#include "match/ai/team/GoalKickMainState.h"
#include "match/ai/team/InitMainState.h"
#include "match/ai/team/KickOffMainState.h"
#include "match/ai/team/TeamFSM.h"
#include "match/ai/team/ThrowInMainState.h"
#include "match/ai/team/WaitMainState.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"

namespace {

using Types = std::vector<std::type_index>;

// The classes a machine holds, in registration order.
Types Registered(const IFSM& machine) {
    // The result follows the iteration order of States(), and the tests compare whole vectors, so
    // two machines with the same states in a different order count as different.
    Types result;
    for (const auto& entry : machine.States()) result.push_back(entry.first);
    return result;
}

// Readable lists for failure messages (class names alone are ambiguous across the families, so the
// comparison itself is on the types).
std::string Names(const Types& types) {
    // Used only as the text of a failed comparison. For instance, the outfield and goalkeeper
    // ChaseBallMainState are distinct types whose class names read the same here.
    std::string text;
    for (const std::type_index& type : types) text += engine::ShortTypeName(type) + " ";
    return text;
}

// Selects which owner and machine Start builds; each row of the tables names one of these.
enum class Host { InField, GoalKeeper, Team };

// Base of the tests below. GoogleTest makes a new fixture object for each test, so the machine and
// the team pointer are never shared between rows.
class MachineHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine's state is global, so it is cleared before the scene is made; the objects
        // Start creates need a current scene of their own.
        engine::Runtime::Reset();
        engine::SceneManager::CreateScene("Test");
    }
    // Clears the engine again, so objects from this test do not reach the next one in the same
    // program.
    void TearDown() override { engine::Runtime::Reset(); }

    // Builds the host on an object with its owner and lets the engine start it.
    IFSM* Start(Host host) {
        // The object is kept inactive while it is put together. The owner and the machine are then
        // both in place, and the owner is configured, before SetActive(true) brings them to life.
        engine::GameObject* object = engine::GameObject::Create("Host");
        object->SetActive(false);
        IFSM* machine = nullptr;
        switch (host) {
        case Host::InField:
            // The owner component goes on before its machine in each branch, and both sit on the
            // same object.
            object->AddComponent<Player>();
            machine = object->AddComponent<InFieldPlayerFSM>();
            break;
        case Host::GoalKeeper:
            // The goalkeeper uses the same Player class as the outfield case; only the player type
            // set here tells them apart, and it has to be set before activation.
            object->AddComponent<Player>()->SetPlayerType(PlayerTypes::Goalkeeper);
            machine = object->AddComponent<GoalKeeperFSM>();
            break;
        case Host::Team:
            // The team is kept in the fixture as well, because the AI rate test compares it with
            // the machine. Its update frequency is set before the machine is added and before
            // either of them starts, so the machine can take it over.
            team = object->AddComponent<Team>();
            team->SetAiUpdateFrequency(0.25f);
            machine = object->AddComponent<TeamFSM>();
            break;
        }
        object->SetActive(true);
        // One frame of a sixtieth of a second gives the machine the chance to enter its initial
        // state. The checks that follow expect it to be there still, so running more frames here
        // could let it move on.
        engine::Runtime::Step(1.0f / 60.0f);
        return machine;
    }

    // Filled only by Start(Host::Team); it stays null for the two player hosts. The scene object
    // owns the component, so the fixture does not delete it.
    Team* team = nullptr;
};

// One expected top-level machine. A std::type_index has no default constructor, so a row cannot
// leave out its initial state.
struct RootCase {
    const char* name;
    Host host;
    Types states;
    // Held apart from the list because the initial state need not be the first one registered: for
    // the outfield player it is the fifth of sixteen.
    std::type_index initial;
};

// GoogleTest finds this through the argument's namespace, so it has to stay next to the type.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const RootCase& c, std::ostream* os) { *os << c.name; }

// Adds the table row to the fixture; GetParam returns the row the current test runs for.
class RootStates : public MachineHostTest, public ::testing::WithParamInterface<RootCase> {};

// Checks the list first, then what the machine names as its initial state, then that it really is
// in that state after the first frame. The last two can differ if the machine fails to start.
TEST_P(RootStates, AreRegisteredInOrderAndTheMachineStartsInItsInitialState) {
    const RootCase& c = GetParam();
    IFSM* machine = Start(c.host);
    EXPECT_EQ(Registered(*machine), c.states) << Names(Registered(*machine));
    // Fatal on purpose, since the next line dereferences the pointer.
    ASSERT_NE(machine->InitialState(), nullptr);
    // typeid on a dereferenced pointer to a polymorphic object gives the type of the actual
    // object, not of the declared base class, which is what makes it comparable with the row.
    EXPECT_EQ(std::type_index(typeid(*machine->InitialState())), c.initial);
    EXPECT_TRUE(machine->IsCurrentState(c.initial));
}

// The lists are in registration order, which is not strictly alphabetical: the goalkeeper's
// ProtectGoalMainState comes after TakeGoalKickMainState, and the team's DefendMainState after
// InitMainState. Sorting a list for neatness would break its test. The function at the end turns
// the row's name into the test's name, so it may hold only letters, digits and underscores and
// must be unique within this set.
INSTANTIATE_TEST_SUITE_P(
    Hosts, RootStates,
    ::testing::Values(
        RootCase{"InFieldPlayer",
                 Host::InField,
                 {typeid(infield::ChaseBallMainState), typeid(infield::ControlBallMainState),
                  typeid(infield::DefendCornerKickMainState), typeid(infield::GoToHomeMainState),
                  typeid(infield::InitMainState), typeid(infield::KickBallMainState),
                  typeid(infield::PickOutThreatMainState), typeid(infield::ReceiveBallMainState),
                  typeid(infield::SupportAttackerMainState), typeid(infield::SupportCornerKickMainState),
                  typeid(infield::TackleMainState), typeid(infield::TackledMainState),
                  typeid(infield::TakeCornerKickMainState), typeid(infield::TakeKickOffMainState),
                  typeid(infield::TakeThrowInMainState), typeid(infield::WaitMainState)},
                 typeid(infield::InitMainState)},
        RootCase{"GoalKeeper",
                 Host::GoalKeeper,
                 {typeid(goalkeeper::ChaseBallMainState), typeid(goalkeeper::GoToHomeMainState),
                  typeid(goalkeeper::IdleMainState), typeid(goalkeeper::InitMainState),
                  typeid(goalkeeper::InterceptShotMainState), typeid(goalkeeper::InteractWithBallMainState),
                  typeid(goalkeeper::KickBallMainState), typeid(goalkeeper::PutBallBackIntoPlayMainState),
                  typeid(goalkeeper::TakeGoalKickMainState), typeid(goalkeeper::ProtectGoalMainState),
                  typeid(goalkeeper::WaitMainState)},
                 typeid(goalkeeper::InitMainState)},
        RootCase{"Team",
                 Host::Team,
                 {typeid(team::AttackMainState), typeid(team::CornerKickMainState),
                  typeid(team::CounterKickMainState), typeid(team::GoalKickMainState), typeid(team::InitMainState),
                  typeid(team::DefendMainState), typeid(team::KickOffMainState), typeid(team::ThrowInMainState),
                  typeid(team::WaitMainState)},
                 typeid(team::InitMainState)}),
    [](const ::testing::TestParamInfo<RootCase>& info) { return std::string(info.param.name); });

// One expected machine inside another: the host to build, the top-level state to open up, and what
// should be found in it.
struct SubCase {
    const char* name;
    Host host;
    // Key of the top-level state. It is looked up in the root machine, so it has to be one of the
    // types listed for that host in the RootCase rows.
    std::type_index parent;
    Types states;
    std::type_index initial;
};

// Gives failing rows their name, as the RootCase overload does.
void PrintTo(const SubCase& c, std::ostream* os) { *os << c.name; }

// Separate from RootStates because the parameter type differs, though both start their hosts in
// the same way.
class SubStates : public MachineHostTest, public ::testing::WithParamInterface<SubCase> {};

// The sub-machine is inspected without ever being entered: the root is still in its own initial
// state, so only registration and the choice of initial state are checked here, not the current
// state.
TEST_P(SubStates, AreRegisteredInOrderUnderTheRootAndStartAtTheInitialOne) {
    const SubCase& c = GetParam();
    IFSM* root = Start(c.host);
    // A top-level state is itself a machine only if it also derives from IFSM. The cast gives null
    // for a plain state as well as for a missing one, and the assertion then stops the test before
    // the pointer is used.
    auto* parent = dynamic_cast<IFSM*>(root->GetState(c.parent));
    ASSERT_NE(parent, nullptr) << engine::ShortTypeName(c.parent) << " is not hierarchical";
    EXPECT_EQ(Registered(*parent), c.states) << Names(Registered(*parent));
    // Guards the dereference in the next check, as in the root test.
    ASSERT_NE(parent->InitialState(), nullptr);
    EXPECT_EQ(std::type_index(typeid(*parent->InitialState())), c.initial);
    // Sub-states reach the owner through the root host.
    for (const auto& entry : parent->States()) EXPECT_EQ(entry.second->SuperMachine(), root);
}

// Several of these machines do not start in the state registered first. KickBall, for example,
// registers five states and starts in the fourth, RotateToFaceTarget, so the list and the initial
// state have to be kept up separately.
INSTANTIATE_TEST_SUITE_P(
    InField, SubStates,
    ::testing::Values(
        SubCase{"ChaseBall", Host::InField, typeid(infield::ChaseBallMainState),
                {typeid(infield::AutomaticChase), typeid(infield::ChooseChaseType), typeid(infield::ManualChase)},
                typeid(infield::ChooseChaseType)},
        SubCase{"ControlBall", Host::InField, typeid(infield::ControlBallMainState),
                {typeid(infield::AutomaticControl), typeid(infield::ChooseControlType),
                 typeid(infield::ManualControl)},
                typeid(infield::ChooseControlType)},
        SubCase{"DefendCornerKick", Host::InField, typeid(infield::DefendCornerKickMainState),
                {typeid(infield::FindCornerKickThreat), typeid(infield::FindRandomPointToDefendCornerKick),
                 typeid(infield::PickOutCornerKickThreat), typeid(infield::SteerToDefendCornerKickPoint),
                 typeid(infield::WaitAtCornerKickThreatTarget), typeid(infield::WaitAtDefendCornerKickPoint)},
                typeid(infield::FindCornerKickThreat)},
        SubCase{"GoToHome", Host::InField, typeid(infield::GoToHomeMainState),
                {typeid(infield::SteerToHome), typeid(infield::WaitAtHome)}, typeid(infield::SteerToHome)},
        SubCase{"KickBall", Host::InField, typeid(infield::KickBallMainState),
                {typeid(infield::CheckKickType), typeid(infield::PassBall), typeid(infield::RecoverFromKick),
                 typeid(infield::RotateToFaceTarget), typeid(infield::ShootBall)},
                typeid(infield::RotateToFaceTarget)},
        SubCase{"PickOutThreat", Host::InField, typeid(infield::PickOutThreatMainState),
                {typeid(infield::SteerToThreat), typeid(infield::WaitAtThreatPosition)},
                typeid(infield::SteerToThreat)},
        SubCase{"ReceiveBall", Host::InField, typeid(infield::ReceiveBallMainState),
                {typeid(infield::SteerToReceiveTarget), typeid(infield::WaitForBallAtReceiveTarget)},
                typeid(infield::SteerToReceiveTarget)},
        SubCase{"SupportAttacker", Host::InField, typeid(infield::SupportAttackerMainState),
                {typeid(infield::SteerToSupportSpot), typeid(infield::WaitAtSupportSpot)},
                typeid(infield::SteerToSupportSpot)},
        SubCase{"SupportCornerKick", Host::InField, typeid(infield::SupportCornerKickMainState),
                {typeid(infield::FindRandomPointToAttackCornerKick), typeid(infield::SteerToAttackCornerKickPoint),
                 typeid(infield::WaitAtAttackCornerKickPoint)},
                typeid(infield::FindRandomPointToAttackCornerKick)},
        SubCase{"TakeCornerKick", Host::InField, typeid(infield::TakeCornerKickMainState),
                {typeid(infield::AutomaticTakeCornerKick), typeid(infield::PrepareToTakeCornerKick),
                 typeid(infield::takecornerkick::RecoverFromKick)},
                typeid(infield::PrepareToTakeCornerKick)},
        SubCase{"TakeThrowIn", Host::InField, typeid(infield::TakeThrowInMainState),
                {typeid(infield::AutomaticTakeThrow), typeid(infield::PrepareToTakeThrowIn)},
                typeid(infield::PrepareToTakeThrowIn)}),
    [](const ::testing::TestParamInfo<SubCase>& info) { return std::string(info.param.name); });

// Names such as ChaseBall and KickBall appear for the outfield player too; the GoalKeeper prefix
// of this set keeps the full test names apart. RecoverFromKick exists once per kicking state in
// its own nested namespace, so the qualifier matters. PutBallBackIntoPlay holds a
// KickBallMainState, a type that is also registered at the top level, and that nested one must
// report the root as its super machine like its siblings.
INSTANTIATE_TEST_SUITE_P(
    GoalKeeper, SubStates,
    ::testing::Values(
        SubCase{"ChaseBall", Host::GoalKeeper, typeid(goalkeeper::ChaseBallMainState),
                {typeid(goalkeeper::RunDownBall), typeid(goalkeeper::GetBall)}, typeid(goalkeeper::RunDownBall)},
        SubCase{"GoToHome", Host::GoalKeeper, typeid(goalkeeper::GoToHomeMainState),
                {typeid(goalkeeper::SteerToHome), typeid(goalkeeper::WaitAtHome)}, typeid(goalkeeper::SteerToHome)},
        SubCase{"Idle", Host::GoalKeeper, typeid(goalkeeper::IdleMainState),
                {typeid(goalkeeper::CheckIfHasBall), typeid(goalkeeper::CheckIfIHaveToTendGoal),
                 typeid(goalkeeper::HoldBall)},
                typeid(goalkeeper::CheckIfHasBall)},
        SubCase{"InterceptShot", Host::GoalKeeper, typeid(goalkeeper::InterceptShotMainState),
                {typeid(goalkeeper::CheckIfIShouldDiveOrMoveToInterceptPoint),
                 typeid(goalkeeper::DiveToInterceptPoint), typeid(goalkeeper::MoveToInterceptPoint)},
                typeid(goalkeeper::CheckIfIShouldDiveOrMoveToInterceptPoint)},
        SubCase{"KickBall", Host::GoalKeeper, typeid(goalkeeper::KickBallMainState),
                {typeid(goalkeeper::PassBall), typeid(goalkeeper::kickball::RecoverFromKick)},
                typeid(goalkeeper::PassBall)},
        SubCase{"TakeGoalKick", Host::GoalKeeper, typeid(goalkeeper::TakeGoalKickMainState),
                {typeid(goalkeeper::PrepareToTakeGoalKick), typeid(goalkeeper::AutomaticTakeGoalKick),
                 typeid(goalkeeper::ManualTakeGoalKick), typeid(goalkeeper::takegoalkick::RecoverFromKick)},
                typeid(goalkeeper::PrepareToTakeGoalKick)},
        SubCase{"PutBallBackIntoPlay", Host::GoalKeeper, typeid(goalkeeper::PutBallBackIntoPlayMainState),
                {typeid(goalkeeper::TakeCounterKick), typeid(goalkeeper::putballbackintoplay::RecoverFromKick),
                 typeid(goalkeeper::KickBallMainState)},
                typeid(goalkeeper::TakeCounterKick)}),
    [](const ::testing::TestParamInfo<SubCase>& info) { return std::string(info.param.name); });

// Each of these set-piece machines starts in its PrepareFor state, which is never the first one
// registered.
INSTANTIATE_TEST_SUITE_P(
    Team, SubStates,
    ::testing::Values(
        SubCase{"KickOff", Host::Team, typeid(team::KickOffMainState),
                {typeid(team::TakeKickOff), typeid(team::PrepareForKickOff), typeid(team::WaitForKickOff)},
                typeid(team::PrepareForKickOff)},
        SubCase{"ThrowIn", Host::Team, typeid(team::ThrowInMainState),
                {typeid(team::DefendThrowIn), typeid(team::PrepareForThrowIn), typeid(team::TakeThrowIn)},
                typeid(team::PrepareForThrowIn)},
        SubCase{"GoalKick", Host::Team, typeid(team::GoalKickMainState),
                {typeid(team::DefendGoalKick), typeid(team::PrepareForGoalKick), typeid(team::TakeGoalKick)},
                typeid(team::PrepareForGoalKick)},
        SubCase{"CornerKick", Host::Team, typeid(team::CornerKickMainState),
                {typeid(team::DefendCornerKick), typeid(team::PrepareForCornerKick), typeid(team::TakeCornerKick)},
                typeid(team::PrepareForCornerKick)},
        SubCase{"CounterKick", Host::Team, typeid(team::CounterKickMainState),
                {typeid(team::AttackCounterKick), typeid(team::DefendCounterKick),
                 typeid(team::PrepareForCounterKick)},
                typeid(team::PrepareForCounterKick)}),
    [](const ::testing::TestParamInfo<SubCase>& info) { return std::string(info.param.name); });

// Ties the two halves of the team host together: the machine must carry the frequency given to the
// team in Start, and the team must know the machine that sits on its object.
TEST_F(MachineHostTest, TeamMachineTicksAtTheTeamsAiRate) {
    IFSM* machine = Start(Host::Team);
    EXPECT_FLOAT_EQ(machine->ManualUpdateFrequency(), 0.25f);
    // Start returns the base type, so the cast recovers the class the team's field is compared as.
    EXPECT_EQ(team->FSM, dynamic_cast<TeamFSM*>(machine));
}

} // namespace
