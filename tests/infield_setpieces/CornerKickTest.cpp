// Corners: the taker crosses into the box to an attacker who has taken up a point there; attackers
// keep moving between free points near their home positions, defenders mark the attackers near their
// own or guard a free point.
#include "SetPieceScene.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "match/ai/infield/ChaseBallMainState.h"
#include "match/ai/infield/DefendCornerKickMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/ReceiveBallMainState.h"
#include "match/ai/infield/SupportCornerKickMainState.h"
#include "match/ai/infield/TakeCornerKickMainState.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/SupportSpot.h"

namespace setpiecetest {
namespace {

using engine::Vec3;
using engine::Vector3::Distance;
using namespace infield;

// The penalty area in front of the away goal (z = +45), which the home side attacks.
bool IsInAwayPenaltyArea(const Vec3& p) { return std::abs(p.x) <= 20.15f && p.z >= 28.5f && p.z <= 45.0f; }

// Records what the taker reports when he strikes the corner. The members are static because the
// event is given a plain function with no object behind it, so the values outlive a test and have
// to be reset before the next.
struct CornerLog {
    static inline int taken = 0;
    static inline float ballTime = 0.0f;
    static inline std::optional<Vec3> target;
    static inline Player* receiver = nullptr;
    static void Reset() {
        taken = 0;
        target.reset();
        receiver = nullptr;
    }
    static void CornerTaken(float time, std::optional<Vec3> to, Player* who) {
        ++taken;
        ballTime = time;
        target = to;
        receiver = who;
    }
};

class CornerScene : public SetPieceScene {
protected:
    void SetUp() override {
        SetPieceScene::SetUp();
        CornerLog::Reset();
    }

    // The home taker at the right-hand corner of the away end, the ball on the corner spot.
    Player* AddTaker() {
        // He stands 0.7 outside the ball spot and faces -x, which puts the ball right in front of
        // him.
        taker = AddHome({30.2f, 0, 44.5f}, Facing(Vec3{-1, 0, 0}));
        return taker;
    }

    // Call AddTaker first, since the taker is used without a check. The listener is added before
    // any instruction goes out, so the kick cannot be missed, and the taker is told last, when
    // attackers and defenders already have their tasks. Players left out of both lists stay
    // waiting but are still on the pitch.
    void StartCorner(const std::vector<Player*>& attackers, const std::vector<Player*>& defenders) {
        StartAndWait();
        PlaceBall(kCornerSpot);
        taker->OnTakeCornerKick.Add(&CornerLog::CornerTaken);
        for (Player* p : attackers) p->Invoke_OnInstructedToSupportCornerKick();
        for (Player* p : defenders) p->Invoke_OnInstructedToDefendCornerKick();
        taker->Invoke_OnInstructedToTakeCornerKick();
    }

