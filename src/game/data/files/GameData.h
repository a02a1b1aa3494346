#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/data/AttackTactic.h"
#include "game/data/AudioSourceComponentDto.h"
#include "game/data/DefendTactic.h"
#include "game/data/FormationTemplate.h"
#include "game/data/KitDto.h"
#include "game/data/MatchDifficulty.h"
#include "game/data/SettingsDto.h"
#include "game/data/TeamDto.h"
#include "national/CountryTable.h"
#include "national/RosterTable.h"

// Everything the data folder configures, as the scenes hand it to their managers.
struct GameData {
    std::vector<std::shared_ptr<KitDto>> kits;        // every kit; teams share these records
    std::vector<std::shared_ptr<TeamDto>> teams;
    std::vector<std::shared_ptr<AttackTactic>> attackTactics; // one per attack type
    std::vector<std::shared_ptr<DefendTactic>> defendTactics; // one per defence type
    std::vector<std::shared_ptr<MatchDifficulty>> matchDifficulties; // one row per difficulty
    std::vector<FormationTemplate> formations;                       // one per formation type
    std::vector<std::shared_ptr<AudioSourceComponentDto>> soundSources;
    std::shared_ptr<SettingsDto> defaultSettings;
    std::string settingsSaveFileName;
    std::string teamsDataSaveFileName;
    // The selectable countries and the national rosters of some of them.
    std::shared_ptr<const national::CountryTable> countries;
    std::shared_ptr<const national::RosterTable> rosters;
};
