#pragma once
#include <string>

#include "fsm/BState.h"

class MatchManager;

namespace matchstates {

// A message on screen for a while: shown on entry (OnStartBroadcastMessage), hidden on exit
// (OnFinishBroadcastMessage). Its timer counts scaled time down and the state moves on in the first
// frame in which it is at or below zero. Stoppage broadcasts also blow the whistle.
class BroadcastState : public BState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // Seconds the message has left.
    float waitTime = 0.0f;

protected:
    // How long the message stays.
    virtual float Duration() const = 0;
    // The message; computed on entry, after Prepare.
    virtual std::string Message(MatchManager& manager) const = 0;
    // Work done on entry before the message goes up.
    virtual void Prepare(MatchManager& manager) {}
    virtual bool BlowsWhistle() const = 0;
    // The message has been shown long enough.
    virtual void TimeUp() = 0;
};

} // namespace matchstates
