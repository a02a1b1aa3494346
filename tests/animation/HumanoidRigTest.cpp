// The procedural humanoid: proportions, every motion keeping the body whole and above the ground,
// two-bone IK, look-at, and bone positions in the world.
#include <cmath>

#include "AnimationTestSupport.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/animation/ProceduralMotion.h"
#include "engine/scene/Transform.h"

using namespace engine;
using namespace animtest;
using B = HumanBodyBones;

namespace {

float Distance(const RigPose& p, B a, B b) { return glm::length(p[a] - p[b]); }

// Runs joint angles through HumanoidRig::Pose and returns the bone positions it writes. The
// animator-free motion and IK tests get their starting pose here, so their coordinates share one
// frame: y up, +z forward, the left side at negative x.
RigPose Posed(const PoseAngles& angles) {
    RigPose pose;
    HumanoidRig::Pose(angles, pose);
    return pose;
}

TEST(HumanoidRig, StandingFigureHasHumanProportionsAndIsSymmetric) {
    const RigPose p = Posed(StandingPose());
    EXPECT_NEAR(p[B::Head].y, 1.66f, 0.02f);
    EXPECT_NEAR(p[B::Hips].y, 0.98f, 0.03f);
    EXPECT_NEAR(p[B::LeftFoot].y, HumanoidRig::kAnkleHeight, 1e-4f);
    EXPECT_NEAR(p[B::RightFoot].y, HumanoidRig::kAnkleHeight, 1e-4f);
    EXPECT_LT(p[B::LeftHand].y, p[B::Hips].y) << "arms hang";
    EXPECT_GT(p[B::LeftToes].z, p[B::LeftFoot].z) << "feet point forward";
    // Left and right must mirror across x = 0: a left hand at x = -0.2 needs a right hand at x =
    // 0.2 and the same height. z is not compared.
    const std::pair<B, B> mirrored[] = {{B::LeftHand, B::RightHand},       {B::LeftLowerArm, B::RightLowerArm},
                                        {B::LeftUpperArm, B::RightUpperArm}, {B::LeftFoot, B::RightFoot},
                                        {B::LeftLowerLeg, B::RightLowerLeg}, {B::LeftToes, B::RightToes}};
    for (const auto& [l, r] : mirrored) {
        EXPECT_LT(p[l].x, 0.0f) << BoneName(l);
        EXPECT_NEAR(p[l].x, -p[r].x, 1e-4f) << BoneName(l);
        EXPECT_NEAR(p[l].y, p[r].y, 1e-4f) << BoneName(l);
    }
    EXPECT_NEAR(p.headForward.z, 1.0f, 1e-4f);
}

// Every motion, at every point of its clip and for the extremes of its inputs, keeps its limbs their
// length and its body above the ground.
TEST(HumanoidRig, EveryMotionKeepsLimbLengthsAndStaysAboveGround) {
    // Walking the enum by number up to Count means a motion added before Count is tested without
    // touching this loop. Each one gets 4 inputs times 21 time steps, or 84 poses.
    for (int type = 0; type < static_cast<int>(MotionType::Count); ++type) {
        ProceduralMotion motion;
        motion.type = static_cast<MotionType>(type);
        for (float input : {-1.0f, 0.0f, 0.5f, 1.0f}) {
            // The motion's own input constants and the sample's inputs further down get the same
            // value, so the result does not depend on which of the two the evaluation reads.
            for (auto& source : motion.inputs) source.constant = input;
            // The bound is inclusive so that both ends of the clip are tested: step 0 gives 0.0,
            // step 10 gives 0.5 and step 20 gives exactly 1.0.
            for (int step = 0; step <= 20; ++step) {
                MotionSample sample;
                sample.normalizedTime = step / 20.0f;
                sample.cyclePhase = step / 20.0f;
                for (std::size_t i = 0; i < kMotionInputCount; ++i) sample.inputs[i] = input;
                PoseAngles angles;
                EvaluateMotion(motion, sample, angles);
                const RigPose p = Posed(angles);
                // A failure inside four nested loops says nothing without its case, so the motion
                // name, input and time go into each message.
                const std::string where = std::string(MotionTypeName(motion.type)) + " input " + std::to_string(input) +
                                          " t " + std::to_string(sample.normalizedTime);
                // ASSERT rather than EXPECT ends the test at the first bad pose instead of
                // repeating the failure for hundreds of samples. Each limb segment is measured on
                // one side only, with the sides alternating.
                ASSERT_NEAR(Distance(p, B::LeftUpperArm, B::LeftLowerArm), HumanoidRig::kUpperArm, 1e-4f) << where;
                ASSERT_NEAR(Distance(p, B::RightLowerArm, B::RightHand), HumanoidRig::kForearm, 1e-4f) << where;
                ASSERT_NEAR(Distance(p, B::LeftUpperLeg, B::LeftLowerLeg), HumanoidRig::kThigh, 1e-4f) << where;
                ASSERT_NEAR(Distance(p, B::RightLowerLeg, B::RightFoot), HumanoidRig::kShin, 1e-4f) << where;
                // The small negative limit leaves room for float rounding when a bone lies exactly
                // on the ground.
                for (const Vec3& bone : p.bones) ASSERT_GE(bone.y, -1e-4f) << where;
                // An upper bound catches a body flung upwards, which the ground check alone would
                // let through. A standing head is at about 1.66, so this leaves roughly 0.74 for
                // jumps and dives.
                ASSERT_LT(p[B::Head].y, 2.4f) << where;
            }
        }
    }
}

// Samples one clip of a motion at normalised time t.
RigPose Sample(MotionType type, float t, float power = 0.0f, float side = 0.0f, float height = 0.0f, float contact = 0.4f) {
    ProceduralMotion m;
    m.type = type;
    // The default contact of 0.4 is also the time at which the kick and dive tests sample their
    // middle pose, so changing one means changing the other.
    m.contact = contact;
    MotionSample s;
    s.normalizedTime = t;
    // The input array is indexed by the enum's value. Inputs not set here, and the cycle phase,
    // keep the defaults of MotionSample.
    s.inputs[static_cast<std::size_t>(MotionInput::Power)] = power;
    s.inputs[static_cast<std::size_t>(MotionInput::Side)] = side;
    s.inputs[static_cast<std::size_t>(MotionInput::Height)] = height;
    PoseAngles a;
    EvaluateMotion(m, s, a);
    return Posed(a);
}

// Takes three moments around the contact time of 0.4: 0.24 before it, 0.4 on it and 0.58 after it.
// The checks are relative to the hips or the other foot where possible, so small changes of stance
// do not break them.
TEST(HumanoidRig, KickDrawsTheFootBackThenMeetsTheBallInFront) {
    const RigPose back = Sample(MotionType::Kick, 0.24f);
    const RigPose contact = Sample(MotionType::Kick, 0.4f);
    const RigPose follow = Sample(MotionType::Kick, 0.58f);
    EXPECT_LT(back[B::RightFoot].z, back[B::Hips].z - 0.2f);
    EXPECT_GT(contact[B::RightFoot].z, contact[B::LeftFoot].z + 0.1f) << "kicking foot ahead of the standing foot";
    EXPECT_LT(contact[B::RightFoot].y, 0.35f) << "at ball height";
    EXPECT_GT(follow[B::RightFoot].y, contact[B::RightFoot].y) << "the foot follows through upwards";
    EXPECT_NEAR(contact[B::LeftFoot].y, HumanoidRig::kAnkleHeight, 0.01f) << "standing foot stays planted";
}

TEST(HumanoidRig, DiveStretchesTheHandsToItsSideAndEndsOnTheGround) {
    for (float side : {-1.0f, 1.0f}) {
        const RigPose flight = Sample(MotionType::Dive, 0.4f, 0.0f, side, 0.5f);
        const RigPose landed = Sample(MotionType::Dive, 1.0f, 0.0f, side, 0.5f);
        // Multiplying by side lets one check serve both directions. With side -1 a hand at x =
        // -1.0 gives 1.0 and passes, while a hand at x = 1.0 gives -1.0 and fails.
        EXPECT_GT(flight[B::LeftHand].x * side, 0.9f) << "side " << side;
        EXPECT_GT(flight[B::RightHand].x * side, 0.9f) << "side " << side;
        EXPECT_LT(landed[B::Head].y, 0.5f) << "side " << side;
    }
    // Only the height input differs between the two samples, so the 0.3 gained by the hand must
    // come from that input.
    EXPECT_GT(Sample(MotionType::Dive, 0.4f, 0.0f, 1.0f, 1.0f)[B::RightHand].y,
              Sample(MotionType::Dive, 0.4f, 0.0f, 1.0f, 0.0f)[B::RightHand].y + 0.3f)
        << "a high dive reaches higher";
}

TEST(HumanoidRig, FallEndsLyingAndGetUpEndsStanding) {
    // The limits are absolute heights above the ground. Getting up must end at the same 1.66 head
    // height the standing pose has, or the change to a standing clip would show as a jump.
    EXPECT_LT(Sample(MotionType::Fall, 1.0f)[B::Head].y, 0.5f);
    EXPECT_LT(Sample(MotionType::TackleSlide, 1.0f)[B::Hips].y, 0.45f);
    EXPECT_NEAR(Sample(MotionType::GetUp, 1.0f)[B::Head].y, 1.66f, 0.03f);
    EXPECT_NEAR(Sample(MotionType::TackleGetUp, 1.0f)[B::Head].y, 1.66f, 0.03f);
}

TEST(HumanoidRig, ReachIKPutsTheHandOnAReachableGoalAndKeepsTheArmWhole) {
    RigPose p = Posed(StandingPose());
    const Vec3 shoulder = p[B::RightUpperArm];
    // The goal is an offset from the shoulder, not a fixed point. Its distance is sqrt(0.04 + 0.01
    // + 0.1225), about 0.415, which has to stay shorter than upper arm plus forearm for the exact
    // hit below to be possible.
    const Vec3 goal = shoulder + Vec3{0.2f, 0.1f, 0.35f};
    const Vec3 start = p[B::RightHand];
    // ReachIK changes the pose it is given, so the half-weight run works on a copy and the
    // full-weight run still starts from the standing pose.
    RigPose half = p;
    HumanoidRig::ReachIK(half, AvatarIKGoal::RightHand, goal, 0.5f, Quat{1, 0, 0, 0}, 0.0f);
    EXPECT_LT(glm::length(half[B::RightHand] - (start + goal) * 0.5f), 1e-3f) << "half weight, half way";
    HumanoidRig::ReachIK(p, AvatarIKGoal::RightHand, goal, 1.0f, Quat{1, 0, 0, 0}, 0.0f);
    EXPECT_LT(glm::length(p[B::RightHand] - goal), 1e-4f);
    EXPECT_NEAR(Distance(p, B::RightUpperArm, B::RightLowerArm), HumanoidRig::kUpperArm, 1e-4f);
    EXPECT_NEAR(Distance(p, B::RightLowerArm, B::RightHand), HumanoidRig::kForearm, 1e-4f);
    // Exact equality is intended: the solver may turn the arm around the shoulder but must not
    // write a new shoulder position, not even one that differs by rounding.
    EXPECT_EQ(p[B::RightUpperArm], shoulder) << "the shoulder does not move";
}

TEST(HumanoidRig, ReachIKStretchesTowardsAGoalOutOfReach) {
    RigPose p = Posed(StandingPose());
    const Vec3 hip = p[B::LeftUpperLeg];
    // The goal is about 3 metres from the hip, far beyond the leg. The foot must then end at full
    // leg length, thigh plus shin, on the line to the goal.
    const Vec3 goal = hip + Vec3{0.0f, -0.2f, 3.0f};
    HumanoidRig::ReachIK(p, AvatarIKGoal::LeftFoot, goal, 1.0f, Quat{1, 0, 0, 0}, 0.0f);
    const Vec3 toGoal = glm::normalize(goal - hip);
    EXPECT_NEAR(glm::length(p[B::LeftFoot] - hip), HumanoidRig::kThigh + HumanoidRig::kShin, 1e-3f);
    // A dot product of 0.9999 between unit vectors allows less than one degree between the leg and
    // the goal direction.
    EXPECT_GT(glm::dot(glm::normalize(p[B::LeftFoot] - hip), toGoal), 0.9999f);
    // The toes sit 0.05 and 0.15 from the ankle on two perpendicular axes, a distance of about
    // 0.158. If the solver moved only the foot, this distance would grow.
    EXPECT_NEAR(Distance(p, B::LeftFoot, B::LeftToes), std::sqrt(0.05f * 0.05f + 0.15f * 0.15f), 1e-4f)
        << "the toes come along";
}

TEST(HumanoidRig, LookAtTurnsTheHeadWithinItsClamp) {
    RigPose p = Posed(StandingPose());
    const Vec3 right = p[B::Head] + Vec3{5.0f, 0.0f, 0.0f};
    RigPose free = p;
    HumanoidRig::LookAt(free, right, 1.0f, 0.0f);
    EXPECT_GT(free.headForward.x, 0.999f);
    RigPose clamped = p;
    // The target is almost straight behind the head. The 0.01 sideways keeps it from being exactly
    // opposite, where the direction to turn would be undefined. Of the possible 180 degrees, a
    // clamp of 0.5 leaves 90.
    HumanoidRig::LookAt(clamped, p[B::Head] + Vec3{0.0f, 0.0f, -5.0f} + Vec3{0.01f, 0.0f, 0.0f}, 1.0f, 0.5f);
    EXPECT_NEAR(Vector3::Angle(clamped.headForward, Vector3::forward), 90.0f, 0.5f) << "half clamp: at most 90 degrees";
    EXPECT_NEAR(glm::length(free[B::Head] - free[B::Neck]), glm::length(p[B::Head] - p[B::Neck]), 1e-4f);
}

// ---- through the animator ---------------------------------------------------------------------

const char* kWalker = R"({
  "parameters": [{"name": "Forward", "type": "Float"}],
  "clips": [{"name": "Run", "length": 1, "loop": true, "motion": {"type": "locomotion", "forward": "Forward"}},
            {"name": "Stride", "length": 1, "loop": true, "motion": {"type": "locomotion", "forward": 0.5, "rootTravel": 2.0}}],
  "layers": [{"name": "Base Layer", "ikPass": true, "states": [{"name": "Run", "clip": "Run"}, {"name": "Stride", "clip": "Stride"}]},
             {"name": "Upper", "ikPass": true, "states": [{"name": "New State"}]}]
})";

