// Numeric mask: sections and colours, the formatter behind the display and editing forms, the filter of typed
// characters, the check of a typed text and its reading back as a plain number.
#include "masks/numeric_mask.h"

#include <algorithm>
#include <cwctype>
#include <vector>

#include "bridge/context/application_context.h"
#include "core/strings/digits.h"

namespace {

using namespace ox;

// Shared by the whole process. While it is null, pszTexteSpecial takes its texts from
// DefaultSpecialText.
SpecialTextProvider gSpecialTexts = nullptr;

// The application's texts when the application context exists, else the same texts of our own.
const wchar_t* DefaultSpecialText(int32_t index) {
  if (gpclContexteApplication && index >= 0 && index < 4)
    return gpclContexteApplication->sGetTexteDebordement(index).pszOuVide();
  switch (index) {
    case 0:
      return L"+++++";
    case 1:
      return L"#####";
    case 2:
      return L"###";
    default:
      return L"";
  }
}

// A lone "%" marks a percentage. "%%" is skipped as a pair and "\%" as an escaped sign, so "99 %"
// gives true and "99 %%" gives false.
bool IsPercent(std::wstring_view s) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != L'%') continue;
    if (i + 1 < s.size() && s[i + 1] == L'%') {
      ++i;
      continue;
    }
    if (i > 0 && s[i - 1] == L'\\') continue;
    return true;
  }
  return false;
}

// A section written with parentheses for negatives: "(" and a later ")" with a digit position between them.
bool HasParentheses(std::wstring_view s) {
  const size_t open = s.find(L'(');
  if (open == std::wstring_view::npos) return false;
  const size_t close = s.find(L')', open);
  if (close == std::wstring_view::npos) return false;
  for (size_t i = open; i < close; ++i)
    if (IsDigitPosition(s[i])) return true;
  return false;
}

// Three spellings count as zero: the empty text, "0" and "0.". A text such as "0.00" does not
// match, so SectionDe sends it to section 0.
bool IsZeroText(std::wstring_view t) { return t.empty() || t == L"0" || t == L"0."; }

// Moves the point two places to the right in the text itself, so no digit is lost to floating
// point: "0.1234" gives "12.34", "5" gives "500" and "0.05" gives "5". The point must be "." and a
// minus sign must come first.
std::wstring MultipliePar100(std::wstring_view t) {
  if (t == L"0") return L"0";
  std::wstring out;
  size_t i = 0;
  if (i < t.size() && t[i] == L'-') out += t[i++];
  const size_t point = t.find(L'.', i);
  std::wstring digits;
  std::wstring_view integer = t.substr(i, point == std::wstring_view::npos ? std::wstring_view::npos : point - i);
  while (!integer.empty() && integer[0] == L'0') integer.remove_prefix(1);
  digits += integer;
  if (point == std::wstring_view::npos) {
    digits += L"00";
  } else {
    const std::wstring_view decimals = t.substr(point + 1);
    // A missing decimal counts as zero, so "1.5" becomes "150".
    digits += decimals.size() > 0 ? decimals[0] : L'0';
    digits += decimals.size() > 1 ? decimals[1] : L'0';
    if (decimals.size() > 2) {
      digits += L'.';
      digits += decimals.substr(2);
    }
  }
  while (digits.size() > 1 && digits[0] == L'0' && digits[1] != L'.') digits.erase(0, 1);
  return out + digits;
}

// Moves the point two places to the left. The integer part is first padded to three digits so that
// one remains before the point: "5" becomes "005", then "0.05"; "12.5" becomes "012", then
// "0.125".
std::wstring DivideBy100(std::wstring_view t) {
  if (t == L"0") return L"0";
  std::wstring sign;
  if (!t.empty() && t[0] == L'-') {
    sign = L"-";
    t.remove_prefix(1);
  }
  const size_t point = t.find(L'.');
  std::wstring integer(t.substr(0, point));
  const std::wstring decimals(point == std::wstring_view::npos ? std::wstring_view() : t.substr(point + 1));
  while (integer.size() < 3) integer.insert(0, 1, L'0');
  std::wstring out = integer.substr(0, integer.size() - 2) + L'.' + integer.substr(integer.size() - 2) + decimals;
  while (out.size() > 1 && out[0] == L'0' && out[1] != L'.') out.erase(0, 1);
  while (!out.empty() && out.back() == L'0' && out.find(L'.') != std::wstring::npos) out.pop_back();
  // The trimming of zeros above stops at the point, which keeps the zeros of the integer part:
  // "10000" goes through "100.00" and "100." to "100".
  if (!out.empty() && out.back() == L'.') out.pop_back();
  if (out.empty()) out = L"0";
  return sign + out;
}

}  // namespace

