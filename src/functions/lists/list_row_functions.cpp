// The language functions that add, insert, change, delete, count and select the rows of the list-like controls,
// and fill a list from a data source. Rows are 1-based in the language and 0-based in the list; -1 is no row.
#include <ox220obj/control_reference.h>
#include <ox220obj/database_manager.h>
#include <ox220obj/file_designation.h>

#include <algorithm>
#include <cwchar>

#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/data_link.h"
#include "controls/list/combo/combo.h"
#include "controls/list/imageview/image_view.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "functions/lists/list_access.h"
#include "functions/tables/table_access.h"

namespace {

using namespace ox;
using namespace ox::fn;
using ox::fn::Fonction;

constexpr wchar_t kSautLigne = L'\n';
// How a row is added: alone, laid out and drawn at once, or as a line of a text whose rows are laid out together.
constexpr int32_t kAjoutSeul = 1;
constexpr int32_t kAjoutMultiligne = 2;
// What a table adds to the mode of an addition, and the option of its insertion of a text.
constexpr uint32_t kAjoutTable = 4;
constexpr uint32_t kInsertionTable = 1;
// The further row arguments of a selection are added to it or removed from it; they are read from the row
// argument on (the reference is argument 1).
constexpr int32_t kModeAjout = 1;
constexpr int32_t kModeRetrait = -1;
constexpr int32_t kPremierArgumentLigne = 2;

void SelectionneAutresLignesListe(CObjetComposante& appelant, CChamp& champ, CChampListe& liste, int32_t nMode);

// ---- Adding one row by the control's type

bool bAjouteLigneSelonType(CObjetComposante& appelant, CChamp& champ, const wchar_t* pszTexte, int32_t nMode) {
  switch (champ.nGetType()) {
    case kTypeListe:
    case kTypeListeImage: {
      CChampListe* pclListe = pclListeDeChamp(champ);
      if (pclListe == nullptr) break;
      return pclListe->nAjouteTexte(pszTexte, nMode == kAjoutSeul ? kAddRedraw : kAddCountOnly) >= 0;
    }
    case kTypeCombo:
    case kTypeComboTable:
      // A combo with a table as its drop-down adds the text split at tabulations, one value per column.
      if (CChampCombo* pclCombo = pclComboDeChamp(champ); pclCombo != nullptr && pclCombo->pclGetListe() != nullptr)
        return pclCombo->nAjouteLigne(pszTexte, nMode == kAjoutSeul ? kAddRedraw : kAddCountOnly) >= 0;
      break;
    case kTypeTable:
    case kTypeTableHierarchique:
      // The text split at tabulations, one value per column.
      if (CChampTable* pclTable = champ.pclGetChampTable())
        return pclTable->nAjouteLigneTexte(pszTexte, static_cast<uint32_t>(nMode) | kAjoutTable) >= 0;
      break;
    case kTypeListeXaml:
      // TODO(hosted): the XAML list adds the text as one element.
      break;
    default:
      SignaleErreur(appelant, kErrorControlNotFound, champ.pszGetNom());
      return false;
  }
  SignaleControleNonDisponible(appelant);
  return false;
}

// Each line of a text with line feeds is a row, CR LF counting as one line end; the list lays itself out once.
bool bAjouteTexteMultiligne(CObjetComposante& appelant, CChamp& champ, const wchar_t* pszTexte) {
  const int32_t nType = champ.nGetType();
  if (nType == kTypeListeXaml) {
    // TODO(hosted): the XAML list adds the whole text as one element.
    SignaleControleNonDisponible(appelant);
    return false;
  }
  CChampListe* pclListe = pclListeDeChamp(champ);
  if (pclListe == nullptr) return bAjouteLigneSelonType(appelant, champ, pszTexte, kAjoutMultiligne);
  CChaine sTexte(pszTexte);
  sTexte.Remplace(L"\r\n", L"\n");
  const int64_t nAvant = pclListe->nGetNbLignes();
  bool bAjoute = true;
  for (const wchar_t* pszDebut = sTexte.pszOuVide();;) {
    const wchar_t* pszFin = wcschr(pszDebut, kSautLigne);
    CChaine sLigne;
    sLigne.AffecteN(pszDebut, static_cast<int32_t>(pszFin != nullptr ? pszFin - pszDebut : wcslen(pszDebut)));
    if (!bAjouteLigneSelonType(appelant, champ, sLigne.pszOuVide(), kAjoutMultiligne)) {
      bAjoute = false;
      break;
    }
    if (pszFin == nullptr) break;
    pszDebut = pszFin + 1;
  }
  // The rows added without a layout are laid out and drawn once, even when a line could not be added.
  pclListe->MetAJourNbLignes(0, nAvant, 1, 0);
  pclListe->Invalide(nullptr, 0);
  // A table and a hierarchical table also have their whole window redrawn by the system.
  if (nType == kTypeTable || nType == kTypeTableHierarchique) champ.InvalideRect(nullptr, true);
  return bAjoute;
}

// 9: adds a row (an empty one without a text); a text with line feeds adds one row per line.
bool bAjouteListe(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszTexte) {
  CChamp* pclChamp = pclGetChampListe(appelant, pclReference);
  if (pclChamp == nullptr || !bRefuseListeLiee(appelant, *pclChamp)) return false;
  pszTexte = pszOuVide(pszTexte);
  if (wcschr(pszTexte, kSautLigne) != nullptr) return bAjouteTexteMultiligne(appelant, *pclChamp, pszTexte);
  return bAjouteLigneSelonType(appelant, *pclChamp, pszTexte, kAjoutSeul);
}
bool bAjouteListeVide(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  return bAjouteListe(appelant, pclReference, L"");
}

// The list that holds images for the image functions: an image list view, or the drop-down of a combo box when
// that is one. Anything else holds none: error 10126 with the reference's name. `pclChamp` is the control named.
CChampListeImage* pclGetListeAvecImages(CObjetComposante& appelant, IReferenceChamp* pclReference, CChamp*& pclChamp) {
  pclReference = pclReferenceOuCourante(appelant, pclReference);
  pclChamp = pclChampDeReference(pclReference);
  const int32_t nType = pclChamp != nullptr ? pclChamp->nGetType() : 0;
  if (nType == kTypeListeImage) {
    if (auto* pclImages = dynamic_cast<CChampListeImage*>(pclChamp)) return pclImages;
  } else if (nType == kTypeCombo) {
    CChampCombo* pclCombo = pclComboDeChamp(*pclChamp);
    if (auto* pclImages = pclCombo != nullptr ? dynamic_cast<CChampListeImage*>(pclCombo->pclGetListe()) : nullptr)
      return pclImages;
  } else if (nType == kTypeListeXaml) {
    // TODO(hosted): the XAML list takes the text and the image of an element.
    SignaleControleNonDisponible(appelant);
    return nullptr;
  }
  SignaleErreur(appelant, kErrorListWithoutImages,
                pclReference != nullptr ? pszOuVide(pclReference->pszGetNom()) : L"");
  return nullptr;
}

// The image argument as the source of a row: the designated file's path. A part of a container file and a block in
// memory are not read yet: "not available" and false.
bool bSourceImage(CObjetComposante& appelant, void* pImage, CValeur& source) {
  const auto* pclDesignation = static_cast<const DesignationFichierVM*>(pImage);
  if (pclDesignation != nullptr &&
      ((pclDesignation->nDrapeaux & kDesignationBlocMemoire) != 0 || pclDesignation->pclConteneur != nullptr)) {
    // TODO(bridge): an image read from a part of a container file or from a block in memory.
    SignaleControleNonDisponible(appelant);
    return false;
  }
  source.SetChaine(pclDesignation != nullptr ? pszOuVide(pclDesignation->pszChemin) : L"");
  return true;
}

// 9, syntax 3: adds a row with an image.
bool bAjouteImageListe(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszTexte,
                       void* pImage) {
  CChamp* pclChamp = nullptr;
  CChampListeImage* pclImages = pclGetListeAvecImages(appelant, pclReference, pclChamp);
  if (pclImages == nullptr || !bRefuseListeLiee(appelant, *pclChamp)) return false;
  CValeur source;
  if (!bSourceImage(appelant, pImage, source)) return false;
  return pclImages->nAjouteLigne(pszOuVide(pszTexte), &source, kAddRedraw) >= 0;
}

// 133, syntax 1: inserted before the current row, added without one.
bool bInsereListe(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszTexte) {
  CChamp* pclChamp = pclGetChampListe(appelant, pclReference);
  if (pclChamp == nullptr) return false;
  pszTexte = pszOuVide(pszTexte);
  const int32_t nType = pclChamp->nGetType();
  if (!bEstCombo(nType) && nType != kTypeListe && nType != kTypeTable && nType != kTypeListeImage) return false;
  CChampListe* pclListe = pclListeDeChamp(*pclChamp);
  if (pclListe == nullptr) {
    SignaleControleNonDisponible(appelant);
    return false;
  }
  const int64_t nCourante = pclListe->nGetLigneEnCours();
  if (nCourante == -1) return bAjouteLigneSelonType(appelant, *pclChamp, pszTexte, kAjoutSeul);
  if (CChampCombo* pclCombo = pclComboDeChamp(*pclChamp)) {
    pclCombo->InsereLigne(pszTexte, static_cast<int32_t>(nCourante));
    return true;
  }
  if (nType == kTypeTable) {
    CChampTable* pclTable = pclChamp->pclGetChampTable();
    return pclTable != nullptr && pclTable->nInsereLigneTexte(pszTexte, nCourante, kInsertionTable) >= 0;
  }
  return pclListe->nInsereTexte(pszTexte, nCourante) >= 0;
}

// 133, syntax 2: inserted at a row, the first one for a row of 1 or less.
bool bInsereLigneListe(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszTexte, int32_t n) {
  CChamp* pclChamp = pclGetChampListe(appelant, pclReference);
  if (pclChamp == nullptr || !bRefuseListeLiee(appelant, *pclChamp)) return false;
  const int64_t nPosition = n - 1 > 0 ? int64_t{n} - 1 : 0;
  switch (pclChamp->nGetType()) {
    case kTypeListe:
    case kTypeListeImage:
      if (CChampListe* pclListe = pclListeDeChamp(*pclChamp))
        return pclListe->nInsereTexte(pszOuVide(pszTexte), nPosition) >= 0;
      break;
    case kTypeCombo:
    case kTypeComboTable:
      if (CChampCombo* pclCombo = pclComboDeChamp(*pclChamp); pclCombo != nullptr && pclCombo->pclGetListe()) {
        // A position past the last row appends, as the list's insertion does.
        const int64_t nLignes = pclCombo->nGetNbLignes();
        pclCombo->InsereLigne(pszOuVide(pszTexte), static_cast<int32_t>(nPosition < nLignes ? nPosition : nLignes));
        return true;
      }
      break;
    case kTypeTable:
      // The text split at tabulations, one value per column.
      if (CChampTable* pclTable = pclChamp->pclGetChampTable())
        return pclTable->nInsereLigneTexte(pszOuVide(pszTexte), nPosition, kInsertionTable) >= 0;
      break;
    default:
      SignaleErreur(appelant, kErrorControlNotFound, pclChamp->pszGetNom());
      return false;
  }
  SignaleControleNonDisponible(appelant);
  return false;
}

// 133, syntaxes 3 and 4: inserted with an image before the row (the current one without a row), at the start for
// none.
bool bInsereImageListe(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszTexte, void* pImage,
                       int32_t n) {
  CChamp* pclChamp = nullptr;
  CChampListeImage* pclImages = pclGetListeAvecImages(appelant, pclReference, pclChamp);
  if (pclImages == nullptr || !bRefuseListeLiee(appelant, *pclChamp)) return false;
  CValeur source;
  if (!bSourceImage(appelant, pImage, source)) return false;
  const int64_t nPosition = std::max<int64_t>(n < 0 ? pclImages->nGetLigneEnCours() : int64_t(n) - 1, 0);
  pclImages->InsereLigne(pszOuVide(pszTexte), nPosition, &source);
  pclImages->Invalide(nullptr, 0);
  return true;
}
bool bInsereImageListeCourante(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszTexte,
                               void* pImage) {
  return bInsereImageListe(appelant, pclReference, pszTexte, pImage, -1);
}

// 15: a new text for a row, the current row without one.
void ModifieListeLigne(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszTexte, int32_t n) {
  CChamp* pclChamp = pclGetChampListe(appelant, pclReference);
  if (pclChamp == nullptr) return;
  int64_t nLigne = -1;
  if (!bGetLigneListe(appelant, *pclChamp, n, nLigne)) return;
  const int32_t nType = pclChamp->nGetType();
  if (nType == kTypeTable) {
    SignaleErreur(appelant, kErrorTableRowText, pclChamp->pszGetNom());
    return;
  }
  if (CChampCombo* pclCombo = pclComboDeChamp(*pclChamp)) {
    pclCombo->ModifieLigne(static_cast<int32_t>(nLigne), pszOuVide(pszTexte));
    return;
  }
  if (nType != kTypeListe && nType != kTypeListeImage) return;
  if (CChampListe* pclListe = pclListeDeChamp(*pclChamp)) pclListe->ModifieTexteLigne(nLigne, pszOuVide(pszTexte));
}
void ModifieListe(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszTexte) {
  ModifieListeLigne(appelant, pclReference, pszTexte, -1);
}

// 15, syntaxes 3 and 4: a new text and image for a row, the current row without one.
void ModifieImageListeLigne(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszTexte,
                            void* pImage, int32_t n) {
  CChamp* pclChamp = nullptr;
  CChampListeImage* pclImages = pclGetListeAvecImages(appelant, pclReference, pclChamp);
  if (pclImages == nullptr) return;
  int64_t nLigne = -1;
  if (!bGetLigneListe(appelant, *pclChamp, n, nLigne)) return;
  CValeur source;
  if (!bSourceImage(appelant, pImage, source)) return;
  pclImages->ModifieLigne(nLigne, pszOuVide(pszTexte), &source);
}
void ModifieImageListe(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszTexte,
                       void* pImage) {
  ModifieImageListeLigne(appelant, pclReference, pszTexte, pImage, -1);
}

// 11: deletes a row; without one, every selected row (the current row must exist).
bool bSupprimeListeLigne(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t n) {
  CChamp* pclChamp = pclGetChampListe(appelant, pclReference);
  if (pclChamp == nullptr || !bRefuseListeLiee(appelant, *pclChamp)) return false;
  const int32_t nType = pclChamp->nGetType();
  if (nType == kTypeZoneRepetee) return false;
  int64_t nLigne = -1;
  if (!bGetLigneListe(appelant, *pclChamp, n, nLigne)) return false;
  if (nType == kTypeTable || nType == kTypeTableHierarchique) {
    // A table deletes its selected rows for -1 with several selected, else the row.
    CChampTable* pclTable = pclChamp->pclGetChampTable();
    if (pclTable == nullptr) return false;
    if (n == -1 && pclTable->m_lstSelection.nNombre() > 1) {
      CXError erreur;
      pclTable->SupprimeSelection(&erreur);
      if (!erreur.bVide()) RecueilleErreur(appelant, erreur);
      return true;
    }
    CXError erreur;
    if (!pclTable->bSupprimeLigne(nLigne, 0, &erreur) && !erreur.bVide()) RecueilleErreur(appelant, erreur);
    return true;
  }
  if (CChampCombo* pclCombo = pclComboDeChamp(*pclChamp)) {
    // A combo has one selected row, its current one.
    pclCombo->SupprimeLigne(static_cast<int32_t>(nLigne));
    return true;
  }
  CChampListe* pclListe = pclListeDeChamp(*pclChamp);
  if (pclListe == nullptr) return false;
  if (n != -1) {
    pclListe->SupprimeLigne(nLigne, 0);
  } else if (pclListe->bThreadDifferent() && pclListe->hGetHwnd()) {
    // From another thread each row goes to the list's thread: the last one selected first.
    for (int32_t k = pclListe->m_lstSelection.nNombre(); k > 0; k = pclListe->m_lstSelection.nNombre()) {
      const int64_t nDerniere = pclListe->nGetLigneSelectionnee(k - 1);
      pclListe->SupprimeLigne(nDerniere, 0);
      if (pclListe->m_lstSelection.nNombre() >= k) break;  // the row did not go
    }
  } else {
    // One pass over the rows, however many are selected.
    pclListe->SupprimeSelection(false);
  }
  pclListe->Invalide(nullptr, 0);
  return true;
}
void SupprimeListe(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t n) {
  bSupprimeListeLigne(appelant, pclReference, n);
}
void SupprimeListeSelection(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  bSupprimeListeLigne(appelant, pclReference, -1);
}

// 16: deletes every row; with true, the marked-up texts of the rows are laid out first.
void SupprimeToutListeBalises(CObjetComposante& appelant, IReferenceChamp* pclReference, bool bBalises) {
  CChamp* pclChamp = pclGetChampListe(appelant, pclReference);
  if (pclChamp == nullptr || !bRefuseListeLiee(appelant, *pclChamp)) return;
  switch (pclChamp->nGetType()) {
    case kTypeListe:
    case kTypeTable:
    case kTypeTableHierarchique:  // its nodes live in its rows and go with them
    case kTypeListeImage:
    case kTypeZoneRepetee:
      if (CChampListe* pclListe = pclListeDeChamp(*pclChamp)) {
        if (bBalises) pclListe->AnalyseTextesBalises();
        pclListe->SupprimeTout();
        pclListe->Invalide(nullptr, 0);
        return;
      }
      break;
    case kTypeCombo:
    case kTypeComboTable:
      if (CChampCombo* pclCombo = pclComboDeChamp(*pclChamp); pclCombo != nullptr && pclCombo->pclGetListe()) {
        if (bBalises) pclCombo->pclGetListe()->AnalyseTextesBalises();
        pclCombo->SupprimeTout();
        return;
      }
      break;
    case kTypeListeXaml:
      // TODO(hosted): the XAML list deletes its elements.
      break;
    default:
      return;
  }
  SignaleControleNonDisponible(appelant);
}
// 258: the n-th selected row (from 1) of a list that its data binding fills becomes the binding's current element,
// written to the bound object. A list of memory rows has no element behind its rows: error 10043.
void ListeActiveSelection(CObjetComposante& appelant, CObjet* pclObjet, int32_t n) {
  CChamp* pclChamp = pclChampListeDeDesignation(pclObjet);
  if (pclChamp == nullptr) {
    CChamp* pclAutre = pclChampDesigne(pclObjet);
    SignaleErreur(appelant, kErrorControlNotFound, pclAutre != nullptr ? pszOuVide(pclAutre->pszGetNom()) : L"");
    return;
  }
  CChampListe* pclListe = pclListeDeChamp(*pclChamp);
  if (pclListe == nullptr) {
    SignaleControleNonDisponible(appelant);
    return;
  }
  if (pclListe->nGetModeContenu() == kListRowsInMemory) {
    CChaine sGenre;
    SignaleErreur(appelant, kErrorBoundListRefused, pszOuVide(pclChamp->pszGetNom()),
                  pclChamp->sGetTexteHote(sGenre).pszOuVide());
    return;
  }
  if (n < 1 || n > pclListe->m_lstSelection.nNombre()) {
    SignaleErreur(appelant, kErrorNoSuchSelectedRow, n);
    return;
  }
  pclListe->m_clLiaison.bPositionneSurLigne(pclListe->nGetLigneSelectionnee(n - 1));
}

void SupprimeToutListe(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  SupprimeToutListeBalises(appelant, pclReference, false);
}

}  // namespace

