#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/matchday/MatchDayReport.h"

class Ball;
class MatchManager;
class Player;
class Shot;
class Team;

// Counts what the match report's events and statistics do not show of how a match was played: the keepers' dives
// and parries, the longest stretch of play without a shot, and how long the
// outfield players spent in support of the ball carrier or marking an opponent. Heard or looked at
// only while the ball is in play; writes into the report's MatchDayPlay. Listens from construction
// to destruction; the players are found once their teams have set them up.
class MatchPlayTally {
public:
    MatchPlayTally(MatchManager& manager, MatchDayPlay& play);
    ~MatchPlayTally();
    MatchPlayTally(const MatchPlayTally&) = delete;
    MatchPlayTally& operator=(const MatchPlayTally&) = delete;

    // After each frame of `seconds`; inPlay: whether the ball was in play in it.
    void Step(float seconds, bool inPlay);

private:
    void FindPlayers();
    void StopListening();
    void BallShot(const Shot& shot);
    void KeeperParried();

    engine::Ref<MatchManager> _manager;
    engine::Ref<Ball> _ball;
    engine::Ref<Team> _away;
    engine::Ref<Team> _home;
    MatchDayPlay& _play;
    std::vector<engine::Ref<Player>> _outfield;
    std::vector<engine::Ref<Player>> _keepers;
    // Per keeper: whether he was diving in the frame before.
    std::vector<bool> _wasDiving;
    bool _inPlay = false;
    double _sinceLastShot = 0.0;
};
