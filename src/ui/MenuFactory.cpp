/*
 * Turns the layout files of a UI folder into the front end's live object tree. Each screen file is
 * built under one canvas object, then menu components are attached to objects found by path and
 * their fields are pointed at the widgets below them. Builder shares one loader and one
 * object-to-path table among the screens and the list-item prefabs it hands out, which go on using
 * both after the build. The main menus are registered with the MenuManager while the canvas object
 * is inactive, so registration has to finish before that object is switched on at the end.
 */
#include "ui/MenuFactory.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "game/data/files/DataFolder.h"
#include "ui/BackgroundMainMenu.h"
#include "ui/ExitMainMenu.h"
#include "ui/GameOnMainMenu.h"
#include "ui/GameSprites.h"
#include "ui/GraphicsManager.h"
#include "ui/HomeMainMenu.h"
#include "ui/InitMainMenu.h"
#include "ui/LayoutLoader.h"
#include "ui/MenuKey.h"
#include "ui/MenuManager.h"
#include "ui/PrepareForMatchMainMenu.h"
#include "ui/SettingsMainMenu.h"
#include "ui/Strings.h"
#include "ui/TeamManagementWidget.h"
#include "ui/ThemeLoader.h"
#include "ui/StatisticsTable.h"
#include "ui/UtilityMainMenu.h"

namespace ui {

namespace {

using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Slider;
using engine::ui::Text;
using engine::ui::Toggle;

// Puts a sub-menu component on the object at `path` and points it at that object.
template <typename T>
T* SubMenu(const BuiltLayout& layout, const std::string& path) {
    engine::GameObject& root = layout.RequireObject(path);
    T* menu = root.AddComponent<T>();
    menu->SetRoot(&root);
    return menu;
}

// The figures table of a half-time or full-time card: its line naming the sides and one line per figure.
void BindStatistics(const BuiltLayout& layout, const std::string& path, StatisticsTable& table) {
    // A line of the table is an object with three texts beneath it. For the half-time card and row
    // "row0" the first lookup is "gameOn/halfTime/info/statistics/row0/away".
    auto bind = [&](const std::string& row, StatisticsTable::Row& into) {
        into.away = &layout.Require<Text>(path + "/" + row + "/away");
        into.label = &layout.Require<Text>(path + "/" + row + "/label");
        into.home = &layout.Require<Text>(path + "/" + row + "/home");
    };
    bind("sides", table.sides);
    // The table's own size sets how many lines are looked up: with 3 rows the layout must supply
    // row0, row1 and row2. Adding a row to StatisticsTable means adding one to both cards'
    // layouts.
    for (std::size_t i = 0; i < table.rows.size(); ++i) bind("row" + std::to_string(i), table.rows[i]);
}

// How many items a list holds that are not on their way out (a refreshed list replaces its items,
// and the old ones go at the end of the frame).
int LiveChildren(const engine::Transform& list) {
    int live = 0;
    // The negated flag adds 1 for a child that stays and 0 for one awaiting destruction. Five old
    // items marked for destruction and two fresh ones count 2, so the next item takes slot 2, not
    // 7.
    for (const engine::Transform* child : list.children()) live += !child->gameObject().destroyPending();
    return live;
}

// Stacks a new list item under the live ones, each `height` points tall.
void PlaceInList(engine::GameObject& item, float height) {
    // The item must already be a child of the list: it counts itself here, and the 1 taken off
    // removes it again. As the third live item with a height of 40 it gets index 2 and spans
    // offsets 80 to 120.
    const int index = LiveChildren(*item.transform().parent()) - 1;
    auto* rect = item.GetComponent<engine::ui::RectTransform>();
    // Both anchors sit at y 0 and run from x 0 to 1, so the item follows the list's width while
    // its vertical place and height come from the offsets alone.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->offsetMin = {0, static_cast<float>(index) * height};
    rect->offsetMax = {0, static_cast<float>(index + 1) * height};
}

// Path ids of the objects of the built screens, so list items continue the path of their list.
using PathTable = std::map<const engine::GameObject*, std::string>;

// Looks the list up by the address of its object, as recorded by Builder::Screen. A list that did
// not come from a screen falls back to its bare object name, so its items still get a prefix.
std::string ListPath(const PathTable& paths, engine::Transform* list) {
    const auto it = paths.find(&list->gameObject());
    return it == paths.end() ? list->gameObject().name : it->second;
}

// Require wants full paths while the layout gives its root as a pointer, so the path is found by
// searching the path and object pairs in reverse. The result is empty when the root is not among
// them.
std::string PathOfRoot(const BuiltLayout& l) {
    for (const auto& [path, object] : l.objects)
        if (object == l.root) return path;
    return {};
}

// Builds the screens and does the binding that several menus share. The loader and path table are
// held by shared_ptr because the item prefabs copy those pointers and can be called after the
// Builder, a local of MenuFactory::Build, is gone.
class Builder {
public:
    explicit Builder(std::filesystem::path folder)
        : _loader(std::make_shared<LayoutLoader>(std::move(folder))), _paths(std::make_shared<PathTable>()) {}

