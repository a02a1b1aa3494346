/*
 * Starts the kick animation for the keeper's stored pass and plays that pass through Kick. Kick
 * can be reached from the contact event, from the time limit in Execute, or straight from Enter
 * when there is no animator; _hasKicked lets the first of them through and turns the others away.
 * Kick then moves on to kickball::RecoverFromKick.
 */
#include "match/ai/goalkeeper/kickball/PassBall.h"

#include "common/PassTypesEnum.h"
#include "engine/time/Time.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/kickball/RecoverFromKick.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"

namespace goalkeeper {

namespace {
constexpr std::string_view PassBallTrigger = "PassBall";
constexpr std::string_view IsLongPass = "IsLongPass";
constexpr std::string_view IsShortPass = "IsShortPass";
} // namespace

void PassBall::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    _hasKicked = false;
    _kickTime = 0.0f;
    owner.OnInstructedToInteractWithBall.Add<&PassBall::HandleInstructedToInteractWithBall>(this);
    // Without a stored pass the type is None: both flags are false, yet the trigger is still set.
    const PassTypesEnum type = owner.Pass ? owner.Pass->PassType : PassTypesEnum::None;
    SetBool(owner, IsLongPass, type == PassTypesEnum::Long);
    SetBool(owner, IsShortPass, type == PassTypesEnum::Short);
    SetTrigger(owner, PassBallTrigger);
    // Without an animator there is no moment of contact to wait for.
    if (!owner.Animator()) Kick();
}

void PassBall::Execute() {
    BState::Execute();
    if (_hasKicked) return;
    _kickTime += engine::Time::deltaTime;
    if (_kickTime >= MaxKickTime) Kick();
}

void PassBall::HandleInstructedToInteractWithBall() { Kick(); }

void PassBall::Kick() {
    if (_hasKicked) return;
    // Set before the pass and the state change, so a contact event arriving during either cannot
    // play the pass twice.
    _hasKicked = true;
    Player& owner = OwnerOf(*this);
    if (Ball* ball = TheBall()) ball->EnablePhysics();
    // A missing pass skips the kick but not the state change below, so the keeper does not get
    // stuck here.
    if (owner.Pass) owner.MakePass(*owner.Pass);
    Machine()->ChangeState<kickball::RecoverFromKick>();
}

void PassBall::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    owner.OnInstructedToInteractWithBall.Remove<&PassBall::HandleInstructedToInteractWithBall>(this);
    SetBool(owner, IsLongPass, false);
    SetBool(owner, IsShortPass, false);
    // A trigger not yet consumed could otherwise start a kick after the state has ended.
    ResetTrigger(owner, PassBallTrigger);
}

} // namespace goalkeeper