// The selection bodies that the looper's functions share.
namespace ox::fn {

// ---- Selection

// Whether the control's rows are a list box's own selection list.
CChampListe* pclListeSelectionnable(CChamp& champ) {
  const int32_t nType = champ.nGetType();
  if (nType != kTypeListe && nType != kTypeTable && nType != kTypeListeImage && nType != kTypeZoneRepetee &&
      nType != kTypeTableHierarchique)
    return nullptr;
  return pclListeDeChamp(champ);
}

void SelectionneToutChamp(CChamp* pclChamp) {
  if (pclChamp == nullptr) return;
  if (CChampListe* pclListe = pclListeSelectionnable(*pclChamp)) {
    pclListe->SelectionneTout(0);
    pclListe->Invalide(nullptr, 0);
  }
}

// 17, syntax 2: every row selected.
void SelectionneToutListe(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  SelectionneToutChamp(pclGetChampListe(appelant, pclReference));
}
// 26, syntax 1: every row of the designated control's table; error 10010 for a control without one.
void SelectionneToutTable(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampTable* pclTable = nullptr;
  if (bVerifieChampTable(appelant, pclChampDesigne(pclObjet), true, pclTable)) SelectionneToutChamp(pclTable);
}

// 17: selects the row and, on a multiple-selection list, every further row argument too.
void SelectionneLigneControleListe(CObjetComposante& appelant, CChamp& champ, int32_t n) {
  int64_t nLigne = -1;
  if (!bGetLigneListe(appelant, champ, n, nLigne)) {
    // A row that does not exist is a lesser error: the code goes on.
    CXError* pclErreur = appelant.pclGetErreur();
    if (pclErreur != nullptr && pclErreur->nNiveau != kErrorLevelNone && pclErreur->nNiveau != kErrorLevelMinor)
      pclErreur->nNiveau = kErrorLevelMinor;
    return;
  }
  if (CChampCombo* pclCombo = pclComboDeChamp(champ)) {
    // The row becomes the combo's: its edit part or its field shows it.
    pclCombo->SelectionneLigne(static_cast<int32_t>(nLigne));
    return;
  }
  CChampListe* pclListe = pclListeSelectionnable(champ);
  if (pclListe == nullptr) return;
  // A table that keeps one row selected now (in edit mode, while a cell is edited) moves its selection instead.
  if (pclListe->bMultiSelectionPossible()) {
    if (pclListe->m_lstSelection.nNombre() == 0)
      pclListe->SelectionneEtAffiche(nLigne);
    else
      pclListe->AjouteSelection(nLigne);
    SelectionneAutresLignesListe(appelant, champ, *pclListe, kModeAjout);
  } else {
    pclListe->SelectionneEtAffiche(nLigne);
  }
  pclListe->Invalide(nullptr, 0);
}
void SelectionneListe(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t n) {
  if (CChamp* pclChamp = pclGetChampListe(appelant, pclReference))
    SelectionneLigneControleListe(appelant, *pclChamp, n);
}

// 18, syntax 1: no row selected. A looper and a tree view keep their selection: they have their own functions.
void DeselectionneToutListeAppel(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  CChamp* pclChamp = pclGetChampListe(appelant, pclReference);
  if (pclChamp == nullptr) return;
  const int32_t nType = pclChamp->nGetType();
  if (bEstCombo(nType)) {
    CChampCombo* pclCombo = pclComboDeChamp(*pclChamp);
    if (pclCombo == nullptr || pclCombo->pclGetListe() == nullptr) {
      SignaleControleNonDisponible(appelant);
      return;
    }
    pclCombo->VideSelection();
    return;
  }
  if (nType != kTypeListe && nType != kTypeTable && nType != kTypeListeImage && nType != kTypeTableHierarchique) return;
  if (CChampListe* pclListe = pclListeDeChamp(*pclChamp)) {
    pclListe->DeselectionneTout();
    pclListe->Invalide(nullptr, 0);
  }
}

// 26, syntax 2: the row and every further row argument selected on a control of the table family; error 10010
// with the control's name for any other control.
void SelectionneLignesTable(CObjetComposante& appelant, CObjet* pclObjet, int32_t n) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  if (!bEstChampFamilleTable(pclChamp)) {
    SignaleErreur(appelant, kErrorWrongControlType, pclChamp != nullptr ? pszOuVide(pclChamp->pszGetNom()) : L"");
    return;
  }
  SelectionneLigneControleListe(appelant, *pclChamp, n);
}

