// Text mask: matching through the mask's code page, display forms of digit pairs and telephone numbers, and the
// behaviours that some kinds add while the user types.
#include "masks/text_mask.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <vector>

#include "core/strings/digits.h"
#include "core/strings/text_compare.h"
#include "masks/text_patterns.h"

namespace {

using namespace ox;

// The string service's conversion that replaces accented letters by their base letters.
constexpr uint32_t kConversionAccents = 2;

std::wstring Digits(std::wstring_view t) {
  std::wstring out;
  for (wchar_t c : t)
    if (bChiffre(c)) out += c;
  return out;
}

std::wstring WithoutBlanks(std::wstring_view t) {
  std::wstring out;
  for (wchar_t c : t)
    if (c != L' ') out += c;
  return out;
}

std::wstring Upper(std::wstring text) {
  if (!text.empty()) CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

// In a layout, C stands for any digit, 0 for a digit that has to be zero, and other characters are
// separators. The three-digit prefixes are tested first because 047 also starts with 04: "0470"
// takes 0CCC CC CC CC while "0212" takes 0C CCC CC CC. The prefix is read from the text as it
// stands, separators included.
std::wstring_view TelephoneLayout(int32_t kind, std::wstring_view text) {
  switch (kind) {
    case kMaskTelephone:
      return L"0CC CCC CC CC";
    case kMaskTelephoneByPrefix:
      if (text.starts_with(L"047") || text.starts_with(L"048") || text.starts_with(L"049")) return L"0CCC CC CC CC";
      if (text.starts_with(L"02") || text.starts_with(L"03") || text.starts_with(L"04") || text.starts_with(L"09"))
        return L"0C CCC CC CC";
      return L"0CC CC CC CC";
    case kMaskTelephoneDashed:
      return L"CCC CCC-CCCC";
    default:
      return {};
  }
}

// Returns at least one part, so callers may read parts[0] and back() even for an empty text. A
// trailing dash opens an empty last part: "12-" gives "12" and "".
std::vector<std::wstring> Parts(std::wstring_view text) {
  std::vector<std::wstring> parts(1);
  for (wchar_t c : text) {
    if (c == L'-')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

}  // namespace

namespace ox {

// Expects the digits without their check digit: the rightmost is doubled, then every second one to
// its left, less 9 when the product exceeds 9. For "18", 8 gives 16 then 7, 1 stays, the sum is 8
// and the result 2. A character that is no digit counts as 0 but still holds its place.
int nChiffreLuhn(std::wstring_view chiffres) {
  int sum = 0;
  const size_t n = chiffres.size();
  for (size_t i = n; i-- > 0;) {
    int d = bChiffre(chiffres[i]) ? chiffres[i] - L'0' : 0;
    if ((i % 2) != (n % 2)) {
      d *= 2;
      if (d > 9) d -= 9;
    }
    sum += d;
  }
  // A sum ending in 0 gives 10 here, which the outer remainder brings back to 0.
  return (10 - sum % 10) % 10;
}

// Weights the first nine digits from 10 down to 2 and ignores what follows. "030640615" sums to
// 130, 130 % 11 is 9, and 11 - 9 gives '2'. The result is a character because the value 10 is
// written X.
wchar_t CleLivre10(std::wstring_view chiffres) {
  int sum = 0;
  for (size_t i = 0; i < chiffres.size() && i < 9; ++i)
    sum += (bChiffre(chiffres[i]) ? chiffres[i] - L'0' : 0) * (10 - static_cast<int>(i));
  const int c = 11 - sum % 11;
  if (c == 11) return L'0';
  if (c == 10) return L'X';
  return static_cast<wchar_t>(L'0' + c);
}

// Weights the first twelve digits alternately 1 and 3. "978030640615" sums to 93, which gives '7'.
wchar_t CleLivre13(std::wstring_view chiffres) {
  int sum = 0;
  for (size_t i = 0; i < chiffres.size() && i < 12; ++i)
    sum += (bChiffre(chiffres[i]) ? chiffres[i] - L'0' : 0) * (i % 2 ? 3 : 1);
  return static_cast<wchar_t>(L'0' + (10 - sum % 10) % 10);
}

}  // namespace ox

CMasqueTexte::CMasqueTexte() = default;

// An empty argument leaves its pattern uncompiled, a state that the other methods read as no
// constraint or no rewriting. A replacement is kept only along with its pattern.
CMasqueTexte::CMasqueTexte(const wchar_t* saisie, const wchar_t* edition, const wchar_t* remplacementEdition,
                           const wchar_t* complet, const wchar_t* affichage, const wchar_t* remplacementAffichage,
                           int32_t tailleMax, int32_t idMessage) {
  if (!Vue(saisie).empty()) nCompileTexte(m_motifSaisie, saisie);
  if (!Vue(edition).empty()) {
    nCompileTexte(m_motifEdition, edition);
    m_sRemplacementEdition.Affecte(remplacementEdition);
  }
  if (!Vue(complet).empty()) nCompileTexte(m_motifComplet, complet);
  if (!Vue(affichage).empty()) {
    nCompileTexte(m_motifAffichage, affichage);
    m_sRemplacementAffichage.Affecte(remplacementAffichage);
  }
  m_nTailleMax = tailleMax;
  m_nIdMessage = idMessage;
}

CMasqueTexte::~CMasqueTexte() = default;

void CMasqueTexte::SetMotifSaisie(std::wstring_view motif) { nCompileTexte(m_motifSaisie, motif); }

bool CMasqueTexte::bEstVide() {
  return !m_motifSaisie.bEstCompile() && !m_motifEdition.bEstCompile() && !m_motifComplet.bEstCompile() &&
         !m_motifAffichage.bEstCompile();
}

bool CMasqueTexte::bEstValide(const wchar_t* texte) {
  if (!m_motifSaisie.bEstCompile()) return true;
  const std::string text = TexteEnPageCode(Vue(texte), m_nPageCode);
  if (m_nType == kMaskAlphanumeric || m_nType == kMaskAlphanumericUpper) {
    // Signs that the character classes of letters and digits would take for digits on some systems.
    for (unsigned char b : text)
      if (b == 0xB2 || b == 0xB0 || b == 0xA3 || b == 0xA4 || b == 0xA7) return false;
  }
  return m_motifSaisie.bCorrespondTout(text.c_str());
}

bool CMasqueTexte::bAccepteTexte(const wchar_t* texte) {
  if (!m_motifComplet.bEstCompile()) return true;
  return bCorrespondToutTexte(m_motifComplet, Vue(texte), m_nPageCode);
}

// FormateSortie passes typed text through this same rewriting, so a change here touches the output
// form as well as the edit form.
void CMasqueTexte::FormateEdition(const wchar_t* valeur, CChaine& resultat) {
  if (!m_motifEdition.bEstCompile()) {
    resultat.Affecte(valeur);
    return;
  }
  Assigne(resultat, sRemplaceTout(m_motifEdition, Vue(valeur), Vue(m_sRemplacementEdition)));
}

// Pours the digits of the text into the layout, and gives the text back unchanged when they do not
// fit. With kMaskTelephone, "612345678" has nine digits for ten places, gets its leading zero back
// and becomes "061 234 56 78".
std::wstring CMasqueTexte::AffichageTelephone(std::wstring_view texte) {
  const std::wstring_view layout = TelephoneLayout(m_nType, texte);
  std::wstring digits = Digits(texte);
  size_t k = 0;
  for (wchar_t c : layout) k += c == L'C' || c == L'0';
  if (digits.size() + 1 == k) {
    // This layout has no place reserved for a zero, so the missing digit cannot be supplied.
    if (m_nType == kMaskTelephoneDashed) return std::wstring(texte);
    digits.insert(0, 1, L'0');
  }
  // Past this test there is one digit for each place, which keeps next within range in the loop
  // below.
  if (digits.size() != k) return std::wstring(texte);
  std::wstring out;
  size_t next = 0;
  for (wchar_t c : layout) {
    if (c == L'C')
      out += digits[next++];
    else if (c == L'0') {
      if (digits[next] != L'0') return std::wstring(texte);
      out += digits[next++];
    } else {
      out += c;
    }
  }
  return out;
}

bool CMasqueTexte::bFormateAffichage(const wchar_t* valeur, CChaine& resultat, CControleMasque*) {
  const std::wstring_view v = Vue(valeur);
  if (m_nType == kMaskDigitPairs) {
    bool pairs = v.size() >= 2 && v.size() <= 10;
    // Positions 2, 5 and 8 have to be dots and the others digits. A text already in that form is
    // kept as it is, even with an unfinished pair such as "12.3".
    for (size_t i = 0; pairs && i < v.size(); ++i) pairs = (i % 3 == 2) ? v[i] == L'.' : bChiffre(v[i]);
    if (pairs) {
      Assigne(resultat, v);
      return true;
    }
    const std::wstring digits = Digits(v);
    std::wstring out;
    size_t i = 0;
    // An odd count leaves the single digit in front: "12345" becomes "1.23.45".
    if (digits.size() % 2) out += digits[i++];
    for (; i < digits.size(); i += 2) {
      if (!out.empty()) out += L'.';
      out += digits.substr(i, 2);
    }
    Assigne(resultat, out);
    return true;
  }
  // The range test relies on the three telephone kinds having consecutive numbers, as does
  // bReformateTexte.
  if (m_nType >= kMaskTelephone && m_nType <= kMaskTelephoneDashed) {
    Assigne(resultat, AffichageTelephone(v));
    return true;
  }
  if (!m_motifAffichage.bEstCompile()) {
    Assigne(resultat, v);
    return true;
  }
  std::wstring out = sRemplaceTout(m_motifAffichage, v, Vue(m_sRemplacementAffichage));
  if (m_nType == kMaskGroupsOfFour) {
    while (!out.empty() && out.back() == L' ') out.pop_back();
    // Each pass takes one blank out of the first double, so a run of any length ends as a single
    // blank.
    for (size_t at = out.find(L"  "); at != std::wstring::npos; at = out.find(L"  ")) out.erase(at, 1);
  }
  Assigne(resultat, out);
  return true;
}

int CMasqueTexte::nVerifieTelephone(std::wstring_view t, wchar_t* separateur) {
  if (t.empty()) return 0;
  const std::wstring_view layout = TelephoneLayout(m_nType, t);
  // Has to precede the loop, which indexes the layout by positions of the text.
  if (t.size() > layout.size()) return 1;
  for (size_t i = 0; i < t.size(); ++i) {
    const wchar_t l = layout[i];
    const bool fits = l == L'0' ? t[i] == L'0' : (l == L'C' ? bChiffre(t[i]) : !bChiffre(t[i]));
    if (!fits) return 2;
  }
  // With kMaskTelephone, "012" stops just before a blank of the layout and gives 99; "01" still
  // awaits a digit and gives 3, as a full number does.
  if (t.size() < layout.size()) {
    const wchar_t next = layout[t.size()];
    if (next != L'C' && next != L'0') {
      if (separateur) *separateur = next;
      return 99;
    }
  }
  return 3;
}

// False refuses the character. True with prend unset leaves it to the caller, and true with prend
// set means that text already contains it.
bool CMasqueTexte::bTraiteLivre10(wchar_t c, std::wstring& text, bool& prend) {
  const std::vector<std::wstring> parts = Parts(text);
  const size_t d = parts.size() - 1;
  const int len = static_cast<int>(parts.back().size());
  const int l0 = static_cast<int>(parts[0].size());
  const int l1 = d >= 1 ? static_cast<int>(parts[1].size()) : 0;
  if (!bChiffre(c) && c != L'-') return true;
  int dashAt = -1, appendAt = -1;
  switch (d) {
    case 0:
      dashAt = 5;
      appendAt = 4;
      break;
    case 1:
      // The first two groups share eight digits and the first three share nine, so the room left
      // in a group depends on the length of those before it.
      dashAt = 8 - l0;
      appendAt = 7 - l0;
      break;
    case 2:
      dashAt = 9 - l0 - l1;
      appendAt = 8 - l0 - l1;
      break;
    default:
      return bChiffre(c) || c == L'X';
  }
  if (len == dashAt) return c == L'-';
  // With "0-306-4061" and '5', the third group has 4 digits and appendAt is 8 - 1 - 3 = 4, so the
  // text becomes "0-306-40615-" and then receives its check character 2.
  if (bChiffre(c) && len == appendAt) {
    text += c;
    text += L'-';
    if (d == 2) text += CleLivre10(Digits(text));
    prend = true;
  }
  return true;
}

// Same contract as bTraiteLivre10, with a fixed first group of three digits. That group is left
// out of the later limits, so 9 in the fourth group stands for twelve digits in all.
bool CMasqueTexte::bTraiteLivre13(wchar_t c, std::wstring& text, bool& prend) {
  const std::vector<std::wstring> parts = Parts(text);
  const size_t d = parts.size() - 1;
  const int len = static_cast<int>(parts.back().size());
  const int l1 = d >= 1 ? static_cast<int>(parts[1].size()) : 0;
  const int l2 = d >= 2 ? static_cast<int>(parts[2].size()) : 0;
  // Tested before the line that lets other characters through, so the last group refuses letters
  // as well as dashes.
  if (d >= 4) return bChiffre(c);
  if (!bChiffre(c) && c != L'-') return true;
  int dashAt = -1, appendAt = -1;
  switch (d) {
    case 0:
      dashAt = 3;
      appendAt = 2;
      break;
    case 1:
      dashAt = 5;
      appendAt = 4;
      break;
    case 2:
      dashAt = 8 - l1;
      appendAt = 7 - l1;
      break;
    default:
      dashAt = 9 - l1 - l2;
      appendAt = 8 - l1 - l2;
      break;
  }
  if (len == dashAt) return c == L'-';
  if (bChiffre(c) && len == appendAt) {
    text += c;
    text += L'-';
    if (d == 3) text += CleLivre13(Digits(text));
    prend = true;
  }
  return true;
}

bool CMasqueTexte::bTraiteCaractere(wchar_t& c, int32_t& debut, int32_t& fin, CChaine& texte, int32_t& traite) {
  // With traite at 0 and a true result, the caller still has to insert c, which may have been
  // replaced; with 1, texte, debut and fin already hold the outcome.
  traite = 0;
  // A control character is an editing command (Backspace, the clipboard's keys, undo), never a character of the
  // text: the window carries it out whatever the text holds.
  if (c < L' ') return true;
  std::wstring text(Vue(texte));
  const int32_t length = static_cast<int32_t>(text.size());
  const bool atEnd = debut == length && fin == length;
  bool take = false;
  int32_t caret = -1, selectionEnd = -1;
  switch (m_nType) {
    case kMaskDigits:
      bConvertitRangeeChiffres(c);
      return true;
    case kMaskPlainLetters:
      if (c >= 127) {
        // The language's own mapping of accented letters, through the virtual machine's string service; the
        // system's decomposition when there is no virtual machine.
        wchar_t mapped[8] = {};
        if (pclServiceChainesVM) {
          if (pclServiceChainesVM->nMappeLocaleW(kLocaleAccentMapping, kConversionAccents, &c, 1, mapped, 8) > 0 &&
              mapped[0])
            c = mapped[0];
        } else if (FoldStringW(MAP_COMPOSITE, &c, 1, mapped, 8) > 0 && mapped[0]) {
          // The decomposition puts the base letter first and its accent after it, so the first
          // unit alone is kept: é becomes e.
          c = mapped[0];
        }
      }
      return true;
    case kMaskDigitPairs:
      // The digit that completes a pair brings its dot: "12.3" and '4' give "12.34.". At 13
      // characters, as in "12.34.56.78.9", the fifth pair is completed without one.
      if (atEnd && !text.empty() && bChiffre(text.back()) && bChiffre(c) && text.size() < 13) {
        text += c;
        text += L'.';
        take = true;
      }
      break;
    case kMaskIpAddress:
      if (!bChiffre(c) && c != L'.') return true;
      if (c == L'.' && atEnd && !text.empty() && text.back() == L'.') return false;
      // The completion after "127" is left selected, so that further typing can replace it; "192"
      // below works the same way.
      if (c == L'7' && text == L"12") {
        text = L"127.0.0.1";
        take = true;
        caret = 3;
        selectionEnd = static_cast<int32_t>(text.size());
      } else if (c == L'2' && text == L"19") {
        text = L"192.168.";
        take = true;
        caret = 3;
        selectionEnd = static_cast<int32_t>(text.size());
      }
      break;
    case kMaskLuhn9:
    case kMaskLuhn9Dashed:
    case kMaskLuhn14:
      // "1234567" and '8' give "123456782": the check digit is computed over the eight digits,
      // then selected by placing the caret at 8 and the end at 9.
      if (bChiffre(c) && (text.size() == 7 || (m_nType == kMaskLuhn14 && text.size() == 12))) {
        text += c;
        const size_t at = text.size();
        text += static_cast<wchar_t>(L'0' + nChiffreLuhn(Digits(text)));
        take = true;
        caret = static_cast<int32_t>(at);
        selectionEnd = caret + 1;
      }
      break;
    case kMaskGroupsOfFour: {
      const std::wstring compact = WithoutBlanks(text);
      if (c == L' ') return compact.size() % 4 == 0;
      // Counts without blanks, so the fourth character of a group brings the separator: "FR7" and
      // '6' give "FR76 ". The limit of 33 makes 32 the last count followed by a blank.
      if (compact.size() % 4 == 3 && compact.size() < 33 && c != L'\b') {
        text += c;
        text += L' ';
        if (!bChiffre(c)) text = Upper(text);
        take = true;
      }
      break;
    }
    case kMaskBankAccount: {
      const std::wstring compact = WithoutBlanks(text);
      // The character being typed is the 5th, 10th or 21st, which closes the groups of 5, 5 and
      // 11.
      if (c != L' ' && c >= 32 && (compact.size() == 4 || compact.size() == 9 || compact.size() == 20)) {
        text += c;
        text += L' ';
        if (!bChiffre(c)) text = Upper(text);
        take = true;
      }
      break;
    }
    case kMaskBookNumber10:
      if (!bTraiteLivre10(c, text, take)) return false;
      break;
    case kMaskBookNumber13:
      if (!bTraiteLivre13(c, text, take)) return false;
      break;
    case kMaskTelephone:
    case kMaskTelephoneByPrefix:
    case kMaskTelephoneDashed: {
      if (c == L'\b') return true;
      // Typing in the middle of the number is not checked here, since the layout test reads the
      // text as a beginning of a number.
      if (atEnd && !text.empty()) {
        wchar_t separator = 0;
        const int check = nVerifieTelephone(text + c, &separator);
        // Only excess length is refused; a character that does not fit, code 2, is left to the
        // caller.
        if (check == 1) return false;
        if (check == 99) {
          text += c;
          text += separator;
          take = true;
        }
      }
      break;
    }
    default:
      return true;
  }
  if (!take) return true;
  Assigne(texte, text);
  // Without a caret of its own, a case puts it at the end of the new text with nothing selected.
  debut = caret >= 0 ? caret : static_cast<int32_t>(text.size());
  fin = selectionEnd >= 0 ? selectionEnd : debut;
  traite = 1;
  return true;
}

bool CMasqueTexte::bFiltreTexte(const wchar_t* texte, CChaine& resultat, intptr_t, intptr_t) {
  const std::wstring_view t = Vue(texte);
  switch (m_nType) {
    case kMaskDigits:
      Assigne(resultat, Digits(t));
      return true;
    case kMaskPath:
    case kMaskFileName:
      // At least one character has to stand between the quotes, so a bare pair of quotes is kept.
      if (t.size() >= 3 && t.front() == L'"' && t.back() == L'"') {
        Assigne(resultat, t.substr(1, t.size() - 2));
        return true;
      }
      break;
    case kMaskEmailTyped:
    case kMaskEmailListTyped:
    case kMaskBlanklessA:
    case kMaskBlanklessB:
      Assigne(resultat, WithoutBlanks(t));
      return true;
    default:
      break;
  }
  Assigne(resultat, t);
  return true;
}

// These are the kinds whose display form is computed in bFormateAffichage without the display
// pattern.
bool CMasqueTexte::bReformateTexte() {
  return m_nType == kMaskDigitPairs || (m_nType >= kMaskTelephone && m_nType <= kMaskTelephoneDashed);
}

// Reads the kind at the time of the call, so SetType has to come first for a path to be matched as
// UTF-8, which can represent characters that an ANSI code page lacks.
void CMasqueTexte::SetContexte(CParametresRegionaux* contexte, uint32_t options, uint32_t pageCode) {
  const bool utf8 = m_nType == kMaskPath || m_nType == kMaskFileName || m_nType == kMaskPathKeepingQuotes;
  CMasque::SetContexte(contexte, options, utf8 ? kPageCodeUtf8 : pageCode);
}

// Lists the kinds for which bTraiteCaractere can rewrite the whole text; kMaskDigits and
// kMaskPlainLetters, which change at most the typed character, are absent.
bool CMasqueTexte::bEstTypeTexteParticulier() {
  static constexpr int32_t kKinds[] = {kMaskDigitPairs,   kMaskIpAddress,         kMaskLuhn9,
                                       kMaskLuhn14,       kMaskGroupsOfFour,      kMaskLuhn9Dashed,
                                       kMaskBookNumber10, kMaskBookNumber13,      kMaskBankAccount,
                                       kMaskTelephone,    kMaskTelephoneByPrefix, kMaskTelephoneDashed};
  return std::find(std::begin(kKinds), std::end(kKinds), m_nType) != std::end(kKinds);
}
