// The language functions of the looper. Most check that the control is a looper (error 10145 with its name and
// kind otherwise) and then run the table's or the list's body of the same operation; the others do what only a
// looper does: count its attributes, find the attribute that a control of its template stands for, search a
// value in every attribute, tell the row or the control under a point. Rows are 1-based in the language.
#include <ox220obj/control_reference.h>
#include <ox220obj/vm_runtime.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/looper/looper.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_column.h"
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

// The deletion options that a looper accepts: none, and the mode that sets the row aside.
constexpr int32_t kOptionSuppressionEcartee = 0x40000;
// The counting modes of function 274: the rows, the attributes shown, the rows loaded, the rows displayed.
constexpr int32_t kCompteLignes = 1, kCompteAttributs = 2, kCompteLignesChargees = 3, kCompteLignesAffichees = 4;
// The search kinds and the table's search options of each.
constexpr int32_t kRechercheDebut = 0, kRechercheEgale = 1, kRechercheContient = 4;
constexpr uint32_t kOptionsRechercheEgale = kTableSearchIndex | kTableSearchEquals;
// What function 283 tells of a point, and the bit that gives the point in screen coordinates.
constexpr int32_t kPointEcran = 0x10000;
constexpr int32_t kPointLigne = 1, kPointChamp = 4;

CChampZoneRepetee* pclCommeZone(CChamp* pclChamp) {
  return pclChamp != nullptr && pclChamp->nGetType() == kTypeZoneRepetee ? static_cast<CChampZoneRepetee*>(pclChamp)
                                                                         : nullptr;
}

// Error 10145 for a control that is not a looper (10010 when nothing is designated).
void SignaleNonZone(CObjetComposante& appelant, CChamp* pclChamp) {
  if (pclChamp == nullptr) {
    SignaleErreur(appelant, kErrorWrongControlType, L"");
    return;
  }
  CChaine sGenre;
  SignaleErreur(appelant, kErrorNotALooper, pclChamp->pszGetNom(), pclChamp->sGetTexteHote(sGenre).pszOuVide());
}

// The looper that the designation names, or null after error 10145.
CChampZoneRepetee* pclZoneDesignee(CObjetComposante& appelant, CObjet* pclObjet) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  CChampZoneRepetee* pclZone = pclCommeZone(pclChamp);
  if (pclZone == nullptr) SignaleNonZone(appelant, pclChamp);
  return pclZone;
}

// ---- Rows added, changed, inserted and deleted: the table's bodies

