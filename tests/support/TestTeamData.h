#pragma once
#include <memory>
#include <string>

class KitDto;
class TeamDto;

namespace scenetest {

// A squad of `size` players rated 1 in everything, "Player <lastnamePrefix><i>" wearing shirt i + 1.
std::shared_ptr<TeamDto> MakeSquad(const std::string& name, int size, const std::string& lastnamePrefix = "");
// The kit every test side wears: grey outfield shirts, a green goalkeeper.
std::shared_ptr<KitDto> MakePlainKit();

} // namespace scenetest
