#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEventBindings.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorLayerPlayer.h"
#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform;

// Plays an animator controller on its object's procedural humanoid. The AnimationSystem advances
// every active animator once a frame, after Update and the routines: transitions, clip time and
// events, state behaviours, parameter curves, the pose, then OnAnimatorMove and, for each layer
// with an IK pass, OnAnimatorIK(layer) on the object's components, and last the IK goals.
//
// Parameters are set by name; a name the controller does not have, or a call of the wrong type,
// is logged once and otherwise ignored. Triggers stay set until a transition uses them or they are
// reset. IK goals and the look-at are read only in the IK callbacks of the frame: their weights go
// back to 0 before the callbacks run, so a goal holds only while a callback keeps setting it.
class Animator final : public Component, private AnimatorLayerListener {
public:
    Animator();
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    ~Animator() override;

    // Replaces the controller: parameters take their defaults, behaviours are made afresh and every
    // layer starts in its default state at the next update. Asked for during an update, the change
    // waits until the update is over.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return _controller.get(); }

    // --- parameters -----------------------------------------------------------------------------
    bool HasParameter(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // The damped set: moves the float towards value as a critically damped spring with smoothing
    // time dampTime, advanced by deltaTime (callers pass the frame time, or a fixed step).
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    // Also reads the curve-driven floats ("WeightHandLeft"), which only the playing clips write.
    float GetFloat(std::string_view name) const;

    // --- states and layers ----------------------------------------------------------------------
    int layerCount() const { return static_cast<int>(_layers.size()); }
    int GetLayerIndex(std::string_view layerName) const;
    std::string_view GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being faded in, or an empty info outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // The name of the state the layer plays (during a transition, the one it is leaving).
    const std::string& CurrentStateName(int layer) const;

    // Starts a state at the next update, at once; layer -1 finds the first layer holding the state.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    // The same, fading over fadeSeconds.
    void CrossFade(std::string_view stateName, float fadeSeconds, int layer = -1, float normalizedTime = 0.0f);

    // Playback rate of every layer.
    float speed = 1.0f;

    // --- root motion ----------------------------------------------------------------------------
    // When set, the animator moves its object by the clips' root motion before OnAnimatorMove.
    bool applyRootMotion = false;
    // This frame's root motion of the blended clips, in world space.
    Vec3 deltaPosition() const { return _deltaPosition; }
    Quat deltaRotation() const { return _deltaRotation; }

    // --- inverse kinematics (for use inside OnAnimatorIK) ---------------------------------------
    void SetIKPosition(AvatarIKGoal goal, const Vec3& worldPosition);
    Vec3 GetIKPosition(AvatarIKGoal goal) const;
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    void SetIKRotation(AvatarIKGoal goal, const Quat& worldRotation);
    Quat GetIKRotation(AvatarIKGoal goal) const;
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    void SetLookAtPosition(const Vec3& worldPosition);
    // bodyWeight and eyesWeight are kept for callers but the rig turns only its head.
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f, float eyesWeight = 0.0f,
                         float clampWeight = 0.5f);

    // --- the rig --------------------------------------------------------------------------------
    // World position of a joint, through the rig root's current transform.
    Vec3 GetBonePosition(HumanBodyBones bone) const;
    // The joint in the rig root's frame.
    Vec3 GetBoneLocalPosition(HumanBodyBones bone) const { return localPose()[bone]; }
    void GetBoneWorldPositions(BonePositions& out) const;
    // Where the face looks, in world space.
    Vec3 GetHeadForward() const;
    // The joints are worked out when first read after an update, from what that update sampled.
    const RigPose& localPose() const {
        EnsurePose();
        return _pose;
    }
    // The transform the rig stands on; the animator's own object unless set (for example a model
    // root that a goalkeeper lifts during a dive).
    void SetRigRoot(Transform* root);
    Transform& rigRoot() const;

