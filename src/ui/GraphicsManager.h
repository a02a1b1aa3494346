/*
 * Acts as a shared directory of menus: whoever creates a main menu hands its pointer to the
 * matching setter, and other code reads it back through the getter. The menu manager is the
 * exception, with no setter, because Awake finds it. All pointers start null, so a getter read
 * before its setter or before Awake gives null. The class declares no destructor and deletes none
 * of the menus.
 */
#pragma once
#include "common/Singleton.h"

// Declarations are enough here because the class holds pointers only; code that calls into a menu
// must include that menu's own header.
class BackgroundMainMenu;
class ExitMainMenu;
class GameOnMainMenu;
class HomeMainMenu;
class InitMainMenu;
class MenuManager;
class PrepareForMatchMainMenu;
class SettingsMainMenu;
class UtilityMainMenu;

// The one place the game's states find the menus: a reference to each of the eight main menus and the
// menu manager on the same object (looked up on creation).
class GraphicsManager : public Singleton<GraphicsManager> {
public:
    // Fills the menu manager pointer, so the manager has to be on the object by then.
    void Awake() override;

    ::BackgroundMainMenu* BackgroundMainMenu() const { return _backgroundMainMenu; }
    // The leading :: names the global class; inside this class the bare name means the getter.
    void SetBackgroundMainMenu(::BackgroundMainMenu* m) { _backgroundMainMenu = m; }
    ::ExitMainMenu* ExitMainMenu() const { return _exitMainMenu; }
    void SetExitMainMenu(::ExitMainMenu* m) { _exitMainMenu = m; }
    ::GameOnMainMenu* GameOnMainMenu() const { return _gameOnMainMenu; }
    void SetGameOnMainMenu(::GameOnMainMenu* m) { _gameOnMainMenu = m; }
    ::HomeMainMenu* HomeMainMenu() const { return _homeMainMenu; }
    void SetHomeMainMenu(::HomeMainMenu* m) { _homeMainMenu = m; }
    ::InitMainMenu* InitMainMenu() const { return _initMainMenu; }
    void SetInitMainMenu(::InitMainMenu* m) { _initMainMenu = m; }
    ::PrepareForMatchMainMenu* PrepareForMatchMainMenu() const { return _prepareForMatchMainMenu; }
    void SetPrepareForMatchMainMenu(::PrepareForMatchMainMenu* m) { _prepareForMatchMainMenu = m; }
    ::SettingsMainMenu* SettingsMainMenu() const { return _settingsMainMenu; }
    void SetSettingsMainMenu(::SettingsMainMenu* m) { _settingsMainMenu = m; }
    ::UtilityMainMenu* UtilityMainMenu() const { return _utilityMainMenu; }
    void SetUtilityMainMenu(::UtilityMainMenu* m) { _utilityMainMenu = m; }
    ::MenuManager* MenuManager() const { return _menuManager; }

private:
    ::BackgroundMainMenu* _backgroundMainMenu = nullptr;
    ::ExitMainMenu* _exitMainMenu = nullptr;
    ::GameOnMainMenu* _gameOnMainMenu = nullptr;
    ::HomeMainMenu* _homeMainMenu = nullptr;
    ::InitMainMenu* _initMainMenu = nullptr;
    ::PrepareForMatchMainMenu* _prepareForMatchMainMenu = nullptr;
    ::SettingsMainMenu* _settingsMainMenu = nullptr;
    ::UtilityMainMenu* _utilityMainMenu = nullptr;
    ::MenuManager* _menuManager = nullptr;
};
