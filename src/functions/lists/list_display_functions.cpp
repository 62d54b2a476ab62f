// The language functions that scroll, search, sort, colour and rearrange the rows of the list-like controls, open
// and close a combo box's list and find the row under a point.
#include <ox220obj/control_reference.h>
#include <ox220obj/events.h>

#include <wchar.h>

#include <algorithm>
#include <utility>

#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/base/keep_alive.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table.h"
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

// ---- Displaying a source-filled list again

// A display request inside the display of the same list is refused at this depth: event code that asks for the
// display again each time would never end.
constexpr int32_t kAffichagesImbriquesMax = 20;
// The option that a display takes without one, and the word that keeps a combo box's shown value as it is.
constexpr wchar_t kOptionInitiale[] = L"I";
constexpr wchar_t kSansMajCombo[] = L"SansMajCb";
// The option that reads a list from the start again.
constexpr wchar_t kOptionReset[] = L"Reset";
// The display options, compared without case, in this order; the list's refresh takes them as they are written.
constexpr const wchar_t* kOptionsAffichage[] = {L"P", L"*", L"I", L"Reexecute", L"Reset", L"psztaCourantEnreg"};
constexpr wchar_t kOptionPosition[] = L"P";

// "P": the rows read again from the source; a list that had none selects its first row and shows it.
void RelitSourceListe(CChampListe& liste) {
  const int64_t nAvant = liste.nGetNbLignes();
  // A table keeps no set of rows pending (it adds one row at a time), so nothing is flushed before the rows are
  // read again.
  const ox::KeepAlive garde(liste);
  liste.RafraichitSelonMode(kOptionPosition);
  if (!garde.Continue()) return;
  if (nAvant != 0 || liste.nGetNbLignes() == 0) return;
  if (liste.bEstActif()) liste.SelectionneLigne(0);
  if (liste.bEstVisible()) liste.AfficheLigne(0);
}

// The list's refresh with the option's keyword; an option that is none of them is the list's to judge (a list of
// memory rows takes any word), its refusal reported on the caller.
void AfficheSelonOptionListe(CObjetComposante& appelant, CChampListe& liste, const CChaine& sOption) {
  if (liste.m_bChargementEnCours) return;
  const wchar_t* pszMode = sOption.pszOuVide();
  for (const wchar_t* pszOption : kOptionsAffichage)
    if (_wcsicmp(pszMode, pszOption) == 0) pszMode = pszOption;
  if (pszMode == kOptionsAffichage[0] && liste.nGetModeContenu() != ox::kListRowsInMemory) {
    RelitSourceListe(liste);
    return;
  }
  try {
    liste.RafraichitSelonMode(pszMode);
  } catch (CXError& erreur) {
    SignaleErreur(appelant, erreur.nIdentifiant, sOption.pszOuVide());
  }
}

// Runs a display request on the list, one level deeper; the twentieth level is refused.
void AfficheGardeeListe(CObjetComposante& appelant, CChampListe& liste, const CChaine& sOption) {
  const ox::KeepAlive garde(liste);
  ++liste.m_nAffichagesImbriques;
  if (liste.m_nAffichagesImbriques < kAffichagesImbriquesMax) {
    AfficheSelonOptionListe(appelant, liste, sOption);
  } else {
    CChaine sCode;
    ChargeNomFonctionAppel(appelant, sCode);
    SignaleErreur(appelant, ox::kErrorDisplayTooNested, sCode.pszOuVide());
  }
  if (!garde.ObjectGone()) --liste.m_nAffichagesImbriques;
}

}  // namespace

