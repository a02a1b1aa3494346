#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorControllerTypes.h"

namespace engine {

// An animator controller as read from a JSON file: parameters, clips and layers of states with their
// transitions and behaviours. It is immutable once read and shared by every animator that plays it;
// each animator keeps its own parameter values and playing states.
class AnimatorController {
public:
    // Reads and checks a controller file. Throws AnimatorControllerError naming the file and the key
    // at fault for anything it cannot use.
    static std::shared_ptr<const AnimatorController> LoadFromFile(const std::filesystem::path& path);
    // The same from text; sourceName stands for the file in messages.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view json, const std::string& sourceName);
    // One shared copy per path, read on first use.
    static std::shared_ptr<const AnimatorController> LoadShared(const std::filesystem::path& path);
    static void ClearSharedCache();

    const std::string& name() const { return _name; }
    const std::string& sourceName() const { return _sourceName; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return _parameters; }
    const std::vector<AnimationClip>& clips() const { return _clips; }
    const std::vector<AnimatorLayerDefinition>& layers() const { return _layers; }
    // The distinct function names of all clip events; ClipEvent::function indexes this list.
    const std::vector<std::string>& eventFunctions() const { return _eventFunctions; }

    // Index or -1.
    int ParameterIndex(std::string_view name) const;
    int LayerIndex(std::string_view name) const;
    int StateIndex(int layer, std::string_view name) const;
    int ClipIndex(std::string_view name) const;
    int EventFunctionIndex(std::string_view name) const;

private:
    friend class AnimatorControllerReader;
    friend class AnimatorControllerBuilder;

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using NameIndex = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;
    static int Lookup(const NameIndex& index, std::string_view name);

    std::string _name;
    std::string _sourceName;
    std::vector<AnimatorControllerParameter> _parameters;
    std::vector<AnimationClip> _clips;
    std::vector<AnimatorLayerDefinition> _layers;
    std::vector<std::string> _eventFunctions;
    NameIndex _parameterIndex;
    NameIndex _clipIndex;
    NameIndex _layerIndex;
    std::vector<NameIndex> _stateIndex;
    NameIndex _eventFunctionIndex;
};

} // namespace engine
