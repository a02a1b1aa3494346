#pragma once

namespace engine {
class Transform;
}

class CornerGoalKickTrigger;
class CornerGoalKickTriggers;
class EighteenArea;
class Goal;
class GoalTrigger;

// What one end of the pitch holds for the side that defends it.
struct GoalEndParts {
    Goal* goal = nullptr;
    GoalTrigger* goalTrigger = nullptr;
    EighteenArea* eighteenArea = nullptr;
    CornerGoalKickTriggers* goalLine = nullptr;
    CornerGoalKickTrigger* leftGoalLineVolume = nullptr;
    CornerGoalKickTrigger* centralGoalLineVolume = nullptr;
    CornerGoalKickTrigger* rightGoalLineVolume = nullptr;
};

// Builds the end of the pitch a side defends, in that side's frame (own goal line at z = -45): the goal
// with posts, bar and net, the volume in the net that hears a goal, the mouth's corner points and the
// reference points, the penalty area, and the three volumes beyond the goal line (left and right of
// the mouth, and over and behind the goal). The goal-line group's owner is left for the side's team.
class GoalBuilder {
public:
    static GoalEndParts Build(engine::Transform& side);
    // The posts, the bar and the net of a goal whose frame is `goal` (+z out of the goal), the same
    // for the match and the shoot-out.
    static void BuildFrameAndNet(engine::Transform& goal);
};