    // Screens are built through here and not straight from the loader, because this records the
    // path of each object. Without the record, items in a screen's lists would be named after the
    // list object's name alone.
    BuiltLayout Screen(const std::string& file, engine::Transform* parent) {
        BuiltLayout layout = _loader->Build(file, parent);
        // Ids of list items continue the path of their list.
        for (const auto& [path, object] : layout.objects) (*_paths)[object] = path;
        return layout;
    }

    // The same child names serve team selection and kit selection, for the cpu and the user side,
    // so the prefix p is what tells the four panels apart. Renaming a child means renaming it in
    // all four.
    void BindTeamPanel(SelectTeamInfo& info, const BuiltLayout& l, const std::string& p) {
        info._btnSelectNextTeam = &l.Require<Button>(p + "/next");
        info._btnSelectPrevTeam = &l.Require<Button>(p + "/prev");
        info.imgTeamIcon = &l.Require<Image>(p + "/badge");
        info._txtTeamName = &l.Require<Text>(p + "/name");
        info._txtTeamFormation = &l.Require<Text>(p + "/formation");
        info._txtTeamAttack = &l.Require<Text>(p + "/attack");
        info._txtTeamDefence = &l.Require<Text>(p + "/defence");
    }

    void BindTeamInfo(TeamInfo& info, const BuiltLayout& l, const std::string& p) {
        info._icon = &l.Require<Image>(p + "/badge");
        info._teamName = &l.Require<Text>(p + "/name");
        info._playerItemsRoot = &l.RequireObject(p);
    }

    // The toggles are bound by position alone; what first, second and third stand for is left to
    // the menu that uses them. Difficulty and half length on the pre-match settings panel both go
    // through here.
    void BindChoices(SettingsInfo& info, const BuiltLayout& l, const std::string& p) {
        info._btnFirst = &l.Require<Toggle>(p + "/first");
        info._btnSecond = &l.Require<Toggle>(p + "/second");
        info._btnThird = &l.Require<Toggle>(p + "/third");
    }

    TacticSetting* BindTactic(const BuiltLayout& l, const std::string& p) {
        auto* setting = l.RequireObject(p).AddComponent<TacticSetting>();
        setting->_btnPrevButton = &l.Require<Button>(p + "/prev");
        setting->_btnNextButton = &l.Require<Button>(p + "/next");
        setting->_textCurrTactic = &l.Require<Text>(p + "/current");
        return setting;
    }

