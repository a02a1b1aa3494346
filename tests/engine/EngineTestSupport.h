#pragma once
// Shared helpers for the engine tests: a fixture that gives each test a fresh runtime with one empty
// scene, a log capture, a hook journal and tolerant comparisons for vectors and rotations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace enginetest {

inline constexpr float kFrame = 1.0f / 60.0f;

inline std::string Show(const engine::Vec3& v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

inline ::testing::AssertionResult VecNear(const engine::Vec3& actual, const engine::Vec3& expected,
                                          float tolerance = 1e-4f) {
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
        std::abs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Show(actual) << " is not within " << tolerance << " of "
                                         << Show(expected);
}

// Two quaternions describe the same rotation when they move the three axes to the same places; this
// ignores the sign ambiguity and stays precise for tiny differences.
inline ::testing::AssertionResult SameRotation(const engine::Quat& actual, const engine::Quat& expected,
                                               float tolerance = 1e-4f) {
    using namespace engine;
    for (const Vec3& axis : {Vector3::right, Vector3::up, Vector3::forward}) {
        const auto result = VecNear(actual * axis, expected * axis, tolerance);
        if (!result) return ::testing::AssertionFailure() << "axis " << Show(axis) << ": " << result.message();
    }
    return ::testing::AssertionSuccess();
}

// Everything the engine logs while the capture is alive.
class LogCapture {
public:
    LogCapture()
        : _previous(engine::Debug::SetSink(
              [this](engine::LogKind kind, const std::string& text) { entries.emplace_back(kind, text); })) {}
    ~LogCapture() { engine::Debug::SetSink(std::move(_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int CountContaining(const std::string& part) const {
        return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                              [&](const auto& e) { return e.second.find(part) != std::string::npos; }));
    }
    int WarningCount() const {
        return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                              [](const auto& e) { return e.first == engine::LogKind::Warning; }));
    }

    std::vector<std::pair<engine::LogKind, std::string>> entries;

private:
    engine::Debug::Sink _previous;
};

// An ordered record of what happened, shared by the components of one test.
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    void Clear() { lines.clear(); }
};

// Writes "label.Hook" into a journal for every lifecycle hook.
class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string label) : _journal(journal), _label(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    const std::string& label() const { return _label; }

protected:
    void Note(const char* hook) { _journal.Add(_label + "." + hook); }
    Journal& _journal;
    std::string _label;
};

// A component whose hooks are given as functions, for the one-off behaviours of a test.
class Scripted : public engine::Component {
public:
    struct Hooks {
        using Hook = std::function<void(Scripted&)>;
        Hook awake = {}, onEnable = {}, start = {}, fixedUpdate = {}, update = {}, lateUpdate = {}, onDisable = {},
             onDestroy = {};
    };
    explicit Scripted(Hooks hooks) : hooks(std::move(hooks)) {}

    void Awake() override { Call(hooks.awake); }
    void OnEnable() override { Call(hooks.onEnable); }
    void Start() override { Call(hooks.start); }
    void FixedUpdate() override { Call(hooks.fixedUpdate); }
    void Update() override { Call(hooks.update); }
    void LateUpdate() override { Call(hooks.lateUpdate); }
    void OnDisable() override { Call(hooks.onDisable); }
    void OnDestroy() override { Call(hooks.onDestroy); }

    Hooks hooks;

private:
    void Call(const std::function<void(Scripted&)>& hook) {
        if (hook) hook(*this);
    }
};

// A fresh runtime with one empty active scene, torn down again after the test.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::SceneManager::CreateScene("Test");
    }
    void TearDown() override { engine::Runtime::Reset(); }

    static void Frames(int count, float frameSeconds = kFrame) {
        for (int i = 0; i < count; ++i) engine::Runtime::Step(frameSeconds);
    }

    // Outlives TearDown, which still calls OnDisable and OnDestroy on whatever is left.
    Journal journal;
};

} // namespace enginetest
