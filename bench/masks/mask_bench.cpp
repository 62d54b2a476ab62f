// Masks format every visible cell of a table: a numeric and a date mask against the system's own formatters,
// on the same values; the reference is the system's time for the same work. As in a table,
// each value has its own cell text, formatted again at each repaint; the system writes into a buffer.
#include <windows.h>

#include "masks/date_mask.h"
#include "masks/numeric_mask.h"
#include "support/bench.h"

namespace {

constexpr const wchar_t* kNumbers[] = {L"1234.5", L"-98765.43", L"0.07", L"123456789.99", L"42"};
constexpr const wchar_t* kDates[] = {L"20240305", L"19991231", L"20000229", L"21230714", L"18500101"};

// The same digits, grouping and decimals as the mask "-999 999 999,99".
NUMBERFMTW NumberFormat() {
  static wchar_t decimal[] = L",", thousands[] = L" ";
  return NUMBERFMTW{2, 1, 3, decimal, thousands, 1};
}

void MaskNumber(ox::bench::State& state) {
  CMasqueNumerique mask(L"-999 999 999,99");
  CChaine cells[5];
  for (int i = 0; state.Next(); ++i) {
    mask.bFormateAffichage(kNumbers[i % 5], cells[i % 5], nullptr);
    ox::bench::KeepAlive(cells[i % 5].psz());
  }
}

void NumberReference(ox::bench::State& state) {
  const NUMBERFMTW format = NumberFormat();
  wchar_t out[64];
  for (int i = 0; state.Next(); ++i) {
    GetNumberFormatW(LOCALE_USER_DEFAULT, 0, kNumbers[i % 5], &format, out, 64);
    ox::bench::KeepAlive(out[0]);
  }
}

void MaskDate(ox::bench::State& state) {
  CMasqueDate mask(L"JJ/MM/AAAA", true);
  CChaine cells[5];
  for (int i = 0; state.Next(); ++i) {
    mask.bFormateAffichage(kDates[i % 5], cells[i % 5], nullptr);
    ox::bench::KeepAlive(cells[i % 5].psz());
  }
}

// The system's formatter is given the date already split, which the mask has to read from its text first.
void DateReference(ox::bench::State& state) {
  SYSTEMTIME dates[5] = {};
  for (int i = 0; i < 5; ++i) {
    const wchar_t* d = kDates[i];
    dates[i].wYear = static_cast<WORD>((d[0] - L'0') * 1000 + (d[1] - L'0') * 100 + (d[2] - L'0') * 10 + (d[3] - L'0'));
    dates[i].wMonth = static_cast<WORD>((d[4] - L'0') * 10 + (d[5] - L'0'));
    dates[i].wDay = static_cast<WORD>((d[6] - L'0') * 10 + (d[7] - L'0'));
  }
  wchar_t out[64];
  for (int i = 0; state.Next(); ++i) {
    GetDateFormatW(LOCALE_USER_DEFAULT, 0, &dates[i % 5], L"dd/MM/yyyy", out, 64);
    ox::bench::KeepAlive(out[0]);
  }
}

[[maybe_unused]] const bool kRegistered = ox::bench::CompareTimes("mask-number", MaskNumber, NumberReference) &&
                                          ox::bench::CompareTimes("mask-date", MaskDate, DateReference);

}  // namespace
