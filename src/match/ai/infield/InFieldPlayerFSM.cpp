/*
 * Builds the set of top-level states an outfield player can be in and chooses the one it starts
 * in. States switch among themselves by type, with ChangeState and GetState on the machine that
 * holds them, so the targets named in those calls come from this list.
 */
#include "match/ai/infield/InFieldPlayerFSM.h"

#include "match/ai/infield/ChaseBallMainState.h"
#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/DefendCornerKickMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InitMainState.h"
#include "match/ai/infield/KickBallMainState.h"
#include "match/ai/infield/PickOutThreatMainState.h"
#include "match/ai/infield/ReceiveBallMainState.h"
#include "match/ai/infield/SupportAttackerMainState.h"
#include "match/ai/infield/SupportCornerKickMainState.h"
#include "match/ai/infield/TackleMainState.h"
#include "match/ai/infield/TackledMainState.h"
#include "match/ai/infield/TakeCornerKickMainState.h"
#include "match/ai/infield/TakeKickOffMainState.h"
#include "match/ai/infield/TakeThrowInMainState.h"
#include "match/ai/infield/WaitMainState.h"

void InFieldPlayerFSM::AddStates() {
    MonoFSM<Player>::AddStates();

    AddState<infield::ChaseBallMainState>();
    AddState<infield::ControlBallMainState>();
    AddState<infield::DefendCornerKickMainState>();
    AddState<infield::GoToHomeMainState>();
    AddState<infield::InitMainState>();
    AddState<infield::KickBallMainState>();
    AddState<infield::PickOutThreatMainState>();
    AddState<infield::ReceiveBallMainState>();
    AddState<infield::SupportAttackerMainState>();
    AddState<infield::SupportCornerKickMainState>();
    AddState<infield::TackleMainState>();
    AddState<infield::TackledMainState>();
    AddState<infield::TakeCornerKickMainState>();
    AddState<infield::TakeKickOffMainState>();
    AddState<infield::TakeThrowInMainState>();
    AddState<infield::WaitMainState>();
    // Sub-states do not belong in this list: a composite state such as KickBallMainState registers
    // its own in its own AddStates, with an initial state of its own.
    SetInitialState<infield::InitMainState>();
}
