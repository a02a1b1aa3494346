/*
 * Shows a running match and turns the match manager's events into panels, texts, sounds and
 * changes of state. Pausing and half time leave this state, while the end of normal time and the
 * final whistle only open menus over it, so its listeners stay bound until one of those menus is
 * left. Listeners for play are added in Enter and cleared in Exit; those for the broadcast banner
 * outlive Exit and are renewed when the match manager is a different one. Scores and messages
 * arrive as ready text, and half-time and full-time messages have team names replaced by the
 * chosen countries before they are shown.
 */
#include "game/gameon/MatchInPlayMainState.h"

#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "fsm/IFSM.h"
#include "game/GameManager.h"
#include "game/data/InGameTeamDto.h"
#include "game/frontend/FrontEnd.h"
#include "game/gameon/GameOnState.h"
#include "game/gameon/HalfTimeState.h"
#include "game/gameon/MatchPausedState.h"
#include "game/matchday/MatchDayTexts.h"
#include "match/entities/Ball.h"
#include "match/management/MatchManager.h"
#include "match/management/SoundManager.h"
#include "ui/GameOnMainMenu.h"
#include "ui/InfoMenu.h"
#include "ui/MatchInPlayMainMenu.h"
#include "ui/MatchOverMenu.h"
#include "ui/MatchPlayMenu.h"
#include "ui/NormalTimeOverMenu.h"

namespace gameon {
namespace {

MatchInPlayMainMenu& InPlayMenu() { return *GameOnMenu().MatchInPlayMainMenu(); }

void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// A side without match data gives an empty string here and in NameOf, so callers need no null
// check.
std::string ShortNameOf(const std::shared_ptr<InGameTeamDto>& team) { return team ? team->ShortName() : std::string(); }
std::string NameOf(const std::shared_ptr<InGameTeamDto>& team) { return team ? team->Name() : std::string(); }

// A half-time or full-time message with the teams called by the countries the user chose.
std::string InCountries(const std::string& message) {
    // Looks up both team names and the stored country choices on each call, so the message follows
    // the preferences as they are at that moment.
    const MatchManager& match = Match();
    return MatchDayTexts::WithCountryNames(message, NameOf(match.HomeTeamData), NameOf(match.AwayTeamData),
                                           MatchDayTexts::ChosenCountries::FromPreferences());
}

} // namespace

void MatchInPlayMainState::Initialize() {
    BState::Initialize();
    GameManager& manager = frontend::ManagerOf(*this);
    MatchInPlayMainMenu& menu = InPlayMenu();
    // The handlers look up the machine or raise an event when clicked and hold no match manager,
    // so the wiring stays usable after a restart has loaded the scene again.
    frontend::OnClick(manager, menu.MatchPlayMenu()->BtnPauseMatch(),
                      [this] { Machine()->ChangeState<MatchPausedState>(); });
    frontend::OnClick(manager, menu.MatchOverMenu()->BtnRestart(), [this] { Restart(*this); });
    frontend::OnClick(manager, menu.MatchOverMenu()->BtnQuit(), [this] { QuitAfterMatch(*this); });
    // The button reaches the match through the event, whose listener Enter binds to the current
    // match manager; outside this state a click has no listener.
    frontend::OnClick(manager, menu.NormalTimeOverMenu()->BtnContinue(), [this] { OnContinueToNormalTimeEvent.Invoke(); });
    frontend::OnClick(manager, menu.NormalTimeOverMenu()->BtnRestart(), [this] { Restart(*this); });
    frontend::OnClick(manager, menu.NormalTimeOverMenu()->BtnQuit(), [this] { QuitAfterMatch(*this); });
}

void MatchInPlayMainState::Enter() {
    BState::Enter();
    GameManager& manager = frontend::ManagerOf(*this);
    MatchManager& match = Match();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(GameManager::MatchAmbienceSoundId);
    // Bound on each entry because a restart loads the scene again and the match manager may then
    // be a new one; Exit clears the binding.
    OnContinueToNormalTimeEvent.Add<&MatchManager::Invoke_OnContinueToNormalTime>(&match);

    using Self = MatchInPlayMainState;
    // A scene without a ball still plays; only the kick notices are missing.
    if (Ball* ball = Ball::Instance()) {
        _listening.Add<&Self::BallLaunched>(ball, ball->OnBallLaunched, this);
        _listening.Add<&Self::BallShot>(ball, ball->OnBallShot, this);
    }
    _listening.Add<&Self::HalfStarted>(&match, match.OnEnterExhaustHalfState, this);
    _listening.Add<&Self::HalfExhausted>(&match, match.OnExitExhaustHalfState, this);
    _listening.Add<&Self::ClockTicked>(&match, match.OnTick, this);
    _listening.Add<&Self::GoalScored>(&match, match.OnGoalScored, this);
    _listening.Add<&Self::HalfTimeReached>(&match, match.OnEnterHalfTimeState, this);
    _listening.Add<&Self::NormalTimeOver>(&match, match.OnEnterNormalTimeIsOverState, this);
    _listening.Add<&Self::NormalTimeOverLeft>(&match, match.OnExitNormalTimeIsOverState, this);
    _listening.Add<&Self::MatchOver>(&match, match.OnEnterMatchOverState, this);
    _listening.Add<&Self::MatchOverLeft>(&match, match.OnExitMatchOverState, this);
    // Coming back from a pause finds the same manager, and adding again would handle each
    // broadcast twice. A different manager means a new match, so the old handlers are dropped
    // first.
    if (_broadcastsOf != &match) {
        _broadcasts.Clear();
        _broadcasts.Add<&Self::BroadcastStarted>(&match, match.OnStartBroadcastMessage, this);
        _broadcasts.Add<&Self::BroadcastFinished>(&match, match.OnFinishBroadcastMessage, this);
        _broadcastsOf = &match;
    }

    MatchInPlayMainMenu& menu = InPlayMenu();
    menu.DisableChildren();
    // The radar as the pre-match settings left it.
    const bool radar = manager.MatchDayMatchSettings ? manager.MatchDayMatchSettings->IsRadarOn() : true;
    menu.MatchPlayMenu()->Init(radar, 0, 0, ShortNameOf(match.AwayTeamData),
                               ShortNameOf(match.HomeTeamData), "00:00");
    menu.Show();
    menu.MatchPlayMenu()->Show();
    // The counterpart is in Exit, which hides the on-screen controls again for the pause and
    // half-time menus.
    ShowMatchControls(true);
}

void MatchInPlayMainState::Execute() {
    BState::Execute();
    // Escape (or the pad's B) is the back key: it pauses the match.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        // The back key involves no button, so the manager is told of the click directly before the
        // same change the pause button makes.
        frontend::ManagerOf(*this).OnButtonClicked();
        Machine()->ChangeState<MatchPausedState>();
    }
}

