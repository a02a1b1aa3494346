#pragma once
#include <vector>

#include "engine/math/Math.h"

class Player;

namespace engine {
class GameObject;
}

namespace team {

// The candidate points of a corner-kick region: the vertices of the region object's mesh in the
// object's own frame, read once, taken to the world through the object's transform when drawn.
class CornerKickRegionPoints {
public:
    // Reads the vertices of `region` unless they have been read already; a region without a mesh has
    // no points.
    void Read(const engine::GameObject* region);
    const std::vector<engine::Vec3>& LocalVertices() const { return _localVertices; }
    bool Empty() const { return _localVertices.empty(); }

    // A point for `player`: a vertex drawn uniformly, drawn again while a team-mate stands within
    // MinTeamMateDistance of it and `budget` (the draws left for the players sharing it) lasts. Every
    // draw spends one. False when the region has no points.
    bool Draw(const Player& player, int& budget, engine::Vec3& point) const;

    static constexpr float MinTeamMateDistance = 5.0f;
    // The draws one list of players shares.
    static constexpr int DrawBudget = 11;

private:
    const engine::GameObject* _region = nullptr;
    std::vector<engine::Vec3> _localVertices;
};

} // namespace team