namespace ox::fn {

CChampListe* pclListeAvecSource(CObjetComposante& appelant, CChamp& champ) {
  // A combo box, the one with a table as its drop-down too, displays its drop-down.
  CChamp* pclChamp = &champ;
  if (!bEstListeAvecSource(*pclChamp)) {
    CChaine sGenre;
    SignaleErreur(appelant, ox::kErrorListWithoutSource, pclChamp->pszGetNom(),
                  pclChamp->sGetTexteHote(sGenre).pszOuVide());
    return nullptr;
  }
  return pclListeDeChamp(*pclChamp);
}

void AfficheOptionListe(CObjetComposante& appelant, CChampListe& liste, const CChaine& sOption) {
  AfficheGardeeListe(appelant, liste, sOption);
}

void AfficheLigneListe(CObjetComposante& appelant, CChampListe& liste, int32_t n) {
  const int64_t nLigne = int64_t{n} - 1;
  if (!liste.bVerifieIndiceLigne(nLigne, ox::kRowCheckMustExist, appelant.pclGetErreur())) return;
  if (liste.m_bChargementEnCours) return;
  liste.ChargeLignesJusqua(nLigne);
  liste.AfficheLigne(nLigne);
  liste.Invalide(nullptr, 0);
}

}  // namespace ox::fn

