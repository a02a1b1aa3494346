#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

// One material slot of a player's mesh: the texture by resource name and the tint colour.
struct PlayerMaterial {
    std::string mainTexture;
    engine::Color color{1, 1, 1, 1};
};

// The look of one part of a player (body, kit, gloves, radar marker) as the match sets it up: its
// material slots. The renderer draws from these; the match only writes textures and tints and switches
// parts off.
class PlayerMeshRenderer : public engine::Component {
public:
    PlayerMeshRenderer() = default;
    explicit PlayerMeshRenderer(std::size_t materialCount) : materials(materialCount) {}

    // The first slot, made on demand.
    PlayerMaterial& material() {
        if (materials.empty()) materials.emplace_back();
        return materials.front();
    }

    std::vector<PlayerMaterial> materials;
};
