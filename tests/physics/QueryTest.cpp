// Ray, sphere and capsule casts and overlap tests: layer masks, distances, triggers, starting inside.
#include "PhysicsTestSupport.h"

using namespace physicstest;

namespace {

constexpr std::uint32_t kGround = 1u << kGroundLayer;
constexpr std::uint32_t kArea = 1u << kAreaLayer;
constexpr std::uint32_t kPlayers = 1u << kPlayerLayer;
// Layer 0 is what MakeBox uses by default, so this mask selects the wall.
constexpr std::uint32_t kDefault = 1u << 0;
constexpr float kFar = Mathf::Infinity;

// Ground (top at y = 0); a wall 2 wide whose near face is at z = 4.75; a penalty-area sheet 0.1 thick
// lying on the ground around z = -5; a player standing at (-3, 0, 0); a box on "Ignore Raycast".
class QueryTest : public PhysicsTest {
protected:
    void SetUp() override {
        // The base fixture must run first: it resets the runtime and opens the scene in which
        // these objects are made.
        PhysicsTest::SetUp();
        MakeGround();
        MakeBox("Wall", {0, 1, 5}, {2, 2, 0.5f});
        MakeBox("Area", {0, 0.05f, -5}, {4, 0.1f, 4}, kAreaLayer, true);
        MakePlayer("Player", {-3, 0, 0});
        // Layer 2 is the one that DefaultRaycastLayers leaves out. The box reaches from z = -13 to
        // -11, clear of the area sheet, which ends at -7.
        MakeBox("Hidden", {0, 1, -12}, {2, 2, 2}, 2);
    }
};

struct CastCase {
    const char* name;
    enum Shape { Ray, Sphere, Capsule } shape;
    Vec3 origin;    // ray origin, sphere centre, or the capsule's first cap centre
    Vec3 origin2;   // the capsule's second cap centre
    // Zero for rays, which do not use it.
    float radius;
    Vec3 direction;
    // Counts the travel of the cast, not the reach of its front: a sphere of 0.5 that gets only
    // 4.2 misses a wall 4.75 away, since it would touch at 4.25.
    float maxDistance;
    std::uint32_t mask;
    const char* expected; // name of the object struck, or "" for a miss
    // How far the shape travels until it touches, in world units. For a sphere or capsule moving
    // straight at a wall this is the gap less the radius. It is not checked on a miss.
    float distance;
};

class CastTest : public QueryTest, public ::testing::WithParamInterface<CastCase> {};

TEST_P(CastTest, HitsWhatTheMaskAndDistanceAllow) {
    const CastCase& c = GetParam();
    RaycastHit hit;
    bool struck = false;
    switch (c.shape) {
    case CastCase::Ray: struck = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask); break;
    case CastCase::Sphere: struck = Physics::SphereCast(c.origin, c.radius, c.direction, hit, c.maxDistance, c.mask); break;
    case CastCase::Capsule:
        struck = Physics::CapsuleCast(c.origin, c.origin2, c.radius, c.direction, hit, c.maxDistance, c.mask);
        break;
    }
    if (std::string(c.expected).empty()) {
        // The collider is tested before its name is read, because a cast that struck nothing may
        // leave it null.
        EXPECT_FALSE(struck) << "struck " << (hit.collider ? hit.collider->name() : "?");
        return;
    }
    // Stops the test here on a miss, since the next lines read through hit.collider.
    ASSERT_TRUE(struck);
    EXPECT_EQ(hit.collider->name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
    // Only the sign counts, so this also holds for a direction that is not of unit length.
    EXPECT_LT(glm::dot(hit.normal, c.direction), 0.0f) << "the normal faces the cast";
    if (c.shape == CastCase::Ray) {
        // Checked for rays only: their hit point lies on the line of the cast, while a sphere or
        // capsule touches with its surface, away from the path of its centre.
        EXPECT_TRUE(VecNear(hit.point, c.origin + Vector3::Normalized(c.direction) * c.distance, 2e-3f));
        EXPECT_TRUE(Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask)); // the boolean form agrees
    }
}

// Fills the second cap centre in the rows that are not capsules.
const Vec3 kNone{0, 0, 0};

