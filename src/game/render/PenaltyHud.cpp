/*
 * Draws the shoot-out's overlay from the game manager's current state into ImGui's background draw
 * list, keeping nothing between frames. The layout is worked out in framebuffer pixels from the
 * viewport size, and the small helpers divide each rectangle by the scale k to get overlay points.
 * Later calls lie over earlier ones, so the confetti comes before the result panel and the buttons
 * come last.
 */
#include "game/render/PenaltyHud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <imgui.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ImGuiLayer.h"
#include "engine/ui/Sprites.h"
#include "game/render/HudText.h"
#include "game/render/KitPalette.h"
#include "game/render/MatchTextures.h"
#include "penalty/GameManager.h"
#include "penalty/PenaltyOverlayLayout.h"
#include "penalty/ResultButtons.h"

using FontSize = engine::ImGuiLayer::FontSize;
using HudText::CentredText;
using HudText::Rgba;
using Rect = PenaltyOverlayLayout::Rect;

namespace {

// Colours.
constexpr ImU32 kPanel = IM_COL32(12, 20, 34, 200);
constexpr ImU32 kPanelEdge = IM_COL32(255, 255, 255, 60);
constexpr ImU32 kText = IM_COL32(245, 245, 245, 255);
constexpr ImU32 kDim = IM_COL32(190, 198, 210, 255);
constexpr ImU32 kMarkerOff = IM_COL32(255, 255, 255, 40);
constexpr ImU32 kMarkerOn = IM_COL32(255, 214, 40, 255);
constexpr ImU32 kWin = IM_COL32(40, 150, 70, 230);
constexpr ImU32 kDraw = IM_COL32(70, 90, 130, 230);
constexpr ImU32 kLoss = IM_COL32(160, 40, 40, 230);
constexpr ImU32 kButton = IM_COL32(245, 245, 245, 235);
constexpr ImU32 kButtonText = IM_COL32(20, 28, 44, 255);
constexpr ImU32 kFocus = IM_COL32(255, 214, 40, 255);
// Every text has a shadow, so it reads over the crowd and the grass.
constexpr HudText::Shadow kTextShadow{IM_COL32(0, 0, 0, 150), 1.5f};
constexpr float kRounding = 8.0f;
constexpr float kStripe = 6.0f;
// The texts on screen.
constexpr const char* kUserSide = "YOU";
constexpr const char* kComputerSide = "CPU";
constexpr const char* kKicks = "KICK";
constexpr const char* kWins = "WINS";
constexpr const char* kWon = "YOU WIN!";
constexpr const char* kDrawn = "DRAW";
constexpr const char* kLost = "YOU LOSE";
constexpr const char* kHome = "HOME";
constexpr const char* kShare = "SHARE";
constexpr const char* kAim = "Tap the goal to shoot";
constexpr const char* kNoFlag = "-";
// The confetti: how many pieces, how fast they fly (points per second) and fall.
constexpr int kConfettiPieces = 140;
// The fall multiplies the square of the age with no half in it, so the downward acceleration is
// 520 points per second squared.
constexpr float kConfettiSpeed = 380.0f, kConfettiFall = 260.0f, kConfettiSize = 8.0f;
constexpr ImU32 kConfettiColours[] = {IM_COL32(255, 214, 40, 255), IM_COL32(40, 120, 230, 255),
                                      IM_COL32(230, 50, 60, 255), IM_COL32(60, 200, 90, 255),
                                      IM_COL32(250, 250, 250, 255)};

// Overlay points from the layout's pixels (the same on screens whose framebuffer is not scaled).
ImVec2 Min(const Rect& r, float k) { return {r.x / k, r.y / k}; }
ImVec2 Max(const Rect& r, float k) { return {(r.x + r.w) / k, (r.y + r.h) / k}; }

ImVec2 Centre(const Rect& r, float k) { return {(r.x + r.w * 0.5f) / k, (r.y + r.h * 0.5f) / k}; }

void Panel(ImDrawList* dl, const Rect& r, float k, ImU32 fill) {
    dl->AddRectFilled(Min(r, k), Max(r, k), fill, kRounding);
    dl->AddRect(Min(r, k), Max(r, k), kPanelEdge, kRounding);
}

// The palette is looked up by texture name, so "Blue" becomes "BlueKit".
engine::Color ShirtOfColour(const std::string& colour) { return KitPalette::ForTexture(colour + "Kit").shirt; }

void ScoreBox(ImDrawList* dl, const Rect& r, float k, const char* side, const std::string& goals, const std::string& colour) {
    Panel(dl, r, k, kPanel);
    const ImVec2 min = Min(r, k), max = Max(r, k);
    // Rounded only on the left, to follow the panel's corners while the stripe's inner edge stays
    // straight.
    dl->AddRectFilled(min, {min.x + kStripe, max.y}, Rgba(ShirtOfColour(colour)), kRounding, ImDrawFlags_RoundCornersLeft);
    CentredText(dl, FontSize::Small, {(min.x + max.x) * 0.5f, min.y + (max.y - min.y) * 0.22f}, kDim, side,
                kTextShadow);
    // In a box 50 points high the side's name is centred at 11 and the goals at 32. An empty score
    // text shows as 0.
    CentredText(dl, FontSize::Large, {(min.x + max.x) * 0.5f, min.y + (max.y - min.y) * 0.64f}, kText,
                goals.empty() ? "0" : goals.c_str(), kTextShadow);
}

void Marker(ImDrawList* dl, const Rect& r, float k, bool on) {
    dl->AddRectFilled(Min(r, k), Max(r, k), on ? kMarkerOn : kMarkerOff, kRounding * 0.5f);
}

// Works out each piece from its index and the age alone, so no particle is stored and each burst
// flies the same way. The second Hash argument (1, 2 or 3) gives angle, speed and size separate
// random numbers.
void Confetti(ImDrawList* dl, const Rect& from, float k, float age) {
    const ImVec2 origin = Centre(from, k);
    for (int i = 0; i < kConfettiPieces; ++i) {
        const float angle = MatchTextures::Hash(i, 1, 91) * 2.0f * engine::Mathf::PI;
        // Between 35% and the full speed, 133 to 380 points per second, so the pieces spread into
        // a cloud and not a ring.
        const float speed = kConfettiSpeed * (0.35f + 0.65f * MatchTextures::Hash(i, 2, 91));
        const float x = origin.x + std::cos(angle) * speed * age;
        // Screen y grows downward, so the launch is subtracted and the fall added. A piece sent
        // straight up at 380 is 120 points above the origin after 1 second (380 - 260) and 280
        // below it after 2 (1040 - 760).
        const float y = origin.y - std::sin(angle) * speed * age + kConfettiFall * age * age;
        const ImU32 colour = kConfettiColours[i % (sizeof kConfettiColours / sizeof kConfettiColours[0])];
        const float s = kConfettiSize * (0.6f + 0.8f * MatchTextures::Hash(i, 3, 91));
        dl->AddRectFilled({x, y}, {x + s, y + s * 0.6f}, colour);
    }
}

void Button(ImDrawList* dl, const Rect& r, float k, const char* label, bool focused) {
    dl->AddRectFilled(Min(r, k), Max(r, k), kButton, kRounding);
    if (focused) dl->AddRect(Min(r, k), Max(r, k), kFocus, kRounding, 0, 4.0f);
    CentredText(dl, FontSize::Normal, Centre(r, k), kButtonText, label, kTextShadow);
}

} // namespace

