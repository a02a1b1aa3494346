/*
 * Registers the match's four top-level states with the machine and makes WaitMainState the initial
 * one, chosen explicitly rather than by its place in the list.
 */
#include "match/management/MatchManagerFSM.h"

#include "match/management/states/InitMainState.h"
#include "match/management/states/MatchOnMainState.h"
#include "match/management/states/MatchOverMainState.h"
#include "match/management/states/WaitMainState.h"

void MatchManagerFSM::AddStates() {
    AddState<matchstates::InitMainState>();
    AddState<matchstates::MatchOnMainState>();
    AddState<matchstates::MatchOverMainState>();
    AddState<matchstates::WaitMainState>();
    SetInitialState<matchstates::WaitMainState>();
}
