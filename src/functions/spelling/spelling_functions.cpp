// The language functions of spell checking: whether a word is spelled right, its suggestions, a word ignored,
// whether spell checking is available, the misspelled words of a text. Each asks first for the calling object's
// spell checker; without one the function fails with error 10440 and answers as if every word were right.
#include <stdint.h>

#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"

namespace {

using ox::fn::Fonction;

// The modes of ignoring a word: for the application, or into the speller's own dictionary.
constexpr int32_t kIgnorePourApplication = 0;
constexpr int32_t kAjouteAuDictionnaire = 1;

// The calling object's spell checker, made on first use; false, with error 10440, when spell checking is not
// available.
bool bVerifieCorrecteur(CObjetComposante& appelant) {
  // TODO(dialogs): the calling object keeps the spell checker that it makes on first use, without a client, and
  // the checker answers whether it is available; until the spell checker exists it never is.
  SignaleErreur(appelant, ox::kErrorSpellingUnavailable);
  return false;
}

// 416: true unless the word is misspelled; every word counts as right without a checker.
bool bMotCorrect(CObjetComposante& appelant, const wchar_t* /*pszMot*/) {
  bVerifieCorrecteur(appelant);
  return true;
}

// 417: the word's suggestions, one a line; none without a checker.
void sSuggestionsOrthographe(CObjetComposante& appelant, CChaineVM& /*sResultat*/, const wchar_t* /*pszMot*/) {
  bVerifieCorrecteur(appelant);
}

// 418: the word is ignored for the application, or (mode 1) added to the speller's dictionary.
void IgnoreMotOrthographe(CObjetComposante& appelant, const wchar_t* /*pszMot*/, int32_t nMode) {
  if (!bVerifieCorrecteur(appelant)) return;
  if (nMode != kIgnorePourApplication && nMode != kAjouteAuDictionnaire)
    SignaleErreur(appelant, ox::kErrorInvalidValue, nMode);
}

void IgnoreMotApplication(CObjetComposante& appelant, const wchar_t* pszMot) {
  IgnoreMotOrthographe(appelant, pszMot, kIgnorePourApplication);
}

// 424: whether spell checking is available.
bool bOrthographeDisponible(CObjetComposante& appelant) { return bVerifieCorrecteur(appelant); }

// 563: the misspelled words of the text, one a line; none without a checker.
void sMotsIncorrects(CObjetComposante& appelant, CChaineVM& /*sResultat*/, const wchar_t* /*pszTexte*/) {
  bVerifieCorrecteur(appelant);
}

// ---- The table

using ox::fn::Syntaxe;
constexpr uint32_t kRien = ox::arg::kNone, kBooleen = ox::arg::kBoolean, kEntier = ox::arg::kInteger,
                   kTexteValeur = ox::arg::kTextValue, kChaine = ox::arg::kString82;

constexpr DescSyntaxe k416[] = {Syntaxe<Fonction::kSpellingWordCorrect, bMotCorrect, kBooleen, kTexteValeur>()};
constexpr DescSyntaxe k417[] = {
    Syntaxe<Fonction::kSpellingSuggestions, sSuggestionsOrthographe, kChaine, kTexteValeur>()};
constexpr DescSyntaxe k418[] = {
    Syntaxe<Fonction::kSpellingIgnoreWord, IgnoreMotApplication, kRien, kTexteValeur>(),
    Syntaxe<Fonction::kSpellingIgnoreWord, IgnoreMotOrthographe, kRien, kTexteValeur, kEntier>()};
constexpr DescSyntaxe k424[] = {Syntaxe<Fonction::kSpellingAvailable, bOrthographeDisponible, kBooleen>()};
constexpr DescSyntaxe k563[] = {Syntaxe<Fonction::kSpellingMistakes, sMotsIncorrects, kChaine, kTexteValeur>()};
// TODO(dialogs): the spell checker's options: option 0 its on/off switch (applied to the open windows when on),
// option 1 its language, read from language codes and given to every edit of the running window; error 10042 for
// another option; once the office suite's spell checker is connected.
using ox::fn::SyntaxeNonDisponible;
constexpr uint32_t kValeur = ox::arg::kTypedValue;
constexpr DescSyntaxe k324[] = {SyntaxeNonDisponible<Fonction::kSpellingOption, kRien, kEntier, kValeur>(),
                                SyntaxeNonDisponible<Fonction::kSpellingOption, kValeur, kEntier>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kSpellingWordCorrect, k416), ox::fn::Ligne(Fonction::kSpellingSuggestions, k417),
    ox::fn::Ligne(Fonction::kSpellingIgnoreWord, k418),  ox::fn::Ligne(Fonction::kSpellingAvailable, k424),
    ox::fn::Ligne(Fonction::kSpellingMistakes, k563),    ox::fn::Ligne(Fonction::kSpellingOption, k324),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleOrthographe = {"spell checking", kLignes};
}  // namespace ox::fn
