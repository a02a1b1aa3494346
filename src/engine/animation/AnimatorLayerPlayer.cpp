/*
 * Runs the state machine of one layer: it moves the clock of the playing state, reports the clip
 * events passed, and changes state by a hard cut or a cross-fade. Reset has to come first, then
 * Start, since Update returns at once while no state is current. Update serves a pending play
 * request, advances the one or two playing states, ends a finished fade, looks for a transition if
 * no fade is left, and reports the states still playing. Clocks are kept in seconds and turn
 * normalised only when divided by the state's length.
 */
#include "engine/animation/AnimatorLayerPlayer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Keeps pointers into the controller, so the controller must outlive this player or the next
// Reset.
void AnimatorLayerPlayer::Reset(const AnimatorController& controller, int layerIndex) {
    _controller = &controller;
    _layer = layerIndex;
    _definition = &controller.layers()[static_cast<std::size_t>(layerIndex)];
    weight = _definition->defaultWeight;
    _current = PlayingState{};
    _next = PlayingState{};
    _inTransition = false;
    _transitionElapsed = _transitionDuration = 0.0f;
    _playRequested = false;
}

void AnimatorLayerPlayer::Start(AnimatorLayerListener& listener) {
    _current = Begin(_definition->defaultState, 0.0f);
    listener.StateEntered(_layer, _current);
}

const AnimationClip* AnimatorLayerPlayer::ClipOf(const PlayingState& playing) const {
    if (playing.state < 0) return nullptr;
    const int clip = _definition->states[static_cast<std::size_t>(playing.state)].clip;
    return clip < 0 ? nullptr : &_controller->clips()[static_cast<std::size_t>(clip)];
}

float AnimatorLayerPlayer::LengthOf(int state) const {
    // An empty state counts as one second long, so exit times work on it as well.
    if (state < 0) return 1.0f;
    const int clip = _definition->states[static_cast<std::size_t>(state)].clip;
    return clip < 0 ? 1.0f : _controller->clips()[static_cast<std::size_t>(clip)].length;
}

float AnimatorLayerPlayer::NormalizedTime(const PlayingState& playing) const {
    return static_cast<float>(playing.time / LengthOf(playing.state));
}

float AnimatorLayerPlayer::SpeedOf(int state, const AnimatorParameters& parameters) const {
    const AnimatorStateDefinition& def = _definition->states[static_cast<std::size_t>(state)];
    // The parameter multiplies the fixed speed: speed 1.5 with a parameter value of 2 plays at 3,
    // and a negative product runs the state backwards.
    return def.speedParameter < 0 ? def.speed : def.speed * parameters.Float(def.speedParameter);
}

AnimatorStateInfo AnimatorLayerPlayer::Info(const PlayingState& playing) const {
    AnimatorStateInfo info;
    info.layerName = _definition->name;
    if (playing.state < 0) return info;
    const AnimatorStateDefinition& def = _definition->states[static_cast<std::size_t>(playing.state)];
    const AnimationClip* clip = ClipOf(playing);
    // The names are views into the controller's own strings, so they stay valid only as long as
    // the controller does.
    info.name = def.name;
    info.normalizedTime = NormalizedTime(playing);
    // An empty state reports length 0 here, although its normalised time is measured against the
    // one second LengthOf gives it.
    info.length = clip ? clip->length : 0.0f;
    info.loop = clip && clip->loop;
    info.speed = def.speed;
    return info;
}

float AnimatorLayerPlayer::transitionProgress() const {
    if (!_inTransition || _transitionDuration <= 0.0f) return 0.0f;
    return std::clamp(_transitionElapsed / _transitionDuration, 0.0f, 1.0f);
}

MotionInputValues AnimatorLayerPlayer::InputsOf(const ProceduralMotion& motion, const AnimatorParameters& parameters) {
    MotionInputValues values{};
    for (std::size_t i = 0; i < kMotionInputCount; ++i) {
        const MotionInputSource& source = motion.inputs[i];
        values[i] = source.parameter < 0 ? source.constant : parameters.Numeric(source.parameter);
    }
    return values;
}

