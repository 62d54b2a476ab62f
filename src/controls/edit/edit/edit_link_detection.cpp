/*
 * Scans a text for web addresses and file paths and returns their positions. TrouveLiens walks the
 * text and hands the tail at each possible start to bDetecteLien, which picks bDetecteURL or
 * bDetecteChemin by the opening characters. Lengths are therefore relative to that tail, and are
 * written only on success. Nothing is kept between calls, and the file system is reached only
 * through the caller's existe.
 */
#include "controls/edit/edit/edit_link_detection.h"

#include <windows.h>

namespace ox {
namespace {

bool bAsciiAlphanumerique(wchar_t c) {
  return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// A letter or a digit of any script.
bool bAlphanumerique(wchar_t c) { return c && IsCharAlphaNumericW(c); }

bool bControle(wchar_t c) { return c < 0x20; }

wchar_t Majuscule(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

// The text begins with the first nUnites of the prefix, ignoring the case of A to Z.
bool bCommencePar(std::wstring_view texte, std::wstring_view prefixe, size_t nUnites) {
  // The prefix has to be given in capitals, because only the text's side is folded by Majuscule.
  if (texte.size() < nUnites || prefixe.size() < nUnites) return false;
  for (size_t i = 0; i < nUnites; ++i)
    if (Majuscule(texte[i]) != prefixe[i]) return false;
  return true;
}

// Reading past the end gives NUL, which bControle counts as a control character, so the scanning
// loops stop at the end of the text without a bound test of their own.
wchar_t Unite(std::wstring_view texte, size_t i) { return i < texte.size() ? texte[i] : L'\0'; }

// Characters of a server or share name.
bool bCaractereNomServeur(wchar_t c) { return bAlphanumerique(c) || c == L'-' || c == 0xE9 || c == L'_' || c == L'$'; }

// Characters that a path link may hold.
bool bCaractereChemin(wchar_t c) {
  // A drive's colon is not listed: the walk in bDetecteChemin starts behind it.
  switch (c) {
    case L' ':
    case L'.':
    case L'~':
    case L'_':
    case L'-':
    case L'\'':
    case L'$':
    case L'\\':
    case L'/':
      return true;
    default:
      return bAlphanumerique(c);
  }
}

bool bFinExtension(wchar_t c) {
  return bControle(c) || c == L'*' || c == L'?' || c == L'"' || c == L'<' || c == L'>' || c == L'|';
}

// After a space in a path: one of the known document extensions comes before the path could end, so the space
// belongs to a folder or file name.
bool bExtensionConnue(std::wstring_view texte, size_t nEspace) {
  static constexpr std::wstring_view kExtensions[] = {L".HTM", L".HTML", L".DOC", L".XLSX", L".PDF",
                                                      L".TXT", L".DLL",  L".INI", L".EXE"};
  // The extension need only start at the dot, so ".docx" passes through ".DOC". Separators do not
  // stop the search: at the space of "C:\My Files\a.txt" it runs on to ".txt".
  for (size_t i = nEspace; i < texte.size() && !bFinExtension(texte[i]); ++i) {
    if (texte[i] != L'.') continue;
    for (std::wstring_view extension : kExtensions)
      if (bCommencePar(texte.substr(i), extension, extension.size())) return true;
  }
  return false;
}

}  // namespace

bool bDetecteURL(std::wstring_view texte, int32_t nPrefixe, int32_t& nLongueur) {
  bool bQuestion = false;
  size_t i = static_cast<size_t>(nPrefixe);
  for (;; ++i) {
    const wchar_t c = Unite(texte, i);
    // These units end the address and keep what came before. Any other unit that is not permitted
    // rejects the whole candidate, as does a comma before the first question mark.
    if (!c || bControle(c) || c == L'"' || c == L'\'' || c == L' ' || c == L'(' || c == L')') break;
    if (c == L'?') bQuestion = true;
    const bool bPermis = bAlphanumerique(c) || std::wstring_view(L"./\\&+~%-=#_?").find(c) != std::wstring_view::npos ||
                         (c == L',' && bQuestion);
    if (!bPermis) return false;
  }
  const auto nAdresse = static_cast<int32_t>(i) - nPrefixe;
  if (nAdresse < kLongueurMinAdresseLien) return false;
  nLongueur = nPrefixe + nAdresse;
  return true;
}

bool bDetecteChemin(std::wstring_view texte, bool bUNC, int32_t nDebut, const CheminExiste& existe,
                    int32_t& nLongueur) {
  const bool bGuillemets = Unite(texte, 0) == L'"';
  const size_t nOrigine = bGuillemets ? 1 : 0;  // where the path itself begins
  size_t j = static_cast<size_t>(nDebut);
  if (bUNC) {
    // A server name must be non-empty and closed by a backslash, so "\\server" alone is no link.
    const size_t nFinServeur = texte.find(L'\\', j);
    if (nFinServeur == std::wstring_view::npos || nFinServeur == j) return false;
    for (size_t k = j; k < nFinServeur; ++k)
      if (!bCaractereNomServeur(texte[k])) return false;
    j = nFinServeur + 1;
    // This pass only checks the share's name; j stays at its start and the main loop walks it
    // again.
    for (size_t k = j; k < texte.size() && texte[k] != L'\\'; ++k) {
      const wchar_t c = texte[k];
      if (c == L' ' || c == L'\t' || c == L'\r' || c == L'\n') break;
      if (!bCaractereNomServeur(c)) return false;
    }
  }
  auto avant = [&](size_t nFin) { return texte.substr(nOrigine, nFin - nOrigine); };
  size_t nMeilleur = 0;  // the longest existing prefix, as an end position; 0 for none
  for (;; ++j) {
    // Tested at each step, so running past the limit rejects the candidate even when a shorter
    // prefix was found to exist.
    if (j - nOrigine > static_cast<size_t>(kLongueurMaxCheminLien)) return false;
    const wchar_t c = Unite(texte, j);
    if (bControle(c) || c == L'"' || (!bGuillemets && c == L')')) break;
    // An unquoted space with no known extension ahead may be the end of the path. Two spaces end
    // it; at a single one the text so far is remembered if it exists, and a drive path goes on,
    // since a longer name may exist too.
    if (c == L' ' && !bGuillemets && !bExtensionConnue(texte, j)) {
      if (Unite(texte, j + 1) == L' ') break;
      if (existe(avant(j))) nMeilleur = j;
      if (bUNC) break;
    }
    // The separator is counted in the link but not in the path asked about: in "C:\Temp\x" the
    // query is "C:\Temp" and the end becomes 8. The second of two adjacent separators asks nothing
    // when the first has just set the end.
    if ((c == L'\\' || c == L'/') && nMeilleur != j && existe(avant(j))) nMeilleur = j + 1;
    if (!bCaractereChemin(c)) return false;
  }
  // Counted from nDebut: "C:\a.txt" stops at 8, below 3 + 6, and fails, while "C:\ab.txt" reaches
  // 9. It also keeps tout from being empty, which back() below requires.
  if (j < static_cast<size_t>(nDebut) + kLongueurMinCheminLien) return false;
  if (bGuillemets && Unite(texte, j) != L'"') return false;
  const std::wstring_view tout = avant(j);
  // The whole stretch is tried first, as the longest answer; otherwise the longest prefix
  // remembered by the loop is used.
  if (tout.back() != L' ' && static_cast<int32_t>(tout.size()) >= kLongueurMinCheminLien && existe(tout)) {
    nLongueur = static_cast<int32_t>(tout.size());
    return true;
  }
  const auto nMeilleurLongueur = static_cast<int32_t>(nMeilleur - nOrigine);
  if (nMeilleur == 0 || nMeilleurLongueur < kLongueurMinCheminLien) return false;
  nLongueur = nMeilleurLongueur;
  return true;
}

bool bDetecteLien(std::wstring_view texte, const CheminExiste& existe, int32_t& nLongueur) {
  struct Prefixe {
    std::wstring_view texte;
    size_t nCompare;
    int32_t nLongueur;
  };
  static constexpr Prefixe kPrefixes[] = {
      {L"HTTP://", 7, 7}, {L"HTTP:\\\\", 7, 7}, {L"HTTPS://", 7, 7}, {L"HTTPS:\\\\", 7, 7}, {L"WWW.", 4, 4},
      {L"FTP://", 6, 6},  {L"FTP:\\\\", 6, 6},  {L"FILE://", 7, 7},  {L"FILE:\\\\", 7, 7},
  };
  // The first matching prefix decides: an address that bDetecteURL refuses is not tried as a path.
  // FILE: links also go this way, so their target is not looked up.
  for (const Prefixe& prefixe : kPrefixes)
    if (bCommencePar(texte, prefixe.texte, prefixe.nCompare)) return bDetecteURL(texte, prefixe.nLongueur, nLongueur);
  if (bCommencePar(texte, L"\\\\", 2)) return bDetecteChemin(texte, true, 2, existe, nLongueur);
  if (bCommencePar(texte, L"\"\\\\", 3)) {
    if (!bDetecteChemin(texte, true, 3, existe, nLongueur)) return false;
    // Brings in the two quotes around the path: "\\srv\docs" in quotes measures 10 inside and 12
    // as a link.
    nLongueur += 2;
    return true;
  }
  // A and B are floppy drives, which a look at the file system would spin up.
  const wchar_t cLecteur = Majuscule(Unite(texte, 0));
  // A quoted drive path fails here at its quote; TrouveLiens then meets the drive letter one unit
  // later and takes it as an unquoted path, which the closing quote ends.
  if (cLecteur >= L'C' && cLecteur <= L'Z' && Unite(texte, 1) == L':' && Unite(texte, 2) == L'\\')
    return bDetecteChemin(texte, false, 3, existe, nLongueur);
  return false;
}

std::vector<LienTrouve> TrouveLiens(std::wstring_view texte, const std::vector<LienTrouve>& zones,
                                    const CheminExiste& existe) {
  std::vector<LienTrouve> liens;
  auto bChevauche = [](const LienTrouve& zone, int32_t nDebut, int32_t nLongueur) {
    // The two ends differ: a zone that starts exactly where the candidate stops counts as
    // overlapping, but a candidate may start exactly where a zone stops.
    return zone.nDebut <= nDebut + nLongueur && nDebut < zone.nDebut + zone.nLongueur;
  };
  auto bLibre = [&](int32_t nDebut, int32_t nLongueur) {
    for (const LienTrouve& zone : zones)
      if (bChevauche(zone, nDebut, nLongueur)) return false;
    for (const LienTrouve& lien : liens)
      if (bChevauche(lien, nDebut, nLongueur)) return false;
    return true;
  };
  const auto nTaille = static_cast<int32_t>(texte.size());
  for (int32_t i = 0; i < nTaille && zones.size() + liens.size() < static_cast<size_t>(kZonesLiensMax);) {
    const wchar_t c = texte[static_cast<size_t>(i)];
    const bool bAscii = bAsciiAlphanumerique(c);
    if (!bAscii && c != L'/' && c != L'\\' && c != L'"') {
      ++i;
      continue;
    }
    int32_t nLongueur = 0;
    // The overlap test comes last because it needs the length that detection finds.
    if (bDetecteLien(texte.substr(static_cast<size_t>(i)), existe, nLongueur) && nLongueur > 0 &&
        bLibre(i, nLongueur)) {
      liens.push_back({i, nLongueur});
      // The unit that ends a link never starts another.
      i += nLongueur + 1;
      continue;
    }
    ++i;
    // The rest of a refused word is skipped, so that no link starts inside it: "xwww.abcd.fr"
    // gives none at its "www".
    if (bAscii)
      while (i < nTaille && bAsciiAlphanumerique(texte[static_cast<size_t>(i)])) ++i;
  }
  return liens;
}

}  // namespace ox
