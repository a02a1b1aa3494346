// The ring of kept frames on a match being played: it keeps the last eight seconds and no more,
// takes nothing while the match stands still, finds the frame on screen at any moment, and taking a
// frame allocates nothing.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "game/render/MatchSceneView.h"
#include "game/replay/GoalReplay.h"
#include "game/replay/ReplayRecorder.h"
#include "support/CountedAllocations.h"
#include "support/MatchHarness.h"

namespace {

using matchtest::MatchHarness;

class ReplayRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.StartMatch()) << harness.WarningText();
        view.Refresh();
    }
    // Frames of the match, each taken as the window takes it.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            harness.Step();
            recorder.Record(view);
        }
    }

    MatchHarness harness;
    MatchSceneView view;
    ReplayRecorder recorder;
};

TEST_F(ReplayRecorderTest, KeepsTheLastEightSecondsAndNoMore) {
    Play(static_cast<int>(ReplayRecorder::kCapacity) + 200);
    ASSERT_EQ(recorder.size(), ReplayRecorder::kCapacity);
    EXPECT_EQ(recorder.Newest().frameNumber, engine::Time::frameCount);
    EXPECT_DOUBLE_EQ(recorder.Newest().matchTime, engine::Time::timeAsDouble);
    EXPECT_NEAR(recorder.Newest().matchTime - recorder.At(0).matchTime,
                ReplayRecorder::kSecondsKept - ReplayRecorder::kFrameSeconds, 1e-6);
    for (std::size_t i = 1; i < recorder.size(); ++i)
        ASSERT_EQ(recorder.At(i).frameNumber, recorder.At(i - 1).frameNumber + 1) << "one frame after another";
    EXPECT_EQ(recorder.Newest().playerCount, 22);
}

TEST_F(ReplayRecorderTest, APausedMatchAddsNothingAndAFastDisplayIsKeptAtSixtyFrames) {
    Play(30);
    const std::size_t kept = recorder.size();
    engine::Time::timeScale = 0.0f;
    Play(30);
    engine::Time::timeScale = 1.0f;
    EXPECT_EQ(recorder.size(), kept);

    // Frames of a 240 Hz display: one in four is kept.
    for (int i = 0; i < 40; ++i) {
        engine::Runtime::Step(1.0f / 240.0f);
        recorder.Record(view);
    }
    EXPECT_EQ(recorder.size(), kept + 10);
}

TEST_F(ReplayRecorderTest, TheFrameOnScreenAtAMomentIsTheNewestTakenAtOrBeforeIt) {
    Play(20);
    const ReplayFrame& fifth = recorder.At(5);
    EXPECT_EQ(recorder.IndexAt(fifth.matchTime), 5u);
    EXPECT_EQ(recorder.IndexAt(fifth.matchTime + ReplayRecorder::kFrameSeconds * 0.5), 5u);
    EXPECT_EQ(recorder.IndexAt(recorder.At(0).matchTime - 1.0), 0u);
    EXPECT_EQ(recorder.IndexAt(recorder.Newest().matchTime + 1.0), recorder.size() - 1);
}

TEST_F(ReplayRecorderTest, TakingAFrameAllocatesNothing) {
    if (!CountedAllocations::Available) GTEST_SKIP() << "not counted under the sanitizers";
    long allocations = 0;
    // Twice round the ring, through open play (trails, labels, the ball changing hands).
    for (std::size_t i = 0; i < 2 * ReplayRecorder::kCapacity; ++i) {
        harness.Step();
        CountedAllocations::Scope counted;
        recorder.Record(view);
        allocations += counted.Count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(recorder.size(), ReplayRecorder::kCapacity);

    // And the window's whole turn after a frame of play: the preference read, the scene looked at,
    // the frame taken.
    GoalReplay replay;
    for (std::size_t i = 0; i < ReplayRecorder::kCapacity + 60; ++i) {
        harness.Step();
        CountedAllocations::Scope counted;
        replay.AfterFrame();
        if (i > 0) allocations += counted.Count(); // the first looks the match up once
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(replay.recorder().size(), ReplayRecorder::kCapacity);
}

} // namespace
