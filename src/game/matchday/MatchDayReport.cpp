/*
 * Gives the printed names of event kinds and match ends, and reads back through the event list to
 * tell what a kick-off follows.
 */
#include "game/matchday/MatchDayReport.h"

const char* MatchDayEventKindName(MatchDayEventKind kind) {
    switch (kind) {
    case MatchDayEventKind::KickOff: return "kick-off";
    case MatchDayEventKind::Goal: return "goal";
    case MatchDayEventKind::Stoppage: return "stoppage";
    case MatchDayEventKind::Shot: return "shot";
    case MatchDayEventKind::CounterKick: return "counter kick";
    case MatchDayEventKind::HalfTime: return "half time";
    case MatchDayEventKind::NormalTimeOver: return "normal time over";
    case MatchDayEventKind::FullTime: return "full time";
    case MatchDayEventKind::RestartNotTaken: return "restart not taken";
    case MatchDayEventKind::Stalled: return "stalled";
    case MatchDayEventKind::TimeLimit: return "time limit";
    }
    // Reached just for a value outside the enumeration.
    return "?";
}

const char* MatchDayEndName(MatchDayEnd end) {
    switch (end) {
    case MatchDayEnd::FullTime: return "full time";
    case MatchDayEnd::RestartNotTaken: return "restart not taken";
    case MatchDayEnd::Stalled: return "stalled";
    case MatchDayEnd::TimeLimit: return "time limit";
    }
    return "?";
}

bool FollowsAGoal(const std::vector<MatchDayEvent>& events, std::size_t index) {
    // The test reads i before lowering it, so the loop starts at index - 1 and stops at 0 without
    // wrapping the unsigned value. For kick-off, shot, goal, kick-off and index 3 it meets the
    // goal first and returns true; index 0 returns false.
    for (std::size_t i = index; i-- > 0;) {
        switch (events[i].kind) {
        case MatchDayEventKind::Goal: return true;
        case MatchDayEventKind::KickOff:
        case MatchDayEventKind::HalfTime:
        case MatchDayEventKind::NormalTimeOver: return false;
        default: break;
        }
    }
    return false;
}
