// A goal's replay in the match scene: what it shows is what was played, frame for frame, and the
// match after it (watched to the end or skipped) goes on exactly as a match without replays does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "game/matchday/HeadlessMatchDay.h"
#include "game/render/MatchSceneView.h"
#include "game/replay/GoalReplay.h"
#include "game/replay/ReplayPreference.h"
#include "game/sounds/GameSounds.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/management/MatchManager.h"
#include "match/management/SoundManager.h"
#include "scenes/GameSetup.h"
#include "support/HeadlessMatchDaySetUp.h"
#include "support/MatchHarness.h"
#include "ui/MenuFactory.h"

namespace {

using matchtest::MatchHarness;

// What the test itself saw of a frame, read straight from the scene: every player's joints as the
// animator gives them and the ball's centre.
struct LiveFrame {
    // One entry per player in the order the scene view lists them, so index p here can be matched
    // with players[p] of a recorded frame.
    std::vector<engine::BonePositions> bones;
    engine::Vec3 ball{0, 0, 0};
};

// The fixture feeds scripted input into the shared input system and drives one match. The source
// is registered by address, so TearDown must take it out again before the fixture, and the member
// with it, is destroyed.
class GoalReplayMatch : public ::testing::Test {
protected:
    void SetUp() override {
        GameSounds::UseSilentClips();
        ui::LoadUiLooks();
        GameSetup::Input().AddSource(&input);
    }
    void TearDown() override { GameSetup::Input().RemoveSource(&input); }

    // One turn of the window's loop: the frame, then the replay's turn.
    static void Frame(MatchHarness& match, GoalReplay& replay) {
        // The match has to step first: the replay looks at the scene as this step left it, and a
        // test that observes the scene after Frame then sees that same state.
        match.Step();
        replay.AfterFrame();
    }

    static LiveFrame Observe(MatchHarness& match) {
        MatchSceneView view;
        view.Refresh();
        LiveFrame live;
        for (const auto& ref : view.players()) {
            engine::BonePositions bones{};
            // A player who is gone, or who has no animator, still gets a zeroed entry. Leaving it
            // out would shift the players after it, and the joints would be compared with the
            // wrong man.
            if (const Player* player = ref.Get(); player && player->Animator()) player->Animator()->GetBoneWorldPositions(bones);
            live.bones.push_back(bones);
        }
        live.ball = match.ball().Centre();
        return live;
    }

