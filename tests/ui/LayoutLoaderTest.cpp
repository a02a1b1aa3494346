/*
 * Checks the menus' layout files from two sides: the shipped ones must give each named widget an
 * id of its own, and damaged ones must be refused with a clear message. For the second, every case
 * copies the UI folder to a temporary place, alters one value in one file and builds the menus
 * from the copy. The error must name the file and the key in a single line.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/ui/Widget.h"
#include "game/data/files/DataFileError.h"
#include "game/data/files/DataFolder.h"
#include "support/MenuHarness.h"
#include "ui/GraphicsManager.h"
#include "ui/MenuFactory.h"

namespace {

namespace fs = std::filesystem;

TEST(LayoutIdsTest, EveryNamedWidgetOfEveryMenuHasAnIdOfItsOwn) {
    menutest::MenuHarness harness;
    harness.Show("teamManagement"); // fills the lists, so their items count too
    std::set<std::string> seen;
    int named = 0;
    for (engine::ui::Widget* w : harness.Graphics().gameObject().GetComponentsInChildren<engine::ui::Widget>(true)) {
        // Widgets without an id are skipped, since any number of them may share the empty one.
        if (w->id.empty()) continue;
        ++named;
        EXPECT_TRUE(seen.insert(w->id).second) << w->id << " is used twice";
    }
    // A floor rather than an exact count: it keeps the test from passing on a tree with hardly any
    // widgets in it.
    EXPECT_GT(named, 100);
}

// breakIt changes the parsed file in place.
struct BrokenLayout {
    const char* name;
    const char* file;
    std::function<void(nlohmann::json&)> breakIt;
    const char* expected; // part of the message after the file's name
};

class BrokenLayoutTest : public ::testing::TestWithParam<BrokenLayout> {
protected:
    void SetUp() override {
        // The process id and the case name keep test runs that overlap from sharing a folder.
        folder = fs::temp_directory_path() / ("brennicup-ui-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(folder);
        // Copy without options fails on files that already exist, hence the removal above, and
        // takes only the files directly in the folder, not its subfolders.
        fs::copy(ui::DefaultUiFolder(), folder);
    }
    void TearDown() override {
        engine::Runtime::Reset();
        // With an error code the removal reports failure instead of throwing out of TearDown.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        // The shipped strings and theme again for the tests after this one.
        ui::LoadUiLooks();
    }
    fs::path folder;
};

TEST_P(BrokenLayoutTest, FailsWithOneLineNamingTheFileAndTheKey) {
    const BrokenLayout& c = GetParam();
    const fs::path file = folder / c.file;
    nlohmann::json json = nlohmann::json::parse(std::ifstream(file));
    c.breakIt(json);
    // The file is written back as valid JSON, so the loader has to object to the content and not
    // the syntax. The temporary stream closes at the end of this statement, before the menus are
    // built from the file.
    std::ofstream(file) << json.dump(2);
    engine::Runtime::Reset();
    // Loaded outside the try block, so a fault in the game data is not taken for the expected
    // layout error.
    const GameData data = LoadDataFolder();
    try {
        ui::MenuFactory::Build(nullptr, data, folder);
        FAIL() << "built menus from a broken " << c.file;
    } catch (const DataFileError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(c.file), std::string::npos) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

// The expected text follows the place that was altered: changing the text of
// children[2].children[0] in home.json must yield that same path. A renamed id is reported by the
// id the menu looked for, home/kickOff, not the one found in the file.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BrokenLayoutTest,
    ::testing::Values(
        BrokenLayout{"MisspeltTextKey", "home.json",
                     [](nlohmann::json& j) { j["children"][2]["children"][0]["text"] = "home.kickOfff"; },
                     "children[2].children[0].text: no text 'home.kickOfff' in the strings table"},
        BrokenLayout{"MissingControl", "home.json",
                     [](nlohmann::json& j) { j["children"][2]["children"][0]["id"] = "kickOf"; },
                     "home/kickOff: no widget with this id"},
        BrokenLayout{"WrongKindOfControl", "home.json",
                     [](nlohmann::json& j) { j["children"][2]["children"][1]["kind"] = "text"; },
                     "home/settings: is not the kind of widget the menu needs"},
        BrokenLayout{"UnknownKind", "fragments.json",
                     [](nlohmann::json& j) { j["teamPanel"]["children"][2]["kind"] = "buton"; },
                     "teamPanel.children[2].kind: no widget kind 'buton'"},
        BrokenLayout{"MisspeltMember", "utility.json",
                     [](nlohmann::json& j) { j["children"][1]["offest"] = nlohmann::json::array({0, 0, 0, 0}); },
                     "offest"},
        BrokenLayout{"UnknownFragment", "exit.json", [](nlohmann::json& j) { j["children"][1]["include"] = "dialog"; },
                     "no fragment 'dialog'"},
        BrokenLayout{"ColourOutOfRange", "theme.json",
                     [](nlohmann::json& j) { j["styles"]["button"]["fill"][0] = 2.5; }, "styles.button.fill[0]"},
        BrokenLayout{"TextNotAString", "strings.json", [](nlohmann::json& j) { j["home.exit"] = 3; }, "home.exit"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
