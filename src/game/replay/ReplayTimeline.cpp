/*
 * Moves a clock through the match times around a goal, at full speed up to _slowFrom and at half
 * speed after it. The constructor fixes the bounds, Advance moves _now between them, and Camera
 * picks the view from where _now stands.
 */
#include "game/replay/ReplayTimeline.h"

#include <algorithm>

ReplayTimeline::ReplayTimeline(double firstKept, double lastKept, double goalTime)
    : _start(std::clamp(goalTime - kSecondsBeforeGoal, firstKept, goalTime)),
      _end(std::max(_start, std::min(goalTime + kSecondsAfterGoal, lastKept))), _goal(goalTime),
      _slowFrom(goalTime - kSlowSecondsBeforeGoal), _now(_start) {}

ReplayCamera ReplayTimeline::Camera() const {
    if (_now < _slowFrom) return ReplayCamera::Broadcast;
    if (_now < _goal - kGoalCameraSecondsBeforeGoal) return ReplayCamera::BehindScorer;
    return ReplayCamera::BesideGoal;
}

void ReplayTimeline::Advance(double realSeconds) {
    if (!(realSeconds > 0.0)) return;
    // The part at normal speed first, should this step cross into the slow one.
    if (_now < _slowFrom) {
        // With 0.2 s left until the slow part, a step of 0.5 s uses 0.2 at full speed and the
        // other 0.3 moves the clock by 0.15.
        const double untilSlow = _slowFrom - _now;
        if (realSeconds < untilSlow) {
            _now = std::min(_now + realSeconds, _end);
            return;
        }
        _now = _slowFrom;
        realSeconds -= untilSlow;
    }
    _now = std::min(_now + realSeconds * kSlowSpeed, _end);
}

double ReplayTimeline::RealDuration() const {
    // With everything kept, 3.0 s at full speed and 2.1 s at half speed last 7.2 s.
    const double normal = std::clamp(_slowFrom, _start, _end) - _start;
    const double slow = _end - std::clamp(_slowFrom, _start, _end);
    return normal + slow / kSlowSpeed;
}
