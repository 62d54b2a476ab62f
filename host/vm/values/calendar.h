// Dates, times, date-times and durations as the host's values hold them, and their text forms.
// - A date (code 24, and 128 in 8 bits) is the text "AAAAMMJJ"; it is computed as a day number.
// - A time (code 25, and 129) is the text "HHMMSSLLL" (milliseconds last).
// - A date-time (code 26) is a signed 64-bit count of milliseconds since 0001-01-01 00:00:00.000; its text form is
//   "AAAAMMJJHHMMSSLLL".
// - A duration (code 27) is a signed 64-bit count of milliseconds; its text form is the hours (at least two digits)
//   followed by "MMSSLLL", with a leading '-' when negative.
// The calendar is the Gregorian one extended backwards, years 1 to 9999.
#ifndef OX220VM_VALUES_CALENDAR_H
#define OX220VM_VALUES_CALENDAR_H

#include <stdint.h>

#include <string>

namespace ox::host {

inline constexpr int64_t kMillisecondsPerDay = 86400000;

// Day 0 is 0001-01-01.
int64_t DayNumber(int year, int month, int day);
void CivilDate(int64_t dayNumber, int& year, int& month, int& day);
bool IsValidDate(int year, int month, int day);
bool IsDayInRange(int64_t dayNumber);  // years 1 to 9999

// Text forms; each parser takes the whole text and answers false for anything else.
bool ParseDateText(const std::wstring& text, int64_t& dayNumber);  // "AAAAMMJJ"
std::wstring DateText(int64_t dayNumber);
bool ParseTimeText(const std::wstring& text, int64_t& millisecondOfDay);  // "HHMM", "HHMMSS" or "HHMMSSLLL"
std::wstring TimeText(int64_t millisecondOfDay);
// "AAAAMMJJ" followed by nothing, "HHMM", "HHMMSS" or "HHMMSSLLL".
bool ParseDateTimeText(const std::wstring& text, int64_t& milliseconds);
std::wstring DateTimeText(int64_t milliseconds);
bool ParseDurationText(const std::wstring& text, int64_t& milliseconds);
std::wstring DurationText(int64_t milliseconds);

}  // namespace ox::host

#endif  // OX220VM_VALUES_CALENDAR_H
