#pragma once
// A small pitch for player tests: the ball, both goals (home at z = -45 facing up the pitch, away at
// z = +45 facing back), and players made on demand, each wired to its team-mates and opponents.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ActionUtility.h"
#include "common/PlayerTypes.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/data/InGameKitDto.h"
#include "game/data/InGamePlayerDto.h"
#include "game/data/KitDto.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Player.h"
#include "support/InFieldPlayerObject.h"
#include "support/SceneObjects.h"
#include "support/ScratchPlayerPrefs.h"

namespace playertest {

using engine::GameObject;
using engine::Vec3;
using scenetest::kGoalHalfWidth;
using scenetest::kGoalHeight;

inline std::shared_ptr<InGameKitDto> MakeKit(const std::string& outfield, const std::string& keeper = "KeeperKit") {
    KitDto kit;
    kit.SetInFieldPlayerKit(outfield);
    kit.SetGoalKeeperKit(keeper);
    return std::make_shared<InGameKitDto>(kit);
}

inline std::shared_ptr<InGamePlayerDto> Record() {
    auto record = std::make_shared<InGamePlayerDto>();
    record->SetAccuracy(0.7f);
    record->SetCanJoinCornerKick(true);
    record->SetDiveSpeed(0.9f);
    record->SetGoalKeeping(0.6f);
    record->SetDiveDistance(0.7f);
    record->SetJumpHeight(0.8f);
    record->SetPower(0.95f);
    record->SetSpeed(0.8f);
    record->SetReach(0.65f);
    record->SetTackling(0.55f);
    record->SetKitNumber("7");
    record->SetKitName("Smith");
    return record;
}

// The team's Init with difficulty values that all differ, so a swapped argument shows.
inline void InitWithTable(Player& player, const std::shared_ptr<InGameKitDto>& kit = MakeKit("GreenKit"),
                          const std::shared_ptr<InGamePlayerDto>& record = Record()) {
    PitchRegions regions;
    player.Init(/*aiUpdateFrequency*/ 0.5f, /*distancePassMax*/ 16.0f, /*distancePassMin*/ 4.0f,
                /*distanceShotValidMax*/ 25.0f, /*distanceTendGoal*/ 2.0f, /*distanceThreatMax*/ 1.5f,
                /*distanceThreatMin*/ 4.5f, /*distanceThreatTrack*/ 1.2f, /*distanceWonderMax*/ 12.0f,
                /*velocityLongPassArrive*/ 14.0f, /*velocityShortPassArrive*/ 9.0f, /*velocityShotArrive*/ 28.0f,
                /*diveDistance*/ 1.1f, /*diveSpeed*/ 3.5f, /*jogSpeed*/ 4.0f, /*jumpHeight*/ 0.6f,
                /*forwardRunFrequency*/ 0.3f, /*longBallFrequency*/ 0.25f, /*tightPressFrequency*/ 0.7f,
                /*power*/ 30.0f, /*reach*/ 0.55f, /*speed*/ 8.0f, regions, kit, record, nullptr);
}

struct PlayerSpec {
    std::string name = "InFieldPlayer (1)";
    int side = 0;
    Vec3 position{0, 0, 0};
    Vec3 facing{0, 0, 1};
    PlayerTypes type = PlayerTypes::InFieldPlayer;
    std::string tag = "Untagged";
    // Scene settings made before the player comes alive.
    std::function<void(Player&)> beforeWake;
};

class PlayerWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        _prefs.emplace("brennicup-player", "test");

        engine::SceneManager::CreateScene("Test");
        engine::Random::InitState(20240611u);
        GameObject* ballObject = GameObject::Create("Ball");
        ballObject->tag = "Ball";
        ball = ballObject->AddComponent<Ball>();
        homeGoal = scenetest::MakeGoalWithMouth("HomeGoal", -45.0f, 1.0f);
        awayGoal = scenetest::MakeGoalWithMouth("AwayGoal", 45.0f, -1.0f);
    }
    void TearDown() override {
        engine::Runtime::Reset();
        _prefs.reset();
    }

    // A player of `spec.side`, added to that side's list and linked to both lists. The object is set
    // up inactive and then woken, as a scene builder does.
    Player* AddPlayer(const PlayerSpec& spec) {
        GameObject* object = GameObject::Create(spec.name);
        object->SetActive(false);
        object->tag = spec.tag;
        object->transform().SetPosition(spec.position);
        object->transform().SetRotation(engine::Quaternion::LookRotation(spec.facing));
        Player* player = object->AddComponent<Player>();
        player->SetPlayerType(spec.type);
        player->hangiTakim = spec.side;
        player->SetTeamGoal(spec.side == 0 ? homeGoal : awayGoal);
        player->SetOppGoal(spec.side == 0 ? awayGoal : homeGoal);
        player->ActualPower = 30.0f;
        player->ActualSprintSpeed = 6.0f;
        if (spec.beforeWake) spec.beforeWake(*player);
        object->SetActive(true);
        (spec.side == 0 ? home : away).push_back(player);
        Relink();
        return player;
    }

    Player* AddHome(const Vec3& position, const std::string& name = "InFieldPlayer (1)") {
        PlayerSpec spec;
        spec.name = name;
        spec.position = position;
        return AddPlayer(spec);
    }
    Player* AddAway(const Vec3& position, const std::string& name = "InFieldPlayer (1)") {
        PlayerSpec spec;
        spec.name = name;
        spec.side = 1;
        spec.position = position;
        spec.facing = {0, 0, -1};
        return AddPlayer(spec);
    }

    void Relink() { scenetest::IntroduceSides(home, away); }

    Ball* ball = nullptr;
    Goal* homeGoal = nullptr;
    Goal* awayGoal = nullptr;
    std::vector<Player*> home;
    std::vector<Player*> away;

private:
    std::optional<scenetest::ScratchPlayerPrefs> _prefs;
};

} // namespace playertest
