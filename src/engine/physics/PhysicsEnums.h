#pragma once
#include <cstdint>

namespace engine {

// How Rigidbody::AddForce and AddTorque read their vector.
enum class ForceMode {
    Force,          // newtons, spread over the step: mass matters
    Acceleration,   // metres per second squared, spread over the step: mass ignored
    Impulse,        // newton-seconds, all at once: mass matters
    VelocityChange, // metres per second, all at once: mass ignored
};

// Whether a query reports trigger volumes; UseGlobal follows Physics::queriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Which sides of a character controller touched something during its last Move.
enum CollisionFlags : std::uint8_t {
    CollisionFlagsNone = 0,
    CollisionFlagsSides = 1,
    CollisionFlagsAbove = 2,
    CollisionFlagsBelow = 4,
};

} // namespace engine
