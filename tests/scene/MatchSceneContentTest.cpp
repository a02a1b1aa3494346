// What "GameOnScene" holds once built: the players of both sides, the teams' wiring, the formations,
// the volumes on their layers and the ball, and that building it again leaves nothing behind.
#include <set>

#include "MatchSceneFixture.h"
#include "common/PlayerTypes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/data/Formation.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/team/TeamFSM.h"
#include "match/entities/Ball.h"
#include "match/entities/BallReference.h"
#include "match/entities/CornerGoalKickTrigger.h"
#include "match/entities/CornerGoalKickTriggers.h"
#include "match/entities/EighteenArea.h"
#include "match/entities/Goal.h"
#include "match/entities/GoalTrigger.h"
#include "match/entities/Pitch.h"
#include "match/entities/Player.h"
#include "match/entities/PlayerAnimationEvents.h"
#include "match/entities/PlayerInfoWidget.h"
#include "match/entities/PlayerMeshRenderer.h"
#include "match/entities/RPGMovement.h"
#include "match/entities/SupportSpot.h"
#include "match/entities/Team.h"
#include "match/entities/ThrowInTrigger.h"
#include "match/management/CameraController.h"
#include "match/management/MatchManager.h"
#include "match/management/MatchManagerFSM.h"
#include "match/management/SoundManager.h"
#include "match/management/TimeManager.h"
#include "match/management/states/WaitMainState.h"
#include "scenes/FormationTemplates.h"
#include "scenes/GameSetup.h"
#include "scenes/MatchSceneLayout.h"
#include "scenes/PitchMarkings.h"
#include "scenes/RegionMesh.h"