// 266: a row of the further arguments' values; the new row, -1 after a refusal.
int32_t nAjouteZoneRepetee(CObjetComposante& a, CObjet* o) {
  return pclZoneDesignee(a, o) != nullptr ? nAjouteLigneValeurs(a, o) : -1;
}
// 267: a row from a tab-separated text.
bool bAjouteTexteZoneRepetee(CObjetComposante& a, CObjet* o, const wchar_t* t) {
  return pclZoneDesignee(a, o) != nullptr && bAjouteLigneTexteTable(a, o, t);
}
bool bAjouteVideZoneRepetee(CObjetComposante& a, CObjet* o) { return bAjouteTexteZoneRepetee(a, o, L""); }
// 268: the row (the current row without one) takes the further arguments' values.
void ModifieZoneRepetee(CObjetComposante& a, CObjet* o, int32_t n) {
  if (pclZoneDesignee(a, o) != nullptr) ModifieLigneValeurs(a, o, n);
}
void ModifieCouranteZoneRepetee(CObjetComposante& a, CObjet* o) {
  if (pclZoneDesignee(a, o) != nullptr) ModifieLigneCouranteValeurs(a, o);
}
// 269: the row (the current row without one) takes a tab-separated text.
bool bModifieTexteZoneRepetee(CObjetComposante& a, CObjet* o, const wchar_t* t, int32_t n) {
  return pclZoneDesignee(a, o) != nullptr && bModifieLigneTexteTable(a, o, t, n);
}
bool bModifieVideZoneRepetee(CObjetComposante& a, CObjet* o) { return bModifieTexteZoneRepetee(a, o, L"", -1); }
bool bModifieCouranteZoneRepetee(CObjetComposante& a, CObjet* o, const wchar_t* t) {
  return bModifieTexteZoneRepetee(a, o, t, -1);
}
// 270: the row, or without one the selected rows; the option 0x40000 sets the row aside, any other is refused.
void SupprimeZoneRepetee(CObjetComposante& appelant, CObjet* pclObjet, int32_t n, int32_t nOption) {
  if (pclZoneDesignee(appelant, pclObjet) == nullptr) return;
  if (nOption != 0 && nOption != kOptionSuppressionEcartee) {
    SignaleErreur(appelant, kErrorInvalidValue, nOption);
    return;
  }
  SupprimeLigneTable(appelant, pclObjet, n, nOption);
}
void SupprimeSelectionZoneRepetee(CObjetComposante& a, CObjet* o) { SupprimeZoneRepetee(a, o, -1, 0); }
void SupprimeLigneZoneRepetee(CObjetComposante& a, CObjet* o, int32_t n) { SupprimeZoneRepetee(a, o, n, 0); }
// 271: a row of the further arguments' values inserted at the row.
void InsereZoneRepetee(CObjetComposante& a, CObjet* o, int32_t n) {
  if (pclZoneDesignee(a, o) != nullptr) InsereLigneValeurs(a, o, n);
}
// 272: a tab-separated text inserted as a row, before the current row without one.
void InsereTexteZoneRepetee(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszTexte, int32_t n) {
  CChampZoneRepetee* pclZone = pclZoneDesignee(appelant, pclObjet);
  if (pclZone == nullptr) return;
  bInsereLigneTexteTable(appelant, pclZone->pclGetReference(), pszTexte, n);
}
void InsereTexteCouranteZoneRepetee(CObjetComposante& a, CObjet* o, const wchar_t* t) {
  InsereTexteZoneRepetee(a, o, t, -1);
}
// 273: every row deleted; a looper bound to data keeps its rows, with a warning.
void SupprimeToutZoneRepetee(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampZoneRepetee* pclZone = pclZoneDesignee(appelant, pclObjet);
  if (pclZone == nullptr) return;
  if (bEstListeLiee(*pclZone)) {
    SignaleAvertissementVM(appelant, kWarningBoundListNotEmptied, pclZone->pszGetNom());
    return;
  }
  pclZone->SupprimeTout();
  pclZone->Invalide(nullptr, 0);
}

// ---- Counts, the selection and the display

