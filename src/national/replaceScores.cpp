/*
 * Copies the displayed score into `t1` each frame and, when the match clock reads the recording
 * minute, passes the result line on to be stored with the date.
 */
#include "national/replaceScores.h"

#include "engine/core/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "match/management/TimeManager.h"
#include "national/NationalKeys.h"
#include "national/ResultsRecord.h"
#include "national/ScoreTexts.h"

void replaceScores::Update() {
    t1 = ScoreTexts::CurrentDisplayedScore();
    if (macEkle != 0) return; // nothing more to write: skip building the entry text
    const TimeManager* clock = TimeManager::Instance();
    if (!clock || clock->Minutes != RecordingMinute) return;
    oyunKaydet(ScoreTexts::ResultLine(engine::PlayerPrefs::GetString(NationalKeys::SelectedTeam1), t1,
                                      engine::PlayerPrefs::GetString(NationalKeys::SelectedTeam2)));
}

void replaceScores::oyunKaydet(const std::string& sonuc) {
    const std::string date = ResultsRecord::FormatLocalDate(engine::Clock::Now());
    // Checked here as well as in Update, because this method is public and can be called directly.
    if (macEkle != 0) return;
    ResultsRecord::Write(sonuc, date);
    macEkle = 1;
}
