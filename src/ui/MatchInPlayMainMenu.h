#pragma once
#include "engine/scene/GameObject.h"
#include "ui/BSubMenu.h"
#include "ui/InfoMenu.h"
#include "ui/MatchOverMenu.h"
#include "ui/MatchPlayMenu.h"
#include "ui/NormalTimeOverMenu.h"

// Everything shown while the match is on: the play panel, broadcasts, normal time over, match over.
class MatchInPlayMainMenu : public BSubMenu {
public:
    ::InfoMenu* InfoMenu() const { return _infoMenu; }
    ::MatchOverMenu* MatchOverMenu() const { return _matchOverMenu; }
    ::MatchPlayMenu* MatchPlayMenu() const { return _matchPlayMenu; }
    ::NormalTimeOverMenu* NormalTimeOverMenu() const { return _normalTimeOverMenu; }

    // Hides the four panels and shows go1.
    void DisableChildren();

    ::InfoMenu* _infoMenu = nullptr;
    ::MatchOverMenu* _matchOverMenu = nullptr;
    ::MatchPlayMenu* _matchPlayMenu = nullptr;
    ::NormalTimeOverMenu* _normalTimeOverMenu = nullptr;
    // Shown whenever the panels are cleared (the strip behind the score).
    engine::GameObject* go1 = nullptr;
};
