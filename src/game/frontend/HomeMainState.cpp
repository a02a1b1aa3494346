/*
 * Connects the home screen's three buttons to state changes on the root machine, and shows or
 * hides the screen with its music. The wiring sits in Initialize rather than Enter because OnClick
 * adds a handler, so wiring on each entry would stack them.
 */
#include "game/frontend/HomeMainState.h"

#include "fsm/IFSM.h"
#include "game/GameManager.h"
#include "game/frontend/ExitMainState.h"
#include "game/frontend/FrontEnd.h"
#include "game/frontend/PrepareForMatchMainState.h"
#include "game/frontend/SettingsMainState.h"
#include "match/management/SoundManager.h"
#include "ui/GraphicsManager.h"
#include "ui/HomeMainMenu.h"

namespace frontend {

void HomeMainState::Initialize() {
    BState::Initialize();
    GameManager& manager = ManagerOf(*this);
    HomeMainMenu& home = *Graphics().HomeMainMenu();
    IFSM* top = SuperMachine();
    // Button -> the state it leads to.
    const struct {
        engine::ui::Button* button;
        void (IFSM::*go)();
    } routes[] = {
        {home.BtnExit(), &IFSM::ChangeState<ExitMainState>},
        {home.BtnKickOff(), &IFSM::ChangeState<PrepareForMatchMainState>},
        {home.BtnSettings(), &IFSM::ChangeState<SettingsMainState>},
    };
    // The handler copies the machine pointer and the member pointer, since the local routes table
    // is gone by the time a click arrives.
    for (const auto& route : routes) OnClick(manager, route.button, [top, go = route.go] { (top->*go)(); });
}

void HomeMainState::Enter() {
    BState::Enter();
    SoundManager::PlayIfIdle(GameManager::FrontEndMusicSoundId);
    ShowMenu(MenuKey::Background);
    ShowMenu(MenuKey::Home);
}

void HomeMainState::Exit() {
    BState::Exit();
    HideMenu(MenuKey::Background);
    HideMenu(MenuKey::Home);
}

} // namespace frontend
