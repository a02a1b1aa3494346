/*
 * Assembles failure texts for exceptions; each begins with a line break, so the class name starts
 * a fresh line. With blankBeforeInitial false, Keeper gives "KeeperInitial state not specified."
 */
#include "fsm/StateMachineMessages.h"

#include "engine/core/TypeName.h"
#include "fsm/StateMachineError.h"

std::string StateMachineMessages::CouldNotFind(const std::string& machineClassName, std::type_index requested) {
    return "\n" + machineClassName + " could not find '" + engine::ShortTypeName(requested) + "' in the state machine" +
           kStateLookupFailureMessage;
}

std::string StateMachineMessages::InitialStateNotSpecified(const std::string& className, bool blankBeforeInitial) {
    return "\n" + className + (blankBeforeInitial ? " " : "") +
           "Initial state not specified.\tSpecify the initial state inside the AddStates()!!!\n";
}
