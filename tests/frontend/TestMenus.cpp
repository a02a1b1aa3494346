/*
 * Builds the front end's menus by hand, with bare widgets in place of the shipped layouts. Small
 * helpers make a widget, a sub menu or a main menu on an object of its own, larger ones put
 * together the parts that several screens share, and BuildTestMenus joins them into one tree under
 * the GraphicsManager object. Menus find their widgets through the pointers set here and not by
 * searching, so a field added to a menu class has to be filled here as well. The tree stays
 * inactive while it is being wired and is switched on as the last step.
 */
#include "TestMenus.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/BackgroundMainMenu.h"
#include "ui/ExitMainMenu.h"
#include "ui/GameOnMainMenu.h"
#include "ui/GraphicsManager.h"
#include "ui/HalfTimeInfoMenu.h"
#include "ui/HalfTimeMainMenu.h"
#include "ui/HomeMainMenu.h"
#include "ui/InfoMenu.h"
#include "ui/InitMainMenu.h"
#include "ui/InitMenu.h"
#include "ui/MatchInPlayMainMenu.h"
#include "ui/MatchOverMenu.h"
#include "ui/MatchPausedInfoMenu.h"
#include "ui/MatchPausedMenu.h"
#include "ui/MatchPlayMenu.h"
#include "ui/MenuKey.h"
#include "ui/MenuManager.h"
#include "ui/NormalTimeOverMenu.h"
#include "ui/PlayerItem002.h"
#include "ui/PrepareForMatchMainMenu.h"
#include "ui/SettingsMainMenu.h"
#include "ui/TeamManagementWidget.h"
#include "ui/UtilityMainMenu.h"

