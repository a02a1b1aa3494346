/*
 * Drives a trail one frame at a time and checks which points it keeps. Points enter when the
 * object moves while emitting, and leave through age or when the history is full. Index 0 is the
 * oldest point and the last index the newest.
 */
#include <gtest/gtest.h>

#include "BallPitchScene.h"
#include "engine/render/TrailRenderer.h"

namespace ballpitch {
namespace {

using engine::TrailRenderer;
using engine::Vec3;

class TrailRendererTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = engine::GameObject::Create("Trail");
        trail = object->AddComponent<TrailRenderer>();
    }
    // Moves the object, then runs one frame (the trail samples after the frame's updates).
    void MoveAndStep(const Vec3& position) {
        object->transform().SetPosition(position);
        engine::Runtime::Step(kFrame);
    }
    engine::GameObject* object = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, RecordsOnePointPerFrameWhileEmittingAndOnlyOnceTheObjectHasMoved) {
    MoveAndStep({0, 1, 0});
    MoveAndStep({0, 1, 0}); // standing still adds nothing
    MoveAndStep({1, 1, 0});
    ASSERT_EQ(trail->positionCount(), 2);
    EXPECT_EQ(trail->GetPosition(0), Vec3(0, 1, 0));
    EXPECT_EQ(trail->GetPosition(1), Vec3(1, 1, 0));

    trail->SetEmitting(false);
    MoveAndStep({2, 1, 0});
    EXPECT_EQ(trail->positionCount(), 2);
}

TEST_F(TrailRendererTest, PointsAgeOutAfterTheTrailsTime) {
    trail->SetTime(0.1f);
    // Each frame puts the point at x = i, so a point's x tells which frame recorded it.
    for (int i = 0; i < 30; ++i) MoveAndStep({static_cast<float>(i), 0, 0});
    // 0.1 s at 60 frames a second keeps the newest six or seven points.
    EXPECT_GE(trail->positionCount(), 6);
    // Six frames make exactly 0.1 s, so float rounding decides whether the seventh point is still
    // there.
    EXPECT_LE(trail->positionCount(), 7);
    EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), Vec3(29, 0, 0));
    trail->SetEmitting(false);
    // Ten frames are about 0.17 s, longer than the trail's time, so even the newest point expires;
    // ageing goes on with emitting switched off.
    for (int i = 0; i < 10; ++i) engine::Runtime::Step(kFrame);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(TrailRendererTest, AFullHistoryDropsItsOldestPointsAndTapersFromStartToEndWidth) {
    // A time this long keeps age out of the test, so only the capacity removes points. With ten
    // moves more than it holds, x = 0 to 9 are dropped and x = 10 becomes the oldest.
    trail->SetTime(1000.0f);
    trail->SetStartWidth(0.4f);
    trail->SetEndWidth(0.1f);
    const int moves = static_cast<int>(TrailRenderer::kCapacity) + 10;
    for (int i = 0; i < moves; ++i) MoveAndStep({static_cast<float>(i), 0, 0});
    ASSERT_EQ(trail->positionCount(), static_cast<int>(TrailRenderer::kCapacity));
    EXPECT_EQ(trail->GetPosition(0), Vec3(10, 0, 0));
    EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), Vec3(static_cast<float>(moves - 1), 0, 0));
    EXPECT_FLOAT_EQ(trail->WidthAt(0), 0.1f);
    EXPECT_FLOAT_EQ(trail->WidthAt(trail->positionCount() - 1), 0.4f);
    // Indexes outside the history give the zero vector. The stored points begin at x = 10, so an
    // index clamped to either end would fail here.
    EXPECT_EQ(trail->GetPosition(-1), Vec3(0, 0, 0));
    EXPECT_EQ(trail->GetPosition(trail->positionCount()), Vec3(0, 0, 0));
}

} // namespace
} // namespace ballpitch
