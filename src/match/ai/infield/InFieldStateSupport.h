#pragma once
#include <string_view>

#include "engine/math/Math.h"
#include "fsm/IFSM.h"

class Ball;
class IState;
class Player;
class PlayerInfoWidget;
class RPGMovement;
class Team;

namespace infield {

// The player animator's parameters and states that the in-field states drive. The controller in
// data/animators/InFieldPlayer.json defines every one of them.
namespace anim {
inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Move = "Move";
inline constexpr std::string_view Tackle = "Tackle";
inline constexpr std::string_view Tackled = "Tackled";
inline constexpr std::string_view ExitStartTackle = "ExitStartTackle";
inline constexpr std::string_view PassBall = "PassBall";
inline constexpr std::string_view ShootBall = "ShootBall";
inline constexpr std::string_view IsLongPass = "IsLongPass";
inline constexpr std::string_view IsShortPass = "IsShortPass";
inline constexpr std::string_view Forward = "Forward";
// The kick animations play on this layer and it rests in KickLayerRestState between kicks.
inline constexpr int KickLayer = 1;
inline constexpr std::string_view KickLayerRestState = "New State";
// "Forward" for a jog; a sprint uses the player's SprintAnimatorValue.
inline constexpr float JogForward = 0.5f;
inline constexpr float ForwardDampTime = 0.1f;
} // namespace anim

// The user's controls, as the input mapping names them.
namespace controls {
inline constexpr std::string_view Horizontal = "Horizontal";
inline constexpr std::string_view Vertical = "Vertical";
inline constexpr std::string_view Sprint = "Sprint";
inline constexpr std::string_view ShortPassPress = "ShortPass/Press";
} // namespace controls

// The player whose machine holds `state`: the owner of the root host.
Player& OwnerOf(const IState& state);
// The root host, through which any state changes the player's top-level state.
IFSM& RootOf(const IState& state);
Ball* TheBall();
RPGMovement& SteeringOf(Player& player);

// Animator calls that do nothing for a player without an animator.
void SetTrigger(Player& player, std::string_view name);
void ResetTrigger(Player& player, std::string_view name);
void SetBool(Player& player, std::string_view name, bool value);
void SetFloat(Player& player, std::string_view name, float value);
// "Forward" through the animator's damped set, advanced by a fixed step of 0.1 whatever the frame
// length (the walk home and the run to a pass).
void DriveForwardFixedStep(Player& player, float value);
// "Forward" through the damped set advanced by a tenth of the frame time (chasing and dribbling).
void DriveForwardFrameStep(Player& player, float value);
// Whether the animator layer plays the named state; a player without an animator has nothing
// playing, which counts as the state being reached.
bool IsAnimatorLayerInState(const Player& player, int layer, std::string_view stateName);

void Show(PlayerInfoWidget* widget);
void Hide(PlayerInfoWidget* widget);

// The user's stick as a direction on the pitch: x = -"Vertical", z = "Horizontal", not turned with
// the camera. Zero when the stick is (nearly) centred.
engine::Vec3 StickDirection();
bool IsZeroDirection(const engine::Vec3& direction);

// Team bookkeeping that only clears what this player set: a team-mate who has taken over the ball or
// the pass in the meantime keeps it.
void ClearControllingPlayer(Player& player);
void ClearReceivingPlayer(Player& player);
// The ball that this player held is now another player's.
bool HasLostTheBall(const Player& player);
// The ball is let go by this player: no owner and free physics again. A ball that another player
// holds by now stays his.
void ReleaseBall(Player& player);

} // namespace infield
