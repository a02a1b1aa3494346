#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class PitchMarkings;
class ThrowInTrigger;

// What belongs to the pitch itself rather than to either side: it stays put when the sides swap ends.
struct PitchParts {
    engine::GameObject* ground = nullptr;
    engine::GameObject* pitch = nullptr; // carries the Pitch component once the sides exist
    PitchMarkings* markings = nullptr;
    engine::Transform* centreSpot = nullptr;
    ThrowInTrigger* leftThrowInTrigger = nullptr;  // beyond the touch line at x = -30
    ThrowInTrigger* rightThrowInTrigger = nullptr; // beyond the touch line at x = +30
    engine::GameObject* ballStopper = nullptr;
};

// The grass (a static box on the "Ground" layer whose top is y = 0), the painted lines, the centre
// spot, the two touch-line volumes, and the ball stopper the goalkeeper's counter kick switches on.
class PitchBuilder {
public:
    static PitchParts Build();
};
