// The match's animator controllers in data/animators: every name the players' and goalkeepers' states
// use, and the rhythm of the clips behind them.
#include <functional>

#include "AnimationTestSupport.h"
#include "engine/animation/HumanBodyBones.h"
#include "match/animation/FinishTackleAnimBehaviour.h"
#include "match/animation/FinishTackledAnimBehaviour.h"
#include "match/animation/MatchAnimationBehaviours.h"
#include "match/animation/WaitThenRandomlyChooseState.h"

using namespace engine;
using namespace animtest;
using Type = AnimatorControllerParameterType;

namespace {

// Registers the match behaviours before reading the file, since later tests ask the animator for
// behaviours that must come out of the loaded controller. This happens on each load, so
// registering them again has to be harmless.
std::shared_ptr<const AnimatorController> Load(const std::string& file) {
    RegisterMatchAnimationBehaviours();
    return AnimatorController::LoadFromFile(std::string(BRENNICUP_DATA_DIR) + "/animators/" + file);
}

struct Name {
    const char* name;
    Type type;
};

// Checks that each listed parameter exists with the right type; extra parameters in the file are
// not reported. The ASSERT keeps a negative index from being used, and it leaves only this helper:
// the rest of the list is skipped, but the calling test goes on.
void ExpectParameters(const AnimatorController& c, std::initializer_list<Name> names) {
    for (const Name& n : names) {
        const int i = c.ParameterIndex(n.name);
        ASSERT_GE(i, 0) << c.name() << " lacks " << n.name;
        EXPECT_EQ(c.parameters()[static_cast<std::size_t>(i)].type, n.type) << c.name() << " " << n.name;
    }
}

TEST(MatchControllers, InFieldPlayerHasEveryParameterItsStatesUse) {
    auto c = Load("InFieldPlayer.json");
    ExpectParameters(*c, {{"Idle", Type::Trigger},           {"Move", Type::Trigger},
                          {"Tackle", Type::Trigger},         {"ExitStartTackle", Type::Trigger},
                          {"Tackled", Type::Trigger},        {"ExitStartTackled", Type::Trigger},
                          {"PassBall", Type::Trigger},       {"ShootBall", Type::Trigger},
                          {"ThrowBall", Type::Trigger},      {"IsLongPass", Type::Bool},
                          {"IsShortPass", Type::Bool},       {"IsDoubleHandThrow", Type::Bool},
                          {"CanContinueWithThrow", Type::Bool}, {"Forward", Type::Float},
                          {"RandomState", Type::Int}});
    // Layer 1 is indexed below, so too few layers must end the test here.
    ASSERT_GE(c->layers().size(), 2u);
    // An absent state has a negative index. Its presence is checked first so that the comparison
    // with the default state means something.
    EXPECT_GE(c->StateIndex(1, "New State"), 0);
    EXPECT_EQ(c->layers()[1].defaultState, c->StateIndex(1, "New State"));
}

TEST(MatchControllers, GoalKeeperHasEveryParameterItsStatesUse) {
    auto c = Load("GoalKeeper.json");
    ExpectParameters(*c, {{"Idle", Type::Trigger},         {"TendGoal", Type::Trigger},      {"Dive", Type::Trigger},
                          {"Exit", Type::Trigger},         {"CatchBall", Type::Trigger},     {"ScoopBall", Type::Trigger},
                          {"PassBall", Type::Trigger},     {"TakeGoalKick", Type::Trigger},  {"BelowHandThrow", Type::Trigger},
                          {"OverHandThrow", Type::Trigger}, {"DropBallKick", Type::Trigger}, {"HasBall", Type::Bool},
                          {"IsBallCatchable", Type::Bool}, {"IsLongPass", Type::Bool},       {"IsShortPass", Type::Bool},
                          {"Forward", Type::Float},        {"Turn", Type::Float},            {"Height", Type::Float},
                          {"WeightHandLeft", Type::Float}, {"WeightHandRight", Type::Float}, {"WeightFootLeft", Type::Float},
                          {"WeightFootRight", Type::Float}});
    // These four weights must be driven by curves in the clips. The catch test reads them back
    // with GetFloat without a script ever setting them.
    for (const char* curve : {"WeightHandLeft", "WeightHandRight", "WeightFootLeft", "WeightFootRight"})
        EXPECT_TRUE(c->parameters()[static_cast<std::size_t>(c->ParameterIndex(curve))].drivenByCurve) << curve;
    ASSERT_EQ(c->layers().size(), 4u);
    // The layers above the base must rest in New State. The timing and dive tests treat a return
    // to that state as the end of the action.
    for (int layer = 1; layer <= 3; ++layer)
        EXPECT_EQ(c->layers()[static_cast<std::size_t>(layer)].defaultState, c->StateIndex(layer, "New State")) << layer;
}

TEST(MatchControllers, PenaltyGoalKeeperHasEveryParameterItsStatesUse) {
    auto c = Load("PenaltyGoalKeeper.json");
    ExpectParameters(*c, {{"Idle", Type::Trigger}, {"TendGoal", Type::Trigger}, {"Dive", Type::Trigger},
                          {"Exit", Type::Trigger}, {"Forward", Type::Float},   {"Turn", Type::Float},
                          {"Height", Type::Float}});
    EXPECT_EQ(c->layers()[0].defaultState, c->StateIndex(0, "Idle"));
    EXPECT_TRUE(c->layers()[0].ikPass);
    // A negative index means that no event of that name is present, so this check passes only
    // while the name is absent.
    EXPECT_LT(c->EventFunctionIndex("GoToSleepState"), 0) << "that event must not be bound";
}

// ---- playing them ---------------------------------------------------------------------------

// Runs a step of the game's side (setting parameters) inside Update, as the states do, and notes
// the time.
class Script : public Component {
public:
    // Holds one pending step at most. Setting it again before the next Update replaces the earlier
    // one.
    std::function<void(Animator&)> next;
    float ranAt = -1.0f;
    void Update() override {
        if (!next) return;
        // The step is moved out and the field cleared before it runs. It therefore runs once, and
        // a step that sets next itself queues work for a later frame instead of having it wiped.
        auto step = std::move(next);
        next = nullptr;
        step(*GetComponent<Animator>());
        // The zero point for the fixture's time measurements. It stays at -1 until a first step
        // has run.
        ranAt = Time::time;
    }
};

// Fixture that plays a real controller file. Use must come first, as it creates the animator and
// its helper components. Do then changes parameters from inside an Update, and the two Seconds
// methods measure from the time that step ran.
class PlayedController : public AnimationTest {
protected:
    void Use(const std::string& file) {
        animator = MakeAnimator(Load(file), file);
        // Only these two event names are recorded, so a test that waits for another event has to
        // add its name here.
        events = animator->gameObject().AddComponent<EventRecorder>(
            std::vector<std::string>{"Invoke_InteractWithBall", "GoToIdleState"});
        script = animator->gameObject().AddComponent<Script>();
        // Gives the controller time to enter its default states before the first request.
        Frames(2);
    }
    void Do(std::function<void(Animator&)> step) {
        // The step is queued and one frame is run, so it has been executed by the time Do returns.
        // That frame counts towards the times measured afterwards.
        script->next = std::move(step);
        Frames(1);
    }
    // Seconds from the last scripted step to the first event of that name after it, or -1.
    float SecondsToEvent(const std::string& function, int maxFrames = 180) {
        // Events received before this call are skipped, even if they came after the scripted step.
        // Frames run between Do and this call must therefore end before the event is due.
        const std::size_t before = events->received.size();
        for (int i = 0; i < maxFrames; ++i) {
            for (std::size_t k = before; k < events->received.size(); ++k)
                if (events->received[k].function == function) return events->received[k].time - script->ranAt;
            Frames(1);
        }
        return -1.0f;
    }
    float SecondsUntilState(int layer, const std::string& state, int maxFrames = 600) {
        const int frames = FramesUntil([&] { return animator->CurrentStateName(layer) == state; }, maxFrames);
        // The time counts from the last scripted step, not from this call, so it can be compared
        // directly with a SecondsToEvent result. A timeout gives -1, which fails any check for a
        // positive time.
        return frames < 0 ? -1.0f : Time::time - script->ranAt;
    }
    Animator* animator = nullptr;
    EventRecorder* events = nullptr;
    Script* script = nullptr;
};

// One row of the timing table: the request to make, the layer and state it must lead to, and the
// allowed times in seconds.
struct KickCase {
    const char* name;
    const char* controller;
    std::function<void(Animator&)> request;
    int layer;
    const char* state;
    float contactMin, contactMax; // seconds from the request to Invoke_InteractWithBall
    float backMax;                // seconds from the request until the layer is in "New State" again
};

class KickTiming : public PlayedController, public ::testing::WithParamInterface<KickCase> {};

TEST_P(KickTiming, ContactComesAtAFootballPaceAndTheLayerReturnsToNewState) {
    const KickCase& k = GetParam();
    Use(k.controller);
    Do(k.request);
    // Five frames, about 0.08 seconds, let the layer enter the requested state. The earliest
    // contact in the table is 0.15, so the event still lies ahead.
    Frames(5);
    EXPECT_EQ(animator->CurrentStateName(k.layer), k.state);
    const float contact = SecondsToEvent("Invoke_InteractWithBall");
    EXPECT_GE(contact, k.contactMin);
    EXPECT_LE(contact, k.contactMax);
    const float back = SecondsUntilState(k.layer, "New State");
    // Both times start at the request, so this proves the layer stays in the action until after
    // contact. A timeout of -1 fails here too.
    EXPECT_GT(back, contact);
    EXPECT_LE(back, k.backMax);
    // Counted after the action is over, so a clip that fires its event twice, and would play the
    // ball twice, is caught.
    EXPECT_EQ(events->Count("Invoke_InteractWithBall"), 1);
}

// Sets the bool before the trigger within one step, so both are in place when the transitions are
// next evaluated. The bool stays on afterwards.
void Trigger(Animator& a, const char* trigger, const char* boolName = nullptr) {
    if (boolName) a.SetBool(boolName, true);
    a.SetTrigger(trigger);
}

// Two rows check how requests are told apart: KickOffPass sets no pass bool and must still give
// ShortPass, while Shot sets IsShortPass and must still give Shot. The names become test names, so
// they must be unique and contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Clips, KickTiming,
    ::testing::Values(
        KickCase{"ShortPass", "InFieldPlayer.json", [](Animator& a) { Trigger(a, "PassBall", "IsShortPass"); }, 1,
                 "ShortPass", 0.25f, 0.3f, 0.8f},
        KickCase{"LongPass", "InFieldPlayer.json", [](Animator& a) { Trigger(a, "PassBall", "IsLongPass"); }, 1,
                 "LongPass", 0.28f, 0.35f, 0.9f},
        KickCase{"KickOffPass", "InFieldPlayer.json", [](Animator& a) { Trigger(a, "PassBall"); }, 1, "ShortPass",
                 0.25f, 0.3f, 0.8f},
        KickCase{"Shot", "InFieldPlayer.json", [](Animator& a) { Trigger(a, "ShootBall", "IsShortPass"); }, 1, "Shot",
                 0.3f, 0.35f, 0.95f},
        KickCase{"KeeperCatch", "GoalKeeper.json",
                 [](Animator& a) {
                     a.SetFloat("Height", 0.5f);
                     a.SetTrigger("CatchBall");
                 },
                 1, "Catch", 0.15f, 0.25f, 0.8f},
        KickCase{"KeeperScoop", "GoalKeeper.json", [](Animator& a) { Trigger(a, "ScoopBall"); }, 2, "ScoopBall", 0.3f,
                 0.45f, 1.0f},
        KickCase{"KeeperPass", "GoalKeeper.json", [](Animator& a) { Trigger(a, "PassBall", "IsShortPass"); }, 2,
                 "KeeperShortPass", 0.25f, 0.3f, 0.8f},
        KickCase{"GoalKick", "GoalKeeper.json", [](Animator& a) { Trigger(a, "TakeGoalKick"); }, 2, "GoalKick", 0.5f,
                 0.7f, 1.25f},
        KickCase{"UnderarmThrow", "GoalKeeper.json", [](Animator& a) { Trigger(a, "BelowHandThrow"); }, 2,
                 "UnderarmThrow", 0.35f, 0.45f, 1.0f},
        KickCase{"OverarmThrow", "GoalKeeper.json", [](Animator& a) { Trigger(a, "OverHandThrow"); }, 2, "OverarmThrow",
                 0.4f, 0.55f, 1.1f}),
    [](const ::testing::TestParamInfo<KickCase>& info) { return std::string(info.param.name); });

