/*
 * Builds an outfield player on an object that stays switched off until every component and
 * reference is in place. StartInFieldPlayer does the part that needs the team, and
 * FinishInFieldPlayer adds the rest and switches the object on. IntroduceSides runs once all
 * players exist, since it hands out complete lists.
 */
#include "support/InFieldPlayerObject.h"

#include "common/PlayerTypes.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/entities/Player.h"
#include "match/entities/PlayerAnimationEvents.h"
#include "match/entities/RPGMovement.h"
#include "match/entities/SupportSpot.h"
#include "match/entities/Team.h"
#include "support/SceneObjects.h"

namespace scenetest {

// The team needs its opponent set beforehand, as the opposing goal is read through Opponent().
Player* StartInFieldPlayer(const std::string& name, Team& team, int side, const engine::Vec3& position,
                           const engine::Vec3& facing) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    object->layer = kPlayerLayer;
    object->transform().SetPosition(position);
    object->transform().SetRotation(engine::Quaternion::LookRotation(facing));

    auto* controller = object->AddComponent<engine::CharacterController>();
    controller->SetRadius(0.4f);
    controller->SetHeight(1.8f);
    // Half of the 1.8 height, so the capsule reaches from 0 to 1.8 above the object's position and
    // the feet stand on it.
    controller->SetCenter({0.0f, 0.9f, 0.0f});
    object->AddComponent<RPGMovement>();
    Player* player = object->AddComponent<Player>();
    player->SetPlayerType(PlayerTypes::InFieldPlayer);
    player->hangiTakim = side;
    player->SetTeamGoal(team.Goal());
    player->SetOppGoal(team.Opponent()->Goal());
    player->SetPlayerControlInfoWidget(MakeLabel("ControlInfo", *object));
    player->SetPlayerDirectionInfoWidget(MakeLabel("DirectionInfo", *object));
    player->SetPlayerHealthInfoWidget(MakeLabel("HealthInfo", *object));
    player->SetPlayerNameInfoWidget(MakeLabel("NameInfo", *object));
    return player;
}

void FinishInFieldPlayer(Player& player, bool withAnimator) {
    engine::GameObject& object = player.gameObject();
    object.AddComponent<SupportSpot>();
    object.AddComponent<InFieldPlayerFSM>();
    if (withAnimator) {
        player.SetAnimator(object.AddComponent<engine::Animator>(InFieldPlayerAnimator()));
        object.AddComponent<PlayerAnimationEvents>();
    }
    // Comes last, so no component becomes active while a later one is still to be added.
    object.SetActive(true);
}

// The lists are passed whole, so the team-mates given to a player include himself.
void IntroduceSides(const std::vector<Player*>& home, const std::vector<Player*>& away) {
    for (Player* p : home) {
        p->SetTeamMembers(home);
        p->SetOppositionMembers(away);
    }
    for (Player* p : away) {
        p->SetTeamMembers(away);
        p->SetOppositionMembers(home);
    }
}

} // namespace scenetest
