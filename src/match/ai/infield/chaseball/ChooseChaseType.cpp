/*
 * Decides once, on entry, by whether a user controls the player; a change of control during the
 * chase is not picked up here.
 */
#include "match/ai/infield/chaseball/ChooseChaseType.h"

#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/chaseball/AutomaticChase.h"
#include "match/ai/infield/chaseball/ManualChase.h"
#include "match/entities/Player.h"

namespace infield {

void ChooseChaseType::Enter() {
    BState::Enter();
    if (OwnerOf(*this).IsUserControlled())
        Machine()->ChangeState<ManualChase>();
    else
        Machine()->ChangeState<AutomaticChase>();
}

} // namespace infield