namespace ox {
void SetFournisseurTextesSpeciaux(SpecialTextProvider provider) { gSpecialTexts = provider; }
// The result is not null, even when a provider returns null; FormateVue relies on this when it
// reads the first character. An installed provider replaces the defaults for all indexes.
const wchar_t* pszTexteSpecial(int32_t index) {
  const wchar_t* text = gSpecialTexts ? gSpecialTexts(index) : DefaultSpecialText(index);
  return text ? text : L"";
}
}  // namespace ox

// The sections of one mask text, cut once.
struct CMasqueNumerique::Sections {
  std::wstring masque;
  // False forces Analyse to cut the mask again on the next use; the object itself is kept and
  // refilled.
  bool analysed = false;
  bool hasSections = false;
  int count = 1;
  std::wstring section[4];
  uint32_t colour[4] = {kCouleurNonDefinie, kCouleurNonDefinie, kCouleurNonDefinie, kCouleurNonDefinie};
  bool present[4] = {};
  bool percent[4] = {};
  bool parentheses = false;  // negatives are written with parentheses
  bool negatives = false;    // the negative section takes a sign
  // What the formatter asks of each position of a section, worked out once: the digit positions before the
  // decimal character, and for each position whether only spacing follows, and whether a digit or a "9" does.
  enum : uint8_t { kOnlySpacingFrom = 1, kDigitAfter = 2, kNineAfter = 4 };
  int slots[4] = {};
  std::vector<uint8_t> layout[4];
  wchar_t decimalCharacter = L',';
  // Most pictures are a sign, digit positions "9" in groups and decimals: those are written in one pass.
  struct Plain {
    bool usable = false;
    bool decimalPoint = false;
    int decimals = 0;
    std::vector<uint8_t> groupsAfter;  // group characters after each integer digit position
  } plain[4];
  bool diskSize = false;
  bool currency = false;  // some section writes the currency symbol

  // decimalCharacter must be set before this call, because the slots, the plain picture and the
  // flags derived from it all depend on where the decimals start.
  void Build(std::wstring_view m) {
    masque.assign(m);
    analysed = true;
    diskSize = m == L"DiskSize";
    currency = m.find(L'$') != std::wstring_view::npos;
    hasSections = m.find(L';') != std::wstring_view::npos;
    count = 0;
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
      present[i] = false;
      section[i].clear();
      colour[i] = kCouleurNonDefinie;
    }
    if (!hasSections) {
      // Colour names are cut out only in the branch with sections. Without ";" a bracketed name
      // stays in the picture as ordinary text.
      section[0].assign(m);
      present[0] = true;
      count = 1;
    } else {
      // At most four sections are kept; text after a fourth ";" is dropped. "999;" has two
      // sections, the second present but empty, which is not the same as a missing one: FormateVue
      // then shows the value as it came.
      while (count < 4) {
        const size_t end = m.find(L';', start);
        std::wstring s(m.substr(start, end == std::wstring_view::npos ? std::wstring_view::npos : end - start));
        const size_t open = s.find(L'[');
        if (open != std::wstring::npos) {
          const size_t close = s.find(L']', open);
          if (close != std::wstring::npos) {
            colour[count] = nCouleurDepuisNom(s.substr(open + 1, close - open - 1).c_str());
            s.erase(open, close - open + 1);
          }
        }
        section[count] = std::move(s);
        present[count] = true;
        ++count;
        if (end == std::wstring_view::npos) break;
        start = end + 1;
      }
    }
    for (int i = 0; i < 4; ++i) {
      percent[i] = present[i] && IsPercent(section[i]);
      const std::wstring& t = section[i];
      slots[i] = 0;
      for (wchar_t c : t) {
        if (c == decimalCharacter) break;
        if (IsDigitPosition(c)) ++slots[i];
      }
      BuildPlain(i, t);
      layout[i].assign(t.size(), 0);
      bool spacing = true, digit = false, nine = false;
      // Scanned from the end so that each position knows what follows it. `spacing` takes in the
      // position itself, while `digit` and `nine` are updated after the store and so describe only
      // what comes later.
      for (size_t j = t.size(); j-- > 0;) {
        const wchar_t c = t[j];
        spacing = spacing && (c == L' ' || c == L')' || c == L'-' || c == L'+');
        layout[i][j] = static_cast<uint8_t>((spacing ? kOnlySpacingFrom : 0) | (digit ? kDigitAfter : 0) |
                                            (nine ? kNineAfter : 0));
        digit = digit || IsDigitPosition(c);
        nine = nine || c == L'9';
      }
    }
    // Whether negatives are possible is read from the negative section when there is one, else
    // from the first.
    const std::wstring& negative = present[1] ? section[1] : section[0];
    parentheses = HasParentheses(negative);
    negatives = negative.find(L'-') != std::wstring::npos || negative.find(L'+') != std::wstring::npos || parentheses;
  }
  // Leaves `usable` false for any picture the one-pass writer cannot handle, at whatever point the
  // scan gives up. "-999 999,99" is accepted, with groupsAfter {0,0,1,0,0,0} and two decimals; a
  // "0" position, a symbol or a literal sends the value to the general loop.
  void BuildPlain(int i, const std::wstring& t) {
    Plain& p = plain[i];
    p = Plain{};
    if (hasSections || percent[i] || t.empty()) return;
    size_t j = (t[0] == L'+' || t[0] == L'-') ? 1 : 0;
    if (j < t.size() && t[j] == L'-') return;  // "--" is a literal
    const size_t point = t.find(decimalCharacter, j);
    const size_t integerEnd = point == std::wstring::npos ? t.size() : point;
    // The picture must start with "9" after its sign, so groupsAfter holds an entry before a space
    // calls back() on it.
    if (j >= integerEnd || t[j] != L'9' || t[integerEnd - 1] != L'9') return;
    for (; j < integerEnd; ++j) {
      if (t[j] == L'9')
        p.groupsAfter.push_back(0);
      else if (t[j] == L' ')
        ++p.groupsAfter.back();
      else
        return;
    }
    if (point != std::wstring::npos) {
      p.decimalPoint = true;
      for (size_t k = point + 1; k < t.size(); ++k) {
        if (t[k] != L'9') return;
        ++p.decimals;
      }
    }
    p.usable = true;
  }
  // The section that a value asks for: 1 for a negative number (a minus sign, or parentheses where negatives
  // are written so), 2 for zero, else 0; always 0 without sections.
  int SectionDe(std::wstring_view t) const {
    if (!hasSections) return 0;
    const bool negative =
        t.find(L'-') != std::wstring_view::npos ||
        (parentheses && t.find(L'(') != std::wstring_view::npos && t.find(L')') != std::wstring_view::npos);
    if (negative) return 1;
    return IsZeroText(t) ? 2 : 0;
  }
  // The section that stands for section n (0, 1 or 2) when it is missing.
  int Index(int n) const { return n < count && present[n] ? n : 0; }
  // Section n, with the fallbacks of missing sections.
  std::wstring_view Get(int n) const {
    if (n < count && present[n]) return section[n];
    // Only the fourth section has a special text for its absence; the others fall back to section
    // 0.
    if (n == 3) return pszTexteSpecial(kTexteSectionAbsente);
    return section[0];
  }
  uint32_t Colour(int n) const {
    return n < count && present[n] ? colour[n] : (n == 3 ? kCouleurNonDefinie : colour[0]);
  }
};

