/*
 * Builds two mirrored sides in steps that depend on each other. BuildSideObjects creates one
 * side's objects and returns pointers to its parts, MakeSideData makes the team record around a
 * squad and a formation, and WireSide initialises the team and hands it those parts.
 * MakeSharedPitch then joins two teams to one centre spot and pitch. IntroduceSidesToBall reads
 * the players' root back from each team, so it must come after WireSide. Both sides use the same
 * local coordinates, and the rotation of the away root alone puts them at opposite ends.
 */
#include "support/TeamSides.h"

#include "common/PlayerTypes.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/AttackTactic.h"
#include "game/data/DefendTactic.h"
#include "game/data/Formation.h"
#include "game/data/FormationTemplate.h"
#include "game/data/InGameTeamDto.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/team/TeamFSM.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Pitch.h"
#include "match/entities/Player.h"
#include "match/entities/SupportSpot.h"
#include "match/entities/Team.h"
#include "support/SceneObjects.h"
#include "support/TestTeamData.h"
#include "support/TestTeams.h"

namespace scenetest {

namespace {

using engine::GameObject;

// The eleven places on each root are 5 apart, from x = -25 for k = 0 to x = 25 for k = 10, and all
// share that root's z. Each place thus differs between roots only in depth.
FormationTemplate MakeFormation() {
    FormationTemplate formation;
    formation.name = "Test Formation";
    for (int k = 0; k < kEleven; ++k) {
        const float x = FormationLines::X(k);
        formation.defending[k] = {x, 0, FormationLines::Defending};
        formation.attacking[k] = {x, 0, FormationLines::Attacking};
        formation.currentHome[k] = {x, 0, FormationLines::CurrentHome};
        formation.kickOff[k] = {x, 0, FormationLines::KickOff};
    }
    return formation;
}

// Index 0 becomes the goalkeeper and the others outfield players, which decides the name, the tag,
// the player type and which machine is added. The starting places run from z = -40 for index 0 to
// z = -30 for index 10 in the side's frame, so no two players of a side start on the same spot.
Player* MakePlayer(engine::Transform& rootPlayers, int index, int side) {
    const bool goalkeeper = index == 0;
    GameObject* object =
        GameObject::Create(goalkeeper ? std::string("GoalKeeper") : "InFieldPlayer (" + std::to_string(index) + ")",
                           &rootPlayers);
    // The player stays off until its type, side number and components are all in place, so it
    // isn't active half built.
    object->SetActive(false);
    if (goalkeeper) object->tag = "kaleci";
    auto* controller = object->AddComponent<engine::CharacterController>();
    controller->SetRadius(0.4f);
    controller->SetHeight(1.8f);
    Player* player = object->AddComponent<Player>();
    player->SetPlayerType(goalkeeper ? PlayerTypes::Goalkeeper : PlayerTypes::InFieldPlayer);
    player->hangiTakim = side;
    object->AddComponent<SupportSpot>();
    if (goalkeeper)
        object->AddComponent<GoalKeeperFSM>();
    else
        object->AddComponent<InFieldPlayerFSM>();
    // The players stand wherever the scene put them until the team lines them up.
    object->transform().SetLocalPosition({0, 0, -40.0f + static_cast<float>(index)});
    object->SetActive(true);
    return player;
}

} // namespace

SideObjects BuildSideObjects(int side, float halfLength) {
    const bool isHome = side == 0;
    const std::string name = isHome ? "Home" : "Away";
    SideObjects parts;
    GameObject* sideObject = Point(name + "Side", nullptr);
    // The turn mirrors everything placed under this root. With halfLength 50, both goals sit at
    // local z = -50, which is world z = -50 for home and +50 for away.
    if (!isHome) sideObject->transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
    engine::Transform& sideRoot = sideObject->transform();

    // Each goal faces into the pitch from the side's own goal line.
    parts.goal = Point(name + "Goal", &sideRoot, {0, 0, -halfLength})->AddComponent<Goal>();

    GameObject* teamObject = Point(name + "Team", &sideRoot);
    // The team object is still switched off when the parts are returned, so switching it on is
    // left to the caller, once the side has been wired.
    teamObject->SetActive(false);
    parts.teamRoot = &teamObject->transform();
    parts.team = teamObject->AddComponent<Team>();
    teamObject->AddComponent<TeamFSM>();

    parts.rootPlayers = &Point("RootPlayers", parts.teamRoot)->transform();
    // The goalkeeper is created first and so becomes child 0, with outfield player n as child n.
    // IntroduceSidesToBall relies on this order.
    for (int index = 0; index < kEleven; ++index) MakePlayer(*parts.rootPlayers, index, side);

    parts.rootFormations = &Point("RootFormations", parts.teamRoot)->transform();
    parts.formationTemplate = Formation::Create(MakeFormation(), parts.rootFormations);
    // The template only holds positions for the side to use, so it is kept switched off.
    parts.formationTemplate->gameObject().SetActive(false);

    parts.supportSpots = Point("PlayerSupportSpots", parts.teamRoot);
    Point("SupportSpot (1)", &parts.supportSpots->transform(), {-10, 0, 0})->AddComponent<SupportSpot>();
    Point("SupportSpot (2)", &parts.supportSpots->transform(), {10, 0, 0})->AddComponent<SupportSpot>();
    parts.supportSpots->SetActive(false);
    return parts;
}

std::shared_ptr<InGameTeamDto> MakeSideData(const std::shared_ptr<TeamDto>& squad, Formation* formation) {
    auto attack = std::make_shared<AttackTactic>();
    attack->SetPushAheadRatio(1.0f);
    attack->SetPushForwardFrequency(1.0f);
    attack->SetTransistIntoAttackSpeed(0.3f);
    auto defend = std::make_shared<DefendTactic>();
    defend->SetPushBackRatio(1.0f);
    defend->SetTransistIntoDefendSpeed(0.3f);
    return std::make_shared<InGameTeamDto>(attack, defend, formation, MakePlainKit(), squad);
}

void WireSide(const SideObjects& side, const std::shared_ptr<InGameTeamDto>& data, float aiTick) {
    Team& team = *side.team;
    // Init comes first, with the side's data; the scene references are set on the team afterwards.
    InitWithPlainRow(team, aiTick, data);
    team.SetIsUserControlled(false);
    team.SetGoal(side.goal);
    team.SetRootPlayers(side.rootPlayers);
    team.SetRootFormations(side.rootFormations);
    team.SetPlayerSupportSpots(side.supportSpots);
    // The reference is a new point with no offset under the team's root, so it shares the side's
    // rotation and the two sides' references face opposite ways.
    team.SetKickOffRefDirection(&Point("KickOffRefDirection", side.teamRoot)->transform());
}

// centreSpot is an output: whatever it pointed to before is replaced by a new object at the
// world's origin. The pitch stays switched off until its teams and centre spot are set.
Pitch* MakeSharedPitch(Team& home, Team& away, engine::Transform*& centreSpot) {
    centreSpot = &Point("CentreSpot", nullptr)->transform();
    home.SetPitchCenterSpot(centreSpot);
    away.SetPitchCenterSpot(centreSpot);
    GameObject* pitchObject = GameObject::Create("Pitch");
    pitchObject->SetActive(false);
    Pitch* pitch = pitchObject->AddComponent<Pitch>();
    pitch->SetTeams(&home, &away);
    pitch->SetCenterSpot(centreSpot);
    pitchObject->SetActive(true);
    return pitch;
}

// Numbers start at 1 because child 0 is the goalkeeper, while the ball's arrays start at 0:
// "InFieldPlayer (1)" goes into slot 0 and "InFieldPlayer (10)" into slot 9. Each root must have a
// child for every number, since the result of GetChild is used unchecked.
void IntroduceSidesToBall(Ball& ball, const Team& home, const Team& away) {
    for (int number = 1; number <= Ball::SidePlayerCount; ++number) {
        const auto player = [number](const Team& team) {
            return team.RootPlayers()->GetChild(number)->gameObject().GetComponent<Player>();
        };
        ball.homePlayers[static_cast<std::size_t>(number - 1)] = player(home);
        ball.awayPlayers[static_cast<std::size_t>(number - 1)] = player(away);
    }
}

} // namespace scenetest
