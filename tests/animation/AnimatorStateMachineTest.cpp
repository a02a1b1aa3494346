// The layer state machines: triggers and conditions, clip time and events, exit times, cross-fades,
// state behaviours and Play.
#include "AnimationTestSupport.h"

using namespace engine;
using namespace animtest;

namespace {

// A base layer that idles or loops a short clip, and a kick layer that rests in "New State".
const char* kController = R"({
  "parameters": [
    {"name": "Kick", "type": "Trigger"},
    {"name": "Go", "type": "Bool"},
    {"name": "Back", "type": "Bool"},
    {"name": "Grip", "type": "Float"}
  ],
  "clips": [
    {"name": "Stand", "length": 2.0, "loop": true, "motion": {"type": "idle"}},
    {"name": "Loop", "length": 0.5, "loop": true, "motion": {"type": "idle"},
     "events": [{"time": 0.1, "function": "Step"}]},
    {"name": "Kick", "length": 0.6, "motion": {"type": "kick", "contact": 0.5},
     "events": [{"time": 0.3, "function": "Contact", "float": 7}],
     "curves": {"Grip": [[0, 0], [0.3, 1], [0.6, 0]]}}
  ],
  "layers": [
    {"name": "Base Layer", "defaultState": "Stand",
     "states": [{"name": "Stand", "clip": "Stand"}, {"name": "Loop", "clip": "Loop"}],
     "transitions": [
       {"from": "Stand", "to": "Loop", "conditions": [{"parameter": "Go"}], "duration": 0},
       {"from": "Loop", "to": "Stand", "conditions": [{"parameter": "Back"}], "exitTime": 0.5, "duration": 0}
     ]},
    {"name": "Kick Layer", "defaultState": "New State",
     "states": [{"name": "New State"},
                {"name": "Kick", "clip": "Kick", "behaviours": [{"class": "RecordingBehaviour"}]}],
     "transitions": [
       {"from": "New State", "to": "Kick", "conditions": [{"parameter": "Kick"}], "duration": 0.05},
       {"from": "Kick", "to": "New State", "exitTime": 1.0, "duration": 0.1}
     ]}
  ]
})";

// Sets a trigger from its Update, as the game's states do, and notes when.
class TriggerSetter : public Component {
public:
    // Name of the trigger to set at the next Update; empty means there is nothing to do.
    std::string pending;
    // Game time at which the trigger was last set, the zero point for the tests' timings; -1 until
    // the first one.
    float setAt = -1.0f;
    // Runs ahead of the animator's update within a frame, so a trigger set here is already used in
    // that same frame. Clearing the name afterwards keeps one request from setting the trigger
    // again every frame.
    void Update() override {
        if (pending.empty()) return;
        GetComponent<Animator>()->SetTrigger(pending);
        pending.clear();
        setAt = Time::time;
    }
};

class StateMachineTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        animator = MakeAnimator(Controller(kController));
        // The recorder and the setter must sit on the animator's own object: the setter looks the
        // animator up with GetComponent, and the clip events are received there.
        recorder = animator->gameObject().AddComponent<EventRecorder>(std::vector<std::string>{"Contact", "Step"});
        setter = animator->gameObject().AddComponent<TriggerSetter>();
        Frames(3);
    }
    // Leaves the kick layer at the very start of its cross-fade into Kick, since the single frame
    // both sets the trigger and takes the transition.
    void Kick() {
        setter->pending = "Kick";
        Frames(1);
    }
    Animator* animator = nullptr;
    EventRecorder* recorder = nullptr;
    TriggerSetter* setter = nullptr;
};

TEST_F(StateMachineTest, TriggerStartsTheClipWhoseEventReachesTheHandlerAtItsTime) {
    Kick();
    EXPECT_FALSE(animator->GetBool("Kick")) << "the transition uses the trigger up";
    const int frames = FramesUntil([&] { return recorder->Count("Contact") > 0; });
    ASSERT_GT(frames, 0) << "the contact event never came";
    // The first event received must be Contact, because Step belongs to the Loop clip and nothing
    // here sets Go.
    const EventRecorder::Received& r = recorder->received.front();
    // An event is raised by the update that passes its time, so it may come up to one frame after
    // 0.3 s but not before; the 1e-4 absorbs float rounding.
    EXPECT_GE(r.time - setter->setAt, 0.3f - 1e-4f);
    EXPECT_LE(r.time - setter->setAt, 0.3f + kFrame + 1e-4f);
    EXPECT_FLOAT_EQ(r.floatParameter, 7.0f);
    // A further second outlasts the rest of the clip and the fade out, so a repeated event would
    // have shown up by then.
    Frames(60);
    EXPECT_EQ(recorder->Count("Contact"), 1) << "a clip that does not loop raises its event once";
}

