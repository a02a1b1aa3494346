/*
 * Measures how a match is played by sampling player states frame by frame. Step is called after
 * each frame: it collects the players once the teams have them, adds the frame's time to the
 * running totals and counts the dives that begin. Shots and parries arrive as events between
 * steps, the first resetting the time without a shot, the second counting only if the latest Step
 * saw the ball in play.
 */
#include "game/matchday/MatchPlayTally.h"

#include <algorithm>

#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/ai/goalkeeper/InterceptShotMainState.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/infield/PickOutThreatMainState.h"
#include "match/ai/infield/SupportAttackerMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/Shot.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"
#include "match/management/MatchManager.h"

namespace {

// The dive is a state inside the keeper's shot-intercepting state, so that outer state is checked
// before its inner machine is asked.
bool IsDiving(const Player& keeper) {
    const GoalKeeperFSM* machine = keeper.GoalKeeperFSM();
    if (!machine || !machine->IsCurrentState<goalkeeper::InterceptShotMainState>()) return false;
    return machine->GetCurrentState<goalkeeper::InterceptShotMainState>()->IsCurrentState<goalkeeper::DiveToInterceptPoint>();
}

} // namespace

MatchPlayTally::MatchPlayTally(MatchManager& manager, MatchDayPlay& play)
    : _manager(&manager), _ball(Ball::Instance()), _away(manager.TeamAway), _home(manager.TeamHome), _play(play) {
    if (Ball* ball = _ball.Get()) ball->OnBallShot.Add<&MatchPlayTally::BallShot>(this);
}

MatchPlayTally::~MatchPlayTally() {
    if (Ball* ball = _ball.Get()) ball->OnBallShot.Remove<&MatchPlayTally::BallShot>(this);
    StopListening();
}

void MatchPlayTally::FindPlayers() {
    for (Team* team : {_away.Get(), _home.Get()}) {
        if (!team) continue;
        for (const auto& teamPlayer : team->Players) {
            Player* player = teamPlayer ? teamPlayer->Player : nullptr;
            if (!player) continue;
            if (player->GoalKeeperFSM()) {
                player->OnPunchBall.Add<&MatchPlayTally::KeeperParried>(this);
                _keepers.emplace_back(player);
                // One flag for each keeper, in the same order, since Step reads both lists by one
                // index.
                _wasDiving.push_back(false);
            } else if (player->InFieldPlayerFSM()) {
                _outfield.emplace_back(player);
            }
        }
    }
}

void MatchPlayTally::StopListening() {
    for (const auto& keeper : _keepers)
        if (Player* p = keeper.Get()) {
            p->OnPunchBall.Remove<&MatchPlayTally::KeeperParried>(this);
        }
    _outfield.clear();
    _keepers.clear();
    _wasDiving.clear();
}

void MatchPlayTally::Step(float seconds, bool inPlay) {
    // The teams build their players when the match initialises, after this tally is made.
    if (_outfield.empty() && _keepers.empty()) FindPlayers();
    // Set before the return so that KeeperParried also learns that play has stopped.
    _inPlay = inPlay;
    if (!inPlay) return;

    _sinceLastShot += seconds;
    _play.longestWithoutShotSeconds = std::max(_play.longestWithoutShotSeconds, _sinceLastShot);
    for (const auto& reference : _outfield) {
        const Player* player = reference.Get();
        const InFieldPlayerFSM* machine = player ? player->InFieldPlayerFSM() : nullptr;
        if (!machine) continue;
        // These are player-seconds: ten outfield players over a frame of 0.5 give 5.
        _play.outfieldSeconds += seconds;
        if (machine->IsCurrentState<infield::SupportAttackerMainState>()) _play.supportingSeconds += seconds;
        else if (machine->IsCurrentState<infield::PickOutThreatMainState>()) _play.markingSeconds += seconds;
    }
    for (std::size_t i = 0; i < _keepers.size(); ++i) {
        const Player* keeper = _keepers[i].Get();
        const bool diving = keeper && IsDiving(*keeper);
        // Only the change into diving counts, so frames of no, yes, yes, no make one dive.
        if (diving && !_wasDiving[i]) ++_play.dives;
        _wasDiving[i] = diving;
    }
}

void MatchPlayTally::BallShot(const Shot&) {
    // Step has already stored the longest stretch so far, so the reset loses nothing.
    _sinceLastShot = 0.0;
}

void MatchPlayTally::KeeperParried() {
    if (_inPlay) ++_play.parries;
}
