#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "national/RosterTable.h"

// The pre-match line-ups of the two chosen countries. Each entry of a side's list is the text of one
// line-up row (row i shows roster position i, 0 the goalkeeper); every frame a row whose country has a
// roster name for it shows that name, and the others keep the text they were configured with. The
// countries are read from the store when the screen starts. Null rows are skipped.
class preMatchOyuncular : public engine::Component {
public:
    std::vector<std::string*> homeOyuncuIsimleri;
    std::vector<std::string*> visitorOyuncuIsimleri;
    std::string ulke;  // home country, from "selectedTeam1"
    std::string ulke2; // visitor country, from "selectedTeam2"
    std::shared_ptr<const national::RosterTable> isimler;

    void Start() override;
    void Update() override;

    // Row i of `texts` takes `country`'s roster name at position i where that name is longer than one
    // character.
    static void FillLineUp(const national::RosterTable& rosters, const std::string& country,
                           const std::vector<std::string*>& texts);
};
