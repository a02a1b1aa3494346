/*
 * Assembles the match scene from the pitch, two sides and a ball, then links them to each other.
 * Build works in dependency order: controllers, pitch, both sides, ball, and finally the camera,
 * managers, score record and flag planes that refer to or accompany them. The links are plain
 * pointers between scene objects, so a part has to exist before it is handed to another. CheckData
 * runs separately at start-up and rejects tables or controllers that the scene could not work
 * with, naming the file concerned, so that Build can rely on them.
 */
#include "scenes/MatchSceneBuilder.h"

#include <stdexcept>
#include <string>

#include "common/EnumNames.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/GameObject.h"
#include "game/data/files/DataFileError.h"
#include "game/sounds/GameSounds.h"
#include "match/animation/MatchAnimationBehaviours.h"
#include "match/entities/Ball.h"
#include "match/entities/Pitch.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/management/CameraController.h"
#include "match/management/MatchManager.h"
#include "match/management/MatchManagerFSM.h"
#include "match/management/SoundManager.h"
#include "match/management/TimeManager.h"
#include "national/FlagPlane.h"
#include "national/ScoreLineKeeper.h"
#include "national/replaceScores.h"
#include "scenes/BallBuilder.h"
#include "scenes/GameLayers.h"
#include "scenes/MatchSceneLayout.h"
#include "scenes/MatchSceneNames.h"
#include "scenes/PitchBuilder.h"
#include "scenes/SceneBuildTools.h"
#include "scenes/SideBuilder.h"

namespace L = MatchSceneLayout;
namespace N = MatchSceneNames;

