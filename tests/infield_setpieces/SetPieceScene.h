#pragma once
// A small match for the support, marking, tackling and set-piece states: ground, ball, both goals
// (home at z = -45 facing up the pitch, away at z = +45 facing back), two teams without team machines,
// each with its corner-kick regions and an (active) parent for support spots, and outfield players
// made on demand the way the match makes them (controller, steering, support spot, machine host,
// player animator with the animation-event relay, the hold and hand points, the four labels). The
// tests stand in for the team: they raise its instructions on the players themselves, or call the
// team's own hand-outs.
//
// The frame is fixed at 1/60 s and the random seed is fixed.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/math/Math.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/entities/Player.h"
#include "support/InFieldPitchScene.h"
#include "support/ScratchPlayerPrefs.h"

class Ball;
class Goal;
class InGameTeamDto;
class SupportSpot;
class Team;

namespace setpiecetest {

using scenetest::kFrame;
// The decision tick of every player in these scenes.
inline constexpr float kAiTick = 0.5f;

struct PlayerOptions {
    // Up the pitch for the home side (+z), down it for the away side, when not given.
    std::optional<engine::Vec3> facing;
    // The current home position; the player's own position when not given.
    std::optional<engine::Vec3> home;
    bool canJoinCornerKick = true;
    bool withAnimator = true;
};

inline PlayerOptions Facing(const engine::Vec3& direction) {
    PlayerOptions options;
    options.facing = direction;
    return options;
}

inline PlayerOptions HomeAt(const engine::Vec3& home, bool canJoinCornerKick = true) {
    PlayerOptions options;
    options.home = home;
    options.canJoinCornerKick = canJoinCornerKick;
    return options;
}

class SetPieceScene : public scenetest::InFieldPitchScene {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    Player* AddHome(const engine::Vec3& position, PlayerOptions options = {});
    Player* AddAway(const engine::Vec3& position, PlayerOptions options = {});
    // A support spot of the team, under its support-spot parent.
    SupportSpot* AddSupportSpot(Team& team, const engine::Vec3& position);

    // Lays the ball at rest on the ground.
    void PlaceBall(const engine::Vec3& position);
    // Puts the ball at the player's feet, held by him, as ball control does.
    void GiveBallTo(Player& player);

private:
    Player* AddPlayer(Team& team, const engine::Vec3& position, const PlayerOptions& options);
    Team* MakeTeam(const std::string& name, Goal* goal, float facing, std::shared_ptr<InGameTeamDto>& data);

    std::shared_ptr<InGameTeamDto> _homeData;
    std::shared_ptr<InGameTeamDto> _awayData;
    engine::AnimationSystem _animation;
    std::optional<scenetest::ScratchPlayerPrefs> _prefs;
};

} // namespace setpiecetest