PlayingState AnimatorLayerPlayer::Begin(int state, float normalizedTime) const {
    PlayingState playing;
    playing.state = state;
    // Both times start equal, so the first stretch Advance plays begins exactly here: 0.25 into a
    // 2 second clip starts at 0.5 seconds.
    playing.time = playing.previousTime = static_cast<double>(normalizedTime) * LengthOf(state);
    playing.fresh = true;
    return playing;
}

// Only stores the request; a second one before the next Update replaces the first. A negative fade
// becomes 0 and so a hard cut.
void AnimatorLayerPlayer::RequestPlay(int state, float normalizedTime, float crossFadeSeconds) {
    _playRequested = true;
    _playState = state;
    _playTime = normalizedTime;
    _playCrossFade = std::max(0.0f, crossFadeSeconds);
}

void AnimatorLayerPlayer::Advance(PlayingState& playing, float deltaTime, const AnimatorParameters& parameters,
                                  AnimatorLayerListener& listener) {
    const float speed = SpeedOf(playing.state, parameters);
    const double step = static_cast<double>(deltaTime) * speed;
    playing.previousTime = playing.time;
    playing.time += step;
    const AnimationClip* clip = ClipOf(playing);
    if (clip) {
        const MotionInputValues inputs = InputsOf(clip->motion, parameters);
        playing.cyclePhase += static_cast<float>(step) * MotionCycleRate(clip->motion, inputs);
        // Subtracting the floor wraps the phase in both directions: 1.25 becomes 0.25, and -0.25
        // becomes 0.75.
        playing.cyclePhase -= std::floor(playing.cyclePhase);
    }
    // Copied before it is cleared, because the event test below still needs to know whether this
    // is the first stretch.
    const bool fresh = playing.fresh;
    playing.fresh = false;
    // Backward play reports no events. A zero step goes on, so an event lying at the start of a
    // fresh state still fires.
    if (!clip || clip->events.empty() || step < 0.0) return;

    // Fire every event whose time lies in the stretch just played, once per pass for looping
    // clips; the very first stretch includes its start.
    const double length = clip->length;
    const double from = playing.previousTime;
    const double to = playing.time;
    // With length 2, an event at 0.5 and a stretch from 1.9 to 2.6, passes 0 and 1 are tried. They
    // put the event at 0.5 and 2.5, and only the second lies in the stretch.
    const double firstPass = clip->loop ? std::floor(from / length) : 0.0;
    const double lastPass = clip->loop ? std::floor(to / length) : 0.0;
    for (double pass = firstPass; pass <= lastPass; pass += 1.0) {
        for (const ClipEvent& e : clip->events) {
            const double at = pass * length + e.event.time;
            // The start is left out and the end included, so an event exactly on the border of two
            // updates fires once, in the earlier one.
            const bool afterStart = fresh ? at >= from : at > from;
            if (afterStart && at <= to) listener.EventReached(_layer, playing, e);
        }
    }
}

bool AnimatorLayerPlayer::ExitTimeReached(float exitTime) const {
    const float length = LengthOf(_current.state);
    const double before = _current.previousTime / length;
    const double now = _current.time / length;
    const AnimationClip* clip = ClipOf(_current);
    if (clip && clip->loop && exitTime < 1.0f) {
        // Once per loop, when the loop passes the exit point.
        const double pass = std::floor(now - exitTime);
        const double at = pass + exitTime;
        // With exitTime 0.75, going from 1.7 to 1.8 gives pass 1 and the point 1.75, which was
        // just crossed. The next update finds 1.75 behind its start and fails, so conditions that
        // come true later wait for the next loop.
        return at >= 0.0 && at > before && at <= now;
    }
    // Here the test stays true once the point is passed, so conditions may come true at any later
    // time.
    return now >= exitTime;
}

