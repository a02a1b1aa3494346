#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/AttackTypeEnum.h"
#include "common/DefenceTypeEnum.h"
#include "common/MatchDifficultyEnum.h"
#include "common/Singleton.h"
#include "game/data/AttackTactic.h"
#include "game/data/DefendTactic.h"
#include "game/data/MatchDifficulty.h"
#include "game/data/MatchDifficultyTeamParam.h"
#include "game/data/MatchSettingsDto.h"
#include "game/data/SettingsDto.h"
#include "game/data/TeamDto.h"

namespace engine {
struct Image;
}
class GameManagerFSM;
struct GameData;

// The front end's controller, kept across scene loads with the menus it drives: the data loaded at
// start-up (team table, settings), the player's choices for the next match and the machine
// (GameManagerFSM, on the same object) that runs loading, home, settings, team and kit choice, the
// pre-match screens, the match day and the exit dialog.
//
// From the end of start-up DefaultSettings is the one settings object of the run: the settings menu
// edits it in place and it is what gets saved. The match-day teams are the team table's own records,
// so team-management edits stay for the rest of the run (they are never saved).
class GameManager : public Singleton<GameManager> {
public:
    // What the front end shows when the file gives nothing: the team table, tactics, difficulty rows,
    // default settings and the file names, all from the data folder. Set by the scene builder.
    void Configure(std::shared_ptr<const GameData> data);
    const GameData& Data() const;

    const std::string& SettingsSaveFileName() const { return _settingsSaveFileName; }
    void SetSettingsSaveFileName(std::string value) { _settingsSaveFileName = std::move(value); }
    const std::string& TeamsDataSaveFileName() const { return _teamsDataSaveFileName; }
    void SetTeamsDataSaveFileName(std::string value) { _teamsDataSaveFileName = std::move(value); }
    const std::shared_ptr<SettingsDto>& DefaultSettings() const { return _defaultSettings; }
    void SetDefaultSettings(std::shared_ptr<SettingsDto> value) { _defaultSettings = std::move(value); }
    std::vector<std::shared_ptr<MatchDifficulty>>& MatchDifficulties() { return _matchDifficulties; }
    GameManagerFSM* Fsm() const { return _fsm; }

    // The first tactic of that type in the data manager's tables, or null.
    std::shared_ptr<AttackTactic> GetTeamAttackTactic(AttackTypeEnum attackType) const;
    std::shared_ptr<DefendTactic> GetTeamDefenceTactic(DefenceTypeEnum defenceType) const;
    // The user's or the computer's half of the first difficulty row of that difficulty, or null.
    std::shared_ptr<MatchDifficultyTeamParam> GetMatchDifficultyTeamParam(bool isTeamUserControlled,
                                                                         MatchDifficultyEnum matchDifficultyEnum) const;

    // The utility bar: heading, and back and continue buttons with their handlers (an empty handler
    // adds none). Handlers replace whatever the bar had.
    void InitializeUtilityMenu(bool isBackButtonActive, bool isContinueButtonActive, const std::string& heading,
                               std::function<void()> onClickBackButton, std::function<void()> onClickContinueButton);

    // The click, kick and goal sounds. Nothing plays without a sound manager.
    void OnButtonClicked();
    void OnBallKicked();
    void OnGoalScored();

    // Captures the screen once the current frame is drawn, writes it to the cache folder as
    // "result.png" (replacing an earlier one) and offers it through the share sheet.
    void screenShot();

    // Writes DefaultSettings to the settings file (atomically). False when it could not be written.
    bool SaveSettings() const;

    void Awake() override;
    // The machine may be added after the manager; it is found here then.
    void Start() override;

    // The player's choices for the next match; indices start at computer team 1 in kit 1, user team 0
    // in kit 0 on every launch and keep their values between matches.
    int SelectedCpuTeamId = 1;
    int SelectedUserTeamId = 0;
    int SelectedCpuTeamKitId = 1;
    int SelectedUserTeamKitId = 0;
    std::shared_ptr<MatchSettingsDto> MatchDayMatchSettings;
    std::shared_ptr<TeamDto> CpuTeamMatchDayTeam;
    std::shared_ptr<TeamDto> UserTeamMatchDayTeam;
    std::vector<std::shared_ptr<TeamDto>> TeamsData;

    static constexpr int ButtonClickedSoundId = 5;
    static constexpr int BallKickedSoundId = 4;
    static constexpr int GoalScoredSoundId = 3;
    static constexpr int FrontEndMusicSoundId = 1;
    static constexpr int MatchAmbienceSoundId = 2;

private:
    static void Play(int soundId);

    std::string _settingsSaveFileName;
    std::string _teamsDataSaveFileName;
    std::shared_ptr<SettingsDto> _defaultSettings;
    std::vector<std::shared_ptr<MatchDifficulty>> _matchDifficulties;
    GameManagerFSM* _fsm = nullptr;

    std::shared_ptr<const GameData> _data;
};
