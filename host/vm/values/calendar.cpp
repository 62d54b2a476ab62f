/*
 * Converts between calendar dates, times of day, millisecond counts and their digit texts. Dates
 * go through one linear day number, with DayNumber and CivilDate as inverses, and a date-time is
 * that number times the day's milliseconds plus the time of day. The parsers cut fixed positions
 * out of the text, check ranges and write their result only on success, so a caller's variable
 * keeps its value after a refusal. The date and time formatters check no range. No state is kept
 * between calls.
 */
#include "values/calendar.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

namespace ox::host {
namespace {

constexpr int kDaysPer400Years = 146097;

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Reads `count` decimal digits at `position`; false when one is not a digit.
bool Digits(const std::wstring& text, size_t position, size_t count, int64_t& value) {
  value = 0;
  for (size_t i = position; i < position + count; ++i) {
    // The bound is tested before the character is read, so a text that is too short is refused
    // like a wrong character. Only ASCII digits count; `value` may then hold a partial number.
    if (i >= text.size() || text[i] < L'0' || text[i] > L'9') return false;
    value = value * 10 + (text[i] - L'0');
  }
  return true;
}

// Every argument is widened to long long to match the %lld conversions; surplus zeros are ignored
// by snprintf.
std::wstring Format(const char* format, long long a, long long b = 0, long long c = 0, long long d = 0) {
  char buffer[64];
  snprintf(buffer, sizeof buffer, format, a, b, c, d);
  return std::wstring(buffer, buffer + strlen(buffer));
}

}  // namespace

// The month has to be tested before DaysInMonth, which indexes its table with month - 1.
bool IsValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

int64_t DayNumber(int year, int month, int day) {
  // Count in a year that starts in March, so that the leap day falls at its end.
  const int64_t y = month <= 2 ? year - 1 : year;
  const int64_t m = month <= 2 ? month + 9 : month - 3;
  const int64_t era = y / 400;  // years are positive here
  const int64_t yearOfEra = y - era * 400;
  // (153 * m + 2) / 5 gives the days before month m counted from March: 0, 31, 61, 92 for March to
  // June. For 0001-01-01, y is 0 and m is 10, so dayOfYear is 306 and the result 0.
  const int64_t dayOfYear = (153 * m + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 0000-03-01 is day 0 of the count; 0001-01-01 comes 306 days later.
  return era * kDaysPer400Years + dayOfEra - 306;
}

void CivilDate(int64_t dayNumber, int& year, int& month, int& day) {
  const int64_t z = dayNumber + 306;
  // Rounds the division down for negative counts too: z = -1 gives era -1, and dayOfEra stays
  // within 0 to 146096.
  const int64_t era = (z >= 0 ? z : z - kDaysPer400Years + 1) / kDaysPer400Years;
  const int64_t dayOfEra = z - era * kDaysPer400Years;
  // Takes out the leap days so that dividing by 365 gives the year: day 1460, the 29 February
  // closing the fourth year, becomes 1459 and stays in year 3.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t m = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * m + 2) / 5 + 1);
  month = static_cast<int>(m < 10 ? m + 3 : m - 9);
  // January and February belong to the next civil year, as the count's year starts in March.
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

bool IsDayInRange(int64_t dayNumber) { return dayNumber >= 0 && dayNumber <= DayNumber(9999, 12, 31); }

bool ParseDateText(const std::wstring& text, int64_t& dayNumber) {
  int64_t year, month, day;
  if (text.size() != 8 || !Digits(text, 0, 4, year) || !Digits(text, 4, 2, month) || !Digits(text, 6, 2, day)) {
    return false;
  }
  if (!IsValidDate(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day))) return false;
  dayNumber = DayNumber(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
  return true;
}

std::wstring DateText(int64_t dayNumber) {
  int year, month, day;
  CivilDate(dayNumber, year, month, day);
  return Format("%04lld%02lld%02lld", year, month, day);
}

bool ParseTimeText(const std::wstring& text, int64_t& millisecondOfDay) {
  if (text.size() != 4 && text.size() != 6 && text.size() != 9) return false;
  int64_t hours, minutes, seconds = 0, milliseconds = 0;
  if (!Digits(text, 0, 2, hours) || !Digits(text, 2, 2, minutes)) return false;
  if (text.size() >= 6 && !Digits(text, 4, 2, seconds)) return false;
  if (text.size() == 9 && !Digits(text, 6, 3, milliseconds)) return false;
  if (hours > 23 || minutes > 59 || seconds > 59) return false;
  // Missing seconds and milliseconds stay 0: "0930" gives (9 * 60 + 30) * 60 * 1000 = 34200000.
  millisecondOfDay = ((hours * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
  return true;
}

std::wstring TimeText(int64_t millisecondOfDay) {
  const int64_t seconds = millisecondOfDay / 1000;
  return Format("%02lld%02lld%02lld%03lld", seconds / 3600, seconds / 60 % 60, seconds % 60, millisecondOfDay % 1000);
}

bool ParseDateTimeText(const std::wstring& text, int64_t& milliseconds) {
  int64_t dayNumber;
  if (text.size() < 8 || !ParseDateText(text.substr(0, 8), dayNumber)) return false;
  int64_t timeOfDay = 0;
  if (text.size() > 8 && !ParseTimeText(text.substr(8), timeOfDay)) return false;
  milliseconds = dayNumber * kMillisecondsPerDay + timeOfDay;
  return true;
}

std::wstring DateTimeText(int64_t milliseconds) {
  // Rounds down, so that the remainder is a time of day even before day 0: -1 gives day -1 and
  // 86399999 ms, written "235959999".
  const int64_t day =
      milliseconds >= 0 ? milliseconds / kMillisecondsPerDay : (milliseconds + 1) / kMillisecondsPerDay - 1;
  return DateText(day) + TimeText(milliseconds - day * kMillisecondsPerDay);
}

bool ParseDurationText(const std::wstring& text, int64_t& milliseconds) {
  // The stored form: an optional sign, the days (every digit but the last nine), then two digits each of hours,
  // minutes and seconds and three of milliseconds; a shorter text stands for as many leading zeros as it lacks.
  const bool hasSign =
      !text.empty() && (text[0] == L'-' || text[0] == L'+' || text[0] == L'\xFF0B' || text[0] == L'\xFF0D');
  const bool negative = hasSign && (text[0] == L'-' || text[0] == L'\xFF0D');
  std::wstring digits = hasSign ? text.substr(1) : text;
  // At least one hour digit before "MMSSLLL", and no more days than a 64-bit count of milliseconds holds.
  if (digits.size() < 8 || digits.size() > 19) return false;
  // Pads up to one day digit and two hour digits: "10203004" becomes "0010203004", read as 0 days,
  // 01 hours, 02 minutes, 03 seconds and 004 milliseconds.
  if (digits.size() < 10) digits.insert(0, 10 - digits.size(), L'0');
  const size_t dayDigits = digits.size() - 9;
  int64_t days, hours, minutes, seconds, millis;
  if (!Digits(digits, 0, dayDigits, days) || !Digits(digits, dayDigits, 2, hours) ||
      !Digits(digits, dayDigits + 2, 2, minutes) || !Digits(digits, dayDigits + 4, 2, seconds) ||
      !Digits(digits, dayDigits + 6, 3, millis)) {
    return false;
  }
  if (minutes > 59 || seconds > 59 || days > INT64_MAX / kMillisecondsPerDay - 1) return false;
  const int64_t magnitude = days * kMillisecondsPerDay + ((hours * 60 + minutes) * 60 + seconds) * 1000 + millis;
  milliseconds = negative ? -magnitude : magnitude;
  return true;
}

std::wstring DurationText(int64_t milliseconds) {
  // The magnitude of the smallest count does not fit: work unsigned. Under a day the days are left out.
  const uint64_t magnitude = milliseconds < 0 ? 0 - static_cast<uint64_t>(milliseconds) : milliseconds;
  const uint64_t seconds = magnitude / 1000;
  const uint64_t days = seconds / 86400;
  char dayText[24] = "";
  if (days > 0) snprintf(dayText, sizeof dayText, "%llu", static_cast<unsigned long long>(days));
  char buffer[48];
  // 90061001 ms, for example, is one day and 01:01:01.001, written "1010101001"; the days take no
  // leading zeros, the other fields do.
  snprintf(buffer, sizeof buffer, "%s%s%02llu%02llu%02llu%03llu", milliseconds < 0 ? "-" : "", dayText,
           static_cast<unsigned long long>(seconds / 3600 % 24), static_cast<unsigned long long>(seconds / 60 % 60),
           static_cast<unsigned long long>(seconds % 60), static_cast<unsigned long long>(magnitude % 1000));
  return std::wstring(buffer, buffer + strlen(buffer));
}

}  // namespace ox::host