bool AnimatorLayerPlayer::Satisfied(const AnimatorTransition& t, const AnimatorParameters& parameters) const {
    for (const AnimatorCondition& c : t.conditions)
        if (!parameters.Holds(c)) return false;
    // A transition with neither conditions nor an exit time passes at the first check.
    return !t.hasExitTime || ExitTimeReached(t.exitTime);
}

const AnimatorTransition* AnimatorLayerPlayer::FindTransition(const AnimatorParameters& parameters) const {
    // Any-state transitions go before the state's own, and within each list the first match wins,
    // so list order is priority.
    for (const AnimatorTransition& t : _definition->anyStateTransitions) {
        if (!t.canTransitionToSelf && t.destination == _current.state) continue;
        if (Satisfied(t, parameters)) return &t;
    }
    for (const AnimatorTransition& t : _definition->states[static_cast<std::size_t>(_current.state)].transitions)
        if (Satisfied(t, parameters)) return &t;
    return nullptr;
}

void AnimatorLayerPlayer::SwitchTo(const PlayingState& target, float crossFadeSeconds, AnimatorLayerListener& listener) {
    // At most two states are held, so cutting from A to C while A fades into B exits A first, and
    // B then becomes the state that C replaces or fades over.
    if (_inTransition) {
        // A new switch cuts the fade that is running short: the incoming state takes over at once.
        const PlayingState leaving = _current;
        _current = _next;
        _inTransition = false;
        listener.StateExited(_layer, leaving);
    }
    if (crossFadeSeconds <= 0.0f) {
        // The copy is needed because _current is overwritten before the exit is reported; the
        // listener hears of the exit before the entry.
        const PlayingState leaving = _current;
        _current = target;
        listener.StateExited(_layer, leaving);
        listener.StateEntered(_layer, _current);
        return;
    }
    _next = target;
    _inTransition = true;
    _transitionElapsed = 0.0f;
    _transitionDuration = crossFadeSeconds;
    // With a fade the new state is entered now, while the old one is exited only when the fade
    // ends or is cut short, so the two overlap.
    listener.StateEntered(_layer, _next);
}

void AnimatorLayerPlayer::Take(const AnimatorTransition& t, AnimatorParameters& parameters, AnimatorLayerListener& listener) {
    // Triggers are cleared before the switch, so the listener calls made by SwitchTo already find
    // them used up.
    parameters.ConsumeTriggers(t);
    SwitchTo(Begin(t.destination, t.offset), t.duration, listener);
}

void AnimatorLayerPlayer::Update(float deltaTime, AnimatorParameters& parameters, AnimatorLayerListener& listener) {
    if (_current.state < 0) return;
    if (_playRequested) {
        // Cleared before the switch, so a request made from within a listener call is kept for the
        // next update. The requested state is then advanced in this same update.
        _playRequested = false;
        SwitchTo(Begin(_playState, _playTime), _playCrossFade, listener);
    }

    Advance(_current, deltaTime, parameters, listener);
    // Both states run on during a fade, so clip events can come from either.
    if (_inTransition) Advance(_next, deltaTime, parameters, listener);

    if (_inTransition) {
        _transitionElapsed += deltaTime;
        if (_transitionElapsed >= _transitionDuration) {
            const PlayingState leaving = _current;
            _current = _next;
            _inTransition = false;
            listener.StateExited(_layer, leaving);
        }
    }
    // Transitions are not tested during a fade, so an exit point that a looping incoming state
    // passes meanwhile does not count. When a fade ends in this update, the new state is tested
    // straight away.
    if (!_inTransition)
        if (const AnimatorTransition* t = FindTransition(parameters)) Take(*t, parameters, listener);

    // Reported after any switch, so a state entered above gets its first update report now, and
    // one that has been exited gets none.
    listener.StateUpdated(_layer, _current);
    if (_inTransition) listener.StateUpdated(_layer, _next);
}

} // namespace engine
