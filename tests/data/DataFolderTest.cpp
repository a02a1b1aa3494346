/*
 * Checks the game's data files and the messages given when they are wrong. The first half loads
 * the shipped folder once and tests that its teams, tactics, difficulties, formations and settings
 * fit together. The second half copies that folder for each test, damages one file at a time and
 * expects a single line with the file's path, the place in it and the problem. Damage is done
 * either to the parsed JSON or to the raw text, and loops put the file back after each case so
 * that problems never mix.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "app/CommandLine.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/data/DataManager.h"
#include "game/data/FormationManager.h"
#include "game/data/files/DataFolder.h"

namespace fs = std::filesystem;
using nlohmann::json;

// ---- the shipped folder ---------------------------------------------------------------------------

class ShippedData : public ::testing::Test {
protected:
    // Loaded once for the suite, because the tests only read it. Anything that changed it would
    // leak into the tests that follow.
    static void SetUpTestSuite() { data = std::make_unique<GameData>(LoadDataFolder()); }
    // Freed here and not at program exit, so the tables do not outlive the suite.
    static void TearDownTestSuite() { data.reset(); }
    static inline std::unique_ptr<GameData> data;
};

TEST_F(ShippedData, HasTheTwoTeamsTheNationalLayerRenames) {
    // Stops the test before the indexing below if a team is missing. The order counts as well as
    // the names.
    ASSERT_GE(data->teams.size(), 2u);
    EXPECT_EQ(data->teams[0]->Name(), "Team001");
    EXPECT_EQ(data->teams[0]->ShortName(), "T1");
    EXPECT_EQ(data->teams[1]->Name(), "Team002");
    EXPECT_EQ(data->teams[1]->ShortName(), "T2");
}

TEST_F(ShippedData, EveryTeamCanWearAllEightKitsAndFieldsAFullSquad) {
    const std::set<std::string> eight = {"BlueKit", "RedKit", "YellowKit", "GreenKit",
                                         "GreyKit", "OrangeKit", "MaroonKit", "LilaKit"};
    for (const auto& team : data->teams) {
        SCOPED_TRACE(team->Name());
        std::set<std::string> textures;
        for (const auto& kit : team->Kits()) textures.insert(kit->InFieldPlayerKit());
        // A set ignores repeats, so a team may list a texture twice, but it must have all eight
        // and no others.
        EXPECT_EQ(textures, eight);
        // An assertion that ends the test, since players 0 and 5 are indexed further down.
        ASSERT_GE(team->Players().size(), 11u);
        // The default kit choices (user team 0 kit 0, computer team 1 kit 1) must not clash.
        EXPECT_NE(data->teams[0]->Kits()[0]->InFieldPlayerKit(), data->teams[1]->Kits()[1]->InFieldPlayerKit());

        std::set<float> speeds, accuracies;
        for (const auto& player : team->Players()) {
            speeds.insert(player->Speed());
            accuracies.insert(player->Accuracy());
            EXPECT_GT(player->Speed(), 0.0f);
        }
        // Counts different values, not players: a squad of 16 with only five distinct speeds would
        // fail.
        EXPECT_GE(speeds.size(), 6u) << "ratings should vary within a squad";
        EXPECT_GE(accuracies.size(), 6u);
        // The squad's first entry has to be its goalkeeper, and he must keep goal better than the
        // player at index 5.
        EXPECT_EQ(team->Players()[0]->PlayerPosition(), PlayerPositionEnum::GK);
        EXPECT_GT(team->Players()[0]->GoalKeeping(), team->Players()[5]->GoalKeeping());
    }
}

// The row count and the count of distinct types are both needed. Rows of Fast, Fast and Slow would
// pass the first with 3 but give only 2 types.
TEST_F(ShippedData, HasOneTacticPerTypeAndOneDifficultyRowPerDifficulty) {
    std::set<AttackTypeEnum> attack;
    for (const auto& tactic : data->attackTactics) attack.insert(tactic->AttackType());
    std::set<DefenceTypeEnum> defence;
    for (const auto& tactic : data->defendTactics) defence.insert(tactic->DefendType());
    std::set<MatchDifficultyEnum> difficulties;
    for (const auto& row : data->matchDifficulties) difficulties.insert(row->MatchDifficultyType());
    EXPECT_EQ(data->attackTactics.size(), 3u);
    EXPECT_EQ(attack.size(), 3u);
    EXPECT_EQ(data->defendTactics.size(), 3u);
    EXPECT_EQ(defence.size(), 3u);
    EXPECT_EQ(data->matchDifficulties.size(), 3u);
    EXPECT_EQ(difficulties.size(), 3u);
    // The shipped tactics play the fuller game: support off the ball, shots from distance, keepers
    // who dive and parry.
    for (const auto& tactic : data->attackTactics) {
        EXPECT_TRUE(tactic->SupportInOpenPlay()) << tactic->Name();
        EXPECT_GT(tactic->LongShotProbability(), 0.0f) << tactic->Name();
    }
    for (const auto& tactic : data->defendTactics) EXPECT_TRUE(tactic->KeeperDivesAndParries()) << tactic->Name();
}

TEST_F(ShippedData, HarderMeansAQuickerSharperComputerTeam) {
    const auto cpu = [&](MatchDifficultyEnum type) {
        for (const auto& row : data->matchDifficulties)
            if (row->MatchDifficultyType() == type) return row->MatchDifficultyCPUTeamParams();
        // An empty pointer stands for a difficulty without a row; the assertion after the three
        // lookups stops the test before one is followed.
        return std::shared_ptr<MatchDifficultyTeamParam>();
    };
    const auto easy = cpu(MatchDifficultyEnum::Easy), normal = cpu(MatchDifficultyEnum::Normal),
               hard = cpu(MatchDifficultyEnum::Hard);
    ASSERT_TRUE(easy && normal && hard);
    using Getter = float (MatchDifficultyTeamParam::*)() const;
    // Larger is harder for all of these ...
    for (const Getter grows : {&MatchDifficultyTeamParam::Speed, &MatchDifficultyTeamParam::JogSpeed,
                               &MatchDifficultyTeamParam::Power, &MatchDifficultyTeamParam::VelocityShotArrive,
                               &MatchDifficultyTeamParam::VelocityShortPassArrive, &MatchDifficultyTeamParam::DiveSpeed,
                               &MatchDifficultyTeamParam::Reach, &MatchDifficultyTeamParam::TightPressFrequency}) {
        // Calls the listed getter on each object through a member pointer. Both comparisons are
        // strict, so two difficulties with equal values fail.
        EXPECT_LT(((*easy).*grows)(), ((*normal).*grows)());
        EXPECT_LT(((*normal).*grows)(), ((*hard).*grows)());
    }
    // ... and a harder computer decides more often.
    EXPECT_GT(easy->AiUpdateFrequency(), normal->AiUpdateFrequency());
    EXPECT_GT(normal->AiUpdateFrequency(), hard->AiUpdateFrequency());
    for (const auto& row : data->matchDifficulties)
        for (const auto& params : {row->MatchDifficultyCPUTeamParams(), row->MatchDifficultyUserTeamParams()})
            EXPECT_GT(params->Speed(), params->JogSpeed()) << row->Name() << ": sprinting must beat jogging";
}

TEST_F(ShippedData, FormationsAreFootballShapes) {
    ASSERT_EQ(data->formations.size(), 4u);
    std::set<FormationTypeEnum> types;
    for (const FormationTemplate& shape : data->formations) {
        SCOPED_TRACE(shape.name);
        types.insert(shape.type);
        // The same two rules hold for each of the four layouts: index 0 has the smallest z, and
        // positions stay within 30 of the middle in x and 45 in z.
        for (const auto* points : {&shape.attacking, &shape.defending, &shape.currentHome, &shape.kickOff}) {
            // The goalkeeper is the deepest player of every root, and everyone is on the pitch.
            for (std::size_t k = 1; k < 11; ++k) EXPECT_GT((*points)[k].z, (*points)[0].z);
            for (const auto& p : *points) EXPECT_TRUE(std::abs(p.x) <= 30 && std::abs(p.z) <= 45);
        }
        // Compared player by player, so an index must mean the same player in every layout.
        // Attacking may not stand behind the normal position, nor defending ahead of it, and at
        // kick-off z may not pass the halfway line at 0.
        for (std::size_t k = 0; k < 11; ++k) {
            EXPECT_GE(shape.attacking[k].z, shape.currentHome[k].z) << k;
            EXPECT_LE(shape.defending[k].z, shape.currentHome[k].z) << k;
            EXPECT_LE(shape.kickOff[k].z, 0.0f) << k;
        }
        // Four defenders in a line well behind the rest; the last player is a forward.
        int defenders = 0;
        // Starts at 1 to leave out the goalkeeper, who is deeper still and would make the count
        // five.
        for (std::size_t k = 1; k < 11; ++k) defenders += shape.currentHome[k].z <= -25.0f ? 1 : 0;
        EXPECT_EQ(defenders, 4);
        // The others may stand at most one unit ahead of the last player: if he is at z = 20, then
        // 21 passes and 22 fails.
        for (std::size_t k = 1; k < 10; ++k) EXPECT_LE(shape.currentHome[k].z, shape.currentHome[10].z + 1.0f);
    }
    // Four shapes with four distinct types means that no type is used twice.
    EXPECT_EQ(types.size(), 4u);
}

TEST_F(ShippedData, DefaultsAndSoundSourcesAreComplete) {
    // These three assertions come first because the lines below follow the pointers.
    ASSERT_NE(data->defaultSettings, nullptr);
    ASSERT_NE(data->defaultSettings->MatchSettings(), nullptr);
    ASSERT_NE(data->defaultSettings->SoundSettings(), nullptr);
    const float half = data->defaultSettings->MatchSettings()->HalfLength();
    // Exact comparison is fine here, as a float holds 3, 4 and 5 without rounding.
    EXPECT_TRUE(half == 3.0f || half == 4.0f || half == 5.0f);
    EXPECT_FALSE(data->settingsSaveFileName.empty());
    std::set<int> ids;
    for (const auto& source : data->soundSources) ids.insert(source->Id());
    // Exactly these ids: a missing one fails, and so does a seventh.
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

// A simulated match with no options plays as long as a new player's first match does.
TEST_F(ShippedData, SimulatePlaysTheHalfLengthOfANewGame) {
    ASSERT_NE(data->defaultSettings, nullptr);
    // The command line has its own default, so this check fails if either that or the settings
    // file changes alone.
    EXPECT_FLOAT_EQ(app::Options{}.halfLength, data->defaultSettings->MatchSettings()->HalfLength());
}

// The tables fit together: every team's formation and tactics can be looked up, as the match day does.
TEST_F(ShippedData, EveryTeamResolvesItsFormationAndTactics) {
    // The managers are components, so they need a clean runtime and a scene before they can be
    // created.
    engine::Runtime::Reset();
    engine::SceneManager::CreateScene("Test");
    auto* manager = engine::GameObject::Create("Managers");
    auto* formations = manager->AddComponent<FormationManager>();
    auto* tables = manager->AddComponent<DataManager>();
    // Both managers are filled from the shared tables before the lookups start, since the loop
    // reads only what was passed in here.
    formations->LoadTemplates(data->formations);
    tables->Configure(data->teams, data->attackTactics, data->defendTactics);
    EXPECT_EQ(FormationManager::Instance(), formations);
    EXPECT_EQ(DataManager::Instance(), tables);
    for (const auto& team : DataManager::Instance()->Teams()) {
        SCOPED_TRACE(team->Name());
        // The formation lookup signals an unknown type with null, whereas tactics have to be
        // searched for in their lists.
        EXPECT_NE(formations->GetFormation(team->FormationType()), nullptr);
        const auto& attack = tables->AttackTactics();
        EXPECT_TRUE(std::any_of(attack.begin(), attack.end(),
                                [&](const auto& t) { return t->AttackType() == team->AttackType(); }));
        const auto& defend = tables->DefendTactics();
        EXPECT_TRUE(std::any_of(defend.begin(), defend.end(),
                                [&](const auto& t) { return t->DefendType() == team->DefenceType(); }));
    }
    // This fixture has no clean-up after each test, so the managers are cleared here. The checks
    // above are EXPECTs, which carry on after a failure, so a failed one does not skip this.
    engine::Runtime::Reset();
}

// ---- broken copies of it ----------------------------------------------------------------------------

namespace {

// Throws if the text is not valid JSON, so it suits the intact files only.
json ReadJson(const fs::path& path) {
    std::ifstream file(path);
    return json::parse(file);
}

// Replaces the file's old contents. Binary mode keeps the bytes as given, and the temporary stream
// closes at the end of the statement, so the loader can read the file straight away.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// One fault to put into one file. The expected text leaves out the path in front, since that
// depends on the temporary folder.
struct BrokenCase {
    const char* file;
    std::function<void(json&)> damage; // applied to the shipped file's contents
    std::string expectedKeyAndProblem;
};

// Indexes and names rely on the order of the shipped files: erasing difficulties[1] has to remove
// Hard, and erasing defendTactics[2] has to remove Normal. Reordering those files means changing
// these cases too.
const std::vector<BrokenCase>& BrokenCases() {
    // Many cases sit right at a limit. Erasing from player 10 on leaves 10 of the 11 needed. In
    // the colour {1, 2, 3} the 1 is still allowed, so the message names entry 1 with its value 2.
    // A kick-off spot of {0, 0} passes the half-way rule, z <= 0, and so fails only for being
    // inside the circle of 9.15. Adding drawnFlag to a country that already has a flag breaks the
    // rule of exactly one.
    static const std::vector<BrokenCase> cases = {
        {"teams.json", [](json& j) { j["teams"][1]["players"][4]["speed"] = "fast"; },
         "teams[1].players[4].speed: expected a number, found a string"},
        {"teams.json", [](json& j) { auto& p = j["teams"][0]["players"]; p.erase(p.begin() + 10, p.end()); },
         "teams[0].players: a team needs at least 11 players, found 10"},
        {"teams.json", [](json& j) { j["teams"][0]["kits"][2] = "Pink"; },
         "teams[0].kits[2]: no kit named \"Pink\" in the kit table"},
        {"teams.json", [](json& j) { j["teams"][0]["attackType"] = "Sideways"; },
         "teams[0].attackType: \"Sideways\" is not one of Fast, Normal, Slow"},
        {"teams.json", [](json& j) { j["teams"][0]["leftSideCornerKickTaker"] = 40; },
         "teams[0].leftSideCornerKickTaker: 40 is outside 0..15"},
        {"teams.json", [](json& j) { j["teams"][1].erase("shortName"); }, "teams[1].shortName: missing"},
        {"teams.json", [](json& j) { j["teams"][0]["players"][3]["id"] = 1; },
         "teams[0].players[3].id: another player of the team has the id 1"},
        {"teams.json", [](json& j) { j["teams"][0]["players"][2]["speeed"] = 1; },
         "teams[0].players[2].speeed: unknown key"},
        {"teams.json", [](json& j) { j["teams"][0]["players"][2]["canJoinCornerKick"] = 1; },
         "teams[0].players[2].canJoinCornerKick: expected true or false, found a number"},
        {"teams.json", [](json& j) { j["teams"][0]["players"][2]["id"] = 2.5; },
         "teams[0].players[2].id: expected a whole number, found a number"},
        {"teams.json", [](json& j) { j["teams"] = json::array(); }, "teams: the team table is empty"},
        {"kits.json", [](json& j) { j["kits"][3]["color"] = {1, 2, 3}; }, "kits[3].color[1]: 2 is outside 0..1"},
        {"kits.json", [](json& j) { j["kits"][5]["name"] = "Blue"; },
         "kits[5].name: another kit has the name \"Blue\""},
        {"kits.json", [](json& j) { j = json::array(); }, "(top level): expected an object, found a list"},
        {"tactics.json", [](json& j) { j["attackTactics"][2]["attackType"] = "Fast"; },
         "attackTactics[2].attackType: Fast appears more than once"},
        {"tactics.json", [](json& j) { j["defendTactics"].erase(2); }, "defendTactics: no entry for Normal"},
        {"tactics.json", [](json& j) { j["attackTactics"][0]["shortPassRange"] = {9, 5}; },
         "attackTactics[0].shortPassRange: the first number must not be larger than the second"},
        {"tactics.json", [](json& j) { j["attackTactics"][1]["supportInOpenPlay"] = 1; },
         "attackTactics[1].supportInOpenPlay: expected true or false, found a number"},
        {"tactics.json", [](json& j) { j["attackTactics"][0]["longShotProbability"] = 2; },
         "attackTactics[0].longShotProbability: 2 is outside 0..1"},
        {"tactics.json", [](json& j) { j["defendTactics"][2]["keeperDivesAndParries"] = "yes"; },
         "defendTactics[2].keeperDivesAndParries: expected true or false, found a string"},
        {"difficulties.json", [](json& j) { j["difficulties"].erase(1); }, "difficulties: no entry for Hard"},
        {"difficulties.json", [](json& j) { j["difficulties"][0]["cpuTeam"]["aiUpdateFrequency"] = 0; },
         "difficulties[0].cpuTeam.aiUpdateFrequency: 0 is outside 0.05..5"},
        {"difficulties.json", [](json& j) { j["difficulties"][2]["userTeam"]["aiUpdateFreq"] = 1; },
         "difficulties[2].userTeam.aiUpdateFreq: unknown key"},
        {"formations.json", [](json& j) { j["formations"][1]["attacking"].erase(3); },
         "formations[1].attacking: expected 11 entries, found 10"},
        {"formations.json", [](json& j) { j["formations"][0]["kickOff"][3] = {-7, 5}; },
         "formations[0].kickOff[3][1]: kick-off positions must lie in the team's own half (z <= 0)"},
        {"formations.json", [](json& j) { j["formations"][0]["kickOff"][10] = {0, 0}; },
         "formations[0].kickOff[10]: kick-off positions must lie outside the centre circle (9.15 from the centre "
         "spot)"},
        {"formations.json", [](json& j) { j["formations"][2]["attacking"][0] = {40, 0}; },
         "formations[2].attacking[0][0]: 40 is outside -30..30"},
        {"formations.json", [](json& j) { j["formations"][3]["type"] = "FourFourTwo"; },
         "formations[3].type: FourFourTwo appears more than once"},
        {"settings.json", [](json& j) { j["defaultSettings"]["matchSettings"]["halfLength"] = 7; },
         "defaultSettings.matchSettings.halfLength: expected 3, 4 or 5 (minutes)"},
        {"settings.json", [](json& j) { j["settingsSaveFileName"] = "../Settings"; },
         "settingsSaveFileName: must be a plain file name, without folders"},
        {"settings.json", [](json& j) { j["defaultSettings"]["soundSettings"]["musicVolume"] = 1.5; },
         "defaultSettings.soundSettings.musicVolume: 1.5 is outside 0..1"},
        {"sounds.json", [](json& j) { j["soundSources"][1]["id"] = 1; },
         "soundSources[1].id: another sound source has the id 1"},
        {"sounds.json", [](json& j) { j["soundSources"][0]["soundType"] = "Loud"; },
         "soundSources[0].soundType: \"Loud\" is not one of Music, Sfx"},
        {"countries.json", [](json& j) { j["countries"][5]["name"] = "Afghanistan"; },
         "countries[5].name: another country has the name \"Afghanistan\""},
        {"countries.json", [](json& j) { j["countries"][0]["flag"] = "AFG"; },
         "countries[0].flag: \"AFG\" is not a flag file name (\"ar\", \"_wales\")"},
        {"countries.json", [](json& j) { j["countries"][0]["drawnFlag"] = "StGeorgesCross"; },
         "countries[0]: needs exactly one of \"flag\" and \"drawnFlag\""},
        {"countries.json", [](json& j) { j["countries"][40]["drawnFlag"] = "Dragon"; },
         "countries[40].drawnFlag: the game cannot draw a flag named \"Dragon\""},
        {"countries.json", [](json& j) { j["countries"][2]["handler"] = "saudi arabia"; },
         "countries[2].handler: \"saudi arabia\" is not a handler name (letters and digits)"},
        {"rosters.json", [](json& j) { j["rosters"][3]["country"] = "Atlantis"; },
         "rosters[3].country: \"Atlantis\" is not in the country table"},
        {"rosters.json", [](json& j) { j["rosters"][3]["players"].erase("10"); },
         "rosters[3].players.10: missing"},
        {"rosters.json", [](json& j) { j["rosters"][3]["players"]["11"] = "Extra Player"; },
         "rosters[3].players.11: unknown key"},
        {"rosters.json", [](json& j) { j["rosters"][0]["players"]["4"] = "Madonna"; },
         "rosters[0].players.4: \"Madonna\" is not a first name, a blank and a last name"},
        {"rosters.json", [](json& j) { j["rosters"][1]["country"] = "South Korea"; },
         "rosters[1].country: \"South Korea\" has another roster"},
    };
    // The table is a function-local static, so the reference stays good after the return.
    return cases;
}

// A copy of the shipped folder in a temporary folder, to break one file of.
class BrokenData : public ::testing::Test {
protected:
    void SetUp() override {
        // Only files directly in the folder are copied, not subfolders. The framework builds a new
        // fixture for each test, so damage left by one test does not reach another.
        for (const auto& entry : fs::directory_iterator(DefaultDataFolder()))
            if (entry.is_regular_file()) fs::copy_file(entry.path(), folder.path() / entry.path().filename());
    }
    // The one line the loader gives for the folder.
    std::string LoadError() const {
        // Only the loader's own error type is caught. Any other exception escapes and fails the
        // test, so a raw library error cannot pass for a proper message.
        try {
            LoadDataFolder(folder.path());
        } catch (const DataFileError& error) {
            return error.what();
        }
        // A plain text in place of an error, so a case that wrongly loads shows up as a readable
        // mismatch.
        return "(loaded without error)";
    }
    // Messages start with the full path of the file, not just its name.
    std::string Label(const char* file) const { return (folder.path() / file).string(); }

    TempFolder folder;
};

} // namespace

// The control for the tests below: if the copy itself did not load, their messages would say
// nothing about the damage.
TEST_F(BrokenData, TheIntactCopyLoads) { EXPECT_EQ(LoadError(), "(loaded without error)"); }

TEST_F(BrokenData, EachProblemIsOneLineNamingTheFileAndTheKey) {
    // Lies inside the folder being loaded, so the expected messages also rely on the loader not
    // objecting to an extra subfolder.
    const fs::path backup = folder.path() / "backup";
    fs::create_directory(backup);
    for (const auto& c : BrokenCases()) {
        SCOPED_TRACE(c.expectedKeyAndProblem);
        const fs::path target = folder.path() / c.file;
        // Saves the file before the damage; overwriting is needed because several cases use the
        // same file.
        fs::copy_file(target, backup / c.file, fs::copy_options::overwrite_existing);
        json contents = ReadJson(target);
        c.damage(contents);
        // Writing the parsed value back changes layout and key order, so these cases can check
        // keys and values but not line numbers.
        WriteText(target, contents.dump(2));

        const std::string message = LoadError();
        EXPECT_EQ(message, Label(c.file) + ": " + c.expectedKeyAndProblem);
        // One line per problem is part of the contract, whatever the problem is.
        EXPECT_EQ(message.find('\n'), std::string::npos);

        // Puts the file back so that the next case has only its own fault. The checks above do not
        // end the test, so a failed case is still undone.
        fs::copy_file(backup / c.file, target, fs::copy_options::overwrite_existing);
    }
}

TEST_F(BrokenData, FilesThatAreNotJsonOrMissingAreNamed) {
    WriteText(folder.path() / "teams.json", "{\n  \"teams\": [\n    {\"name\": \"Team001\",,}\n");
    std::string message = LoadError();
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the message begins with this text. The rest of the parser's wording is left open.
    EXPECT_EQ(message.rfind(Label("teams.json") + ": teams[0].name: not valid JSON: parse error at line 3", 0), 0u)
        << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);

    // An empty file has no key to name, so the message says (file) where the key would be.
    WriteText(folder.path() / "teams.json", "");
    message = LoadError();
    EXPECT_EQ(message.rfind(Label("teams.json") + ": (file): not valid JSON", 0), 0u) << message;

    // Restores the teams first, so the missing sounds file is the only problem left.
    fs::copy_file(DefaultDataFolder() / "teams.json", folder.path() / "teams.json",
                  fs::copy_options::overwrite_existing);
    fs::remove(folder.path() / "sounds.json");
    EXPECT_EQ(LoadError(), Label("sounds.json") + ": (file): cannot be opened");
}

// ---- damaged bytes: what a bad disk, a careless edit or a cut-off copy leaves --------------------------

namespace {

// Reads the bytes without newline conversion, so the text can be damaged, compared and written
// back exactly.
std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Works on text where the earlier table works on parsed values, because faults such as bad bytes
// or oversized numbers would not survive being parsed and written out again.
struct DamagedBytes {
    const char* file;
    std::function<std::string(std::string)> damage; // applied to the shipped file's text
    std::string expectedStart;                       // the message after "FILE: "
};

// Changes the first match only, so the search text must appear first at the place the expected
// message names. If it is not found, the check reports it and replace then throws, as its position
// is past the end.
std::function<std::string(std::string)> Replace(std::string find, std::string with) {
    // Captures copies, because the returned function runs long after the arguments are gone.
    return [find, with](std::string text) {
        const auto at = text.find(find);
        EXPECT_NE(at, std::string::npos) << find;
        return text.replace(at, find.size(), with);
    };
}

} // namespace

TEST_F(BrokenData, DamagedBytesGiveOneLineNamingTheFileAndTheKey) {
    const std::vector<DamagedBytes> cases = {
        {"settings.json", Replace("\"halfLength\": 5", "\"halfLength\": 1e999"),
         "defaultSettings.matchSettings.halfLength: number out of range"},
        {"teams.json", Replace("\"speed\": 0.65", "\"speed\": 1e39"), "teams[0].players[0].speed: number out of range"},
        {"kits.json", Replace("[0.12, 0.32", "[-0.12e999, 0.32"), "kits[0].color[0]: number out of range"},
        {"sounds.json", Replace("\"id\": 1,", "\"id\": 99999999999,"), "soundSources[0].id: number out of range"},
        {"difficulties.json", Replace("\"distancePassMax\": 13", "\"distancePassMax\": -1e400"),
         "difficulties[0].cpuTeam.distancePassMax: number out of range"},
        {"tactics.json", Replace("\"name\": \"Fast\"", "\"name\": \"F\xff\xfest\""),
         "attackTactics[0].name: not valid JSON: parse error at line 3"},
        {"formations.json", Replace("\"attacking\":   [", "\"attacking\":   " + std::string(200, '[')),
         "formations[0].attacking[0][0][0]"},
        {"teams.json", [](std::string text) { return text.substr(0, text.size() / 2); },
         "teams[1]: not valid JSON: parse error at line 35, column 2: syntax error while parsing object key - unexpected end "
         "of input"},
        {"settings.json", [](std::string) { return std::string("{\"a\": \0}", 8); }, "a: not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expectedStart);
        const fs::path target = folder.path() / c.file;
        // The shipped text stays in memory for the restore at the end of the loop, so no backup
        // folder is needed here.
        const std::string shipped = ReadBytes(target);
        const std::string damaged = c.damage(shipped);
        WriteText(target, damaged);

        const std::string message = LoadError();
        // Only the start is compared, and the output on failure is cut to 300 characters because a
        // message about deep nesting may be long.
        EXPECT_EQ(message.rfind(Label(c.file) + ": " + c.expectedStart, 0), 0u) << message.substr(0, 300);
        EXPECT_EQ(message.find('\n'), std::string::npos);
        // The JSON library puts its own tag in front of its messages, and that must not reach the
        // user.
        EXPECT_EQ(message.find("json.exception"), std::string::npos) << message;
        EXPECT_EQ(ReadBytes(target), damaged) << "the reader leaves the file as it found it";

        // Undoes the damage, since several cases share a file and expect the rest of it to be
        // intact.
        WriteText(target, shipped);
    }
}

TEST_F(BrokenData, NestingBeyondAnyTableIsRefusedWhereItStarts) {
    // The brackets are balanced, so this is valid JSON and only its depth of 100000 can be the
    // reason for refusing it.
    WriteText(folder.path() / "formations.json", "{\"formations\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
    const std::string message = LoadError();
    EXPECT_EQ(message.rfind(Label("formations.json") + ": formations[0][0]", 0), 0u) << message.substr(0, 200);
    // Searched for anywhere in the message, because the path in front of it grows with each level
    // up to the limit of 64.
    EXPECT_NE(message.find(": nested too deeply (more than 64 levels)"), std::string::npos) << message.substr(0, 200);
}

TEST_F(BrokenData, AFolderInPlaceOfAFileIsNamed) {
    // The name has to be free before a folder can take it. The expected message also differs from
    // the one for a missing file, which says that it cannot be opened.
    fs::remove(folder.path() / "sounds.json");
    fs::create_directory(folder.path() / "sounds.json");
    EXPECT_EQ(LoadError(), Label("sounds.json") + ": (file): is a folder, not a file");
}
