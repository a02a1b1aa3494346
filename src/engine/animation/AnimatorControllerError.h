#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A controller file that cannot be used. The message names the file and the key at fault, for
// example "data/animators/Player.json: layers[1].states[2].clip: no clip named \"Kik\"".
class AnimatorControllerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
