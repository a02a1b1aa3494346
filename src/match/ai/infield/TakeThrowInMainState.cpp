#include "match/ai/infield/TakeThrowInMainState.h"

#include "match/ai/infield/InFieldStateSupport.h"
#include "match/entities/Player.h"

namespace infield {

void TakeThrowInMainState::Enter() {
    BHState::Enter();
    _cachedMaxWonderDistance = OwnerOf(*this).DistanceMaxWonder();
}

void TakeThrowInMainState::Exit() {
    BHState::Exit();
    // A throw cut short leaves the ball free, not stuck in the thrower's hands. After the throw the
    // ball is already somebody else's (or nobody's) and stays so.
    ReleaseBall(OwnerOf(*this));
}

} // namespace infield