TEST_F(PlayedController, KickFrameHasTheKickingFootAtTheBall) {
    Use("InFieldPlayer.json");
    // Only a marker, not a position: it stays zero until the event handler sets it to ones, and
    // the wait below looks at its x.
    Vec3 footAtContact{0, 0, 0};
    animator->AddEventHandler("Invoke_InteractWithBall", [&](const AnimationEvent&) {
        // The pose of the contact frame is built after the event; read it on the next frame.
        footAtContact = Vec3{1, 1, 1};
    });
    Do([](Animator& a) { Trigger(a, "PassBall", "IsShortPass"); });
    FramesUntil([&] { return footAtContact.x == 1.0f; });
    const Vec3 foot = animator->GetBoneLocalPosition(HumanBodyBones::RightFoot);
    const Vec3 standing = animator->GetBoneLocalPosition(HumanBodyBones::LeftFoot);
    // The planted foot is the reference, so the check holds wherever the figure stands in its
    // local space.
    EXPECT_GT(foot.z, standing.z + 0.1f) << "the kicking foot comes through in front";
    EXPECT_LT(foot.y, 0.3f) << "at the height of a ball on the ground";
}

TEST_F(PlayedController, ThrowInHoldsTheBallOverheadThenReleasesWhenAllowedToContinue) {
    Use("InFieldPlayer.json");
    Do([](Animator& a) {
        a.SetBool("IsDoubleHandThrow", true);
        a.SetTrigger("ThrowBall");
    });
    Frames(30);
    EXPECT_EQ(animator->CurrentStateName(0), "ThrowInHold");
    const Vec3 l = animator->GetBonePosition(HumanBodyBones::LeftHand);
    const Vec3 r = animator->GetBonePosition(HumanBodyBones::RightHand);
    // The average height of both hands stands in for the ball held between them.
    EXPECT_GT((l.y + r.y) * 0.5f, animator->GetBonePosition(HumanBodyBones::Head).y) << "ball between the hands above the head";
    // With the 30 frames before, the hold has lasted about 2.5 seconds. It must go on without a
    // release for as long as CanContinueWithThrow is unset.
    Frames(120);
    EXPECT_EQ(events->Count("Invoke_InteractWithBall"), 0) << "no release before the thrower may continue";
    Do([](Animator& a) {
        a.SetBool("IsDoubleHandThrow", false);
        a.SetBool("CanContinueWithThrow", true);
    });
    // The second Do has renewed the zero point, so the release is timed from the permission to
    // continue, not from the start of the throw.
    const float release = SecondsToEvent("Invoke_InteractWithBall");
    EXPECT_GE(release, 0.25f);
    EXPECT_LE(release, 0.45f);
}

