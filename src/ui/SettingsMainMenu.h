/*
 * Gives access to the widgets of the settings screen and keeps no setting itself: the values live
 * in the sliders and toggles. The private pointers are wired through the setters, while the half
 * length and difficulty toggles are public and assigned directly. All start null and nothing here
 * checks them, so wiring comes before use.
 */
#pragma once
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/BMenu.h"

// The settings screen: music and effects volume, half length, difficulty, radar, sound and
// goal replays.
class SettingsMainMenu : public BMenu {
public:
    engine::ui::Slider* SliderMusicVolume() const { return _sliderMusicVolume; }
    void SetSliderMusicVolume(engine::ui::Slider* s) { _sliderMusicVolume = s; }
    engine::ui::Slider* SliderSoundVolume() const { return _sliderSoundVolume; }
    void SetSliderSoundVolume(engine::ui::Slider* s) { _sliderSoundVolume = s; }
    engine::ui::Toggle* ToggleRadar() const { return _toggleRadar; }
    void SetToggleRadar(engine::ui::Toggle* t) { _toggleRadar = t; }
    engine::ui::Toggle* ToggleSounds() const { return _toggleSounds; }
    void SetToggleSounds(engine::ui::Toggle* t) { _toggleSounds = t; }
    engine::ui::Toggle* ToggleReplays() const { return _toggleReplays; }
    void SetToggleReplays(engine::ui::Toggle* t) { _toggleReplays = t; }

    // Half length (one group) and difficulty (another group).
    engine::ui::Toggle* btnHalfLengthFiveMins = nullptr;
    engine::ui::Toggle* btnHalfLengthFourMins = nullptr;
    engine::ui::Toggle* btnHalfLengthThreeMins = nullptr;
    // Declared easy, hard, normal, which is not the order of difficulty, so go by name and not by
    // position.
    engine::ui::Toggle* btnDifficultyEasy = nullptr;
    engine::ui::Toggle* btnDifficultyHard = nullptr;
    engine::ui::Toggle* btnDifficultyNormal = nullptr;

private:
    // The setters just store the pointer: they add no handlers and take no ownership.
    engine::ui::Slider* _sliderMusicVolume = nullptr;
    engine::ui::Slider* _sliderSoundVolume = nullptr;
    engine::ui::Toggle* _toggleRadar = nullptr;
    engine::ui::Toggle* _toggleSounds = nullptr;
    engine::ui::Toggle* _toggleReplays = nullptr;
};
