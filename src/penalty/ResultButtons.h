#pragma once
#include "engine/scene/Component.h"

namespace penalty {

class GameManager;

// The home and share buttons of the result, through every device: a touch or click on a button
// presses it; the left and right keys (the pad's d-pad or stick) move the focus between them, Return
// (the pad's A) presses the focused one, Escape (the pad's Start or Back) goes home. It listens only
// while the buttons are shown, and on real time, so it works after the result has frozen the game.
class ResultButtons : public engine::Component {
public:
    enum class Focus { Home, Share };

    GameManager* Manager = nullptr;
    Focus focus = Focus::Home;
    // Presses so far (for whoever wants to know a button did something).
    int homePresses = 0;
    int sharePresses = 0;

    void Awake() override;
    void Update() override;

private:
    void PressHome();
    void PressShare();
    // The sideways input last frame: a press moves the focus once, not every frame it is held.
    int _lastSideways = 0;
};

} // namespace penalty
