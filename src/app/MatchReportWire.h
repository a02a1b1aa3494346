#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/matchday/MatchDayReport.h"

namespace app {

// A match report as bytes, for a worker process to hand its matches to the process that prints them.
// Every field goes across exactly (floating point bit for bit), so a report read back prints as the
// report written. Both ends are the same build; the bytes are not meant to be kept.
std::string EncodeMatchReport(const MatchDayReport& report);
// Empty when the bytes are not a whole report.
std::optional<MatchDayReport> DecodeMatchReport(std::string_view bytes);

} // namespace app
