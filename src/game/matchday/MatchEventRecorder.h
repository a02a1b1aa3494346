#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/matchday/MatchDayReport.h"

class Ball;
class Player;
class MatchManager;
class Shot;
class Team;

// Writes what the match manager announces into a match report: kick-offs (and whether the side that
// should kick off did), goals with the clock and the score line, stoppages with the restart they call
// for, a keeper taking the ball in his hands (a counter kick follows), half time, the end of normal time and full time. Listens from construction to destruction;
// a manager or team destroyed in between is simply no longer heard.
class MatchEventRecorder {
public:
    MatchEventRecorder(MatchManager& manager, std::vector<MatchDayEvent>& events);
    ~MatchEventRecorder();
    MatchEventRecorder(const MatchEventRecorder&) = delete;
    MatchEventRecorder& operator=(const MatchEventRecorder&) = delete;

    // Clock ticks heard so far.
    int TickCount() const { return _tickCount; }
    bool MatchOver() const { return _matchOver; }
    const std::string& ResultText() const { return _result; }

    // An event at the current clock.
    MatchDayEvent Stamp(MatchDayEventKind kind) const;

private:
    void Tick(int half, int minutes, int seconds);
    void KickOffOrdered();
    void AwayKickedOff();
    void HomeKickedOff();
    void GoalScored(std::string scoreLine);
    void PlayStopped();
    void HalfTime(std::string scoreLine);
    void NormalTimeOver(std::string scoreLine);
    void MatchIsOver(std::string resultText);

    void BallShot(const Shot& shot);
    void AwayKeeperHasTheBall();
    void HomeKeeperHasTheBall();

    // The side whose shot is aimed at `target`: the one attacking the goal nearer it.
    const Team* SideShootingAt(const engine::Vec3& target) const;
    // Of the keepers whose has-ball flag is up, the one nearest the ball; null when neither's is.
    const Player* KeeperNearestTheBall() const;

    void KickedOff(Team& team);
    void KeeperHasTheBall(Team& team);
    void Add(MatchDayEvent event) { _events.push_back(std::move(event)); }

    engine::Ref<MatchManager> _manager;
    engine::Ref<Ball> _ball;
    engine::Ref<Team> _away;
    engine::Ref<Team> _home;
    std::vector<MatchDayEvent>& _events;
    int _tickCount = 0;
    int _awayGoals = 0;
    int _homeGoals = 0;
    // The side whose turn it was when the manager ordered the kick-off.
    engine::Ref<Team> _expectedKicker;
    bool _matchOver = false;
    std::string _result;
};
