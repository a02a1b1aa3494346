#pragma once
#include "ui/BMenu.h"
#include "ui/HalfTimeMainMenu.h"
#include "ui/InitMenu.h"
#include "ui/MatchInPlayMainMenu.h"
#include "ui/MatchPausedMenu.h"

// Every menu of match day.
class GameOnMainMenu : public BMenu {
public:
    ::HalfTimeMainMenu* HalfTimeMainMenu() const { return _halfTimeMainMenu; }
    ::InitMenu* InitMenu() const { return _initMenu; }
    ::MatchInPlayMainMenu* MatchInPlayMainMenu() const { return _matchInPlayMainMenu; }
    ::MatchPausedMenu* MatchPausedMenu() const { return _matchPausedMenu; }

    // Hides the four sub-menus.
    void DisableChildren();

    ::HalfTimeMainMenu* _halfTimeMainMenu = nullptr;
    ::InitMenu* _initMenu = nullptr;
    ::MatchInPlayMainMenu* _matchInPlayMainMenu = nullptr;
    ::MatchPausedMenu* _matchPausedMenu = nullptr;
};
