#include "app/MatchReportWire.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace app {
namespace {

class Writer {
public:
    template <typename T>
    void Plain(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void Text(const std::string& text) {
        Plain(static_cast<std::uint64_t>(text.size()));
        bytes += text;
    }
    std::string bytes;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}
    template <typename T>
    bool Plain(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (_rest.size() < sizeof value) return false;
        std::memcpy(&value, _rest.data(), sizeof value);
        _rest.remove_prefix(sizeof value);
        return true;
    }
    bool Text(std::string& text) {
        std::uint64_t size = 0;
        if (!Plain(size) || _rest.size() < size) return false;
        text.assign(_rest.data(), static_cast<std::size_t>(size));
        _rest.remove_prefix(static_cast<std::size_t>(size));
        return true;
    }
    bool Count(std::uint64_t& count, std::size_t smallestItem) {
        return Plain(count) && count <= _rest.size() / smallestItem;
    }
    bool AtEnd() const { return _rest.empty(); }

private:
    std::string_view _rest;
};

} // namespace

std::string EncodeMatchReport(const MatchDayReport& r) {
    Writer w;
    w.Plain(r.seed);
    w.Plain(r.choices);
    w.Text(r.awayName);
    w.Text(r.awayShortName);
    w.Text(r.homeName);
    w.Text(r.homeShortName);
    w.Plain(r.awayGoals);
    w.Plain(r.homeGoals);
    w.Plain(static_cast<std::uint64_t>(r.events.size()));
    for (const MatchDayEvent& e : r.events) {
        w.Plain(e.kind);
        w.Plain(e.half);
        w.Plain(e.extraTime);
        w.Plain(e.minutes);
        w.Plain(e.seconds);
        w.Text(e.team);
        w.Text(e.text);
        w.Text(e.note);
    }
    w.Plain(r.end);
    w.Text(r.result);
    w.Plain(r.frames);
    w.Plain(r.simulatedSeconds);
    w.Plain(r.inPlaySeconds);
    w.Plain(r.outOfPlaySeconds);
    w.Plain(r.statistics);
    w.Plain(r.play);
    w.Plain(static_cast<std::uint64_t>(r.warnings.size()));
    for (const MatchDayWarning& warning : r.warnings) {
        w.Text(warning.message);
        w.Plain(warning.count);
    }
    return std::move(w.bytes);
}

std::optional<MatchDayReport> DecodeMatchReport(std::string_view bytes) {
    Reader in(bytes);
    MatchDayReport r;
    std::uint64_t count = 0;
    bool ok = in.Plain(r.seed) && in.Plain(r.choices) && in.Text(r.awayName) && in.Text(r.awayShortName) &&
              in.Text(r.homeName) && in.Text(r.homeShortName) && in.Plain(r.awayGoals) && in.Plain(r.homeGoals) &&
              in.Count(count, sizeof(int));
    for (std::uint64_t i = 0; ok && i < count; ++i) {
        MatchDayEvent& e = r.events.emplace_back();
        ok = in.Plain(e.kind) && in.Plain(e.half) && in.Plain(e.extraTime) && in.Plain(e.minutes) &&
             in.Plain(e.seconds) && in.Text(e.team) && in.Text(e.text) && in.Text(e.note);
    }
    ok = ok && in.Plain(r.end) && in.Text(r.result) && in.Plain(r.frames) && in.Plain(r.simulatedSeconds) &&
         in.Plain(r.inPlaySeconds) && in.Plain(r.outOfPlaySeconds) && in.Plain(r.statistics) && in.Plain(r.play) && in.Count(count, sizeof(std::uint64_t));
    for (std::uint64_t i = 0; ok && i < count; ++i) {
        MatchDayWarning& warning = r.warnings.emplace_back();
        ok = in.Text(warning.message) && in.Plain(warning.count);
    }
    if (!ok || !in.AtEnd()) return std::nullopt;
    return r;
}

} // namespace app
