#pragma once
#include <array>
#include <chrono>
#include <ctime>
#include <string>

// The record of the last ten results in the preference store: slots "Mac0_2" to "Mac9_2" written in
// turn as a ring, "MacSayisi_2" the next slot to write, so the eleventh match overwrites the oldest.
// An entry is the result line, three blanks and the local date and time the match was recorded.
namespace ResultsRecord {

inline constexpr int SlotCount = 10;

// "Mac3_2".
std::string EntryKey(int slot);
// "yyyy-MM-dd hh:mm:ss tt": a 12-hour clock with "AM" or "PM" ("2024-01-01 12:05:09 AM" is five
// past midnight).
std::string FormatDate(const std::tm& localTime);
// The moment in the machine's local time, formatted as above.
std::string FormatLocalDate(std::chrono::system_clock::time_point moment);

// The ten entries in slot order; a slot never written reads "".
std::array<std::string, SlotCount> Entries();

// Writes `resultLine` + "   " + `date` into the next slot and moves the next slot on, from 9 back to
// 0. A next slot outside 0 to 9 (written by something else) writes nothing and stays as it is.
// Whether an entry was written.
bool Write(const std::string& resultLine, const std::string& date);

// The record as the scores text shows it: the ten entries in slot order with a blank line between.
std::string RecordText();

} // namespace ResultsRecord
