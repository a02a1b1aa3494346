/*
 * Handles a pause as a conversation with the match manager. The first state asks for the pause and
 * waits for the manager to confirm it with a message, the second shows that message with the pause
 * menu, and team management can be opened from there. Resuming works the same way: the button
 * sends a request, and play returns when the manager raises OnExitMatchPaused. Listeners on the
 * match are bound in Enter and cleared in Exit.
 */
#include "game/gameon/MatchPausedState.h"

#include "engine/ui/Text.h"
#include "fsm/IFSM.h"
#include "game/GameManager.h"
#include "game/frontend/FrontEnd.h"
#include "ui/MenuTexts.h"
#include "game/frontend/TeamManagementScreen.h"
#include "game/gameon/GameOnState.h"
#include "game/gameon/MatchInPlayMainState.h"
#include "match/management/MatchManager.h"
#include "ui/GameOnMainMenu.h"
#include "ui/MatchPausedInfoMenu.h"
#include "ui/MatchPausedMenu.h"
#include "ui/PreMatchTeamManagementSubMenu.h"

namespace gameon {
namespace {

MatchPausedMenu& PausedMenu() { return *GameOnMenu().MatchPausedMenu(); }

} // namespace

void MatchPausedState::Enter() {
    // Cleared before the base class enters, so a panel shown by a nested state on entering is not
    // switched off again.
    PausedMenu().DisableChildren();
    PausedMenu().Show();
    BHState::Enter();
}

void MatchPausedState::Exit() {
    BHState::Exit();
    PausedMenu().Hide();
}

void WaitForMatchToPauseState::Enter() {
    BState::Enter();
    MatchManager& match = Match();
    OnPauseMatch.Add<&MatchManager::Instance_OnMatchPlayPaused>(&match);
    // The handler must be in place before OnPauseMatch is invoked, as the manager could confirm
    // the pause within that call.
    _subscriptions.Add<&WaitForMatchToPauseState::MatchPaused>(&match, match.OnEnterMatchPausedState, this);
    OnPauseMatch.Invoke();
}

void WaitForMatchToPauseState::MatchPaused(std::string message) {
    // Stored before the change of state, because the info state writes its message to the menu
    // while entering.
    Machine()->GetState<MatchPausedInfoState>()->SetMessage(std::move(message));
    Machine()->ChangeState<MatchPausedInfoState>();
}

void WaitForMatchToPauseState::Exit() {
    BState::Exit();
    OnPauseMatch.Clear();
    _subscriptions.Clear();
}

void MatchPausedInfoState::Initialize() {
    BState::Initialize();
    GameManager& manager = frontend::ManagerOf(*this);
    MatchPausedInfoMenu& menu = *PausedMenu().MatchPausedInfoMenu();
    // Quitting during a pause goes straight to the home screen, unlike the match-over menu, which
    // prefers the country selection when that scene exists.
    frontend::OnClick(manager, menu.BtnQuit(), [this] { QuitToHome(*this); });
    frontend::OnClick(manager, menu.BtnRestart(), [this] { Restart(*this); });
    frontend::OnClick(manager, menu.BtnResume(), [this] { OnResumeMatch.Invoke(); });
    frontend::OnClick(manager, menu.BtnTeamManagement(), [this] { Machine()->ChangeState<MatchTeamManagement>(); });
}

void MatchPausedInfoState::Enter() {
    BState::Enter();
    MatchManager& match = Match();
    OnResumeMatch.Add<&MatchManager::Instance_ExitMatchPaused>(&match);
    _subscriptions.Add<&MatchPausedInfoState::MatchResumed>(&match, match.OnExitMatchPaused, this);
    MatchPausedInfoMenu& menu = *PausedMenu().MatchPausedInfoMenu();
    if (menu.TxtInfo()) menu.TxtInfo()->text = _message;
    menu.Show();
}

// MatchInPlayMainState belongs to the match day's machine, one level above Machine(), so the
// change is made there and leaves the whole paused state.
void MatchPausedInfoState::MatchResumed() { GameOnMachine(*this).ChangeState<MatchInPlayMainState>(); }

void MatchPausedInfoState::Exit() {
    BState::Exit();
    // Team management leads back to this state, and listeners kept from the last visit would then
    // be registered twice.
    OnResumeMatch.Clear();
    _subscriptions.Clear();
    PausedMenu().MatchPausedInfoMenu()->Hide();
}

void MatchTeamManagement::Enter() {
    BState::Enter();
    GameManager& manager = frontend::ManagerOf(*this);
    IFSM* paused = Machine();
    manager.InitializeUtilityMenu(true, false, frontend::Heading(ui::texts::kHeadingTeamManagement), [owner = &manager, paused] {
        owner->OnButtonClicked();
        // Relies on the pause menu being the state before this one, which holds as its button
        // leads here. Its stored message is still there, so the same text is shown again.
        paused->GoToPreviousState();
    }, {});
    TeamManagementScreen::Fill(*PausedMenu().TeamManagementMenu(), manager);
    frontend::ShowMenu(MenuKey::Utility);
    PausedMenu().TeamManagementMenu()->Show();
}

void MatchTeamManagement::Exit() {
    BState::Exit();
    // Runs on leaving by whatever route, so the formation and tactics reach the running match's
    // home team before play can resume.
    ApplyTeamManagement(*this);
    frontend::HideMenu(MenuKey::Utility);
    PausedMenu().TeamManagementMenu()->Hide();
}

} // namespace gameon
