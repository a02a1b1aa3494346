#pragma once
#include <optional>

#include "common/Range.h"
#include "engine/physics/RaycastHit.h"
#include "fsm/BState.h"
#include "match/entities/Pass.h"
#include "match/entities/Shot.h"

class Player;

namespace infield {

// The computer on the ball: dribbles at the opponent's goal, bursts forward when blocked, shoots when
// close enough and otherwise passes once it has kept the ball a while or is pressed.
class AutomaticControl : public BState {
public:
    void Initialize() override;
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

private:
    void AimAtOpponentGoal();
    // A team-mate or opponent ahead: maybe sprint past him, the likelier the farther up the pitch.
    void DecideOnForwardRun();
    void TakeShot();
    // Beyond close range: a shot from distance when the side's tactic plays them, the goal is within
    // the side's longest shooting distance and no outfield opponent stands in the line.
    bool TryLongShot();
    static bool IsShotLineClear(const Player& owner, const Shot& shot);

    bool _isSprinting = false;
    // Mask of the "Player" layer, for the obstacle test.
    unsigned _layerMask = 0;
    // Decision ticks left near goal in which only a safe shot is taken.
    int _maxNumOfTries = 0;
    float _lengthPitch = 90.0f;
    // Seconds the dribbler keeps the ball before it looks for a pass.
    float _maxPassTime = 0.0f;
    Range _rangePassTime{0.5f, 5.0f};
    std::optional<::Pass> _pass;
    std::optional<::Shot> _shot;
    engine::RaycastHit _hit;
};

} // namespace infield