namespace scenetest {
namespace {

namespace L = MatchSceneLayout;
using engine::Vec3;
using matchtest::MatchHarness;

// Reads the freshly built match scene and compares its objects, components and cross-references
// with the expected layout, in most tests without advancing time. The fixture builds a new harness
// for each test, so a test may add, replace or rebuild objects without touching the next one. Side
// 0 is home and defends negative z, side 1 is away and defends positive z; a sign taken from the
// side index lets one expectation serve both ends. Lookups by path go through the fixture's Object
// and Part, which throw when something is missing. Two small fixtures near the end change the
// harness options that SetUp reads.
class MatchSceneContent : public MatchSceneTest {};

// The position in players(side) decides what is expected: index 0 is the goalkeeper, 1 to 10 are
// the outfield players. The test walks both sides in full, so a player wired to the wrong team,
// goal or side index shows up under his own trace line.
TEST_F(MatchSceneContent, EachSideHasAGoalkeeperAndTenNumberedOutfieldPlayersReadyForTheirTeam) {
    std::set<Player*> everyone;
    for (int side : {0, 1}) {
        const std::vector<Player*> players = match->players(side);
        ASSERT_EQ(players.size(), 11u) << "side " << side;
        Team& team = match->team(side);
        for (std::size_t i = 0; i < players.size(); ++i) {
            Player& p = *players[i];
            engine::GameObject& object = p.gameObject();
            // Every expectation that differs between the two roles below hangs on this flag: name,
            // tag, player type, state machine and animator controller.
            const bool keeper = i == 0;
            SCOPED_TRACE(object.name + " of side " + std::to_string(side));
            everyone.insert(&p);
            // Index 3 must be called "InFieldPlayer (3)". The same eleven names occur on both
            // sides, so a name alone does not identify a player; the side index is checked
            // separately.
            EXPECT_EQ(object.name, keeper ? std::string("GoalKeeper") : "InFieldPlayer (" + std::to_string(i) + ")");
            EXPECT_EQ(object.tag, keeper ? "kaleci" : "Player");
            EXPECT_EQ(object.layer, engine::LayerMask::NameToLayer("Player"));
            EXPECT_FALSE(object.activeInHierarchy()) << "players come alive with their team";
            EXPECT_EQ(p.PlayerType(), keeper ? PlayerTypes::Goalkeeper : PlayerTypes::InFieldPlayer);
            EXPECT_EQ(p.hangiTakim, side);
            // Presence is compared with the role instead of only being required. A goalkeeper who
            // also carried the outfield state machine would fail on the next line, so each player
            // has exactly one of the two.
            EXPECT_EQ(object.GetComponent<GoalKeeperFSM>() != nullptr, keeper);
            EXPECT_EQ(object.GetComponent<InFieldPlayerFSM>() != nullptr, !keeper);

            auto* controller = object.GetComponent<engine::CharacterController>();
            ASSERT_NE(controller, nullptr);
            EXPECT_FLOAT_EQ(controller->radius(), 0.4f);
            EXPECT_FLOAT_EQ(controller->height(), 1.8f);
            // Half of the 1.8 height: the capsule then reaches from 0.9 - 0.9 = 0 up to 1.8 above
            // the origin.
            EXPECT_FLOAT_EQ(controller->center().y, 0.9f) << "feet on the ground at the object's origin";
            auto* touch = object.GetComponent<engine::CapsuleCollider>();
            ASSERT_NE(touch, nullptr);
            EXPECT_TRUE(touch->isTrigger());
            // The trigger has to reach out beyond the 0.4 radius of the controller; an equal or
            // smaller radius would leave it no margin at the sides of the body.
            EXPECT_GT(touch->radius(), controller->radius());
            EXPECT_NE(object.GetComponent<RPGMovement>(), nullptr);
            EXPECT_NE(object.GetComponent<SupportSpot>(), nullptr);

            ASSERT_NE(p.Animator(), nullptr);
            // The relay is looked up through the animator, not through the player's own object, so
            // it has to sit beside the animator on the model.
            EXPECT_NE(p.Animator()->GetComponent<PlayerAnimationEvents>(), nullptr)
                << "the model relays its animation events to the player";
            ASSERT_NE(p.Animator()->controller(), nullptr);
            EXPECT_EQ(p.Animator()->controller()->name(), keeper ? "GoalKeeper" : "InFieldPlayer");
            EXPECT_NE(p.ModelRoot(), nullptr);
            EXPECT_NE(p.KitMesh(), nullptr);
            EXPECT_NE(p.GlovesMesh(), nullptr);
            EXPECT_NE(p.RadarItem(), nullptr);
            ASSERT_NE(p.oyuncuMaterial, nullptr);
            // Slot 0 exists too but is not tinted, so indices 1 to 7 need a list of eight.
            EXPECT_EQ(p.oyuncuMaterial->materials.size(), 8u) << "slots 1 to 7 take the kit tint";
            for (engine::Transform* point : {p.BallDropKickPosition(), p.BallFrontPosition(), p.BallTopPosition(),
                                             p.BallLeftHand(), p.BallRightHand(), p.bakis, p.hedef})
                EXPECT_NE(point, nullptr);
            ASSERT_NE(p.BallReference(), nullptr);
            // Only the two hand targets are required of a player's reference; all six targets are
            // checked on the ball itself.
            const IKTargets& hands = p.BallReference()->BallIkTargets();
            EXPECT_NE(hands.IkTargetLeft, nullptr);
            EXPECT_NE(hands.IkTargetRight, nullptr);
            for (PlayerInfoWidget* widget : {p.PlayerControlInfoWidget(), p.PlayerDirectionInfoWidget(),
                                             p.PlayerHealthInfoWidget(), p.PlayerNameInfoWidget()}) {
                ASSERT_NE(widget, nullptr);
                // The height is local, measured from the player, so the check does not depend on
                // where he stands on the pitch.
                EXPECT_GT(widget->transform().localPosition().y, L::PlayerHeight);
            }

            // The list holds all eleven, the player himself included, and comparing vectors also
            // fixes the order: both lists must follow players(side).
            EXPECT_EQ(p.TeamMembers(), players);
            EXPECT_EQ(p.OppositionMembers(), match->players(1 - side));
            EXPECT_EQ(p.TeamGoal(), team.Goal());
            EXPECT_EQ(p.OppGoal(), team.Opponent()->Goal());
            EXPECT_EQ(p.PlayerSupportSpots().size(), 20u);
        }
    }
    // A set drops duplicates, so 22 can only come out when the two lists of eleven share no player
    // and name none of them twice.
    EXPECT_EQ(everyone.size(), 22u);
}

// Positions and directions are multiplied by the side's attacking sign, which turns "own half"
// into "zero or negative" for both teams.
TEST_F(MatchSceneContent, PlayersWaitOnTheirOwnHalfFacingTheOtherGoal) {
    for (int side : {0, 1}) {
        // An away player at z = 20 gives 20 * -1 = -20 and passes; a home player at z = 5 gives 5
        // and fails. The small tolerance in the check admits a player standing on the halfway
        // line.
        const float towardsOpponent = side == 0 ? 1.0f : -1.0f;
        for (Player* p : match->players(side)) {
            const Vec3 at = p->transform().position();
            EXPECT_LE(at.z * towardsOpponent, 0.01f) << p->name() << " of side " << side << " at " << Show(at);
            EXPECT_NEAR(at.y, 0.0f, 1e-5f);
            // The dot product of two unit vectors is the cosine of the angle between them, so 0.99
            // lets a player be turned about 8 degrees away from the straight line.
            EXPECT_GT(engine::Vector3::Dot(p->transform().forward(), {0, 0, towardsOpponent}), 0.99f);
        }
    }
}

// With the sign `own`, the team's own goal line lies at own * 45 and the opponent's at -own * 45.
// References between the teams are compared by address, so each team must point at the very object
// the harness returns for the other side.
TEST_F(MatchSceneContent, TeamsAreWiredToTheirEndAndEachOtherAndWaitForTheMatchManager) {
    for (int side : {0, 1}) {
        SCOPED_TRACE("side " + std::to_string(side));
        Team& team = match->team(side);
        Team& other = match->team(1 - side);
        const float own = side == 0 ? -1.0f : 1.0f; // sign of z at the team's own goal line
        EXPECT_FALSE(team.gameObject().activeSelf());
        EXPECT_NE(team.gameObject().GetComponent<TeamFSM>(), nullptr);
        EXPECT_EQ(team.Opponent(), &other);
        ASSERT_NE(team.Goal(), nullptr);
        EXPECT_TRUE(NearOnEveryAxis(team.Goal()->Position(), {0, 0, own * 45.0f}, 1e-4f));
        // 0.999 allows a tilt of roughly 2.5 degrees; a goal turned the wrong way round would give
        // about -1.
        EXPECT_GT(engine::Vector3::Dot(team.Goal()->transform().forward(), {0, 0, -own}), 0.999f)
            << "the goal faces into the pitch";
        ASSERT_NE(team.CornerGoalKickTriggers(), nullptr);
        EXPECT_EQ(team.CornerGoalKickTriggers()->Owner(), &team);
        EXPECT_EQ(team.RootPlayers()->childCount(), 11);
        ASSERT_NE(team.PlayerSupportSpots(), nullptr);
        EXPECT_FALSE(team.PlayerSupportSpots()->activeSelf()) << "switched on while the team attacks or defends";
        // The container is switched off, as the line above requires, so the search asks for
        // inactive objects too. Without that it could come back empty and the loop would pass
        // without looking at a single spot.
        for (SupportSpot* spot : team.PlayerSupportSpots()->GetComponentsInChildren<SupportSpot>(true))
            EXPECT_GE(spot->Position().z * -own, 0.0f) << "support spots lie in the attacking half";
        // The centre spot is shared ground, so it carries no sign: both teams must refer to the
        // same world point.
        EXPECT_TRUE(NearOnEveryAxis(team.PitchCenterSpot()->position(), {0, 0, 0}, 1e-5f));
        EXPECT_NE(team.KickOffRefDirection(), nullptr);

        // Corners at the opponent's line, goal kicks from the own goal area.
        EXPECT_TRUE(NearOnEveryAxis(team.LeftSideCornerKickSpot()->position(), {own * 29.5f, 0, -own * 44.5f}, 1e-4f));
        // Left and right are seen by the attacking team. For home (own = -1) the right corner is
        // at x = 29.5, z = 44.5, for away at x = -29.5, z = -44.5; both lie half a unit inside the
        // goal line at 45.
        EXPECT_TRUE(NearOnEveryAxis(team.RightSideCornerKickSpot()->position(), {-own * 29.5f, 0, -own * 44.5f}, 1e-4f));
        // The z of 39.5 is 45 - 5.5, so the ball is placed 5.5 in front of the team's own goal
        // line, on the same side of the pitch as the team's left corner spot.
        EXPECT_TRUE(NearOnEveryAxis(team.LeftSideGoalKickSpot()->position(), {own * 9.16f, 0, own * 39.5f}, 1e-4f));
        EXPECT_TRUE(NearOnEveryAxis(team.RightSideGoalKickSpot()->position(), {-own * 9.16f, 0, own * 39.5f}, 1e-4f));

        const PitchRegions& regions = team.PitchRegions();
        ASSERT_NE(regions.CornerKickSupportRegion, nullptr);
        ASSERT_NE(regions.CornerKickDefendRegion, nullptr);
        // The vertices are taken in world space, because the limits below are world distances.
        // With the depth of 16.5 that the penalty area test expects, each vertex must lie beyond
        // 45 - 16.5 = 28.5 towards the opponent's goal.
        for (const Vec3& v : regions.CornerKickSupportRegion->GetComponent<RegionMesh>()->WorldVertices()) {
            EXPECT_LT(std::abs(v.x), L::PenaltyAreaWidth / 2.0f);
            EXPECT_GT(v.z * -own, 45.0f - L::PenaltyAreaDepth) << "attackers gather in the opponent's area";
        }
        EXPECT_FALSE(regions.CornerKickDefendRegion->GetComponent<RegionMesh>()->vertices.empty());
    }
}

// The same four templates hang under both teams, but their points must come out mirrored in world
// space. The goalkeeper's point shows this, as it has to be near z = -45 for home and near z = 45
// for away.
TEST_F(MatchSceneContent, EachTeamRootHoldsTheFourFormationTemplatesInItsOwnFrame) {
    for (int side : {0, 1}) {
        engine::Transform& root = *match->team(side).RootFormations();
        const std::vector<Formation*> templates = FormationTemplates::Templates(root);
        ASSERT_EQ(templates.size(), 4u);
        std::set<FormationTypeEnum> types;
        for (Formation* f : templates) {
            // Types are gathered in a set so that the size check after the loop can tell four
            // different formations from one formation made several times.
            types.insert(f->FormationType());
            EXPECT_FALSE(f->gameObject().activeSelf()) << "a template is never live";
            for (engine::Transform* r : {f->PositionsAttackingRoot(), f->PositionsDefendingRoot(),
                                         f->PositionsCurrentHomeRoot(), f->PositionsKickOffRoot()})
                EXPECT_EQ(r->childCount(), 11);
            // The goalkeeper's defending point is near the side's own goal.
            const float z = f->PositionsDefendingRoot()->GetChild(0)->position().z;
            // The distance is tested without its sign first, then the sign on its own: more than
            // 40 out of 45 puts the point close to a goal line, and the next line says which one.
            EXPECT_GT(std::abs(z), 40.0f);
            // Two truth values are compared, so the check works in both directions: home must be
            // negative and away must not be.
            EXPECT_EQ(z < 0, side == 0) << f->FormationName();
        }
        EXPECT_EQ(types.size(), 4u);
        EXPECT_NE(FormationTemplates::Find(root, FormationTypeEnum::FourThreeThree), nullptr);
    }
}

// The live formation is a copy of a template and sits under the same root, so a rebuild that
// simply cleared the root would delete it. The test makes the copy first and then rebuilds the
// templates around it.
TEST_F(MatchSceneContent, RemakingTheTemplatesReplacesThemAndLeavesTheLiveFormationAlone) {
    engine::Transform& root = *match->team(0).RootFormations();
    Formation* live = Formation::Instantiate(*FormationTemplates::Find(root, FormationTypeEnum::FourFourTwo), &root);
    const std::vector<Formation*> remade = FormationTemplates::Create(root, GameSetup::Data().formations);
    EXPECT_EQ(remade.size(), 4u);
    // This is checked before any step: the lookup has to return exactly the new templates, in the
    // order Create gave them, even if the replaced ones have not left the hierarchy yet.
    EXPECT_EQ(FormationTemplates::Templates(root), remade);
    // One frame passes before the children are counted, which gives replaced templates time to go.
    // Four new ones and the copy make 5; with the old ones still there it would be 9.
    match->Step();
    EXPECT_EQ(root.childCount(), 5) << "four templates and the live formation";
    EXPECT_EQ(FormationTemplates::Templates(root).size(), 4u);
    EXPECT_EQ(live->transform().parent(), &root);
}

// Volume layout in world coordinates: the home side defends z = -45.
struct VolumeCase {
    // Used for the lookup from the scene root and as the trace label, so a failure names its row.
    const char* path;
    const char* layer;
    // Only the ground is solid in this table; the ball and the players must be able to pass
    // through all the other volumes.
    bool trigger;
    Vec3 inside;  // a world point the volume must contain
    Vec3 outside; // a nearby one it must not
};

const VolumeCase kVolumes[] = {
    {"Ground", "Ground", false, {0, -0.5f, 0}, {0, 0.05f, 0}},
    {"Pitch/LeftThrowInTrigger", "Boundary", true, {-30.5f, 0.11f, 10}, {-30.1f, 0.11f, 10}},
    {"Pitch/RightThrowInTrigger", "Boundary", true, {30.5f, 0.11f, -44}, {29.9f, 0.11f, -44}},
    {"RootTeam/HomeSide/EighteenArea", "EighteenArea", true, {20, 0, -29}, {20.5f, 0, -29}},
    {"RootTeam/AwaySide/EighteenArea", "EighteenArea", true, {-20, 0, 29}, {0, 0, 28.3f}},
    {"RootTeam/HomeSide/Goal/GoalTrigger", "Boundary", true, {3.5f, 2.3f, -45.5f}, {0, 1, -44.9f}},
    {"RootTeam/AwaySide/Goal/GoalTrigger", "Boundary", true, {-3.5f, 0.2f, 46.8f}, {0, 2.6f, 45.5f}},
    {"RootTeam/HomeSide/GoalLine/LeftGoalLineVolume", "Boundary", true, {-20, 0.11f, -45.5f}, {-20, 0.11f, -45.1f}},
    {"RootTeam/HomeSide/GoalLine/RightGoalLineVolume", "Boundary", true, {4, 0.11f, -46}, {3.7f, 0.11f, -46}},
    {"RootTeam/HomeSide/GoalLine/CentralGoalLineVolume", "Boundary", true, {0, 3, -45.5f}, {0, 2, -46}},
    // The away side's left is the world's right.
    {"RootTeam/AwaySide/GoalLine/LeftGoalLineVolume", "Boundary", true, {20, 0.11f, 45.5f}, {-20, 0.11f, 45.5f}},
    {"RootTeam/AwaySide/GoalLine/RightGoalLineVolume", "Boundary", true, {-20, 0.11f, 45.5f}, {20, 0.11f, 45.5f}},
};

bool Contains(const engine::BoxCollider& box, const Vec3& world) {
    const Vec3 local = box.transform().InverseTransformPoint(world) - box.center();
    const Vec3 half = box.size() * 0.5f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

// Runs each row of the table against the built scene: layer, trigger flag, then the two points.
TEST_F(MatchSceneContent, VolumesSitOnTheirLayersWhereTheLinesAre) {
    for (const VolumeCase& c : kVolumes) {
        SCOPED_TRACE(c.path);
        // A missing path throws here and ends the test, so the rows after it are not looked at in
        // that run.
        engine::GameObject& object = Object(c.path);
        EXPECT_EQ(object.layer, engine::LayerMask::NameToLayer(c.layer));
        auto* box = object.GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isTrigger(), c.trigger);
        EXPECT_TRUE(Contains(*box, c.inside)) << Show(c.inside);
        EXPECT_FALSE(Contains(*box, c.outside)) << Show(c.outside);
    }
}

TEST_F(MatchSceneContent, PenaltyAreasAreFortyPointThreeWideAndSixteenAndAHalfDeepInFrontOfTheirGoal) {
    for (int side : {0, 1}) {
        auto& area = Part<EighteenArea>(std::string(SidePath(side)) + "/EighteenArea");
        EXPECT_EQ(area.Goal(), match->team(side).Goal());
        // The link has to hold both ways: the area knows its goal and the goal knows this very
        // area.
        EXPECT_EQ(match->team(side).Goal()->EighteenArea(), &area);
        const Vec3 size = area.GetComponent<engine::BoxCollider>()->size();
        EXPECT_NEAR(size.x, 40.3f, 1e-4f);
        EXPECT_NEAR(size.z, 16.5f, 1e-4f);
        // The top of the box is its centre in world space plus half its height. This is right only
        // while the box is neither tilted nor scaled vertically. A player looks for the area
        // straight down, so his starting point has to be above that top.
        EXPECT_LT(area.transform().TransformPoint(area.GetComponent<engine::BoxCollider>()->center()).y + size.y / 2,
                  1.0f)
            << "below the point a player looks down from";
    }
}

// Both goals are measured in their own frame where possible, and with the sign of their goal line
// where a world position is needed.
TEST_F(MatchSceneContent, GoalsHaveTheirMouthAndReferencePoints) {
    for (int side : {0, 1}) {
        Goal& goal = *match->team(side).Goal();
        EXPECT_NEAR(goal.GoalHeight(), 2.44f, 1e-5f);
        // Right minus left must be positive, so swapped corner points fail even when the distance
        // between them is correct.
        EXPECT_NEAR(goal.BottomRightRelativePosition.x - goal.BottomLeftRelativePosition.x, 7.32f, 1e-4f);
        EXPECT_EQ(goal.GoalTrigger()->Goal, &goal);
        const float own = side == 0 ? -1.0f : 1.0f;
        EXPECT_GT(goal.ShotTargetReferencePoint().z * own, 45.0f) << "shots are aimed behind the line";
        // Both probes stand 45 - 30 = 15 in front of the goal line. The half width of the mouth is
        // 7.32 / 2 = 3.66, so x = 1 is within it and x = 4, just past the post, is not.
        EXPECT_TRUE(goal.IsPositionWithinGoalMouthFrustrum({1, 1, own * 30.0f}));
        EXPECT_FALSE(goal.IsPositionWithinGoalMouthFrustrum({4, 1, own * 30.0f}));
        // The solid pieces have a layer of their own, apart from the "Boundary" layer of the goal
        // trigger.
        for (const char* piece : {"LeftPost", "RightPost", "Crossbar", "NetBack", "NetLeft", "NetRight", "NetRoof"}) {
            engine::GameObject& part = Object(std::string(SidePath(side)) + "/Goal/" + piece);
            EXPECT_EQ(part.layer, engine::LayerMask::NameToLayer("GoalFrame")) << piece;
        }
        auto& line = Part<CornerGoalKickTriggers>(std::string(SidePath(side)) + "/GoalLine");
        EXPECT_NE(line.LeftCornerGoalKickTrigger(), nullptr);
        EXPECT_NE(line.CentralCornerGoalKickTrigger(), nullptr);
        EXPECT_NE(line.RightCornerGoalKickTrigger(), nullptr);
    }
}

TEST_F(MatchSceneContent, TheBallIsTaggedOnItsLayerWithTheMatchBallsBodyAndItsReceivers) {
    Ball& ball = match->ball();
    engine::GameObject& object = ball.gameObject();
    EXPECT_EQ(object.tag, "Ball");
    EXPECT_EQ(object.layer, engine::LayerMask::NameToLayer("Ball"));
    // The whole mask is compared, so an additional layer in it would fail as well as a missing
    // "Ground".
    EXPECT_EQ(ball.GroundMask(), static_cast<int>(engine::LayerMask::GetMask({"Ground"})));
    ASSERT_NE(ball.SphereCollider, nullptr);
    EXPECT_FLOAT_EQ(ball.SphereCollider->radius(), 0.11f);
    EXPECT_NEAR(ball.SphereCollider->material().bounciness, 0.6f, 1e-6f);
    ASSERT_NE(ball.Rigidbody, nullptr);
    EXPECT_FLOAT_EQ(ball.Rigidbody->mass(), 0.43f);
    // Drag is held to a range, which leaves room for tuning: above zero so the ball loses speed in
    // the air, below 0.5 so it is not braked heavily.
    EXPECT_GT(ball.Rigidbody->drag(), 0.0f);
    EXPECT_LT(ball.Rigidbody->drag(), 0.5f);
    // The height equals the collider's radius, which makes the ball just touch the ground at y =
    // 0.
    EXPECT_TRUE(NearOnEveryAxis(ball.Position(), {0, 0.11f, 0}, 1e-5f)) << "on the centre spot";
    EXPECT_NE(ball.BallModel(), nullptr);
    EXPECT_EQ(ball.trailRenderer, object.GetComponent<engine::TrailRenderer>());
    const IKTargets& ik = ball.BallIkTargets();
    for (engine::Transform* t : {ik.IkTargetBack, ik.IkTargetBottom, ik.IkTargetFront, ik.IkTargetLeft,
                                 ik.IkTargetRight, ik.IkTargetTop}) {
        ASSERT_NE(t, nullptr);
        // A distance equal to the radius puts each of the six targets on the ball's surface.
        EXPECT_NEAR(engine::Vector3::Distance(t->position(), ball.Position()), 0.11f, 1e-5f);
    }
    ASSERT_NE(ball.pasEngelle, nullptr);
    EXPECT_FALSE(ball.pasEngelle->activeSelf());

    // The arrays count from 0 and the names from 1: k = 0 is "InFieldPlayer (1)", k = 9 is
    // "InFieldPlayer (10)". The goalkeepers have no place in these arrays.
    for (std::size_t k = 0; k < 10; ++k) {
        const std::string name = "InFieldPlayer (" + std::to_string(k + 1) + ")";
        ASSERT_NE(ball.homePlayers[k], nullptr);
        ASSERT_NE(ball.awayPlayers[k], nullptr);
        EXPECT_EQ(ball.homePlayers[k]->name(), name);
        EXPECT_EQ(ball.awayPlayers[k]->name(), name);
        // Both sides use the same names, so only the side index shows that the two arrays have not
        // been swapped.
        EXPECT_EQ(ball.homePlayers[k]->hangiTakim, 0);
        EXPECT_EQ(ball.awayPlayers[k]->hangiTakim, 1);
    }
    EXPECT_EQ(ball.maviler.size(), 10u);
    EXPECT_EQ(ball.kirmizilar.size(), 10u);
    for (Player* p : {ball.passMavi, ball.passMavi2, ball.passMavi3, ball.passMavi4, ball.passAtilan1,
                      ball.passAtilan2, ball.passAtilan3}) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->hangiTakim, 0);
        // The type is checked as well as the side, since the goalkeeper belongs to side 0 too but
        // must not be a receiver.
        EXPECT_EQ(p->PlayerType(), PlayerTypes::InFieldPlayer);
    }
    for (Player* p : {ball.passKirmizi, ball.passKirmizi2, ball.passKirmizi3, ball.passKirmizi4}) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->hangiTakim, 1);
    }
    // The first receivers move their side to its start spots, which the kick-off taker refuses to do.
    EXPECT_NE(ball.passMavi->name(), "InFieldPlayer (10)");
    EXPECT_NE(ball.passKirmizi->name(), "InFieldPlayer (10)");
}

