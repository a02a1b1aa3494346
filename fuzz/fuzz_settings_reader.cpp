// Feeds arbitrary bytes to the settings-file reader. It must never crash, hang, read out of bounds or
// overflow, and whatever it accepts must be settings the game can use and write back unchanged.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "common/EnumNames.h"
#include "game/data/SettingsSerializer.h"
#include "game/data/nrbf/NrbfReader.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    (void)nrbf::ReadGraph(bytes);

    const auto settings = SettingsSerializer::DecodeSettings(bytes);
    if (!settings) return 0;
    if (const auto& match = settings->MatchSettings()) {
        Check(std::isfinite(match->HalfLength()) && match->HalfLength() > 0.0f && match->HalfLength() <= 45.0f);
        Check(!EnumName(match->MatchDifficulty()).empty());
    }
    if (const auto& sound = settings->SoundSettings()) {
        Check(sound->MusicVolume() >= 0.0f && sound->MusicVolume() <= 1.0f);
        Check(sound->SfxVolume() >= 0.0f && sound->SfxVolume() <= 1.0f);
    }
    // What was accepted survives a save and a fresh read unchanged.
    const auto again = SettingsSerializer::DecodeSettings(SettingsSerializer::Encode(*settings));
    Check(again != nullptr);
    Check((again->MatchSettings() == nullptr) == (settings->MatchSettings() == nullptr));
    Check((again->SoundSettings() == nullptr) == (settings->SoundSettings() == nullptr));
    if (settings->MatchSettings()) Check(*again->MatchSettings() == *settings->MatchSettings());
    if (settings->SoundSettings()) Check(*again->SoundSettings() == *settings->SoundSettings());
    return 0;
}