TEST_F(PlayedController, TackleEndsThroughItsEndStateBehaviour) {
    Use("InFieldPlayer.json");
    auto* finish = animator->GetBehaviour<FinishTackleAnimBehaviour>();
    ASSERT_NE(finish, nullptr);
    // The callback is a captureless lambda turned into a plain function pointer, so it cannot hold
    // a local variable; a static one can be used without capture. Its value outlives the test
    // body, hence the reset on the next line.
    static int exits;
    exits = 0;
    finish->OnExit.Add(+[] { ++exits; });
    Do([](Animator& a) { a.SetTrigger("Move"); });
    Frames(10);
    // Idle and Tackle are set in the same step while the player is moving. The tackle must win,
    // although the Idle trigger is waiting as well.
    Do([](Animator& a) {
        a.SetTrigger("Idle");
        a.SetTrigger("Tackle");
    });
    Frames(12);
    EXPECT_EQ(animator->CurrentStateName(0), "Tackle");
    EXPECT_LT(animator->GetBonePosition(HumanBodyBones::Hips).y, 0.6f) << "down on the slide";
    Frames(33); // the slide has covered its distance
    Do([](Animator& a) { a.SetTrigger("ExitStartTackle"); });
    // Keeps the time of the exit request, so the limits below cover only the rise from the slide
    // and not the slide itself.
    const float slideEnd = script->ranAt;
    // A count that is not positive means the behaviour's exit never came, and the time measured
    // after it would be meaningless.
    ASSERT_GT(FramesUntil([&] { return exits > 0; }), 0);
    const float getUp = Time::time - slideEnd;
    EXPECT_GE(getUp, 0.35f);
    EXPECT_LE(getUp, 0.7f);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(animator->CurrentStateName(0), "Idle");
}

