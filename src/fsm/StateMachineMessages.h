#pragma once
#include <string>
#include <typeindex>

// The texts of the state machines' failures, shared by the machine, the hierarchical state and the host.
struct StateMachineMessages {
    // "\n<machine> could not find '<state>' in the state machine" followed by the lookup failure's text.
    static std::string CouldNotFind(const std::string& machineClassName, std::type_index requested);
    // The missing-initial-state text. Machines put the class name right against "Initial"; hierarchical
    // states put one blank between them.
    static std::string InitialStateNotSpecified(const std::string& className, bool blankBeforeInitial);
};
