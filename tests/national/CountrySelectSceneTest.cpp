// The country selection and scores scenes as the game builds them, headless, pressed the way a player
// presses them: taps on a widget's centre and menu keys, through the input system and the ui system.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/MenuHarness.h"
#include "support/ScratchPlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/FindWidget.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/data/files/DataFolder.h"
#include "national/CountrySelectMenu.h"
#include "national/FlagSprites.h"
#include "national/NationalScenes.h"
#include "national/ResultsRecord.h"

using engine::PlayerPrefs;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class NationalScreens : public ::testing::Test {
protected:
    // The runtime is given plain pointers to the input and ui systems while this fixture owns
    // them. Runtime, scene registry and quit request are shared by the whole program, so they are
    // cleared first to keep one test's state out of the next.
    void SetUp() override {
        engine::Runtime::Reset();
        engine::SceneManager::ClearRegistry();
        engine::Platform::ClearQuitRequest();
        input = std::make_unique<engine::InputSystem>();
        engine::Runtime::AddSystem(input.get());
        input->AddSource(&source);
        ui = std::make_unique<engine::ui::UiSystem>();
        engine::Runtime::AddSystem(ui.get());
        // The screen size is fixed because taps are worked out from widget positions in screen
        // units.
        ui->SetScreenSize(1280, 720);
        NationalScenes::Register(LoadDataFolder().countries);
        // An empty scene is enough here, since the tests look at nothing but the name of the scene
        // that became active.
        engine::SceneManager::RegisterScene("FrontEnd", 4, [](engine::Scene&) {});
    }
    // The runtime lets go of the systems before they are destroyed, and the input system lets go
    // of the source, which is a member of this fixture.
    void TearDown() override {
        engine::Runtime::Reset();
        engine::SceneManager::ClearRegistry();
        engine::Platform::ClearQuitRequest();
        input->RemoveSource(&source);
        ui.reset();
        input.reset();
    }

    // Two frames let the load finish and the new screen settle before a test looks up its widgets.
    void Open(int buildIndex) {
        engine::SceneManager::LoadScene(buildIndex);
        Step(2);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Runtime::Step(kFrame);
    }
    std::string ActiveScene() const {
        const engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene ? scene->name : "";
    }
    engine::GameObject* Root(const char* name) const { return engine::GameObject::Find(name); }

    // Gives null both when the root is not in the scene and when no widget of type T has the id,
    // so callers can assert on a single result.
    template <typename T = engine::ui::Widget>
    T* Find(const char* root, const std::string& id) const {
        engine::GameObject* object = Root(root);
        return object ? engine::ui::FindWidget<T>(*object, id) : nullptr;
    }
    // Taps the centre of a shown widget (the press in one frame, the release in the next).
    void Press(engine::ui::Widget* widget) {
        // A failed assertion leaves this helper alone and the calling test goes on, so its later
        // checks may fail as well.
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->IsShown());
        const engine::Vec2 centre = widget->Rect()->ScreenRect().Centre();
        // The widget's y is flipped for the mouse, which counts from the opposite edge: on a
        // screen 720 high, a centre at y 100 is tapped at 620.
        source.SetMousePosition({centre.x, ui->ScreenSize().y - centre.y});
        source.HoldMouseButton(0);
        source.ReleaseMouseButton(0);
        // One frame more than the press and release need, which leaves time for a scene load
        // started by the tap.
        Step(3);
    }
    void PressKey(engine::KeyCode key) {
        source.TapKey(key);
        Step(3);
    }

    scenetest::ScratchPlayerPrefs prefs{"brennicup-national-screens"};
    std::unique_ptr<engine::InputSystem> input;
    std::unique_ptr<engine::ui::UiSystem> ui;
    engine::ScriptedInputSource source;
};

TEST_F(NationalScreens, TheGridHoldsEveryCountryWithItsFlagAndNameAPageAtATime) {
    Open(NationalScenes::HomeCountrySelectIndex);
    auto* menu = Root(NationalScenes::HomeCountrySelectName)->GetComponentInChildren<CountrySelectMenu>();
    ASSERT_NE(menu, nullptr);
    // 143 cells on 8 pages means 18 to 20 flags to a page.
    ASSERT_EQ(menu->Cells().size(), 143u);
    EXPECT_EQ(menu->PageCount(), 8);
    // The widget id uses the short form "russia", while the flag path and the visible name use the
    // full name.
    auto* russia = Find<engine::ui::Button>(NationalScenes::HomeCountrySelectName, "grid/russia");
    ASSERT_NE(russia, nullptr);
    EXPECT_EQ(engine::ui::FindWidget<engine::ui::Image>(russia->gameObject(), "flag")->sprite,
              "Flags2/Russian Federation");
    EXPECT_EQ(engine::ui::FindWidget<engine::ui::Text>(russia->gameObject(), "name")->text, "Russian Federation");
    // Cells of other pages exist but are hidden, so finding a widget does not mean that it can be
    // pressed.
    EXPECT_TRUE(Find(NationalScenes::HomeCountrySelectName, "grid/afghanistan")->IsShown());
    EXPECT_FALSE(russia->IsShown()) << "on a later page";
}

