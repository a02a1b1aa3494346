/*
 * Runs the quit screen as a state: Initialize connects its two buttons, Enter and Exit show and
 * hide the background and exit menus as a pair, and the buttons lead either back to the home state
 * or through ConfirmQuit to the end of the program.
 */
#include "game/frontend/ExitMainState.h"

#include <memory>

#include "engine/platform/Platform.h"
#include "fsm/IFSM.h"
#include "game/GameManager.h"
#include "game/data/SoundSettingsDto.h"
#include "game/frontend/FrontEnd.h"
#include "game/frontend/HomeMainState.h"
#include "match/management/SoundManager.h"
#include "ui/ExitMainMenu.h"
#include "ui/GraphicsManager.h"

namespace frontend {

void ExitMainState::Initialize() {
    BState::Initialize();
    GameManager& manager = ManagerOf(*this);
    ExitMainMenu& menu = *Graphics().ExitMainMenu();
    // Both handlers keep this, so the state must live as long as the buttons can fire.
    OnClick(manager, menu.BtnCancelQuit(), [this] { SuperMachine()->ChangeState<HomeMainState>(); });
    OnClick(manager, menu.BtnConfirmQuit(), [this] { ConfirmQuit(); });
}

void ExitMainState::Enter() {
    BState::Enter();
    ShowMenu(MenuKey::Background);
    ShowMenu(MenuKey::Exit);
}

void ExitMainState::Exit() {
    BState::Exit();
    HideMenu(MenuKey::Background);
    HideMenu(MenuKey::Exit);
}

void ExitMainState::ConfirmQuit() {
    GameManager& manager = ManagerOf(*this);
    const SoundManager* sound = SoundManager::Instance();
    // Without a sound manager or default settings the sound update is skipped, but the save and
    // quit below still run.
    if (sound && manager.DefaultSettings()) {
        auto current = std::make_shared<SoundSettingsDto>(sound->IsSoundEnabled(), sound->MusicVolume(), sound->SoundVolume());
        // The flag nobody uses is carried over rather than reset.
        if (const auto& old = manager.DefaultSettings()->SoundSettings()) current->isSoundEnabled = old->isSoundEnabled;
        manager.DefaultSettings()->SetSoundSettings(std::move(current));
    }
    manager.SaveSettings();
    engine::Platform::Quit();
}

} // namespace frontend
