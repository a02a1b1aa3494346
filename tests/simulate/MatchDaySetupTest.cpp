// The match day's set-up: in-game team records from the chosen teams, kits, tactics and formations,
// the difficulty rows, and the order in which the kits reach the preference store.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/data/Formation.h"
#include "game/data/InGameKitDto.h"
#include "game/data/InGameTeamDto.h"
#include "game/data/MatchDifficulty.h"
#include "game/data/MatchSettingsDto.h"
#include "game/data/files/DataFolder.h"
#include "game/matchday/MatchDaySetup.h"
#include "game/matchday/ScratchPreferenceStore.h"
#include "scenes/FormationTemplates.h"

namespace {

// Builds match records from the loaded tables and compares them with the rows they should have
// come from. SetUp resets the runtime, makes a scene and loads the tables; the tests then vary
// their choices or the tables and call BuildRecords or BuildTeam. Expected values are mostly
// looked up in the same data, so they follow the tables when those change. Kit tests also read
// PlayerPrefs, because building a team leaves its kit there as well as in the returned record.
class MatchDaySetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::SceneManager::CreateScene("Test");
        preferences = std::make_unique<ScratchPreferenceStore>();
        data = LoadDataFolder();
        // The tests index teams 0 and 1 without a check of their own. A fatal failure here makes
        // GoogleTest skip the test body, though TearDown still runs.
        ASSERT_GE(data.teams.size(), 2u);
    }
    // Undoes SetUp in reverse: the preference store goes while the runtime it was created under is
    // still as the test left it.
    void TearDown() override {
        preferences.reset();
        engine::Runtime::Reset();
    }

    // A side's formation root holding the templates of the formation table.
    engine::Transform& FormationRoot(const std::string& name) {
        engine::Transform& root = engine::GameObject::Create(name)->transform();
        FormationTemplates::Create(root, data.formations);
        return root;
    }

    // Loaded again for each test, so a test may change rows in place, as the formation test does.
    GameData data;
    // Held by pointer so that TearDown can end it before the runtime is reset; a plain member
    // would last until the fixture's destructor.
    std::unique_ptr<ScratchPreferenceStore> preferences;
};

// The teams and the kit indices (5 and 2) all differ between the sides, so swapped teams, kits or
// storing order would show up as a mismatch.
TEST_F(MatchDaySetupTest, TheComputersTeamIsTheAwaySideAndItsKitIsStoredFirst) {
    MatchDayChoices choices;
    choices.userTeamIndex = 0;
    choices.cpuTeamIndex = 1;
    choices.userKitIndex = 2;
    choices.cpuKitIndex = 5;
    const MatchDayRecords records = MatchDaySetup::BuildRecords(data, choices, nullptr, nullptr);

    ASSERT_TRUE(records.awayTeam && records.homeTeam);
    EXPECT_EQ(records.awayTeam->Name(), data.teams[1]->Name());
    EXPECT_EQ(records.homeTeam->Name(), data.teams[0]->Name());
    EXPECT_EQ(records.awayTeam->Kit()->InFieldPlayerKit(), data.teams[1]->Kits()[5]->InFieldPlayerKit());
    EXPECT_EQ(records.homeTeam->Kit()->InFieldPlayerKit(), data.teams[0]->Kits()[2]->InFieldPlayerKit());
    EXPECT_EQ(engine::PlayerPrefs::GetString(InGameKitDto::FirstKitKey), data.teams[1]->Kits()[5]->InFieldPlayerKit());
    EXPECT_EQ(engine::PlayerPrefs::GetString(InGameKitDto::SecondKitKey), data.teams[0]->Kits()[2]->InFieldPlayerKit());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(InGameKitDto::CounterKey), 0) << "two kits bring the counter back round";
}

TEST_F(MatchDaySetupTest, TacticsAndDifficultyRowsAreTheTablesOwnRecords) {
    for (MatchDifficultyEnum difficulty :
         {MatchDifficultyEnum::Easy, MatchDifficultyEnum::Normal, MatchDifficultyEnum::Hard}) {
        SCOPED_TRACE(EnumName(difficulty));
        MatchDayChoices choices;
        choices.difficulty = difficulty;
        choices.halfLength = 4.0f;
        const MatchDayRecords records = MatchDaySetup::BuildRecords(data, choices, nullptr, nullptr);

        // The row is found by its type, not its position, so the order of the table does not
        // matter. It stays null when no row matches, which the assertion below catches before it
        // is used.
        std::shared_ptr<MatchDifficulty> row;
        for (const auto& r : data.matchDifficulties)
            if (r->MatchDifficultyType() == difficulty) row = r;
        ASSERT_TRUE(row);
        EXPECT_EQ(records.cpuParams, row->MatchDifficultyCPUTeamParams());
        EXPECT_EQ(records.userParams, row->MatchDifficultyUserTeamParams());
        ASSERT_TRUE(records.settings);
        EXPECT_EQ(records.settings->MatchDifficulty(), difficulty);
        EXPECT_FLOAT_EQ(records.settings->HalfLength(), 4.0f);

        const TeamDto& cpuTeam = *data.teams[static_cast<std::size_t>(choices.cpuTeamIndex)];
        ASSERT_TRUE(records.awayTeam->AttackTactic() && records.awayTeam->DefendTactic());
        EXPECT_EQ(records.awayTeam->AttackTactic()->AttackType(), cpuTeam.AttackType());
        EXPECT_EQ(records.awayTeam->DefendTactic()->DefendType(), cpuTeam.DefenceType());
        // The checks above compare only the tactic's type; this one compares the tactic itself
        // with what the lookup returns.
        EXPECT_EQ(records.awayTeam->AttackTactic(), MatchDaySetup::GetTeamAttackTactic(data, cpuTeam.AttackType()));
    }
}

