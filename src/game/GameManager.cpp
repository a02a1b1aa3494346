/*
 * Holds the front end's settings, difficulty rows and data tables, and passes requests on to the
 * menu bar, sound and saving code. Configure has to come first: tactic lookups go through Data,
 * which throws std::logic_error without it, while a difficulty lookup just finds no row. The menu
 * bar and sound managers are looked up at each call, and the call does nothing when they are
 * missing.
 */
#include "game/GameManager.h"

#include <stdexcept>

#include "common/ResultPicture.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/GameManagerFSM.h"
#include "game/data/SettingsStore.h"
#include "game/data/files/GameData.h"
#include "game/matchday/MatchDaySetup.h"
#include "match/management/SoundManager.h"
#include "ui/GraphicsManager.h"
#include "ui/UtilityMainMenu.h"

void GameManager::Configure(std::shared_ptr<const GameData> data) {
    _data = std::move(data);
    // A null argument clears the stored data but leaves file names, settings and difficulties from
    // an earlier call as they were.
    if (!_data) return;
    _settingsSaveFileName = _data->settingsSaveFileName;
    _teamsDataSaveFileName = _data->teamsDataSaveFileName;
    // A copy: the configured defaults stay as the data folder gives them whatever the menus edit.
    if (_data->defaultSettings) {
        const SettingsDto& defaults = *_data->defaultSettings;
        _defaultSettings = std::make_shared<SettingsDto>();
        _defaultSettings->FillMissingFrom(defaults);
    }
    // Copies the list but shares the rows, as its elements are shared pointers.
    _matchDifficulties = _data->matchDifficulties;
}

const GameData& GameManager::Data() const {
    if (!_data) throw std::logic_error("the game manager has not been given the game's data");
    return *_data;
}

void GameManager::Awake() {
    Singleton<GameManager>::Awake();
    _fsm = GetComponent<GameManagerFSM>();
}

void GameManager::Start() {
    // Searches again only when Awake found no machine, so one found there is kept.
    if (!_fsm) _fsm = GetComponent<GameManagerFSM>();
}

std::shared_ptr<AttackTactic> GameManager::GetTeamAttackTactic(AttackTypeEnum attackType) const {
    return MatchDaySetup::GetTeamAttackTactic(Data(), attackType);
}

std::shared_ptr<DefendTactic> GameManager::GetTeamDefenceTactic(DefenceTypeEnum defenceType) const {
    return MatchDaySetup::GetTeamDefenceTactic(Data(), defenceType);
}

std::shared_ptr<MatchDifficultyTeamParam> GameManager::GetMatchDifficultyTeamParam(
    bool isTeamUserControlled, MatchDifficultyEnum matchDifficultyEnum) const {
    // Rows are tried in order and null ones skipped, so with two rows of the same difficulty the
    // first one wins.
    for (const auto& row : _matchDifficulties)
        if (row && row->MatchDifficultyType() == matchDifficultyEnum)
            return isTeamUserControlled ? row->MatchDifficultyUserTeamParams() : row->MatchDifficultyCPUTeamParams();
    return nullptr;
}

void GameManager::InitializeUtilityMenu(bool isBackButtonActive, bool isContinueButtonActive,
                                        const std::string& heading, std::function<void()> onClickBackButton,
                                        std::function<void()> onClickContinueButton) {
    GraphicsManager* graphics = GraphicsManager::Instance();
    // Without a bar the handlers are dropped uncalled.
    if (!graphics || !graphics->UtilityMainMenu()) return;
    graphics->UtilityMainMenu()->Init(isBackButtonActive, isContinueButtonActive, heading,
                                      std::move(onClickBackButton), std::move(onClickContinueButton));
}

void GameManager::Play(int soundId) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(soundId);
}

void GameManager::OnButtonClicked() { Play(ButtonClickedSoundId); }
void GameManager::OnBallKicked() { Play(BallKickedSoundId); }
void GameManager::OnGoalScored() { Play(GoalScoredSoundId); }

void GameManager::screenShot() {
    if (engine::Platform::IsHeadless()) {
        engine::Debug::Log("screenShot: headless run, there is no screen to capture");
        return;
    }
    ResultPicture::CaptureAndShare();
}

bool GameManager::SaveSettings() const {
    // With no settings object the store is not called, so a settings file saved earlier stays as
    // it is.
    if (!_defaultSettings) return false;
    return SettingsStore::Save(*_defaultSettings, _settingsSaveFileName);
}