// 274, syntax 1: the number of rows, every row of a progressively loaded looper loaded first.
int32_t nCompteLignesZoneRepetee(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampZoneRepetee* pclZone = pclZoneDesignee(appelant, pclObjet);
  if (pclZone == nullptr) return -1;
  pclZone->ChargeLignesJusqua(-1);
  return static_cast<int32_t>(pclZone->nGetNbLignes());
}
// 274, syntax 2: by mode, the rows, the attributes that are not hidden, the rows loaded so far without loading more,
// or the rows displayed; -1 for any other mode.
int32_t nCompteZoneRepetee(CObjetComposante& appelant, CObjet* pclObjet, int32_t nMode) {
  CChampZoneRepetee* pclZone = pclZoneDesignee(appelant, pclObjet);
  if (pclZone == nullptr) return -1;
  switch (nMode) {
    case kCompteLignes:
      return nCompteLignesZoneRepetee(appelant, pclObjet);
    case kCompteAttributs:
      return pclZone->nCompteAttributsDecrits();
    case kCompteLignesChargees:
      return static_cast<int32_t>(pclZone->nGetNbLignes());
    case kCompteLignesAffichees: {
      std::vector<std::pair<int64_t, RECT>> lignes;
      pclZone->ListeLignesVisibles(lignes);
      return static_cast<int32_t>(lignes.size());
    }
    default:
      return -1;
  }
}
// 275: the n-th selected row in row order, -1 without one.
int32_t nGetNiemeSelectionZoneRepetee(CObjetComposante& appelant, CObjet* pclObjet, int32_t n) {
  CChampZoneRepetee* pclZone = pclZoneDesignee(appelant, pclObjet);
  if (pclZone == nullptr || n < 1) return -1;
  const int64_t nLigne = pclZone->nGetNiemeSelectionOrdonnee(int64_t{n} - 1);
  return nLigne == -1 ? -1 : static_cast<int32_t>(nLigne + 1);
}
int32_t nGetSelectionZoneRepetee(CObjetComposante& a, CObjet* o) { return nGetNiemeSelectionZoneRepetee(a, o, 1); }
// 276: every row selected, or the row and every further row argument.
void SelectionneToutZoneRepetee(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampZoneRepetee* pclZone = pclZoneDesignee(appelant, pclObjet);
  if (pclZone == nullptr) return;
  pclZone->SelectionneTout(0);
  pclZone->Invalide(nullptr, 0);
}
void SelectionneLigneZoneRepetee(CObjetComposante& appelant, CObjet* pclObjet, int32_t n) {
  if (CChampZoneRepetee* pclZone = pclZoneDesignee(appelant, pclObjet))
    SelectionneLigneControleListe(appelant, *pclZone, n);
}
// 277: no row selected, or the row and every further row argument taken out of the selection.
void DeselectionneToutZoneRepetee(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampZoneRepetee* pclZone = pclZoneDesignee(appelant, pclObjet);
  if (pclZone == nullptr) return;
  pclZone->DeselectionneTout();
  pclZone->Invalide(nullptr, 0);
}
void DeselectionneLigneZoneRepetee(CObjetComposante& appelant, CObjet* pclObjet, int32_t n) {
  if (CChampZoneRepetee* pclZone = pclZoneDesignee(appelant, pclObjet)) DeselectionneChamp(appelant, pclZone, n);
}
// 278, syntax 1: the row brought into view, unless the looper is loading its rows.
void AfficheLigneZoneRepetee(CObjetComposante& appelant, CObjet* pclObjet, int32_t n) {
  CChampZoneRepetee* pclZone = pclZoneDesignee(appelant, pclObjet);
  if (pclZone == nullptr) return;
  int64_t nLigne = -1;
  if (!bGetLigneListe(appelant, *pclZone, n, nLigne)) return;
  AfficheLigneListe(appelant, *pclZone, static_cast<int32_t>(nLigne + 1));
}
// 278, syntaxes 2 and 3: a source-filled looper displayed again by the option ("I" without one).
void AfficheOptionZoneRepetee(CObjetComposante& a, CObjet* o, const wchar_t* t) {
  if (pclZoneDesignee(a, o) != nullptr) AfficheTableOption(a, o, t);
}
void AfficheInitialeZoneRepetee(CObjetComposante& a, CObjet* o) { AfficheOptionZoneRepetee(a, o, L"I"); }
// 282, syntax 1: the first displayed row, 0 after a refusal.
int32_t nGetPremiereLigneZoneRepetee(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampZoneRepetee* pclZone = pclZoneDesignee(appelant, pclObjet);
  return pclZone != nullptr ? static_cast<int32_t>(pclZone->m_nPremiereLigneVisible + 1) : 0;
}
// 282, syntax 2: the row (the last one of a looper in memory when it lies beyond) becomes the first displayed row.
void AffichePremiereLigneZoneRepetee(CObjetComposante& appelant, CObjet* pclObjet, int32_t n) {
  CChampZoneRepetee* pclZone = pclZoneDesignee(appelant, pclObjet);
  if (pclZone == nullptr) return;
  int64_t nLigne = int64_t{n} - 1;
  if (n == -1) {
    nLigne = pclZone->nGetLigneEnCours();
  } else if (!bEstListeLiee(*pclZone)) {
    nLigne = std::min(nLigne, pclZone->nGetNbLignes() - 1);
  }
  if (nLigne < 0) return;
  pclZone->AffichePremiereLigne(nLigne);
  pclZone->ChargeLignesVisibles();
  pclZone->Invalide(nullptr, 0);
}
// 288: the number of selected rows.
int32_t nCompteSelectionsZoneRepetee(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampZoneRepetee* pclZone = pclZoneDesignee(appelant, pclObjet);
  return pclZone != nullptr ? pclZone->m_lstSelection.nNombre() : 0;
}
// 280: the record identifier of the current row of a looper bound to data; 0 without a current row or a binding.
int64_t nGetIdentifiantLigneZoneRepetee(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampZoneRepetee* pclZone = pclZoneDesignee(appelant, pclObjet);
  if (pclZone == nullptr) return -1;
  const int64_t nLigne = pclZone->nGetLigneEnCours();
  if (!bEstListeLiee(*pclZone) || nLigne == -1) return 0;
  return pclZone->m_clLiaison.nGetIdentifiantLigne(nLigne);
}

// ---- Sorting

// 281: the looper sorted on the named attributes, or its sort applied again or taken off.
bool bTrieZoneRepetee(CObjetComposante& a, CObjet* o, const wchar_t* t) {
  return pclZoneDesignee(a, o) != nullptr && bTrieTableColonnes(a, o, t);
}
bool bActiveTriZoneRepetee(CObjetComposante& a, CObjet* o, bool b) {
  return pclZoneDesignee(a, o) != nullptr && bActiveTriTable(a, o, b);
}

