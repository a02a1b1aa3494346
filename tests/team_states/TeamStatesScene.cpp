/*
 * Builds the two-team scene and drives it through the opening of a match: both teams are switched
 * on, each is told that the other has finished its set-up, and a kick-off message lines them up.
 * LineUpForKickOff chains those steps, and PlayKickOff goes on from there, stepping frames until
 * the taker is instructed and his team has left its kick-off state. The steps share the ball,
 * sides and pitch built in SetUp.
 */
#include "TeamStatesScene.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/data/InGameTeamDto.h"
#include "match/ai/team/KickOffMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Pitch.h"
#include "support/FixedWallClock.h"
#include "support/TeamSides.h"
#include "support/TestTeamData.h"
#include "support/WarningCollector.h"

namespace teamstatestest {

namespace {

constexpr std::uint32_t kSeed = 20240611u;
// Long enough that a side never thinks on its own during a test; the tests tick it.
constexpr float kAiUpdateFrequency = 100.0f;
constexpr float kHalfLength = 45.0f;

} // namespace

void TeamStatesTest::SetUp() {
    engine::Runtime::Reset();
    // Collecting starts before the scene is built, so warnings raised while building it are kept
    // as well.
    scenetest::CollectWarnings(warnings);
    _prefs.emplace("brennicup-team-states");

    matchtest::UseFixedWallClock();
    engine::SceneManager::CreateScene("Test");
    // Seeded before the sides are built, so that random draws made while building repeat too.
    engine::Random::InitState(kSeed);

    BuildBallAndSides();

    pitch = scenetest::MakeSharedPitch(*home, *away, centreSpot);
    scenetest::IntroduceSidesToBall(*ball, *home, *away);
}

void TeamStatesTest::TearDown() {
    engine::Runtime::Reset();
    engine::Clock::SetSource({});
    engine::Debug::SetSink(nullptr);
    _prefs.reset();
}

// Side 0 is home and 1 is away; the index also picks the slot in the two-entry templates array, so
// no other value fits.
Team* TeamStatesTest::BuildSide(int side) {
    const bool isHome = side == 0;
    const scenetest::SideObjects parts = scenetest::BuildSideObjects(side, kHalfLength);
    (isHome ? homeGoal : awayGoal) = parts.goal;
    templates[static_cast<std::size_t>(side)] = parts.formationTemplate;

    const std::string name = isHome ? "Home" : "Away";
    std::shared_ptr<InGameTeamDto>& data = isHome ? homeData : awayData;
    data = scenetest::MakeSideData(scenetest::MakeSquad(name, kSquadSize, name), parts.formationTemplate);
    scenetest::WireSide(parts, data, kAiUpdateFrequency);
    return parts.team;
}

void TeamStatesTest::StartTeams() {
    away->gameObject().SetActive(true);
    home->gameObject().SetActive(true);
    Frames(1);
}

void TeamStatesTest::FinishInit() {
    away->Invoke_OnOppFinishedInit();
    home->Invoke_OnOppFinishedInit();
}

void TeamStatesTest::LineUpForKickOff() {
    StartTeams();
    FinishInit();
    MessageKickOff();
}

// The loop gives up after 300 frames, which is 5 s at 1/60 s, so a stuck taker fails the test
// instead of hanging it.
void TeamStatesTest::TakerKicksOff(const Team& side) {
    // The taker plays the kick-off himself once he is told; give him the frames to do it.
    for (int frame = 0; frame < 300 && TeamIn<::team::KickOffMainState>(side); ++frame) Frames(1);
    EXPECT_FALSE(TeamIn<::team::KickOffMainState>(side)) << "the kick-off was never taken";
}

void TeamStatesTest::PlayKickOff() {
    LineUpForKickOff();
    Team& kicking = home->HasKickOff ? *home : *away;
    Listener<> instructed(Taker(kicking)->OnInstructedToTakeKickOff);
    for (int frame = 0; frame < 120 && instructed.count == 0; ++frame) Frames(1);
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(instructed.count, 1) << "the taker was never told to kick off";
    TakerKicksOff(kicking);
}

void TeamStatesTest::StopPlay() {
    away->Invoke_OnMessagedToStop();
    home->Invoke_OnMessagedToStop();
}

std::vector<std::string> TeamStatesTest::TeamWarnings() const {
    std::vector<std::string> found;
    for (const std::string& warning : warnings)
        if (warning.find("TeamFSM") != std::string::npos || warning.find("Team.") != std::string::npos)
            found.push_back(warning);
    return found;
}

} // namespace teamstatestest
