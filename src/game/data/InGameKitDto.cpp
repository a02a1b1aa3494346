#include "game/data/InGameKitDto.h"

#include "engine/prefs/PlayerPrefs.h"

InGameKitDto::InGameKitDto(const KitDto& kitDto)
    : _color(kitDto.Color()), _goalKeeperKit(kitDto.GoalKeeperKit()), _inFieldPlayerKit(kitDto.InFieldPlayerKit()) {
    using engine::PlayerPrefs;
    count = PlayerPrefs::GetInt(CounterKey, 0);
    PlayerPrefs::SetString(count == 0 ? FirstKitKey : SecondKitKey, _inFieldPlayerKit);
    // Alternates 0, 1, 0, ...; any other stored value (a damaged store) also starts over at 0.
    count = (count + 1 > 1 || count < 0) ? 0 : count + 1;
    PlayerPrefs::SetInt(CounterKey, count);
}
