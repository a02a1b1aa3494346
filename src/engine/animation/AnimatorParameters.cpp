/*
 * Stores one slot per controller parameter, in the controller's order, and answers the tests that
 * transitions make on them. The float in a slot is kept filled for every type, while ints also
 * keep their exact value. Reset must run before anything else, as it sizes the slots and links the
 * definitions that give the types.
 */
#include "engine/animation/AnimatorParameters.h"

#include "engine/math/Math.h"

namespace engine {

using Type = AnimatorControllerParameterType;

void AnimatorParameters::Reset(const AnimatorController& controller) {
    // Points at the controller's own list, so the controller must stay alive while these values
    // are in use.
    _definitions = &controller.parameters();
    _slots.assign(_definitions->size(), Slot{});
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const auto& def = (*_definitions)[i];
        switch (def.type) {
        case Type::Float: _slots[i].value = def.defaultFloat; break;
        case Type::Int:
            _slots[i].intValue = def.defaultInt;
            _slots[i].value = static_cast<float>(def.defaultInt);
            break;
        case Type::Bool: _slots[i].value = def.defaultBool ? 1.0f : 0.0f; break;
        // A trigger has no default and stays at the 0 of its fresh slot, that is, not set.
        case Type::Trigger: break;
        }
    }
}

float AnimatorParameters::Numeric(int index) const {
    const Slot& s = _slots[Idx(index)];
    return TypeOf(index) == Type::Int ? static_cast<float>(s.intValue) : s.value;
}

void AnimatorParameters::SetFloat(int index, float value) {
    Slot& s = _slots[Idx(index)];
    s.value = value;
    s.dampVelocity = 0.0f;
}

void AnimatorParameters::SetFloatDamped(int index, float target, float dampTime, float deltaTime) {
    Slot& s = _slots[Idx(index)];
    if (dampTime <= 0.0f) {
        s.value = target;
        s.dampVelocity = 0.0f;
        return;
    }
    // With no time passed, both the value and the damping velocity stay as they are.
    if (deltaTime <= 0.0f) return;
    s.value = Mathf::SmoothDamp(s.value, target, s.dampVelocity, dampTime, Mathf::Infinity, deltaTime);
}

void AnimatorParameters::SetInt(int index, int value) {
    Slot& s = _slots[Idx(index)];
    // Both fields are written, so Float also returns the right number for an int parameter.
    s.intValue = value;
    s.value = static_cast<float>(value);
}

void AnimatorParameters::SetBool(int index, bool value) { _slots[Idx(index)].value = value ? 1.0f : 0.0f; }

bool AnimatorParameters::Holds(const AnimatorCondition& c) const {
    // The comparison is made on floats: an int of 3 against a threshold of 3 satisfies Equals but
    // not Greater.
    const float v = Numeric(c.parameter);
    switch (c.mode) {
    case AnimatorConditionMode::If: return v != 0.0f;
    case AnimatorConditionMode::IfNot: return v == 0.0f;
    case AnimatorConditionMode::Greater: return v > c.threshold;
    case AnimatorConditionMode::Less: return v < c.threshold;
    case AnimatorConditionMode::Equals: return v == c.threshold;
    case AnimatorConditionMode::NotEqual: return v != c.threshold;
    }
    return false;
}

void AnimatorParameters::ConsumeTriggers(const AnimatorTransition& transition) {
    // Bools in the same conditions keep their value, so only triggers act once.
    for (const AnimatorCondition& c : transition.conditions)
        if (TypeOf(c.parameter) == Type::Trigger) _slots[Idx(c.parameter)].value = 0.0f;
}

} // namespace engine
