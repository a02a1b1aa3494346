#include "engine/platform/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// The temporary files' names: the file's own name, this, and mkostemp's six letters.
constexpr const char* kTemporaryInfix = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;

std::string Reason(const char* step, int error) { return std::string(step) + ": " + std::strerror(error); }

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

int FsyncRetrying(int fd) {
    int result;
    do {
        result = fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result;
}

bool PathExists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

// Renames without replacing an existing target. Filesystems without RENAME_NOREPLACE fall back to a
// check then a rename, which is enough for a single game instance.
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    if (PathExists(to)) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from.c_str(), to.c_str());
}

} // namespace

FileSystem::ReadOutcome FileSystem::ReadFile(const std::string& path, std::string& contents, std::string& error) {
    contents.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Nothing there, possibly because a folder on the way is missing or is a plain file.
        if (errno == ENOENT || errno == ENOTDIR) return ReadOutcome::Missing;
        error = Reason("open", errno);
        return ReadOutcome::Failed;
    }
    char buffer[16384];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            error = Reason("read", errno);
            close(fd);
            contents.clear();
            return ReadOutcome::Failed;
        }
        contents.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    return ReadOutcome::Read;
}

bool FileSystem::WriteAtomically(const std::string& path, std::string_view contents, std::string& error) {
    // A unique temporary name, so two running copies of the game never write into each other's file.
    std::string pattern = path + kTemporaryInfix + std::string(kTemporaryLetters, 'X');
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = Reason("create temporary file", errno);
        return false;
    }
    auto fail = [&](const char* step, int code) {
        error = Reason(step, code);
        unlink(temporary.data());
        return false;
    };
    if (!WriteAll(fd, contents)) {
        const int code = errno;
        close(fd);
        return fail("write", code);
    }
    if (FsyncRetrying(fd) != 0) {
        const int code = errno;
        close(fd);
        return fail("flush to disk", code);
    }
    if (close(fd) != 0) return fail("close", errno);
    if (std::rename(temporary.data(), path.c_str()) != 0) return fail("rename", errno);

    // The rename is durable only once the folder entry is on disk too.
    const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        error = Reason("open folder", errno);
        return false;
    }
    const int synced = FsyncRetrying(folder);
    const int code = errno;
    close(folder);
    // Some filesystems cannot flush a folder at all; the rename itself has still happened.
    if (synced != 0 && code != EINVAL) {
        error = Reason("flush folder", code);
        return false;
    }
    return true;
}

int FileSystem::RemoveLeftoverTemporaries(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::size_t slash = path.find_last_of('/');
    const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + kTemporaryInfix;
    DIR* listing = opendir(folder.c_str());
    if (!listing) return 0;
    std::vector<std::string> leftovers;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name(entry->d_name);
        if (name.size() != prefix.size() + kTemporaryLetters || name.substr(0, prefix.size()) != prefix) continue;
        bool generated = true;
        for (const char c : name.substr(prefix.size()))
            generated = generated && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
        if (generated) leftovers.emplace_back(name);
    }
    closedir(listing);
    int removed = 0;
    for (const std::string& name : leftovers) {
        const std::string leftover = folder + "/" + name;
        struct stat info {};
        // Only plain files: whatever else carries such a name is not ours.
        if (lstat(leftover.c_str(), &info) == 0 && S_ISREG(info.st_mode) && unlink(leftover.c_str()) == 0) ++removed;
    }
    return removed;
}

bool FileSystem::MoveAside(const std::string& path, const std::string& suffix, std::string& movedTo,
                           std::string& error) {
    constexpr int kMaxAttempts = 1000;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        // Built by appending: GCC 12 warns falsely (-Wrestrict) about "." + std::to_string(...).
        std::string candidate = path + suffix;
        if (attempt != 0) candidate.append(".").append(std::to_string(attempt));
        if (RenameNoReplace(path, candidate) == 0) {
            movedTo = candidate;
            return true;
        }
        if (errno != EEXIST && errno != ENOTEMPTY) {
            error = Reason("rename", errno);
            return false;
        }
    }
    error = "every name from " + path + suffix + " to " + path + suffix + "." + std::to_string(kMaxAttempts - 1) +
            " is taken";
    return false;
}

} // namespace engine
