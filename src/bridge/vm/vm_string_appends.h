// Appending to the VM's copy-on-write strings, a set of words kept as copies, and a holder that frees a BSTR.
// The appends answer 0 or the string service's error code, and leave the destination as it was when the
// enlargement fails.
#ifndef BRIDGE_VM_VM_STRING_APPENDS_H
#define BRIDGE_VM_VM_STRING_APPENDS_H

#include <windows.h>

#include <stdint.h>

#include "bridge/context/text_hash_table.h"
#include "bridge/vm/vm_string.h"

// Appends a NUL-terminated text; a null or empty text appends nothing.
int32_t bAjouteChaine(CChaineVM& chaine, const wchar_t* pszTexte);
int32_t bAjouteChaineA(CChaineVMA& chaine, const char* pszTexte);
// Appends the source: an empty source changes nothing; an empty destination shares the source's buffer;
// otherwise the destination takes the source's marker, is made unique and large enough, and gets the source's
// characters after its own.
int32_t bConcatene(CChaineVM& destination, const CChaineVM& source);
int32_t bConcateneA(CChaineVMA& destination, const CChaineVMA& source);

// A set of words, each kept as a copy under its text. Adding a word twice keeps two copies.
class CEnsembleMots {
 public:
  CEnsembleMots() = default;
  ~CEnsembleMots();
  CEnsembleMots(const CEnsembleMots&) = delete;
  CEnsembleMots& operator=(const CEnsembleMots&) = delete;
  CTableHachageTexte table;
};
void AjouteMotEnsemble(CEnsembleMots& ensemble, const wchar_t* pszMot);
// Removes one copy of the word; false when the set does not hold it.
bool bRetireMotEnsemble(CEnsembleMots& ensemble, const wchar_t* pszMot);

// Frees the BSTR it holds.
struct CBstrTenu {
  BSTR bstr = nullptr;
};
void LibereBSTR(CBstrTenu& tenu);

#endif  // BRIDGE_VM_VM_STRING_APPENDS_H
