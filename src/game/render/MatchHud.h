#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/matchday/StatisticsPanelRows.h"

namespace engine {
class Renderer;
}
class MatchManager;
class MatchSceneView;
class TouchControls;
struct ReplayFrame;

// The heads-up display over the match, drawn with the immediate-mode overlay: the score line and the
// clock, the match's broadcast messages ("Kick Off", a goal, a restart) while the match shows them,
// the radar of both teams and the ball when it is on (top, beside the score), a tag by the user's side, the labels over the players (names, the marker
// of the player in control, the recovery meter), the on-screen stick and buttons where their input
// components listen, and a prompt the match day may put up ("touch to continue").
class MatchHud {
public:
    MatchHud() = default;
    ~MatchHud();
    MatchHud(const MatchHud&) = delete;
    MatchHud& operator=(const MatchHud&) = delete;

    // Listens to this match manager's broadcast messages (and stops listening to the previous one).
    void Watch(MatchManager* manager);

    void Draw(const engine::Renderer& renderer, const MatchSceneView& view, const TouchControls* controls);
    // During a replay: the score line and the clock as they stood in the frame shown, and nothing else
    // of the live match (its labels, radar, messages and controls belong to the match standing still).
    void DrawReplay(const MatchSceneView& view, const ReplayFrame& frame);

    // When the front end's menus show the match (their score strip, broadcasts, pause and half-time
    // cards), the display draws only what lies on the pitch: the players' labels and the radar, and
    // those only while `matchInPlay` says the match is being played. Null hands everything back.
    void LeaveTheMatchToMenus(std::function<bool()> matchInPlay) { _matchInPlay = std::move(matchInPlay); }

    bool radarOn() const { return _radarOn; }
    void SetRadarOn(bool on) { _radarOn = on; }
    const std::string& prompt() const { return _prompt; }
    void SetPrompt(std::string text) { _prompt = std::move(text); }
    // The match figures shown in a panel while the match stands still (half time, full time), under
    // a heading of the two sides' short names; no rows, no panel.
    void SetStatistics(std::vector<StatisticsPanelRow> rows, std::string awayName, std::string homeName);
    const std::vector<StatisticsPanelRow>& statistics() const { return _statistics; }
    // The message being broadcast now; empty between broadcasts.
    const std::string& broadcastMessage() const { return _message; }

    // Where a point of the pitch shows on the radar, as a share of the radar's width and height from
    // its top-left corner: the radar is the pitch as the camera sees it, the far touch line at the
    // top and the home goal on the left. Points beyond the lines are kept on its edge.
    static engine::Vec2 RadarPoint(const engine::Vec3& world);

    // Where the radar stands on a screen of `display` overlay points: at the top, beside the score
    // panel (which ends at `scorePanelRight`), so the near touch line stays clear. Corners in overlay
    // points from the top left.
    struct RadarArea {
        engine::Vec2 topLeft;
        engine::Vec2 bottomRight;
    };
    static RadarArea RadarAreaFor(engine::Vec2 display, float scorePanelRight);
    // The radar's size factor: the ui's layout scale, so the radar grows with the screen as the menus do.
    static float RadarScale(engine::Vec2 display);

private:
    void BroadcastStarted(std::string message) { _message = std::move(message); }
    void BroadcastFinished() { _message.clear(); }
    void StopWatching();

    void DrawScore(const MatchSceneView& view);
    void DrawScore(const MatchManager& manager, int homeGoals, int awayGoals, int minutes, int seconds);
    void DrawBroadcast() const;
    void DrawRadar(const MatchSceneView& view) const;
    void DrawLabels(const engine::Renderer& renderer, const MatchSceneView& view) const;
    void DrawControls(const TouchControls& controls) const;
    void DrawPrompt() const;
    void DrawStatistics() const;

    engine::Ref<MatchManager> _watched;
    std::string _message;
    std::string _prompt;
    std::vector<StatisticsPanelRow> _statistics;
    std::string _statisticsAwayName, _statisticsHomeName;
    bool _radarOn = true;
    std::function<bool()> _matchInPlay;
    int _shownHomeGoals = -1, _shownAwayGoals = -1;
    const void* _shownHomeData = nullptr;
    const void* _shownAwayData = nullptr;
    std::string _scoreText;
    // Where the score panel drawn last ends, for the radar beside it.
    float _scorePanelRight = 0.0f;
};
