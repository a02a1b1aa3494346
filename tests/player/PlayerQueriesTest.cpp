// The tests and queries the player's states ask, at their boundaries.
#include <gtest/gtest.h>

#include <set>

#include "PlayerWorld.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "match/entities/EighteenArea.h"
#include "match/entities/SupportSpot.h"
#include "match/management/TimeManager.h"

namespace playertest {
namespace {

using PlayerQueries = PlayerWorld;

// Stands players and a ball on a pitch built by PlayerWorld, asks one player a question, then
// shifts a position slightly so that the answer flips at its limit. Positions are set directly and
// the question follows at once, with no simulated time between. Where a player needs a component
// added after he came alive, the test calls Start by hand before asking. PlayerStartSpots extends
// the fixture with a clock and three players, because its tests depend on the match minute and on
// who makes the call.
TEST_F(PlayerQueries, AtTargetWithinOneTenthOfAMetre) {
    Player* player = AddHome({2, 0, 3});
    EXPECT_TRUE(player->IsAtTarget({2.1f, 0, 3}));
    EXPECT_FALSE(player->IsAtTarget({2.11f, 0, 3}));
    // The player's position is on the ground, whatever height its object is at.
    player->transform().SetPosition({2, 0.5f, 3});
    EXPECT_TRUE(player->IsAtTarget({2, 0, 3}));
}

TEST_F(PlayerQueries, BallControllableWithinReachAndUpToOneMetreHigh) {
    PlayerSpec spec;
    Player* player = AddPlayer(spec);
    // Taking the radius from a controller added after the player came alive.
    auto* controller = player->gameObject().AddComponent<engine::CharacterController>();
    controller->SetRadius(0.5f);
    controller->SetHeight(1.8f);
    // Start is run by hand to pick up the controller's size. The radius is asserted, not just
    // expected, because the distances below are built on 0.5.
    player->Start();
    ASSERT_FLOAT_EQ(player->Radius(), 0.5f);
    EXPECT_FLOAT_EQ(player->Height, 1.8f);

    struct Case {
        Vec3 ball;
        bool controllable;
    };
    // The reach is the radius 0.5 plus 1, measured flat along the ground. In the first row the
    // ball is 1.5 away and 1.0 up, about 1.8 in a straight line, yet still controllable. Height is
    // a separate limit: 1.01 up fails at the same distance.
    const Case cases[] = {
        {{1.5f, 1.0f, 0}, true},
        {{1.5f, 1.01f, 0}, false},
        {{0, 0.2f, 1.5f}, true},
        {{0, 0.2f, 1.51f}, false},
    };
    for (const Case& c : cases) {
        ball->SetPosition(c.ball);
        EXPECT_EQ(player->IsBallContrallable(), c.controllable) << c.ball.x << "," << c.ball.y << "," << c.ball.z;
    }
    // Tackling reaches only 0.2 beyond the radius.
    ball->SetPosition({0.7f, 0.5f, 0});
    EXPECT_TRUE(player->IsBallTacklable());
    ball->SetPosition({0.71f, 0.5f, 0});
    EXPECT_FALSE(player->IsBallTacklable());
}

TEST_F(PlayerQueries, PassRangesAtTheirBoundaries) {
    Player* player = AddHome({0, 0, 0});
    struct Case {
        float distance;
        bool withinMin;
        bool shortRange;
        bool longRange;
    };
    // The three ranges do not overlap, and the nearer one owns the shared limit: 5 is still within
    // the minimum, 15 is still short, and 15.01 is long.
    const Case cases[] = {
        {4.99f, true, false, false}, {5.0f, true, false, false},    {5.01f, false, true, false},
        {15.0f, false, true, false}, {15.01f, false, false, true},
    };
    for (const Case& c : cases) {
        const Vec3 target{c.distance, 0, 0};
        EXPECT_EQ(player->IsPositionWithinMinPassDistance(target), c.withinMin) << c.distance;
        EXPECT_EQ(player->IsPositionWithinShortPassRange(target), c.shortRange) << c.distance;
        EXPECT_EQ(player->IsPositionWithinLongPassRange(target), c.longRange) << c.distance;
    }
    EXPECT_FALSE(Player::IsWithinDistanceRange({0, 0, 0}, {5, 0, 0}, 5, 15));
    EXPECT_TRUE(Player::IsWithinDistanceRange({0, 0, 0}, {15, 0, 0}, 5, 15));
}

TEST_F(PlayerQueries, ThreatsByDistance) {
    Player* player = AddHome({0, 0, 0});
    Player* opponent = AddAway({0, 0, 2.0f});
    EXPECT_TRUE(player->IsPlayerAThreat(opponent));
    EXPECT_TRUE(player->IsThreatened());
    // A position is threatened by any opponent within 3 of it.
    EXPECT_TRUE(player->IsPositionThreatened(Vec3{0, 0, 5}));
    EXPECT_FALSE(player->IsPositionThreatened(Vec3{0, 0, 5.01f}));
    opponent->SetPosition({0, 0, 2.01f});
    EXPECT_FALSE(player->IsThreatened());
    // Both positions are passed in, so the answer is true at 2 although the opponent himself now
    // stands at 2.01.
    EXPECT_TRUE(player->IsPositionHighlyThreatened({0, 0, 0}, {0, 0, 2}));
    EXPECT_FALSE(player->IsPositionHighlyThreatened({0, 0, 0}, {0, 0, 2.01f}));
}

TEST_F(PlayerQueries, TeamMatesOtherThanMe) {
    Player* player = AddHome({0, 0, 0});
    EXPECT_FALSE(player->IsTeamMemberWithinMinPassDistance({0, 0, 0})); // himself does not count
    Player* mate = AddHome({0, 0, 4}, "InFieldPlayer (2)");
    EXPECT_TRUE(player->IsTeamMemberWithinMinPassDistance({0, 0, 0}));
    // The distance runs from the given position, not from the player. The mate at z 4 is 1 away
    // from z 5, which a limit of 1 includes and a limit of 0.9 does not.
    EXPECT_TRUE(player->IsTeamMemberWithinDistance(1.0f, {0, 0, 5}));
    EXPECT_FALSE(player->IsTeamMemberWithinDistance(0.9f, {0, 0, 5}));
    EXPECT_EQ(player->GetTeamMemberClosestToPosition({0, 0, 0}), mate);
}

TEST_F(PlayerQueries, RandomTeamMateInRadius) {
    Player* player = AddHome({0, 0, 0});
    AddAway({1, 0, 0}); // opponents never count
    EXPECT_EQ(player->GetRandomTeamMemberInRadius(20.0f), nullptr);
    Player* near1 = AddHome({0, 0, 10}, "InFieldPlayer (2)");
    Player* near2 = AddHome({0, 0, -20}, "InFieldPlayer (3)");
    AddHome({0, 0, 20.5f}, "InFieldPlayer (4)");
    EXPECT_EQ(player->GetTeamMembersInRadius(20.0f), (std::vector<Player*>{near1, near2}));
    std::set<Player*> drawn;
    // With two equally likely mates, the chance that 40 draws show only one of them is 2 in 2^40.
    // The set would also expose a null or the mate at 20.5.
    for (int i = 0; i < 40; ++i) drawn.insert(player->GetRandomTeamMemberInRadius(20.0f));
    EXPECT_EQ(drawn, (std::set<Player*>{near1, near2}));
}

TEST_F(PlayerQueries, ClosestTeamPlayerKeepsTeamOrderOnATie) {
    Player* player = AddHome({0, 0, 0});
    EXPECT_EQ(player->GetClosestTeamPlayerToPosition({0, 0, 0}), nullptr);
    Player* first = AddHome({3, 0, 0}, "InFieldPlayer (2)");
    // Both mates are 3 away, so a later player at an equal distance must not replace the first one
    // found.
    AddHome({-3, 0, 0}, "InFieldPlayer (3)");
    EXPECT_EQ(player->GetClosestTeamPlayerToPosition({0, 0, 0}), first);
    PlayerSpec keeper;
    keeper.name = "GoalKeeper";
    keeper.type = PlayerTypes::Goalkeeper;
    keeper.position = {0, 0, 1};
    Player* goalkeeper = AddPlayer(keeper);
    EXPECT_EQ(player->GetClosestTeamPlayerToPosition({0, 0, 0}), goalkeeper); // a goalkeeper is always ready
    EXPECT_NE(player->GetTeamMemberClosestToPosition({0, 0, 0}), goalkeeper); // but never an in-field mate
}

TEST_F(PlayerQueries, FacingAndDirection) {
    Player* player = AddHome({0, 0, 0}); // faces +z
    EXPECT_TRUE(player->IsInfrontOfPlayer({0, 0, 5}, 0.0f));
    // The angle off the facing direction is about 44.4 degrees here, and about 45.6 with x and z
    // swapped in the next check.
    EXPECT_TRUE(player->IsInfrontOfPlayer({5, 0, 5.1f}, 45.0f));
    EXPECT_FALSE(player->IsInfrontOfPlayer({5.1f, 0, 5}, 45.0f));
    EXPECT_TRUE(player->IsInfrontOfPlayer({0, 0, 0}, 0.0f)); // standing on it counts as straight ahead
    EXPECT_TRUE(player->IsPositionInDirection({1, 0, 0}, {10, 0, 5.7f}, 30.0f));
    EXPECT_FALSE(player->IsPositionInDirection({1, 0, 0}, {10, 0, 5.8f}, 30.0f));
}

TEST_F(PlayerQueries, AheadMeansFartherFromTheOwnGoal) {
    Player* homePlayer = AddHome({0, 0, 0});
    Player* awayPlayer = AddAway({0, 0, 0});
    EXPECT_TRUE(homePlayer->IsAheadOfMe({3, 0, 5}));
    // Level with the player but 3 to the side still counts as ahead: it is about 45.1 from the own
    // goal at z -45, against his 45.
    EXPECT_TRUE(homePlayer->IsAheadOfMe({-3, 0, 0}));
    EXPECT_FALSE(homePlayer->IsAheadOfMe({0, 0, -0.1f}));
    EXPECT_TRUE(awayPlayer->IsAheadOfMe({0, 0, -5}));
    EXPECT_FALSE(awayPlayer->IsAheadOfMe({0, 0, 5}));
}

// Both limits are measured from the home goal at z -45. The player at z -15 is 30 away and still
// near enough; at -14.9 he is 30.1 away. The ball at z 5 is exactly 50 away and still threatens,
// while at 5.1 it no longer does.
TEST_F(PlayerQueries, GoalDistances) {
    Player* player = AddHome({0, 0, -15});
    EXPECT_FALSE(player->IsTooFarFromGoalMouth()); // exactly 30 from the goal
    player->SetPosition({0, 0, -14.9f});
    EXPECT_TRUE(player->IsTooFarFromGoalMouth());
    ball->SetPosition({0, 0, 5});
    EXPECT_TRUE(player->IsBallPositionThreateningGoal());
    ball->SetPosition({0, 0, 5.1f});
    EXPECT_FALSE(player->IsBallPositionThreateningGoal());
}

TEST_F(PlayerQueries, WanderRadiusAroundTheHomePosition) {
    Player* player = AddHome({0, 0, 0});
    engine::GameObject* home = engine::GameObject::Create("Home");
    home->transform().SetPosition({0, 0, -10});
    player->SetHomePosition(&home->transform());
    EXPECT_TRUE(player->IsPositionWithinWanderRadius({0, 0, 0}));
    EXPECT_FALSE(player->IsPositionWithinWanderRadius({0, 0, 0.1f}));
}

TEST_F(PlayerQueries, PickedOutByOthersOnly) {
    Player* player = AddHome({0, 0, 0});
    Player* marker = AddAway({0, 0, 2});
    auto* spot = player->gameObject().AddComponent<SupportSpot>();
    player->Start();
    ASSERT_EQ(player->SupportSpot(), spot);
    EXPECT_FALSE(player->IsPickedOut());
    spot->SetIsPickedOut(marker);
    EXPECT_TRUE(player->IsPickedOut());
    // Passing the marker leaves out his own claim, and nobody else has picked this spot.
    EXPECT_FALSE(player->IsPickedOut(marker));
}

TEST_F(PlayerQueries, BallPlacedInFrontOfThePlayer) {
    Player* player = AddHome({2, 0, 2});
    player->SetRotation(engine::Quaternion::LookRotation({1, 0, 0}));
    // The ball starts behind the player and 3 up, so each coordinate has to change to pass.
    ball->SetPosition({-5, 3, -5});
    player->PlaceBallInfronOfMe();
    const Vec3 placed = ball->Position();
    EXPECT_NEAR(placed.x, 3.0f, 1e-5f); // radius 0 here, plus the control distance of 1
    EXPECT_NEAR(placed.y, 0.0f, 1e-6f);
    EXPECT_NEAR(placed.z, 2.0f, 1e-5f);
    EXPECT_LT(engine::Quaternion::Angle(ball->transform().rotation(), player->Rotation()), 0.01f);
}

TEST_F(PlayerQueries, InsideTheOwnPenaltyAreaOnly) {
    constexpr int kAreaLayer = 12;
    engine::LayerMask::SetLayerName(kAreaLayer, "EighteenArea");
    auto makeArea = [&](Goal* goal, float z, int layer) {
        engine::GameObject* object = engine::GameObject::Create("EighteenArea");
        // The object stays inactive until its layer, box and goal are set, so it comes to life
        // complete.
        object->SetActive(false);
        object->layer = layer;
        object->transform().SetPosition({0, 0, z});
        auto* box = object->AddComponent<engine::BoxCollider>();
        // Centred on z -36.75, a depth of 16.5 covers z -45 to -28.5, and a width of 40.3 covers x
        // up to 20.15 either side. That is why (20, -29) is inside and z -28 is outside.
        box->SetSize({40.3f, 0.2f, 16.5f});
        box->SetIsTrigger(true);
        object->AddComponent<EighteenArea>()->SetGoal(goal);
        object->SetActive(true);
    };
    makeArea(homeGoal, -36.75f, kAreaLayer);
    makeArea(awayGoal, 36.75f, kAreaLayer);
    makeArea(homeGoal, 0.0f, 0); // not on the penalty-area layer
    Player* keeper = AddHome({0, 0, -40});
    ASSERT_EQ(keeper->EighteenAreaLayerMask(), 1 << kAreaLayer);

    struct Case {
        Vec3 position;
        bool inside;
    };
    // The last two positions lie inside a box too: z 40 in the other team's area, and the centre
    // in one with the right goal but the wrong layer.
    const Case cases[] = {
        {{0, 0, -40}, true}, {{20, 0, -29}, true}, {{0, 0, -28}, false}, {{0, 0, 40}, false}, {{0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        keeper->SetPosition(c.position);
        EXPECT_EQ(keeper->IsInsideMyTeamEighteenArea(), c.inside) << c.position.x << "," << c.position.z;
    }
    engine::LayerMask::SetLayerName(kAreaLayer, "");
}

class PlayerStartSpots : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        clock = engine::GameObject::Create("Clock")->AddComponent<TimeManager>();
        first = AddHome({0, 0, 0}, "InFieldPlayer (1)");
        tenth = AddHome({0, 0, 0}, "InFieldPlayer (10)");
        PlayerSpec keeper;
        keeper.name = "GoalKeeper";
        keeper.type = PlayerTypes::Goalkeeper;
        keeper.position = {0, 0, -44};
        goalkeeper = AddPlayer(keeper);
        // The goalkeeper gets the same spots as the others, so his staying at z -44 shows that he
        // is skipped, not that he had nowhere to go.
        for (Player* p : {first, tenth, goalkeeper}) {
            p->baslangicPos1 = {1, 0, -1};
            p->baslangicPos2 = {2, 0, -2};
        }
    }
    TimeManager* clock = nullptr;
    Player* first = nullptr;
    Player* tenth = nullptr;
    Player* goalkeeper = nullptr;
};

TEST_F(PlayerStartSpots, FirstHalfSpotsUpToMinute44) {
    clock->Minutes = 44;
    // One call on the first player moves the tenth as well, so the call acts for the team and not
    // just for its caller.
    first->baslangicaGec();
    EXPECT_EQ(first->Position(), (Vec3{1, 0, -1}));
    EXPECT_EQ(tenth->Position(), (Vec3{1, 0, -1}));
    EXPECT_EQ(goalkeeper->Position(), (Vec3{0, 0, -44}));
}

TEST_F(PlayerStartSpots, SecondHalfSpotsFromMinute45) {
    clock->Minutes = 45;
    first->baslangicaGec();
    EXPECT_EQ(first->Position(), (Vec3{2, 0, -2}));
    EXPECT_EQ(tenth->Position(), (Vec3{2, 0, -2}));
}

// The tenth player has valid spots too, but a call through him does nothing, even for himself. The
// move therefore depends on which player makes the call.
TEST_F(PlayerStartSpots, TheTenthPlayerMovesNobody) {
    tenth->baslangicaGec();
    EXPECT_EQ(first->Position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(tenth->Position(), (Vec3{0, 0, 0}));
}

} // namespace
} // namespace playertest