namespace {

// The source-filled list of the reference, or error 10050 with its name and kind.
CChampListe* pclListeAvecSource(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  CChamp* pclChamp = pclGetChampListe(appelant, pclReference);
  return pclChamp != nullptr ? ox::fn::pclListeAvecSource(appelant, *pclChamp) : nullptr;
}

// 115: the rows of a source-filled list displayed again as the option says ("I" without one).
void AfficheListeOption(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszOption) {
  CChamp* pclChamp = pclGetChampListe(appelant, pclReference);
  CChampListe* pclListe = pclChamp != nullptr ? ox::fn::pclListeAvecSource(appelant, *pclChamp) : nullptr;
  if (pclListe == nullptr) return;
  CChampCombo* pclCombo = bEstCombo(pclChamp->nGetType()) ? pclComboDeChamp(*pclChamp) : nullptr;
  const ox::KeepAlive garde(pclCombo);
  CChaine sOption(pszOuVide(pszOption));
  // A combo box read again from the start forgets the row it showed.
  if (pclCombo != nullptr && _wcsicmp(sOption.pszOuVide(), kOptionReset) == 0) pclCombo->VideSelection();
  // The word that keeps a combo box's shown value is no option of the list.
  bool bMajCombo = pclCombo != nullptr;
  if (wcsstr(sOption.pszOuVide(), kSansMajCombo) != nullptr) {
    sOption.Remplace(kSansMajCombo, L"");
    if (sOption.bVide()) sOption.Affecte(kOptionInitiale);
    bMajCombo = false;
  }
  AfficheGardeeListe(appelant, *pclListe, sOption);
  // The combo box shows the row its list now has.
  if (bMajCombo && !garde.ObjectGone()) pclCombo->MajLigneCourante();
}
void AfficheListe(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  AfficheListeOption(appelant, pclReference, kOptionInitiale);
}

// 115, syntax 3: the rows up to a row loaded, and the row shown.
void AfficheDepuisLigneListe(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t n) {
  CChampListe* pclListe = pclListeAvecSource(appelant, pclReference);
  if (pclListe != nullptr) ox::fn::AfficheLigneListe(appelant, *pclListe, n);
}

// ---- A combo box's list

// The combo box of the reference, or error 10008 with its name. The combo box with a table as its drop-down is one
// too: it opens and closes its table.
CChampCombo* pclComboDeReference(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  pclReference = pclReferenceOuCourante(appelant, pclReference);
  CChamp* pclChamp = pclChampListeDeReference(pclReference);
  if (pclChamp == nullptr || !bEstCombo(pclChamp->nGetType())) {
    SignaleErreur(appelant, kErrorComboExpected,
                  pclChamp != nullptr ? pclChamp->pszGetNom()
                                      : (pclReference != nullptr ? pszOuVide(pclReference->pszGetNom()) : L""));
    return nullptr;
  }
  return pclComboDeChamp(*pclChamp);
}

// 40: opens the list of a combo box, the focus given to the combo box first.
void OuvreListeCombo(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  CChampCombo* pclCombo = pclComboDeReference(appelant, pclReference);
  if (pclCombo == nullptr) return;
  const ox::KeepAlive garde(*pclCombo);
  // A combo that edits a table's cell and has the focus keeps it as it is.
  if (pclCombo->pclGetTableParente() == nullptr || !pclCombo->bAFocus()) pclCombo->PrendFocusSiAbsent();
  if (!garde.Continue()) return;
  if (!pclCombo->bListeOuverte()) pclCombo->OuvreListeDeroulante(ox::kComboReasonProgram);
}

// 41: closes the list of a combo box, the row chosen in it applied.
void FermeListeComboAppel(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  if (CChampCombo* pclCombo = pclComboDeReference(appelant, pclReference))
    pclCombo->FermeListeDeroulante(ox::kComboReasonFunction);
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
  // A combo box searches through its own operation, which first brings its selection into its drop-down.
  CChamp* pclChamp = pclGetChampListe(appelant, pclReference);
  CChampCombo* pclCombo = pclChamp != nullptr ? pclComboDeChamp(*pclChamp) : nullptr;
  const int64_t nLigne = pclCombo != nullptr ? pclCombo->nChercheValeur(*pValeur, nOptions, nDepuis)
                                             : pclListe->nChercheLigne(*pValeur, nOptions, nDepuis);
  return nLigne == -1 ? -1 : static_cast<int32_t>(nLigne + 1);
}
int32_t nChercheListe(CObjetComposante& a, IReferenceChamp* r, CValeur* v) {
  return nChercheListeDepuis(a, r, v, true, 0);
}
int32_t nChercheListeExacte(CObjetComposante& a, IReferenceChamp* r, CValeur* v, bool b) {
  return nChercheListeDepuis(a, r, v, b, 0);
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
  if (CChampCombo* pclCombo = pclComboDeChamp(*pclChamp)) {
    pclCombo->TrieLignes(ox::kSortRedraw | (bCroissant ? ox::kSortAscending : 0u), nOption);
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
  // A table's blank entry row, kept last for input, is no row to move.
  CChampTable* pclTable = pclListe->pclGetChampTable();
  int32_t nMaximum = static_cast<int32_t>(pclListe->nGetNbLignes());
  if (pclTable != nullptr && nMaximum > 0 && pclTable->bEstLigneSaisie(nMaximum - 1)) --nMaximum;
  if (n <= 0) {
    SignaleErreur(appelant, kErrorIndexOutOfRange, nParametre, n, 1, nMaximum);
    return false;
  }
  if (!bGetLigneListe(appelant, champ, n, nLigne)) return false;
  if (pclTable != nullptr && pclTable->bEstLigneSaisie(nLigne)) {
    SignaleErreur(appelant, kErrorIndexOutOfRange, nParametre, n, 1, nMaximum);
    return false;
  }
  return true;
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
  if (CChampCombo* pclCombo = pclComboDeChamp(champ)) {
    // The combo's current row follows the rows that move.
    if (nGenre == kOptionEchange)
      pclCombo->EchangeLignes(nSource, nDestination, bSuit ? 1 : 0);
    else
      pclCombo->DeplaceLigne(nSource, nDestination, bSuit ? 1 : 0);
    return static_cast<int32_t>(nDestination + 1);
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

// 358, syntaxes 3 and 4: the destination named by a navigation keyword from the source row.
int32_t nDeplaceLigneMotCleListeOption(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t nSource,
                                       const wchar_t* pszMotCle, int32_t nOption) {
  CChamp* pclChamp = pclGetListeModifiable(appelant, pclReference);
  if (pclChamp == nullptr) return 0;
  int64_t nDe = -1;
  if (!bVerifieLigneDeplacement(appelant, *pclChamp, kParametreSource, nSource, nDe)) return 0;
  CChampListe* pclListe = pclListeDeChamp(*pclChamp);
  if (pclListe == nullptr) return 0;
  const int64_t nA = pclListe->nLigneDeplacement(nDe, pszOuVide(pszMotCle));
  return nDeplaceOuEchangeLigne(appelant, *pclChamp, nDe, nA, static_cast<uint32_t>(nOption));
}
int32_t nDeplaceLigneMotCleListe(CObjetComposante& a, IReferenceChamp* r, int32_t s, const wchar_t* m) {
  return nDeplaceLigneMotCleListeOption(a, r, s, m, 0);
}

}  // namespace

namespace ox::fn {

bool bVerifieLignesDeplacement(CObjetComposante& appelant, CChamp& champ, int32_t nSource, int32_t nDestination,
                               int64_t& nDe, int64_t& nA) {
  return bVerifieLigneDeplacement(appelant, champ, kParametreSource, nSource, nDe) &&
         bVerifieLigneDeplacement(appelant, champ, kParametreDestination, nDestination, nA);
}

bool bVerifieLignesDeplacementMotCle(CObjetComposante& appelant, CChamp& champ, int32_t nSource,
                                     const wchar_t* pszMotCle, int64_t& nDe, int64_t& nA) {
  if (!bVerifieLigneDeplacement(appelant, champ, kParametreSource, nSource, nDe)) return false;
  CChampListe* pclListe = pclListeDeChamp(champ);
  if (pclListe == nullptr) return false;
  nA = pclListe->nLigneDeplacement(nDe, pszOuVide(pszMotCle));
  return true;
}

int32_t nDeplaceOuEchangeLigneListe(CObjetComposante& appelant, CChamp& champ, int64_t nSource, int64_t nDestination,
                                    uint32_t nOption) {
  return nDeplaceOuEchangeLigne(appelant, champ, nSource, nDestination, nOption);
}

}  // namespace ox::fn

namespace {

// ---- The table

using ox::fn::Syntaxe;
constexpr uint32_t kAucun = ox::arg::kNone, kBooleen = ox::arg::kBoolean, kEntier = ox::arg::kInteger,
                   kReference = ox::arg::kControlReference, kDesigne = ox::arg::kControlDesignation,
                   kValeur = ox::arg::kTypedValue, kTexte = ox::arg::kText;

constexpr DescSyntaxe k35[] = {
    Syntaxe<Fonction::kListFirstDisplayed, nGetPremiereLigneAfficheeListe, kEntier, kReference>(),
    Syntaxe<Fonction::kListFirstDisplayed, AffichePremiereLigneListe, kAucun, kReference, kEntier>()};
constexpr DescSyntaxe k40[] = {Syntaxe<Fonction::kComboOpen, OuvreListeCombo, kAucun, kReference>()};
constexpr DescSyntaxe k41[] = {Syntaxe<Fonction::kComboClose, FermeListeComboAppel, kAucun, kReference>()};
constexpr DescSyntaxe k115[] = {
    Syntaxe<Fonction::kListDisplay, AfficheListe, kAucun, kReference>(),
    Syntaxe<Fonction::kListDisplay, AfficheListeOption, kAucun, kReference, kTexte>(),
    Syntaxe<Fonction::kListDisplay, AfficheDepuisLigneListe, kAucun, kReference, kEntier>()};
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
    Syntaxe<Fonction::kListMoveRow, nDeplaceLigneListeOption, kEntier, kReference, kEntier, kEntier, kEntier>(),
    Syntaxe<Fonction::kListMoveRow, nDeplaceLigneMotCleListe, kEntier, kReference, kEntier, kTexte>(),
    Syntaxe<Fonction::kListMoveRow, nDeplaceLigneMotCleListeOption, kEntier, kReference, kEntier, kTexte, kEntier>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kListFirstDisplayed, k35), ox::fn::Ligne(Fonction::kComboOpen, k40),
    ox::fn::Ligne(Fonction::kComboClose, k41),         ox::fn::Ligne(Fonction::kListSearch, k94),
    ox::fn::Ligne(Fonction::kListDisplay, k115),       ox::fn::Ligne(Fonction::kListColours, k121),
    ox::fn::Ligne(Fonction::kListSearchOption, k132),  ox::fn::Ligne(Fonction::kListRowAtPoint, k237),
    ox::fn::Ligne(Fonction::kListSort, k330),          ox::fn::Ligne(Fonction::kListMoveRow, k358),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleAffichageListe = {"list display, search, sort and moves", kLignes};
}  // namespace ox::fn
