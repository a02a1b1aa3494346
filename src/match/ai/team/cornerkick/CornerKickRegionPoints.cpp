/*
 * Caches a region's mesh vertices and turns randomly drawn ones into world positions for players.
 * Read has to come before Draw, which otherwise reports that there are no points.
 */
#include "match/ai/team/cornerkick/CornerKickRegionPoints.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match/entities/Player.h"
#include "scenes/RegionMesh.h"

namespace team {

void CornerKickRegionPoints::Read(const engine::GameObject* region) {
    // An empty result does not count as read, so a region that had no vertices is looked up again
    // on the next call.
    if (region == _region && !_localVertices.empty()) return;
    _region = region;
    _localVertices.clear();
    if (!region) return;
    if (const RegionMesh* mesh = region->GetComponent<RegionMesh>()) _localVertices = mesh->vertices;
}

bool CornerKickRegionPoints::Draw(const Player& player, int& budget, engine::Vec3& point) const {
    if (_localVertices.empty() || !_region) return false;
    const engine::Transform& frame = _region->transform();
    const int count = static_cast<int>(_localVertices.size());
    // The draw comes before the tests, so even a spent budget yields one point, and the last one
    // is accepted with a team-mate close by.
    do {
        point = frame.TransformPoint(_localVertices[static_cast<std::size_t>(engine::Random::Range(0, count))]);
        --budget;
    } while (player.IsTeamMemberWithinDistance(MinTeamMateDistance, point) && budget > 0);
    return true;
}

} // namespace team
