#pragma once
#include <memory>
#include <string>

class InGameTeamDto;
class KitDto;
class TeamDto;

namespace scenetest {

// A squad of `size` players rated 1 in everything, "Player <lastnamePrefix><i>" wearing shirt i + 1.
std::shared_ptr<TeamDto> MakeSquad(const std::string& name, int size, const std::string& lastnamePrefix = "");
// The kit every test side wears: grey outfield shirts, a green goalkeeper.
std::shared_ptr<KitDto> MakePlainKit();
// A side of `squadSize` (a squad, the plain kit, no formation) that never plays a long ball, so a pass
// in a test is always a ground pass, and makes forward runs half the time.
std::shared_ptr<InGameTeamDto> MakeShortPassingTeamData(const std::string& name, int squadSize);

} // namespace scenetest
