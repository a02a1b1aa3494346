/*
 * Builds the two-sided world in which the restart tests play and drives it from outside. SetUp
 * resets the runtime, fixes seed and clock, and creates ball, sides, pitch and camera; StartPlay
 * then takes both teams through the kick-off into open play. From there StopPlay halts the teams
 * and a message helper orders the restart. The throw-in, goal-kick and corner helpers step no
 * frames themselves, so a test can tell what a message does at once from what needs waiting.
 */
#include "SetPieceScene.h"

#include "common/ActionUtility.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/data/InGameTeamDto.h"
#include "game/data/PlayerDto.h"
#include "game/data/TeamDto.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/TakeKickOffMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Pitch.h"
#include "match/entities/PitchRegions.h"
#include "match/management/CameraController.h"
#include "scenes/MatchSceneLayout.h"
#include "support/SceneObjects.h"
#include "support/TestTeamData.h"
#include "support/WarningCollector.h"

namespace setpiecetest {

namespace {

using engine::GameObject;
using engine::Vec3;
using scenetest::Point;
namespace L = MatchSceneLayout;

constexpr std::uint32_t kSeed = 20240611u;
// Long enough that a side never thinks on its own during a test; the tests tick it.
constexpr float kAiUpdateFrequency = 100.0f;

std::shared_ptr<InGameTeamDto> MakeTeamData(const std::string& name, Formation* formation) {
    auto team = scenetest::MakeSquad(name, kSquadSize, name);
    team->SetLeftSideThrowInTake(Takers::LeftThrowIn);
    team->SetRightSideThrowInTake(Takers::RightThrowIn);
    team->SetLeftSideCornerKickTaker(Takers::LeftCorner);
    team->SetRightSideCornerKickTaker(Takers::RightCorner);
    // Covers the whole squad of fourteen, not just the eleven on the pitch.
    for (int i = 0; i < kSquadSize; ++i)
        team->Players()[static_cast<std::size_t>(i)]->SetCanJoinCornerKick(JoinsCornerKicks(i));
    return scenetest::MakeSideData(team, formation);
}

template <std::size_t Columns, std::size_t Rows>
GameObject* Region(const std::string& name, engine::Transform& team, const Vec3& centre,
                   const std::array<float, Columns>& columns, const std::array<float, Rows>& rows) {
    return scenetest::MakeRegion(name, team, centre, {columns.begin(), columns.end()}, {rows.begin(), rows.end()});
}

} // namespace

// Tests may call TearDown and SetUp again to get a fresh match within one test body, so whatever
// the last round left behind is reset or replaced here, the collected warnings included.
void SetPieceTest::SetUp() {
    engine::Runtime::Reset();
    warnings.clear();
    scenetest::CollectWarnings(warnings);
    _prefs.emplace("brennicup-team-setpieces");

    engine::SceneManager::CreateScene("Test");
    engine::Random::InitState(kSeed);
    // Kick-offs and restart passes reseed the shared generator from the wall clock; a fixed clock keeps
    // every run the same.
    engine::Clock::SetSource([] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(1234)); });

    BuildBallAndSides();
    home->HasInitialKickOff = true;

    engine::Transform* centreSpot = nullptr;
    pitch = scenetest::MakeSharedPitch(*home, *away, centreSpot);

    camera = GameObject::Create("Main Camera")->AddComponent<CameraController>();
    camera->UseBroadcastView(&ball->transform());

    scenetest::IntroduceSidesToBall(*ball, *home, *away);
}

void SetPieceTest::TearDown() {
    engine::Runtime::Reset();
    engine::Clock::SetSource({});
    // CollectWarnings fills this fixture's own list, so the sink is detached before the fixture
    // goes away.
    engine::Debug::SetSink(nullptr);
    _prefs.reset();
}

