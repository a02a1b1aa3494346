#pragma once
#include <string>

namespace engine {
class GameObject;
}
class GameOnMainMenu;
class IFSM;
class IState;
class MatchManager;
class StatisticsTable;

// What the match day's states share: the match scene's manager, the match-day menus, and the three
// ways out of a frozen screen (restart, quit home, quit from the final whistle).
namespace gameon {

// The match scene's match manager; std::logic_error when the loaded scene has none.
MatchManager& Match();
GameOnMainMenu& GameOnMenu();
// The machine of GameOnMainState, through which match-day states hand over to each other.
IFSM& GameOnMachine(const IState& state);

// The preference key holding the current score line for the national screens.
inline constexpr const char* ScoreLineKey = "skor1";
inline constexpr const char* StartingScoreLine = "0 - 0";

// Time runs again and the match day starts afresh: the match scene is loaded again and the teams are
// rebuilt from the (possibly edited) team records.
void Restart(const IState& state);
// Time runs again and the front end's home screen comes back in place of the match scene.
void QuitToHome(const IState& state);
// After the final whistle (or at the end of normal time): the country selection when the game has
// it, else home.
void QuitAfterMatch(const IState& state);

// The user's formation and tactics, as the team-management screen left them, taken into the running
// match's home team (on leaving that screen during a stoppage).
void ApplyTeamManagement(const IState& state);

// The match's figures so far, shown on a half-time or full-time card (away side first, as the score line).
void ShowStatistics(const IState& state, StatisticsTable& table);

// The on-screen stick and buttons, kept across loads by the window (none headless or spectating):
// shown only while the match is in play.
engine::GameObject* MatchControls();
void ShowMatchControls(bool shown);

} // namespace gameon
