/*
 * Keeps NUL-terminated byte strings in private heap blocks and fills them from UTF-16 text. The
 * caller's pointer is replaced only once a block has been obtained.
 */
#include "draw/services/byte_strings.h"

#include <windows.h>

#include <string.h>

#include "bridge/lifecycle/private_heap.h"

void LibereChaineOctets(char** ppsz) {
  if (!ppsz || !*ppsz) return;
  LibereTas(*ppsz);
  *ppsz = nullptr;
}

bool RedimChaineOctets(char** ppsz, int32_t nLongueur) {
  if (!ppsz || nLongueur < 0) return false;
  const size_t nOctets = size_t(nLongueur) + 1;
  void* pBloc = *ppsz ? pRealloueTas(*ppsz, nOctets) : pAlloueTas(nOctets);
  if (!pBloc) return false;
  *ppsz = static_cast<char*>(pBloc);
  (*ppsz)[nLongueur] = '\0';
  return true;
}

int32_t nLongueurChaineOctets(const char* psz) { return psz ? int32_t(strlen(psz)) : 0; }

bool AffecteChaineOctets(char** ppsz, const wchar_t* pszTexte) {
  if (!ppsz) return false;
  if (!pszTexte) pszTexte = L"";
  // With -1 the counts include the terminating zero.
  const int nOctets = WideCharToMultiByte(CP_ACP, 0, pszTexte, -1, nullptr, 0, nullptr, nullptr);
  // RedimChaineOctets adds room for the zero itself, hence the minus 1: "abc" measures 4, is
  // passed as 3 and gets a 4-byte block.
  if (nOctets <= 0 || !RedimChaineOctets(ppsz, nOctets - 1)) {
    LibereChaineOctets(ppsz);
    return false;
  }
  WideCharToMultiByte(CP_ACP, 0, pszTexte, -1, *ppsz, nOctets, nullptr, nullptr);
  return true;
}
