#pragma once
#include <cstdint>

namespace engine {

class GameObject;
struct BulletOwner;
struct ColliderRecord;

// Which colliders meet. The kind rules (statics never meet statics, triggers never meet triggers, ...)
// are checked once, when Bullet first pairs two objects; the live rules (layers, hierarchy, kinematic
// switches) are checked every step, so changing a layer or a body's kinematic switch takes effect at
// once.
class PairRules {
public:
    static bool KindsMeet(const BulletOwner& a, const BulletOwner& b);
    static bool MeetNow(const BulletOwner& a, const BulletOwner& b);

    // For one pair of colliders that touch: a trigger volume with something that can enter it.
    static bool ReportsTrigger(const ColliderRecord& a, const ColliderRecord& b);
    // For one pair of solid colliders that touch: at least one is moved by the simulation.
    static bool ReportsCollision(const ColliderRecord& a, const ColliderRecord& b);

    // An object never meets its own parents and children: a player's capsule and the ball-touch
    // volume it carries, or a body and the colliders it is built from.
    static bool SameHierarchy(const GameObject* a, const GameObject* b);

    static bool LayersCollide(int layerA, int layerB);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    static void ClearIgnoredLayers();
};

} // namespace engine
