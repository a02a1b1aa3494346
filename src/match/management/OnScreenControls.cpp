#include "match/management/OnScreenControls.h"

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

namespace {
// A weak reference: the controls may go with a scene change, and a stale pointer must not be used.
engine::Ref<engine::GameObject>& Controls() {
    static engine::Ref<engine::GameObject> controls;
    return controls;
}
} // namespace

void OnScreenControls::Register(engine::GameObject* controls) { Controls() = controls; }

engine::GameObject* OnScreenControls::Registered() { return Controls().Get(); }

void OnScreenControls::SetVisible(bool visible) {
    if (engine::GameObject* controls = Controls().Get()) controls->SetActive(visible);
}
