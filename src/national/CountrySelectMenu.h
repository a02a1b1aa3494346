#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "national/CountrySelectScreens.h"

// A country-selection screen's handler, on the screen's root: one button per country (flag and name)
// laid out a page at a time in the screen's grid, the previous and next page buttons, and the back key.
// When the screen starts it runs the screen's creation step and opens the page of the country last
// stored under its key, with that country focused (the first page and no focus when there is none).
// A country button stores the country and loads the next scene; Escape (or the pad's back button)
// quits the game.
class CountrySelectMenu : public engine::Component {
public:
    struct Cell {
        std::string country;
        engine::ui::Button* button = nullptr;
    };

    void Configure(const CountrySelectScreens::Screen& screen, std::vector<Cell> cells, int cellsPerPage,
                   engine::ui::Button* previousPage, engine::ui::Button* nextPage, engine::ui::Text* pageText);

    int Page() const { return _page; }
    int PageCount() const;
    const std::vector<Cell>& Cells() const { return _cells; }
    void ShowPage(int page);

    void Start() override;
    void Update() override;

private:
    void Choose(const std::string& country);

    const CountrySelectScreens::Screen* _screen = nullptr;
    std::vector<Cell> _cells;
    int _cellsPerPage = 1;
    int _page = 0;
    engine::ui::Button* _previousPage = nullptr;
    engine::ui::Button* _nextPage = nullptr;
    engine::ui::Text* _pageText = nullptr;
};