// The length limits lie close on both sides of contact: with the wall at 4.75 a ray of 4.7 misses
// and one of 4.8 hits. Radii shorten the travel, so capsules of 0.3 and 0.2 touch at 4.45 and
// 4.55. A direction of (0, -7, 0) still reports 2.0, so distances do not scale with its length.
// The player's front is at z = -0.4, hence 4.6 from z = -5. The sphere at x = 1.6 reaches in to
// 1.1 and clears the wall's edge at 1.
INSTANTIATE_TEST_SUITE_P(
    Casts, CastTest,
    ::testing::Values(
        CastCase{"RayDownHitsTheGround", CastCase::Ray, {0, 2, 0}, kNone, 0, {0, -1, 0}, kFar, kGround, "Ground", 2.0f},
        CastCase{"DirectionNeedNotBeUnit", CastCase::Ray, {0, 2, 0}, kNone, 0, {0, -7, 0}, kFar, kGround, "Ground", 2.0f},
        CastCase{"GroundMaskPassesTheWall", CastCase::Ray, {0, 1, 0}, kNone, 0, {0, 0, 1}, kFar, kGround, "", 0},
        CastCase{"RayToTheWall", CastCase::Ray, {0, 1, 0}, kNone, 0, {0, 0, 1}, kFar, kDefault | kGround, "Wall", 4.75f},
        CastCase{"RayTooShort", CastCase::Ray, {0, 1, 0}, kNone, 0, {0, 0, 1}, 4.7f, kDefault, "", 0},
        CastCase{"RayJustLongEnough", CastCase::Ray, {0, 1, 0}, kNone, 0, {0, 0, 1}, 4.8f, kDefault, "Wall", 4.75f},
        CastCase{"RayDownFindsThePenaltyArea", CastCase::Ray, {0, 1, -5}, kNone, 0, {0, -1, 0}, kFar, kArea, "Area", 0.9f},
        CastCase{"RayFindsAPlayer", CastCase::Ray, {-3, 1, -5}, kNone, 0, {0, 0, 1}, kFar, kPlayers, "Player", 4.6f},
        CastCase{"DefaultMaskSkipsIgnoreRaycast", CastCase::Ray, {0, 1, -8}, kNone, 0, {0, 0, -1}, kFar,
                 Physics::DefaultRaycastLayers, "", 0},
        CastCase{"AllLayersSeeIgnoreRaycast", CastCase::Ray, {0, 1, -8}, kNone, 0, {0, 0, -1}, kFar, Physics::AllLayers,
                 "Hidden", 3.0f},
        CastCase{"RayStartingInsideMissesThatCollider", CastCase::Ray, {0, 1, 5}, kNone, 0, {0, 0, 1}, kFar, kDefault, "", 0},
        CastCase{"SphereToTheWall", CastCase::Sphere, {0, 1, 0}, kNone, 0.5f, {0, 0, 1}, kFar, kDefault, "Wall", 4.25f},
        // Passing 0.6 beside the player's axis, radii 0.5 + 0.4: they meet 0.67 short of level.
        CastCase{"SphereGrazesAPlayer", CastCase::Sphere, {-2.4f, 1, -5}, kNone, 0.5f, {0, 0, 1}, kFar, kPlayers, "Player",
                 5.0f - std::sqrt(0.9f * 0.9f - 0.6f * 0.6f)},
        CastCase{"SpherePassesBeside", CastCase::Sphere, {1.6f, 1, 0}, kNone, 0.5f, {0, 0, 1}, kFar, kDefault, "", 0},
        CastCase{"SphereTooShort", CastCase::Sphere, {0, 1, 0}, kNone, 0.5f, {0, 0, 1}, 4.2f, kDefault, "", 0},
        CastCase{"SphereMaskedOut", CastCase::Sphere, {0, 1, 0}, kNone, 0.5f, {0, 0, 1}, kFar, kGround, "", 0},
        CastCase{"UprightCapsuleToTheWall", CastCase::Capsule, {0, 0.5f, 0}, {0, 1.5f, 0}, 0.3f, {0, 0, 1}, kFar, kDefault,
                 "Wall", 4.45f},
        // Starts sunk in the ground: the ground is not reported, the wall still is.
        CastCase{"CapsuleStartingInTheGroundStillSeesTheWall", CastCase::Capsule, {0, 0.2f, 0}, {0, 1.5f, 0}, 0.3f,
                 {0, 0, 1}, kFar, kDefault | kGround, "Wall", 4.45f},
        CastCase{"LyingCapsuleWiderThanTheWall", CastCase::Capsule, {-2, 1, 0}, {2, 1, 0}, 0.2f, {0, 0, 1}, kFar, kDefault,
                 "Wall", 4.55f},
        CastCase{"CapsuleTooShort", CastCase::Capsule, {0, 0.5f, 0}, {0, 1.5f, 0}, 0.3f, {0, 0, 1}, 4.4f, kDefault, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, TriggersAreStruckUnlessQueriesAreToldOtherwise) {
    RaycastHit hit;
    const Vec3 above{0, 1, -5};
    // The sheet's top lies at 0.1, above the ground at 0, so a ray from above strikes it first
    // whenever triggers count.
    ASSERT_TRUE(Physics::Raycast(above, Vector3::down, hit, kFar, Physics::AllLayers));
    EXPECT_EQ(hit.collider->name(), "Area");
    ASSERT_TRUE(Physics::Raycast(above, Vector3::down, hit, kFar, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->name(), "Ground");
    // Changes only the default: the call without an interaction argument now skips the sheet,
    // while the explicit Collide further down still finds it. TearDown restores the setting.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast(above, Vector3::down, hit, kFar, Physics::AllLayers));
    EXPECT_EQ(hit.collider->name(), "Ground");
    ASSERT_TRUE(Physics::Raycast(above, Vector3::down, hit, kFar, Physics::AllLayers, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->name(), "Area");
}

TEST_F(QueryTest, LayerMasksBuiltFromNamesSelectTheNamedLayers) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, -5}, Vector3::down, hit, kFar, LayerMask::GetMask({"Ground"})));
    EXPECT_EQ(hit.collider->name(), "Ground");
    // With both layers in the mask the nearer surface wins, whatever the order of the names.
    ASSERT_TRUE(Physics::Raycast({0, 1, -5}, Vector3::down, hit, kFar, LayerMask::GetMask({"EighteenArea", "Ground"})));
    EXPECT_EQ(hit.collider->name(), "Area");
    // An unknown name adds no bit, so the mask is empty and even the ground is passed.
    EXPECT_FALSE(Physics::Raycast({0, 1, -5}, Vector3::down, hit, kFar, LayerMask::GetMask({"NoSuchLayer"})));
}

