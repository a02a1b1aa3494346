/*
 * Builds both sides' match figures from the announcements of the manager, ball, teams and players.
 * At the centre is one pending kick: a launch is first booked as a pass, a shot announced in the
 * same frame turns it into a shot, and what happens next settles it as completed, on target, a
 * goal or nothing. A second piece of state, the side in possession, is moved by the same events
 * and credited by the clock. The launch must be heard before the shot or punch that corrects it.
 */
#include "game/matchday/MatchStatistics.h"

#include <cmath>

#include "common/PlayerTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/management/MatchManager.h"

// Before any possession has been counted the home side stands at 50. Multiplying by 100.0 first
// keeps the division out of whole numbers: 40 seconds against 20 give 66.7, rounded to 67.
int MatchStatisticsFigures::HomePossessionPercent() const {
    const int total = home.possessionSeconds + away.possessionSeconds;
    if (total <= 0) return 50;
    return static_cast<int>(std::lround(100.0 * home.possessionSeconds / total));
}

MatchStatistics::MatchStatistics(MatchManager& manager) : _manager(&manager), _ball(Ball::Instance()) {
    manager.OnTick.Add<&MatchStatistics::Tick>(this);
    manager.OnGoalScored.Add<&MatchStatistics::GoalScored>(this);
    manager.OnStopMatch.Add<&MatchStatistics::PlayStopped>(this);
    manager.OnEnterHalfTimeState.Add<&MatchStatistics::HalfOver>(this);
    manager.OnEnterNormalTimeIsOverState.Add<&MatchStatistics::HalfOver>(this);
    manager.OnEnterMatchOverState.Add<&MatchStatistics::HalfOver>(this);
    if (Ball* ball = _ball.Get()) {
        ball->OnBallLaunched.Add<&MatchStatistics::BallLaunched>(this);
        ball->OnBallShot.Add<&MatchStatistics::BallShot>(this);
    }
    if (manager.TeamHome) Listen(Home, *manager.TeamHome);
    if (manager.TeamAway) Listen(Away, *manager.TeamAway);
}

MatchStatistics::~MatchStatistics() {
    if (MatchManager* manager = _manager.Get()) {
        manager->OnTick.Remove<&MatchStatistics::Tick>(this);
        manager->OnGoalScored.Remove<&MatchStatistics::GoalScored>(this);
        manager->OnStopMatch.Remove<&MatchStatistics::PlayStopped>(this);
        manager->OnEnterHalfTimeState.Remove<&MatchStatistics::HalfOver>(this);
        manager->OnEnterNormalTimeIsOverState.Remove<&MatchStatistics::HalfOver>(this);
        manager->OnEnterMatchOverState.Remove<&MatchStatistics::HalfOver>(this);
    }
    if (Ball* ball = _ball.Get()) {
        ball->OnBallLaunched.Remove<&MatchStatistics::BallLaunched>(this);
        ball->OnBallShot.Remove<&MatchStatistics::BallShot>(this);
    }
    StopListening(Home);
    StopListening(Away);
}

// The subscriptions go through a listener for the side, which adds the side that the announcements
// leave out. They hold the listener's address, so it must stay in place until StopListening
// removes them with the same address.
void MatchStatistics::Listen(Side side, Team& team) {
    SideListener& listener = _listeners[side];
    listener = {this, side};
    _teams[side] = &team;
    team.OnGainPossession.Add<&SideListener::GainedPossession>(&listener);
    team.OnGoalKeeperGainedBallControl.Add<&SideListener::KeeperHasTheBall>(&listener);
    team.OnTakeCornerKick.Add<&SideListener::TookCorner>(&listener);
    team.OnTakeThrowIn.Add<&SideListener::TookThrowIn>(&listener);
    team.OnTakeGoalKick.Add<&SideListener::TookGoalKick>(&listener);
    team.OnTakeKickOff.Add<&SideListener::TookKickOff>(&listener);
    engine::Transform* root = team.RootPlayers();
    if (!root) return;
    for (int index = 0; index < root->childCount(); ++index) {
        Player* player = root->GetChild(index)->gameObject().GetComponent<Player>();
        if (!player) continue;
        player->OnTackled.Add<&SideListener::PlayerTackled>(&listener);
        player->OnPunchBall.Add<&SideListener::KeeperPunched>(&listener);
        _players[side].emplace_back(player);
    }
}