TEST_F(MatchSceneContent, PitchCameraSoundsAndTheMatchManagersPlace) {
    auto& pitch = Part<Pitch>("Pitch");
    // The length spans the two goal lines at z = -45 and z = 45.
    EXPECT_FLOAT_EQ(pitch.Length(), 90.0f);
    EXPECT_EQ(pitch.HomeTeam(), &match->homeTeam());
    EXPECT_EQ(pitch.AwayTeam(), &match->awayTeam());
    EXPECT_EQ(pitch.CenterSpot(), &Object("Pitch/CentreSpot").transform());
    auto& lines = Part<PitchMarkings>("Pitch");
    // The bound is 17 and only a minimum, so further lines may be added without changing the test.
    EXPECT_GE(lines.segments.size(), 3u + 2u * 7u);
    EXPECT_FALSE(lines.circles.empty());

    engine::GameObject& camera = Object("Main Camera");
    EXPECT_EQ(camera.tag, "MainCamera");
    auto* follow = camera.GetComponent<CameraController>();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->Target(), &match->ball().transform());
    const Vec3 at = camera.transform().position();
    EXPECT_GT(std::abs(at.x), 30.0f) << "beside a touch line";
    EXPECT_GT(at.y, 10.0f);
    EXPECT_LT(camera.transform().forward().y, 0.0f) << "looking down at the pitch";

    auto& sound = Part<SoundManager>("SoundManager");
    // Compared with the setup data rather than a fixed number, so adding a sound there needs no
    // change here.
    EXPECT_EQ(sound.audioSources.size(), GameSetup::Data().soundSources.size());
    for (int id = 1; id <= 6; ++id) {
        // The lookup returns a flag with the source; the flag is asserted first because the source
        // is dereferenced next.
        const auto [found, source] = sound.GetAudioSource(id);
        ASSERT_TRUE(found) << "sound " << id;
        EXPECT_NE(source->clip(), nullptr) << "sound " << id;
    }

    engine::GameObject& managerObject = Object("MatchManager");
    auto* manager = managerObject.GetComponent<MatchManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(managerObject.GetComponent<MatchManagerFSM>(), nullptr);
    EXPECT_NE(managerObject.GetComponent<TimeManager>(), nullptr);
    EXPECT_EQ(manager->FSM, managerObject.GetComponent<MatchManagerFSM>());
    EXPECT_EQ(manager->TeamHome, &match->homeTeam());
    EXPECT_EQ(manager->TeamAway, &match->awayTeam());
    EXPECT_EQ(manager->RootTeam, &Object("RootTeam").transform());
    EXPECT_EQ(manager->TransformCentreSpot, &Object("Pitch/CentreSpot").transform());
    EXPECT_EQ(manager->LeftThrowInTrigger, &Part<ThrowInTrigger>("Pitch/LeftThrowInTrigger"));
    EXPECT_EQ(manager->RightThrowInTrigger, &Part<ThrowInTrigger>("Pitch/RightThrowInTrigger"));
    // One frame lets the state machine enter its first state. The wiring checks above come before
    // it, so they see the scene as it was built.
    match->Step();
    EXPECT_TRUE(manager->IsInState<matchstates::WaitMainState>()) << "waiting for the game flow";
    EXPECT_NE(Object("Pitch/PasEngelle").GetComponent<engine::BoxCollider>(), nullptr);
}