TEST_F(QueryTest, AHitOnABodyNamesTheBodyAndItsTransform) {
    GameObject* ball = MakeBall({3, 0.11f, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 2, 0}, Vector3::down, hit, kFar, 1u << kBallLayer));
    EXPECT_EQ(hit.rigidbody, ball->GetComponent<Rigidbody>());
    EXPECT_EQ(hit.collider, ball->GetComponent<SphereCollider>());
    EXPECT_EQ(hit.transform(), &ball->transform());
    // The ball rests on the ground, so its top is at twice the radius, 0.22, and the ray travels
    // 1.78.
    EXPECT_NEAR(hit.distance, 2.0f - 0.22f, 1e-3f);
    EXPECT_TRUE(VecNear(hit.normal, Vector3::up, 1e-3f));
}

TEST_F(QueryTest, ARayFromInsideTheBallSeesTheGroundBelowIt) {
    MakeBall({3, 0.11f, 0});
    RaycastHit hit;
    // The ray starts at the ball's centre, and a collider that holds the start is not reported.
    // With all layers in the mask the first hit is therefore the ground, one radius below.
    ASSERT_TRUE(Physics::Raycast({3, 0.11f, 0}, Vector3::down, hit, 1.0f, Physics::AllLayers));
    EXPECT_EQ(hit.collider->name(), "Ground");
    EXPECT_NEAR(hit.distance, 0.11f, 1e-3f);
}

TEST_F(QueryTest, ZeroDirectionOrDistanceFindsNothing) {
    RaycastHit hit;
    // A zero vector has no direction to normalize, so the cast must report a miss. A range of zero
    // is treated the same way.
    EXPECT_FALSE(Physics::Raycast({0, 2, 0}, Vector3::zero, hit));
    EXPECT_FALSE(Physics::Raycast({0, 2, 0}, Vector3::down, hit, 0.0f));
    EXPECT_FALSE(Physics::SphereCast({0, 2, 0}, 0.5f, Vector3::zero, hit));
}

TEST_F(QueryTest, OverlapSphereListsEachOverlappingColliderOnce) {
    auto names = [](const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        for (Collider* c : colliders) out.push_back(c->name());
        // Sorted so that the comparison does not depend on the order in which the query lists its
        // colliders.
        std::sort(out.begin(), out.end());
        return out;
    };
    const Vec3 onArea{0, 0, -5};
    // At ground level a sphere of radius 1 touches both the sheet and the ground. The hidden box,
    // which starts at z = -11, is out of reach.
    EXPECT_EQ(names(Physics::OverlapSphere(onArea, 1.0f)), (std::vector<std::string>{"Area", "Ground"}));
    EXPECT_EQ(names(Physics::OverlapSphere(onArea, 1.0f, kArea)), (std::vector<std::string>{"Area"}));
    EXPECT_EQ(names(Physics::OverlapSphere(onArea, 1.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"Ground"}));
    // The centre is 0.5 from the player's axis, less than 0.4 + 0.2, and 1 above the ground, so
    // only the player is touched.
    EXPECT_EQ(names(Physics::OverlapSphere({-3, 1, 0.5f}, 0.2f)), (std::vector<std::string>{"Player"}));
    // The wall's face is at 4.75: a sphere of 0.3 reaches 4.8 from z = 4.5 but only 4.5 from 4.2.
    EXPECT_TRUE(Physics::CheckSphere({0, 1, 4.5f}, 0.3f, kDefault));
    EXPECT_FALSE(Physics::CheckSphere({0, 1, 4.2f}, 0.3f, kDefault));
    Collider* room[1] = {};
    // Two colliders overlap but the array holds one, so the result is the number written and not
    // the number found.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(onArea, 1.0f, room, 1), 1);
}

