#pragma once
#include "match/ai/team/SetPieceMainState.h"
#include "match/ai/team/cornerkick/DefendCornerKick.h"
#include "match/ai/team/cornerkick/PrepareForCornerKick.h"
#include "match/ai/team/cornerkick/TakeCornerKick.h"

namespace team {

// A corner, for either side: the taking team crosses, the other team defends its box.
class CornerKickMainState : public SetPieceMainState {
public:
    void AddStates() override {
        AddState<DefendCornerKick>();
        AddState<PrepareForCornerKick>();
        AddState<TakeCornerKick>();
        SetInitialState<PrepareForCornerKick>();
    }
};

} // namespace team
