// Dispatch of animation events to the handlers of the animator's object.
#include "AnimationTestSupport.h"

using namespace engine;
using namespace animtest;

namespace {

// One loop lasts 0.5 s, or 30 frames of 1/60 s, with Tick at its start and Tock halfway. The
// counts expected below all follow from this.
const char* kController = R"({
  "parameters": [],
  "clips": [{"name": "Beat", "length": 0.5, "loop": true,
             "events": [{"time": 0.0, "function": "Tick", "int": 4, "string": "x"}, {"time": 0.25, "function": "Tock"}]}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Beat", "clip": "Beat"}]}]
})";

// A receiver that binds member functions, with and without the event argument.
class Metronome : public Component, public AnimationEventReceiver {
public:
    int ticks = 0;
    int tocks = 0;
    int lastInt = 0;
    std::string lastString;
    void BindAnimationEvents(AnimationEventBindings& bindings) override {
        bindings.Add<&Metronome::Tick>("Tick", this);
        bindings.Add<&Metronome::Tock>("Tock", this);
    }
    void Tick(const AnimationEvent& e) {
        ++ticks;
        lastInt = e.intParameter;
        lastString = e.stringParameter;
    }
    void Tock() { ++tocks; }
};

// Binds the same event name as Metronome but throws on each call, to show that one handler's
// failure does not stop the next.
class Thrower : public Component, public AnimationEventReceiver {
public:
    void BindAnimationEvents(AnimationEventBindings& bindings) override {
        bindings.Add("Tick", [](const AnimationEvent&) { throw std::runtime_error("broken handler"); });
    }
};

TEST_F(AnimationTest, EventsReachEveryReceiverOnTheObjectAtTheirTimes) {
    Animator* animator = MakeAnimator(Controller(kController));
    auto* first = animator->gameObject().AddComponent<Metronome>();
    auto* second = animator->gameObject().AddComponent<Metronome>();
    Frames(1);
    EXPECT_EQ(first->ticks, 1) << "an event at time 0 fires on the first update";
    EXPECT_EQ(first->lastInt, 4);
    EXPECT_EQ(first->lastString, "x");
    // That makes 61 frames, about 1.017 s: Tick at 0, 0.5 and 1.0 s, Tock at 0.25 and 0.75 s.
    Frames(60); // one second more: two loops
    EXPECT_EQ(first->ticks, 3);
    EXPECT_EQ(first->tocks, 2);
    EXPECT_EQ(second->ticks, first->ticks);
    EXPECT_EQ(second->tocks, first->tocks);
}

TEST_F(AnimationTest, ReceiversAddedOrDestroyedLaterAreNoticed) {
    Animator* animator = MakeAnimator(Controller(kController));
    Frames(1);
    // Joins after the first update, so it has missed the Tick at 0. By frame 31 it has met one
    // Tock at 0.25 s and one Tick at 0.5 s.
    auto* late = animator->gameObject().AddComponent<Metronome>();
    Frames(30);
    EXPECT_EQ(late->tocks, 1);
    EXPECT_EQ(late->ticks, 1);
    Destroy(late);
    Frames(60);
    // Nothing to check on the destroyed receiver; reaching here without a fault is the point.
    auto* again = animator->gameObject().AddComponent<Metronome>();
    // The clip stood at 91 frames, about 1.517 s, when this receiver joined. It now reaches 2.033
    // s, passing only the Tick at 2.0 s.
    Frames(31);
    EXPECT_EQ(again->ticks, 1);
}

TEST_F(AnimationTest, AHandlerAddedOnTheAnimatorIsCalledToo) {
    Animator* animator = MakeAnimator(Controller(kController));
    int tocks = 0;
    animator->AddEventHandler("Tock", [&](const AnimationEvent&) { ++tocks; });
    // No receiver component is present, so the count comes from the animator's own handler alone.
    Frames(31);
    EXPECT_EQ(tocks, 1);
}

TEST_F(AnimationTest, AFailingHandlerFailsAloneAndAMissingOneIsReportedOnce) {
    LogCapture log;
    Animator* animator = MakeAnimator(Controller(kController));
    animator->gameObject().AddComponent<Thrower>();
    auto* metronome = animator->gameObject().AddComponent<Metronome>();
    Frames(61);
    EXPECT_EQ(metronome->ticks, 3) << "the handler after the broken one still runs";
    EXPECT_GE(log.CountContaining("broken handler"), 1);
    // Equal counts show that each report of the exception also names the component and the event.
    EXPECT_EQ(log.CountContaining("Thrower.Tick"), log.CountContaining("broken handler"));

    Animator* lonely = MakeAnimator(Controller(kController), "Lonely");
    // In 1.5 s several Ticks and Tocks go by unhandled, so a count of one shows that the report is
    // made once for each event name.
    Frames(90);
    EXPECT_EQ(log.CountContaining("\"Lonely\": no handler for the animation event \"Tick\""), 1);
    EXPECT_EQ(log.CountContaining("\"Lonely\": no handler for the animation event \"Tock\""), 1);
    (void)lonely;
}

TEST_F(AnimationTest, InactiveAnimatorsDoNotAdvance) {
    Animator* animator = MakeAnimator(Controller(kController));
    auto* metronome = animator->gameObject().AddComponent<Metronome>();
    Frames(1);
    animator->gameObject().SetActive(false);
    Frames(60);
    EXPECT_EQ(metronome->ticks, 1);
    animator->gameObject().SetActive(true);
    Frames(60);
    // Only the 61 active frames count, giving three Ticks. Had the inactive second counted as
    // well, 121 frames would have given five.
    EXPECT_EQ(metronome->ticks, 3);
    animator->SetEnabled(false);
    Frames(60);
    EXPECT_EQ(metronome->ticks, 3);
}

} // namespace