// 27, syntax 1: a control of the table family loses its selected columns, cells and rows; error 10010 with the
// control's name and kind for any other control.
void DeselectionneToutTableAppel(CObjetComposante& appelant, CObjet* pclObjet) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  if (!bEstChampFamilleTable(pclChamp)) {
    SignaleErreurNomType(appelant, pclChamp, kErrorWrongControlType);
    return;
  }
  CChampTable* pclTable = pclChamp->pclGetChampTable();
  if (pclTable == nullptr) return;
  // The marked columns and cells go first; the cells selected one by one and the rows follow.
  pclTable->EffaceMarquesColonnes();
  pclTable->EffaceMarquesCellules();
  for (int32_t i = pclTable->m_tabCellulesSelectionnees.nNombre() - 1; i >= 0; --i) {
    const ox::CelluleSelectionnee cellule = pclTable->m_tabCellulesSelectionnees[i];
    pclTable->DeselectionneCellule(cellule.nLigne, cellule.nColonne);
  }
  pclTable->DeselectionneTout();
  pclTable->Invalide(nullptr, 0);
}

// 18 and 27: the row and every further row argument leave the selection.
void DeselectionneChamp(CObjetComposante& appelant, CChamp* pclChamp, int32_t n) {
  if (pclChamp == nullptr) return;
  int64_t nLigne = -1;
  if (!bGetLigneListe(appelant, *pclChamp, n, nLigne)) return;
  if (CChampCombo* pclCombo = pclComboDeChamp(*pclChamp)) {
    // Only the combo's current row is selected: deselecting another leaves it.
    if (nLigne == pclCombo->nGetLigneCourante()) pclCombo->SelectionneLigne(-1);
    return;
  }
  CChampListe* pclListe = pclListeSelectionnable(*pclChamp);
  if (pclListe == nullptr) return;
  pclListe->DeselectionneLigne(nLigne);
  if (pclListe->m_bMultiSelection) SelectionneAutresLignesListe(appelant, *pclChamp, *pclListe, kModeRetrait);
  pclListe->Invalide(nullptr, 0);
}
void DeselectionneListe(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t n) {
  DeselectionneChamp(appelant, pclGetChampListe(appelant, pclReference), n);
}
// 27, syntax 2: the rows of the designated control's table; error 10010 for a control without one.
void DeselectionneListeTable(CObjetComposante& appelant, CObjet* pclObjet, int32_t n) {
  CChampTable* pclTable = nullptr;
  if (bVerifieChampTable(appelant, pclChampDesigne(pclObjet), true, pclTable))
    DeselectionneChamp(appelant, pclTable, n);
}

}  // namespace ox::fn

