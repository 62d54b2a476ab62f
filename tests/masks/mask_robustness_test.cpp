// Texts that no user would type, and keys in every state of the field: every mask answers without reading or
// writing outside its texts (the debug build traps any such access).
#include <gtest/gtest.h>

#include <random>

#include "mask_test_support.h"
#include "masks/date_mask.h"
#include "masks/duration_mask.h"
#include "masks/numeric_mask.h"
#include "masks/relative_duration_mask.h"
#include "masks/text_mask.h"

namespace {

// The length runs from 0 to most inclusive. The last element of the alphabet is its terminating
// null, left out of the draw because a null inside the text would cut it short for c_str.
std::wstring RandomText(std::mt19937& random, size_t most) {
  static constexpr wchar_t kAlphabet[] = L"0123456789_/:- .,+()$%;[]JMAHSCjmahsXxFf\u00e9\u0142\\?";
  std::wstring text(random() % (most + 1), L' ');
  for (wchar_t& c : text) c = kAlphabet[random() % (std::size(kAlphabet) - 1)];
  return text;
}

TEST(MaskRobustnessTest, GarbageTextsAndKeys) {
  // A fixed seed gives the same texts on every run, so a failure can be reproduced.
  std::mt19937 random(99);
  std::vector<std::unique_ptr<CMasque>> masks;
  masks.emplace_back(new CMasqueDate(L"JJ/MM/AAAA", true));
  masks.emplace_back(new CMasqueDate(L"JJJJ J MMMM AA HH:mm AM", true, L"AAAAMMJJHHmmSS"));
  masks.emplace_back(new CMasqueDate(L"H:MM:SS:CCC AP", false));
  masks.emplace_back(new CMasqueDureeRelative(L"UseDateRelativeDurationMask", L"AAAAMMJJHHmmSS"));
  masks.emplace_back(new CMasqueDuree(ox::kMasqueDureeDefaut));
  // A lone backslash is an escape with no character after it, which tempts a parser to read past
  // the end.
  masks.emplace_back(new CMasqueDuree(L"\\"));
  masks.emplace_back(new CMasqueNumerique(L"-999 999,99;[Rouge](999);0;none"));
  masks.emplace_back(new CMasqueNumerique(L"$$ 0.00 %% $ (9) --"));
  masks.emplace_back(new CMasqueNumerique(L"DiskSize"));
  masks.emplace_back(new CMasqueHexa(L"0xFFFF", nullptr));
  masks.emplace_back(new CMasqueExpression(L"LL-99/a?C"));
  for (int kind : {21, 22, 25, 30, 44, 60, 61, 76, 77}) masks.emplace_back(pclCreeMasqueTexte(kind));
  for (auto& mask : masks) {
    // No result is checked in this loop: the test passes when no call traps or crashes.
    for (int i = 0; i < 400; ++i) {
      const std::wstring text = RandomText(random, 24);
      CChaine out;
      mask->bFormateAffichage(text.c_str(), out, nullptr);
      mask->FormateEdition(text.c_str(), out);
      mask->FormateSortie(text.c_str(), out);
      mask->bEstValide(text.c_str());
      mask->bAccepteTexte(text.c_str());
      mask->bFiltreTexte(text.c_str(), out, 0, 0);
      CChaine field;
      field.Affecte(text.c_str());
      const int32_t length = static_cast<int32_t>(text.size());
      int32_t start = length ? static_cast<int32_t>(random() % (length + 1)) : 0;
      // Keeps the selection ordered and inside the text: with length 10 and start 7, end falls
      // between 7 and 10. At the end of the text nothing is added.
      int32_t end = start + (length > start ? static_cast<int32_t>(random() % (length - start + 1)) : 0);
      int32_t handled = 0;
      // The random text may be empty, in which case this reads its terminating null and the next
      // line puts a digit in its place.
      wchar_t key = RandomText(random, 1).c_str()[0];
      if (!key) key = L'5';
      mask->bTraiteCaractere(key, start, end, field, handled);
      // The key may have shortened the field, so both positions are brought back inside it, still
      // in order, before the deletion uses them.
      start = std::min(start, field.nLongueur());
      end = std::min(std::max(end, start), field.nLongueur());
      if (mask->bGereSuppression()) mask->bSupprime(random() % 2 == 0, start, end, field);
      if (CMasqueDate* date = mask->pclGetMasqueDate()) date->sFormate(text.c_str(), out, random() % 2);
    }
  }
  // Typed durations are read by a method called on the duration mask itself, so it gets its own
  // loop with longer texts.
  CMasqueDuree duration(ox::kMasqueDureeDefaut);
  for (int i = 0; i < 400; ++i) {
    CChaine out;
    duration.sLitSaisie(RandomText(random, 30).c_str(), out);
  }
}

}  // namespace
