// Parameter values: the damped float set, curve-driven floats, and calls with names or types the
// controller does not have.
#include <cmath>

#include "AnimationTestSupport.h"
#include "engine/math/Math.h"

using namespace engine;
using namespace animtest;

namespace {

// Drives one animator through its parameter calls and checks what it reads back, what it ignores
// and what it logs. The fixture builds a fresh animator from this controller for each test and
// runs one frame, so the layers have started before a test touches them. On the Hands layer the Go
// trigger leads from New State, which has no clip, to Reach, whose curve feeds Grip; the layer
// falls back when the clip ends. Setting and reading a plain parameter takes effect at once, while
// transitions and curves need Frames to run.
const char* kController = R"({
  "parameters": [
    {"name": "Forward", "type": "Float", "default": 0.25},
    {"name": "Grip", "type": "Float"},
    {"name": "Reach", "type": "Int", "default": 3},
    {"name": "Flag", "type": "Bool", "default": true},
    {"name": "Go", "type": "Trigger"}
  ],
  "clips": [
    {"name": "Hold", "length": 1.0, "loop": true, "motion": {"type": "hold"}},
    {"name": "Reach", "length": 0.6, "motion": {"type": "catch", "contact": 0.5},
     "curves": {"Grip": [[0, 0], [0.3, 1], [0.6, 0]]}}
  ],
  "layers": [
    {"name": "Base Layer", "states": [{"name": "Hold", "clip": "Hold"}]},
    {"name": "Hands", "defaultState": "New State",
     "states": [{"name": "New State"}, {"name": "Reach", "clip": "Reach"}],
     "transitions": [
       {"from": "New State", "to": "Reach", "conditions": [{"parameter": "Go"}], "duration": 0},
       {"from": "Reach", "to": "New State", "exitTime": 1.0, "duration": 0}
     ]}
  ]
})";

class ParametersTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        animator = MakeAnimator(Controller(kController));
        Frames(1);
    }
    Animator* animator = nullptr;
};

TEST_F(ParametersTest, ParametersStartAtTheirDefaults) {
    EXPECT_FLOAT_EQ(animator->GetFloat("Forward"), 0.25f);
    EXPECT_EQ(animator->GetInteger("Reach"), 3);
    EXPECT_TRUE(animator->GetBool("Flag"));
    EXPECT_FALSE(animator->GetBool("Go"));
}

// The damped set is a critically damped spring (SmoothDamp) whose speed the animator keeps between
// calls. Values below come from that formula for damp time 0.1 and a step of 0.1, from 0 to 1.
TEST_F(ParametersTest, DampedFloatFollowsTheSmoothDampSpringStepByStep) {
    // The plain set replaces the default of 0.25 and leaves the spring at rest, which the first
    // expected value relies on.
    animator->SetFloat("Forward", 0.0f);
    const float expected[] = {0.558824f, 0.891869f, 0.977738f, 0.995791f};
    for (float e : expected) {
        // From rest the first step lands on 1 - 3/6.8 = 0.558824. Later steps also depend on the
        // speed left by the call before, so a lost speed would show from the second value on.
        animator->SetFloat("Forward", 1.0f, 0.1f, 0.1f);
        EXPECT_NEAR(animator->GetFloat("Forward"), e, 1e-4f);
    }
}

// The 120 frames last 2 s, twenty damp times, which is long enough to settle within 0.001 of the
// target. Comparing each step with the previous one also catches a dip that the final value would
// hide.
TEST_F(ParametersTest, DampedFloatApproachesItsTargetWithoutOvershoot) {
    animator->SetFloat("Forward", 0.0f);
    float previous = 0.0f;
    for (int i = 0; i < 120; ++i) {
        animator->SetFloat("Forward", 0.5f, 0.1f, kFrame);
        const float v = animator->GetFloat("Forward");
        ASSERT_GE(v, previous) << "step " << i;
        ASSERT_LE(v, 0.5f) << "step " << i;
        previous = v;
    }
    EXPECT_NEAR(previous, 0.5f, 1e-3f);
    // About a damp time in, a spring is well on its way but not there.
    animator->SetFloat("Forward", 0.0f);
    for (int i = 0; i < 6; ++i) animator->SetFloat("Forward", 1.0f, 0.1f, kFrame);
    EXPECT_GT(animator->GetFloat("Forward"), 0.4f);
    EXPECT_LT(animator->GetFloat("Forward"), 0.9f);
}

