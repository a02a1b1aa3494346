#pragma once
#include "engine/ui/Text.h"
#include "ui/BSubMenu.h"

// The broadcast banner during play ("Goal!", "Corner kick"...).
class InfoMenu : public BSubMenu {
public:
    engine::ui::Text* TxtInfo() const { return _txtInfo; }
    engine::ui::Text* _txtInfo = nullptr;
};
