#include "game/render/MatchHud.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <imgui.h>

#include "engine/input/VirtualButton.h"
#include "engine/input/VirtualStick.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImGuiLayer.h"
#include "game/data/InGameKitDto.h"
#include "game/data/InGameTeamDto.h"
#include "game/render/InfoWidgets.h"
#include "game/render/KitPalette.h"
#include "game/render/MatchSceneView.h"
#include "game/render/TouchControls.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/PlayerInfoWidget.h"
#include "match/entities/PlayerMeshRenderer.h"
#include "match/entities/Team.h"
#include "match/management/MatchManager.h"
#include "match/management/TimeManager.h"
#include "scenes/MatchSceneLayout.h"

namespace L = MatchSceneLayout;
using engine::ImGuiLayer;
using FontSize = engine::ImGuiLayer::FontSize;

namespace {

ImU32 Rgba(const engine::Color& c, float alpha = 1.0f) {
    auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha));
}

ImVec2 TextSize(FontSize size, const char* text) {
    ImFont* font = ImGuiLayer::Font(size);
    return font->CalcTextSizeA(font->FontSize, FLT_MAX, 0.0f, text);
}

void Text(ImDrawList* dl, FontSize size, ImVec2 at, ImU32 colour, const char* text, bool shadow = false) {
    ImFont* font = ImGuiLayer::Font(size);
    if (shadow) dl->AddText(font, font->FontSize, {at.x + 1.5f, at.y + 1.5f}, IM_COL32(0, 0, 0, 170), text);
    dl->AddText(font, font->FontSize, at, colour, text);
}

void CentredText(ImDrawList* dl, FontSize size, ImVec2 centre, ImU32 colour, const char* text, bool shadow = false) {
    const ImVec2 s = TextSize(size, text);
    Text(dl, size, {centre.x - s.x * 0.5f, centre.y - s.y * 0.5f}, colour, text, shadow);
}

engine::Color ShirtOf(const Team* team) {
    if (!team || !team->TeamData() || !team->TeamData()->Kit()) return {0.8f, 0.8f, 0.8f, 1};
    return KitPalette::ForTexture(team->TeamData()->Kit()->InFieldPlayerKit()).shirt;
}

// Overlay points from the renderer's pixels.
ImVec2 ToOverlay(const engine::ScreenPoint& p) {
    const ImVec2 scale = ImGui::GetIO().DisplayFramebufferScale;
    return {p.pixels.x / std::max(scale.x, 1e-3f), p.pixels.y / std::max(scale.y, 1e-3f)};
}

} // namespace

MatchHud::~MatchHud() { StopWatching(); }

void MatchHud::Watch(MatchManager* manager) {
    if (manager == _watched.Get()) return;
    StopWatching();
    _message.clear();
    _shownHomeGoals = _shownAwayGoals = -1;
    _shownHomeData = _shownAwayData = nullptr;
    if (!manager) return;
    manager->OnStartBroadcastMessage.Add<&MatchHud::BroadcastStarted>(this);
    manager->OnFinishBroadcastMessage.Add<&MatchHud::BroadcastFinished>(this);
    _watched = manager;
}

void MatchHud::StopWatching() {
    if (MatchManager* manager = _watched.Get()) {
        manager->OnStartBroadcastMessage.Remove<&MatchHud::BroadcastStarted>(this);
        manager->OnFinishBroadcastMessage.Remove<&MatchHud::BroadcastFinished>(this);
    }
    _watched.Reset();
}

engine::Vec2 MatchHud::RadarPoint(const engine::Vec3& world) {
    return {std::clamp((world.z + L::HalfLength) / (2.0f * L::HalfLength), 0.0f, 1.0f),
            std::clamp((world.x + L::HalfWidth) / (2.0f * L::HalfWidth), 0.0f, 1.0f)};
}

