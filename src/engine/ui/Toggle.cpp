/*
 * Keeps toggles and their groups in step. A toggle enters and leaves its group's list through
 * SetGroup and its destructor, and asks the group to clear the others before it goes on. The group
 * holds weak references, so a destroyed member reads as null and is skipped.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine::ui {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> live;
    for (const Ref<Toggle>& toggle : _toggles)
        if (Toggle* t = toggle.Get(); t && !t->destroyPending()) live.push_back(t);
    return live;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : Toggles())
        if (toggle->isOn()) return toggle;
    return nullptr;
}

void ToggleGroup::Join(Toggle* toggle) {
    // Joining also sweeps out members that have since died.
    std::erase_if(_toggles, [](const Ref<Toggle>& t) { return !t; });
    _toggles.emplace_back(toggle);
}

void ToggleGroup::Leave(Toggle* toggle) {
    std::erase_if(_toggles, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::SwitchOthersOff(Toggle* keep) {
    // Weak references: a handler raised on the way may take other toggles of the group away.
    const std::vector<Ref<Toggle>> members = _toggles;
    for (const Ref<Toggle>& member : members)
        if (Toggle* toggle = member.Get(); toggle && toggle != keep && !toggle->destroyPending()) toggle->SetIsOn(false);
}

Toggle::~Toggle() {
    if (ToggleGroup* g = _group.Get()) g->Leave(this);
}

void Toggle::SetIsOn(bool value) {
    if (value == _isOn) return;
    if (value)
        if (ToggleGroup* g = _group.Get()) g->SwitchOthersOff(this);
    // Set after the others went off, so their handlers still see this toggle as off.
    _isOn = value;
    onValueChanged.Invoke(value);
}

// Writes the other members' state directly, so nobody's handlers run.
void Toggle::SetIsOnWithoutNotify(bool value) {
    if (value)
        if (ToggleGroup* g = _group.Get())
            for (Toggle* other : g->Toggles())
                if (other != this) other->_isOn = false;
    _isOn = value;
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group.Get() == group) return;
    if (ToggleGroup* old = _group.Get()) old->Leave(this);
    _group = group;
    if (group) {
        group->Join(this);
        // A toggle that joins switched on takes the group's one place.
        if (_isOn) SetIsOnWithoutNotify(true);
    }
}

void Toggle::Press() {
    const ToggleGroup* g = _group.Get();
    // Only a press is refused here; SetIsOn(false) can still leave the group with none on.
    if (_isOn && g && !g->allowSwitchOff) return;
    SetIsOn(!_isOn);
}

} // namespace engine::ui