TEST_F(StateMachineTest, KickLayerReturnsToNewStateWhenTheClipEnds) {
    EXPECT_EQ(animator->CurrentStateName(1), "New State");
    Kick();
    Frames(12); // 0.2 s: the fade-in is over
    EXPECT_EQ(animator->CurrentStateName(1), "Kick");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Kick Layer.Kick"));
    const float start = setter->setAt;
    // The current state keeps the name Kick through the fade out, so this wait ends when the fade
    // is over and not when the clip is.
    const int frames = FramesUntil([&] { return animator->CurrentStateName(1) == "New State"; });
    ASSERT_GT(frames, 0);
    const float back = Time::time - start;
    // Clip end (0.6 s) plus the 0.1 s fade out.
    EXPECT_NEAR(back, 0.7f, 2.0f * kFrame);
    Frames(30);
    EXPECT_EQ(animator->CurrentStateName(1), "New State");
}

// The behaviour's life spans both fades: it enters with the first frame of the fade in and exits
// at the end of the fade out, about 0.7 s later. The 50 frames run after Kick() last 0.83 s,
// enough to cover that.
TEST_F(StateMachineTest, BehaviourEntersOnTransitionStartAndExitsWhenTheStateIsLeft) {
    Kick();
    ASSERT_EQ(BehaviourJournal::Count("enter Kick"), 1);
    EXPECT_EQ(BehaviourJournal::Count("exit Kick"), 0);
    Frames(30); // half a second: still playing
    EXPECT_EQ(BehaviourJournal::Count("exit Kick"), 0);
    EXPECT_GE(BehaviourJournal::Count("update Kick"), 30);
    Frames(20);
    EXPECT_EQ(BehaviourJournal::Count("exit Kick"), 1);
    const auto& lines = BehaviourJournal::Lines();
    // Kick is the one state in this controller with a recording behaviour, so the first and last
    // lines of the whole journal must be its enter and exit.
    EXPECT_EQ(lines.front(), "enter Kick");
    EXPECT_EQ(lines.back(), "exit Kick") << "no update after the exit";
}

TEST_F(StateMachineTest, PlayingAnotherStateExitsTheCurrentOne) {
    Kick();
    // Ten frames are about 0.17 s, so the cut comes before the contact event at 0.3 s. The 30
    // frames at the end run well past the moment it would have been due.
    Frames(10);
    animator->Play("New State", 1);
    EXPECT_EQ(BehaviourJournal::Count("exit Kick"), 0) << "Play takes effect at the next update";
    Frames(1);
    EXPECT_EQ(BehaviourJournal::Count("exit Kick"), 1);
    EXPECT_EQ(animator->CurrentStateName(1), "New State");
    Frames(30);
    EXPECT_EQ(recorder->Count("Contact"), 0) << "the cut clip raises nothing more";
}

// During a fade the state being left still counts as the current one and the target as the next.
// When the fade ends the target becomes current and the next state's name is empty.
TEST_F(StateMachineTest, CrossFadeReportsBothStatesWhileItRuns) {
    Kick();
    EXPECT_TRUE(animator->IsInTransition(1));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "New State");
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(1).name, "Kick");
    Frames(4); // past 0.05 s
    EXPECT_FALSE(animator->IsInTransition(1));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(1).name.empty());
}

TEST_F(StateMachineTest, LoopingClipRaisesItsEventOnEveryLoop) {
    animator->SetBool("Go", true);
    // This frame takes the transition and leaves Loop at time 0, so the 120 frames that follow are
    // exactly four passes with Step due at 0.1, 0.6, 1.1 and 1.6 s.
    Frames(1);
    ASSERT_EQ(animator->CurrentStateName(0), "Loop");
    Frames(120); // 2 s = 4 loops of 0.5 s
    EXPECT_EQ(recorder->Count("Step"), 4);
    // normalizedTime keeps counting across loops instead of wrapping to 0, so four passes read as
    // 4.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 4.0f, 0.05f);
}

