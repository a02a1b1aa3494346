/*
 * Exercises the lookup of menus by integer key, showing and hiding them, and adding panels under
 * fresh keys. Each test gets its own harness and reaches the manager through the graphics object.
 * Tests that expect messages swap the log sink for a local recorder and put the old one back
 * before checking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "support/MenuHarness.h"
#include "ui/GraphicsManager.h"
#include "ui/MenuKey.h"
#include "ui/MenuManager.h"

namespace {

class MenuManagerTest : public ::testing::Test {
protected:
    menutest::MenuHarness harness;
    MenuManager& manager() { return *harness.Graphics().MenuManager(); }
};

TEST_F(MenuManagerTest, EveryMainMenuIsListedUnderItsKeyAndStartsHidden) {
    // Menu keys are the enum's values counted from 0, so the loop relies on MenuKey having no
    // gaps.
    for (int key = 0; key < static_cast<int>(EnumValueCount<MenuKey>()); ++key) {
        engine::GameObject* root = manager().GetMenu(key);
        ASSERT_NE(root, nullptr) << EnumName(static_cast<MenuKey>(key));
        EXPECT_FALSE(root->activeSelf()) << root->name;
    }
}

TEST_F(MenuManagerTest, EnablingAMenuAlreadyShownMovesItAboveItsSiblingsAgain) {
    manager().EnableMenu(ToKey(MenuKey::Home));
    manager().EnableMenu(ToKey(MenuKey::Settings));
    engine::GameObject* home = manager().GetMenu(ToKey(MenuKey::Home));
    const auto& siblings = home->transform().parent()->children();
    // Settings has to be on top at this point, or the last check would pass without Home being
    // raised.
    ASSERT_NE(siblings.back(), &home->transform());
    manager().EnableMenu(ToKey(MenuKey::Home));
    EXPECT_EQ(siblings.back(), &home->transform());
    EXPECT_TRUE(home->activeSelf());
}

TEST_F(MenuManagerTest, AMissingKeyIsLoggedInRedAndOtherwiseIgnored) {
    std::vector<std::string> said;
    // The sink writes to a local vector by reference, so the previous sink must be restored before
    // the test ends.
    const auto previous = engine::Debug::SetSink([&](engine::LogKind, const std::string& m) { said.push_back(m); });
    EXPECT_EQ(manager().GetMenu(42), nullptr);
    manager().EnableMenu(42);
    manager().DisableMenu(42);
    engine::Debug::SetSink(previous);
    // The lookup, the enable and the disable each log one message.
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said[0], "<color=red>Error::cannot retrieve the menu with id '42'.\nCheck if the menu exists</color>");
    for (int key = 0; key < static_cast<int>(EnumValueCount<MenuKey>()); ++key)
        EXPECT_FALSE(manager().GetMenu(key)->activeSelf());
}

TEST_F(MenuManagerTest, EnableAllAndDisableAllCoverEveryMenu) {
    manager().EnableAllMenus();
    for (const auto& [key, root] : manager().menus) EXPECT_TRUE(root->activeSelf()) << key;
    manager().DisableAllMenus();
    for (const auto& [key, root] : manager().menus) EXPECT_FALSE(root->activeSelf()) << key;
}

TEST_F(MenuManagerTest, AnAddedPanelTakesAKeyNoListedMenuUses) {
    const std::size_t before = manager().listMenus.size();
    const int key = manager().AddPanel();
    EXPECT_GE(key, 1);
    EXPECT_LE(key, 999);
    ASSERT_EQ(manager().listMenus.size(), before + 1);
    int uses = 0;
    // The comparison adds 1 for each match, so a key shared with another menu would give 2.
    for (const Menu& menu : manager().listMenus) uses += menu.key == key;
    EXPECT_EQ(uses, 1);
}

TEST_F(MenuManagerTest, AddingAPanelWhenEveryKeyIsTakenAddsNothingInsteadOfSearchingForever) {
    // Takes the whole panel range, so that no free key is left to find.
    for (int key = MenuManager::kFirstPanelKey; key <= MenuManager::kLastPanelKey; ++key)
        manager().listMenus.emplace_back(key);
    const std::size_t before = manager().listMenus.size();
    std::vector<std::string> warned;
    const auto previous = engine::Debug::SetSink([&](engine::LogKind, const std::string& m) { warned.push_back(m); });
    // 0 stands for no panel; it lies outside the 1 to 999 that an added panel can get.
    EXPECT_EQ(manager().AddPanel(), 0);
    engine::Debug::SetSink(previous);
    EXPECT_EQ(manager().listMenus.size(), before);
    EXPECT_EQ(warned.size(), 1u);
}

} // namespace
