// Open play in the match scene as the game builds it: both sides run by the computer, from the
// kick-off on, the ball goes from player to player through chases, dribbles, passes and receptions.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/MatchHarness.h"
#include "engine/math/Math.h"
#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/infield/KickBallMainState.h"
#include "match/ai/infield/ReceiveBallMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "scenes/GameSetup.h"

namespace infieldtest {
namespace {

using engine::Vec3;
using namespace infield;

bool IsIn(const Player* p, std::type_index type) {
    return p->InFieldPlayerFSM() && p->InFieldPlayerFSM()->IsCurrentState(type);
}

// The game's services stay up after the harness goes; other tests here bring their own.
class OpenPlayMatchTest : public ::testing::Test {
protected:
    void TearDown() override { GameSetup::Shutdown(); }
};

TEST_F(OpenPlayMatchTest, TheBallGoesFromPlayerToPlayerWithoutAWarning) {
    matchtest::MatchHarness match;
    ASSERT_TRUE(match.StartMatch()) << match.WarningText();

    // The kick-off and then open play.
    match.RunFor(3.0f);

    // Who took the ball, who was passed to and then took it, over 20 s of play.
    std::set<Player*> controllers;
    std::set<Player*> receiving;
    std::set<Player*> receivedAndControlled;
    std::set<Player*> kickers;
    float farthest = 0.0f;
    for (int frame = 0; frame < static_cast<int>(20.0f / matchtest::kFrame); ++frame) {
        match.Step();
        for (int side : {0, 1})
            for (Player* p : match.players(side)) {
                if (IsIn(p, typeid(ReceiveBallMainState))) receiving.insert(p);
                if (IsIn(p, typeid(KickBallMainState))) kickers.insert(p);
                if (IsIn(p, typeid(ControlBallMainState))) {
                    controllers.insert(p);
                    if (receiving.count(p)) receivedAndControlled.insert(p);
                }
                if (!IsIn(p, typeid(ReceiveBallMainState))) receiving.erase(p);
            }
        const Vec3 ball = match.ball().NormalizedPosition();
        farthest = std::max(farthest, std::hypot(ball.x, ball.z));
    }
    EXPECT_TRUE(match.warnings().empty()) << match.WarningText();
    EXPECT_GE(controllers.size(), 3u) << "the ball changes feet";
    EXPECT_GE(kickers.size(), 2u);
    EXPECT_FALSE(receivedAndControlled.empty()) << "some pass found its man";
    EXPECT_GT(farthest, 15.0f) << "play moves away from the centre spot";
}

} // namespace
} // namespace infieldtest
