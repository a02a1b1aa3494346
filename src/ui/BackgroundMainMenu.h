#pragma once
#include "ui/BMenu.h"

// The backdrop behind every front-end screen.
class BackgroundMainMenu : public BMenu {};
