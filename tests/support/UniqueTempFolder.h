#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace testsupport {

// A new folder under the system's temporary folder, "<prefix>-<process>-<n>", so harnesses of
// parallel test programs, and several in one program, never share one. The caller removes it.
inline std::filesystem::path MakeUniqueTempFolder(const std::string& prefix) {
    static std::atomic<int> counter{0};
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace testsupport
