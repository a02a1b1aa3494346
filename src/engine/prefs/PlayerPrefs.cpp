/*
 * Keeps one process-wide preference store in memory and mirrors it to a JSON file. The getters and
 * setters reach it through Loaded, which reads the file on first use, and a change only marks the
 * store dirty. Entries go to disk through WriteStore, called by Save, by PrefsSystem at the end of
 * a frame, and by Load when some entries had to be dropped. UseFile and UseMemory swap the state
 * underneath, saving pending changes before they touch it.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <cmath>
#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsFile.h"

namespace engine {
namespace {

// Runs Save each frame; this costs next to nothing while the store is not dirty, because
// WriteStore then returns at its first check.
class PrefsSystem final : public EngineSystem {
public:
    void EndFrame() override { PlayerPrefs::Save(); }
};

// The whole state of the preferences. Load and UseMemory reset the flags together with the values,
// so a blocked or dirty state never carries over from one file to the next.
struct Store {
    std::string path;            // chosen file; empty until UseFile or the first load picks the default
    bool loaded = false;
    bool inMemory = false;       // UseMemory: no file is read or written
    bool dirty = false;          // memory differs from the file
    bool writesBlocked = false;  // an unreadable file could not be moved aside; never write over it
    std::string lastWriteFailure;
    PrefsValues values;
    PrefsSystem system;
};

// A function-local static is built on the first call, so code that runs during static
// initialization can already use the store.
Store& TheStore() {
    static Store store;
    return store;
}

std::string DefaultFilePath() { return Platform::PersistentDataPath() + "/prefs.json"; }

// "/a/prefs.json" gives "/a" and "/prefs.json" gives "/". A bare "prefs.json" gives an empty
// string, which tells WriteStore that there is no folder to create.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Declared early because KeepAsideAndRewrite, which runs during a load, writes the store too.
void WriteStore(Store& store);

// Some entries could not be read: the file as it was goes aside once, and the entries that could be
// read are written back at once, so the next start finds a clean store and the dropped values are
// still there for whoever wants them.
void KeepAsideAndRewrite(Store& store, const std::vector<std::string>& dropped) {
    std::string what;
    for (const std::string& entry : dropped) what += (what.empty() ? "" : ", ") + entry;
    std::string movedTo;
    std::string moveError;
    // The move has to come before the rewrite, which puts a new file at the same path.
    if (!FileSystem::MoveAside(store.path, ".unreadable", movedTo, moveError)) {
        // Never write over the only copy of what was dropped; the kept entries work for this session.
        store.writesBlocked = true;
        Debug::LogWarning("PlayerPrefs: " + store.path + " has entries that cannot be read (" + what +
                          ") and could not be kept aside (" + moveError +
                          "); using the other " + std::to_string(store.values.size()) +
                          " entries, without saving this session");
        return;
    }
    Debug::LogWarning("PlayerPrefs: " + store.path + " has entries that cannot be read (" + what + "); kept the file as " +
                      movedTo + " and the other " + std::to_string(store.values.size()) + " entries in use");
    // Load cleared this flag, and WriteStore skips a store that is not dirty. If the write fails,
    // the flag stays set and the next Save tries again.
    store.dirty = true;
    WriteStore(store);
}

// Replaces whatever the store held with the content of store.path, which must already be set. It
// always ends with a usable store, if need be an empty one, so callers have no error to handle.
void Load(Store& store) {
    store.values.clear();
    store.loaded = true;
    store.dirty = false;
    store.writesBlocked = false;
    store.lastWriteFailure.clear();

    if (const int removed = FileSystem::RemoveLeftoverTemporaries(store.path))
        Debug::Log("PlayerPrefs: removed " + std::to_string(removed) + " unfinished temporary file" +
                   (removed == 1 ? "" : "s") + " beside " + store.path);
    std::string text;
    std::string problem;
    switch (FileSystem::ReadFile(store.path, text, problem)) {
    // No file yet is the normal first run: the store stays empty and not dirty, so no file appears
    // until a value is set.
    case FileSystem::ReadOutcome::Missing:
        return;
    case FileSystem::ReadOutcome::Read: {
        std::vector<std::string> dropped;
        if (auto values = PrefsFile::Parse(text, problem, dropped)) {
            store.values = std::move(*values);
            if (!dropped.empty()) KeepAsideAndRewrite(store, dropped);
            return;
        }
        break;
    }
    case FileSystem::ReadOutcome::Failed:
        break;
    }

    // Reached when the file could not be read or its text could not be parsed as a whole;
    // `problem` then holds the reason from whichever step failed.
    std::string movedTo;
    std::string moveError;
    if (FileSystem::MoveAside(store.path, ".unreadable", movedTo, moveError)) {
        Debug::LogWarning("PlayerPrefs: " + store.path + " is unreadable (" + problem + "); moved it to " + movedTo +
                          " and started with empty preferences");
    } else {
        store.writesBlocked = true;
        Debug::LogWarning("PlayerPrefs: " + store.path + " is unreadable (" + problem +
                          ") and could not be moved aside (" + moveError +
                          "); started with empty preferences, which will not be saved this session");
    }
}

// The way in for whatever reads or changes values. Going through TheStore directly could work on
// an empty store that the first load would then overwrite.
Store& Loaded() {
    Store& store = TheStore();
    if (!store.loaded) {
        if (store.path.empty()) store.path = DefaultFilePath();
        Load(store);
    }
    return store;
}

// Calls `use` with `key` as the store spells it (invalid UTF-8 repaired), copying only when repair is needed.
template <typename Use>
decltype(auto) WithStoredKey(const std::string& key, Use&& use) {
    // Lookups, writes and deletes all come through here, so the same badly encoded key finds the
    // entry it was stored under. `repaired` dies on return, so `use` must not hand back a
    // reference to its key.
    if (PrefsFile::IsValidText(key)) return use(key);
    const std::string repaired = PrefsFile::RepairText(key);
    return use(repaired);
}

template <typename T>
T Read(const std::string& key, const T& defaultValue) {
    const Store& store = Loaded();
    return WithStoredKey(key, [&](const std::string& k) -> T {
        const auto found = store.values.find(k);
        if (found == store.values.end()) return defaultValue;
        // get_if gives null when the entry holds another type, so GetFloat on a stored int returns
        // the default and does not convert.
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : defaultValue;
    });
}

// Stores `value` under `key` and says whether that changed anything; storing what is already there
// is not a change and writes nothing.
template <typename T>
bool Write(const std::string& key, const T& value) {
    Store& store = Loaded();
    return WithStoredKey(key, [&](const std::string& k) {
        const auto found = store.values.find(k);
        if (found != store.values.end()) {
            // Equal means same type and same value: setting int 3 twice changes nothing, but float
            // 3 over int 3 replaces the entry and counts as a change.
            if (const T* current = std::get_if<T>(&found->second); current && *current == value) return false;
            found->second = value;
        } else {
            store.values.emplace(k, value);
        }
        store.dirty = true;
        return true;
    });
}

void WriteStore(Store& store) {
    // Without `loaded` there is nothing to save and perhaps no path yet. The other checks skip
    // needless writes, protect a file that could not be moved aside, and keep a memory-only store
    // off the disk.
    if (!store.loaded || !store.dirty || store.writesBlocked || store.inMemory) return;
    std::string failure;
    // Exceptions derived from std::exception become an ordinary failure here, so a failed save
    // does not end the frame loop.
    try {
        const std::string text = PrefsFile::Serialize(store.values);
        const std::string folder = FolderOf(store.path);
        if (!folder.empty() && !Platform::EnsureDirectory(folder)) {
            failure = "cannot create the folder " + folder;
        } else if (FileSystem::WriteAtomically(store.path, text, failure)) {
            // Cleared only after the file is in place; on any failure it stays set, which is what
            // makes the next Save retry.
            store.dirty = false;
            if (!store.lastWriteFailure.empty()) Debug::Log("PlayerPrefs: saved preferences to " + store.path + " again");
            store.lastWriteFailure.clear();
            return;
        }
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Retried every frame while it fails; one warning per distinct failure is enough.
    if (failure != store.lastWriteFailure) {
        Debug::LogWarning("PlayerPrefs: could not save preferences to " + store.path + " (" + failure +
                          "); keeping them in memory and trying again");
    }
    store.lastWriteFailure = failure;
}

} // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Read<int>(key, defaultValue); }

void PlayerPrefs::SetInt(const std::string& key, int value) { Write<int>(key, value); }

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Read<float>(key, defaultValue); }

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // JSON has no infinity or NaN; storing one would make the whole file unreadable.
    if (!std::isfinite(value)) {
        Debug::LogWarning("PlayerPrefs: not storing the non-finite value " + std::to_string(value) + " under \"" +
                          PrefsFile::RepairText(key) + "\"");
        // The value already stored under the key, if there is one, stays as it was.
        return;
    }
    Write<float>(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Read<std::string>(key, defaultValue);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    if (PrefsFile::IsValidText(value)) {
        Write<std::string>(key, value);
        return;
    }
    // Write compares the repaired text, so setting the same broken string every frame warns once
    // and not on each call.
    if (Write<std::string>(key, PrefsFile::RepairText(value))) {
        Debug::LogWarning("PlayerPrefs: the text stored under \"" + PrefsFile::RepairText(key) +
                          "\" was not valid UTF-8; its invalid bytes were replaced");
    }
}

bool PlayerPrefs::HasKey(const std::string& key) {
    // True for an entry of any type, so a key can exist while GetInt still returns its default for
    // it.
    const Store& store = Loaded();
    return WithStoredKey(key, [&](const std::string& k) { return store.values.find(k) != store.values.end(); });
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& store = Loaded();
    WithStoredKey(key, [&](const std::string& k) {
        const auto found = store.values.find(k);
        // Deleting an absent key leaves the store as it was and causes no write.
        if (found == store.values.end()) return;
        store.values.erase(found);
        store.dirty = true;
    });
}

void PlayerPrefs::DeleteAll() {
    // The file has to be loaded first: only then is it known whether there are entries to remove,
    // and an unloaded store would look empty.
    Store& store = Loaded();
    if (store.values.empty()) return;
    store.values.clear();
    store.dirty = true;
}

// Uses TheStore and not Loaded, so saving never triggers a load in a run that has not touched its
// preferences.
void PlayerPrefs::Save() { WriteStore(TheStore()); }

void PlayerPrefs::UseFile(const std::string& path) {
    Store& store = TheStore();
    // Must come before the path changes, because WriteStore writes to store.path.
    if (store.loaded && store.dirty) Save();
    // Cleared before Load, whose rewrite after dropped entries would be skipped for a memory-only
    // store.
    store.inMemory = false;
    store.path = path.empty() ? DefaultFilePath() : path;
    Load(store);
}

// The save has to precede `inMemory`, which stops WriteStore. Setting `loaded` keeps the next
// access from reading the default file into this store.
void PlayerPrefs::UseMemory() {
    Store& store = TheStore();
    if (store.loaded && store.dirty) Save();
    store.inMemory = true;
    store.path.clear();
    store.values.clear();
    store.loaded = true;
    store.dirty = false;
    store.writesBlocked = false;
    store.lastWriteFailure.clear();
}

bool PlayerPrefs::InMemory() { return TheStore().inMemory; }

// Answers without loading, so asking for the path neither reads the file nor moves it aside.
std::string PlayerPrefs::FilePath() {
    const Store& store = TheStore();
    if (store.inMemory) return {};
    return store.path.empty() ? DefaultFilePath() : store.path;
}

EngineSystem& PlayerPrefs::System() { return TheStore().system; }

} // namespace engine
