#pragma once
#include "ui/BSubMenu.h"

// Sub-menus that only show a fixed panel: the loading screen, "touch to continue" in the front end and
// before the match.
class LoadMenu : public BSubMenu {};
class WaitForContinueInstructionMenu : public BSubMenu {};
class WaitForContinueToMatchOnInstructionMenu : public BSubMenu {};
