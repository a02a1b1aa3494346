/*
 * Drives a humanoid figure from an animator controller, one Advance per frame. Game code sets
 * parameters and requests states; Advance steps the layer players, which report back through the
 * listener methods to run state behaviours and event handlers, then curves, pose, root motion and
 * IK follow in that order. Pose work is split in two: the update only records samples and goals,
 * and EnsurePose turns them into joints on the first read. The samples point into the controller's
 * clips, so they must be resolved before a controller is replaced, and a replacement asked for
 * during an update waits until its end.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorControllerError.h"
#include "engine/animation/StateMachineBehaviourRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

using Type = AnimatorControllerParameterType;

namespace {
// CurrentStateName returns a reference, so its "no state" answer needs a string that outlives the
// call.
const std::string kNoName;

// The result indexes the goal arrays with no range check, so the enum's values must run from 0
// without gaps, below kIKGoalCount.
std::size_t GoalIndex(AvatarIKGoal goal) { return static_cast<std::size_t>(goal); }

// Keeps the "inside an update" flag honest even when a step throws.
struct AdvancingScope {
    // Holds a reference to the animator's own flag, so the scope must not outlive the animator.
    bool& flag;
    explicit AdvancingScope(bool& f) : flag(f) { flag = true; }
    ~AdvancingScope() { flag = false; }
};
} // namespace

// Gives the joints a standing pose at once, so that bone reads before the first update, or with no
// controller at all, return a real figure.
Animator::Animator() { HumanoidRig::Pose(StandingPose(), _pose); }

// Delegates first so that the standing pose exists before the controller is installed.
Animator::Animator(std::shared_ptr<const AnimatorController> controller) : Animator() {
    SetController(std::move(controller));
}

// Unregisters here as well as in OnDisable, because the system is handed a raw pointer that must
// not remain after the animator is gone.
Animator::~Animator() { AnimationSystem::Unregister(this); }

void Animator::OnEnable() { AnimationSystem::Register(this); }
void Animator::OnDisable() { AnimationSystem::Unregister(this); }

// --- controller ---------------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Replacing the controller now would destroy the layers, behaviours and handlers that Advance
    // is still iterating over. If several are asked for in one update, the last one wins. The
    // separate flag is needed because a null controller is a valid request.
    if (_advancing) {
        _pendingController = std::move(controller);
        _hasPendingController = true;
        return;
    }
    Install(std::move(controller));
}

// Builds the new behaviours in a local first and only then touches the members, so an unknown
// class name or a throwing Configure leaves the old controller, layers and behaviours in place. A
// null controller clears the layers and behaviours, and the figure stays in its last pose.
void Animator::Install(std::shared_ptr<const AnimatorController> controller) {
    EnsurePose(); // the samples point into the controller's clips
    std::vector<std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>>> behaviours;
    if (controller) {
        const auto& layers = controller->layers();
        behaviours.resize(layers.size());
        for (std::size_t l = 0; l < layers.size(); ++l) {
            // The table keeps a slot for states without behaviours too, since ForEachBehaviour
            // indexes it directly by layer and state number.
            behaviours[l].resize(layers[l].states.size());
            for (std::size_t s = 0; s < layers[l].states.size(); ++s)
                for (const StateBehaviourDefinition& def : layers[l].states[s].behaviours) {
                    auto behaviour = StateMachineBehaviourRegistry::Create(def.className);
                    if (!behaviour)
                        throw AnimatorControllerError(def.settings.location() + ".class: no state behaviour class named \"" +
                                                      def.className + "\" is registered");
                    behaviour->Configure(def.settings);
                    behaviours[l][s].push_back(std::move(behaviour));
                }
        }
    }
    _controller = std::move(controller);
    _behaviours = std::move(behaviours);
    // The layers are only reset here. Their default states are entered by StartLayers in the next
    // Advance, and until then the state queries report the default state.
    _started = false;
    _layers.clear();
    _handlers.clear();
    _handlerRanges.clear();
    // Handlers are stored by the controller's event function index, so a new controller makes the
    // old bindings meaningless even if the components are the same.
    _bindingsDirty = true;
    _ik = {};
    _lookAt = LookAtState{};
    if (!_controller) return;
    _parameters.Reset(*_controller);
    _layers.resize(_controller->layers().size());
    for (std::size_t l = 0; l < _layers.size(); ++l) _layers[l].Reset(*_controller, static_cast<int>(l));
    const std::size_t params = _controller->parameters().size();
    _curveLayerValue.assign(params, 0.0f);
    _curveLayerWeight.assign(params, 0.0f);
    _curveLayerHas.assign(params, 0);
    _missingHandlerWarned.assign(_controller->eventFunctions().size(), false);
}

void Animator::StartLayers() {
    // Set before the layers start, so that a state query made while Start runs reads the player's
    // own state and not the pending default.
    _started = true;
    for (AnimatorLayerPlayer& layer : _layers) layer.Start(*this);
}

// --- parameters ---------------------------------------------------------------------------------

void Animator::Warn(const std::string& message) const { Debug::LogWarning(message); }

// Common gate for the named parameter calls: returns the index only if the name exists and its
// type fits the operation, and otherwise logs and returns -1. Callers then skip the write or
// return false or zero. It is const so that getters can use it, which is why the list of reported
// names is mutable.
int Animator::Parameter(std::string_view name, Type type, const char* operation) const {
    // Each name is reported once; without a controller, once for all names.
    auto warnOnce = [&](const std::string& why, std::string_view key) {
        if (std::find(_warnedNames.begin(), _warnedNames.end(), key) != _warnedNames.end()) return;
        _warnedNames.emplace_back(key);
        Warn("Animator on \"" + gameObject().name + "\": " + operation + "(\"" + std::string(name) + "\"): " + why);
    };
    if (!_controller) {
        warnOnce("no controller is playing", std::string_view{});
        return -1;
    }
    const int index = _controller->ParameterIndex(name);
    if (index < 0) {
        warnOnce("the parameter does not exist", name);
        return -1;
    }
    const Type actual = _controller->parameters()[static_cast<std::size_t>(index)].type;
    // A trigger reads as a bool; nothing else mixes.
    const bool triggerRead = type == Type::Bool && actual == Type::Trigger && std::string_view(operation) == "GetBool";
    // SetBool asks for Type::Bool just as GetBool does, so only the operation text tells them
    // apart: reading a trigger with GetBool passes, writing it with SetBool is refused. The text
    // given by GetBool is therefore part of the logic, not just of the message.
    if (actual != type && !triggerRead) {
        warnOnce("the parameter is of another type", name);
        return -1;
    }
    return index;
}

// Logs nothing, so callers can probe for an optional parameter without using up its one warning.
bool Animator::HasParameter(std::string_view name) const { return _controller && _controller->ParameterIndex(name) >= 0; }

void Animator::SetTrigger(std::string_view name) {
    const int i = Parameter(name, Type::Trigger, "SetTrigger");
    if (i >= 0) _parameters.SetBool(i, true);
}

void Animator::ResetTrigger(std::string_view name) {
    const int i = Parameter(name, Type::Trigger, "ResetTrigger");
    if (i >= 0) _parameters.SetBool(i, false);
}

void Animator::SetBool(std::string_view name, bool value) {
    const int i = Parameter(name, Type::Bool, "SetBool");
    if (i >= 0) _parameters.SetBool(i, value);
}

bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, Type::Bool, "GetBool");
    return i >= 0 && _parameters.Bool(i);
}

void Animator::SetInteger(std::string_view name, int value) {
    const int i = Parameter(name, Type::Int, "SetInteger");
    if (i >= 0) _parameters.SetInt(i, value);
}

int Animator::GetInteger(std::string_view name) const {
    const int i = Parameter(name, Type::Int, "GetInteger");
    return i >= 0 ? _parameters.Int(i) : 0;
}

// Curve-driven floats are refused because UpdateCurves rewrites them in each update, so a value
// set here would be lost. UpdateCurves itself writes to _parameters directly and does not pass
// this check.
int Animator::WritableFloat(std::string_view name) {
    const int i = Parameter(name, Type::Float, "SetFloat");
    if (i < 0 || !_controller->parameters()[static_cast<std::size_t>(i)].drivenByCurve) return i;
    if (std::find(_warnedNames.begin(), _warnedNames.end(), name) == _warnedNames.end()) {
        _warnedNames.emplace_back(name);
        Warn("Animator on \"" + gameObject().name + "\": SetFloat(\"" + std::string(name) +
             "\"): the parameter is driven by clip curves");
    }
    return -1;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int i = WritableFloat(name);
    if (i >= 0) _parameters.SetFloat(i, value);
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    const int i = WritableFloat(name);
    if (i >= 0) _parameters.SetFloatDamped(i, value, dampTime, deltaTime);
}

float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, Type::Float, "GetFloat");
    return i >= 0 ? _parameters.Float(i) : 0.0f;
}

// --- states and layers --------------------------------------------------------------------------

int Animator::GetLayerIndex(std::string_view layerName) const {
    return _controller ? _controller->LayerIndex(layerName) : -1;
}

std::string_view Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return _layers[static_cast<std::size_t>(layer)].definition().name;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    // The base layer reports 1 whatever its stored weight is, and an index out of range reports 0.
    // The curve, pose and event code all take their weight from here, so a zero weight silences a
    // layer in all three.
    return layer == 0 ? 1.0f : _layers[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= layerCount()) return; // the base layer always weighs 1
    _layers[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const AnimatorLayerPlayer& player = _layers[static_cast<std::size_t>(layer)];
    // Before the first update the player has not entered a state yet, so the info is built from a
    // stand-alone PlayingState that holds just the default state.
    if (!_started) {
        PlayingState pending;
        pending.state = player.definition().defaultState;
        return player.Info(pending);
    }
    return player.Info(player.current());
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const AnimatorLayerPlayer& player = _layers[static_cast<std::size_t>(layer)];
    return player.inTransition() ? player.Info(player.next()) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && _layers[static_cast<std::size_t>(layer)].inTransition();
}

const std::string& Animator::CurrentStateName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return kNoName;
    const AnimatorLayerPlayer& player = _layers[static_cast<std::size_t>(layer)];
    // A negative state number stands for no state and must not reach the index below.
    const int state = _started ? player.current().state : player.definition().defaultState;
    return state < 0 ? kNoName : player.definition().states[static_cast<std::size_t>(state)].name;
}

// A layer of 0 or more is checked alone, with the range tested before the controller is asked. A
// negative layer searches from the base layer upwards, so the lowest layer wins when several have
// a state of that name.
int Animator::FindLayerOf(std::string_view stateName, int layer) const {
    if (!_controller) return -1;
    if (layer >= 0) return layer < layerCount() && _controller->StateIndex(layer, stateName) >= 0 ? layer : -1;
    for (int l = 0; l < layerCount(); ++l)
        if (_controller->StateIndex(l, stateName) >= 0) return l;
    return -1;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    CrossFade(stateName, 0.0f, layer, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float fadeSeconds, int layer, float normalizedTime) {
    // The state is looked up by name only on the layer that was found, as state numbers are per
    // layer. Without a controller the search gives -1 and the call ends in the warning.
    const int l = FindLayerOf(stateName, layer);
    if (l < 0) {
        // The list of reported names is shared with the parameter calls.
        if (std::find(_warnedNames.begin(), _warnedNames.end(), stateName) == _warnedNames.end()) {
            _warnedNames.emplace_back(stateName);
            Warn("Animator on \"" + gameObject().name + "\": Play(\"" + std::string(stateName) + "\"): no such state");
        }
        return;
    }
    // This only files a request with the layer's player, so calling it from a behaviour or event
    // handler during an update does not switch the state under the running code.
    _layers[static_cast<std::size_t>(l)].RequestPlay(_controller->StateIndex(l, stateName), normalizedTime, fadeSeconds);
}

// --- IK -----------------------------------------------------------------------------------------

void Animator::SetIKPosition(AvatarIKGoal goal, const Vec3& p) { _ik[GoalIndex(goal)].position = p; }
Vec3 Animator::GetIKPosition(AvatarIKGoal goal) const { return _ik[GoalIndex(goal)].position; }
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float w) { _ik[GoalIndex(goal)].positionWeight = std::clamp(w, 0.0f, 1.0f); }
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const { return _ik[GoalIndex(goal)].positionWeight; }
void Animator::SetIKRotation(AvatarIKGoal goal, const Quat& q) { _ik[GoalIndex(goal)].rotation = q; }
Quat Animator::GetIKRotation(AvatarIKGoal goal) const { return _ik[GoalIndex(goal)].rotation; }
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float w) { _ik[GoalIndex(goal)].rotationWeight = std::clamp(w, 0.0f, 1.0f); }
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const { return _ik[GoalIndex(goal)].rotationWeight; }
void Animator::SetLookAtPosition(const Vec3& p) { _lookAt.position = p; }

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
    _lookAt.weight = std::clamp(weight, 0.0f, 1.0f);
    _lookAt.headWeight = std::clamp(headWeight, 0.0f, 1.0f);
    _lookAt.clampWeight = std::clamp(clampWeight, 0.0f, 1.0f);
}

// --- rig ----------------------------------------------------------------------------------------

void Animator::SetRigRoot(Transform* root) {
    _rigRoot = root;
    _hasRigRoot = root != nullptr;
}

// Falls back to the animator's own transform when no root was set, and also when the one that was
// set can no longer be reached through its reference, so callers always get a usable transform.
Transform& Animator::rigRoot() const {
    if (_hasRigRoot)
        if (Transform* root = _rigRoot.Get()) return *root;
    return transform();
}

Vec3 Animator::GetBonePosition(HumanBodyBones bone) const { return rigRoot().TransformPoint(localPose()[bone]); }

void Animator::GetBoneWorldPositions(BonePositions& out) const {
    // The matrix and the pose are fetched once for all joints, where GetBonePosition would look up
    // the root again for each.
    const Mat4 m = rigRoot().localToWorldMatrix();
    const RigPose& pose = localPose();
    for (std::size_t i = 0; i < kHumanBoneCount; ++i) out[i] = Vec3(m * Vec4(pose.bones[i], 1.0f));
}

Vec3 Animator::GetHeadForward() const { return rigRoot().TransformDirection(localPose().headForward); }

// --- events -------------------------------------------------------------------------------------

void Animator::AddEventHandler(std::string_view functionName, AnimationEventBindings::Handler handler) {
    // Direct handlers are kept by name apart from the bound list, so they survive a rebind and a
    // change of controller. The dirty flag makes the next update bind them.
    _directHandlers.emplace_back(std::string(functionName), std::move(handler));
    _bindingsDirty = true;
}

// Hashes the component addresses in order, starting from their number, so that a change to the
// object's components can be noticed each update without the components having to report it.
std::size_t Animator::ComponentSignature() const {
    const auto& components = gameObject().components();
    std::size_t signature = components.size();
    for (const auto& c : components) signature = signature * 31u ^ std::hash<const void*>{}(c.get());
    return signature;
}

void Animator::RebindEventsIfNeeded() {
    const std::size_t signature = ComponentSignature();
    if (!_bindingsDirty && signature == _boundSignature) return;
    // Cleared, and the signature stored, before any component is called. A handler or component
    // added during the binding itself then triggers another rebind in the next update and is not
    // missed.
    _bindingsDirty = false;
    _boundSignature = signature;
    _handlers.clear();
    // Entries are gathered by name from the receivers first and the direct handlers last, then
    // those whose function the controller knows are kept by index. SetOwner marks whose entries
    // follow; the direct ones have no owner and so no life token to check.
    AnimationEventBindings bindings;
    const auto& components = gameObject().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(&c)) {
            bindings.SetOwner(&c);
            Runtime::Guard(c, "BindAnimationEvents", [&] { receiver->BindAnimationEvents(bindings); });
        }
    }
    bindings.SetOwner(nullptr);
    for (auto& [name, handler] : _directHandlers) bindings.Add(name, handler);
    for (const auto& entry : bindings.entries()) {
        const int function = _controller->EventFunctionIndex(entry.function);
        if (function < 0 || !entry.handler) continue; // no clip calls it
        _handlers.push_back({function, entry.handler, entry.owner,
                             entry.owner ? entry.owner->LifeToken() : std::weak_ptr<bool>{}});
    }
    // Sorting puts the handlers of one function side by side, and the stable sort keeps them in
    // binding order, so components are called in component order and direct handlers after them.
    std::stable_sort(_handlers.begin(), _handlers.end(),
                     [](const BoundHandler& a, const BoundHandler& b) { return a.function < b.function; });
    // Functions nobody handles keep the empty range {0, 0}. For handlers with functions 0, 0, 2
    // and three functions in all, the ranges become {0, 2}, {0, 0} and {2, 3}.
    _handlerRanges.assign(_controller->eventFunctions().size(), {0, 0});
    for (std::size_t i = 0; i < _handlers.size();) {
        std::size_t j = i;
        while (j < _handlers.size() && _handlers[j].function == _handlers[i].function) ++j;
        _handlerRanges[static_cast<std::size_t>(_handlers[i].function)] = {i, j};
        i = j;
    }
}

// Calls the handlers in the function's range. A handler may add others meanwhile, since
// AddEventHandler changes only the direct list and the bound list is rebuilt at the start of the
// next update.
void Animator::DispatchEvent(const ClipEvent& event) {
    const auto f = static_cast<std::size_t>(event.function);
    const auto [begin, end] = _handlerRanges[f];
    if (begin == end) {
        if (!_missingHandlerWarned[f]) {
            _missingHandlerWarned[f] = true;
            Warn("Animator on \"" + gameObject().name + "\": no handler for the animation event \"" +
                 event.event.functionName + "\"");
        }
        return;
    }
    for (std::size_t i = begin; i < end && i < _handlers.size(); ++i) {
        const BoundHandler& h = _handlers[i];
        // An earlier handler in the same update may have destroyed this owner, so the token is
        // tested before the raw pointer is used.
        if (h.owner && h.ownerLife.expired()) continue;
        // Handlers without an owner run in the animator's own name.
        Component& context = h.owner ? *h.owner : static_cast<Component&>(*this);
        Runtime::Guard(context, event.event.functionName.c_str(), [&] { h.handler(event.event); });
    }
}

void Animator::EventReached(int layer, const PlayingState&, const ClipEvent& event) {
    if (GetLayerWeight(layer) <= 0.0f) return; // a silenced layer raises nothing
    DispatchEvent(event);
}

// --- behaviours ---------------------------------------------------------------------------------

template <typename Call>
void Animator::ForEachBehaviour(int layer, const PlayingState& state, const char* hook, Call&& call) {
    // A layer may be in no state at all, which has no slot in the table.
    if (state.state < 0) return;
    auto& list = _behaviours[static_cast<std::size_t>(layer)][static_cast<std::size_t>(state.state)];
    if (list.empty()) return;
    // Taken once before the calls, so that all behaviours of the state get the same info even if
    // one of them changes the animator.
    const AnimatorStateInfo info = _layers[static_cast<std::size_t>(layer)].Info(state);
    for (auto& behaviour : list) Runtime::Guard(*this, hook, [&] { call(*behaviour, info); });
}

void Animator::StateEntered(int layer, const PlayingState& state) {
    ForEachBehaviour(layer, state, "OnStateEnter",
                     [&](StateMachineBehaviour& b, const AnimatorStateInfo& info) { b.OnStateEnter(*this, info, layer); });
}

void Animator::StateUpdated(int layer, const PlayingState& state) {
    ForEachBehaviour(layer, state, "OnStateUpdate",
                     [&](StateMachineBehaviour& b, const AnimatorStateInfo& info) { b.OnStateUpdate(*this, info, layer); });
}

void Animator::StateExited(int layer, const PlayingState& state) {
    ForEachBehaviour(layer, state, "OnStateExit",
                     [&](StateMachineBehaviour& b, const AnimatorStateInfo& info) { b.OnStateExit(*this, info, layer); });
}

// --- the update ---------------------------------------------------------------------------------

void Animator::Advance(float deltaTime) {
    if (!_controller) return;
    {
        AdvancingScope scope(_advancing);
        if (!_started) StartLayers();
        RebindEventsIfNeeded();
        const float step = deltaTime * speed;
        for (AnimatorLayerPlayer& layer : _layers) layer.Update(step, _parameters, *this);
        UpdateCurves();
        EvaluatePose(step);
        RunMoveCallbacks();
        RunIKCallbacks();
        ApplyIK();
    }
    // Done after the scope has closed, when nothing iterates over the layers any more. The flag is
    // cleared first, so a controller whose installation throws is not tried again in the next
    // update.
    if (_hasPendingController) {
        _hasPendingController = false;
        Install(std::move(_pendingController));
    }
}

void Animator::UpdateCurves() {
    const auto& params = _controller->parameters();
    bool any = false;
    for (std::size_t p = 0; p < params.size(); ++p)
        if (params[p].drivenByCurve) {
            // Starting from the default in each update lets a parameter fall back when no playing
            // clip has a curve for it, instead of keeping its last value.
            _parameters.SetFloat(static_cast<int>(p), params[p].defaultFloat);
            any = true;
        }
    if (!any) return;
    for (std::size_t l = 0; l < _layers.size(); ++l) {
        const AnimatorLayerPlayer& layer = _layers[l];
        std::fill(_curveLayerValue.begin(), _curveLayerValue.end(), 0.0f);
        std::fill(_curveLayerHas.begin(), _curveLayerHas.end(), 0);
        const float f = layer.transitionProgress();
        const PlayingState* playing[2] = {&layer.current(), layer.inTransition() ? &layer.next() : nullptr};
        // Outside a transition the second state is null, so its weight is never used.
        const float weights[2] = {layer.inTransition() ? 1.0f - f : 1.0f, f};
        bool layerHas = false;
        for (int k = 0; k < 2; ++k) {
            if (!playing[k]) continue;
            // Counts every playing state at the default first; a clip's curve below then adds only
            // its difference from it. A state without a clip or without that curve thus
            // contributes the default. With default 0.2 and a curve at 1.0 that is three quarters
            // faded in, the sum is 0.2 + 0.75 * 0.8 = 0.8.
            for (std::size_t p = 0; p < params.size(); ++p)
                if (params[p].drivenByCurve) _curveLayerValue[p] += weights[k] * params[p].defaultFloat;
            const AnimationClip* clip = layer.ClipOf(*playing[k]);
            if (!clip) continue;
            const double length = clip->length;
            // Playing time runs on past the clip's end, so it is wrapped for a loop and held at
            // the end otherwise: time 1.3 in a clip of length 1 reads the curve at 0.3 or at 1.0.
            const double t = clip->loop ? std::fmod(playing[k]->time, length) : std::min(playing[k]->time, length);
            for (const ClipCurve& curve : clip->curves) {
                const auto p = static_cast<std::size_t>(curve.parameter);
                _curveLayerValue[p] += weights[k] * (curve.curve.Evaluate(static_cast<float>(t)) - params[p].defaultFloat);
                _curveLayerHas[p] = 1;
                layerHas = true;
            }
        }
        if (!layerHas) continue;
        const float layerWeight = GetLayerWeight(static_cast<int>(l));
        for (std::size_t p = 0; p < params.size(); ++p) {
            // A layer with no curve for the parameter leaves the lower layers' value alone.
            // Otherwise the value moves towards this layer's by its weight: from 0.2 towards 0.8
            // at weight 0.5 gives 0.5.
            if (!_curveLayerHas[p]) continue;
            const int i = static_cast<int>(p);
            _parameters.SetFloat(i, _parameters.Float(i) + (_curveLayerValue[p] - _parameters.Float(i)) * layerWeight);
        }
    }
}

void Animator::SampleState(const AnimatorLayerPlayer& layer, const PlayingState& playing, SampledState& out) const {
    // The caller must have checked that the state has a clip. The weight is left for the caller to
    // fill in.
    const AnimationClip& clip = *layer.ClipOf(playing);
    MotionSample& sample = out.sample;
    const double n = playing.time / clip.length;
    // Time 2.5 in a clip of length 1 gives 0.5 when looping and 1 when not.
    sample.normalizedTime = static_cast<float>(clip.loop ? n - std::floor(n) : std::clamp(n, 0.0, 1.0));
    sample.cyclePhase = playing.cyclePhase;
    sample.inputs = AnimatorLayerPlayer::InputsOf(clip.motion, _parameters);
    // Points into the controller's clip, so it is valid only while that controller is held.
    // Install resolves the pose first for this reason.
    out.motion = &clip.motion;
}

// Adds the share of the clip's travel and turn covered in this step to the running totals, which
// EvaluatePose has zeroed for the layer.
void Animator::AddRootMotion(const AnimatorLayerPlayer& layer, const PlayingState& playing, float weight) {
    const AnimationClip& clip = *layer.ClipOf(playing);
    if (clip.motion.rootTravel == 0.0f && clip.motion.rootTurn == 0.0f) return;
    double from = playing.previousTime;
    double to = playing.time;
    if (!clip.loop) {
        // Once a clip that does not loop has ended, the figure must stop moving. A step from 1.9
        // to 2.3 in a clip of length 2 counts only up to 2.0, a fraction of 0.05. Loops need no
        // clamping, as a step across the seam, 0.9 to 1.1, still gives the right difference.
        from = std::clamp(from, 0.0, static_cast<double>(clip.length));
        to = std::clamp(to, 0.0, static_cast<double>(clip.length));
    }
    const float fraction = static_cast<float>((to - from) / clip.length);
    _rootTravelLocal.z += weight * clip.motion.rootTravel * fraction;
    _rootTurn += weight * clip.motion.rootTurn * fraction;
}

// Samples every layer and works out the root motion now; the joints wait until someone reads them
// (EnsurePose), as headless only a few are ever read. The samples hold the parameters as they were.
void Animator::EvaluatePose(float) {
    _rootTravelLocal = Vector3::zero;
    _rootTurn = 0.0f;
    _sampledLayers.resize(_layers.size());
    for (std::size_t l = 0; l < _layers.size(); ++l) {
        const AnimatorLayerPlayer& layer = _layers[l];
        SampledLayer& sampled = _sampledLayers[l];
        // The sampled layers are reused between updates, so the count must be cleared before any
        // early continue, or EnsurePose would draw last update's states.
        sampled.stateCount = 0;
        const float layerWeight = GetLayerWeight(static_cast<int>(l));
        if (layerWeight <= 0.0f) continue;
        const float f = layer.transitionProgress();
        const PlayingState* playing[2] = {&layer.current(), layer.inTransition() ? &layer.next() : nullptr};
        const float weights[2] = {layer.inTransition() ? 1.0f - f : 1.0f, f};
        float total = 0.0f;
        for (int k = 0; k < 2; ++k) {
            // States with no clip or no weight are left out, so total holds only the weight that
            // has something to show and may be less than 1.
            if (!playing[k] || weights[k] <= 0.0f || !layer.ClipOf(*playing[k])) continue;
            SampledState& state = sampled.states[static_cast<std::size_t>(sampled.stateCount++)];
            SampleState(layer, *playing[k], state);
            state.weight = weights[k];
            total += weights[k];
        }
        if (total <= 0.0f) {
            sampled.stateCount = 0;
            continue;
        }
        // An empty state shows nothing, so fading into one hands the figure back to the layers below.
        const float alpha = std::min(1.0f, total) * layerWeight;
        sampled.total = total;
        sampled.alpha = alpha;
        // AddRootMotion adds into the members, so the mix of the lower layers is set aside, this
        // layer's motion is summed from zero, and the two are then blended by alpha. With 0.10
        // from below, 0.02 here and alpha 0.5, the travel is 0.06.
        const Vec3 travelBefore = _rootTravelLocal;
        const float turnBefore = _rootTurn;
        _rootTravelLocal = Vector3::zero;
        _rootTurn = 0.0f;
        for (int k = 0; k < 2; ++k)
            if (playing[k] && weights[k] > 0.0f && layer.ClipOf(*playing[k]))
                AddRootMotion(layer, *playing[k], weights[k] / total);
        _rootTravelLocal = travelBefore + (_rootTravelLocal - travelBefore) * alpha;
        _rootTurn = turnBefore + (_rootTurn - turnBefore) * alpha;
    }
    // The joints are worked out afresh from the angles, so an earlier update's IK no longer matters.
    _anglesPending = true;
    _ikPending = false;
    // Converted with the object's rotation from before the move, as RunMoveCallbacks is about to
    // change it.
    _deltaPosition = transform().TransformDirection(_rootTravelLocal);
    _deltaRotation = Quaternion::AngleAxis(_rootTurn, Vector3::up);
}

// Brings the joints up to date in two stages, angles and then IK, and does nothing if neither is
// pending. A read inside an IK callback resolves only the angles and so shows the figure before
// IK; the goals are then met on the next read.
void Animator::EnsurePose() const {
    if (_anglesPending) {
        // Cleared before the work starts, as is the IK flag below, because ApplyIKNow calls back
        // into this method and would otherwise recurse without end.
        _anglesPending = false;
        // The layers are blended over a standing figure, which is what remains when none of them
        // shows a clip.
        _angles = StandingPose();
        PoseAngles layerPose;
        PoseAngles sample;
        for (const SampledLayer& sampled : _sampledLayers) {
            if (sampled.stateCount == 0) continue;
            layerPose.Scale(0.0f);
            for (int k = 0; k < sampled.stateCount; ++k) {
                const SampledState& state = sampled.states[static_cast<std::size_t>(k)];
                EvaluateMotion(*state.motion, state.sample, sample);
                layerPose.AddScaled(sample, state.weight);
            }
            // Dividing by the total gives the layer's pose at full strength, and alpha alone
            // decides how much of it shows. For a state fading into an empty one at 0.25, the
            // weight 0.75 is divided by 0.75 and the pose is then blended in by 0.75 times the
            // layer weight.
            layerPose.Scale(1.0f / sampled.total);
            _angles.BlendTowards(layerPose, sampled.alpha);
        }
        HumanoidRig::Pose(_angles, _pose);
    }
    if (_ikPending) {
        _ikPending = false;
        ApplyIKNow(_ikToLocal, _ikToLocalRotation);
    }
}

void Animator::RunMoveCallbacks() {
    // Off, the object stays put, but deltaPosition and deltaRotation are still filled in, so an
    // OnAnimatorMove callback can apply the motion itself.
    if (applyRootMotion) {
        Transform& t = transform();
        t.SetPosition(t.position() + _deltaPosition);
        t.SetRotation(_deltaRotation * t.rotation());
    }
    const auto& components = gameObject().components();
    // Loops by index and reads the size afresh each time, because a callback may add components
    // and so invalidate iterators.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (!c.enabled() || !c.awoken()) continue;
        Runtime::Guard(c, "OnAnimatorMove", [&] { c.OnAnimatorMove(); });
    }
}

void Animator::RunIKCallbacks() {
    // Only the weights are cleared. Positions and rotations stay as last set, so a callback that
    // sets just a weight aims at the old target.
    for (IKGoalState& goal : _ik) goal.positionWeight = goal.rotationWeight = 0.0f;
    _lookAt.weight = 0.0f;
    const auto& components = gameObject().components();
    // A component is called once for each layer with an IK pass, whatever the layer's weight, and
    // all these calls write to the same goals, so the last one to set a goal decides.
    for (std::size_t l = 0; l < _layers.size(); ++l) {
        if (!_layers[l].definition().ikPass) continue;
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component& c = *components[i];
            if (!c.enabled() || !c.awoken()) continue;
            Runtime::Guard(c, "OnAnimatorIK", [&] { c.OnAnimatorIK(static_cast<int>(l)); });
        }
    }
}

// The goals are kept as the IK pass set them, with the rig root's frame of that moment, and met when
// the joints are next read.
void Animator::ApplyIK() {
    bool any = _lookAt.weight > 0.0f;
    for (const IKGoalState& goal : _ik) any = any || goal.positionWeight > 0.0f || goal.rotationWeight > 0.0f;
    if (!any) return;
    const Transform& root = rigRoot();
    // Goals are given in world space while the joints live in the root's frame. Keeping the frame
    // of this moment means that a root moved later carries the solved pose along, however late the
    // joints are read.
    _ikToLocal = root.worldToLocalMatrix();
    _ikToLocalRotation = Quaternion::Inverse(root.rotation());
    // Copies, so that goals set after the pass do not alter a pose that has not been worked out
    // yet.
    _ikApplied = _ik;
    _lookAtApplied = _lookAt;
    _ikPending = true;
}

void Animator::ApplyIKNow(const Mat4& toLocal, const Quat& toLocalRotation) const {
    EnsurePose(); // the angles first, should the pass itself not have read them
    // Feet first, then hands, so that a hand goal is met on the final body.
    static constexpr AvatarIKGoal kOrder[] = {AvatarIKGoal::LeftFoot, AvatarIKGoal::RightFoot, AvatarIKGoal::LeftHand,
                                              AvatarIKGoal::RightHand};
    for (AvatarIKGoal g : kOrder) {
        const IKGoalState& goal = _ikApplied[GoalIndex(g)];
        if (goal.positionWeight <= 0.0f && goal.rotationWeight <= 0.0f) continue;
        // The w of 1 makes the matrix apply the root's translation as well, since the goal is a
        // point and not a direction.
        const Vec3 local = Vec3(toLocal * Vec4(goal.position, 1.0f));
        HumanoidRig::ReachIK(_pose, g, local, goal.positionWeight, toLocalRotation * goal.rotation, goal.rotationWeight);
    }
    // Comes after the limbs. The overall and head weights multiply, so 0.8 and 0.5 turn the head
    // with weight 0.4.
    if (_lookAtApplied.weight > 0.0f)
        HumanoidRig::LookAt(_pose, Vec3(toLocal * Vec4(_lookAtApplied.position, 1.0f)),
                            _lookAtApplied.weight * _lookAtApplied.headWeight, _lookAtApplied.clampWeight);
}

} // namespace engine
