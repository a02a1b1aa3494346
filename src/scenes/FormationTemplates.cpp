/*
 * Keeps a set of formation templates as inactive children of one root. Create replaces the set,
 * and Templates and Find read it back from the scene, with no separate list to keep in step.
 */
#include "scenes/FormationTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/Formation.h"

std::vector<Formation*> FormationTemplates::Create(engine::Transform& rootFormations,
                                                   const std::vector<FormationTemplate>& templates) {
    // Templates returns its own list, so destroying objects here does not disturb the walk over
    // the children.
    for (Formation* old : Templates(rootFormations)) engine::Destroy(&old->gameObject());
    std::vector<Formation*> created;
    created.reserve(templates.size());
    for (const FormationTemplate& entry : templates) {
        Formation* formation = Formation::Create(entry, &rootFormations);
        // Being inactive is what marks a template: Templates skips an active child.
        formation->gameObject().SetActive(false);
        created.push_back(formation);
    }
    return created;
}

std::vector<Formation*> FormationTemplates::Templates(const engine::Transform& rootFormations) {
    std::vector<Formation*> found;
    for (engine::Transform* child : rootFormations.children()) {
        engine::GameObject& object = child->gameObject();
        // Templates already marked for destruction are left out, so a replaced set is not found
        // beside the new one.
        if (object.activeSelf() || object.destroyPending()) continue;
        if (Formation* formation = object.GetComponent<Formation>()) found.push_back(formation);
    }
    return found;
}

// The first match in child order wins; null when no template has the type.
Formation* FormationTemplates::Find(const engine::Transform& rootFormations, FormationTypeEnum type) {
    for (Formation* formation : Templates(rootFormations))
        if (formation->FormationType() == type) return formation;
    return nullptr;
}
