/*
 * Puts PersistentGameObject through its life in small scenes built by hand: what it does when
 * first activated, when it resets the advert flag, and how a scene holding destroyScript ends it.
 * The fixture builds the object inactive and wires its controls and loading child; a test then
 * activates it, steps frames and reads the outcome from the preference store and the scene. Scenes
 * and preferences are global state, so the fixture resets or redirects them around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "national/NationalKeys.h"
#include "national/PersistentGameObject.h"
#include "support/FrameStepper.h"
#include "support/ScratchPlayerPrefs.h"

namespace {

class PersistentGameObjectTest : public ::testing::Test, protected scenetest::FrameStepper {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        // Scene 9 builds nothing, so an object found after loading it must have survived the load.
        engine::SceneManager::RegisterScene("Next", 9, [](engine::Scene&) {});
        engine::SceneManager::RegisterScene("CleanUp", 10, [](engine::Scene&) {
            engine::GameObject::Create("CleanUp")->AddComponent<destroyScript>();
        });
        engine::SceneManager::CreateScene("Hub");
        controls = engine::GameObject::Create("Controls");
        engine::GameObject* object = engine::GameObject::Create(PersistentGameObject::ObjectName);
        // Inactive before the component is added, so that its start-up waits until go1 and loading
        // are set; the tests trigger it with SetActive(true).
        object->SetActive(false);
        kept = object->AddComponent<PersistentGameObject>();
        kept->go1 = controls;
        loading = engine::GameObject::Create("Loading", &object->transform());
        loading->SetActive(false);
        kept->loading = loading;
    }
    void TearDown() override {
        engine::SceneManager::ClearRegistry();
        engine::Runtime::Reset();
    }
    // The default of -1 tells a key that was never written from a stored 0 or 1.
    static int Flag() { return engine::PlayerPrefs::GetInt(NationalKeys::Reklamlar, -1); }

    scenetest::ScratchPlayerPrefs prefs{"brennicup-persistent"};
    engine::GameObject* controls = nullptr;
    engine::GameObject* loading = nullptr;
    PersistentGameObject* kept = nullptr;
};

TEST_F(PersistentGameObjectTest, OnCreationItStartsTheScoreLinePublishesItsControlsAndOutlivesSceneLoads) {
    // A score left by an earlier match, which must give way to the kick-off score.
    engine::PlayerPrefs::SetString(NationalKeys::Skor1, "T2 1-0 T1");
    kept->gameObject().SetActive(true);
    EXPECT_EQ(engine::PlayerPrefs::GetString(NationalKeys::Skor1), NationalKeys::KickOffScore);
    EXPECT_EQ(PersistentGameObject::GetAllRootsOfDontDestroyOnLoad(), controls);
    engine::SceneManager::LoadScene(9);
    Frames(2);
    EXPECT_EQ(engine::GameObject::Find(PersistentGameObject::ObjectName), &kept->gameObject());
}

TEST_F(PersistentGameObjectTest, OnlyWhileTheLoadingIndicatorIsActiveIsTheAdvertFlagReset) {
    kept->gameObject().SetActive(true);
    engine::PlayerPrefs::SetInt(NationalKeys::Reklamlar, 1);
    Frames(3);
    EXPECT_EQ(Flag(), 1);
    loading->SetActive(true);
    // One frame with the indicator active is enough to turn the 1 into 0.
    Frames(1);
    EXPECT_EQ(Flag(), 0);
    loading->SetActive(false);
    engine::PlayerPrefs::SetInt(NationalKeys::Reklamlar, 1); // the interstitial closed
    Frames(3);
    EXPECT_EQ(Flag(), 1);
}

TEST_F(PersistentGameObjectTest, AScreenWithDestroyScriptDestroysItAndForgetsItsControls) {
    kept->gameObject().SetActive(true);
    engine::SceneManager::LoadScene(10);
    Frames(2);
    EXPECT_EQ(engine::GameObject::Find(PersistentGameObject::ObjectName), nullptr);
    EXPECT_EQ(PersistentGameObject::GetAllRootsOfDontDestroyOnLoad(), nullptr);
}

} // namespace
