/*
 * Checks the length before comparing, because the ordinal comparison reads exactly four characters
 * of the text.
 */
#include "masks/extended_path.h"

#include <windows.h>

#include "bridge/vm/vm_string.h"

bool bEstCheminEtendu(const CChaineVM* chaine) {
  if (!chaine || chaine->nLongueur() < 4) return false;
  const wchar_t* text = chaine->pszTexte();
  return text && CompareStringOrdinal(text, 4, L"\\\\?\\", 4, TRUE) == CSTR_EQUAL;
}
