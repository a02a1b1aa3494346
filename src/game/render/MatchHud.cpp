/*
 * Paints the flat layer over the match on ImGui's background draw list, which lies beneath any
 * ImGui window. Draw works in one of two modes, the full display or only the labels, radar and
 * controls when menus own the rest. Broadcast text does not come through Draw: the watched
 * manager's events set and clear it between frames. The score panel leaves its right edge in a
 * member that the radar reads to place itself, so the score goes first. Shapes added later cover
 * earlier ones, which makes the call order the stacking order.
 */
#include "game/render/MatchHud.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "engine/input/VirtualButton.h"
#include "engine/input/VirtualStick.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImGuiLayer.h"
#include "engine/ui/Layout.h"
#include "game/data/InGameKitDto.h"
#include "game/data/InGameTeamDto.h"
#include "game/render/HudText.h"
#include "game/render/InfoWidgets.h"
#include "game/render/KitPalette.h"
#include "game/render/MatchHudStyle.h"
#include "game/render/MatchSceneView.h"
#include "game/render/TouchControls.h"
#include "game/replay/ReplayFrame.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/PlayerInfoWidget.h"
#include "match/entities/PlayerMeshRenderer.h"
#include "match/entities/Team.h"
#include "match/management/MatchManager.h"
#include "match/management/MatchTexts.h"
#include "match/management/TimeManager.h"
#include "scenes/MatchSceneLayout.h"

namespace L = MatchSceneLayout;
namespace S = MatchHudStyle;
using FontSize = engine::ImGuiLayer::FontSize;

using HudText::CentredText;
using HudText::Rgba;
using HudText::Text;
using HudText::TextSize;

namespace {

constexpr HudText::Shadow kTextShadow{S::TextShadow, S::TextShadowOffset};

// The chain from team to kit is checked link by link, so a side that is not set up yet gets a grey
// strip. Otherwise the colour comes from the outfield kit's texture name.
engine::Color ShirtOf(const Team* team) {
    if (!team || !team->TeamData() || !team->TeamData()->Kit())
        return {S::UnknownShirtGrey, S::UnknownShirtGrey, S::UnknownShirtGrey, 1};
    return KitPalette::ForTexture(team->TeamData()->Kit()->InFieldPlayerKit()).shirt;
}

// Overlay points from the renderer's pixels.
ImVec2 ToOverlay(const engine::ScreenPoint& p) {
    // On a display with a framebuffer scale of 2, pixel 800 becomes overlay point 400. The lower
    // bound keeps a zero scale from dividing by zero.
    const ImVec2 scale = ImGui::GetIO().DisplayFramebufferScale;
    return {p.pixels.x / std::max(scale.x, 1e-3f), p.pixels.y / std::max(scale.y, 1e-3f)};
}

} // namespace

// The manager's events hold handlers bound to this object, so they have to be removed before it
// goes away.
MatchHud::~MatchHud() { StopWatching(); }

void MatchHud::Watch(MatchManager* manager) {
    // Called for each drawn scene, so the same manager must return early; otherwise the handlers
    // would be added again and the current message wiped.
    if (manager == _watched.Get()) return;
    StopWatching();
    // The old manager's finish event will no longer arrive here, so its message is cleared by
    // hand. A goal count of -1 matches no real score, which forces the score line to be built
    // again even at 0:0.
    _message.clear();
    _shownHomeGoals = _shownAwayGoals = -1;
    _shownHomeData = _shownAwayData = nullptr;
    if (!manager) return;
    manager->OnStartBroadcastMessage.Add<&MatchHud::BroadcastStarted>(this);
    manager->OnFinishBroadcastMessage.Add<&MatchHud::BroadcastFinished>(this);
    _watched = manager;
}

// Removes exactly the two handlers Watch added, then forgets the manager, so a second call does
// nothing.
void MatchHud::StopWatching() {
    if (MatchManager* manager = _watched.Get()) {
        manager->OnStartBroadcastMessage.Remove<&MatchHud::BroadcastStarted>(this);
        manager->OnFinishBroadcastMessage.Remove<&MatchHud::BroadcastFinished>(this);
    }
    _watched.Reset();
}

engine::Vec2 MatchHud::RadarPoint(const engine::Vec3& world) {
    // World z runs along the radar's width and world x down its height, while y is ignored. The
    // centre spot gives (0.5, 0.5), and z = -HalfLength with x = -HalfWidth gives the top-left
    // corner (0, 0).
    return {std::clamp((world.z + L::HalfLength) / (2.0f * L::HalfLength), 0.0f, 1.0f),
            std::clamp((world.x + L::HalfWidth) / (2.0f * L::HalfWidth), 0.0f, 1.0f)};
}

