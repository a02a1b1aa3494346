#pragma once
// A team's difficulty figures and its players' team records, as the team's own set-up hands them out.
#include <memory>
#include <string>

#include "engine/math/Math.h"

class InGameTeamDto;
class Player;
class Team;
class TeamPlayer;

namespace scenetest {

// Team::Init with the user team's row of the easy difficulty, deciding every `aiTick` seconds.
void InitWithEasyUserRow(Team& team, float aiTick, const std::shared_ptr<InGameTeamDto>& data);
// Team::Init with the plain row the team-level tests are worked out for, deciding every `aiTick` seconds.
void InitWithPlainRow(Team& team, float aiTick, const std::shared_ptr<InGameTeamDto>& data);

// The team record of `player` (record `index` of `data`), with the team's figures and four home
// points named after `name`: attacking at `attacking`, defending, current home and kick-off at
// `defending`. It joins the end of the team's players.
TeamPlayer& AddTeamPlayer(Team& team, Player* player, const std::string& name, const engine::Vec3& attacking,
                          const engine::Vec3& defending, int index, const std::shared_ptr<InGameTeamDto>& data);

} // namespace scenetest