// Three damped steps build up speed before the plain set back to 0. Had that speed survived, the
// next damped step would land above 0.558824.
TEST_F(ParametersTest, PlainSetStopsTheSpringAndZeroDampTimeSetsAtOnce) {
    animator->SetFloat("Forward", 0.0f);
    for (int i = 0; i < 3; ++i) animator->SetFloat("Forward", 1.0f, 0.1f, 0.1f);
    animator->SetFloat("Forward", 0.0f);
    animator->SetFloat("Forward", 1.0f, 0.1f, 0.1f);
    EXPECT_NEAR(animator->GetFloat("Forward"), 0.558824f, 1e-4f) << "starts again from rest";
    animator->SetFloat("Forward", 0.3f, 0.0f, 0.1f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Forward"), 0.3f);
    animator->SetFloat("Forward", 0.9f, 0.1f, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Forward"), 0.3f) << "no time, no change";
}

// Grip climbs to 1 over the clip's first 0.3 s and is back at 0 by 0.6 s, so it reads 0.5 at both
// 0.15 s and 0.45 s. The loop ends after 30 frames, 0.5 s, while Reach still plays.
TEST_F(ParametersTest, CurveParameterReadsTheValueOfThePlayingClip) {
    EXPECT_FLOAT_EQ(animator->GetFloat("Grip"), 0.0f);
    animator->SetTrigger("Go");
    Frames(1); // Reach starts at time 0
    for (int frame = 1; frame <= 30; ++frame) {
        Frames(1);
        // normalizedTime is a fraction of the clip, so multiplying by the 0.6 s length gives
        // seconds, the unit of the curve's keys.
        const float t = animator->GetCurrentAnimatorStateInfo(1).normalizedTime * 0.6f;
        const float expected = t <= 0.3f ? t / 0.3f : (0.6f - t) / 0.3f;
        ASSERT_NEAR(animator->GetFloat("Grip"), expected, 1e-3f) << "clip time " << t;
    }
    FramesUntil([&] { return animator->CurrentStateName(1) == "New State"; });
    Frames(1);
    EXPECT_FLOAT_EQ(animator->GetFloat("Grip"), 0.0f) << "back to the default once no clip drives it";
}

TEST_F(ParametersTest, CurveParameterScalesWithItsLayerWeight) {
    animator->SetLayerWeight(1, 0.5f);
    animator->SetTrigger("Go");
    Frames(19); // clip time 0.3 s, the curve's peak
    // The peak of 1 at weight 0.5 gives 0.5. One frame away from the peak the curve has dropped by
    // 1/18, or about 0.028 after weighting, which the tolerance still admits.
    EXPECT_NEAR(animator->GetFloat("Grip"), 0.5f, 0.03f);
}

// Hands rests in New State here, so no curve is playing; Grip refuses writes merely because a clip
// of the controller has a curve for it.
TEST_F(ParametersTest, CurveParameterIgnoresWritesAndSaysSoOnce) {
    LogCapture log;
    animator->SetFloat("Grip", 0.7f);
    animator->SetFloat("Grip", 0.8f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Grip"), 0.0f);
    EXPECT_EQ(log.CountContaining("driven by clip curves"), 1);
}

TEST_F(ParametersTest, UnknownNamesAndWrongTypesAreReportedOnceAndIgnored) {
    LogCapture log;
    // Three rounds make six bad calls but only two messages, one for each name. The read of
    // Nothing below adds the third.
    for (int i = 0; i < 3; ++i) {
        animator->SetTrigger("Jump");
        animator->SetBool("Forward", true);
    }
    EXPECT_FLOAT_EQ(animator->GetFloat("Nothing"), 0.0f);
    EXPECT_EQ(log.CountContaining("\"Jump\""), 1);
    EXPECT_EQ(log.CountContaining("\"Forward\""), 1);
    EXPECT_EQ(log.CountContaining("\"Nothing\""), 1);
    EXPECT_EQ(log.CountContaining("Figure"), 3) << "each names the animator's object";
    EXPECT_FLOAT_EQ(animator->GetFloat("Forward"), 0.25f);
}

TEST_F(ParametersTest, TriggerReadsAsBoolAndBoolsDoNotTakeTriggers) {
    animator->SetTrigger("Go");
    EXPECT_TRUE(animator->GetBool("Go"));
    // Capturing starts after the valid SetTrigger, so the count covers the two mismatched calls.
    // No frame runs in this test, so no transition can use Go up before the last check.
    LogCapture log;
    animator->SetTrigger("Flag");
    animator->SetBool("Go", false);
    EXPECT_EQ(log.CountContaining("another type"), 2);
    EXPECT_TRUE(animator->GetBool("Go")) << "a trigger is set and reset as a trigger";
}

TEST_F(AnimationTest, AnimatorWithoutControllerIgnoresCallsAndStandsStill) {
    auto* go = GameObject::Create("Bare");
    Animator* animator = go->AddComponent<Animator>();
    LogCapture log;
    animator->SetTrigger("Idle");
    animator->SetFloat("Forward", 1.0f);
    Frames(2);
    EXPECT_EQ(animator->CurrentStateName(0), "");
    EXPECT_NEAR(animator->GetBonePosition(HumanBodyBones::Head).y, 1.66f, 0.02f);
    EXPECT_EQ(log.CountContaining("no controller"), 1);
}

} // namespace
