/*
 * Lets a test read back what was logged: a sink that stays in place as long as the object lives
 * stores each line with its kind, and the queries filter that list.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace prefs_test {

// Collects what the engine logs while it is alive, then restores the previous output.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::Debug::SetSink(
            [this](engine::LogKind kind, const std::string& line) { lines_.emplace_back(kind, line); });
    }
    ~LogCapture() { engine::Debug::SetSink(std::move(previous_)); }
    // The installed sink points at this very object, so a copy would receive no lines and its
    // destructor would set the sink a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines(engine::LogKind kind) const {
        std::vector<std::string> out;
        for (const auto& [k, line] : lines_)
            if (k == kind) out.push_back(line);
        return out;
    }
    std::vector<std::string> Warnings() const { return Lines(engine::LogKind::Warning); }
    std::size_t Count() const { return lines_.size(); }
    void Clear() { lines_.clear(); }

private:
    std::vector<std::pair<engine::LogKind, std::string>> lines_;
    engine::Debug::Sink previous_;
};

} // namespace prefs_test