void MatchHud::Draw(const engine::Renderer& renderer, const MatchSceneView& view, const TouchControls* controls) {
    if (view.ball()) {
        DrawLabels(renderer, view);
        DrawScore(view);
        if (_radarOn) DrawRadar(view);
    }
    DrawBroadcast();
    if (controls && controls->gameObject().activeInHierarchy()) DrawControls(*controls);
    DrawPrompt();
}

void MatchHud::DrawScore(const MatchSceneView& view) {
    MatchManager* manager = view.manager();
    if (!manager) return;
    const int home = manager->TeamHome ? manager->TeamHome->Goals : 0;
    const int away = manager->TeamAway ? manager->TeamAway->Goals : 0;
    // The line is made again only when a goal (or the teams, as the match is set up) changes it.
    const void* homeData = manager->HomeTeamData.get();
    const void* awayData = manager->AwayTeamData.get();
    if (home != _shownHomeGoals || away != _shownAwayGoals || homeData != _shownHomeData || awayData != _shownAwayData) {
        _scoreText = manager->ScoreLine(true);
        _shownHomeGoals = home;
        _shownAwayGoals = away;
        _shownHomeData = homeData;
        _shownAwayData = awayData;
    }
    const TimeManager* clock = view.clock();
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d", clock ? clock->Minutes : 0, clock ? clock->Seconds : 0);

    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const float height = 38.0f, pad = 12.0f, strip = 7.0f;
    const ImVec2 origin{22.0f, 18.0f};
    const ImVec2 timeSize = TextSize(FontSize::Normal, time);
    const ImVec2 scoreSize = TextSize(FontSize::Normal, _scoreText.c_str());
    const float timeWidth = timeSize.x + 2.0f * pad;
    const float scoreWidth = scoreSize.x + 2.0f * pad + 2.0f * strip;
    const ImVec2 timeEnd{origin.x + timeWidth, origin.y + height};
    dl->AddRectFilled(origin, timeEnd, IM_COL32(18, 22, 34, 225), 4.0f, ImDrawFlags_RoundCornersLeft);
    Text(dl, FontSize::Normal, {origin.x + pad, origin.y + (height - timeSize.y) * 0.5f}, IM_COL32(255, 255, 255, 255),
         time);
    const ImVec2 scoreStart{timeEnd.x, origin.y};
    const ImVec2 scoreEnd{scoreStart.x + scoreWidth, origin.y + height};
    dl->AddRectFilled(scoreStart, scoreEnd, IM_COL32(245, 246, 248, 235), 4.0f, ImDrawFlags_RoundCornersRight);
    // The away side comes first in the line, so its colour is on the left.
    dl->AddRectFilled(scoreStart, {scoreStart.x + strip, scoreEnd.y}, Rgba(ShirtOf(manager->TeamAway)));
    dl->AddRectFilled({scoreEnd.x - strip, scoreStart.y}, scoreEnd, Rgba(ShirtOf(manager->TeamHome)), 4.0f,
                      ImDrawFlags_RoundCornersRight);
    Text(dl, FontSize::Normal, {scoreStart.x + strip + pad, origin.y + (height - scoreSize.y) * 0.5f},
         IM_COL32(20, 22, 30, 255), _scoreText.c_str());
}

void MatchHud::DrawBroadcast() const {
    if (_message.empty()) return;
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const ImVec2 size = TextSize(FontSize::Large, _message.c_str());
    const ImVec2 centre{display.x * 0.5f, display.y * 0.2f};
    const ImVec2 half{size.x * 0.5f + 28.0f, size.y * 0.5f + 12.0f};
    dl->AddRectFilled({centre.x - half.x, centre.y - half.y}, {centre.x + half.x, centre.y + half.y},
                      IM_COL32(14, 28, 74, 215), 6.0f);
    dl->AddRectFilled({centre.x - half.x, centre.y + half.y - 4.0f}, {centre.x + half.x, centre.y + half.y},
                      IM_COL32(250, 200, 40, 255), 2.0f);
    CentredText(dl, FontSize::Large, centre, IM_COL32(255, 255, 255, 255), _message.c_str());
}

