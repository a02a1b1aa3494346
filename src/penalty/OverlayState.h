#pragma once
// The shoot-out's on-screen pieces as plain state: what each text says and which panels, markers and
// buttons are shown. The shoot-out writes them; whatever draws the overlay reads them (and, once the
// retained widgets carry the overlay, binds to them).
#include <string>

namespace penalty {

struct OverlayText {
    std::string text;
};

// A panel, marker or button: shown or hidden.
struct OverlayObject {
    bool active = false;
    void SetActive(bool value) { active = value; }
    bool activeSelf() const { return active; }
};

// The burst of confetti on a win. Play starts it unless it is already going, as a particle system
// does; it runs for Duration seconds of real time.
struct ParticleBurst {
    static constexpr float Duration = 2.5f;
    bool playing = false;
    // Bursts started so far.
    int plays = 0;
    // Real seconds since the burst started.
    float age = 0.0f;
    void Play() {
        if (playing) return;
        playing = true;
        age = 0.0f;
        ++plays;
    }
    void Advance(float realSeconds) {
        if (!playing) return;
        age += realSeconds;
        if (age >= Duration) playing = false;
    }
};

// The board beside the goal that shows the flag of the side taking the kick: the resource name of
// its picture ("Flags2/" + country) and the shader it is drawn with. A picture that does not exist
// leaves the board plain.
struct FlagBoard {
    std::string texture;
    std::string shader;
    // The country the picture shows, for the board's caption.
    std::string country;
};

} // namespace penalty
