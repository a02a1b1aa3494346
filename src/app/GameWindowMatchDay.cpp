/*
 * Drives one match from outside through the match manager's events. Begin sets the match up,
 * subscribes four handlers and starts it; the handlers run when the manager reaches a stopping
 * point, and only raise a pending flag or fill the display. AfterFrame later reads those flags and
 * tells the manager to go on, so play resumes from the frame loop and not from inside an event.
 * StopListening undoes the subscriptions.
 */
#include "app/GameWindowMatchDay.h"

#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/InGameKitDto.h"
#include "game/data/InGameTeamDto.h"
#include "game/data/KitDto.h"
#include "game/data/MatchSettingsDto.h"
#include "game/data/TeamDto.h"
#include "game/data/files/GameData.h"
#include "game/matchday/StatisticsPanelRows.h"
#include "game/render/MatchHud.h"
#include "match/management/MatchManager.h"

namespace app {

namespace {

constexpr const char* kTouchToContinue = "Touch the screen to continue";

} // namespace

GameWindowMatchDay::GameWindowMatchDay(MatchHud& hud, bool spectate) : _hud(hud), _spectate(spectate) {}

GameWindowMatchDay::~GameWindowMatchDay() { StopListening(); }

void GameWindowMatchDay::StoreKitChoices(const GameData& data) const { MatchDaySetup::StoreKitChoices(data, _choices); }

void GameWindowMatchDay::Begin(const GameData& data) {
    // A second Begin first drops the earlier subscriptions, so no handler is attached twice.
    StopListening();
    MatchManager* manager = MatchManager::Instance();
    if (!manager) throw MatchDayError("the match scene has no match manager");
    const MatchDayRecords records = MatchDaySetup::InitializeMatch(*manager, data, _choices);
    // Settings may be absent from the records; the radar is then off.
    _hud.SetRadarOn(records.settings && records.settings->IsRadarOn());
    _hud.SetPrompt({});
    _hud.SetStatistics({}, {}, {});
    manager->OnEnterWaitForMatchOnInstruction.Add<&GameWindowMatchDay::WaitingForTouch>(this);
    manager->OnEnterHalfTimeState.Add<&GameWindowMatchDay::HalfTime>(this);
    manager->OnEnterNormalTimeIsOverState.Add<&GameWindowMatchDay::NormalTimeOver>(this);
    manager->OnEnterMatchOverState.Add<&GameWindowMatchDay::MatchOver>(this);
    // Kept only once every handler is attached, because StopListening uses it to find what to
    // detach.
    _manager = manager;
    _statistics = std::make_unique<MatchStatistics>(*manager);
    // Comes last: the handlers and the statistics must be in place before the manager starts
    // raising events.
    manager->Invoke_OnInitialize();
}

void GameWindowMatchDay::StopListening() {
    // The manager can be gone before this object is; there is then nothing to detach from, but the
    // statistics built on it are still dropped.
    if (MatchManager* manager = _manager.Get()) {
        manager->OnEnterWaitForMatchOnInstruction.Remove<&GameWindowMatchDay::WaitingForTouch>(this);
        manager->OnEnterHalfTimeState.Remove<&GameWindowMatchDay::HalfTime>(this);
        manager->OnEnterNormalTimeIsOverState.Remove<&GameWindowMatchDay::NormalTimeOver>(this);
        manager->OnEnterMatchOverState.Remove<&GameWindowMatchDay::MatchOver>(this);
    }
    _manager.Reset();
    _statistics.reset();
}

void GameWindowMatchDay::ShowStatistics() {
    const MatchManager* manager = _manager.Get();
    if (!_statistics || !manager || !manager->AwayTeamData || !manager->HomeTeamData) return;
    _hud.SetStatistics(StatisticsPanelRows(_statistics->Figures()), manager->AwayTeamData->ShortName(),
                       manager->HomeTeamData->ShortName());
}

void GameWindowMatchDay::HalfTime(std::string text) {
    // Set when spectating too, so the next AfterFrame goes on without a touch; only the prompt and
    // figures are left out.
    _secondHalfPending = true;
    if (!_spectate) {
        _hud.SetPrompt(text + "  -  " + kTouchToContinue);
        ShowStatistics();
    }
}

void GameWindowMatchDay::NormalTimeOver(std::string text) {
    _extraTimePending = true;
    if (!_spectate) _hud.SetPrompt(text + "  -  " + kTouchToContinue);
}

void GameWindowMatchDay::MatchOver(std::string text) {
    // No pending flag is raised here, so AfterFrame has nothing to answer and the result stays up,
    // for a spectator as well.
    _hud.SetPrompt(text.empty() ? "Full time" : text);
    ShowStatistics();
}

// A touch counts only in the frame it begins, so a finger already resting on the screen does not
// skip the break.
bool GameWindowMatchDay::UserTouched() {
    if (engine::Input::anyKeyDown()) return true;
    for (int i = 0; i < engine::Input::touchCount(); ++i)
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
    return false;
}

void GameWindowMatchDay::AfterFrame() {
    MatchManager* manager = _manager.Get();
    if (!manager) return;
    // The match waits for a touch before its first kick-off: the window gives it straight away.
    if (_touchPending) {
        _touchPending = false;
        manager->Instance_OnMessagedSwitchToMatchOn();
    }
    const bool goOn = _spectate || UserTouched();
    if (_secondHalfPending && goOn) {
        // Cleared before the manager is called, so that a flag raised by an event during that call
        // is kept for a later frame.
        _secondHalfPending = false;
        _hud.SetPrompt({});
        _hud.SetStatistics({}, {}, {});
        manager->Instance_OnContinueToSecondHalf();
    }
    if (_extraTimePending && goOn) {
        _extraTimePending = false;
        _hud.SetPrompt({});
        manager->Invoke_OnContinueToNormalTime();
    }
}

} // namespace app
