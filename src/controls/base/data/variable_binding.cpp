// The binding of a control to a language variable: finding it, walking its elements into rows, and writing an added
// row into a new element.
#include <ox220obj/error.h>
#include <ox220obj/vm_elements.h>
#include <ox220obj/vm_runtime.h>

#include <algorithm>
#include <type_traits>

#include "bridge/values/value.h"
#include "bridge/values/value_array.h"
#include "controls/base/data/browsing_binding.h"
#include "controls/base/data/element_enumerators.h"
#include "controls/base/data/source_binding.h"
#include "core/errors/error_definitions.h"

namespace {

// Holds the reference that the VM gave with one of its objects.
template <class T>
class ObjetVMTenu {
 public:
  // Takes over a reference that the caller already owns and adds none. Copying is deleted because
  // two holders of one pointer would release that single reference twice.
  explicit ObjetVMTenu(T* pObjet) : m_pObjet(pObjet) {}
  ~ObjetVMTenu() {
    if (m_pObjet) m_pObjet->nLibereReference();
  }
  ObjetVMTenu(const ObjetVMTenu&) = delete;
  ObjetVMTenu& operator=(const ObjetVMTenu&) = delete;
  T* Get() const { return m_pObjet; }

 private:
  T* m_pObjet;
};

// The value type that every value of a row takes before an element's members are read into it.
constexpr uint16_t kTypeAvantLecture = 16;

}  // namespace

// Gives the variable with a reference that the caller must release, or null without an owner, a
// machine or a variable of that name. A null name is looked up as an empty one.
IVariableVM* CLiaisonSource::pclChercheVariable(const wchar_t* pszNom, CXError* pclErreur) {
  IMachineVirtuelle* pclMachine = m_pclProprietaire ? m_pclProprietaire->pclGetMachine() : nullptr;
  if (!pclMachine) return nullptr;
  IVariableVM* pVariable = pclMachine->pclChercheVariable(pszNom ? pszNom : L"");
  if (!pVariable && pclErreur) {
    CXError* pclSource = pclMachine->pclGetErreurVariable();
    // The machine's error is copied only when it is another object than the caller's, as assigning
    // an error to itself has nothing to add.
    if (pclSource && pclSource != pclErreur) ox::ErrorSlots(pclErreur)->pclAssigne(ox::ErrorSlots(pclSource));
  }
  return pVariable;
}

// Needs an owner when an error object is passed: the message takes the control's name from it.
// Both `bLieVariable` methods therefore test the owner before they call this.
IVariableVM* CLiaisonSource::pclTrouveVariable(const wchar_t* pszNom, CXError* pclErreur) {
  IVariableVM* pVariable = pclChercheVariable(pszNom, pclErreur);
  if (!pVariable && pclErreur)
    CXError::SetMessage(pclErreur, &gstDescripteurModule, ox::kMessageVariableNotFound, pszNom ? pszNom : L"",
                        m_pclProprietaire->pszGetNomChamp());
  return pVariable;
}

bool CLiaisonSource::bRemplitVariable(IVariableVM* pVariable, CXError* pclErreur) {
  // The binding counts as bound while the rows are being added, so code that the fill calls
  // already sees it so. The result of the fill then decides whether it stays bound.
  m_bLie = 1;
  // `bRemplitDepuisCollection` raises this to 1 once it is sure of the extended walk, so a
  // fallback to the plain walk leaves 0.
  m_nModeRemplissage = 0;
  bool bRempli;
  // A hierarchy comes before both walks and is not handed the variable found here: its fill starts
  // at level 0.
  if (m_pclProprietaire->pclGetDescriptionHierarchie())
    bRempli = bRemplitHierarchie(0, pclErreur);
  else if (m_pclProprietaire->bParcoursEtendu())
    bRempli = bRemplitDepuisCollection(pVariable, pclErreur);
  else
    bRempli = bRemplitDepuisTableau(pVariable, pclErreur);
  m_bLie = bRempli ? 1 : 0;
  return bRempli;
}

