#pragma once
#include "engine/ui/Toggle.h"
#include "ui/BSubMenu.h"
#include "ui/SettingsInfo.h"

// The match settings screen before kick-off: difficulty (easy, normal, hard), half length (3, 4, 5)
// and the radar.
class PreMatchMatchSettingsSubMenu : public BSubMenu {
public:
    engine::ui::Toggle* ToggleIsRadarOn() const { return _toggleIsRadarOn; }
    SettingsInfo& DifficultySettings() { return _difficultySettings; }
    SettingsInfo& HalfLengthSettings() { return _halfLengthSettings; }

    engine::ui::Toggle* _toggleIsRadarOn = nullptr;
    SettingsInfo _difficultySettings;
    SettingsInfo _halfLengthSettings;
};
