/*
 * These tests check how stored records turn into the records a match uses, and which values new
 * records start with. Building an in-game kit also writes to PlayerPrefs: the texture goes under
 * "kit1" or "kit2", and the counter "kitIslem" decides which. Tests that build kits therefore run
 * on a preference file of their own. The helpers at the top fill records with distinct values, so
 * a field copied into the wrong place shows up in a comparison.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "game/data/FormationManager.h"
#include "game/data/InGameTeamDto.h"
#include "game/data/MatchDifficultyTeamParam.h"
#include "game/data/SettingsDto.h"

using engine::PlayerPrefs;

namespace {

// Derives the other texts from the texture so that each can be told apart: "BlueKit" gives the
// name "BlueKit kit" and the goalkeeper kit "GoalKeeperBlueKit". The plain texture is the one that
// ends up in the preferences.
std::shared_ptr<KitDto> Kit(const std::string& texture) {
    auto kit = std::make_shared<KitDto>();
    kit->SetName(texture + " kit");
    kit->SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    kit->SetGoalKeeperKit("GoalKeeper" + texture);
    kit->SetInFieldPlayerKit(texture);
    return kit;
}

// Each rating has its own hundredths and the id as its whole part, so neither swapped fields nor
// swapped players go unnoticed. Player 7 has accuracy 7.10, dive speed 7.11 and kit number "8",
// and cannot join corner kicks because 7 is odd.
std::shared_ptr<PlayerDto> Player(int id) {
    auto player = std::make_shared<PlayerDto>();
    player->SetId(id);
    player->SetCanJoinCornerKick(id % 2 == 0);
    player->SetAccuracy(0.10f + id);
    player->SetDiveSpeed(0.11f + id);
    player->SetGoalKeeping(0.12f + id);
    player->SetJumpDistance(0.13f + id);
    player->SetJumpHeight(0.14f + id);
    player->SetPower(0.15f + id);
    player->SetReach(0.16f + id);
    player->SetSpeed(0.17f + id);
    player->SetTackling(0.18f + id);
    player->SetFirstname("First" + std::to_string(id));
    player->SetLastname("Last" + std::to_string(id));
    player->SetKitName("Kit" + std::to_string(id));
    player->SetKitNumber(std::to_string(id + 1));
    // The remainder keeps the cast value between 0 and 26 however large the id grows.
    player->SetPlayerPosition(static_cast<PlayerPositionEnum>(id % 27));
    return player;
}

// The four set-piece takers are all different, so a mix-up of left and right or of corner and
// throw-in fails. There is always exactly one kit, which lets tests use Kits()[0], and the players
// get the ids 0 to players - 1.
std::shared_ptr<TeamDto> Team(int players) {
    auto team = std::make_shared<TeamDto>();
    team->SetName("Team001");
    team->SetShortName("T1");
    team->SetIcon("TeamIcon001");
    team->SetLeftSideCornerKickTaker(5);
    team->SetLeftSideThrowInTake(1);
    team->SetRightSideCornerKickTaker(8);
    team->SetRightSideThrowInTake(4);
    team->Kits().push_back(Kit("BlueKit"));
    for (int i = 0; i < players; ++i) team->Players().push_back(Player(i));
    return team;
}

// Exact float comparison is right here because the ratings are copied and not recalculated. Names
// are left out, since this also checks substitutes, which carry none.
void ExpectSameRatings(const PlayerDto& source, const InGamePlayerDto& copy) {
    EXPECT_EQ(copy.Accuracy(), source.Accuracy());
    EXPECT_EQ(copy.DiveSpeed(), source.DiveSpeed());
    EXPECT_EQ(copy.GoalKeeping(), source.GoalKeeping());
    // The one rating that changes its name on the way: the stored jump distance becomes the
    // in-game dive distance.
    EXPECT_EQ(copy.DiveDistance(), source.JumpDistance());
    EXPECT_EQ(copy.JumpHeight(), source.JumpHeight());
    EXPECT_EQ(copy.Power(), source.Power());
    EXPECT_EQ(copy.Reach(), source.Reach());
    EXPECT_EQ(copy.Speed(), source.Speed());
    EXPECT_EQ(copy.Tackling(), source.Tackling());
    EXPECT_EQ(copy.CanJoinCornerKick(), source.CanJoinCornerKick());
}

// A preference store of the test's own, starting empty.
class KitStore : public ::testing::Test {
protected:
    // The switch to the test's file must come first; otherwise DeleteAll would wipe whichever
    // store was in use before.
    void SetUp() override {
        PlayerPrefs::UseFile((folder.path() / "prefs.json").string());
        PlayerPrefs::DeleteAll();
    }
    // The reverse order of SetUp: the test's entries are deleted while its file is still selected,
    // and the store moves off that file before the temporary folder goes away.
    void TearDown() override {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::UseFile("");
    }
    TempFolder folder;
};

} // namespace

TEST_F(KitStore, TwoTeamsInARowGoToKit1ThenKit2AndTheCounterReturnsToZero) {
    // The order of construction decides the slot. With the counter at 0, this kit is stored as
    // kit1 and the counter becomes 1. The next kit finds 1, is stored as kit2 and sets the counter
    // back to 0. The count member holds the value after the step.
    const InGameKitDto cpuKit(*Kit("RedKit"));
    EXPECT_EQ(cpuKit.count, 1);
    const InGameKitDto userKit(*Kit("BlueKit"));
    EXPECT_EQ(userKit.count, 0);
    EXPECT_EQ(PlayerPrefs::GetString("kit1"), "RedKit");
    EXPECT_EQ(PlayerPrefs::GetString("kit2"), "BlueKit");
    EXPECT_EQ(PlayerPrefs::GetInt("kitIslem"), 0);
}

TEST_F(KitStore, ASingleTeamLeavesTheCounterAtOneSoTheNextKitGoesToKit2) {
    // Built without a partner, so the counter stays at 1 in the preferences after the constructor
    // has finished. The next kit then fills kit2 and leaves kit1 as it was.
    const InGameKitDto only(*Kit("GreenKit"));
    EXPECT_EQ(PlayerPrefs::GetInt("kitIslem"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("kit1"), "GreenKit");
    EXPECT_FALSE(PlayerPrefs::HasKey("kit2"));

    const InGameKitDto next(*Kit("LilaKit"));
    EXPECT_EQ(PlayerPrefs::GetString("kit2"), "LilaKit");
    EXPECT_EQ(PlayerPrefs::GetString("kit1"), "GreenKit");
    EXPECT_EQ(PlayerPrefs::GetInt("kitIslem"), 0);
}

TEST_F(KitStore, ADamagedCounterStartsOver) {
    // One value above and one below the normal 0 and 1. Both are treated like the second step: the
    // kit goes to kit2 and the counter returns to 0, so a bad value lasts for one kit at most.
    for (const int stored : {5, -3}) {
        PlayerPrefs::SetInt("kitIslem", stored);
        const InGameKitDto kit(*Kit("GreyKit"));
        EXPECT_EQ(PlayerPrefs::GetString("kit2"), "GreyKit") << stored;
        EXPECT_EQ(PlayerPrefs::GetInt("kitIslem"), 0) << stored;
    }
}

TEST_F(KitStore, InGameTeamCopiesTheTeamAndKeepsTheResolvedObjects) {
    // A Formation is a scene component, so this test needs a runtime and a scene on top of the
    // preference store.
    engine::Runtime::Reset();
    engine::SceneManager::CreateScene("Test");
    auto* manager = engine::GameObject::Create("FormationManager")->AddComponent<FormationManager>();
    FormationTemplate shape;
    shape.name = "4-4-2";
    manager->LoadTemplates({shape});

    const auto team = Team(16);
    auto attack = std::make_shared<AttackTactic>();
    auto defend = std::make_shared<DefendTactic>();
    Formation* formation = manager->GetFormation(FormationTypeEnum::FourFourTwo);
    // This constructor also builds the in-game kit, which is why "kit1" holds "BlueKit"
    // afterwards.
    const InGameTeamDto inGame(attack, defend, formation, team->Kits()[0], team);

    EXPECT_EQ(inGame.LeftSideCornerKickTaker(), 5);
    EXPECT_EQ(inGame.LeftSideThrowInTake(), 1);
    EXPECT_EQ(inGame.RightSideCornerKickTaker(), 8);
    EXPECT_EQ(inGame.RightSideThrowInTake(), 4);
    EXPECT_EQ(inGame.Name(), "Team001");
    EXPECT_EQ(inGame.ShortName(), "T1");
    EXPECT_EQ(inGame.Icon(), "TeamIcon001");
    // Comparing the pointers shows that the tactics and the formation are the same objects that
    // were passed in, whereas the kit and the players are turned into in-game records.
    EXPECT_EQ(inGame.AttackTactic(), attack);
    EXPECT_EQ(inGame.DefendTactic(), defend);
    EXPECT_EQ(inGame.Formation(), formation);
    ASSERT_NE(inGame.Kit(), nullptr);
    EXPECT_EQ(inGame.Kit()->InFieldPlayerKit(), "BlueKit");
    EXPECT_EQ(inGame.Kit()->GoalKeeperKit(), "GoalKeeperBlueKit");
    EXPECT_EQ(inGame.Kit()->Color(), (engine::Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(PlayerPrefs::GetString("kit1"), "BlueKit");

    // The sizes must match before the loop pairs players by index.
    ASSERT_EQ(inGame.Players().size(), 16u);
    for (std::size_t i = 0; i < inGame.Players().size(); ++i) {
        // Adds the player's index to failures, including those raised inside ExpectSameRatings,
        // which could not be traced to a player otherwise.
        SCOPED_TRACE(i);
        const PlayerDto& source = *team->Players()[i];
        const InGamePlayerDto& copy = *inGame.Players()[i];
        ExpectSameRatings(source, copy);
        EXPECT_EQ(copy.Firstname(), source.Firstname());
        EXPECT_EQ(copy.Lastname(), source.Lastname());
        EXPECT_EQ(copy.KitName(), source.KitName());
        EXPECT_EQ(copy.KitNumber(), source.KitNumber());
    }
    engine::Runtime::Reset();
}

TEST_F(KitStore, InGameTeamWithoutTeamOrKitIsAClearError) {
    const auto team = Team(11);
    // This call passes a valid kit with no team. As the counter still reads 0 at the end, the team
    // is checked before the kit is recorded.
    EXPECT_THROW(InGameTeamDto(nullptr, nullptr, nullptr, team->Kits()[0], nullptr), std::invalid_argument);
    EXPECT_THROW(InGameTeamDto(nullptr, nullptr, nullptr, nullptr, team), std::invalid_argument);
    EXPECT_EQ(PlayerPrefs::GetInt("kitIslem"), 0); // nothing was recorded
}

TEST(RecordCopies, PlayerCopyHasEveryField) {
    const auto source = Player(7);
    const PlayerDto copy(*source);
    EXPECT_EQ(copy, *source);
    // Literal values back up the comparison above, which sees only the fields that the equality
    // operator looks at. Player 7 has position 7, RWB here, and kit number 7 + 1.
    EXPECT_EQ(copy.Id(), 7);
    EXPECT_EQ(copy.PlayerPosition(), PlayerPositionEnum::RWB);
    EXPECT_EQ(copy.KitNumber(), "8");
}

TEST(RecordCopies, MatchSettingsCopyHasEveryFieldAndStaysSeparate) {
    MatchSettingsDto source(true, 5.0f, MatchDifficultyEnum::Normal);
    MatchSettingsDto copy(source);
    EXPECT_EQ(copy, source);
    // Changes the copy after copying; the source must keep its 5 minutes of half length, which
    // shows that the two share no state.
    copy.SetHalfLength(3.0f);
    EXPECT_EQ(source.HalfLength(), 5.0f);
}

TEST(RecordCopies, SubstitutesCarryRatingsWithoutNames) {
    const auto source = Player(12);
    // Id 12 is even, so the corner-kick flag is true and a flag that was not copied would be
    // noticed if it defaults to false.
    const auto substitute = InGamePlayerDto::RatingsOf(*source);
    ExpectSameRatings(*source, substitute);
    EXPECT_TRUE(substitute.Firstname().empty());
    EXPECT_TRUE(substitute.KitName().empty());
}

TEST(RecordDefaults, DifficultyParametersStartFromTheTable) {
    const MatchDifficultyTeamParam p;
    // Runs parallel to the array below, so both must keep the same order and length. Index 13, for
    // example, is the dive distance with 1, and index 19 the speed with 3.5. A failure names the
    // index, to be counted off in both lists.
    const float expected[] = {0.5f, 0.5f, 15, 5, 30, 3, 1, 5, 1, 15, 15, 15, 30, 1, 4, 4, 0.5f, 30, 0.5f, 3.5f};
    const float actual[] = {p.AiUpdateFrequency(), p.TightPressFrequency(), p.DistancePassMax(), p.DistancePassMin(),
                            p.DistanceShotValidMax(), p.DistanceTendGoal(), p.DistanceThreatMax(),
                            p.DistanceThreatMin(), p.DistanceThreatTrack(), p.DistanceWonderMax(),
                            p.VelocityLongPassArrive(), p.VelocityShortPassArrive(), p.VelocityShotArrive(),
                            p.DiveDistance(), p.DiveSpeed(), p.JogSpeed(), p.JumpHeight(), p.Power(), p.Reach(),
                            p.Speed()};
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(actual[i], expected[i]) << "field " << i;
}

TEST(RecordDefaults, TacticsStartFromTheTable) {
    // The expected defaults are halves and whole numbers, which floats hold exactly, so no
    // tolerance is needed.
    const AttackTactic attack;
    EXPECT_EQ(attack.AttackType(), AttackTypeEnum::Fast);
    EXPECT_EQ(attack.ForwardRunProbability(), 0.5f);
    EXPECT_EQ(attack.LongBallProbability(), 0.5f);
    EXPECT_EQ(attack.PushAheadRatio(), 1.0f);
    EXPECT_EQ(attack.PushForwardFrequency(), 0.5f);
    EXPECT_EQ(attack.TransistIntoAttackSpeed(), 0.5f);
    EXPECT_EQ(attack.ShortPassRange().Min, 5.0f);
    EXPECT_EQ(attack.ShortPassRange().Max, 9.0f);
    // The fuller play is the tables' to switch on; a tactic made in code plays the plain rules.
    EXPECT_FALSE(attack.SupportInOpenPlay());
    EXPECT_EQ(attack.LongShotProbability(), 0.0f);
    const DefendTactic defend;
    EXPECT_FALSE(defend.MarkInOpenPlay());
    EXPECT_FALSE(defend.KeeperDivesAndParries());
    EXPECT_EQ(defend.DefendType(), DefenceTypeEnum::Deep);
    EXPECT_EQ(defend.PushBackRatio(), 1.0f);
    EXPECT_EQ(defend.TightPressFrequency(), 0.5f);
    EXPECT_EQ(defend.TransistIntoDefendSpeed(), 0.5f);
}

TEST(RecordDefaults, MissingSettingsPartsAreFilledFromTheDefaults) {
    const SettingsDto defaults(std::make_shared<MatchSettingsDto>(true, 3.0f, MatchDifficultyEnum::Normal),
                               std::make_shared<SoundSettingsDto>(true, 0.6f, 0.8f));
    // Differs from the default sound settings in every value, so overwriting it by mistake would
    // be visible.
    auto ownSound = std::make_shared<SoundSettingsDto>(false, 0.1f, 0.2f);
    SettingsDto read(nullptr, ownSound);
    read.FillMissingFrom(defaults);
    ASSERT_NE(read.MatchSettings(), nullptr);
    EXPECT_EQ(*read.MatchSettings(), *defaults.MatchSettings());
    EXPECT_NE(read.MatchSettings(), defaults.MatchSettings()); // a copy: editing it leaves the defaults alone
    // Compares pointers: a part that is present stays the very same object, and only the null part
    // is filled.
    EXPECT_EQ(read.SoundSettings(), ownSound);
}
