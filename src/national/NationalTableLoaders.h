#pragma once
#include <filesystem>
#include <string>

#include "national/CountryTable.h"
#include "national/RosterTable.h"

// The national layer's data files, read and checked like the other tables: each throws DataFileError,
// one line naming the file and the key, on the first problem.
namespace datafile {

// countries.json: {"countries": [{"name", "handler", and either "flag" (the flag package's file name
// without ".png": an ISO code such as "ar", or "_scotland") or "drawnFlag" ("StGeorgesCross")}]}.
national::CountryTable LoadCountryTable(const std::filesystem::path& path, const std::string& label);

// rosters.json: {"rosters": [{"country", "players": {"0": "First Last", ..., "10": "First Last"}}]};
// every country must be one of `countries`, and have one roster at most.
national::RosterTable LoadRosterTable(const std::filesystem::path& path, const std::string& label,
                                      const national::CountryTable& countries);

} // namespace datafile
