/*
 * Keeps a difficulty's name and enum value beside two shared parameter blocks, one for each side.
 * The getters expose the shared pointers themselves and the setters swap in the caller's pointer,
 * so a block that is given to two rows, or kept by the caller, is the same object everywhere and
 * an edit shows in all of them.
 */
#pragma once
#include <memory>
#include <string>

#include "common/MatchDifficultyEnum.h"
#include "game/data/MatchDifficultyTeamParam.h"

// One row of the difficulty table: what a difficulty gives the computer's team and the user's team.
class MatchDifficulty {
public:
    // Both blocks exist from construction, so a row nobody has filled still yields the defaults of
    // MatchDifficultyTeamParam, such as a speed of 3.5.
    MatchDifficulty()
        : _matchDifficultyCPUTeamParams(std::make_shared<MatchDifficultyTeamParam>()),
          _teamMatchDifficultyUserTeamParams(std::make_shared<MatchDifficultyTeamParam>()) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }
    MatchDifficultyEnum MatchDifficultyType() const { return _matchDifficultyType; }
    void SetMatchDifficultyType(MatchDifficultyEnum value) { _matchDifficultyType = value; }
    const std::shared_ptr<MatchDifficultyTeamParam>& MatchDifficultyCPUTeamParams() const {
        return _matchDifficultyCPUTeamParams;
    }
    void SetMatchDifficultyCPUTeamParams(std::shared_ptr<MatchDifficultyTeamParam> value) {
        _matchDifficultyCPUTeamParams = std::move(value);
    }
    const std::shared_ptr<MatchDifficultyTeamParam>& MatchDifficultyUserTeamParams() const {
        return _teamMatchDifficultyUserTeamParams;
    }
    void SetMatchDifficultyUserTeamParams(std::shared_ptr<MatchDifficultyTeamParam> value) {
        _teamMatchDifficultyUserTeamParams = std::move(value);
    }

private:
    std::string _name;
    // A row whose type is never set counts as Easy.
    MatchDifficultyEnum _matchDifficultyType = MatchDifficultyEnum::Easy;
    std::shared_ptr<MatchDifficultyTeamParam> _matchDifficultyCPUTeamParams;
    std::shared_ptr<MatchDifficultyTeamParam> _teamMatchDifficultyUserTeamParams;
};
