#pragma once
#include <array>
#include <string>
#include <vector>

#include "common/Singleton.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"
#include "match/entities/IKTargets.h"

namespace engine {
class GameObject;
class Rigidbody;
class SphereCollider;
class TrailRenderer;
class Transform;
} // namespace engine

class Player;
class Shot;

// The match ball: a rigid body with a sphere collider that the physics moves. On top of the physics it
// adds rolling friction while it touches the ground, a gentle per-frame damping while nobody has it,
// the kicks that set its velocity, the kinematic sums the AI plans passes and interceptions with, and
// the record of who has it and who touched it last.
//
// The kinematic queries treat |friction| as the ball's deceleration on the ground (the friction force
// on a ball of mass 1) and take gravity from the physics world.
class Ball : public Singleton<Ball> {
public:
    static constexpr float DefaultFriction = 3.0f;
    // Vectors no longer than this count as zero when a direction is taken from them.
    static constexpr float DirectionEpsilon = 1e-5f;
    // Per-frame share of its speed a loose ball keeps.
    static constexpr float LooseBallDamping = 0.998f;
    // Share of the kick power that goes upwards in a ground pass, to clear the turf.
    static constexpr float GroundPassLift = 0.015f;
    static constexpr float TrailWidth = 0.1f;
    static constexpr float TrailMinHeight = 1.0f;
    static constexpr float SpinDegreesPerUnit = 200.0f;
    static constexpr float MinSpinSpeed = 0.01f;
    // Extra reach of the ground ray below the bottom of the ball.
    static constexpr float GroundRayMargin = 0.05f;
    // The S key leaves the match for build index 1, a developer's shortcut. S also steers down, so the
    // shortcut is off unless a developer build switches it on.
    static inline bool DeveloperShortcutsEnabled = false;
    static constexpr int SidePlayerCount = 10;

    // Raised when a player shoots.
    engine::Event<const Shot&> OnBallShot;
    // Raised by every kick: flight time, speed, where from, where to.
    engine::Event<float, float, engine::Vec3, engine::Vec3> OnBallLaunched;

    // The player in control of the ball (none while it is loose) and the last one who touched it; kept
    // by the players' states, never cleared by the ball itself.
    Player* CurrentOwner = nullptr;
    Player* OwnerWithLastTouch = nullptr;

    // Taken from the ball's own object when it comes alive.
    engine::Rigidbody* Rigidbody = nullptr;
    engine::SphereCollider* SphereCollider = nullptr;

    // The last player the user steered; the follow camera looks from and at his points.
    Player* sonKullanici = nullptr;
    // OwnerWithLastTouch as it was at the start of this frame's update.
    Player* sonDegen = nullptr;
    // Fixed pass receivers of the home side (side 0) and of the away side (side 1).
    Player* passMavi = nullptr;
    Player* passMavi2 = nullptr;
    Player* passMavi3 = nullptr;
    Player* passMavi4 = nullptr;
    Player* passKirmizi = nullptr;
    Player* passKirmizi2 = nullptr;
    Player* passKirmizi3 = nullptr;
    Player* passKirmizi4 = nullptr;
    // Where the home goalkeeper aims a goal kick that finds nobody.
    Player* passAtilan1 = nullptr;
    Player* passAtilan2 = nullptr;
    Player* passAtilan3 = nullptr;
    // Shirt textures of the blue and the red kit: entry 0 for "InFieldPlayer (1)" up to entry 9 for
    // "InFieldPlayer (10)".
    std::vector<std::string> maviler;
    std::vector<std::string> kirmizilar;
    // Each side's ten in-field players, slot 0 holding "InFieldPlayer (1)".
    std::array<Player*, SidePlayerCount> homePlayers{};
    std::array<Player*, SidePlayerCount> awayPlayers{};
    std::array<engine::Vec3, SidePlayerCount> homePlayersPos{};
    std::array<engine::Vec3, SidePlayerCount> awayPlayersPos{};
    // The spot the current goal kick is taken from.
    engine::Vec3 kaleciVurusuPozisyonu{0, 0, 0};
    // Blocks passing lanes once the goalkeeper has put the ball back into play; inactive until then.
    engine::GameObject* pasEngelle = nullptr;
    // The trail on the ball's own object, looked up every frame.
    engine::TrailRenderer* trailRenderer = nullptr;