void MatchInPlayMainState::Exit() {
    BState::Exit();
    if (SoundManager* sound = SoundManager::Instance()) sound->StopAudioClip(GameManager::MatchAmbienceSoundId);
    // The broadcast handlers are left out on purpose: the banner must keep following the match
    // while this state is inactive.
    _listening.Clear();
    OnContinueToNormalTimeEvent.Clear();
    InPlayMenu().Hide();
    ShowMatchControls(false);
}

void MatchInPlayMainState::BroadcastStarted(std::string message) {
    InfoMenu& info = *InPlayMenu().InfoMenu();
    SetText(info.TxtInfo(), message);
    info.Show();
}

void MatchInPlayMainState::BroadcastFinished() { InPlayMenu().InfoMenu()->Hide(); }
// The play panel is up while a half runs and hidden once it is exhausted, which clears the screen
// for the menu that may follow.
void MatchInPlayMainState::HalfStarted() { InPlayMenu().MatchPlayMenu()->Show(); }
void MatchInPlayMainState::HalfExhausted() { InPlayMenu().MatchPlayMenu()->Hide(); }

void MatchInPlayMainState::ClockTicked(int half, int minutes, int seconds) {
    SetText(InPlayMenu().MatchPlayMenu()->TxtTime(), MatchDayTexts::ClockText(half, minutes, seconds));
}

void MatchInPlayMainState::GoalScored(std::string scoreLine) {
    SetText(InPlayMenu().MatchPlayMenu()->TxtScores(), scoreLine);
    // Stored with each goal, so the national screens find the latest score even if the match is
    // left early.
    engine::PlayerPrefs::SetString(ScoreLineKey, scoreLine);
    frontend::ManagerOf(*this).OnGoalScored();
}

void MatchInPlayMainState::HalfTimeReached(std::string message) {
    // The message has to be in place before the change of state, because the half-time card copies
    // it into its text while entering.
    Machine()->GetState<HalfTimeState>()->GetState<ShowHalfTimeMenuState>()->SetMessage(InCountries(message));
    Machine()->ChangeState<HalfTimeState>();
}

void MatchInPlayMainState::NormalTimeOver(std::string message) {
    NormalTimeOverMenu& menu = *InPlayMenu().NormalTimeOverMenu();
    SetText(menu.TxtInfo(), InCountries(message));
    // No change of state here: the listeners must stay bound so that the continue button reaches
    // the match and NormalTimeOverLeft can close the menu when the manager moves on.
    menu.Show();
}

void MatchInPlayMainState::NormalTimeOverLeft() { InPlayMenu().NormalTimeOverMenu()->Hide(); }

void MatchInPlayMainState::MatchOver(std::string message) {
    MatchOverMenu& menu = *InPlayMenu().MatchOverMenu();
    SetText(menu.TextInfo(), InCountries(message));
    // The figures are read at the whistle; without any statistics the table is left as it is and
    // the menu still opens.
    ShowStatistics(*this, menu.Statistics());
    menu.Show();
}

void MatchInPlayMainState::MatchOverLeft() { InPlayMenu().MatchOverMenu()->Hide(); }

// Launches and shots count alike as a kick for the game manager, so the details of both events are
// ignored.
void MatchInPlayMainState::BallLaunched(float, float, engine::Vec3, engine::Vec3) { frontend::ManagerOf(*this).OnBallKicked(); }
void MatchInPlayMainState::BallShot(const Shot&) { frontend::ManagerOf(*this).OnBallKicked(); }

} // namespace gameon
