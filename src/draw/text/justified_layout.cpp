/*
 * Turns a text into placed words in two steps: Prepare cuts it into a private copy and measures
 * each word, then Dispose gives the words their positions. The words are terminated inside that
 * copy and point into it, so they hold only until the next Prepare or Vide. Without a Prepare,
 * Dispose finds no words.
 */
#include "draw/text/justified_layout.h"

#include <wchar.h>

#include <algorithm>
#include <string>

namespace {
constexpr int32_t kPourcentRemplissage = 80;
constexpr int32_t kNonMesure = -1;

bool bEspace(wchar_t c) { return c == L' ' || c == L'\t'; }
bool bSaut(wchar_t c) { return c == L'\r' || c == L'\n'; }
bool bSeparateur(wchar_t c) { return bEspace(c) || bSaut(c); }
}  // namespace

void CMiseEnPageMots::Vide() {
  m_mots.clear();
  m_copie.clear();
  m_nombreMots = 0;
  m_nombreLignes = 0;
  m_lecture = 0;
  m_hauteurs.clear();
}

bool CMiseEnPageMots::Prepare(const wchar_t* text) {
  Vide();
  SIZE space = {};
  m_mesure->Mesure(&space, L" ");
  m_largeurEspace = space.cx;
  m_nombreMots = nCompteMots(text ? text : L"");
  // The words are read in ascending order: each LitMot resumes at m_lecture and may leave a break
  // count in the next entry, hence the spare entry at the end.
  m_mots.assign(size_t(m_nombreMots) + 1, MotPlace{nullptr, 0, 0, 0, kNonMesure, 0, 0});
  for (int32_t i = 0; i < m_nombreMots; ++i) LitMot(i);
  return true;
}

int32_t CMiseEnPageMots::nCompteMots(const wchar_t* text) {
  const size_t length = wcslen(text);
  // At most one space is inserted per character, so twice the length plus the terminator is
  // enough.
  m_copie.assign(2 * length + 1, 0);
  size_t out = 0;
  int32_t words = 0;
  std::vector<int32_t> widths;
  for (size_t i = 0; i < length;) {
    if (bSeparateur(text[i])) {
      m_copie[out++] = text[i++];
      continue;
    }
    size_t end = i;
    while (end < length && !bSeparateur(text[end])) ++end;
    const int32_t wordLength = int32_t(end - i);
    const bool oneMeasure = m_mesure->bLargeursPrefixes(text + i, wordLength, widths);
    ++words;
    size_t pieceStart = i;
    for (size_t j = i; j < end; ++j) {
      m_copie[out++] = text[j];
      int32_t width;
      if (oneMeasure) {
        // A later piece's width is the difference of two prefix widths. With 10 per character and
        // a line of 25, "abcd" reaches 30 at c and becomes "ab cd", two words.
        width = widths[j - i] - (pieceStart > i ? widths[pieceStart - i - 1] : 0);
      } else {
        const std::wstring piece(text + pieceStart, text + j + 1);
        SIZE size = {};
        m_mesure->Mesure(&size, piece.c_str());
        width = size.cx;
      }
      if (width > m_largeur && j > pieceStart) {
        // Split before the last character: the rest of the word starts a new word.
        m_copie[out - 1] = L' ';
        m_copie[out++] = text[j];
        pieceStart = j;
        ++words;
      }
    }
    i = end;
  }
  m_copie[out] = 0;
  return words;
}

void CMiseEnPageMots::LitMot(int32_t i) {
  MotPlace& word = m_mots[size_t(i)];
  wchar_t* copy = m_copie.data();
  // A break that ended the previous word was overwritten by its terminator; its count was kept there.
  int32_t breaks = i > 0 ? m_mots[size_t(i)].sauts : 0;
  while (copy[m_lecture] && bSeparateur(copy[m_lecture])) {
    if (bSaut(copy[m_lecture])) ++breaks;
    ++m_lecture;
  }
  word.texte = copy + m_lecture;
  word.position = int32_t(m_lecture);
  word.sauts = breaks;
  while (copy[m_lecture] && !bSeparateur(copy[m_lecture])) ++m_lecture;
  if (copy[m_lecture]) {
    // The break must be counted before the terminator overwrites it, or the next word would not
    // see it.
    if (bSaut(copy[m_lecture]) && size_t(i) + 1 < m_mots.size()) m_mots[size_t(i) + 1].sauts = 1;
    copy[m_lecture++] = 0;
  }
  SIZE size = {};
  m_mesure->Mesure(&size, word.texte);
  word.largeur = size.cx;
}

