// The built pitch played with the real ball: over a touch line, over a goal line, into a goal and
// against the frame.
#include <vector>

#include "MatchSceneFixture.h"
#include "engine/physics/Rigidbody.h"
#include "match/entities/Ball.h"
#include "match/entities/CornerGoalKickTriggers.h"
#include "match/entities/Goal.h"
#include "match/entities/Team.h"
#include "match/entities/ThrowInTrigger.h"

namespace scenetest {
namespace {

using engine::Vec3;

// Hears one kind of event and keeps what it carried.
struct Heard {
    int count = 0;
    Vec3 position{0, 0, 0};
    Team* team = nullptr;
    // Leaves team null, as a throw-in reports just a position. The signature has to match the
    // event, because the member is passed to Add as a template argument.
    void Position(Vec3 at) {
        ++count;
        position = at;
    }
    void TeamAndPosition(Team* owner, Vec3 at) {
        ++count;
        team = owner;
        position = at;
    }
    void Goal() { ++count; }
};

// The shared moves of these tests: strike the real ball, step the match until a listener hears it,
// then look at where the ball is and how fast it goes. Listeners live on the test's stack and are
// added by address, so each test removes its own before it returns.
class BallOutOfPlay : public MatchSceneTest {
protected:
    Ball& ball() const { return match->ball(); }

    // The ball at `from` with `velocity`, as if just struck.
    void Strike(const Vec3& from, const Vec3& velocity) {
        // The ball is trapped and moved before it gets its speed, so the velocity given last is
        // the one it starts with.
        ball().Trap();
        ball().SetPosition(from);
        ball().Rigidbody->SetVelocity(velocity);
    }
    Vec3 Velocity() const { return ball().Rigidbody->velocity(); }
    // Leaves height out, so a ball that is dropping or settling on the grass does not count as
    // moving.
    static float Horizontal(const Vec3& v) { return std::hypot(v.x, v.z); }

