/*
 * Lets an instruction to wait cut the corner short: the handler belongs to this parent state from
 * Enter to Exit, so it answers whichever of the child states is running.
 */
#include "match/ai/infield/TakeCornerKickMainState.h"

#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/entities/Player.h"

namespace infield {

void TakeCornerKickMainState::Enter() {
    BHState::Enter();
    OwnerOf(*this).OnInstructedToWait.Add<&TakeCornerKickMainState::HandleInstructedToWait>(this);
}

void TakeCornerKickMainState::Exit() {
    BHState::Exit();
    OwnerOf(*this).OnInstructedToWait.Remove<&TakeCornerKickMainState::HandleInstructedToWait>(this);
}

void TakeCornerKickMainState::HandleInstructedToWait() { Machine()->ChangeState<WaitMainState>(); }

} // namespace infield
