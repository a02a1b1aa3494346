#include "national/FlagSprites.h"

#include <cstdint>

#include "engine/render/Image.h"
#include "engine/ui/Sprites.h"
#include "national/FlagImages.h"

namespace national {
namespace {

// Each 2×2 block of pixels averaged into one. The screens show a flag no bigger than 160×120 points
// at 720 points tall, and 143 flags at full size would take 44 MB of the game's memory.
engine::Image HalfSize(const engine::Image& full) {
    engine::Image half(full.width / 2, full.height / 2, full.channels);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int c = 0; c < full.channels; ++c) {
                const int sum = full.At(2 * x, 2 * y)[c] + full.At(2 * x + 1, 2 * y)[c] + full.At(2 * x, 2 * y + 1)[c] +
                                full.At(2 * x + 1, 2 * y + 1)[c];
                half.At(x, y)[c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
    return half;
}

} // namespace

void RegisterFlagSprites(const std::shared_ptr<const CountryTable>& countries) {
    if (!countries) return;
    FlagImages flags(countries);
    for (const Country& country : countries->All()) {
        const std::string path = FlagImages::ResourcePath(country.name);
        if (engine::ui::Sprites::Has(path)) continue;
        const engine::Image& image = flags.ForCountry(country.name);
        if (image.empty()) continue;
        engine::ui::Sprites::Register(path, HalfSize(image));
    }
}

} // namespace national
