/*
 * Runs half time as two screens, the half-time card and team management, with time frozen across
 * both. The in-play state stores the card's message before it switches here. The continue button
 * only passes a request to the match manager; play resumes when the manager raises
 * OnExitHalfTimeState. Button handlers are wired in Initialize, while listeners tied to the
 * current match are added on entering and dropped on leaving.
 */
#include "game/gameon/HalfTimeState.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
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
#include "ui/HalfTimeInfoMenu.h"
#include "ui/HalfTimeMainMenu.h"
#include "ui/PreMatchTeamManagementSubMenu.h"

namespace gameon {
namespace {

HalfTimeMainMenu& HalfTimeMenu() { return *GameOnMenu().HalfTimeMainMenu(); }

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void HalfTimeState::Enter() {
    // Children are cleared before the base class enters, because the first nested state shows its
    // own panel while entering and would be blanked by a later clear.
    HalfTimeMenu().DisableChildren();
    HalfTimeMenu().Show();
    BHState::Enter();
}

void HalfTimeState::Exit() {
    BHState::Exit();
    HalfTimeMenu().Hide();
}

void ShowHalfTimeMenuState::Initialize() {
    BState::Initialize();
    GameManager& manager = frontend::ManagerOf(*this);
    HalfTimeInfoMenu& menu = *HalfTimeMenu().HalfTimeInfoMenu();
    frontend::OnClick(manager, menu.BtnContinueToSecondHalf(), [this] { OnMessageContinueToSecondHalf.Invoke(); });
    frontend::OnClick(manager, menu.BtnRestart(), [this] { Restart(*this); });
    frontend::OnClick(manager, menu.BtnTeamManagement(),
                      [this] { Machine()->ChangeState<HalfTimeTeamManagementState>(); });
    go1 = MatchControls();
}

void ShowHalfTimeMenuState::Enter() {
    BState::Enter();
    // Exit leaves the scale at 0, so time also stands still in team management; SecondHalfStarting
    // and Restart set it back to 1.
    engine::Time::timeScale = 0.0f;
    MatchManager& match = Match();
    OnMessageContinueToSecondHalf.Add<&MatchManager::Instance_OnContinueToSecondHalf>(&match);
    _subscriptions.Add<&ShowHalfTimeMenuState::SecondHalfStarting>(&match, match.OnExitHalfTimeState, this);
    HalfTimeInfoMenu& menu = *HalfTimeMenu().HalfTimeInfoMenu();
    if (menu.TxtInfo()) menu.TxtInfo()->text = _message;
    ShowStatistics(*this, menu.Statistics());
    menu.Show();
    SetShown(go1, false);
}

void ShowHalfTimeMenuState::SecondHalfStarting() {
    engine::Time::timeScale = 1.0f;
    // MatchInPlayMainState is a sibling of HalfTimeState, not of this nested state, so the change
    // goes through the match day's machine instead of Machine().
    GameOnMachine(*this).ChangeState<MatchInPlayMainState>();
}

void ShowHalfTimeMenuState::Exit() {
    BState::Exit();
    // Coming back from team management runs Enter again, so a listener left here would be
    // registered twice.
    OnMessageContinueToSecondHalf.Clear();
    _subscriptions.Clear();
    HalfTimeMenu().HalfTimeInfoMenu()->Hide();
    SetShown(go1, true);
}

void HalfTimeTeamManagementState::Enter() {
    BState::Enter();
    GameManager& manager = frontend::ManagerOf(*this);
    IFSM* halfTime = Machine();
    manager.InitializeUtilityMenu(true, false, frontend::Heading(ui::texts::kHeadingTeamManagement), [owner = &manager, halfTime] {
        owner->OnButtonClicked();
        halfTime->ChangeState<ShowHalfTimeMenuState>();
    }, {});
    TeamManagementScreen::Fill(*HalfTimeMenu().HalfTimeTeamManagementMenu(), manager);
    frontend::ShowMenu(MenuKey::Utility);
    HalfTimeMenu().HalfTimeTeamManagementMenu()->Show();
}

void HalfTimeTeamManagementState::Exit() {
    BState::Exit();
    // Applied on every way out of the screen, not just through the back button; it does nothing
    // while the match has no home team or the user has no match-day team.
    ApplyTeamManagement(*this);
    frontend::HideMenu(MenuKey::Utility);
    HalfTimeMenu().HalfTimeTeamManagementMenu()->Hide();
}

} // namespace gameon
