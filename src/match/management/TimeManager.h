#pragma once
#include <string>

#include "common/Singleton.h"
#include "engine/core/Event.h"
#include "engine/time/Coroutine.h"

// The match clock. One tick is one match second; the match states run it only while the ball is in
// play, so every stoppage freezes it. Players read the minute to pick their half's starting spots and
// to hold shots in the last minutes before half time.
class TimeManager : public Singleton<TimeManager> {
public:
    // Scaled seconds between two ticks.
    float TimeUpdateFrequency = 0.0f;
    // Match minutes elapsed; never reset during a match, so the second half starts at 45:00.
    int Minutes = 0;
    // 0 to 59.
    int Seconds = 0;
    // Raised after every tick with the minutes and seconds.
    engine::Event<int, int> OnTick;

    // The ticking routine, for a component to start (and stop again). It waits one full period
    // before its first tick, so play that resumes after a stoppage runs a whole period first. The
    // waits count scaled time: at time scale 0 the clock stands still.
    engine::Routine TickTime();

    // "MM:SS", each part at least two digits.
    std::string FormattedGameTime() const;
    static std::string FormatClock(int minutes, int seconds);

    // Advances the clock by one match second, rolling 59 seconds over into the next minute, and
    // raises OnTick.
    void Tick();
};