    // Position and the ground position below it (writing the ground position drops the ball to y = 0).
    engine::Vec3 Position() const;
    void SetPosition(const engine::Vec3& position);
    engine::Vec3 NormalizedPosition() const;
    void SetNormalizedPosition(const engine::Vec3& position);

    // Always negative: the friction points against the motion.
    float Friction() const { return _friction; }
    void SetFriction(float value);
    const std::string& GroundMaskName() const { return _groundMaskName; }
    void SetGroundMaskName(std::string name) { _groundMaskName = std::move(name); }
    int GroundMask() const { return _groundMask; }
    engine::GameObject* BallModel() const { return _ballModel; }
    void SetBallModel(engine::GameObject* model) { _ballModel = model; }
    IKTargets& BallIkTargets() { return _ballIkTargets; }
    const IKTargets& BallIkTargets() const { return _ballIkTargets; }
    void SetBallIkTargets(const IKTargets& targets) { _ballIkTargets = targets; }
    bool IsAutoRotatingBall() const { return _isAutoRotatingBall; }
    void SetIsAutoRotatingBall(bool value) { _isAutoRotatingBall = value; }
    bool IsGrounded() const { return _isGrounded; }
    float RayCastDistance() const { return _rayCastDistance; }
    const engine::Vec3& FrictionVector() const { return _frictionVector; }
    engine::Vec3 Velocity() const;
    // Radius of the sphere collider in the world (it grows with the object's scale), 0 without one.
    float Radius() const;
    // Middle of the sphere collider in the world.
    engine::Vec3 Centre() const;

    // Kicks: each sets the velocity at once, then raises OnBallLaunched.
    // Along `direction` (zero for a direction too short to have one) at `power`.
    void KickInDirection(const engine::Vec3& direction, float power);
    // A ground pass towards `to`: `power` along the direction, with a little lift.
    void KickToPoint(const engine::Vec3& to, float power);
    // A lob that travels at `power` over the ground and comes down on `final`.
    void LaunchToPoint(const engine::Vec3& final, float power);

    // The speed a rolling ball needs to leave `from` to reach `to` at `finalVelocity`.
    float FindPower(const engine::Vec3& from, const engine::Vec3& to, float finalVelocity) const;
    // Seconds a ball struck at `initialVelocity` takes from `from` to `to`, slowing on the ground when
    // `factorInFriction`; -1 when it stops short (or cannot move at all).
    float TimeToCoverDistance(const engine::Vec3& from, const engine::Vec3& to, float initialVelocity,
                              bool factorInFriction) const;
    // Where the ball will be after `time` seconds of free flight (no friction, no damping).
    engine::Vec3 FuturePosition(float time) const;

    void Trap();
    void DisablePhysics();
    void EnablePhysics();
    void AttachBallToParent(engine::Transform* parent, const engine::Quat& rotation);
    void DetachBallToParent();
    // Turns the ball model about `axis`, taken in the model's own frame, by rotSpeed x 200 degrees.
    void RotateBallModel(const engine::Vec3& axis, float rotSpeed);

    // The goalkeeper's counter kick has put the ball back into play.
    void kaleciPasi();
    // The goalkeeper begins to put the ball back into play; nothing changes on the ball.
    void hiziAzalt() {}
    // Moves the ball towards `target` at 1 m/s of frame time, stopping on it.
    void noktayaHareket(const engine::Vec3& target);
    // Sends the home side's players back to their start positions.
    void oyunculariBaslangicYerineKoy();

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void UpdateTrail();
    // Adds this step's rolling friction for a ball moving at `velocity`.
    void ApplyFriction(const engine::Vec3& velocity);
    void SetVelocity(const engine::Vec3& velocity);
    static float GravityY();

    float _friction = DefaultFriction;
    std::string _groundMaskName = "Ground";
    int _groundMask = 0;
    engine::GameObject* _ballModel = nullptr;
    IKTargets _ballIkTargets;
    bool _isAutoRotatingBall = false;
    bool _isGrounded = false;
    float _rayCastDistance = 0.0f;
    engine::RaycastHit _hit;
    engine::Vec3 _frictionVector{0, 0, 0};
    engine::Vec3 _rayCastStartPosition{0, 0, 0};
};