// Counts objects and colliders after the first build and expects the same numbers after each
// rebuild, then zero after a reset.
TEST_F(MatchSceneContent, BuildingTheSceneAgainLeavesNothingOfTheFirstBehind) {
    const int objects = MatchHarness::ObjectCount();
    const int colliders = engine::PhysicsWorld::Instance().colliderCount();
    // Guards the comparisons below: a scene that built nothing would satisfy every equality.
    ASSERT_GT(objects, 500);
    // The scene runs for a few frames first, so that whatever its components create while running
    // has to disappear with the reload too.
    match->Step(3);
    match->Load();
    EXPECT_EQ(MatchHarness::ObjectCount(), objects);
    // The object count must match straight after the load; the colliders are counted only after
    // three more frames.
    match->Step(3);
    EXPECT_EQ(engine::PhysicsWorld::Instance().colliderCount(), colliders);
    // Loading once more shows whether something is left over on every rebuild, which would add up.
    match->Load();
    EXPECT_EQ(MatchHarness::ObjectCount(), objects);
    // The fixture's TearDown destroys the harness after this, so tearing down has to cope with a
    // runtime that is already empty.
    engine::Runtime::Reset();
    EXPECT_EQ(MatchHarness::ObjectCount(), 0);
    EXPECT_EQ(engine::PhysicsWorld::Instance().colliderCount(), 0);
}

