#include "engine/ui/Navigation.h"

#include <limits>

namespace engine::ui {

int NearestInDirection(const Rect& from, const std::vector<Rect>& candidates, Vec2 direction) {
    // A sideways step counts this many times a step straight ahead, so the row or column in line wins.
    constexpr float kSidewaysWeight = 3.0f;
    const Vec2 origin = from.Centre();
    const Vec2 across{-direction.y, direction.x};
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Vec2 delta = candidates[i].Centre() - origin;
        const float ahead = glm::dot(delta, direction);
        if (ahead <= 1.0f) continue; // level with or behind the focus
        const float score = ahead + kSidewaysWeight * std::abs(glm::dot(delta, across));
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

} // namespace engine::ui
