/*
 * Checks how the front end starts on a damaged or missing settings file, and where the result
 * picture is saved. The damaged cases write raw bytes to Data/Settings.binary in a temporary
 * folder, build a FrontEndWorld on that folder, then look at the warnings, the settings in use and
 * the files left on disk. The bytes must be in place before the world starts, because start-up is
 * when they are read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../data/TempFolder.h"
#include "FrontEndWorld.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "common/ResultPicture.h"
#include "game/GameManager.h"
#include "game/data/DataManager.h"
#include "game/data/SettingsSerializer.h"
#include "game/data/SettingsStore.h"
#include "ui/GraphicsManager.h"
#include "ui/HomeMainMenu.h"
#include "ui/SettingsMainMenu.h"
#include "ui/UtilityMainMenu.h"

namespace frontendtest {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
    // Binary mode keeps line ends untouched, so contents compare byte for byte. A file that cannot
    // be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
    // A fresh temporary folder has no Data folder yet, and opening the stream would not make one.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A stream cut short: the settings of a four-minute half on Hard, as far as `keep` bytes of it.
std::string CutSettings(std::size_t keep) {
    // Four minutes and Hard differ from the defaults of five and Normal, so values taken from a
    // half-read file would show in the test.
    SettingsDto settings(std::make_shared<MatchSettingsDto>(true, 4.0f, MatchDifficultyEnum::Hard),
                         std::make_shared<SoundSettingsDto>(true, 0.5f, 0.5f));
    const std::vector<std::uint8_t> bytes = SettingsSerializer::Encode(settings);
    // A length beyond the end gives the whole stream. The values case uses this: it asks for 10000
    // bytes to learn the full size, then cuts 5 off.
    return std::string(bytes.begin(), bytes.begin() + static_cast<long>(std::min(keep, bytes.size())));
}

struct Damage {
    const char* name;
    std::string bytes;
};

class DamagedSettingsFileTest : public ::testing::TestWithParam<Damage> {
protected:
    TempFolder folder;
};

TEST_P(DamagedSettingsFileTest, GivesTheDefaultsWithOneLineAndKeepsTheDamagedFile) {
    const std::filesystem::path file = folder.path() / "Data" / "Settings.binary";
    WriteAll(file, GetParam().bytes);
    FrontEndWorld world(folder.path());
    world.StartAtHome();

    // Has to be fatal, as the next line reads the first warning.
    ASSERT_EQ(world.warnings().size(), 1u);
    EXPECT_NE(world.warnings()[0].find("Settings.binary.damaged"), std::string::npos) << world.warnings()[0];
    GameManager& manager = world.Manager();
    EXPECT_EQ(manager.DefaultSettings()->MatchSettings()->HalfLength(), 5.0f);
    EXPECT_EQ(manager.DefaultSettings()->MatchSettings()->MatchDifficulty(), MatchDifficultyEnum::Normal);
    const std::filesystem::path kept = folder.path() / "Data" / "Settings.binary.damaged";
    ASSERT_TRUE(std::filesystem::exists(kept));
    EXPECT_EQ(ReadAll(kept), GetParam().bytes);

    // The next save makes a good file beside the kept one.
    world.Press(world.Graphics().HomeMainMenu()->BtnSettings());
    // Going back from the settings screen is what saves, even with nothing changed.
    world.Press(world.Graphics().UtilityMainMenu()->BtnBack());
    EXPECT_TRUE(DataManager::GetData<SettingsDto>("Settings"));
    EXPECT_EQ(ReadAll(kept), GetParam().bytes);
    EXPECT_EQ(world.warnings().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSettingsFileTest,
                         ::testing::Values(Damage{"Garbage", "this is not a settings file"},
                                           Damage{"TruncatedInTheHeader", CutSettings(9)},
                                           Damage{"TruncatedInTheValues", CutSettings(CutSettings(10000).size() - 5)},
                                           Damage{"Empty", ""}),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST(SettingsFile, ASecondDamagedFileDoesNotReplaceTheFirstOneKept) {
    TempFolder folder;
    const std::filesystem::path data = folder.path() / "Data";
    WriteAll(data / "Settings.binary.damaged", "first");
    WriteAll(data / "Settings.binary", "second");
    FrontEndWorld world(folder.path());
    world.Start();
    // The name is already taken, so the newer file gets the suffix .1 and both survive.
    EXPECT_EQ(ReadAll(data / "Settings.binary.damaged"), "first");
    EXPECT_EQ(ReadAll(data / "Settings.binary.damaged.1"), "second");
}

TEST(SettingsFile, AMissingFileIsAFirstRunAndSaysNothing) {
    TempFolder folder;
    FrontEndWorld world(folder.path());
    world.StartAtHome();
    EXPECT_TRUE(world.warnings().empty());
    // Starting on defaults writes nothing; the folder appears only with a save.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Data"));
}

TEST(ScreenShot, ThePictureGoesToTheCacheAsResultPngAndAHeadlessRunSharesNothing) {
    TempFolder folder;
    FrontEndWorld world(folder.path());
    world.Start();
    engine::Platform::SetHeadless(true);
    // Unequal sides, so a swapped width and height would be noticed.
    engine::Image picture(4, 3, 3);
    picture.Fill({1, 0, 0, 1});
    ASSERT_TRUE(ResultPicture::SaveAndShare(picture));
    // Drops the override, which is global and would otherwise reach later tests in the same
    // process.
    engine::Platform::SetHeadless(std::nullopt);
    const std::filesystem::path file = folder.path() / "cache" / "result.png";
    EXPECT_EQ(ResultPicture::Path(), file.string());
    engine::Image read;
    std::string error;
    ASSERT_TRUE(engine::ImageFile::Read(file.string(), read, error)) << error;
    EXPECT_EQ(read.width, 4);
    EXPECT_EQ(read.height, 3);
}

} // namespace
} // namespace frontendtest
