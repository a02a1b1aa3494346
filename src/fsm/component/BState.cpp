/*
 * Gives a still unnamed state its most derived class's short name at initialisation.
 */
#include "fsm/component/BState.h"

#include <typeinfo>

#include "engine/core/TypeName.h"

namespace componentfsm {

void BState::Initialize() {
    if (StateName().empty()) SetStateName(engine::ShortTypeName(typeid(*this)));
}

} // namespace componentfsm
