/*
 * Tests the team management screen, where the user and the computer each have a widget with
 * formation, squad and tactics tabs. The fixture opens the screen before each test, and most tests
 * then call Init again with their own handlers, leaving the ones they do not need empty. Some
 * tests press toggles by id through the harness, while others invoke listeners or set toggles
 * directly. Team data comes from the harness, and the formations come from a shared manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/Formation.h"
#include "game/data/FormationManager.h"
#include "game/data/TeamDto.h"
#include "support/MenuHarness.h"
#include "ui/GraphicsManager.h"
#include "ui/MenuKey.h"
#include "ui/MenuManager.h"
#include "ui/PrepareForMatchMainMenu.h"
#include "ui/TeamManagementWidget.h"

namespace {

class TeamManagementTest : public ::testing::Test {
protected:
    void SetUp() override { harness.Show("teamManagement"); }

    PreMatchTeamManagementSubMenu& screen() {
        return *harness.Graphics().PrepareForMatchMainMenu()->PreMatchSubMenu()->PreMatchTeamManagementSubMenu();
    }
    TeamManagementWidget& user() { return *screen().UserTeamManagementWidget(); }
    TeamManagementWidget& cpu() { return *screen().CpuTeamManagementWidget(); }
    TeamDto& userTeam() { return *harness.Data().teams[0]; }
    std::vector<Formation*> formations() { return FormationManager::Instance()->Formations(); }

    // Counts the items whose toggle is on; a formation list in good order gives 1.
    int ItemsOn(const std::vector<FormationItem001*>& items) {
        int on = 0;
        for (FormationItem001* item : items) on += item->ItemToggle()->isOn();
        return on;
    }

    menutest::MenuHarness harness;
};

TEST_F(TeamManagementTest, TheFormationTabHasOneItemPerFormationWithTheTeamsOneOn) {
    ASSERT_EQ(formations().size(), 4u);
    // The formation is set before Init, which reads it to decide which item is on.
    userTeam().SetFormationType(FormationTypeEnum::FourThreeThree);
    // The second round shows that a refill replaces the items: appending them would give 8.
    for (int refresh = 0; refresh < 2; ++refresh) {
        user().Init(userTeam(), formations(), {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
        const std::vector<FormationItem001*> items = user().FormationManagementWidget()->Items();
        ASSERT_EQ(items.size(), 4u) << "after refresh " << refresh;
        EXPECT_EQ(ItemsOn(items), 1);
        // Checks both directions: the team's formation is on, and each other one is off.
        for (FormationItem001* item : items)
            EXPECT_EQ(item->ItemToggle()->isOn(), item->FormationId()->text == "FourThreeThree");
    }
    EXPECT_EQ(user().FormationManagementWidget()->CurrFormationNameText()->text, "4-3-3");
    EXPECT_EQ(user().FormationManagementWidget()->CurrFormationIcon()->sprite, "Formation433");
}

TEST_F(TeamManagementTest, PickingAFormationByTapPassesItsTypeName) {
    std::vector<std::string> picked;
    user().Init(userTeam(), formations(), [&](const std::string& id) { picked.push_back(id); }, {}, {}, {}, {}, {}, {},
                {}, {}, {});
    user().FormationRoot()->SetActive(true);
    harness.Step();
    const std::vector<FormationItem001*> items = user().FormationManagementWidget()->Items();
    ASSERT_EQ(items.size(), 4u);
    // The press names the toggle by its id, so it takes the same route as a tap rather than
    // calling the handler.
    harness.Press(items[1]->ItemToggle()->id);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], items[1]->FormationId()->text);
    // The items are read again, and the group must still have exactly one on after the tap.
    EXPECT_EQ(ItemsOn(user().FormationManagementWidget()->Items()), 1);
}

TEST_F(TeamManagementTest, AHandlerThatRefillsTheCardAsItsStateDoesLeavesOneItemPerFormation) {
    std::vector<std::string> picked;
    // The handler has to be a named std::function because it passes itself to Init again. It
    // captures itself by reference, so it must stay alive for as long as the widget may call it.
    std::function<void(const std::string&)> pick = [&](const std::string& id) {
        picked.push_back(id);
        userTeam().SetFormationType(*EnumFromName<FormationTypeEnum>(id));
        // This rebuilds the list while the pressed item's own callback is still running, so
        // neither the toggle's event nor the id may depend on the old item staying alive.
        user().Init(userTeam(), formations(), pick, {}, {}, {}, {}, {}, {}, {}, {}, {});
        // The id is still readable after the list it came from was refilled.
        picked.push_back(id);
    };
    user().Init(userTeam(), formations(), pick, {}, {}, {}, {}, {}, {}, {}, {}, {});
    user().FormationRoot()->SetActive(true);
    harness.Step();
    // The second press acts on a list that was rebuilt by the first, which shows that the new
    // items are wired up and keep their paths.
    for (const char* id : {"item2", "item3"}) {
        harness.Press("prepare/preMatch/teamManagement/user/formation/items/" + std::string(id) + "/toggle");
        // Pointers taken before the press would belong to the replaced items, so the list is
        // fetched anew each time.
        const std::vector<FormationItem001*> items = user().FormationManagementWidget()->Items();
        ASSERT_EQ(items.size(), 4u);
        EXPECT_EQ(ItemsOn(items), 1);
    }
    // Each press records its id twice, once before and once after the refill, so two presses give
    // four entries: 0 and 1 from item2, 2 and 3 from item3.
    ASSERT_EQ(picked.size(), 4u);
    EXPECT_EQ(picked[0], "FourThreeThree");
    EXPECT_EQ(picked[1], "FourThreeThree");
    EXPECT_EQ(picked[2], "FourOneTwoOneTwo");
    EXPECT_EQ(userTeam().FormationType(), FormationTypeEnum::FourOneTwoOneTwo);
    EXPECT_EQ(user().FormationManagementWidget()->CurrFormationNameText()->text, "4-1-2-1-2");
}

TEST_F(TeamManagementTest, TheUsersTabsAndTacticButtonsCallTheirHandlers) {
    std::vector<std::string> calls;
    // Makes a handler that records one label. The label is captured by value because the parameter
    // is gone by the time the handler runs, while the list is shared by reference.
    const auto note = [&](const char* what) { return [&calls, what] { calls.emplace_back(what); }; };
    user().DisableChildren();
    // The handlers are told apart by position alone: the formation pick, three tabs, next attack
    // and defence, previous attack and defence, an empty one, then swap. The labels would reveal
    // two that were exchanged.
    user().Init(userTeam(), formations(), {}, note("formation tab"), note("squad tab"), note("tactics tab"),
                note("next attack"), note("next defence"), note("prev attack"), note("prev defence"), {},
                note("swap"));
    user().TglTactics()->SetIsOn(true);
    user().TglSquad()->SetIsOn(true); // switches tactics off: no call for that
    user().TacticsManagementWidget()->AttackTacticSetting()->BtnNextButton()->onClick.Invoke();
    user().TacticsManagementWidget()->DefenceTacticSetting()->BtnPrevButton()->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"tactics tab", "squad tab", "next attack", "prev defence"}));
    // The swap button stays hidden even though a swap handler was passed in.
    EXPECT_FALSE(user().SquadManagementWidget()->SwapButton()->gameObject().activeSelf());
}

TEST_F(TeamManagementTest, TheComputersWidgetDoesNothingOnItsButtons) {
    TeamDto& team = *harness.Data().teams[1];
    // The values are taken before anything is touched, to compare with at the end.
    const auto formation = team.FormationType();
    const auto attack = team.AttackType();
    cpu().Init(team, formations(), {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
    cpu().TglTactics()->SetIsOn(true);
    harness.Step();
    for (TacticSetting* setting : {cpu().TacticsManagementWidget()->AttackTacticSetting(),
                                   cpu().TacticsManagementWidget()->DefenceTacticSetting()}) {
        // An empty handler must leave no listener at all, not one that does nothing.
        EXPECT_EQ(setting->BtnNextButton()->onClick.Count(), 0u);
        EXPECT_EQ(setting->BtnPrevButton()->onClick.Count(), 0u);
    }
    // Switching on each formation in turn would change the team if any of these toggles were wired
    // to it.
    for (FormationItem001* item : cpu().FormationManagementWidget()->Items())
        item->ItemToggle()->SetIsOn(true);
    EXPECT_EQ(team.FormationType(), formation);
    EXPECT_EQ(team.AttackType(), attack);
    EXPECT_TRUE(cpu().TglTactics()->isOn());
}

TEST_F(TeamManagementTest, TheSquadTabListsTheElevenAndTheSubstitutesReadOnly) {
    const TeamDto& team = userTeam();
    SquadManagementWidget& squad = *user().SquadManagementWidget();
    const std::vector<PlayerItem002*> eleven = squad.FirstElevenItems();
    const std::vector<PlayerItem002*> subs = squad.SubstituteItems();
    ASSERT_EQ(eleven.size(), 11u);
    // The two lists together must account for the whole squad, with no player left out or listed
    // twice over.
    ASSERT_EQ(eleven.size() + subs.size(), team.Players().size());
    EXPECT_EQ(eleven[0]->KitNumber()->text, team.Players()[0]->KitNumber());
    EXPECT_EQ(eleven[0]->Role()->text, "GK");
    // The name only has to contain the last name, so the row may show more than that.
    EXPECT_NE(eleven[0]->Name()->text.find(team.Players()[0]->Lastname()), std::string::npos);
    for (PlayerItem002* row : eleven) EXPECT_FALSE(row->Button()->interactable);
    EXPECT_FALSE(squad.SwapButton()->gameObject().activeSelf());
    // Filling the tab again replaces the rows.
    squad.InitSquadPlayersList(team);
    // Rows added to the old ones would make 22.
    EXPECT_EQ(squad.FirstElevenItems().size(), 11u);
}

} // namespace
