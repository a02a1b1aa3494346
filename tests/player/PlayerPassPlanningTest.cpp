// Planning a pass: candidate targets, feasibility, safety against opponents, the choice among passes,
// the user's directional passes and the set-piece choices. The passer is a home player at the centre
// spot facing the away goal (+z), with the ball at his feet.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

#include "PlayerWorld.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/infield/TackledMainState.h"

namespace playertest {
namespace {

// Short and Long write their results into the shared time and power, so a test has to read these
// right after the call it is interested in.
class PassPlanning : public PlayerWorld {
protected:
    void SetUp() override {
        // The base must be set up first, as the passer and the ball both belong to the world it
        // prepares.
        PlayerWorld::SetUp();
        passer = AddHome({0, 0, 0});
        ball->SetPosition({0, 0, 0});
    }
    // Kicks from the origin, where the passer stands. Long takes the starting point as an argument
    // because one test strikes the ball away from the passer.
    bool Short(const Vec3& to, const Player* receiver, bool considerDist, bool considerSafety) {
        return passer->CanMakeShortPass({0, 0, 0}, to, receiver, time, power, considerDist, considerSafety);
    }
    bool Long(const Vec3& from, const Vec3& to, const Player* receiver, bool considerSafety) {
        return passer->CanMakeLongPass(from, to, receiver, time, power, considerSafety);
    }
    // A mate whose machine sits in the given state (without entering it).
    template <typename State>
    void PutInState(Player* player) {
        // The states must be added before one can be made current, and Start runs last so that the
        // player picks up the finished machine. The assertion confirms that he did; on failure it
        // leaves only this helper, not the calling test.
        auto* fsm = player->gameObject().AddComponent<InFieldPlayerFSM>();
        fsm->AddStates();
        fsm->SetCurrentState<State>();
        player->Start();
        ASSERT_EQ(player->InFieldPlayerFSM(), fsm);
    }

