/*
 * Tests the widgets' event rules without any game menu: how listener lists run, how a toggle group
 * keeps its members exclusive, and how a slider limits its value. Handlers write to a local
 * journal, so the tests can check the order of events as well as the final state. The runtime is
 * reset around each test, so objects from one do not reach the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::ui::Slider;
using engine::ui::Toggle;
using engine::ui::ToggleGroup;

class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }

    // Makes a toggle that notes its changes under its name; a null group leaves it independent.
    // The name is copied into the listener, but the journal is held by reference and must outlive
    // the toggle's events.
    Toggle* MakeToggle(const std::string& name, ToggleGroup* group, std::vector<std::string>& journal) {
        auto* toggle = engine::GameObject::Create(name)->AddComponent<Toggle>();
        toggle->SetGroup(group);
        toggle->onValueChanged.AddListener(
            [&journal, name](bool on) { journal.push_back(name + (on ? " on" : " off")); });
        return toggle;
    }
};

TEST_F(WidgetsTest, ListenersRunInOrderFromASnapshotSoAHandlerMayRewireTheList) {
    engine::ui::Listeners<> listeners;
    std::vector<int> calls;
    listeners.AddListener([&] {
        calls.push_back(1);
        // The running handler removes itself and the second one. The call in progress still
        // reaches the second, because it works from the list as it stood at the start.
        listeners.RemoveAllListeners();
        listeners.AddListener([&] { calls.push_back(3); });
    });
    listeners.AddListener([&] { calls.push_back(2); });
    listeners.AddListener({}); // an absent handler is not added
    listeners.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    listeners.Invoke();
    // Only the handler added during the first call is left, so this call adds just the 3.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(listeners.Count(), 1u);
}

TEST_F(WidgetsTest, SwitchingOneToggleOnSwitchesTheGroupsOtherOffFirst) {
    auto* group = engine::GameObject::Create("Group")->AddComponent<ToggleGroup>();
    std::vector<std::string> journal;
    Toggle* three = MakeToggle("three", group, journal);
    Toggle* four = MakeToggle("four", group, journal);
    Toggle* five = MakeToggle("five", group, journal);
    three->SetIsOn(true);
    four->SetIsOn(true);
    // The old toggle reports off before the new one reports on, so a handler for the new choice
    // runs after the old one's is done.
    EXPECT_EQ(journal, (std::vector<std::string>{"three on", "three off", "four on"}));
    EXPECT_FALSE(three->isOn());
    EXPECT_TRUE(four->isOn());
    EXPECT_FALSE(five->isOn());
    EXPECT_EQ(group->ActiveToggle(), four);
}

TEST_F(WidgetsTest, PressingTheGroupsToggleThatIsOnLeavesItOnUnlessTheGroupAllowsNone) {
    auto* group = engine::GameObject::Create("Group")->AddComponent<ToggleGroup>();
    std::vector<std::string> journal;
    Toggle* easy = MakeToggle("easy", group, journal);
    easy->SetIsOn(true);
    journal.clear();
    easy->Press();
    EXPECT_TRUE(easy->isOn());
    // The refused press must raise no event either, not an off followed by an on.
    EXPECT_TRUE(journal.empty());

    group->allowSwitchOff = true;
    easy->Press();
    EXPECT_FALSE(easy->isOn());

    Toggle* loose = MakeToggle("loose", nullptr, journal);
    loose->Press();
    loose->Press();
    // Without a group the second press switches the toggle off again.
    EXPECT_EQ(journal, (std::vector<std::string>{"easy off", "loose on", "loose off"}));
}

TEST_F(WidgetsTest, SettingWithoutNotifyKeepsOneOnAndRaisesNothing) {
    auto* group = engine::GameObject::Create("Group")->AddComponent<ToggleGroup>();
    std::vector<std::string> journal;
    Toggle* a = MakeToggle("a", group, journal);
    Toggle* b = MakeToggle("b", group, journal);
    a->SetIsOnWithoutNotify(true);
    b->SetIsOnWithoutNotify(true);
    // The group rule still holds when events are suppressed: switching b on silently switches a
    // off.
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    EXPECT_TRUE(journal.empty());
    // Setting the value it already has raises nothing either.
    b->SetIsOn(true);
    EXPECT_TRUE(journal.empty());
}

TEST_F(WidgetsTest, ADestroyedToggleLeavesItsGroup) {
    auto* group = engine::GameObject::Create("Group")->AddComponent<ToggleGroup>();
    std::vector<std::string> journal;
    Toggle* gone = MakeToggle("gone", group, journal);
    Toggle* kept = MakeToggle("kept", group, journal);
    // The group must drop its pointer here, or switching the other toggle on would reach a
    // destroyed object.
    engine::DestroyImmediate(&gone->gameObject());
    ASSERT_EQ(group->Toggles().size(), 1u);
    kept->SetIsOn(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"kept on"}));
}

TEST_F(WidgetsTest, ASliderClampsItsValueAndRaisesOnlyOnAChange) {
    auto* slider = engine::GameObject::Create("Volume")->AddComponent<Slider>();
    std::vector<float> raised;
    slider->onValueChanged.AddListener([&](float v) { raised.push_back(v); });
    struct Case {
        float set;
        float expected;
    };
    // The second 0.5 changes nothing, 3 is cut to 1 and -2 is raised to 0. Not-a-number and
    // infinity both become 0, so infinity does not count as a large value. As the slider is
    // already at 0 by then, these two raise no event, leaving three in total.
    for (const Case& c : {Case{0.5f, 0.5f}, Case{0.5f, 0.5f}, Case{3.0f, 1.0f}, Case{-2.0f, 0.0f},
                          Case{std::nanf(""), 0.0f}, Case{INFINITY, 0.0f}}) {
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << "set " << c.set;
    }
    EXPECT_EQ(raised, (std::vector<float>{0.5f, 1.0f, 0.0f}));
    slider->SetValueWithoutNotify(7.0f);
    // The silent setter clamps as well: 7 becomes 1. The value did change from 0, yet the count of
    // events stays at 3.
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(raised.size(), 3u);
}

} // namespace
