// Restarts in the match scene as the game builds it, both sides run by the computer: the team lines
// up for the throw-in or the corner, its taker takes it, the other side marks or defends the box, and
// play goes on with nobody left behind in a set piece, a tackle or a fall.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/Clock.h"
#include "engine/core/TypeName.h"
#include "match/ai/infield/DefendCornerKickMainState.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/infield/PickOutThreatMainState.h"
#include "match/ai/infield/SupportCornerKickMainState.h"
#include "match/ai/infield/TackleMainState.h"
#include "match/ai/infield/TackledMainState.h"
#include "match/ai/infield/TakeCornerKickMainState.h"
#include "match/ai/infield/TakeThrowInMainState.h"
#include "match/ai/team/AttackMainState.h"
#include "match/ai/team/DefendMainState.h"
#include "fsm/IFSM.h"
#include "match/ai/team/TeamFSM.h"
#include "match/entities/Ball.h"
#include "match/entities/CornerGoalKickTriggers.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/ThrowInTrigger.h"
#include "match/management/MatchManager.h"
#include "scenes/GameSetup.h"
#include "support/MatchHarness.h"

namespace setpiecetest {
namespace {

using namespace infield;

// The longest stay in each of the states that must always come to an end.
const std::map<std::type_index, float>& LongestAllowed() {
    static const std::map<std::type_index, float> allowed{
        {typeid(TackleMainState), TackleMainState::MaxSlideTime + TackleMainState::MaxGetUpTime + 0.5f},
        {typeid(TackledMainState), 1.0f + TackledMainState::MaxGetUpTime + 0.5f},
        {typeid(TakeThrowInMainState), 10.0f},
        {typeid(TakeCornerKickMainState), 10.0f},
        {typeid(SupportCornerKickMainState), 15.0f},
        {typeid(DefendCornerKickMainState), 15.0f},
    };
    return allowed;
}

// Where the corner was crossed to.
struct CrossLog {
    static inline int crosses = 0;
    static inline std::optional<engine::Vec3> target;
    static void Crossed(float, std::optional<engine::Vec3> to, Player*) {
        if (++crosses == 1) target = to;
    }
};

class MatchSetPiecesTest : public ::testing::Test {
protected:
    // The kick-off reseeds the shared generator from the clock: fix it, so the match plays the same
    // way every run.
    void SetUp() override {
        engine::Clock::SetSource([] { return std::chrono::system_clock::time_point{std::chrono::milliseconds{4321}}; });
    }
    void TearDown() override {
        GameSetup::Shutdown();
        engine::Clock::SetSource({});
    }

    // Steps the match until `done` holds or `seconds` have passed, keeping count of who enters which
    // state and for how long; whether `done` came true.
    template <typename Pred>
    bool PlayUntil(Pred&& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / matchtest::kFrame); ++frame) {
            match.Step();
            Watch();
            if (done()) return true;
        }
        return false;
    }
    void Play(float seconds) {
        PlayUntil([] { return false; }, seconds);
    }

    template <typename State>
    int Entries(int side) {
        return entries[side][typeid(State)];
    }
    // The side one of whose players has entered State, -1 when none has.
    template <typename State>
    int SideThatEntered() {
        for (int side : {0, 1})
            if (Entries<State>(side) > 0) return side;
        return -1;
    }
    bool BothTeamsInPlay() {
        for (int side : {0, 1}) {
            const IFSM& machine = *match.team(side).FSM;
            if (!machine.IsCurrentState<team::AttackMainState>() && !machine.IsCurrentState<team::DefendMainState>())
                return false;
        }
        return true;
    }

    matchtest::MatchHarness match;
    std::map<std::type_index, int> entries[2];

private:
    void Watch() {
        for (int side : {0, 1})
            for (Player* p : match.players(side)) {
                if (!p->InFieldPlayerFSM() || !p->InFieldPlayerFSM()->CurrentState()) continue;
                const std::type_index state = typeid(*p->InFieldPlayerFSM()->CurrentState());
                Stay& stay = _stays[p];
                if (stay.state != state) {
                    stay = {state, 0.0f};
                    ++entries[side][state];
                }
                stay.seconds += matchtest::kFrame;
                const auto allowed = LongestAllowed().find(state);
                if (allowed != LongestAllowed().end() && stay.seconds > allowed->second && !stay.reported) {
                    stay.reported = true;
                    ADD_FAILURE() << p->ToString() << " stuck in " << engine::ShortTypeName(state) << " for "
                                  << stay.seconds << " s";
                }
            }
    }