// An exit time of 0.5 in a 0.5 s loop falls at 0.25 s, 0.75 s and so on. The transition needs its
// condition to hold when such a point is crossed; having passed one earlier is not enough.
TEST_F(StateMachineTest, ExitTimeOfALoopIsCheckedOncePerLoop) {
    animator->SetBool("Go", true);
    Frames(1);
    // Go has to be off before Loop is left, or Stand would lead straight back into Loop.
    animator->SetBool("Go", false);
    Frames(18); // 0.3 s: before the loop's 0.5 point
    animator->SetBool("Back", true);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(0), "Loop") << "conditions met, exit point not yet reached";
    // The 19 frames already run since Loop was entered count towards the 0.75 s, which is 45
    // frames, so about 26 are expected here.
    const int frames = FramesUntil([&] { return animator->CurrentStateName(0) == "Stand"; });
    // The 0.5 point of the first loop is at 0.25 s, already past when Back was set; the next is 0.75 s.
    EXPECT_NEAR((19 + frames) * kFrame, 0.75f, 1.5f * kFrame);
}

TEST_F(StateMachineTest, TriggerStaysSetUntilATransitionUsesItOrItIsReset) {
    animator->SetTrigger("Kick");
    // Weight 0 silences the layer's output, yet the next update still takes the transition and
    // uses the trigger up.
    animator->SetLayerWeight(1, 0.0f);
    Frames(1);
    EXPECT_FALSE(animator->GetBool("Kick")) << "a silenced layer still runs its machine";
    animator->Play("Kick", 1);
    Frames(1);
    animator->SetTrigger("Kick");
    // Five frames stay well inside the 0.6 s clip. If the clip ended, the layer would return to
    // New State, where the trigger would be used.
    Frames(5);
    EXPECT_TRUE(animator->GetBool("Kick")) << "no transition out of Kick uses it";
    // The reset needs no update; the read right after it already sees the trigger cleared.
    animator->ResetTrigger("Kick");
    EXPECT_FALSE(animator->GetBool("Kick"));
}

TEST_F(StateMachineTest, SilencedLayerRaisesNoEvents) {
    animator->SetLayerWeight(1, 0.0f);
    Kick();
    Frames(60);
    EXPECT_EQ(recorder->Count("Contact"), 0);
}

// ---- conditions -----------------------------------------------------------------------------

struct ConditionCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the list and hold
    // only characters that googletest accepts there.
    const char* name;
    const char* condition; // JSON of the one condition of A -> B
    const char* type;      // parameter type
    // One float serves every parameter type: it is cast for Int, non-zero means true for Bool, and
    // for Trigger non-zero sets it while 0 makes no call at all.
    float value;           // value set before the update
    bool moves;
};

class ConditionTest : public AnimationTest, public ::testing::WithParamInterface<ConditionCase> {};

// Builds a controller with one parameter P and one instant transition from A to B around the
// case's condition. With a duration of 0 the move is finished within the update that takes it, so
// one frame tells B from A.
TEST_P(ConditionTest, TransitionFollowsItsCondition) {
    const ConditionCase& c = GetParam();
    const std::string json = std::string(R"({"parameters": [{"name": "P", "type": ")") + c.type + R"("}],
      "layers": [{"name": "Base", "states": [{"name": "A"}, {"name": "B"}],
                  "transitions": [{"from": "A", "to": "B", "duration": 0, "conditions": [)" + c.condition + "]}]}]}";
    Animator* animator = MakeAnimator(Controller(json));
    const std::string type = c.type;
    if (type == "Float") animator->SetFloat("P", c.value);
    else if (type == "Int") animator->SetInteger("P", static_cast<int>(c.value));
    else if (type == "Bool") animator->SetBool("P", c.value != 0.0f);
    else if (c.value != 0.0f) animator->SetTrigger("P");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(0), c.moves ? "B" : "A");
}

