#pragma once
#include <cstddef>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "fsm/StateMachineError.h"

// The states of one machine: one instance per state class, keyed by the class and kept in the order
// they were registered (start-up walks them in that order). Machines hold a dozen states at most, so a
// flat list is the quickest lookup and allocates nothing after registration.
template <typename State>
class StateDictionary {
public:
    using Entry = std::pair<std::type_index, std::unique_ptr<State>>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    bool Contains(std::type_index key) const { return Find(key) != nullptr; }

    // The state of that class, or null.
    State* Find(std::type_index key) const {
        for (const Entry& entry : _entries)
            if (entry.first == key) return entry.second.get();
        return nullptr;
    }

    // The state of that class; a class that is not held throws StateLookupError.
    State& At(std::type_index key) const {
        if (State* state = Find(key)) return *state;
        throw StateLookupError();
    }

    // Adds a state under `key`, which must not be held yet.
    State& Add(std::type_index key, std::unique_ptr<State> state) {
        State& added = *state;
        _entries.emplace_back(key, std::move(state));
        return added;
    }

    // Removes the state of that class. The instance itself stays alive as long as the dictionary,
    // because the machine may still point at it as its current or previous state, and states point at
    // each other.
    bool Remove(std::type_index key) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if (it->first == key) {
                _retired.push_back(std::move(it->second));
                _entries.erase(it);
                return true;
            }
        return false;
    }

    void Clear() {
        for (Entry& entry : _entries) _retired.push_back(std::move(entry.second));
        _entries.clear();
    }

    std::size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    // The state registered `index`-th.
    State& StateAt(std::size_t index) const { return *_entries[index].second; }

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::vector<std::unique_ptr<State>> _retired;
};
