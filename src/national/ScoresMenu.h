#pragma once
#include <array>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "national/ResultsRecord.h"

// The scores screen's handler: when the screen starts it shows the ten record entries in slot order
// (a slot never written stays blank) under the title; "SELECT TEAMS" goes back to the home-country
// selection, and Escape (or the pad's back button) quits the game.
class ScoresMenu : public engine::Component {
public:
    void Configure(engine::ui::Button* selectTeams, std::array<engine::ui::Text*, ResultsRecord::SlotCount> entries);

    void Start() override;
    void Update() override;

private:
    engine::ui::Button* _selectTeams = nullptr;
    std::array<engine::ui::Text*, ResultsRecord::SlotCount> _entries{};
};
