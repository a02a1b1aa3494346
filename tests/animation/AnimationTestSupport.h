/*
 * Gives the animation tests a fixture that steps a clean engine runtime by fixed frames. A test
 * parses inline JSON with Controller, puts an Animator on a new object with MakeAnimator and
 * advances it with Frames or FramesUntil. Meanwhile LogCapture, EventRecorder and
 * RecordingBehaviour gather what happened for the test to check. The runtime, the log sink and the
 * journal are reached through static calls and outlive a single test, so SetUp and the destructors
 * here put them back in order.
 */
#pragma once
// Shared pieces of the animation tests: a fresh runtime with the animation system installed, inline
// controllers, a recording event receiver and a recording state behaviour.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEventBindings.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviourRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace animtest {

// Tests often step one frame past a boundary, such as 31 for half a second, because summed float
// steps may land just short of it.
inline constexpr float kFrame = 1.0f / 60.0f;

// Everything logged while alive.
class LogCapture {
public:
    // SetSink hands back the sink it replaces, which the destructor restores. The new sink holds
    // this object's address, hence no copying, and nested captures must end in reverse order.
    LogCapture()
        : _previous(engine::Debug::SetSink([this](engine::LogKind, const std::string& text) { lines.push_back(text); })) {}
    ~LogCapture() { engine::Debug::SetSink(std::move(_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    // Counts lines, not occurrences: a line holding the part twice counts once.
    int CountContaining(const std::string& part) const {
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    // Declared before _previous so that it exists before the sink that writes to it is installed.
    std::vector<std::string> lines;

private:
    engine::Debug::Sink _previous;
};

// Notes each event it receives with the scene time it arrived at.
class EventRecorder : public engine::Component, public engine::AnimationEventReceiver {
public:
    struct Received {
        std::string function;
        float time;
        float floatParameter;
    };
    explicit EventRecorder(std::vector<std::string> functions) : _functions(std::move(functions)) {}

    // Each handler captures its own copy of the name, so one list of names can share the same
    // recording code.
    void BindAnimationEvents(engine::AnimationEventBindings& bindings) override {
        for (const std::string& f : _functions)
            bindings.Add(f, [this, f](const engine::AnimationEvent& e) { received.push_back({f, engine::Time::time, e.floatParameter}); });
    }
    int Count(const std::string& function) const {
        return static_cast<int>(std::count_if(received.begin(), received.end(),
                                              [&](const Received& r) { return r.function == function; }));
    }
    std::vector<Received> received;

private:
    std::vector<std::string> _functions;
};

// Writes "enter State", "update State" and "exit State" lines into a shared journal.
struct BehaviourJournal {
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    // Matches whole lines, such as "enter Walk", not parts of them.
    static int Count(const std::string& line) {
        const auto& l = Lines();
        return static_cast<int>(std::count(l.begin(), l.end(), line));
    }
};

class RecordingBehaviour : public engine::StateMachineBehaviour {
public:
    std::string label;
    // The label is not written to the journal; a reader test gives it a number to see the wrong
    // kind refused.
    void Configure(const engine::BehaviourSettings& settings) override { label = settings.String("label", "?"); }
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        BehaviourJournal::Lines().push_back("enter " + std::string(info.name));
    }
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        BehaviourJournal::Lines().push_back("update " + std::string(info.name));
    }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        BehaviourJournal::Lines().push_back("exit " + std::string(info.name));
    }
};

// A fresh runtime with one scene and the animation system running; torn down afterwards.
class AnimationTest : public ::testing::Test {
protected:
    // The behaviour must be registered before a controller names it, or parsing refuses the class.
    // The fixed seed makes runs repeatable, and the journal still holds the previous test's lines
    // until cleared.
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Runtime::AddSystem(&_system);
        engine::SceneManager::CreateScene("Test");
        engine::Random::InitState(1234);
        engine::StateMachineBehaviourRegistry::Register<RecordingBehaviour>("RecordingBehaviour");
        BehaviourJournal::Lines().clear();
    }
    // The runtime was given the address of a member of this fixture, so the system must be removed
    // before the fixture is destroyed.
    void TearDown() override {
        engine::Runtime::Reset();
        engine::Runtime::RemoveSystem(&_system);
    }

    // The source name "test.json" opens the error messages that the reader tests check.
    static std::shared_ptr<const engine::AnimatorController> Controller(const std::string& json) {
        return engine::AnimatorController::Parse(json, "test.json");
    }
    static engine::Animator* MakeAnimator(std::shared_ptr<const engine::AnimatorController> controller,
                                          const std::string& name = "Figure") {
        auto* go = engine::GameObject::Create(name);
        return go->AddComponent<engine::Animator>(std::move(controller));
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Runtime::Step(kFrame);
    }
    // Steps until the condition holds (at most maxFrames); returns the frames stepped, or -1.
    template <typename Pred>
    static int FramesUntil(Pred&& pred, int maxFrames = 600) {
        // The condition is tested after each step, so one that already holds still costs a frame
        // and gives 1.
        for (int i = 1; i <= maxFrames; ++i) {
            engine::Runtime::Step(kFrame);
            if (pred()) return i;
        }
        return -1;
    }

private:
    engine::AnimationSystem _system;
};

} // namespace animtest
