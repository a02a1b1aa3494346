#pragma once
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

// One state as it plays: seconds since it started (counting on past the end and across loops), the
// same a frame earlier, and the free-running phase of stepping motions.
struct PlayingState {
    int state = -1;
    double time = 0.0;
    double previousTime = 0.0;
    float cyclePhase = 0.0f;
    bool fresh = true; // has not advanced yet: an event at its start time is still due
};

// What a layer reports while it runs: states starting and stopping, every update of a playing state,
// and the clip events its time passes.
class AnimatorLayerListener {
public:
    virtual ~AnimatorLayerListener() = default;
    virtual void StateEntered(int layer, const PlayingState& state) = 0;
    virtual void StateUpdated(int layer, const PlayingState& state) = 0;
    virtual void StateExited(int layer, const PlayingState& state) = 0;
    virtual void EventReached(int layer, const PlayingState& state, const ClipEvent& event) = 0;
};

// The state machine of one layer: which state plays, the cross-fade into the next one, clip time,
// events and the choice of transitions.
class AnimatorLayerPlayer {
public:
    void Reset(const AnimatorController& controller, int layerIndex);
    // Enters the default state.
    void Start(AnimatorLayerListener& listener);
    // One update of deltaTime seconds (already scaled by the animator's speed).
    void Update(float deltaTime, AnimatorParameters& parameters, AnimatorLayerListener& listener);

    // Switches at the next update: at once when crossFadeSeconds is 0, else by a cross-fade.
    void RequestPlay(int state, float normalizedTime, float crossFadeSeconds);

    const AnimatorLayerDefinition& definition() const { return *_definition; }
    int index() const { return _layer; }
    const PlayingState& current() const { return _current; }
    const PlayingState& next() const { return _next; }
    bool inTransition() const { return _inTransition; }
    // How far the cross-fade has gone, 0 to 1 (0 when there is none).
    float transitionProgress() const;

    float weight = 1.0f;

    const AnimationClip* ClipOf(const PlayingState& playing) const;
    float LengthOf(int state) const;
    float NormalizedTime(const PlayingState& playing) const;
    AnimatorStateInfo Info(const PlayingState& playing) const;
    // Seconds of clip time per second of animator time for the state, with its speed parameter.
    float SpeedOf(int state, const AnimatorParameters& parameters) const;

    // The current values of a motion's inputs.
    static MotionInputValues InputsOf(const ProceduralMotion& motion, const AnimatorParameters& parameters);

private:
    PlayingState Begin(int state, float normalizedTime) const;
    void Advance(PlayingState& playing, float deltaTime, const AnimatorParameters& parameters,
                 AnimatorLayerListener& listener);
    const AnimatorTransition* FindTransition(const AnimatorParameters& parameters) const;
    bool Satisfied(const AnimatorTransition& transition, const AnimatorParameters& parameters) const;
    bool ExitTimeReached(float exitTime) const;
    void Take(const AnimatorTransition& transition, AnimatorParameters& parameters, AnimatorLayerListener& listener);
    void SwitchTo(const PlayingState& target, float crossFadeSeconds, AnimatorLayerListener& listener);

    const AnimatorController* _controller = nullptr;
    const AnimatorLayerDefinition* _definition = nullptr;
    int _layer = 0;
    PlayingState _current;
    PlayingState _next;
    bool _inTransition = false;
    float _transitionElapsed = 0.0f;
    float _transitionDuration = 0.0f;

    bool _playRequested = false;
    int _playState = -1;
    float _playTime = 0.0f;
    float _playCrossFade = 0.0f;
};

} // namespace engine
