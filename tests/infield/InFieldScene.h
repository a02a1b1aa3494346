#pragma once
// A small match for the in-field states: ground, ball, both goals (home at z = -45 facing up the
// pitch, away at z = +45 facing back), two teams without team machines, and outfield players made on
// demand. Each player is built as the match builds one: character controller on the "Player" layer,
// steering, support spot, machine host, the player animator with the animation-event relay, and the
// four labels above its head; the team's set-up (TeamPlayer) initialises it. The tests stand in for
// the team: they raise its instructions on the players themselves.
//
// The frame is fixed at 1/60 s, the random seed is fixed, and input comes from a scripted source.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/math/Math.h"
#include "fsm/IFSM.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/entities/Player.h"

class Ball;
class Goal;
class InGameTeamDto;
class PlayerInfoWidget;
class Team;

namespace infieldtest {

inline constexpr float kFrame = 1.0f / 60.0f;
// The decision tick of every player in these scenes.
inline constexpr float kAiTick = 0.5f;
inline constexpr int kPlayerLayer = 9;
inline constexpr int kGroundLayer = 8;

struct PlayerOptions {
    engine::Vec3 position{0, 0, 0};
    // Up the pitch for the home side (+z), down it for the away side, when not given.
    std::optional<engine::Vec3> facing;
    // The current home position; the player's own position when not given.
    std::optional<engine::Vec3> home;
    // The record's speed rating: it scales the sprint, the turning and the wait at home.
    float speedRating = 1.0f;
    bool withAnimator = true;
};

class InFieldScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Player* AddHome(const engine::Vec3& position, PlayerOptions options = {});
    Player* AddAway(const engine::Vec3& position, PlayerOptions options = {});

    // Links team-mates and opponents and runs one frame: every machine enters its initial state.
    void Start();
    // Start, then the team's first word to everybody: wait.
    void StartAndWait();

    static void Frames(int count);
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Steps until `done` holds, at most maxFrames; the frames stepped, or -1.
    template <typename Pred>
    static int FramesUntil(Pred&& done, int maxFrames = 600) {
        for (int i = 1; i <= maxFrames; ++i) {
            Frames(1);
            if (done()) return i;
        }
        return -1;
    }

    static IFSM& Machine(const Player* player) { return *player->InFieldPlayerFSM(); }
    template <typename Main>
    static bool IsIn(const Player* player) {
        return Machine(player).IsCurrentState<Main>();
    }
    // In main state Main with Sub as its current sub-state.
    template <typename Main, typename Sub>
    static bool IsIn(const Player* player) {
        Main* main = Machine(player).GetCurrentState<Main>();
        return Machine(player).IsCurrentState<Main>() && main->template IsCurrentState<Sub>();
    }
    static std::string StateOf(const Player* player);
    // Puts a player straight into a state the normal way (exit the current one, enter the new one).
    template <typename State>
    static void Enter(const Player* player) {
        Machine(player).ChangeState<State>();
    }

    // Lays the ball at rest on the ground.
    void PlaceBall(const engine::Vec3& position);
    // The labels above a player's head: is the named one shown?
    static bool IsShown(const PlayerInfoWidget* widget);

    // Every warning logged while the test ran; the test fails on any left at the end (a test that
    // expects one clears it).
    std::vector<std::string> warnings;

    Ball* ball = nullptr;
    Goal* homeGoal = nullptr;
    Goal* awayGoal = nullptr;
    Team* home = nullptr;
    Team* away = nullptr;
    std::vector<Player*> homePlayers;
    std::vector<Player*> awayPlayers;
    engine::ScriptedInputSource input;

private:
    Player* AddPlayer(Team& team, const PlayerOptions& options);
    Team* MakeTeam(const std::string& name, Goal* goal, std::shared_ptr<InGameTeamDto>& data);

    std::shared_ptr<InGameTeamDto> _homeData;
    std::shared_ptr<InGameTeamDto> _awayData;
    engine::AnimationSystem _animation;
    std::unique_ptr<engine::InputSystem> _inputSystem;
    std::filesystem::path _prefsFolder;
};

} // namespace infieldtest