// Both roots hold the same set of templates, so one taken from the wrong root would still have the
// right type. Comparing with what Find returns for each root tells them apart, and the two
// formations differ so that swapped sides fail too.
TEST_F(MatchDaySetupTest, EachSideGetsTheTemplateOfItsFormationTypeFromItsOwnRoot) {
    data.teams[0]->SetFormationType(FormationTypeEnum::FourThreeThree);
    data.teams[1]->SetFormationType(FormationTypeEnum::FourFourTwo);
    engine::Transform& away = FormationRoot("AwayFormations");
    engine::Transform& home = FormationRoot("HomeFormations");

    const MatchDayRecords records = MatchDaySetup::BuildRecords(data, MatchDayChoices{}, &away, &home);

    EXPECT_EQ(records.awayTeam->Formation(), FormationTemplates::Find(away, FormationTypeEnum::FourFourTwo));
    EXPECT_EQ(records.homeTeam->Formation(), FormationTemplates::Find(home, FormationTypeEnum::FourThreeThree));
    // Two null results would satisfy the equality checks above, so this makes sure that a template
    // was really found before it is read.
    ASSERT_NE(records.homeTeam->Formation(), nullptr);
    EXPECT_EQ(records.homeTeam->Formation()->FormationType(), FormationTypeEnum::FourThreeThree);
}

// Indices past the end and below zero both wrap. The C++ remainder of -1 is -1, so the negative
// case needs more than a plain % in the code under test.
TEST_F(MatchDaySetupTest, KitIndicesWrapRoundTheTeamsKits) {
    const int kitCount = static_cast<int>(data.teams[1]->Kits().size());
    struct Case {
        int index;
        int expected;
    };
    // With eight kits, for example, index 8 gives kit 0, 9 gives kit 1 and -1 gives kit 7.
    const Case cases[] = {{kitCount, 0}, {kitCount + 1, 1}, {-1, kitCount - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const auto team = MatchDaySetup::BuildTeam(data, data.teams[1], c.index, nullptr);
        EXPECT_EQ(team->Kit()->InFieldPlayerKit(),
                  data.teams[1]->Kits()[static_cast<std::size_t>(c.expected)]->InFieldPlayerKit());
    }
}

// Refusal must come before the first write, since a kit stored for a match that never starts would
// leave the preferences half changed.
TEST_F(MatchDaySetupTest, AChoiceTheTablesCannotMeetIsRefusedBeforeAnyKitIsStored) {
    struct Case {
        const char* name;
        std::function<void(GameData&, MatchDayChoices&)> spoil;
        const char* mentions;
    };
    const Case cases[] = {
        {"computer's team past the table", [](GameData& d, MatchDayChoices& c) { c.cpuTeamIndex = 99; }, "99"},
        {"user's team below zero", [](GameData& d, MatchDayChoices& c) { c.userTeamIndex = -1; }, "user's"},
        {"team without kits", [](GameData& d, MatchDayChoices&) { d.teams[0]->Kits().clear(); }, "no kits"},
        {"no attack tactic", [](GameData& d, MatchDayChoices&) { d.attackTactics.clear(); }, "attack tactic"},
        {"no defence tactic", [](GameData& d, MatchDayChoices&) { d.defendTactics.clear(); }, "defence tactic"},
        {"no difficulty row", [](GameData& d, MatchDayChoices&) { d.matchDifficulties.clear(); }, "difficulty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case loads its own tables because several of them empty a table, which would
        // otherwise spoil the cases after it.
        GameData spoilt = LoadDataFolder();
        MatchDayChoices choices;
        c.spoil(spoilt, choices);
        engine::PlayerPrefs::DeleteAll();
        try {
            MatchDaySetup::BuildRecords(spoilt, choices, nullptr, nullptr);
            // This failure is not fatal, so the key checks below still run and the remaining cases
            // are still tried.
            ADD_FAILURE() << "the choice was accepted";
        } catch (const MatchDayError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << "one line";
        }
        // Presence is tested rather than value: the counter returns to 0 after two kits, so
        // reading 0 would not show whether anything had been stored.
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(InGameKitDto::CounterKey));
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(InGameKitDto::FirstKitKey));
    }
}

} // namespace
