// The stadium's flag planes dressed in the chosen countries' flags.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "national/FlagPlane.h"
#include "support/ScratchPlayerPrefs.h"

namespace {

// Builds a plane the way the dressers expect it: the renderer sits on the same object that go
// points to. The renderer is returned because the test reads the result from it.
template <typename Dresser>
FlagPlaneRenderer* Plane(const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* material = object->AddComponent<FlagPlaneRenderer>();
    object->AddComponent<Dresser>()->go = object;
    return material;
}

TEST(FlagPlaneTest, EachPlaneWearsItsSidesFlagAndAnUnchosenCountryNone) {
    scenetest::ScratchPlayerPrefs prefs{"brennicup-flag-planes"};
    // The home choice is stored before the planes exist, and the visitor's is left unset on
    // purpose.
    engine::PlayerPrefs::SetString("selectedTeam1", "Russian Federation");
    engine::Runtime::Reset();
    engine::SceneManager::CreateScene("Stadium");
    FlagPlaneRenderer* home = Plane<planeImage>("FlagPlaneHome");
    FlagPlaneRenderer* visitor = Plane<planeImage2>("FlagPlaneVisitor");
    // The dressers do their work in this frame, so the textures are read after it.
    engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(home->mainTexture, "Flags2/Russian Federation");
    EXPECT_EQ(home->shader, "Diffuse");
    // No visitor chosen: "Flags2/" names no picture, so that plane draws nothing.
    EXPECT_EQ(visitor->mainTexture, "Flags2/");
    engine::Runtime::Reset();
}

} // namespace
