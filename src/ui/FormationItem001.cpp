#include "ui/FormationItem001.h"

void FormationItem001::Init(bool isOn, const std::string& formationId, const std::string& formationName,
                            engine::ui::ToggleGroup* toggleGroup, Handler onClick) {
    _formationId->text = formationId;
    _formationName->text = formationName;
    _itemToggle->onValueChanged.RemoveAllListeners();
    _itemToggle->SetGroup(toggleGroup);
    _itemToggle->SetIsOnWithoutNotify(isOn);
    if (!onClick) return;
    _itemToggle->onValueChanged.AddListener([this, onClick = std::move(onClick)](bool on) {
        // A copy: the handler usually fills the list again, which takes this item away.
        if (on) onClick(std::string(_formationId->text));
    });
}
