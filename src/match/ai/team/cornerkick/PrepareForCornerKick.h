#pragma once
#include <vector>

#include "engine/math/Math.h"
#include "fsm/BState.h"
#include "match/ai/team/cornerkick/CornerKickRegionPoints.h"

class Team;
class TeamPlayer;

namespace team {

class TakeCornerKick;

// Lines the taking side up for a corner: the ball on the corner spot where it went out, the left or
// right taker one step behind it facing into the pitch, the players who stay out of the box on points
// of the defend region, the ones who join the attack on points of the support region, and the camera
// brought over. The other side only waits; it lines up in its defend state. Then the taking side moves
// on to the kick and the other to defending.
class PrepareForCornerKick : public BState {
public:
    static constexpr float TakingSideWait = 0.2f;
    static constexpr float DefendingSideWait = 0.1f;

    void Initialize() override;
    void Enter() override;
    void Execute() override;

    bool IsTakingSide() const { return _isTakingSide; }
    bool IsBallOnLeftSide() const { return isBallOnLeftSide; }
    float WaitTime() const { return _waitTime; }
    const engine::Vec3& RotationVector() const { return _rotationVector; }
    // The taker; null on the side that does not take the corner.
    TeamPlayer* Taker() const { return _teamPlayer; }
    const std::vector<engine::Vec3>& CornerKickDefendMeshVertices() const { return cornerKickDefendMeshVertices.LocalVertices(); }
    const std::vector<engine::Vec3>& CornerKickSupportMeshVertices() const { return cornerKickSupportMeshVertices.LocalVertices(); }

private:
    void ReadRegions(const Team& team);
    void PlaceBall(const Team& team);
    void PlaceTaker(Team& team);
    void PlaceOthers(const Team& team);
    void MoveCamera(const Team& team) const;

    TakeCornerKick* _takeCornerKick = nullptr;
    bool _isTakingSide = false;
    bool isBallOnLeftSide = false;
    bool _warnedAboutTaker = false;
    float _waitTime = 0.0f;
    engine::Vec3 _rotationVector{0, 0, 0};
    TeamPlayer* _teamPlayer = nullptr;
    CornerKickRegionPoints cornerKickDefendMeshVertices;
    CornerKickRegionPoints cornerKickSupportMeshVertices;
};

} // namespace team
