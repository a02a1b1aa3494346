/*
 * These tests cover how plain formation templates become Formation objects in the scene. Each test
 * starts from a reset runtime with one scene and a manager loaded with three templates. The
 * manager keeps the templates as inactive objects for lookup by type, and InstantiateFormation
 * builds an active copy under a given parent.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/data/FormationManager.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// Each row of points gets its own depth so that mixed-up rows show. With offset 0, attacking is at
// z 10, defending at -30, current home at -10 and kick-off at -20.
FormationTemplate Shape(const std::string& name, FormationTypeEnum type, float offset) {
    FormationTemplate shape;
    shape.name = name;
    shape.type = type;
    shape.icon = name + "Icon";
    for (std::size_t k = 0; k < FormationTemplate::PlayerCount; ++k) {
        // Spreads the players one unit apart around the centre: index 0 is at x -5, index 5 at 0
        // and index 10 at 5.
        const float x = static_cast<float>(k) - 5.0f;
        shape.attacking[k] = Vec3{x, 0, offset + 10};
        shape.defending[k] = Vec3{x, 0, offset - 30};
        shape.currentHome[k] = Vec3{x, 0, offset - 10};
        shape.kickOff[k] = Vec3{x, 0, offset - 20};
    }
    return shape;
}

class Formations : public ::testing::Test {
protected:
    // The order matters: the reset clears what an earlier test left, and the scene must be there
    // before the manager's object is created in it.
    void SetUp() override {
        engine::Runtime::Reset();
        engine::SceneManager::CreateScene("Test");
        manager = GameObject::Create("FormationManager")->AddComponent<FormationManager>();
        // Two templates share the 4-3-3 type on purpose. Their names and offsets differ, so a
        // lookup by type reveals which one it picked.
        manager->LoadTemplates({Shape("4-4-2", FormationTypeEnum::FourFourTwo, 0),
                                Shape("4-3-3", FormationTypeEnum::FourThreeThree, 1),
                                Shape("4-3-3 again", FormationTypeEnum::FourThreeThree, 2)});
    }
    void TearDown() override { engine::Runtime::Reset(); }

    // Not owned here; it is set anew for each test and must not be used after the reset in
    // TearDown.
    FormationManager* manager = nullptr;
};

} // namespace

TEST_F(Formations, GetFormationGivesTheFirstOfTheTypeOrNone) {
    // Duplicated types are all kept, so the count is three. Only the lookup prefers the one loaded
    // first.
    ASSERT_EQ(manager->Formations().size(), 3u);
    Formation* found = manager->GetFormation(FormationTypeEnum::FourThreeThree);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->FormationName(), "4-3-3");
    EXPECT_EQ(found->gameObject().name, "4-3-3");
    EXPECT_EQ(found->Icon(), "4-3-3Icon");
    EXPECT_EQ(manager->GetFormation(FormationTypeEnum::FourOneTwoOneTwo), nullptr);
}

TEST_F(Formations, TemplatesAreInactiveSoTheMatchNeverFindsThem) {
    for (Formation* formation : manager->Formations()) EXPECT_FALSE(formation->gameObject().activeInHierarchy());
    EXPECT_EQ(GameObject::FindObjectOfType<Formation>(), nullptr);
    // The template's object does carry this name, so only its inactive state keeps the search from
    // finding it.
    EXPECT_EQ(GameObject::Find("4-4-2"), nullptr);
}

TEST_F(Formations, EveryRootHoldsElevenPointsInOrder) {
    const Formation* formation = manager->GetFormation(FormationTypeEnum::FourFourTwo);
    // The expected depths are those Shape gives for offset 0, the offset of the 4-4-2 template.
    const std::pair<engine::Transform*, float> roots[] = {
        {formation->PositionsAttackingRoot(), 10}, {formation->PositionsDefendingRoot(), -30},
        {formation->PositionsCurrentHomeRoot(), -10}, {formation->PositionsKickOffRoot(), -20}};
    for (const auto& [root, z] : roots) {
        ASSERT_NE(root, nullptr);
        // Compares addresses, so the root must hang directly under this very formation and not
        // under one that merely looks the same.
        EXPECT_EQ(&root->parent()->gameObject(), &formation->gameObject());
        // An ASSERT, since the loop below would otherwise ask for children that do not exist.
        ASSERT_EQ(root->childCount(), 11);
        for (int k = 0; k < 11; ++k) EXPECT_EQ(root->GetChild(k)->localPosition(), (Vec3{k - 5.0f, 0, z}));
    }
}

// A team builds its own copy at local zero under its formation root, so its points follow the root's
// pose, and moving a point of the copy leaves the template alone.
TEST_F(Formations, AnInstanceFollowsItsParentAndIsIndependentOfTheTemplate) {
    auto* root = GameObject::Create("RootFormations");
    // With the parent at the origin, only its rotation can move the points, and a half turn about
    // y flips the signs of x and z.
    root->transform().SetPosition(Vec3{0, 0, 0});
    root->transform().SetEulerAngles(Vec3{0, 180, 0}); // the away side faces -z
    Formation* copy = manager->InstantiateFormation(FormationTypeEnum::FourFourTwo, &root->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->gameObject().activeInHierarchy());
    EXPECT_EQ(copy->transform().parent(), &root->transform());
    EXPECT_EQ(copy->FormationType(), FormationTypeEnum::FourFourTwo);
    EXPECT_EQ(copy->FormationName(), "4-4-2");
    EXPECT_EQ(copy->Icon(), "4-4-2Icon");

    // The goalkeeper's home (-5, 0, -10) in the team's frame is (5, 0, 10) in the world.
    const Vec3 keeper = copy->PositionsCurrentHomeRoot()->GetChild(0)->position();
    // A tolerance is needed because a half turn worked out in floats leaves tiny rounding errors.
    EXPECT_NEAR(keeper.x, 5.0f, 1e-4f);
    EXPECT_NEAR(keeper.z, 10.0f, 1e-4f);

    copy->PositionsCurrentHomeRoot()->GetChild(0)->SetLocalPosition(Vec3{0, 0, 0});
    const Formation* source = manager->GetFormation(FormationTypeEnum::FourFourTwo);
    EXPECT_EQ(source->PositionsCurrentHomeRoot()->GetChild(0)->localPosition(), (Vec3{-5, 0, -10}));
    // A type without a template gives null, not an empty formation, so callers have to check the
    // result.
    EXPECT_EQ(manager->InstantiateFormation(FormationTypeEnum::FourOneTwoOneTwo, &root->transform()), nullptr);
}

TEST_F(Formations, LoadingAgainReplacesTheTemplates) {
    manager->LoadTemplates({Shape("4-1-2-1-2", FormationTypeEnum::FourOneTwoOneTwo, 0)});
    ASSERT_EQ(manager->Formations().size(), 1u);
    // The old types must be gone: loading replaces the list and does not append to it.
    EXPECT_EQ(manager->GetFormation(FormationTypeEnum::FourFourTwo), nullptr);
    EXPECT_NE(manager->GetFormation(FormationTypeEnum::FourOneTwoOneTwo), nullptr);
}