float MatchHud::RadarScale(engine::Vec2 display) { return engine::ui::Layout::Scale(display.x, display.y); }

// The inner minimum keeps the radar inside the right margin and the outer maximum keeps its left
// edge on the screen. Say the display is 1000 wide, the radar 300, the margin 20, the gap 10 and
// the panel ends at 800: 810 would overflow, so left becomes 680.
MatchHud::RadarArea MatchHud::RadarAreaFor(engine::Vec2 display, float scorePanelRight) {
    const float scale = RadarScale(display);
    const float width = S::RadarWidth * scale, height = S::RadarHeight * scale;
    // Beside the score panel; on a screen too narrow for that, in the top-right corner.
    const float left = std::max(std::min(scorePanelRight + S::RadarGap, display.x - width - S::ScoreOrigin.x), 0.0f);
    const engine::Vec2 topLeft{left, S::ScoreOrigin.y};
    return {topLeft, {topLeft.x + width, topLeft.y + height}};
}

void MatchHud::Draw(const engine::Renderer& renderer, const MatchSceneView& view, const TouchControls* controls) {
    // A set callback means the menus show the score, messages and cards, so this branch returns
    // before any of those are drawn. The touch controls stay, whether or not the match is in play.
    if (_matchInPlay) {
        if (view.ball() && _matchInPlay()) {
            DrawLabels(renderer, view);
            // No score panel is drawn in this mode, so the radar must not stand beside the edge
            // left by an earlier one. Zero puts it one gap from the left side of the screen.
            _scorePanelRight = 0.0f;
            if (_radarOn) DrawRadar(view);
        }
        if (controls && controls->gameObject().activeInHierarchy()) DrawControls(*controls);
        return;
    }
    // The ball stands for a match being present. DrawScore comes before DrawRadar because it
    // stores the panel edge the radar is placed against.
    if (view.ball()) {
        DrawLabels(renderer, view);
        DrawScore(view);
        if (_radarOn) DrawRadar(view);
    }
    // The statistics and the prompt follow the controls so that they lie on top of the stick and
    // buttons where they overlap.
    DrawBroadcast();
    if (controls && controls->gameObject().activeInHierarchy()) DrawControls(*controls);
    DrawStatistics();
    DrawPrompt();
}

// Replaces the whole panel at once. It stays up on each full Draw until a call with no rows takes
// it down.
void MatchHud::SetStatistics(std::vector<StatisticsPanelRow> rows, std::string awayName, std::string homeName) {
    _statistics = std::move(rows);
    _statisticsAwayName = std::move(awayName);
    _statisticsHomeName = std::move(homeName);
}

void MatchHud::DrawStatistics() const {
    if (_statistics.empty()) return;
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // Five figures make six rows, so the plate is six row heights plus the padding above and
    // below.
    const float rows = static_cast<float>(_statistics.size() + 1); // the heading, then the figures
    const ImVec2 start{display.x * 0.5f - S::StatisticsWidth * 0.5f, display.y * S::StatisticsTopShare};
    const ImVec2 end{start.x + S::StatisticsWidth, start.y + rows * S::StatisticsRowHeight + 2.0f * S::StatisticsPadding};
    dl->AddRectFilled(start, end, S::StatisticsPlate, S::StatisticsCornerRadius);
    // Away on the left and home on the right, as in the score line.
    const float leftColumn = start.x + S::StatisticsPadding * 3.0f;
    const float rightColumn = end.x - S::StatisticsPadding * 3.0f;
    const float middle = (start.x + end.x) * 0.5f;
    // y is the middle of a row, starting with the heading. The loop adds a row height before
    // drawing, so the first figures land one row below the heading, and the rule half a row down
    // falls on the border between them.
    float y = start.y + S::StatisticsPadding + S::StatisticsRowHeight * 0.5f;
    CentredText(dl, FontSize::Small, {leftColumn, y}, S::White, _statisticsAwayName.c_str());
    CentredText(dl, FontSize::Small, {rightColumn, y}, S::White, _statisticsHomeName.c_str());
    dl->AddLine({start.x + S::StatisticsPadding, y + S::StatisticsRowHeight * 0.5f},
                {end.x - S::StatisticsPadding, y + S::StatisticsRowHeight * 0.5f}, S::StatisticsRule);
    for (const StatisticsPanelRow& row : _statistics) {
        y += S::StatisticsRowHeight;
        CentredText(dl, FontSize::Small, {leftColumn, y}, S::White, row.away.c_str());
        CentredText(dl, FontSize::Small, {middle, y}, S::StatisticsLabel, row.label.c_str());
        CentredText(dl, FontSize::Small, {rightColumn, y}, S::White, row.home.c_str());
    }
}

