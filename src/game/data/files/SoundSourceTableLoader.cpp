/*
 * Loads the sound sources as shared records in the order of the file, each with a unique id, a
 * clip, a type and its playback flags. Unlike the kit and team tables, an empty list is accepted.
 */
#include <set>

#include "game/data/files/JsonNode.h"
#include "game/data/files/TableLoaders.h"

namespace datafile {

std::vector<std::shared_ptr<AudioSourceComponentDto>> LoadSoundSourceTable(const std::filesystem::path& path,
                                                                           const std::string& label) {
    const nlohmann::json document = ParseDataFile(path, label);
    const JsonNode root(document, label);
    root.AllowOnly({"soundSources"});
    const JsonNode table = root["soundSources"];
    std::vector<std::shared_ptr<AudioSourceComponentDto>> sources;
    std::set<int> ids;
    for (const JsonNode& entry : table.Items()) {
        entry.AllowOnly({"id", "audioClip", "soundType", "volume", "canLoop", "canPlayOnAwake"});
        auto source = std::make_shared<AudioSourceComponentDto>();
        source->SetId(entry["id"].Int());
        // Only uniqueness is checked: ids may have gaps, be negative or come in any order. With
        // ids 1, 2, 1 the third entry fails at "soundSources[2].id".
        if (!ids.insert(source->Id()).second)
            entry["id"].Fail("another sound source has the id " + std::to_string(source->Id()));
        source->SetAudioClip(entry["audioClip"].NonEmptyString());
        source->SetSoundype(entry["soundType"].Enum<SoundTypeEnum>());
        source->SetVolume(entry["volume"].FloatInRange(0.0f, 1.0f));
        source->SetCanLoop(entry["canLoop"].Bool());
        source->SetCanPlayOnAwake(entry["canPlayOnAwake"].Bool());
        sources.push_back(std::move(source));
    }
    // There is no check that each SoundTypeEnum value occurs, so a type may have several sources
    // or none.
    return sources;
}

} // namespace datafile
