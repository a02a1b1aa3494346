/*
 * Takes the match day from the loading screen to the first moment of play in four steps. The first
 * stores the kit choices and loads the match scene, the second fills the match from the front
 * end's choices and starts the statistics, the third has the match manager initialize, and the
 * fourth waits for a touch. Apart from the second step, which hands over at once, each moves on
 * after an event from the scene manager or the match manager, so handlers are added before the
 * call that may raise that event and cleared on leaving.
 */
#include "game/gameon/MatchDayInit.h"


#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "fsm/IFSM.h"
#include "game/GameManager.h"
#include "game/frontend/FrontEnd.h"
#include "game/gameon/GameOnMainState.h"
#include "game/gameon/GameOnState.h"
#include "game/gameon/MatchInPlayMainState.h"
#include "game/matchday/MatchDaySetup.h"
#include "match/management/MatchManager.h"
#include "national/Interstitials.h"
#include "scenes/MatchSceneNames.h"
#include "ui/GameOnMainMenu.h"
#include "ui/InitMenu.h"

namespace gameon {
namespace {

InitMenu& MatchDayInitMenu() { return *GameOnMenu().InitMenu(); }

// The match is played as the pre-match screens last showed it: the match-day copy of the settings.
MatchDayChoices ChoicesOf(const GameManager& manager) {
    MatchDayChoices choices;
    choices.userTeamIndex = manager.SelectedUserTeamId;
    choices.cpuTeamIndex = manager.SelectedCpuTeamId;
    choices.userKitIndex = manager.SelectedUserTeamKitId;
    choices.cpuKitIndex = manager.SelectedCpuTeamKitId;
    // Without a match-day copy of the settings, the defaults supply difficulty, half length and
    // radar.
    const auto& settings =
        manager.MatchDayMatchSettings ? manager.MatchDayMatchSettings : manager.DefaultSettings()->MatchSettings();
    choices.difficulty = settings->MatchDifficulty();
    choices.halfLength = settings->HalfLength();
    choices.isRadarOn = settings->IsRadarOn();
    return choices;
}

} // namespace

void InitMainState::Enter() {
    // The clear comes before the base class enters, since LoadGameOnScene shows the loading menu
    // in its own Enter and a later clear would hide it.
    MatchDayInitMenu().DisableChildren();
    MatchDayInitMenu().Show();
    frontend::ShowMenu(MenuKey::Background);
    BHState::Enter();
}

void InitMainState::Exit() {
    BHState::Exit();
    MatchDayInitMenu().Hide();
    frontend::HideMenu(MenuKey::Background);
}

void LoadGameOnScene::Enter() {
    BState::Enter();
    // A restart comes through here again; a flag left true by the previous load would let Execute
    // move on before the new scene is there.
    canUpdate = false;
    // Overwrites the last match's score before loading; GoalScored in the in-play state replaces
    // it as goals come.
    engine::PlayerPrefs::SetString(ScoreLineKey, StartingScoreLine);
    GameManager& manager = frontend::ManagerOf(*this);
    // The players take their shirts from the stored kit names as the scene builds them.
    MatchDaySetup::StoreKitChoices(manager.Data(), ChoicesOf(manager));
    // Subscribed before the load is requested, so its completion cannot be missed.
    _subscriptions.Add<&LoadGameOnScene::SceneLoaded>(engine::SceneManager::sceneLoaded, this);
    engine::SceneManager::LoadSceneAsync(MatchSceneNames::Scene);
    MatchDayInitMenu().LoadMenu()->Show();
}

void LoadGameOnScene::SceneLoaded(engine::Scene& scene) {
    // The event reports any scene that loads, so others must not release the wait.
    if (scene.name != MatchSceneNames::Scene) return;
    // Only the flag is set here; the change of state waits for Execute, outside the scene
    // manager's callback.
    canUpdate = true;
    Interstitials::ShowOnMatchLoad();
}

void LoadGameOnScene::Execute() {
    BState::Execute();
    if (canUpdate) Machine()->ChangeState<InitializeSceneWithData>();
}

// Listening ends here, so reloading the scene later does not pile up handlers.
void LoadGameOnScene::Exit() {
    BState::Exit();
    _subscriptions.Clear();
}

void InitializeSceneWithData::Enter() {
    BState::Enter();
    GameManager& manager = frontend::ManagerOf(*this);
    // Match() throws when no match manager exists, so this state may run only after the match
    // scene has loaded.
    MatchDaySetup::InitializeMatch(Match(), manager.Data(), ChoicesOf(manager));
    // Counted from the first kick-off, so set up before the match starts.
    SuperMachine()->GetState<GameOnMainState>()->StartCounting(Match());
    // There is nothing to wait for, so the state hands over from within its own Enter; further
    // set-up belongs above this line.
    Machine()->ChangeState<WaitForSceneToInitialize>();
}

void WaitForSceneToInitialize::Enter() {
    BState::Enter();
    MatchManager& match = Match();
    // Must precede Invoke_OnInitialize, which could raise the event before it returns.
    _subscriptions.Add<&WaitForSceneToInitialize::MatchWaitsForTouch>(&match, match.OnEnterWaitForMatchOnInstruction,
                                                                     this);
    match.Invoke_OnInitialize();
}

void WaitForSceneToInitialize::MatchWaitsForTouch() { Machine()->ChangeState<WaitForContinueToMatchOnInstruction>(); }

void WaitForSceneToInitialize::Exit() {
    BState::Exit();
    _subscriptions.Clear();
    // The loading menu was shown by LoadGameOnScene and stays up across the steps in between until
    // the match is ready for the touch.
    MatchDayInitMenu().LoadMenu()->Hide();
}

void WaitForContinueToMatchOnInstruction::Enter() {
    BState::Enter();
    MatchManager& match = Match();
    _subscriptions.Add<&WaitForContinueToMatchOnInstruction::MatchStarted>(&match, match.OnExitWaitForMatchOnInstruction,
                                                                          this);
    MatchDayInitMenu().WaitForContinueToMatchOnInstructionMenu()->Show();
}

void WaitForContinueToMatchOnInstruction::Execute() {
    BState::Execute();
    // The touch only passes a request to the match manager; this state is left in MatchStarted,
    // when the manager reports that the wait is over.
    if (frontend::ScreenTouched()) Match().Instance_OnMessagedSwitchToMatchOn();
}

void WaitForContinueToMatchOnInstruction::MatchStarted() {
    frontend::ManagerOf(*this).OnButtonClicked();
    // Play is a sibling of InitMainState, so the match day's machine makes the change, which also
    // leaves InitMainState.
    GameOnMachine(*this).ChangeState<MatchInPlayMainState>();
}

void WaitForContinueToMatchOnInstruction::Exit() {
    BState::Exit();
    _subscriptions.Clear();
    MatchDayInitMenu().WaitForContinueToMatchOnInstructionMenu()->Hide();
    frontend::HideMenu(MenuKey::Background);
}

} // namespace gameon