TEST_F(PlayedController, TackleThatNeverGetsItsExitRequestStillEnds) {
    Use("InFieldPlayer.json");
    auto* finish = animator->GetBehaviour<FinishTackleAnimBehaviour>();
    static int exits;
    exits = 0;
    finish->OnExit.Add(+[] { ++exits; });
    Do([](Animator& a) { a.SetTrigger("Tackle"); });
    // ExitStartTackle is never set here, so the controller has to leave the slide by itself within
    // 240 frames, or four seconds.
    ASSERT_GT(FramesUntil([&] { return exits > 0; }, 240), 0) << "a blocked slide does not leave the tackler down for good";
}

TEST_F(PlayedController, TackledPlayerFallsAndGetsUpThroughItsEndStateBehaviour) {
    Use("InFieldPlayer.json");
    auto* finish = animator->GetBehaviour<FinishTackledAnimBehaviour>();
    ASSERT_NE(finish, nullptr);
    static int exits;
    exits = 0;
    finish->OnExit.Add(+[] { ++exits; });
    Do([](Animator& a) {
        a.SetTrigger("Idle");
        a.SetTrigger("Tackled");
    });
    const float start = script->ranAt;
    Frames(55);
    EXPECT_EQ(animator->CurrentStateName(0), "Tackled");
    EXPECT_LT(animator->GetBonePosition(HumanBodyBones::Head).y, 0.6f) << "on the ground";
    // Together with the 55 frames before and the one frame Do runs next, the exit request lands 60
    // frames after the fall began.
    Frames(4); // the game's stun of one second is over
    Do([](Animator& a) { a.SetTrigger("ExitStartTackled"); });
    ASSERT_GT(FramesUntil([&] { return exits > 0; }), 0);
    // Measured from the start of the fall. The request comes at 1.0 seconds, so the limits of 1.4
    // and 1.8 leave 0.4 to 0.8 for getting up.
    const float total = Time::time - start;
    EXPECT_GE(total, 1.4f);
    EXPECT_LE(total, 1.8f);
    EXPECT_NEAR(animator->GetBonePosition(HumanBodyBones::Head).y, 1.66f, 0.1f) << "back on the feet";
}