CMasqueNumerique::~CMasqueNumerique() {
  delete m_pSections[0];
  delete m_pSections[1];
}

std::wstring_view CMasqueNumerique::MasqueSelectionne(bool edition) const {
  if (edition && !m_sMasqueEdition.bVide()) return Vue(m_sMasqueEdition);
  return Vue(m_sMasque);
}

// Slot 1 is used only when there is an editing mask; otherwise both forms share slot 0. The
// sections are cut on demand and refilled in place, so views into them hold until the next
// rebuild.
const CMasqueNumerique::Sections& CMasqueNumerique::Analyse(bool edition) {
  const int i = edition && !m_sMasqueEdition.bVide() ? 1 : 0;
  if (!m_pSections[i]) m_pSections[i] = new Sections;
  Sections& s = *m_pSections[i];
  // The decimal character is part of the test because the cut data depends on it: a change makes
  // the sections stale even when the mask text is the same.
  if (!s.analysed || s.decimalCharacter != m_cCaractereDecimal) {
    s.decimalCharacter = m_cCaractereDecimal;
    s.Build(MasqueSelectionne(edition));
  }
  return s;
}

// Analyse compares the decimal character but not the mask text, so it learns of a changed mask
// through this flag.
void CMasqueNumerique::OublieSections() {
  for (Sections* s : m_pSections)
    if (s) s->analysed = false;
}

// The separator goes in wherever a multiple of three digits remains: 7 integer digits and 2
// decimals with " " and "," give "9 999 999,99". Zero or negative counts write no digits.
CChaine CMasqueNumerique::sConstruitMasque(int32_t entiers, int32_t decimales, wchar_t groupe, wchar_t decimal) {
  CChaine masque;
  for (int32_t i = entiers; i > 0; --i) {
    masque.Ajoute(L"9");
    if (i > 1 && (i - 1) % 3 == 0) masque.AjouteCaractere(groupe);
  }
  if (decimales > 0) {
    masque.AjouteCaractere(decimal);
    for (int32_t i = 0; i < decimales; ++i) masque.Ajoute(L"9");
  }
  return masque;
}

