/*
 * Converts text between UTF-16 and a code page for the settings store, and sets virtual-machine
 * strings from 8-bit text.
 */
#include "bridge/settings/text_conversions.h"

#include <windows.h>

#include "bridge/vm/vm_string.h"
#include "bridge/vm/vm_string_buffer.h"
#include "core/strings/wide_string.h"

namespace ox {

void AffecteMultiOctet(CChaine& sTexte, const char* pszTexte, uint32_t nPageCode) {
  if (!pszTexte) {
    sTexte.Vide();
    return;
  }
  const int octets = static_cast<int>(strlen(pszTexte));
  std::wstring texte(static_cast<size_t>(octets), L'\0');
  const int unites = MultiByteToWideChar(nPageCode, 0, pszTexte, octets, texte.data(), octets);
  // The buffer had one unit per byte; multi-byte characters need fewer, so "é" in UTF-8 shrinks
  // from two units to one. A failed conversion gives an empty text.
  texte.resize(unites > 0 ? static_cast<size_t>(unites) : 0);
  sTexte.Affecte(texte.c_str());
}

std::string sVersMultiOctet(const wchar_t* pszTexte, uint32_t nPageCode) {
  if (!pszTexte || !pszTexte[0]) return {};
  const int unites = static_cast<int>(wcslen(pszTexte));
  // Measures first; the explicit length keeps the terminator out of the count.
  const int octets = WideCharToMultiByte(nPageCode, 0, pszTexte, unites, nullptr, 0, nullptr, nullptr);
  if (octets <= 0) return {};
  std::string texte(static_cast<size_t>(octets), '\0');
  WideCharToMultiByte(nPageCode, 0, pszTexte, unites, texte.data(), octets, nullptr, nullptr);
  return texte;
}

}  // namespace ox

int32_t ChaineVMAffecteAnsi(void** ppChaineVM, const char* pszTexte, int64_t nLongueur, uint32_t nPageCode) {
  // The old string goes first, so pszTexte must not point into it.
  LibereChaineVM(*ppChaineVM);
  *ppChaineVM = nullptr;
  if (!pszTexte) return 0;
  return nChaineVMAffecteDepuisCP(ppChaineVM, pszTexte, nLongueur, 0, nPageCode);
}
