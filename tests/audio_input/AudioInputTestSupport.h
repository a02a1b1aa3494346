#pragma once
// Fixtures for the audio and input tests: a fresh runtime with one empty scene, a log capture, and
// helpers that step whole frames at the fixed test frame time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace audioinputtest {

inline constexpr float kFrame = 1.0f / 60.0f;

inline void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine::Runtime::Step(kFrame);
}

// Collects what the game logs while it lives.
class LogCapture {
public:
    LogCapture() {
        _previous = engine::Debug::SetSink([this](engine::LogKind kind, const std::string& message) {
            (kind == engine::LogKind::Warning ? warnings : messages).push_back(message);
        });
    }
    ~LogCapture() { engine::Debug::SetSink(_previous); }
    std::vector<std::string> messages;
    std::vector<std::string> warnings;

private:
    engine::Debug::Sink _previous;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::SceneManager::CreateScene("Test");
    }
    void TearDown() override { engine::Runtime::Reset(); }
};

} // namespace audioinputtest
