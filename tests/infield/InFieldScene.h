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

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/math/Math.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/entities/Player.h"
#include "support/InFieldPitchScene.h"
#include "support/ScratchPlayerPrefs.h"

class Ball;
class Goal;
class InGameTeamDto;
class PlayerInfoWidget;
class Team;

namespace infieldtest {

using scenetest::kFrame;
// The decision tick of every player in these scenes.
inline constexpr float kAiTick = 0.5f;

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

class InFieldScene : public scenetest::InFieldPitchScene {
protected:
    void SetUp() override;
    void TearDown() override;

    Player* AddHome(const engine::Vec3& position, PlayerOptions options = {});
    Player* AddAway(const engine::Vec3& position, PlayerOptions options = {});

    // Lays the ball at rest on the ground.
    void PlaceBall(const engine::Vec3& position);

    engine::ScriptedInputSource input;

private:
    Player* AddPlayer(Team& team, const PlayerOptions& options);
    Team* MakeTeam(const std::string& name, Goal* goal, std::shared_ptr<InGameTeamDto>& data);

    std::shared_ptr<InGameTeamDto> _homeData;
    std::shared_ptr<InGameTeamDto> _awayData;
    engine::AnimationSystem _animation;
    std::unique_ptr<engine::InputSystem> _inputSystem;
    std::optional<scenetest::ScratchPlayerPrefs> _prefs;
};

} // namespace infieldtest
