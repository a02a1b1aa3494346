#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
}
class Player;

namespace infield {

// The places a player may take up at a corner: the vertices of a corner-kick region's mesh, where
// they lie in the world, read the first time they are needed.
class CornerKickPoints {
public:
    // Reads the region once; later calls keep what was read. A region without a mesh offers nothing.
    void LoadOnce(const engine::GameObject* region);
    bool IsLoaded() const { return _isLoaded; }
    const std::vector<engine::Vec3>& Vertices() const { return _vertices; }

    // One of the free places for `player`, drawn uniformly: at least MinDistanceFromPlayer from him,
    // within MaxDistanceFromHome of his home position and with no team-mate within
    // TeamMateClearance. None when no place qualifies.
    std::optional<engine::Vec3> DrawFreePoint(const Player& player);

    static constexpr float MinDistanceFromPlayer = 1.0f;
    static constexpr float MaxDistanceFromHome = 5.0f;
    static constexpr float TeamMateClearance = 5.0f;

private:
    bool _isLoaded = false;
    std::vector<engine::Vec3> _vertices;
    // The qualifying vertices of the current draw, kept to spare an allocation per draw.
    std::vector<std::size_t> _candidates;
};

} // namespace infield
