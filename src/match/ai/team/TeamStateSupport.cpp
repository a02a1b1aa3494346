/*
 * Lets a state reach its team, its root machine and the ball, and answers small questions the team
 * states share. TouchedTheBallLast feeds the restart flags that WaitMainState sets.
 */
#include "match/ai/team/TeamStateSupport.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "match/ai/team/TeamFSM.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"

namespace team {

Team& TeamOf(const IState& state) { return *state.GetSuperMachine<TeamFSM>()->Owner; }

IFSM& RootOf(const IState& state) { return *state.SuperMachine(); }

Ball* TheBall() { return Ball::Instance(); }

float DrawTransitionDelay(float transitionSpeed) {
    constexpr float kShortestDelay = 0.1f;
    const float r = engine::Random::value();
    // With a transition speed of 0.5, a draw of 0.05 gives 0.1, 0.3 stays 0.3 and 0.8 is cut to
    // 0.5.
    return r < kShortestDelay ? kShortestDelay : std::min(r, transitionSpeed);
}

void InstructPlayersToGoToHome(const Team& team) {
    for (const auto& teamPlayer : team.Players)
        if (teamPlayer->Player) teamPlayer->Player->Invoke_OnInstructedGoToHome();
}

bool TouchedTheBallLast(const Team& team) {
    const Ball* ball = TheBall();
    // Before the first touch this is false for both teams, so both end up claiming the restart.
    if (!ball || !ball->OwnerWithLastTouch) return false;
    for (const auto& teamPlayer : team.Players)
        if (teamPlayer->Player == ball->OwnerWithLastTouch) return true;
    return false;
}

int InFieldShirtNumber(std::string_view name) {
    constexpr std::string_view kPrefix = "InFieldPlayer (";
    if (!name.starts_with(kPrefix) || !name.ends_with(')')) return 0;
    // "InFieldPlayer (7)" has 17 characters and the prefix 15, which leaves one digit. The prefix
    // does not end in ')', so a name that passed both tests is at least 16 long and the length
    // cannot go below zero.
    const std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - 1);
    // One or two digits without a leading zero.
    if (digits.empty() || digits.size() > 2 || digits.front() == '0') return 0;
    int number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + (c - '0');
    }
    return number <= 10 ? number : 0;
}

} // namespace team
