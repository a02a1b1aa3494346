/*
 * Checks the rules a team applies to its players: blending home positions, placing the side,
 * choosing the closest player, handing out marks and support spots, and keeping score. Each test
 * adds players to a TeamScene, calls Start, arranges ball and states, then calls the team directly
 * and looks at positions or at what an InstructionLog heard. Logs compare as ordered lists, so the
 * order in which players join matters. Handlers are registered by raw pointer and have to be
 * removed while the players still exist, which is why the fixtures take things down in a fixed
 * order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "TeamScene.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/data/AttackTactic.h"
#include "game/data/DefendTactic.h"
#include "game/data/InGameTeamDto.h"
#include "match/ai/infield/PickOutThreatMainState.h"
#include "match/ai/infield/TackledMainState.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Player.h"
#include "match/entities/SupportSpot.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"

namespace {

using engine::Vec3;

// Compares axis by axis with non-fatal checks, so one failure reports every coordinate that is
// off, together with the label.
void ExpectNear(const Vec3& actual, const Vec3& expected, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Writes down the instructions players receive, as "name:instruction", in the order they come.
class InstructionLog {
public:
    // Listening to the same player twice would record each of its instructions twice.
    void Listen(Player* player) { _listeners.push_back(std::make_unique<Listener>(player, this)); }

    std::vector<std::string> entries;

private:
    // The player's events hold this object's address, so it must neither move nor be copied once
    // built. That is why the log keeps listeners behind unique_ptr: growing the vector moves the
    // pointers, not the listeners.
    struct Listener {
        Listener(Player* p, InstructionLog* l) : player(p), log(l) {
            player->OnBecameTheClosestPlayerToBall.Add<&Listener::Became>(this);
            player->OnIsNoLongerClosestPlayerToBall.Add<&Listener::NoLonger>(this);
            player->OnTrackThreat.Add<&Listener::Track>(this);
            player->OnGoToSupportSpot.Add<&Listener::Support>(this);
            player->OnNoSupportSpotFound.Add<&Listener::NoSpot>(this);
        }
        // Mirrors the constructor entry by entry. An event added above has to be removed here too,
        // or the player would call into a destroyed listener. The player must still be alive at
        // this point.
        ~Listener() {
            player->OnBecameTheClosestPlayerToBall.Remove<&Listener::Became>(this);
            player->OnIsNoLongerClosestPlayerToBall.Remove<&Listener::NoLonger>(this);
            player->OnTrackThreat.Remove<&Listener::Track>(this);
            player->OnGoToSupportSpot.Remove<&Listener::Support>(this);
            player->OnNoSupportSpotFound.Remove<&Listener::NoSpot>(this);
        }
        // The prefix is the object's name, so "Home 1:closest" means that the home side's second
        // player was told.
        void Add(const std::string& what) { log->entries.push_back(player->gameObject().name + ":" + what); }
        void Became() { Add("closest"); }
        void NoLonger() { Add("not closest"); }
        void Track(Player* threat) { Add("mark " + threat->gameObject().name); }
        // Records the spot by its object name; tests rename their spots to get readable entries.
        void Support(Player*, SupportSpot* spot) { Add("support " + spot->gameObject().name); }
        void NoSpot() { Add("no spot"); }

        Player* player;
        InstructionLog* log;
    };
    std::vector<std::unique_ptr<Listener>> _listeners;
};

// Gives every test a fresh engine, scene and match, along with the shared instruction log.
class TeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::SceneManager::CreateScene("Test");
        // A fixed seed makes each run draw the same numbers, so tests that depend on chance give
        // the same result every time.
        engine::Random::InitState(20240601u);
        scene = std::make_unique<TeamScene>();
    }
    void TearDown() override {
        // The order matters: the log's listeners detach from the players, then the scene goes, and
        // only then does the engine clear its objects.
        log.reset();
        scene.reset();
        engine::Runtime::Reset();
    }

    InstructionLog& Log() {
        // Created on first use, so tests that record nothing register no handlers.
        if (!log) log = std::make_unique<InstructionLog>();
        return *log;
    }
    void ListenToAll(const Team& team) {
        // Covers the players on the team at this moment, so it has to come after they have been
        // added.
        for (const auto& teamPlayer : team.Players) Log().Listen(teamPlayer->Player);
    }
    static std::string Name(const TeamPlayer& teamPlayer) { return teamPlayer.Player->gameObject().name; }

    std::unique_ptr<TeamScene> scene;
    std::unique_ptr<InstructionLog> log;
};

// ---------------------------------------------------------------- home positions

enum class Form { UpField, DownField, SetPiece };

// One home-position blend. The result is a share of the way between two points and is held between
// 0 and 1, which the rows beyond either goal line check.
struct BlendCase {
    const char* name;
    Form form;
    float ballZ;     // the ball on the pitch's long axis (the reference point for the set-piece form)
    float ratio;     // push-ahead, push-back or set-piece factor
    float expectedT; // share of the way from the defending to the attacking point
};

void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }

class HomePositionBlend : public TeamTest, public ::testing::WithParamInterface<BlendCase> {};

// Worked through for UpHalfway: the ball at z = 0 is 45 of 90 from the own goal, so the share is
// 0.5. The outfield player's home goes to (-8, 0, -10), and the keeper's, between z = -44 and z =
// -36, to z = -40. Both players follow the same share along their own lines.
TEST_P(HomePositionBlend, FollowsTheBallAndStaysBetweenTheTwoPoints) {
    const BlendCase& c = GetParam();
    Team& team = *scene->home;
    // At frequency 1 the random draw always lets the push forward happen, so the result depends on
    // the ball alone.
    team.TeamData()->AttackTactic()->SetPushForwardFrequency(1.0f);
    // The ratio goes into both tactics because the row does not say which one its form reads; the
    // form picks the one that counts.
    team.TeamData()->AttackTactic()->SetPushAheadRatio(c.ratio);
    team.TeamData()->DefendTactic()->SetPushBackRatio(c.ratio);
    const Vec3 defending{-10, 0, -30};
    const Vec3 attacking{-6, 0, 10};
    TeamPlayer& a = scene->AddPlayer(team, PlayerTypes::InFieldPlayer, {0, 0, 0}, defending, attacking);
    TeamPlayer& b = scene->AddPlayer(team, PlayerTypes::Goalkeeper, {0, 0, -44}, {0, 0, -44}, {0, 0, -36});
    scene->Start();
    // The ball is off the centre line and above the ground on purpose. A straight-line distance
    // from the goal would come out slightly over 45 at halfway and miss the tolerance, so only the
    // distance along the pitch can pass.
    scene->ball->transform().SetPosition({3, 0.5f, c.ballZ});

    switch (c.form) {
    case Form::UpField: team.MovePlayersUpField(); break;
    case Form::DownField: team.MovePlayersDownField(); break;
    // Set pieces bring their own length, factor and reference point. With the reference at z = 45
    // the full 90 is covered, so a factor of 0.15 gives a share of 0.15, while -0.35 is cut off at
    // 0.
    case Form::SetPiece: team.MovePlayersUpField(90.0f, c.ratio, {7, 0, c.ballZ}); break;
    }

    // For SetPieceForward this is (-9.4, 0, -24): 15 percent of the step (4, 0, 40), added to the
    // defending point.
    ExpectNear(a.CurrentHomePosition->position(), defending + (attacking - defending) * c.expectedT, "outfield");
    ExpectNear(b.CurrentHomePosition->position(), Vec3{0, 0, -44} + Vec3{0, 0, 8} * c.expectedT, "goalkeeper");
}

// A ratio of 2 doubles the share, so the ball at halfway already gives 0.5 times 2 = 1, the
// attacking point.
INSTANTIATE_TEST_SUITE_P(
    Team, HomePositionBlend,
    ::testing::Values(
        // Pushing up measures from the own goal (z = -45) over the pitch length 90.
        BlendCase{"UpBehindOwnGoal", Form::UpField, -50.0f, 1.0f, 0.0f},
        BlendCase{"UpOnOwnGoalLine", Form::UpField, -45.0f, 1.0f, 0.0f},
        BlendCase{"UpHalfway", Form::UpField, 0.0f, 1.0f, 0.5f},
        BlendCase{"UpRatioTwoReachesAttackAtHalfway", Form::UpField, 0.0f, 2.0f, 1.0f},
        BlendCase{"UpAtOpponentGoal", Form::UpField, 45.0f, 1.0f, 1.0f},
        BlendCase{"UpBeyondOpponentGoal", Form::UpField, 60.0f, 1.0f, 1.0f},
        // Dropping back measures from the opponent's goal (z = +45, facing -z).
        BlendCase{"DownAtOpponentGoal", Form::DownField, 45.0f, 1.0f, 1.0f},
        BlendCase{"DownBehindOpponentGoal", Form::DownField, 60.0f, 1.0f, 1.0f},
        BlendCase{"DownHalfway", Form::DownField, 0.0f, 1.0f, 0.5f},
        BlendCase{"DownAtOwnGoal", Form::DownField, -45.0f, 1.0f, 0.0f},
        BlendCase{"DownBeyondOwnGoal", Form::DownField, -60.0f, 1.0f, 0.0f},
        // The set pieces' own factors.
        BlendCase{"SetPieceForward", Form::SetPiece, 45.0f, 0.15f, 0.15f},
        BlendCase{"SetPieceBackwardIsClamped", Form::SetPiece, 45.0f, -0.35f, 0.0f}),
    [](const ::testing::TestParamInfo<BlendCase>& info) { return std::string(info.param.name); });

// Shows two things over 200 seeds: frequency 1 moves the side whatever is drawn, and the whole
// side shares one draw. With five players, a draw per player would leave the generator five steps
// on instead of one.
TEST_F(TeamTest, PushingUpWithFrequencyOneAlwaysMovesAndDrawsOncePerCall) {
    Team& team = *scene->home;
    team.TeamData()->AttackTactic()->SetPushForwardFrequency(1.0f);
    for (int i = 0; i < 5; ++i) scene->AddPlayer(team, PlayerTypes::InFieldPlayer, {0, 0, 0}, {0, 0, -40}, {0, 0, 40});
    scene->Start();
    scene->ball->transform().SetPosition({0, 0, 0});
    // A centred ball gives half the way from z = -40 to z = 40, which is 0. The push-ahead ratio
    // is left at its default here, and the expected value depends on that default being 1.
    const Vec3 halfway{0, 0, 0};

    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        // Parks every home far from either point, so a player the call passed over cannot look as
        // if it had been moved.
        for (const auto& teamPlayer : team.Players) teamPlayer->CurrentHomePosition->SetPosition({99, 0, 99});
        engine::Random::InitState(seed);
        engine::Random::value();
        // The second number of this seed is what must come next if the call below uses up exactly
        // one.
        const float secondDraw = engine::Random::value();

        // Rewinds to the start of the same sequence, so the call itself takes the first number.
        engine::Random::InitState(seed);
        team.MovePlayersUpField();
        for (const auto& teamPlayer : team.Players) ExpectNear(teamPlayer->CurrentHomePosition->position(), halfway);
        // Exact equality is right here, since both values come from the same generator in the same
        // state. The check is fatal, so a mistake does not repeat over the remaining seeds.
        ASSERT_EQ(engine::Random::value(), secondDraw) << "seed " << seed;
    }
}

// With the ball on the opponent's goal line a push carries homes from z = -40 well past the
// middle, so the sign of z tells moved from unmoved. A draw per player would soon give a count
// between 0 and 4.
TEST_F(TeamTest, PushingUpMovesTheWholeSideOrNobody) {
    Team& team = *scene->home;
    team.TeamData()->AttackTactic()->SetPushForwardFrequency(0.5f);
    for (int i = 0; i < 4; ++i) scene->AddPlayer(team, PlayerTypes::InFieldPlayer, {0, 0, 0}, {0, 0, -40}, {0, 0, 40});
    scene->Start();
    scene->ball->transform().SetPosition({0, 0, 45});

    // At frequency 0.5 about 50 of 100 calls should move, with a standard deviation of 5, so the
    // bounds of 20 and 80 leave six deviations on either side.
    int moved = 0;
    const int calls = 100;
    for (int call = 0; call < calls; ++call) {
        // Puts everyone back before each call; otherwise a push from an earlier call would be
        // counted again.
        for (const auto& teamPlayer : team.Players) teamPlayer->CurrentHomePosition->SetPosition({0, 0, -40});
        team.MovePlayersUpField();
        int movedPlayers = 0;
        for (const auto& teamPlayer : team.Players)
            if (teamPlayer->CurrentHomePosition->position().z > 0.0f) ++movedPlayers;
        ASSERT_TRUE(movedPlayers == 0 || movedPlayers == 4) << movedPlayers << " players moved in call " << call;
        if (movedPlayers) ++moved;
    }
    // About half of the calls push up; none or all would mean the draw is ignored.
    EXPECT_GT(moved, 20);
    EXPECT_LT(moved, 80);
}

// ---------------------------------------------------------------- placement

struct PlacementCase {
    const char* name;
    float ratio;
    // The share that should take effect, which differs from the ratio only where the ratio lies
    // outside 0 to 1.
    float sameAs;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class Placement : public TeamTest, public ::testing::WithParamInterface<PlacementCase> {};

// For a share of 0.25 the place is (-5, 0, -20): a quarter of the step (20, 0, 40) from the
// defending point. The player then faces along (5, 0, 60), scaled to length 1.
TEST_P(Placement, PutsPlayersOnTheGroundBetweenTheirPointsFacingTheLookAt) {
    const PlacementCase& c = GetParam();
    Team& team = *scene->home;
    const Vec3 defending{-10, 0, -30};
    const Vec3 attacking{10, 0, 10};
    TeamPlayer& player = scene->AddPlayer(team, PlayerTypes::InFieldPlayer, {0, 0, 0}, defending, attacking);
    scene->Start();
    // Not on the line between the two points, so a placement that used the current home instead of
    // the blend would be noticed. It also has to be unchanged afterwards.
    player.CurrentHomePosition->SetPosition({5, 0, 5});
    // Starts two units up, so the test shows that placing also brings the player down to the
    // ground.
    player.Player->transform().SetPosition({0, 2, 0});

    const Vec3 lookAt{0, 0, 40};
    team.PlaceEveryPlayerAtHomePosition(c.ratio, lookAt);

    const Vec3 expected = defending + (attacking - defending) * c.sameAs;
    ExpectNear(player.Player->transform().position(), expected);
    ExpectNear(player.Player->transform().forward(), engine::Vector3::Normalized(lookAt - expected));
    ExpectNear(player.CurrentHomePosition->position(), {5, 0, 5}, "current home stays");
}

// Two rows check the limits: 1.5 acts as 1 and -1 acts as 0. The other two are ordinary shares
// that pass through unchanged.
INSTANTIATE_TEST_SUITE_P(Team, Placement,
                         ::testing::Values(PlacementCase{"AboveOneIsOne", 1.5f, 1.0f},
                                           PlacementCase{"BelowZeroIsZero", -1.0f, 0.0f},
                                           PlacementCase{"GoalKickSide", 0.25f, 0.25f},
                                           PlacementCase{"OtherSide", 0.65f, 0.65f}),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) {
                             return std::string(info.param.name);
                         });

// ---------------------------------------------------------------- closest player

TEST_F(TeamTest, ClosestPlayerKeepsTeamOrderOnATieAndSkipsTackledPlayersAndTheKeeper) {
    // The keeper and the tackled player stand nearer to the origin than the two wide players, who
    // are both exactly 5 away. The first of those added wins the tie.
    Team& team = *scene->home;
    TeamPlayer& keeper = scene->AddPlayer(team, PlayerTypes::Goalkeeper, {0, 0, 1});
    TeamPlayer& tackled = scene->AddInField(team, {0, 0, 2});
    TeamPlayer& left = scene->AddInField(team, {-5, 0, 0});
    TeamPlayer& right = scene->AddInField(team, {5, 0, 0});
    scene->Start();
    // Sets the state without running its entry, so being skipped depends only on which state the
    // machine is in.
    TeamScene::PutInState<infield::TackledMainState>(tackled);

    EXPECT_EQ(team.GetClosestPlayerToPoint({0, 0, 0}), &left);
    // Nearest of all, but on the ground.
    EXPECT_NE(team.GetClosestPlayerToPoint({0, 0, 2}), &tackled);
    EXPECT_NE(team.GetClosestPlayerToPoint({0, 0, 1}), &keeper);
    EXPECT_EQ(team.GetClosestPlayerToPoint({4, 0, 0}), &right);

    // Back in an ordinary state the same player is chosen again from the same place, so it was the
    // state and nothing else that ruled it out.
    TeamScene::PutInState<infield::WaitMainState>(tackled);
    EXPECT_EQ(team.GetClosestPlayerToPoint({0, 0, 2}), &tackled);
}

TEST_F(TeamTest, NobodyIsClosestWhenEveryOutfieldPlayerIsDown) {
    // The side has one keeper and one outfield player, and the latter is down, so nobody is left
    // to choose and the answer is null.
    Team& team = *scene->home;
    scene->AddPlayer(team, PlayerTypes::Goalkeeper, {0, 0, -44});
    TeamPlayer& only = scene->AddInField(team, {0, 0, 0});
    scene->Start();
    TeamScene::PutInState<infield::TackledMainState>(only);
    ListenToAll(team);

    EXPECT_EQ(team.GetClosestPlayerToPoint({0, 0, 0}), nullptr);
    // A chase reported then leaves the chaser on it rather than failing.
    team.Invoke_OnPlayerChaseBall(only.Player);
    EXPECT_TRUE(Log().entries.empty());
}

// The distances to the ball are about 20 and 3. The chaser is called off before the closer player
// is sent, and the log checks that order. When the closer player itself reports the chase, nobody
// needs telling.
TEST_F(TeamTest, ChaserFartherThanATeamMateIsCalledOffAndTheCloserOneSent) {
    Team& team = *scene->home;
    TeamPlayer& far = scene->AddInField(team, {0, 0, -20});
    TeamPlayer& near = scene->AddInField(team, {0, 0, 3});
    scene->Start();
    scene->ball->transform().SetPosition({0, 0.8f, 0});
    ListenToAll(team);

    team.Invoke_OnPlayerChaseBall(far.Player);
    EXPECT_EQ(Log().entries, (std::vector<std::string>{Name(far) + ":not closest", Name(near) + ":closest"}));

    Log().entries.clear();
    team.Invoke_OnPlayerChaseBall(near.Player);
    EXPECT_TRUE(Log().entries.empty());
}

// ---------------------------------------------------------------- marking

class Marking : public TeamTest {
protected:
    // The marking state's entry, as the defender would do it: claim the threat's own spot.
    struct StartsMarking {
        // Not owned; the team keeps the player records.
        const TeamPlayer* defender;
        // Runs while the team is still handing out marks. The state takes this defender out of the
        // running and the claim takes the threat out, so later picks in the same round already see
        // both.
        void Track(Player* threat) {
            TeamScene::PutInState<infield::PickOutThreatMainState>(*defender);
            threat->SupportSpot()->SetIsPickedOut(defender->Player);
        }
    };

    // One handler object per player, held by pointer so that its address stays valid while the
    // vector grows.
    void MarkWhenTold(const Team& team) {
        for (const auto& teamPlayer : team.Players) {
            markers.push_back(std::make_unique<StartsMarking>(StartsMarking{teamPlayer.get()}));
            teamPlayer->Player->OnTrackThreat.Add<&StartsMarking::Track>(markers.back().get());
        }
    }
    // Detaches the handlers first, because the base TearDown takes away the players they are
    // registered with.
    void TearDown() override {
        for (const auto& marker : markers) marker->defender->Player->OnTrackThreat.Remove<&StartsMarking::Track>(marker.get());
        TeamTest::TearDown();
    }

    std::vector<std::unique_ptr<StartsMarking>> markers;
};

// The home goal is at z = -45, so the threats are 23 and 33 away from it. Defender A is 2 from the
// nearer threat and B is 2 from the other. Handling them in list order would give the same pairs,
// so it is the order of the log entries that proves the nearer threat goes first.
TEST_F(Marking, EachThreatNearestTheGoalFirstGetsTheNearestFreeDefender) {
    Team& home = *scene->home;
    Team& away = *scene->away;
    TeamPlayer& defenderA = scene->AddInField(home, {0, 0, -20});
    TeamPlayer& defenderB = scene->AddInField(home, {0, 0, -10});
    // Farther from the home goal, listed first: the nearer one is handled first.
    TeamPlayer& threatFar = scene->AddInField(away, {0, 0, -12});
    TeamPlayer& threatNear = scene->AddInField(away, {0, 0, -22});
    scene->Start();
    ListenToAll(home);
    MarkWhenTold(home);

    home.TriggerPlayersToPickOutThreats();

    EXPECT_EQ(Log().entries, (std::vector<std::string>{Name(defenderA) + ":mark " + Name(threatNear),
                                                       Name(defenderB) + ":mark " + Name(threatFar)}));
    // Both threats are marked now, so a second round hands out nothing.
    Log().entries.clear();
    home.TriggerPlayersToPickOutThreats();
    EXPECT_TRUE(Log().entries.empty());
}

// The two nearest defenders stand 0 and 1 from the threat but are busy or down, so the third, 12
// away, is sent. The marking player was put into its state without claiming anyone, so the threat
// is still open.
TEST_F(Marking, ADefenderAlreadyMarkingOrDownIsPassedOver) {
    Team& home = *scene->home;
    Team& away = *scene->away;
    TeamPlayer& marking = scene->AddInField(home, {0, 0, -20});
    TeamPlayer& tackled = scene->AddInField(home, {0, 0, -19});
    TeamPlayer& free = scene->AddInField(home, {0, 0, -8});
    TeamPlayer& threat = scene->AddInField(away, {0, 0, -20});
    scene->Start();
    TeamScene::PutInState<infield::PickOutThreatMainState>(marking);
    TeamScene::PutInState<infield::TackledMainState>(tackled);
    ListenToAll(home);

    home.TriggerPlayersToPickOutThreats();
    EXPECT_EQ(Log().entries, (std::vector<std::string>{Name(free) + ":mark " + Name(threat)}));
}

TEST_F(Marking, AThreatBeyondEveryDefendersHomeRadiusGetsNobody) {
    Team& home = *scene->home;
    Team& away = *scene->away;
    // Standing next to the threat, but with a home position far from it.
    TeamPlayer& defender = scene->AddPlayer(home, PlayerTypes::InFieldPlayer, {0, 0, 30}, {0, 0, -40}, {0, 0, -40});
    scene->AddInField(away, {0, 0, 30});
    scene->Start();
    // Checks the premise before the rule: the home is 70 from the threat, and if the team's
    // figures ever allowed that much, the silence expected below would prove nothing.
    ASSERT_GT(engine::Vector3::Distance(defender.CurrentHomePosition->position(), {0, 0, 30}),
              defender.Player->DistanceMaxWonder());
    ListenToAll(home);

    home.TriggerPlayersToPickOutThreats();
    EXPECT_TRUE(Log().entries.empty());
}

// Each of the other three is ruled out for one reason: the keeper by type, the carrier by having
// the ball, and the marked player by the claim on its own support spot. Called on the home side,
// the query returns records of the away side.
TEST_F(Marking, TheBallCarrierTheKeeperAndMarkedPlayersAreNoThreat) {
    Team& home = *scene->home;
    Team& away = *scene->away;
    TeamPlayer& defender = scene->AddInField(home, {0, 0, -10});
    scene->AddPlayer(away, PlayerTypes::Goalkeeper, {0, 0, 44});
    TeamPlayer& carrier = scene->AddInField(away, {0, 0, 0});
    TeamPlayer& marked = scene->AddInField(away, {5, 0, 0});
    TeamPlayer& open = scene->AddInField(away, {-5, 0, 0});
    scene->Start();
    away.ControllingPlayer = carrier.Player;
    marked.Player->SupportSpot()->SetIsPickedOut(defender.Player);

    const std::vector<TeamPlayer*> threats = home.GetThreateningPlayers();
    EXPECT_EQ(threats, (std::vector<TeamPlayer*>{&open}));
}

// ---------------------------------------------------------------- support spots

class SupportSpots : public TeamTest {
protected:
    // The support state's entry, as the supporter would do it: claim the spot.
    struct ClaimsSpot {
        // The player the claim is made for, since the claim has to name who holds the spot.
        Player* player;
        void Go(Player*, SupportSpot* spot) { spot->SetIsPickedOut(player); }
    };

    void SetUp() override {
        TeamTest::SetUp();
        Team& home = *scene->home;
        // The order of adding fixes the order of the log: carrier, nearA, nearB, farAway. Two
        // players are 3 from the carrier and one is 40 away, which puts them on different sides of
        // the team's idea of near.
        carrier = &scene->AddInField(home, {0, 0, 0});
        nearA = &scene->AddInField(home, {-3, 0, 0});
        nearB = &scene->AddInField(home, {3, 0, 0});
        farAway = &scene->AddInField(home, {0, 0, -40});
        home.ControllingPlayer = carrier->Player;
        scene->ball->transform().SetPosition({0, 0, 0});
    }
    void TearDown() override {
        // The claim handlers go before the base TearDown, as they are registered with players it
        // takes away.
        for (const auto& claim : claims) claim->player->OnGoToSupportSpot.Remove<&ClaimsSpot::Go>(claim.get());
        TeamTest::TearDown();
    }
    // Only tests that call this have spots claimed as they are handed out; elsewhere a spot stays
    // free after a player is sent to it.
    void ClaimWhenSent(const Team& team) {
        for (const auto& teamPlayer : team.Players) {
            claims.push_back(std::make_unique<ClaimsSpot>(ClaimsSpot{teamPlayer->Player}));
            teamPlayer->Player->OnGoToSupportSpot.Add<&ClaimsSpot::Go>(claims.back().get());
        }
    }

    TeamPlayer* carrier = nullptr;
    TeamPlayer* nearA = nullptr;
    TeamPlayer* nearB = nullptr;
    TeamPlayer* farAway = nullptr;
    std::vector<std::unique_ptr<ClaimsSpot>> claims;
};

// nearA claims the first spot as soon as it is told, so nearB, asked next, finds that one taken
// and moves on to the second. The far player is told there is none without using one up, and the
// carrier is told nothing.
TEST_F(SupportSpots, NearPlayersTakeTheFirstFreeSpotsInTurnAndFarOnesAreToldThereIsNone) {
    Team& home = *scene->home;
    SupportSpot* first = scene->AddSupportSpot(home, {-4, 0, 8});
    SupportSpot* second = scene->AddSupportSpot(home, {4, 0, 8});
    first->gameObject().name = "first";
    second->gameObject().name = "second";
    scene->Start();
    ListenToAll(home);
    ClaimWhenSent(home);

    home.TriggerPlayersToSupportAttacker();

    EXPECT_EQ(Log().entries, (std::vector<std::string>{Name(*nearA) + ":support first", Name(*nearB) + ":support second",
                                                       Name(*farAway) + ":no spot"}));
}

// A claim shuts out only other players. A near player left without a spot hears nothing at all,
// while the far one hears "no spot", so each round gives exactly two entries.
TEST_F(SupportSpots, ASpotClaimedByTheCandidateItselfStillQualifies) {
    Team& home = *scene->home;
    SupportSpot* spot = scene->AddSupportSpot(home, {-4, 0, 8});
    spot->gameObject().name = "spot";
    scene->Start();
    spot->SetIsPickedOut(nearA->Player);
    ListenToAll(home);

    home.TriggerPlayersToSupportAttacker();
    EXPECT_EQ(Log().entries, (std::vector<std::string>{Name(*nearA) + ":support spot", Name(*farAway) + ":no spot"}));

    // Claimed by a team-mate instead, it is nobody's to take.
    spot->SetIsPickedOut(nearB->Player);
    Log().entries.clear();
    home.TriggerPlayersToSupportAttacker();
    // The claim has passed to nearB, so nearB is sent there now and nearA stays silent.
    EXPECT_EQ(Log().entries, (std::vector<std::string>{Name(*nearB) + ":support spot", Name(*farAway) + ":no spot"}));
}

TEST_F(SupportSpots, WithTheSpotsSwitchedOffNearPlayersHearNothingAndFarOnesHearNoSpot) {
    Team& home = *scene->home;
    scene->AddSupportSpot(home, {-4, 0, 8});
    scene->Start();
    // Switching off the parent takes away every spot below it, although the spot itself was never
    // touched.
    home.PlayerSupportSpots()->SetActive(false);
    ListenToAll(home);

    home.TriggerPlayersToSupportAttacker();
    EXPECT_EQ(Log().entries, (std::vector<std::string>{Name(*farAway) + ":no spot"}));
}

TEST_F(SupportSpots, WithNobodyOnTheBallEveryOutfieldPlayerHearsNoSpot) {
    Team& home = *scene->home;
    scene->AddSupportSpot(home, {-4, 0, 8});
    scene->Start();
    // Without a player on the ball there is nobody to support, so the near and far distinction
    // falls away and the former carrier is told as well.
    home.ControllingPlayer = nullptr;
    ListenToAll(home);

    home.TriggerPlayersToSupportAttacker();
    EXPECT_EQ(Log().entries, (std::vector<std::string>{Name(*carrier) + ":no spot", Name(*nearA) + ":no spot",
                                                       Name(*nearB) + ":no spot", Name(*farAway) + ":no spot"}));
}

// Spots are tried in the order they were added. From the carrier the first is about 16.4 away, too
// far to pass; the second is about 15.3 from nearA's home; the third is 5 from nearB. From nearB's
// home the second is only about 9.5 away, and as it comes before "good" in the list, nearB gets
// it.
TEST_F(SupportSpots, SpotsOutOfPassRangeBeyondTheWanderRadiusOrNextToATeamMateAreSkipped) {
    Team& home = *scene->home;
    // As seen by nearA (home at -3, 0, 0): each of the first three fails one test only.
    scene->AddSupportSpot(home, {-10, 0, 13})->gameObject().name = "out of pass range";
    scene->AddSupportSpot(home, {12, 0, 3})->gameObject().name = "beyond wander";
    scene->AddSupportSpot(home, {6, 0, 4})->gameObject().name = "next to nearB";
    scene->AddSupportSpot(home, {-4, 0, 8})->gameObject().name = "good";
    scene->Start();
    ListenToAll(home);

    home.TriggerPlayersToSupportAttacker();
    // nearB, from its own home, may take the spot that was beyond nearA's wander radius.
    EXPECT_EQ(Log().entries, (std::vector<std::string>{Name(*nearA) + ":support good",
                                                       Name(*nearB) + ":support beyond wander",
                                                       Name(*farAway) + ":no spot"}));
}

// ---------------------------------------------------------------- score, raisers, goalkeeper

TEST_F(TeamTest, AfterAGoalTheScorersCountOneMoreAndTheOtherSideKicksOff) {
    Team& home = *scene->home;
    Team& away = *scene->away;
    // Starts with the kick-off on the scoring side, so both flags have to change for the test to
    // pass.
    home.HasKickOff = true;
    away.HasKickOff = false;

    home.OnTeamScoredAGoal();
    away.OnOppScoredAGoal();

    EXPECT_EQ(home.Goals, 1);
    EXPECT_EQ(away.Goals, 0);
    EXPECT_FALSE(home.HasKickOff);
    EXPECT_TRUE(away.HasKickOff);
}

TEST_F(TeamTest, TheInitialKickOffIsTakenWhenTheTeamComesAlive) {
    engine::GameObject* object = engine::GameObject::Create("Late team");
    object->SetActive(false);
    Team* team = object->AddComponent<Team>();
    // Set while the object is inactive, because activation is the moment at which the team turns
    // it into HasKickOff.
    team->HasInitialKickOff = true;
    EXPECT_FALSE(team->HasKickOff);
    object->SetActive(true);
    EXPECT_TRUE(team->HasKickOff);
}

TEST_F(TeamTest, RaisersStoreTheirValueBeforeTheEventRuns) {
    Team& home = *scene->home;
    TeamPlayer& player = scene->AddInField(home, {0, 0, 0});
    scene->Start();

    // Reads the team's fields from inside the events. If a raiser stored its value only after
    // raising, these handlers would see the old one.
    struct Seen {
        Team* team;
        Vec3 throwIn{};
        Player* controlling = nullptr;
        void ThrowIn() { throwIn = team->CachedBallPosition; }
        void Gain() { controlling = team->ControllingPlayer; }
    } seen{&home};
    home.OnMessagedToTakeThrowIn.Add<&Seen::ThrowIn>(&seen);
    home.OnGainPossession.Add<&Seen::Gain>(&seen);

    home.Invoke_OnMessagedToTakeKThrowIn({30, 0, 12});
    home.Invoke_OnGainPossession(player.Player);

    ExpectNear(seen.throwIn, {30, 0, 12});
    EXPECT_EQ(seen.controlling, player.Player);
    // The handler object lives on this test's stack, so it has to be detached before the function
    // ends.
    home.OnMessagedToTakeThrowIn.Remove<&Seen::ThrowIn>(&seen);
    home.OnGainPossession.Remove<&Seen::Gain>(&seen);
}

// The home side has two keepers and the earlier one in team order counts. The away side has none,
// and asking about null there must still give false, although null is also what GoalKeeper
// returns.
TEST_F(TeamTest, GoalKeeperIsTheFirstKeeperOfTheElevenOrNone) {
    Team& home = *scene->home;
    Team& away = *scene->away;
    scene->AddInField(home, {0, 0, 0});
    TeamPlayer& keeper = scene->AddPlayer(home, PlayerTypes::Goalkeeper, {0, 0, -44});
    scene->AddPlayer(home, PlayerTypes::Goalkeeper, {0, 0, -40});
    scene->AddInField(away, {0, 0, 10});
    scene->Start();

    EXPECT_EQ(home.GoalKeeper(), keeper.Player);
    EXPECT_TRUE(home.IsGoalKeeper(keeper.Player));
    EXPECT_EQ(away.GoalKeeper(), nullptr);
    EXPECT_FALSE(away.IsGoalKeeper(nullptr));
}

// ---------------------------------------------------------------- team player

TEST_F(TeamTest, TeamPlayerInitialisesThePlayerWithTheTeamsValuesAndTactics) {
    Team& home = *scene->home;
    // The tactics are changed before the player is added, because the player receives its values
    // while its team record is being set up.
    home.TeamData()->AttackTactic()->SetForwardRunProbability(0.3f);
    home.TeamData()->AttackTactic()->SetLongBallProbability(0.2f);
    home.TeamData()->DefendTactic()->SetTightPressFrequency(0.9f);
    TeamPlayer& teamPlayer = scene->AddInField(home, {0, 0, 0});

    const Player& player = *teamPlayer.Player;
    EXPECT_EQ(player.Team(), &home);
    // Compares addresses: player and record share one transform, so moving the home position
    // through the record reaches the player as well.
    EXPECT_EQ(player.HomePosition(), teamPlayer.CurrentHomePosition);
    EXPECT_FLOAT_EQ(player.DistancePassMax(), home.DistancePassMax());
    EXPECT_FLOAT_EQ(player.DistanceMaxWonder(), home.DistanceWonderMax());
    EXPECT_FLOAT_EQ(player.ForwardRunFrequency, 0.3f);
    EXPECT_FLOAT_EQ(player.LongBallFrequency, 0.2f);
    EXPECT_FLOAT_EQ(player.TightPressFrequency(), 0.9f);
}

TEST_F(TeamTest, TeamPlayerWithoutARecordNamesTheTeamAndTheIndex) {
    Team& home = *scene->home;
    Player* player = engine::GameObject::Create("Extra")->AddComponent<Player>();
    engine::Transform* point = &engine::GameObject::Create("Point")->transform();
    try {
        // Built directly rather than through the scene, which would pick the next valid index.
        // Index 99 lies outside the squad, and one transform is enough for all four home points.
        TeamPlayer extra(player, &home, point, point, point, point, 0.5f, 15, 5, 30, 3, 1, 5, 1, 15, 15, 15, 30, 1, 4, 4,
                         0.5f, 30, 0.5f, 3.5f, 99, home.PitchRegions(), home.TeamData());
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        // The message has to name the team in quotes and give the index, so that a wrong squad can
        // be traced from the error text alone.
        EXPECT_NE(std::string(e.what()).find("\"Home\""), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("99"), std::string::npos) << e.what();
    }
}

} // namespace
