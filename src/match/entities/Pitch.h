#pragma once
#include "common/Singleton.h"
#include "engine/math/Math.h"

namespace engine {
class Transform;
}

class Team;

// The pitch: the two teams that play on it, the centre spot, and its length between the two goals,
// which face each other along z. The scene wiring is set before the object comes alive; the length is
// measured then.
class Pitch : public Singleton<Pitch> {
public:
    float Length() const { return _length; }
    engine::Transform* CenterSpot() const { return _centerSpot; }
    void SetCenterSpot(engine::Transform* spot) { _centerSpot = spot; }
    Team* HomeTeam() const { return _homeTeam; }
    Team* AwayTeam() const { return _awayTeam; }
    void SetTeams(Team* homeTeam, Team* awayTeam) {
        _homeTeam = homeTeam;
        _awayTeam = awayTeam;
    }

protected:
    void Awake() override;

private:
    Team* _homeTeam = nullptr;
    Team* _awayTeam = nullptr;
    engine::Transform* _centerSpot = nullptr;
    float _length = 0.0f;
};