// Steps the runtime and returns how far the right foot travels along z, as its highest minus its
// lowest value. Local positions are used so that movement of the whole figure does not count. The
// count must be at least one, or the starting extremes are returned.
float FootSwing(Animator* animator, int frames) {
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < frames; ++i) {
        Runtime::Step(kFrame);
        const float z = animator->GetBoneLocalPosition(B::RightFoot).z;
        lo = std::min(lo, z);
        hi = std::max(hi, z);
    }
    return hi - lo;
}

TEST_F(AnimationTest, BonesFollowTheClipAndItsSpeedParameter) {
    Animator* animator = MakeAnimator(Controller(kWalker));
    // Nothing is played explicitly, so the test relies on the controller starting in Run, the clip
    // that reads Forward. Stride has a fixed forward value and would not react.
    animator->SetFloat("Forward", 0.0f);
    const float standing = FootSwing(animator, 60);
    animator->SetFloat("Forward", 1.0f);
    const float sprinting = FootSwing(animator, 60);
    EXPECT_LT(standing, 0.05f);
    EXPECT_GT(sprinting, 0.6f) << "a sprinting stride swings the foot well over half a metre";
}

TEST_F(AnimationTest, BoneWorldPositionsGoThroughTheTransformAndTheRigRoot) {
    Animator* animator = MakeAnimator(Controller(kWalker));
    Transform& t = animator->transform();
    t.SetPosition({5.0f, 0.0f, 3.0f});
    t.SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f)); // facing +x
    // A frame has to run before bones are read, so that the animator has built a pose.
    Frames(1);
    const Vec3 head = animator->GetBonePosition(B::Head);
    EXPECT_NEAR(head.x, 5.0f, 0.1f);
    EXPECT_NEAR(head.z, 3.0f, 0.1f);
    EXPECT_GT(animator->GetBonePosition(B::LeftHand).z, 3.15f) << "the left side of a figure facing +x is +z";
    EXPECT_GT(animator->GetHeadForward().x, 0.95f);
    BonePositions all;
    animator->GetBoneWorldPositions(all);
    EXPECT_LT(glm::length(all[BoneIndex(B::Head)] - head), 1e-4f);

    auto* model = GameObject::Create("Model", &t);
    model->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    // No frame runs between this call and the next read, so the new rig root has to take effect
    // when a bone position is asked for, not at the next pose update.
    animator->SetRigRoot(&model->transform());
    EXPECT_NEAR(animator->GetBonePosition(B::Head).y, head.y + 0.5f, 1e-4f) << "a lifted model root lifts the bones";
}