// Colours are stored with red in the low byte, as the table shows. French and English names match
// in any case, unlike "transparent" below; an unknown name gives kCouleurNonDefinie.
uint32_t CMasqueNumerique::nCouleurDepuisNom(const wchar_t* nomTexte) {
  const std::wstring_view nom = Vue(nomTexte);
  static constexpr struct {
    std::wstring_view a, b;
    uint32_t colour;
  } kNames[] = {
      {L"Rouge", L"Red", 0x0000FF},     {L"RougePastel", L"PastelRed", 0x9999FF},
      {L"Vert", L"Green", 0x00FF00},    {L"VertPastel", L"PastelGreen", 0x99FF99},
      {L"Bleu", L"Blue", 0xFF0000},     {L"BleuPastel", L"PastelBlue", 0xFF9999},
      {L"Noir", L"Black", 0x000000},    {L"Blanc", L"White", 0xFFFFFF},
      {L"Jaune", L"Yellow", 0x00FFFF},  {L"JaunePastel", L"PastelYellow", 0x99FFFF},
      {L"Orange", L"Orange", 0x40C0FF}, {L"OrangePastel", L"PastelOrange", 0x47B3FF},
  };
  for (const auto& n : kNames)
    if (EgalSansCasse(nom, n.a) || EgalSansCasse(nom, n.b)) return n.colour;
  if (nom == L"transparent") return kCouleurTransparente;
  if (!nom.empty() && nom[0] == L'#') {
    uint32_t rgb = 0;
    // Reading stops at the first character that is not a hexadecimal digit, so "#" alone gives 0,
    // which is black.
    for (size_t i = 1; i < nom.size() && std::iswxdigit(nom[i]); ++i) {
      const wchar_t c = nom[i];
      rgb = rgb << 4 | static_cast<uint32_t>(bChiffre(c) ? c - L'0' : (std::towupper(c) - L'A' + 10));
    }
    // The text is written red, green, blue, so the outer bytes are swapped: "#FF8000" gives
    // 0x0080FF. Bits above the low 24 are dropped.
    return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
  }
  return kCouleurNonDefinie;
}

// The view points into the cached sections, so it must not be kept across a change of mask.
std::wstring_view CMasqueNumerique::sGetSectionValeur(std::wstring_view t, bool edition, uint32_t* couleur) {
  const Sections& s = Analyse(edition);
  const int n = s.SectionDe(t);
  if (couleur) *couleur = s.hasSections ? s.Colour(n) : kCouleurNonDefinie;
  return s.hasSections ? s.Get(n) : std::wstring_view(s.section[0]);
}

void CMasqueNumerique::sGetSection(CChaine& resultat, int32_t n, bool edition, uint32_t* couleur) {
  const Sections& s = Analyse(edition);
  if (n < 0 || n > 3) n = 0;
  Assigne(resultat, s.Get(n));
  if (couleur) *couleur = s.hasSections ? s.Colour(n) : kCouleurNonDefinie;
}

bool CMasqueNumerique::bASections(bool edition) {
  return MasqueSelectionne(edition).find(L';') != std::wstring_view::npos;
}

uint32_t CMasqueNumerique::nGetCouleurValeur(const wchar_t* texte, bool edition) {
  uint32_t colour = kCouleurNonDefinie;
  sGetSectionValeur(Vue(texte), edition, &colour);
  return colour;
}

// Judged on the editing mask, or on the display mask when no editing mask is set.
bool CMasqueNumerique::bNegatifsAutorises() { return Analyse(true).negatives; }

bool CMasqueNumerique::bPourcentage() { return Analyse(false).percent[0]; }
bool CMasqueNumerique::bAffichePourcentage(bool edition) { return Analyse(edition).percent[0]; }

int32_t CMasqueNumerique::nGetDecimalesValeur(bool edition) {
  // A percentage shows its value multiplied by 100: two more decimals of the value reach the screen.
  constexpr int32_t kDecimalesPourcentage = 2;
  return bAPartieDecimale(edition) + (bAffichePourcentage(edition) ? kDecimalesPourcentage : 0);
}

std::wstring CMasqueNumerique::Formate(std::wstring_view T, bool edit, CControleMasque* controle) {
  std::wstring out;
  Formate(T, edit, controle, out);
  return out;
}

