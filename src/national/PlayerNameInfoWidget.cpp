#include "national/PlayerNameInfoWidget.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"

void PlayerNameInfoWidget::Init(const std::string& text) {
    std::string name = text;
    name.erase(std::remove(name.begin(), name.end(), '.'), name.end());
    fontSize = FontSize;
    SetText(name);
    str1 = engine::PlayerPrefs::GetString(hangiTakim);
    // The label is hidden until a state shows it; having the roster name already means it never
    // shows the kit name for a frame first.
    ShowRosterName();
}

void PlayerNameInfoWidget::Update() { ShowRosterName(); }

void PlayerNameInfoWidget::ShowRosterName() {
    if (!isimler) return;
    const std::string& name = isimler->LabelName(str1, numara);
    if (national::RosterTable::CharacterCount(name) > 1) SetText(name);
}
