/*
 * Fills the score labels once at the start and handles the button and Escape. Configure has to run
 * before Start, because labels still null at that point are skipped.
 */
#include "national/ScoresMenu.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "national/ScoresScreen.h"

void ScoresMenu::Configure(engine::ui::Button* selectTeams,
                           std::array<engine::ui::Text*, ResultsRecord::SlotCount> entries) {
    _selectTeams = selectTeams;
    _entries = entries;
    // The button must not be null here, unlike the entry labels.
    _selectTeams->onClick.AddListener([] { engine::SceneManager::LoadScene(ScoresScreen::SelectTeamsSceneIndex); });
}

void ScoresMenu::Start() {
    const auto record = ResultsRecord::Entries();
    for (std::size_t slot = 0; slot < record.size(); ++slot)
        if (_entries[slot]) _entries[slot]->text = record[slot];
}

void ScoresMenu::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Platform::Quit();
}
