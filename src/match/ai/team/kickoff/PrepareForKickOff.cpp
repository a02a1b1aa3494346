/*
 * Resets a side to its kick-off formation and passes straight on to taking or awaiting the kick,
 * all within Enter. Home spots are restored first, because both the recorded starting spots and
 * the players' positions are read from them. The taker is moved to the centre last, so the spot
 * recorded for him is his place in the formation.
 */
#include "match/ai/team/kickoff/PrepareForKickOff.h"

#include "engine/math/Math.h"
#include "engine/scene/Transform.h"
#include "match/ai/team/TeamStateSupport.h"
#include "match/ai/team/kickoff/TakeKickOff.h"
#include "match/ai/team/kickoff/WaitForKickOff.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Pitch.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"

namespace team {

namespace {

// Compared with a squared length, so it amounts to a distance of 0.00001: (0, 0, 0) counts as
// unset, while (0.001, 0, 0) squares to 0.000001 and counts as set.
constexpr float kZeroSquaredLength = 1e-10f;

bool IsUnset(const engine::Vec3& spot) { return engine::Vector3::SqrMagnitude(spot) < kZeroSquaredLength; }

engine::Transform* CentreSpotOf(const Team& team) {
    if (const Pitch* pitch = Pitch::Instance())
        if (engine::Transform* spot = pitch->CenterSpot()) return spot;
    return team.PitchCenterSpot();
}

} // namespace

void PrepareForKickOff::Initialize() {
    BState::Initialize();
    _takeKickOff = Machine()->GetState<TakeKickOff>();
}

void PrepareForKickOff::Enter() {
    BState::Enter();
    Team& team = TeamOf(*this);

    for (const auto& teamPlayer : team.Players)
        teamPlayer->CurrentHomePosition->SetPosition(teamPlayer->KickOffHomePosition->position());
    RecordStartingSpots(team);
    for (const auto& teamPlayer : team.Players) {
        teamPlayer->Player->SetPosition(teamPlayer->CurrentHomePosition->position());
        teamPlayer->Player->SetRotation(teamPlayer->KickOffHomePosition->rotation());
    }

    if (team.HasKickOff) {
        PlaceKickOffTaker(team);
        Machine()->ChangeState<TakeKickOff>();
    } else {
        Machine()->ChangeState<WaitForKickOff>();
    }
}

void PrepareForKickOff::RecordStartingSpots(const Team& team) {
    Ball* ball = TheBall();
    if (!ball) return;
    for (const auto& teamPlayer : team.Players) {
        const Player& player = *teamPlayer->Player;
        const int number = InFieldShirtNumber(player.name());
        // Zero has to be skipped, as number - 1 would wrap to a huge index; number 7 uses slot 6.
        if (number == 0 || (player.hangiTakim != 0 && player.hangiTakim != 1)) continue;
        const std::size_t k = static_cast<std::size_t>(number - 1);
        const bool away = player.hangiTakim == 1;
        Player* own = away ? ball->awayPlayers[k] : ball->homePlayers[k];
        Player* other = away ? ball->homePlayers[k] : ball->awayPlayers[k];
        // A starting spot that is already set is kept, so a later kick-off does not overwrite it.
        if (!own || !IsUnset(own->baslangicPos1)) continue;
        const engine::Vec3 spot = teamPlayer->CurrentHomePosition->position();
        own->baslangicPos1 = spot;
        if (other) other->baslangicPos2 = spot;
    }
}

void PrepareForKickOff::PlaceKickOffTaker(Team& team) {
    if (team.Players.empty()) return;
    TeamPlayer& taker = *team.Players.back();
    _takeKickOff->ControllingPlayer = &taker;
    Player& player = *taker.Player;

    engine::Vec3 spot = engine::Vector3::zero;
    if (const engine::Transform* centre = CentreSpotOf(team)) spot = centre->position();
    // Shifts him off the centre along his own goal's forward axis: a control distance of 1.0 and a
    // radius of 0.5 put him 1.5 away.
    if (const Goal* goal = team.Goal())
        spot += goal->transform().forward() * (player.BallContrallableDistance() + player.Radius());
    taker.CurrentHomePosition->SetPosition(spot);
    player.SetPosition(spot);

    // The reference supplies only the direction: it is moved to the player, becomes his home
    // position and lends him its rotation. Without one he keeps the rotation Enter gave him.
    engine::Transform* reference = team.KickOffRefDirection();
    if (!reference) return;
    reference->SetPosition(player.transform().position());
    player.SetHomePosition(reference);
    player.SetRotation(reference->rotation());
}

} // namespace team
