#pragma once
#include <string>

#include "engine/core/Runtime.h"

namespace engine {

// The key-value preference store that survives between runs: named ints, floats and strings.
//
// The store lives in memory and is loaded on first use from FilePath() (by default
// Platform::PersistentDataPath() + "/prefs.json"). It is written only when a value really changed,
// at the end of the frame (System()) or on Save(), and always atomically, so a crash leaves either
// the previous file or the new one. A file that cannot be read at all is moved aside
// (prefs.json.unreadable, then .unreadable.1, ...) with one warning, and the game starts with an empty
// store; a file with some entries the store cannot hold (true, null, a list, a number beyond an int
// or a float) is kept aside the same way, and the other entries stay in use and are written back at
// once. Nothing is thrown away. Temporary files a killed write left beside the file are removed when
// it is loaded. A failed write keeps the values in memory and is retried on the next Save.
//
// A key holding another type than the one asked for reads as the default. Keys and strings are
// UTF-8; invalid bytes are replaced by U+FFFD. Non-finite floats are refused with a warning.
// Used from the main thread only, like the rest of the frame loop.
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the store now if anything changed since the last write.
    static void Save();

    // Switches to the store file at `path` and loads it; pending changes go to the previous file first.
    // An empty path goes back to the default file.
    static void UseFile(const std::string& path);
    // Switches to a store that lives in memory only, empty at first, and never touches a file: for runs
    // that must leave nothing behind however they end. Pending changes go to the previous file first;
    // UseFile switches back.
    static void UseMemory();
    static bool InMemory();
    // The file in use, or the one the first access will load; empty while the store is in memory.
    static std::string FilePath();

    // The frame-loop service that writes the store at the end of a frame in which it changed.
    static EngineSystem& System();
};

} // namespace engine
