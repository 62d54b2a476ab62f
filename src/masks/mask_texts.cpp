#include "masks/mask_texts.h"

#include "core/strings/wide_string.h"
#include "core/text/host_texts.h"

namespace ox {
namespace {

TextLoader gLoader = nullptr;

struct OwnText {
  int32_t identifier;
  const wchar_t* text;
};

// Phrases of relative dates, one per line, in the order of their indexes: past from two years down to seconds,
// now, future from seconds up to two years, and today for a date without time. "R" tokens are the counts.
constexpr const wchar_t* kRelativePhrases =
    L"RAA years ago\n"
    L"a year ago\n"
    L"RMM months ago\n"
    L"a month ago\n"
    L"RWW weeks ago\n"
    L"a week ago\n"
    L"RJJ days ago\n"
    L"yesterday\n"
    L"RHH hour(s) ago\n"
    L"Rmm minute(s) ago\n"
    L"RSS second(s) ago\n"
    L"now\n"
    L"in RSS second(s)\n"
    L"in Rmm minute(s)\n"
    L"in RHH hour(s)\n"
    L"tomorrow\n"
    L"in RJJ days\n"
    L"in a week\n"
    L"in RWW weeks\n"
    L"in a month\n"
    L"in RMM months\n"
    L"in a year\n"
    L"in RAA years\n"
    L"today";

constexpr OwnText kOwnTexts[] = {
    {28192, L"January"},
    {28193, L"February"},
    {28194, L"March"},
    {28195, L"April"},
    {28196, L"May"},
    {28197, L"June"},
    {28198, L"July"},
    {28199, L"August"},
    {28200, L"September"},
    {28201, L"October"},
    {28202, L"November"},
    {28203, L"December"},
    {28204, L"Monday"},
    {28205, L"Tuesday"},
    {28206, L"Wednesday"},
    {28207, L"Thursday"},
    {28208, L"Friday"},
    {28209, L"Saturday"},
    {28210, L"Sunday"},
    {kTextePhrasesRelatives, kRelativePhrases},
    {kTexteUnitesDisque, L"byte(s);KB;MB;GB;TB;PB"},
};

}  // namespace

void SetChargeurTextesMasques(TextLoader loader) { gLoader = loader; }

std::wstring TexteMasque(int32_t identifier) {
  std::wstring text;
  if (gLoader && gLoader(identifier, text) && !text.empty()) return text;
  CChaine hostText;
  if (bChargeTexteRappel(static_cast<uint32_t>(identifier), hostText) && !hostText.bVide()) return hostText.pszOuVide();
  for (const OwnText& t : kOwnTexts)
    if (t.identifier == identifier) return t.text;
  return {};
}

}  // namespace ox
