#pragma once
#include <memory>
#include <string>
#include <vector>

#include "common/PlayerTypes.h"
#include "engine/math/Math.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/entities/Player.h"
#include "match/entities/TeamPlayer.h"
#include "support/ScratchPlayerPrefs.h"

class Ball;
class Goal;
class InGameTeamDto;
class Pitch;
class SupportSpot;
class Team;

// A small match scene for the team's own rules: the two goals on the goal lines (home defends
// z = -45, away z = +45), the ball, the pitch and two teams, to which a test adds the players it
// needs. Players are real scene objects with the player component, their own support spot and their
// machine host, initialised through TeamPlayer as the team's set-up does.
//
// Build it after engine::Runtime::Reset() and a fresh scene; it points the preference store at a
// folder of its own (kits write to it) and restores it when it goes.
class TeamScene {
public:
    TeamScene();
    ~TeamScene();
    TeamScene(const TeamScene&) = delete;
    TeamScene& operator=(const TeamScene&) = delete;

    // A player of `team` standing at `position`, with its defending and attacking points; its current
    // home starts on the defending point. Players get the next record of the team in order.
    TeamPlayer& AddPlayer(Team& team, PlayerTypes type, const engine::Vec3& position,
                          const engine::Vec3& defending = {0, 0, 0}, const engine::Vec3& attacking = {0, 0, 0});
    TeamPlayer& AddInField(Team& team, const engine::Vec3& position) {
        return AddPlayer(team, PlayerTypes::InFieldPlayer, position, position, position);
    }
    // A support spot of `team` under its support-spot parent.
    SupportSpot* AddSupportSpot(Team& team, const engine::Vec3& position);

    // Fills every player's team-mates and opponents and runs one frame so the machines start.
    void Start();

    // Puts a player's machine straight into a state, without entering it (the test stands in for
    // what the state would do on entry).
    template <typename State>
    static void PutInState(const TeamPlayer& player) {
        player.Player->InFieldPlayerFSM()->SetCurrentState<State>();
    }

    Goal* homeGoal = nullptr;
    Goal* awayGoal = nullptr;
    Ball* ball = nullptr;
    Pitch* pitch = nullptr;
    Team* home = nullptr;
    Team* away = nullptr;
    std::shared_ptr<InGameTeamDto> homeData;
    std::shared_ptr<InGameTeamDto> awayData;

private:
    Team* MakeTeam(const std::string& name, Goal* goal, std::shared_ptr<InGameTeamDto>& data);

    scenetest::ScratchPlayerPrefs _prefs{"brennicup-team", "scene"};
};
