/*
 * Shows a full-screen house advert and reports its end to the requester through a callback. One
 * static State holds the text, the pending callback and a reference to the panel. A tap and the
 * panel's own timer both end in Close, which destroys the panel and then runs the callback.
 */
#include "engine/ads/Advertising.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

struct State {
    bool initialized = false;
    std::string houseText;
    int requests = 0;
    Advertising::ClosedCallback pending;
    Ref<GameObject> panel;
};

State& S() {
    static State state;
    return state;
}

// Counts the panel's time on screen in real seconds, so a frozen match (time scale 0) still sees it go.
class InterstitialTimer : public Component {
public:
    // Lives on the panel's root, so each new panel starts counting from zero.
    void Update() override {
        _shown += Time::unscaledDeltaTime;
        if (_shown >= Advertising::ShowSeconds) Advertising::Close();
    }

private:
    float _shown = 0.0f;
};

GameObject* Widget(const char* name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    object->AddComponent<ui::RectTransform>();
    return object;
}

GameObject* BuildPanel(const std::string& text) {
    GameObject* root = GameObject::Create("Interstitial");
    root->AddComponent<ui::Canvas>()->overlay = true;
    root->AddComponent<InterstitialTimer>();
    // Keeps the panel, its timer and so the pending callback's trigger alive through a scene
    // change.
    SceneManager::DontDestroyOnLoad(root);
    GameObject* backdrop = Widget("Backdrop", root);
    backdrop->AddComponent<ui::Panel>()->style = "backdrop";
    // The whole screen is the close button: any tap on it ends the advert.
    GameObject* tap = Widget("Close", root);
    auto* button = tap->AddComponent<ui::Button>();
    button->style = "dim";
    button->onClick.AddListener([] { Advertising::Close(); });
    // Above the close button, which still takes the tap: a text is never hit.
    GameObject* title = Widget("Title", root);
    auto* label = title->AddComponent<ui::Text>();
    label->text = text;
    label->size = ui::TextSize::Title;
    label->style = "accent";
    return root;
}

} // namespace

void Advertising::Initialize(std::string houseText) {
    S().initialized = true;
    S().houseText = std::move(houseText);
}

bool Advertising::IsInitialized() { return S().initialized; }

void Advertising::ShowInterstitial(ClosedCallback onClosed) {
    State& s = S();
    ++s.requests;
    // Refused requests answer at once and leave s.pending alone, so the advert already showing
    // keeps its own callback.
    if (!s.initialized || IsShowing() || Platform::IsHeadless()) {
        if (!s.initialized) Debug::LogWarning("Advertising: interstitial requested before Initialize; closed at once");
        if (onClosed) onClosed(HouseAdvertiser);
        return;
    }
    s.pending = std::move(onClosed);
    s.panel = BuildPanel(s.houseText);
}

bool Advertising::IsShowing() {
    GameObject* panel = S().panel.Get();
    // A panel already marked for destruction counts as gone, even if the reference still finds it.
    return panel && !panel->destroyPending();
}

// With no panel and no pending callback this does nothing, so a repeated close cannot report
// twice.
void Advertising::Close() {
    State& s = S();
    if (GameObject* panel = s.panel.Get()) Destroy(panel);
    s.panel = nullptr;
    // State is cleared before the callback runs, so a callback that requests another advert finds
    // none showing and its new pending callback is not overwritten.
    ClosedCallback callback = std::move(s.pending);
    s.pending = nullptr;
    if (callback) callback(HouseAdvertiser);
}

int Advertising::RequestCount() { return S().requests; }

void Advertising::Reset() {
    State& s = S();
    // The pending callback is dropped here without being called.
    s = State{};
}

} // namespace engine
