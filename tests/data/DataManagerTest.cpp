/*
 * These tests check that settings survive a trip through a file and that a bad file or name yields
 * a null pointer. The fixture redirects the data folder to a temporary one, so SaveData and
 * GetData work on real files there. Some tests go through SaveData first. Others plant bytes,
 * leftovers or a folder at the expected path by hand and then only read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SettingsFixture.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/data/DataManager.h"

namespace fs = std::filesystem;

namespace {

// Points the persistent data folder at a fresh temporary folder for the test.
class DataFiles : public ::testing::Test {
protected:
    // The folder member exists before SetUp and outlives TearDown, so the override never names a
    // folder that is already gone.
    void SetUp() override { engine::Platform::SetDataDirOverride(folder.str()); }
    void TearDown() override { engine::Platform::SetDataDirOverride(""); }

    // Spelled out by hand rather than asked of DataManager, so that a change in the on-disk
    // location makes the tests fail.
    fs::path SettingsPath() const { return folder.path() / "Data" / "Settings.binary"; }
    // The folder comes first because an ofstream creates files but not directories. The unnamed
    // stream closes at the end of its statement, so the bytes are on disk when this returns, and a
    // later call replaces the earlier content.
    void WriteSettingsFile(const std::vector<std::uint8_t>& bytes) const {
        fs::create_directories(folder.path() / "Data");
        std::ofstream(SettingsPath(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    TempFolder folder;
};

} // namespace

TEST_F(DataFiles, NoDataFolderGivesNothingAndSaysNothing) {
    int logged = 0;
    // The sink holds a reference to the local counter, so the previous sink must be back before
    // the test returns. That is why the check in between is an EXPECT, which carries on after a
    // failure, and not an ASSERT, which would leave early.
    auto previous = engine::Debug::SetSink([&](engine::LogKind, const std::string&) { ++logged; });
    EXPECT_EQ(DataManager::GetData<SettingsDto>("Settings"), nullptr);
    engine::Debug::SetSink(previous);
    EXPECT_EQ(logged, 0);
    EXPECT_FALSE(fs::exists(folder.path() / "Data"));
}

TEST_F(DataFiles, SavingCreatesTheFolderAndTheFileHoldsTheStream) {
    // These values must equal the ones encoded in SettingsFixture(), because the saved file is
    // compared with it byte for byte.
    const auto settings = std::make_shared<SettingsDto>(
        std::make_shared<MatchSettingsDto>(true, 4.0f, MatchDifficultyEnum::Hard),
        std::make_shared<SoundSettingsDto>(true, 0.5f, 0.75f));
    ASSERT_TRUE(DataManager::SaveData(*settings, "Settings"));
    ASSERT_TRUE(fs::is_regular_file(SettingsPath()));
    EXPECT_EQ(DataManager::DataFilePath("Settings"), SettingsPath().string());

    std::ifstream file(SettingsPath(), std::ios::binary);
    // The extra parentheses around the first iterator keep the compiler from parsing this line as
    // a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, SettingsFixture());

    const auto read = DataManager::GetData<SettingsDto>("Settings");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->MatchSettings()->HalfLength(), 4.0f);
    EXPECT_EQ(read->MatchSettings()->MatchDifficulty(), MatchDifficultyEnum::Hard);
}

TEST_F(DataFiles, SavingAgainReplacesTheFile) {
    SettingsDto first(std::make_shared<MatchSettingsDto>(false, 3.0f, MatchDifficultyEnum::Easy), nullptr);
    // Differs from the first record in all three match fields, so any value left over from the
    // first save would show. The null sound part must also come back as null.
    SettingsDto second(std::make_shared<MatchSettingsDto>(true, 5.0f, MatchDifficultyEnum::Normal), nullptr);
    ASSERT_TRUE(DataManager::SaveData(first, "Settings"));
    ASSERT_TRUE(DataManager::SaveData(second, "Settings"));
    const auto read = DataManager::GetData<SettingsDto>("Settings");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(*read->MatchSettings(), *second.MatchSettings());
    EXPECT_EQ(read->SoundSettings(), nullptr);
}

// A kill between writing the temporary file and renaming it leaves the temporary file beside the old
// settings; the next read removes it and gives the last complete settings.
TEST_F(DataFiles, ASaveCutShortBeforeItsRenameLeavesNothingAndTheLastSettingsStand) {
    SettingsDto saved(std::make_shared<MatchSettingsDto>(false, 3.0f, MatchDifficultyEnum::Easy), nullptr);
    ASSERT_TRUE(DataManager::SaveData(saved, "Settings"));
    // The two stray names differ only after ".tmp-": six mixed letters and digits here, four
    // letters in the one below. The clean-up has to tell them apart and delete only the first.
    const fs::path leftover = SettingsPath().string() + ".tmp-Ab3dE9";
    std::ofstream(leftover, std::ios::binary) << "half a newer settings file";
    const fs::path notOurs = SettingsPath().string() + ".tmp-keep";
    std::ofstream(notOurs, std::ios::binary) << "not ours";

    const auto read = DataManager::GetData<SettingsDto>("Settings");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(*read->MatchSettings(), *saved.MatchSettings());
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(notOurs));
}

TEST_F(DataFiles, DamagedOrForeignFilesGiveNothing) {
    auto truncated = SettingsFixture();
    truncated.resize(truncated.size() / 2);
    // In order: an empty file, half a valid stream, plain text, a stream encoded from a different
    // record type, and a file one byte over the size limit.
    const std::vector<std::vector<std::uint8_t>> contents = {
        {},
        truncated,
        {'n', 'o', 't', ' ', 'a', ' ', 's', 't', 'r', 'e', 'a', 'm'},
        SettingsSerializer::Encode(MatchSettingsDto(true, 3.0f, MatchDifficultyEnum::Easy)),
        std::vector<std::uint8_t>(DataManager::MaxDataFileBytes + 1, 0),
    };
    for (const auto& bytes : contents) {
        WriteSettingsFile(bytes);
        EXPECT_EQ(DataManager::GetData<SettingsDto>("Settings"), nullptr) << bytes.size() << " bytes";
    }
}

TEST_F(DataFiles, AFolderInPlaceOfTheFileGivesNothing) {
    // Makes a directory named Settings.binary, so the path exists but cannot be read as a file.
    fs::create_directories(SettingsPath());
    EXPECT_EQ(DataManager::GetData<SettingsDto>("Settings"), nullptr);
}

TEST_F(DataFiles, NamesThatLeadOutOfTheDataFolderAreRefused) {
    auto previous = engine::Debug::SetSink([](engine::LogKind, const std::string&) {});
    const SettingsDto settings;
    // "sub/Settings" would stay below the data folder and is still refused, so a name may not
    // contain a separator even when it does not climb.
    for (const char* name : {"", "..", "../Settings", "sub/Settings"}) {
        EXPECT_FALSE(DataManager::SaveData(settings, name)) << name;
        EXPECT_EQ(DataManager::GetData<SettingsDto>(name), nullptr) << name;
    }
    engine::Debug::SetSink(previous);
    // This is where "../Settings" would have landed, one level above Data.
    EXPECT_FALSE(fs::exists(folder.path() / "Settings.binary"));
}