class BothSidesComputerControlled : public MatchSceneTest {
protected:
    // SetUp calls this through the virtual function before the test body runs, so the option is in
    // force when the scene is built.
    MatchHarness::Options HarnessOptions() const override {
        MatchHarness::Options options;
        options.bothSidesComputerControlled = true;
        return options;
    }
};

// Sets the option to false explicitly, so these tests hold whatever the harness uses by default.
class UserPlaysTheHomeSide : public MatchSceneTest {
protected:
    MatchHarness::Options HarnessOptions() const override {
        MatchHarness::Options options;
        options.bothSidesComputerControlled = false;
        return options;
    }
};

// The option has to reach the players as well as the teams, because each of them keeps an answer
// of his own.
TEST_F(BothSidesComputerControlled, NeitherTeamNorAnyPlayerIsTheUsers) {
    for (int side : {0, 1}) {
        EXPECT_FALSE(match->team(side).IsUserControlled());
        for (Player* p : match->players(side)) EXPECT_FALSE(p->IsUserControlled());
    }
}

// The counterpart: the user's flag covers the whole home side and must not spill over to the away
// side.
TEST_F(UserPlaysTheHomeSide, OnlyTheHomeSideIsTheUsers) {
    EXPECT_TRUE(match->homeTeam().IsUserControlled());
    EXPECT_FALSE(match->awayTeam().IsUserControlled());
    for (Player* p : match->players(0)) EXPECT_TRUE(p->IsUserControlled());
    for (Player* p : match->players(1)) EXPECT_FALSE(p->IsUserControlled());
}

} // namespace
} // namespace scenetest
