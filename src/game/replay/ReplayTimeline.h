#pragma once

// Which camera a moment of the replay is seen through.
enum class ReplayCamera { Broadcast, BehindScorer, BesideGoal };

// The course of one goal's replay, in the match's own time: it starts a few seconds before the goal
// (or as far back as was kept) at normal speed through the broadcast camera, slows to half speed for
// the last moments before the goal, seen from behind the scorer and then low beside the goal, and
// ends just after the ball is in the net (or with the last frame kept). Advanced by real seconds.
class ReplayTimeline {
public:
    static constexpr double kSecondsBeforeGoal = 4.5;
    static constexpr double kSlowSecondsBeforeGoal = 1.5;
    static constexpr double kGoalCameraSecondsBeforeGoal = 0.4;
    static constexpr double kSecondsAfterGoal = 0.6;
    static constexpr double kSlowSpeed = 0.5;

    // firstKept and lastKept: the match times of the oldest and newest frames kept; goalTime: the
    // frame the ball went in.
    ReplayTimeline(double firstKept, double lastKept, double goalTime);

    // Moves on by `realSeconds` of the screen's time (at the speed of the part it is in).
    void Advance(double realSeconds);

    // The match time shown now.
    double MatchTime() const { return _now; }
    ReplayCamera Camera() const;
    double Speed() const { return SpeedAt(_now); }
    bool Finished() const { return _now >= _end; }

    double start() const { return _start; }
    double end() const { return _end; }
    double goalTime() const { return _goal; }
    // Real seconds the whole replay lasts.
    double RealDuration() const;

private:
    double SpeedAt(double matchTime) const { return matchTime < _slowFrom ? 1.0 : kSlowSpeed; }

    double _start, _end, _goal, _slowFrom;
    double _now;
};
