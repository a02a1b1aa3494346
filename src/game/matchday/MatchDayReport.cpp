#include "game/matchday/MatchDayReport.h"

const char* MatchDayEventKindName(MatchDayEventKind kind) {
    switch (kind) {
    case MatchDayEventKind::KickOff: return "kick-off";
    case MatchDayEventKind::Goal: return "goal";
    case MatchDayEventKind::Stoppage: return "stoppage";
    case MatchDayEventKind::HalfTime: return "half time";
    case MatchDayEventKind::NormalTimeOver: return "normal time over";
    case MatchDayEventKind::FullTime: return "full time";
    case MatchDayEventKind::SetPieceNotPlayed: return "set piece not played";
    case MatchDayEventKind::Stalled: return "stalled";
    case MatchDayEventKind::TimeLimit: return "time limit";
    }
    return "?";
}

const char* MatchDayEndName(MatchDayEnd end) {
    switch (end) {
    case MatchDayEnd::FullTime: return "full time";
    case MatchDayEnd::SetPieceNotPlayed: return "set piece not played";
    case MatchDayEnd::Stalled: return "stalled";
    case MatchDayEnd::TimeLimit: return "time limit";
    }
    return "?";
}
