/*
 * Drives a paged grid of country buttons from one configured screen. Configure must run before
 * Start, which otherwise returns without doing anything. Page changes all go through ShowPage,
 * which keeps the page in range and updates cells, arrows and page text together, while country
 * clicks go through Choose to CountrySelectScreens.
 */
#include "national/CountrySelectMenu.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "ui/Strings.h"
#include "ui/TextFormat.h"

void CountrySelectMenu::Configure(const CountrySelectScreens::Screen& screen, std::vector<Cell> cells,
                                  int cellsPerPage, engine::ui::Button* previousPage, engine::ui::Button* nextPage,
                                  engine::ui::Text* pageText) {
    // Kept as a pointer, so the screen must outlive the menu, as the entries of the Screens table
    // do.
    _screen = &screen;
    _cells = std::move(cells);
    // At least 1, because page numbers are found by dividing by it.
    _cellsPerPage = std::max(1, cellsPerPage);
    _previousPage = previousPage;
    _nextPage = nextPage;
    _pageText = pageText;
    // The country is copied into the handler; the page buttons and each cell's button must not be
    // null, only the page text may be.
    for (const Cell& cell : _cells)
        cell.button->onClick.AddListener([this, country = cell.country] { Choose(country); });
    _previousPage->onClick.AddListener([this] { ShowPage(_page - 1); });
    _nextPage->onClick.AddListener([this] { ShowPage(_page + 1); });
}

int CountrySelectMenu::PageCount() const {
    // Rounds up: with 12 per page, 24 cells give 2 pages and 25 give 3. No cells still give 1,
    // which keeps the clamp in ShowPage valid.
    return std::max(1, (static_cast<int>(_cells.size()) + _cellsPerPage - 1) / _cellsPerPage);
}

void CountrySelectMenu::ShowPage(int page) {
    _page = std::clamp(page, 0, PageCount() - 1);
    for (std::size_t i = 0; i < _cells.size(); ++i)
        _cells[i].button->gameObject().SetActive(static_cast<int>(i) / _cellsPerPage == _page);
    _previousPage->interactable = _page > 0;
    _nextPage->interactable = _page < PageCount() - 1;
    if (_pageText)
        _pageText->text = ui::FormatText(ui::Strings::Get("countrySelect.pageFormat"),
                                         {std::to_string(_page + 1), std::to_string(PageCount())});
}

void CountrySelectMenu::Start() {
    if (!_screen) return;
    CountrySelectScreens::RunCreationStep(*_screen);
    const std::string stored = engine::PlayerPrefs::GetString(std::string(_screen->key));
    const auto chosen = std::find_if(_cells.begin(), _cells.end(), [&](const Cell& c) { return c.country == stored; });
    if (chosen == _cells.end()) {
        ShowPage(0);
        return;
    }
    // The cell's index gives its page: index 13 with 12 per page is on page 1, shown as 2.
    ShowPage(static_cast<int>(chosen - _cells.begin()) / _cellsPerPage);
    if (engine::ui::UiSystem* ui = engine::ui::UiSystem::Current()) ui->SetFocus(chosen->button);
}

void CountrySelectMenu::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Platform::Quit();
}

void CountrySelectMenu::Choose(const std::string& country) {
    if (_screen) CountrySelectScreens::ChooseCountry(*_screen, country);
}
