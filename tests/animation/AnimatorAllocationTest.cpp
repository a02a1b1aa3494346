// The per-frame work of an animator allocates nothing once it runs: counted through the global
// allocation functions of this test program.
#include <algorithm>

#include "AnimationTestSupport.h"
#include "match/animation/MatchAnimationBehaviours.h"
#include "support/CountedAllocations.h"

using namespace engine;
using namespace animtest;

namespace {

// Sets hand, foot and look-at targets on each IK call, so that the measured frames include inverse
// kinematics work. The left hand's weight follows a controller parameter, while the others are
// fixed.
class Reacher : public Component {
public:
    void OnAnimatorIK(int) override {
        auto* a = GetComponent<Animator>();
        a->SetIKPosition(AvatarIKGoal::LeftHand, transform().position() + Vec3{-0.3f, 1.2f, 0.4f});
        a->SetIKPositionWeight(AvatarIKGoal::LeftHand, a->GetFloat("WeightHandLeft"));
        a->SetIKPosition(AvatarIKGoal::RightFoot, transform().position() + Vec3{0.2f, 0.1f, 0.5f});
        a->SetIKPositionWeight(AvatarIKGoal::RightFoot, 0.5f);
        a->SetLookAtPosition(Vec3{0, 1, 10});
        a->SetLookAtWeight(0.7f);
    }
};

TEST_F(AnimationTest, AnAnimatorUpdateAllocatesNothing) {
    if (!CountedAllocations::Available) GTEST_SKIP() << "allocation counting is off under the sanitizers";
    RegisterMatchAnimationBehaviours();
    // Uses the game's own controller files, so the measurement covers their real layers, clips and
    // behaviours.
    const std::string dir = std::string(BRENNICUP_DATA_DIR) + "/animators/";
    Animator* player = MakeAnimator(AnimatorController::LoadFromFile(dir + "InFieldPlayer.json"), "Player");
    Animator* keeper = MakeAnimator(AnimatorController::LoadFromFile(dir + "GoalKeeper.json"), "Keeper");
    keeper->gameObject().AddComponent<Reacher>();
    int kicks = 0;
    player->AddEventHandler("Invoke_InteractWithBall", [&](const AnimationEvent&) { ++kicks; });
    keeper->AddEventHandler("Invoke_InteractWithBall", [&](const AnimationEvent&) { ++kicks; });
    keeper->AddEventHandler("GoToIdleState", [](const AnimationEvent&) {});
    Frames(2); // bindings are made on the first update
    // Calling Animate directly on a separate system measures the animators without the rest of a
    // runtime step.
    AnimationSystem system;
    // Keeps the highest count of any single frame, so one allocating frame among the 240 is enough
    // to fail.
    long worst = 0;
    for (int frame = 0; frame < 240; ++frame) {
        // The calls the game's states make every frame, then one animator update for both.
        CountedAllocations::Scope counted;
        player->SetFloat("Forward", 0.8f, 0.1f, kFrame);
        // The target flips every 30 frames, so the damped value keeps changing.
        keeper->SetFloat("Turn", frame % 60 < 30 ? 1.0f : -1.0f, 0.1f, 0.1f);
        // The triggers are spread over the run so that state changes and their events fall inside
        // counted frames, not only steady playback.
        if (frame == 10) player->SetTrigger("Move");
        if (frame == 40) {
            player->SetBool("IsShortPass", true);
            player->SetTrigger("PassBall");
        }
        if (frame == 60) keeper->SetTrigger("CatchBall");
        if (frame == 120) {
            keeper->SetFloat("Turn", 1.0f);
            keeper->SetTrigger("Dive");
        }
        if (frame == 150) keeper->SetTrigger("Exit");
        (void)player->CurrentStateName(1);
        (void)player->GetCurrentAnimatorStateInfo(1);
        system.Animate(kFrame);
        (void)keeper->GetBonePosition(HumanBodyBones::RightHand);
        worst = std::max(worst, counted.Count());
    }
    EXPECT_EQ(worst, 0);
    // Guards the result above: without it, zero allocations could also come from animators that
    // never left their first state. One call comes from the player's pass and one from the
    // keeper's catch.
    EXPECT_EQ(kicks, 2) << "the pass and the catch both reached their frames";
}

} // namespace
