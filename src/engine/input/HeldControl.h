#pragma once

namespace engine {

// A key, button or finger as a source keeps it between two samples. A press that is let go before
// the next sample stays held for that one sample, so a quick tap between two frames is never lost.
struct HeldControl {
    bool held = false;
    bool pressedSinceSample = false;
    bool releasePending = false;

    void Press() {
        held = pressedSinceSample = true;
        releasePending = false;
    }
    void Release() {
        if (pressedSinceSample) releasePending = true;
        else held = false;
    }
    // Called right after the state was sampled.
    void AfterSample() {
        if (releasePending) held = false;
        pressedSinceSample = releasePending = false;
    }
};

} // namespace engine