namespace {

constexpr const char* kInFieldController = "InFieldPlayer.json";
constexpr const char* kGoalKeeperController = "GoalKeeper.json";
// The shoot-out keeper's controller; checked with the others at start-up so that a damaged copy is
// named before anyone plays.
constexpr const char* kPenaltyGoalKeeperController = "PenaltyGoalKeeper.json";
// The sounds the match itself plays: goal, kick, button click, the stoppage whistle.
constexpr int kMatchSoundIds[] = {GameSounds::kGoal, GameSounds::kKick, GameSounds::kButtonClick,
                                  GameSounds::kWhistle};

std::filesystem::path ControllerPath(const std::filesystem::path& dataFolder, const char* file) {
    return dataFolder / "animators" / file;
}

// Registers the behaviours before reading the file, so a controller can be loaded whether or not
// start-up has already registered them. Build keeps the result for its players, while CheckData
// calls this only for the error a bad file raises.
std::shared_ptr<const engine::AnimatorController> LoadController(const std::filesystem::path& dataFolder,
                                                                 const char* file) {
    RegisterMatchAnimationBehaviours();
    return engine::AnimatorController::LoadShared(ControllerPath(dataFolder, file));
}

// The outfield player wearing shirt `number` (1 to 10).
Player* Shirt(const SideParts& side, int number) { return side.players[static_cast<std::size_t>(number)]; }

// Fills the ball's view of both sides. Shirt numbers start at 1 and the ball's arrays at 0, so
// shirt 1 goes into homePlayers[0] and shirt 10 into homePlayers[9]. Index 0 of a side's own
// player list is not an outfield shirt and is left out. Call it once per ball: the name lists are
// appended to, so a second call would double them.
void WireBall(Ball& ball, const SideParts& home, const SideParts& away) {
    for (int number = 1; number <= Ball::SidePlayerCount; ++number) {
        ball.homePlayers[static_cast<std::size_t>(number - 1)] = Shirt(home, number);
        ball.awayPlayers[static_cast<std::size_t>(number - 1)] = Shirt(away, number);
        ball.maviler.push_back(L::BlueShirtPrefix + std::to_string(number));
        ball.kirmizilar.push_back(L::RedShirtPrefix + std::to_string(number));
    }
    // These constants are shirt numbers, not indexes into the ball's arrays: a receiver of 5 is
    // the player stored in homePlayers[4]. The same four numbers serve both sides.
    const auto& receivers = L::FixedPassReceivers;
    ball.passMavi = Shirt(home, receivers[0]);
    ball.passMavi2 = Shirt(home, receivers[1]);
    ball.passMavi3 = Shirt(home, receivers[2]);
    ball.passMavi4 = Shirt(home, receivers[3]);
    ball.passKirmizi = Shirt(away, receivers[0]);
    ball.passKirmizi2 = Shirt(away, receivers[1]);
    ball.passKirmizi3 = Shirt(away, receivers[2]);
    ball.passKirmizi4 = Shirt(away, receivers[3]);
    // The goal-kick targets are taken from the home side only.
    ball.passAtilan1 = Shirt(home, L::GoalKickTargets[0]);
    ball.passAtilan2 = Shirt(home, L::GoalKickTargets[1]);
    ball.passAtilan3 = Shirt(home, L::GoalKickTargets[2]);
}

// The lists and goals a player plays with; the team's set-up writes the same again when it runs, so
// a player is whole even before his team has been initialised.
void WirePlayers(const SideParts& own, const SideParts& other) {
    // Both lists cover the whole side, including index 0, and a player's own list contains
    // himself. Build calls this twice with the sides swapped, so both must be complete, goals and
    // support spots included, before the first call.
    const std::vector<Player*> members(own.players.begin(), own.players.end());
    const std::vector<Player*> opponents(other.players.begin(), other.players.end());
    for (Player* player : own.players) {
        player->SetTeamMembers(members);
        player->SetOppositionMembers(opponents);
        player->SetTeamGoal(own.end.goal);
        player->SetOppGoal(other.end.goal);
        player->SetPlayerSupportSpots(own.supportSpots);
    }
}

// The broadcast camera beside the right touch line, following the ball.
void BuildCamera(Ball& ball) {
    engine::GameObject* camera = scenebuild::Child(N::MainCamera, nullptr);
    camera->tag = GameTags::MainCamera;
    camera->AddComponent<engine::AudioListener>();
    camera->AddComponent<CameraController>()->UseBroadcastView(&ball.transform());
}

// The sources are shared with the data tables rather than built here. CheckData has already made
// sure that their clips exist and that the ids the match plays are present.
void BuildSoundManager(const GameData& data) {
    engine::GameObject* object = scenebuild::Child(N::SoundManager, nullptr);
    object->AddComponent<SoundManager>()->audioSourceComponents = data.soundSources;
}

// The manager, its machine and the clock sit on one object. The manager gets only references to
// parts built earlier, so the pitch and both sides must come first.
void BuildMatchManager(const PitchParts& pitch, engine::Transform& rootTeam, const SideParts& home,
                       const SideParts& away) {
    engine::GameObject* object = scenebuild::Child(N::MatchManager, nullptr);
    auto* manager = object->AddComponent<MatchManager>();
    object->AddComponent<MatchManagerFSM>();
    object->AddComponent<TimeManager>();
    manager->LeftThrowInTrigger = pitch.leftThrowInTrigger;
    manager->RightThrowInTrigger = pitch.rightThrowInTrigger;
    manager->TeamHome = home.team;
    manager->TeamAway = away.team;
    manager->RootTeam = &rootTeam;
    manager->TransformCentreSpot = pitch.centreSpot;
}

// The score line in the store and the results record: kept by the scene itself, so that every match
// records its result, played in the window or without one.
// The flag planes of both countries, each dressed in its flag when the scene is made.
template <typename Dresser>
void BuildFlagPlane(const char* name, const engine::Vec3& centre) {
    engine::GameObject* object = scenebuild::Child(name, nullptr);
    object->transform().SetPosition(centre);
    object->transform().SetLocalScale(L::FlagPlaneSize);
    object->AddComponent<FlagPlaneRenderer>();
    // The two planes differ only in this component. Dresser must be a component type with a `go`
    // member, which is pointed at the plane it is to dress.
    object->AddComponent<Dresser>()->go = object;
}

void BuildScoreRecord() {
    engine::GameObject* object = scenebuild::Child(N::ScoreRecord, nullptr);
    object->AddComponent<ScoreLineKeeper>();
    object->AddComponent<replaceScores>();
}

} // namespace

