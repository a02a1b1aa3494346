/*
 * Resets the stored score line on Awake, subscribes to the match manager's goal event on Start and
 * overwrites the line at every goal.
 */
#include "national/ScoreLineKeeper.h"

#include "engine/prefs/PlayerPrefs.h"
#include "match/management/MatchManager.h"
#include "national/NationalKeys.h"

void ScoreLineKeeper::Awake() { engine::PlayerPrefs::SetString(NationalKeys::Skor1, NationalKeys::KickOffScore); }

void ScoreLineKeeper::Start() {
    MatchManager* manager = MatchManager::Instance();
    if (!manager) return;
    manager->OnGoalScored.Add<&ScoreLineKeeper::GoalScored>(this);
    _manager = manager;
}

void ScoreLineKeeper::OnDestroy() {
    // Uses the manager remembered by Start; if none was found, there is no subscription to remove.
    if (MatchManager* manager = _manager.Get()) manager->OnGoalScored.Remove<&ScoreLineKeeper::GoalScored>(this);
    _manager.Reset();
}

void ScoreLineKeeper::GoalScored(std::string scoreLine) {
    engine::PlayerPrefs::SetString(NationalKeys::Skor1, scoreLine);
}