// The core of all the formatting calls. T is a plain number text with "." as its point. The result
// may point into tampon.pile or tampon.reste, so the caller must use it before either is reused or
// destroyed. Decimals beyond the picture are cut, not rounded.
std::wstring_view CMasqueNumerique::FormateVue(std::wstring_view T, bool edit, CControleMasque* controle,
                                               Tampon& tampon) {
  std::wstring& O = tampon.reste;
  O.clear();
  const wchar_t* special = pszTexteSpecial(kTexteDepassement);
  // The overflow text passes through unchanged, so a text that already shows an overflow can be
  // formatted again. An empty special text is harmless here: its first character is the
  // terminator.
  if (!T.empty() && T[0] == special[0] && T == special) {
    O.assign(T);
    return O;
  }
  const Sections& sections = Analyse(edit);
  const int index = sections.Index(sections.SectionDe(T));
  const std::wstring& S = sections.section[index];
  if (S.empty()) {
    O.assign(T);
    return O;
  }
  // A zero section is shown as literal text, its digit positions included: "0,00" stays so, apart
  // from the decimal separator. The editing form gets "0", which the user can type over.
  if (sections.hasSections && sections.count > 2 && sections.present[2] && IsZeroText(T)) {
    O = edit ? std::wstring(L"0") : S;
    const size_t dollar = O.find(L'$');
    if (dollar != std::wstring::npos && (dollar + 1 >= O.size() || O[dollar + 1] != L'$'))
      RemplaceTout(O, L"$", sGetSymboleMonetaire());
    for (wchar_t& c : O)
      if (c == L',') c = cGetSeparateurDecimal();
    return O;
  }
  std::wstring multiplied;
  // Multiplied before the digits are counted, since the shown number is the one that must fit: "5"
  // becomes "500" and needs three positions. `multiplied` is declared outside the block because T
  // views it until the end.
  if (sections.percent[index]) {
    multiplied = MultipliePar100(T);
    T = multiplied;
  }
  if (sections.diskSize) {
    CChaine out;
    FormateTailleDisque(std::wstring(T).c_str(), out);
    O.assign(Vue(out));
    return O;
  }
  const std::wstring_view N = T.empty() ? std::wstring_view(L"0") : T;
  const bool negative = N[0] == L'-';
  size_t cursor = negative ? 1 : 0;
  const int slots = sections.slots[index];
  int integerDigits = 0;
  while (cursor + integerDigits < N.size() && bChiffre(N[cursor + integerDigits])) ++integerDigits;
  // Slack is the number of leading integer positions without a digit: "-1234.5" through "999
  // 999,99" has 6 slots and 4 digits, so 2. A negative slack means the number does not fit.
  int slack = slots - integerDigits;
  if (slack < 0) {
    O = pszTexteSpecial(kTexteDepassement);
    // The default overflow text is shortened to the width of a narrow picture: "1234" through
    // "999" shows "+++". Another special text keeps its length.
    if (EgalSansCasse(O, L"+++++") && slots < 5) O.assign(slots, L'+');
    if (controle) {
      if (CCibleAvertissement* cible = controle->pclGetCibleAvertissement())
        cible->ErreurAvertissement(0, kAvertissementDepassement, std::wstring(N).c_str(), S.c_str(), O.c_str());
    }
    return O;
  }
  // Written into a buffer with room for a sign in front.
  const std::wstring_view symbol = sections.currency ? SymboleVue() : std::wstring_view();
  // An upper bound: a picture character writes at most one character or the whole currency symbol.
  // A new branch that writes more must raise it, as the writes through `w` are not checked.
  const size_t room = S.size() * (2 + symbol.size()) + N.size() + 8;
  wchar_t* out = tampon.pile;
  if (room > std::size(tampon.pile)) {
    O.resize(room);
    out = O.data();
  }
  // One cell stays free in front for a minus sign that turns out to be needed after the loop.
  wchar_t* const first = out + 1;
  wchar_t* w = first;
  // Everything the loop reads is held in locals: the writes through `w` could otherwise alias the members.
  const Sections::Plain& plain = sections.plain[index];
  // The fast path gives the sign at once, so its own `w` starts at `out`, not at `first`.
  // "-1234.5" through "999 999,99" starts at k = 2 and, with a space and a comma as separators,
  // gives "-1 234,50"; the editing form gives "-1234,50".
  if (plain.usable) {
    const wchar_t separator = cGetSeparateurDecimal();
    const wchar_t groups = cGetSeparateurMilliers();
    const wchar_t* digitsIn = N.data();
    const size_t count = N.size();
    const int integerSlots = static_cast<int>(plain.groupsAfter.size());
    const uint8_t* groupsAfter = plain.groupsAfter.data();
    wchar_t* w = out;
    if (negative) *w++ = L'-';
    for (int k = slack; k < integerSlots; ++k) {
      *w++ = digitsIn[cursor++];
      if (!edit)
        for (int g = groupsAfter[k]; g > 0; --g) *w++ = groups;
    }
    if (plain.decimalPoint) {
      *w++ = separator;
      if (cursor < count && digitsIn[cursor] == L'.') ++cursor;
      for (int k = 0; k < plain.decimals; ++k) {
        if (cursor < count && bChiffre(digitsIn[cursor]))
          *w++ = digitsIn[cursor++];
        else
          *w++ = L'0';
      }
    }
    return std::wstring_view(out, static_cast<size_t>(w - out));
  }
  int decimals = 0;
  if (size_t i = cursor + integerDigits; i < N.size() && N[i] == L'.')
    for (++i; i < N.size(); ++i)
      if (bChiffre(N[i])) ++decimals;
  const uint8_t* const layout = sections.layout[index].data();
  const wchar_t decimalSeparator = cGetSeparateurDecimal();
  const wchar_t thousands = cGetSeparateurMilliers();
  const wchar_t decimalCharacter = m_cCaractereDecimal;
  const wchar_t groupCharacter = m_cCaractereGroupe;
  const bool withSections = sections.hasSections;
  const bool parentheses = sections.parentheses;
  const wchar_t* const digits = N.data();
  const size_t digitCount = N.size();
  // digitSeen means that a digit position was passed, digitWritten that a digit position was
  // filled or its zero left out on purpose. `suppressed` means that the decimal separator was left
  // out, which also silences the "9" positions after it.
  bool afterDecimal = false, suppressed = false, digitSeen = false, digitWritten = false, signWritten = false;
  const bool display = !edit;
  const size_t length = S.size();
  const wchar_t* const picture = S.data();
  for (size_t i = 0; i < length; ++i) {
    const wchar_t c = picture[i];
    if (c == L'9') {
      digitSeen = true;
      // A "9" pads on the right and not on the left: "12" through "9999" is "12", but "1.5" with
      // ",99" ends in ",50". Hence the test for exhausted digits comes before the one for slack.
      if (cursor >= digitCount || !bChiffre(digits[cursor])) {
        if (!(afterDecimal && suppressed)) *w++ = L'0';
        digitWritten = true;
      } else if (slack > 0) {
        --slack;
      } else {
        *w++ = N[cursor++];
        digitWritten = true;
      }
    } else if (c == L'0') {
      digitSeen = true;
      // A "0" pads on the left and not on the right: "12" through "0000" shows "0012", while "1.5"
      // with ",00" ends in ",5". The editing form leaves out the leading zeros.
      if (slack > 0) {
        if (display) {
          *w++ = L'0';
          digitWritten = true;
        }
        --slack;
      } else if (cursor < digitCount && bChiffre(digits[cursor])) {
        *w++ = N[cursor++];
        digitWritten = true;
      }
    } else if (c == decimalCharacter) {
      afterDecimal = true;
      // When the value has no decimals and a "0" follows, the separator is left out too, so "5"
      // through "9,00" shows "5" and not "5,".
      if (i + 1 < length && picture[i + 1] == L'0' && decimals == 0)
        suppressed = true;
      else
        *w++ = decimalSeparator;
      if (cursor < digitCount && digits[cursor] == L'.') ++cursor;
    } else if (c == groupCharacter || (c == L'.' && decimalCharacter != L'.')) {
      // Before the first digit position the character is copied as a literal. After it, the
      // separator is left out when no digit precedes it, so "12" through "999 990" does not begin
      // with one, or when only spacing follows and the value is positive.
      const uint8_t at = layout[i];
      if (!digitSeen) {
        if (display) *w++ = c;
        // NOLINTNEXTLINE(bugprone-branch-clone): the empty branches each leave out a separator for their own reason.
      } else if ((at & Sections::kOnlySpacingFrom) && !negative) {
      } else if (c == L'.' && !(at & Sections::kDigitAfter)) {
        *w++ = L'.';
      } else if (!digitWritten) {
      } else if (at & Sections::kNineAfter) {
        // The thousands separator is written only when a "9" still follows; otherwise, as in "999
        // EUR", the display gets a plain space.
        if (display) *w++ = thousands;
      } else if (display) {
        *w++ = L' ';
      }
    } else if (c == L'+' || c == L'-') {
      // "--" is a literal minus: it shows one "-" whatever the sign and does not set signWritten.
      if (c == L'-' && i + 1 < length && picture[i + 1] == L'-') {
        if (display) *w++ = L'-';
        ++i;
      } else if (c == L'+' && withSections && display) {
        *w++ = L'+';
        signWritten = true;
      } else if (negative && display) {
        *w++ = L'-';
        signWritten = true;
      }
    } else if (c == L'$') {
      if (i + 1 < length && picture[i + 1] == L'$') {
        if (display) *w++ = L'$';
        ++i;
      } else if (display) {
        for (wchar_t s : symbol) *w++ = s;
      }
    } else if (c == L'%') {
      if (display) *w++ = L'%';
      if (i + 1 < length && picture[i + 1] == L'%') ++i;
    } else if (c == L'(' || c == L')') {
      // Where parentheses mean negative, a positive value drops them. Through "(999)", "-5" shows
      // "(5)" and is edited as "-5": the first parenthesis becomes the minus sign and signWritten
      // keeps the second from adding another.
      if (parentheses) {
        if (negative) {
          if (display)
            *w++ = c;
          else if (!signWritten)
            *w++ = L'-';
          signWritten = true;
        }
      } else if (display) {
        *w++ = c;
      }
    } else if (display) {
      *w++ = c;
    }
  }
  wchar_t* begin = first;
  // Sign positions write nothing in the editing form, so the minus sign ends up here, in front of
  // the text. The same happens in the display when the picture has no place for a sign.
  if (negative && !signWritten) *--begin = L'-';
  return std::wstring_view(begin, static_cast<size_t>(w - begin));
}

