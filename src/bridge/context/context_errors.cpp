#include "bridge/context/context_errors.h"

#include <windows.h>

#include <stdio.h>

#include "core/errors/error.h"
#include "core/strings/wide_string.h"

namespace ox {

void EcritErreur(CXError* pErreur, uint32_t nErreur, const wchar_t* pszArgument1, const wchar_t* pszArgument2) {
  if (!pErreur) return;
  CXError::SetErreur(pErreur, &gstDescripteurModule, nErreur, pszArgument1 ? pszArgument1 : L"",
                     pszArgument2 ? pszArgument2 : L"");
}

void EcritErreurEntier(CXError* pErreur, uint32_t nErreur, int32_t nArgument) {
  wchar_t texte[16];
  swprintf(texte, 16, L"%d", nArgument);
  EcritErreur(pErreur, nErreur, texte);
}

void EcritErreurSysteme(CXError* pErreur, uint32_t nErreur, uint32_t nCodeSysteme) {
  if (!pErreur) return;
  CChaine texte;
  if (nCodeSysteme != 0) {
    wchar_t* message = nullptr;
    const DWORD longueur =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, nCodeSysteme, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    if (longueur && message) {
      // The system's texts end with a line end, which the message would carry in its middle.
      SupprimeBlancsFinTexte(message);
      texte.Affecte(message);
    }
    if (message) LocalFree(message);
  }
  EcritErreur(pErreur, nErreur, texte.pszOuVide());
  pErreur->SetErreurSysteme(static_cast<int32_t>(nCodeSysteme));
}

}  // namespace ox
