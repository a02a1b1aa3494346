/*
 * Holds the data of one match and passes the game flow's requests on as events. Awake finds the
 * state machine and resets the time scale, while Init checks and stores the teams' records and the
 * half length that sets the clock's speed. The entry points only raise their events and assign no
 * field here. The remaining methods read the teams and the machine's current states to produce
 * texts and answers for callers.
 */
#include "match/management/MatchManager.h"

#include <cmath>
#include <stdexcept>

#include "common/ActionUtility.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/time/Time.h"
#include "game/data/InGameTeamDto.h"
#include "game/data/MatchDifficultyTeamParam.h"
#include "game/data/MatchSettingsDto.h"
#include "match/entities/Team.h"
#include "match/management/MatchManagerFSM.h"
#include "match/management/MatchTexts.h"
#include "match/management/states/matchon/WaitForCornerKickToComplete.h"
#include "match/management/states/matchon/WaitForGoalKickToComplete.h"
#include "match/management/states/matchon/WaitForKickOffToComplete.h"
#include "match/management/states/matchon/WaitForThrowInToComplete.h"

namespace {
// The shortest half the match settings offer; stands in for a length that cannot be played.
constexpr float kShortestHalfLength = 3.0f;
} // namespace

void MatchManager::Awake() {
    Singleton<MatchManager>::Awake();
    // After the base Awake this object may be marked for destruction; such a manager must not look
    // up a machine or reset the time scale of a match in progress.
    if (gameObject().destroyPending()) return;
    FSM = GetComponent<MatchManagerFSM>();
    // A match always starts running, whatever the scene before it left behind.
    engine::Time::timeScale = 1.0f;
}

void MatchManager::Start() {
    // A machine added to the object after the manager is picked up here.
    if (!FSM) FSM = GetComponent<MatchManagerFSM>();
}

void MatchManager::Init(std::shared_ptr<MatchDifficultyTeamParam> cpuMatchDifficultyParams,
                        std::shared_ptr<MatchDifficultyTeamParam> userMatchDifficultyParams,
                        std::shared_ptr<MatchSettingsDto> matchSettings, std::shared_ptr<InGameTeamDto> awayTeamData,
                        std::shared_ptr<InGameTeamDto> homeTeamData) {
    // The arguments are all checked before the first field is assigned, so a refused call leaves
    // the manager as it was.
    if (!cpuMatchDifficultyParams || !userMatchDifficultyParams)
        throw std::invalid_argument("MatchManager.Init: the difficulty parameters of both teams are needed");
    if (!matchSettings) throw std::invalid_argument("MatchManager.Init: no match settings were given");
    if (!awayTeamData || !homeTeamData)
        throw std::invalid_argument("MatchManager.Init: the match-day records of both teams are needed");

    CpuTeamParams = std::move(cpuMatchDifficultyParams);
    UserTeamParams = std::move(userMatchDifficultyParams);
    AwayTeamData = std::move(awayTeamData);
    HomeTeamData = std::move(homeTeamData);
    CurrGameTime = GameTimeEnum::NormalTime;

    const float halfLength = matchSettings->HalfLength();
    // NaN and infinity fail isfinite, zero and negatives fail the comparison. A setting of 3 is
    // kept and makes ClockPeriod 3 / 45 x 0.3 = 0.02 scaled seconds per match second.
    if (std::isfinite(halfLength) && halfLength > 0.0f) {
        ActualHalfLength = halfLength;
    } else {
        // A clock period of zero or less would tick once a frame and rush the half through.
        engine::Debug::LogWarning("The match settings carry a half length of " + std::to_string(halfLength) +
                                  ", which cannot be played; playing halves of " +
                                  std::to_string(static_cast<int>(kShortestHalfLength)) + " instead");
        ActualHalfLength = kShortestHalfLength;
    }
}

void MatchManager::Invoke_OnInitialize() { ActionUtility::Invoke_Action(OnInitialize); }
void MatchManager::Instance_OnMessagedSwitchToMatchOn() { ActionUtility::Invoke_Action(OnMesssagedToSwitchToMatchOn); }
void MatchManager::Instance_OnMatchPlayPaused() { ActionUtility::Invoke_Action(OnMatchPaused); }
void MatchManager::Instance_ExitMatchPaused() { ActionUtility::Invoke_Action(OnExitMatchPaused); }
void MatchManager::Instance_OnContinueToSecondHalf() { ActionUtility::Invoke_Action(OnContinueToSecondHalf); }
void MatchManager::Invoke_OnContinueToNormalTime() { ActionUtility::Invoke_Action(OnContinueToNormalTime); }

// A side without a record gets an empty name, and a side without a team counts as 0 goals, so
// neither has to be set before the call.
std::string MatchManager::ScoreLine(bool shortNames) const {
    auto nameOf = [shortNames](const std::shared_ptr<InGameTeamDto>& data) -> std::string {
        if (!data) return {};
        return shortNames ? data->ShortName() : data->Name();
    };
    return MatchTexts::ScoreLine(nameOf(AwayTeamData), TeamAway ? TeamAway->Goals : 0, TeamHome ? TeamHome->Goals : 0,
                                 nameOf(HomeTeamData));
}

// A missing team counts as not user-controlled with 0 goals; with neither team set the scores are
// level and the text is "Draw".
std::string MatchManager::ResultText() const {
    return MatchTexts::ResultText(TeamAway && TeamAway->IsUserControlled(), TeamHome && TeamHome->IsUserControlled(),
                                  TeamAway ? TeamAway->Goals : 0, TeamHome ? TeamHome->Goals : 0);
}

// Walks down the nested machines: a state that is itself an IFSM becomes the next machine to ask,
// while for a plain state the cast yields null and ends the loop.
std::string MatchManager::CurrentStateName() const {
    std::string name;
    const IFSM* machine = FSM;
    while (machine) {
        const IState* state = machine->CurrentState();
        // A machine without a current state ends the walk, and the names gathered so far are still
        // returned.
        if (!state) break;
        if (!name.empty()) name += '/';
        name += engine::ShortTypeName(typeid(*state));
        machine = dynamic_cast<const IFSM*>(state);
    }
    return name;
}

// Takes the same walk as CurrentStateName but stops at the first match, so an outer state is found
// as well as the one nested in it. The dynamic type is compared exactly: asking for a base class
// of the current state gives false.
bool MatchManager::IsInState(const std::type_info& type) const {
    const IFSM* machine = FSM;
    while (machine) {
        const IState* state = machine->CurrentState();
        if (!state) return false;
        if (typeid(*state) == type) return true;
        machine = dynamic_cast<const IFSM*>(state);
    }
    return false;
}

const char* MatchManager::AwaitedRestart() const {
    if (IsInState<matchstates::WaitForKickOffToComplete>()) return "kick-off";
    if (IsInState<matchstates::WaitForThrowInToComplete>()) return "throw-in";
    if (IsInState<matchstates::WaitForCornerKickToComplete>()) return "corner kick";
    if (IsInState<matchstates::WaitForGoalKickToComplete>()) return "goal kick";
    return nullptr;
}
