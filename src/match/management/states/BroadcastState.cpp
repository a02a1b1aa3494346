/*
 * Runs one timed message. Entry takes the time from Duration and raises the start event with the
 * subclass's text, Execute counts down, and TimeUp lets the subclass choose the next state.
 */
#include "match/management/states/BroadcastState.h"

#include "common/ActionUtility.h"
#include "engine/time/Time.h"
#include "match/management/MatchManager.h"
#include "match/management/SoundManager.h"
#include "match/management/states/MatchState.h"

namespace matchstates {

void BroadcastState::Enter() {
    BState::Enter();
    MatchManager& manager = ManagerOf(*this);
    waitTime = Duration();
    Prepare(manager);
    if (BlowsWhistle()) SoundManager::PlayIfIdle(SoundManager::StoppageSoundId);
    ActionUtility::Invoke_Action(Message(manager), manager.OnStartBroadcastMessage);
}

void BroadcastState::Execute() {
    BState::Execute();
    waitTime -= engine::Time::deltaTime;
    // With a duration of 1 and frames of 0.4 seconds the timer goes 0.6, 0.2, -0.2, so the third
    // frame ends it.
    if (waitTime <= 0.0f) TimeUp();
}

void BroadcastState::Exit() {
    BState::Exit();
    ActionUtility::Invoke_Action(ManagerOf(*this).OnFinishBroadcastMessage);
}

} // namespace matchstates
