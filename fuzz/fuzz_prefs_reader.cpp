// Feeds arbitrary bytes to the preference-store reader. It must never crash or throw; whatever it
// keeps must be written and read back unchanged, with nothing dropped the second time.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefsFile.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    std::vector<std::string> dropped;
    const auto values = engine::PrefsFile::Parse(text, problem, dropped);
    if (!values) {
        Check(!problem.empty() && problem.find('\n') == std::string::npos);
        return 0;
    }
    for (const std::string& entry : dropped) Check(entry.find('\n') == std::string::npos);
    for (const auto& [key, value] : *values) {
        Check(engine::PrefsFile::IsValidText(key));
        if (const float* number = std::get_if<float>(&value)) Check(std::isfinite(*number));
        if (const std::string* string = std::get_if<std::string>(&value)) Check(engine::PrefsFile::IsValidText(*string));
    }
    const auto again = engine::PrefsFile::Parse(engine::PrefsFile::Serialize(*values), problem, dropped);
    Check(again.has_value() && dropped.empty());
    Check(*again == *values);
    return 0;
}
