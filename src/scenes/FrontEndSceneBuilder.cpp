/*
 * Puts the managers, the menus and the state machine on one parentless object, with the machine
 * added last, and then marks that object to survive scene loads. A second build finds the living
 * GameManager instance and returns before it reads the config, so there are no duplicate managers
 * or menus.
 */
#include "scenes/FrontEndSceneBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/GameManager.h"
#include "game/GameManagerFSM.h"
#include "game/data/DataManager.h"
#include "game/data/FormationManager.h"
#include "match/management/SoundManager.h"
#include "scenes/SceneBuildTools.h"
#include "ui/MenuFactory.h"

void FrontEndSceneBuilder::Build(engine::Scene&, const FrontEndSceneConfig& config) {
    if (GameManager::Instance()) return;
    // The caller must have set config.data; GameSetup passes the tables it has just loaded and
    // checked.
    const GameData& data = *config.data;

    engine::GameObject* object = scenebuild::Child(GameManagerObjectName, nullptr);
    object->AddComponent<DataManager>()->Configure(data.teams, data.attackTactics, data.defendTactics);
    object->AddComponent<FormationManager>()->LoadTemplates(data.formations);
    object->AddComponent<SoundManager>()->SetAudioSourceComponents(data.soundSources);
    object->AddComponent<GameManager>()->Configure(config.data);
    // The menus come before the machine: its states wire their buttons when it starts.
    if (config.buildMenus)
        config.buildMenus(&object->transform(), data);
    else if (config.uiFolder.empty())
        ui::MenuFactory::Build(&object->transform(), data);
    else
        ui::MenuFactory::Build(&object->transform(), data, config.uiFolder);
    object->AddComponent<GameManagerFSM>();
    engine::SceneManager::DontDestroyOnLoad(object);
}
