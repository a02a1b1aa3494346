#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

class FlagPlaneRenderer;
class Goal;
namespace engine {
class Transform;
}
class MatchSceneView;
class PitchMarkings;

// Draws the ground of the match: the striped grass with its white lines, the ring around it, the
// stands full of spectators, the advertising boards, the corner flags and both goals with their nets
// (each where its goal object stands, so the ends can change at half time).
class StadiumPainter {
public:
    explicit StadiumPainter(engine::Renderer& renderer);

    void Draw(engine::Renderer& renderer, const MatchSceneView& view);
    // The grass, the stands, the boards and the corner flags alone, moved by `placement` (the
    // shoot-out puts one goal line of the ground under its own goal).
    void DrawGround(engine::Renderer& renderer, const engine::Mat4& placement) const;
    // A goal's frame and net where `goal` stands (+z out of the goal).
    void DrawGoal(engine::Renderer& renderer, const engine::Transform& goal) const;

private:
    // The flag planes of the loaded match, each with its flag's picture when there is one.
    void DrawFlagPlanes(engine::Renderer& renderer, const MatchSceneView& view);
    void DrawBoards(engine::Renderer& renderer, const engine::Mat4& placement) const;
    void DrawCornerFlags(engine::Renderer& renderer, const engine::Mat4& placement) const;

    engine::MeshHandle _grass = -1, _surround = -1, _stands = -1, _standWalls = -1, _markings = -1, _net = -1;
    engine::TextureHandle _grassTexture = 0, _crowdTexture = 0, _netTexture = 0;
    engine::Ref<PitchMarkings> _paintedMarkings;
    const void* _flagPlanesOf = nullptr;
    std::vector<engine::Ref<FlagPlaneRenderer>> _flagPlanes;
    std::unordered_map<std::string, engine::TextureHandle> _flagTextures;
    engine::MeshData _scratch;
};
