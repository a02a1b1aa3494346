/*
 * Runs start-up as a chain of sub-states: load, hand over, wait for a touch. The first two change
 * state from inside their own Enter, so entering the outer state runs through to the waiting
 * screen. The outer state holds the loaded teams and settings in between, and the sub-states reach
 * it through their machine.
 */
#include "game/frontend/InitMainState.h"

#include "game/GameManager.h"
#include "game/data/DataManager.h"
#include "game/data/SettingsStore.h"
#include "game/data/SoundSettingsDto.h"
#include "game/frontend/FrontEnd.h"
#include "game/frontend/HomeMainState.h"
#include "match/management/SoundManager.h"
#include "ui/GraphicsManager.h"
#include "ui/InitMainMenu.h"
#include "ui/MenuManager.h"

namespace frontend {
namespace {

InitMainState& InitStateOf(const IState& subState) { return *StateCast<InitMainState>(subState.Machine()); }
InitMainMenu& InitMenu() { return *Graphics().InitMainMenu(); }

} // namespace

void InitMainState::Enter() {
    // The menus first: entering the sub-machine runs straight through loading to the waiting screen.
    Menus().DisableAllMenus();
    InitMenu().DisableAll();
    ShowMenu(MenuKey::Background);
    ShowMenu(MenuKey::Init);
    BHState::Enter();
}

void InitMainState::Exit() {
    BHState::Exit();
    HideMenu(MenuKey::Background);
    HideMenu(MenuKey::Init);
}

void LoadDataFromSource::Enter() {
    BState::Enter();
    InitMenu().EnableLoadSubMenu();
    InitMainState& init = InitStateOf(*this);
    GameManager& manager = ManagerOf(*this);
    if (DataManager* data = DataManager::Instance()) init.SetTeamsData(data->Teams());
    init.SetSettings(SettingsStore::Load(manager.SettingsSaveFileName(), manager.DefaultSettings()));
    // Comes last because the next state's Enter reads the teams and settings stored just above.
    Machine()->ChangeState<InitializeDataDependentEntities>();
}

void InitializeDataDependentEntities::Enter() {
    BState::Enter();
    InitMainState& init = InitStateOf(*this);
    GameManager& manager = ManagerOf(*this);
    manager.SetDefaultSettings(init.Settings());
    manager.TeamsData = init.TeamsData();
    // With no settings this is null, and the sound manager is then left as it is.
    const auto& sound = init.Settings() ? init.Settings()->SoundSettings() : nullptr;
    if (SoundManager* sounds = SoundManager::Instance(); sounds && sound)
        sounds->Init(sound->IsSoundOn(), sound->MusicVolume(), sound->SfxVolume());
    Machine()->ChangeState<WaitForContinueInstruction>();
}

// The loading panel was enabled by LoadDataFromSource and stays up through this state, so it is
// taken down here.
void InitializeDataDependentEntities::Exit() {
    BState::Exit();
    InitMenu().DisableLoadSubMenu();
}

void WaitForContinueInstruction::Enter() {
    BState::Enter();
    InitMenu().EnableWaitForContinueInstructionSubMenu();
}

void WaitForContinueInstruction::Execute() {
    BState::Execute();
    if (!ScreenTouched()) return;
    // Fetched while this state is still current, because the click follows the change to home.
    GameManager& manager = ManagerOf(*this);
    SuperMachine()->ChangeState<HomeMainState>();
    manager.OnButtonClicked();
}

void WaitForContinueInstruction::Exit() {
    BState::Exit();
    InitMenu().DisableWaitForContinueInstructionSubMenu();
}

} // namespace frontend
