/*
 * Prepares a match in one pass and then waits for the teams. Enter checks what the manager was
 * given, binds a counter to both teams' OnInit, hands over their values, tosses for the kick-off,
 * arms the clock and finally activates the team objects. The second report moves the machine on,
 * and Exit tells each team that its opponent is ready.
 */
#include "match/management/states/init/Initialize.h"

#include <stdexcept>
#include "fsm/IFSM.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/data/InGameTeamDto.h"
#include "game/data/MatchDifficultyTeamParam.h"
#include "match/entities/Ball.h"
#include "match/entities/Team.h"
#include "match/management/MatchManager.h"
#include "match/management/TimeManager.h"
#include "match/management/states/MatchState.h"
#include "match/management/states/init/WaitForMatchOnInstruction.h"

namespace matchstates {

void Initialize::Enter() {
    BState::Enter();
    MatchManager& manager = ManagerOf(*this);
    if (!manager.TeamAway || !manager.TeamHome) throw std::logic_error("the match manager is missing a team");
    // Checked before anything is bound or changed, since the pointers are dereferenced further
    // down.
    if (!manager.CpuTeamParams || !manager.UserTeamParams || !manager.AwayTeamData || !manager.HomeTeamData)
        throw std::logic_error("the match was started before MatchManager.Init gave it its teams and settings");
    Team& away = *manager.TeamAway;
    Team& home = *manager.TeamHome;

    // Restarts the count on each entry, since TeamFinishedInit compares it with exactly 2.
    _finishedInitializedTeamCount = 0;
    if (Ball* ball = Ball::Instance()) ball->SetIsAutoRotatingBall(true);

    away.OnInit.Add<&Initialize::TeamFinishedInit>(this);
    home.OnInit.Add<&Initialize::TeamFinishedInit>(this);

    auto paramsFor = [&](const Team& team) -> const MatchDifficultyTeamParam& {
        // The home team can take the user's row without being user controlled, when
        // HomeTakesUserTeamParams is set.
        const bool userRow = team.IsUserControlled() || (&team == manager.TeamHome && manager.HomeTakesUserTeamParams);
        return userRow ? *manager.UserTeamParams : *manager.CpuTeamParams;
    };
    InitTeam(away, paramsFor(away), manager.AwayTeamData);
    InitTeam(home, paramsFor(home), manager.HomeTeamData);

    // One draw sets both flags, so exactly one side kicks off: 0.3 gives it to the away team, 0.8
    // to the home team.
    const bool awayKicksOff = engine::Random::value() <= 0.5f;
    away.HasInitialKickOff = awayKicksOff;
    home.HasInitialKickOff = !awayKicksOff;
    // Waking a team takes its kick-off flag from the toss; set here as well so a team whose object was
    // already awake still kicks off as tossed.
    away.HasKickOff = away.HasInitialKickOff;
    home.HasKickOff = home.HasInitialKickOff;

    manager.CurrentHalf = 1;
    // Counted in match minutes; ExhaustHalf compares it with the clock's minutes on each tick.
    manager.NextStopTime = manager.NormalTimeHalfLength;
    if (TimeManager* clock = TimeManager::Instance()) clock->TimeUpdateFrequency = manager.ClockPeriod();

    // Activation comes last because it starts the set-up that reports through OnInit; the
    // handlers, values and kick-off flags have to be in place by then.
    away.gameObject().SetActive(true);
    home.gameObject().SetActive(true);
}

void Initialize::Exit() {
    BState::Exit();
    MatchManager& manager = ManagerOf(*this);
    for (Team* team : {manager.TeamAway, manager.TeamHome})
        if (team) team->Invoke_OnOppFinishedInit();
    for (Team* team : {manager.TeamAway, manager.TeamHome})
        if (team) team->OnInit.Remove<&Initialize::TeamFinishedInit>(this);
}

void Initialize::TeamFinishedInit() {
    ++_finishedInitializedTeamCount;
    // Machine is enough here, as the next state is registered beside this one in InitMainState.
    if (_finishedInitializedTeamCount == 2) Machine()->ChangeState<WaitForMatchOnInstruction>();
}

void Initialize::InitTeam(Team& team, const MatchDifficultyTeamParam& p, std::shared_ptr<InGameTeamDto> data) {
    team.Init(p.AiUpdateFrequency(), p.TightPressFrequency(), p.DistancePassMax(), p.DistancePassMin(),
              p.DistanceShotValidMax(), p.DistanceTendGoal(), p.DistanceThreatMax(), p.DistanceThreatMin(),
              p.DistanceThreatTrack(), p.DistanceWonderMax(), p.VelocityLongPassArrive(),
              p.VelocityShortPassArrive(), p.VelocityShotArrive(), p.DiveSpeed(), p.JogSpeed(), p.DiveDistance(),
              p.JumpHeight(), p.Power(), p.Reach(), p.Speed(), std::move(data));
    // The margin depends on who controls the team, not on the row it was given: a home team on the
    // user's row without user control still gets 0.
    team.SetChaserSwitchMargin(team.IsUserControlled() ? p.ChaserSwitchMargin() : 0.0f);
}

} // namespace matchstates
