#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

// The game's log, kept while this lives instead of printed, warnings apart from the other messages,
// so a harness can insist nothing was warned about. The sink in place before comes back when it goes.
class CollectedLog {
public:
    CollectedLog()
        : _previous(engine::Debug::SetSink([this](engine::LogKind kind, const std::string& message) {
              (kind == engine::LogKind::Warning ? _warnings : _messages).push_back(message);
          })) {}
    ~CollectedLog() { engine::Debug::SetSink(std::move(_previous)); }
    CollectedLog(const CollectedLog&) = delete;
    CollectedLog& operator=(const CollectedLog&) = delete;

    const std::vector<std::string>& warnings() const { return _warnings; }
    const std::vector<std::string>& messages() const { return _messages; }
    // The warnings as one text, a line each, for failure messages.
    std::string WarningText() const {
        std::string text;
        for (const std::string& w : _warnings) text += "  " + w + "\n";
        return text;
    }

private:
    std::vector<std::string> _warnings;
    std::vector<std::string> _messages;
    engine::Debug::Sink _previous;
};

} // namespace testsupport