namespace frontendtest {
namespace {

using engine::GameObject;
using engine::Transform;
namespace w = engine::ui;

// Puts the component on a new object of its own and uses the id twice, as the object's name and as
// the widget's id. Ids are written as paths, such as "home/settings", though the objects
// themselves are not nested to match each part.
template <typename T>
T* Widget(const std::string& id, Transform* parent) {
    auto* widget = GameObject::Create(id, parent)->AddComponent<T>();
    widget->id = id;
    return widget;
}

GameObject* Node(const std::string& name, Transform* parent) { return GameObject::Create(name, parent); }

// Adds the menu to a new object and gives it that same object as its root. MainMenu below differs:
// it sets no root, leaves the object active and enters the menu in the manager's list.
template <typename T>
T* SubMenu(const std::string& name, Transform* parent) {
    GameObject* root = Node(name, parent);
    auto* menu = root->AddComponent<T>();
    menu->SetRoot(root);
    // Sub menus start hidden, so a test that finds one shown knows that a state has shown it.
    root->SetActive(false);
    return menu;
}

// A figures table of texts under `parent`, as the half-time and full-time cards have.
void FillStatistics(StatisticsTable& table, const std::string& id, Transform* parent) {
    // Adds three texts for one line of the table. With the id "gameOn/halfTime/info/statistics",
    // the home text of the first row becomes "gameOn/halfTime/info/statistics/row0/home".
    auto row = [&](const std::string& name, StatisticsTable::Row& into) {
        into.away = Widget<w::Text>(id + "/" + name + "/away", parent);
        into.label = Widget<w::Text>(id + "/" + name + "/label", parent);
        into.home = Widget<w::Text>(id + "/" + name + "/home", parent);
    };
    row("sides", table.sides);
    // The number of rows comes from the table itself, so this loop follows a change of its size.
    // The header line with the two sides is a member of its own and is filled separately above.
    for (std::size_t i = 0; i < table.rows.size(); ++i) row("row" + std::to_string(i), table.rows[i]);
}

// The toggles that are alternatives for one setting have to be given the same group. Membership
// comes from SetGroup and not from where the toggle sits in the tree.
w::Toggle* GroupedToggle(const std::string& id, Transform* parent, w::ToggleGroup* group) {
    auto* toggle = Widget<w::Toggle>(id, parent);
    toggle->SetGroup(group);
    return toggle;
}

// The panel is a plain part of its menu, not a component, so it is filled by reference. Its
// widgets go under a node of their own, which keeps the CPU's and the user's panels apart.
void BindSelectPanel(SelectTeamInfo& panel, const std::string& id, Transform* parent) {
    Transform* root = &Node(id, parent)->transform();
    panel._btnSelectPrevTeam = Widget<w::Button>(id + "/prev", root);
    panel._btnSelectNextTeam = Widget<w::Button>(id + "/next", root);
    panel.imgTeamIcon = Widget<w::Image>(id + "/icon", root);
    panel._txtTeamName = Widget<w::Text>(id + "/name", root);
    panel._txtTeamFormation = Widget<w::Text>(id + "/formation", root);
    panel._txtTeamAttack = Widget<w::Text>(id + "/attack", root);
    panel._txtTeamDefence = Widget<w::Text>(id + "/defence", root);
}

// Choosing teams and choosing kits use the same menu type with the same two panels; only the id
// prefix tells the two screens apart.
SelectTeamsSubMenu* SelectScreen(const std::string& id, Transform* parent) {
    auto* menu = SubMenu<SelectTeamsSubMenu>(id, parent);
    BindSelectPanel(menu->cpuControlledTeamInfo, id + "/cpu", &menu->transform());
    BindSelectPanel(menu->userControlledTeamInfo, id + "/user", &menu->transform());
    return menu;
}

// The group sits on the row's own node and the three choices hang under it. Each row makes its own
// group, so a choice of difficulty cannot switch off a half length.
void BindRow(SettingsInfo& row, const std::string& id, Transform* parent) {
    auto* group = Node(id, parent)->AddComponent<w::ToggleGroup>();
    Transform* root = &group->transform();
    row._btnFirst = GroupedToggle(id + "/first", root, group);
    row._btnSecond = GroupedToggle(id + "/second", root, group);
    row._btnThird = GroupedToggle(id + "/third", root, group);
}

// One tactic with its previous and next buttons and the text of the current choice. A card has two
// of these, for attack and for defence.
TacticSetting* Tactic(const std::string& id, Transform* parent) {
    auto* setting = Node(id, parent)->AddComponent<TacticSetting>();
    setting->_btnPrevButton = Widget<w::Button>(id + "/prev", &setting->transform());
    setting->_btnNextButton = Widget<w::Button>(id + "/next", &setting->transform());
    setting->_textCurrTactic = Widget<w::Text>(id + "/current", &setting->transform());
    return setting;
}

// One team's management card: three tabs, the team's name, and a panel each for formation, squad
// and tactics. The card holds two pointers for a panel, one to its root object and one to the
// component on that object, and both have to be set. The same card is built for the CPU's and the
// user's team.
TeamManagementWidget* TeamCard(const std::string& id, Transform* parent) {
    auto* card = Node(id, parent)->AddComponent<TeamManagementWidget>();
    Transform* root = &card->transform();
    card->_tglFormation = Widget<w::Toggle>(id + "/formationTab", root);
    card->_tglSquad = Widget<w::Toggle>(id + "/squadTab", root);
    card->_tglTactics = Widget<w::Toggle>(id + "/tacticsTab", root);
    card->_teamName = Widget<w::Text>(id + "/name", root);
    // The panel roots are plain nodes and start active, unlike sub menus.
    card->_formationRoot = Node(id + "/formation", root);
    card->_squadRoot = Node(id + "/squad", root);
    card->_tacticsRoot = Node(id + "/tactics", root);

    auto* formation = card->_formationRoot->AddComponent<FormationManagementWidget>();
    formation->_currFormationIcon = Widget<w::Image>(id + "/formation/icon", &formation->transform());
    formation->_currFormationNameText = Widget<w::Text>(id + "/formation/name", &formation->transform());
    // The items node has nothing under it yet; the entries come from the factory below.
    formation->_formationsRoot = Node(id + "/formation/items", &formation->transform());
    formation->_formationItemsToggleGroup = formation->_formationsRoot->AddComponent<w::ToggleGroup>();
    // Stands in for a prefab: a function that builds one item under the node it is given. The id
    // is captured by value because the function is kept in the widget and can run after this
    // helper has returned, when a reference to the parameter would dangle. The items of one card
    // all carry the same ids, so an id alone does not pick out one formation.
    formation->_formationItemPrefab = [id](Transform* at) {
        auto* item = Node("item", at)->AddComponent<FormationItem001>();
        item->_itemToggle = Widget<w::Toggle>(id + "/formation/item", &item->transform());
        item->_formationId = Widget<w::Text>(id + "/formation/item/id", &item->transform());
        item->_formationName = Widget<w::Text>(id + "/formation/item/name", &item->transform());
        return item;
    };
    card->_formationManagementWidget = formation;

    auto* squad = card->_squadRoot->AddComponent<SquadManagementWidget>();
    squad->_swapButton = Widget<w::Button>(id + "/squad/swap", &squad->transform());
    squad->_firstElevenRoot = Node(id + "/squad/eleven", &squad->transform());
    squad->_substitutesRoot = Node(id + "/squad/substitutes", &squad->transform());
    // Captures nothing, because the ids are fixed. They are the same for each player and on both
    // cards, so a player has to be found through his item and not by id.
    squad->_playerItemPrefab = [](Transform* at) {
        auto* item = Node("player", at)->AddComponent<PlayerItem002>();
        item->_button = Widget<w::Button>("player/button", &item->transform());
        item->_checkMark = Node("player/check", &item->transform());
        item->_id = Widget<w::Text>("player/id", &item->transform());
        item->_name = Widget<w::Text>("player/name", &item->transform());
        item->_kitNumber = Widget<w::Text>("player/number", &item->transform());
        item->_role = Widget<w::Text>("player/role", &item->transform());
        return item;
    };
    card->_squadManagementWidget = squad;

    auto* tactics = card->_tacticsRoot->AddComponent<TacticsManagementWidget>();
    tactics->_attackTacticSetting = Tactic(id + "/tactics/attack", &tactics->transform());
    tactics->_defenceTacticSetting = Tactic(id + "/tactics/defence", &tactics->transform());
    card->_tacticsManagementWidget = tactics;
    return card;
}

// Used for three screens: before the match, in the pause and at half time. They share one menu
// type, and the id prefix says which screen a widget belongs to.
PreMatchTeamManagementSubMenu* TeamManagementScreen(const std::string& id, Transform* parent) {
    auto* screen = SubMenu<PreMatchTeamManagementSubMenu>(id, parent);
    screen->_cpuTeamManagementWidget = TeamCard(id + "/cpu", &screen->transform());
    screen->_userTeamManagementWidget = TeamCard(id + "/user", &screen->transform());
    return screen;
}

// Makes the menu and enters it in the manager's list under the same key as its ID; the two have to
// agree for the menu to be found by key. A key's name serves as the object's name and as the
// entry's name. Each key is used once in this tree.
template <typename T>
T* MainMenu(MenuKey key, Transform* parent, MenuManager& manager) {
    GameObject* root = Node(std::string(EnumName(key)), parent);
    auto* menu = root->AddComponent<T>();
    menu->ID = ToKey(key);
    manager.listMenus.emplace_back(ToKey(key), std::string(EnumName(key)), root);
    return menu;
}

} // namespace

// The game data is left unnamed because nothing here reads it: the widgets are made without texts
// or pictures from the data. The parent decides where the whole tree hangs, and nothing is
// returned.
void BuildTestMenus(Transform* parent, const GameData&) {
    GameObject* object = GameObject::Create("GraphicsManager", parent);
    // Switched off before any component is added, so that nothing in the tree is active while its
    // pointers are still unset. The last line of the function is the other half of this.
    object->SetActive(false);
    // The manager has to exist before the first main menu, since MainMenu adds to its list.
    auto* menus = object->AddComponent<MenuManager>();
    auto* graphics = object->AddComponent<GraphicsManager>();
    Transform* root = &object->transform();

    graphics->SetBackgroundMainMenu(MainMenu<BackgroundMainMenu>(MenuKey::Background, root, *menus));

    // A main menu is made before its parts, because they need its transform as their parent.
    // Handing it to the graphics manager comes last, with its parts already in place.
    auto* init = MainMenu<InitMainMenu>(MenuKey::Init, root, *menus);
    init->SetLoadSubMenu(SubMenu<LoadMenu>("init/loading", &init->transform()));
    init->SetWaitForContinueInstructionSubMenu(
        SubMenu<WaitForContinueInstructionMenu>("init/touchToContinue", &init->transform()));
    graphics->SetInitMainMenu(init);

    auto* home = MainMenu<HomeMainMenu>(MenuKey::Home, root, *menus);
    // The match day tests start from this button, which they reach through the graphics manager
    // and not by id.
    home->SetBtnKickOff(Widget<w::Button>("home/kickOff", &home->transform()));
    home->SetBtnSettings(Widget<w::Button>("home/settings", &home->transform()));
    home->SetBtnExit(Widget<w::Button>("home/exit", &home->transform()));
    graphics->SetHomeMainMenu(home);

    auto* settings = MainMenu<SettingsMainMenu>(MenuKey::Settings, root, *menus);
    Transform* at = &settings->transform();
    // The group is on a node beside the toggles and not above them. That works because
    // GroupedToggle joins them to it explicitly; BindRow makes the other arrangement, with the
    // toggles under the group.
    auto* halves = Node("settings/halfLength", at)->AddComponent<w::ToggleGroup>();
    settings->btnHalfLengthThreeMins = GroupedToggle("settings/halfLength3", at, halves);
    settings->btnHalfLengthFourMins = GroupedToggle("settings/halfLength4", at, halves);
    settings->btnHalfLengthFiveMins = GroupedToggle("settings/halfLength5", at, halves);
    auto* levels = Node("settings/difficulty", at)->AddComponent<w::ToggleGroup>();
    settings->btnDifficultyEasy = GroupedToggle("settings/difficultyEasy", at, levels);
    settings->btnDifficultyNormal = GroupedToggle("settings/difficultyNormal", at, levels);
    settings->btnDifficultyHard = GroupedToggle("settings/difficultyHard", at, levels);
    // Radar, sound and replays are independent switches, so they join no group.
    settings->SetToggleRadar(Widget<w::Toggle>("settings/radar", at));
    settings->SetToggleSounds(Widget<w::Toggle>("settings/sound", at));
    settings->SetToggleReplays(Widget<w::Toggle>("settings/replays", at));
    settings->SetSliderMusicVolume(Widget<w::Slider>("settings/music", at));
    settings->SetSliderSoundVolume(Widget<w::Slider>("settings/effects", at));
    graphics->SetSettingsMainMenu(settings);

    // One back button, one continue button and one heading for all the screens that need them.
    // That is why a test presses the same continue button for teams, kits and match info.
    auto* utility = MainMenu<UtilityMainMenu>(MenuKey::Utility, root, *menus);
    utility->SetBtnBack(Widget<w::Button>("utility/back", &utility->transform()));
    utility->SetBtnContinue(Widget<w::Button>("utility/continue", &utility->transform()));
    utility->SetTxtHeading(Widget<w::Text>("utility/heading", &utility->transform()));
    graphics->SetUtilityMainMenu(utility);

    auto* prepare = MainMenu<PrepareForMatchMainMenu>(MenuKey::PrepareForMatch, root, *menus);
    prepare->_selectTeamSubMenu = SelectScreen("selectTeams", &prepare->transform());
    prepare->_selectKitsSubMenu = SelectScreen("selectKits", &prepare->transform());
    // A second level of menus: the pre-match menu holds the match info, settings and team
    // management screens. Each starts inactive and so does the menu round them, so a screen is
    // visible only when both are switched on. The ids start at "preMatch" and leave out the main
    // menu above.
    auto* preMatch = SubMenu<PreMatchSubMenu>("preMatch", &prepare->transform());
    auto* info = SubMenu<PreMatchMatchInfoSubMenu>("preMatch/info", &preMatch->transform());
    info->_btnMatchSettings = Widget<w::Button>("preMatch/info/matchSettings", &info->transform());
    info->_btnTeamManagement = Widget<w::Button>("preMatch/info/teamManagement", &info->transform());
    info->_txtHalfLength = Widget<w::Text>("preMatch/info/halfLength", &info->transform());
    info->_txtMatchDifficulty = Widget<w::Text>("preMatch/info/difficulty", &info->transform());
    info->_cpuTeamInfo._icon = Widget<w::Image>("preMatch/info/cpuIcon", &info->transform());
    info->_cpuTeamInfo._teamName = Widget<w::Text>("preMatch/info/cpuName", &info->transform());
    info->_userTeamInfo._icon = Widget<w::Image>("preMatch/info/userIcon", &info->transform());
    info->_userTeamInfo._teamName = Widget<w::Text>("preMatch/info/userName", &info->transform());
    preMatch->_preMatchMatchInfoSubMenu = info;
    auto* matchSettings = SubMenu<PreMatchMatchSettingsSubMenu>("preMatch/settings", &preMatch->transform());
    matchSettings->_toggleIsRadarOn = Widget<w::Toggle>("preMatch/settings/radar", &matchSettings->transform());
    // The three toggles of a row are named by position, not by value, so the same helper serves
    // difficulty and half length.
    BindRow(matchSettings->_difficultySettings, "preMatch/settings/difficulty", &matchSettings->transform());
    BindRow(matchSettings->_halfLengthSettings, "preMatch/settings/halfLength", &matchSettings->transform());
    preMatch->_preMatchMatchSettingsSubMenu = matchSettings;
    preMatch->_preMatchTeamManagementSubMenu = TeamManagementScreen("preMatch/teamManagement", &preMatch->transform());
    prepare->_preMatchSubMenu = preMatch;
    graphics->SetPrepareForMatchMainMenu(prepare);

    auto* gameOn = MainMenu<GameOnMainMenu>(MenuKey::GameOn, root, *menus);
    // The variable is pointed at another menu here; from this line on it is the parent for the
    // parts of the match menu and no longer for the settings.
    at = &gameOn->transform();
    // The match has its own loading and waiting screens, separate from those of the first
    // start-up. They differ in type and in id from "init/touchToContinue", and the touch that
    // starts play is awaited here.
    auto* matchInit = SubMenu<InitMenu>("gameOn/init", at);
    matchInit->_loadMenu = SubMenu<LoadMenu>("gameOn/init/loading", &matchInit->transform());
    matchInit->_waitForContinueToMatchOnInstructionMenu =
        SubMenu<WaitForContinueToMatchOnInstructionMenu>("gameOn/init/touchToPlay", &matchInit->transform());
    gameOn->_initMenu = matchInit;
    // Play, info, match over and normal time over are siblings under this menu, each with a root
    // of its own. They can be shown and hidden one by one while the menu round them stays on.
    auto* inPlay = SubMenu<MatchInPlayMainMenu>("gameOn/inPlay", at);
    auto* play = SubMenu<MatchPlayMenu>("gameOn/inPlay/play", &inPlay->transform());
    play->_btnPauseMatch = Widget<w::Button>("gameOn/inPlay/play/pause", &play->transform());
    play->_txtScores = Widget<w::Text>("gameOn/inPlay/play/score", &play->transform());
    play->_txtTime = Widget<w::Text>("gameOn/inPlay/play/time", &play->transform());
    // A bare node without a radar component, enough for the menu to have a root to switch.
    play->_radarRoot = Node("gameOn/inPlay/play/radar", &play->transform());
    inPlay->_matchPlayMenu = play;
    inPlay->_infoMenu = SubMenu<InfoMenu>("gameOn/inPlay/info", &inPlay->transform());
    inPlay->_infoMenu->_txtInfo = Widget<w::Text>("gameOn/inPlay/info/text", &inPlay->_infoMenu->transform());
    auto* over = SubMenu<MatchOverMenu>("gameOn/inPlay/matchOver", &inPlay->transform());
    over->_btnRestart = Widget<w::Button>("gameOn/inPlay/matchOver/restart", &over->transform());
    over->_btnQuit = Widget<w::Button>("gameOn/inPlay/matchOver/quit", &over->transform());
    over->_textInfo = Widget<w::Text>("gameOn/inPlay/matchOver/text", &over->transform());
    // Match over and half time share the table layout; the prefix keeps their ids apart.
    FillStatistics(over->_statistics, "gameOn/inPlay/matchOver/statistics", &over->transform());
    inPlay->_matchOverMenu = over;
    // Has a continue button that the match over menu lacks, because play can go on from here when
    // the scores are level.
    auto* normal = SubMenu<NormalTimeOverMenu>("gameOn/inPlay/normalTimeOver", &inPlay->transform());
    normal->_btnContinue = Widget<w::Button>("gameOn/inPlay/normalTimeOver/continue", &normal->transform());
    normal->_btnRestart = Widget<w::Button>("gameOn/inPlay/normalTimeOver/restart", &normal->transform());
    normal->_btnQuit = Widget<w::Button>("gameOn/inPlay/normalTimeOver/quit", &normal->transform());
    normal->_txtInfo = Widget<w::Text>("gameOn/inPlay/normalTimeOver/text", &normal->transform());
    inPlay->_normalTimeOverMenu = normal;
    gameOn->_matchInPlayMainMenu = inPlay;
    // The pause has two screens, its info card and team management. Both are made under the pause
    // menu, so hiding that menu hides whichever of them is open.
    auto* paused = SubMenu<MatchPausedMenu>("gameOn/paused", at);
    auto* pausedInfo = SubMenu<MatchPausedInfoMenu>("gameOn/paused/info", &paused->transform());
    pausedInfo->_btnResume = Widget<w::Button>("gameOn/paused/info/resume", &pausedInfo->transform());
    pausedInfo->_btnRestart = Widget<w::Button>("gameOn/paused/info/restart", &pausedInfo->transform());
    pausedInfo->_btnQuit = Widget<w::Button>("gameOn/paused/info/quit", &pausedInfo->transform());
    pausedInfo->_btnTeamManagement = Widget<w::Button>("gameOn/paused/info/teamManagement", &pausedInfo->transform());
    pausedInfo->_txtInfo = Widget<w::Text>("gameOn/paused/info/text", &pausedInfo->transform());
    paused->_matchPausedInfoMenu = pausedInfo;
    paused->_teamManagementMenu = TeamManagementScreen("gameOn/paused/teamManagement", &paused->transform());
    gameOn->_matchPausedMenu = paused;
    auto* halfTime = SubMenu<HalfTimeMainMenu>("gameOn/halfTime", at);
    // Offers continue, restart and team management but, unlike the pause card, no quit button.
    auto* halfInfo = SubMenu<HalfTimeInfoMenu>("gameOn/halfTime/info", &halfTime->transform());
    halfInfo->_btnContinueToSecondHalf = Widget<w::Button>("gameOn/halfTime/info/continue", &halfInfo->transform());
    halfInfo->_btnRestart = Widget<w::Button>("gameOn/halfTime/info/restart", &halfInfo->transform());
    halfInfo->_btnTeamManagement = Widget<w::Button>("gameOn/halfTime/info/teamManagement", &halfInfo->transform());
    halfInfo->_txtInfo = Widget<w::Text>("gameOn/halfTime/info/text", &halfInfo->transform());
    FillStatistics(halfInfo->_statistics, "gameOn/halfTime/info/statistics", &halfInfo->transform());
    halfTime->_halfTimeInfoMenu = halfInfo;
    // The user's card here is the one behind the half-time formation change. The tests edit the
    // team record directly and use this screen only to open and close it.
    halfTime->_halfTimeTeamManagementMenu = TeamManagementScreen("gameOn/halfTime/teamManagement", &halfTime->transform());
    gameOn->_halfTimeMainMenu = halfTime;
    graphics->SetGameOnMainMenu(gameOn);

    auto* exit = MainMenu<ExitMainMenu>(MenuKey::Exit, root, *menus);
    exit->SetBtnCancelQuit(Widget<w::Button>("exit/cancel", &exit->transform()));
    exit->SetBtnConfirmQuit(Widget<w::Button>("exit/confirm", &exit->transform()));
    graphics->SetExitMainMenu(exit);

    // Must stay last: a menu added after this line would be wired while the tree is already
    // active.
    object->SetActive(true);
}

} // namespace frontendtest