    Player* passer = nullptr;
    float time = 0.0f;
    float power = 0.0f;
};

TEST_F(PassPlanning, TargetOptionsSurroundThePositionFromThePassersFacing) {
    const Vec3 centre{4, 0, 20};
    const PlayerPassOptions options = passer->GetPassPositionOptions(centre);
    // The position itself comes first, followed by eight points around it.
    ASSERT_EQ(options.size(), 9u);
    EXPECT_EQ(options[0], centre);
    for (std::size_t k = 0; k < 8; ++k) {
        const Vec3 offset = options[k + 1] - centre;
        const float length = engine::Vector3::Magnitude(offset);
        // An option may be pulled in closer than the minimum pass distance, so only the upper
        // limit and the direction are checked.
        EXPECT_LE(length, passer->DistancePassMin() + 1e-4f) << k;
        // A point on the centre has no direction to compare, and dividing by its length would be
        // meaningless.
        if (length < 1e-3f) continue;
        // 45° steps, turning from the passer's facing (+z) towards +x.
        const float angle = 45.0f * static_cast<float>(k) * engine::Mathf::Deg2Rad;
        // For k = 2 the angle is 90 degrees and the expected direction is (1, 0, 0). The dot
        // product of two unit vectors is 1 only when they point the same way.
        const Vec3 expected{std::sin(angle), 0, std::cos(angle)};
        EXPECT_NEAR(engine::Vector3::Dot(offset / length, expected), 1.0f, 1e-4f) << k;
    }
}

TEST_F(PassPlanning, ShortPassDistanceWindow) {
    struct Case {
        float distance;
        bool considerDist;
        bool feasible;
    };
    // The window is open at the bottom and closed at the top: 5 is refused and 15 accepted. With
    // considerDist off, 3 m is allowed as well.
    const Case cases[] = {
        {5.0f, true, false}, {5.01f, true, true}, {15.0f, true, true}, {15.01f, true, false}, {3.0f, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Short({0, 0, c.distance}, nullptr, c.considerDist, false), c.feasible) << c.distance;
    // A rejected pass reports no time and no power.
    EXPECT_FALSE(Short({0, 0, 20}, nullptr, true, false));
    // A pass refused for its distance leaves zeros. One that the kicker is too weak for is
    // different: it reports a time of -1 and the clamped power.
    EXPECT_FLOAT_EQ(time, 0.0f);
    EXPECT_FLOAT_EQ(power, 0.0f);
}

// Distance and safety checks are off, so the race alone decides. The kick for 10 m is sqrt(25 + 2
// * 3 * 10), about 9.22 m/s, which slows to 5 in 4.22 / 3 = 1.41 s.
TEST_F(PassPlanning, ReceiverMustGetThereBeforeTheBall) {
    // The ball takes about 1.41 s over 10 m; the receiver sprints at 6 m/s.
    Player* near = AddHome({0, 0, 18}, "InFieldPlayer (2)");
    EXPECT_TRUE(Short({0, 0, 10}, near, false, false)); // 8 m: 1.33 s
    near->SetPosition({0, 0, 19});
    EXPECT_FALSE(Short({0, 0, 10}, near, false, false)); // 9 m: 1.5 s
}

struct SafetyCase {
    const char* what;
    Vec3 opponent;
    bool withReceiver;
    bool safe;
};

TEST_F(PassPlanning, ShortPassSafetyAgainstOneOpponent) {
    // Target 10 m up the pitch, receiver 4 m beyond it.
    Player* receiver = AddHome({0, 0, 14}, "InFieldPlayer (2)");
    // Parked far away until the loop moves him to each row's place.
    Player* opponent = AddAway({50, 0, 50});
    // The receiver is 4 m from the target. The opponent at z 12.5 is 2.5 m from it, so he fails
    // for being nearer than the receiver. The one at (2, 0, 5) is about 5.4 m from it, so there it
    // is the lane that counts. The one behind the passer is not alongside the ball's path at all.
    const SafetyCase cases[] = {
        {"marking the target", {2, 0, 10}, true, false},
        {"marking the target, no receiver", {2, 0, 10}, false, false},
        {"nearer the target than the receiver", {0, 0, 12.5f}, true, false},
        {"beyond the receiver", {0, 0, 18.5f}, true, true},
        {"behind the passer", {1, 0, -3}, true, true},
        {"wide of the lane, too slow to cut it out", {8, 0, 5}, true, true},
        {"close to the lane", {2, 0, 5}, true, false},
        {"close to the lane, no receiver", {2, 0, 5}, false, false},
        {"far from the lane, no receiver", {12, 0, 4}, false, true},
    };
    for (const SafetyCase& c : cases) {
        // The check against all opponents and the full pass read positions from the players, so he
        // must really be moved; the single check is handed the position directly.
        opponent->SetPosition(c.opponent);
        const std::optional<Vec3> receiverPosition =
            c.withReceiver ? std::optional<Vec3>(receiver->Position()) : std::nullopt;
        // The same question is put at three levels: one opponent, all opponents, and the whole
        // pass. They must agree in each row. The arguments differ in order: here the target comes
        // before the receiver's position, in the next call after it.
        EXPECT_EQ(passer->IsShortBallKickSafeFromOpponent({0, 0, 0}, {0, 0, 10}, c.opponent, receiverPosition,
                                                          std::sqrt(85.0f)),
                  c.safe)
            << c.what;
        EXPECT_EQ(passer->IsShortBallKickSafeFromAllOpponents({0, 0, 0}, receiverPosition, {0, 0, 10},
                                                              std::sqrt(85.0f)),
                  c.safe)
            << c.what;
        // The distance window is switched off, so a refusal can only come from safety or from the
        // receiver's race.
        EXPECT_EQ(Short({0, 0, 10}, c.withReceiver ? receiver : nullptr, false, true), c.safe) << c.what;
    }
}

TEST_F(PassPlanning, NoOpponentsMeansSafe) {
    // An empty opposition and a missing receiver are both valid input and lead to a safe pass, not
    // a refusal.
    EXPECT_TRUE(passer->IsShortBallKickSafeFromAllOpponents({0, 0, 0}, std::nullopt, {0, 0, 10}, 9.0f));
    EXPECT_TRUE(passer->IsLongPassSafeFromAllOpponents({0, 0, 0}, std::nullopt, {0, 0, 30}, 8.0f, 3.0f));
}

TEST_F(PassPlanning, LongPassMustBeLongerThanTheShortRangeAndGoForward) {
    struct Case {
        const char* what;
        Vec3 from;
        Vec3 to;
        bool feasible;
    };
    // Exactly 15 m is refused, so the limit is strict. For (20, 0, 6.3) the length is about 20.97
    // and 6.3 / 20.97 = 0.3004, just enough; the sideways row reaches only about 0.13. In the last
    // row the ball travels 6 m, yet the target is 16 m from the passer, and that is what counts.
    const Case cases[] = {
        {"exactly the short range", {0, 0, 0}, {0, 0, 15}, false},
        {"just beyond it", {0, 0, 0}, {0, 0, 15.5f}, true},
        {"sideways", {0, 0, 0}, {15.5f, 0, 2}, false},
        {"backwards", {0, 0, 0}, {0, 0, -20}, false},
        {"forward enough (cosine 0.3)", {0, 0, 0}, {20, 0, 6.3f}, true},
        // The length is measured from the passer, wherever the ball starts.
        {"from ahead of the passer", {0, 0, 10}, {0, 0, 16}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(Long(c.from, c.to, nullptr, false), c.feasible) << c.what;
    ASSERT_TRUE(Long({0, 0, 0}, {0, 0, 24}, nullptr, false));
    EXPECT_FLOAT_EQ(power, 8.0f); // the long-pass arrival speed, kicked without friction
    EXPECT_FLOAT_EQ(time, 3.0f);
}

TEST_F(PassPlanning, LongPassForwardIsTowardsTheOpponentGoal) {
    PlayerSpec spec;
    spec.side = 1;
    spec.name = "InFieldPlayer (5)";
    Player* awayPasser = AddPlayer(spec);
    // The same points are judged the other way round for this side: towards -z is forward, and
    // towards +z is refused although it is just as long.
    EXPECT_TRUE(awayPasser->CanMakeLongPass({0, 0, 0}, {0, 0, -20}, nullptr, time, power, false));
    EXPECT_FALSE(awayPasser->CanMakeLongPass({0, 0, 0}, {0, 0, 20}, nullptr, time, power, false));
}

TEST_F(PassPlanning, LongPassKickLimitedByThePassersPower) {
    passer->ActualPower = 6.0f;
    ASSERT_TRUE(Long({0, 0, 0}, {0, 0, 24}, nullptr, false));
    // A long ball is worked out without friction, so a weak kick is not refused but merely arrives
    // later: 24 / 6 = 4 s in place of 3.
    EXPECT_FLOAT_EQ(power, 6.0f);
    EXPECT_FLOAT_EQ(time, 4.0f);
}

TEST_F(PassPlanning, LongPassSafety) {
    Player* receiver = AddHome({0, 0, 28}, "InFieldPlayer (2)");
    Player* opponent = AddAway({30, 0, 30});
    EXPECT_TRUE(Long({0, 0, 0}, {0, 0, 24}, receiver, true));
    opponent->SetPosition({2, 0, 24}); // within 2 of the target
    EXPECT_FALSE(Long({0, 0, 0}, {0, 0, 24}, receiver, true));
    // He is 2.5 m from the target, outside the 2 m limit, but the receiver is 4 m from it.
    opponent->SetPosition({0, 0, 21.5f}); // nearer the target than the receiver
    EXPECT_FALSE(Long({0, 0, 0}, {0, 0, 24}, receiver, true));
    // The same positions pass with safety off, which shows that the refusal above came from the
    // opponent and not from length or direction.
    EXPECT_TRUE(Long({0, 0, 0}, {0, 0, 24}, receiver, false));
    // In the lane but far from the target: a lofted ball goes over him.
    opponent->SetPosition({0, 0, 10});
    EXPECT_TRUE(Long({0, 0, 0}, {0, 0, 24}, receiver, true));
    // A receiver too far off the target cannot get there first.
    receiver->SetPosition({0, 0, 45});
    // Now 21 m from the target, he covers only 18 m at 6 m/s in the 3 s the ball takes. The race
    // is checked even with safety off.
    EXPECT_FALSE(Long({0, 0, 0}, {0, 0, 24}, receiver, false));
}

TEST_F(PassPlanning, BestShortPassIsTheNearestFeasibleEarlierOnATie) {
    PlayerPassOptions options;
    options.push_back({0, 0, 4});  // nearest, but inside the minimum pass distance
    options.push_back({0, 0, 12}); // farther
    options.push_back({0, 0, 9});  // 9 m
    options.push_back({9, 0, 0});  // 9 m, later
    // Two options share the shortest allowed distance of 9 m. The earlier one wins, so a later one
    // has to be strictly nearer to replace it.
    const auto pass = passer->FindBestShortPass({0, 0, 0}, options, nullptr, true, true);
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->ToPosition, (Vec3{0, 0, 9}));
    EXPECT_EQ(pass->PassType, PassTypesEnum::Short);
    EXPECT_EQ(pass->FromPosition, (Vec3{0, 0, 0}));
    // Arriving at 5 m/s after 9 m against a friction of 3 takes sqrt(25 + 2 * 3 * 9), about 8.89
    // m/s.
    EXPECT_NEAR(pass->KickPower, std::sqrt(25.0f + 54.0f), 1e-4f);
}

TEST_F(PassPlanning, NoBestPassWhenNothingIsFeasibleOrEverythingIsTooFar) {
    PlayerPassOptions marked;
    AddAway({0, 0, 9});
    marked.push_back({0, 0, 9});
    EXPECT_FALSE(passer->FindBestShortPass({0, 0, 0}, marked, nullptr, false, true));
    PlayerPassOptions farAway;
    // With the distance window off there is still a ceiling on the search: 100 m is not accepted
    // and 99 m is, so an option must lie strictly below 100.
    farAway.push_back({100, 0, 0});
    EXPECT_FALSE(passer->FindBestShortPass({0, 0, 0}, farAway, nullptr, false, false));
    farAway.push_back({99, 0, 0});
    const auto pass = passer->FindBestShortPass({0, 0, 0}, farAway, nullptr, false, false);
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->ToPosition, (Vec3{99, 0, 0}));
}

TEST_F(PassPlanning, BestLongPassNearestFeasible) {
    PlayerPassOptions options;
    options.push_back({0, 0, 14}); // too short for a long ball
    options.push_back({0, 0, 30});
    options.push_back({0, 0, 20});
    const auto pass = passer->FindBestLongPass({0, 0, 0}, options, nullptr, false);
    ASSERT_TRUE(pass);
    // The 20 m option comes after the 30 m one in the list and still wins, so the choice goes by
    // distance and not by order. At 8 m/s it takes 20 / 8 = 2.5 s.
    EXPECT_EQ(pass->ToPosition, (Vec3{0, 0, 20}));
    EXPECT_EQ(pass->PassType, PassTypesEnum::Long);
    EXPECT_FLOAT_EQ(pass->BallTimeToTarget, 2.5f);
}

TEST_F(PassPlanning, BestPassToAMateMeetsTheBallOnItsSide) {
    Player* mate = AddHome({0, 0, 10}, "InFieldPlayer (2)");
    // Rules out the long ball, so that the type of pass does not vary with the seed.
    passer->LongBallFrequency = 0.0f;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        // The choice draws on random numbers; fixed seeds make each run repeatable, and twenty of
        // them cover different draws.
        engine::Random::InitState(seed);
        const auto pass = passer->FindBestPass(mate, true, false);
        ASSERT_TRUE(pass) << seed;
        EXPECT_EQ(pass->Receiver, mate);
        EXPECT_EQ(pass->PassType, PassTypesEnum::Short);
        const Vec3 offset = pass->ToPosition - mate->Position();
        // The passer is on the mate's -z side, so the target is either at his feet or has a
        // negative z offset, never behind him where the ball would have to run past.
        EXPECT_TRUE(engine::Vector3::Magnitude(offset) < 1e-4f || offset.z < 0.0f) << seed;
        EXPECT_LE(engine::Vector3::Magnitude(offset), 5.0f + 1e-4f);
    }
}

TEST_F(PassPlanning, BestPassGoesLongWithTheLongBallFrequency) {
    Player* mate = AddHome({0, 0, 30}, "InFieldPlayer (2)");
    // At 1 the long ball is certain, so no seed is needed. The mate is 30 m away, well past the
    // short range.
    passer->LongBallFrequency = 1.0f;
    const auto pass = passer->FindBestPass(mate, true, false);
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->PassType, PassTypesEnum::Long);
}

TEST_F(PassPlanning, CanPassPicksTheTargetNearestTheOpponentGoal) {
    passer->LongBallFrequency = 0.0f;
    // Deep is about 7 m from the passer and high is 12 m away but nearer the goal, so choosing by
    // distance from the passer would give the other answer.
    Player* deep = AddHome({6, 0, 4}, "InFieldPlayer (2)");
    Player* high = AddHome({0, 0, 12}, "InFieldPlayer (3)");
    std::optional<Pass> pass;
    ASSERT_TRUE(passer->CanPass(pass, true));
    EXPECT_EQ(pass->Receiver, high);
    // Never straight back to the last receiver.
    passer->SetPrevPassReceiver(high);
    ASSERT_TRUE(passer->CanPass(pass, true));
    EXPECT_EQ(pass->Receiver, deep);
}

TEST_F(PassPlanning, CanPassSkipsGoalkeepersAndTackledMates) {
    passer->LongBallFrequency = 0.0f;
    PlayerSpec keeper;
    keeper.name = "GoalKeeper";
    keeper.type = PlayerTypes::Goalkeeper;
    keeper.position = {0, 0, 10};
    AddPlayer(keeper);
    // Filled in advance, so that an empty result shows the call cleared it and did not just leave
    // it alone.
    std::optional<Pass> pass = Pass();
    EXPECT_FALSE(passer->CanPass(pass, true));
    EXPECT_FALSE(pass); // the answer is cleared

    Player* tackled = AddHome({3, 0, 8}, "InFieldPlayer (2)");
    PutInState<infield::TackledMainState>(tackled);
    EXPECT_FALSE(passer->CanPass(pass, true));
    // He is farther from the goal than both the keeper and the tackled mate, so he would come last
    // if either of them still counted.
    Player* free = AddHome({-3, 0, 6}, "InFieldPlayer (3)");
    ASSERT_TRUE(passer->CanPass(pass, true));
    EXPECT_EQ(pass->Receiver, free);
}

TEST_F(PassPlanning, ShortPassIntoSpaceWhenNobodyIsInThatDirection) {
    // Strong enough for the kick of 17 checked below, which would otherwise be clamped.
    passer->ActualPower = 20.0f;
    AddHome({0, 0, 10}, "InFieldPlayer (2)"); // straight ahead, not to the right
    std::optional<Pass> pass;
    ASSERT_TRUE(passer->CanShortPassInDirection({1, 0, 0}, pass));
    EXPECT_EQ(pass->Receiver, nullptr);
    EXPECT_EQ(pass->PassType, PassTypesEnum::Short);
    EXPECT_NEAR(pass->ToPosition.x, 17.0f, 1e-4f);
    EXPECT_NEAR(pass->ToPosition.z, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(pass->KickPower, 17.0f);
    // Friction takes 2 * 3 * 17 = 102 off the squared speed of 289, so the ball arrives at about
    // 13.7 m/s after roughly 1.11 s.
    EXPECT_NEAR(pass->BallTimeToTarget, (17.0f - std::sqrt(289.0f - 102.0f)) / 3.0f, 1e-4f);
}

TEST_F(PassPlanning, ShortPassInDirectionFindsTheMateThere) {
    // One metre to the side at 10 m, so the direction need not be matched exactly.
    Player* ahead = AddHome({1, 0, 10}, "InFieldPlayer (2)");
    PlayerSpec keeper;
    keeper.name = "GoalKeeper";
    keeper.type = PlayerTypes::Goalkeeper;
    keeper.position = {0, 0, 4};
    AddPlayer(keeper); // in the way, but goalkeepers are not passed to this way
    std::optional<Pass> pass;
    ASSERT_TRUE(passer->CanShortPassInDirection({0, 0, 1}, pass));
    EXPECT_EQ(pass->Receiver, ahead);
    EXPECT_LE(engine::Vector3::Distance(pass->ToPosition, ahead->Position()), 5.0f + 1e-4f);
}

TEST_F(PassPlanning, ShortPassInDirectionGoesToFeetWhenNothingAroundIsPlayable) {
    Player* ahead = AddHome({0, 0, 10}, "InFieldPlayer (2)");
    // Nobody can run onto a ball played into space, and an opponent stands on the receiver.
    passer->ActualSprintSpeed = 0.0f;
    AddAway({0, 0, 10.5f});
    std::optional<Pass> pass;
    // The pass is still given although an opponent stands half a metre from the receiver: the ball
    // to feet is the last resort and is not refused for safety.
    ASSERT_TRUE(passer->CanShortPassInDirection({0, 0, 1}, pass));
    EXPECT_EQ(pass->Receiver, ahead);
    EXPECT_EQ(pass->ToPosition, ahead->Position());
    EXPECT_NEAR(pass->KickPower, std::sqrt(85.0f), 1e-4f);
    EXPECT_NEAR(pass->BallTimeToTarget, (std::sqrt(85.0f) - 5.0f) / 3.0f, 1e-4f);
}

TEST_F(PassPlanning, LongPassIntoSpaceAndToFeet) {
    std::optional<Pass> pass;
    // The direction has length 2 but the target is at 30, not 60, so only where it points matters.
    // A ball into space is struck at 4 m/s, half the speed used towards a mate, hence 30 / 4 = 7.5
    // s.
    ASSERT_TRUE(passer->CanLongPassInDirection({0, 0, 2}, pass));
    EXPECT_EQ(pass->Receiver, nullptr);
    EXPECT_EQ(pass->PassType, PassTypesEnum::Long);
    EXPECT_NEAR(pass->ToPosition.z, 30.0f, 1e-4f);
    EXPECT_FLOAT_EQ(pass->KickPower, 4.0f);
    EXPECT_FLOAT_EQ(pass->BallTimeToTarget, 7.5f);

    // A mate 10 m away is inside the short range: no long ball around him, so it goes to his feet.
    Player* ahead = AddHome({0, 0, 10}, "InFieldPlayer (2)");
    // Options lie at most 5 m from the mate, so the farthest is at 15 m, which is not longer than
    // the short range. The previous result in pass is replaced.
    ASSERT_TRUE(passer->CanLongPassInDirection({0, 0, 1}, pass));
    EXPECT_EQ(pass->Receiver, ahead);
    EXPECT_EQ(pass->ToPosition, ahead->Position());
    EXPECT_FLOAT_EQ(pass->KickPower, 8.0f);
    EXPECT_FLOAT_EQ(pass->BallTimeToTarget, 10.0f / 8.0f);
}

TEST_F(PassPlanning, LongPassInDirectionPrefersTheTargetNearestTheGoal) {
    AddHome({-2, 0, 22}, "InFieldPlayer (2)");
    Player* deeper = AddHome({2, 0, 30}, "InFieldPlayer (3)");
    std::optional<Pass> pass;
    ASSERT_TRUE(passer->CanLongPassInDirection({0, 0, 1}, pass));
    // The mate at 22 m is nearer the passer, but the one at 30 m is nearer the goal, and that
    // decides.
    EXPECT_EQ(pass->Receiver, deeper);
}

TEST_F(PassPlanning, ThrowInNeedsAMateWithinThirtyMetres) {
    AddHome({0, 0, 30.5f}, "InFieldPlayer (2)");
    // Just over 31 m to the side, and the view is not limited, so distance alone rules him out.
    AddHome({-31, 0, 0}, "InFieldPlayer (3)");
    std::optional<Pass> pass = Pass();
    EXPECT_FALSE(passer->CanMakeThrowIn(false, {0, 0, 1}, pass));
    EXPECT_FALSE(pass);
}

TEST_F(PassPlanning, ThrowInToAReachableTargetAroundAnEligibleMate) {
    Player* mate = AddHome({0, 0, 12}, "InFieldPlayer (2)");
    std::set<Player*> receivers;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        engine::Random::InitState(seed);
        std::optional<Pass> pass;
        ASSERT_TRUE(passer->CanMakeThrowIn(false, {0, 0, 1}, pass)) << seed;
        receivers.insert(pass->Receiver);
        EXPECT_EQ(pass->PassType, PassTypesEnum::Long);
        EXPECT_EQ(pass->FromPosition, passer->Position());
        EXPECT_FLOAT_EQ(pass->KickPower, 8.0f);
        EXPECT_LE(engine::Vector3::Distance(pass->ToPosition, mate->Position()), 5.0f + 1e-4f);
        // The passer stands at the origin, so the target's magnitude is the length of the throw.
        // With no friction, 12 m at 8 m/s takes 1.5 s.
        EXPECT_NEAR(pass->BallTimeToTarget, engine::Vector3::Magnitude(pass->ToPosition) / 8.0f, 1e-4f);
    }
    EXPECT_EQ(receivers, std::set<Player*>{mate});
}

TEST_F(PassPlanning, ThrowInWithLimitedViewIgnoresMatesBehind) {
    AddHome({0, 0, -12}, "InFieldPlayer (2)");
    std::optional<Pass> pass;
    // Only the first argument differs between the two calls: the mate is 12 m behind the view
    // direction, in reach but out of sight.
    EXPECT_FALSE(passer->CanMakeThrowIn(true, {0, 0, 1}, pass));
    EXPECT_TRUE(passer->CanMakeThrowIn(false, {0, 0, 1}, pass));
}

TEST_F(PassPlanning, ThrowInSkipsTargetsAnOpponentGuards) {
    AddHome({0, 0, 12}, "InFieldPlayer (2)");
    AddAway({0, 0, 12}); // stands on the mate: targets within 2 of him are out
    std::optional<Pass> pass;
    // A seed may find no free target, so single failures are allowed and successes are counted.
    // Without the final check the test would pass even if no throw were ever found.
    int found = 0;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        engine::Random::InitState(seed);
        if (passer->CanMakeThrowIn(false, {0, 0, 1}, pass)) {
            ++found;
            EXPECT_GT(engine::Vector3::Distance(pass->ToPosition, {0, 0, 12}), 2.0f);
        }
    }
    EXPECT_GT(found, 0);
}

