/*
 * Computes a full set of joint angles for one moment of a motion. EvaluateMotion picks one
 * function per motion type; each starts from the standing pose, then overwrites or blends
 * channels, so a caller's old values do not matter. Steps, holds and celebrations follow the cycle
 * phase, one-shot motions follow the normalized time through keyed tracks, and idling uses both.
 * No state is kept between calls apart from the constant standing pose, so motions that follow
 * each other join only where their end and start numbers match. The table near the end ties types
 * to names and inputs.
 */
#include "engine/animation/ProceduralMotion.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace engine {
namespace {

using C = PoseChannel;
constexpr float kTau = 6.28318530718f;

struct Key {
    float time;
    float value;
};

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

// Smoothstep from 0 at a to 1 at b.
float Ease(float a, float b, float x) {
    // Equal bounds become a step at a, which also avoids dividing by zero.
    if (b <= a) return x < a ? 0.0f : 1.0f;
    const float t = Clamp01((x - a) / (b - a));
    // The slope is zero at both ends. Ease(0.3, 0.9, 0.45) has t = 0.25 and gives 0.0625 * 2.5,
    // about 0.156.
    return t * t * (3.0f - 2.0f * t);
}

// A value that passes through the keys with eased segments (flat at every key), held before the
// first and after the last. The keys are authored in increasing time.
float Track(float x, std::initializer_list<Key> keys) {
    // Needs at least one key, since the first is read without a check.
    const Key* k = keys.begin();
    const std::size_t n = keys.size();
    if (x <= k[0].time) return k[0].value;
    // Finds the first key later than x and eases from the one before it. With keys of 0 at 0.1 and
    // 30 at 0.25, x = 0.2 is two thirds along, eased to 0.74, so the value is 22.2.
    for (std::size_t i = 1; i < n; ++i)
        if (x < k[i].time) return k[i - 1].value + (k[i].value - k[i - 1].value) * Ease(k[i - 1].time, k[i].time, x);
    return k[n - 1].value;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

float In(const MotionInputValues& in, MotionInput i) { return in[static_cast<std::size_t>(i)]; }

PoseAngles MakeStandingPose() {
    // Channels start at 0, which is straight limbs hanging down, so just the departures from that
    // are set.
    PoseAngles p;
    p[C::LeftShoulderRoll] = 7.0f;
    p[C::RightShoulderRoll] = 7.0f;
    p[C::LeftElbow] = 12.0f;
    p[C::RightElbow] = 12.0f;
    p[C::LeftKnee] = 4.0f;
    p[C::RightKnee] = 4.0f;
    p[C::LeftHipRoll] = 3.0f;
    p[C::RightHipRoll] = 3.0f;
    // Every motion inherits this, so one that places the body by its hips offsets must fade Plant
    // out itself.
    p[C::Plant] = 1.0f;
    return p;
}

void SetBothArms(PoseAngles& p, float pitch, float roll, float elbow) {
    p[C::LeftShoulderPitch] = pitch;
    p[C::RightShoulderPitch] = pitch;
    p[C::LeftShoulderRoll] = roll;
    p[C::RightShoulderRoll] = roll;
    p[C::LeftElbow] = elbow;
    p[C::RightElbow] = elbow;
}

// The arms folded in front of the body. OverarmThrow, UnderarmThrow and Punt start from these
// three numbers and Catch and Scoop end on them, so a change here must be made there too. Channels
// other than the arms are left alone.
void Cradle(PoseAngles& p) { SetBothArms(p, 50.0f, 8.0f, 115.0f); }

// ---- stepping motions ----------------------------------------------------------------------------

float LocomotionRate(float speed) { return speed < 0.02f ? 0.25f : 0.8f + 1.5f * Clamp01(speed); }

// Adds to the pose instead of setting it, so it must run after the channels it touches are
// assigned. At phase 0.25 the spine is 1.5 degrees further forward and the arms 1 degree further
// out.
void Breathing(PoseAngles& p, float phase) {
    const float w = std::sin(kTau * phase);
    p[C::SpinePitch] += 1.5f * w;
    p[C::LeftShoulderRoll] += 1.0f * w;
    p[C::RightShoulderRoll] += 1.0f * w;
}

// Builds a moving and a still pose and mixes them by speed. One cycle is two steps: the right leg
// uses the left one's formulas with sine and cosine negated, half a cycle apart. A negative speed
// clamps to 0 and just stands and breathes.
void Locomotion(float forward, float phase, PoseAngles& p) {
    const float s = Clamp01(forward);
    const float w = kTau * phase;
    const float sw = std::sin(w);
    const float cw = std::cos(w);
    // Widens faster above half speed: 23 degrees either way at 0.5, 38 + 15 = 53 at 1.
    const float stride = Lerp(8.0f, 38.0f, s) + std::max(0.0f, s - 0.5f) * 30.0f;
    const float kneeSwing = Lerp(15.0f, 100.0f, s);
    PoseAngles moving = StandingPose();
    moving[C::LeftHipPitch] = 4.0f + stride * sw;
    moving[C::RightHipPitch] = 4.0f - stride * sw;
    // A positive cosine means the left leg is swinging forward, so its knee folds to clear the
    // ground; on the way back it bends slightly. At full speed and phase 0 the left knee is at 106
    // and the right at 20.
    moving[C::LeftKnee] = 6.0f + kneeSwing * std::max(0.0f, cw) + 14.0f * s * std::max(0.0f, -cw);
    moving[C::RightKnee] = 6.0f + kneeSwing * std::max(0.0f, -cw) + 14.0f * s * std::max(0.0f, cw);
    moving[C::LeftAnkle] = 12.0f * sw;
    moving[C::RightAnkle] = -12.0f * sw;
    const float armSwing = Lerp(10.0f, 55.0f, s);
    const float elbow = Lerp(15.0f, 95.0f, s);
    moving[C::LeftShoulderPitch] = -armSwing * sw;
    moving[C::RightShoulderPitch] = armSwing * sw;
    moving[C::LeftShoulderRoll] = 9.0f;
    moving[C::RightShoulderRoll] = 9.0f;
    moving[C::LeftElbow] = elbow - 10.0f * sw;
    moving[C::RightElbow] = elbow + 10.0f * sw;
    moving[C::BodyPitch] = Lerp(2.0f, 14.0f, s);
    moving[C::SpineTwist] = 7.0f * s * sw;
    moving[C::HipsOffsetX] = 0.02f * sw;
    // A running stride leaves the ground between steps.
    moving[C::Lift] = 0.05f * Ease(0.45f, 1.0f, s) * std::abs(std::sin(w));
    PoseAngles still = StandingPose();
    Breathing(still, phase);
    p = still;
    // Fades the stride in over the first 0.12 of speed, so starting to move does not snap: at 0.06
    // the pose is half still, half moving.
    p.BlendTowards(moving, Ease(0.0f, 0.12f, s));
}

// Layers in order: a ready crouch, side-steps and back-pedalling on top, a blend into running,
// then the hold. The hold comes last so that the run cannot swing the arms out of it.
void KeeperStance(const MotionInputValues& in, float phase, PoseAngles& p) {
    const float forward = std::clamp(In(in, MotionInput::Forward), -1.0f, 1.0f);
    const float side = std::clamp(In(in, MotionInput::Side), -1.0f, 1.0f);
    const float w = kTau * phase;
    PoseAngles ready = StandingPose();
    ready[C::LeftKnee] = 28.0f;
    ready[C::RightKnee] = 28.0f;
    ready[C::LeftHipPitch] = 22.0f;
    ready[C::RightHipPitch] = 22.0f;
    ready[C::LeftHipRoll] = 9.0f;
    ready[C::RightHipRoll] = 9.0f;
    ready[C::BodyPitch] = 14.0f;
    ready[C::SpinePitch] = 6.0f;
    SetBothArms(ready, 30.0f, 22.0f, 55.0f);
    // Side-steps: the legs open and close, the body leans a little into the step.
    const float a = std::abs(side);
    ready[C::LeftHipRoll] += 14.0f * a * std::max(0.0f, std::sin(w));
    ready[C::RightHipRoll] += 14.0f * a * std::max(0.0f, -std::sin(w));
    ready[C::BodyRoll] = 5.0f * side;
    ready[C::HipsOffsetX] = 0.03f * side * std::sin(w);
    // Back-pedalling: short steps, still leaning forward.
    if (forward < 0.0f) {
        const float b = -forward;
        ready[C::LeftHipPitch] += 15.0f * b * std::sin(w);
        ready[C::RightHipPitch] -= 15.0f * b * std::sin(w);
        ready[C::LeftKnee] += 12.0f * b * std::max(0.0f, std::cos(w));
        ready[C::RightKnee] += 12.0f * b * std::max(0.0f, -std::cos(w));
    }
    p = ready;
    if (forward > 0.0f) {
        PoseAngles run;
        Locomotion(forward, phase, run);
        // Up to a Forward of 0.3 the crouch is kept; at 0.6 the mix is even and from 0.9 it is a
        // plain run. Sharing the phase keeps both poses in step.
        p.BlendTowards(run, Ease(0.3f, 0.9f, forward));
    }
    const float hold = Clamp01(In(in, MotionInput::Hold));
    if (hold > 0.0f) {
        PoseAngles cradle = p;
        Cradle(cradle);
        p.BlendTowards(cradle, hold);
    }
}

// Takes the fastest demand: Forward 0.5 asks for 1.55 and a full side-step for 1.8, giving 1.8.
// The absolute value lets back-pedalling step as quickly as running, and 0.3 remains when
// standing.
float KeeperStanceRate(const MotionInputValues& in) {
    const float forward = std::abs(In(in, MotionInput::Forward));
    const float side = std::abs(In(in, MotionInput::Side));
    return std::max({LocomotionRate(forward), 1.8f * side, 0.3f});
}

void Idle(const MotionInputValues& in, float t, float phase, PoseAngles& p) {
    p = StandingPose();
    Breathing(p, phase);
    // Rounded, so a slightly off value still picks one variant; numbers without a case just
    // breathe. Variants 1 to 3 are back at the standing values by t = 1.
    switch (static_cast<int>(std::lround(In(in, MotionInput::Variant)))) {
    case 1: // looks around
        p[C::NeckYaw] = Track(t, {{0.0f, 0.0f}, {0.25f, -45.0f}, {0.4f, -45.0f}, {0.7f, 40.0f}, {0.85f, 40.0f}, {1.0f, 0.0f}});
        p[C::SpineTwist] = 0.3f * p[C::NeckYaw];
        break;
    case 2: // shakes the legs out
        p[C::LeftHipPitch] = Track(t, {{0.1f, 0.0f}, {0.25f, 30.0f}, {0.4f, 0.0f}});
        p[C::LeftKnee] = 4.0f + Track(t, {{0.1f, 0.0f}, {0.25f, 45.0f}, {0.4f, 0.0f}});
        p[C::RightHipPitch] = Track(t, {{0.5f, 0.0f}, {0.65f, 30.0f}, {0.8f, 0.0f}});
        p[C::RightKnee] = 4.0f + Track(t, {{0.5f, 0.0f}, {0.65f, 45.0f}, {0.8f, 0.0f}});
        p[C::Lift] = 0.04f * std::abs(std::sin(kTau * 2.0f * t));
        break;
    case 3: { // claps the gloves together
        const float clap = std::abs(std::sin(kTau * 2.0f * t));
        p[C::LeftShoulderPitch] = p[C::RightShoulderPitch] = Track(t, {{0.0f, 0.0f}, {0.15f, 50.0f}, {0.85f, 50.0f}, {1.0f, 0.0f}});
        // Replaces the roll that Breathing added, while the spine keeps breathing. The two eases
        // fade the claps in and out: the peaks at 0.375 and 0.625 bring the arms to 7 - 20 = -13,
        // inward, those at 0.125 and 0.875 barely move them.
        p[C::LeftShoulderRoll] = p[C::RightShoulderRoll] = 7.0f - 20.0f * clap * Ease(0.1f, 0.2f, t) * (1.0f - Ease(0.8f, 0.9f, t));
        p[C::LeftElbow] = p[C::RightElbow] = 12.0f + Track(t, {{0.0f, 0.0f}, {0.15f, 60.0f}, {0.85f, 60.0f}, {1.0f, 0.0f}});
        break;
    }
    default:
        break;
    }
}

// ---- kicks and throws ----------------------------------------------------------------------------

void Kick(const ProceduralMotion& m, const MotionSample& s, PoseAngles& p) {
    const float t = s.normalizedTime;
    // Clamping contact keeps the derived key times increasing and apart. For contact 0.4 the leg
    // is furthest back at 0.24, meets the ball at 0.4 and ends its follow-through at 0.58.
    const float c = std::clamp(m.contact, 0.05f, 0.95f);
    const float pw = Clamp01(In(s.inputs, MotionInput::Power));
    const float back = 0.6f * c;
    const float follow = c + 0.3f * (1.0f - c);
    // Keyed by power, not time: 4 degrees forward for the weakest kick, 8 back at half power and
    // 10 forward at full power.
    const float lean = Track(pw, {{0.0f, 4.0f}, {0.5f, -8.0f}, {1.0f, 10.0f}});
    p = StandingPose();
    p[C::RightHipPitch] = Track(t, {{0.0f, 0.0f}, {back, -(25.0f + 20.0f * pw)}, {c, 28.0f + 8.0f * pw},
                                    {follow, 35.0f + 50.0f * pw}, {1.0f, 0.0f}});
    p[C::RightKnee] = Track(t, {{0.0f, 5.0f}, {back, 75.0f + 25.0f * pw}, {c, 35.0f + 5.0f * pw}, {follow, 10.0f}, {1.0f, 4.0f}});
    p[C::RightAnkle] = Track(t, {{0.0f, 0.0f}, {back, -15.0f}, {c, 0.0f}, {follow, -20.0f}, {1.0f, 0.0f}});
    p[C::LeftKnee] = Track(t, {{0.0f, 4.0f}, {back, 22.0f}, {c, 25.0f}, {1.0f, 4.0f}});
    p[C::LeftHipPitch] = Track(t, {{0.0f, 0.0f}, {c, 5.0f}, {1.0f, 0.0f}});
    p[C::BodyPitch] = Track(t, {{0.0f, 0.0f}, {back, 5.0f}, {c, lean}, {1.0f, 0.0f}});
    p[C::SpineTwist] = Track(t, {{0.0f, 0.0f}, {back, -15.0f}, {c, 10.0f}, {1.0f, 0.0f}});
    p[C::LeftShoulderRoll] = Track(t, {{0.0f, 7.0f}, {back, 45.0f + 20.0f * pw}, {c, 60.0f}, {1.0f, 7.0f}});
    p[C::LeftShoulderPitch] = Track(t, {{0.0f, 0.0f}, {c, 30.0f}, {1.0f, 0.0f}});
    p[C::RightShoulderPitch] = Track(t, {{0.0f, 0.0f}, {c, -25.0f}, {1.0f, 0.0f}});
    p[C::RightShoulderRoll] = Track(t, {{0.0f, 7.0f}, {c, 30.0f}, {1.0f, 7.0f}});
    p[C::NeckPitch] = Track(t, {{0.0f, 0.0f}, {c, 20.0f}, {1.0f, 0.0f}});
    const float runUp = Clamp01(In(s.inputs, MotionInput::RunUp));
    if (runUp > 0.0f) {
        // A goal kick: two strides of run-up before the standing foot is planted.
        PoseAngles run;
        Locomotion(0.5f, 2.0f * t / (0.55f * c), run);
        // Full run until 0.4 of contact and gone by 0.6, where the backswing peaks, so the swing
        // at the ball is undisturbed. The phase completes two cycles at 0.55 of contact. A partial
        // RunUp scales the mix.
        p.BlendTowards(run, runUp * (1.0f - Ease(0.4f * c, 0.6f * c, t)));
    }
}

// These values, before breathing, are the first keys of ThrowInRelease, which lets the hold pass
// into the throw without a jump.
void ThrowInHold(float phase, PoseAngles& p) {
    p = StandingPose();
    SetBothArms(p, 165.0f, 12.0f, 55.0f);
    p[C::BodyPitch] = -4.0f;
    p[C::LeftHipPitch] = 12.0f;
    p[C::LeftKnee] = 10.0f;
    Breathing(p, phase);
}

void ThrowInRelease(const ProceduralMotion& m, float t, PoseAngles& p) {
    const float c = std::clamp(m.contact, 0.05f, 0.95f);
    // For contact 0.5 the arms are cocked at 0.35 and follow through until 0.65. The elbows fold
    // to 110 behind the head and open to 25 at contact.
    const float cock = 0.7f * c;
    const float follow = c + 0.3f * (1.0f - c);
    p = StandingPose();
    const float pitch = Track(t, {{0.0f, 165.0f}, {cock, 175.0f}, {c, 120.0f}, {follow, 70.0f}, {1.0f, 10.0f}});
    const float elbow = Track(t, {{0.0f, 55.0f}, {cock, 110.0f}, {c, 25.0f}, {1.0f, 12.0f}});
    SetBothArms(p, pitch, Track(t, {{0.0f, 12.0f}, {1.0f, 7.0f}}), elbow);
    p[C::BodyPitch] = Track(t, {{0.0f, -4.0f}, {cock, -16.0f}, {c, 10.0f}, {follow, 18.0f}, {1.0f, 0.0f}});
    p[C::SpinePitch] = Track(t, {{0.0f, 0.0f}, {cock, -10.0f}, {c, 8.0f}, {1.0f, 0.0f}});
    p[C::LeftHipPitch] = Track(t, {{0.0f, 12.0f}, {cock, 22.0f}, {1.0f, 0.0f}});
    p[C::LeftKnee] = Track(t, {{0.0f, 10.0f}, {cock, 22.0f}, {1.0f, 4.0f}});
    p[C::RightKnee] = Track(t, {{0.0f, 4.0f}, {cock, 15.0f}, {1.0f, 4.0f}});
}

void OverarmThrow(const ProceduralMotion& m, float t, PoseAngles& p) {
    const float c = std::clamp(m.contact, 0.05f, 0.95f);
    const float cock = 0.6f * c;
    const float follow = c + 0.3f * (1.0f - c);
    p = StandingPose();
    // The right arm throws: raised to 160 while cocking, then down through 125 at contact as its
    // elbow opens from 100 to 20. The left arm is held out in front at 85 meanwhile.
    p[C::RightShoulderPitch] = Track(t, {{0.0f, 50.0f}, {cock, 160.0f}, {c, 125.0f}, {follow, 50.0f}, {1.0f, 0.0f}});
    p[C::RightShoulderRoll] = Track(t, {{0.0f, 8.0f}, {cock, 45.0f}, {c, 30.0f}, {1.0f, 7.0f}});
    p[C::RightElbow] = Track(t, {{0.0f, 115.0f}, {cock, 100.0f}, {c, 20.0f}, {1.0f, 12.0f}});
    p[C::LeftShoulderPitch] = Track(t, {{0.0f, 50.0f}, {cock, 85.0f}, {c, 60.0f}, {1.0f, 0.0f}});
    p[C::LeftShoulderRoll] = Track(t, {{0.0f, 8.0f}, {cock, 10.0f}, {1.0f, 7.0f}});
    p[C::LeftElbow] = Track(t, {{0.0f, 115.0f}, {cock, 15.0f}, {1.0f, 12.0f}});
    p[C::SpineTwist] = Track(t, {{0.0f, 0.0f}, {cock, -30.0f}, {c, 15.0f}, {1.0f, 0.0f}});
    p[C::BodyPitch] = Track(t, {{0.0f, 0.0f}, {cock, -10.0f}, {c, 12.0f}, {follow, 20.0f}, {1.0f, 0.0f}});
    p[C::LeftHipPitch] = Track(t, {{0.0f, 0.0f}, {cock, 25.0f}, {c, 30.0f}, {1.0f, 0.0f}});
    p[C::LeftKnee] = Track(t, {{0.0f, 4.0f}, {cock, 20.0f}, {1.0f, 4.0f}});
}

void UnderarmThrow(const ProceduralMotion& m, float t, PoseAngles& p) {
    const float c = std::clamp(m.contact, 0.05f, 0.95f);
    const float swing = 0.7f * c;
    const float follow = c + 0.3f * (1.0f - c);
    p = StandingPose();
    p[C::BodyPitch] = Track(t, {{0.0f, 5.0f}, {swing, 35.0f}, {c, 40.0f}, {1.0f, 0.0f}});
    p[C::LeftHipPitch] = Track(t, {{0.0f, 0.0f}, {swing, 40.0f}, {c, 45.0f}, {1.0f, 0.0f}});
    p[C::LeftKnee] = Track(t, {{0.0f, 4.0f}, {swing, 40.0f}, {c, 45.0f}, {1.0f, 4.0f}});
    // Planted feet turn bent knees into a lower body, so no hips offset is needed. At contact the
    // left leg carries the figure: its ankle hangs about 0.72 m below the hip against 0.64 for the
    // right, which stays higher.
    p[C::RightKnee] = Track(t, {{0.0f, 4.0f}, {swing, 50.0f}, {c, 60.0f}, {1.0f, 4.0f}});
    p[C::RightShoulderPitch] = Track(t, {{0.0f, 50.0f}, {swing, -45.0f}, {c, 35.0f}, {follow, 80.0f}, {1.0f, 0.0f}});
    p[C::RightElbow] = Track(t, {{0.0f, 115.0f}, {swing, 10.0f}, {1.0f, 12.0f}});
    p[C::RightShoulderRoll] = Track(t, {{0.0f, 8.0f}, {1.0f, 7.0f}});
    p[C::LeftShoulderPitch] = Track(t, {{0.0f, 50.0f}, {swing, 20.0f}, {1.0f, 0.0f}});
    p[C::LeftShoulderRoll] = Track(t, {{0.0f, 8.0f}, {swing, 30.0f}, {1.0f, 7.0f}});
    p[C::LeftElbow] = Track(t, {{0.0f, 115.0f}, {swing, 20.0f}, {1.0f, 12.0f}});
}

void Punt(const ProceduralMotion& m, float t, PoseAngles& p) {
    const float c = std::clamp(m.contact, 0.05f, 0.95f);
    const float follow = c + 0.3f * (1.0f - c);
    p = StandingPose();
    const float armPitch = Track(t, {{0.0f, 50.0f}, {0.7f * c, 75.0f}, {c, 30.0f}, {1.0f, 0.0f}});
    SetBothArms(p, armPitch, Track(t, {{0.0f, 8.0f}, {0.7f * c, 8.0f}, {c, 45.0f}, {1.0f, 7.0f}}),
                Track(t, {{0.0f, 115.0f}, {0.7f * c, 20.0f}, {1.0f, 12.0f}}));
    p[C::RightHipPitch] = Track(t, {{0.0f, 0.0f}, {0.6f * c, -25.0f}, {c, 70.0f}, {follow, 95.0f}, {1.0f, 0.0f}});
    p[C::RightKnee] = Track(t, {{0.0f, 4.0f}, {0.6f * c, 70.0f}, {c, 15.0f}, {1.0f, 4.0f}});
    p[C::RightAnkle] = Track(t, {{0.0f, 0.0f}, {c, -25.0f}, {1.0f, 0.0f}});
    p[C::LeftKnee] = Track(t, {{0.0f, 4.0f}, {c, 20.0f}, {1.0f, 4.0f}});
    p[C::BodyPitch] = Track(t, {{0.0f, 0.0f}, {c, -12.0f}, {1.0f, 0.0f}});
}

// ---- ground work -----------------------------------------------------------------------------------

void TackleSlide(float t, PoseAngles& p) {
    // The last values of these tracks are the first keys of TackleGetUp; change both together or
    // the figure jumps between them. Tracks whose last key is at 0.35 hold that value for the rest
    // of the slide.
    p = StandingPose();
    p[C::BodyPitch] = Track(t, {{0.0f, 8.0f}, {0.3f, -35.0f}, {1.0f, -40.0f}});
    p[C::HipsOffsetY] = Track(t, {{0.0f, 0.0f}, {0.35f, -0.72f}, {1.0f, -0.74f}});
    p[C::HipsOffsetZ] = Track(t, {{0.0f, 0.0f}, {0.35f, 0.2f}});
    // Planting must fade before the hips can drop: a planted figure is put on its feet whatever
    // HipsOffsetY says. Once it is 0 the hips come down to 0.98 - 0.74 = 0.24 m.
    p[C::Plant] = Track(t, {{0.0f, 1.0f}, {0.3f, 0.0f}});
    p[C::RightHipPitch] = Track(t, {{0.0f, 0.0f}, {0.3f, 45.0f}, {1.0f, 48.0f}});
    p[C::RightKnee] = Track(t, {{0.0f, 5.0f}, {0.15f, 40.0f}, {0.35f, 8.0f}});
    p[C::LeftHipPitch] = Track(t, {{0.0f, 0.0f}, {0.35f, 45.0f}});
    p[C::LeftKnee] = Track(t, {{0.0f, 10.0f}, {0.35f, 155.0f}});
    p[C::LeftHipRoll] = Track(t, {{0.0f, 3.0f}, {0.35f, 30.0f}});
    p[C::LeftAnkle] = Track(t, {{0.0f, 0.0f}, {0.35f, -55.0f}});
    p[C::LeftShoulderPitch] = Track(t, {{0.0f, 0.0f}, {0.35f, -35.0f}});
    p[C::LeftShoulderRoll] = Track(t, {{0.0f, 7.0f}, {0.35f, 40.0f}});
    p[C::RightShoulderPitch] = Track(t, {{0.0f, 0.0f}, {0.35f, 35.0f}});
    p[C::RightShoulderRoll] = Track(t, {{0.0f, 7.0f}, {0.35f, 45.0f}});
    p[C::RightElbow] = Track(t, {{0.0f, 12.0f}, {0.35f, 40.0f}});
}

void TackleGetUp(float t, PoseAngles& p) {
    p = StandingPose();
    p[C::BodyPitch] = Track(t, {{0.0f, -40.0f}, {0.45f, 25.0f}, {1.0f, 0.0f}});
    p[C::HipsOffsetY] = Track(t, {{0.0f, -0.74f}, {0.45f, -0.45f}, {1.0f, 0.0f}});
    p[C::HipsOffsetZ] = Track(t, {{0.0f, 0.2f}, {1.0f, 0.0f}});
    // Returns between 0.3 and 0.5, when the legs are folded; from then on the knees set the height
    // and the rest of HipsOffsetY has no effect.
    p[C::Plant] = Track(t, {{0.0f, 0.0f}, {0.3f, 0.0f}, {0.5f, 1.0f}});
    p[C::RightHipPitch] = Track(t, {{0.0f, 48.0f}, {0.45f, 85.0f}, {1.0f, 0.0f}});
    p[C::RightKnee] = Track(t, {{0.0f, 8.0f}, {0.45f, 110.0f}, {1.0f, 4.0f}});
    p[C::LeftHipPitch] = Track(t, {{0.0f, 45.0f}, {0.45f, 60.0f}, {1.0f, 0.0f}});
    p[C::LeftKnee] = Track(t, {{0.0f, 155.0f}, {0.45f, 100.0f}, {1.0f, 4.0f}});
    p[C::LeftHipRoll] = Track(t, {{0.0f, 30.0f}, {0.45f, 10.0f}, {1.0f, 3.0f}});
    p[C::LeftAnkle] = Track(t, {{0.0f, -55.0f}, {0.45f, 0.0f}});
    p[C::LeftShoulderPitch] = Track(t, {{0.0f, -35.0f}, {0.45f, 20.0f}, {1.0f, 0.0f}});
    p[C::LeftShoulderRoll] = Track(t, {{0.0f, 40.0f}, {0.45f, 20.0f}, {1.0f, 7.0f}});
    p[C::RightShoulderPitch] = Track(t, {{0.0f, 35.0f}, {0.45f, 30.0f}, {1.0f, 0.0f}});
    p[C::RightShoulderRoll] = Track(t, {{0.0f, 45.0f}, {0.45f, 20.0f}, {1.0f, 7.0f}});
    p[C::RightElbow] = Track(t, {{0.0f, 40.0f}, {1.0f, 12.0f}});
}

// Tips forward briefly, then over onto the back, where a pitch of -85 is nearly flat. Planting
// ends at 0.45, just before the hips come down at 0.5.
void Fall(float t, PoseAngles& p) {
    p = StandingPose();
    p[C::BodyPitch] = Track(t, {{0.0f, 0.0f}, {0.15f, 15.0f}, {0.5f, -80.0f}, {1.0f, -85.0f}});
    p[C::HipsOffsetY] = Track(t, {{0.0f, 0.0f}, {0.2f, -0.1f}, {0.5f, -0.8f}, {1.0f, -0.82f}});
    p[C::Plant] = Track(t, {{0.0f, 1.0f}, {0.2f, 1.0f}, {0.45f, 0.0f}});
    p[C::LeftHipPitch] = Track(t, {{0.0f, 0.0f}, {0.15f, 30.0f}, {0.5f, 50.0f}, {1.0f, 35.0f}});
    p[C::LeftKnee] = Track(t, {{0.0f, 4.0f}, {0.15f, 40.0f}, {0.5f, 60.0f}, {1.0f, 45.0f}});
    p[C::RightHipPitch] = Track(t, {{0.0f, 0.0f}, {0.15f, -10.0f}, {0.5f, 20.0f}, {1.0f, 10.0f}});
    p[C::RightKnee] = Track(t, {{0.0f, 4.0f}, {0.5f, 20.0f}, {1.0f, 15.0f}});
    const float armPitch = Track(t, {{0.0f, 0.0f}, {0.15f, 60.0f}, {0.5f, 120.0f}, {1.0f, 100.0f}});
    const float armRoll = Track(t, {{0.0f, 7.0f}, {0.5f, 70.0f}, {1.0f, 80.0f}});
    SetBothArms(p, armPitch, armRoll, Track(t, {{0.0f, 12.0f}, {0.5f, 30.0f}}));
    p[C::NeckPitch] = Track(t, {{0.0f, 0.0f}, {0.5f, 20.0f}, {1.0f, 10.0f}});
}

// Takes up the last pose of Fall key for key. The body swings from lying back to leaning 35
// forward at 0.6, and planting takes over between 0.55 and 0.7, around that crouch.
void GetUp(float t, PoseAngles& p) {
    p = StandingPose();
    p[C::BodyPitch] = Track(t, {{0.0f, -85.0f}, {0.35f, -30.0f}, {0.6f, 35.0f}, {1.0f, 0.0f}});
    p[C::HipsOffsetY] = Track(t, {{0.0f, -0.82f}, {0.35f, -0.78f}, {0.6f, -0.42f}, {1.0f, 0.0f}});
    p[C::Plant] = Track(t, {{0.0f, 0.0f}, {0.55f, 0.0f}, {0.7f, 1.0f}});
    p[C::LeftHipPitch] = Track(t, {{0.0f, 35.0f}, {0.35f, 80.0f}, {0.6f, 95.0f}, {1.0f, 0.0f}});
    p[C::LeftKnee] = Track(t, {{0.0f, 45.0f}, {0.35f, 120.0f}, {0.6f, 115.0f}, {1.0f, 4.0f}});
    p[C::RightHipPitch] = Track(t, {{0.0f, 10.0f}, {0.35f, 60.0f}, {0.6f, 40.0f}, {1.0f, 0.0f}});
    p[C::RightKnee] = Track(t, {{0.0f, 15.0f}, {0.35f, 100.0f}, {0.6f, 80.0f}, {1.0f, 4.0f}});
    SetBothArms(p, Track(t, {{0.0f, 100.0f}, {0.35f, -30.0f}, {0.6f, 20.0f}, {1.0f, 0.0f}}),
                Track(t, {{0.0f, 80.0f}, {0.35f, 30.0f}, {0.6f, 20.0f}, {1.0f, 7.0f}}),
                Track(t, {{0.0f, 30.0f}, {0.35f, 10.0f}, {0.6f, 40.0f}, {1.0f, 12.0f}}));
    p[C::NeckPitch] = Track(t, {{0.0f, 10.0f}, {0.6f, 10.0f}, {1.0f, 0.0f}});
}

// ---- goalkeeping ----------------------------------------------------------------------------------

float SideSign(const MotionInputValues& in) { return In(in, MotionInput::Side) < 0.0f ? -1.0f : 1.0f; }

void Dive(const MotionInputValues& in, float t, PoseAngles& p) {
    // Only the sign of Side matters, and 0 counts as right.
    const float side = SideSign(in);
    const float h = Clamp01(In(in, MotionInput::Height));
    const float gather = Clamp01(In(in, MotionInput::Catch));
    p = StandingPose();
    // A high dive stays more upright in flight, 50 degrees against 75 for a low one; either ends
    // on its side at 88. The factor side mirrors the motion.
    p[C::BodyRoll] = side * Track(t, {{0.0f, 0.0f}, {0.15f, 0.0f}, {0.4f, Lerp(75.0f, 50.0f, h)}, {0.65f, 88.0f}});
    p[C::BodyPitch] = Track(t, {{0.0f, 0.0f}, {0.15f, 12.0f}, {0.4f, 5.0f}});
    // The hips rise by 0.15 to 0.60 m at the peak, depending on Height, then land 0.77 below
    // standing, at 0.21 m.
    p[C::HipsOffsetY] = Track(t, {{0.0f, 0.0f}, {0.15f, -0.12f}, {0.35f, 0.15f + 0.45f * h}, {0.65f, -0.77f}, {1.0f, -0.78f}});
    p[C::HipsOffsetX] = side * Track(t, {{0.0f, 0.0f}, {0.35f, 0.25f}, {0.65f, 0.35f}});
    // Gone by 0.25, ahead of the peak at 0.35; otherwise the feet would be held to the ground and
    // the hips offset cancelled.
    p[C::Plant] = Track(t, {{0.0f, 1.0f}, {0.15f, 1.0f}, {0.25f, 0.0f}});
    p[C::LeftKnee] = p[C::RightKnee] = Track(t, {{0.0f, 4.0f}, {0.15f, 35.0f}, {0.4f, 10.0f}, {1.0f, 15.0f}});
    p[C::LeftHipPitch] = p[C::RightHipPitch] = Track(t, {{0.0f, 0.0f}, {0.15f, 25.0f}, {0.4f, 5.0f}, {1.0f, 12.0f}});
    // Arms stretch along the body; the leading arm goes furthest, the other one either joins it
    // (catching) or stays bent (parrying).
    const bool leftLeads = side < 0.0f;
    // Picks the channels once, so that one set of tracks serves both sides; the arm on the side of
    // the dive leads.
    const C leadPitch = leftLeads ? C::LeftShoulderPitch : C::RightShoulderPitch;
    const C leadElbow = leftLeads ? C::LeftElbow : C::RightElbow;
    const C trailPitch = leftLeads ? C::RightShoulderPitch : C::LeftShoulderPitch;
    const C trailRoll = leftLeads ? C::RightShoulderRoll : C::LeftShoulderRoll;
    const C trailElbow = leftLeads ? C::RightElbow : C::LeftElbow;
    const C leadRoll = leftLeads ? C::LeftShoulderRoll : C::RightShoulderRoll;
    const float reachPitch = Lerp(150.0f, 172.0f, h);
    p[leadPitch] = Track(t, {{0.0f, 0.0f}, {0.15f, 40.0f}, {0.35f, reachPitch}});
    p[leadRoll] = Track(t, {{0.0f, 7.0f}, {0.35f, 0.0f}});
    p[leadElbow] = Track(t, {{0.0f, 12.0f}, {0.15f, 40.0f}, {0.35f, 8.0f}});
    p[trailPitch] = Track(t, {{0.0f, 0.0f}, {0.15f, 40.0f}, {0.35f, Lerp(120.0f, reachPitch, gather)}});
    // Catching turns the trailing arm 25 inward, towards the leading one; parrying leaves it 15
    // outward. Values of Catch in between mix the two.
    p[trailRoll] = Track(t, {{0.0f, 7.0f}, {0.35f, Lerp(15.0f, -25.0f, gather)}});
    p[trailElbow] = Track(t, {{0.0f, 12.0f}, {0.15f, 40.0f}, {0.35f, Lerp(60.0f, 15.0f, gather)}});
    p[C::NeckYaw] = side * Track(t, {{0.15f, 0.0f}, {0.35f, -20.0f}});
}

// Starts from the end of Dive and needs the same sign of Side, or the body would flip to its other
// flank. Height is not read here, so the arms start at a middle reach of 160.
void DiveGetUp(const MotionInputValues& in, float t, PoseAngles& p) {
    const float side = SideSign(in);
    p = StandingPose();
    p[C::BodyRoll] = side * Track(t, {{0.0f, 88.0f}, {0.4f, 40.0f}, {0.7f, 5.0f}, {1.0f, 0.0f}});
    p[C::HipsOffsetY] = Track(t, {{0.0f, -0.78f}, {0.4f, -0.6f}, {0.7f, -0.3f}, {1.0f, 0.0f}});
    p[C::HipsOffsetX] = side * Track(t, {{0.0f, 0.35f}, {0.7f, 0.1f}, {1.0f, 0.0f}});
    p[C::Plant] = Track(t, {{0.0f, 0.0f}, {0.5f, 0.0f}, {0.7f, 1.0f}});
    p[C::LeftKnee] = p[C::RightKnee] = Track(t, {{0.0f, 15.0f}, {0.4f, 90.0f}, {0.7f, 70.0f}, {1.0f, 4.0f}});
    p[C::LeftHipPitch] = p[C::RightHipPitch] = Track(t, {{0.0f, 12.0f}, {0.4f, 70.0f}, {0.7f, 45.0f}, {1.0f, 0.0f}});
    p[C::BodyPitch] = Track(t, {{0.0f, 5.0f}, {0.4f, 30.0f}, {0.7f, 25.0f}, {1.0f, 0.0f}});
    SetBothArms(p, Track(t, {{0.0f, 160.0f}, {0.4f, 20.0f}, {1.0f, 0.0f}}), Track(t, {{0.0f, 15.0f}, {1.0f, 7.0f}}),
                Track(t, {{0.0f, 15.0f}, {0.4f, 40.0f}, {1.0f, 12.0f}}));
}

void KeeperJump(const MotionInputValues& in, float t, PoseAngles& p) {
    const float h = Clamp01(In(in, MotionInput::Height));
    PoseAngles high = StandingPose();
    high[C::LeftKnee] = high[C::RightKnee] = Track(t, {{0.0f, 4.0f}, {0.2f, 45.0f}, {0.4f, 10.0f}, {0.8f, 20.0f}});
    high[C::LeftHipPitch] = high[C::RightHipPitch] = Track(t, {{0.0f, 0.0f}, {0.2f, 30.0f}, {0.4f, 5.0f}, {0.8f, 15.0f}});
    // Lift is added after planting, so the feet leave the ground although Plant stays 1. It waits
    // for the crouch at 0.2 to pass and peaks at 0.45 m for full Height.
    high[C::Lift] = Track(t, {{0.0f, 0.0f}, {0.25f, 0.0f}, {0.45f, 0.35f * h + 0.1f}, {0.75f, 0.0f}});
    SetBothArms(high, Track(t, {{0.0f, 30.0f}, {0.45f, 165.0f}, {1.0f, 150.0f}}), 12.0f,
                Track(t, {{0.0f, 50.0f}, {0.45f, 15.0f}, {1.0f, 25.0f}}));
    PoseAngles low = StandingPose();
    low[C::LeftKnee] = low[C::RightKnee] = Track(t, {{0.0f, 20.0f}, {0.35f, 75.0f}});
    low[C::LeftHipPitch] = low[C::RightHipPitch] = Track(t, {{0.0f, 20.0f}, {0.35f, 70.0f}});
    low[C::BodyPitch] = Track(t, {{0.0f, 10.0f}, {0.35f, 35.0f}});
    SetBothArms(low, Track(t, {{0.0f, 30.0f}, {0.35f, 35.0f}}), 12.0f, Track(t, {{0.0f, 50.0f}, {0.35f, 20.0f}}));
    p = low;
    // Height picks the motion: up to 0.25 a plain crouch, from 0.6 a plain jump, an even mix at
    // 0.425.
    p.BlendTowards(high, Ease(0.25f, 0.6f, h));
}

void Catch(const ProceduralMotion& m, const MotionSample& s, PoseAngles& p) {
    const float t = s.normalizedTime;
    const float c = std::clamp(m.contact, 0.05f, 0.95f);
    const float h = Clamp01(In(s.inputs, MotionInput::Height));
    const float gathered = c + 0.4f * (1.0f - c);
    const float reach = Lerp(25.0f, 170.0f, h);
    // 1 for balls up to Height 0.1, 0 from 0.35: the knees bend to 75 at contact for the lowest
    // and just 20 for a higher one.
    const float crouch = 1.0f - Ease(0.1f, 0.35f, h);
    p = StandingPose();
    SetBothArms(p, Track(t, {{0.0f, 30.0f}, {0.8f * c, reach}, {c, reach}, {gathered, 50.0f}}),
                Track(t, {{0.0f, 20.0f}, {c, 8.0f}}),
                Track(t, {{0.0f, 50.0f}, {0.8f * c, 20.0f}, {c, 25.0f}, {gathered, 115.0f}}));
    p[C::LeftKnee] = p[C::RightKnee] = Track(t, {{0.0f, 20.0f}, {c, 20.0f + 55.0f * crouch}, {1.0f, 12.0f}});
    p[C::LeftHipPitch] = p[C::RightHipPitch] = Track(t, {{0.0f, 15.0f}, {c, 20.0f + 50.0f * crouch}, {1.0f, 5.0f}});
    p[C::BodyPitch] = Track(t, {{0.0f, 10.0f}, {c, 15.0f + 30.0f * crouch}, {1.0f, 4.0f}});
    // A hop for high balls alone: none up to Height 0.8, 0.1 m at 0.9 and 0.2 m at 1, highest at
    // contact.
    p[C::Lift] = 0.2f * Ease(0.8f, 1.0f, h) * Track(t, {{0.0f, 0.0f}, {c, 1.0f}, {gathered, 0.0f}});
}

void Scoop(const ProceduralMotion& m, float t, PoseAngles& p) {
    const float c = std::clamp(m.contact, 0.05f, 0.95f);
    p = StandingPose();
    p[C::BodyPitch] = Track(t, {{0.0f, 5.0f}, {0.8f * c, 55.0f}, {c, 55.0f}, {1.0f, 5.0f}});
    p[C::LeftKnee] = p[C::RightKnee] = Track(t, {{0.0f, 10.0f}, {c, 50.0f}, {1.0f, 8.0f}});
    p[C::LeftHipPitch] = p[C::RightHipPitch] = Track(t, {{0.0f, 5.0f}, {c, 45.0f}, {1.0f, 0.0f}});
    // The hands stay low until contact, then come up into the Cradle numbers, so a hold can
    // follow.
    SetBothArms(p, Track(t, {{0.0f, 10.0f}, {c, 35.0f}, {1.0f, 50.0f}}), Track(t, {{0.0f, 7.0f}, {1.0f, 8.0f}}),
                Track(t, {{0.0f, 15.0f}, {c, 15.0f}, {1.0f, 115.0f}}));
}

void Celebrate(float phase, PoseAngles& p) {
    const float w = kTau * phase;
    // Only the positive half of the sine jumps: at phase 0.25 the figure is 0.15 m up with knees
    // at 10, and from 0.5 to 1 it stands with knees at 35.
    const float up = std::max(0.0f, std::sin(w));
    p = StandingPose();
    SetBothArms(p, 160.0f + 15.0f * std::sin(w), 30.0f, 25.0f + 30.0f * up);
    p[C::Lift] = 0.15f * up;
    p[C::LeftKnee] = p[C::RightKnee] = 10.0f + 25.0f * (1.0f - up);
    p[C::NeckPitch] = -15.0f;
}

} // namespace

const PoseAngles& StandingPose() {
    // Built on the first call and shared from then on; the motions copy it before changing
    // channels.
    static const PoseAngles pose = MakeStandingPose();
    return pose;
}

void EvaluateMotion(const ProceduralMotion& m, const MotionSample& s, PoseAngles& out) {
    // Kick and Catch take the whole sample because they need inputs as well as time; they read the
    // unclamped time, which Track holds at its end keys.
    const float t = Clamp01(s.normalizedTime);
    switch (m.type) {
    case MotionType::Idle: Idle(s.inputs, t, s.cyclePhase, out); break;
    case MotionType::Locomotion: Locomotion(In(s.inputs, MotionInput::Forward), s.cyclePhase, out); break;
    case MotionType::KeeperStance: KeeperStance(s.inputs, s.cyclePhase, out); break;
    case MotionType::Kick: Kick(m, s, out); break;
    case MotionType::ThrowInHold: ThrowInHold(s.cyclePhase, out); break;
    case MotionType::ThrowInRelease: ThrowInRelease(m, t, out); break;
    case MotionType::TackleSlide: TackleSlide(t, out); break;
    case MotionType::TackleGetUp: TackleGetUp(t, out); break;
    case MotionType::Fall: Fall(t, out); break;
    case MotionType::GetUp: GetUp(t, out); break;
    case MotionType::Dive: Dive(s.inputs, t, out); break;
    case MotionType::DiveGetUp: DiveGetUp(s.inputs, t, out); break;
    case MotionType::KeeperJump: KeeperJump(s.inputs, t, out); break;
    case MotionType::Catch: Catch(m, s, out); break;
    case MotionType::Hold:
        out = StandingPose();
        // The order matters: Cradle sets the shoulder rolls that Breathing then adds to.
        Cradle(out);
        Breathing(out, s.cyclePhase);
        break;
    case MotionType::Scoop: Scoop(m, t, out); break;
    case MotionType::OverarmThrow: OverarmThrow(m, t, out); break;
    case MotionType::UnderarmThrow: UnderarmThrow(m, t, out); break;
    case MotionType::Punt: Punt(m, t, out); break;
    case MotionType::Celebrate: Celebrate(s.cyclePhase, out); break;
    case MotionType::Count: out = StandingPose(); break;
    }
}

// The stepping motions get a rate that follows their inputs, so the legs move faster with speed:
// locomotion has 0.25 below a speed of 0.02 and otherwise 0.8 to 2.3.
float MotionCycleRate(const ProceduralMotion& m, const MotionInputValues& inputs) {
    switch (m.type) {
    case MotionType::Locomotion: return LocomotionRate(In(inputs, MotionInput::Forward));
    case MotionType::KeeperStance: return KeeperStanceRate(inputs);
    case MotionType::Celebrate: return 1.6f;
    default: return 0.3f; // breathing
    }
}

namespace {
// There are three input slots, but just the first inputCount are meaningful. Unused ones are
// zero-filled and would read as the input whose value is 0.
struct MotionInfo {
    MotionType type;
    std::string_view name;
    std::array<MotionInput, 3> inputs;
    std::size_t inputCount;
};

// Lookups search this table, so its order is free, but a type without a row has no name. The
// listed inputs must match those its function reads, as MotionUsesInput answers from here.
const MotionInfo kMotions[] = {
    {MotionType::Idle, "idle", {MotionInput::Variant}, 1},
    {MotionType::Locomotion, "locomotion", {MotionInput::Forward}, 1},
    {MotionType::KeeperStance, "keeperStance", {MotionInput::Forward, MotionInput::Side, MotionInput::Hold}, 3},
    {MotionType::Kick, "kick", {MotionInput::Power, MotionInput::RunUp}, 2},
    {MotionType::ThrowInHold, "throwInHold", {}, 0},
    {MotionType::ThrowInRelease, "throwInRelease", {}, 0},
    {MotionType::TackleSlide, "tackleSlide", {}, 0},
    {MotionType::TackleGetUp, "tackleGetUp", {}, 0},
    {MotionType::Fall, "fall", {}, 0},
    {MotionType::GetUp, "getUp", {}, 0},
    {MotionType::Dive, "dive", {MotionInput::Side, MotionInput::Height, MotionInput::Catch}, 3},
    {MotionType::DiveGetUp, "diveGetUp", {MotionInput::Side}, 1},
    {MotionType::KeeperJump, "keeperJump", {MotionInput::Height}, 1},
    {MotionType::Catch, "catch", {MotionInput::Height}, 1},
    {MotionType::Hold, "hold", {}, 0},
    {MotionType::Scoop, "scoop", {}, 0},
    {MotionType::OverarmThrow, "overarmThrow", {}, 0},
    {MotionType::UnderarmThrow, "underarmThrow", {}, 0},
    {MotionType::Punt, "punt", {}, 0},
    {MotionType::Celebrate, "celebrate", {}, 0},
};

// MotionInputName indexes this directly and MotionInputFromName turns a position back into the
// enum, so the order must follow MotionInput.
constexpr std::string_view kInputNames[kMotionInputCount] = {"forward", "side",  "height", "hold",
                                                             "catch",   "power", "variant", "runUp"};
} // namespace

std::string_view MotionTypeName(MotionType type) {
    for (const MotionInfo& info : kMotions)
        if (info.type == type) return info.name;
    return "unknown";
}

bool MotionTypeFromName(std::string_view name, MotionType& type) {
    for (const MotionInfo& info : kMotions)
        if (info.name == name) {
            type = info.type;
            return true;
        }
    // When no name matches, type is left as it was; the match is exact, including case.
    return false;
}

std::string_view MotionInputName(MotionInput input) { return kInputNames[static_cast<std::size_t>(input)]; }

bool MotionInputFromName(std::string_view name, MotionInput& input) {
    for (std::size_t i = 0; i < kMotionInputCount; ++i)
        if (kInputNames[i] == name) {
            input = static_cast<MotionInput>(i);
            return true;
        }
    return false;
}

// A type with no inputs has an empty range to search, and a type without a row falls through to
// false.
bool MotionUsesInput(MotionType type, MotionInput input) {
    for (const MotionInfo& info : kMotions)
        if (info.type == type)
            return std::find(info.inputs.begin(), info.inputs.begin() + info.inputCount, input) !=
                   info.inputs.begin() + info.inputCount;
    return false;
}

} // namespace engine
