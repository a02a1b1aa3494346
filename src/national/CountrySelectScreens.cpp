/*
 * Carries out what the Screens table describes: finding a screen, storing a choice and running the
 * creation step. The choice is stored before the next scene is requested.
 */
#include "national/CountrySelectScreens.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "national/NationalKeys.h"

namespace CountrySelectScreens {

// The match is exact, case included, and the pointer leads into the constant table, so it stays
// valid for the whole run.
const Screen* Find(std::string_view className) {
    for (const Screen& screen : Screens)
        if (screen.className == className) return &screen;
    return nullptr;
}

void ChooseCountry(const Screen& screen, const std::string& countryName) {
    engine::PlayerPrefs::SetString(std::string(screen.key), countryName);
    // An index without a scene, say a missing 3, falls back to scene 4.
    const bool known = engine::SceneManager::HasScene(screen.nextSceneIndex);
    engine::SceneManager::LoadScene(known ? screen.nextSceneIndex : FallbackSceneIndex);
}

void RunCreationStep(const Screen& screen) {
    switch (screen.onCreation) {
    case CreationStep::ClearGoalLists:
        engine::PlayerPrefs::SetString(NationalKeys::Goller11, "");
        engine::PlayerPrefs::SetString(NationalKeys::Goller22, "");
        break;
    case CreationStep::DestroyPersistentObject:
        if (engine::GameObject* persistent = engine::GameObject::Find(std::string(PersistentObjectName)))
            engine::Destroy(persistent);
        break;
    case CreationStep::Nothing:
        break;
    }
}

} // namespace CountrySelectScreens
