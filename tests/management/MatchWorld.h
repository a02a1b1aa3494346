#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "support/ScratchPlayerPrefs.h"

class Ball;
class CameraController;
class CornerGoalKickTriggers;
class Goal;
class InGameTeamDto;
class MatchDifficultyTeamParam;
class MatchManager;
class MatchManagerFSM;
class Player;
class SoundManager;
class Team;
class ThrowInTrigger;
class TimeManager;
namespace engine {
class Transform;
}

// Stands in for a team's own machine: reports the set-up as soon as the team's object wakes, counts
// the match manager's orders, and (when told to) has the side with the kick-off report it taken on
// the next frame.
class StubTeamMachine : public engine::Component {
public:
    bool reportInitOnStart = true;
    bool takeKickOffWhenOrdered = true;

    int oppFinishedInitCount = 0;
    int kickOffOrders = 0;
    int throwInOrders = 0;
    int cornerKickOrders = 0;
    int goalKickOrders = 0;
    int stopOrders = 0;
    int kickOffsTaken = 0;
    engine::Vec3 throwInPosition{0, 0, 0};

    Team* team = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OppFinishedInit() { ++oppFinishedInitCount; }
    void KickOffOrdered();
    void ThrowInOrdered();
    void CornerKickOrdered() { ++cornerKickOrders; }
    void GoalKickOrdered() { ++goalKickOrders; }
    void StopOrdered() { ++stopOrders; }

    bool _kickOffPending = false;
};

// Everything the match manager's events say, in order, as text: "broadcast:Goal", "goal:T2 1-0 T1",
// "tick:1 0:1", "enter-wait-for-match-on" and so on.
class MatchEventLog {
public:
    explicit MatchEventLog(MatchManager& manager);
    ~MatchEventLog();

    std::vector<std::string> entries;
    // The broadcast messages alone, in order.
    std::vector<std::string> broadcasts;
    // Count of entries equal to `entry`.
    int Count(const std::string& entry) const;
    // Whether `entry` is in the log.
    bool Has(const std::string& entry) const { return Count(entry) > 0; }
    // The half, minutes and seconds of the last tick.
    int lastTickHalf = 0, lastTickMinutes = -1, lastTickSeconds = -1;
    int tickCount = 0;

private:
    void Add(std::string entry) { entries.push_back(std::move(entry)); }
    void StartBroadcast(std::string message);
    void FinishBroadcast() { Add("broadcast-end"); }
    void EnterWaitForMatchOn() { Add("enter-wait-for-match-on"); }
    void ExitWaitForMatchOn() { Add("exit-wait-for-match-on"); }
    void EnterPlay() { Add("enter-play"); }
    void ExitPlay() { Add("exit-play"); }
    void Tick(int half, int minutes, int seconds);
    void GoalScored(std::string line) { Add("goal:" + line); }
    void EnterPause(std::string line) { Add("pause:" + line); }
    void ExitPause() { Add("exit-pause"); }
    void ExitPausedState() { Add("exit-paused-state"); }
    void Stop() { Add("stop"); }
    void EnterHalfTime(std::string line) { Add("half-time:" + line); }
    void ExitHalfTime() { Add("exit-half-time"); }
    void EnterNormalTimeOver(std::string line) { Add("normal-time-over:" + line); }
    void ExitNormalTimeOver() { Add("exit-normal-time-over"); }
    void EnterMatchOver(std::string text) { Add("match-over:" + text); }
    void ExitMatchOver() { Add("exit-match-over"); }
    void KickOffBroadcast() { Add("order:kick-off"); }

    MatchManager& _manager;
};

// A match scene small enough to reason about: the manager with its machine and clock, the ball, two
// teams driven by StubTeamMachine (home is the user's side and defends z = -45), their goals and
// goal lines, both touch-line triggers, the common parent of the teams, the centre spot, the camera
// following the ball and the sound manager with the game's sound table. Build it after a fresh
// runtime; it uses its own preference store and resets the runtime when it goes.
class MatchWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit MatchWorld(float halfLength = 5.0f, unsigned seed = 7);
    ~MatchWorld();
    MatchWorld(const MatchWorld&) = delete;
    MatchWorld& operator=(const MatchWorld&) = delete;

    // One frame of 1/60 s.
    static void Step();
    // Steps until `done` holds, at most `maxFrames` frames; returns the frames stepped, or -1 when it
    // never held.
    static int StepUntil(const std::function<bool()>& done, int maxFrames);
    static void StepFor(float seconds);

    // Init has been called; the game flow raises OnInitialize and the teams report their set-up.
    void Initialise();
    // Initialise, then the user's touch.
    void StartMatch();
    // StartMatch, then on to the ball in play (the stub of the side with the kick-off takes it).
    void PlayToKickOff();
    // The current state path of the manager's machine.
    std::string State() const;

    // A player of `team` (a bare player component), so the ball can name its last touch.
    Player* AddPlayer(Team& team, const std::string& name);

    MatchManager* manager = nullptr;
    MatchManagerFSM* fsm = nullptr;
    TimeManager* clock = nullptr;
    Ball* ball = nullptr;
    Team* away = nullptr;
    Team* home = nullptr;
    StubTeamMachine* awayStub = nullptr;
    StubTeamMachine* homeStub = nullptr;
    Goal* awayGoal = nullptr;
    Goal* homeGoal = nullptr;
    CornerGoalKickTriggers* awayGoalLine = nullptr;
    CornerGoalKickTriggers* homeGoalLine = nullptr;
    ThrowInTrigger* leftTouchLine = nullptr;
    ThrowInTrigger* rightTouchLine = nullptr;
    engine::Transform* rootTeam = nullptr;
    engine::Transform* centreSpot = nullptr;
    CameraController* camera = nullptr;
    SoundManager* sound = nullptr;
    std::shared_ptr<MatchDifficultyTeamParam> cpuParams;
    std::shared_ptr<MatchDifficultyTeamParam> userParams;
    std::shared_ptr<InGameTeamDto> awayData;
    std::shared_ptr<InGameTeamDto> homeData;
    std::unique_ptr<MatchEventLog> log;

private:
    std::optional<scenetest::ScratchPlayerPrefs> _prefs;
};

// A match-day team record with a squad of sixteen, named as given.
std::shared_ptr<InGameTeamDto> MakeTeamData(const std::string& name, const std::string& shortName);
