#pragma once
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/InputSource.h"
#include "engine/input/RawInputState.h"

namespace engine {

// Turns the devices into Input's frame state, once per frame at the very start of the frame: it
// samples every source, works out finger phases and the mouse, lets the on-screen sticks and buttons
// follow the fingers, and then resolves the mapping table into named axes, buttons and key codes,
// with their down and up edges against the previous frame.
//
// Axis smoothing uses the length of the previous frame: input is read before the new frame's time
// is known.
class InputSystem final : public EngineSystem {
public:
    InputSystem() = default;
    ~InputSystem() override; // leaves the frame loop and clears Input's state

    // Sources are not owned; remove one before destroying it.
    void AddSource(InputSource* source);
    void RemoveSource(InputSource* source);

    void SampleInput() override;

    // What the devices reported in the last sample.
    const RawInputState& lastRawState() const { return _raw; }

private:
    void ResolveFingers();
    void ResolveMouse();
    void TrackVirtualControls();
    void ResolveKeys();
    void ResolveAxes(float frameSeconds);
    void ResolveButtons();

    std::vector<InputSource*> _sources;
    RawInputState _raw;
};

} // namespace engine
