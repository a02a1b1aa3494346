#include "engine/time/Coroutine.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {
namespace {
// Waits that end within this of their deadline count as over, so that thirty frames of 1/60 s end a
// half-second wait despite rounding.
constexpr double kTimeSlack = 1e-6;
} // namespace

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = WaitKind::ScaledTime;
    // A wait that follows straight on from another counts from where that one ended, not from the
    // frame that noticed it had ended; otherwise a routine ticking every p seconds loses up to a frame
    // per tick (a 0.02 s tick at 60 frames a second would run at 30 ticks a second, not 50). The
    // carry is at most one frame, so a routine resumed late does not then race to catch up.
    double start = Time::timeAsDouble;
    if (endedWaitAt >= 0.0) start = std::max(endedWaitAt, Time::timeAsDouble - Time::deltaTime);
    endedWaitAt = -1.0;
    resumeAt = start + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = WaitKind::RealTime;
    resumeAt = Time::unscaledTimeAsDouble + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    resumeFrame = Time::frameCount + 1;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    until = std::move(w.predicate);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& childRoutine) {
    wait = WaitKind::Child;
    child = childRoutine.Release();
    return {};
}

bool Routine::Step(Handle handle) {
    if (!handle || handle.done()) return false;
    auto& p = handle.promise();
    switch (p.wait) {
    case WaitKind::None:
        break;
    case WaitKind::ScaledTime:
        if (Time::timeAsDouble + kTimeSlack < p.resumeAt) return true;
        p.endedWaitAt = p.resumeAt;
        break;
    case WaitKind::RealTime:
        if (Time::unscaledTimeAsDouble + kTimeSlack < p.resumeAt) return true;
        break;
    case WaitKind::Frame:
        if (Time::frameCount < p.resumeFrame) return true;
        break;
    case WaitKind::Until:
        if (p.until && !p.until()) return true;
        p.until = nullptr;
        break;
    case WaitKind::Child:
        if (p.child) {
            bool running = true;
            try {
                running = Step(p.child);
            } catch (...) {
                DestroyChain(std::exchange(p.child, {}));
                throw;
            }
            if (running) return true;
            DestroyChain(std::exchange(p.child, {}));
        }
        break;
    }
    p.wait = WaitKind::None;
    handle.resume();
    p.endedWaitAt = -1.0; // only the wait awaited during this resume follows on
    if (p.error) {
        auto error = std::exchange(p.error, {});
        std::rethrow_exception(error);
    }
    if (handle.done()) return false;
    // A child routine starts running at once, as a started routine does.
    if (p.wait == WaitKind::Child && p.child) return Step(handle);
    return true;
}

void Routine::DestroyChain(Handle handle) {
    if (!handle) return;
    if (handle.promise().child) DestroyChain(std::exchange(handle.promise().child, {}));
    handle.destroy();
}

} // namespace engine
