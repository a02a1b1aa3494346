#include "match/ai/infield/TakeKickOffMainState.h"

#include "common/ActionUtility.h"
#include "common/PassTypesEnum.h"
#include "engine/physics/Rigidbody.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/positioning/IsCurrentMainState.h"
#include "match/ai/infield/positioning/PositioningMath.h"
#include "match/entities/Ball.h"
#include "match/entities/Pass.h"
#include "match/entities/Player.h"
#include "match/management/SoundManager.h"

namespace infield {

namespace {
// Where the ball is kicked from: on the centre spot, just off the turf.
constexpr engine::Vec3 kKickOffBallPosition{0.0f, 0.2f, 0.0f};
constexpr int kWhistleSoundId = 6;
} // namespace

void TakeKickOffMainState::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    Player* receiver = ChooseReceiver();
    owner.baslangicaGec();

    if (Ball* ball = TheBall()) {
        ball->SetPosition(kKickOffBallPosition);
        // A ball somebody was holding on the spot has to be free to fly.
        ball->CurrentOwner = nullptr;
        if (ball->Rigidbody && ball->Rigidbody->isKinematic()) ball->EnablePhysics();

        if (receiver) {
            const engine::Vec3 to = receiver->Position();
            const float power = owner.ClampKickPower(
                Player::FindPower(ball->NormalizedPosition(), to, owner.BallShortPassArriveVelocity(), ball->Friction()));
            const float time = Player::TimeToTarget(ball->Position(), to, power, ball->Friction());
            const ::Pass pass(time, power, PassTypesEnum::Short, ball->Position(), to, receiver);

            const engine::Vec3 look = DirectionOrZero(to - owner.Position());
            if (look != engine::Vector3::zero) owner.SetRotation(engine::Quaternion::LookRotation(look));
            SetTrigger(owner, anim::PassBall);
            SoundManager::PlayIfIdle(kWhistleSoundId);

            ball->LaunchToPoint(to, power);
            owner.MakePass2(pass);
        } else {
            // Nobody to play it to: the whistle still restarts the match.
            SoundManager::PlayIfIdle(kWhistleSoundId);
        }
    }

    ActionUtility::Invoke_Action(owner.OnTakeKickOff);
    // The team may already have sent the taker somewhere while it heard the kick-off.
    if (IsCurrentMainState(*this)) Machine()->ChangeState<GoToHomeMainState>();
}

Player* TakeKickOffMainState::ChooseReceiver() const {
    const Player& owner = OwnerOf(*this);
    if (Player* nearby = owner.GetRandomTeamMemberInRadius(ReceiverRadius)) return nearby;
    return owner.GetTeamMemberClosestToPosition(owner.Position());
}

} // namespace infield