bool CLiaisonSource::bLieVariable(const wchar_t* pszNom, CXError* pclErreur) {
  // The name is kept before any test, because `AjouteElementVariable` and the error messages read
  // it later. Without a machine nothing can be looked up, and keeping the name counts as success.
  m_sNomVariable.Affecte(pszNom);
  if (!m_pclProprietaire) return false;
  if (!m_pclProprietaire->pclGetMachine()) return true;
  const ObjetVMTenu<IVariableVM> variable(pclTrouveVariable(pszNom, pclErreur));
  if (!variable.Get()) return false;
  return bRemplitVariable(variable.Get(), pclErreur);
}

void CLiaisonSource::SignaleErreurVariable(CXError* pclErreur, uint32_t nErreur) {
  if (pclErreur)
    CXError::SetErreur(pclErreur, &gstDescripteurModule, nErreur, m_sNomVariable.pszOuVide(),
                       m_pclProprietaire ? m_pclProprietaire->pszGetNomChamp() : L"");
}

namespace {

// Walks the elements of a variable into rows through either walk, each row keeping its element when `bGarde`;
// false when a row could not be added or the walk met a position without element.
template <class Enumerateur>
bool bParcourt(CLiaisonSource& liaison, CProprietaireLiaison& proprietaire, IVariableVM* pVariable,
               Enumerateur* pEnumerateur, bool bGarde, CXError* pclErreur,
               bool (CLiaisonSource::*pAjoute)(IElementVM*, CXError*, intptr_t),
               int32_t (CLiaisonSource::*pFiltre)(CEnumerateur*, CEnumerateurEtendu*, IElementVM*&, CXError*),
               bool (CLiaisonSource::*pFiltreActif)()) {
  // The calls below are given an error object even when the caller passed none.
  CXError erreurLocale;
  CXError* pclErreurParcours = pclErreur ? pclErreur : &erreurLocale;
  // `bDebutElement` and `FinElement` work as a pair: each way out of this function goes through
  // `FinElement`, a failed start included.
  if (!proprietaire.bDebutElement(pVariable, pclErreurParcours)) {
    proprietaire.FinElement();
    return false;
  }
  CDescTableau demande(reinterpret_cast<uintptr_t>(proprietaire.pclGetMachine()), 0);
  IElementVM* pElement = nullptr;
  int32_t nReponse = pEnumerateur->nPremier(&pElement, &demande, pclErreurParcours);
  while (nReponse == ox::kElementDelivered) {
    if ((liaison.*pFiltreActif)()) {
      int32_t nFiltre;
      if constexpr (std::is_same_v<Enumerateur, CEnumerateur>)
        nFiltre = (liaison.*pFiltre)(pEnumerateur, nullptr, pElement, pclErreurParcours);
      else
        nFiltre = (liaison.*pFiltre)(nullptr, pEnumerateur, pElement, pclErreurParcours);
      // A filter that answers non-zero ends the walk without making it a failure: `nReponse` is
      // still `kElementDelivered`, so the function returns true with the rows added so far. The
      // filter receives `pElement` by reference and may have cleared it, hence the test before the
      // release.
      if (nFiltre != 0) {
        if (pElement) pElement->nLibereReference();
        break;
      }
    }
    if (bGarde && pElement) pElement->nAjouteReference();  // the row's own reference
    // The value -1 tells `bAjouteLigneElement` that the row keeps no element, so there is no
    // reference for it to give back on failure.
    const bool bAjoutee =
        (liaison.*pAjoute)(pElement, pclErreurParcours, bGarde ? reinterpret_cast<intptr_t>(pElement) : -1);
    // The walk's own reference is given back whether or not the row was added. The one taken for
    // the row is separate, and `bAjouteLigneElement` settles it.
    if (pElement) pElement->nLibereReference();
    pElement = nullptr;
    if (!bAjoutee) {
      proprietaire.FinElement();
      return false;
    }
    nReponse = pEnumerateur->nSuivant(&pElement, &demande, pclErreurParcours);
  }
  proprietaire.FinElement();
  return nReponse != ox::kElementNull;
}

}  // namespace

