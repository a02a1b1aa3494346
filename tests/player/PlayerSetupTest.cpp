// A player's creation (kit tint, gloves, away speed), the team's Init with the difficulty values and
// the record, and the machine's Init that scales them.
#include <gtest/gtest.h>

#include <memory>

#include "PlayerWorld.h"
#include "engine/prefs/PlayerPrefs.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/entities/PlayerInfoWidget.h"
#include "match/entities/PlayerKitColours.h"
#include "match/entities/PlayerMeshRenderer.h"
#include "match/entities/RPGMovement.h"

namespace playertest {
namespace {

using engine::Color;

// Follows a player from creation to readiness for play. The kit colour tables are checked alone
// first; then players are created with meshes and components attached in the beforeWake hook, so
// that creation finds them. InitWithTable hands over the difficulty values and the record, and the
// player's own Init scales the results, so the two must run in that order. Kit names travel
// through PlayerPrefs, kit2 for home and kit1 for away, and must be stored before the player is
// created. The colour declared here matches no kit, so a surface still showing it was left alone.
constexpr Color kAuthored{0.2f, 0.3f, 0.4f, 1.0f};

// Compares channel by channel with a small tolerance; the text in what tells which row of a table
// failed.
void ExpectColour(const Color& actual, const Color& expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-6f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-6f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-6f) << what;
}

TEST(PlayerKitColoursTable, TintsBySide) {
    struct Case {
        const char* kit;
        int side;
        Color tint;
    };
    // Blue tints only side 1 and red only side 0; on the opposite side both give plain white.
    // Yellow is listed twice to show a tint that is the same on both sides.
    const Case cases[] = {
        {"BlueKit", 1, {0, 1, 1, 1}},
        {"BlueKit", 0, {1, 1, 1, 1}},
        {"RedKit", 1, {1, 1, 1, 1}},
        {"RedKit", 0, {1, 0, 0, 1}},
        {"YellowKit", 0, {1, 0.92156863f, 0.015686275f, 1}},
        {"YellowKit", 1, {1, 0.92156863f, 0.015686275f, 1}},
        {"GreenKit", 1, {0, 1, 0, 1}},
        {"GreyKit", 0, {0.5f, 0.5f, 0.5f, 1}},
        {"OrangeKit", 1, {0.84705883f, 0.5254902f, 0.23137255f, 1}},
        {"MaroonKit", 0, {0.39607844f, 0, 0.12941177f, 1}},
        {"LilaKit", 1, {0.80784315f, 0.63529414f, 0.99215686f, 1}},
    };
    for (const Case& c : cases) {
        const auto tint = PlayerKitColours::KitTint(c.kit, c.side);
        ASSERT_TRUE(tint) << c.kit;
        ExpectColour(*tint, c.tint, std::string(c.kit) + " side " + std::to_string(c.side));
    }
    EXPECT_FALSE(PlayerKitColours::KitTint("PinkKit", 0));
    EXPECT_FALSE(PlayerKitColours::KitTint("bluekit", 1)); // names are exact
    EXPECT_FALSE(PlayerKitColours::KitTint("RedKit", 2));  // only the two sides tint
}

TEST(PlayerKitColoursTable, RadarColoursForEitherSide) {
    struct Case {
        const char* kit;
        Color radar;
    };
    // The lookup takes no side, so blue and red keep their own colour here where KitTint turns
    // white for one of the teams.
    const Case cases[] = {
        {"BlueKit", {0, 1, 1, 1}},
        {"RedKit", {1, 0, 0, 1}},
        {"YellowKit", {1, 0.92156863f, 0.015686275f, 1}},
        {"GreenKit", {0, 1, 0, 1}},
        {"GreyKit", {0.5f, 0.5f, 0.5f, 1}},
        {"OrangeKit", {0.84705883f, 0.5254902f, 0.23137255f, 1}},
        {"MaroonKit", {0.39607844f, 0, 0.12941177f, 1}},
        {"LilaKit", {0.5803922f, 0.49411765f, 0.5803922f, 1}}, // lilac marks the radar unlike the shirt
    };
    for (const Case& c : cases) {
        const auto colour = PlayerKitColours::RadarColour(c.kit);
        ASSERT_TRUE(colour) << c.kit;
        ExpectColour(*colour, c.radar, c.kit);
    }
    EXPECT_FALSE(PlayerKitColours::RadarColour(""));
}

using PlayerCreation = PlayerWorld;

struct TintCase {
    const char* name;
    int side;
    const char* homeKit; // "kit2"
    const char* awayKit; // "kit1"
    const char* tag;
    Color expected;
};

TEST_F(PlayerCreation, BodyTintedByTheSidesKit) {
    // The two kits usually differ, so that reading the wrong side's key shows. For "away in red",
    // RedKit on side 1 gives white, while taking the home name by mistake would give BlueKit's
    // cyan. The goalkeeper row is marked by its tag alone, with the type left at the spec's
    // default, so the tag is what stops the tint.
    const TintCase cases[] = {
        {"home in red", 0, "RedKit", "BlueKit", "Untagged", {1, 0, 0, 1}},
        {"away in red", 1, "BlueKit", "RedKit", "Untagged", {1, 1, 1, 1}},
        {"away in blue", 1, "RedKit", "BlueKit", "Untagged", {0, 1, 1, 1}},
        {"home in green", 0, "GreenKit", "RedKit", "Untagged", {0, 1, 0, 1}},
        {"goalkeeper untouched", 0, "RedKit", "RedKit", "kaleci", kAuthored},
        {"unknown kit untouched", 1, "RedKit", "PinkKit", "Untagged", kAuthored},
    };
    for (const TintCase& c : cases) {
        engine::PlayerPrefs::SetString("kit2", c.homeKit);
        engine::PlayerPrefs::SetString("kit1", c.awayKit);
        // Nine slots, 0 to 8, leave one untinted neighbour on either side of slots 1 to 7.
        PlayerMeshRenderer* body = engine::GameObject::Create("Body")->AddComponent<PlayerMeshRenderer>(9);
        for (PlayerMaterial& m : body->materials) m.color = kAuthored;
        PlayerSpec spec;
        spec.side = c.side;
        spec.tag = c.tag;
        // The mesh has to be attached before the player wakes, because creation is what tints it.
        spec.beforeWake = [&](Player& p) { p.oyuncuMaterial = body; };
        Player* player = AddPlayer(spec);

        EXPECT_EQ(player->renkEv, c.homeKit) << c.name;
        EXPECT_EQ(player->renkRakip, c.awayKit) << c.name;
        ExpectColour(body->materials[0].color, kAuthored, std::string(c.name) + ": slot 0 keeps its colour");
        for (std::size_t slot = 1; slot <= 7; ++slot)
            ExpectColour(body->materials[slot].color, c.expected,
                         std::string(c.name) + " slot " + std::to_string(slot));
        ExpectColour(body->materials[8].color, kAuthored, std::string(c.name) + ": slot 8 keeps its colour");
    }
}

TEST_F(PlayerCreation, GlovesOnlyOnGoalkeepersAndAwaySideStartsAtBaseSpeed) {
    auto makeWith = [&](PlayerTypes type, int side, PlayerMeshRenderer*& gloves) {
        gloves = engine::GameObject::Create("Gloves")->AddComponent<PlayerMeshRenderer>();
        PlayerSpec spec;
        spec.type = type;
        spec.side = side;
        spec.beforeWake = [&](Player& p) {
            p.SetGlovesMesh(gloves);
            // Starting at 9 makes the reset visible: the away player drops to 4, while the home
            // goalkeeper keeps 9.
            p.gameObject().AddComponent<RPGMovement>()->Speed = 9.0f;
        };
        return AddPlayer(spec);
    };
    PlayerMeshRenderer* outfieldGloves = nullptr;
    PlayerMeshRenderer* keeperGloves = nullptr;
    Player* outfield = makeWith(PlayerTypes::InFieldPlayer, 1, outfieldGloves);
    Player* keeper = makeWith(PlayerTypes::Goalkeeper, 0, keeperGloves);
    EXPECT_FALSE(outfieldGloves->enabled());
    EXPECT_TRUE(keeperGloves->enabled());
    EXPECT_FLOAT_EQ(outfield->RPGMovement()->Speed, 4.0f);
    EXPECT_FLOAT_EQ(keeper->RPGMovement()->Speed, 9.0f);
}

TEST_F(PlayerCreation, SteeringAddedOnFirstUse) {
    Player* player = AddHome({0, 0, 0});
    // The plain component lookup adds nothing, so it can show that the accessor below is what
    // creates the steering. Calling the accessor again must return the same component, not a
    // second one.
    EXPECT_EQ(player->GetComponent<RPGMovement>(), nullptr);
    RPGMovement* movement = player->RPGMovement();
    ASSERT_NE(movement, nullptr);
    EXPECT_EQ(player->GetComponent<RPGMovement>(), movement);
    EXPECT_EQ(player->RPGMovement(), movement);
}

// ---------------------------------------------------------------------------------------------- Init

using PlayerInit = PlayerWorld;

TEST_F(PlayerInit, CopiesTheDifficultyAndTheRecord) {
    Player* player = AddHome({0, 0, 0});
    InitWithTable(*player, MakeKit("GreenKit"), Record());

    EXPECT_FLOAT_EQ(player->DistancePassMax(), 16.0f);
    EXPECT_FLOAT_EQ(player->DistancePassMin(), 4.0f);
    EXPECT_FLOAT_EQ(player->DistanceShotMaxValid(), 25.0f);
    EXPECT_FLOAT_EQ(player->TendGoalDistance(), 2.0f);
    EXPECT_FLOAT_EQ(player->DistanceThreatMax(), 1.5f); // plus a radius of 0
    EXPECT_FLOAT_EQ(player->DistanceThreatMin(), 4.5f);
    EXPECT_FLOAT_EQ(player->ThreatTrackDistance(), 1.2f);
    EXPECT_FLOAT_EQ(player->DistanceMaxWonder(), 12.0f);
    EXPECT_FLOAT_EQ(player->BallLongPassArriveVelocity(), 14.0f);
    EXPECT_FLOAT_EQ(player->BallShortPassArriveVelocity(), 9.0f);
    EXPECT_FLOAT_EQ(player->BallShotArriveVelocity(), 28.0f);
    EXPECT_FLOAT_EQ(player->ActuaDiveDistance, 1.1f);
    EXPECT_FLOAT_EQ(player->ActualDiveSpeed, 3.5f);
    EXPECT_FLOAT_EQ(player->ActualJogSpeed, 4.0f);
    EXPECT_FLOAT_EQ(player->ActuaJumpHeight, 0.6f);
    EXPECT_FLOAT_EQ(player->ForwardRunFrequency, 0.3f);
    EXPECT_FLOAT_EQ(player->LongBallFrequency, 0.25f);
    EXPECT_FLOAT_EQ(player->TightPressFrequency(), 0.7f);
    EXPECT_FLOAT_EQ(player->ActualPower, 30.0f);
    EXPECT_FLOAT_EQ(player->ActualReach, 0.55f);
    // Sprint speed: what the record's pace adds over jogging; the animator value follows from it.
    EXPECT_FLOAT_EQ(player->ActualSprintSpeed, (8.0f - 4.0f) * 0.8f);
    // Jogging 4 over sprinting 3.2 is 1.25, so the value is 0.5 + 0.625 = 1.125. It exceeds 1
    // because the sprint speed at this stage holds only the gain over jogging.
    EXPECT_FLOAT_EQ(player->SprintAnimatorValue, 0.5f + 0.5f * 4.0f / 3.2f);

    // The record's ratings are stored beside the Actual values without touching most of them yet:
    // Power is 0.95 while ActualPower is still the full 30.
    EXPECT_FLOAT_EQ(player->Accuracy(), 0.7f);
    EXPECT_TRUE(player->CanJoinCornerKick());
    EXPECT_FLOAT_EQ(player->DiveSpeed(), 0.9f);
    EXPECT_FLOAT_EQ(player->GoalKeeping(), 0.6f);
    EXPECT_FLOAT_EQ(player->DiveDistance(), 0.7f);
    EXPECT_FLOAT_EQ(player->JumpDistance(), 0.7f);
    EXPECT_FLOAT_EQ(player->JumpHeight(), 0.8f);
    EXPECT_FLOAT_EQ(player->Power(), 0.95f);
    EXPECT_FLOAT_EQ(player->Speed(), 0.8f);
    EXPECT_FLOAT_EQ(player->Reach(), 0.65f);
    EXPECT_FLOAT_EQ(player->Tackling(), 0.55f);
}

TEST_F(PlayerInit, MachineInitScalesByTheRatingsAndSetsUpSteering) {
    Player* player = AddHome({0, 0, 0});
    InitWithTable(*player, MakeKit("GreenKit"), Record());
    // Init works on the values InitWithTable left behind, so it has to come second. ActualPower,
    // for example, goes from 30 to 30 * 0.95 = 28.5.
    player->Init();
    EXPECT_FLOAT_EQ(player->ActualDiveSpeed, 3.5f * 0.9f);
    EXPECT_FLOAT_EQ(player->ActuaDiveDistance, 1.1f * 0.7f);
    EXPECT_FLOAT_EQ(player->ActuaJumpHeight, 0.6f * 0.8f);
    EXPECT_FLOAT_EQ(player->ActualPower, 30.0f * 0.95f);
    EXPECT_FLOAT_EQ(player->ActualReach, 0.55f * 0.5f);
    EXPECT_FLOAT_EQ(player->ActualRotationSpeed, 3.5f * 0.8f * 1.5f);
    // The jogging speed is added back here, turning the gain of 3.2 into a full speed of 7.2,
    // which is also what the steering receives as its Speed.
    EXPECT_FLOAT_EQ(player->ActualSprintSpeed, 3.2f + 4.0f);
    RPGMovement* movement = player->RPGMovement();
    EXPECT_FLOAT_EQ(movement->Acceleration, 0.8f);
    EXPECT_FLOAT_EQ(movement->RotationSpeed, 3.5f * 0.8f * 1.5f);
    EXPECT_FLOAT_EQ(movement->Speed, 7.2f);
}

TEST_F(PlayerInit, StartsTheMachinesTick) {
    PlayerSpec spec;
    // The machine is attached before waking so that the player can find it; the goalkeeper's
    // machine is not attached, and its accessor gives null.
    spec.beforeWake = [](Player& p) { p.gameObject().AddComponent<InFieldPlayerFSM>(); };
    Player* player = AddPlayer(spec);
    InitWithTable(*player, MakeKit("GreenKit"), Record());
    ASSERT_NE(player->InFieldPlayerFSM(), nullptr);
    EXPECT_EQ(player->GoalKeeperFSM(), nullptr);
    EXPECT_FLOAT_EQ(player->InFieldPlayerFSM()->ManualUpdateFrequency(), 0.5f);
    // A handle other than 0 means the tick is running. InitWithTable alone starts it, without a
    // call to the player's Init.
    EXPECT_NE(player->InFieldPlayerFSM()->ManualCoroutine(), 0u);
}

TEST_F(PlayerInit, NameLabelSetUpThenHidden) {
    PlayerInfoWidget* label = nullptr;
    PlayerSpec spec;
    spec.beforeWake = [&](Player& p) {
        engine::GameObject* labelObject = engine::GameObject::Create("NameLabel", &p.transform());
        label = labelObject->AddComponent<PlayerInfoWidget>();
        engine::GameObject* root = engine::GameObject::Create("Root", &labelObject->transform());
        label->SetRoot(root);
        p.SetPlayerNameInfoWidget(label);
    };
    Player* player = AddPlayer(spec);
    InitWithTable(*player, MakeKit("GreenKit"), Record());
    EXPECT_EQ(label->Text(), "7. Smith");
    // The text is filled in before this point even though the label is hidden, so showing the root
    // later needs no new text. What is switched off is the root, a child of the label's object.
    EXPECT_FALSE(label->Root()->activeSelf());
}

struct KitTextureCase {
    const char* name;
    PlayerTypes type;
    const char* outfieldKit;
    const char* expected;
};

TEST_F(PlayerInit, KitTextureByRoleAndShirt) {
    // The shirt number in the player's name picks the texture, counting from 1: "InFieldPlayer
    // (3)" takes the third entry, Blue3.
    ball->maviler = {"Blue1", "Blue2", "Blue3", "Blue4", "Blue5", "Blue6", "Blue7", "Blue8", "Blue9", "Blue10"};
    ball->kirmizilar = {"Red1", "Red2", "Red3", "Red4", "Red5", "Red6", "Red7", "Red8", "Red9", "Red10"};
    // The second row needs both digits of the number, since reading only the 1 would give Red1.
    // The next three fall back to the kit's own texture: green has no list, 11 is past the ten
    // entries, and "Striker" has no number. In the last row the goalkeeper role wins over a name
    // and kit that would otherwise give Blue2.
    const KitTextureCase cases[] = {
        {"InFieldPlayer (3)", PlayerTypes::InFieldPlayer, "BlueKit", "Blue3"},
        {"InFieldPlayer (10)", PlayerTypes::InFieldPlayer, "RedKit", "Red10"},
        {"InFieldPlayer (1)", PlayerTypes::InFieldPlayer, "GreenKit", "GreenKit"},
        {"InFieldPlayer (11)", PlayerTypes::InFieldPlayer, "BlueKit", "BlueKit"},
        {"Striker", PlayerTypes::InFieldPlayer, "RedKit", "RedKit"},
        {"InFieldPlayer (2)", PlayerTypes::Goalkeeper, "BlueKit", "KeeperKit"},
    };
    for (const KitTextureCase& c : cases) {
        PlayerMeshRenderer* kitMesh = engine::GameObject::Create("Kit")->AddComponent<PlayerMeshRenderer>();
        PlayerSpec spec;
        spec.name = c.name;
        spec.type = c.type;
        spec.beforeWake = [&](Player& p) { p.SetKitMesh(kitMesh); };
        Player* player = AddPlayer(spec);
        InitWithTable(*player, MakeKit(c.outfieldKit), Record());
        EXPECT_EQ(kitMesh->material().mainTexture, c.expected) << c.name << " " << c.outfieldKit;
    }
}

TEST_F(PlayerInit, RadarColourFromTheSidesKitName) {
    auto radarFor = [&](int side) {
        // Both names are stored again on each call, before the player is created, because the
        // previous call's MakeKit has overwritten them.
        engine::PlayerPrefs::SetString("kit2", "LilaKit");
        engine::PlayerPrefs::SetString("kit1", "PinkKit");
        PlayerMeshRenderer* radar = engine::GameObject::Create("Radar")->AddComponent<PlayerMeshRenderer>();
        radar->material().color = kAuthored;
        PlayerSpec spec;
        spec.side = side;
        spec.beforeWake = [&](Player& p) { p.SetRadarItem(radar); };
        Player* player = AddPlayer(spec);
        // Building the kit writes the store again; the player keeps the names it read on creation.
        InitWithTable(*player, MakeKit("GreenKit"), Record());
        return radar->material().color;
    };
    ExpectColour(radarFor(0), {0.5803922f, 0.49411765f, 0.5803922f, 1}, "home in lilac");
    // PinkKit has no radar colour, so the marker keeps the colour it was given, and the GreenKit
    // passed to Init does not show either.
    ExpectColour(radarFor(1), kAuthored, "away in an unknown kit");
}

} // namespace
} // namespace playertest
