/*
 * Keeps one inactive formation object per table entry and hands out separate copies of them.
 * LoadTemplates fills the list, and the lookups walk it in table order, skipping entries whose
 * object is gone.
 */
#include "game/data/FormationManager.h"

#include "engine/scene/GameObject.h"

void FormationManager::LoadTemplates(const std::vector<FormationTemplate>& templates) {
    // The old objects are destroyed before the list is cleared, since the list is what leads to
    // them.
    for (const auto& old : _formations)
        if (Formation* formation = old.Get()) engine::Destroy(&formation->gameObject());
    _formations.clear();
    for (const FormationTemplate& entry : templates) {
        Formation* formation = Formation::Create(entry, &transform());
        // The flag stays with the template: a copy is built as a new object from its points.
        formation->gameObject().SetActive(false);
        _formations.emplace_back(formation);
    }
}

std::vector<Formation*> FormationManager::Formations() const {
    std::vector<Formation*> result;
    result.reserve(_formations.size());
    for (const auto& formation : _formations)
        if (Formation* live = formation.Get()) result.push_back(live);
    return result;
}

Formation* FormationManager::GetFormation(FormationTypeEnum formationType) const {
    // With two entries of one type the earlier wins; the later is reached only through
    // Formations().
    for (const auto& formation : _formations)
        if (Formation* live = formation.Get(); live && live->FormationType() == formationType) return live;
    return nullptr;
}

Formation* FormationManager::Instantiate(const Formation& source, engine::Transform* parent) {
    return Formation::Instantiate(source, parent);
}

Formation* FormationManager::InstantiateFormation(FormationTypeEnum formationType, engine::Transform* parent) const {
    const Formation* source = GetFormation(formationType);
    return source ? Formation::Instantiate(*source, parent) : nullptr;
}