void CMasqueNumerique::Formate(std::wstring_view T, bool edit, CControleMasque* controle, std::wstring& O) {
  std::wstring rest;
  Tampon tampon(rest);
  const std::wstring_view text = FormateVue(T, edit, controle, tampon);
  O.assign(text);
}

void CMasqueNumerique::FormateTexte(const wchar_t* texte, CChaine& resultat, bool edition, CControleMasque* controle) {
  Tampon tampon(m_reste);
  AssigneVue(resultat, FormateVue(Vue(texte), edition, controle, tampon));
}

bool CMasqueNumerique::bFormateAffichage(const wchar_t* valeur, CChaine& resultat, CControleMasque* controle) {
  std::wstring_view v = Vue(valeur);
  // FormateVue expects a digit or "-" first; with a leading "+" it would count no integer digits
  // at all.
  if (!v.empty() && v[0] == L'+') v.remove_prefix(1);
  Tampon tampon(m_reste);
  AssigneVue(resultat, FormateVue(v, false, controle, tampon));
  return true;
}

void CMasqueNumerique::FormateEdition(const wchar_t* valeur, CChaine& resultat) {
  Tampon tampon(m_reste);
  AssigneVue(resultat, FormateVue(Vue(valeur), true, nullptr, tampon));
}

bool CMasqueNumerique::bMoinsAccepte(std::wstring_view texte, int32_t debut, int32_t fin) {
  if (!bNegatifsAutorises()) return false;
  if (texte.find(L'-') == std::wstring_view::npos) return true;
  // A text that already has a minus sign takes another only if the selection about to be replaced
  // covers the old one: in "-12", selection 0 to 1 is accepted and 1 to 3 refused.
  if (debut < 0 || static_cast<size_t>(debut) >= texte.size() || fin <= debut) return false;
  return texte.substr(debut, fin - debut).find(L'-') != std::wstring_view::npos;
}