bool CLiaisonSource::bRemplitDepuisTableau(IVariableVM* pVariable, CXError* pclErreur) {
  if (!m_pclProprietaire) return false;
  CSelecteurEnumerateur selecteur(pVariable);
  if (!selecteur.pclGetEnumerateur()) {
    SignaleErreurVariable(pclErreur, ox::kErrorVariableNotWalkable);
    return false;
  }
  return bParcourt(*this, *m_pclProprietaire, pVariable, selecteur.pclGetEnumerateur(), false, pclErreur,
                   &CLiaisonSource::bAjouteLigneElement, &CLiaisonSource::nFiltreElement,
                   &CLiaisonSource::bFiltreActif);
}

bool CLiaisonSource::bRemplitDepuisCollection(IVariableVM* pVariable, CXError* pclErreur) {
  if (!m_pclProprietaire) return false;
  CSelecteurEnumerateurEtendu selecteur(pVariable);
  if (!selecteur.pclGetEnumerateur()) {
    SignaleErreurVariable(pclErreur, ox::kErrorVariableNotWalkable);
    return false;
  }
  // A variable whose second capacity is 0 is walked as a plain one, with rows that keep no
  // element, unless the owner insists on the extended walk; then it is an error.
  if (selecteur.nGetCapacite2() == 0) {
    if (m_pclProprietaire->bExigeParcoursEtendu()) {
      SignaleErreurVariable(pclErreur, ox::kErrorExtendedWalkRequired);
      return false;
    }
    return bRemplitDepuisTableau(pVariable, pclErreur);
  }
  m_nModeRemplissage = 1;
  return bParcourt(*this, *m_pclProprietaire, pVariable, selecteur.pclGetEnumerateur(), true, pclErreur,
                   &CLiaisonSource::bAjouteLigneElement, &CLiaisonSource::nFiltreElement,
                   &CLiaisonSource::bFiltreActif);
}

bool CLiaisonSource::bAjouteLigneElement(IElementVM* pElement, CXError* pclErreur, intptr_t nElementLigne) {
  // The row's reference, when no row takes it.
  auto libereElementLigne = [nElementLigne] {
    if (nElementLigne != -1 && nElementLigne) reinterpret_cast<IElementVM*>(nElementLigne)->nLibereReference();
  };
  if (!pElement || !m_pclProprietaire) {
    libereElementLigne();
    return false;
  }
  const int32_t nValeurs = m_pclProprietaire->nGetNbValeurs();
  CTableauValeurs valeurs(nValeurs);
  for (CValeur& valeur : valeurs) valeur.ForceType(kTypeAvantLecture);
  m_pclProprietaire->bLitElement(valeurs, nValeurs, pElement, pclErreur);
  const int64_t nLigne = m_pclProprietaire->nAjouteLigne(valeurs, nValeurs, -1, nElementLigne);
  // No row was made, so nobody holds the reference taken for it, and it must be released here.
  if (nLigne == -1) {
    libereElementLigne();
    return false;
  }
  // The row exists from here on and holds `nElementLigne`. A failure of this call makes the walk
  // stop, but the reference must not be released again.
  return m_pclProprietaire->bLieElementLigne(nLigne, pElement, pclErreur);
}

