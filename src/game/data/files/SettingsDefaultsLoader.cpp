/*
 * Fills the settings part of a GameData: the two save file names and the default match and sound
 * settings. Every member is required here; none falls back to a built-in value. The file names are
 * stored as soon as they are read and defaultSettings last, so a failure in between leaves `into`
 * partly updated.
 */
#include "game/data/files/JsonNode.h"
#include "game/data/files/TableLoaders.h"

namespace datafile {
namespace {

// The settings screen has one toggle per half length; a default without a toggle would show none on.
float ReadHalfLength(const JsonNode& node) {
    const float value = node.Float();
    // Comparing floats exactly works because 3, 4 and 5 have exact float values; 3.5 is refused.
    if (value != 3.0f && value != 4.0f && value != 5.0f) node.Fail("expected 3, 4 or 5 (minutes)");
    return value;
}

// The name becomes a file name inside the Data folder.
std::string ReadFileName(const JsonNode& node) {
    std::string name = node.NonEmptyString();
    // Both kinds of slash are refused on every platform, so a data file is accepted or rejected
    // alike everywhere: "save.json" passes, "saves/save.json" does not. The names "." and ".."
    // contain no slash but mean folders.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "." || name == "..")
        node.Fail("must be a plain file name, without folders");
    return name;
}

} // namespace

void LoadSettingsDefaults(const std::filesystem::path& path, const std::string& label, GameData& into) {
    const nlohmann::json document = ParseDataFile(path, label);
    const JsonNode root(document, label);
    root.AllowOnly({"settingsSaveFileName", "teamsDataSaveFileName", "defaultSettings"});
    into.settingsSaveFileName = ReadFileName(root["settingsSaveFileName"]);
    into.teamsDataSaveFileName = ReadFileName(root["teamsDataSaveFileName"]);

    const JsonNode defaults = root["defaultSettings"];
    defaults.AllowOnly({"matchSettings", "soundSettings"});
    const JsonNode match = defaults["matchSettings"];
    match.AllowOnly({"isRadarOn", "halfLength", "matchDifficulty"});
    auto matchSettings = std::make_shared<MatchSettingsDto>(match["isRadarOn"].Bool(), ReadHalfLength(match["halfLength"]),
                                                            match["matchDifficulty"].Enum<MatchDifficultyEnum>());

    const JsonNode sound = defaults["soundSettings"];
    sound.AllowOnly({"isSoundOn", "musicVolume", "soundVolume", "isSoundEnabled"});
    auto soundSettings = std::make_shared<SoundSettingsDto>(sound["isSoundOn"].Bool(),
                                                            sound["musicVolume"].FloatInRange(0.0f, 1.0f),
                                                            sound["soundVolume"].FloatInRange(0.0f, 1.0f));
    // Set separately because the constructor call above does not take it, and before the pointer
    // is moved away below.
    soundSettings->isSoundEnabled = sound["isSoundEnabled"].Bool();

    into.defaultSettings = std::make_shared<SettingsDto>(std::move(matchSettings), std::move(soundSettings));
}

} // namespace datafile