// Returns whether the character is kept, and may change it: a typed "." becomes the decimal
// separator. Control characters pass so that editing keys still work. A minus sign is taken at the
// start of the text only.
bool CMasqueNumerique::bTraiteCaractere(wchar_t& c, int32_t& debut, int32_t& fin, CChaine& texte, int32_t& traite) {
  traite = 0;
  if (bChiffre(c) || (c >= 1 && c <= 31)) return true;
  // On keyboards whose digit row gives the digits only with Shift, the unshifted key of 6 types "-": it is a
  // minus sign only when it came from the keypad.
  if (c == L'-' && (m_bMoinsPaveNumerique || !bClavierRangeeChiffresSansMaj()))
    return debut == 0 && bMoinsAccepte(Vue(texte), debut, fin);
  if (c == cGetSeparateurDecimal()) return true;
  if (c == L'.') {
    c = cGetSeparateurDecimal();
    return true;
  }
  return bConvertitRangeeChiffres(c);
}

bool CMasqueNumerique::bFiltreTexte(const wchar_t* texte, CChaine& resultat, intptr_t texteCourant, intptr_t position) {
  // Pasted text has no key behind it, so "-" must count as a minus sign whatever the keyboard.
  m_bMoinsPaveNumerique = true;
  resultat.Vide();
  CChaine current;
  current.Affecte(reinterpret_cast<const wchar_t*>(texteCourant));
  std::wstring out;
  const int32_t at = static_cast<int32_t>(position);
  for (wchar_t c : Vue(texte)) {
    int32_t start = at, end = at, handled = 0;
    // At position 0 the range is widened to one character, so that a leading minus sign already in
    // the current text does not refuse the pasted one.
    if (c == L'-') end = at == 0 ? 1 : at;
    if (bTraiteCaractere(c, start, end, current, handled)) out += c;
  }
  Assigne(resultat, out);
  return true;
}

