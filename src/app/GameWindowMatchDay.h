#pragma once
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/matchday/MatchDaySetup.h"
#include "game/matchday/MatchStatistics.h"

class MatchHud;
class MatchManager;
struct GameData;

namespace app {

// The match day of a window started straight in the match (--scene GameOnScene): the default teams
// in their first kits, the user's on the home side (or nobody's when spectating). It stands in for
// the front end: it stores the kit choices before the scene loads, sets the match up once the scene
// has run its first frame, and gives the touch that starts play at once. At half time and at the end
// of normal time it shows the match's text and goes on at the next touch, key or click (by itself
// when spectating); at full time it shows the result. At half time (when the user plays) and at full
// time the display shows the match figures until play goes on.
class GameWindowMatchDay {
public:
    GameWindowMatchDay(MatchHud& hud, bool spectate);
    ~GameWindowMatchDay();
    GameWindowMatchDay(const GameWindowMatchDay&) = delete;
    GameWindowMatchDay& operator=(const GameWindowMatchDay&) = delete;

    const MatchDayChoices& choices() const { return _choices; }
    // The running match's figures; null before Begin.
    const MatchStatistics* statistics() const { return _statistics.get(); }

    // What the kit screens would have stored for the players' shirt tints, read when the players
    // are made: call before the match scene loads.
    void StoreKitChoices(const GameData& data) const;
    // After the scene's first frame. Throws MatchDayError for tables that cannot make the match.
    void Begin(const GameData& data);
    // After every frame: the answers the user (or, spectating, the game) gives.
    void AfterFrame();

private:
    void WaitingForTouch() { _touchPending = true; }
    void HalfTime(std::string text);
    void NormalTimeOver(std::string text);
    void MatchOver(std::string text);
    // The figures in the display's panel, while the match stands still.
    void ShowStatistics();
    void StopListening();
    static bool UserTouched();

    MatchHud& _hud;
    bool _spectate;
    MatchDayChoices _choices;
    engine::Ref<MatchManager> _manager;
    std::unique_ptr<MatchStatistics> _statistics;
    bool _touchPending = false;
    bool _secondHalfPending = false;
    bool _extraTimePending = false;
};

} // namespace app
