#pragma once
#include <string>

#include "engine/scene/Component.h"

// The running score of the national match and the one entry of the results record it makes: every
// frame `t1` takes the displayed score (home goals first), and during the 89th minute of the match
// clock the result line (home country, the score, visitor country) goes into the record once. A
// match that ends before minute 89 records nothing, and a goal after the entry is not in it. It lives
// on the match scene, so every match records, with a window or without; a restarted match loads the
// scene again and so gets a fresh recorder.
class replaceScores : public engine::Component {
public:
    static constexpr int RecordingMinute = 89;

    std::string t1; // the displayed score
    int macEkle = 0; // 1 once this recorder has had its turn at the record

    void Update() override;
    // Writes the entry `sonuc` + "   " + the local date and time into the record's next slot, unless
    // this recorder has already had its turn; after the first call it never writes again, also when
    // the record's next slot was out of range and nothing was written.
    void oyunKaydet(const std::string& sonuc);
};
