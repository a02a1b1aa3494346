#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/matchday/MatchStatisticsFigures.h"

class Ball;
class MatchManager;
class Player;
class Shot;
class Team;

// Counts a match's figures (possession, shots and shots on target, passes tried and completed,
// tackles won, corners, throw-ins, goal kicks, goals) from what the match's ball, teams, players and
// manager announce. The windowed match day, the game flow and the simulator each keep one for the
// match they run, so every screen and report shows the same figures.
//
// Make it after the match scene has loaded and before the manager's OnInitialize (it hears the
// players through the sides' players' roots). It listens until it is destroyed; a manager, team,
// ball or player destroyed in between is simply no longer heard.
//
// How a kick is read: every launch of the ball by a side's player is a pass until the same frame
// turns it into a shot (the ball's OnBallShot) or a keeper's parry. A pass is completed when a
// team-mate other than the passer takes control of the ball next; it fails when an opponent does,
// when the ball goes out or into a goal. A shot is on target when it goes in or the opposing keeper
// takes or parries it. A goal with no shot of the scoring side behind it counts as a shot on target
// when the scoring side touched the ball last, and as an own goal for it otherwise.
class MatchStatistics {
public:
    explicit MatchStatistics(MatchManager& manager);
    ~MatchStatistics();
    MatchStatistics(const MatchStatistics&) = delete;
    MatchStatistics& operator=(const MatchStatistics&) = delete;

    const MatchStatisticsFigures& Figures() const { return _figures; }

private:
    enum Side { Home = 0, Away = 1, NoSide = 2 };
    enum class KickKind { None, Pass, Shot };

    // Hears one side's team and players and tells the statistics which side it was.
    struct SideListener {
        MatchStatistics* statistics = nullptr;
        Side side = NoSide;
        void GainedPossession() { statistics->GainedPossession(side); }
        void KeeperHasTheBall() { statistics->KeeperHasTheBall(side); }
        void TookCorner() { statistics->TookRestart(side, &SideStatistics::corners); }
        void TookThrowIn() { statistics->TookRestart(side, &SideStatistics::throwIns); }
        void TookGoalKick() { statistics->TookRestart(side, &SideStatistics::goalKicks); }
        void TookKickOff() { statistics->TookRestart(side, nullptr); }
        void PlayerTackled() { statistics->TackleWonAgainst(side); }
        void KeeperPunched() { statistics->KeeperPunched(side); }
    };

    void Listen(Side side, Team& team);
    void StopListening(Side side);

    void Tick(int half, int minutes, int seconds);
    void BallLaunched(float flightTime, float speed, engine::Vec3 from, engine::Vec3 to);
    void BallShot(const Shot& shot);
    void GoalScored(std::string scoreLine);
    void PlayStopped();
    void HalfOver(std::string text);

    void GainedPossession(Side side);
    void KeeperHasTheBall(Side side);
    void TookRestart(Side side, int SideStatistics::*restart);
    void TackleWonAgainst(Side side);
    void KeeperPunched(Side side);

    // The pass in flight fails, the shot in flight is off target: nobody of the side got it.
    void KickEndsUnfinished() { _kick = {}; }
    Side SideOf(const Player* player) const;
    SideStatistics& Of(Side side) { return side == Home ? _figures.home : _figures.away; }
    static Side Other(Side side) { return side == Home ? Away : side == Away ? Home : NoSide; }

    struct Kick {
        KickKind kind = KickKind::None;
        Side side = NoSide;
        const Player* kicker = nullptr;
        int frame = -1;
    };

    MatchStatisticsFigures _figures;
    engine::Ref<MatchManager> _manager;
    engine::Ref<Ball> _ball;
    std::array<engine::Ref<Team>, 2> _teams;
    std::array<SideListener, 2> _listeners;
    // Every player object of each side, heard for tackles and parries.
    std::array<std::vector<engine::Ref<Player>>, 2> _players;
    Side _inPossession = NoSide;
    Kick _kick;
    std::array<int, 2> _goalsSeen{0, 0};
};
