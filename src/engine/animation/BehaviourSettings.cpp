/*
 * Holds the named values of one state behaviour and hands them out by type. Each typed getter
 * looks the key up, returns the fallback if it is absent, and throws if the stored value has
 * another kind. The stored location is put in front of the key in the error text.
 */
#include "engine/animation/BehaviourSettings.h"

#include <cmath>
#include <limits>

#include "engine/animation/AnimatorControllerError.h"

namespace engine {

void BehaviourSettings::Set(std::string key, Value value) {
    // Replaces an existing entry, so a key occurs once and the last value set wins.
    for (auto& entry : _values)
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    _values.emplace_back(std::move(key), std::move(value));
}

bool BehaviourSettings::Has(std::string_view key) const { return Find(key) != nullptr; }

const BehaviourSettings::Value* BehaviourSettings::Find(std::string_view key) const {
    for (const auto& entry : _values)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

void BehaviourSettings::Fail(std::string_view key, std::string_view expected) const {
    // For the key waitTime the text ends like "behaviours[0].waitTime: expected a number".
    throw AnimatorControllerError(_location + "." + std::string(key) + ": expected " + std::string(expected));
}

float BehaviourSettings::Float(std::string_view key, float fallback) const {
    const Value* v = Find(key);
    if (!v) return fallback;
    const double* number = std::get_if<double>(v);
    if (!number) Fail(key, "a number");
    // Checked before narrowing, since converting a double beyond float's range, such as 1e39, is
    // undefined.
    if (!std::isfinite(*number) || std::fabs(*number) > std::numeric_limits<float>::max())
        throw AnimatorControllerError(_location + "." + std::string(key) + ": number out of range");
    return static_cast<float>(*number);
}

int BehaviourSettings::Int(std::string_view key, int fallback) const {
    const Value* v = Find(key);
    if (!v) return fallback;
    const double* number = std::get_if<double>(v);
    // 3.0 passes and 2.5 does not. NaN fails because it never equals itself, and infinity fails
    // the range test, so the cast below only sees values an int can hold.
    if (!number || std::floor(*number) != *number || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max())
        Fail(key, "a whole number");
    return static_cast<int>(*number);
}

bool BehaviourSettings::Bool(std::string_view key, bool fallback) const {
    const Value* v = Find(key);
    if (!v) return fallback;
    // Kinds are not converted: a stored number 1 is an error here, not true.
    const bool* flag = std::get_if<bool>(v);
    if (!flag) Fail(key, "true or false");
    return *flag;
}

std::string BehaviourSettings::String(std::string_view key, std::string fallback) const {
    const Value* v = Find(key);
    if (!v) return fallback;
    const std::string* text = std::get_if<std::string>(v);
    if (!text) Fail(key, "a text");
    return *text;
}

} // namespace engine
