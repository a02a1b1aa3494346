#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/Image.h"
#include "national/CountryTable.h"

namespace national {

// The flag pictures as image resources "Flags2/<country name>", the path the flag displays load.
// Flags come from the flag package's 320×240 PNGs (named by ISO code in the country table), or are
// drawn at that size for the countries the package lacks. A path that names no country of the table
// (an empty selection on a first run, any other text) gives an empty image and nothing is said; a
// country whose file is missing or unreadable gives an empty image too, with one warning per file.
// Each flag is read once and kept.
class FlagImages {
public:
    static constexpr std::string_view ResourcePrefix = "Flags2/";
    static constexpr int Width = 320;
    static constexpr int Height = 240;
    // Where the flag package installs its pictures.
    static std::filesystem::path DefaultFolder();

    explicit FlagImages(std::shared_ptr<const CountryTable> countries, std::filesystem::path folder = DefaultFolder());

    // The picture at a resource path; empty for anything but "Flags2/" and a country name.
    const engine::Image& Load(std::string_view resourcePath);
    // The flag of a country by its stored name.
    const engine::Image& ForCountry(std::string_view countryName);
    // "Flags2/" + the country name.
    static std::string ResourcePath(std::string_view countryName);
    // The file a country's flag is read from; empty for a drawn flag or an unknown country.
    std::filesystem::path FileOf(std::string_view countryName) const;

private:
    engine::Image Read(const Country& country) const;

    std::shared_ptr<const CountryTable> _countries;
    std::filesystem::path _folder;
    std::map<std::string, engine::Image, std::less<>> _loaded;
};

} // namespace national