TEST_F(PlayedController, KeeperDivesToTheSideOfTurnAndRecoversAfterExit) {
    Use("GoalKeeper.json");
    Do([](Animator& a) {
        a.SetBool("IsBallCatchable", true);
        a.SetFloat("Height", 0.4f);
        a.SetFloat("Turn", -1.0f);
        a.SetTrigger("Dive");
    });
    Frames(24);
    EXPECT_EQ(animator->CurrentStateName(3), "DiveLeft");
    // The left side is negative x in the figure's local space, so the hand must be at least 0.9
    // out on the side that Turn = -1 asks for.
    EXPECT_LT(animator->GetBoneLocalPosition(HumanBodyBones::LeftHand).x, -0.9f);
    Do([](Animator& a) { a.SetTrigger("Exit"); });
    // The exit request comes in mid-dive and must wait: ten frames later the state is still the
    // dive.
    Frames(10);
    EXPECT_EQ(animator->CurrentStateName(3), "DiveLeft") << "lands before getting up";
    const float back = SecondsUntilState(3, "New State");
    // Timed from the Exit step. The lower limit proves that landing and getting up are played and
    // not cut short.
    EXPECT_GT(back, 0.9f);
    EXPECT_LT(back, 1.6f);
}

TEST_F(PlayedController, KeeperCatchCurvesLeadTheHandsToTheBallAndLetGo) {
    Use("GoalKeeper.json");
    Do([](Animator& a) { a.SetTrigger("CatchBall"); });
    float peak = 0.0f;
    // Twenty frames cover a third of a second, which includes the 0.15 to 0.25 window in which the
    // timing table expects the catch. The highest value is kept because the curve rises and then
    // falls.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        peak = std::max(peak, animator->GetFloat("WeightHandLeft"));
        EXPECT_FLOAT_EQ(animator->GetFloat("WeightHandLeft"), animator->GetFloat("WeightHandRight"));
    }
    EXPECT_NEAR(peak, 1.0f, 0.05f);
    Frames(30);
    // After 51 frames, about 0.85 seconds, the weight must be exactly zero. Any rest would keep
    // pulling the hands towards a ball that is no longer being caught.
    EXPECT_FLOAT_EQ(animator->GetFloat("WeightHandLeft"), 0.0f);
    EXPECT_EQ(events->Count("GoToIdleState"), 1) << "the catch ends with the keeper sent to idle";
}

