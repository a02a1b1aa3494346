/*
 * Paints the menu pictures pixel by pixel and hands them to the sprite registry under a name taken
 * from the data. RegisterAll walks the kits, teams and formations and picks a painter for each:
 * Shirt, Badge by way of RegisterTeamBadge, or FormationDiagram. The painters keep no state and
 * work in shares of the picture, 0 to 1 from the top left, so a size constant can change without
 * redrawing the shape. TeamBadge and KitIcon work out the names for registering, so code that
 * shows a sprite should ask them too.
 */
#include "ui/GameSprites.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Sprites.h"
#include "game/data/KitDto.h"
#include "game/data/TeamDto.h"

namespace ui {

namespace {

constexpr int kBadgeSize = 128;
constexpr int kKitIconSize = 96;
constexpr int kFormationWidth = 96, kFormationHeight = 128;
// The pitch the formation diagrams show, in the formation table's metres.
constexpr float kPitchHalfWidth = 30.0f, kPitchHalfLength = 45.0f;

const engine::Color kTransparent{0, 0, 0, 0};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGrass{0.16f, 0.52f, 0.24f, 1};
const engine::Color kGrassLight{0.2f, 0.6f, 0.28f, 1};

// Scales the three colour channels and keeps alpha, so a shaded area stays as opaque as the rest.
engine::Color Darker(const engine::Color& c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

// The badge's outline, in shares of its square: straight sides down to 55%, then a curve to a point.
bool InsideShield(float u, float v, float inset) {
    // The inset pulls in the sides, the top and the tip together, so a second call with a larger
    // inset gives a smaller shield inside the first.
    const float left = 0.1f + inset, right = 0.9f - inset, top = 0.06f + inset;
    if (v < top || u < left || u > right) return false;
    if (v <= 0.55f) return true;
    // t runs from 0 where the curve starts to 1 at the tip. With inset 0 the tip is at 0.94, so v
    // = 0.745 gives t = 0.5 and a half width of 0.4 * 0.866, about 0.35.
    const float t = (v - 0.55f) / (0.94f - inset - 0.55f);
    if (t > 1.0f) return false;
    const float halfWidth = (right - left) * 0.5f * std::sqrt(std::max(0.0f, 1.0f - t * t));
    return std::abs(u - 0.5f) <= halfWidth;
}

engine::Image Badge(const engine::Color& main, const engine::Color& second) {
    engine::Image image(kBadgeSize, kBadgeSize, 4);
    for (int y = 0; y < kBadgeSize; ++y)
        for (int x = 0; x < kBadgeSize; ++x) {
            // Samples at the pixel's centre, which keeps the left and right halves symmetrical.
            const float u = (x + 0.5f) / kBadgeSize, v = (y + 0.5f) / kBadgeSize;
            engine::Color c = kTransparent;
            if (InsideShield(u, v, 0.0f)) c = kWhite;
            // The smaller shield is painted over the white one, and what stays uncovered is the
            // white rim.
            if (InsideShield(u, v, 0.05f)) {
                // A diagonal sash in the second colour across the first.
                const float sash = std::abs((u - 0.5f) - (v - 0.5f));
                c = sash < 0.09f ? second : (v < 0.3f ? Darker(main, 0.8f) : main);
            }
            image.Set(x, y, c);
        }
    return image;
}

engine::Image Shirt(const engine::Color& colour) {
    engine::Image image(kKitIconSize, kKitIconSize, 4);
    const engine::Color trim = Darker(colour, 0.6f);
    for (int y = 0; y < kKitIconSize; ++y)
        for (int x = 0; x < kKitIconSize; ++x) {
            const float u = (x + 0.5f) / kKitIconSize, v = (y + 0.5f) / kKitIconSize;
            const bool body = u > 0.28f && u < 0.72f && v > 0.14f && v < 0.9f;
            const bool sleeves = v > 0.14f && v < 0.4f && u > 0.08f && u < 0.92f;
            const bool collar = std::hypot(u - 0.5f, v - 0.12f) < 0.09f;
            engine::Color c = kTransparent;
            if (body || sleeves) c = colour;
            // Trim goes on the hem and the two cuffs. The sleeves end at v = 0.4, so the hem test
            // can match the body alone.
            if ((body || sleeves) && (v > 0.86f || (sleeves && !body && (u < 0.12f || u > 0.88f)))) c = trim;
            // The neck is cut out last because it overlaps the body and must win over the shirt's
            // colour.
            if (collar) c = kTransparent;
            image.Set(x, y, c);
        }
    return image;
}

// Loops over the circle's bounding box cut to the image, so a dot partly or wholly outside writes
// no pixel beyond the edges.
void Dot(engine::Image& image, float cx, float cy, float radius, const engine::Color& colour) {
    for (int y = std::max(0, int(cy - radius)); y <= std::min(image.height - 1, int(cy + radius)); ++y)
        for (int x = std::max(0, int(cx - radius)); x <= std::min(image.width - 1, int(cx + radius)); ++x)
            if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) <= radius) image.Set(x, y, colour);
}

engine::Image FormationDiagram(const FormationTemplate& formation) {
    engine::Image image(kFormationWidth, kFormationHeight, 4);
    for (int y = 0; y < kFormationHeight; ++y)
        for (int x = 0; x < kFormationWidth; ++x) {
            // Integer division makes eight bands of 16 rows each: rows 0 to 15 give 0, rows 16 to
            // 31 give 1.
            const bool stripe = (y * 8 / kFormationHeight) % 2 == 0;
            const bool line = x < 2 || x >= kFormationWidth - 2 || y < 2 || y >= kFormationHeight - 2 ||
                              std::abs(y - kFormationHeight / 2) < 1;
            image.Set(x, y, line ? kWhite : (stripe ? kGrass : kGrassLight));
        }
    // The team attacks up the picture: its own goal is at the bottom.
    for (const engine::Vec3& p : formation.currentHome) {
        // Pitch metres become shares of the picture: x = 15 gives 0.5 + 15 / 60 = 0.75, which is
        // pixel 72 of 96.
        const float u = 0.5f + p.x / (2.0f * kPitchHalfWidth);
        const float v = 0.5f - p.z / (2.0f * kPitchHalfLength);
        // Clamping v keeps a player on the goal line fully visible: z = -45 gives v = 1, held at
        // 0.95. The x share is not clamped, so a dot past the side is cropped.
        Dot(image, u * kFormationWidth, std::clamp(v, 0.05f, 0.95f) * kFormationHeight, 5.0f, kWhite);
    }
    return image;
}

} // namespace

void GameSprites::RegisterAll(const GameData& data) {
    for (const auto& kit : data.kits)
        if (kit) engine::ui::Sprites::Register(KitIcon(*kit), Shirt(kit->Color()));
    for (const auto& team : data.teams)
        if (team) RegisterTeamBadge(*team);
    for (const FormationTemplate& formation : data.formations)
        engine::ui::Sprites::Register(formation.icon, FormationDiagram(formation));
}

void GameSprites::RegisterTeamBadge(const TeamDto& team) {
    const auto& kits = team.Kits();
    // A missing or null kit falls back to white, so a team without kits still gets a badge.
    const engine::Color main = !kits.empty() && kits[0] ? kits[0]->Color() : kWhite;
    const engine::Color second = kits.size() > 1 && kits[1] ? kits[1]->Color() : kWhite;
    engine::ui::Sprites::Register(TeamBadge(team), Badge(main, second));
}

std::string GameSprites::TeamBadge(const TeamDto& team) { return team.Icon().empty() ? team.Name() : team.Icon(); }
std::string GameSprites::KitIcon(const KitDto& kit) { return kit.ImgIcon().empty() ? kit.Name() : kit.ImgIcon(); }

} // namespace ui
