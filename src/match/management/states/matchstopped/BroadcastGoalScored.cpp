/*
 * Prepare calls baslangicaGec on the ball's passMavi and passKirmizi, skipping whichever is null,
 * and does nothing without a ball; TimeUp starts the kick-off wait through MatchOnMachine.
 */
#include "match/management/states/matchstopped/BroadcastGoalScored.h"

#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/management/states/MatchState.h"
#include "match/management/states/matchon/WaitForKickOffToComplete.h"

namespace matchstates {

void BroadcastGoalScored::Prepare(MatchManager&) {
    Ball* ball = Ball::Instance();
    if (!ball) return;
    if (ball->passMavi) ball->passMavi->baslangicaGec();
    if (ball->passKirmizi) ball->passKirmizi->baslangicaGec();
}

void BroadcastGoalScored::TimeUp() { MatchOnMachine(*this).ChangeState<WaitForKickOffToComplete>(); }

} // namespace matchstates
