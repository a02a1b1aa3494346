#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on: switching one on switches the others off. Unless
// allowSwitchOff is set, pressing the toggle that is on leaves it on (radio buttons).
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // The toggles that name this group, in the order they joined, skipping destroyed ones.
    std::vector<Toggle*> Toggles() const;
    // The first toggle that is on, or null.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;
    void Join(Toggle* toggle);
    void Leave(Toggle* toggle);
    // Switches every other member off, raising their onValueChanged(false).
    void SwitchOthersOff(Toggle* keep);

    std::vector<Ref<Toggle>> _toggles;
};

// An on/off switch with a label: a check box, a radio button in a group, a tab.
class Toggle : public Widget {
public:
    Listeners<bool> onValueChanged;
    std::string label;

    Toggle() { focusable = true; }
    ~Toggle() override;

    bool isOn() const { return _isOn; }
    // Raises onValueChanged only when the value changes; switching on turns the group's other toggles
    // off first (they raise false), then raises true.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    ToggleGroup* group() const { return _group.Get(); }
    // Joins a group (leaving the old one); null leaves.
    void SetGroup(ToggleGroup* group);

    // A press flips it, except that a grouped toggle that is on stays on unless the group allows none.
    void Press() override;

private:
    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

} // namespace engine::ui
