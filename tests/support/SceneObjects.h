#pragma once
// The small pieces a test scene is built from, made the way the match scene makes them.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class AnimatorController;
class GameObject;
class Transform;
} // namespace engine

class Ball;
class Goal;
class PlayerInfoWidget;

namespace scenetest {

inline constexpr int kGroundLayer = 8;
inline constexpr int kPlayerLayer = 9;
// The mouth of the goals MakeGoalWithMouth builds: half its width and its height.
inline constexpr float kGoalHalfWidth = 3.66f;
inline constexpr float kGoalHeight = 2.44f;

// An empty object at `localPosition` under `parent` (in the world when there is none).
engine::GameObject* Point(const std::string& name, engine::Transform* parent,
                          const engine::Vec3& localPosition = {0, 0, 0});

// Names the "Ground" and "Player" layers; players walk on the ground plane themselves, so only the
// ball rolls on the turf. ForgetGroundAndPlayerLayers lets the two layers collide again.
void NameGroundAndPlayerLayers();
void ForgetGroundAndPlayerLayers();
// An 80 x 120 m slab of turf on the "Ground" layer whose top is y = 0.
engine::GameObject* MakeGround();
// A ball with its body and collider, at rest on the centre spot, that knows the "Ground" layer.
Ball* MakeRollingBall();
// A goal on the line z = lineZ facing +z (facing 1) or -z (facing -1), with its mouth and shot target.
Goal* MakeGoalWithMouth(const std::string& name, float lineZ, float facing);
// A label above the player's head whose root is a child object, as the scene's labels are.
PlayerInfoWidget* MakeLabel(const std::string& name, engine::GameObject& player);
// A region under `parent`: a grid of vertices, one a column and row, in the parent's frame.
engine::GameObject* MakeRegion(const std::string& name, engine::Transform& parent, const engine::Vec3& centre,
                               const std::vector<float>& columns, const std::vector<float>& rows);
// The shipped outfield player's animator controller, read once.
std::shared_ptr<const engine::AnimatorController> InFieldPlayerAnimator();

} // namespace scenetest