void MatchHud::DrawScore(const MatchSceneView& view) {
    const MatchManager* manager = view.manager();
    if (!manager) return;
    const TimeManager* clock = view.clock();
    // A missing team counts as no goals and a missing clock reads 00:00, so the panel can be drawn
    // while the match is still being set up.
    DrawScore(*manager, manager->TeamHome ? manager->TeamHome->Goals : 0, manager->TeamAway ? manager->TeamAway->Goals : 0,
              clock ? clock->Minutes : 0, clock ? clock->Seconds : 0);
}

void MatchHud::DrawReplay(const MatchSceneView& view, const ReplayFrame& frame) {
    // Only the names, shirts and user tag come from the live manager. The goals and the time are
    // the frame's, so the score can step back during a replay and forward again after it.
    if (const MatchManager* manager = view.manager())
        DrawScore(*manager, frame.homeGoals, frame.awayGoals, frame.minutes, frame.seconds);
}

void MatchHud::DrawScore(const MatchManager& match, int home, int away, int minutes, int seconds) {
    const MatchManager* manager = &match;
    // The line is made again only when a goal (or the teams, as the match is set up) changes it.
    const void* homeData = manager->HomeTeamData.get();
    const void* awayData = manager->AwayTeamData.get();
    // The live match and the replay share these remembered values. Going from a live 1:0 to a
    // frame at 0:0 rebuilds the text once, and so does the return to the match.
    if (home != _shownHomeGoals || away != _shownAwayGoals || homeData != _shownHomeData || awayData != _shownAwayData) {
        auto nameOf = [](const auto& data) { return data ? data->ShortName() : std::string(); };
        _scoreText = MatchTexts::ScoreLine(nameOf(manager->AwayTeamData), away, home, nameOf(manager->HomeTeamData));
        _shownHomeGoals = home;
        _shownAwayGoals = away;
        _shownHomeData = homeData;
        _shownAwayData = awayData;
    }
    char time[16];
    // Seven minutes and five seconds give "07:05". Two digits are a minimum, so minute 105 prints
    // as "105:05" and the clock plate widens with it.
    std::snprintf(time, sizeof time, "%02d:%02d", minutes, seconds);

    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const float height = S::ScoreHeight, pad = S::ScorePadding, strip = S::ScoreKitStrip;
    const ImVec2 origin = S::ScoreOrigin;
    const ImVec2 timeSize = TextSize(FontSize::Normal, time);
    const ImVec2 scoreSize = TextSize(FontSize::Normal, _scoreText.c_str());
    const float timeWidth = timeSize.x + 2.0f * pad;
    // The plate follows the text's measured width. A 120-point line with padding 10 and strips of
    // 6 needs 120 + 20 + 12 = 152 points.
    const float scoreWidth = scoreSize.x + 2.0f * pad + 2.0f * strip;
    const ImVec2 timeEnd{origin.x + timeWidth, origin.y + height};
    dl->AddRectFilled(origin, timeEnd, S::ClockPlate, S::ScoreCornerRadius, ImDrawFlags_RoundCornersLeft);
    Text(dl, FontSize::Normal, {origin.x + pad, origin.y + (height - timeSize.y) * 0.5f}, S::White, time);
    const ImVec2 scoreStart{timeEnd.x, origin.y};
    const ImVec2 scoreEnd{scoreStart.x + scoreWidth, origin.y + height};
    // Kept for the radar, which is drawn after this and starts beside the panel.
    _scorePanelRight = scoreEnd.x;
    dl->AddRectFilled(scoreStart, scoreEnd, S::ScorePlate, S::ScoreCornerRadius, ImDrawFlags_RoundCornersRight);
    // The away side comes first in the line, so its colour is on the left.
    dl->AddRectFilled(scoreStart, {scoreStart.x + strip, scoreEnd.y}, Rgba(ShirtOf(manager->TeamAway)));
    // This strip covers the plate's right end, so it repeats the same rounding; square corners
    // would stick out past the plate. The away strip meets the clock and stays square.
    dl->AddRectFilled({scoreEnd.x - strip, scoreStart.y}, scoreEnd, Rgba(ShirtOf(manager->TeamHome)),
                      S::ScoreCornerRadius, ImDrawFlags_RoundCornersRight);
    Text(dl, FontSize::Normal, {scoreStart.x + strip + pad, origin.y + (height - scoreSize.y) * 0.5f}, S::ScoreText,
         _scoreText.c_str());

    // The user's side gets a tag under its end of the line; a match between two computer sides none.
    const bool userAway = manager->TeamAway && manager->TeamAway->IsUserControlled();
    const bool userHome = manager->TeamHome && manager->TeamHome->IsUserControlled();
    // The tag needs exactly one user side, so two user sides get none either.
    if (userAway != userHome) {
        const ImVec2 tagSize = TextSize(FontSize::Small, S::UserTagText);
        const float tagWidth = tagSize.x + 2.0f * S::UserTagPadding;
        // The home tag ends flush with the panel's right edge. The away tag starts where the score
        // part starts, not under the clock.
        const float left = userHome ? scoreEnd.x - tagWidth : scoreStart.x;
        const ImVec2 tagStart{left, scoreEnd.y + S::UserTagGap};
        const ImVec2 tagEnd{left + tagWidth, tagStart.y + tagSize.y + S::UserTagPadding};
        dl->AddRectFilled(tagStart, tagEnd, S::UserTagPlate, S::UserTagCornerRadius);
        CentredText(dl, FontSize::Small, {(tagStart.x + tagEnd.x) * 0.5f, (tagStart.y + tagEnd.y) * 0.5f}, S::UserTagInk,
                    S::UserTagText);
    }
}

