/*
 * Borrows IdleMainState's standing idle on entry and exit, and adds no per-frame check of its own.
 */
#include "penalty/goalkeeper/IgnoreShotMainState.h"

#include "penalty/goalkeeper/IdleMainState.h"

namespace penalty {

void IgnoreShotMainState::Enter() {
    KeeperState::Enter();
    IdleMainState::BeginStandingIdle(Owner());
}

void IgnoreShotMainState::Exit() {
    KeeperState::Exit();
    IdleMainState::EndStandingIdle(Owner());
}

} // namespace penalty
