// The open-play hand-out of support spots: while the team has the ball, the players near it go to
// the spot that offers the carrier the most: open grass, ahead of the ball, on the player's own side
// of the pitch, so the wide players hold the wings.
#include <algorithm>

#include "common/ActionUtility.h"
#include "common/PlayerTypes.h"
#include "engine/scene/GameObject.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/infield/SupportAttackerMainState.h"
#include "match/ai/infield/TackledMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Player.h"
#include "match/entities/SupportSpot.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"

namespace {

// Metres of space around a spot that still count; beyond this every spot is as open as another.
constexpr float kOpenSpaceCap = 12.0f;
// Weights of a spot's score, per metre: how far it lies ahead of the ball (towards the opponent's
// goal, up to kAheadCap), how far from the player's own channel (his home's side-to-side position),
// and how far he must run to it.
constexpr float kAheadWeight = 0.35f;
constexpr float kAheadCap = 15.0f;
constexpr float kChannelWeight = 0.3f;
constexpr float kRunWeight = 0.15f;
// A player whose home lies farther than this many pass lengths from the ball stays in the shape.
constexpr float kSupportReachInPassLengths = 1.5f;

} // namespace

void Team::SendSupportersInOpenPlay() {
    Player* carrier = ControllingPlayer;
    engine::GameObject* spotsRoot = PlayerSupportSpots();
    const Ball* ball = Ball::Instance();
    const class Goal* target = Opponent() ? Opponent()->Goal() : nullptr;
    if (!carrier || !spotsRoot || !ball || !target) return;
    const std::vector<SupportSpot*> spots = spotsRoot->GetComponentsInChildren<SupportSpot>();
    const engine::Vec3 from = carrier->Position();
    const engine::Vec3 ballPosition = ball->NormalizedPosition();
    const engine::Transform& goalFrame = target->transform();
    const float ballDepth = goalFrame.InverseTransformPoint(ballPosition).z;

    for (const auto& teamPlayer : Players) {
        Player* player = teamPlayer->Player;
        if (!player || player == carrier || player->PlayerType() != PlayerTypes::InFieldPlayer) continue;
        const InFieldPlayerFSM* machine = player->InFieldPlayerFSM();
        if (!machine || machine->IsCurrentState<infield::TackledMainState>()) continue;
        const engine::Vec3 home = teamPlayer->CurrentHomePosition->position();
        if (engine::Vector3::Distance(ballPosition, home) > player->DistancePassMax() * kSupportReachInPassLengths) {
            ActionUtility::Invoke_Action(player->OnNoSupportSpotFound);
            continue;
        }
        const float channel = goalFrame.InverseTransformPoint(home).x;
        SupportSpot* best = nullptr;
        float bestScore = 0.0f;
        for (SupportSpot* spot : spots) {
            const engine::Vec3 position = spot->Position();
            if (spot->IsPickedOut(player)) continue;
            if (!player->IsPositionWithinWanderRadius(position)) continue;
            if (player->IsTeamMemberWithinMinPassDistance(position)) continue;
            const float passLength = engine::Vector3::Distance(from, position);
            if (passLength < player->DistancePassMin() || passLength > player->DistancePassMax()) continue;
            const engine::Vec3 local = goalFrame.InverseTransformPoint(position);
            // The opponent's goal frame faces into the pitch, so ahead of the ball is a smaller local z.
            const float ahead = std::clamp(ballDepth - local.z, -kAheadCap, kAheadCap);
            const float score = std::min(player->NearestOpponentDistance(position), kOpenSpaceCap) +
                                kAheadWeight * ahead - kChannelWeight * std::abs(local.x - channel) -
                                kRunWeight * engine::Vector3::Distance(player->Position(), position);
            if (!best || score > bestScore) {
                best = spot;
                bestScore = score;
            }
        }
        if (!best) {
            ActionUtility::Invoke_Action(player->OnNoSupportSpotFound);
            continue;
        }
        // Already there or on the way: no new instruction, so he does not turn on the spot.
        if (best->Owner == player && machine->IsCurrentState<infield::SupportAttackerMainState>()) continue;
        ActionUtility::Invoke_Action(carrier, best, player->OnGoToSupportSpot);
    }
}
