#pragma once
#include <string_view>

namespace engine {

// What a layer is playing: the state's name, how far it has run (normalizedTime counts loops: 2.5 is
// half-way through the third pass; a clip that does not loop keeps counting past 1 while it holds
// its last pose), the clip length in seconds and the state's playback speed.
struct AnimatorStateInfo {
    std::string_view name;
    std::string_view layerName;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    // True for the state's own name or for "Layer.State".
    bool IsName(std::string_view stateName) const {
        if (name.empty()) return false;
        if (stateName == name) return true;
        return stateName.size() == layerName.size() + 1 + name.size() && stateName.substr(0, layerName.size()) == layerName &&
               stateName[layerName.size()] == '.' && stateName.substr(layerName.size() + 1) == name;
    }
};

} // namespace engine
