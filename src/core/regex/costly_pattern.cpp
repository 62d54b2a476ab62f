#include "core/regex/costly_pattern.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace ox {
namespace {

constexpr char kStackedText[] = "Too many repetition operators follow one another";
constexpr char kCountText[] = "Repetition counts multiply beyond 32767";

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Reads "{m}", "{m,}", "{,n}" or "{m,n}" at `i`; answers the larger count (1 when none is written), or -1 when
// the brace opens no interval (GNU regex then reports the error itself).
long LitIntervalle(std::string_view motif, size_t& i) {
  size_t j = i + 1;
  long premier = -1, second = -1;
  const auto litNombre = [&](long& nombre) {
    if (j >= motif.size() || !IsDigit(motif[j])) return;
    nombre = 0;
    // Saturated past the bound, so that a long run of digits cannot overflow.
    for (; j < motif.size() && IsDigit(motif[j]); ++j)
      nombre = std::min(nombre * 10 + (motif[j] - '0'), kMostRepetitions + 1);
  };
  litNombre(premier);
  if (j < motif.size() && motif[j] == ',') {
    ++j;
    litNombre(second);
  }
  if (j >= motif.size() || motif[j] != '}' || (premier < 0 && second < 0)) return -1;
  i = j;
  return std::max({premier, second, 1L});
}

// Skips a bracket list that starts at `i` and leaves `i` on its closing bracket.
void SauteListe(std::string_view motif, size_t& i, bool escapesInLists) {
  size_t j = i + 1;
  if (j < motif.size() && motif[j] == '^') ++j;
  if (j < motif.size() && motif[j] == ']') ++j;  // a leading bracket is a member
  for (; j < motif.size() && motif[j] != ']'; ++j) {
    if (escapesInLists && motif[j] == '\\') {
      ++j;
    } else if (motif[j] == '[' && j + 1 < motif.size() &&
               (motif[j + 1] == ':' || motif[j + 1] == '.' || motif[j + 1] == '=')) {
      // "[:digit:]", "[.a.]", "[=e=]": their closing bracket is not the list's.
      const char genre = motif[j + 1];
      for (j += 2; j + 1 < motif.size() && !(motif[j] == genre && motif[j + 1] == ']'); ++j) {
      }
      ++j;
    }
  }
  i = std::min(j, motif.size());
}

}  // namespace

const char* pszMotifCouteux(std::string_view motif, bool escapesInLists) {
  // For each open group, the most copies that any operand inside it takes so far.
  std::vector<long> groupes{1};
  long copies = 0;  // copies of the last operand, 0 when no operand precedes
  int empiles = 0;  // repetition operators applied to it
  const auto repete = [&](long fois) {
    if (copies == 0) return true;  // no operand: an ordinary character
    if (++empiles > kMostStackedRepetitions) return false;
    copies = std::min(copies * fois, kMostRepetitions + 1);
    groupes.back() = std::max(groupes.back(), copies);
    return true;
  };
  const auto operande = [&](long fois) {
    copies = fois;
    empiles = 0;
    groupes.back() = std::max(groupes.back(), copies);
  };
  for (size_t i = 0; i < motif.size(); ++i) {
    const char c = motif[i];
    if (c == '*' || c == '+' || c == '?') {
      if (!repete(1)) return kStackedText;
    } else if (c == '{') {
      size_t fin = i;
      const long fois = LitIntervalle(motif, fin);
      if (fois < 0) {
        operande(1);
        continue;
      }
      i = fin;
      if (!repete(fois)) return kStackedText;
    } else if (c == '(') {
      groupes.push_back(1);
      copies = 0;
    } else if (c == ')' && groupes.size() > 1) {
      const long dedans = groupes.back();
      groupes.pop_back();
      operande(dedans);
    } else if (c == '|') {
      copies = 0;
    } else if (c == '[') {
      SauteListe(motif, i, escapesInLists);
      operande(1);
    } else {
      if (c == '\\') ++i;  // an escaped character is one operand
      operande(1);
    }
    if (copies > kMostRepetitions) return kCountText;
  }
  return nullptr;
}

}  // namespace ox
