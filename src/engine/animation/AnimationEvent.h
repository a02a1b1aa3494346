#pragma once
#include <string>

namespace engine {

// A call placed on a clip at a time: when the clip's time passes it, the animator calls the handler
// registered under functionName on its object, passing the event with its optional arguments.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
};

} // namespace engine
