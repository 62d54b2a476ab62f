// Picture masks: each character of the picture is one position of the field, a class of typed characters or a
// literal that the mask writes itself.
#include <windows.h>

#include <algorithm>

#include "core/strings/digits.h"
#include "masks/text_mask.h"

using ox::CaractereMajuscule;
using ox::CaractereMinuscule;
using ox::Vue;

namespace {

// The picture letters and the class that each stands for in the picture's pattern.
constexpr struct {
  wchar_t letter;
  const wchar_t* pattern;
} kClasses[] = {{L'9', L"[0-9]"}, {L'?', L"[[:alnum:]]"}, {L'A', L"[A-Z0-9]"},   {L'C', L"[0-9\\ ]"},
                {L'L', L"[A-Z]"}, {L'a', L"[[:alnum:]]"}, {L'l', L"[[:alpha:]]"}};

// The pattern of a picture letter, or null for a literal.
const wchar_t* ClassPattern(wchar_t c) {
  for (const auto& k : kClasses)
    if (k.letter == c) return k.pattern;
  return nullptr;
}

bool IsClass(wchar_t c) { return ClassPattern(c) != nullptr; }

bool IsLetter(wchar_t c) { return IsCharAlphaW(c) != FALSE; }

// Whether the class of the picture letter takes the character, turning its case where the class says so.
bool Accepts(wchar_t letter, wchar_t& c) {
  switch (letter) {
    case L'9':
      return bChiffre(c);
    case L'?':
      return true;
    case L'A':
      if (IsLetter(c)) c = CaractereMajuscule(c);
      return IsLetter(c) || bChiffre(c) || c == L' ';
    case L'C':
      return bChiffre(c) || c == L' ';
    case L'L':
      if (!IsLetter(c)) return false;
      c = CaractereMajuscule(c);
      return true;
    case L'a':
      if (IsLetter(c)) c = CaractereMinuscule(c);
      return IsLetter(c) || bChiffre(c) || c == L' ';
    case L'l':
      if (!IsLetter(c)) return false;
      c = CaractereMinuscule(c);
      return true;
    default:
      return false;
  }
}

void Put(std::wstring& text, size_t at, wchar_t c) {
  if (at < text.size())
    text[at] = c;
  else
    text += c;
}

}  // namespace

std::wstring CMasqueExpression::MotifImage(std::wstring_view image) {
  std::wstring pattern;
  for (wchar_t c : image) {
    pattern += L'(';
    if (const wchar_t* klass = ClassPattern(c)) {
      pattern += klass;
    } else {
      // Every character that the pattern syntax gives a meaning is escaped, parentheses and bar included, so
      // that a picture's literal always stands for itself.
      if (std::wstring_view(L"$*+.[\\]^{}()|?").find(c) != std::wstring_view::npos) pattern += L'\\';
      pattern += c;
    }
    pattern += L"|_)";
  }
  return pattern;
}

CMasqueExpression::CMasqueExpression(const wchar_t* image) {
  m_sImage.Affecte(image);
  const std::wstring pattern = MotifImage(Vue(m_sImage));
  if (!pattern.empty()) SetMotifSaisie(pattern);
  m_nTailleMax = m_sImage.nLongueur();
  m_nType = ox::kTypeExpression;
}

CMasqueExpression::~CMasqueExpression() = default;

void CMasqueExpression::PoseLitteraux(std::wstring& texte) const {
  const std::wstring_view image = Vue(m_sImage);
  for (size_t i = 0; i < texte.size() && i < image.size(); ++i)
    if (!IsClass(image[i])) texte[i] = image[i];
}

void CMasqueExpression::FormateEdition(const wchar_t* valeur, CChaine& resultat) {
  std::wstring text(Vue(valeur).substr(0, m_sImage.nLongueur()));
  PoseLitteraux(text);
  ox::Assigne(resultat, text);
}

bool CMasqueExpression::bTraiteCaractere(wchar_t& c, int32_t& debut, int32_t& fin, CChaine& texteChaine,
                                         int32_t& traite) {
  traite = 0;
  if (c == L'\b') return false;
  if (c < 32) return true;
  const std::wstring_view image = Vue(m_sImage);
  std::wstring text(Vue(texteChaine));
  size_t p = static_cast<size_t>(std::max(debut, 0));
  const int32_t oldEnd = fin;
  if (p >= image.size() || p > text.size()) return false;
  // The literals under the caret are written in place, never past the picture.
  while (p < image.size() && !IsClass(image[p])) {
    Put(text, p, image[p]);
    ++p;
  }
  if (p >= image.size()) return false;
  wchar_t typed = c;
  if (!Accepts(image[p], typed)) return false;
  Put(text, p, typed);
  if (oldEnd > debut + 1 && static_cast<size_t>(oldEnd) > p + 1) {
    const size_t from = p + 1, to = std::min<size_t>(static_cast<size_t>(oldEnd), text.size());
    if (from < to) text.erase(from, to - from);
    PoseLitteraux(text);
  }
  size_t caret = p + 1;
  if (caret < image.size() && !IsClass(image[caret])) {
    Put(text, caret, image[caret]);
    ++caret;
  }
  c = typed;
  traite = 1;
  ox::Assigne(texteChaine, text);
  debut = fin = static_cast<int32_t>(caret);
  return true;
}

bool CMasqueExpression::bSupprime(bool retourArriere, int32_t& debut, int32_t& fin, CChaine& texteChaine) {
  std::wstring text(Vue(texteChaine));
  const int32_t length = m_sImage.nLongueur();
  if (debut == fin) {
    if (retourArriere && debut == 0) return false;
    const int32_t p = retourArriere ? debut - 1 : debut;
    if (length == 0) return false;
    if (p > length - 1) {
      const int32_t cut = std::max(length - 2, 0);
      debut = fin = cut;
      if (static_cast<size_t>(cut) < text.size()) text.resize(cut);
    } else {
      debut = p;
      fin = p + 1;
      if (static_cast<size_t>(p) < text.size()) text.resize(p);
      fin = debut;
    }
    ox::Assigne(texteChaine, text);
    return true;
  }
  const int32_t low = std::min(debut, fin);
  if (low == 0 && std::max(debut, fin) >= static_cast<int32_t>(text.size())) {
    text.clear();
  } else if (static_cast<size_t>(low) < text.size()) {
    text.resize(low);
  }
  debut = fin = low;
  ox::Assigne(texteChaine, text);
  return true;
}