// ---- Searching

// The search kind of a mode: -1 and 1 an equal value, 0 a value that begins with it, 2 a value that contains it;
// -1 and error 10042 for any other mode.
int32_t nGenreRecherche(CObjetComposante& appelant, int32_t nMode, int32_t nMoinsUn) {
  switch (nMode) {
    case -1:
      return nMoinsUn;
    case 0:
      return kRechercheDebut;
    case 1:
      return kRechercheEgale;
    case 2:
      return kRechercheContient;
    default:
      SignaleErreur(appelant, kErrorInvalidValue, nMode);
      return -1;
  }
}
uint32_t nOptionsRecherche(int32_t nGenre) {
  switch (nGenre) {
    case kRechercheEgale:
      return kOptionsRechercheEgale;
    case kRechercheContient:
      return kTableSearchContains;
    default:
      return 0;
  }
}

// The looper and the attribute that a reference designates: a column of a looper, or a control of a looper's template
// that an attribute of its value stands for. False after the error.
bool bGetZoneRepeteeAttribut(CObjetComposante& appelant, IReferenceChamp* pclReference, CChampZoneRepetee*& pclZone,
                             int32_t& nAttribut) {
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  if (pclElement == nullptr) return false;
  if (bEstTypeColonne(pclElement->nGetType())) {
    auto* pclColonne = static_cast<CColonne*>(pclElement);
    CChamp* pclProprietaire = pclColonne->pclGetProprietaire();
    pclZone = pclCommeZone(pclProprietaire);
    if (pclZone == nullptr) {
      SignaleNonZone(appelant, pclProprietaire);
      return false;
    }
    nAttribut = pclZone->nGetIndiceColonne(pclColonne);
    return nAttribut >= 0;
  }
  CChamp* pclChamp = pclElement->pclCommeChamp();
  pclZone = pclChamp != nullptr ? pclCommeZone(pclChamp->pclGetRangeeHote()) : nullptr;
  nAttribut = -1;
  if (pclZone != nullptr) pclZone->pclGetAttributDuChamp(pclChamp, kAttributeValue, &nAttribut);
  if (pclZone == nullptr || nAttribut < 0) {
    CChaine sGenre;
    SignaleErreur(appelant, kErrorNotALooperAttribute, pszOuVide(pclElement->pszGetNom()),
                  pclChamp != nullptr ? pclChamp->sGetTexteHote(sGenre).pszOuVide() : L"");
    return false;
  }
  return true;
}

// The first row from nDepart whose cell of one of the attributes (every attribute for -1) matches, -1 for none.
int64_t nChercheDansZone(CObjetComposante& appelant, CChampZoneRepetee& zone, int32_t nAttribut, const CValeur& valeur,
                         uint32_t nOptions, int64_t nDepart) {
  CXError erreur;
  int64_t nTrouvee = -1;
  const int32_t nPremier = nAttribut >= 0 ? nAttribut : 0;
  const int32_t nFin = nAttribut >= 0 ? nAttribut + 1 : zone.nGetNbColonnes();
  for (int32_t c = nPremier; c < nFin; ++c) {
    const int64_t nLigne = zone.nCherche(valeur, c, nOptions, nDepart, &erreur);
    if (!erreur.bVide()) {
      RecueilleErreur(appelant, erreur);
      return -1;
    }
    if (nLigne >= 0 && (nTrouvee == -1 || nLigne < nTrouvee)) nTrouvee = nLigne;
    // Nothing can come before the start row.
    if (nTrouvee == nDepart) break;
  }
  return nTrouvee;
}

