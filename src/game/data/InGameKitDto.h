#pragma once
#include <string>

#include "engine/math/Math.h"
#include "game/data/KitDto.h"

// The kit as a match uses it. Building one also tells the players which shirt tint to use: the kit's
// outfield texture name goes to the preference store under "kit1" for the first kit built in a match
// and "kit2" for the second, counted by the alternating store key "kitIslem".
class InGameKitDto {
public:
    static constexpr const char* CounterKey = "kitIslem";
    static constexpr const char* FirstKitKey = "kit1";
    static constexpr const char* SecondKitKey = "kit2";

    explicit InGameKitDto(const KitDto& kitDto);

    const engine::Color& Color() const { return _color; }
    void SetColor(const engine::Color& value) { _color = value; }
    const std::string& GoalKeeperKit() const { return _goalKeeperKit; }
    void SetGoalKeeperKit(std::string value) { _goalKeeperKit = std::move(value); }
    const std::string& InFieldPlayerKit() const { return _inFieldPlayerKit; }
    void SetInFieldPlayerKit(std::string value) { _inFieldPlayerKit = std::move(value); }

private:
    engine::Color _color;
    std::string _goalKeeperKit;
    std::string _inFieldPlayerKit;

public:
    // The kit counter as it was read from the store, then as it was written back.
    int count = 0;
};
