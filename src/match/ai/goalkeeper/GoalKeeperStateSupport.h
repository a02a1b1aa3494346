#pragma once
#include <string_view>

#include "engine/math/Math.h"
#include "fsm/IFSM.h"

class Ball;
class IState;
class Player;
class PlayerInfoWidget;
class RPGMovement;

namespace engine {
class Transform;
}

namespace goalkeeper {

// The goalkeeper animator's parameters and states the keeper's states drive. The controller in
// data/animators/GoalKeeper.json defines every one of them.
namespace anim {
inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view TendGoal = "TendGoal";
inline constexpr std::string_view Dive = "Dive";
inline constexpr std::string_view Exit = "Exit";
inline constexpr std::string_view CatchBall = "CatchBall";
inline constexpr std::string_view BelowHandThrow = "BelowHandThrow";
inline constexpr std::string_view OverHandThrow = "OverHandThrow";
inline constexpr std::string_view DropBallKick = "DropBallKick";
inline constexpr std::string_view HasBall = "HasBall";
inline constexpr std::string_view IsBallCatchable = "IsBallCatchable";
inline constexpr std::string_view Forward = "Forward";
inline constexpr std::string_view Turn = "Turn";
inline constexpr std::string_view Height = "Height";
inline constexpr std::string_view WeightHandLeft = "WeightHandLeft";
inline constexpr std::string_view WeightHandRight = "WeightHandRight";
inline constexpr std::string_view WeightFootLeft = "WeightFootLeft";
inline constexpr std::string_view WeightFootRight = "WeightFootRight";
// Each action plays on a layer of its own and the layer rests in RestState in between.
inline constexpr int CatchLayer = 1;
inline constexpr int DistributionLayer = 2;
inline constexpr int DiveLayer = 3;
inline constexpr std::string_view RestState = "New State";
} // namespace anim

// The keeper whose machine holds `state`: the owner of the root host.
Player& OwnerOf(const IState& state);
// The root host, through which any state changes the keeper's top-level state.
IFSM& RootOf(const IState& state);
Ball* TheBall();
RPGMovement& SteeringOf(Player& keeper);

// Animator calls that do nothing for a keeper without an animator.
void SetTrigger(Player& keeper, std::string_view name);
void ResetTrigger(Player& keeper, std::string_view name);
void SetBool(Player& keeper, std::string_view name, bool value);
void SetFloat(Player& keeper, std::string_view name, float value);
// The damped set the keeper's walk blend uses: smoothing 0.1 s, advanced by a fixed 0.1 s step
// whatever the frame length.
void SetFloatDamped(Player& keeper, std::string_view name, float value);
// A float of the animator, including the curve-driven IK weights; 0 without an animator.
float GetFloat(const Player& keeper, std::string_view name);
// Whether the animator layer plays the named state. A keeper without an animator (or without that
// layer) has nothing playing, which counts as being at rest.
bool IsAnimatorLayerInState(const Player& keeper, int layer, std::string_view stateName);

void Show(PlayerInfoWidget* widget);
void Hide(PlayerInfoWidget* widget);

// The match clock's minute; 0 when there is no clock in the scene.
int MatchMinute();

// Moves the keeper along the ground straight towards `target`, at most `maxStep` this frame.
void MoveKeeperTowards(Player& keeper, const engine::Vec3& target, float maxStep);
// The ball sits in (or at) the given point: its position and rotation.
void PlaceBallAt(Ball& ball, const engine::Transform* point);

// In an animator IK pass: both hands to the ball's own left and right IK targets, each weighted by the
// clip's "WeightHandLeft" / "WeightHandRight" curve, so the hands close on the ball as the clip reaches it.
void ReachForTheBallByTheHandCurves(Player& keeper);

// Whether the ball, over the ground, is still moving towards `point` at a walking pace or more. A
// struck ball slows in the air, so it reaches a save later than its kick speed says; a keeper waiting
// for it holds on while it is still on its way.
bool IsBallComingTowards(const Ball& ball, const engine::Vec3& point);

// The point with y = 0.
inline engine::Vec3 Flat(const engine::Vec3& v) { return {v.x, 0.0f, v.z}; }
// 1, -1 or 0.
float SignOrZero(float value);

} // namespace goalkeeper
