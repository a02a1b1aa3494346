// The joints of a figure are worked out when they are read, not at every update: what is read must
// still be the pose of the last update, whatever the game changed on the animator since.
#include "AnimationTestSupport.h"
#include "engine/core/Random.h"
#include "match/animation/MatchAnimationBehaviours.h"

using namespace engine;
using namespace animtest;

namespace {

// Reaches for a fixed point during the IK pass.
class Reacher : public Component {
public:
    void OnAnimatorIK(int) override {
        auto* a = GetComponent<Animator>();
        a->SetIKPosition(AvatarIKGoal::RightHand, Vec3{0.6f, 1.5f, 0.4f});
        a->SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
        a->SetLookAtPosition(Vec3{3, 1, 10});
        a->SetLookAtWeight(1.0f);
    }
};

// One figure's poses over a walk and a stop, each read after the update; with `meddle`, only after the
// game has changed its parameters, IK goals and position (put back before the next update).
std::vector<RigPose> PosesOfAWalk(bool meddle) {
    Runtime::Reset();
    SceneManager::CreateScene("Walk");
    Random::InitState(99);
    const std::string dir = std::string(BRENNICUP_DATA_DIR) + "/animators/";
    auto* figure = GameObject::Create("Figure");
    Animator* a = figure->AddComponent<Animator>(AnimatorController::LoadFromFile(dir + "InFieldPlayer.json"));
    figure->AddComponent<Reacher>();
    AnimationSystem system;
    std::vector<RigPose> poses;
    for (int frame = 0; frame < 90; ++frame) {
        a->SetFloat("Forward", frame < 45 ? 1.0f : 0.2f, 0.1f, kFrame);
        if (frame == 20) a->SetTrigger("Move");
        system.Animate(kFrame);
        const float forward = a->GetFloat("Forward");
        const Vec3 position = figure->transform().position();
        if (meddle) {
            a->SetFloat("Forward", 0.0f);
            a->SetIKPosition(AvatarIKGoal::RightHand, Vec3{-5, 0, 0});
            figure->transform().SetPosition(position + Vec3{0, 0, 0.5f});
        }
        poses.push_back(a->localPose());
        a->SetFloat("Forward", forward);
        figure->transform().SetPosition(position);
    }
    return poses;
}

TEST_F(AnimationTest, TheJointsReadAfterAnUpdateAreThatUpdatesPoseWhateverChangedSince) {
    RegisterMatchAnimationBehaviours();
    const std::vector<RigPose> expected = PosesOfAWalk(false);
    const std::vector<RigPose> read = PosesOfAWalk(true);
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t frame = 0; frame < read.size(); ++frame) {
        for (std::size_t b = 0; b < kHumanBoneCount; ++b)
            ASSERT_EQ(read[frame].bones[b], expected[frame].bones[b]) << "frame " << frame << ", bone " << b;
        ASSERT_EQ(read[frame].headForward, expected[frame].headForward) << "frame " << frame;
    }
    EXPECT_NE(expected.front().bones, expected.back().bones) << "the figure moved at all";
}

} // namespace