TEST_F(PlayedController, KeeperHoldsTheBallInIdleAndTendsGoalOnRequest) {
    Use("GoalKeeper.json");
    Do([](Animator& a) {
        a.SetBool("HasBall", true);
        a.SetTrigger("Idle");
    });
    Frames(20);
    // With HasBall set, the Idle request must lead to HoldBall and not to the plain idle state.
    EXPECT_EQ(animator->CurrentStateName(0), "HoldBall");
    Do([](Animator& a) {
        // A trigger that no transition has used stays set. Clearing the old request keeps it from
        // pulling the keeper straight back out of the new state.
        a.ResetTrigger("Idle");
        a.SetFloat("Forward", 0.95f);
        a.SetTrigger("TendGoal");
    });
    Frames(20);
    EXPECT_EQ(animator->CurrentStateName(0), "TendGoal");
    Do([](Animator& a) {
        a.ResetTrigger("TendGoal");
        a.SetTrigger("Idle");
    });
    Frames(20);
    // HasBall was never cleared, so the second Idle request has to end in HoldBall again.
    EXPECT_EQ(animator->CurrentStateName(0), "HoldBall");
}

// Links a Turn value to the dive state it must choose.
struct PenaltyDive {
    const char* name;
    float turn;
    const char* state;
};

class PenaltyDiveTest : public PlayedController, public ::testing::WithParamInterface<PenaltyDive> {};

