#include "national/preMatchOyuncular.h"

#include "engine/prefs/PlayerPrefs.h"
#include "national/NationalKeys.h"

namespace {
// Position texts "0" to "10", made once so the per-frame lookup makes none.
const std::vector<std::string>& PositionTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> made;
        for (int i = 0; i < national::Roster::Size; ++i) made.push_back(std::to_string(i));
        return made;
    }();
    return texts;
}
} // namespace

void preMatchOyuncular::Start() {
    ulke = engine::PlayerPrefs::GetString(NationalKeys::SelectedTeam1);
    ulke2 = engine::PlayerPrefs::GetString(NationalKeys::SelectedTeam2);
}

void preMatchOyuncular::Update() {
    if (!isimler) return;
    FillLineUp(*isimler, ulke, homeOyuncuIsimleri);
    FillLineUp(*isimler, ulke2, visitorOyuncuIsimleri);
}

void preMatchOyuncular::FillLineUp(const national::RosterTable& rosters, const std::string& country,
                                   const std::vector<std::string*>& texts) {
    const auto& positions = PositionTexts();
    // Rows past the last roster position have no name to take and keep their text.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i]) continue;
        if (i >= positions.size()) break;
        const std::string& name = rosters.LineUpName(country, positions[i]);
        if (national::RosterTable::CharacterCount(name) > 1 && *texts[i] != name) *texts[i] = name;
    }
}