// Sets hand goals from the IK callback while asked to, and counts the callbacks per layer.
class HandReacher : public Component {
public:
    bool reach = true;
    Vec3 goal{0, 0, 0};
    int moves = 0;
    std::vector<int> ikLayers;
    void OnAnimatorMove() override { ++moves; }
    void OnAnimatorIK(int layer) override {
        // Recorded before the early return, so the layer list shows the callback arriving even
        // when no goals are being set.
        ikLayers.push_back(layer);
        if (!reach) return;
        auto* animator = GetComponent<Animator>();
        animator->SetIKPosition(AvatarIKGoal::RightHand, goal);
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
        animator->SetLookAtPosition(goal);
        animator->SetLookAtWeight(1.0f, 0.0f, 1.0f, 0.0f, 0.0f);
    }
};

TEST_F(AnimationTest, IKGoalsSetInTheCallbackMoveTheHandOnlyWhileTheyAreSet) {
    Animator* animator = MakeAnimator(Controller(kWalker));
    animator->transform().SetPosition({1.0f, 0.0f, -2.0f});
    auto* reacher = animator->gameObject().AddComponent<HandReacher>();
    // The animator stands unrotated at (1, 0, -2), so this world position is 0.3 to its right, 1.3
    // up and 0.4 in front, within reach of the right hand.
    reacher->goal = Vec3{1.3f, 1.3f, -1.6f};
    Frames(1);
    EXPECT_EQ(reacher->moves, 1);
    EXPECT_EQ(reacher->ikLayers, (std::vector<int>{0, 1})) << "one IK callback per layer with an IK pass";
    EXPECT_LT(glm::length(animator->GetBonePosition(B::RightHand) - reacher->goal), 1e-3f);
    const Vec3 toGoal = glm::normalize(reacher->goal - animator->GetBonePosition(B::Head));
    EXPECT_GT(glm::dot(animator->GetHeadForward(), toGoal), 0.97f);
    // The callback keeps running but sets nothing. The hand must then return to the clip's pose,
    // which means a goal has to be set again each frame to hold.
    reacher->reach = false;
    Frames(1);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f) << "weights last one frame";
    EXPECT_GT(glm::length(animator->GetBonePosition(B::RightHand) - reacher->goal), 0.2f);
}

