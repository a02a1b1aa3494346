/*
 * Hands out immutable controllers built from JSON text and answers name lookups on them. Text from
 * a file or a caller goes to AnimatorControllerReader::Read, which fills the indexes searched
 * here. Shared loading puts a static map in front, so a second request for a path skips the disk
 * until the map is cleared.
 */
#include "engine/animation/AnimatorController.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/animation/AnimatorControllerError.h"
#include "engine/animation/AnimatorControllerReader.h"

namespace engine {

std::shared_ptr<const AnimatorController> AnimatorController::LoadFromFile(const std::filesystem::path& path) {
    const std::string source = path.string();
    std::error_code ignored;
    // Tested first because opening a folder can succeed on some platforms. The error_code overload
    // does not throw, so a missing path goes on to the open check below.
    if (std::filesystem::is_directory(path, ignored)) throw AnimatorControllerError(source + ": is a folder, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AnimatorControllerError(source + ": cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw AnimatorControllerError(source + ": cannot be read");
    return AnimatorControllerReader::Read(text.str(), source);
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view json, const std::string& sourceName) {
    return AnimatorControllerReader::Read(json, sourceName);
}

namespace {
std::map<std::string, std::shared_ptr<const AnimatorController>>& SharedControllers() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> controllers;
    return controllers;
}
} // namespace

std::shared_ptr<const AnimatorController> AnimatorController::LoadShared(const std::filesystem::path& path) {
    // Normalised as text only: a/./b.json and a/b.json share an entry, while a relative and an
    // absolute path to one file get two.
    const std::string key = path.lexically_normal().string();
    auto& cache = SharedControllers();
    const auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    auto controller = LoadFromFile(path);
    // Reached only when loading did not throw, so a failed path is tried again next time.
    cache.emplace(key, controller);
    return controller;
}

// Drops only the map's references; controllers held elsewhere live on.
void AnimatorController::ClearSharedCache() { SharedControllers().clear(); }

int AnimatorController::Lookup(const NameIndex& index, std::string_view name) {
    const auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
}

int AnimatorController::ParameterIndex(std::string_view name) const { return Lookup(_parameterIndex, name); }
int AnimatorController::LayerIndex(std::string_view name) const { return Lookup(_layerIndex, name); }
int AnimatorController::ClipIndex(std::string_view name) const { return Lookup(_clipIndex, name); }
int AnimatorController::EventFunctionIndex(std::string_view name) const { return Lookup(_eventFunctionIndex, name); }

int AnimatorController::StateIndex(int layer, std::string_view name) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= _stateIndex.size()) return -1;
    return Lookup(_stateIndex[static_cast<std::size_t>(layer)], name);
}

} // namespace engine
