// A text folded to lower case, as the table's filter operators and its search index compare texts ignoring case.
#ifndef CONTROLS_TABLE_TABLE_TABLE_TEXT_FOLD_H_
#define CONTROLS_TABLE_TABLE_TABLE_TEXT_FOLD_H_

#include <windows.h>

#include <string>

namespace ox {
inline std::wstring sTextePlie(const wchar_t* psz) {
  std::wstring s(psz ? psz : L"");
  if (!s.empty()) CharLowerBuffW(s.data(), static_cast<DWORD>(s.size()));
  return s;
}
}  // namespace ox

#endif  // CONTROLS_TABLE_TABLE_TABLE_TEXT_FOLD_H_
