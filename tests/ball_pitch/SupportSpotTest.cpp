/*
 * Checks the claim rules of a support spot: who sees it as taken, and how a claim is replaced or
 * released. Each test starts with a free, active spot and two dormant players, who serve only as
 * distinct identities.
 */
#include <gtest/gtest.h>

#include "BallPitchScene.h"
#include "match/entities/Player.h"
#include "match/entities/SupportSpot.h"

namespace ballpitch {
namespace {

// Players that never come alive: the spot only needs to tell them apart.
Player* DormantPlayer(const std::string& name) { return MakeDormant(name)->AddComponent<Player>(); }

class SupportSpotTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        spot = engine::GameObject::Create("SupportSpot")->AddComponent<SupportSpot>();
        claimant = DormantPlayer("Claimant");
        other = DormantPlayer("Other");
    }
    SupportSpot* spot = nullptr;
    Player* claimant = nullptr;
    Player* other = nullptr;
};

TEST_F(SupportSpotTest, FreeSpotIsTakenForNobody) {
    EXPECT_FALSE(spot->IsPickedOut(nullptr));
    // Comparing the owner with the asking player alone would call a free spot taken here, because
    // null differs from the claimant; a spot without an owner has to count as free first.
    EXPECT_FALSE(spot->IsPickedOut(claimant));
    EXPECT_EQ(spot->Owner, nullptr);
}

TEST_F(SupportSpotTest, ClaimedSpotIsTakenForEverybodyButItsClaimant) {
    spot->SetIsPickedOut(claimant);
    EXPECT_EQ(spot->Owner, claimant);
    EXPECT_FALSE(spot->IsPickedOut(claimant));
    EXPECT_TRUE(spot->IsPickedOut(other));
    EXPECT_TRUE(spot->IsPickedOut(nullptr)) << "with nobody given, a claimed spot counts as taken";
}

TEST_F(SupportSpotTest, ASecondClaimTakesTheSpotOverAndReleasingFreesItForAll) {
    spot->SetIsPickedOut(claimant);
    // No release comes between the two claims: the later one simply replaces the owner, and the
    // first claimant now sees the spot as taken.
    spot->SetIsPickedOut(other);
    EXPECT_TRUE(spot->IsPickedOut(claimant));
    EXPECT_FALSE(spot->IsPickedOut(other));

    spot->SetIsNotPickedOut();
    EXPECT_EQ(spot->Owner, nullptr);
    EXPECT_FALSE(spot->IsPickedOut(nullptr));
    EXPECT_FALSE(spot->IsPickedOut(other));
}

TEST_F(SupportSpotTest, PositionIsThePositionOfItsObject) {
    // Checked in both directions, so a position cached in the spot would show up as soon as the
    // transform is moved directly.
    spot->SetPosition({3, 0, -12});
    EXPECT_EQ(spot->transform().position(), engine::Vec3(3, 0, -12));
    spot->transform().SetPosition({-1, 0, 4});
    EXPECT_EQ(spot->Position(), engine::Vec3(-1, 0, 4));
}

} // namespace
} // namespace ballpitch
