#pragma once
#include <array>
#include <filesystem>
#include <utility>

#include "engine/core/Object.h"
#include "game/replay/ReplayTimeline.h"

namespace engine {
class GameObject;
}

// The replay's own screen over the picture: the "REPLAY" mark and a hint that a tap skips it, on a
// canvas that hides the live menus (their score and buttons belong to the match standing still
// behind the replay). Built from data/ui/replay.json the first time it is shown and kept across scene
// loads. The camera on screen is the one active marker under "replay/camera" (empty texts, read by
// the window tests).
class ReplayOverlay {
public:
    explicit ReplayOverlay(std::filesystem::path uiFolder) : _uiFolder(std::move(uiFolder)) {}
    ~ReplayOverlay();
    ReplayOverlay(const ReplayOverlay&) = delete;
    ReplayOverlay& operator=(const ReplayOverlay&) = delete;

    void Show(ReplayCamera camera);
    void Hide();
    bool shown() const;
    // The overlay's object (built on first use), kept across scene loads: a home for the replay's
    // own sounds. Throws DataFileError, naming file and key, when the layout cannot be built.
    engine::GameObject& Root();

private:
    void Build();

    std::filesystem::path _uiFolder;
    engine::Ref<engine::GameObject> _root;
    std::array<engine::Ref<engine::GameObject>, 3> _cameraMarkers;
};
