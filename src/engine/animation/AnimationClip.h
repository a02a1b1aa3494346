#pragma once
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/ProceduralMotion.h"

namespace engine {

// An event of a clip with the index of its function name in the controller's list of event
// functions, so that dispatch needs no string look-up.
struct ClipEvent {
    AnimationEvent event;
    int function = -1;
};

// A curve that drives the float parameter of the same name while the clip plays.
struct ClipCurve {
    int parameter = -1;
    AnimationCurve curve;
};

// One clip: its length in seconds, whether it loops, the procedural motion it shows, its events in
// time order and its parameter curves (over clip seconds).
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    ProceduralMotion motion;
    std::vector<ClipEvent> events;
    std::vector<ClipCurve> curves;
};

} // namespace engine
