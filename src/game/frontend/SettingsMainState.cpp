/*
 * Binds the settings screen to the game manager's settings, the sound manager and the replay
 * preference. Initialize makes each control write its value when it changes, Enter copies the
 * current values into the controls, and Exit has the manager save. Sound changes go both to the
 * settings, to be saved, and to the sound manager when there is one, so that it follows while the
 * screen is still open.
 */
#include "game/frontend/SettingsMainState.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "fsm/IFSM.h"
#include "game/GameManager.h"
#include "game/frontend/FrontEnd.h"
#include "game/replay/ReplayPreference.h"
#include "ui/MenuTexts.h"
#include "match/management/SoundManager.h"
#include "ui/GraphicsManager.h"
#include "ui/SettingsMainMenu.h"

namespace frontend {
namespace {

// The toggles of one choice and the value each stands for.
struct HalfLengthToggle {
    // A pointer to member, not a toggle, so the tables can be constants while the menu itself is
    // found at run time.
    engine::ui::Toggle* SettingsMainMenu::*toggle;
    float minutes;
};
struct DifficultyToggle {
    engine::ui::Toggle* SettingsMainMenu::*toggle;
    MatchDifficultyEnum difficulty;
};
// Each row carries its own toggle and value, so the order of rows does not matter. The minutes are
// exact as floats, which the == in Enter relies on.
constexpr HalfLengthToggle kHalfLengths[] = {
    {&SettingsMainMenu::btnHalfLengthFiveMins, 5.0f},
    {&SettingsMainMenu::btnHalfLengthFourMins, 4.0f},
    {&SettingsMainMenu::btnHalfLengthThreeMins, 3.0f},
};
constexpr DifficultyToggle kDifficulties[] = {
    {&SettingsMainMenu::btnDifficultyEasy, MatchDifficultyEnum::Easy},
    {&SettingsMainMenu::btnDifficultyNormal, MatchDifficultyEnum::Normal},
    {&SettingsMainMenu::btnDifficultyHard, MatchDifficultyEnum::Hard},
};

SettingsMainMenu& Menu() { return *Graphics().SettingsMainMenu(); }

} // namespace

void SettingsMainState::Initialize() {
    BState::Initialize();
    GameManager& manager = ManagerOf(*this);
    SettingsMainMenu& menu = Menu();
    // The handlers ask the manager for its settings on each change instead of holding the object,
    // because start-up replaces it through SetDefaultSettings.
    GameManager* owner = &manager;
    for (const auto& choice : kHalfLengths)
        OnSwitchedOn(manager, menu.*choice.toggle,
                     [owner, minutes = choice.minutes] { owner->DefaultSettings()->MatchSettings()->SetHalfLength(minutes); });
    for (const auto& choice : kDifficulties)
        OnSwitchedOn(manager, menu.*choice.toggle, [owner, difficulty = choice.difficulty] {
            owner->DefaultSettings()->MatchSettings()->SetMatchDifficulty(difficulty);
        });
    // Wired directly rather than through OnSwitchedOn, because switching off must be stored too.
    // That is why these handlers make the click themselves.
    menu.ToggleRadar()->onValueChanged.AddListener([owner](bool isOn) {
        owner->OnButtonClicked();
        owner->DefaultSettings()->MatchSettings()->SetIsRadarOn(isOn);
    });
    menu.ToggleSounds()->onValueChanged.AddListener([owner](bool isOn) {
        owner->OnButtonClicked();
        owner->DefaultSettings()->SoundSettings()->SetIsSoundOn(isOn);
        if (SoundManager* sound = SoundManager::Instance()) sound->SetIsSoundEnabled(isOn);
    });
    menu.ToggleReplays()->onValueChanged.AddListener([owner](bool isOn) {
        owner->OnButtonClicked();
        ReplayPreference::Set(isOn);
    });
    // The sliders make no click: one drag can raise many changes, and each would sound.
    menu.SliderMusicVolume()->onValueChanged.AddListener([owner](float volume) {
        owner->DefaultSettings()->SoundSettings()->SetMusicVolume(volume);
        // Init takes the switch and both volumes together, so the values not being changed are
        // passed back as they stand. Moving music to 0.3 while effects are at 0.8 passes 0.3 and
        // 0.8.
        if (SoundManager* sound = SoundManager::Instance())
            sound->Init(sound->IsSoundEnabled(), volume, sound->SoundVolume());
    });
    menu.SliderSoundVolume()->onValueChanged.AddListener([owner](float volume) {
        owner->DefaultSettings()->SoundSettings()->SetSfxVolume(volume);
        if (SoundManager* sound = SoundManager::Instance())
            sound->Init(sound->IsSoundEnabled(), sound->MusicVolume(), volume);
    });
}

void SettingsMainState::Enter() {
    BState::Enter();
    GameManager& manager = ManagerOf(*this);
    SettingsMainMenu& menu = Menu();
    const MatchSettingsDto& match = *manager.DefaultSettings()->MatchSettings();
    // Set without raising anything: showing the settings is not changing them.
    for (const auto& choice : kHalfLengths) (menu.*choice.toggle)->SetIsOnWithoutNotify(match.HalfLength() == choice.minutes);
    for (const auto& choice : kDifficulties)
        (menu.*choice.toggle)->SetIsOnWithoutNotify(match.MatchDifficulty() == choice.difficulty);
    menu.ToggleRadar()->SetIsOnWithoutNotify(match.IsRadarOn());
    menu.ToggleReplays()->SetIsOnWithoutNotify(ReplayPreference::On());
    // The sound controls show what the sound manager holds, not the stored settings. Without a
    // sound manager they keep what they last showed.
    if (const SoundManager* sound = SoundManager::Instance()) {
        menu.SliderMusicVolume()->SetValueWithoutNotify(sound->MusicVolume());
        menu.SliderSoundVolume()->SetValueWithoutNotify(sound->SoundVolume());
        menu.ToggleSounds()->SetIsOnWithoutNotify(sound->IsSoundEnabled());
    }
    IFSM* top = SuperMachine();
    manager.InitializeUtilityMenu(true, false, Heading(ui::texts::kHeadingSettings), [owner = &manager, top] {
        owner->OnButtonClicked();
        // Goes back to whichever state the top machine was in before, so this screen names no
        // particular caller.
        top->GoToPreviousState();
    }, {});
    ShowMenu(MenuKey::Background);
    ShowMenu(MenuKey::Settings);
    ShowMenu(MenuKey::Utility);
}

void SettingsMainState::Exit() {
    BState::Exit();
    // The handlers change the settings in memory only, so this one save on leaving covers all the
    // edits made to them.
    ManagerOf(*this).SaveSettings();
    HideMenu(MenuKey::Background);
    HideMenu(MenuKey::Settings);
    HideMenu(MenuKey::Utility);
}

} // namespace frontend
