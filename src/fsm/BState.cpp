/*
 * Names a state after its runtime class unless already named.
 */
#include "fsm/BState.h"

#include <typeinfo>

#include "engine/core/TypeName.h"

void BState::Initialize() {
    if (_stateName.empty()) _stateName = engine::ShortTypeName(typeid(*this));
}
