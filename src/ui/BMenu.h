#pragma once
#include "engine/scene/Component.h"

// Base of a main menu: a whole screen panel the menu manager shows and hides by its key. The
// component sits on the menu's root object.
class BMenu : public engine::Component {
public:
    int ID = 0;
};