void PenaltyHud::Draw(const engine::Renderer& renderer, const penalty::GameManager& m) const {
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    // Framebuffer pixels per overlay point. At 2, a rectangle at x = 200 and 100 wide covers
    // points 100 to 150. The lower limit prevents a division by zero should the scale read 0.
    const float k = std::max(ImGui::GetIO().DisplayFramebufferScale.x, 1e-3f);
    const PenaltyOverlayLayout layout = PenaltyOverlayLayout::ForScreen(static_cast<float>(renderer.viewportWidth()),
                                                                        static_cast<float>(renderer.viewportHeight()));
    const std::string local = engine::PlayerPrefs::GetString(penalty::GameManager::LocalKey);
    const std::string visit = engine::PlayerPrefs::GetString(penalty::GameManager::VisitKey);

    ScoreBox(dl, layout.userScore, k, kUserSide, m._scoreText.text, local);
    ScoreBox(dl, layout.computerScore, k, kComputerSide, m._scoreText2.text, visit);
    Marker(dl, layout.userMarker, k, m.ok.active);
    Marker(dl, layout.computerMarker, k, m.okRakip.active);

    Panel(dl, layout.kickCounter, k, kPanel);
    const std::string kicks = std::string(kKicks) + (m.totalText.text.empty() ? " 0" : m.totalText.text);
    CentredText(dl, FontSize::Normal, Centre(layout.kickCounter, k), kText, kicks.c_str(), kTextShadow);
    const std::string wins = std::string(kWins) + " " + m.winsText.text;
    CentredText(dl, FontSize::Small, Centre(layout.wins, k), kDim, wins.c_str(), kTextShadow);

    // A country with a flag shows it (the board's ui image); otherwise a plain panel with the name.
    if (!engine::ui::Sprites::Has(m.rend.texture)) {
        Panel(dl, layout.flagBoard, k, kPanel);
        CentredText(dl, FontSize::Normal, Centre(layout.flagBoard, k), kText,
                    m.rend.country.empty() ? kNoFlag : m.rend.country.c_str(), kTextShadow);
    }

    // The hint needs all four conditions together; with the others met, a vurusCount of 1 or 3
    // shows it and 2 does not.
    const bool usersTurn = m.zaman >= 1.0f && m._run && !m.IsOver() && m.vurusCount % 2 == 1;
    if (usersTurn) {
        const float w = static_cast<float>(renderer.viewportWidth()), h = static_cast<float>(renderer.viewportHeight());
        // Placed straight from the viewport and not from a layout rectangle, so it is divided by k
        // here: 1080 pixels high at a scale of 2 puts the text at 475.2 points.
        CentredText(dl, FontSize::Large, {w * 0.5f / k, h * 0.88f / k}, kText, kAim, kTextShadow);
    }

    // The pieces start at the panel's centre and, being drawn first, seem to burst out from behind
    // it.
    if (m.ps1.playing) Confetti(dl, layout.resultPanel, k, m.ps1.age);
    const bool won = m.win.active, drawn = m.draw.active, lost = m.lost.active;
    if (won || drawn || lost) {
        // Won is tested before drawn, and the text below picks in the same order, so colour and
        // word agree even if two flags are set.
        Panel(dl, layout.resultPanel, k, won ? kWin : drawn ? kDraw : kLoss);
        const Rect& p = layout.resultPanel;
        CentredText(dl, FontSize::Large, {(p.x + p.w * 0.5f) / k, (p.y + p.h * 0.36f) / k}, kText,
                    won ? kWon : drawn ? kDrawn : kLost, kTextShadow);
        const std::string line = std::to_string(m._score) + " - " + std::to_string(m._score2);
        CentredText(dl, FontSize::Large, {(p.x + p.w * 0.5f) / k, (p.y + p.h * 0.72f) / k}, kText, line.c_str(),
                    kTextShadow);
    }
    const penalty::ResultButtons* buttons = m.gameObject().GetComponent<penalty::ResultButtons>();
    // Without the component Home counts as focused, so at most one of the two buttons ever shows
    // the focus frame.
    const bool homeFocused = !buttons || buttons->focus == penalty::ResultButtons::Focus::Home;
    if (m.home1.active) Button(dl, layout.homeButton, k, kHome, homeFocused);
    if (m.share1.active) Button(dl, layout.shareButton, k, kShare, !homeFocused);
}
