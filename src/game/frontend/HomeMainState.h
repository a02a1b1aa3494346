#pragma once
#include "fsm/BState.h"

namespace frontend {

// Home: kick-off, settings and exit, with the front end's music playing.
class HomeMainState : public BState {
public:
    void Initialize() override;
    void Enter() override;
    void Exit() override;
};

} // namespace frontend
