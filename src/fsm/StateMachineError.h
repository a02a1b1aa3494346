#pragma once
#include <stdexcept>
#include <string>

// What a state machine throws when it is wired wrongly: no initial state, or a change to a state class
// it does not hold. The message is the whole story, so it is shown as it stands.
class StateMachineError : public std::runtime_error {
public:
    explicit StateMachineError(const std::string& message) : std::runtime_error(message) {}
};

// The text of a failed lookup of a state class, appended to the "could not find" messages.
inline constexpr const char* kStateLookupFailureMessage = "The given key was not present in the dictionary.";

// A state class looked up in a machine that does not hold it.
class StateLookupError : public StateMachineError {
public:
    StateLookupError() : StateMachineError(kStateLookupFailureMessage) {}
};
