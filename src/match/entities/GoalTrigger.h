#pragma once
#include "match/entities/BTrigger.h"

class Goal;

// The volume behind a goal line, inside the net: the ball entering it is a goal for the other side.
class GoalTrigger : public BTrigger {
public:
    // The goal this volume belongs to; set by that goal when it comes alive.
    class Goal* Goal = nullptr;
};