TEST_F(AnimationTest, RootMotionIsReportedAndAppliedOnlyWhenAsked) {
    Animator* animator = MakeAnimator(Controller(kWalker));
    animator->Play("Stride");
    // Lets the Play request take effect before any movement is added up.
    Frames(1);
    float reported = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        reported += animator->deltaPosition().z;
    }
    EXPECT_NEAR(reported, 1.0f, 1e-3f) << "2 m per 1 s clip, half a second played";
    EXPECT_NEAR(animator->transform().position().z, 0.0f, 1e-6f);
    animator->applyRootMotion = true;
    // Root motion is relative to the figure. Turned by 90 degrees about y, the same metre along
    // its forward axis has to appear as +x in the world.
    animator->transform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    Frames(30);
    EXPECT_NEAR(animator->transform().position().x, 1.0f, 1e-3f) << "moved along its own forward";
}

} // namespace

namespace {

// The Over layer starts in a state without a clip, so it adds nothing during the fade test. Its
// weight of 0.5 matters only once Hold is played on it.
const char* kTwoPoses = R"({
  "parameters": [],
  "clips": [{"name": "Stand", "length": 1, "loop": true, "motion": {"type": "idle"}},
            {"name": "Hold", "length": 1, "loop": true, "motion": {"type": "hold"}}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Stand", "clip": "Stand"}, {"name": "Hold", "clip": "Hold"}]},
             {"name": "Over", "weight": 0.5, "states": [{"name": "New State"}, {"name": "Hold", "clip": "Hold"}]}]
})";