// 279: the value searched in the attribute that the reference designates, from the start row (rows below 1 count
// as 1); the row found from 1, -1 for none.
int32_t nChercheZoneRepetee(CObjetComposante& appelant, IReferenceChamp* pclReference, CValeur* pValeur, int32_t nMode,
                            int32_t nDepart) {
  const int32_t nGenre = nGenreRecherche(appelant, nMode, kRechercheEgale);
  if (nGenre == -1) return -1;
  CChampZoneRepetee* pclZone = nullptr;
  int32_t nAttribut = -1;
  if (!bGetZoneRepeteeAttribut(appelant, pclReference, pclZone, nAttribut)) return -1;
  const int64_t nLigne = nChercheDansZone(appelant, *pclZone, nAttribut, pValeur != nullptr ? *pValeur : CValeur(),
                                          nOptionsRecherche(nGenre), std::max(nDepart, 1) - 1);
  return nLigne == -1 ? -1 : static_cast<int32_t>(nLigne + 1);
}
int32_t nChercheZoneRepeteeEgale(CObjetComposante& a, IReferenceChamp* r, CValeur* v) {
  return nChercheZoneRepetee(a, r, v, 1, 1);
}
int32_t nChercheZoneRepeteeBooleen(CObjetComposante& a, IReferenceChamp* r, CValeur* v, bool b) {
  return nChercheZoneRepetee(a, r, v, b ? 1 : 0, 1);
}
int32_t nChercheZoneRepeteeBooleenDepuis(CObjetComposante& a, IReferenceChamp* r, CValeur* v, bool b, int32_t n) {
  return nChercheZoneRepetee(a, r, v, b ? 1 : 0, n);
}
int32_t nChercheZoneRepeteeMode(CObjetComposante& a, IReferenceChamp* r, CValeur* v, int32_t m) {
  return nChercheZoneRepetee(a, r, v, m, 1);
}

// 671: the value searched in every attribute of the rows; a looper bound to data is refused. Without a mode the
// search is for a value that contains it; without a start row it starts at the first row.
int32_t nChercheLigneZoneRepetee(CObjetComposante& appelant, CObjet* pclObjet, CValeur* pValeur, int32_t nMode,
                                 int32_t nDepart) {
  CChampZoneRepetee* pclZone = pclZoneDesignee(appelant, pclObjet);
  if (pclZone == nullptr) return -1;
  if (bEstListeLiee(*pclZone)) {
    SignaleErreur(appelant, kErrorContainsOnBoundTable, pclZone->pszGetNom());
    return -1;
  }
  const int32_t nGenre = nGenreRecherche(appelant, nMode, kRechercheContient);
  if (nGenre == -1) return -1;
  const int64_t nLigne = nChercheDansZone(appelant, *pclZone, -1, pValeur != nullptr ? *pValeur : CValeur(),
                                          nOptionsRecherche(nGenre), std::max(nDepart, 1) - 1);
  return nLigne == -1 ? -1 : static_cast<int32_t>(nLigne + 1);
}
int32_t nChercheLigneZoneRepeteeValeur(CObjetComposante& a, CObjet* o, CValeur* v) {
  return nChercheLigneZoneRepetee(a, o, v, -1, -1);
}
int32_t nChercheLigneZoneRepeteeMode(CObjetComposante& a, CObjet* o, CValeur* v, int32_t m) {
  return nChercheLigneZoneRepetee(a, o, v, m, -1);
}

// ---- What lies under a point, and moving rows

// 283: kind 1 the row from 1 under the point (-1 for none), kind 4 the name of the row's control under it (an empty
// text for none); with 0x10000 the point is in screen coordinates, else in 96-dpi lengths of the looper.
void DecritPointZoneRepetee(CObjetComposante& appelant, CValeur& resultat, CObjet* pclObjet, int32_t nGenre, int32_t x,
                            int32_t y) {
  CChampZoneRepetee* pclZone = pclZoneDesignee(appelant, pclObjet);
  if (pclZone == nullptr) {
    resultat.SetChaine(L"");
    return;
  }
  POINT point{x, y};
  if (nGenre & kPointEcran)
    pclZone->EcranVersClient(point);
  else
    point = POINT{pclZone->nDpiDepuis96(x), pclZone->nDpiDepuis96(y)};
  const int64_t nLigne = pclZone->nGetLigneEnPoint(point.x, point.y);
  switch (nGenre & ~kPointEcran) {
    case kPointLigne:
      resultat.SetEntier(nLigne == -1 ? -1 : static_cast<int32_t>(nLigne + 1));
      return;
    case kPointChamp: {
      CChamp* pclChamp = nLigne != -1 ? pclZone->pclGetChampAuPoint(nLigne, point.x, point.y) : nullptr;
      resultat.SetChaine(pclChamp != nullptr ? pszOuVide(pclChamp->pszGetNom()) : L"");
      return;
    }
    default:
      SignaleErreur(appelant, kErrorInvalidValue, nGenre);
      resultat.SetChaine(L"");
  }
}

