#pragma once
// The match scene as the game builds it, headless, for tests that play it: "GameOnScene" from the
// shipped data with a fixed seed, stepped with the fixed frame time. While it lives, the log goes to
// the harness (so a test can insist nothing was warned about) and the preference store to a file of
// its own.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/MatchDifficultyEnum.h"
#include "engine/core/Log.h"
#include "support/CollectedLog.h"
#include "game/data/files/DataFolder.h"

namespace engine {
class GameObject;
class Scene;
} // namespace engine

class Ball;
class Goal;
class MatchManager;
class Player;
class Team;

namespace matchtest {

inline constexpr float kFrame = 1.0f / 60.0f;

class MatchHarness {
public:
    struct Options {
        std::uint32_t seed = 20240611;
        bool bothSidesComputerControlled = true;
        std::filesystem::path dataFolder = DefaultDataFolder();
    };

    MatchHarness();
    explicit MatchHarness(const Options& options);
    ~MatchHarness();
    MatchHarness(const MatchHarness&) = delete;
    MatchHarness& operator=(const MatchHarness&) = delete;

    // Builds the scene again, replacing what was loaded.
    engine::Scene& Load();
    // Frames of kFrame until `seconds` of simulated time have passed.
    void RunFor(float seconds);
    void Step(int frames = 1);
    // Frames of kFrame until `done` holds, for at most `seconds` of simulated time; whether it holds.
    bool RunUntil(const std::function<bool()>& done, float seconds);
    // Whether the ball is in play: the match is on and its clock running.
    bool BallInPlay() const;
    // The ball still and nobody's where it lies, as a ball that has just run loose: whoever was
    // dribbling it has lost it and goes home.
    void LetGoOfTheBall();
    // A goal within a second: the home side's number 9 shoots from the penalty spot into the middle
    // of the goal his side attacks, its keeper stood out of the way. Returns the shooter.
    Player& ShootAGoalForTheHomeSide();

    // The match day's start, as the game flow does it: both match-day team records (teams of the team
    // table in their first two kits, their tactics, the template of their formation; the computer's
    // side first), MatchManager.Init with the difficulty's two rows and a half length, then
    // OnInitialize, after which the manager sets both teams up. Steps until the match waits for the
    // user's go; false when it never gets there.
    bool InitialiseMatch(MatchDifficultyEnum difficulty = MatchDifficultyEnum::Normal, float halfLength = 3.0f,
                         int homeTeamIndex = 0, int awayTeamIndex = 1);
    // The user's touch that starts play.
    void SwitchToMatchOn();
    // Both of the above.
    bool StartMatch(MatchDifficultyEnum difficulty = MatchDifficultyEnum::Normal, float halfLength = 3.0f);

    MatchManager& manager() const;
    Ball& ball() const;
    // Side 0 is the home team (defends z = -45), side 1 the away team.
    Team& team(int side) const;
    Team& homeTeam() const { return team(0); }
    Team& awayTeam() const { return team(1); }
    // The side's players in team order: "GoalKeeper", then "InFieldPlayer (1)" to "InFieldPlayer (10)".
    std::vector<Player*> players(int side) const;
    // A player of the side by object name; fails the test when there is none.
    Player& player(int side, const std::string& name) const;

    // An object by path ("RootTeam/HomeSide/Goal"), or by a bare name anywhere, active or not; null
    // when there is none.
    static engine::GameObject* Find(const std::string& path);
    // Every object of the loaded scenes.
    static int ObjectCount();

    const std::vector<std::string>& warnings() const { return _log.warnings(); }
    const std::vector<std::string>& messages() const { return _log.messages(); }
    // The warnings as one text, for failure messages.
    std::string WarningText() const { return _log.WarningText(); }

private:
    Options _options;
    std::filesystem::path _tempFolder;
    std::string _previousPrefsFile;
    bool _installedClock = false;
    testsupport::CollectedLog _log;
};

} // namespace matchtest
