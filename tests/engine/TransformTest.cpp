/*
 * Checks transforms: world poses through a chain of parents, conversion between local and world
 * space, reparenting, sibling order and lookup by path. Most tests use a chain a, b, c whose world
 * values are known by hand, so expected numbers are written out rather than computed by the code
 * under test. A local pose is stored relative to the parent and the world pose follows from it, so
 * a change to a parent must reach the objects below. The later tests tie the hierarchy to
 * component callbacks.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EngineTestSupport.h"
#include "engine/scene/Transform.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::SameRotation;
using enginetest::VecNear;

namespace {

const Vec3 kFwd = Vector3::forward, kBack = Vector3::back, kRight = Vector3::right, kUp = Vector3::up,
           kDown = Vector3::down;

// A three-level chain worked out by hand:
//   a: at (10,0,0), turned 90 about +y (its forward is world right), scale 2
//   b: child of a at local (0,0,1)                 -> world (12,0,0), facing world right
//   c: child of b at local (0,1,0), pitched 90     -> world (12,2,0), facing world down
class TransformChain : public EngineTest {
protected:
    // b's offset (0,0,1) is scaled by 2 to (0,0,2), turned by a's rotation to (2,0,0) and added to
    // (10,0,0), giving (12,0,0). c's offset (0,1,0) scales to (0,2,0), which the turn about y
    // leaves alone, giving (12,2,0).
    void SetUp() override {
        EngineTest::SetUp();
        a = &GameObject::Create("a")->transform();
        a->SetLocalPosition({10, 0, 0});
        a->SetLocalRotation(Quaternion::AngleAxis(90, kUp));
        a->SetLocalScale({2, 2, 2});
        b = &GameObject::Create("b", a)->transform();
        b->SetLocalPosition({0, 0, 1});
        c = &GameObject::Create("c", b)->transform();
        c->SetLocalPosition({0, 1, 0});
        c->SetLocalRotation(Quaternion::AngleAxis(90, Vector3::right));
    }
    Transform* a = nullptr;
    Transform* b = nullptr;
    Transform* c = nullptr;
};

TEST_F(TransformChain, WorldPoseComesThroughTheParents) {
    EXPECT_TRUE(VecNear(b->position(), {12, 0, 0}));
    EXPECT_TRUE(VecNear(c->position(), {12, 2, 0}));
    EXPECT_TRUE(VecNear(b->forward(), kRight));
    EXPECT_TRUE(VecNear(c->forward(), kDown));
    EXPECT_TRUE(VecNear(c->right(), kBack));
    EXPECT_TRUE(VecNear(c->up(), kRight));
    EXPECT_TRUE(VecNear(c->lossyScale(), {2, 2, 2}));
    // The right-hand factor acts first, so c's own pitch is applied before the parent's yaw. The
    // other order would give a different rotation.
    EXPECT_TRUE(SameRotation(c->rotation(), Quaternion::AngleAxis(90, kUp) * Quaternion::AngleAxis(90, Vector3::right)));
}

// World values are kept between reads; every way of moving a parent must still reach the grandchild.
TEST_F(TransformChain, AKeptWorldPoseFollowsEveryChangeAboveIt) {
    struct Case {
        const char* name;
        std::function<void()> change;
        Vec3 position;
        Vec3 scale;
    };
    // Each row holds c's expected position and scale after one change above it. With a's rotation
    // removed, for example, b lies at (10,0,2) and c at (10,2,2). In the last row b loses its
    // parent but keeps its local pose, so c ends at (0,1,1) with scale 1.
    const Case cases[] = {
        {"parent's local position", [&] { a->SetLocalPosition({0, 0, 0}); }, {2, 2, 0}, {2, 2, 2}},
        {"parent's world position", [&] { a->SetPosition({0, 5, 0}); }, {2, 7, 0}, {2, 2, 2}},
        {"parent's local rotation", [&] { a->SetLocalRotation(Quat{1, 0, 0, 0}); }, {10, 2, 2}, {2, 2, 2}},
        {"parent turned in place", [&] { a->Rotate({0, -90, 0}); }, {10, 2, 2}, {2, 2, 2}},
        {"parent's scale", [&] { a->SetLocalScale({1, 1, 1}); }, {11, 1, 0}, {1, 1, 1}},
        {"middle reparented", [&] { b->SetParent(nullptr, false); }, {0, 1, 1}, {1, 1, 1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Builds a new chain for each row, so changes don't add up. The lambdas reach a and b
        // through the fixture, so they act on the new chain and not on an earlier one.
        SetUp();
        // Matrix, position and scale are read before the change so that any kept values are
        // filled; otherwise a stale one couldn't show up afterwards.
        const Mat4 before = c->localToWorldMatrix();
        ASSERT_TRUE(VecNear(c->position(), {12, 2, 0}));
        ASSERT_TRUE(VecNear(c->lossyScale(), {2, 2, 2}));
        const unsigned long version = c->poseVersion();
        test.change();
        EXPECT_NE(c->poseVersion(), version);
        EXPECT_TRUE(VecNear(c->position(), test.position));
        EXPECT_TRUE(VecNear(c->lossyScale(), test.scale));
        // Column 3 of the matrix holds the translation.
        EXPECT_TRUE(VecNear(Vec3(c->localToWorldMatrix()[3]), test.position));
        EXPECT_NE(c->localToWorldMatrix(), before);
        EXPECT_TRUE(VecNear(c->TransformPoint({0, 0, 0}), test.position));
    }
}

TEST_F(TransformChain, TheRootAndThePoseVersionChangeOnlyWhenTheirHierarchyDoes) {
    Transform* other = &GameObject::Create("other")->transform();
    EXPECT_EQ(c->root(), a);
    const unsigned long version = c->poseVersion();
    // Moving an unrelated object must leave c's version alone, or poses would be worked out again
    // for nothing.
    other->SetLocalPosition({1, 2, 3});
    EXPECT_EQ(c->poseVersion(), version);
    b->SetParent(other);
    EXPECT_EQ(c->root(), other);
    EXPECT_EQ(b->root(), other);
    EXPECT_EQ(a->root(), a);
    EXPECT_TRUE(VecNear(c->position(), {12, 2, 0})) << "the world pose stays";
}

// Points take position, rotation and scale; directions take rotation only; vectors take rotation
// and scale. For a and (0,0,3), the point is 10 + 3 * 2 = 16 along x, the direction keeps its
// length 3, and the vector has length 6. Each row is also converted back.
TEST_F(TransformChain, PointsDirectionsAndVectorsConvertBothWays) {
    const struct {
        Transform* t;
        Vec3 local, worldPoint, worldDirection, worldVector;
    } cases[] = {
        {b, {0, 0, 1}, {14, 0, 0}, kRight, {2, 0, 0}},
        {b, {1, 0, 0}, {12, 0, -2}, kBack, {0, 0, -2}},
        {c, {0, 0, 1}, {12, 0, 0}, kDown, {0, -2, 0}},
        {c, {0, 0, 0}, {12, 2, 0}, Vector3::zero, Vector3::zero},
        {a, {0, 0, 3}, {16, 0, 0}, kRight * 3.0f, {6, 0, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.t->gameObject().name);
        EXPECT_TRUE(VecNear(k.t->TransformPoint(k.local), k.worldPoint));
        EXPECT_TRUE(VecNear(k.t->InverseTransformPoint(k.worldPoint), k.local));
        EXPECT_TRUE(VecNear(k.t->TransformDirection(k.local), k.worldDirection));
        EXPECT_TRUE(VecNear(k.t->InverseTransformDirection(k.worldDirection), k.local));
        EXPECT_TRUE(VecNear(k.t->TransformVector(k.local), k.worldVector));
        EXPECT_TRUE(VecNear(k.t->InverseTransformVector(k.worldVector), k.local));
        // The fourth component 1 makes the matrix apply its translation, so the result compares
        // with TransformPoint and not TransformVector.
        const Vec4 viaMatrix = k.t->localToWorldMatrix() * Vec4(k.local, 1);
        EXPECT_TRUE(VecNear(Vec3(viaMatrix), k.worldPoint));
        const Vec4 backViaMatrix = k.t->worldToLocalMatrix() * Vec4(k.worldPoint, 1);
        EXPECT_TRUE(VecNear(Vec3(backViaMatrix), k.local));
    }
}

TEST_F(TransformChain, WorldSettersWriteTheMatchingLocalPose) {
    c->SetPosition({0, 0, 0});
    EXPECT_TRUE(VecNear(c->position(), {0, 0, 0}));
    // b sits at (12,0,0), faces +x and has scale 2, so the world origin is 12 behind it, or
    // (0,0,-6) in its local space.
    EXPECT_TRUE(VecNear(c->localPosition(), b->InverseTransformPoint({0, 0, 0})));
    const Quat wanted = Quaternion::Euler(10, 200, 30);
    c->SetRotation(wanted);
    EXPECT_TRUE(SameRotation(c->rotation(), wanted));
    c->SetEulerAngles({0, 45, 0});
    // A yaw of 45 degrees turns forward half-way towards right.
    EXPECT_TRUE(VecNear(c->forward(), Vector3::Normalized(Vec3(1, 0, 1))));
    // Looking straight up is the awkward case, since forward is then parallel to the world's up.
    c->SetForward(kUp);
    EXPECT_TRUE(VecNear(c->forward(), kUp));
    // Moving a parent carries the children.
    a->SetPosition({0, 0, 0});
    EXPECT_TRUE(VecNear(b->position(), {2, 0, 0}));
}

TEST_F(TransformChain, SetParentKeepsTheWorldPoseWhenAsked) {
    auto* loose = &GameObject::Create("loose")->transform();
    loose->SetPosition({1, 2, 3});
    loose->SetRotation(Quaternion::Euler(0, 30, 0));
    loose->SetParent(c, true);
    EXPECT_EQ(loose->parent(), c);
    EXPECT_TRUE(VecNear(loose->position(), {1, 2, 3}));
    EXPECT_TRUE(SameRotation(loose->rotation(), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(VecNear(loose->lossyScale(), {1, 1, 1}));
    // c's world scale is 2, so the local scale must halve for the world scale to stay 1. After
    // leaving the parent, local and world values are the same again.
    EXPECT_TRUE(VecNear(loose->localScale(), {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(VecNear(loose->localPosition(), c->InverseTransformPoint({1, 2, 3})));

    loose->SetParent(nullptr, true);
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_TRUE(VecNear(loose->position(), {1, 2, 3}));
    EXPECT_TRUE(VecNear(loose->localPosition(), {1, 2, 3}));
    EXPECT_TRUE(VecNear(loose->localScale(), {1, 1, 1}));
}

TEST_F(TransformChain, SetParentKeepsTheLocalPoseOtherwise) {
    auto* loose = &GameObject::Create("loose")->transform();
    loose->SetLocalPosition({0, 0, 1});
    loose->SetParent(a, false);
    EXPECT_TRUE(VecNear(loose->localPosition(), {0, 0, 1}));
    // The kept local offset (0,0,1) is now read in a's space: doubled and turned to (2,0,0), then
    // added to (10,0,0). The object also takes on a's facing.
    EXPECT_TRUE(VecNear(loose->position(), {12, 0, 0}));
    EXPECT_TRUE(VecNear(loose->forward(), kRight));
}

// Putting a under its own grandchild, or b under itself, would close the parent links into a loop,
// and a walk up to the root would never end. The call is ignored and the old parent stays.
// IsChildOf counts an object as its own child.
TEST_F(TransformChain, SetParentRefusesToMakeACycle) {
    a->SetParent(c);
    EXPECT_EQ(a->parent(), nullptr);
    b->SetParent(b);
    EXPECT_EQ(b->parent(), a);
    EXPECT_TRUE(c->IsChildOf(a));
    EXPECT_TRUE(c->IsChildOf(c));
    EXPECT_FALSE(a->IsChildOf(c));
    EXPECT_EQ(c->root(), a);
}

TEST_F(TransformChain, ReparentingMovesTheChildBetweenChildLists) {
    // c leaves b's list and joins the end of a's, behind b, which is why its index is 1.
    c->SetParent(a);
    EXPECT_EQ(b->childCount(), 0);
    ASSERT_EQ(a->childCount(), 2);
    EXPECT_EQ(a->GetChild(1), c);
    EXPECT_EQ(c->GetSiblingIndex(), 1);
}

// Gives a parent three named children. Order reads the names in list order, while Child looks a
// transform up by name, so a test can move a child and still find it wherever it now stands.
class TransformSiblings : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = &GameObject::Create("parent")->transform();
        for (const char* name : {"first", "second", "third"}) GameObject::Create(name, parent);
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (Transform* t : parent->children()) names.push_back(t->gameObject().name);
        return names;
    }
    Transform* Child(const char* name) const { return parent->Find(name); }
    Transform* parent = nullptr;
};

TEST_F(TransformSiblings, ChildrenKeepCreationOrderUntilMoved) {
    EXPECT_EQ(Order(), (std::vector<std::string>{"first", "second", "third"}));
    Child("first")->SetAsLastSibling();
    EXPECT_EQ(Order(), (std::vector<std::string>{"second", "third", "first"}));
    EXPECT_EQ(Child("first")->GetSiblingIndex(), 2);
    Child("first")->SetAsLastSibling(); // already last: nothing changes
    EXPECT_EQ(Order(), (std::vector<std::string>{"second", "third", "first"}));
    // From second, third, first, only "third" moves; the other two keep their order relative to
    // each other.
    Child("third")->SetAsFirstSibling();
    EXPECT_EQ(Order(), (std::vector<std::string>{"third", "second", "first"}));
    EXPECT_EQ(parent->GetChild(0), Child("third"));
    // A root has no siblings to reorder; asking does nothing.
    parent->SetAsLastSibling();
    EXPECT_EQ(parent->GetSiblingIndex(), 0);
}

TEST_F(TransformSiblings, FindFollowsAPathOfNames) {
    Transform* leaf = &GameObject::Create("leaf", Child("second"))->transform();
    GameObject::Create("deeper", leaf);
    EXPECT_EQ(parent->Find("second"), Child("second"));
    EXPECT_EQ(parent->Find("second/leaf"), leaf);
    EXPECT_EQ(parent->Find("second/leaf/deeper"), leaf->Find("deeper"));
    // The comparison above would also hold if both lookups returned null, so this makes sure the
    // object was really found.
    EXPECT_NE(parent->Find("second/leaf/deeper"), nullptr);
    EXPECT_EQ(parent->Find("leaf"), nullptr); // only direct children match a bare name
    EXPECT_EQ(parent->Find("second/missing"), nullptr);
    EXPECT_EQ(parent->Find("missing"), nullptr);
    // An empty path names no child and gives null, not the parent itself.
    EXPECT_EQ(parent->Find(""), nullptr);
}

// The fixture's own "second" comes first and has no children. A search that stopped at the first
// matching name would fail here; it has to go back and try the twin.
TEST_F(TransformSiblings, FindTriesEverySiblingOfTheSameName) {
    Transform* twin = &GameObject::Create("second", parent)->transform();
    Transform* target = &GameObject::Create("only-here", twin)->transform();
    EXPECT_EQ(parent->Find("second/only-here"), target);
}

TEST_F(EngineTest, TranslateRotateAndLookAtUseTheObjectsOwnAxes) {
    Transform& t = GameObject::Create("mover")->transform();
    t.SetRotation(Quaternion::AngleAxis(90, kUp));
    // The object faces +x after the turn, so its own forward moves it to (1,0,0). With true as the
    // second argument the same vector is taken in world space and adds 1 along z.
    t.Translate(kFwd);
    EXPECT_TRUE(VecNear(t.position(), {1, 0, 0}));
    t.Translate(kFwd, true);
    EXPECT_TRUE(VecNear(t.position(), {1, 0, 1}));

    t.Rotate({90, 0, 0}); // local pitch: the nose goes down
    EXPECT_TRUE(VecNear(t.forward(), kDown));
    // Sets the yaw again so the world-space turn starts from a known pose and not from the pitched
    // one.
    t.SetRotation(Quaternion::AngleAxis(90, kUp));
    t.Rotate({90, 0, 0}, true); // world pitch about +x leaves a nose pointing along +x alone
    EXPECT_TRUE(VecNear(t.forward(), kRight));

    t.SetPosition({0, 0, 0});
    t.LookAt(Vec3(0, 0, -4));
    EXPECT_TRUE(VecNear(t.forward(), kBack));
    EXPECT_TRUE(VecNear(t.up(), kUp));
    t.LookAt(Vec3(0, 0, 0)); // looking at itself changes nothing
    EXPECT_TRUE(VecNear(t.forward(), kBack));
}

// The child itself is never switched off, so it becomes active again as soon as it leaves the
// inactive parent. The journal is cleared after the child first wakes, and the return brings
// OnEnable alone, without a second Awake.
TEST_F(EngineTest, ReparentingUnderAnInactiveObjectDeactivatesTheChild) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* child = GameObject::Create("child");
    child->AddComponent<enginetest::Recorder>(journal, "child");
    journal.Clear();
    child->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"child.OnDisable"}));
    journal.Clear();
    child->transform().SetParent(nullptr);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"child.OnEnable"}));
}

} // namespace
