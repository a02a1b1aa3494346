// The throw-in: the thrower waits on the line with the ball over his head, picks a receiver, turns to
// him if need be and throws at the release moment of the animation; the team plays on once the ball
// is 5 away.
#include "SetPieceScene.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/ReceiveBallMainState.h"
#include "match/ai/infield/TakeThrowInMainState.h"
#include "match/entities/Ball.h"

namespace setpiecetest {
namespace {

using engine::Vec3;
using engine::Vector3::Distance;
using infield::AutomaticTakeThrow;
using infield::PrepareToTakeThrowIn;
using infield::TakeThrowInMainState;

// The moments a throw-in reports, as the thrower and the ball see them.
struct ThrowLog {
    // The handlers are added as plain function pointers with no object behind them, so what they
    // record has to live in statics. It carries over from one test to the next until Reset runs.
    static inline Player* thrower = nullptr;
    static inline int launches = 0;
    static inline Vec3 launchFrom{0, 0, 0};
    static inline float facingAtRelease = -1.0f;
    static inline int throwInsTaken = 0;
    static inline float ballDistanceWhenTaken = -1.0f;
    // The -1 values cannot be a real angle or distance, so they mark "not reported yet". They
    // would still pass an upper-bound check, so the tests wait for a launch before reading them.
    // launchFrom keeps its old value here and means something only once launches is above zero.
    static void Reset(Player* who) {
        thrower = who;
        launches = 0;
        facingAtRelease = -1.0f;
        throwInsTaken = 0;
        ballDistanceWhenTaken = -1.0f;
    }
    static void BallLaunched(float, float, Vec3 from, Vec3 to) {
        ++launches;
        launchFrom = from;
        // Taken inside the callback, because the thrower may turn again once the ball has gone.
        // The angle runs from his position to the target, not from the point where the ball leaves
        // his hands.
        facingAtRelease = engine::Vector3::Angle(thrower->transform().forward(), to - thrower->Position());
    }
    static void ThrowInTaken() {
        ++throwInsTaken;
        // The distance is stored at the moment of the event, so a test can tell whether it came
        // too early. Read later, the ball would have travelled on.
        ballDistanceWhenTaken = Distance(thrower->Position(), Ball::Instance()->NormalizedPosition());
    }
};

class ThrowInScene : public SetPieceScene {
protected:
    // The home thrower on the left touch line, facing into the pitch, and his team-mates.
    void SetUpThrow(const std::vector<Vec3>& teamMates) {
        thrower = AddHome(kLine, Facing(Vec3{1, 0, 0}));
        for (const Vec3& at : teamMates) mates.push_back(AddHome(at));
        // All players are added before the start and the ball is placed after it. The handlers
        // also go on later, so nothing that happens while the scene starts up reaches the
        // counters.
        StartAndWait();
        PlaceBall(kLine);
        // Must come before the handlers are added, since both of them dereference the thrower it
        // stores.
        ThrowLog::Reset(thrower);
        ball->OnBallLaunched.Add(&ThrowLog::BallLaunched);
        thrower->OnTakeThrowIn.Add(&ThrowLog::ThrowInTaken);
    }

    AutomaticTakeThrow& Throw() {
        // Looks the throwing state up by type, through its parent state, in the thrower's own
        // machine. The result is dereferenced at once, so both states must be registered there.
        return *Machine(thrower).GetState<TakeThrowInMainState>()->GetState<AutomaticTakeThrow>();
    }

