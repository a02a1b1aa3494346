/*
 * Keeps match results in the preference store as a ring of numbered slots. Write puts a line in
 * the slot the counter names and moves the counter on; Entries reads the slots back and RecordText
 * joins them. They come out in slot order, so once the ring has wrapped the newest result may
 * stand above older ones.
 */
#include "national/ResultsRecord.h"

#include <cstdio>

#include "engine/prefs/PlayerPrefs.h"
#include "national/NationalKeys.h"

namespace ResultsRecord {

std::string EntryKey(int slot) { return "Mac" + std::to_string(slot) + "_2"; }

std::string FormatDate(const std::tm& localTime) {
    // Hours 0 and 12 both show as 12, and 13 as 01; the designator tells midnight from noon.
    const int hour12 = localTime.tm_hour % 12 == 0 ? 12 : localTime.tm_hour % 12;
    const char* designator = localTime.tm_hour < 12 ? "AM" : "PM";
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d %s", localTime.tm_year + 1900,
                  localTime.tm_mon + 1, localTime.tm_mday, hour12, localTime.tm_min, localTime.tm_sec, designator);
    return text;
}

std::string FormatLocalDate(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    return FormatDate(local);
}

std::array<std::string, SlotCount> Entries() {
    std::array<std::string, SlotCount> entries;
    for (int slot = 0; slot < SlotCount; ++slot)
        entries[static_cast<std::size_t>(slot)] = engine::PlayerPrefs::GetString(EntryKey(slot));
    return entries;
}

bool Write(const std::string& resultLine, const std::string& date) {
    const int slot = engine::PlayerPrefs::GetInt(NationalKeys::MacSayisi);
    // A counter out of range writes nothing and stays as it is.
    if (slot < 0 || slot >= SlotCount) return false;
    engine::PlayerPrefs::SetString(EntryKey(slot), resultLine + "   " + date);
    // After slot 9 comes slot 0, so the oldest result is overwritten next.
    engine::PlayerPrefs::SetInt(NationalKeys::MacSayisi, slot == SlotCount - 1 ? 0 : slot + 1);
    return true;
}

std::string RecordText() {
    std::string text;
    const auto entries = Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) text += "\n\n";
        text += entries[i];
    }
    return text;
}

} // namespace ResultsRecord