// 360: a row moved to another place, or swapped with it (option 0x80000000); the destination from 1, 0 after a
// failure. A looper bound to data does not move its rows.
int32_t nDeplaceLigneZoneRepeteeSelon(CObjetComposante& appelant, CObjet* pclObjet, int32_t nSource,
                                      const wchar_t* pszMotCle, int32_t nDestination, int32_t nOption) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  if (pclCommeZone(pclChamp) == nullptr) {
    SignaleErreur(appelant, kErrorMoveNotALooper, pclChamp != nullptr ? pszOuVide(pclChamp->pszGetNom()) : L"");
    return 0;
  }
  return nDeplaceLigneTableSelon(appelant, pclObjet, nSource, pszMotCle, nDestination, nOption);
}
int32_t nDeplaceLigneZoneRepetee(CObjetComposante& a, CObjet* o, int32_t s, int32_t d) {
  return nDeplaceLigneZoneRepeteeSelon(a, o, s, nullptr, d, 0);
}
int32_t nDeplaceLigneZoneRepeteeOption(CObjetComposante& a, CObjet* o, int32_t s, int32_t d, int32_t n) {
  return nDeplaceLigneZoneRepeteeSelon(a, o, s, nullptr, d, n);
}
int32_t nDeplaceLigneMotCleZoneRepetee(CObjetComposante& a, CObjet* o, int32_t s, const wchar_t* m) {
  return nDeplaceLigneZoneRepeteeSelon(a, o, s, pszOuVide(m), -1, 0);
}
int32_t nDeplaceLigneMotCleZoneRepeteeOption(CObjetComposante& a, CObjet* o, int32_t s, const wchar_t* m, int32_t n) {
  return nDeplaceLigneZoneRepeteeSelon(a, o, s, pszOuVide(m), -1, n);
}

// ---- Its position and selection

// 647: the text that tells the looper's first row shown, scroll and selection (the one it saves on closing); a null
// string for a control that is not a looper.
void sGetPositionSelectionZoneRepetee(CObjetComposante& appelant, CChaineVM& resultat, CObjet* pclObjet) {
  CChampZoneRepetee* pclZone = pclZoneDesignee(appelant, pclObjet);
  if (pclZone == nullptr) return;
  resultat.nAffecte(pclZone->sGetPositionEtSelection().pszOuVide());
}
// 648: such a text applied to the looper (10420 for a text it cannot apply, 10422 when its state refuses it);
// without a text, or with an empty one as for a table, the position and selection it kept (10421 when there is none).
void AppliquePositionSelectionZoneRepetee(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszTexte) {
  if (CChampZoneRepetee* pclZone = pclZoneDesignee(appelant, pclObjet))
    AppliquePositionSelection(appelant, *pclZone, pszTexte);
}
void RestaurePositionSelectionZoneRepetee(CObjetComposante& a, CObjet* o) {
  AppliquePositionSelectionZoneRepetee(a, o, nullptr);
}

// ---- The table

using ox::fn::Syntaxe;
using ox::fn::SyntaxeVariable;
constexpr uint32_t kAucun = arg::kNone, kBooleen = arg::kBoolean, kEntier = arg::kInteger, kEntier64 = arg::kInteger64,
                   kValeur = arg::kTypedValue, kReference = arg::kControlReference, kDesigne = arg::kControlDesignation,
                   kTexte = code::kOptionalTextValue, kMot = arg::kText, kChaine79 = arg::kString79;

constexpr DescSyntaxe k266[] = {SyntaxeVariable<Fonction::kLooperAddValues, nAjouteZoneRepetee, kEntier, kDesigne>()};
constexpr DescSyntaxe k267[] = {
    Syntaxe<Fonction::kLooperAddTextRow, bAjouteVideZoneRepetee, kBooleen, kDesigne>(),
    Syntaxe<Fonction::kLooperAddTextRow, bAjouteTexteZoneRepetee, kBooleen, kDesigne, kTexte>()};
constexpr DescSyntaxe k268[] = {
    SyntaxeVariable<Fonction::kLooperModifyValues, ModifieCouranteZoneRepetee, kAucun, kDesigne>(),
    SyntaxeVariable<Fonction::kLooperModifyValues, ModifieZoneRepetee, kAucun, kDesigne, kEntier>()};
constexpr DescSyntaxe k269[] = {
    Syntaxe<Fonction::kLooperModifyTextRow, bModifieVideZoneRepetee, kBooleen, kDesigne>(),
    Syntaxe<Fonction::kLooperModifyTextRow, bModifieCouranteZoneRepetee, kBooleen, kDesigne, kTexte>(),
    Syntaxe<Fonction::kLooperModifyTextRow, bModifieTexteZoneRepetee, kBooleen, kDesigne, kTexte, kEntier>()};
