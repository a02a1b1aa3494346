/*
 * Tests when coroutines started on a component resume, and what ends them. Small routines write
 * lines tagged with the frame number into a Journal, the tests step the runtime frame by frame,
 * and the recorded lines show both order and timing. A routine runs up to its first wait inside
 * StartCoroutine, before any frame has passed, so its first line carries the current frame, which
 * is 0 in most tests.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "EngineTestSupport.h"
#include "engine/time/Coroutine.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Journal;
using enginetest::kFrame;
using enginetest::LogCapture;
using enginetest::Scripted;

namespace {

using Lines = std::vector<std::string>;

// An empty component to own routines. Its class name shows up in the log text that the failure
// test looks for.
class Host : public Component {};

// The frame number is read when the line is made, so a line records the frame in which the routine
// ran.
std::string At(const std::string& what) { return what + "@" + std::to_string(Time::frameCount); }

// The journal pointer is kept for as long as the routine lives, so the journal has to outlast
// every frame stepped while the routine runs.
Routine WaitScaled(Journal* journal, float seconds) {
    journal->Add(At("begin"));
    co_await WaitForSeconds{seconds};
    journal->Add(At("resumed"));
}

Routine WaitReal(Journal* journal, float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    journal->Add(At("resumed"));
}

// Does not end by itself, so it counts as running until something stops it. That makes it the
// probe for the stopping tests.
Routine EveryFrame(Journal* journal) {
    for (;;) {
        co_await NextFrame{};
        journal->Add(At("tick"));
    }
}

Routine Child(Journal* journal) {
    journal->Add(At("child.begin"));
    co_await NextFrame{};
    journal->Add(At("child.mid"));
    co_await WaitForSeconds{0.1f};
    journal->Add(At("child.end"));
}

Routine Parent(Journal* journal) {
    journal->Add(At("parent.begin"));
    co_await Child(journal);
    journal->Add(At("parent.end"));
}

Routine Instant(Journal* journal) {
    journal->Add(At("instant"));
    co_return;
}

Routine ParentOfInstant(Journal* journal) {
    co_await Instant(journal);
    journal->Add(At("after.instant"));
    co_await Parent(journal); // two levels down
    journal->Add(At("after.parent"));
}

// With frames at 0 the loop is skipped and the throw happens in the first step, inside
// StartCoroutine; otherwise it happens during a later frame.
Routine FailAfter(Journal* journal, int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    journal->Add(At("throwing"));
    throw std::runtime_error("routine broke");
}

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = GameObject::Create("host");
        host = object->AddComponent<Host>();
    }
    GameObject* object = nullptr;
    Host* host = nullptr;
};

TEST_F(RoutineTest, TheFirstStepRunsAtOnce) {
    host->StartCoroutine(WaitScaled(&journal, 1.0f));
    EXPECT_EQ(journal.lines, (Lines{"begin@0"}));
    EXPECT_EQ(Runtime::RunningCoroutineCount(), 1);
}

struct ScaledWaitCase {
    float seconds;
    int resumeFrame; // started before the first frame, frames of 1/60 s
};

class ScaledWaits : public RoutineTest, public ::testing::WithParamInterface<ScaledWaitCase> {};

TEST_P(ScaledWaits, ResumeOnTheFrameThatReachesTheTime) {
    host->StartCoroutine(WaitScaled(&journal, GetParam().seconds));
    // Stops one frame short to show that the wait does not end early, then takes the single step
    // that has to end it.
    Frames(GetParam().resumeFrame - 1);
    EXPECT_EQ(journal.lines, (Lines{"begin@0"}));
    Runtime::Step(kFrame);
    EXPECT_EQ(journal.lines, (Lines{"begin@0", At("resumed")}));
    EXPECT_EQ(Time::frameCount, GetParam().resumeFrame);
    EXPECT_EQ(Runtime::RunningCoroutineCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(SixtyFramesASecond, ScaledWaits,
                         ::testing::Values(ScaledWaitCase{0.5f, 30}, ScaledWaitCase{1.0f, 60},
                                           ScaledWaitCase{0.1f, 6}, ScaledWaitCase{0.05f, 3},
                                           ScaledWaitCase{0.02f, 2}, ScaledWaitCase{1.0f / 60, 1},
                                           ScaledWaitCase{0.0f, 1}, ScaledWaitCase{3.0f, 180}));

Routine Ticker(std::vector<int>* tickFrames, float period) {
    for (;;) {
        tickFrames->push_back(Time::frameCount);
        co_await WaitForSeconds{period};
    }
}

// The last frame is ticks times period times 60. For example, 2700 ticks of 4 * 0.3 / 45 s take 72
// s, or 4320 frames.
struct TickerCase {
    float period;
    int ticks;       // waits completed
    int frameOfLast; // at 1/60 s a frame
};

class BackToBackWaits : public RoutineTest, public ::testing::WithParamInterface<TickerCase> {};

// Each wait counts on from where the previous one ended, so a ticking routine keeps its rate even
// when the period is not a whole number of frames (the match clock's 2700 ticks of a half).
TEST_P(BackToBackWaits, KeepTheirRateOverManyTicks) {
    // If each wait counted from the frame it resumed on, a period of 0.02 s would take two frames
    // and 50 ticks would need 100 frames instead of 60.
    const auto& c = GetParam();
    std::vector<int> tickFrames;
    host->StartCoroutine(Ticker(&tickFrames, c.period));
    Frames(c.frameOfLast);
    ASSERT_EQ(static_cast<int>(tickFrames.size()), c.ticks + 1); // the first tick runs at once
    EXPECT_EQ(tickFrames.back(), c.frameOfLast);
}

INSTANTIATE_TEST_SUITE_P(Periods, BackToBackWaits,
                         ::testing::Values(TickerCase{0.02f, 50, 60}, TickerCase{1.0f / 30, 30, 60},
                                           TickerCase{0.25f, 4, 60}, TickerCase{0.02f, 2700, 3240},
                                           TickerCase{4 * 0.3f / 45, 2700, 4320},
                                           TickerCase{5 * 0.3f / 45, 2700, 5400}));

TEST_F(RoutineTest, BackToBackWaitsDoNotRaceToCatchUpAfterSlowFrames) {
    std::vector<int> tickFrames;
    host->StartCoroutine(Ticker(&tickFrames, 0.02f));
    // A frame of 0.1 s covers five periods, yet gives one tick, so ten frames and the immediate
    // first tick make 11.
    Frames(10, 0.1f); // slow frames: at most one tick a frame
    EXPECT_EQ(tickFrames.size(), 11u);
    tickFrames.clear();
    Frames(60);
    // Back at 60 frames a second the rate is fifty a second again, not a tick every frame.
    EXPECT_GE(tickFrames.size(), 50u);
    // Ticks missed in the slow frames are dropped. Working them off would give a tick on each of
    // the 60 frames; the small margin allows for where the first period falls.
    EXPECT_LE(tickFrames.size(), 52u);
}

TEST_F(RoutineTest, AWaitAfterAnyOtherKindOfResumeCountsFromNow) {
    // Everything the routine needs comes in as parameters, which are copied into the coroutine's
    // own frame. Captures would stay in the lambda object and depend on its lifetime.
    auto routine = [](Journal* journal) -> Routine {
        co_await WaitForSeconds{0.02f}; // ends on frame 2, 0.013 s late
        co_await NextFrame{};           // frame 3
        co_await WaitForSeconds{0.02f}; // counts from frame 3: ends on frame 5
        journal->Add(At("done"));
    };
    host->StartCoroutine(routine(&journal));
    Frames(6);
    // Frame 3 is at 0.05 s, so the wait is due at 0.07 s, after frame 4 at 0.067 s. Carrying over
    // the earlier lateness of 0.013 s would end it on frame 4.
    EXPECT_EQ(journal.lines, (Lines{"done@5"}));
}

TEST_F(RoutineTest, AWaitCountsFromWhenItStarted) {
    object->AddComponent<Scripted>(Scripted::Hooks{.update = [this](Scripted& self) {
        // Started from inside an update on frame 10, so the 30 frames of the wait end on frame 40
        // and not on 30.
        if (Time::frameCount == 10) self.StartCoroutine(WaitScaled(&journal, 0.5f));
    }});
    Frames(60);
    EXPECT_EQ(journal.lines, (Lines{"begin@10", "resumed@40"}));
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScale) {
    Time::timeScale = 0.5f;
    host->StartCoroutine(WaitScaled(&journal, 0.5f));
    Frames(60);
    // At half speed, 60 frames add up to only 0.5 s of scaled time, twice the frames of an
    // unscaled wait.
    EXPECT_EQ(journal.lines, (Lines{"begin@0", "resumed@60"}));
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsButNotRealtimeOnes) {
    Time::timeScale = 0;
    Journal realtime;
    host->StartCoroutine(WaitScaled(&journal, 0.5f));
    host->StartCoroutine(WaitReal(&realtime, 0.5f));
    // Ten real seconds pass without using up any of the scaled wait, which then still needs its
    // full 30 frames and ends on frame 630.
    Frames(600);
    EXPECT_EQ(journal.lines, (Lines{"begin@0"}));
    EXPECT_EQ(realtime.lines, (Lines{"resumed@30"}));
    Time::timeScale = 1;
    Frames(30);
    EXPECT_EQ(journal.lines, (Lines{"begin@0", "resumed@630"}));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    host->StartCoroutine(EveryFrame(&journal));
    Frames(3);
    EXPECT_EQ(journal.lines, (Lines{"tick@1", "tick@2", "tick@3"}));
}

TEST_F(RoutineTest, WaitUntilResumesOnTheFrameThePredicateHolds) {
    bool ready = false;
    int checks = 0;
    auto routine = [](Journal* journal, bool* readyFlag, int* checkCount) -> Routine {
        co_await WaitUntil{[readyFlag, checkCount] {
            ++*checkCount;
            return *readyFlag;
        }};
        journal->Add(At("ready"));
    };
    host->StartCoroutine(routine(&journal, &ready, &checks));
    Frames(4);
    EXPECT_TRUE(journal.lines.empty());
    // One check per frame and none at the start, or there would be 5 by now. The count stays at 5
    // later because the predicate is no longer called once it has held.
    EXPECT_EQ(checks, 4);
    ready = true;
    Frames(3);
    EXPECT_EQ(journal.lines, (Lines{"ready@5"}));
    EXPECT_EQ(checks, 5);
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    host->StartCoroutine(Parent(&journal));
    EXPECT_EQ(journal.lines, (Lines{"parent.begin@0", "child.begin@0"}));
    Frames(10);
    // The child's 0.1 s wait starts on frame 1 and ends on frame 7; the parent follows in the same frame.
    EXPECT_EQ(journal.lines,
              (Lines{"parent.begin@0", "child.begin@0", "child.mid@1", "child.end@7", "parent.end@7"}));
    EXPECT_EQ(Runtime::RunningCoroutineCount(), 0);
}

TEST_F(RoutineTest, AnAwaitedRoutineThatEndsAtOnceLetsTheCallerGoOnAtOnce) {
    host->StartCoroutine(ParentOfInstant(&journal));
    EXPECT_EQ(journal.lines, (Lines{"instant@0", "after.instant@0", "parent.begin@0", "child.begin@0"}));
    Frames(10);
    // The child ends on frame 7, and both callers above it go on in that same frame, so depth of
    // nesting costs no extra frames.
    EXPECT_EQ(journal.lines.back(), "after.parent@7");
}

TEST_F(RoutineTest, StopCoroutineEndsJustThatRoutine) {
    Journal other;
    const CoroutineId stopped = host->StartCoroutine(EveryFrame(&journal));
    host->StartCoroutine(EveryFrame(&other));
    Frames(2);
    host->StopCoroutine(stopped);
    Frames(2);
    EXPECT_EQ(journal.lines, (Lines{"tick@1", "tick@2"}));
    // Two ticks before the other routine was stopped and two after it.
    EXPECT_EQ(other.lines.size(), 4u);
    EXPECT_EQ(Runtime::RunningCoroutineCount(), 1);
    host->StopAllCoroutines();
    Frames(1);
    EXPECT_EQ(other.lines.size(), 4u);
    EXPECT_EQ(Runtime::RunningCoroutineCount(), 0);
}

TEST_F(RoutineTest, StopAllCoroutinesLeavesOtherComponentsRoutines) {
    Journal other;
    // A second component on the same object shows that routines belong to the component that
    // started them, not to the object.
    auto* second = object->AddComponent<Host>();
    host->StartCoroutine(EveryFrame(&journal));
    second->StartCoroutine(EveryFrame(&other));
    host->StopAllCoroutines();
    Frames(2);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(other.lines.size(), 2u);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesForGood) {
    GameObject* child = GameObject::Create("child", &object->transform());
    Journal childJournal;
    child->AddComponent<Host>()->StartCoroutine(EveryFrame(&childJournal));
    host->StartCoroutine(EveryFrame(&journal));
    Frames(1);
    object->SetActive(false);
    // The count drops at once, without a frame, and includes the routine on the child object,
    // which is deactivated along with its parent. Activating the object again does not bring
    // either back.
    EXPECT_EQ(Runtime::RunningCoroutineCount(), 0);
    Frames(2);
    object->SetActive(true);
    Frames(2);
    EXPECT_EQ(journal.lines, (Lines{"tick@1"}));
    EXPECT_EQ(childJournal.lines, (Lines{"tick@1"}));
}

// Unlike deactivating the object, disabling the component leaves its routines running.
TEST_F(RoutineTest, DisablingTheComponentDoesNotStopItsRoutines) {
    host->StartCoroutine(EveryFrame(&journal));
    host->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(journal.lines.size(), 2u);
}

TEST_F(RoutineTest, DestroyingTheComponentOrItsObjectStopsItsRoutines) {
    Journal second;
    auto* other = GameObject::Create("other")->AddComponent<Host>();
    host->StartCoroutine(EveryFrame(&journal));
    other->StartCoroutine(EveryFrame(&second));
    Frames(1);
    // One routine loses only its component, the other its whole object; both have to end the same
    // way.
    Destroy(host);
    Destroy(&other->gameObject());
    Frames(3);
    // Both resumed in the frame of the Destroy call, and never after.
    EXPECT_EQ(journal.lines, (Lines{"tick@1", "tick@2"}));
    EXPECT_EQ(second.lines, (Lines{"tick@1", "tick@2"}));
    EXPECT_EQ(Runtime::RunningCoroutineCount(), 0);
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveObject) {
    LogCapture log;
    object->SetActive(false);
    // The id 0 stands for a routine that was not started. Not even its first step runs, so the
    // journal stays empty.
    EXPECT_EQ(host->StartCoroutine(WaitScaled(&journal, 0.1f)), 0u);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(Runtime::RunningCoroutineCount(), 0);
    EXPECT_EQ(log.CountContaining("'host' is inactive"), 1);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndStoppedWhileOthersGoOn) {
    LogCapture log;
    Journal other;
    host->StartCoroutine(FailAfter(&journal, 2));
    host->StartCoroutine(EveryFrame(&other));
    Frames(4);
    EXPECT_EQ(journal.lines, (Lines{"throwing@2"}));
    EXPECT_EQ(other.lines.size(), 4u);
    EXPECT_EQ(log.CountContaining("routine broke"), 1);
    // The log entry names both the component class and the object, so the failing routine can be
    // found.
    EXPECT_EQ(log.CountContaining("Host.coroutine on host"), 1);
    EXPECT_EQ(Runtime::RunningCoroutineCount(), 1);
}

TEST_F(RoutineTest, ARoutineFailingInItsFirstStepIsLoggedAndNotKept) {
    LogCapture log;
    // The exception is caught inside StartCoroutine and does not reach the caller. The frame
    // stepped at the end shows that nothing is left to resume.
    host->StartCoroutine(FailAfter(&journal, 0));
    EXPECT_EQ(journal.lines, (Lines{"throwing@0"}));
    EXPECT_EQ(log.CountContaining("routine broke"), 1);
    EXPECT_EQ(Runtime::RunningCoroutineCount(), 0);
    Frames(1);
}

TEST_F(RoutineTest, AFailingAwaitedRoutineStopsItsCaller) {
    LogCapture log;
    auto caller = [](Journal* journal) -> Routine {
        co_await FailAfter(journal, 1);
        journal->Add("caller went on");
    };
    host->StartCoroutine(caller(&journal));
    Frames(3);
    EXPECT_EQ(journal.lines, (Lines{"throwing@1"}));
    // The exception passes through the co_await into the caller and ends it as well, but the
    // failure is logged once, not once per level.
    EXPECT_EQ(log.CountContaining("routine broke"), 1);
    EXPECT_EQ(Runtime::RunningCoroutineCount(), 0);
}

TEST_F(RoutineTest, ARoutineStartedByARoutineRunsItsFirstStepThenWaitsForTheNextFrame) {
    auto starter = [](Host* owner, Journal* journal) -> Routine {
        co_await NextFrame{};
        owner->StartCoroutine(EveryFrame(journal));
        journal->Add(At("started"));
    };
    host->StartCoroutine(starter(host, &journal));
    Frames(3);
    // The new routine reaches its first wait during frame 1 but is not resumed again in that
    // frame, so there is no tick@1.
    EXPECT_EQ(journal.lines, (Lines{"started@1", "tick@2", "tick@3"}));
}

TEST_F(RoutineTest, ResetEndsEveryRoutine) {
    host->StartCoroutine(EveryFrame(&journal));
    // This routine is suspended inside an awaited child, so Reset has to end a nested chain as
    // well as a simple loop.
    host->StartCoroutine(Parent(&journal));
    Runtime::Reset();
    EXPECT_EQ(Runtime::RunningCoroutineCount(), 0);
}

} // namespace
