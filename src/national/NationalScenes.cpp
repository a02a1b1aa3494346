/*
 * Builds the country selection and scores screens when the scene manager loads their scenes.
 * Register stores a builder for each scene; a builder makes a canvas, loads a layout file onto it,
 * finds the widgets by path and hands them to a menu component through Configure. The widget paths
 * have to match the layout files, as Require looks them up by that text. Country selection also
 * builds one cell per country, for all pages at once, and leaves paging to CountrySelectMenu.
 */
#include "national/NationalScenes.h"

#include <array>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "national/CountrySelectMenu.h"
#include "national/FlagImages.h"
#include "national/NationalKeys.h"
#include "national/ScoresScreen.h"
#include "national/ScoresMenu.h"
#include "ui/LayoutLoader.h"
#include "ui/MenuFactory.h"
#include "ui/Strings.h"

namespace NationalScenes {
namespace {

// 6 × 3 = 18 cells. PlaceCell and CountrySelectMenu have to use the same number, or cells would
// land on top of each other within a page.
constexpr int kCellsPerPage = GridColumns * GridRows;

// A full-screen canvas named `name` with the front end's backdrop under it.
engine::Transform* Canvas(const std::string& name, ui::LayoutLoader& loader) {
    ui::LoadUiLooks();
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::ui::Canvas>();
    object->AddComponent<engine::ui::RectTransform>();
    loader.Build("background.json", &object->transform());
    return &object->transform();
}

// Puts the `index`-th cell of a page in its column and row, as shares of the grid.
void PlaceCell(engine::GameObject& cell, int index) {
    // Cells at the same place on different pages overlap, so just one page may show at a time.
    // Index 28 gives onPage 10, column 4, row 1, which spans 4/6 to 5/6 across and 1/3 to 2/3
    // along the other axis.
    const int onPage = index % kCellsPerPage;
    const float column = static_cast<float>(onPage % GridColumns);
    const float row = static_cast<float>(onPage / GridColumns);
    auto* rect = cell.GetComponent<engine::ui::RectTransform>();
    rect->anchorMin = {column / GridColumns, row / GridRows};
    rect->anchorMax = {(column + 1) / GridColumns, (row + 1) / GridRows};
    // Room between the cells, in layout points.
    constexpr float gap = 6;
    // Both corners move inward by the gap, so neighbouring cells end up 12 points apart.
    rect->offsetMin = {gap, gap};
    rect->offsetMax = {-gap, -gap};
}

} // namespace

void BuildCountrySelect(const std::string& className, const national::CountryTable& countries) {
    // A class name with no screen entry builds nothing, not even the canvas.
    const CountrySelectScreens::Screen* screen = CountrySelectScreens::Find(className);
    if (!screen) return;
    ui::LayoutLoader loader(ui::DefaultUiFolder());
    engine::Transform* canvas = Canvas(className, loader);
    const ui::BuiltLayout layout = loader.Build("countryselect.json", canvas);
    const bool visitor = screen->key == NationalKeys::SelectedTeam2;
    layout.Require<engine::ui::Text>("countrySelect/title").text =
        ui::Strings::Get(visitor ? "countrySelect.visitor" : "countrySelect.home");

    engine::GameObject& grid = layout.RequireObject("countrySelect/grid");
    std::vector<CountrySelectMenu::Cell> cells;
    cells.reserve(countries.size());
    for (const national::Country& country : countries.All()) {
        // The handler names the cell, so two countries sharing one would also share widget paths;
        // LoadCountryTable refuses such a table.
        const ui::BuiltLayout cell =
            loader.BuildFragment("countryCell", country.handler, "countrySelect/grid", &grid.transform());
        const std::string path = "countrySelect/grid/" + country.handler;
        // The size before push_back is this cell's index, so placing has to come first.
        PlaceCell(*cell.root, static_cast<int>(cells.size()));
        cell.Require<engine::ui::Image>(path + "/flag").sprite = national::FlagImages::ResourcePath(country.name);
        cell.Require<engine::ui::Text>(path + "/name").text = country.name;
        cells.push_back({country.name, &cell.Require<engine::ui::Button>(path)});
    }
    layout.root->AddComponent<CountrySelectMenu>()->Configure(
        *screen, std::move(cells), kCellsPerPage, &layout.Require<engine::ui::Button>("countrySelect/prev"),
        &layout.Require<engine::ui::Button>("countrySelect/next"), &layout.Require<engine::ui::Text>("countrySelect/page"));
}

void BuildScores() {
    ui::LayoutLoader loader(ui::DefaultUiFolder());
    engine::Transform* canvas = Canvas(ScoresName, loader);
    const ui::BuiltLayout layout = loader.Build("scores.json", canvas);
    std::array<engine::ui::Text*, ResultsRecord::SlotCount> entries{};
    for (int slot = 0; slot < ResultsRecord::SlotCount; ++slot)
        entries[slot] = &layout.Require<engine::ui::Text>("scores/entry" + std::to_string(slot));
    layout.root->AddComponent<ScoresMenu>()->Configure(&layout.Require<engine::ui::Button>("scores/selectTeams"),
                                                       entries);
}

void Register(std::shared_ptr<const national::CountryTable> countries) {
    if (!countries) return;
    // Each builder holds its own share of the table and its own copy of the name, since it runs
    // after Register has returned.
    for (const auto& [index, name] : {std::pair{HomeCountrySelectIndex, HomeCountrySelectName},
                                      std::pair{VisitorCountrySelectIndex, VisitorCountrySelectName}})
        engine::SceneManager::RegisterScene(name, index, [countries, name = std::string(name)](engine::Scene&) {
            BuildCountrySelect(name, *countries);
        });
    engine::SceneManager::RegisterScene(ScoresName, ScoresScreen::BuildIndex, [](engine::Scene&) { BuildScores(); });
}

} // namespace NationalScenes