    // --- behaviours and events ------------------------------------------------------------------
    template <typename T>
    T* GetBehaviour() const {
        for (const auto& layer : _behaviours)
            for (const auto& state : layer)
                for (const auto& b : state)
                    if (auto* typed = dynamic_cast<T*>(b.get())) return typed;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& layer : _behaviours)
            for (const auto& state : layer)
                for (const auto& b : state)
                    if (auto* typed = dynamic_cast<T*>(b.get())) found.push_back(typed);
        return found;
    }

    // A handler for an event function, besides those of AnimationEventReceiver components.
    void AddEventHandler(std::string_view functionName, AnimationEventBindings::Handler handler);

    // One update; the AnimationSystem calls it with the frame's delta time.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct IKGoalState {
        Vec3 position{0, 0, 0};
        Quat rotation{1, 0, 0, 0};
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };
    struct LookAtState {
        Vec3 position{0, 0, 0};
        float weight = 0.0f;
        float headWeight = 1.0f;
        float clampWeight = 0.5f;
    };
    struct BoundHandler {
        int function = -1;
        AnimationEventBindings::Handler handler;
        Component* owner = nullptr;
        std::weak_ptr<bool> ownerLife;
    };

    void Install(std::shared_ptr<const AnimatorController> controller);
    void StartLayers();
    int Parameter(std::string_view name, AnimatorControllerParameterType type, const char* operation) const;
    // The float's index, or -1 (reported) when it is missing or driven by curves.
    int WritableFloat(std::string_view name);
    void Warn(const std::string& message) const;
    int FindLayerOf(std::string_view stateName, int layer) const;

    void RebindEventsIfNeeded();
    std::size_t ComponentSignature() const;
    void DispatchEvent(const ClipEvent& event);

    void UpdateCurves();
    void EvaluatePose(float deltaTime);
    struct SampledState;
    void SampleState(const AnimatorLayerPlayer& layer, const PlayingState& playing, SampledState& out) const;
    void AddRootMotion(const AnimatorLayerPlayer& layer, const PlayingState& playing, float weight);
    void RunMoveCallbacks();
    void RunIKCallbacks();
    void ApplyIK();
    // Turns the last update's samples, then its IK goals, into the joints, if not done yet.
    void EnsurePose() const;
    void ApplyIKNow(const Mat4& toLocal, const Quat& toLocalRotation) const;

    // AnimatorLayerListener
    void StateEntered(int layer, const PlayingState& state) override;
    void StateUpdated(int layer, const PlayingState& state) override;
    void StateExited(int layer, const PlayingState& state) override;
    void EventReached(int layer, const PlayingState& state, const ClipEvent& event) override;
    template <typename Call>
    void ForEachBehaviour(int layer, const PlayingState& state, const char* hook, Call&& call);

    std::shared_ptr<const AnimatorController> _controller;
    std::shared_ptr<const AnimatorController> _pendingController;
    bool _hasPendingController = false;
    bool _started = false;
    bool _advancing = false;
    AnimatorParameters _parameters;
    std::vector<AnimatorLayerPlayer> _layers;
    // [layer][state] -> this animator's behaviour instances.
    std::vector<std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>>> _behaviours;

    std::vector<BoundHandler> _handlers;       // sorted by function
    std::vector<std::pair<std::size_t, std::size_t>> _handlerRanges; // per event function
    std::vector<std::pair<std::string, AnimationEventBindings::Handler>> _directHandlers;
    std::size_t _boundSignature = 0;
    bool _bindingsDirty = true;
    mutable std::vector<bool> _missingHandlerWarned;
    mutable std::vector<std::string> _warnedNames;

    std::vector<float> _curveLayerValue;
    std::vector<float> _curveLayerWeight;
    std::vector<char> _curveLayerHas;

    // What the last update sampled for the pose, per layer: up to two states (a transition) with their
    // weights, and the layer's share of the figure.
    struct SampledState {
        const ProceduralMotion* motion = nullptr;
        MotionSample sample;
        float weight = 0.0f;
    };
    struct SampledLayer {
        std::array<SampledState, 2> states{};
        int stateCount = 0;
        float total = 0.0f;
        float alpha = 0.0f;
    };
    std::vector<SampledLayer> _sampledLayers;
    // The IK goals and the rig root's frame as the last update's IK pass left them.
    std::array<IKGoalState, kIKGoalCount> _ikApplied{};
    LookAtState _lookAtApplied;
    Mat4 _ikToLocal{1.0f};
    Quat _ikToLocalRotation{1, 0, 0, 0};
    mutable bool _anglesPending = false;
    mutable bool _ikPending = false;
    mutable PoseAngles _angles;
    mutable RigPose _pose;
    Vec3 _rootTravelLocal{0, 0, 0};
    float _rootTurn = 0.0f;
    Vec3 _deltaPosition{0, 0, 0};
    Quat _deltaRotation{1, 0, 0, 0};
    std::array<IKGoalState, kIKGoalCount> _ik{};
    LookAtState _lookAt;
    Ref<Transform> _rigRoot;
    bool _hasRigRoot = false;
};

} // namespace engine
