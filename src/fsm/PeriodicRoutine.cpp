#include "fsm/PeriodicRoutine.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/time/Coroutine.h"

namespace {

// Clears the record when the engine drops the routine (stopped, object deactivated, owner destroyed),
// so a later Start can begin a new one. A record already taken over by a newer routine is left alone.
struct ForgetOnDrop {
    std::shared_ptr<PeriodicRoutine::Record> record;
    unsigned generation;
    ~ForgetOnDrop() {
        if (record->generation != generation) return;
        record->running = false;
        record->id = 0;
    }
};

engine::Routine TickForever(engine::Component& owner, const char* hook, std::shared_ptr<PeriodicRoutine::Record> record,
                            unsigned generation, std::function<float()> period, std::function<void()> tick) {
    ForgetOnDrop forget{std::move(record), generation};
    for (;;) {
        engine::Runtime::Guard(owner, hook, tick);
        co_await engine::WaitForSeconds{period()};
    }
}

} // namespace

PeriodicRoutine::PeriodicRoutine() : _record(std::make_shared<Record>()) {}

void PeriodicRoutine::Start(engine::Component& owner, const char* hook, std::function<float()> period,
                            std::function<void()> tick) {
    if (_record->running) return;
    _record->running = true;
    const unsigned generation = ++_record->generation;
    const engine::CoroutineId id =
        owner.StartCoroutine(TickForever(owner, hook, _record, generation, std::move(period), std::move(tick)));
    if (id == 0) {
        // Refused (the object is inactive): the routine never ran, so nothing is ticking.
        if (_record->generation == generation) _record->running = false;
        return;
    }
    if (_record->generation != generation) {
        // The first tick stopped (or restarted) the ticking already.
        engine::Runtime::StopCoroutine(id);
        return;
    }
    _record->id = id;
}

void PeriodicRoutine::Stop() {
    if (!_record->running) return;
    ++_record->generation;
    engine::Runtime::StopCoroutine(_record->id);
    _record->running = false;
    _record->id = 0;
}