    Prefab<FormationItem001> FormationItemPrefab() {
        // Copied into a local so that the lambda captures the shared pointer and not `this`, which
        // would dangle once the Builder is destroyed.
        auto loader = _loader;
        const float height = loader->FragmentHeight("formationItem");
        return [loader, height, paths = _paths](engine::Transform* parent) {
            // The id is counted before the item exists, so the first is item0. PlaceInList counts
            // afterwards and takes 1 off, so name and slot agree: with two live items the next is
            // item2 in slot 2.
            const std::string id = "item" + std::to_string(LiveChildren(*parent));
            BuiltLayout l = loader->BuildFragment("formationItem", id, ListPath(*paths, parent), parent);
            PlaceInList(*l.root, height);
            auto* item = l.root->AddComponent<FormationItem001>();
            const std::string p = PathOfRoot(l);
            item->_itemToggle = &l.Require<Toggle>(p + "/toggle");
            item->_formationName = &l.Require<Text>(p + "/name");
            item->_formationId = &l.Require<Text>(p + "/id");
            return item;
        };
    }

    // Works as FormationItemPrefab does, with its own fragment. The eleven and the substitutes
    // have separate parents, so each list numbers its rows from player0.
    Prefab<PlayerItem002> PlayerItemPrefab() {
        auto loader = _loader;
        const float height = loader->FragmentHeight("playerRow");
        return [loader, height, paths = _paths](engine::Transform* parent) {
            const std::string id = "player" + std::to_string(LiveChildren(*parent));
            BuiltLayout l = loader->BuildFragment("playerRow", id, ListPath(*paths, parent), parent);
            PlaceInList(*l.root, height);
            auto* item = l.root->AddComponent<PlayerItem002>();
            const std::string p = PathOfRoot(l);
            item->_button = &l.Require<Button>(p + "/button");
            item->_checkMark = &l.RequireObject(p + "/check");
            item->_id = &l.Require<Text>(p + "/id");
            item->_kitNumber = &l.Require<Text>(p + "/number");
            item->_name = &l.Require<Text>(p + "/name");
            item->_role = &l.Require<Text>(p + "/role");
            return item;
        };
    }

    // Adds the widget at p and one component on each of its three pages. Tab toggles and page
    // roots are looked up separately, so the layout needs both formationTab and formation, and
    // likewise for squad and tactics.
    TeamManagementWidget* BindTeamManagement(const BuiltLayout& l, const std::string& p) {
        auto* widget = l.RequireObject(p).AddComponent<TeamManagementWidget>();
        widget->_tglFormation = &l.Require<Toggle>(p + "/formationTab");
        widget->_tglSquad = &l.Require<Toggle>(p + "/squadTab");
        widget->_tglTactics = &l.Require<Toggle>(p + "/tacticsTab");
        widget->_teamName = &l.Require<Text>(p + "/name");
        widget->_formationRoot = &l.RequireObject(p + "/formation");
        widget->_squadRoot = &l.RequireObject(p + "/squad");
        widget->_tacticsRoot = &l.RequireObject(p + "/tactics");

        auto* formation = widget->_formationRoot->AddComponent<FormationManagementWidget>();
        formation->_formationItemPrefab = FormationItemPrefab();
        formation->_currFormationIcon = &l.Require<Image>(p + "/formation/icon");
        formation->_currFormationNameText = &l.Require<Text>(p + "/formation/current");
        formation->_formationsRoot = &l.RequireObject(p + "/formation/items");
        // The group goes on the object that will hold the items. Only the group is made here; the
        // prefab binds each item's toggle but does not join it to the group.
        formation->_formationItemsToggleGroup = formation->_formationsRoot->AddComponent<engine::ui::ToggleGroup>();
        widget->_formationManagementWidget = formation;

        auto* squad = widget->_squadRoot->AddComponent<SquadManagementWidget>();
        squad->_playerItemPrefab = PlayerItemPrefab();
        squad->_swapButton = &l.Require<Button>(p + "/squad/swap");
        squad->_firstElevenRoot = &l.RequireObject(p + "/squad/eleven");
        squad->_substitutesRoot = &l.RequireObject(p + "/squad/subs");
        widget->_squadManagementWidget = squad;

        auto* tactics = widget->_tacticsRoot->AddComponent<TacticsManagementWidget>();
        tactics->_attackTacticSetting = BindTactic(l, p + "/tactics/attack");
        tactics->_defenceTacticSetting = BindTactic(l, p + "/tactics/defence");
        widget->_tacticsManagementWidget = tactics;
        return widget;
    }

