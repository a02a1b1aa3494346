#pragma once
#include <imgui.h>

// The in-play display's colours and sizes in one place. Sizes are overlay points; the radar's are
// layout points, scaled with the screen by the ui's layout rule.
namespace MatchHudStyle {

// --- shared ---
inline constexpr ImU32 White = IM_COL32(255, 255, 255, 255);
inline constexpr ImU32 TextShadow = IM_COL32(0, 0, 0, 170);
inline constexpr float TextShadowOffset = 1.5f;
// Shown for a side whose kit is unknown.
inline constexpr float UnknownShirtGrey = 0.8f;

// --- score panel: the clock on a dark plate, then the score line on a light one, top left ---
inline const ImVec2 ScoreOrigin{22.0f, 18.0f};
inline constexpr float ScoreHeight = 38.0f;
inline constexpr float ScorePadding = 12.0f;
// The sides' shirt colours at both ends of the score line.
inline constexpr float ScoreKitStrip = 7.0f;
inline constexpr float ScoreCornerRadius = 4.0f;
inline constexpr ImU32 ClockPlate = IM_COL32(18, 22, 34, 225);
inline constexpr ImU32 ScorePlate = IM_COL32(245, 246, 248, 235);
inline constexpr ImU32 ScoreText = IM_COL32(20, 22, 30, 255);
// The tag under the user's end of the score line.
inline constexpr const char* UserTagText = "YOU";
inline constexpr float UserTagGap = 3.0f;
inline constexpr float UserTagPadding = 6.0f;
inline constexpr float UserTagCornerRadius = 3.0f;
inline constexpr ImU32 UserTagPlate = IM_COL32(255, 220, 40, 245);
inline constexpr ImU32 UserTagInk = IM_COL32(20, 22, 30, 255);

// --- broadcast message ("Kick Off", a goal), upper middle ---
inline constexpr float BroadcastHeightShare = 0.2f;
inline const ImVec2 BroadcastPadding{28.0f, 12.0f};
inline constexpr float BroadcastCornerRadius = 6.0f;
inline constexpr float BroadcastUnderline = 4.0f;
inline constexpr ImU32 BroadcastPlate = IM_COL32(14, 28, 74, 215);
inline constexpr ImU32 BroadcastUnderlineColour = IM_COL32(250, 200, 40, 255);

// --- radar: beside the score panel at the top, clear of the near touch line ---
inline constexpr float RadarWidth = 210.0f;
inline constexpr float RadarHeight = 140.0f;
// From the score panel's right end.
inline constexpr float RadarGap = 14.0f;
inline constexpr float RadarCornerRadius = 4.0f;
inline constexpr float RadarFrameWidth = 1.5f;
inline constexpr float RadarLineWidth = 1.0f;
inline constexpr ImU32 RadarGrass = IM_COL32(28, 100, 40, 150);
inline constexpr ImU32 RadarLine = IM_COL32(255, 255, 255, 150);
inline constexpr float RadarPlayerDot = 3.6f;
inline constexpr ImU32 RadarDotEdge = IM_COL32(0, 0, 0, 160);
// The ring round the player the user steers.
inline constexpr float RadarUserRing = 6.5f;
inline constexpr float RadarUserRingWidth = 1.6f;
inline constexpr float RadarBallDot = 2.8f;
inline constexpr ImU32 RadarBallEdge = IM_COL32(0, 0, 0, 220);
inline constexpr ImU32 UserYellow = IM_COL32(255, 220, 40, 255);

// --- labels over the players ---
inline constexpr float ControlMarkerSize = 7.0f;
inline constexpr ImU32 ControlMarker = IM_COL32(255, 220, 40, 240);
inline constexpr ImU32 ControlMarkerEdge = IM_COL32(0, 0, 0, 160);
inline constexpr float ControlMarkerEdgeWidth = 1.2f;
inline const ImVec2 RecoveryBarHalfSize{20.0f, 3.5f};
inline constexpr float RecoveryBarCornerRadius = 2.0f;
inline constexpr ImU32 RecoveryBarBack = IM_COL32(20, 20, 20, 200);
inline constexpr ImU32 RecoveryBarFill = IM_COL32(90, 220, 90, 230);

// --- on-screen stick and buttons (colours without alpha; the alpha says whether held) ---
inline constexpr int StickAlphaIdle = 36, StickAlphaEngaged = 60;
inline constexpr int KnobAlphaIdle = 120, KnobAlphaEngaged = 190;
inline constexpr ImU32 StickRim = IM_COL32(255, 255, 255, 130);
inline constexpr float StickRimWidth = 2.5f;
inline constexpr float KnobShare = 0.42f;
inline constexpr ImU32 PassButton = IM_COL32(40, 170, 70, 0);
inline constexpr ImU32 ShotButton = IM_COL32(210, 50, 50, 0);
inline constexpr ImU32 LongPassButton = IM_COL32(40, 110, 210, 0);
inline constexpr ImU32 SprintButton = IM_COL32(235, 170, 30, 0);
inline constexpr unsigned ButtonAlphaIdle = 120, ButtonAlphaHeld = 225;
inline constexpr int ButtonRimAlphaIdle = 150, ButtonRimAlphaHeld = 255;
inline constexpr float ButtonRimIdle = 2.0f, ButtonRimHeld = 3.0f;
inline constexpr ImU32 ButtonLabel = IM_COL32(255, 255, 255, 240);

// --- statistics panel while the match stands still, above the prompt ---
inline constexpr float StatisticsTopShare = 0.25f;
inline constexpr float StatisticsWidth = 360.0f;
inline constexpr float StatisticsRowHeight = 21.0f;
inline constexpr float StatisticsPadding = 12.0f;
inline constexpr float StatisticsCornerRadius = 6.0f;
inline constexpr ImU32 StatisticsPlate = IM_COL32(14, 18, 30, 215);
inline constexpr ImU32 StatisticsLabel = IM_COL32(190, 198, 214, 255);
inline constexpr ImU32 StatisticsRule = IM_COL32(255, 255, 255, 50);

// --- prompt ("touch to continue"), below the middle ---
inline constexpr float PromptHeightShare = 0.62f;
inline const ImVec2 PromptPadding{20.0f, 10.0f};
inline constexpr float PromptCornerRadius = 6.0f;
inline constexpr ImU32 PromptPlate = IM_COL32(0, 0, 0, 160);

} // namespace MatchHudStyle