    static constexpr Vec3 kLine{-30, 0, 0};
    Player* thrower = nullptr;
    std::vector<Player*> mates;
};

TEST_F(ThrowInScene, ThrowIsTakenFromTheLineToAReceiverWhoGetsTheBall) {
    // The offset from the thrower is (10, 0, 2): about 10.2 away and 11 degrees off the way he
    // faces.
    SetUpThrow({{-20, 0, 2}});
    Player* receiver = mates[0];
    thrower->Invoke_OnInstructedToTakeThrowIn();

    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    ASSERT_TRUE((IsIn<TakeThrowInMainState, PrepareToTakeThrowIn>(thrower))) << StateOf(thrower);
    Frames(1);
    EXPECT_EQ(ball->CurrentOwner, thrower);
    EXPECT_TRUE(ball->Rigidbody->isKinematic());
    EXPECT_LT(Distance(ball->Position(), thrower->BallTopPosition()->position()), 1e-3f) << "over his head";

    // One frame has already run, so this stops one frame short of the full wait. The three frames
    // that follow end two frames past it, which brackets the change of state.
    Seconds(PrepareToTakeThrowIn::WaitTime - 2 * kFrame);
    EXPECT_TRUE((IsIn<TakeThrowInMainState, PrepareToTakeThrowIn>(thrower))) << "waits a second on the line";
    Frames(3);
    EXPECT_TRUE((IsIn<TakeThrowInMainState, AutomaticTakeThrow>(thrower))) << StateOf(thrower);

    ASSERT_GT(FramesUntil([&] { return ThrowLog::launches > 0; }, 600), 0) << "the ball never left his hands";
    // The pass is optional and dereferencing an empty one is undefined, so the test has to stop
    // here if there is none.
    ASSERT_TRUE(Throw().ThrowPass().has_value());
    const Pass& pass = *Throw().ThrowPass();
    EXPECT_EQ(pass.Receiver, receiver);
    EXPECT_EQ(pass.PassType, PassTypesEnum::Long);
    EXPECT_LT(Distance(pass.FromPosition, kLine), 1e-3f) << "thrown from where he was put";
    EXPECT_LT(Distance(thrower->Position(), kLine), 0.05f) << "the thrower does not step in";
    EXPECT_GT(ThrowLog::launchFrom.y, 1.0f) << "the ball leaves from the hands";
    EXPECT_FALSE(ball->Rigidbody->isKinematic());
    EXPECT_TRUE(IsIn<infield::ReceiveBallMainState>(receiver)) << StateOf(receiver);

    ASSERT_GT(FramesUntil([&] { return ThrowLog::throwInsTaken > 0; }, 300), 0);
    EXPECT_GE(ThrowLog::ballDistanceWhenTaken, AutomaticTakeThrow::BallFarEnoughDistance);
    EXPECT_TRUE(IsIn<infield::GoToHomeMainState>(thrower)) << StateOf(thrower);
    // A further second of play shows that the event is not raised again while the ball stays far
    // away.
    Seconds(1.0f);
    EXPECT_EQ(ThrowLog::throwInsTaken, 1);

    ASSERT_GT(FramesUntil([&] { return IsIn<infield::ControlBallMainState>(receiver); }, 600), 0)
        << StateOf(receiver);
}

TEST_F(ThrowInScene, ThrowWithNobodyFreeGoesLongToTheNearestTeamMate) {
    // The distances are 40 and about 49.2 (offset 45, 0, 20), so the first team-mate is the
    // nearest.
    SetUpThrow({{10, 0, 0}, {15, 0, 20}}); // both more than 30 from the thrower
    thrower->Invoke_OnInstructedToTakeThrowIn();
    ASSERT_GT(FramesUntil([&] { return ThrowLog::launches > 0; }, 600), 0);
    const Pass& pass = *Throw().ThrowPass();
    EXPECT_EQ(pass.Receiver, mates[0]);
    EXPECT_EQ(pass.PassType, PassTypesEnum::Long);
    // The long ball is aimed at the team-mate himself, not at a point somewhere near him.
    EXPECT_LT(Distance(pass.ToPosition, mates[0]->Position()), 1e-3f);
    EXPECT_TRUE(IsIn<infield::ReceiveBallMainState>(mates[0])) << StateOf(mates[0]);
}

struct FacingCase {
    const char* name;
    Vec3 receiver;
    bool turns;
};

class ThrowInFacing : public ThrowInScene, public ::testing::WithParamInterface<FacingCase> {};

// Within 15° the thrower throws as he stands; otherwise he turns until within 5°. The throw goes to a
// point up to 5 from the receiver: 20 straight ahead that is always within 15°, 14 up the line never.
TEST_P(ThrowInFacing, TurnsOnlyWhenTheReceiverIsOffToTheSide) {
    SetUpThrow({GetParam().receiver});
    // Read before the instruction, so the difference covers any turning from the order to the
    // release.
    const engine::Quat before = thrower->Rotation();
    thrower->Invoke_OnInstructedToTakeThrowIn();
    ASSERT_GT(FramesUntil([&] { return ThrowLog::launches > 0; }, 600), 0);
    const float turned = engine::Quaternion::Angle(before, thrower->Rotation());
    if (GetParam().turns) {
        EXPECT_GT(turned, 15.0f);
        // Half a degree of slack is allowed on top of the limit, here and in the other branch.
        EXPECT_LE(ThrowLog::facingAtRelease, AutomaticTakeThrow::ThrowAfterTurningAngle + 0.5f);
    } else {
        EXPECT_LT(turned, 0.5f);
        EXPECT_LE(ThrowLog::facingAtRelease, AutomaticTakeThrow::ThrowWithoutTurningAngle + 0.5f);
    }
}

// A target up to 5 off a receiver 20 ahead is at most asin(5/20), about 14.5 degrees, to the side.
// The other receiver stands at offset (1, 0, 14), about 86 degrees round. Shifting his target by 5
// takes off at most 21 degrees, which leaves about 65, far above 15.
INSTANTIATE_TEST_SUITE_P(Cases, ThrowInFacing,
                         ::testing::Values(FacingCase{"StraightAhead", {-10, 0, 0}, false},
                                           FacingCase{"UpTheLine", {-29, 0, 14}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace setpiecetest
