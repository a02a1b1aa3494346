// The match's animator state behaviours on a small controller of their own.
#include <set>

#include "AnimationTestSupport.h"
#include "match/animation/FinishTackleAnimBehaviour.h"
#include "match/animation/FinishTackledAnimBehaviour.h"
#include "match/animation/MatchAnimationBehaviours.h"
#include "match/animation/WaitThenRandomlyChooseState.h"

using namespace engine;
using namespace animtest;

namespace {

// Runs the match's state behaviours on an animator built from a small JSON controller, stepping
// frames and checking what they write or raise. Idle is the default state and carries a chooser
// with its own settings, while Bare carries one with none. Two end states share one triggered
// transition to Elsewhere, faded over 0.2 seconds, so the moment at which a state counts as left
// can be observed.
const char* kController = R"({
  "parameters": [{"name": "RandomState", "type": "Int"}, {"name": "Done", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "behaviours": [{"class": "WaitThenRandomlyChooseState", "waitTime": 1.5, "numberOfStates": 3}]},
      {"name": "Bare", "behaviours": [{"class": "WaitThenRandomlyChooseState"}]},
      {"name": "TackleEnd", "behaviours": [{"class": "FinishTackleAnimBehaviour"}]},
      {"name": "TackledEnd", "behaviours": [{"class": "FinishTackledAnimBehaviour"}]},
      {"name": "Elsewhere"}
    ],
    "transitions": [{"from": ["TackleEnd", "TackledEnd"], "to": "Elsewhere", "conditions": [{"parameter": "Done"}], "duration": 0.2}]}]
})";

class MatchBehaviours : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        // The controller names its behaviours by class string, so they are registered before it is
        // built.
        RegisterMatchAnimationBehaviours();
        animator = MakeAnimator(Controller(kController));
    }
    Animator* animator = nullptr;
};

TEST_F(MatchBehaviours, WaitThenRandomlyChooseStateTakesItsSettingsAndDefaults) {
    const auto all = animator->GetBehaviours<WaitThenRandomlyChooseState>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_FLOAT_EQ(all[0]->waitTime, 1.5f);
    EXPECT_EQ(all[0]->numberOfStates, 3);
    EXPECT_FLOAT_EQ(all[1]->waitTime, 3.0f) << "the default wait";
}

TEST_F(MatchBehaviours, ChoosesAmongItsStatesAfterARandomShareOfItsWaitAndClearsOnExit) {
    Frames(1);
    // Behaviours come back in the order of the states, so index 0 is Idle's chooser.
    auto* chooser = animator->GetBehaviours<WaitThenRandomlyChooseState>()[0];
    // The remaining wait is read one frame after the state began, so that frame is added back to
    // recover the wait drawn at the start.
    const float wait = chooser->actualWaitTime + kFrame;
    EXPECT_GE(wait, 0.0f);
    EXPECT_LE(wait, 1.5f);
    std::set<int> seen;
    int firstChoiceFrame = -1;
    for (int frame = 1; frame <= 150; ++frame) {
        Frames(1);
        const int value = animator->GetInteger("RandomState");
        if (value == 0) {
            ASSERT_EQ(firstChoiceFrame, -1) << "once chosen, a choice is made on every update";
            continue;
        }
        if (firstChoiceFrame < 0) firstChoiceFrame = frame;
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 3);
        seen.insert(value);
    }
    ASSERT_GT(firstChoiceFrame, 0);
    // The frame stepped before the loop is part of the wait but not of the count, hence the plus
    // one.
    EXPECT_NEAR((firstChoiceFrame + 1) * kFrame, wait, 1.5f * kFrame);
    EXPECT_EQ(seen.size(), 3u) << "every variation comes up";
    animator->Play("Elsewhere");
    Frames(1);
    EXPECT_EQ(animator->GetInteger("RandomState"), 0);
}

// Bare sets no numberOfStates, so even a long stay must leave RandomState at 0.
TEST_F(MatchBehaviours, WithoutVariationsNothingIsChosen) {
    animator->Play("Bare");
    Frames(300);
    EXPECT_EQ(animator->GetInteger("RandomState"), 0);
}

TEST_F(MatchBehaviours, EndStateBehavioursRaiseOnExitOnceWhenTheirStateIsLeft) {
    auto* tackle = animator->GetBehaviour<FinishTackleAnimBehaviour>();
    auto* tackled = animator->GetBehaviour<FinishTackledAnimBehaviour>();
    ASSERT_NE(tackle, nullptr);
    ASSERT_NE(tackled, nullptr);
    // The listeners are plain function pointers and can't capture locals, so the counters are
    // static. They are zeroed by hand because statics outlive a repeated run of the test.
    static int tackleExits, tackledExits;
    tackleExits = tackledExits = 0;
    tackle->OnExit.Add(+[] { ++tackleExits; });
    tackled->OnExit.Add(+[] { ++tackledExits; });
    animator->Play("TackleEnd");
    Frames(10);
    EXPECT_EQ(tackleExits, 0) << "entering and playing raise nothing";
    animator->SetTrigger("Done");
    Frames(6);
    EXPECT_EQ(tackleExits, 0) << "still fading out";
    Frames(10);
    EXPECT_EQ(tackleExits, 1);
    animator->Play("TackledEnd");
    Frames(2);
    animator->SetTrigger("Done");
    Frames(30);
    EXPECT_EQ(tackledExits, 1);
    // Leaving the tackled state must not raise the other behaviour's event again.
    EXPECT_EQ(tackleExits, 1);
}

} // namespace
