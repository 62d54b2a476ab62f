/*
 * Turns what a call designates into a control, then into the list whose rows the call works on. A
 * reference is resolved to a control of a list-like type, and `pclListeDeChamp` maps that control
 * to its row holder, which for a combo is its drop-down's list. The binding tests, the type filter
 * and the row conversion all go through that mapping. Some failures record an error on the calling
 * object and others only answer null or false, so callers must know which.
 */
#include "functions/lists/list_access.h"

#include <ox220obj/control_reference.h>

#include "controls/base/control.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/lookups.h"

namespace ox::fn {

bool bEstTypeListe(int32_t nType) {
  switch (nType) {
    case kTypeListe:
    case kTypeTable:
    case kTypeCombo:
    case kTypeListeImage:
    case kTypeZoneRepetee:
    case kTypeTableHierarchique:
    case kTypeListeXaml:
    case kTypeComboTable:
      return true;
    default:
      return false;
  }
}

CChamp* pclChampListeDeDesignation(CObjet* pclObjet) {
  if (pclObjet == nullptr) return nullptr;
  // An element (a row, a column) stands for the control that owns it.
  CChamp* pclChamp = pclObjet->pclCommeChamp();
  if (pclChamp == nullptr) pclChamp = pclObjet->pclGetChamp();
  return pclChamp != nullptr && bEstTypeListe(pclChamp->nGetType()) ? pclChamp : nullptr;
}

CChamp* pclChampListeDeReference(IReferenceChamp* pclReference) {
  return pclReference != nullptr ? pclChampListeDeDesignation(pclReference->pclGetElement()) : nullptr;
}

// The substituted reference is kept in `pclReference`, so the error names the running object when
// the call gave none; the name is empty if no code runs either.
CChamp* pclGetChampListe(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  pclReference = pclReferenceOuCourante(appelant, pclReference);
  CChamp* pclChamp = pclChampListeDeReference(pclReference);
  if (pclChamp == nullptr)
    SignaleErreur(appelant, kErrorControlNotFound,
                  pclReference != nullptr ? pszOuVide(pclReference->pszGetNom()) : L"");
  return pclChamp;
}

CChampListe* pclListeDesTypes(CObjetComposante& appelant, IReferenceChamp* pclReference,
                              std::initializer_list<int32_t> nTypes) {
  CChamp* pclChamp = pclGetChampListe(appelant, pclReference);
  if (pclChamp == nullptr) return nullptr;
  const int32_t nType = pclChamp->nGetType();
  // Combos are tested before `nTypes`, so they are accepted even when the caller lists only other
  // types. A type outside the list gives null with no error recorded.
  if (bEstCombo(nType)) {
    CChampListe* pclListe = pclListeDeChamp(*pclChamp);
    if (pclListe == nullptr) SignaleControleNonDisponible(appelant);
    return pclListe;
  }
  for (int32_t n : nTypes)
    if (n == nType) return pclListeDeChamp(*pclChamp);
  return nullptr;
}

CChampListe* pclListeDeChamp(CChamp& champ) {
  switch (champ.nGetType()) {
    case kTypeCombo:
    case kTypeComboTable: {
      // The combo's rows are its drop-down's: a list box, an image list view or, for type 70, a table.
      CChampCombo* pclCombo = pclComboDeChamp(champ);
      CChampListe* pclListe = pclCombo != nullptr ? pclCombo->pclGetListe() : nullptr;
      // Done on each lookup, before the list is handed out, so asking for a combo's list is not a
      // pure read.
      if (pclListe != nullptr) pclListe->ReporteSelectionDansCombo();
      return pclListe;
    }
    case kTypeListeXaml:
      // The XAML list keeps its elements in its hosted component.
      return nullptr;
    default:
      // The list box, and the controls built on its rows (image list view, table, looper, hierarchical table).
      return champ.pclGetChampListe();
  }
}

CChampCombo* pclComboDeChamp(CChamp& champ) {
  // The cast has no runtime check; the type number alone justifies it, so a type added to
  // `bEstCombo` must belong to a `CChampCombo`.
  return bEstCombo(champ.nGetType()) ? static_cast<CChampCombo*>(&champ) : nullptr;
}

bool bEstListeLiee(CChamp& champ) {
  const int32_t nType = champ.nGetType();
  // These two types never count as bound, whatever their content mode.
  if (nType == kTypeTableHierarchique || nType == kTypeListeXaml) return false;
  CChampListe* pclListe = pclListeDeChamp(champ);
  return pclListe != nullptr && pclListe->nGetModeContenu() == kListRowsBound;
}

bool bEstListeAvecSource(CChamp& champ) {
  CChampListe* pclListe = pclListeDeChamp(champ);
  return pclListe != nullptr && pclListe->nGetModeContenu() != kListRowsInMemory;
}

bool bRefuseListeLiee(CObjetComposante& appelant, CChamp& champ) {
  if (!bEstListeLiee(champ)) return true;
  CChaine sGenre;
  SignaleErreur(appelant, kErrorBoundListRefused, champ.pszGetNom(), champ.sGetTexteHote(sGenre).pszOuVide());
  return false;
}

bool bGetLigneListe(CObjetComposante& appelant, CChamp& champ, int32_t n, int64_t& nLigne) {
  nLigne = -1;
  const int32_t nType = champ.nGetType();
  if (!bEstCombo(nType) && nType != kTypeListe && nType != kTypeTable && nType != kTypeListeImage &&
      nType != kTypeZoneRepetee && nType != kTypeTableHierarchique)
    return false;
  // For a combo this also runs `ReporteSelectionDansCombo`, before its current row is read below.
  CChampListe* pclListe = pclListeDeChamp(champ);
  if (pclListe == nullptr) {
    if (bEstCombo(nType)) SignaleControleNonDisponible(appelant);
    return false;
  }
  // A combo's current row is its own, which its drop-down list shows when it opens.
  const CChampCombo* pclCombo = pclComboDeChamp(champ);
  // Argument 3 gives row 2. Widening before the subtraction keeps the lowest 32-bit value from
  // overflowing.
  nLigne = n != -1               ? int64_t{n} - 1
           : pclCombo != nullptr ? pclCombo->m_ligne.nLigneCourante
                                 : pclListe->nGetLigneEnCours();
  // Only a missing current row stops here, with no error recorded by this line. An argument of 0
  // also gives -1 but goes on to the row check, which receives the caller's error object.
  if (nLigne == -1 && n == -1) return false;
  return pclListe->bVerifieIndiceLigne(nLigne, kRowCheckMustExist, appelant.pclGetErreur());
}

void SignaleControleNonDisponible(CObjetComposante& appelant) { SignaleNonDisponible(appelant); }

}  // namespace ox::fn
