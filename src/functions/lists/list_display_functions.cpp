// The language functions that scroll, search, sort, colour and rearrange the rows of the list-like controls, open
// and close a combo box's list and find the row under a point.
#include <ox220obj/control_reference.h>

#include <algorithm>
#include <utility>

#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/list/list/list.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "functions/lists/list_access.h"

namespace {

using namespace ox;
using namespace ox::fn;
using ox::fn::Fonction;

// ---- The first displayed row

// 35, syntax 1: the first displayed row, from 1.
int32_t nGetPremiereLigneAfficheeListe(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  CChampListe* pclListe = pclListeDesTypes(appelant, pclReference, {kTypeListe, kTypeTable, kTypeListeImage});
  return pclListe != nullptr ? static_cast<int32_t>(pclListe->m_nPremiereLigneVisible + 1) : 0;
}

// 35, syntax 2: the row becomes the first displayed one, the rows it shows loaded.
void AffichePremiereLigneListe(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t n) {
  CChamp* pclChamp = pclGetChampListe(appelant, pclReference);
  if (pclChamp == nullptr) return;
  int64_t nLigne = -1;
  if (!bGetLigneListe(appelant, *pclChamp, n, nLigne)) return;
  CChampListe* pclListe = pclListeDeChamp(*pclChamp);
  if (pclListe == nullptr) return;
  pclListe->AffichePremiereLigne(nLigne);
  pclListe->ChargeLignesVisibles();
}

// ---- A combo box's list

CChamp* pclComboDeReference(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  pclReference = pclReferenceOuCourante(appelant, pclReference);
  CChamp* pclChamp = pclChampListeDeReference(pclReference);
  if (pclChamp == nullptr || !bEstCombo(pclChamp->nGetType())) {
    SignaleErreur(appelant, kErrorComboExpected,
                  pclChamp != nullptr ? pclChamp->pszGetNom()
                                      : (pclReference != nullptr ? pszOuVide(pclReference->pszGetNom()) : L""));
    return nullptr;
  }
  return pclChamp;
}

// 40: opens the list of a combo box, the focus given to the combo box first.
void OuvreListeCombo(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  if (pclComboDeReference(appelant, pclReference) == nullptr) return;
  // TODO(list): the combo box takes the focus (unless it edits a table's cell and has it already) and opens its
  // drop-down list with reason 4 once the VM has entered the call.
  SignaleControleNonDisponible(appelant);
}

// 41: closes the list of a combo box, the row chosen in it applied.
void FermeListeCombo(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  if (pclComboDeReference(appelant, pclReference) == nullptr) return;
  // TODO(list): the combo box closes its drop-down list with reason 7.
  SignaleControleNonDisponible(appelant);
}

// ---- Search and its option

// 94: the row, from 1, whose value is the one searched (its start, or the whole with the exact search), -1 when
// none; the search begins at the row given.
int32_t nChercheListeDepuis(CObjetComposante& appelant, IReferenceChamp* pclReference, CValeur* pValeur, bool bExacte,
                            int32_t n) {
  CChampListe* pclListe = pclListeDesTypes(appelant, pclReference, {kTypeListe, kTypeListeImage});
  if (pclListe == nullptr || pValeur == nullptr) return -1;
  uint32_t nOptions = ox::kSearchTrim;
  if (bExacte) nOptions |= ox::kSearchWhole;
  if (!pclListe->m_bOptionRecherche) nOptions |= ox::kSearchIgnoreHidden;
  const int64_t nDepuis = std::max<int64_t>(int64_t{n} - 1, 0);
  const int64_t nLigne = pclListe->nChercheLigne(*pValeur, nOptions, nDepuis);
  return nLigne == -1 ? -1 : static_cast<int32_t>(nLigne + 1);
}
int32_t nChercheListe(CObjetComposante& a, IReferenceChamp* r, CValeur* v) {
  return nChercheListeDepuis(a, r, v, true, 1);
}
int32_t nChercheListeExacte(CObjetComposante& a, IReferenceChamp* r, CValeur* v, bool b) {
  return nChercheListeDepuis(a, r, v, b, 1);
}

// 132: whether the search also looks at the rows' hidden values; the former setting is answered.
bool bSetOptionRechercheListe(CObjetComposante& appelant, IReferenceChamp* pclReference, bool bOption) {
  CChampListe* pclListe = pclListeDesTypes(appelant, pclReference, {kTypeListe, kTypeTable, kTypeListeImage});
  if (pclListe == nullptr) return false;
  return std::exchange(pclListe->m_bOptionRecherche, bOption ? 1 : 0) != 0;
}
bool bActiveOptionRechercheListe(CObjetComposante& a, IReferenceChamp* r) {
  return bSetOptionRechercheListe(a, r, true);
}

// ---- Colours

// 121: the colour of the rows' text and the colour behind them.
void SetCouleursListe(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t nTexte, int32_t nFond) {
  CChamp* pclChamp = pclGetChampListe(appelant, pclReference);
  if (pclChamp == nullptr) return;
  const int32_t nType = pclChamp->nGetType();
  if (nType == kTypeListeXaml) return;
  CChampListe* pclListe = pclListeDeChamp(*pclChamp);
  if (pclListe == nullptr) {
    // TODO(list): a combo box colours its drop-down list.
    SignaleControleNonDisponible(appelant);
    return;
  }
  pclListe->SetCouleurTexte(static_cast<uint32_t>(nTexte));
  pclListe->SetCouleurFond(static_cast<uint32_t>(nFond));
  pclListe->Invalide(nullptr, 0);
}

// ---- The row under a point

// The coordinates are the screen's with this bit of the mode, else lengths at 96 dpi in the control.
constexpr int32_t kPointEcran = 0x10000;
constexpr int32_t kModeLigneAuPoint = 1;

// 237: the row, from 1, under the point, -1 when none.
void ChercheLigneEnPositionListe(CObjetComposante& appelant, CValeur& resultat, CObjet* pclObjet, int32_t nMode,
                                 int32_t x, int32_t y) {
  CChamp* pclChamp = pclObjet != nullptr ? pclObjet->pclCommeChamp() : nullptr;
  if (pclChamp == nullptr) {
    SignaleErreur(appelant, kErrorControlNotFound, L"");
    resultat.SetEntier(0);
    return;
  }
  const int32_t nType = pclChamp->nGetType();
  CChampListe* pclListe = nType == kTypeListe || nType == kTypeListeImage ? pclListeDeChamp(*pclChamp) : nullptr;
  if (pclListe == nullptr) {
    CChaine sGenre;
    SignaleErreur(appelant, kErrorRowAtPointRefused, pclChamp->pszGetNom(),
                  pclChamp->sGetTexteHote(sGenre).pszOuVide());
    resultat.SetEntier(0);
    return;
  }
  if ((nMode & ~kPointEcran) != kModeLigneAuPoint) {
    SignaleErreur(appelant, kErrorInvalidValue, nMode);
    resultat.SetChaine(L"");
    return;
  }
  POINT point{x, y};
  if (nMode & kPointEcran)
    pclListe->EcranVersClient(point);
  else
    point = POINT{pclListe->nDpiDepuis96(x), pclListe->nDpiDepuis96(y)};
  const int64_t nLigne = pclListe->nGetLigneEnPoint(point.x, point.y);
  resultat.SetEntier(nLigne == -1 ? -1 : static_cast<int32_t>(nLigne + 1));
}

// ---- Sorting

// 330: the memory rows sorted on their text, ascending with true; a sort option other than -1 holds for this sort.
void TrieListeOption(CObjetComposante& appelant, IReferenceChamp* pclReference, bool bCroissant, int32_t nOption) {
  CChamp* pclChamp = pclGetChampListe(appelant, pclReference);
  if (pclChamp == nullptr || !bRefuseListeLiee(appelant, *pclChamp)) return;
  const int32_t nType = pclChamp->nGetType();
  if (nType == kTypeCombo) {
    // TODO(list): the combo box sorts its drop-down list and shows its value again.
    SignaleControleNonDisponible(appelant);
    return;
  }
  if (nType != kTypeListe && nType != kTypeListeImage) return;
  if (CChampListe* pclListe = pclListeDeChamp(*pclChamp))
    pclListe->Trie(ox::kSortRedraw | (bCroissant ? ox::kSortAscending : 0u), nOption);
}
void TrieListe(CObjetComposante& a, IReferenceChamp* r) { TrieListeOption(a, r, true, -1); }
void TrieListeSens(CObjetComposante& a, IReferenceChamp* r, bool b) { TrieListeOption(a, r, b, -1); }

// ---- Moving rows

// The option of a move: a swap, and the list follows the moved row.
constexpr uint32_t kOptionEchange = 0x80000000u;
constexpr uint32_t kOptionSuit = 0x10000u;
constexpr int32_t kParametreSource = 2;
constexpr int32_t kParametreDestination = 3;
constexpr int32_t kParametreOption = 4;

// The list whose rows may move: not a data binding's, and of a type whose rows move.
CChamp* pclGetListeModifiable(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  CChamp* pclChamp = pclGetChampListe(appelant, pclReference);
  if (pclChamp == nullptr || !bRefuseListeLiee(appelant, *pclChamp)) return nullptr;
  switch (pclChamp->nGetType()) {
    case kTypeListe:
    case kTypeTable:
    case kTypeCombo:
    case kTypeListeImage:
    case kTypeZoneRepetee:
    case kTypeComboTable:
      return pclChamp;
    default:
      SignaleErreur(appelant, kErrorControlNotFound, pclChamp->pszGetNom());
      return nullptr;
  }
}

// A row parameter of a move: -1 is the selected row of a single-selection list.
bool bVerifieLigneDeplacement(CObjetComposante& appelant, CChamp& champ, int32_t nParametre, int32_t n,
                              int64_t& nLigne) {
  CChampListe* pclListe = pclListeDeChamp(champ);
  if (pclListe == nullptr) {
    // TODO(list): a combo box moves the rows of its drop-down list.
    SignaleControleNonDisponible(appelant);
    return false;
  }
  if (n == -1) {
    if (pclListe->m_bMultiSelection) {
      SignaleErreur(appelant, kErrorRowMultiSelection, champ.pszGetNom());
      return false;
    }
    nLigne = pclListe->nGetLigneSelectionnee(0);
    if (nLigne == -1) {
      SignaleErreur(appelant, kErrorNoRowSelected, champ.pszGetNom());
      return false;
    }
    return true;
  }
  // TODO(table): a table whose last row is its reserved entry row counts one row less, and refuses that row.
  const int32_t nMaximum = static_cast<int32_t>(pclListe->nGetNbLignes());
  if (n <= 0) {
    SignaleErreur(appelant, kErrorIndexOutOfRange, nParametre, n, 1, nMaximum);
    return false;
  }
  return bGetLigneListe(appelant, champ, n, nLigne);
}

// Moves the source row to the destination, or swaps them; the destination from 1, 0 after a failure.
int32_t nDeplaceOuEchangeLigne(CObjetComposante& appelant, CChamp& champ, int64_t nSource, int64_t nDestination,
                               uint32_t nOption) {
  if (nSource == nDestination) return static_cast<int32_t>(nDestination + 1);
  const uint32_t nGenre = nOption & ~kOptionSuit;
  if (nGenre != 0 && nGenre != kOptionEchange) {
    SignaleErreur(appelant, kErrorMoveOptionUnknown, kParametreOption);
    return -1;
  }
  const bool bSuit = (nOption & kOptionSuit) != 0;
  const int32_t nType = champ.nGetType();
  if (nType == kTypeTable || nType == kTypeZoneRepetee) {
    // TODO(table): the table moves or swaps its rows. TODO(tree): the looper moves or swaps its rows.
    SignaleControleNonDisponible(appelant);
    return 0;
  }
  CChampListe* pclListe = pclListeDeChamp(champ);
  if (pclListe == nullptr) return 0;
  if (nGenre == kOptionEchange)
    pclListe->EchangeLignes(nSource, nDestination, bSuit);
  else
    pclListe->DeplaceLigne(nSource, nDestination, bSuit);
  return static_cast<int32_t>(nDestination + 1);
}

// 358, syntaxes 1 and 2: a row moved to another, or swapped with it.
int32_t nDeplaceLigneListeOption(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t nSource,
                                 int32_t nDestination, int32_t nOption) {
  CChamp* pclChamp = pclGetListeModifiable(appelant, pclReference);
  if (pclChamp == nullptr) return 0;
  int64_t nDe = -1;
  int64_t nA = -1;
  if (!bVerifieLigneDeplacement(appelant, *pclChamp, kParametreSource, nSource, nDe) ||
      !bVerifieLigneDeplacement(appelant, *pclChamp, kParametreDestination, nDestination, nA))
    return 0;
  return nDeplaceOuEchangeLigne(appelant, *pclChamp, nDe, nA, static_cast<uint32_t>(nOption));
}
int32_t nDeplaceLigneListe(CObjetComposante& a, IReferenceChamp* r, int32_t s, int32_t d) {
  return nDeplaceLigneListeOption(a, r, s, d, 0);
}

// ---- The table

using ox::fn::Syntaxe;
constexpr uint32_t kAucun = ox::arg::kNone, kBooleen = ox::arg::kBoolean, kEntier = ox::arg::kInteger,
                   kReference = ox::arg::kControlReference, kDesigne = ox::arg::kControlDesignation,
                   kValeur = ox::arg::kTypedValue;

constexpr DescSyntaxe k35[] = {
    Syntaxe<Fonction::kListFirstDisplayed, nGetPremiereLigneAfficheeListe, kEntier, kReference>(),
    Syntaxe<Fonction::kListFirstDisplayed, AffichePremiereLigneListe, kAucun, kReference, kEntier>()};
constexpr DescSyntaxe k40[] = {Syntaxe<Fonction::kComboOpen, OuvreListeCombo, kAucun, kReference>()};
constexpr DescSyntaxe k41[] = {Syntaxe<Fonction::kComboClose, FermeListeCombo, kAucun, kReference>()};
constexpr DescSyntaxe k94[] = {
    Syntaxe<Fonction::kListSearch, nChercheListe, kEntier, kReference, kValeur>(),
    Syntaxe<Fonction::kListSearch, nChercheListeExacte, kEntier, kReference, kValeur, kBooleen>(),
    Syntaxe<Fonction::kListSearch, nChercheListeDepuis, kEntier, kReference, kValeur, kBooleen, kEntier>()};
constexpr DescSyntaxe k121[] = {
    Syntaxe<Fonction::kListColours, SetCouleursListe, kAucun, kReference, kEntier, kEntier>()};
constexpr DescSyntaxe k132[] = {
    Syntaxe<Fonction::kListSearchOption, bActiveOptionRechercheListe, kBooleen, kReference>(),
    Syntaxe<Fonction::kListSearchOption, bSetOptionRechercheListe, kBooleen, kReference, kBooleen>()};
constexpr DescSyntaxe k237[] = {
    Syntaxe<Fonction::kListRowAtPoint, ChercheLigneEnPositionListe, kValeur, kDesigne, kEntier, kEntier, kEntier>()};
constexpr DescSyntaxe k330[] = {Syntaxe<Fonction::kListSort, TrieListe, kAucun, kReference>(),
                                Syntaxe<Fonction::kListSort, TrieListeSens, kAucun, kReference, kBooleen>(),
                                Syntaxe<Fonction::kListSort, TrieListeOption, kAucun, kReference, kBooleen, kEntier>()};
constexpr DescSyntaxe k358[] = {
    Syntaxe<Fonction::kListMoveRow, nDeplaceLigneListe, kEntier, kReference, kEntier, kEntier>(),
    Syntaxe<Fonction::kListMoveRow, nDeplaceLigneListeOption, kEntier, kReference, kEntier, kEntier, kEntier>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kListFirstDisplayed, k35), ox::fn::Ligne(Fonction::kComboOpen, k40),
    ox::fn::Ligne(Fonction::kComboClose, k41),         ox::fn::Ligne(Fonction::kListSearch, k94),
    ox::fn::Ligne(Fonction::kListColours, k121),       ox::fn::Ligne(Fonction::kListSearchOption, k132),
    ox::fn::Ligne(Fonction::kListRowAtPoint, k237),    ox::fn::Ligne(Fonction::kListSort, k330),
    ox::fn::Ligne(Fonction::kListMoveRow, k358),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleAffichageListe = {"list display, search, sort and moves", kLignes};
}  // namespace ox::fn
