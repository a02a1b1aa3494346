/*
 * Builds the replay's canvas from its layout when first needed, then switches it on and off and
 * marks the camera in use. Show and Root go through Build when the object is missing, while Hide,
 * shown and the destructor look only at what already exists and create nothing.
 */
#include "game/replay/ReplayOverlay.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/LayoutLoader.h"

ReplayOverlay::~ReplayOverlay() {
    if (engine::GameObject* root = _root.Get()) engine::Destroy(root);
}

void ReplayOverlay::Build() {
    engine::GameObject* root = engine::GameObject::Create("Replay");
    // Hidden from the start: a canvas that hides the others must never show half built.
    root->SetActive(false);
    engine::SceneManager::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->overlay = true;
    canvas->hidesOthers = true;
    root->AddComponent<engine::ui::RectTransform>();
    try {
        ui::LayoutLoader loader(_uiFolder);
        const ui::BuiltLayout layout = loader.Build("replay.json", &root->transform());
        // The order must match the enumerators of ReplayCamera, because Show uses the camera's
        // value as an index here.
        _cameraMarkers = {&layout.RequireObject("replay/camera/broadcast"),
                          &layout.RequireObject("replay/camera/behindScorer"),
                          &layout.RequireObject("replay/camera/besideGoal")};
    } catch (...) {
        // _root is not set yet, so nothing else would remove the half-built object. With it gone,
        // the next call to Root starts over.
        engine::Destroy(root);
        throw;
    }
    _root = root;
}

engine::GameObject& ReplayOverlay::Root() {
    if (!_root.Get()) Build();
    return *_root.Get();
}

void ReplayOverlay::Show(ReplayCamera camera) {
    engine::GameObject& root = Root();
    const auto index = static_cast<std::size_t>(camera);
    // The markers are set before the canvas appears, so the first picture already names the right
    // camera.
    for (std::size_t i = 0; i < _cameraMarkers.size(); ++i)
        if (engine::GameObject* marker = _cameraMarkers[i].Get(); marker && marker->activeSelf() != (i == index))
            marker->SetActive(i == index);
    if (!root.activeSelf()) root.SetActive(true);
}

void ReplayOverlay::Hide() {
    if (engine::GameObject* root = _root.Get(); root && root->activeSelf()) root->SetActive(false);
}

bool ReplayOverlay::shown() const {
    const engine::GameObject* root = _root.Get();
    return root && root->activeSelf();
}