TEST_F(NationalScreens, PressingACountryStoresItsWholeNameAndOpensTheVisitorSelection) {
    Open(NationalScenes::HomeCountrySelectIndex);
    auto* russia = Find(NationalScenes::HomeCountrySelectName, "grid/russia");
    ASSERT_NE(russia, nullptr);
    // The loop turns pages until the flag shows. The limit of eight, one per page, ends it even if
    // the flag never appears, and the press below then fails its own check.
    for (int page = 0; page < 8 && !russia->IsShown(); ++page) Press(Find(NationalScenes::HomeCountrySelectName, "next"));
    Press(russia);
    EXPECT_EQ(PlayerPrefs::GetString("selectedTeam1"), "Russian Federation");
    // Choosing the home side leaves the visitor's key empty until the next screen.
    EXPECT_EQ(PlayerPrefs::GetString("selectedTeam2"), "");
    EXPECT_EQ(ActiveScene(), NationalScenes::VisitorCountrySelectName);
}

TEST_F(NationalScreens, TheVisitorChoiceOpensTheHubOrTheFrontEndWhileThereIsNoHub) {
    struct Case {
        bool hubRegistered;
        const char* expectedScene;
    };
    // The case without a hub has to come first, because a scene registered in the loop stays
    // registered for the rest of the test.
    for (const Case c : {Case{false, "FrontEnd"}, Case{true, "Hub"}}) {
        SCOPED_TRACE(c.expectedScene);
        if (c.hubRegistered) engine::SceneManager::RegisterScene("Hub", 3, [](engine::Scene&) {});
        Open(NationalScenes::VisitorCountrySelectIndex);
        Press(Find(NationalScenes::VisitorCountrySelectName, "grid/albania"));
        EXPECT_EQ(PlayerPrefs::GetString("selectedTeam2"), "Albania");
        EXPECT_EQ(ActiveScene(), c.expectedScene);
    }
}

TEST_F(NationalScreens, TheKeysMoveThroughTheFlagsAndSubmitTheFocusedOne) {
    Open(NationalScenes::HomeCountrySelectIndex);
    // This first key does not move the focus, so it is left out when counting the steps below.
    PressKey(engine::KeyCode::RightArrow); // shows the focus
    ASSERT_NE(ui->Focused(), nullptr);
    // Rows hold six flags: from the first, one down lands on the seventh and one across on the
    // eighth.
    PressKey(engine::KeyCode::DownArrow);
    PressKey(engine::KeyCode::RightArrow);
    // The focus starts on the first flag; a row down and one across is the eighth country.
    EXPECT_EQ(ui->Focused()->id, "countrySelect/grid/australia");
    PressKey(engine::KeyCode::Return);
    EXPECT_EQ(PlayerPrefs::GetString("selectedTeam1"), "Australia");
    EXPECT_EQ(ActiveScene(), NationalScenes::VisitorCountrySelectName);
}

TEST_F(NationalScreens, TheLastChosenCountryOpensOnItsPageWithTheFocus) {
    // The choice is stored before the scene opens, and no key or page button is pressed, so the
    // page and the focus come from the stored name alone.
    PlayerPrefs::SetString("selectedTeam1", "Russian Federation");
    Open(NationalScenes::HomeCountrySelectIndex);
    auto* russia = Find(NationalScenes::HomeCountrySelectName, "grid/russia");
    EXPECT_TRUE(russia->IsShown());
    EXPECT_EQ(ui->Focused(), russia);
}

TEST_F(NationalScreens, EscapeQuitsFromEveryScreen) {
    // Build index 6 is the scores screen.
    for (int index : {NationalScenes::HomeCountrySelectIndex, NationalScenes::VisitorCountrySelectIndex, 6}) {
        SCOPED_TRACE(index);
        // A quit request stays set until it is cleared, so without this the second screen would
        // pass on the first one's request. The check before the key press guards against the same
        // mistake.
        engine::Platform::ClearQuitRequest();
        Open(index);
        EXPECT_FALSE(engine::Platform::QuitRequested());
        PressKey(engine::KeyCode::Escape);
        EXPECT_TRUE(engine::Platform::QuitRequested());
    }
}

