#pragma once
#include "common/Singleton.h"
#include "engine/core/Event.h"

// The match clock. Players read the minute to pick their half's starting spots and to hold shots in
// the last minutes before half time.
class TimeManager : public Singleton<TimeManager> {
public:
    // Scaled seconds between two ticks; one tick is one match second.
    float TimeUpdateFrequency = 0.0f;
    // Match minutes elapsed; never reset during a match.
    int Minutes = 0;
    // 0 to 59.
    int Seconds = 0;
    // Raised after every tick with the minutes and seconds.
    engine::Event<int, int> OnTick;
};