void MatchHud::DrawRadar(const MatchSceneView& view) const {
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const float scale = std::max(std::min(display.x, display.y), 1.0f) / 720.0f;
    const float width = 210.0f * scale, height = 140.0f * scale;
    const ImVec2 topLeft{display.x * 0.5f - width * 0.5f, display.y - height - 16.0f * scale};
    const ImVec2 bottomRight{topLeft.x + width, topLeft.y + height};
    auto at = [&](const engine::Vec3& world) {
        const engine::Vec2 p = RadarPoint(world);
        return ImVec2{topLeft.x + p.x * width, topLeft.y + p.y * height};
    };
    const ImU32 line = IM_COL32(255, 255, 255, 150);
    dl->AddRectFilled(topLeft, bottomRight, IM_COL32(28, 100, 40, 150), 4.0f);
    dl->AddRect(topLeft, bottomRight, line, 4.0f, 0, 1.5f);
    dl->AddLine(at({-L::HalfWidth, 0, 0}), at({L::HalfWidth, 0, 0}), line, 1.0f);
    dl->AddCircle(at({0, 0, 0}), L::CentreCircleRadius / (2.0f * L::HalfLength) * width, line, 24, 1.0f);
    for (const float end : {-1.0f, 1.0f}) {
        const float goalLine = end * L::HalfLength;
        const float edge = goalLine - end * L::PenaltyAreaDepth;
        const ImVec2 a = at({-L::PenaltyAreaWidth * 0.5f, 0, goalLine}), b = at({L::PenaltyAreaWidth * 0.5f, 0, edge});
        dl->AddRect({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}, line, 0.0f, 0, 1.0f);
    }
    for (const auto& ref : view.players()) {
        const Player* player = ref.Get();
        if (!player || !player->gameObject().activeInHierarchy()) continue;
        engine::Color colour{1, 1, 1, 1};
        if (const PlayerMeshRenderer* item = player->RadarItem(); item && !item->materials.empty())
            colour = item->materials.front().color;
        const ImVec2 p = at(player->transform().position());
        dl->AddCircleFilled(p, 3.6f * scale, Rgba(colour), 10);
        dl->AddCircle(p, 3.6f * scale, IM_COL32(0, 0, 0, 160), 10, 1.0f);
        if (InfoWidgets::IsShown(player->PlayerControlInfoWidget()) && player->IsUserControlled())
            dl->AddCircle(p, 6.5f * scale, IM_COL32(255, 220, 40, 255), 14, 1.6f);
    }
    if (const Ball* ball = view.ball()) {
        const ImVec2 p = at(ball->transform().position());
        dl->AddCircleFilled(p, 2.8f * scale, IM_COL32(255, 255, 255, 255), 8);
        dl->AddCircle(p, 2.8f * scale, IM_COL32(0, 0, 0, 220), 8, 1.0f);
    }
}

void MatchHud::DrawLabels(const engine::Renderer& renderer, const MatchSceneView& view) const {
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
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
        ImVec2 at;
        const PlayerInfoWidget* control = player->PlayerControlInfoWidget();
        if (InfoWidgets::IsShown(control) && project(control, at)) {
            const float s = 7.0f;
            dl->AddTriangleFilled({at.x - s, at.y - s}, {at.x + s, at.y - s}, {at.x, at.y + s * 0.4f},
                                  IM_COL32(255, 220, 40, 240));
            dl->AddTriangle({at.x - s, at.y - s}, {at.x + s, at.y - s}, {at.x, at.y + s * 0.4f}, IM_COL32(0, 0, 0, 160),
                            1.2f);
        }
        const PlayerInfoWidget* health = player->PlayerHealthInfoWidget();
        if (InfoWidgets::IsShown(health) && project(health, at)) {
            const ImVec2 half{20.0f, 3.5f};
            dl->AddRectFilled({at.x - half.x, at.y - half.y}, {at.x + half.x, at.y + half.y}, IM_COL32(20, 20, 20, 200), 2.0f);
            // The bar empties from the right as the fallen player recovers.
            const float fill = std::clamp(health->MeterFill(), 0.0f, 1.0f);
            const float left = at.x - half.x + 1;
            if (fill > 0.0f)
                dl->AddRectFilled({left, at.y - half.y + 1}, {left + (2 * half.x - 2) * fill, at.y + half.y - 1},
                                  IM_COL32(90, 220, 90, 230), 2.0f);
        }
        const PlayerInfoWidget* name = player->PlayerNameInfoWidget();
        if (InfoWidgets::IsShown(name) && !name->Text().empty() && project(name, at))
            CentredText(dl, FontSize::Small, at, IM_COL32(255, 255, 255, 255), name->Text().c_str(), true);
    }
}

