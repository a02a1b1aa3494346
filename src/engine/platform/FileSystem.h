#pragma once
#include <string>
#include <string_view>

namespace engine {

// File operations for the user's own data, which must never be left half-written or silently lost.
// Failures come back as a short reason (for one log line), never as exceptions.
class FileSystem {
public:
    enum class ReadOutcome { Read, Missing, Failed };

    // Reads the whole file. Missing means there is no file at `path`; Failed sets `error`.
    static ReadOutcome ReadFile(const std::string& path, std::string& contents, std::string& error);

    // Replaces the file at `path` with `contents` so that a crash or power cut at any moment leaves
    // either the old file or the new one: writes a temporary file in the same folder, flushes it to
    // disk, renames it over `path`, then flushes the folder. The folder must exist.
    static bool WriteAtomically(const std::string& path, std::string_view contents, std::string& error);

    // Removes the temporary files WriteAtomically leaves beside `path` when the program is killed
    // between writing one and renaming it (`path` + ".tmp-" and six letters or digits; nothing else is
    // touched). Called before the file is first read. A second running copy of the game that is just
    // then writing loses its temporary file and the rename fails, which it reports and retries; the
    // file itself is never at risk. Returns how many were removed.
    static int RemoveLeftoverTemporaries(const std::string& path);

    // Renames `path` to `path` + `suffix`, or, when that name is taken, to `path` + `suffix` + ".1",
    // ".2", ...; never replaces an existing file. `movedTo` receives the new name.
    static bool MoveAside(const std::string& path, const std::string& suffix, std::string& movedTo,
                          std::string& error);
};

} // namespace engine
