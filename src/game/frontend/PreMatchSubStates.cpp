/*
 * Drives the three pre-match screens: match info, match settings and team management. Match info
 * is the hub: its buttons switch the pre-match machine to the other two, whose back action returns
 * to the previous state. They share the match-day objects on the game manager, which
 * PreMatch::Enter must have filled first. Each Enter refills its screen from those objects, so a
 * change made on one shows on the next.
 */
#include "game/frontend/PreMatchSubStates.h"

#include <string>

#include "common/EnumNames.h"
#include "engine/ui/Toggle.h"
#include "fsm/IFSM.h"
#include "game/GameManager.h"
#include "game/frontend/FrontEnd.h"
#include "ui/MenuTexts.h"
#include "game/frontend/PrepareForMatchMainState.h"
#include "game/frontend/TeamManagementScreen.h"
#include "game/gameon/GameOnMainState.h"
#include "ui/GraphicsManager.h"
#include "ui/PrepareForMatchMainMenu.h"

namespace frontend {
namespace {

PreMatchSubMenu& PreMatchMenu() { return *Graphics().PrepareForMatchMainMenu()->PreMatchSubMenu(); }

// The match settings screen's toggles, first to third, and what each stands for.
constexpr MatchDifficultyEnum kDifficulties[] = {MatchDifficultyEnum::Easy, MatchDifficultyEnum::Normal,
                                                 MatchDifficultyEnum::Hard};
// Enter finds the toggle to light by comparing with ==, which works because these values are exact
// as floats. A stored length of 4.5 would light none of the three.
constexpr float kHalfLengths[] = {3.0f, 4.0f, 5.0f};

// Turns a position into a toggle, in the same order as the two tables above. The position is not
// checked, so callers must keep n between 0 and 2.
engine::ui::Toggle* NthToggle(const SettingsInfo& row, int n) {
    engine::ui::Toggle* const toggles[] = {row.BtnFirst(), row.BtnSecond(), row.BtnThird()};
    return toggles[n];
}

// "4" for four minutes, "4.5" should a table ever hold one.
std::string MinutesText(float minutes) {
    // std::to_string writes six decimals: 4 gives "4.000000", trimmed to "4." and then "4", while
    // 4.5 gives "4.500000" and then "4.5". For 10 the trimming stops at the point, so the zero
    // before it stays.
    std::string text = std::to_string(minutes);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// A sub-screen's back button: the click, then back to the screen it came from.
std::function<void()> BackTo(GameManager& manager, IFSM* machine) {
    // The handler keeps plain pointers, so the manager and the machine must both outlive it.
    return [owner = &manager, machine] {
        owner->OnButtonClicked();
        machine->GoToPreviousState();
    };
}

} // namespace

void PreMatchMatchInfo::Initialize() {
    BState::Initialize();
    GameManager& manager = ManagerOf(*this);
    PreMatchMatchInfoSubMenu& info = *PreMatchMenu().PreMatchMatchInfoSubMenu();
    IFSM* preMatch = Machine();
    OnClick(manager, info.BtnMatchSettings(), [preMatch] { preMatch->ChangeState<PreMatchMatchSettings>(); });
    OnClick(manager, info.BtnTeamManagement(), [preMatch] { preMatch->ChangeState<PreMatchTeamManagement>(); });
}

void PreMatchMatchInfo::Enter() {
    BState::Enter();
    GameManager& manager = ManagerOf(*this);
    IFSM* top = SuperMachine();
    // The kits screen is a sibling of PreMatch, one level above this state's machine, so the way
    // back must be asked of the prepare machine. The way on leaves that machine too and goes
    // through the top one.
    IFSM* prepare = top->GetState<PrepareForMatchMainState>();
    manager.InitializeUtilityMenu(
        true, true, Heading(ui::texts::kHeadingPreMatch),
        [owner = &manager, prepare] {
            owner->OnButtonClicked();
            prepare->ChangeState<SelectTeamsKits>();
        },
        [owner = &manager, top] {
            owner->OnButtonClicked();
            top->ChangeState<gameon::GameOnMainState>();
        });
    const MatchSettingsDto& settings = *manager.MatchDayMatchSettings;
    PreMatchMatchInfoSubMenu& info = *PreMatchMenu().PreMatchMatchInfoSubMenu();
    info.Init(MinutesText(settings.HalfLength()), std::string(EnumName(settings.MatchDifficulty())),
              *manager.CpuTeamMatchDayTeam, *manager.UserTeamMatchDayTeam);
    info.Show();
}

void PreMatchMatchInfo::Exit() {
    BState::Exit();
    PreMatchMenu().PreMatchMatchInfoSubMenu()->Hide();
}

void PreMatchMatchSettings::Initialize() {
    BState::Initialize();
    GameManager& manager = ManagerOf(*this);
    PreMatchMatchSettingsSubMenu& menu = *PreMatchMenu().PreMatchMatchSettingsSubMenu();
    // The handlers look up MatchDayMatchSettings through the manager on every change, because
    // PreMatch::Enter puts a new object there each time. A pointer to the settings taken here
    // would go stale.
    GameManager* owner = &manager;
    for (int n = 0; n < 3; ++n) {
        OnSwitchedOn(manager, NthToggle(menu.DifficultySettings(), n),
                     [owner, value = kDifficulties[n]] { owner->MatchDayMatchSettings->SetMatchDifficulty(value); });
        OnSwitchedOn(manager, NthToggle(menu.HalfLengthSettings(), n),
                     [owner, value = kHalfLengths[n]] { owner->MatchDayMatchSettings->SetHalfLength(value); });
    }
    // Uses the plain listener instead of OnSwitchedOn, as switching the radar off has to be stored
    // as well.
    menu.ToggleIsRadarOn()->onValueChanged.AddListener(
        [owner](bool isOn) { owner->MatchDayMatchSettings->SetIsRadarOn(isOn); });
}

void PreMatchMatchSettings::Enter() {
    BState::Enter();
    GameManager& manager = ManagerOf(*this);
    PreMatchMatchSettingsSubMenu& menu = *PreMatchMenu().PreMatchMatchSettingsSubMenu();
    const MatchSettingsDto& settings = *manager.MatchDayMatchSettings;
    for (int n = 0; n < 3; ++n) {
        // Set without notifying, or lighting the toggles would run the handlers from Initialize,
        // with their click and their write to the settings.
        NthToggle(menu.DifficultySettings(), n)->SetIsOnWithoutNotify(settings.MatchDifficulty() == kDifficulties[n]);
        NthToggle(menu.HalfLengthSettings(), n)->SetIsOnWithoutNotify(settings.HalfLength() == kHalfLengths[n]);
    }
    menu.ToggleIsRadarOn()->SetIsOnWithoutNotify(settings.IsRadarOn());
    // The false flag and the empty last action go together: this screen leads back but not on.
    manager.InitializeUtilityMenu(true, false, Heading(ui::texts::kHeadingMatchSettings), BackTo(manager, Machine()), {});
    menu.Show();
}

void PreMatchMatchSettings::Exit() {
    BState::Exit();
    PreMatchMenu().PreMatchMatchSettingsSubMenu()->Hide();
}

void PreMatchTeamManagement::Enter() {
    BState::Enter();
    GameManager& manager = ManagerOf(*this);
    manager.InitializeUtilityMenu(true, false, Heading(ui::texts::kHeadingTeamManagement), BackTo(manager, Machine()), {});
    PreMatchTeamManagementSubMenu& screen = *PreMatchMenu().PreMatchTeamManagementSubMenu();
    // Filled before it is shown, from the team records as they stand now, so earlier edits appear.
    TeamManagementScreen::Fill(screen, manager);
    screen.Show();
}

void PreMatchTeamManagement::Exit() {
    BState::Exit();
    PreMatchMenu().PreMatchTeamManagementSubMenu()->Hide();
}

} // namespace frontend
