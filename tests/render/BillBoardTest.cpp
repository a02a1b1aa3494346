// A label that keeps turning to the main camera.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/BillBoard.h"

namespace {

using engine::Vec3;

class BillBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::SceneManager::CreateScene("Test");
    }
    void TearDown() override { engine::Runtime::Reset(); }
};

TEST_F(BillBoardTest, TurnsToTheMainCameraEveryFrame) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    // The tag is set before the first step, because the billboard is expected to have found its
    // camera by the end of that step.
    camera->tag = engine::BillBoard::kMainCameraTag;
    camera->transform().SetPosition({40, 20, 0});
    engine::GameObject* label = engine::GameObject::Create("Label");
    label->transform().SetPosition({0, 2, 5});
    auto* billboard = label->AddComponent<engine::BillBoard>();

    engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(billboard->Camera(), &camera->transform());
    // The dot product of two unit vectors is the cosine of the angle between them, so 1 means the
    // label's forward axis points straight at the camera. Both positions are read anew on each
    // call, so the same check serves after the camera moves.
    auto facing = [&] {
        return glm::dot(label->transform().forward(), glm::normalize(camera->transform().position() - label->transform().position()));
    };
    EXPECT_NEAR(facing(), 1.0f, 1e-4f);

    // Only the camera moves here, so a label that turned just once would fail the next check.
    camera->transform().SetPosition({-10, 5, 30});
    engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_NEAR(facing(), 1.0f, 1e-4f);
}

TEST_F(BillBoardTest, WithoutACameraItStaysAsItIsAndFindsOneThatComesLater) {
    engine::GameObject* label = engine::GameObject::Create("Label");
    auto* billboard = label->AddComponent<engine::BillBoard>();
    const engine::Quat before = label->transform().rotation();
    engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(billboard->Camera(), nullptr);
    EXPECT_EQ(label->transform().rotation(), before);

    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag = engine::BillBoard::kMainCameraTag;
    camera->transform().SetPosition({0, 0, -10});
    engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(billboard->Camera(), &camera->transform());
    // Seen from a label at the origin, the camera lies along (0, 0, -10), which normalises to (0,
    // 0, -1).
    EXPECT_NEAR(label->transform().forward().z, -1.0f, 1e-4f);

    engine::Destroy(camera);
    // The step lets the destruction take effect; afterwards the billboard must report null and not
    // keep the old pointer.
    engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(billboard->Camera(), nullptr);
}

} // namespace
