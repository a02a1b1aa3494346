/*
 * Sends the player straight on to ManualControl or AutomaticControl; the choice is made on entry
 * only, so a later change of control is not picked up here.
 */
#include "match/ai/infield/controlball/ChooseControlType.h"

#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/controlball/AutomaticControl.h"
#include "match/ai/infield/controlball/ManualControl.h"
#include "match/entities/Player.h"

namespace infield {

void ChooseControlType::Enter() {
    BState::Enter();
    if (OwnerOf(*this).IsUserControlled())
        Machine()->ChangeState<ManualControl>();
    else
        Machine()->ChangeState<AutomaticControl>();
}

} // namespace infield