void MatchHud::DrawControls(const TouchControls& controls) const {
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const float screenHeight = ImGui::GetIO().DisplaySize.y;
    // The controls are laid out from the bottom-left corner; the overlay counts from the top-left.
    auto flip = [&](engine::Vec2 p) { return ImVec2{p.x, screenHeight - p.y}; };
    const TouchControlsLayout& layout = controls.layout();

    if (const engine::VirtualStick* stick = controls.stick()) {
        const ImVec2 centre = flip(layout.stick.centre);
        const float r = layout.stick.radius;
        dl->AddCircleFilled(centre, r, IM_COL32(255, 255, 255, stick->engaged() ? 60 : 36), 40);
        dl->AddCircle(centre, r, IM_COL32(255, 255, 255, 130), 40, 2.5f);
        const engine::Vec2 knob = layout.stick.centre + stick->value() * r;
        dl->AddCircleFilled(flip(knob), r * 0.42f, IM_COL32(255, 255, 255, stick->engaged() ? 190 : 120), 32);
    }
    struct Face {
        const engine::VirtualButton* button;
        const TouchControlsLayout::Circle& circle;
        ImU32 colour;
        const char* label;
    };
    const Face faces[] = {{controls.pass(), layout.pass, IM_COL32(40, 170, 70, 0), "PASS"},
                          {controls.shot(), layout.shot, IM_COL32(210, 50, 50, 0), "SHOT"},
                          {controls.longPass(), layout.longPass, IM_COL32(40, 110, 210, 0), "LONG"},
                          {controls.sprint(), layout.sprint, IM_COL32(235, 170, 30, 0), "SPRINT"}};
    for (const Face& face : faces) {
        if (!face.button) continue;
        const bool held = face.button->held();
        const ImVec2 centre = flip(face.circle.centre);
        const ImU32 alpha = static_cast<ImU32>(held ? 225 : 120) << IM_COL32_A_SHIFT;
        dl->AddCircleFilled(centre, face.circle.radius, face.colour | alpha, 36);
        dl->AddCircle(centre, face.circle.radius, IM_COL32(255, 255, 255, held ? 255 : 150), 36, held ? 3.0f : 2.0f);
        CentredText(dl, FontSize::Small, centre, IM_COL32(255, 255, 255, 240), face.label, true);
    }
}

void MatchHud::DrawPrompt() const {
    if (_prompt.empty()) return;
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const ImVec2 size = TextSize(FontSize::Normal, _prompt.c_str());
    const ImVec2 centre{display.x * 0.5f, display.y * 0.62f};
    const ImVec2 half{size.x * 0.5f + 20.0f, size.y * 0.5f + 10.0f};
    dl->AddRectFilled({centre.x - half.x, centre.y - half.y}, {centre.x + half.x, centre.y + half.y},
                      IM_COL32(0, 0, 0, 160), 6.0f);
    CentredText(dl, FontSize::Normal, centre, IM_COL32(255, 255, 255, 255), _prompt.c_str());
}
