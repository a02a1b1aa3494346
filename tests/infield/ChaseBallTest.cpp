// Chasing: the player the team sends after the ball runs to it and takes it, or goes in for the
// tackle when somebody else holds it.
#include <string>
#include <vector>

#include "InFieldScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "match/ai/infield/ChaseBallMainState.h"
#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/TackleMainState.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/RPGMovement.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"

namespace infieldtest {
namespace {

using engine::Vec3;
using namespace infield;

// Notes every player a player's event names.
struct PlayerEventLog {
    std::vector<Player*> heard;
    void Heard(Player* player) { heard.push_back(player); }
};

class ChaseBallTest : public InFieldScene {
protected:
    // The team's choice: the outfield player nearest the ball is told he is the closest.
    Player* SendClosestToChase(Team& team) {
        TeamPlayer* closest = team.GetClosestPlayerToPoint(ball->NormalizedPosition());
        closest->Player->Invoke_OnBecameTheClosestPlayerToBall();
        return closest->Player;
    }
    void SendHomeAll() {
        for (Player* p : homePlayers) p->Invoke_OnInstructedGoToHome();
        for (Player* p : awayPlayers) p->Invoke_OnInstructedGoToHome();
    }
};

TEST_F(ChaseBallTest, ClosestPlayerRunsToTheLooseBallAndTakesControl) {
    Player* near = AddHome({-6, 0, -6});
    Player* far = AddHome({12, 0, -14});
    PlaceBall({0, 0, 0});
    StartAndWait();
    SendHomeAll();
    PlayerEventLog controls;
    near->OnControlBall.Add<&PlayerEventLog::Heard>(&controls);

    ASSERT_EQ(SendClosestToChase(*home), near);
    ASSERT_TRUE((IsIn<ChaseBallMainState, AutomaticChase>(near)));
    EXPECT_TRUE(IsIn<GoToHomeMainState>(far));

    const int frames = FramesUntil(
        [&] {
            if (IsIn<ChaseBallMainState>(near)) EXPECT_FLOAT_EQ(near->RPGMovement()->Speed, 4.0f);
            return IsIn<ControlBallMainState>(near);
        },
        600);
    ASSERT_GT(frames, 0) << StateOf(near);
    EXPECT_TRUE((IsIn<ControlBallMainState, AutomaticControl>(near)));
    EXPECT_EQ(ball->CurrentOwner, near);
    EXPECT_EQ(ball->OwnerWithLastTouch, near);
    EXPECT_TRUE(ball->Rigidbody->isKinematic());
    EXPECT_FALSE(ball->IsAutoRotatingBall());
    EXPECT_EQ(home->ControllingPlayer, near);
    EXPECT_EQ(controls.heard, std::vector<Player*>{near});
    EXPECT_TRUE(IsShown(near->PlayerControlInfoWidget()));
    EXPECT_TRUE(IsShown(near->PlayerNameInfoWidget()));

    // From now on the ball travels at the dribbler's feet.
    Frames(30);
    const Vec3 expected = near->Position() + near->transform().forward() * (near->Radius() + near->BallContrallableDistance());
    EXPECT_NEAR(ball->NormalizedPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(ball->NormalizedPosition().z, expected.z, 1e-3f);
    EXPECT_TRUE(IsIn<GoToHomeMainState>(far));
}

TEST_F(ChaseBallTest, ChaserCutsOffARollingBall) {
    Player* chaser = AddHome({0, 0, -12});
    PlaceBall({-12, 0, 0});
    StartAndWait();
    SendHomeAll();
    ball->KickInDirection({1, 0, 0}, 6.0f);
    chaser->Invoke_OnBecameTheClosestPlayerToBall();
    ASSERT_GT(FramesUntil([&] { return IsIn<ControlBallMainState>(chaser); }, 600), 0) << StateOf(chaser);
    EXPECT_EQ(ball->CurrentOwner, chaser);
}

TEST_F(ChaseBallTest, StopsChasingWhenNoLongerClosestOrToldToWait) {
    Player* chaser = AddHome({-6, 0, -6});
    PlaceBall({10, 0, 10});
    StartAndWait();
    SendHomeAll();

    chaser->Invoke_OnBecameTheClosestPlayerToBall();
    Frames(5);
    chaser->Invoke_OnIsNoLongerTheClosestPlayerToBall();
    EXPECT_TRUE(IsIn<GoToHomeMainState>(chaser)) << StateOf(chaser);

    chaser->Invoke_OnBecameTheClosestPlayerToBall();
    Frames(5);
    chaser->Invoke_OnInstructedToWait();
    EXPECT_TRUE(IsIn<WaitMainState>(chaser)) << StateOf(chaser);
    EXPECT_FALSE(chaser->RPGMovement()->Steer);
}

// While his side has the ball the chaser reports on every decision tick, so the team can swap him
// for somebody closer; while it does not, he just runs.
TEST_F(ChaseBallTest, ReportsChasingToTheTeamOnlyWhileItsSideHasTheBall) {
    Player* chaser = AddHome({-6, 0, -6});
    PlaceBall({20, 0, 20});
    StartAndWait();
    SendHomeAll();
    PlayerEventLog chases;
    chaser->OnChaseBall.Add<&PlayerEventLog::Heard>(&chases);

    chaser->Invoke_OnBecameTheClosestPlayerToBall();
    Seconds(2.0f);
    EXPECT_TRUE(chases.heard.empty());

    chaser->Invoke_OnTeamGainedPossession();
    Seconds(2.0f);
    EXPECT_GE(chases.heard.size(), 3u);
    EXPECT_LE(chases.heard.size(), 5u);
    for (Player* p : chases.heard) EXPECT_EQ(p, chaser);
}

// Reaching a ball that somebody holds: who tackles and who simply takes it. The holder stands at the
// origin facing +z with the ball at his feet, 1.4 ahead.
struct HoldCase {
    const char* name;
    bool userControlled;
    Vec3 chaserPosition;
    bool tackles; // otherwise the chaser takes the ball, unless he keeps chasing
    bool keepsChasing = false;
    // Where the ball is; by default at the holder's feet, 1.4 ahead.
    Vec3 ball{0, 0, 1.4f};
};

class ChaserMeetsHolderTest : public ChaseBallTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(ChaserMeetsHolderTest, TacklesOrTakesTheBall) {
    const HoldCase& c = GetParam();
    home->SetIsUserControlled(c.userControlled);
    PlayerOptions facingHolder;
    facingHolder.facing = {0, 0, -1};
    Player* chaser = AddHome(c.chaserPosition, facingHolder);
    Player* holder = AddAway({0, 0, 0}, PlayerOptions{.facing = Vec3{0, 0, 1}});
    StartAndWait();
    SendHomeAll();
    PlaceBall(c.ball);
    ball->CurrentOwner = holder;

    // A user chaser only goes for the ball while the stick moves him.
    if (c.userControlled) input.SetAxis("Horizontal", 0.5f);
    chaser->Invoke_OnBecameTheClosestPlayerToBall();
    Frames(1);
    if (c.keepsChasing) {
        EXPECT_TRUE(IsIn<ChaseBallMainState>(chaser)) << StateOf(chaser);
        EXPECT_EQ(ball->CurrentOwner, holder);
    } else if (c.tackles) {
        EXPECT_TRUE(IsIn<TackleMainState>(chaser)) << StateOf(chaser);
        EXPECT_EQ(ball->CurrentOwner, holder);
    } else {
        EXPECT_TRUE(IsIn<ControlBallMainState>(chaser)) << StateOf(chaser);
        EXPECT_EQ(ball->CurrentOwner, chaser);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Holders, ChaserMeetsHolderTest,
    ::testing::Values(
        // The ball within the chaser's tackling reach (radius + 0.2): both kinds tackle.
        HoldCase{"ComputerWithinTacklingReach", false, {0, 0, 1.9f}, true},
        HoldCase{"UserWithinTacklingReach", true, {0, 0, 1.9f}, true},
        // Within control reach only: the user tackles a holder nearer than 2, takes it off one farther.
        HoldCase{"UserNextToTheHolder", true, {1.0f, 0, 1.4f}, true},
        HoldCase{"UserAwayFromTheHolder", true, {0, 0, 2.5f}, false},
        // The computer never picks a held ball off its holder: within control reach only, he keeps
        // closing in and neither tackles yet nor takes the ball.
        HoldCase{"ComputerWithinControlReach", false, {1.0f, 0, 1.4f}, false, true},
        // A dribbler's own side step leaves the ball a few centimetres past his control reach until he
        // places it again: it is still his.
        HoldCase{"ComputerWhileTheDribblerStepsPastTheBall", false, {1.3f, 0, 2.0f}, false, true, {0.3f, 0, 1.4f}}),
    [](const ::testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.name); });

// A receiver whose pass never came chases it; the ball still names him as its holder, and running
// onto it must not make him tackle himself.
class ChaserNamedAsHolderTest : public ChaseBallTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ChaserNamedAsHolderTest, TakesTheBallInsteadOfTacklingHimself) {
    const bool user = GetParam();
    home->SetIsUserControlled(user);
    // Close enough to tackle for it, were it anybody else's.
    Player* chaser = AddHome({0, 0, -0.55f});
    StartAndWait();
    SendHomeAll();
    PlaceBall({0, 0, 0});
    ball->CurrentOwner = chaser;
    if (user) input.SetAxis("Vertical", -0.5f);
    chaser->Invoke_OnBecameTheClosestPlayerToBall();
    Frames(1);
    EXPECT_TRUE(IsIn<ControlBallMainState>(chaser)) << StateOf(chaser);
}

INSTANTIATE_TEST_SUITE_P(ComputerAndUser, ChaserNamedAsHolderTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "User" : "Computer");
                         });

} // namespace
} // namespace infieldtest