void MatchSceneBuilder::Build(engine::Scene&, const MatchSceneConfig& config) {
    if (!config.data) throw std::invalid_argument("the match scene was given no data tables");
    const GameData& data = *config.data;
    // Both controllers are loaded before the first object is created, so a missing table set or an
    // unreadable controller throws without leaving a half-built scene. The two sides share the
    // loaded controllers.
    const auto inField = LoadController(config.dataFolder, kInFieldController);
    const auto goalKeeper = LoadController(config.dataFolder, kGoalKeeperController);

    const PitchParts pitch = PitchBuilder::Build();
    engine::GameObject* rootTeam = scenebuild::Child(N::RootTeam, nullptr);
    // Side 0 is home and side 1 is away. Home is the user's unless bothSidesComputerControlled is
    // set: with the default false, the flag passed here is true. The away side gets false in
    // either case.
    const SideParts home = SideBuilder::Build(rootTeam->transform(), {0, !config.bothSidesComputerControlled, inField,
                                                                      goalKeeper, &data.formations, data.rosters});
    const SideParts away =
        SideBuilder::Build(rootTeam->transform(), {1, false, inField, goalKeeper, &data.formations, data.rosters});
    // Each team needs the other, so this can be done only once both sides are built.
    home.team->SetOpponent(away.team);
    away.team->SetOpponent(home.team);
    home.team->SetPitchCenterSpot(pitch.centreSpot);
    away.team->SetPitchCenterSpot(pitch.centreSpot);

    Pitch* pitchComponent = pitch.pitch->AddComponent<Pitch>();
    pitchComponent->SetTeams(home.team, away.team);
    pitchComponent->SetCenterSpot(pitch.centreSpot);

    // The ball is built after the pitch because it needs the pitch's ball stopper, and before the
    // wiring and the camera, which both need the ball.
    Ball* ball = BallBuilder::Build(pitch.ballStopper);
    WireBall(*ball, home, away);
    WirePlayers(home, away);
    WirePlayers(away, home);

    BuildCamera(*ball);
    BuildSoundManager(data);
    BuildMatchManager(pitch, rootTeam->transform(), home, away);
    BuildScoreRecord();
    BuildFlagPlane<planeImage>(N::HomeFlagPlane, L::HomeFlagPlaneCentre);
    BuildFlagPlane<planeImage2>(N::VisitorFlagPlane, L::VisitorFlagPlaneCentre);
}

// Throws at the first problem found, in the order formations, sounds, controllers, and creates no
// scene objects. GameSetup::Run calls it before touching its own state, which is how a bad folder
// leaves an earlier set-up intact.
void MatchSceneBuilder::CheckData(const GameData& data, const std::filesystem::path& dataFolder) {
    const std::string formationsFile = (dataFolder / "formations.json").string();
    for (std::size_t t = 0; t < data.teams.size(); ++t) {
        const FormationTypeEnum type = data.teams[t]->FormationType();
        bool found = false;
        // One matching template is enough, and several of the same type are accepted. With an
        // empty formation table the first team already fails.
        for (const FormationTemplate& formation : data.formations) found = found || formation.type == type;
        if (!found)
            throw DataFileError(formationsFile, "formations",
                                "no formation of type " + std::string(EnumName(type)) + ", which team \"" +
                                    data.teams[t]->Name() + "\" plays");
    }

    const std::string soundsFile = (dataFolder / "sounds.json").string();
    const GameSounds& sounds = GameSounds::Shared();
    // The index goes into the error's key, so an unknown clip in the third source is reported as
    // soundSources[2].audioClip.
    for (std::size_t i = 0; i < data.soundSources.size(); ++i)
        if (!sounds.ByName(data.soundSources[i]->AudioClip()))
            throw DataFileError(soundsFile, "soundSources[" + std::to_string(i) + "].audioClip",
                                "no sound named \"" + data.soundSources[i]->AudioClip() + "\"");
    // The loop above checks the sources that are listed; this one checks that none is missing. An
    // empty source list passes the first and fails here on the goal sound.
    for (int id : kMatchSoundIds) {
        bool found = false;
        for (const auto& source : data.soundSources) found = found || source->Id() == id;
        if (!found)
            throw DataFileError(soundsFile, "soundSources",
                                "no source with id " + std::to_string(id) + ", which the match plays");
    }

    // The returned controllers are dropped, as only a failure to load matters here. Build uses the
    // first two; the third belongs to the shoot-out.
    LoadController(dataFolder, kInFieldController);
    LoadController(dataFolder, kGoalKeeperController);
    LoadController(dataFolder, kPenaltyGoalKeeperController);
}
