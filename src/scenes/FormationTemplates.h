#pragma once
#include <vector>

#include "common/FormationTypeEnum.h"
#include "game/data/FormationTemplate.h"

namespace engine {
class Transform;
}

class Formation;

// The formation templates a side keeps under its RootFormations: one inactive Formation object per
// entry of the formation table, in its points' own frame (the side's). The team makes its live
// formation as an active copy of one of them, under the same root; the templates are never switched
// on, which is how the two are told apart.
class FormationTemplates {
public:
    // Builds the templates under `rootFormations`, replacing any templates already there (the side's
    // live formation is left alone). Returns them in table order. Replaced templates are destroyed at
    // the end of the frame and are no longer listed by Templates or Find.
    static std::vector<Formation*> Create(engine::Transform& rootFormations,
                                          const std::vector<FormationTemplate>& templates);
    // The templates under `rootFormations`, in order.
    static std::vector<Formation*> Templates(const engine::Transform& rootFormations);
    // The first template of that type, or null.
    static Formation* Find(const engine::Transform& rootFormations, FormationTypeEnum type);
};
