#pragma once
#include <memory>
#include <string>
#include <typeinfo>

#include "common/GameTimeEnum.h"
#include "common/MatchStatuses.h"
#include "common/Singleton.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"

namespace engine {
class Transform;
}
class InGameTeamDto;
class MatchDifficultyTeamParam;
class MatchManagerFSM;
class MatchSettingsDto;
class Team;
class ThrowInTrigger;

// The one object that owns the match: both teams, the half being played, the minute at which play
// must stop, why play is stopped, and the events through which the game flow learns that a half
// starts, a goal went in or the match is over. Its behaviour lives in its machine (MatchManagerFSM on
// the same object); the game flow drives it only through the Invoke_/Instance_ entry points, each of
// which does something only while the state listening for it is current.
class MatchManager : public Singleton<MatchManager> {
public:
    // --- set by Init ---
    std::shared_ptr<MatchDifficultyTeamParam> CpuTeamParams;
    std::shared_ptr<MatchDifficultyTeamParam> UserTeamParams;
    // The home side takes UserTeamParams even when the computer controls it, so a match of two computer
    // sides can measure the user's settings against the computer's. Off unless the match day sets it.
    bool HomeTakesUserTeamParams = false;

    // --- scene wiring, set by the scene builder ---
    ThrowInTrigger* LeftThrowInTrigger = nullptr;
    ThrowInTrigger* RightThrowInTrigger = nullptr;
    Team* TeamAway = nullptr;
    Team* TeamHome = nullptr;
    // Common parent of both teams (players, goals, formation points); turned about the vertical to
    // switch ends.
    engine::Transform* RootTeam = nullptr;
    // The ball goes here before every kick-off.
    engine::Transform* TransformCentreSpot = nullptr;

    // --- set by Init ---
    std::shared_ptr<InGameTeamDto> AwayTeamData;
    std::shared_ptr<InGameTeamDto> HomeTeamData;

    // --- the match's progress ---
    GameTimeEnum CurrGameTime = GameTimeEnum::NormalTime;
    // The half length picked in the match settings (3, 4 or 5, shown as minutes); it sets the clock's
    // speed, not the number of match minutes.
    float ActualHalfLength = 1.0f;
    float NormalTimeHalfLength = 45.0f;
    // The match minute at which the running half ends.
    float NextStopTime = 0.0f;
    float ExtraTimeHalfLength = 15.0f;
    // 1 or 2; extra time starts again at 1.
    int CurrentHalf = 0;
    // The machine on the same object, looked up when the manager comes alive.
    MatchManagerFSM* FSM = nullptr;
    // Why play stopped last.
    MatchStatuses MatchStatus = MatchStatuses::CornerKick;
    // Where the ball went out at the last throw-in, corner or goal kick.
    engine::Vec3 CachedBallPosition{0, 0, 0};

    // --- events (see the entry points and the match states for who raises them) ---
    engine::Event<> OnInitialize;
    engine::Event<> OnEnterWaitForMatchOnInstruction;
    engine::Event<> OnMesssagedToSwitchToMatchOn;
    engine::Event<> OnExitWaitForMatchOnInstruction;
    engine::Event<std::string> OnStartBroadcastMessage;
    engine::Event<> OnFinishBroadcastMessage;
    engine::Event<> OnBroadcastTakeKickOff;
    engine::Event<engine::Vec3> OnBroadcastTakeThrowIn;
    engine::Event<> OnBroadcastTakeCornerKick;
    engine::Event<> OnBroadcastTakeGoalKick;
    engine::Event<> OnEnterExhaustHalfState;
    engine::Event<> OnExitExhaustHalfState;
    // half, minutes, seconds.
    engine::Event<int, int, int> OnTick;
    // The score line, short names.
    engine::Event<std::string> OnGoalScored;
    engine::Event<> OnMatchPaused;
    // The score line, short names.
    engine::Event<std::string> OnEnterMatchPausedState;
    engine::Event<> OnExitMatchPaused;
    engine::Event<> OnExitMatchPausedState;
    engine::Event<> OnStopMatch;
    // The score line, full names.
    engine::Event<std::string> OnEnterHalfTimeState;
    engine::Event<> OnContinueToSecondHalf;
    engine::Event<> OnExitHalfTimeState;
    // The score line, full names.
    engine::Event<std::string> OnEnterNormalTimeIsOverState;
    engine::Event<> OnContinueToNormalTime;
    engine::Event<> OnExitNormalTimeIsOverState;
    // The result text.
    engine::Event<std::string> OnEnterMatchOverState;
    engine::Event<> OnExitMatchOverState;

    // --- set-up by the game flow ---

    // Stores both difficulty sets and both team records, and starts the match in normal time with the
    // settings' half length. A missing record is refused with std::invalid_argument; a half length that
    // is not a positive number is replaced by the shortest the menus offer, with a warning.
    void Init(std::shared_ptr<MatchDifficultyTeamParam> cpuMatchDifficultyParams,
              std::shared_ptr<MatchDifficultyTeamParam> userMatchDifficultyParams,
              std::shared_ptr<MatchSettingsDto> matchSettings, std::shared_ptr<InGameTeamDto> awayTeamData,
              std::shared_ptr<InGameTeamDto> homeTeamData);

    // --- the game flow's entry points ---
    void Invoke_OnInitialize();
    void Instance_OnMessagedSwitchToMatchOn();
    void Instance_OnMatchPlayPaused();
    void Instance_ExitMatchPaused();
    void Instance_OnContinueToSecondHalf();
    void Invoke_OnContinueToNormalTime();

    // --- texts ---
    // "{away} {goals}-{goals} {home}" with the teams' short names (goal, pause) or full names (half
    // time, end of normal time).
    std::string ScoreLine(bool shortNames) const;
    // The full-time verdict for the user (see MatchTexts::ResultText).
    std::string ResultText() const;

    // --- where the match is, for tools and tests ---

    // The current state and its current sub-states, outermost first, joined by "/"
    // ("MatchOnMainState/WaitForThrowInToComplete"); empty before the machine has started.
    std::string CurrentStateName() const;
    // Whether a state of exactly class T is current at any depth of the machine.
    template <typename T>
    bool IsInState() const {
        return IsInState(typeid(T));
    }
    bool IsInState(const std::type_info& type) const;
    // The restart the match is waiting for the teams to take ("kick-off", "throw-in", "corner kick",
    // "goal kick"), or null while it waits for none.
    const char* AwaitedRestart() const;

    // The clock's speed: a match second lasts ActualHalfLength / NormalTimeHalfLength x ClockRate
    // scaled seconds, so a 45-minute half takes 18 s per unit of the setting (54, 72 or 90 s for 3, 4
    // or 5), however many minutes the menus call it.
    static constexpr float ClockRate = 0.3f;
    // Scaled seconds per match second for the current half-length setting.
    float ClockPeriod() const { return ActualHalfLength / NormalTimeHalfLength * ClockRate; }

    void Awake() override;
    void Start() override;
};