TEST_P(PenaltyDiveTest, DivesByTurnAndIsSentBackToIdle) {
    const PenaltyDive& d = GetParam();
    Use("PenaltyGoalKeeper.json");
    Do([](Animator& a) { a.SetTrigger("TendGoal"); });
    Frames(20);
    EXPECT_EQ(animator->CurrentStateName(0), "TendGoal");
    // Copied into a local so that the lambda captures a plain number by value.
    const float turn = d.turn;
    Do([turn](Animator& a) {
        a.ResetTrigger("TendGoal");
        a.SetFloat("Height", 0.6f);
        a.SetFloat("Turn", turn);
        a.SetTrigger("Dive");
    });
    // Only three frames pass, so the dive must start almost at once after the request.
    Frames(3);
    EXPECT_EQ(animator->CurrentStateName(0), d.state);
    Frames(40); // the ball arrives; the keeper parries
    Do([](Animator& a) { a.SetTrigger("Exit"); });
    // Timed from Exit. The search runs for up to four seconds, well past the 1.4 limit, so a late
    // event is reported with its real time and a missing one as -1.
    const float idle = SecondsToEvent("GoToIdleState", 240);
    EXPECT_GT(idle, 0.3f);
    EXPECT_LT(idle, 1.4f);
    EXPECT_GT(SecondsUntilState(0, "Idle"), 0.0f);
}

// Turn picks the side by its sign: -1 goes left and 1 goes right, while 0 must give the jump in
// the centre.
INSTANTIATE_TEST_SUITE_P(Sides, PenaltyDiveTest,
                         ::testing::Values(PenaltyDive{"Left", -1.0f, "DiveLeft"}, PenaltyDive{"Right", 1.0f, "DiveRight"},
                                           PenaltyDive{"StraightAtHim", 0.0f, "JumpCentre"}),
                         [](const ::testing::TestParamInfo<PenaltyDive>& info) { return std::string(info.param.name); });

TEST_F(PlayedController, PenaltyKeeperIsForcedBackToIdleFromAnywhere) {
    Use("PenaltyGoalKeeper.json");
    Do([](Animator& a) {
        a.SetFloat("Turn", 1.0f);
        a.SetTrigger("Dive");
    });
    Frames(30);
    // Idle is requested without Exit, half a second into the dive, and must be reached within 15
    // frames, a quarter of a second.
    Do([](Animator& a) { a.SetTrigger("Idle"); });
    Frames(15);
    EXPECT_EQ(animator->CurrentStateName(0), "Idle");
}

// ---- the idle variations ------------------------------------------------------------------

TEST_F(PlayedController, IdleChoosesAVariationAfterItsWaitAndClearsTheChoiceOnLeaving) {
    Use("InFieldPlayer.json");
    auto* chooser = animator->GetBehaviour<WaitThenRandomlyChooseState>();
    ASSERT_NE(chooser, nullptr);
    // The wait and the number of choices come from the controller file. The frame limit and the
    // two state names below depend on these values.
    EXPECT_FLOAT_EQ(chooser->waitTime, 6.0f);
    EXPECT_EQ(chooser->numberOfStates, 2);
    // Seven seconds of frames: the six-second wait plus one second for the transition into the
    // variation.
    const int frames = FramesUntil([&] { return animator->CurrentStateName(0) != "Idle"; }, 7 * 60);
    ASSERT_GT(frames, 0) << "a variation within the wait time";
    const std::string& variation = animator->CurrentStateName(0);
    EXPECT_TRUE(variation == "IdleLookAround" || variation == "IdleShakeLegs") << variation;
    // If the choice were still set on the return to Idle, it could start the same variation again
    // without the wait.
    EXPECT_EQ(animator->GetInteger("RandomState"), 0) << "leaving Idle clears the choice";
    // No scripted step has run in this test, so the number is not a true duration. Only its sign
    // counts: positive when Idle is reached, -1 on a timeout.
    EXPECT_GT(SecondsUntilState(0, "Idle"), 0.0f) << "the variation returns to Idle";
}

} // namespace
