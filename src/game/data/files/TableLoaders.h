#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/data/files/GameData.h"

// One loader per data file. Each reads `path`, names it `label` in its messages, checks everything the
// game relies on and throws DataFileError on the first problem.
namespace datafile {

std::vector<std::shared_ptr<KitDto>> LoadKitTable(const std::filesystem::path& path, const std::string& label);
// Teams name their kits; `kits` is the kit table they are looked up in.
std::vector<std::shared_ptr<TeamDto>> LoadTeamTable(const std::filesystem::path& path, const std::string& label,
                                                    const std::vector<std::shared_ptr<KitDto>>& kits);
void LoadTacticTable(const std::filesystem::path& path, const std::string& label, GameData& into);
std::vector<std::shared_ptr<MatchDifficulty>> LoadDifficultyTable(const std::filesystem::path& path,
                                                                  const std::string& label);
std::vector<FormationTemplate> LoadFormationTable(const std::filesystem::path& path, const std::string& label);
void LoadSettingsDefaults(const std::filesystem::path& path, const std::string& label, GameData& into);
std::vector<std::shared_ptr<AudioSourceComponentDto>> LoadSoundSourceTable(const std::filesystem::path& path,
                                                                           const std::string& label);

} // namespace datafile
