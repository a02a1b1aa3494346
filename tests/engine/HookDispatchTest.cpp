// The runtime calls each per-frame hook only on the components whose kind has it, from lists it keeps
// between frames, and keeps each object's active and being-destroyed state instead of asking its
// parents every time. Neither may change who is called, or in which order.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::kFrame;
using enginetest::Recorder;
using enginetest::Scripted;

namespace {

using Lines = std::vector<std::string>;
using HookDispatch = EngineTest;

// Only an Update, so its kind drops out of the fixed-step and late lists.
class UpdateOnly : public Component {
public:
    UpdateOnly(enginetest::Journal& journal, std::string label) : _journal(journal), _label(std::move(label)) {}
    void Update() override { _journal.Add(_label + ".Update"); }

private:
    enginetest::Journal& _journal;
    std::string _label;
};

Lines Updates(const Lines& lines) {
    Lines updates;
    for (const std::string& line : lines)
        if (line.ends_with(".Update")) updates.push_back(line);
    return updates;
}

TEST_F(HookDispatch, AComponentAddedLaterIsCalledInItsObjectsPlaceNotAtTheEnd) {
    GameObject::Create("first")->AddComponent<Recorder>(journal, "a");
    GameObject* middle = GameObject::Create("middle");
    GameObject::Create("last")->AddComponent<UpdateOnly>(journal, "c");
    for (int frame = 0; frame < 3; ++frame) Runtime::Step(kFrame);
    middle->AddComponent<UpdateOnly>(journal, "b");
    journal.Clear();
    Runtime::Step(kFrame); // b starts in this frame
    Runtime::Step(kFrame);
    EXPECT_EQ(Updates(journal.lines), (Lines{"a.Update", "b.Update", "c.Update", "a.Update", "b.Update", "c.Update"}));
}

TEST_F(HookDispatch, AKindWithoutAHookStillGetsTheHooksItHas) {
    GameObject::Create("one")->AddComponent<UpdateOnly>(journal, "a");
    for (int frame = 0; frame < 3; ++frame) Runtime::Step(kFrame);
    // A second component of the known kind, and a full recorder beside it on the same object.
    GameObject* two = GameObject::Create("two");
    two->AddComponent<UpdateOnly>(journal, "b");
    two->AddComponent<Recorder>(journal, "r");
    journal.Clear();
    Runtime::Step(0.02f); // one fixed step
    EXPECT_EQ(journal.lines, (Lines{"r.Start", "r.FixedUpdate", "a.Update", "b.Update", "r.Update", "r.LateUpdate"}));
}

TEST_F(HookDispatch, AnObjectMadeInStartStartsInTheSamePassAndUpdatesThatFrame) {
    GameObject::Create("maker")->AddComponent<Scripted>(Scripted::Hooks{.start = [this](Scripted&) {
        GameObject::Create("made")->AddComponent<Recorder>(journal, "made");
    }});
    GameObject::Create("after")->AddComponent<Recorder>(journal, "after");
    journal.Clear();
    Runtime::Step(kFrame);
    EXPECT_EQ(journal.lines, (Lines{"made.Awake", "made.OnEnable", "after.Start", "made.Start", "after.Update",
                                    "made.Update", "after.LateUpdate", "made.LateUpdate"}));
}

TEST_F(HookDispatch, AnObjectActivatedInStartStartsInTheSamePassWhenItComesLater) {
    GameObject* activator = GameObject::Create("activator");
    GameObject* sleeper = GameObject::Create("sleeper");
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>(journal, "sleeper");
    for (int frame = 0; frame < 2; ++frame) Runtime::Step(kFrame);
    activator->AddComponent<Scripted>(Scripted::Hooks{.start = [sleeper](Scripted&) { sleeper->SetActive(true); }});
    journal.Clear();
    Runtime::Step(kFrame);
    EXPECT_EQ(journal.lines, (Lines{"sleeper.Awake", "sleeper.OnEnable", "sleeper.Start", "sleeper.FixedUpdate", "sleeper.Update",
                                    "sleeper.LateUpdate"}));
}

TEST_F(HookDispatch, AComponentEnabledByAnEarlierOneInTheSamePassIsCalled) {
    GameObject* switcher = GameObject::Create("switcher");
    Recorder* recorder = GameObject::Create("later")->AddComponent<Recorder>(journal, "later");
    Runtime::Step(kFrame);
    recorder->SetEnabled(false);
    switcher->AddComponent<Scripted>(Scripted::Hooks{.update = [recorder](Scripted&) { recorder->SetEnabled(true); },
                                                     .lateUpdate = [recorder](Scripted&) { recorder->SetEnabled(false); }});
    Runtime::Step(kFrame);
    journal.Clear();
    Runtime::Step(kFrame);
    // Switched on before its turn to update, off again before its turn in the late pass.
    EXPECT_EQ(journal.lines, (Lines{"later.OnEnable", "later.Update", "later.OnDisable"}));
}

TEST_F(HookDispatch, ActiveAndDestroyStateFollowEveryChangeOfFlagsAndParents) {
    GameObject* grandparent = GameObject::Create("grandparent");
    GameObject* parent = GameObject::Create("parent", &grandparent->transform());
    GameObject* child = GameObject::Create("child", &parent->transform());
    GameObject* elsewhere = GameObject::Create("elsewhere");
    child->AddComponent<UpdateOnly>(journal, "child");

    grandparent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("child"), nullptr);
    child->transform().SetParent(&elsewhere->transform());
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("child"), child);
    parent->SetActive(false);
    grandparent->SetActive(true);
    EXPECT_FALSE(parent->activeInHierarchy());
    EXPECT_TRUE(grandparent->activeInHierarchy());

    // A child taken out from under an object being destroyed is no longer going with it.
    Destroy(elsewhere);
    EXPECT_TRUE(child->destroyPending());
    EXPECT_EQ(GameObject::Find("child"), nullptr);
    child->transform().SetParent(&grandparent->transform());
    EXPECT_FALSE(child->destroyPending());
    journal.Clear();
    Runtime::Step(kFrame);
    EXPECT_EQ(journal.lines, (Lines{"child.Update"}));
    EXPECT_EQ(GameObject::Find("elsewhere"), nullptr);
    EXPECT_EQ(GameObject::Find("child"), child);
}

} // namespace
