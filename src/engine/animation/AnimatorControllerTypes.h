#pragma once
#include <string>
#include <vector>

#include "engine/animation/BehaviourSettings.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    // Written every update from the curves of the clips that play; the game only reads it.
    bool drivenByCurve = false;
};

// If / IfNot test a bool or a set trigger; Greater / Less compare a float or int; Equals / NotEqual an int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

// A way out of a state (or, for the layer's any-state list, out of whatever plays). It is taken when
// every condition holds and, with hasExitTime, once the state has reached exitTime (normalised; for
// a looping state below 1 it is checked once per loop at that point). The destination then fades
// in over `duration` seconds from `offset` (normalised) while the old state fades out; triggers
// named in the conditions are used up.
struct AnimatorTransition {
    int destination = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.1f;
    float offset = 0.0f;
    bool canTransitionToSelf = true; // any-state transitions only
};

struct StateBehaviourDefinition {
    std::string className;
    BehaviourSettings settings;
};

struct AnimatorStateDefinition {
    std::string name;
    int clip = -1;               // -1: an empty state, which shows nothing of its own
    float speed = 1.0f;
    int speedParameter = -1;     // float parameter multiplying the speed, or -1
    std::vector<AnimatorTransition> transitions;
    std::vector<StateBehaviourDefinition> behaviours;
};

struct AnimatorLayerDefinition {
    std::string name;
    float defaultWeight = 1.0f;
    bool ikPass = false;
    int defaultState = 0;
    std::vector<AnimatorStateDefinition> states;
    std::vector<AnimatorTransition> anyStateTransitions;
};

} // namespace engine
