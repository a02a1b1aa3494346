/*
 * Drives the menu scenes by placing a scripted mouse on a button and clicking it, then checks
 * which scene is active and what was left in the preferences and the adverts counter. SetUp builds
 * the input and UI systems, hands them to the static runtime and registers the scenes; Open loads
 * one of them by index and Press taps a widget found by its id. The runtime, scene registry,
 * adverts and platform switch are shared by the whole process, so SetUp and TearDown reset them
 * around a test. The last test uses no scene and loads link tables from disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/ads/Advertising.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/FindWidget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/data/files/DataFileError.h"
#include "game/data/files/DataFolder.h"
#include "national/LinkTable.h"
#include "national/NationalKeys.h"
#include "national/PersistentGameObject.h"
#include "scenes/MenuScenesBuilder.h"
#include "support/ScratchPlayerPrefs.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using B = MenuScenesBuilder;

// The three menu screens as the game registers them, and stand-ins for the screens they lead to, which
// only count their loads. Buttons are tapped through the input path.
class MenuScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Advertising::Reset();
        engine::Platform::SetHeadless(true);
        input = std::make_unique<engine::InputSystem>();
        engine::Runtime::AddSystem(input.get());
        input->AddSource(&source);
        ui = std::make_unique<engine::ui::UiSystem>();
        engine::Runtime::AddSystem(ui.get());
        // The lambdas copy config because they run later, when a scene is loaded, and this local
        // is gone once SetUp returns.
        const MenuScenesConfig config{DefaultDataFolder()};
        engine::SceneManager::RegisterScene(B::EntryName, B::EntryIndex, [config](engine::Scene& s) { B::BuildEntry(s, config); });
        engine::SceneManager::RegisterScene(B::HubName, B::HubIndex, [config](engine::Scene& s) { B::BuildHub(s, config); });
        engine::SceneManager::RegisterScene(B::PenaltyIntroName, B::PenaltyIntroIndex,
                                            [config](engine::Scene& s) { B::BuildPenaltyIntro(s, config); });
        // Empty builders are enough for these destinations, since Press reports just the name of
        // the active scene.
        for (const auto& [name, index] : std::map<std::string, int>{{"Home", 1}, {"FrontEnd", 4}, {"Scores", 6}, {"Demo", 8}})
            engine::SceneManager::RegisterScene(name, index, [](engine::Scene&) {});
    }
    void TearDown() override {
        // The runtime was given raw pointers to input and ui, so it is reset while both still
        // exist.
        engine::Runtime::Reset();
        engine::SceneManager::ClearRegistry();
        input->RemoveSource(&source);
        ui.reset();
        input.reset();
        engine::Advertising::Reset();
        engine::Platform::SetHeadless(std::nullopt);
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Runtime::Step(kFrame);
    }
    void Open(int index) {
        engine::SceneManager::LoadSceneNow(index);
        Frames(2);
    }
    // Taps the button and returns the scene active once the load it asked for is done.
    std::string Press(const std::string& id) {
        engine::ui::Widget* widget = nullptr;
        engine::SceneManager::ForEachObject([&](engine::GameObject& object) {
            // The search starts from root objects, and the first match is kept because the
            // remaining roots are skipped once widget is set.
            if (!widget && !object.transform().parent())
                widget = engine::ui::FindWidget<engine::ui::Widget>(object, id);
        });
        if (!widget || !widget->IsShown()) {
            // ADD_FAILURE does not end the test. The empty name returned next also fails a
            // comparison with a scene name.
            ADD_FAILURE() << "no button '" << id << "' is shown";
            return {};
        }
        const engine::Vec2 centre = widget->Rect()->ScreenRect().Centre();
        // Widget rectangles and the mouse count y from opposite edges, so the height is mirrored:
        // on a screen 600 high, a centre at y 150 is clicked at 450.
        source.SetMousePosition({centre.x, ui->ScreenSize().y - centre.y});
        source.HoldMouseButton(0);
        source.ReleaseMouseButton(0);
        Frames(3);
        return engine::SceneManager::GetActiveScene()->name;
    }

    scenetest::ScratchPlayerPrefs prefs{"brennicup-menu-scenes"};
    std::unique_ptr<engine::InputSystem> input;
    std::unique_ptr<engine::ui::UiSystem> ui;
    // Declared last and so destroyed first, which is why TearDown detaches it from input before
    // the members go.
    engine::ScriptedInputSource source;
};

struct Route {
    int screen;
    const char* button;
    const char* arrivesAt;
};

const Route kRoutes[] = {
    {B::EntryIndex, "entry/start", "Home"},
    {B::HubIndex, "hub/match", "Home"},
    {B::HubIndex, "hub/match2", "FrontEnd"},
    {B::HubIndex, "hub/scores", "Scores"},
    {B::HubIndex, "hub/penalty", B::PenaltyIntroName},
    {B::PenaltyIntroIndex, "penaltyIntro/acDemo", "FrontEnd"},
    {B::PenaltyIntroIndex, "penaltyIntro/shootOut", "Demo"},
};

TEST_F(MenuScenesTest, EachButtonLeadsToItsScreen) {
    for (const Route& route : kRoutes) {
        // Loading the starting screen for each row keeps a row independent of where the previous
        // tap ended.
        Open(route.screen);
        EXPECT_EQ(Press(route.button), route.arrivesAt) << route.button;
    }
}

TEST_F(MenuScenesTest, TheEntryScreenStartsTheAdvertsAndLetsTheNextMatchLoadShowOne) {
    // Starting from 1 proves that the 0 read below was written by the scene, and the fallback of
    // -1 tells a missing key from a stored 0.
    engine::PlayerPrefs::SetInt(NationalKeys::Reklamlar, 1);
    Open(B::EntryIndex);
    EXPECT_TRUE(engine::Advertising::IsInitialized());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(NationalKeys::Reklamlar, -1), 0);
}

TEST_F(MenuScenesTest, ThePenaltyButtonShowsAnInterstitialEveryPressAndTheOthersNone) {
    Open(B::HubIndex);
    Press("hub/match2");
    EXPECT_EQ(engine::Advertising::RequestCount(), 0);
    for (int visit = 1; visit <= 2; ++visit) {
        // The hub is opened again because the last press left it. The counter is not reset in
        // between, so it must read 1 and then 2.
        Open(B::HubIndex);
        Press("hub/penalty");
        EXPECT_EQ(engine::Advertising::RequestCount(), visit);
    }
}

TEST_F(MenuScenesTest, TheHubKeepsTheControlsObjectAndTheScoresButtonDropsIt) {
    engine::PlayerPrefs::SetString(NationalKeys::Skor1, "T2 1-0 T1");
    Open(B::HubIndex);
    EXPECT_EQ(engine::PlayerPrefs::GetString(NationalKeys::Skor1), NationalKeys::KickOffScore);
    engine::GameObject* kept = engine::GameObject::Find(PersistentGameObject::ObjectName);
    ASSERT_NE(kept, nullptr);
    Press("hub/match2"); // a scene load later it is still there
    // Comparing pointers shows that the same object survived the load, not a new one with the same
    // name.
    EXPECT_EQ(engine::GameObject::Find(PersistentGameObject::ObjectName), kept);
    Open(B::HubIndex);
    Press("hub/scores");
    EXPECT_EQ(kept->GetComponent<PersistentGameObject>(), nullptr);
}

TEST(LinkTableTest, AnythingButAWebAddressIsRefusedNamingTheKey) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "brennicup-links-test.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loader opens the file. The first address is acceptable, so the error has to name the second
    // key.
    std::ofstream(file) << R"({"storePage": "https://example.org/s", "privacyPolicy": "file:///etc/passwd"})";
    try {
        datafile::LoadLinkTable(file, "links.json");
        ADD_FAILURE() << "a file address was accepted";
    } catch (const DataFileError& error) {
        EXPECT_NE(std::string(error.what()).find("privacyPolicy"), std::string::npos) << error.what();
    }
    std::filesystem::remove(file);
    const LinkTable shipped = datafile::LoadLinkTable(DefaultDataFolder() / "links.json", "links.json");
    EXPECT_TRUE(engine::Platform::IsOpenableURL(shipped.storePage));
    EXPECT_TRUE(engine::Platform::IsOpenableURL(shipped.privacyPolicy));
}

} // namespace
