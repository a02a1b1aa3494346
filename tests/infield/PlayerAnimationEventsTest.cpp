// The relay from the player's animator to the player: the kick moment of an animation reaches the
// player's states, and the animator's root-motion and IK passes reach the machine exactly once a
// frame whether the animated model is the player's own object or an object below it.
#include <memory>
#include <string>

#include "InFieldScene.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "fsm/BState.h"
#include "match/animation/MatchAnimationBehaviours.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/entities/PlayerAnimationEvents.h"
#include "match/entities/RPGMovement.h"

namespace infieldtest {
namespace {

using engine::Vec3;

// A stand-in state that counts the animator passes the machine hands it.
class CountingState : public BState {
public:
    void OnAnimatorExecuteIK(int layerIndex) override {
        ++ik;
        lastLayer = layerIndex;
    }
    void OnAnimatorExecuteMove() override { ++moves; }
    int ik = 0;
    int moves = 0;
    int lastLayer = -1;
};

struct Counter {
    int count = 0;
    void Heard() { ++count; }
};

class PlayerAnimationEventsTest : public InFieldScene {
protected:
    // Puts the player's machine in a counting state and returns it.
    static CountingState& Count(Player* player) {
        IFSM& machine = Machine(player);
        machine.AddState<CountingState>();
        machine.ChangeState<CountingState>();
        return *machine.GetState<CountingState>();
    }

    // A player whose animated model is a child object carrying the animator and the relay; the relay
    // is left to find its owner.
    Player* AddPlayerWithModelChild(PlayerAnimationEvents*& relay, engine::Animator*& animator) {
        Player* player = AddHome({-10, 0, -10}, PlayerOptions{.withAnimator = false});
        engine::GameObject* model = engine::GameObject::Create("Model", &player->transform());
        RegisterMatchAnimationBehaviours();
        animator = model->AddComponent<engine::Animator>(engine::AnimatorController::LoadFromFile(
            std::string(BRENNICUP_DATA_DIR) + "/animators/InFieldPlayer.json"));
        relay = model->AddComponent<PlayerAnimationEvents>();
        player->SetAnimator(animator);
        return player;
    }
};

TEST_F(PlayerAnimationEventsTest, RelayOnTheModelChildFindsItsPlayerAndPassesTheKickMomentOn) {
    PlayerAnimationEvents* relay = nullptr;
    engine::Animator* animator = nullptr;
    Player* player = AddPlayerWithModelChild(relay, animator);
    StartAndWait();
    EXPECT_EQ(relay->Owner, player);
    Counter kicks;
    player->OnInstructedToInteractWithBall.Add<&Counter::Heard>(&kicks);

    animator->SetTrigger("PassBall");
    ASSERT_GT(FramesUntil([&] { return kicks.count > 0; }, 90), 0) << "the kick moment never arrived";
    Frames(60);
    EXPECT_EQ(kicks.count, 1);
}

TEST_F(PlayerAnimationEventsTest, AnimatorPassesReachTheMachineOnceAFrameWhereverTheModelIs) {
    PlayerAnimationEvents* relay = nullptr;
    engine::Animator* childAnimator = nullptr;
    Player* withChildModel = AddPlayerWithModelChild(relay, childAnimator);
    Player* withOwnModel = AddHome({10, 0, -10});
    StartAndWait();
    CountingState& child = Count(withChildModel);
    CountingState& own = Count(withOwnModel);

    Frames(10);
    // One IK pass a frame: only the base layer of the player animator asks for one.
    EXPECT_EQ(child.ik, 10);
    EXPECT_EQ(own.ik, 10);
    EXPECT_EQ(child.lastLayer, 0);
    EXPECT_EQ(child.moves, 10);
    EXPECT_EQ(own.moves, 10);
}

TEST_F(PlayerAnimationEventsTest, ReturnToIdleEventLeavesAnOutfieldPlayerAlone) {
    Player* player = AddHome({-10, 0, -10});
    StartAndWait();
    ASSERT_TRUE(IsIn<infield::WaitMainState>(player));
    player->GetComponent<PlayerAnimationEvents>()->GoToIdleState();
    EXPECT_TRUE(IsIn<infield::WaitMainState>(player)) << StateOf(player);
}

TEST_F(PlayerAnimationEventsTest, RelayWithoutAPlayerDoesNothing) {
    engine::GameObject* model = engine::GameObject::Create("Loose model");
    PlayerAnimationEvents* relay = model->AddComponent<PlayerAnimationEvents>();
    Frames(1);
    relay->Invoke_InteractWithBall();
    relay->GoToIdleState();
    relay->OnAnimatorIK(0);
    relay->OnAnimatorMove();
    EXPECT_EQ(relay->Owner, nullptr);
}

} // namespace
} // namespace infieldtest
