#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The fields a controller file gives a state behaviour ("waitTime": 3, ...). A behaviour reads what it
// knows with a fallback for what is absent; a field of the wrong kind is a fault of the file and is
// reported with the file and key.
class BehaviourSettings {
public:
    using Value = std::variant<double, bool, std::string>;

    BehaviourSettings() = default;
    explicit BehaviourSettings(std::string location) : _location(std::move(location)) {}

    void Set(std::string key, Value value);
    bool Has(std::string_view key) const;

    float Float(std::string_view key, float fallback) const;
    // A whole number.
    int Int(std::string_view key, int fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string String(std::string_view key, std::string fallback) const;

    // Where these settings sit in their file, e.g. "Player.json: layers[0].states[0].behaviours[0]".
    const std::string& location() const { return _location; }

private:
    const Value* Find(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view key, std::string_view expected) const;

    std::string _location;
    std::vector<std::pair<std::string, Value>> _values;
};

} // namespace engine
