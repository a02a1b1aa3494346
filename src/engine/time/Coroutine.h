#pragma once
// Timed routines as C++20 coroutines. A routine is a function returning `Routine` that may
//   co_await WaitForSeconds{s};   // s seconds of scaled time
//   co_await WaitForSecondsRealtime{s};
//   co_await NextFrame{};
//   co_await WaitUntil{predicate};
//   co_await OtherRoutine();      // runs the other routine to its end first
// Routines are started by a component (Component::StartCoroutine) and resumed by the runtime once per
// frame after Update.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, ScaledTime, RealTime, Frame, Until, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double resumeAt = 0.0;
        // While the routine runs on from a scaled wait, the deadline that wait ended at (else < 0).
        double endedWaitAt = -1.0;
        int resumeFrame = 0;
        std::function<bool()> until;
        Handle child;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(Routine&& child);
    };

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    Handle Release() { return std::exchange(_handle, {}); }
    bool Valid() const { return static_cast<bool>(_handle); }

    // Resumes the routine when its wait is over. Returns false once it has finished. A failure inside
    // the routine is rethrown here, after which the routine counts as finished.
    static bool Step(Handle handle);
    static void DestroyChain(Handle handle);

private:
    void Destroy() {
        if (_handle) DestroyChain(std::exchange(_handle, {}));
    }
    Handle _handle;
};

} // namespace engine