constexpr DescSyntaxe k270[] = {
    Syntaxe<Fonction::kLooperDeleteRow, SupprimeSelectionZoneRepetee, kAucun, kDesigne>(),
    Syntaxe<Fonction::kLooperDeleteRow, SupprimeLigneZoneRepetee, kAucun, kDesigne, kEntier>(),
    Syntaxe<Fonction::kLooperDeleteRow, SupprimeZoneRepetee, kAucun, kDesigne, kEntier, kEntier>()};
constexpr DescSyntaxe k271[] = {
    SyntaxeVariable<Fonction::kLooperInsertValues, InsereZoneRepetee, kAucun, kDesigne, kEntier>()};
constexpr DescSyntaxe k272[] = {
    Syntaxe<Fonction::kLooperInsertTextRow, InsereTexteCouranteZoneRepetee, kAucun, kDesigne, kTexte>(),
    Syntaxe<Fonction::kLooperInsertTextRow, InsereTexteZoneRepetee, kAucun, kDesigne, kTexte, kEntier>()};
constexpr DescSyntaxe k273[] = {Syntaxe<Fonction::kLooperDeleteAll, SupprimeToutZoneRepetee, kAucun, kDesigne>()};
constexpr DescSyntaxe k274[] = {Syntaxe<Fonction::kLooperCount, nCompteLignesZoneRepetee, kEntier, kDesigne>(),
                                Syntaxe<Fonction::kLooperCount, nCompteZoneRepetee, kEntier, kDesigne, kEntier>()};
constexpr DescSyntaxe k275[] = {
    Syntaxe<Fonction::kLooperSelection, nGetSelectionZoneRepetee, kEntier, kDesigne>(),
    Syntaxe<Fonction::kLooperSelection, nGetNiemeSelectionZoneRepetee, kEntier, kDesigne, kEntier>()};
constexpr DescSyntaxe k276[] = {
    Syntaxe<Fonction::kLooperSelect, SelectionneToutZoneRepetee, kAucun, kDesigne>(),
    SyntaxeVariable<Fonction::kLooperSelect, SelectionneLigneZoneRepetee, kAucun, kDesigne, kEntier>()};
constexpr DescSyntaxe k277[] = {
    Syntaxe<Fonction::kLooperDeselect, DeselectionneToutZoneRepetee, kAucun, kDesigne>(),
    SyntaxeVariable<Fonction::kLooperDeselect, DeselectionneLigneZoneRepetee, kAucun, kDesigne, kEntier>()};
constexpr DescSyntaxe k278[] = {Syntaxe<Fonction::kLooperDisplay, AfficheLigneZoneRepetee, kAucun, kDesigne, kEntier>(),
                                Syntaxe<Fonction::kLooperDisplay, AfficheInitialeZoneRepetee, kAucun, kDesigne>(),
                                Syntaxe<Fonction::kLooperDisplay, AfficheOptionZoneRepetee, kAucun, kDesigne, kMot>()};
constexpr DescSyntaxe k279[] = {
    Syntaxe<Fonction::kLooperSearch, nChercheZoneRepeteeEgale, kEntier, kReference, kValeur>(),
    Syntaxe<Fonction::kLooperSearch, nChercheZoneRepeteeBooleen, kEntier, kReference, kValeur, kBooleen>(),
    Syntaxe<Fonction::kLooperSearch, nChercheZoneRepeteeBooleenDepuis, kEntier, kReference, kValeur, kBooleen,
            kEntier>(),
    Syntaxe<Fonction::kLooperSearch, nChercheZoneRepeteeMode, kEntier, kReference, kValeur, kEntier>(),
    Syntaxe<Fonction::kLooperSearch, nChercheZoneRepeteeEgale, kEntier, kReference, kValeur>(),
    Syntaxe<Fonction::kLooperSearch, nChercheZoneRepetee, kEntier, kReference, kValeur, kEntier, kEntier>()};
constexpr DescSyntaxe k280[] = {
    Syntaxe<Fonction::kLooperRecordId, nGetIdentifiantLigneZoneRepetee, kEntier64, kDesigne>()};
constexpr DescSyntaxe k281[] = {SyntaxeVariable<Fonction::kLooperSort, bTrieZoneRepetee, kBooleen, kDesigne, kMot>(),
                                Syntaxe<Fonction::kLooperSort, bTrieTableTexte, kBooleen, kMot>(),
                                Syntaxe<Fonction::kLooperSort, bActiveTriZoneRepetee, kBooleen, kDesigne, kBooleen>()};
