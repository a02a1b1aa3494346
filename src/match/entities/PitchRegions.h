#pragma once

namespace engine {
class GameObject;
}

// The two areas in which a team's players pick their places at a corner kick: one for the defending
// side, one for the attackers supporting the taker.
struct PitchRegions {
    engine::GameObject* CornerKickDefendRegion = nullptr;
    engine::GameObject* CornerKickSupportRegion = nullptr;
};