    // Runs until `heard` counts something or `seconds` pass; the frames it took, or -1.
    int RunUntil(const Heard& heard, float seconds) {
        // The division is cut down to whole frames. As the count is looked at after a step, a
        // success is at least 1, which is why callers test for more than 0.
        const int frames = static_cast<int>(seconds / matchtest::kFrame);
        for (int i = 0; i < frames; ++i) {
            match->Step();
            if (heard.count > 0) return i + 1;
        }
        return -1;
    }
};

struct TouchLineCase {
    const char* trigger;
    // Multiplying x by this folds both lines onto one set of checks: x = -30.2 on the left becomes
    // 30.2.
    float side; // -1 left touch line (x = -30), +1 right
};

class OverATouchLine : public BallOutOfPlay, public ::testing::WithParamInterface<TouchLineCase> {};

// The ball starts three metres inside the line and moves 9 m/s outwards and 3 m/s along it, so it
// should cross after about a third of a second.
TEST_P(OverATouchLine, RaisesTheThrowInWhereTheBallWentOutAndTheBallRollsOn) {
    const TouchLineCase c = GetParam();
    auto& trigger = Part<ThrowInTrigger>(std::string("Pitch/") + c.trigger);
    Heard heard;
    trigger.OnCollidedWithBall.Add<&Heard::Position>(&heard);
    Strike({c.side * 27.0f, 0.11f, 12.0f}, {c.side * 9.0f, 0.0f, 3.0f});

    ASSERT_GT(RunUntil(heard, 2.0f), 0) << "the ball never left over the touch line";
    EXPECT_EQ(heard.count, 1);
    // The ball's centre must be past the line by its radius of 0.11, less a millimetre for
    // rounding. The upper limit of 30.8 below makes sure the event does not come late: at 9 m/s
    // the ball covers 0.15 m in a frame.
    EXPECT_GT(heard.position.x * c.side, 30.0f + 0.11f - 1e-3f) << "all of the ball is over the line";
    EXPECT_LT(heard.position.x * c.side, 30.8f);
    // The ball gains one metre of z for three of x. Heard at x = 30.2, it has gone 3.2 out and
    // should be near z = 12 + 3.2 / 3 = 13.07.
    EXPECT_NEAR(heard.position.z, 12.0f + (heard.position.x * c.side - 27.0f) / 3.0f, 0.3f);
    EXPECT_GT(Velocity().x * c.side, 4.0f) << "a throw-in volume does not stop the ball";

    match->RunFor(0.5f);
    // With more than 4 m/s left, half a second should take the ball well past another 1.5 m.
    // Staying inside the volume or leaving it must not raise the event again.
    EXPECT_GT(ball().Position().x * c.side, heard.position.x * c.side + 1.5f);
    EXPECT_EQ(heard.count, 1) << "heard once while the ball runs on through it";
    trigger.OnCollidedWithBall.Remove<&Heard::Position>(&heard);
}

INSTANTIATE_TEST_SUITE_P(BothTouchLines, OverATouchLine,
                         ::testing::Values(TouchLineCase{"LeftThrowInTrigger", -1.0f},
                                           TouchLineCase{"RightThrowInTrigger", 1.0f}));

struct GoalLineCase {
    const char* what;
    // Side 0 has its goal line at z = -45 and side 1 at z = +45; the tests take their outward sign
    // from this.
    int owner;     // the side whose goal line it is
    Vec3 from;     // world
    Vec3 velocity; // world
};

// All start in play and cross within the two seconds allowed. The corner case is the tight one: 2
// m at 9 m/s takes about 0.22 s, in which x goes from -28 to about -28.7, so the ball passes the
// goal line before it could reach the touch line at -30.
const GoalLineCase kGoalLineCases[] = {
    {"wide of the home goal on the left", 0, {-14, 0.11f, -40}, {-1, 0, -10}},
    {"wide of the home goal on the right", 0, {9, 0.11f, -42}, {2, 0, -12}},
    {"wide of the away goal", 1, {20, 0.11f, 41}, {0, 0, 14}},
    {"over the away bar", 1, {0, 3.2f, 43}, {0, 0, 12}},
    {"into the home corner", 0, {-28, 0.11f, -43}, {-3, 0, -9}},
};

class OverAGoalLine : public BallOutOfPlay, public ::testing::WithParamInterface<GoalLineCase> {};

// Three listeners tell the outcomes apart: the owner's line must hear the ball, while the
// opponent's line and the owner's goal must stay silent.
TEST_P(OverAGoalLine, StopsTheBallDeadAndReportsTheTeamWhoseLineItIs) {
    const GoalLineCase c = GetParam();
    Team& owner = match->team(c.owner);
    Heard line, goals, otherLine;
    owner.CornerGoalKickTriggers()->OnCollidedWithBall.Add<&Heard::TeamAndPosition>(&line);
    owner.Opponent()->CornerGoalKickTriggers()->OnCollidedWithBall.Add<&Heard::TeamAndPosition>(&otherLine);
    owner.Goal()->OnCollideWithBall.Add<&Heard::Goal>(&goals);
    Strike(c.from, c.velocity);

    ASSERT_GT(RunUntil(line, 2.0f), 0) << "the goal line never heard the ball";
    EXPECT_EQ(line.team, &owner);
    // Turns both ends into one: z = -45.3 at the home end becomes 45.3, so the same limits serve
    // either line.
    const float outward = c.owner == 0 ? -1.0f : 1.0f;
    EXPECT_GT(line.position.z * outward, 45.0f + 0.11f - 1e-3f) << "all of the ball is over the line";
    EXPECT_LT(line.position.z * outward, 45.8f);
    EXPECT_LT(Horizontal(Velocity()), 1e-3f) << "stopped dead";

    const Vec3 stoppedAt = ball().Position();
    // A second more shows that the ball stays where it was stopped, with a little drift allowed,
    // and that lying beyond the line does not raise the event again.
    match->RunFor(1.0f);
    EXPECT_LT(Horizontal(ball().Position() - stoppedAt), 0.3f);
    EXPECT_EQ(line.count, 1);
    EXPECT_EQ(otherLine.count, 0);
    EXPECT_EQ(goals.count, 0) << "nothing out of play lands in the net";

    owner.CornerGoalKickTriggers()->OnCollidedWithBall.Remove<&Heard::TeamAndPosition>(&line);
    owner.Opponent()->CornerGoalKickTriggers()->OnCollidedWithBall.Remove<&Heard::TeamAndPosition>(&otherLine);
    owner.Goal()->OnCollideWithBall.Remove<&Heard::Goal>(&goals);
}

INSTANTIATE_TEST_SUITE_P(Lines, OverAGoalLine, ::testing::ValuesIn(kGoalLineCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

struct ShotCase {
    const char* what;
    // Taken as 0 or 1, so that 1 minus it is the other side.
    int defender; // whose goal the shot goes into
    Vec3 from;
    Vec3 velocity;
};

const ShotCase kShots[] = {
    {"low into the home goal", 0, {1, 0.11f, -33}, {0.4f, 0, -20}},
    {"high into the home goal", 0, {-2, 1.5f, -38}, {-0.3f, 2.0f, -18}},
    {"a hard drive into the away goal", 1, {-1, 0.5f, 30}, {-0.5f, 1.5f, 30}},
};

class IntoTheNet : public BallOutOfPlay, public ::testing::WithParamInterface<ShotCase> {};

// The goal line beside the goal is listened to as well, because a ball in the net is also past z =
// 45 and must not be reported as a corner or goal kick.
TEST_P(IntoTheNet, RaisesThatGoalsEventOnceAndKeepsTheBall) {
    const ShotCase c = GetParam();
    Goal& goal = *match->team(c.defender).Goal();
    Goal& other = *match->team(1 - c.defender).Goal();
    Heard scored, elsewhere, line;
    goal.OnCollideWithBall.Add<&Heard::Goal>(&scored);
    other.OnCollideWithBall.Add<&Heard::Goal>(&elsewhere);
    match->team(c.defender).CornerGoalKickTriggers()->OnCollidedWithBall.Add<&Heard::TeamAndPosition>(&line);
    Strike(c.from, c.velocity);

    ASSERT_GT(RunUntil(scored, 2.0f), 0) << c.what << ": no goal";
    // Long enough for rebounds inside the goal, which could otherwise raise the event a second
    // time.
    match->RunFor(3.0f); // the ball bounces about in the net
    EXPECT_EQ(scored.count, 1);
    EXPECT_EQ(elsewhere.count, 0);
    EXPECT_EQ(line.count, 0) << "the net holds the ball in";
    const float outward = c.defender == 0 ? -1.0f : 1.0f;
    const Vec3 at = ball().Position();
    // The ball must end up behind the line but no more than two metres beyond it, and between the
    // posts, so it has not gone through the back or the side of the net.
    EXPECT_GT(at.z * outward, 45.0f) << Show(at);
    EXPECT_LT(at.z * outward, 47.0f) << Show(at);
    EXPECT_LT(std::abs(at.x), 3.66f);

    goal.OnCollideWithBall.Remove<&Heard::Goal>(&scored);
    other.OnCollideWithBall.Remove<&Heard::Goal>(&elsewhere);
    match->team(c.defender).CornerGoalKickTriggers()->OnCollidedWithBall.Remove<&Heard::TeamAndPosition>(&line);
}

INSTANTIATE_TEST_SUITE_P(Shots, IntoTheNet, ::testing::ValuesIn(kShots),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

struct FrameCase {
    const char* what;
    Vec3 from;
};

// Struck straight at the home goal's frame from just in front of it.
const FrameCase kFrameHits[] = {
    {"the right post", {3.72f, 1.0f, -44.3f}},
    {"the left post", {-3.72f, 0.6f, -44.3f}},
    {"the crossbar", {0.5f, 2.5f, -44.3f}},
};

class AgainstTheFrame : public BallOutOfPlay, public ::testing::WithParamInterface<FrameCase> {};

// The ball starts 0.7 m in front of the line at 15 m/s, so it meets the frame within the first few
// steps. Play lies towards positive z from the home goal, so a rebound shows as a positive z
// speed.
TEST_P(AgainstTheFrame, TheBallReboundsIntoPlay) {
    const FrameCase c = GetParam();
    Goal& goal = *match->homeTeam().Goal();
    Heard scored;
    goal.OnCollideWithBall.Add<&Heard::Goal>(&scored);
    Strike(c.from, {0, 0, -15});

    match->RunFor(0.2f);
    EXPECT_GT(Velocity().z, 3.0f) << c.what << ": the ball should come back out, moving at " << Show(Velocity());
    match->RunFor(0.3f);
    // Checked half a second after the strike, so that a ball which first came back but then went
    // in or lay against the frame is caught too.
    EXPECT_GT(ball().Position().z, -44.5f) << c.what;
    EXPECT_EQ(scored.count, 0);
    goal.OnCollideWithBall.Remove<&Heard::Goal>(&scored);
}

INSTANTIATE_TEST_SUITE_P(Frame, AgainstTheFrame, ::testing::ValuesIn(kFrameHits),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

} // namespace
} // namespace scenetest