TEST_F(NationalScreens, TheScoresScreenShowsTheRecordAndLeadsBackToTheSelection) {
    Open(6);
    // Unused slots still have their text widgets, holding empty strings.
    for (int slot = 0; slot < ResultsRecord::SlotCount; ++slot)
        EXPECT_EQ(Find<engine::ui::Text>("skor", "entry" + std::to_string(slot))->text, "") << slot;
    EXPECT_EQ(Find<engine::ui::Text>("skor", "title")->text, " - SCORES - ");
    EXPECT_EQ(Find<engine::ui::Button>("skor", "selectTeams")->label, "SELECT TEAMS");

    ASSERT_TRUE(ResultsRecord::Write("Brazil   2-1   Chad", "2024-01-01 01:00:00 PM"));
    // The scene is opened again so that the screen is filled from the record just written. Result
    // and time are joined by three spaces, and a single write fills the first slot alone.
    Open(6);
    EXPECT_EQ(Find<engine::ui::Text>("skor", "entry0")->text, "Brazil   2-1   Chad   2024-01-01 01:00:00 PM");
    EXPECT_EQ(Find<engine::ui::Text>("skor", "entry1")->text, "");

    Press(Find("skor", "selectTeams"));
    EXPECT_EQ(ActiveScene(), NationalScenes::HomeCountrySelectName);
}

} // namespace

namespace {

TEST(FlagSprites, EveryCountryIsASpriteNamedAfterItsFlagPath) {
    // The sprite registry is shared by the whole program, so it is emptied before the test, to
    // count just what is registered here, and again at the end.
    engine::ui::Sprites::Clear();
    const auto countries = LoadDataFolder().countries;
    national::RegisterFlagSprites(countries);
    for (const national::Country& country : countries->All()) {
        const engine::Image* flag = engine::ui::Sprites::Find("Flags2/" + country.name);
        ASSERT_NE(flag, nullptr) << country.name;
        // Half the 320×240 picture: as large as a screen shows a flag.
        EXPECT_EQ(flag->width, 160) << country.name;
        EXPECT_EQ(flag->height, 120) << country.name;
    }
    EXPECT_EQ(engine::ui::Sprites::Find("Flags2/Atlantis"), nullptr);
    EXPECT_EQ(engine::ui::Sprites::Find("Flags2/"), nullptr) << "an unchosen country draws nothing";
    engine::ui::Sprites::Clear();
}

// The match-info screen's cards: the chosen countries' names and flags, the teams' own without them.
TEST(MatchInfoCards, ShowTheChosenCountriesOrElseTheTeams) {
    // Declared before the menus, so the scratch preferences are in place when the menus are built
    // and outlast them.
    scenetest::ScratchPlayerPrefs prefs{"brennicup-match-info-cards"};
    menutest::MenuHarness menus;
    // The id must name a text widget here and an image in the next helper, as the cast result is
    // used directly.
    auto text = [&](const char* id) { return dynamic_cast<engine::ui::Text*>(menus.Find(id))->text; };
    auto sprite = [&](const char* id) { return dynamic_cast<engine::ui::Image*>(menus.Find(id))->sprite; };

    menus.Show("matchInfo");
    EXPECT_NE(text("preMatch/info/user/name"), "");
    // A reverse search from position 0 can match at the very start alone, so npos means the badge
    // path does not begin with the flag folder.
    EXPECT_EQ(sprite("preMatch/info/user/badge").rfind("Flags2/", 0), std::string::npos);

    PlayerPrefs::SetString("selectedTeam1", "Russian Federation");
    PlayerPrefs::SetString("selectedTeam2", "Chad");
    // Showing the screen again makes the cards take up the new choices: the first key fills the
    // user's card and the second the cpu's.
    menus.Show("matchInfo");
    EXPECT_EQ(text("preMatch/info/user/name"), "Russian Federation");
    EXPECT_EQ(sprite("preMatch/info/user/badge"), "Flags2/Russian Federation");
    EXPECT_EQ(text("preMatch/info/cpu/name"), "Chad");
    EXPECT_EQ(sprite("preMatch/info/cpu/badge"), "Flags2/Chad");
}

} // namespace
