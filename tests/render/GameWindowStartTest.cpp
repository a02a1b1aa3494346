// What the window needs before it opens: the scene the command line names, and the kit choices the
// match's players read when they are made.
#include <gtest/gtest.h>

#include "app/GameWindow.h"
#include "app/GameWindowMatchDay.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/data/InGameKitDto.h"
#include "game/render/MatchHud.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/management/MatchManager.h"
#include "match/management/states/matchon/ExhaustHalf.h"
#include "scenes/GameSetup.h"
#include "support/MatchHarness.h"

namespace {

// One request as the command line would give it, with the scene it must resolve to or the text its
// refusal must contain.
struct SceneCase {
    const char* requested;
    const char* resolved; // empty: refused
    const char* errorMentions;
};

class SceneNameTest : public ::testing::TestWithParam<SceneCase> {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::SceneManager::ClearRegistry();
        // The indices have gaps and are not registered in order, so a number has to be matched
        // against the registered index and not against a position in the list. The builders do
        // nothing, since the tests only resolve names.
        engine::SceneManager::RegisterScene("GameOnScene", 7, [](engine::Scene&) {});
        engine::SceneManager::RegisterScene("Demo", 8, [](engine::Scene&) {});
        engine::SceneManager::RegisterScene("FrontEnd", 4, [](engine::Scene&) {});
        engine::SceneManager::RegisterScene("Entry", 0, [](engine::Scene&) {});
    }
    void TearDown() override { engine::SceneManager::ClearRegistry(); }
};

TEST_P(SceneNameTest, NamesAndBuildIndicesResolveAndAnythingElseIsOneClearLine) {
    std::string error;
    const std::string scene = app::ResolveSceneName(GetParam().requested, error);
    EXPECT_EQ(scene, GetParam().resolved);
    // The message is checked for refused requests only: it must quote what was asked for and
    // contain no line break.
    if (scene.empty()) {
        EXPECT_NE(error.find(GetParam().errorMentions), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

// "7" resolves through its build index to GameOnScene, while "3" is a valid number that no scene
// has. "99999999999" does not fit a 32-bit int, whose largest value is 2147483647, and must be
// refused with its digits intact. "gameonscene" shows that case matters.
INSTANTIATE_TEST_SUITE_P(Requests, SceneNameTest,
                         ::testing::Values(SceneCase{"GameOnScene", "GameOnScene", ""},
                                           SceneCase{"Demo", "Demo", ""}, SceneCase{"7", "GameOnScene", ""},
                                           SceneCase{"", "Entry", ""}, SceneCase{"4", "FrontEnd", ""},
                                           SceneCase{"FrontEnd", "FrontEnd", ""}, SceneCase{"0", "Entry", ""},
                                           SceneCase{"Nowhere", "", "'Nowhere'"},
                                           SceneCase{"3", "", "build index 3"},
                                           SceneCase{"99999999999", "", "99999999999"},
                                           SceneCase{"gameonscene", "", "'gameonscene'"}));

// The players take their shirt tints from the store when they are made, before the match is set up:
// the window stores the kit choices first, as the kit screens would have.
TEST(GameWindowMatchDayTest, TheKitChoicesAreStoredBeforeThePlayersAreMade) {
    matchtest::MatchHarness harness;
    engine::PlayerPrefs::SetString(InGameKitDto::FirstKitKey, "");
    engine::PlayerPrefs::SetString(InGameKitDto::SecondKitKey, "");
    engine::PlayerPrefs::SetInt(InGameKitDto::CounterKey, 1);
    MatchHud hud;
    app::GameWindowMatchDay matchDay(hud, true);
    matchDay.StoreKitChoices(GameSetup::Data());
    EXPECT_EQ(engine::PlayerPrefs::GetString(InGameKitDto::FirstKitKey), "RedKit");
    EXPECT_EQ(engine::PlayerPrefs::GetString(InGameKitDto::SecondKitKey), "BlueKit");

    // Loading comes after the choices are stored, so the players it brings in read the names just
    // written.
    harness.Load();
    harness.Step();
    matchDay.Begin(GameSetup::Data());
    // Building the match's kits stores the same names again, the computer's first.
    EXPECT_EQ(engine::PlayerPrefs::GetString(InGameKitDto::FirstKitKey), "RedKit");
    EXPECT_EQ(engine::PlayerPrefs::GetString(InGameKitDto::SecondKitKey), "BlueKit");
    // The first key belongs to side 1 and the second to side 0, and each side carries its name in
    // a different field.
    for (const Player* p : harness.players(1)) EXPECT_EQ(p->renkRakip, "RedKit");
    for (const Player* p : harness.players(0)) EXPECT_EQ(p->renkEv, "BlueKit");
    EXPECT_TRUE(hud.radarOn());
}

// Spectating, the match starts by itself and goes on through half time without anybody touching.
TEST(GameWindowMatchDayTest, SpectatingTheMatchStartsAndGoesOnByItself) {
    matchtest::MatchHarness harness;
    MatchHud hud;
    app::GameWindowMatchDay matchDay(hud, true);
    harness.Step();
    matchDay.Begin(GameSetup::Data());
    bool played = false;
    // The limit of 2400 frames turns a match that never kicks off into a failure instead of an
    // endless loop.
    for (int frame = 0; frame < 60 * 40 && !played; ++frame) {
        harness.Step();
        // The match day takes its turn after each step; nothing in this loop stands in for a
        // user's touch.
        matchDay.AfterFrame();
        // Any move away from the centre spot along the ground counts as play. Height is left out,
        // so a ball that merely rises or settles on the spot does not count.
        played = harness.ball().Position().z != 0.0f || harness.ball().Position().x != 0.0f;
    }
    EXPECT_TRUE(played) << "the ball was kicked off";
    EXPECT_TRUE(hud.prompt().empty());
}

// At full time the display shows the match's figures, as the statistics counted them.
TEST(GameWindowMatchDayTest, FullTimeShowsTheMatchFigures) {
    matchtest::MatchHarness harness;
    MatchHud hud;
    app::GameWindowMatchDay matchDay(hud, true);
    harness.Step();
    matchDay.Begin(GameSetup::Data());
    // The pointer is dereferenced for the expected rows at the end, so the test stops here if
    // Begin left it null.
    ASSERT_NE(matchDay.statistics(), nullptr);
    bool panelDuringPlay = false;
    // Ends on the first frame that shows figures, or after 24000 frames if none ever appear.
    for (int frame = 0; frame < 60 * 400 && hud.statistics().empty(); ++frame) {
        harness.Step();
        matchDay.AfterFrame();
        // The loop stops once the panel is filled, so this looks at the very frame on which it
        // first appears. If the manager is still in ExhaustHalf then, the figures came too early.
        if (!hud.statistics().empty() && harness.manager().IsInState<matchstates::ExhaustHalf>()) panelDuringPlay = true;
    }
    EXPECT_FALSE(panelDuringPlay);
    ASSERT_FALSE(hud.statistics().empty()) << harness.manager().CurrentStateName();
    EXPECT_EQ(hud.prompt().empty(), false);
    // The expected rows come from the same statistics object, so this proves that the display
    // shows what was counted, not that the counting is right.
    const std::vector<StatisticsPanelRow> expected = StatisticsPanelRows(matchDay.statistics()->Figures());
    // The sizes must agree before the loop, which indexes both lists with the same counter.
    ASSERT_EQ(hud.statistics().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(hud.statistics()[i].home, expected[i].home) << expected[i].labelKey;
        EXPECT_EQ(hud.statistics()[i].away, expected[i].away) << expected[i].labelKey;
    }
}

} // namespace
