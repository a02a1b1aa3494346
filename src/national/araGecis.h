#pragma once
#include "engine/scene/Component.h"

// A button into the front end that shows one interstitial on the way, the first time it is pressed in
// this component's lifetime; every press loads the front end.
class araGecis : public engine::Component {
public:
    int control = 0; // 1 once this button has requested its interstitial

    void ac();
};