namespace {

// ---- Counts and the selection read

// 10: the n-th selected row in row order, -1 without one.
int32_t nGetNiemeSelectionListe(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t n) {
  CChamp* pclChamp = pclGetChampListe(appelant, pclReference);
  if (pclChamp == nullptr || n - 1 < 0) return -1;
  const int32_t nType = pclChamp->nGetType();
  if (bEstCombo(nType) || nType == kTypeListeXaml) {
    if (n != 1) return -1;
    CChampCombo* pclCombo = pclComboDeChamp(*pclChamp);
    if (pclCombo == nullptr || pclCombo->pclGetListe() == nullptr) {
      // TODO(hosted): the XAML list answers its selected element.
      SignaleControleNonDisponible(appelant);
      return -1;
    }
    const int64_t nLigne = pclCombo->nGetLigneCourante();
    return nLigne == -1 ? -1 : static_cast<int32_t>(nLigne + 1);
  }
  CChampListe* pclListe = pclListeSelectionnable(*pclChamp);
  if (pclListe == nullptr) return -1;
  const int64_t nLigne = pclListe->nGetNiemeSelectionOrdonnee(int64_t{n} - 1);
  return nLigne == -1 ? -1 : static_cast<int32_t>(nLigne + 1);
}
int32_t nGetSelectionListe(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  return nGetNiemeSelectionListe(appelant, pclReference, 1);
}

// 114: the number of selected rows.
int32_t nCompteSelectionsListe(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  CChampListe* pclListe = pclListeDesTypes(appelant, pclReference, {kTypeListe, kTypeTable, kTypeListeImage});
  return pclListe != nullptr ? pclListe->m_lstSelection.nNombre() : 0;
}

// 19: the number of rows, every row of a progressively loaded list loaded first.
int32_t nCompteLignesListe(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  CChamp* pclChamp = pclGetChampListe(appelant, pclReference);
  if (pclChamp == nullptr) return 0;
  CChampListe* pclListe = pclListeDeChamp(*pclChamp);
  if (pclListe == nullptr) {
    if (bEstCombo(pclChamp->nGetType())) SignaleControleNonDisponible(appelant);
    return 0;
  }
  pclListe->ChargeLignesJusqua(-1);
  return static_cast<int32_t>(pclListe->nGetNbLignes());
}

// ---- Filling from a data source

// Kinds of sources whose displayed item the fill does not take from the description.
constexpr int32_t kSourceObjet1 = 0x39;
constexpr int32_t kSourceObjet2 = 0x37;

const wchar_t* pszNomMot(OXMOT nMot) { return reinterpret_cast<const wchar_t*>(nMot); }

// 198: the list reads its rows from a data source, the item names given replacing its own.
void RemplitListeDepuisSource(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszSource,
                              const wchar_t* pszParcours, const wchar_t* pszAffichee, const wchar_t* pszMemorisee,
                              bool bMemoriseeDonnee) {
  CChamp* pclChamp = pclGetChampListe(appelant, pclReference);
  if (pclChamp == nullptr || !bRefuseListeLiee(appelant, *pclChamp)) return;
  const int32_t nType = pclChamp->nGetType();
  if (nType == kTypeTable || nType == kTypeTableHierarchique) {
    // This fill is a list box's and a combo box's: a table, which it would leave as it was, is told that it is not
    // available (a table is filled from a source by its own fill functions).
    SignaleControleNonDisponible(appelant);
    return;
  }
  // A combo box fills its drop-down: a list box, or the table of a combo box with a table as its drop-down.
  if (nType != kTypeListe && nType != kTypeListeImage && nType != kTypeCombo && nType != kTypeComboTable) return;
  CChampListe* pclListe = pclListeDeChamp(*pclChamp);
  if (pclListe == nullptr) return;
  if (!bMemoriseeDonnee && pszSource != nullptr) {
    // A source that is an object holds no stored item of its own: the stored item is cleared.
    if (CContexteQF* pclContexte = ox::ContexteQF(*pclListe)) {
      int32_t nGenre = 0;
      int32_t nCle = 0;
      if (pclContexte->bDecritRubrique(pszSource, L"", &nGenre, &nCle) &&
          (nGenre == kSourceObjet1 || nGenre == kSourceObjet2))
        pszMemorisee = L"";
    }
  }
  pclListe->RemplitDepuisSource(pszSource, pszParcours, pszAffichee, pszMemorisee);
  // A combo shows the row that its drop-down list now has as its current one.
  if (CChampCombo* pclCombo = pclComboDeChamp(*pclChamp)) pclCombo->MajLigneCourante();
}
void RemplitListe(CObjetComposante& a, IReferenceChamp* r) {
  RemplitListeDepuisSource(a, r, nullptr, nullptr, nullptr, nullptr, false);
}
void RemplitListeSource(CObjetComposante& a, IReferenceChamp* r, OXMOT s) {
  RemplitListeDepuisSource(a, r, pszNomMot(s), nullptr, nullptr, nullptr, false);
}
void RemplitListeSource1(CObjetComposante& a, IReferenceChamp* r, OXMOT s, OXMOT p) {
  RemplitListeDepuisSource(a, r, pszNomMot(s), pszNomMot(p), nullptr, nullptr, false);
}
void RemplitListeSource2(CObjetComposante& a, IReferenceChamp* r, OXMOT s, OXMOT p, OXMOT f) {
  RemplitListeDepuisSource(a, r, pszNomMot(s), pszNomMot(p), pszNomMot(f), nullptr, false);
}
void RemplitListeSource3(CObjetComposante& a, IReferenceChamp* r, OXMOT s, OXMOT p, OXMOT f, OXMOT m) {
  RemplitListeDepuisSource(a, r, pszNomMot(s), pszNomMot(p), pszNomMot(f), pszNomMot(m), true);
}

void SelectionneAutresLignesListe(CObjetComposante& appelant, CChamp& champ, CChampListe& liste, int32_t nMode) {
  // The row argument is read again with the further ones: adding or removing a row twice does it once.
  for (int32_t nPosition = kPremierArgumentLigne;; ++nPosition) {
    CValeur valeur;
    if (!bLitParametreAppel(appelant, nPosition, valeur)) return;
    if (!valeur.bEstNumerique()) {
      SignaleErreur(appelant, kErrorArgumentNotNumeric, nPosition);
      return;
    }
    int64_t nLigne = -1;
    if (!bGetLigneListe(appelant, champ, nValeurEntier(valeur), nLigne)) return;
    if (nMode == kModeAjout)
      liste.AjouteSelection(nLigne);
    else
      liste.DeselectionneLigne(nLigne);
  }
}

// ---- The table

using ox::fn::Syntaxe;
using ox::fn::SyntaxeVariable;
constexpr uint32_t kAucun = ox::arg::kNone, kBooleen = ox::arg::kBoolean, kEntier = ox::arg::kInteger,
                   kReference = ox::arg::kControlReference, kDesigne = ox::arg::kControlDesignation,
                   kTexte = ox::fn::code::kOptionalTextValue, kImage = ox::arg::kFileDesignation,
                   kEntierOptionnel = ox::fn::code::kOptionalInteger, kSource = 0x2F, kRubrique = 0x31;

constexpr DescSyntaxe k9[] = {Syntaxe<Fonction::kListAdd, bAjouteListeVide, kBooleen, kReference>(),
                              Syntaxe<Fonction::kListAdd, bAjouteListe, kBooleen, kReference, kTexte>(),
                              Syntaxe<Fonction::kListAdd, bAjouteImageListe, kBooleen, kReference, kTexte, kImage>()};
constexpr DescSyntaxe k10[] = {
    Syntaxe<Fonction::kListSelection, nGetSelectionListe, kEntier, kReference>(),
    Syntaxe<Fonction::kListSelection, nGetNiemeSelectionListe, kEntier, kReference, kEntier>()};
constexpr DescSyntaxe k11[] = {Syntaxe<Fonction::kListDelete, SupprimeListeSelection, kAucun, kReference>(),
                               Syntaxe<Fonction::kListDelete, SupprimeListe, kAucun, kReference, kEntier>()};
constexpr DescSyntaxe k15[] = {
    Syntaxe<Fonction::kListModify, ModifieListe, kAucun, kReference, kTexte>(),
    Syntaxe<Fonction::kListModify, ModifieListeLigne, kAucun, kReference, kTexte, kEntierOptionnel>(),
    Syntaxe<Fonction::kListModify, ModifieImageListe, kAucun, kReference, kTexte, kImage>(),
    Syntaxe<Fonction::kListModify, ModifieImageListeLigne, kAucun, kReference, kTexte, kImage, kEntierOptionnel>()};
constexpr DescSyntaxe k16[] = {
    Syntaxe<Fonction::kListDeleteAll, SupprimeToutListe, kAucun, kReference>(),
    Syntaxe<Fonction::kListDeleteAll, SupprimeToutListeBalises, kAucun, kReference, kBooleen>()};
constexpr DescSyntaxe k17[] = {SyntaxeVariable<Fonction::kListSelect, SelectionneListe, kAucun, kReference, kEntier>(),
                               Syntaxe<Fonction::kListSelect, SelectionneToutListe, kAucun, kReference>()};
constexpr DescSyntaxe k18[] = {
    Syntaxe<Fonction::kListDeselect, DeselectionneToutListeAppel, kAucun, kReference>(),
    SyntaxeVariable<Fonction::kListDeselect, DeselectionneListe, kAucun, kReference, kEntier>()};
constexpr DescSyntaxe k19[] = {Syntaxe<Fonction::kListCount, nCompteLignesListe, kEntier, kReference>()};
constexpr DescSyntaxe k26[] = {
    Syntaxe<Fonction::kTableSelect, SelectionneToutTable, kAucun, kDesigne>(),
    SyntaxeVariable<Fonction::kTableSelect, SelectionneLignesTable, kAucun, kDesigne, kEntier>()};
constexpr DescSyntaxe k27[] = {
    Syntaxe<Fonction::kTableDeselect, DeselectionneToutTableAppel, kAucun, kDesigne>(),
    SyntaxeVariable<Fonction::kTableDeselect, DeselectionneListeTable, kAucun, kDesigne, kEntier>()};
constexpr DescSyntaxe k114[] = {Syntaxe<Fonction::kListSelectionCount, nCompteSelectionsListe, kEntier, kReference>()};
constexpr DescSyntaxe k133[] = {
    Syntaxe<Fonction::kListInsert, bInsereListe, kBooleen, kReference, kTexte>(),
    Syntaxe<Fonction::kListInsert, bInsereLigneListe, kBooleen, kReference, kTexte, kEntier>(),
    Syntaxe<Fonction::kListInsert, bInsereImageListeCourante, kBooleen, kReference, kTexte, kImage>(),
    Syntaxe<Fonction::kListInsert, bInsereImageListe, kBooleen, kReference, kTexte, kImage, kEntier>()};
constexpr DescSyntaxe k198[] = {
    Syntaxe<Fonction::kListFillFromSource, RemplitListe, kAucun, kReference>(),
    Syntaxe<Fonction::kListFillFromSource, RemplitListeSource, kAucun, kReference, kSource>(),
    Syntaxe<Fonction::kListFillFromSource, RemplitListeSource1, kAucun, kReference, kSource, kRubrique>(),
    Syntaxe<Fonction::kListFillFromSource, RemplitListeSource2, kAucun, kReference, kSource, kRubrique, kRubrique>(),
    Syntaxe<Fonction::kListFillFromSource, RemplitListeSource3, kAucun, kReference, kSource, kRubrique, kRubrique,
            kRubrique>()};

constexpr DescSyntaxe k258[] = {
    Syntaxe<Fonction::kListActivateSelected, ListeActiveSelection, kAucun, kDesigne, kEntier>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kListAdd, k9),
    ox::fn::Ligne(Fonction::kListSelection, k10),
    ox::fn::Ligne(Fonction::kListDelete, k11),
    ox::fn::Ligne(Fonction::kListModify, k15),
    ox::fn::Ligne(Fonction::kListDeleteAll, k16),
    ox::fn::Ligne(Fonction::kListSelect, k17),
    ox::fn::Ligne(Fonction::kListDeselect, k18),
    ox::fn::Ligne(Fonction::kListCount, k19),
    ox::fn::Ligne(Fonction::kTableSelect, k26),
    ox::fn::Ligne(Fonction::kTableDeselect, k27),
    ox::fn::Ligne(Fonction::kListSelectionCount, k114),
    ox::fn::Ligne(Fonction::kListInsert, k133),
    ox::fn::Ligne(Fonction::kListFillFromSource, k198),
    ox::fn::Ligne(Fonction::kListActivateSelected, k258),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleLignesListe = {"list rows", kLignes};
}  // namespace ox::fn
