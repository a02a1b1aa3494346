#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/animation/HumanoidPose.h"

namespace engine {

// The movements the procedural humanoid knows. A clip names one and tunes it; the rig turns it into
// joint angles at any point of the clip.
enum class MotionType {
    Idle,            // standing, breathing; variant 1 looks around, 2 shakes the legs, 3 claps the gloves
    Locomotion,      // walk to jog to sprint by the forward input (0 still, 0.5 jog, 1 flat out)
    KeeperStance,    // ready stance; side-steps by the side input, runs or back-pedals by forward
    Kick,            // wind-up, contact, follow-through; power 0 short pass, 0.5 long ball, 1 shot
    ThrowInHold,     // ball held above and behind the head
    ThrowInRelease,  // arch back, throw over the head
    TackleSlide,     // drop onto the hip, leading leg out, held at the end
    TackleGetUp,     // from the slide back onto the feet
    Fall,            // stumble and fall onto the back, held at the end
    GetUp,           // from lying on the back to standing
    Dive,            // goalkeeper dive to the side of the side input, as high as the height input
    DiveGetUp,       // from lying on the side after a dive back to the stance
    KeeperJump,      // goalkeeper's straight jump (high) or crouch (low) by the height input
    Catch,           // reach to the ball at the height input and gather it into the chest
    Hold,            // cradling the ball
    Scoop,           // bend down and pick a ball off the ground
    OverarmThrow,    // goalkeeper's long throw over the shoulder
    UnderarmThrow,   // goalkeeper's bowled throw along the ground
    Punt,            // goalkeeper's drop kick out of the hands
    Celebrate,       // arms up, jumping
    Count
};

// Values a motion reads each frame, either a constant of the clip or an animator parameter.
enum class MotionInput { Forward, Side, Height, Hold, Catch, Power, Variant, RunUp, Count };

inline constexpr std::size_t kMotionInputCount = static_cast<std::size_t>(MotionInput::Count);

struct MotionInputSource {
    int parameter = -1;     // index of the animator parameter, or -1 for the constant
    float constant = 0.0f;
};

struct ProceduralMotion {
    MotionType type = MotionType::Idle;
    std::array<MotionInputSource, kMotionInputCount> inputs{};
    float contact = 0.4f;     // normalised time at which the foot or hand meets the ball
    float rootTravel = 0.0f;  // metres the figure moves forward over the clip (root motion)
    float rootTurn = 0.0f;    // degrees the figure turns right over the clip (root motion)
};

using MotionInputValues = std::array<float, kMotionInputCount>;

struct MotionSample {
    float normalizedTime = 0.0f;  // 0 to 1 through the clip
    float cyclePhase = 0.0f;      // free-running phase in cycles, for stepping motions
    MotionInputValues inputs{};
};

// The pose of `motion` at `sample`.
void EvaluateMotion(const ProceduralMotion& motion, const MotionSample& sample, PoseAngles& out);
// Cycles per second the stepping phase of the motion runs at with these inputs.
float MotionCycleRate(const ProceduralMotion& motion, const MotionInputValues& inputs);
// The relaxed standing pose every motion starts from.
const PoseAngles& StandingPose();

std::string_view MotionTypeName(MotionType type);
bool MotionTypeFromName(std::string_view name, MotionType& type);
std::string_view MotionInputName(MotionInput input);
bool MotionInputFromName(std::string_view name, MotionInput& input);
// Whether a motion of this type reads the input (so a clip that sets any other is a mistake).
bool MotionUsesInput(MotionType type, MotionInput input);

} // namespace engine
