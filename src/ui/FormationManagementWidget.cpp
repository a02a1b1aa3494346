#include "ui/FormationManagementWidget.h"

#include "common/EnumNames.h"
#include "game/data/Formation.h"
#include "game/data/FormationManager.h"
#include "game/data/TeamDto.h"

namespace {

// The picture and name shown for the current formation: the formation manager's template of that type
// when there is a manager, else the list's own entry.
const Formation& CurrentFormation(const Formation& listed, FormationTypeEnum type) {
    if (const FormationManager* manager = FormationManager::Instance())
        if (const Formation* managed = manager->GetFormation(type)) return *managed;
    return listed;
}

} // namespace

std::vector<FormationItem001*> FormationManagementWidget::Items() const {
    std::vector<FormationItem001*> items;
    for (FormationItem001* item : _formationsRoot->GetComponentsInChildren<FormationItem001>(true))
        if (!item->destroyPending() && !item->gameObject().destroyPending()) items.push_back(item);
    return items;
}

void FormationManagementWidget::Init(const TeamDto& teamData, const std::vector<Formation*>& formations,
                                     FormationItem001::Handler onClick) {
    // The old items go at the end of the frame; until then the lists pass them by, so a list filled
    // twice in one frame still holds one item per formation.
    for (FormationItem001* item : Items()) engine::Destroy(&item->gameObject());
    for (Formation* formation : formations) {
        FormationItem001* item = _formationItemPrefab(&_formationsRoot->transform());
        const bool isOn = formation->FormationType() == teamData.FormationType();
        if (isOn) {
            const Formation& current = CurrentFormation(*formation, teamData.FormationType());
            Init(current.gameObject().name, current.Icon());
        }
        item->Init(isOn, std::string(EnumName(formation->FormationType())), formation->gameObject().name,
                   _formationItemsToggleGroup, onClick);
    }
}

void FormationManagementWidget::Init(const std::string& formationName, const std::string& formationIcon) {
    _currFormationNameText->text = formationName;
    _currFormationIcon->sprite = formationIcon;
}
