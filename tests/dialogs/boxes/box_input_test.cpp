// The input field's names and the masks it takes from the language's mask settings.
#include <gtest/gtest.h>

#include "bridge/values/value.h"
#include "controls/edit/edit/edit.h"
#include "dialogs/boxes/box_input.h"

namespace {

TEST(BoxInput, TheFieldIsNamedAfterBothWordsOfTheMessage) {
  CChaine a, b, again;
  NomChampSaisieBoite(0x0000001200ABCDEFLL, a);
  // Differs from the first message in its upper 32 bits only, so a name built from the lower half
  // alone would make the two fields clash.
  NomChampSaisieBoite(0x0000001300ABCDEFLL, b);
  NomChampSaisieBoite(0x0000001200ABCDEFLL, again);
  EXPECT_STREQ(a.pszOuVide(), L"OXINPUTBOX_INPUT_00000012_00abcdef");
  EXPECT_STREQ(again.pszOuVide(), a.pszOuVide());
  EXPECT_STRNE(b.pszOuVide(), a.pszOuVide());
}

TEST(BoxInput, MasksFollowTheKindAndTheVariablesType) {
  ReglagesMasquesSaisie reglages;
  reglages.sNumerique.Affecte(L"9 999,99");
  reglages.sDate.Affecte(L"JJ/MM/AAAA");
  reglages.sHeure.Affecte(L"HH:MM");
  reglages.sMonetaire.Affecte(L"9 999,99 $");
  struct Case {
    const wchar_t* numeric;  // null: the settings' own
    int32_t kind;
    uint8_t type;
    const wchar_t* mask;
    const wchar_t* returned;
  };
  // Types 8, 4 and 14 lose the decimals of a numeric mask and type 12 keeps them. Only type 0x1A,
  // a date with a time, fills the returned mask: the field shows no seconds, yet the value comes
  // back with them. Its minutes are a lower-case mm, since MM already stands for the month there.
  const Case cases[] = {
      {nullptr, ox::kEditNumeric, 8, L"9 999", L""},        // an integer loses its decimals
      {nullptr, ox::kEditNumeric, 12, L"9 999,99", L""},    // a real keeps them
      {L"9 999,99-", ox::kEditNumeric, 4, L"9 999-", L""},  // the sign after the decimals stays
      {L"9,9;9,9)", ox::kEditNumeric, 14, L"9;9)", L""},    // every decimal part goes, each mark comes back
      {nullptr, ox::kEditDate, 0x18, L"JJ/MM/AAAA", L""},
      {nullptr, ox::kEditDate, 0x1A, L"JJ/MM/AAAA HH:mm", L"AAAAMMJJHHmmSS"},
      {nullptr, ox::kEditTime, 0x19, L"HH:MM", L""},
      {nullptr, ox::kEditCurrency, 10, L"9 999,99 $", L""},
      {nullptr, ox::kEditText, 110, L"", L""},
  };
  for (const Case& c : cases) {
    // Works on a copy, so that a case with its own numeric mask does not change the settings for
    // the cases after it.
    ReglagesMasquesSaisie r = reglages;
    if (c.numeric) r.sNumerique.Affecte(c.numeric);
    CChaine mask, returned;
    MasqueSaisieReglages(r, c.kind, c.type, mask, returned);
    // pszOuVide lets an empty mask be compared as L"", which the text case expects.
    EXPECT_STREQ(mask.pszOuVide(), c.mask) << c.kind << " " << int(c.type);
    EXPECT_STREQ(returned.pszOuVide(), c.returned);
  }
}

TEST(BoxInput, OnlySimpleVariablesAreAccepted) {
  CValeur texte(L"abc");
  CValeur entier(12);
  // A value that was given no content is refused just as a null pointer is.
  CValeur vide;
  EXPECT_TRUE(bTypeSaisieAccepte(&texte));
  EXPECT_TRUE(bTypeSaisieAccepte(&entier));
  EXPECT_FALSE(bTypeSaisieAccepte(&vide));
  EXPECT_FALSE(bTypeSaisieAccepte(nullptr));
}

}  // namespace
