/*
 * Carries the match controls across scene loads, sharing them through `_instance` from Awake until
 * OnDestroy, and resets the score line and interstitial preferences on the way.
 */
#include "national/PersistentGameObject.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "national/NationalKeys.h"
#include "national/SceneLinks.h"

void PersistentGameObject::Awake() {
    engine::PlayerPrefs::SetString(NationalKeys::Skor1, NationalKeys::KickOffScore);
    // The root is passed so that the whole hierarchy is kept, wherever in it this component sits.
    engine::SceneManager::DontDestroyOnLoad(&transform().root()->gameObject());
    _instance = go1;
}

void PersistentGameObject::Update() {
    if (loading && loading->activeInHierarchy()) engine::PlayerPrefs::SetInt(NationalKeys::Reklamlar, 0);
}

// The shared controls go with it, so nothing later reaches a destroyed object through `_instance`.
void PersistentGameObject::OnDestroy() {
    // If another instance has since published its own controls, they are left in place.
    if (_instance == go1) _instance = nullptr;
}

void destroyScript::Awake() {
    if (engine::GameObject* kept = engine::GameObject::Find(PersistentGameObject::ObjectName)) engine::Destroy(kept);
}

void destroyScript::match() { SceneLinks::Load(SceneLinks::Hub); }
