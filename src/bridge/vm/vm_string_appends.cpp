/*
 * Appends text to the copy-on-write strings and keeps a set of words in a hash table. Both
 * concatenations run through one template, which shares the source's buffer when the destination
 * is empty and otherwise enlarges the destination before writing to it. In the word set the
 * table's key points into the heap copy that its value owns, so an entry has to leave the table
 * before its copy is deleted.
 */
#include "bridge/vm/vm_string_appends.h"

#include <string.h>

#include <ox220obj/value.h>

#include "core/strings/wide_string.h"

namespace {

// Lengths stay below this many bytes.
constexpr int64_t kOctetsMax = 0x7FFFFF00;
constexpr uint32_t kMarque = 0x1;

template <typename Unite>
int32_t nConcatene(ox::ChaineVMBase<Unite>& destination, const ox::ChaineVMBase<Unite>& source) {
  const int64_t nSource = source.nLongueur();
  if (nSource == 0) return 0;
  if (destination.nLongueur() == 0) {
    destination = source;  // shares the buffer, one more reference
    return 0;
  }
  const int64_t nDestination = destination.nLongueur();
  // The limit is in bytes while the lengths are in units: 0x3FFFFF80 UTF-16 characters in all make
  // 0x7FFFFF00 bytes and are refused.
  if ((nDestination + nSource) * static_cast<int64_t>(sizeof(Unite)) >= kOctetsMax)
    return static_cast<int32_t>(ox::ValueResult::kSizeOutOfRange);
  const int32_t nCode = destination.nPrepareEcriture(nDestination + nSource);
  if (nCode != 0) return nCode;
  // Set after the preparation, when the buffer is unique, so that other holders of the old one
  // keep their marker.
  destination.SetMarque((source.nFlags() & kMarque) != 0 ? 1 : 0);
  // The source's text is asked for only now: when a string is appended to itself, the enlargement
  // may have moved the buffer.
  destination.CopieTexte(source.pszTexte(), nSource, nDestination);
  return 0;
}

}  // namespace

int32_t bAjouteChaine(CChaineVM& chaine, const wchar_t* pszTexte) {
  if (pszTexte == nullptr || pszTexte[0] == L'\0') return 0;
  return chaine.nAjoute(pszTexte, static_cast<int64_t>(wcslen(pszTexte)));
}

int32_t bAjouteChaineA(CChaineVMA& chaine, const char* pszTexte) {
  if (pszTexte == nullptr || pszTexte[0] == '\0') return 0;
  return chaine.nAjoute(pszTexte, static_cast<int64_t>(strlen(pszTexte)));
}

int32_t bConcatene(CChaineVM& destination, const CChaineVM& source) { return nConcatene(destination, source); }
int32_t bConcateneA(CChaineVMA& destination, const CChaineVMA& source) { return nConcatene(destination, source); }

CEnsembleMots::~CEnsembleMots() {
  uint32_t seau = 0;
  CTableHachage::Valeur valeur = 0;
  CTableHachage::Cle cle = 0;
  while (table.nNombre() > 0) {
    table.RetirePremier(&seau, &valeur, &cle);
    delete reinterpret_cast<CChaine*>(valeur);
  }
}

void AjouteMotEnsemble(CEnsembleMots& ensemble, const wchar_t* pszMot) {
  auto* pclCopie = new CChaine();
  pclCopie->Affecte(pszMot);
  ensemble.table.AjouteAvecCroissance(reinterpret_cast<CTableHachage::Cle>(pclCopie->pszOuVide()),
                                      reinterpret_cast<CTableHachage::Valeur>(pclCopie));
}

bool bRetireMotEnsemble(CEnsembleMots& ensemble, const wchar_t* pszMot) {
  CTableHachage::Valeur valeur = 0;
  const auto cle = reinterpret_cast<CTableHachage::Cle>(pszMot != nullptr ? pszMot : L"");
  if (!ensemble.table.bCherche(cle, &valeur, nullptr)) return false;
  ensemble.table.bSupprime(cle);
  delete reinterpret_cast<CChaine*>(valeur);
  return true;
}

void LibereBSTR(CBstrTenu& tenu) {
  SysFreeString(tenu.bstr);
  // A second call then frees nothing, as SysFreeString ignores null.
  tenu.bstr = nullptr;
}
