/*
 * Sets up a small match in stages: the pitch, then the paired teams, then players who must know
 * both sides before the first frame runs.
 */
#include "support/InFieldPitchScene.h"

#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "support/InFieldPlayerObject.h"
#include "support/SceneObjects.h"

namespace scenetest {

void InFieldPitchScene::Start() {
    IntroduceSides(homePlayers, awayPlayers);
    Frames(1);
}

void InFieldPitchScene::StartAndWait() {
    Start();
    for (Player* p : homePlayers) p->Invoke_OnInstructedToWait();
    for (Player* p : awayPlayers) p->Invoke_OnInstructedToWait();
}

void InFieldPitchScene::BuildPitch() {
    NameGroundAndPlayerLayers();
    MakeGround();
    ball = MakeRollingBall();
    homeGoal = MakeGoalWithMouth("HomeGoal", -45.0f, 1.0f);
    awayGoal = MakeGoalWithMouth("AwayGoal", 45.0f, -1.0f);
}

// Both links are made before either team is switched on, so neither activates without an opponent.
// StartInFieldPlayer reads Opponent() too, so pairing comes before making players.
void InFieldPitchScene::PairTeams() {
    home->SetOpponent(away);
    away->SetOpponent(home);
    home->gameObject().SetActive(true);
    away->gameObject().SetActive(true);
}

void InFieldPitchScene::ReportWarnings() const {
    for (const std::string& warning : warnings) ADD_FAILURE() << "logged: " << warning;
}

} // namespace scenetest
