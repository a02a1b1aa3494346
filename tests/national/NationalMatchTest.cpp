// A whole headless match dressed as England against Chad: national names above the home players, the
// kit names above the visitors', and one entry in the results record with the score of minute 89,
// which another run of the game started on the same data folder reads back.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "game/data/files/GameData.h"
#include "game/matchday/HeadlessMatchDay.h"
#include "match/entities/Player.h"
#include "match/entities/PlayerInfoWidget.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"
#include "match/management/MatchManager.h"
#include "match/management/TimeManager.h"
#include "national/ScoreTexts.h"
#include "scenes/GameSetup.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Runs the game's own binary as a separate process and returns all it printed. Error output is
// merged in, so a failing run explains itself in the test message.
std::string RunScoresCommand(const fs::path& dataDir, int& exitCode) {
    const std::string command = std::string(BRENNICUP_BINARY) + " scores --data-dir " + dataDir.string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // A line longer than the buffer arrives in pieces, which are appended in order, so nothing is
    // cut off.
    std::array<char, 512> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    const int status = pipe ? pclose(pipe) : -1;
    // pclose returns a wait status that has to be unpacked. A pipe that did not open, or a process
    // ended by a signal, gives -1, which cannot be mistaken for a normal exit code.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

class NationalMatch : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        // Leftovers under the same number are removed before the folder is created.
        dataDir = fs::temp_directory_path() / ("brennicup-national-match-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        engine::Runtime::Reset();
        GameSetupOptions setup;
        setup.headless = true;
        setup.bothSidesComputerControlled = true;
        setup.persistentDataDir = dataDir.string();
        GameSetup::Run(setup);
        // The preferences go into the same folder that the scores command is later pointed at, and
        // they are emptied before the two teams are stored.
        PlayerPrefs::UseFile((dataDir / "prefs.json").string());
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("selectedTeam1", "England");
        PlayerPrefs::SetString("selectedTeam2", "Chad");
    }
    void TearDown() override {
        engine::Runtime::Reset();
        GameSetup::Shutdown();
        PlayerPrefs::UseFile("");
        engine::Platform::SetDataDirOverride("");
        std::error_code ignored;
        // With an error code passed in, a failed clean-up does not throw out of TearDown.
        fs::remove_all(dataDir, ignored);
    }

    // Finds a player's label by object name, passing over empty places in the team. A missing
    // player throws, because a reference has no null to return, and the test then fails with the
    // name in the message.
    static const PlayerInfoWidget& Label(const Team& team, const std::string& name) {
        for (const auto& member : team.Players)
            if (member && member->Player && member->Player->name() == name)
                return *member->Player->PlayerNameInfoWidget();
        throw std::runtime_error("no player " + name);
    }

    fs::path dataDir;
};

TEST_F(NationalMatch, ShowsNationalNamesAndRecordsTheScoreOfMinute89Once) {
    HeadlessMatchDay::Options options;
    options.seed = 1;
    options.choices.halfLength = 1.0f; // the clock ticks once a frame
    HeadlessMatchDay match(options);
    match.Begin();
    // The limit makes a match that never reaches open play fail at the next assertion instead of
    // looping for ever.
    for (int frame = 0; frame < 600 && !match.InOpenPlay(); ++frame) match.Step();
    ASSERT_TRUE(match.InOpenPlay());

    const auto& england = GameSetup::Data().rosters->Find("England")->names;
    MatchManager& manager = *match.Manager();
    EXPECT_EQ(Label(*manager.TeamHome, "InFieldPlayer (1)").Text(), england[1]);
    EXPECT_EQ(Label(*manager.TeamHome, "InFieldPlayer (10)").Text(), england[10]);
    // Digits, one space and no dot describe a kit label such as "7 JR Smith".
    const std::regex kitLabel("[0-9]+ [^.]+");
    EXPECT_TRUE(std::regex_match(Label(*manager.TeamHome, "GoalKeeper").Text(), kitLabel))
        << Label(*manager.TeamHome, "GoalKeeper").Text() << ": the goalkeeper keeps his kit name";
    EXPECT_TRUE(std::regex_match(Label(*manager.TeamAway, "InFieldPlayer (1)").Text(), kitLabel))
        << Label(*manager.TeamAway, "InFieldPlayer (1)").Text() << ": Chad has no roster";

    // Up to the frame the entry appears.
    std::string scoreThen;
    // The entry is looked for before each step, so the loop does not step on from the frame that
    // wrote it. The minute and the displayed score read below therefore belong to that frame.
    while (PlayerPrefs::GetString("Mac0_2").empty() && match.Step()) {
        ASSERT_LE(TimeManager::Instance()->Minutes, 89);
        scoreThen = ScoreTexts::CurrentDisplayedScore();
    }
    ASSERT_FALSE(PlayerPrefs::GetString("Mac0_2").empty()) << "the match ended without an entry";
    EXPECT_EQ(TimeManager::Instance()->Minutes, 89);
    const std::string entry = PlayerPrefs::GetString("Mac0_2");
    // "0 - 0" stays as it is when nobody scores; a goal's score line loses its short names.
    const std::regex entryShape("England (0 - 0|  [0-9]+-[0-9]+  ) Chad   [0-9]{4}-[0-9]{2}-[0-9]{2} "
                                "[0-9]{2}:[0-9]{2}:[0-9]{2} (AM|PM)");
    EXPECT_TRUE(std::regex_match(entry, entryShape)) << entry;
    // rfind with position 0 can match only at the start, which makes this a prefix test; the date
    // that follows is left to the pattern above.
    EXPECT_EQ(entry.rfind("England " + ScoreTexts::CurrentDisplayedScore() + " Chad   ", 0), 0u)
        << entry << " (the score before: " << scoreThen << ")";

    // Plays on to the final whistle, giving the recorder the rest of minute 89 and the time after
    // it in which a second entry would show.
    while (match.Step()) {
    }
    EXPECT_EQ(match.Report().end, MatchDayEnd::FullTime);
    EXPECT_EQ(PlayerPrefs::GetString("Mac0_2"), entry) << "the match wrote one entry";
    EXPECT_EQ(PlayerPrefs::GetInt("MacSayisi_2"), 1);
    for (int slot = 1; slot < 10; ++slot) EXPECT_EQ(PlayerPrefs::GetString("Mac" + std::to_string(slot) + "_2"), "");

    // Another run of the game on the same folder shows it on the scores screen.
    PlayerPrefs::Save();
    int exitCode = -1;
    // The other process sees only what is on disk, which is why the preferences are saved before
    // it starts.
    const std::string scores = RunScoresCommand(dataDir, exitCode);
    EXPECT_EQ(exitCode, 0) << scores;
    EXPECT_EQ(scores, " - SCORES - \n" + entry + "\n\n\n\n\n\n\n\n\n\n") << scores;
}

} // namespace
