#pragma once
#include "engine/animation/HumanoidPose.h"
#include "engine/render/Renderer.h"
#include "game/render/KitPalette.h"
#include "game/render/MatchPoses.h"
#include "game/render/PlayerFigure.h"

#include <span>
#include <string_view>

namespace engine {
class Animator;
}

class MatchSceneView;
class Player;

// Draws the footballers: each one's figure laid over the joints the animator posed this frame, in
// his kit (the kit texture's colours times the body's tint), a goalkeeper in his own kit with gloves,
// a soft shade on the grass under him, and on the grass the ring of the player the user steers and
// the arrow of the way the stick points.
class PlayerPainter {
public:
    struct Look {
        KitLook kit;
        engine::Color skin{0.85f, 0.66f, 0.52f, 1};
        engine::Color hair{0.15f, 0.10f, 0.06f, 1};
        engine::Color hands{0.85f, 0.66f, 0.52f, 1};
        engine::Color boots{0.08f, 0.08f, 0.09f, 1};
    };
    // How a player looks: his kit texture and body tint, his gloves, and a skin and hair tone that is
    // the same every frame (from his side and his place in the team).
    static Look LookOf(const Player& player, int seed);
    static engine::Color PartColour(const Look& look, PlayerFigure::Part part);
    // A goalkeeper in the kit of that texture name, with gloves; skin and hair from the seed.
    static Look KeeperLook(std::string_view kitTexture, int seed);
    // An outfield player in the kit of that texture name; skin and hair from the seed.
    static Look OutfieldLook(std::string_view kitTexture, int seed);

    explicit PlayerPainter(engine::Renderer& renderer);
    // The view's players as they stand now.
    void Draw(engine::Renderer& renderer, const MatchSceneView& view);
    // The view's players in these poses, one for each in the view's order (a replay's kept frame),
    // each in his own look.
    void Draw(engine::Renderer& renderer, const MatchSceneView& view, std::span<const PlayerPose> poses);
    // The figure the animator posed this frame, in the look, with its shade on the grass.
    void DrawFigure(engine::Renderer& renderer, const engine::Animator& animator, const Look& look);
    // The figure on these joints (world positions), its face looking along headForward.
    void DrawFigure(engine::Renderer& renderer, const engine::BonePositions& bones, const engine::Vec3& headForward,
                    const Look& look);
    // The figure last drawn (its joints, for pieces laid over it).
    const engine::BonePositions& lastBones() const { return _bones; }

private:
    // One player in a pose: his figure in his look (`seed` his place in the view, from 1), his
    // markers on the grass.
    void DrawPlayer(engine::Renderer& renderer, const Player& player, const PlayerPose& pose, int seed);
    void DrawMarkers(engine::Renderer& renderer, const PlayerPose& pose);

    engine::MeshHandle _ring = -1, _arrow = -1;
    engine::BonePositions _bones{};
    PlayerFigure _figure;
    // A live player's pose, taken afresh for each into the same place.
    PlayerPose _live;
};