TEST_F(AnimationTest, CrossFadesAndLayerWeightsBlendThePoseSmoothly) {
    Animator* animator = MakeAnimator(Controller(kTwoPoses));
    Frames(2);
    const Vec3 standing = animator->GetBoneLocalPosition(B::RightHand);
    animator->CrossFade("Hold", 0.5f, 0);
    Vec3 previous = standing;
    float largestStep = 0.0f;
    Vec3 halfway{0, 0, 0};
    // The fade of 0.5 takes 30 frames. Frame 15 is its middle, and the ten frames after its end
    // make sure the last position is the settled Hold pose.
    for (int i = 1; i <= 40; ++i) {
        Frames(1);
        const Vec3 now = animator->GetBoneLocalPosition(B::RightHand);
        // A switch without blending would cover the whole distance, more than 0.3, in one frame.
        // Keeping the largest step lets the 0.05 limit catch that wherever it happens.
        largestStep = std::max(largestStep, glm::length(now - previous));
        previous = now;
        if (i == 15) halfway = now;
    }
    const Vec3 holding = previous;
    ASSERT_GT(glm::length(holding - standing), 0.3f) << "the two poses differ";
    EXPECT_LT(largestStep, 0.05f) << "no jump between frames of the fade";
    // Projects the middle position onto the line from standing to holding: 0 is standing, 1 is
    // holding. The accepted 0.25 to 0.75 leaves room for an eased fade as well as a linear one.
    const float along = glm::dot(halfway - standing, holding - standing) / glm::dot(holding - standing, holding - standing);
    EXPECT_GT(along, 0.25f);
    EXPECT_LT(along, 0.75f);

    // The base layer goes back to Stand while the half-weight layer above plays Hold, so the hand
    // must end up clearly away from both pure poses.
    animator->Play("Stand", 0);
    animator->Play("Hold", 1);
    Frames(2);
    const Vec3 half = animator->GetBoneLocalPosition(B::RightHand);
    EXPECT_GT(glm::length(half - standing), 0.1f) << "a half-weight layer shows";
    EXPECT_GT(glm::length(half - holding), 0.1f) << "but only half";
}

} // namespace
