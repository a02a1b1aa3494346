#pragma once
// The shoot-out as the game builds it, headless: "Demo" from the shipped data with a fixed seed, a
// screen of 1280 × 720, a scripted finger, stepped with the fixed frame time. The preference store
// goes to a file of its own and the log to the harness while it lives. It counts the goal volume's
// goals, so a test can hold the score against what happened in the net.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/CollectedLog.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/math/Math.h"

namespace penalty {
class Ball;
class GameManager;
class Goal;
class GoalKeeper;
} // namespace penalty

namespace penaltytest {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 720;

class PenaltyHarness {
public:
    explicit PenaltyHarness(std::uint32_t seed = 20240611);
    ~PenaltyHarness();
    PenaltyHarness(const PenaltyHarness&) = delete;
    PenaltyHarness& operator=(const PenaltyHarness&) = delete;

    void Step(int frames = 1);
    void RunFor(float seconds);
    // Frames until `done` holds, for at most `seconds`; whether it holds.
    bool RunUntil(const std::function<bool()>& done, float seconds);

    // A finger's tap at a screen point (pixels from the bottom-left), seen in the next frame.
    void TapAt(engine::Vec2 screenPoint);
    // The screen point (pixels from the bottom-left) where the main camera sees a world point.
    engine::Vec2 ScreenPointOf(const engine::Vec3& world) const;
    // Whether the shoot-out waits for the user's touch.
    bool UsersTurnReady() const;
    // Plays to the end: each of the user's turns is a tap at the next of `aims` (world points, in
    // turn), the computer's kicks as they come. Whether the result came within `seconds`.
    bool PlayOut(const std::vector<engine::Vec3>& aims, float seconds = 200.0f);

    penalty::GameManager& manager() const;
    penalty::GoalKeeper& keeper() const;
    penalty::Ball& ball() const;
    penalty::Goal& goal() const;
    engine::ScriptedInputSource& input() { return _input; }
    // Goals the net's volume has heard since the scene was built.
    int goalEvents() const { return _goalEvents; }
    const std::vector<std::string>& warnings() const { return _log.warnings(); }

    void CountGoal() { ++_goalEvents; }

private:
    engine::ScriptedInputSource _input;
    std::filesystem::path _tempFolder;
    std::string _previousPrefsFile;
    testsupport::CollectedLog _log;
    int _goalEvents = 0;
};

} // namespace penaltytest
