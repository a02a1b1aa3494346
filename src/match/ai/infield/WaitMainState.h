#pragma once
#include "engine/math/Math.h"
#include "fsm/BState.h"

class Player;
class SupportSpot;

namespace infield {

class PickOutThreatMainState;
class SupportAttackerMainState;

// Standing still while play is stopped, until the team gives an instruction. A waiting player keeps
// facing wherever it faced; it does not chase a loose ball on its own.
class WaitMainState : public BState {
public:
    void Initialize() override;
    void Enter() override;
    void Exit() override;

private:
    void HandleInstructedToDefendCornerKick();
    void HandleInstructedToGoToHome();
    void HandleGoToSupportSpot(Player* controllingPlayer, SupportSpot* supportSpot);
    void HandleInstructedToReceiveBall(float ballTime, engine::Vec3 position);
    void HandleInstructedToSupportCornerKick();
    void HandleInstructedToTakeCornerKick();
    void HandleInstructedToTakeKickOff();
    void HandleInstructedToTakeThrowIn();
    void HandleTrackThreat(Player* threat);

    PickOutThreatMainState* _pickOutThreatMainState = nullptr;
    SupportAttackerMainState* _supportAttackerMainState = nullptr;
};

} // namespace infield
