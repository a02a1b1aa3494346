#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace engine {

// An ordered multicast list of handlers. Handlers are added and removed by value: an object with one
// of its member functions (Add<&Class::Method>(object)) or a plain function. Adding the same handler
// twice puts it in the list twice, and removing it takes out the last one added, as a delegate list
// does. Raising calls a snapshot of the list in subscription order, so handlers may subscribe or
// unsubscribe while the event runs without upsetting the current raise.
template <typename... Args>
class Event {
public:
    using Thunk = void (*)(void* target, Args... args);

    template <auto Method, typename Class>
    void Add(Class* target) {
        _handlers.push_back({const_cast<void*>(static_cast<const void*>(target)), &MemberThunk<Method, Class>});
    }
    template <auto Method, typename Class>
    void Remove(Class* target) {
        RemoveHandler({const_cast<void*>(static_cast<const void*>(target)), &MemberThunk<Method, Class>});
    }

    void Add(void (*function)(Args...)) { _handlers.push_back({reinterpret_cast<void*>(function), &FreeThunk}); }
    void Remove(void (*function)(Args...)) { RemoveHandler({reinterpret_cast<void*>(function), &FreeThunk}); }

    // A raw handler: any object pointer with a thunk that knows how to call it.
    void AddRaw(void* target, Thunk thunk) { _handlers.push_back({target, thunk}); }
    void RemoveRaw(void* target, Thunk thunk) { RemoveHandler({target, thunk}); }

    void Invoke(Args... args) const {
        const std::size_t count = _handlers.size();
        if (count == 0) return;
        if (count <= kInline) {
            std::array<Handler, kInline> snapshot;
            std::copy(_handlers.begin(), _handlers.end(), snapshot.begin());
            for (std::size_t i = 0; i < count; ++i) snapshot[i].thunk(snapshot[i].target, args...);
        } else {
            const std::vector<Handler> snapshot = _handlers;
            for (const Handler& h : snapshot) h.thunk(h.target, args...);
        }
    }

    bool HasListeners() const { return !_handlers.empty(); }
    std::size_t ListenerCount() const { return _handlers.size(); }
    void Clear() { _handlers.clear(); }

private:
    struct Handler {
        void* target = nullptr;
        Thunk thunk = nullptr;
        bool operator==(const Handler&) const = default;
    };
    static constexpr std::size_t kInline = 16;

    template <auto Method, typename Class>
    static void MemberThunk(void* target, Args... args) {
        (static_cast<Class*>(target)->*Method)(args...);
    }
    static void FreeThunk(void* target, Args... args) {
        reinterpret_cast<void (*)(Args...)>(target)(args...);
    }

    void RemoveHandler(const Handler& handler) {
        auto it = std::find(_handlers.rbegin(), _handlers.rend(), handler);
        if (it != _handlers.rend()) _handlers.erase(std::next(it).base());
    }

    std::vector<Handler> _handlers;
};

} // namespace engine
