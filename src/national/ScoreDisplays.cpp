/*
 * Refreshes the displays' texts from the preference store, per frame for the scores and once for
 * the record.
 */
#include "national/ScoreDisplays.h"

#include "engine/time/Time.h"
#include "national/ResultsRecord.h"
#include "national/ScoreTexts.h"

void replaceMatchOverSkor::Update() {
    engine::Time::timeScale = 0.0f;
    t1 = ScoreTexts::CurrentResultLine();
}

void macArasi::Update() { t1 = ScoreTexts::CurrentResultLine(); }

void scoreYaz::Start() { t1 = ResultsRecord::RecordText(); }