void MatchHud::DrawBroadcast() const {
    if (_message.empty()) return;
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // Measured in the same font size it is drawn in below, so the plate fits the message whatever
    // its length.
    const ImVec2 size = TextSize(FontSize::Large, _message.c_str());
    const ImVec2 centre{display.x * 0.5f, display.y * S::BroadcastHeightShare};
    const ImVec2 half{size.x * 0.5f + S::BroadcastPadding.x, size.y * 0.5f + S::BroadcastPadding.y};
    dl->AddRectFilled({centre.x - half.x, centre.y - half.y}, {centre.x + half.x, centre.y + half.y},
                      S::BroadcastPlate, S::BroadcastCornerRadius);
    // The underline lies inside the plate along its bottom edge, so it adds nothing to the height.
    // Its rounding is half its thickness, which gives it round ends.
    dl->AddRectFilled({centre.x - half.x, centre.y + half.y - S::BroadcastUnderline}, {centre.x + half.x, centre.y + half.y},
                      S::BroadcastUnderlineColour, S::BroadcastUnderline * 0.5f);
    CentredText(dl, FontSize::Large, centre, S::White, _message.c_str());
}

void MatchHud::DrawRadar(const MatchSceneView& view) const {
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const float scale = RadarScale({display.x, display.y});
    const RadarArea area = RadarAreaFor({display.x, display.y}, _scorePanelRight);
    const ImVec2 topLeft{area.topLeft.x, area.topLeft.y};
    const ImVec2 bottomRight{area.bottomRight.x, area.bottomRight.y};
    const float width = bottomRight.x - topLeft.x, height = bottomRight.y - topLeft.y;
    // Everything placed on the radar goes through this mapping, so the clamp in RadarPoint holds
    // the centre of each dot within the frame.
    auto at = [&](const engine::Vec3& world) {
        const engine::Vec2 p = RadarPoint(world);
        return ImVec2{topLeft.x + p.x * width, topLeft.y + p.y * height};
    };
    const ImU32 line = S::RadarLine;
    dl->AddRectFilled(topLeft, bottomRight, S::RadarGrass, S::RadarCornerRadius);
    dl->AddRect(topLeft, bottomRight, line, S::RadarCornerRadius, 0, S::RadarFrameWidth);
    // The line runs across the pitch at z = 0, which on the radar is a vertical line down the
    // middle.
    dl->AddLine(at({-L::HalfWidth, 0, 0}), at({L::HalfWidth, 0, 0}), line, S::RadarLineWidth);
    // The radius is scaled by the pitch's length. With a circle of 9, a half length of 50 and a
    // radar 200 wide, it is 9 / 100 * 200 = 18 points.
    dl->AddCircle(at({0, 0, 0}), L::CentreCircleRadius / (2.0f * L::HalfLength) * width, line, 24, S::RadarLineWidth);
    // Subtracting end times the depth moves inward at both ends. With a half length of 50 and a
    // depth of 16, the areas span -50 to -34 and 50 to 34.
    for (const float end : {-1.0f, 1.0f}) {
        const float goalLine = end * L::HalfLength;
        const float edge = goalLine - end * L::PenaltyAreaDepth;
        const ImVec2 a = at({-L::PenaltyAreaWidth * 0.5f, 0, goalLine}), b = at({L::PenaltyAreaWidth * 0.5f, 0, edge});
        // At the right-hand end the goal line lies to the right of the area's edge, so the two
        // points come out swapped. Sorting them gives AddRect its upper-left corner first at both
        // ends.
        dl->AddRect({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}, line, 0.0f, 0, S::RadarLineWidth);
    }
    for (const auto& ref : view.players()) {
        const Player* player = ref.Get();
        // The list holds references that may be empty, and players who are inactive in the scene
        // get no dot.
        if (!player || !player->gameObject().activeInHierarchy()) continue;
        engine::Color colour{1, 1, 1, 1};
        // The dot takes the colour of the first material on the player's radar item, and stays
        // white when there is no item or it has no material.
        if (const PlayerMeshRenderer* item = player->RadarItem(); item && !item->materials.empty())
            colour = item->materials.front().color;
        const ImVec2 p = at(player->transform().position());
        dl->AddCircleFilled(p, S::RadarPlayerDot * scale, Rgba(colour), 10);
        dl->AddCircle(p, S::RadarPlayerDot * scale, S::RadarDotEdge, 10, S::RadarLineWidth);
        // Both tests are needed: a control marker shown on a computer-controlled player gets no
        // ring.
        if (InfoWidgets::IsShown(player->PlayerControlInfoWidget()) && player->IsUserControlled())
            dl->AddCircle(p, S::RadarUserRing * scale, S::UserYellow, 14, S::RadarUserRingWidth);
    }
    // Drawn after the players so that the ball stays visible on top of a dot at the same spot.
    if (const Ball* ball = view.ball()) {
        const ImVec2 p = at(ball->transform().position());
        dl->AddCircleFilled(p, S::RadarBallDot * scale, S::White, 8);
        dl->AddCircle(p, S::RadarBallDot * scale, S::RadarBallEdge, 8, S::RadarLineWidth);
    }
}