// Looks the variable up again by its kept name, appends an element to it and writes the row's
// values there. Errors go to a local object, so a failure is not reported and the method simply
// returns.
void CLiaisonSource::AjouteElementVariable(int64_t nLigne) {
  CXError erreur;
  const ObjetVMTenu<IVariableVM> variable(pclChercheVariable(m_sNomVariable.pszOuVide(), &erreur));
  IMachineVirtuelle* pclMachine = m_pclProprietaire->pclGetMachine();
  if (!variable.Get() || !pclMachine) return;
  IElementVM* pElementNouveau = nullptr;
  if (pclMachine->nAjouteElement(variable.Get(), &pElementNouveau, &erreur) != 0 || !pElementNouveau) return;
  // The new element came with a reference. Its holder is declared after the variable's, so the
  // element is released first.
  const ObjetVMTenu<IElementVM> element(pElementNouveau);
  m_pclProprietaire->bDebutElement(element.Get(), &erreur);
  m_pclProprietaire->bEcritLigneElement(nLigne, element.Get(), &erreur);
  m_pclProprietaire->FinElement();
}

// ---- The browsing binding

// The size of a variable above which the control is told how many rows to expect.
constexpr int32_t kTailleAnnoncee = 1024;

// Does the same as the base binding, but also empties the list and may announce the row count.
// Both come before `bRemplitVariable`, which adds the rows one by one.
bool CLiaisonParcours::bLieVariable(const wchar_t* pszNom, CXError* pclErreur) {
  m_sNomVariable.Affecte(pszNom);
  if (!m_pclProprietaire) return false;
  if (!m_pclProprietaire->pclGetMachine()) return true;
  const ObjetVMTenu<IVariableVM> variable(pclTrouveVariable(pszNom, pclErreur));
  if (!variable.Get()) return false;
  // The rows shown so far give way to the variable's once it is found: an unknown variable loses nothing shown.
  if (m_pclListe) m_pclListe->VideAvantRemplissage();
  const int32_t nTaille = variable.Get()->nGetTaille();
  // A size of exactly 1024 is not announced; 1025 is.
  if (nTaille > kTailleAnnoncee && m_pclListe) m_pclListe->SetCapacite(nTaille);
  return bRemplitVariable(variable.Get(), pclErreur);
}

int32_t CLiaisonParcours::nFiltreElement(CEnumerateur* pEnumerateur, CEnumerateurEtendu* pEtendu, IElementVM*& pElement,
                                         CXError* pclErreur) {
  const auto Libere = [&pElement] {
    if (pElement) pElement->nLibereReference();
    pElement = nullptr;
  };
  // Goes on until an element is kept or the walk must stop. With elements A, B and C where the
  // list skips A and B, a call made on A releases both, leaves C in `pElement` and returns 0, so
  // the caller adds C as the next row.
  for (;;) {
    int32_t nJugement = ox::kFilterKeep;
    if (m_pclListe && m_pclListe->bFiltreLignes() && m_pclProprietaire) {
      // At least one value is read, even when the record is said to have none.
      const int32_t nValeurs = std::max(m_nValeursParEnregistrement, 1);
      CTableauValeurs valeurs(nValeurs);
      m_pclProprietaire->bLitElement(valeurs, nValeurs, pElement, pclErreur);
      nJugement = m_pclListe->nJugeValeurs(valeurs);
    }
    // A filter process judges records of a source: a variable has none to give it.
    if (nJugement == ox::kFilterKeep && m_bProcedureFiltre && !m_pclContexte) nJugement = ox::kFilterStop;
    if (nJugement == ox::kFilterKeep) return 0;
    // The judged element is released here whether it is skipped or ends the walk. `pElement`
    // becomes null, so the caller does not release it a second time.
    Libere();
    if (nJugement != ox::kFilterSkip) return ox::kFilterStop;
    CDescTableau demande(reinterpret_cast<uintptr_t>(m_pclProprietaire->pclGetMachine()), 0);
    // Just one of the two enumerators is given, the one that the caller is walking, so its
    // position moves on with the elements skipped here.
    const int32_t nSuivant = pEnumerateur ? pEnumerateur->nSuivant(&pElement, &demande, pclErreur)
                             : pEtendu    ? pEtendu->nSuivant(&pElement, &demande, pclErreur)
                                          : ox::kElementEnd;
    if (nSuivant != ox::kElementDelivered) {
      Libere();
      return ox::kFilterStop;
    }
  }
}
