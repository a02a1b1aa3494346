#pragma once
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

class Goal;
class MatchSceneView;
class PitchMarkings;

// Draws the ground of the match: the striped grass with its white lines, the ring around it, the
// stands full of spectators, the advertising boards, the corner flags and both goals with their nets
// (each where its goal object stands, so the ends can change at half time).
class StadiumPainter {
public:
    explicit StadiumPainter(engine::Renderer& renderer);

    void Draw(engine::Renderer& renderer, const MatchSceneView& view);

private:
    void DrawBoards(engine::Renderer& renderer) const;
    void DrawCornerFlags(engine::Renderer& renderer) const;
    void DrawGoal(engine::Renderer& renderer, const Goal& goal) const;

    engine::MeshHandle _grass = -1, _surround = -1, _stands = -1, _standWalls = -1, _markings = -1, _net = -1;
    engine::TextureHandle _grassTexture = 0, _crowdTexture = 0, _netTexture = 0;
    engine::Ref<PitchMarkings> _paintedMarkings;
    engine::MeshData _scratch;
};
