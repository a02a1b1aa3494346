// The start-up set-up: layers, services, scene registration, and one clear line for bad data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Layers.h"
#include "engine/input/InputSystem.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/data/files/DataFileError.h"
#include "game/data/files/DataFolder.h"
#include "scenes/GameSetup.h"

namespace {

namespace fs = std::filesystem;

// Engine state is shared by the whole process, so it is reset both before and after each test. The
// altered data folder is removed with the test that made it.
class GameSetupTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override {
        engine::Runtime::Reset();
        // With an error code the removal reports trouble without throwing, so a leftover folder
        // cannot fail a test that has passed.
        std::error_code ignored;
        if (!_copy.empty()) fs::remove_all(_copy, ignored);
    }

    // A copy of the shipped data folder with one file's text changed.
    fs::path DataWith(const std::string& file, const std::string& find, const std::string& replace) {
        // The process id keeps test programs running side by side out of each other's folder.
        // Within one process the name stays the same, so the old copy is cleared first.
        _copy = fs::temp_directory_path() / ("brennicup-setup-test-" + std::to_string(::getpid()));
        fs::remove_all(_copy);
        fs::copy(DefaultDataFolder(), _copy, fs::copy_options::recursive);
        std::ifstream in(_copy / file);
        std::stringstream text;
        text << in.rdbuf();
        // Closed before the same file is opened again for writing below.
        in.close();
        const std::string before = text.str();
        // The search text is a regular expression, so a brace has to be escaped, and just the
        // first match is replaced.
        const std::string after = std::regex_replace(before, std::regex(find), replace,
                                                     std::regex_constants::format_first_only);
        // Catches a search text that no longer occurs in the shipped data; the bad-data test would
        // then be run on an unchanged copy.
        EXPECT_NE(before, after) << "the edit did not apply to " << file;
        std::ofstream(_copy / file) << after;
        return _copy;
    }

private:
    fs::path _copy;
};

TEST_F(GameSetupTest, NamesTheLayersAndRegistersTheMatchScene) {
    GameSetup::Run();
    for (const char* layer : {"Ground", "Player", "EighteenArea", "Ball", "GoalFrame", "Boundary"})
        EXPECT_GE(engine::LayerMask::NameToLayer(layer), 0) << layer;
    EXPECT_NE(engine::LayerMask::NameToLayer("Ground"), engine::LayerMask::NameToLayer("Player"));
    EXPECT_TRUE(engine::SceneManager::HasScene("GameOnScene"));
    EXPECT_EQ(engine::SceneManager::SceneNameOf(GameSetup::GameOnSceneBuildIndex), "GameOnScene");
    EXPECT_TRUE(GameSetup::IsSetUp());
    EXPECT_FALSE(GameSetup::Data().formations.empty());
}

// The addresses are compared because others may hold references to these services: a second run
// has to leave the same objects in place.
TEST_F(GameSetupTest, HeadlessSoundIsSilentAndRunningAgainKeepsTheServices) {
    GameSetup::Run();
    engine::AudioSystem* audio = &GameSetup::Audio();
    engine::InputSystem* input = &GameSetup::Input();
    EXPECT_NE(dynamic_cast<engine::SilentAudioBackend*>(&audio->backend()), nullptr);
    GameSetup::Run();
    EXPECT_EQ(&GameSetup::Audio(), audio);
    EXPECT_EQ(&GameSetup::Input(), input);
}

// One edit to one shipped file, and what the message about it must contain.
struct BadData {
    const char* what;
    const char* file;
    const char* find;
    const char* replace;
    const char* expectedFile; // named at the start of the message
    const char* expectedKey;
};

// Most of these stay valid JSON, or nearly so, and are wrong in meaning. In the keeper's case
// 4e999 is well-formed but beyond the largest double, about 1.8e308, so it has to be refused as
// out of range.
const BadData kBadData[] = {
    {"a sound without a clip", "sounds.json", "\"Kick\"", "\"Kik\"", "sounds.json", "soundSources[3].audioClip"},
    {"no whistle for the stoppages", "sounds.json", "\"id\": 6", "\"id\": 7", "sounds.json", "soundSources"},
    {"a team playing a formation the table lacks", "formations.json", "\"type\": \"FourFourTwo\"",
     "\"type\": \"FourThreeThree\"", "formations.json", "formations"},
    {"a broken animator controller", "animators/InFieldPlayer.json", "\"layers\"", "\"leyers\"",
     "InFieldPlayer.json", ""},
    {"a damaged shoot-out keeper controller", "animators/PenaltyGoalKeeper.json", "\"length\": 4.0", "\"length\": 4e999",
     "PenaltyGoalKeeper.json", "clips[0].length: number out of range"},
    {"a table that is not JSON", "teams.json", "\\{", "[", "teams.json", ""},
};

// Builds on GameSetupTest for its altered data folder and the clean-up after it.
class GameSetupBadData : public GameSetupTest, public ::testing::WithParamInterface<BadData> {};

TEST_P(GameSetupBadData, StopsWithOneLineNamingTheFileAndKeepsThePreviousSetUp) {
    const BadData c = GetParam();
    // A good run comes first, so there is a set-up in place for the failed one to spoil.
    GameSetup::Run();
    const fs::path folder = DataWith(c.file, c.find, c.replace);
    GameSetupOptions options;
    options.dataFolder = folder;
    try {
        GameSetup::Run(options);
        // Reached only if Run did not throw. The failure is recorded and the test returns, so the
        // checks after the catch are not made.
        FAIL() << c.what << " was accepted";
    } catch (const std::exception& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_NE(message.find(c.expectedFile), std::string::npos) << message;
        EXPECT_NE(message.find(c.expectedKey), std::string::npos) << message;
    }
    // The options of the failed run must not have been taken over: the folder is still the default
    // one and the scene is still registered.
    EXPECT_EQ(GameSetup::Options().dataFolder, DefaultDataFolder());
    EXPECT_TRUE(engine::SceneManager::HasScene("GameOnScene"));
}

INSTANTIATE_TEST_SUITE_P(Files, GameSetupBadData, ::testing::ValuesIn(kBadData),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(GameSetupTest, AMissingDataFolderIsReportedAsSuch) {
    GameSetupOptions options;
    options.dataFolder = fs::temp_directory_path() / "brennicup-no-such-folder";
    // Here the exact error type matters, while the bad-data cases accept any standard exception
    // and look at its message.
    EXPECT_THROW(GameSetup::Run(options), DataFileError);
}

} // namespace
