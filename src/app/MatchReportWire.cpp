#include "app/MatchReportWire.h"

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace app {
namespace {

// Each of the two ends offers the same operations on a field, and answers whether it went well, so
// one list of the report's fields (Fields below) serves both and a short reading stops at once.
class Writer {
public:
    template <typename T>
    bool Plain(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        return true;
    }
    bool Text(const std::string& text) {
        Plain(static_cast<std::uint64_t>(text.size()));
        bytes += text;
        return true;
    }
    // The items' count, then each item's fields.
    template <typename Item, typename ItemFields>
    bool List(const std::vector<Item>& items, std::size_t, ItemFields&& fields) {
        Plain(static_cast<std::uint64_t>(items.size()));
        for (const Item& item : items) fields(item);
        return true;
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
    // A count no larger than the bytes left could hold (items of at least `smallestItem` bytes), so
    // damaged bytes cannot ask for a huge list.
    template <typename Item, typename ItemFields>
    bool List(std::vector<Item>& items, std::size_t smallestItem, ItemFields&& fields) {
        std::uint64_t count = 0;
        if (!Plain(count) || count > _rest.size() / smallestItem) return false;
        for (std::uint64_t i = 0; i < count; ++i)
            if (!fields(items.emplace_back())) return false;
        return true;
    }
    bool AtEnd() const { return _rest.empty(); }

private:
    std::string_view _rest;
};

// The report's fields in their order on the wire.
template <typename Wire, typename Report>
bool Fields(Wire& wire, Report& r) {
    const auto event = [&wire](auto& e) {
        return wire.Plain(e.kind) && wire.Plain(e.half) && wire.Plain(e.extraTime) && wire.Plain(e.minutes) &&
               wire.Plain(e.seconds) && wire.Text(e.team) && wire.Text(e.text) && wire.Text(e.note);
    };
    const auto warning = [&wire](auto& w) { return wire.Text(w.message) && wire.Plain(w.count); };
    return wire.Plain(r.seed) && wire.Plain(r.choices) && wire.Text(r.awayName) && wire.Text(r.awayShortName) &&
           wire.Text(r.homeName) && wire.Text(r.homeShortName) && wire.Plain(r.awayGoals) && wire.Plain(r.homeGoals) &&
           wire.List(r.events, sizeof(int), event) && wire.Plain(r.end) && wire.Text(r.result) &&
           wire.Plain(r.frames) && wire.Plain(r.simulatedSeconds) && wire.Plain(r.inPlaySeconds) &&
           wire.Plain(r.outOfPlaySeconds) && wire.Plain(r.statistics) && wire.Plain(r.play) &&
           wire.List(r.warnings, sizeof(std::uint64_t), warning);
}

} // namespace

std::string EncodeMatchReport(const MatchDayReport& report) {
    Writer out;
    Fields(out, report);
    return std::move(out.bytes);
}

std::optional<MatchDayReport> DecodeMatchReport(std::string_view bytes) {
    Reader in(bytes);
    MatchDayReport report;
    if (!Fields(in, report) || !in.AtEnd()) return std::nullopt;
    return report;
}

} // namespace app
