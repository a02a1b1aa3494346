#pragma once
#include "common/MatchDifficultyEnum.h"

// One match's settings: radar, half length (menus offer 3, 4 and 5, shown as minutes) and difficulty.
class MatchSettingsDto {
public:
    MatchSettingsDto() = default;
    MatchSettingsDto(bool isRadarOn, float halfLength, MatchDifficultyEnum matchDifficulty)
        : _isRadarOn(isRadarOn), _halfLength(halfLength), _matchDifficulty(matchDifficulty) {}
    // The pre-match screens edit a copy so the stored settings stay as they were.
    MatchSettingsDto(const MatchSettingsDto& other) = default;
    MatchSettingsDto& operator=(const MatchSettingsDto& other) = default;

    bool IsRadarOn() const { return _isRadarOn; }
    void SetIsRadarOn(bool value) { _isRadarOn = value; }
    float HalfLength() const { return _halfLength; }
    void SetHalfLength(float value) { _halfLength = value; }
    MatchDifficultyEnum MatchDifficulty() const { return _matchDifficulty; }
    void SetMatchDifficulty(MatchDifficultyEnum value) { _matchDifficulty = value; }

    bool operator==(const MatchSettingsDto&) const = default;

private:
    bool _isRadarOn = false;
    float _halfLength = 0.0f;
    MatchDifficultyEnum _matchDifficulty = MatchDifficultyEnum::Easy;
};
