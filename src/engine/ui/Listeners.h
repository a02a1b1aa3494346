#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

// The handlers a widget calls when it is used (a click, a toggle flipping, a slider moving). Screens
// replace them wholesale when they are filled again, so there is no way to remove one handler: only
// all of them. Invoke calls a snapshot in the order added, so a handler that rewires the widget (the
// usual thing for a button that changes screen) does not disturb the call in progress.
template <typename... Args>
class Listeners {
public:
    using Handler = std::function<void(Args...)>;

    // An empty handler is ignored.
    void AddListener(Handler handler) {
        if (handler) _handlers.push_back(std::move(handler));
    }
    void RemoveAllListeners() { _handlers.clear(); }
    void Invoke(Args... args) const {
        const std::vector<Handler> snapshot = _handlers;
        for (const Handler& handler : snapshot) handler(args...);
    }
    std::size_t Count() const { return _handlers.size(); }

private:
    std::vector<Handler> _handlers;
};

} // namespace engine::ui
