/*
 * Cuts a path into consecutive pieces by copying ranges of the source text. The drive length is
 * found first, the directory is sought in what follows the drive, and the name and extension in
 * what follows the directory, so for a path of accepted length the four pieces put end to end give
 * the path back. SepareCheminDansChaine runs the same split through local buffers and joins the
 * first two pieces.
 */
#include "core/files/path_split.h"

#include <wchar.h>

namespace {

bool bSeparateur(wchar_t c) { return c == L'\\' || c == L'/'; }

// Copies n characters and ends the part.
void Copie(wchar_t* pszSortie, const wchar_t* pszDebut, int32_t n) {
  if (!pszSortie) return;
  if (n > 0) wmemcpy(pszSortie, pszDebut, size_t(n));
  pszSortie[n < 0 ? 0 : n] = 0;
}

void Vide(wchar_t* pszSortie) {
  if (pszSortie) *pszSortie = 0;
}

// The length of the drive part: a letter and a colon, or "\\server\share" (two slashes allowed too).
int32_t nLongueurLecteur(const wchar_t* pszChemin, int32_t nLongueur) {
  if (nLongueur < 2) return 0;
  if (pszChemin[1] == L':') return 2;
  const bool bUnc = (pszChemin[0] == L'\\' && pszChemin[1] == L'\\') || (pszChemin[0] == L'/' && pszChemin[1] == L'/');
  if (!bUnc) return 0;
  // For "\\srv\pub\a.txt" the first loop stops at 5 and the second at 9, so the drive is
  // "\\srv\pub" and the separator after it goes to the directory.
  int32_t i = 2;
  while (i < nLongueur && !bSeparateur(pszChemin[i])) ++i;
  if (i >= nLongueur) return 0;  // a server without a share: no drive
  ++i;
  while (i < nLongueur && !bSeparateur(pszChemin[i])) ++i;
  return i;  // up to the separator after the share, or the whole path
}

}  // namespace

void SepareChemin(const wchar_t* pszChemin, wchar_t* pszLecteur, wchar_t* pszRepertoire, wchar_t* pszNom,
                  wchar_t* pszExtension) {
  const int32_t nLongueur = pszChemin ? int32_t(wcslen(pszChemin)) : 0;
  if (nLongueur > ox::kSplitPathMaximum) {
    Vide(pszLecteur);
    Vide(pszRepertoire);
    Vide(pszNom);
    Vide(pszExtension);
    return;
  }
  if (!pszLecteur && !pszRepertoire && !pszNom && !pszExtension) return;
  const wchar_t* pszTexte = pszChemin ? pszChemin : L"";

  const int32_t nLecteur = nLongueurLecteur(pszTexte, nLongueur);
  Copie(pszLecteur, pszTexte, nLecteur);
  if (!pszRepertoire && !pszNom && !pszExtension) return;

  const wchar_t* pszReste = pszTexte + nLecteur;
  const int32_t nReste = nLongueur - nLecteur;
  int32_t nRepertoire = 0;
  // With "C:\a\b.txt" the rest is "\a\b.txt", its last separator is at 2 and the directory is
  // "\a\". Without a separator the length stays 0: "C:b.txt" has an empty directory.
  for (int32_t i = nReste - 1; i >= 0; --i) {
    if (bSeparateur(pszReste[i])) {
      nRepertoire = i + 1;
      break;
    }
  }
  Copie(pszRepertoire, pszReste, nRepertoire);
  if (!pszNom && !pszExtension) return;

  const wchar_t* pszFichier = pszReste + nRepertoire;
  const int32_t nFichier = nReste - nRepertoire;
  int32_t nPoint = -1;
  // The dot is sought in the file name alone, so one in a directory name does not count.
  // "a.tar.gz" gives "a.tar" and ".gz"; ".cfg" gives an empty name and the extension ".cfg".
  for (int32_t i = nFichier - 1; i >= 0; --i) {
    if (pszFichier[i] == L'.') {
      nPoint = i;
      break;
    }
  }
  if (nPoint < 0) {
    Copie(pszNom, pszFichier, nFichier);
    Vide(pszExtension);
    return;
  }
  Copie(pszNom, pszFichier, nPoint);
  Copie(pszExtension, pszFichier + nPoint, nFichier - nPoint);
}

void SepareCheminDansChaine(const wchar_t* pszChemin, wchar_t* pszLecteurEtRepertoire, wchar_t* pszNom,
                            wchar_t* pszExtension) {
  if (!pszChemin) return;
  wchar_t szRepertoire[ox::kPathPartCapacity + 1] = {};
  wchar_t szLecteur[ox::kPathPartCapacity] = {};
  SepareChemin(pszChemin, szLecteur, szRepertoire, pszNom, pszExtension);
  if (!pszLecteurEtRepertoire) return;
  const size_t nLecteur = wcslen(szLecteur);
  wmemcpy(pszLecteurEtRepertoire, szLecteur, nLecteur);
  const size_t nRepertoire = wcslen(szRepertoire);
  // Both parts come from one path of at most 260 characters: together they fit.
  wmemcpy(pszLecteurEtRepertoire + nLecteur, szRepertoire, nRepertoire);
  pszLecteurEtRepertoire[nLecteur + nRepertoire] = 0;
}
