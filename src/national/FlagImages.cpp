/*
 * Turns a country name, or a resource path holding one, into a picture that is read at the first
 * request and kept in a map. Load strips the prefix and passes the rest to ForCountry. On a miss
 * ForCountry calls Read, which draws the flag or loads the file FileOf names.
 */
#include "national/FlagImages.h"

#include "engine/core/Log.h"
#include "national/DrawnFlags.h"

namespace national {
namespace {
// Returned by reference for unknown names, so it has to outlive the calls.
const engine::Image kNoImage;
constexpr int kChannels = 4;
} // namespace

std::filesystem::path FlagImages::DefaultFolder() { return "/usr/share/iso-flags-png-320x240"; }

FlagImages::FlagImages(std::shared_ptr<const CountryTable> countries, std::filesystem::path folder)
    : _countries(std::move(countries)), _folder(std::move(folder)) {}

std::string FlagImages::ResourcePath(std::string_view countryName) {
    return std::string(ResourcePrefix) + std::string(countryName);
}

const engine::Image& FlagImages::Load(std::string_view resourcePath) {
    if (resourcePath.substr(0, ResourcePrefix.size()) != ResourcePrefix) return kNoImage;
    return ForCountry(resourcePath.substr(ResourcePrefix.size()));
}

const engine::Image& FlagImages::ForCountry(std::string_view countryName) {
    if (const auto found = _loaded.find(countryName); found != _loaded.end()) return found->second;
    const Country* country = _countries ? _countries->Find(countryName) : nullptr;
    if (!country) return kNoImage;
    // A failed read is stored as an empty image too, which keeps the warning from repeating.
    // Adding to a std::map moves no entries, so references handed out earlier stay valid.
    return _loaded.emplace(country->name, Read(*country)).first->second;
}

std::filesystem::path FlagImages::FileOf(std::string_view countryName) const {
    const Country* country = _countries ? _countries->Find(countryName) : nullptr;
    if (!country || country->flagCode.empty()) return {};
    return _folder / (country->flagCode + ".png");
}

engine::Image FlagImages::Read(const Country& country) const {
    if (!country.drawnFlag.empty()) return DrawnFlags::Draw(country.drawnFlag, Width, Height);
    engine::Image image;
    std::string error;
    const std::filesystem::path file = FileOf(country.name);
    if (!engine::ImageFile::Read(file.string(), image, error, kChannels)) {
        engine::Debug::LogWarning("No flag for " + country.name + ": " + error);
        return {};
    }
    return image;
}

} // namespace national
