#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Component.h"

// A component's periodic tick, as a timed routine of that component: one tick at once, then one after
// every period() seconds of scaled time, the period re-read on every cycle. At most one runs per
// PeriodicRoutine. A tick that throws is logged (as the `hook` of the component) and the ticking goes
// on, so one bad decision does not freeze an entity for the rest of the scene.
class PeriodicRoutine {
public:
    PeriodicRoutine();

    // Starts ticking unless already running.
    void Start(engine::Component& owner, const char* hook, std::function<float()> period, std::function<void()> tick);
    // Stops the running routine, if any.
    void Stop();

    bool Running() const { return _record->running; }
    // The engine's handle of the running routine; 0 while none runs.
    engine::CoroutineId Id() const { return _record->id; }

    // Shared with the routine, which outlives this object when the engine drops it late.
    struct Record {
        bool running = false;
        unsigned generation = 0;
        engine::CoroutineId id = 0;
    };

private:
    std::shared_ptr<Record> _record;
};
