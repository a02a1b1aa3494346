#pragma once
#include <optional>

#include "engine/math/Math.h"
#include "fsm/BState.h"
#include "match/ai/team/cornerkick/CornerKickRegionPoints.h"

class Player;
class Team;

namespace team {

// Defends the box at the other side's corner: every outfield player is put on a point of the area the
// attackers pick their points from and, a moment later, the whole side is told to defend the corner.
// When the taker crosses, the player nearest the ball's target goes for it; when the other side
// reports its corner done, the team defends (or attacks, should one of its players have the ball).
class DefendCornerKick : public BState {
public:
    static constexpr float InstructionWait = 0.1f;

    void Initialize() override;
    void Enter() override;
    void Execute() override;
    void Exit() override;

    bool HasMessagedPlayers() const { return _hasMessagedPlayers; }
    const std::vector<engine::Vec3>& OppTeamCornerKickAttackMeshVertices() const {
        return _oppTeamcornerKickAttackMeshVertices.LocalVertices();
    }

private:
    void ReadRegion(const Team& team);
    void PlacePlayers(const Team& team);
    void HandleTakerTookCornerKick(float ballTime, std::optional<engine::Vec3> position, Player* receiver);
    void HandleOpponentTookCornerKick();

    bool _isListening = false;
    bool _hasMessagedPlayers = false;
    float _waitTime = 0.0f;
    CornerKickRegionPoints _oppTeamcornerKickAttackMeshVertices;
    Team* _opponent = nullptr;
    Player* _taker = nullptr;
};

} // namespace team
