#pragma once
// Each test gets "GameOnScene" freshly built by the match harness, and the comparisons they share.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "support/MatchHarness.h"
#include "support/VectorNear.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"

namespace scenetest {

class MatchSceneTest : public ::testing::Test {
protected:
    virtual matchtest::MatchHarness::Options HarnessOptions() const { return {}; }
    void SetUp() override { match = std::make_unique<matchtest::MatchHarness>(HarnessOptions()); }
    void TearDown() override { match.reset(); }

    // An object the scene must have; fails the test when it is missing.
    engine::GameObject& Object(const std::string& path) const {
        engine::GameObject* found = matchtest::MatchHarness::Find(path);
        if (!found) {
            ADD_FAILURE() << "the match scene has no " << path;
            throw std::runtime_error("missing " + path);
        }
        return *found;
    }
    template <typename T>
    T& Part(const std::string& path) const {
        T* found = Object(path).GetComponent<T>();
        if (!found) {
            ADD_FAILURE() << path << " lacks the expected component";
            throw std::runtime_error("missing component on " + path);
        }
        return *found;
    }

    std::unique_ptr<matchtest::MatchHarness> match;
};

inline const char* SidePath(int side) { return side == 0 ? "RootTeam/HomeSide" : "RootTeam/AwaySide"; }
inline std::string TeamPath(int side) {
    return std::string(SidePath(side)) + (side == 0 ? "/TeamHome" : "/TeamAway");
}

} // namespace scenetest
