// The kick-off: on the word the taker plays the ball from the centre spot to the team and turns for
// home at once; the team-mate the ball is played to receives it.
#include "SetPieceScene.h"

#include <chrono>

#include "engine/core/Clock.h"
#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/ReceiveBallMainState.h"
#include "match/entities/Ball.h"

namespace setpiecetest {
namespace {

using engine::Vec3;

struct Launch {
    Vec3 from;
    Vec3 to;
    float power;
};

// What the ball and the taker report while a kick-off is taken.
struct KickOffLog {
    static inline std::vector<Launch> launches;
    static inline int kickOffsTaken = 0;
    static void BallLaunched(float, float power, Vec3 from, Vec3 to) { launches.push_back({from, to, power}); }
    static void KickOffTaken() { ++kickOffsTaken; }
};

struct KickOffCase {
    const char* name;
    std::vector<Vec3> teamMates;
};

class KickOff : public SetPieceScene, public ::testing::WithParamInterface<KickOffCase> {
protected:
    void SetUp() override {
        SetPieceScene::SetUp();
        KickOffLog::launches.clear();
        KickOffLog::kickOffsTaken = 0;
        // The kick-off's choice among the fixed receivers is seeded from the clock: fix it.
        engine::Clock::SetSource([] { return std::chrono::system_clock::time_point{std::chrono::milliseconds{1234}}; });
    }
    void TearDown() override {
        engine::Clock::SetSource({});
        SetPieceScene::TearDown();
    }
};

TEST_P(KickOff, TakerPlaysTheBallFromTheCentreSpotToATeamMateAndGoesHome) {
    // Where the team puts the taker: just beyond the spot, facing the opponents' goal, his team-mates
    // behind him.
    Player* taker = AddHome({0, 0, 1.4f});
    std::vector<Player*> mates;
    for (const Vec3& at : GetParam().teamMates) mates.push_back(AddHome(at));
    StartAndWait();
    ball->passMavi = mates[0];
    ball->passMavi2 = mates[1];
    ball->passMavi3 = mates[2];
    PlaceBall({3, 0, 3}); // not yet on the spot: the kick-off puts it there
    ball->OnBallLaunched.Add(&KickOffLog::BallLaunched);
    taker->OnTakeKickOff.Add(&KickOffLog::KickOffTaken);

    taker->Invoke_OnInstructedToTakeKickOff();
    EXPECT_TRUE(IsIn<infield::GoToHomeMainState>(taker)) << "home-bound at once: " << StateOf(taker);
    EXPECT_EQ(KickOffLog::kickOffsTaken, 1);
    ASSERT_FALSE(KickOffLog::launches.empty());
    for (const Launch& launch : KickOffLog::launches) {
        EXPECT_NEAR(launch.from.x, 0.0f, 1e-4f);
        EXPECT_NEAR(launch.from.y, 0.2f, 1e-4f);
        EXPECT_NEAR(launch.from.z, 0.0f, 1e-4f);
        EXPECT_GT(launch.power, 0.0f);
    }

    // The ball's flight is the one to the chosen fixed receiver, who has been told to receive it.
    Player* receiver = nullptr;
    for (Player* mate : mates)
        if (IsIn<infield::ReceiveBallMainState>(mate)) receiver = mate;
    ASSERT_NE(receiver, nullptr) << "nobody was told to receive the kick-off";
    const Launch& flight = KickOffLog::launches.back();
    EXPECT_NEAR(flight.to.x, receiver->transform().position().x, 1e-4f);
    EXPECT_NEAR(flight.to.z, receiver->transform().position().z, 1e-4f);

    ASSERT_GT(FramesUntil([&] { return IsIn<infield::ControlBallMainState>(receiver); }, 600), 0)
        << StateOf(receiver);
}

INSTANTIATE_TEST_SUITE_P(Cases, KickOff,
                         ::testing::Values(KickOffCase{"TeamMatesNearby", {{-8, 0, -6}, {8, 0, -6}, {0, 0, -12}}},
                                           // Nobody within 20: the ball still goes to the team.
                                           KickOffCase{"TeamMatesFarAway", {{-22, 0, -6}, {22, 0, -6}, {0, 0, -25}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KickOff, TakerWithoutTeamMatesStillRestartsAndGoesHome) {
    Player* taker = AddHome({0, 0, 1.4f});
    StartAndWait();
    taker->OnTakeKickOff.Add(&KickOffLog::KickOffTaken);
    taker->Invoke_OnInstructedToTakeKickOff();
    EXPECT_TRUE(IsIn<infield::GoToHomeMainState>(taker)) << StateOf(taker);
    EXPECT_EQ(KickOffLog::kickOffsTaken, 1);
    EXPECT_NEAR(ball->Position().y, 0.2f, 1e-4f);
}

}  // namespace
}  // namespace setpiecetest