    MatchHarness harness;
    engine::ScriptedInputSource input;
};

// The test keeps its own record of each frame it plays, keyed by frame number. During the replay
// it looks up the frame on show in that record and compares joints and ball, so the recorder is
// checked against the scene and not against itself.
TEST_F(GoalReplayMatch, TheReplayShowsWhatWasPlayedFrameForFrameThroughItsThreeCamerasAndHandsTheMatchBack) {
    ASSERT_TRUE(harness.StartMatch()) << harness.WarningText();
    GoalReplay replay;
    std::map<long, LiveFrame> seen;
    auto frame = [&] {
        Frame(harness, replay);
        // Observed only while no replay runs. The frame in which the replay starts is therefore
        // not in the map, and the lookup further down would fail if the replay showed it.
        if (!replay.Playing()) seen[engine::Time::frameCount] = Observe(harness);
    };
    ASSERT_TRUE(harness.RunUntil([&] { return harness.BallInPlay(); }, 20.0f));
    // Seven seconds at sixty frames a second, which covers the 4.5 s before the goal that a replay
    // goes back to. The frames RunUntil played did not pass through the replay or the map, so this
    // stretch has to supply them.
    for (int i = 0; i < 420; ++i) frame();
    const int homeGoalsBefore = harness.homeTeam().Goals;
    const Player& shooter = harness.ShootAGoalForTheHomeSide();
    // The crowd and the goal's roar, as the match day plays them.
    ASSERT_NE(SoundManager::Instance(), nullptr);
    SoundManager::Instance()->PlayAudioClip(GameSounds::kMatchAmbience);
    SoundManager::Instance()->PlayAudioClip(GameSounds::kGoal);
    // The match's sounds playing as the frame before the replay ended.
    auto playingSounds = [] {
        // Collected as a set of ids, so that two moments can be compared whole: a sound missing
        // and a sound too many both show up.
        std::set<int> ids;
        if (const SoundManager* sounds = SoundManager::Instance())
            for (const auto& [id, source] : sounds->audioSources)
                if (source.Get() && source.Get()->isPlaying()) ids.insert(id);
        return ids;
    };
    // Overwritten before each frame, so when the loop stops it holds the sounds from just before
    // the frame that started the replay. Taken after that frame it would already show the replay's
    // own silence.
    std::set<int> soundingBefore;
    for (int i = 0; i < 240 && !replay.Playing(); ++i) {
        soundingBefore = playingSounds();
        frame();
    }
    ASSERT_TRUE(replay.Playing()) << "no replay a second after the goal";
    ASSERT_TRUE(soundingBefore.contains(GameSounds::kMatchAmbience) && soundingBefore.contains(GameSounds::kGoal));
    EXPECT_EQ(playingSounds(), std::set<int>{GameSounds::kMatchAmbience}) << "only the crowd goes on";
    EXPECT_EQ(harness.homeTeam().Goals, homeGoalsBefore + 1);
    // Two separate things are checked here and again after the replay: the hold on the world and
    // the time scale. Giving back just one of them would leave the match stuck.
    EXPECT_TRUE(engine::Runtime::WorldHeld());
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    {
        MatchSceneView view;
        view.Refresh();
        // This must stop the test if it fails, because the index is cast to an unsigned type next
        // and a negative one would turn into a huge subscript.
        ASSERT_GE(replay.stage().scorer, 0);
        EXPECT_EQ(view.players()[static_cast<std::size_t>(replay.stage().scorer)].Get(), &shooter) << "the scorer";
        EXPECT_TRUE(replay.stage().shotSeen);
    }
    // Read while the replay is running, for the count of frames after the loop.
    const double duration = replay.timeline()->RealDuration();

    const double heldAt = engine::Time::timeAsDouble;
    std::set<ReplayCamera> cameras;
    int framesShown = 0, framesCompared = 0;
    double lastShownTime = -1.0;
    bool kickHeard = false;
    // The cap keeps a replay that never finishes from hanging the test. A whole course of 7.2 s
    // takes about 432 frames, far below 2000.
    while (replay.Playing() && framesShown < 2000) {
        // The kick may sound for just part of the replay, so it is looked for in each frame and
        // remembered once heard.
        if (const engine::GameObject* screen = engine::GameObject::Find("Replay"))
            if (const auto* kick = screen->GetComponent<engine::AudioSource>()) kickHeard = kickHeard || kick->isPlaying();
        // The shot belongs to the frame now on screen. All comparisons with it are made before
        // Frame moves the replay on, which may also end it.
        const GoalReplay::Shot& shot = *replay.Shown();
        ++framesShown;
        cameras.insert(shot.cameraKind);
        // Equal times are allowed: at half speed a screen frame of 1/60 s covers 1/120 s of play,
        // so the same recorded frame can be shown twice running.
        EXPECT_GE(shot.frame->matchTime, lastShownTime) << "a replay never runs backwards";
        lastShownTime = shot.frame->matchTime;
        const auto live = seen.find(shot.frame->frameNumber);
        ASSERT_NE(live, seen.end()) << "frame " << shot.frame->frameNumber << " was never played";
        ++framesCompared;
        // The counts must agree before the loop below, which uses the live count to index the
        // recorded players.
        ASSERT_EQ(static_cast<std::size_t>(shot.frame->playerCount), live->second.bones.size());
        for (std::size_t p = 0; p < live->second.bones.size(); ++p) {
            // The joints are worked out from the recorded pose and held against those the animator
            // gave live, with a tenth of a millimetre allowed for rounding.
            engine::BonePositions shown{};
            shot.frame->players[p].WorldBones(shown);
            for (std::size_t b = 0; b < shown.size(); ++b)
                ASSERT_LT(engine::Vector3::Distance(shown[b], live->second.bones[p][b]), 1e-4f)
                    << "player " << p << " joint " << b << " of frame " << shot.frame->frameNumber;
        }
        EXPECT_LT(engine::Vector3::Distance(shot.frame->ball.centre, live->second.ball), 1e-5f);
        Frame(harness, replay);
        EXPECT_EQ(engine::Time::timeAsDouble, heldAt) << "the match stands still during the replay";
    }
    EXPECT_FALSE(replay.Playing());
    EXPECT_TRUE(kickHeard) << "the shot is heard again";
    // Equality with the earlier set means that the goal's roar, silent during the replay, is
    // playing again, and that the replay has added no sound of its own.
    EXPECT_EQ(playingSounds(), soundingBefore) << "the match's sounds play on";
    EXPECT_EQ(cameras, (std::set<ReplayCamera>{ReplayCamera::Broadcast, ReplayCamera::BehindScorer, ReplayCamera::BesideGoal}));
    // Normal speed, then half speed, on the screen's clock.
    EXPECT_NEAR(framesShown * matchtest::kFrame, duration, 2.0 * matchtest::kFrame);
    // Guards against a loop that passes because it hardly ran. Three seconds at normal speed give
    // 180 frames and 2.1 s of play at half speed give 252, together 432.
    EXPECT_GT(framesCompared, 300);
    EXPECT_FALSE(engine::Runtime::WorldHeld());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(replay.replaysShown(), 1);
    EXPECT_TRUE(harness.warnings().empty()) << harness.WarningText();
}


// A damaged layout for the replay's screen: one warning, no replay, and the match goes on as if
// replays were off (nothing is left on screen over the menus either).
TEST_F(GoalReplayMatch, AReplayScreenThatCannotBeBuiltLeavesTheMatchToGoOnWithoutReplays) {
    // The JSON written here breaks off inside the children array, so it cannot be parsed. The
    // stream is a temporary that closes at the end of its statement, which puts the text on disk
    // before GoalReplay is given the folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "brennicup-replay-damaged-ui";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "replay.json") << "{\"id\": \"replay\", \"children\": [";
    ASSERT_TRUE(harness.StartMatch()) << harness.WarningText();
    GoalReplay replay(folder);
    ASSERT_TRUE(harness.RunUntil([&] { return harness.BallInPlay(); }, 20.0f));
    const int goals = harness.homeTeam().Goals;
    harness.ShootAGoalForTheHomeSide();
    // Ten seconds of frames, long enough for the goal to be followed by a new kick-off. Playing is
    // checked in each one, so even a replay that flashed up for a single frame would fail.
    for (int i = 0; i < 600; ++i) {
        Frame(harness, replay);
        ASSERT_FALSE(replay.Playing());
    }
    EXPECT_EQ(harness.homeTeam().Goals, goals + 1);
    EXPECT_FALSE(engine::Runtime::WorldHeld());
    EXPECT_TRUE(harness.BallInPlay()) << "kicked off again";
    // Exactly one warning, though hundreds of frames and a goal went by: the failure is not
    // reported again each time. The check also has to stop the test, as the lines below read the
    // first element.
    ASSERT_EQ(harness.warnings().size(), 1u) << harness.WarningText();
    EXPECT_NE(harness.warnings()[0].find("goal replays are off"), std::string::npos) << harness.warnings()[0];
    EXPECT_NE(harness.warnings()[0].find("replay.json"), std::string::npos) << harness.warnings()[0];
    for (const engine::ui::Canvas* canvas : engine::ui::Canvas::All()) EXPECT_FALSE(canvas->hidesOthers);
    std::filesystem::remove_all(folder);
}

// How a replay is ended, if at all.
enum class Ending { NoReplays, Watched, Tap, Click, Return, PadA };

// What is kept of a match so that two runs can be compared. Events and positions are held as text,
// so a plain equality test covers them and a failure prints something readable.
struct PlayedMatch {
    std::vector<std::string> events;
    std::string result;
    std::string finalPicture;
    int goals = 0;
    int replays = 0;
    // The frames the longest replay was on screen.
    int longestReplay = 0;
};

// Each field of the event that is written here takes part in the comparison of two matches; a
// field left out could differ unnoticed.
std::string Describe(const MatchDayEvent& e) {
    std::ostringstream out;
    out << static_cast<int>(e.kind) << ' ' << e.half << ' ' << e.minutes << ':' << e.seconds << ' ' << e.team << ' '
        << e.text << ' ' << e.note;
    return out.str();
}

// Where everything stood at the final whistle, to the tenth of a millimetre, and the game time.
std::string Picture() {
    MatchSceneView view;
    view.Refresh();
    std::ostringstream out;
    // With std::fixed the precision counts decimals, so 12.00004 is written as 12.0000 and smaller
    // differences than that drop out. The game time is written the same way.
    out.precision(4);
    out << std::fixed << "t=" << engine::Time::timeAsDouble;
    if (const Ball* ball = view.ball()) {
        const engine::Vec3 at = ball->Centre();
        out << " ball " << at.x << ' ' << at.y << ' ' << at.z;
    }
    for (const auto& ref : view.players())
        if (const Player* p = ref.Get()) {
            const engine::Vec3 at = p->transform().position();
            out << " | " << at.x << ' ' << at.y << ' ' << at.z;
        }
    return out.str();
}

// The skip, through the same input a player's hand gives.
void Skip(Ending ending, engine::ScriptedInputSource& input) {
    switch (ending) {
    case Ending::Tap: input.Tap(0, {640, 360}); break;
    case Ending::Click:
        // The pointer is placed before the button goes down, so that the click lands at that spot.
        input.SetMousePosition({640, 360});
        input.HoldMouseButton(0);
        input.ReleaseMouseButton(0);
        break;
    case Ending::Return: input.TapKey(engine::KeyCode::Return); break;
    case Ending::PadA:
        // The release is handed to At as a callback instead of being made here, so the press is
        // not undone within the same call.
        input.HoldGamepadButton(engine::GamepadButton::A);
        input.At(1, [](engine::ScriptedInputSource& s) { s.ReleaseGamepadButton(engine::GamepadButton::A); });
        break;
    case Ending::NoReplays:
    case Ending::Watched: break;
    }
}

// A second and a half into each replay.
constexpr int kReplayFramesBeforeSkip = 90;
// Both matches of a comparison must start from the same seed, or they would differ for reasons
// that have nothing to do with replays. The seed must also give at least two goals, which the test
// checks.
constexpr std::uint32_t kSeed = 33;

// A whole match of three-minute halves played as the simulator plays it (the flow's answers given at
// once), with the window's replay taking its turn after every frame.
PlayedMatch PlayAWholeMatch(Ending ending) {
    // Declared before the inner block, so the set-up outlives the match and the replay, which are
    // destroyed when that block closes. The input source is removed after them.
    scenetest::HeadlessMatchDaySetUp game;
    engine::ScriptedInputSource input;
    GameSetup::Input().AddSource(&input);
    // Set on each call, because the preference is shared and would otherwise carry over from the
    // match played before.
    ReplayPreference::Set(ending != Ending::NoReplays);
    PlayedMatch played;
    {
        GoalReplay replay;
        HeadlessMatchDay::Options options;
        options.seed = kSeed;
        options.choices.halfLength = 3.0f;
        HeadlessMatchDay match(options);
        match.Begin();
        int replayFrames = 0;
        while (match.Step()) {
            replay.AfterFrame();
            // Counts the frames of the replay now running and falls back to zero between replays,
            // so each replay gets its own skip. The equality test below sends that skip once, at
            // frame 90.
            replayFrames = replay.Playing() ? replayFrames + 1 : 0;
            played.longestReplay = std::max(played.longestReplay, replayFrames);
            if (replayFrames == kReplayFramesBeforeSkip) Skip(ending, input);
        }
        EXPECT_FALSE(replay.Playing());
        const MatchDayReport& report = match.Report();
        EXPECT_EQ(report.end, MatchDayEnd::FullTime);
        for (const MatchDayEvent& e : report.events) played.events.push_back(Describe(e));
        // The seconds in play are part of the result, so a replay that used up match time would
        // show even if the score stayed the same.
        played.result = report.result + " " + std::to_string(report.awayGoals) + "-" + std::to_string(report.homeGoals) +
                        " in play " + std::to_string(report.inPlaySeconds);
        played.goals = report.awayGoals + report.homeGoals;
        played.replays = replay.replaysShown();
        // Must be taken inside this block, while the match and its scene still exist.
        played.finalPicture = Picture();
    }
    GameSetup::Input().RemoveSource(&input);
    return played;
}

// The match without replays is played once for the whole suite and shared by all its cases, since
// a full match is the costly part. It is let go when the suite ends.
class ReplayAndMatch : public ::testing::TestWithParam<Ending> {
protected:
    static void SetUpTestSuite() {
        GameSounds::UseSilentClips();
        ui::LoadUiLooks();
        withoutReplays = std::make_unique<PlayedMatch>(PlayAWholeMatch(Ending::NoReplays));
    }
    static void TearDownTestSuite() { withoutReplays.reset(); }
    static inline std::unique_ptr<PlayedMatch> withoutReplays;
};

TEST_P(ReplayAndMatch, TheMatchGoesOnAsItWouldHaveWithoutReplays) {
    ASSERT_EQ(withoutReplays->replays, 0);
    // Without goals there would be no replays, and the comparisons below would pass without having
    // tested anything.
    ASSERT_GE(withoutReplays->goals, 2) << "a match with goals to show again: " << withoutReplays->result;

    const PlayedMatch played = PlayAWholeMatch(GetParam());
    EXPECT_EQ(played.replays, withoutReplays->goals) << "every goal shown again";
    // A skip is sent after the 90th frame of a replay and read in the next turn. If it ends the
    // replay there, the count goes back to zero and the longest stays 90; one turn late would give
    // 91.
    if (GetParam() == Ending::Watched)
        EXPECT_GT(played.longestReplay, 5 * 60);
    else
        EXPECT_EQ(played.longestReplay, kReplayFramesBeforeSkip) << "the skip ends the replay in the frame it comes in";
    EXPECT_EQ(played.events, withoutReplays->events);
    EXPECT_EQ(played.result, withoutReplays->result);
    EXPECT_EQ(played.finalPicture, withoutReplays->finalPicture);
}

// NoReplays is not among the values because it is the match the others are measured against.
INSTANTIATE_TEST_SUITE_P(Endings, ReplayAndMatch,
                         ::testing::Values(Ending::Watched, Ending::Tap, Ending::Click, Ending::Return, Ending::PadA),
                         [](const ::testing::TestParamInfo<Ending>& info) {
                             switch (info.param) {
                             case Ending::Watched: return std::string("WatchedToTheEnd");
                             case Ending::Tap: return std::string("SkippedByATap");
                             case Ending::Click: return std::string("SkippedByAClick");
                             case Ending::Return: return std::string("SkippedByReturn");
                             case Ending::PadA: return std::string("SkippedByThePadsA");
                             // Breaks out to the return below, so the function gives a name on
                             // every path.
                             case Ending::NoReplays: break;
                             }
                             return std::string("None");
                         });

} // namespace
