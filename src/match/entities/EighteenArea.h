#pragma once
#include "engine/scene/Component.h"

class Goal;

// The penalty-area volume in front of a goal. It sits on the "EighteenArea" layer so a player can find
// the area he stands in with a ray cast straight down.
class EighteenArea : public engine::Component {
public:
    class Goal* Goal() const { return _goal; }
    void SetGoal(class Goal* goal) { _goal = goal; }

private:
    class Goal* _goal = nullptr;
};