constexpr DescSyntaxe k282[] = {
    Syntaxe<Fonction::kLooperFirstDisplayed, nGetPremiereLigneZoneRepetee, kEntier, kDesigne>(),
    Syntaxe<Fonction::kLooperFirstDisplayed, AffichePremiereLigneZoneRepetee, kAucun, kDesigne, kEntier>()};
constexpr DescSyntaxe k283[] = {
    Syntaxe<Fonction::kLooperPointInfo, DecritPointZoneRepetee, kValeur, kDesigne, kEntier, kEntier, kEntier>()};
constexpr DescSyntaxe k288[] = {
    Syntaxe<Fonction::kLooperSelectedCount, nCompteSelectionsZoneRepetee, kEntier, kDesigne>()};
constexpr DescSyntaxe k360[] = {
    Syntaxe<Fonction::kLooperMoveRow, nDeplaceLigneZoneRepetee, kEntier, kDesigne, kEntier, kEntier>(),
    Syntaxe<Fonction::kLooperMoveRow, nDeplaceLigneZoneRepeteeOption, kEntier, kDesigne, kEntier, kEntier, kEntier>(),
    Syntaxe<Fonction::kLooperMoveRow, nDeplaceLigneMotCleZoneRepetee, kEntier, kDesigne, kEntier, kMot>(),
    Syntaxe<Fonction::kLooperMoveRow, nDeplaceLigneMotCleZoneRepeteeOption, kEntier, kDesigne, kEntier, kMot,
            kEntier>()};
constexpr DescSyntaxe k647[] = {
    Syntaxe<Fonction::kLooperPositionSelection, sGetPositionSelectionZoneRepetee, kChaine79, kDesigne>()};
constexpr DescSyntaxe k648[] = {
    Syntaxe<Fonction::kLooperApplyPositionSelection, RestaurePositionSelectionZoneRepetee, kAucun, kDesigne>(),
    Syntaxe<Fonction::kLooperApplyPositionSelection, AppliquePositionSelectionZoneRepetee, kAucun, kDesigne, kMot>()};
constexpr DescSyntaxe k671[] = {
    Syntaxe<Fonction::kLooperSearchRow, nChercheLigneZoneRepeteeValeur, kEntier, kDesigne, kValeur>(),
    Syntaxe<Fonction::kLooperSearchRow, nChercheLigneZoneRepeteeMode, kEntier, kDesigne, kValeur, kEntier>(),
    Syntaxe<Fonction::kLooperSearchRow, nChercheLigneZoneRepetee, kEntier, kDesigne, kValeur, kEntier, kEntier>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kLooperAddValues, k266),
    ox::fn::Ligne(Fonction::kLooperAddTextRow, k267),
    ox::fn::Ligne(Fonction::kLooperModifyValues, k268),
    ox::fn::Ligne(Fonction::kLooperModifyTextRow, k269),
    ox::fn::Ligne(Fonction::kLooperDeleteRow, k270),
    ox::fn::Ligne(Fonction::kLooperInsertValues, k271),
    ox::fn::Ligne(Fonction::kLooperInsertTextRow, k272),
    ox::fn::Ligne(Fonction::kLooperDeleteAll, k273),
    ox::fn::Ligne(Fonction::kLooperCount, k274),
    ox::fn::Ligne(Fonction::kLooperSelection, k275),
    ox::fn::Ligne(Fonction::kLooperSelect, k276),
    ox::fn::Ligne(Fonction::kLooperDeselect, k277),
    ox::fn::Ligne(Fonction::kLooperDisplay, k278),
    ox::fn::Ligne(Fonction::kLooperSearch, k279),
    ox::fn::Ligne(Fonction::kLooperRecordId, k280),
    ox::fn::Ligne(Fonction::kLooperSort, k281),
    ox::fn::Ligne(Fonction::kLooperFirstDisplayed, k282),
    ox::fn::Ligne(Fonction::kLooperPointInfo, k283),
    ox::fn::Ligne(Fonction::kLooperSelectedCount, k288),
    ox::fn::Ligne(Fonction::kLooperMoveRow, k360),
    ox::fn::Ligne(Fonction::kLooperPositionSelection, k647),
    ox::fn::Ligne(Fonction::kLooperApplyPositionSelection, k648),
    ox::fn::Ligne(Fonction::kLooperSearchRow, k671),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleZoneRepetee = {"looper rows", kLignes};
}  // namespace ox::fn
