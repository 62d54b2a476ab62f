// Helpers shared by the mask tests: strings in and out of masks, a fixed clock, and an EDIT window whose keys go
// through a mask as the edit control will send them.
#pragma once

#include <windows.h>

#include <string>

#include "core/strings/wide_string.h"
#include "core/system/clock.h"
#include "masks/mask.h"

namespace ox::test {

inline std::wstring Text(const CChaine& s) { return s.pszOuVide(); }

// A clock stopped at one local time; the universal time is the same (the tests run in UTC).
class FixedClock : public ox::Clock {
 public:
  explicit FixedClock(SYSTEMTIME now) : now_(now) {}
  SYSTEMTIME LocalTime() const override { return now_; }
  SYSTEMTIME UniversalTime() const override { return now_; }
  uint64_t TickCount() const override { return 0; }
  void Set(SYSTEMTIME now) { now_ = now; }

 private:
  SYSTEMTIME now_;
};

inline SYSTEMTIME At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  SYSTEMTIME t{};
  t.wYear = static_cast<WORD>(year);
  t.wMonth = static_cast<WORD>(month);
  t.wDay = static_cast<WORD>(day);
  t.wHour = static_cast<WORD>(hour);
  t.wMinute = static_cast<WORD>(minute);
  t.wSecond = static_cast<WORD>(second);
  return t;
}

// Sets a value of the user's "intl" settings for one test, and puts the previous one back; the regional values
// that the masks cached are forgotten at both ends.
class IntlValue {
 public:
  IntlValue(const wchar_t* key, const wchar_t* value);
  ~IntlValue();
  IntlValue(const IntlValue&) = delete;
  IntlValue& operator=(const IntlValue&) = delete;
  void Set(const wchar_t* value);

 private:
  const wchar_t* key_;
  bool had_ = false;
  std::wstring previous_;
};

// A plain EDIT window whose typed characters, Delete and Backspace go through a mask, the way the edit control
// drives its mask: the mask may change the character, the text and the selection.
class MaskedEdit {
 public:
  explicit MaskedEdit(CMasque& mask, const wchar_t* initial = L"");
  ~MaskedEdit();
  MaskedEdit(const MaskedEdit&) = delete;
  MaskedEdit& operator=(const MaskedEdit&) = delete;

  void Type(std::wstring_view keys);
  void Backspace() { Key(VK_BACK); }
  void Delete() { Key(VK_DELETE); }
  void Select(int start, int end) { SendMessageW(edit_, EM_SETSEL, start, end); }
  std::wstring Text() const;
  std::pair<int, int> Selection() const;

 private:
  void Key(UINT key);
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  CMasque& mask_;
  HWND edit_ = nullptr;
  WNDPROC previous_ = nullptr;
};

}  // namespace ox::test
