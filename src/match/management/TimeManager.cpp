#include "match/management/TimeManager.h"

#include <cstdio>

#include "common/ActionUtility.h"
#include "engine/core/Object.h"

engine::Routine TimeManager::TickTime() {
    // The routine belongs to whichever component started it; should the clock go first, the routine
    // ends instead of ticking a dead object.
    const engine::Ref<TimeManager> self(this);
    co_await engine::WaitForSeconds{TimeUpdateFrequency};
    while (self) {
        Tick();
        if (!self) co_return;
        co_await engine::WaitForSeconds{TimeUpdateFrequency};
    }
}

void TimeManager::Tick() {
    if (Seconds > 58) {
        ++Minutes;
        Seconds = 0;
    } else {
        ++Seconds;
    }
    ActionUtility::Invoke_Action(Minutes, Seconds, OnTick);
}

std::string TimeManager::FormattedGameTime() const { return FormatClock(Minutes, Seconds); }

std::string TimeManager::FormatClock(int minutes, int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}
