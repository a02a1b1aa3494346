#include "national/FlagSprites.h"

#include "engine/ui/Sprites.h"
#include "national/FlagImages.h"

namespace national {

void RegisterFlagSprites(const std::shared_ptr<const CountryTable>& countries) {
    if (!countries) return;
    FlagImages flags(countries);
    for (const Country& country : countries->All()) {
        const std::string path = FlagImages::ResourcePath(country.name);
        if (engine::ui::Sprites::Has(path)) continue;
        const engine::Image& image = flags.ForCountry(country.name);
        if (image.empty()) continue;
        engine::ui::Sprites::Register(path, image);
    }
}

} // namespace national