    static constexpr Vec3 kCornerSpot{29.5f, 0, 44.5f};
    Player* taker = nullptr;
};

TEST_F(CornerScene, CornerIsCrossedIntoTheAreaToAnAttackerWhoGoesForIt) {
    AddTaker();
    Player* left = AddHome({-6, 0, 38});
    Player* right = AddHome({6, 0, 38});
    Player* marker = AddAway({-6, 0, 36});
    StartCorner({left, right}, {marker});
    EXPECT_TRUE(IsIn<TakeCornerKickMainState>(taker)) << StateOf(taker);
    EXPECT_TRUE(IsIn<SupportCornerKickMainState>(left)) << StateOf(left);
    EXPECT_TRUE(IsIn<DefendCornerKickMainState>(marker)) << StateOf(marker);

    ASSERT_GT(FramesUntil([] { return CornerLog::taken > 0; }, 600), 0) << StateOf(taker);
    // Both attackers are equally good answers here; the test does not fix which one the taker
    // picks.
    EXPECT_TRUE(CornerLog::receiver == left || CornerLog::receiver == right);
    ASSERT_TRUE(CornerLog::target.has_value());
    EXPECT_TRUE(IsInAwayPenaltyArea(*CornerLog::target));
    // Checked with no further frame: by the end of the frame in which the corner is reported, the
    // receiver is already going for the ball and the taker is recovering.
    EXPECT_TRUE(IsIn<ReceiveBallMainState>(CornerLog::receiver)) << StateOf(CornerLog::receiver);
    EXPECT_TRUE((IsIn<TakeCornerKickMainState, takecornerkick::RecoverFromKick>(taker))) << StateOf(taker);

    // The cross comes down in the area.
    ASSERT_GT(FramesUntil([&] { return ball->Position().y > 1.0f; }, 60), 0) << "the corner was not lifted";
    // The wait for the ball to rise must come first. It starts on the ground, so this condition
    // alone would be true at once and the landing check would look at the corner spot.
    ASSERT_GT(FramesUntil([&] { return ball->Position().y < 0.3f; }, 300), 0);
    EXPECT_TRUE(IsInAwayPenaltyArea(ball->Position()))
        << "landed at " << ball->Position().x << ", " << ball->Position().z;

    ASSERT_GT(FramesUntil([&] { return IsIn<GoToHomeMainState>(taker); }, 120), 0) << StateOf(taker);
}

TEST_F(CornerScene, TakerWithNobodyInReachWaitsUntilSomebodyArrivesThenCrosses) {
    AddTaker();
    Player* late = AddHome({0, 0, 0}); // 54 from the taker; he reaches 43
    StartCorner({}, {});
    // Long enough to get past the pause before the first corner, as the state check below
    // confirms: the taker is already looking and is held back only by the lack of a receiver.
    Seconds(4.0f);
    EXPECT_EQ(CornerLog::taken, 0);
    EXPECT_TRUE((IsIn<TakeCornerKickMainState, AutomaticTakeCornerKick>(taker))) << StateOf(taker);

    // Now about 26.6 from the taker, well inside his reach of 43. He was not told to support the
    // corner, so being in reach is enough to be chosen.
    late->SetPosition({5, 0, 36});
    const int frames = FramesUntil([] { return CornerLog::taken > 0; }, 180);
    ASSERT_GT(frames, 0);
    EXPECT_EQ(CornerLog::receiver, late);
}

TEST_F(CornerScene, OnlyTheFirstCornerOfTheMatchWaitsBeforeTheTakerLooks) {
    AddTaker();
    AddHome({6, 0, 38});
    StartCorner({}, {});
    ASSERT_GT(FramesUntil([] { return CornerLog::taken > 0; }, 600), 0);
    // Sends the same taker back to waiting, so that the second instruction starts from the same
    // state as the first and differs only in being the second.
    taker->Invoke_OnInstructedToWait();
    ASSERT_TRUE(IsIn<WaitMainState>(taker)) << StateOf(taker);

    taker->Invoke_OnInstructedToTakeCornerKick();
    // A single frame is the point of the test: with the opening pause repeated, he could not be
    // looking for a receiver yet.
    Frames(1);
    EXPECT_TRUE((IsIn<TakeCornerKickMainState, AutomaticTakeCornerKick>(taker))) << StateOf(taker);
}

TEST_F(CornerScene, AttackersMoveBetweenFreePointsNearTheirHomeAndNonJoinersStayOut) {
    AddTaker();
    const Vec3 joinerHome{-6, 0, 38};
    // He starts 5 from his home and 2 from the nearest point, (-6, 0, 35), so he has to move
    // before a frame can count as standing on a point.
    Player* joiner = AddHome({-6, 0, 33}, HomeAt(joinerHome));
    // He gets the same instruction as the joiner; only the flag sets them apart. His home is 7
    // from where he stands, so a walk home would show up as well.
    Player* stayer = AddHome({0, 0, 30}, HomeAt(Vec3{0, 0, 37}, /*canJoinCornerKick*/ false));
    StartCorner({joiner, stayer}, {});

    // The home side's support region, as the fixture builds it: x -12..12 by 6, z 35..41 by 3.
    std::vector<Vec3> points;
    for (float z : {35.0f, 38.0f, 41.0f})
        for (float x : {-12.0f, -6.0f, 0.0f, 6.0f, 12.0f}) points.push_back({x, 0, z});
    int framesOnAPoint = 0;
    float farthestFromHome = 0.0f;
    for (int i = 0; i < 360 && CornerLog::taken == 0; ++i) {
        Frames(1);
        // The joiner may be the one the corner is played to. Once he leaves the supporting state
        // his run is after the ball, and must not count towards the distance from home.
        if (!IsIn<SupportCornerKickMainState>(joiner)) break;
        const bool onAPoint = std::any_of(points.begin(), points.end(),
                                          [&](const Vec3& p) { return Distance(p, joiner->Position()) <= 0.15f; });
        if (onAPoint) ++framesOnAPoint;
        farthestFromHome = std::max(farthestFromHome, Distance(joiner->Position(), joinerHome));
        EXPECT_LT(Distance(stayer->Position(), Vec3{0, 0, 30}), 0.01f) << "frame " << i;
    }
    EXPECT_GT(framesOnAPoint, 0) << "the attacker never stood on a point of the region";
    // With a limit of 5 around (-6, 0, 38), only the points at x = -6 are open to him: they are 0
    // or 3 away, while the next columns are at least 6 away. The extra 0.2 allows for overshoot.
    EXPECT_LE(farthestFromHome, 5.0f + 0.2f);
}

TEST_F(CornerScene, DefenderMarksTheAttackerNearHisHomeAndATeamMateWithNobodyLeftGuardsAPoint) {
    AddTaker();
    Player* attacker = AddHome({-6, 0, 38});
    Player* first = AddAway({-7, 0, 40});
    Player* second = AddAway({-3, 0, 40});
    // The order of the list matters: the first defender is told first and claims the attacker, 2.2
    // from him. The second is only 3.6 away but finds the claim already made. The attacker himself
    // needs no instruction to be marked.
    StartCorner({}, {first, second});

    // The main state is a machine of its own, so the marking state that holds the threat is looked
    // up inside it. It is read before any frame has run: the claim is made while the instruction
    // is handled.
    auto* firstMarking = Machine(first).GetState<DefendCornerKickMainState>()->GetState<PickOutCornerKickThreat>();
    EXPECT_EQ(firstMarking->Threat, attacker);
    EXPECT_EQ(attacker->SupportSpot()->Owner, first);
    EXPECT_FALSE((IsIn<DefendCornerKickMainState, PickOutCornerKickThreat>(second)))
        << "the attacker is taken: " << StateOf(second);

    ASSERT_GT(FramesUntil([&] { return IsIn<DefendCornerKickMainState, WaitAtCornerKickThreatTarget>(first); }, 300),
              0)
        << StateOf(first);
    const float gap = Distance(first->Position(), attacker->Position());
    // The two radii together are the distance at which the bodies touch; the marker may stand up
    // to the track distance further off, with 0.1 of slack at both ends.
    EXPECT_GE(gap, first->Radius() + attacker->Radius() - 0.1f);
    EXPECT_LE(gap, first->Radius() + attacker->Radius() + PickOutCornerKickThreat::MaxThreatTrackDistance + 0.1f);
    // The away goal is at z = 45, so the larger z is the side nearer the goal.
    EXPECT_GT(first->Position().z, attacker->Position().z) << "goal-side of him";

    // The cross comes: the defender nearest its target goes for the ball and lets his man go.
    first->Invoke_OnBecameTheClosestPlayerToBall();
    EXPECT_TRUE(IsIn<ChaseBallMainState>(first)) << StateOf(first);
    // No frame runs in between, so the claim has to be given up on leaving the state, not on a
    // later update.
    EXPECT_FALSE(attacker->IsPickedOut());
}

TEST_F(CornerScene, DefenderDropsAnAttackerATeamMateHasClaimed) {
    AddTaker();
    Player* attacker = AddHome({-6, 0, 38});
    Player* defender = AddAway({-7, 0, 40});
    Player* other = AddAway({10, 0, 40});
    StartCorner({}, {defender});
    ASSERT_TRUE((IsIn<DefendCornerKickMainState, PickOutCornerKickThreat>(defender))) << StateOf(defender);

    // Hands the claim over behind the defender's back, with no event sent to him. He has to notice
    // the new owner himself on his next update.
    attacker->SupportSpot()->SetIsPickedOut(other);
    Frames(1);
    EXPECT_FALSE((IsIn<DefendCornerKickMainState, PickOutCornerKickThreat>(defender))) << StateOf(defender);
    EXPECT_FALSE((IsIn<DefendCornerKickMainState, WaitAtCornerKickThreatTarget>(defender))) << StateOf(defender);
    EXPECT_TRUE(IsIn<DefendCornerKickMainState>(defender)) << StateOf(defender);
    // On leaving the marking state a defender may release only a claim that is still his; clearing
    // the spot regardless would wipe out the team-mate's.
    EXPECT_EQ(attacker->SupportSpot()->Owner, other) << "the team-mate's claim stands";
}

}  // namespace
}  // namespace setpiecetest
