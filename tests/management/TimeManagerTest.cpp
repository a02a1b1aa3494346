/*
 * Checks the match clock in two parts: the arithmetic of one tick, and the coroutine that repeats
 * it. Tick moves the time on by a second and raises OnTick with the new values; TickTime waits
 * TimeUpdateFrequency seconds of scaled time before each tick. The tests step the runtime in
 * frames of a fixed length, so ticks can be predicted from a frame count. The coroutine may run on
 * another object than the clock, and it has to end when the clock is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "match/management/TimeManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Counts the clock's ticks and keeps the last one.
class TickRecorder {
public:
    // Subscribes with a raw pointer to itself, so the destructor must unsubscribe. The clock has
    // to outlive the recorder, which holds here because the recorder is a local of the test body
    // and TearDown runs later.
    explicit TickRecorder(TimeManager& clock) : _clock(clock) { clock.OnTick.Add<&TickRecorder::Tick>(this); }
    ~TickRecorder() { _clock.OnTick.Remove<&TickRecorder::Tick>(this); }
    int count = 0;
    // A clock value is never negative, so -1 shows that no tick has been heard.
    int minutes = -1;
    int seconds = -1;

private:
    void Tick(int m, int s) {
        ++count;
        minutes = m;
        seconds = s;
    }
    TimeManager& _clock;
};

class TimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::SceneManager::CreateScene("Clock");
        clock = engine::GameObject::Create("Clock")->AddComponent<TimeManager>();
    }
    void TearDown() override { engine::Runtime::Reset(); }

    // Runs the ticking routine on the clock's own object at `period` seconds a tick.
    engine::CoroutineId StartTicking(float period) {
        // Set before the routine starts, so that the first wait already uses this period.
        clock->TimeUpdateFrequency = period;
        return clock->StartCoroutine(clock->TickTime());
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Runtime::Step(kFrame);
    }

    TimeManager* clock = nullptr;
};

struct TickCase {
    int minutes, seconds;
    int expectedMinutes, expectedSeconds;
};

TEST_F(TimeManagerTest, TickAdvancesOneSecondAndRollsFiftyNineOverIntoTheNextMinute) {
    // The rows at 44:59 and 119:59 show that minutes just count on, with no wrap at the half or at
    // the hour.
    const TickCase cases[] = {
        {0, 0, 0, 1},
        {3, 58, 3, 59},
        {3, 59, 4, 0},
        {44, 59, 45, 0},
        {119, 59, 120, 0},
    };
    TickRecorder ticks(*clock);
    for (const TickCase& c : cases) {
        clock->Minutes = c.minutes;
        clock->Seconds = c.seconds;
        clock->Tick();
        EXPECT_EQ(clock->Minutes, c.expectedMinutes) << c.minutes << ":" << c.seconds;
        EXPECT_EQ(clock->Seconds, c.expectedSeconds) << c.minutes << ":" << c.seconds;
        // The event carries the values after the tick.
        EXPECT_EQ(ticks.minutes, c.expectedMinutes);
        EXPECT_EQ(ticks.seconds, c.expectedSeconds);
    }
}

TEST(TimeManagerFormatTest, FormatsMinutesAndSecondsWithTwoDigitsEach) {
    struct Case {
        int minutes, seconds;
        const char* text;
    };
    // Two digits are a minimum width: 5 is padded to 05, while 120 keeps its three digits.
    const Case cases[] = {{0, 0, "00:00"}, {5, 7, "05:07"}, {45, 0, "45:00"}, {90, 59, "90:59"}, {120, 0, "120:00"}};
    for (const Case& c : cases) EXPECT_EQ(TimeManager::FormatClock(c.minutes, c.seconds), c.text);
}

TEST_F(TimeManagerTest, FormattedGameTimeStartsAtZero) { EXPECT_EQ(clock->FormattedGameTime(), "00:00"); }

TEST_F(TimeManagerTest, FirstTickComesOnePeriodAfterTheStartThenOneEveryPeriod) {
    TickRecorder ticks(*clock);
    StartTicking(0.1f); // six frames
    Frames(5);
    EXPECT_EQ(ticks.count, 0);
    Frames(1);
    EXPECT_EQ(ticks.count, 1);
    // Nine more periods of six frames, for ten ticks in 60 frames. A routine that lost a frame at
    // each wait would need seven frames a tick and reach only eight.
    Frames(54);
    EXPECT_EQ(ticks.count, 10);
    EXPECT_EQ(clock->FormattedGameTime(), "00:10");
}

TEST_F(TimeManagerTest, ClockStandsStillAtTimeScaleZero) {
    TickRecorder ticks(*clock);
    StartTicking(0.1f);
    Frames(12);
    ASSERT_EQ(ticks.count, 2);
    engine::Time::timeScale = 0.0f;
    // Ten seconds of frames at scale zero add nothing to the wait. The pause began right on the
    // second tick, so a full period of six frames is still to come once the scale is back.
    Frames(600);
    EXPECT_EQ(ticks.count, 2);
    EXPECT_EQ(clock->Seconds, 2);
    engine::Time::timeScale = 1.0f;
    Frames(6);
    EXPECT_EQ(ticks.count, 3);
}

TEST_F(TimeManagerTest, StoppedRoutineTicksNoMore) {
    TickRecorder ticks(*clock);
    const engine::CoroutineId id = StartTicking(0.1f);
    Frames(6);
    ASSERT_EQ(ticks.count, 1);
    clock->StopCoroutine(id);
    // Long enough for ten more ticks if the routine were still running.
    Frames(60);
    EXPECT_EQ(ticks.count, 1);
}

TEST_F(TimeManagerTest, RoutineOwnedElsewhereEndsWhenTheClockIsDestroyed) {
    // The match states run the clock's routine on the match manager's object.
    engine::Component* owner = engine::GameObject::Create("Owner")->AddComponent<engine::Component>();
    clock->TimeUpdateFrequency = 0.1f;
    // The coroutine belongs to the owner, which survives, so destroying the clock's object does
    // not take the routine with it; the routine has to notice that the clock is gone.
    owner->StartCoroutine(clock->TickTime());
    Frames(6);
    ASSERT_EQ(clock->Seconds, 1);
    engine::Destroy(&clock->gameObject());
    Frames(30); // must not touch the destroyed clock
    // Zero shows that the routine has finished, not that it is merely idle on the owner.
    EXPECT_EQ(engine::Runtime::RunningCoroutineCount(), 0);
}

} // namespace