void MatchHud::DrawLabels(const engine::Renderer& renderer, const MatchSceneView& view) const {
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    // Gives false for a point behind the camera and leaves `out` alone, so the label is skipped.
    // The widget's root is used without a check, which is why callers test IsShown first and rely
    // on && stopping there.
    auto project = [&](const PlayerInfoWidget* widget, ImVec2& out) {
        const engine::GameObject* root = InfoWidgets::RootOf(widget);
        const engine::ScreenPoint p = renderer.WorldToScreen(root->transform().position());
        if (!p.inFront()) return false;
        out = ToOverlay(p);
        return true;
    };
    for (const auto& ref : view.players()) {
        const Player* player = ref.Get();
        if (!player || !player->gameObject().activeInHierarchy()) continue;
        // Shared by the three labels below; each one reads it only after its own projection has
        // succeeded.
        ImVec2 at;
        const PlayerInfoWidget* control = player->PlayerControlInfoWidget();
        if (InfoWidgets::IsShown(control) && project(control, at)) {
            // Screen y grows downward, so this triangle points down at the player. With a size of
            // 10 it is 20 wide, from 10 above the projected point to 4 below it.
            const float s = S::ControlMarkerSize;
            dl->AddTriangleFilled({at.x - s, at.y - s}, {at.x + s, at.y - s}, {at.x, at.y + s * 0.4f}, S::ControlMarker);
            dl->AddTriangle({at.x - s, at.y - s}, {at.x + s, at.y - s}, {at.x, at.y + s * 0.4f}, S::ControlMarkerEdge,
                            S::ControlMarkerEdgeWidth);
        }
        const PlayerInfoWidget* health = player->PlayerHealthInfoWidget();
        if (InfoWidgets::IsShown(health) && project(health, at)) {
            const ImVec2 half = S::RecoveryBarHalfSize;
            dl->AddRectFilled({at.x - half.x, at.y - half.y}, {at.x + half.x, at.y + half.y}, S::RecoveryBarBack,
                              S::RecoveryBarCornerRadius);
            // The bar empties from the right as the fallen player recovers.
            const float fill = std::clamp(health->MeterFill(), 0.0f, 1.0f);
            const float left = at.x - half.x + 1;
            // At zero only the back plate is left.
            if (fill > 0.0f)
                dl->AddRectFilled({left, at.y - half.y + 1}, {left + (2 * half.x - 2) * fill, at.y + half.y - 1},
                                  S::RecoveryBarFill, S::RecoveryBarCornerRadius);
        }
        const PlayerInfoWidget* name = player->PlayerNameInfoWidget();
        // A name widget can be shown before it has any text, so an empty one is skipped before
        // projecting.
        if (InfoWidgets::IsShown(name) && !name->Text().empty() && project(name, at))
            CentredText(dl, FontSize::Small, at, S::White, name->Text().c_str(), kTextShadow);
    }
}