// Side 0 is home, anything else away. Both sides use the same layout numbers: regions and spots
// are placed relative to the team root, and the away root's half turn carries them to the other
// end.
Team* SetPieceTest::BuildSide(int side) {
    const bool isHome = side == 0;
    const scenetest::SideObjects parts = scenetest::BuildSideObjects(side, kHalfLength);
    (isHome ? homeGoal : awayGoal) = parts.goal;
    engine::Transform& teamRoot = *parts.teamRoot;

    PitchRegions regions;
    regions.CornerKickDefendRegion = Region("CornerKickDefendRegion", teamRoot, L::CornerKickDefendRegionCentre,
                                            L::CornerKickDefendColumns, L::CornerKickDefendRows);
    regions.CornerKickSupportRegion = Region("CornerKickSupportRegion", teamRoot, L::CornerKickSupportRegionCentre,
                                             L::CornerKickSupportColumns, L::CornerKickSupportRows);

    scenetest::WireSide(parts, MakeTeamData(isHome ? "Home" : "Away", parts.formationTemplate), kAiUpdateFrequency);
    Team* team = parts.team;
    team->SetPitchRegions(regions);
    team->SetLeftSideCornerKickSpot(&Point("LeftCornerKickSpot", &teamRoot, L::LeftCornerKickSpot)->transform());
    team->SetRightSideCornerKickSpot(&Point("RightCornerKickSpot", &teamRoot, L::RightCornerKickSpot)->transform());
    team->SetLeftSideGoalKickSpot(&Point("LeftGoalKickSpot", &teamRoot, L::LeftGoalKickSpot)->transform());
    team->SetRightSideGoalKickSpot(&Point("RightGoalKickSpot", &teamRoot, L::RightGoalKickSpot)->transform());
    return team;
}

void SetPieceTest::StartPlay() {
    away->gameObject().SetActive(true);
    home->gameObject().SetActive(true);
    Frames(1);
    away->Invoke_OnOppFinishedInit();
    home->Invoke_OnOppFinishedInit();
    MessageKickOff();
    Player* taker = home->Players.back()->Player;
    // Attached after the kick-off message, so an instruction given by the message itself would be
    // missed and the assertion below would fail.
    Listener<> instructed(taker->OnInstructedToTakeKickOff);
    StepUntil([&] { return instructed.count > 0; }, 2.0f);
    // A failure here returns from this helper only; the calling test carries on without a proper
    // kick-off.
    ASSERT_EQ(instructed.count, 1) << "the kick-off taker was never told to kick off";
    // The test plays the kick-off for the taker: he reports it, then heads home.
    ActionUtility::Invoke_Action(taker->OnTakeKickOff);
    if (PlayerIn<infield::TakeKickOffMainState>(taker)) taker->InFieldPlayerFSM()->ChangeState<infield::GoToHomeMainState>();
}

void SetPieceTest::StopPlay() {
    away->Invoke_OnMessagedToStop();
    home->Invoke_OnMessagedToStop();
    Frames(2);
}

void SetPieceTest::MessageThrowIn(const Vec3& where) {
    away->Invoke_OnMessagedToTakeKThrowIn(where);
    home->Invoke_OnMessagedToTakeKThrowIn(where);
}

void SetPieceTest::MessageGoalKick(Team& team, const Vec3& where) {
    // Stored before the messages go out, since these carry no position, unlike the throw-in
    // messages.
    team.CachedBallPosition = where;
    away->Invoke_OnMessagedToTakeGoalKick();
    home->Invoke_OnMessagedToTakeGoalKick();
}

void SetPieceTest::MessageCornerKick(Team& defending, const Vec3& where) {
    Other(defending).CachedBallPosition = where;
    away->Invoke_OnMessagedToTakeCornerKick();
    home->Invoke_OnMessagedToTakeCornerKick();
}

void SetPieceTest::LastTouch(Player* player) const { ball->OwnerWithLastTouch = player; }

// Checks `done` before each step, so a condition that already holds costs no frame and gives 0.
// Running out of time is not reported: the result is then simply the frame limit, and callers have
// to check the condition again themselves.
int SetPieceTest::StepUntil(const std::function<bool()>& done, float seconds) {
    // Rounds to the nearest frame, because the division may land just below the number meant: 2
    // seconds at 1/60 are 120 frames, which a bare cast could cut to 119.
    const int limit = static_cast<int>(seconds / kFrame + 0.5f);
    int frames = 0;
    while (!done() && frames < limit) {
        Frames(1);
        ++frames;
    }
    return frames;
}

Vec3 SetPieceTest::InFrame(const Team& team, const Vec3& local) { return team.transform().TransformPoint(local); }

Vec3 SetPieceTest::Forward(const Team& team) { return team.transform().forward(); }

std::string SetPieceTest::WarningText() const {
    std::string text;
    for (const std::string& warning : warnings) text += "  " + warning + "\n";
    return text;
}

} // namespace setpiecetest
