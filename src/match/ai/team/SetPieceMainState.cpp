#include "match/ai/team/SetPieceMainState.h"

#include "match/ai/team/TeamStateSupport.h"
#include "match/ai/team/WaitMainState.h"
#include "match/entities/Team.h"

namespace team {

void SetPieceMainState::Enter() {
    // Listening starts before the first sub-state runs, so a sub-state that ends the restart at once
    // finds everything in place to take down again.
    _isActive = true;
    TeamOf(*this).OnMessagedToStop.Add<&SetPieceMainState::HandleMessagedToStop>(this);
    BHState::Enter();
}

void SetPieceMainState::Exit() {
    BHState::Exit();
    _isActive = false;
    TeamOf(*this).OnMessagedToStop.Remove<&SetPieceMainState::HandleMessagedToStop>(this);
}

void SetPieceMainState::HandleMessagedToStop() {
    if (_isActive) RootOf(*this).ChangeState<WaitMainState>();
}

} // namespace team
