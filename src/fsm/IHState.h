#pragma once
#include "fsm/IFSM.h"
#include "fsm/IState.h"

// A state that is itself a machine of sub-states.
class IHState : public virtual IFSM, public virtual IState {};