TEST_F(QueryTest, QueriesSeeMovedCollidersAfterAStepOrASync) {
    GameObject* wall = GameObject::Find("Wall");
    wall->transform().SetPosition({0, 1, 10});
    RaycastHit hit;
    // Carries the new position over to the physics world without letting time pass. Further down a
    // fixed step does the same without this call.
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::forward, hit, kFar, kDefault));
    EXPECT_NEAR(hit.distance, 9.75f, 1e-3f);
    wall->transform().SetPosition({0, 1, 3});
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::forward, hit, kFar, kDefault));
    EXPECT_NEAR(hit.distance, 2.75f, 1e-3f);
}

TEST_F(QueryTest, ScaledObjectsScaleTheirColliders) {
    GameObject* wall = GameObject::Find("Wall");
    wall->transform().SetLocalScale({1, 1, 3}); // 1.5 deep now: near face at z = 4.25
    // The step makes the new scale reach the collider: 0.5 × 3 = 1.5 deep around z = 5 puts the
    // near face at 5 - 0.75.
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::forward, hit, kFar, kDefault));
    EXPECT_NEAR(hit.distance, 4.25f, 1e-3f);
}

struct ClosestCase {
    const char* name;
    int shape; // 0 sphere, 1 box, 2 capsule
    Vec3 query;
    Vec3 expected;
};

class ClosestPointTest : public PhysicsTest, public ::testing::WithParamInterface<ClosestCase> {};

// Each shape sits at (1, 2, 3) with its center offset (0, 1, 0), in an object turned 90 degrees about y.
TEST_P(ClosestPointTest, FindsTheNearestPointOfTheShape) {
    const ClosestCase& c = GetParam();
    GameObject* object = GameObject::Create("Shape");
    object->transform().SetPosition({1, 2, 3});
    // The quarter turn lays local z along world x, so a shape that ignored its rotation would give
    // wrong answers for the box and the capsule.
    object->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    Collider* collider = nullptr;
    if (c.shape == 0) {
        auto* sphere = object->AddComponent<SphereCollider>();
        sphere->SetRadius(0.5f);
        collider = sphere;
    } else if (c.shape == 1) {
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize({2, 1, 4}); // turned: 4 along x, 2 along z
        collider = box;
    } else {
        auto* capsule = object->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.5f);
        // The height includes both round ends, so the capsule reaches 1.5 each way from its
        // centre, from x = -0.5 to 2.5 in the world.
        capsule->SetHeight(3.0f);
        capsule->SetDirection(2); // along local z, which is world x
        collider = capsule;
    }
    // The offset runs along y, the axis of the turn, so the rotation leaves it alone and the
    // centre of each shape is (1, 3, 3).
    collider->SetCenter({0, 1, 0});
    EXPECT_TRUE(VecNear(collider->ClosestPoint(c.query), c.expected, 1e-4f));
}

// With the centre at (1, 3, 3) the turned box reaches 2 along x, 0.5 along y and 1 along z, so a
// far query on all three axes ends at the corner (3, 3.5, 4). The sphere's nearest point to z = 0
// is 3 - 0.5 = 2.5. A query inside a shape comes back unchanged and is not pushed out to the
// surface.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ClosestPointTest,
    ::testing::Values(ClosestCase{"SphereOutside", 0, {1, 3, 0}, {1, 3, 2.5f}},
                      ClosestCase{"SphereInsideIsItself", 0, {1.1f, 3, 3}, {1.1f, 3, 3}},
                      ClosestCase{"BoxFace", 1, {10, 3, 3}, {3, 3, 3}},
                      ClosestCase{"BoxCorner", 1, {10, 10, 10}, {3, 3.5f, 4}},
                      ClosestCase{"BoxInsideIsItself", 1, {2.5f, 3, 3.5f}, {2.5f, 3, 3.5f}},
                      ClosestCase{"CapsuleSide", 2, {1.5f, 3, 10}, {1.5f, 3, 3.5f}},
                      ClosestCase{"CapsuleEnd", 2, {10, 3, 3}, {2.5f, 3, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