// Expects the ungrouped form that editing produces: a group separator makes the text invalid.
// "1234,5" against "999,99" fails on its 4 integer digits, while a final separator without
// decimals passes even if the picture has none.
bool CMasqueNumerique::bEstValide(const wchar_t* texte) {
  std::wstring_view T = Vue(texte);
  const std::wstring_view mask = MasqueSelectionne(true);
  if (mask.empty()) return true;
  std::wstring_view M =
      bEstTailleDisque(true) ? std::wstring_view(L"999 999 999 999 999 999 999") : sGetSectionValeur(T, true, nullptr);
  const Sections& s = Analyse(true);
  if (IsZeroText(T) && s.hasSections && s.count > 2 && s.present[2]) return true;
  if (!T.empty() && T[0] == L'-') {
    if (!bNegatifsAutorises()) return false;
    T.remove_prefix(1);
  }
  const wchar_t separator = cGetSeparateurDecimal();
  int integerDigits = 0, decimals = 0;
  bool point = false;
  for (wchar_t c : T) {
    if (bChiffre(c)) {
      (point ? decimals : integerDigits)++;
    } else if ((c == L'.' || c == separator) && !point) {
      point = true;
    } else {
      return false;
    }
  }
  int maskInteger = 0, maskDecimals = 0;
  bool maskPoint = false;
  for (wchar_t c : M) {
    if (c == m_cCaractereDecimal)
      maskPoint = true;
    else if (IsDigitPosition(c))
      (maskPoint ? maskDecimals : maskInteger)++;
  }
  return integerDigits <= maskInteger && decimals <= maskDecimals;
}

// Keeps the digits and the first decimal separator and drops the rest, so groups and symbols
// vanish; a "-" anywhere makes the value negative. With a comma as separator, "1 234,50 -" gives
// "-1234.50".
std::wstring CMasqueNumerique::TexteVersValeur(std::wstring_view T) {
  std::wstring out;
  const wchar_t separator = cGetSeparateurDecimal();
  const bool negative = T.find(L'-') != std::wstring_view::npos;
  bool point = false;
  for (wchar_t c : T) {
    if (bChiffre(c))
      out += c;
    else if (c == separator && !point) {
      out += L'.';
      point = true;
    }
  }
  if (negative) out.insert(0, 1, L'-');
  // Undoes the multiplication of the display: "12,34" typed for a percentage gives "0.1234". The
  // empty text and a lone "-" are kept, as DivideBy100 would turn them into "0" and "-0".
  if (bPourcentage() && !out.empty() && out != L"-") out = DivideBy100(out);
  return out;
}

void CMasqueNumerique::sTexteVersValeur(const wchar_t* texte, CChaine& resultat, bool) {
  Assigne(resultat, TexteVersValeur(Vue(texte)));
}

// With decimal positions in the display mask, the entry is complete once enough decimals are
// typed, whatever the integer part; "1,50" completes "999,99". Without them, the integer digits
// must fill the positions of the section chosen in the editing form.
bool CMasqueNumerique::bSaisieComplete(const wchar_t* texte) {
  const std::wstring_view T = Vue(texte);
  const wchar_t separator = cGetSeparateurDecimal();
  const size_t point = T.find(separator);
  const int decimalPositions = bAPartieDecimale(false);
  if (decimalPositions > 0) {
    int decimals = 0;
    if (point != std::wstring_view::npos)
      for (size_t i = point + 1; i < T.size(); ++i) decimals += bChiffre(T[i]);
    return decimals >= decimalPositions;
  }
  int digits = 0;
  for (size_t i = 0; i < T.size() && i < point; ++i) digits += bChiffre(T[i]);
  int slots = 0;
  for (wchar_t c : sGetSectionValeur(T, true, nullptr)) {
    if (c == m_cCaractereDecimal) break;
    slots += IsDigitPosition(c);
  }
  return digits >= slots;
}

bool CMasqueNumerique::bMasqueEditionDerive() {
  const Sections& s = Analyse(false);
  return s.percent[0] || s.parentheses || s.hasSections || Vue(m_sMasque).find(L'-') != std::wstring_view::npos;
}

// Builds a picture that is easy to type in: the negative section if there are sections, without
// percent signs, with one leading "-" in place of the sign marks. "(999 999,99)" gives "-999
// 999,99".
void CMasqueNumerique::GetMasqueEditionDerive(CChaine& resultat) {
  if (bEstTailleDisque(false)) {
    resultat.Affecte(L"99 999 999 999 999 999");
    return;
  }
  const Sections& s = Analyse(false);
  std::wstring m = s.hasSections ? std::wstring(s.Get(1)) : std::wstring(Vue(m_sMasque));
  if (IsPercent(m)) RemplaceTout(m, L"%", L"");
  if (s.negatives) {
    std::wstring kept;
    for (wchar_t c : m)
      if (c != L'(' && c != L')' && c != L'-' && c != L'+') kept += c;
    m = L"-" + kept;
  }
  size_t lead = 0;
  while (lead < m.size() && m[lead] == L' ') ++lead;
  m.erase(0, lead);
  Assigne(resultat, m);
}

// Each mask has its own flags; bMasqueSysteme reads those of the display mask.
void CMasqueNumerique::SetMasques(const wchar_t* edition, const wchar_t* affichage) {
  AnalyseMasque(edition, m_sMasqueEdition, m_nFlagsEdition);
  AnalyseMasque(affichage, m_sMasque, m_nFlags);
}
