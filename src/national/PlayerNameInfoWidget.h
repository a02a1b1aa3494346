#pragma once
#include <memory>
#include <string>

#include "match/entities/PlayerInfoWidget.h"
#include "national/RosterTable.h"

// The name label above a player. The player's set-up gives it "<kit number>. <kit name>", shown
// without its dots; when the player's country (the store's value under `hangiTakim`) has a roster
// name for the label's position `numara`, that name is shown instead. A label whose country or
// position has no roster entry keeps the number and kit name.
class PlayerNameInfoWidget : public PlayerInfoWidget {
public:
    static constexpr int FontSize = 40;

    std::string hangiTakim; // the store key of the player's country: "selectedTeam1" (home) or "selectedTeam2"
    std::string numara;     // the player's roster position, "1" to "10"; the goalkeeper's label has none
    std::string str1;       // the player's country, read from the store by Init
    std::shared_ptr<const national::RosterTable> isimler; // the rosters the names come from
    int fontSize = 0;

    void Init(const std::string& text) override;
    void Update() override;

private:
    void ShowRosterName();
};
