// Feeds arbitrary bytes to the animator-controller reader. It must either give a controller or throw
// an AnimatorControllerError whose message is one line starting with the source name; anything else
// it throws, a crash, a read out of bounds, an overflow or a narrowing to infinity is a fault. A
// behaviour class that reads one setting of each kind stands in for the game's, so its settings
// are read too.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerError.h"
#include "engine/animation/AnimatorControllerReader.h"
#include "engine/animation/BehaviourSettings.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/animation/StateMachineBehaviourRegistry.h"

namespace {

void Check(bool condition, const char* what, const std::string& message = {}) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_animator_controller_reader: %s %s\n", what, message.c_str());
        std::abort();
    }
}

class SettingsBehaviour : public engine::StateMachineBehaviour {
public:
    void Configure(const engine::BehaviourSettings& settings) override {
        Check(std::isfinite(settings.Float("speed", 1.0f)), "a setting read as a float that is not finite");
        (void)settings.Int("count", 0);
        (void)settings.Bool("loop", false);
        (void)settings.String("label", "");
    }
};

bool InputHolds(const std::uint8_t* data, std::size_t size, std::string_view text) {
    return std::string_view(reinterpret_cast<const char*>(data), size).find(text) != std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::StateMachineBehaviourRegistry::Register<SettingsBehaviour>("SettingsBehaviour");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto controller = engine::AnimatorControllerReader::Read(text, "fuzz.json");
        Check(controller != nullptr, "no controller and no error");
        for (const auto& layer : controller->layers()) {
            Check(std::isfinite(layer.defaultWeight), "a layer weight that is not finite");
            for (const auto& state : layer.states) Check(std::isfinite(state.speed), "a state speed that is not finite");
        }
        for (const auto& clip : controller->clips()) Check(std::isfinite(clip.length) && clip.length > 0.0f, "a clip length");
    } catch (const engine::AnimatorControllerError& error) {
        const std::string message = error.what();
        Check(message.rfind("fuzz.json: ", 0) == 0, "the message does not start with the source name", message);
        Check(message.find('\n') == std::string::npos && message.find('\r') == std::string::npos, "the message is not one line", message);
        // The tag counts only when the input did not hold that text itself (in a key, say).
        Check(message.find("json.exception") == std::string::npos || InputHolds(data, size, "json.exception"),
              "the message shows the JSON library's tag", message);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fuzz_animator_controller_reader: escaped: %s\n", error.what());
        std::abort();
    }
    return 0;
}
