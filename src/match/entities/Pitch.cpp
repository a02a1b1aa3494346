/*
 * Registers the pitch as the singleton and measures its length from the two teams' goals.
 */
#include "match/entities/Pitch.h"

#include <cmath>

#include "match/entities/Goal.h"
#include "match/entities/Team.h"

void Pitch::Awake() {
    Singleton<Pitch>::Awake();
    // An object the base has marked for destruction isn't measured.
    if (gameObject().destroyPending()) return;
    const Goal* homeGoal = _homeTeam ? _homeTeam->Goal() : nullptr;
    const Goal* awayGoal = _awayTeam ? _awayTeam->Goal() : nullptr;
    // Goals at z -50 and 50 give 100; if either is missing the length stays 0.
    if (homeGoal && awayGoal) _length = std::abs(awayGoal->Position().z - homeGoal->Position().z);
}