void MatchStatistics::StopListening(Side side) {
    SideListener& listener = _listeners[side];
    if (Team* team = _teams[side].Get()) {
        team->OnGainPossession.Remove<&SideListener::GainedPossession>(&listener);
        team->OnGoalKeeperGainedBallControl.Remove<&SideListener::KeeperHasTheBall>(&listener);
        team->OnTakeCornerKick.Remove<&SideListener::TookCorner>(&listener);
        team->OnTakeThrowIn.Remove<&SideListener::TookThrowIn>(&listener);
        team->OnTakeGoalKick.Remove<&SideListener::TookGoalKick>(&listener);
        team->OnTakeKickOff.Remove<&SideListener::TookKickOff>(&listener);
    }
    for (const engine::Ref<Player>& ref : _players[side])
        if (Player* player = ref.Get()) {
            player->OnTackled.Remove<&SideListener::PlayerTackled>(&listener);
            player->OnPunchBall.Remove<&SideListener::KeeperPunched>(&listener);
        }
    _players[side].clear();
}

MatchStatistics::Side MatchStatistics::SideOf(const Player* player) const {
    if (!player) return NoSide;
    for (Side side : {Home, Away}) {
        // Without the first test a player with no team would match a side whose team is gone, null
        // against null.
        if (player->Team() && player->Team() == _teams[side].Get()) return side;
        for (const engine::Ref<Player>& ref : _players[side])
            if (ref.Get() == player) return side;
    }
    return NoSide;
}

void MatchStatistics::Tick(int, int, int) {
    // The clock ticks once a match second, and only while the ball is in play.
    if (_inPossession != NoSide) ++Of(_inPossession).possessionSeconds;
}

void MatchStatistics::BallLaunched(float, float, engine::Vec3, engine::Vec3) {
    const Ball* ball = _ball.Get();
    if (!ball) return;
    const Player* kicker = ball->CurrentOwner ? ball->CurrentOwner : ball->OwnerWithLastTouch;
    Side side = SideOf(kicker);
    // A kicker who belongs to neither side leaves the kick to the side in possession; with that
    // unknown too the kick is ignored.
    if (side == NoSide) side = _inPossession;
    if (side == NoSide) return;
    const int frame = engine::Time::frameCount;
    // Some kicks set the ball off twice in one go (the kick-off's pass): one kick all the same.
    if (_kick.kind != KickKind::None && _kick.frame == frame && _kick.side == side) return;

    if (_kick.kind == KickKind::Shot && _kick.side != side && kicker && kicker->PlayerType() == PlayerTypes::Goalkeeper)
        ++Of(_kick.side).shotsOnTarget; // the keeper met it: a save
    // Booked as a pass for now; BallShot, KeeperPunched or GoalScored may take it back.
    _kick = {KickKind::Pass, side, kicker, frame};
    ++Of(side).passesTried;
    _inPossession = side;
}

void MatchStatistics::BallShot(const Shot&) {
    const Ball* ball = _ball.Get();
    Side side = ball ? SideOf(ball->OwnerWithLastTouch) : NoSide;
    // The shot's own launch came just before, in the same frame: it was no pass.
    if (_kick.kind == KickKind::Pass && _kick.frame == engine::Time::frameCount) {
        if (side == NoSide) side = _kick.side;
        // One strike thus nets one shot: the launch raised the passes tried by one and this lowers
        // them again. A launch booked to the other side is left alone.
        if (side == _kick.side) --Of(side).passesTried;
    }
    if (side == NoSide) return;
    ++Of(side).shots;
    _kick = {KickKind::Shot, side, ball ? ball->OwnerWithLastTouch : nullptr, engine::Time::frameCount};
    _inPossession = side;
}

