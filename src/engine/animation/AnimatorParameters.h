#pragma once
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

// The parameter values of one animator, by index into its controller's parameter list. Bools and
// triggers are stored as 0 or 1 so that any parameter can be read as a number.
class AnimatorParameters {
public:
    void Reset(const AnimatorController& controller);

    std::size_t size() const { return _slots.size(); }
    AnimatorControllerParameterType TypeOf(int index) const { return (*_definitions)[Idx(index)].type; }

    float Float(int index) const { return _slots[Idx(index)].value; }
    int Int(int index) const { return _slots[Idx(index)].intValue; }
    bool Bool(int index) const { return _slots[Idx(index)].value != 0.0f; }
    // The value as a number, whatever the type.
    float Numeric(int index) const;

    // A plain set; it also stops any damping in progress, so the next damped set starts from rest.
    void SetFloat(int index, float value);
    // Moves the value towards target as a critically damped spring that would take about dampTime
    // seconds to arrive, advanced by deltaTime (the animator's damped set).
    void SetFloatDamped(int index, float target, float dampTime, float deltaTime);
    void SetInt(int index, int value);
    void SetBool(int index, bool value);

    bool Holds(const AnimatorCondition& condition) const;
    // Clears the triggers a transition tested.
    void ConsumeTriggers(const AnimatorTransition& transition);

private:
    struct Slot {
        float value = 0.0f;
        int intValue = 0;
        float dampVelocity = 0.0f;
    };
    static std::size_t Idx(int index) { return static_cast<std::size_t>(index); }

    const std::vector<AnimatorControllerParameter>* _definitions = nullptr;
    std::vector<Slot> _slots;
};

} // namespace engine
