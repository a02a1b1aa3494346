#pragma once
#include "engine/ui/Toggle.h"

// A row of three choices on the match settings screen (one toggle group).
struct SettingsInfo {
    engine::ui::Toggle* BtnFirst() const { return _btnFirst; }
    engine::ui::Toggle* BtnSecond() const { return _btnSecond; }
    engine::ui::Toggle* BtnThird() const { return _btnThird; }

    engine::ui::Toggle* _btnFirst = nullptr;
    engine::ui::Toggle* _btnSecond = nullptr;
    engine::ui::Toggle* _btnThird = nullptr;
};