void MatchStatistics::KeeperPunched(Side side) {
    // The parry set the ball off a moment ago and was counted as his pass.
    if (_kick.kind == KickKind::Pass && _kick.side == side && _kick.frame == engine::Time::frameCount) {
        // The punch is no attempted pass, and with the kick cleared a team-mate who picks up the
        // loose ball completes none.
        --Of(side).passesTried;
        _kick = {};
    }
}

void MatchStatistics::GainedPossession(Side side) {
    const Team* team = _teams[side].Get();
    const Player* controller = team ? team->ControllingPlayer : nullptr;
    // An opponent in control leaves the pass tried but not completed.
    if (_kick.kind == KickKind::Pass && _kick.side == side && controller && controller != _kick.kicker)
        ++Of(side).passesCompleted;
    if (_kick.kind == KickKind::Shot && _kick.side != side && controller &&
        controller->PlayerType() == PlayerTypes::Goalkeeper)
        ++Of(_kick.side).shotsOnTarget;
    // The passer running onto his own ball carries on with no pass completed; anything else ends the kick.
    if (!(controller && controller == _kick.kicker && _kick.side == side)) _kick = {};
    _inPossession = side;
}

void MatchStatistics::KeeperHasTheBall(Side side) {
    // Each side hears of both keepers; only its own one holding the ball is its save.
    const Team* team = _teams[side].Get();
    const Player* keeper = team ? team->GoalKeeper() : nullptr;
    if (!keeper || !keeper->HasBall) return;
    // GainedPossession can credit the same save. Whichever runs first clears the kick, so the shot
    // goes on target once.
    if (_kick.kind == KickKind::Shot && _kick.side != side) ++Of(_kick.side).shotsOnTarget;
    _kick = {};
    _inPossession = side;
}

// The member pointer picks the counter to raise; with null only the possession moves.
void MatchStatistics::TookRestart(Side side, int SideStatistics::*restart) {
    if (restart) ++(Of(side).*restart);
    _inPossession = side;
}

void MatchStatistics::TackleWonAgainst(Side side) {
    const Side winner = Other(side);
    if (winner == NoSide) return;
    ++Of(winner).tacklesWon;
    // The loser's kick ends with the tackle; a kick of the winner's own side stays pending and can
    // still be completed.
    if (_kick.side != winner) _kick = {};
    _inPossession = winner;
}

void MatchStatistics::GoalScored(std::string) {
    Side scorer = NoSide;
    for (Side side : {Home, Away}) {
        const Team* team = _teams[side].Get();
        // The announcement does not name the scorer, so a side scored if its total passes the one
        // last seen, as 2 does after 1. The total must already include the goal, or nothing is
        // counted.
        if (team && team->Goals > _goalsSeen[side]) {
            scorer = side;
            _goalsSeen[side] = team->Goals;
        }
    }
    if (scorer == NoSide) return;
    SideStatistics& figures = Of(scorer);
    ++figures.goals;
    // The shot was counted when struck, so only its being on target is added.
    if (_kick.kind == KickKind::Shot && _kick.side == scorer) {
        ++figures.shotsOnTarget;
    } else if (_kick.kind == KickKind::Pass && _kick.side == scorer) {
        // A pass that went straight in was a shot after all.
        --figures.passesTried;
        ++figures.shots;
        ++figures.shotsOnTarget;
    } else {
        // With no kick of the scorer's pending, the last toucher decides: one of the scorer's
        // players makes it a shot on target, anyone else, or nobody known, an own goal.
        const Ball* ball = _ball.Get();
        if (ball && SideOf(ball->OwnerWithLastTouch) == scorer) {
            ++figures.shots;
            ++figures.shotsOnTarget;
        } else {
            ++figures.ownGoalsFor;
        }
    }
    _kick = {};
    // No side is credited by the clock until a kick, a restart, a won tackle or a gain of
    // possession names one.
    _inPossession = NoSide;
}

void MatchStatistics::PlayStopped() {
    KickEndsUnfinished();
    _inPossession = NoSide;
}

// Half time, the end of normal time and full time all come here, so no side carries possession
// over the break.
void MatchStatistics::HalfOver(std::string) {
    KickEndsUnfinished();
    _inPossession = NoSide;
}