// The cases on the threshold itself pin down strict comparison: 0.5 is not Greater than 0.5 and 0
// is not Less than 0. The trigger cases give no mode, which tests for the parameter being set.
INSTANTIATE_TEST_SUITE_P(
    Modes, ConditionTest,
    ::testing::Values(
        ConditionCase{"FloatGreaterAbove", R"({"parameter": "P", "mode": "Greater", "threshold": 0.5})", "Float", 0.6f, true},
        ConditionCase{"FloatGreaterAtThreshold", R"({"parameter": "P", "mode": "Greater", "threshold": 0.5})", "Float", 0.5f, false},
        ConditionCase{"FloatLessBelow", R"({"parameter": "P", "mode": "Less", "threshold": 0})", "Float", -0.1f, true},
        ConditionCase{"FloatLessAbove", R"({"parameter": "P", "mode": "Less", "threshold": 0})", "Float", 0.0f, false},
        ConditionCase{"IntEquals", R"({"parameter": "P", "mode": "Equals", "threshold": 2})", "Int", 2.0f, true},
        ConditionCase{"IntEqualsOther", R"({"parameter": "P", "mode": "Equals", "threshold": 2})", "Int", 1.0f, false},
        ConditionCase{"IntNotEqual", R"({"parameter": "P", "mode": "NotEqual", "threshold": 0})", "Int", 3.0f, true},
        ConditionCase{"BoolIfNotFalse", R"({"parameter": "P", "mode": "IfNot"})", "Bool", 0.0f, true},
        ConditionCase{"BoolIfNotTrue", R"({"parameter": "P", "mode": "IfNot"})", "Bool", 1.0f, false},
        ConditionCase{"TriggerSet", R"({"parameter": "P"})", "Trigger", 1.0f, true},
        ConditionCase{"TriggerUnset", R"({"parameter": "P"})", "Trigger", 0.0f, false}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.name); });

// ---- any state ------------------------------------------------------------------------------

const char* kAnyState = R"({
  "parameters": [{"name": "Reset", "type": "Trigger"}, {"name": "Run", "type": "Trigger"}],
  "layers": [{"name": "Base", "defaultState": "Idle",
    "states": [{"name": "Idle", "behaviours": [{"class": "RecordingBehaviour"}]}, {"name": "Run"}],
    "anyStateTransitions": [{"to": "Idle", "conditions": [{"parameter": "Reset"}], "duration": 0,
                             "canTransitionToSelf": false}],
    "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run"}], "duration": 0}]}]
})";

TEST_F(AnimationTest, AnyStateTransitionLeavesWhateverPlaysButNotIntoItself) {
    Animator* animator = MakeAnimator(Controller(kAnyState));
    // Starting in the default state counts as entering it, which is the one "enter Idle" expected
    // after the refused Reset.
    Frames(1);
    animator->SetTrigger("Reset");
    Frames(1);
    EXPECT_EQ(BehaviourJournal::Count("enter Idle"), 1) << "no restart of the state it is already in";
    EXPECT_TRUE(animator->GetBool("Reset")) << "the trigger was not used";
    // Reset is still pending because the refused transition did not use it. Left set, it would
    // pull the layer back out of Run.
    animator->ResetTrigger("Reset");
    animator->SetTrigger("Run");
    Frames(1);
    ASSERT_EQ(animator->CurrentStateName(0), "Run");
    animator->SetTrigger("Reset");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(0), "Idle");
    EXPECT_EQ(BehaviourJournal::Count("enter Idle"), 2);
    EXPECT_EQ(BehaviourJournal::Count("exit Idle"), 1);
}

TEST_F(AnimationTest, SpeedScalesClipTimeAndTimeScaleZeroFreezesIt) {
    Animator* animator = MakeAnimator(Controller(kController));
    Frames(1);
    animator->SetTrigger("Kick");
    // One frame starts the fade and three more cover its 0.05 s, so Kick is the current state when
    // its time is read.
    Frames(4);
    const float before = animator->GetCurrentAnimatorStateInfo(1).normalizedTime;
    animator->speed = 2.0f;
    Frames(6);
    const float after = animator->GetCurrentAnimatorStateInfo(1).normalizedTime;
    // Multiplying by the 0.6 s clip length turns the fraction into seconds: six frames at double
    // speed advance the clip by 0.2 s.
    EXPECT_NEAR((after - before) * 0.6f, 2.0f * 6.0f * kFrame, 1e-3f);
    Time::timeScale = 0.0f;
    Frames(10);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, after);
    // timeScale is static and outlives this animator, so it is put back to 1. The checks above are
    // EXPECTs, which carry on after a failure, so this line is still reached.
    Time::timeScale = 1.0f;
}

} // namespace