    struct Stay {
        std::type_index state = typeid(void);
        float seconds = 0.0f;
        bool reported = false;
    };
    std::map<Player*, Stay> _stays;
};

// Which side throws in is the match manager's call (who touched the ball last); either way one of its
// players takes the throw and the other side marks.
TEST_F(MatchSetPiecesTest, ThrowInIsTakenAndPlayGoesOnWithTheOtherSideMarking) {
    ASSERT_TRUE(match.StartMatch()) << match.WarningText();
    Play(10.0f);

    match.ball().OwnerWithLastTouch = match.players(1)[4];
    match.manager().RightThrowInTrigger->OnCollidedWithBall.Invoke(engine::Vec3{30.2f, 0.11f, 5.0f});
    ASSERT_TRUE(PlayUntil([&] { return SideThatEntered<TakeThrowInMainState>() >= 0; }, 10.0f))
        << "nobody took the throw-in";
    const int thrower = SideThatEntered<TakeThrowInMainState>();
    ASSERT_TRUE(PlayUntil([&] { return BothTeamsInPlay(); }, 10.0f)) << "play did not go on after the throw";
    EXPECT_EQ(Entries<TakeThrowInMainState>(thrower), 1);
    EXPECT_GT(Entries<PickOutThreatMainState>(1 - thrower), 0) << "the other side marks while the throw is taken";

    Play(5.0f);
    EXPECT_TRUE(match.warnings().empty()) << match.WarningText();
}

TEST_F(MatchSetPiecesTest, CornerIsTakenIntoTheBoxAndPlayGoesOn) {
    ASSERT_TRUE(match.StartMatch()) << match.WarningText();
    Play(10.0f);

    // The ball goes out behind the away goal. The side that restarts is the match's call: the ball is
    // still at somebody's feet when the stoppage is reported, so who touched it last may change.
    Team& away = match.team(1);
    CrossLog::crosses = 0;
    CrossLog::target.reset();
    for (int side : {0, 1})
        for (Player* p : match.players(side)) p->OnTakeCornerKick.Add(&CrossLog::Crossed);
    match.ball().OwnerWithLastTouch = match.players(1)[2];
    away.CornerGoalKickTriggers()->OnCollidedWithBall.Invoke(&away, engine::Vec3{18.0f, 0.11f, 45.3f});
    ASSERT_TRUE(PlayUntil([&] { return SideThatEntered<TakeCornerKickMainState>() >= 0; }, 10.0f))
        << "nobody took the corner";

    const int taker = SideThatEntered<TakeCornerKickMainState>();
    ASSERT_TRUE(PlayUntil([&] { return CrossLog::crosses > 0; }, 10.0f)) << "the corner was never crossed";
    ASSERT_TRUE(CrossLog::target.has_value());
    // Into the penalty area the taker's side attacks: the away end for the home side, and back.
    const float upThePitch = taker == 0 ? CrossLog::target->z : -CrossLog::target->z;
    EXPECT_LE(std::abs(CrossLog::target->x), 20.15f);
    EXPECT_GE(upThePitch, 45.0f - 16.5f);
    EXPECT_LE(upThePitch, 45.0f);
    EXPECT_GT(Entries<SupportCornerKickMainState>(taker), 0) << "the taker's team-mates go up for the corner";
    EXPECT_GT(Entries<DefendCornerKickMainState>(1 - taker), 0) << "the other side defends it";
    ASSERT_TRUE(PlayUntil([&] { return BothTeamsInPlay(); }, 10.0f)) << "play did not go on after the corner";

    Play(5.0f);
    EXPECT_TRUE(match.warnings().empty()) << match.WarningText();
}

}  // namespace
}  // namespace setpiecetest
