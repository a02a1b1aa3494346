#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"

namespace scenetest {

// Counts the raises of an event and optionally runs a check on each.
template <typename... Args>
class Listener {
public:
    explicit Listener(engine::Event<Args...>& event, std::function<void()> onRaise = {})
        : _event(&event), _onRaise(std::move(onRaise)) {
        _event->template Add<&Listener::Hit>(this);
    }
    ~Listener() { _event->template Remove<&Listener::Hit>(this); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int count = 0;

private:
    void Hit(Args...) {
        ++count;
        if (_onRaise) _onRaise();
    }

    engine::Event<Args...>* _event;
    std::function<void()> _onRaise;
};

// One listener per player of a team on the same player event, in team order.
class PlayerListeners {
public:
    PlayerListeners(const Team& team, engine::Event<> Player::*event) {
        for (const auto& teamPlayer : team.Players)
            _listeners.push_back(std::make_unique<Listener<>>(teamPlayer->Player->*event));
    }
    int operator[](std::size_t index) const { return _listeners.at(index)->count; }
    std::size_t size() const { return _listeners.size(); }
    int Total() const {
        int total = 0;
        for (const auto& listener : _listeners) total += listener->count;
        return total;
    }
    // Whether every player heard the event exactly `times` times.
    bool EachHeard(int times) const {
        for (const auto& listener : _listeners)
            if (listener->count != times) return false;
        return true;
    }

private:
    std::vector<std::unique_ptr<Listener<>>> _listeners;
};

} // namespace scenetest