    // Binds two full copies of the widget, one per side, so the layout repeats the whole subtree
    // under cpu and user. Three screens use it: before the match, while paused and at half time.
    PreMatchTeamManagementSubMenu* BindTeamManagementScreen(const BuiltLayout& l, const std::string& p) {
        auto* menu = SubMenu<PreMatchTeamManagementSubMenu>(l, p);
        menu->_cpuTeamManagementWidget = BindTeamManagement(l, p + "/cpu");
        menu->_userTeamManagementWidget = BindTeamManagement(l, p + "/user");
        return menu;
    }

private:
    std::shared_ptr<LayoutLoader> _loader;
    std::shared_ptr<PathTable> _paths;
};

// Attaches a main menu to the root of its screen and lists that root with the manager under the
// same number that goes into ID, so Home has ID 2 and list key 2. This only appends to listMenus;
// the lookup map is filled from it in MenuManager::Awake, so a menu added after that would not be
// found by key.
template <typename T>
T* MainMenu(const BuiltLayout& layout, MenuKey key, MenuManager& manager) {
    T* menu = layout.root->AddComponent<T>();
    menu->ID = ToKey(key);
    manager.listMenus.emplace_back(ToKey(key), std::string(EnumName(key)), layout.root);
    return menu;
}

void BuildPrepareForMatch(Builder& b, const BuiltLayout& l, PrepareForMatchMainMenu& menu) {
    menu._selectTeamSubMenu = SubMenu<SelectTeamsSubMenu>(l, "prepare/selectTeams");
    b.BindTeamPanel(menu._selectTeamSubMenu->cpuControlledTeamInfo, l, "prepare/selectTeams/cpu");
    b.BindTeamPanel(menu._selectTeamSubMenu->userControlledTeamInfo, l, "prepare/selectTeams/user");
    // Kit selection reuses the team selection type, so the two steps have the same fields and
    // differ only in their paths.
    menu._selectKitsSubMenu = SubMenu<SelectTeamsSubMenu>(l, "prepare/selectKits");
    b.BindTeamPanel(menu._selectKitsSubMenu->cpuControlledTeamInfo, l, "prepare/selectKits/cpu");
    b.BindTeamPanel(menu._selectKitsSubMenu->userControlledTeamInfo, l, "prepare/selectKits/user");

    auto* preMatch = SubMenu<PreMatchSubMenu>(l, "prepare/preMatch");
    menu._preMatchSubMenu = preMatch;
    auto* info = SubMenu<PreMatchMatchInfoSubMenu>(l, "prepare/preMatch/info");
    info->_btnMatchSettings = &l.Require<Button>("prepare/preMatch/info/matchSettings");
    info->_btnTeamManagement = &l.Require<Button>("prepare/preMatch/info/teamManagement");
    info->_txtHalfLength = &l.Require<Text>("prepare/preMatch/info/halfLength");
    info->_txtMatchDifficulty = &l.Require<Text>("prepare/preMatch/info/difficulty");
    b.BindTeamInfo(info->_cpuTeamInfo, l, "prepare/preMatch/info/cpu");
    b.BindTeamInfo(info->_userTeamInfo, l, "prepare/preMatch/info/user");
    preMatch->_preMatchMatchInfoSubMenu = info;

    auto* settings = SubMenu<PreMatchMatchSettingsSubMenu>(l, "prepare/preMatch/matchSettings");
    settings->_toggleIsRadarOn = &l.Require<Toggle>("prepare/preMatch/matchSettings/radar");
    b.BindChoices(settings->_difficultySettings, l, "prepare/preMatch/matchSettings/difficulty");
    b.BindChoices(settings->_halfLengthSettings, l, "prepare/preMatch/matchSettings/halfLength");
    preMatch->_preMatchMatchSettingsSubMenu = settings;
    preMatch->_preMatchTeamManagementSubMenu = b.BindTeamManagementScreen(l, "prepare/preMatch/teamManagement");
}

// Fills the four parts of the match screen: loading, play, pause and half time. Each block binds a
// part and then stores it in its parent; without that last step the parent's pointer would stay
// null although the objects exist.
void BuildGameOn(Builder& b, const BuiltLayout& l, GameOnMainMenu& menu) {
    auto* init = SubMenu<InitMenu>(l, "gameOn/init");
    init->_loadMenu = SubMenu<LoadMenu>(l, "gameOn/init/load");
    init->_waitForContinueToMatchOnInstructionMenu = SubMenu<WaitForContinueToMatchOnInstructionMenu>(l, "gameOn/init/wait");
    menu._initMenu = init;

    auto* inPlay = SubMenu<MatchInPlayMainMenu>(l, "gameOn/inPlay");
    inPlay->go1 = &l.RequireObject("gameOn/inPlay/strip");
    auto* play = SubMenu<MatchPlayMenu>(l, "gameOn/inPlay/play");
    play->_btnPauseMatch = &l.Require<Button>("gameOn/inPlay/play/pause");
    play->_txtScores = &l.Require<Text>("gameOn/inPlay/play/score");
    play->_txtTime = &l.Require<Text>("gameOn/inPlay/play/time");
    play->_radarRoot = &l.RequireObject("gameOn/inPlay/play/radar");
    inPlay->_matchPlayMenu = play;
    auto* info = SubMenu<InfoMenu>(l, "gameOn/inPlay/info");
    info->_txtInfo = &l.Require<Text>("gameOn/inPlay/info/text");
    inPlay->_infoMenu = info;
    auto* normal = SubMenu<NormalTimeOverMenu>(l, "gameOn/inPlay/normalTimeOver");
    normal->_txtHeader = &l.Require<Text>("gameOn/inPlay/normalTimeOver/header");
    normal->_txtInfo = &l.Require<Text>("gameOn/inPlay/normalTimeOver/info");
    normal->_btnContinue = &l.Require<Button>("gameOn/inPlay/normalTimeOver/continue");
    normal->_txtContinueBtn = &l.Require<Text>("gameOn/inPlay/normalTimeOver/continue/label");
    normal->_btnRestart = &l.Require<Button>("gameOn/inPlay/normalTimeOver/restart");
    normal->_btnQuit = &l.Require<Button>("gameOn/inPlay/normalTimeOver/quit");
    inPlay->_normalTimeOverMenu = normal;
    auto* over = SubMenu<MatchOverMenu>(l, "gameOn/inPlay/matchOver");
    over->_textInfo = &l.Require<Text>("gameOn/inPlay/matchOver/info");
    over->_btnRestart = &l.Require<Button>("gameOn/inPlay/matchOver/restart");
    over->_btnQuit = &l.Require<Button>("gameOn/inPlay/matchOver/quit");
    BindStatistics(l, "gameOn/inPlay/matchOver/statistics", over->_statistics);
    inPlay->_matchOverMenu = over;
    menu._matchInPlayMainMenu = inPlay;

    auto* paused = SubMenu<MatchPausedMenu>(l, "gameOn/paused");
    auto* pausedInfo = SubMenu<MatchPausedInfoMenu>(l, "gameOn/paused/info");
    pausedInfo->_txtInfo = &l.Require<Text>("gameOn/paused/info/text");
    pausedInfo->_btnResume = &l.Require<Button>("gameOn/paused/info/resume");
    pausedInfo->_btnRestart = &l.Require<Button>("gameOn/paused/info/restart");
    pausedInfo->_btnQuit = &l.Require<Button>("gameOn/paused/info/quit");
    pausedInfo->_btnTeamManagement = &l.Require<Button>("gameOn/paused/info/teamManagement");
    paused->_matchPausedInfoMenu = pausedInfo;
    paused->_teamManagementMenu = b.BindTeamManagementScreen(l, "gameOn/paused/teamManagement");
    menu._matchPausedMenu = paused;

    auto* half = SubMenu<HalfTimeMainMenu>(l, "gameOn/halfTime");
    auto* halfInfo = SubMenu<HalfTimeInfoMenu>(l, "gameOn/halfTime/info");
    halfInfo->_txtInfo = &l.Require<Text>("gameOn/halfTime/info/text");
    halfInfo->_btnContinueToSecondHalf = &l.Require<Button>("gameOn/halfTime/info/continue");
    halfInfo->_btnRestart = &l.Require<Button>("gameOn/halfTime/info/restart");
    halfInfo->_btnTeamManagement = &l.Require<Button>("gameOn/halfTime/info/teamManagement");
    BindStatistics(l, "gameOn/halfTime/info/statistics", halfInfo->_statistics);
    half->_halfTimeInfoMenu = halfInfo;
    half->_halfTimeTeamManagementMenu = b.BindTeamManagementScreen(l, "gameOn/halfTime/teamManagement");
    menu._halfTimeMainMenu = half;
}

} // namespace

std::filesystem::path DefaultUiFolder() { return DefaultDataFolder() / "ui"; }

void LoadUiLooks(const std::filesystem::path& uiFolder) {
    Strings::Load(uiFolder / "strings.json");
    engine::ui::Theme::SetCurrent(LoadTheme(uiFolder / "theme.json"));
}

GraphicsManager* MenuFactory::Build(engine::Transform* parent, const GameData& data,
                                    const std::filesystem::path& uiFolder) {
    // Looks and pictures come before any layout, so that whatever a screen asks for while it is
    // being built is already there. An exception from these two calls leaves no object behind, as
    // the canvas object is created afterwards.
    LoadUiLooks(uiFolder);
    GameSprites::RegisterAll(data);

    // Built inactive, so the managers wake once every menu is in their lists.
    engine::GameObject* object = engine::GameObject::Create("GraphicsManager", parent);
    object->SetActive(false);
    object->AddComponent<engine::ui::Canvas>();
    object->AddComponent<engine::ui::RectTransform>();
    // The manager must exist before the first MainMenu call, which writes into its listMenus. It
    // shares the canvas object with GraphicsManager, above all the screens.
    auto* manager = object->AddComponent<MenuManager>();
    auto* graphics = object->AddComponent<GraphicsManager>();
    engine::Transform* canvas = &object->transform();
    Builder b(uiFolder);

    // This layout is a temporary that ends with the statement, which is enough because MainMenu
    // keeps the root pointer and not the layout. The later layouts are named because they are
    // searched for widgets too.
    graphics->SetBackgroundMainMenu(MainMenu<BackgroundMainMenu>(b.Screen("background.json", canvas), MenuKey::Background, *manager));

    const BuiltLayout init = b.Screen("init.json", canvas);
    auto* initMenu = MainMenu<InitMainMenu>(init, MenuKey::Init, *manager);
    initMenu->SetLoadSubMenu(SubMenu<LoadMenu>(init, "init/load"));
    initMenu->SetWaitForContinueInstructionSubMenu(SubMenu<WaitForContinueInstructionMenu>(init, "init/wait"));
    graphics->SetInitMainMenu(initMenu);

    const BuiltLayout home = b.Screen("home.json", canvas);
    auto* homeMenu = MainMenu<HomeMainMenu>(home, MenuKey::Home, *manager);
    homeMenu->SetBtnKickOff(&home.Require<Button>("home/kickOff"));
    homeMenu->SetBtnSettings(&home.Require<Button>("home/settings"));
    homeMenu->SetBtnExit(&home.Require<Button>("home/exit"));
    graphics->SetHomeMainMenu(homeMenu);

    const BuiltLayout settings = b.Screen("settings.json", canvas);
    auto* settingsMenu = MainMenu<SettingsMainMenu>(settings, MenuKey::Settings, *manager);
    settingsMenu->SetSliderMusicVolume(&settings.Require<Slider>("settings/music/slider"));
    settingsMenu->SetSliderSoundVolume(&settings.Require<Slider>("settings/effects/slider"));
    // Position fixes the meaning: first, second and third are three, four and five minutes, then
    // easy, normal and hard. Reordering the toggles in settings.json without changing these lines
    // would pair them with the wrong settings.
    settingsMenu->btnHalfLengthThreeMins = &settings.Require<Toggle>("settings/halfLength/first");
    settingsMenu->btnHalfLengthFourMins = &settings.Require<Toggle>("settings/halfLength/second");
    settingsMenu->btnHalfLengthFiveMins = &settings.Require<Toggle>("settings/halfLength/third");
    settingsMenu->btnDifficultyEasy = &settings.Require<Toggle>("settings/difficulty/first");
    settingsMenu->btnDifficultyNormal = &settings.Require<Toggle>("settings/difficulty/second");
    settingsMenu->btnDifficultyHard = &settings.Require<Toggle>("settings/difficulty/third");
    settingsMenu->SetToggleRadar(&settings.Require<Toggle>("settings/switches/radar"));
    settingsMenu->SetToggleSounds(&settings.Require<Toggle>("settings/switches/sound"));
    settingsMenu->SetToggleReplays(&settings.Require<Toggle>("settings/switches/replays"));
    graphics->SetSettingsMainMenu(settingsMenu);

    const BuiltLayout prepare = b.Screen("prepare.json", canvas);
    auto* prepareMenu = MainMenu<PrepareForMatchMainMenu>(prepare, MenuKey::PrepareForMatch, *manager);
    BuildPrepareForMatch(b, prepare, *prepareMenu);
    graphics->SetPrepareForMatchMainMenu(prepareMenu);

    const BuiltLayout gameOn = b.Screen("gameon.json", canvas);
    auto* gameOnMenu = MainMenu<GameOnMainMenu>(gameOn, MenuKey::GameOn, *manager);
    BuildGameOn(b, gameOn, *gameOnMenu);
    graphics->SetGameOnMainMenu(gameOnMenu);

    const BuiltLayout exit = b.Screen("exit.json", canvas);
    auto* exitMenu = MainMenu<ExitMainMenu>(exit, MenuKey::Exit, *manager);
    exitMenu->SetBtnCancelQuit(&exit.Require<Button>("exit/dialog/cancel"));
    exitMenu->SetBtnConfirmQuit(&exit.Require<Button>("exit/dialog/confirm"));
    graphics->SetExitMainMenu(exitMenu);

    // Last, so it is drawn above the screen it heads.
    const BuiltLayout utility = b.Screen("utility.json", canvas);
    // The key is 4 although this is the eighth screen added. That does no harm, since menus are
    // found by key and not by their place in listMenus.
    auto* utilityMenu = MainMenu<UtilityMainMenu>(utility, MenuKey::Utility, *manager);
    utilityMenu->SetBtnBack(&utility.Require<Button>("utility/back"));
    utilityMenu->SetBtnContinue(&utility.Require<Button>("utility/continue"));
    utilityMenu->SetTxtHeading(&utility.Require<Text>("utility/heading"));
    graphics->SetUtilityMainMenu(utilityMenu);

    // Waking the object runs MenuManager::Awake, which builds the key map and hides the eight
    // screens. Until then the map is empty and a lookup by key finds nothing.
    object->SetActive(true);
    return graphics;
}

} // namespace ui
