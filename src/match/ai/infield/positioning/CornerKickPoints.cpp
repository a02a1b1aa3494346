/*
 * Reads the world vertices of a region's mesh once and, on each draw, filters them by distance
 * from the player, his home position and his team-mates before picking one at random. LoadOnce has
 * to come before DrawFreePoint, which otherwise has no vertices to filter and returns nothing.
 */
#include "match/ai/infield/positioning/CornerKickPoints.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match/entities/Player.h"
#include "scenes/RegionMesh.h"

namespace infield {

void CornerKickPoints::LoadOnce(const engine::GameObject* region) {
    if (_isLoaded) return;
    // Set before the mesh is looked up, so a null region or one without a mesh also counts as
    // loaded and is not tried again.
    _isLoaded = true;
    const RegionMesh* mesh = region ? region->GetComponent<RegionMesh>() : nullptr;
    if (mesh) _vertices = mesh->WorldVertices();
    _candidates.reserve(_vertices.size());
}

std::optional<engine::Vec3> CornerKickPoints::DrawFreePoint(const Player& player) {
    const engine::Vec3 position = player.Position();
    const engine::Transform* home = player.HomePosition();
    const engine::Vec3 homePosition = home ? home->position() : position;

    _candidates.clear();
    for (std::size_t i = 0; i < _vertices.size(); ++i) {
        const engine::Vec3& vertex = _vertices[i];
        if (engine::Vector3::Distance(position, vertex) < MinDistanceFromPlayer) continue;
        if (!Player::IsPositionWithinDistance(homePosition, vertex, MaxDistanceFromHome)) continue;
        if (player.IsTeamMemberWithinDistance(TeamMateClearance, vertex)) continue;
        _candidates.push_back(i);
    }
    if (_candidates.empty()) return std::nullopt;
    const int pick = engine::Random::Range(0, static_cast<int>(_candidates.size()));
    return _vertices[_candidates[static_cast<std::size_t>(pick)]];
}

} // namespace infield