TEST_F(PassPlanning, CornerKickToARandomMateWithin43) {
    std::optional<Pass> pass = Pass();
    EXPECT_FALSE(passer->CanMakeCornerKick(pass));
    EXPECT_FALSE(pass);
    AddHome({0, 0, 43.5f}, "InFieldPlayer (2)");
    EXPECT_FALSE(passer->CanMakeCornerKick(pass));
    // About 14 m away, while the other is at 40, near the limit. Neither distance nor closeness to
    // goal may settle the choice, so both must turn up among the seeds.
    Player* a = AddHome({10, 0, 10}, "InFieldPlayer (3)");
    Player* b = AddHome({0, 0, 40}, "InFieldPlayer (4)");
    std::set<Player*> receivers;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        engine::Random::InitState(seed);
        ASSERT_TRUE(passer->CanMakeCornerKick(pass));
        receivers.insert(pass->Receiver);
        EXPECT_EQ(pass->PassType, PassTypesEnum::Long);
        // A corner goes to the mate's own position, not to a point around him as a throw-in may.
        EXPECT_EQ(pass->ToPosition, pass->Receiver->Position());
        EXPECT_FLOAT_EQ(pass->KickPower, 8.0f);
        EXPECT_FLOAT_EQ(pass->BallTimeToTarget, engine::Vector3::Magnitude(pass->ToPosition) / 8.0f);
    }
    EXPECT_EQ(receivers, (std::set<Player*>{a, b}));
}

} // namespace
} // namespace playertest
