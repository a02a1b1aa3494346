#pragma once
#include <vector>

#include "common/FormationTypeEnum.h"
#include "common/Singleton.h"
#include "engine/core/Object.h"
#include "game/data/Formation.h"
#include "game/data/FormationTemplate.h"

// Holds the formation templates, one per formation type, as inactive objects under its own object, so
// nothing in the match mistakes a template for a team's formation.
class FormationManager : public Singleton<FormationManager> {
public:
    // Replaces the templates with new ones built from the formation table, in table order.
    void LoadTemplates(const std::vector<FormationTemplate>& templates);

    // The templates in table order.
    std::vector<Formation*> Formations() const;
    // The first template of that type, or null.
    Formation* GetFormation(FormationTypeEnum formationType) const;

    // A live copy of a template under `parent` (see Formation::Instantiate).
    static Formation* Instantiate(const Formation& source, engine::Transform* parent);
    // A live copy of the template of that type under `parent`, or null when there is no such template.
    Formation* InstantiateFormation(FormationTypeEnum formationType, engine::Transform* parent) const;

private:
    std::vector<engine::Ref<Formation>> _formations;
};
