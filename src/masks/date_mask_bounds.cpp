// The year bounds of a date mask, given as two typed values.
#include "bridge/values/value.h"
#include "masks/date_mask.h"

namespace {

// The year of a value written as a stored date, or -1 when it holds none.
int32_t YearOf(CMasqueDate& mask, const CValeur& value) {
  if (value.nCode() == 0) return -1;
  // Reading the text may convert the value: a copy is read.
  CValeur copy(value);
  const wchar_t* text = nullptr;
  copy.pGetTampon(&text, nullptr);
  SYSTEMTIME date;
  mask.bLitDate(ox::Vue(text), L"AAAAMMJJ", date, 0);
  return date.wYear == ox::kNonDonne ? -1 : date.wYear;
}

}  // namespace

void CMasqueDate::SetBornes(const CValeur& minimum, const CValeur& maximum) {
  if (const int32_t year = YearOf(*this, minimum); year >= 0) m_nAnneeMin = year;
  if (const int32_t year = YearOf(*this, maximum); year >= 0) m_nAnneeMax = year;
}