int32_t CMiseEnPageMots::nHauteurLigne(int32_t line) {
  if (line < 0) return 0;
  if (size_t(line) >= m_hauteurs.size()) m_hauteurs.resize(size_t(line) + 1, kNonMesure);
  if (m_hauteurs[size_t(line)] >= 0) return m_hauteurs[size_t(line)];
  std::wstring joined;
  int32_t breaks = 0;
  for (int32_t i = 0; i < m_nombreMots; ++i) {
    breaks += m_mots[size_t(i)].sauts;
    if (breaks == line) {
      if (!joined.empty()) joined += L' ';
      joined += m_mots[size_t(i)].texte;
    }
  }
  if (joined.empty()) joined = L"\r\n";
  SIZE size = {};
  m_mesure->Mesure(&size, joined.c_str());
  m_hauteurs[size_t(line)] = size.cy;
  return size.cy;
}

int32_t CMiseEnPageMots::nYLigne(int32_t line) {
  int32_t y = 0;
  for (int32_t n = 0; n < line; ++n) y += nHauteurLigne(n);
  return y;
}

// Stretches the line whose last word is end - 1; used includes one space after that word. The
// line's words are found by their equal y, which must be set beforehand.
void CMiseEnPageMots::Justifie(int32_t end, int32_t used) {
  if (end <= 0) return;
  const int32_t y = m_mots[size_t(end - 1)].y;
  int32_t first = end - 1;
  while (first > 0 && m_mots[size_t(first - 1)].y == y) --first;
  const int32_t k = end - first;
  if (k < 2) return;
  const int32_t extra = m_largeurEspace + m_largeur - used;
  // With width 100, space 5 and used 100, 5 pixels are spare; over two gaps q is 2 and r is 1, so
  // the three words move by 0, 3 and 5.
  const int32_t q = extra / (k - 1), r = extra % (k - 1);
  for (int32_t n = 0; n < k; ++n) m_mots[size_t(first) + size_t(n)].x += n * q + std::min(n, r);
}

bool CMiseEnPageMots::Dispose() {
  int32_t x = 0, line = 0;
  const int32_t full = m_largeur * kPourcentRemplissage / 100;
  for (int32_t i = 0; i < m_nombreMots; ++i) {
    MotPlace& word = m_mots[size_t(i)];
    if (word.sauts > 0) {
      if (i > 0 && m_mots[size_t(i - 1)].x != 0 && x > full) Justifie(i, x);
      // At x 0 the position is already at the start of a line, so a single break adds no line and
      // two add one.
      line += word.sauts - (x == 0 ? 1 : 0);
      x = 0;
    }
    word.x = x;
    word.y = nYLigne(line);
    if (word.hauteurLigne < 0) word.hauteurLigne = nHauteurLigne(line);
    if (x + word.largeur <= m_largeur) {
      const int32_t start = x;
      x += word.largeur + m_largeurEspace;
      if (x >= m_largeur) {
        // The line is full: its gaps are stretched so that its last word ends at the right edge.
        if (start != 0) Justifie(i + 1, x);
        ++line;
        x = 0;
      }
      continue;
    }
    // The word that did not fit already carries this line's y; ending at i keeps it out of the
    // stretch.
    if (x > full) Justifie(i, x);
    ++line;
    word.x = 0;
    word.y = nYLigne(line);
    word.hauteurLigne = nHauteurLigne(line);
    x = word.largeur + m_largeurEspace;
  }
  if (x > full) Justifie(m_nombreMots, x);
  // A full line was counted when x went back to 0; only a line still open adds one.
  m_nombreLignes = m_nombreMots == 0 ? 0 : line + (x != 0 ? 1 : 0);
  // The height is now the laid-out one, which may pass the rectangle's.
  m_hauteur = nYLigne(m_nombreLignes);
  return true;
}