void MatchHud::DrawControls(const TouchControls& controls) const {
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    // On a screen 720 high, a control 100 up from the bottom is drawn at y = 620.
    const float screenHeight = ImGui::GetIO().DisplaySize.y;
    // The controls are laid out from the bottom-left corner; the overlay counts from the top-left.
    auto flip = [&](engine::Vec2 p) { return ImVec2{p.x, screenHeight - p.y}; };
    const TouchControlsLayout& layout = controls.layout();

    if (const engine::VirtualStick* stick = controls.stick()) {
        const ImVec2 centre = flip(layout.stick.centre);
        const float r = layout.stick.radius;
        dl->AddCircleFilled(centre, r, IM_COL32(255, 255, 255, stick->engaged() ? S::StickAlphaEngaged : S::StickAlphaIdle), 40);
        dl->AddCircle(centre, r, S::StickRim, 40, S::StickRimWidth);
        // The offset is added before flipping, while y still grows upward, so pushing the stick up
        // moves the knob up. With the centre at 100, a radius of 50 and a value of 1, the knob is
        // at 150, which a screen 720 high draws at 570, above the centre at 620.
        const engine::Vec2 knob = layout.stick.centre + stick->value() * r;
        dl->AddCircleFilled(flip(knob), r * S::KnobShare,
                            IM_COL32(255, 255, 255, stick->engaged() ? S::KnobAlphaEngaged : S::KnobAlphaIdle), 32);
    }
    // The circle is a reference into the controls' layout, so a Face is only good for the length
    // of this call.
    struct Face {
        const engine::VirtualButton* button;
        const TouchControlsLayout::Circle& circle;
        ImU32 colour;
        const char* label;
    };
    const Face faces[] = {{controls.pass(), layout.pass, S::PassButton, "PASS"},
                          {controls.shot(), layout.shot, S::ShotButton, "SHOT"},
                          {controls.longPass(), layout.longPass, S::LongPassButton, "LONG"},
                          {controls.sprint(), layout.sprint, S::SprintButton, "SPRINT"}};
    for (const Face& face : faces) {
        // A control without its button component is left out, and the others keep their places.
        if (!face.button) continue;
        const bool held = face.button->held();
        const ImVec2 centre = flip(face.circle.centre);
        // The alpha is merged in with a bitwise or, so the face colours must leave their own alpha
        // bits at zero. Bits already set there would mix with the held and idle values.
        const ImU32 alpha = static_cast<ImU32>(held ? S::ButtonAlphaHeld : S::ButtonAlphaIdle) << IM_COL32_A_SHIFT;
        dl->AddCircleFilled(centre, face.circle.radius, face.colour | alpha, 36);
        dl->AddCircle(centre, face.circle.radius,
                      IM_COL32(255, 255, 255, held ? S::ButtonRimAlphaHeld : S::ButtonRimAlphaIdle), 36,
                      held ? S::ButtonRimHeld : S::ButtonRimIdle);
        CentredText(dl, FontSize::Small, centre, S::ButtonLabel, face.label, kTextShadow);
    }
}

// An empty prompt draws nothing, so SetPrompt with an empty text is how it is taken down.
void MatchHud::DrawPrompt() const {
    if (_prompt.empty()) return;
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const ImVec2 size = TextSize(FontSize::Normal, _prompt.c_str());
    const ImVec2 centre{display.x * 0.5f, display.y * S::PromptHeightShare};
    // Half the measured text plus padding on each side of the centre, so the plate grows evenly
    // with a longer prompt.
    const ImVec2 half{size.x * 0.5f + S::PromptPadding.x, size.y * 0.5f + S::PromptPadding.y};
    dl->AddRectFilled({centre.x - half.x, centre.y - half.y}, {centre.x + half.x, centre.y + half.y}, S::PromptPlate,
                      S::PromptCornerRadius);
    CentredText(dl, FontSize::Normal, centre, S::White, _prompt.c_str());
}
