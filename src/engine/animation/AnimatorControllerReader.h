#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"

namespace engine {

// Turns the JSON text of a controller file into an AnimatorController, checking every name it
// refers to. The first problem found is thrown as an AnimatorControllerError naming the source
// and the key path ("layers[0].states[3].clip").
class AnimatorControllerReader {
public:
    static std::shared_ptr<AnimatorController> Read(std::string_view json, const std::string& sourceName);
};

} // namespace engine
