#pragma once

namespace engine {
class Renderer;
}
namespace penalty {
class GameManager;
}

// The shoot-out's overlay, drawn with Dear ImGui's draw lists from the shoot-out's plain overlay
// state: both sides' goals with their kit colours and turn markers, the kick counter, the stored
// wins, the flag board (a plain panel while no flag picture is available), the prompt to aim, and
// at the end the result panel, the home and share buttons (the focused one outlined) and, on a win,
// the confetti. Places come from PenaltyOverlayLayout.
class PenaltyHud {
public:
    void Draw(const engine::Renderer& renderer, const penalty::GameManager& manager) const;
};
