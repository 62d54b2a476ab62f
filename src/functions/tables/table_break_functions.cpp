// The language functions that collapse and expand the rows of the table family's controls, and that describe, add
// and delete the breaks of a table.
#include <ox220obj/control_reference.h>
#include <ox220obj/vm_runtime.h>

#include <windows.h>

#include <vector>

#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/list/combo/combo_table.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_column.h"
#include "controls/tree/tree_table/tree_table.h"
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

// The kinds of function 727: a header only, a footer only, both.
constexpr int32_t kRuptureEntete = 1;
constexpr int32_t kRupturePied = 2;
constexpr int32_t kRuptureDeux = 3;
// The height of the zones that function 727 makes when it is given none.
constexpr int32_t kHauteurRuptureDefaut = 32;
// The text of function 708 on a control that is no table.
constexpr wchar_t kTexteErreur708[] = L"\x0004";

const wchar_t* pszNomReference(IReferenceChamp* pclReference) {
  return pclReference != nullptr ? pszOuVide(pclReference->pszGetNom()) : L"";
}

// The table whose rows the collapse functions act on: a table, a looper or a hierarchical table that no data
// binding fills; error 10438 (bound) or 10300 (another control) and null otherwise.
CChampTable* pclGetTableEnroulable(CObjetComposante& appelant, CObjet* pclObjet) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  const int32_t nType = pclChamp != nullptr ? pclChamp->nGetType() : -1;
  if (nType == kTypeTable || nType == kTypeZoneRepetee || nType == kTypeTableHierarchique) {
    CChampTable* pclTable = pclChamp->pclGetChampTable();
    if (pclTable != nullptr && pclTable->nGetModeContenu() == kListRowsBound) {
      SignaleErreur(appelant, kErrorCollapseOnBoundTable, pszOuVide(pclChamp->pszGetNom()));
      return nullptr;
    }
    return pclTable;
  }
  if (nType == kTypeComboTable) {
    // The combo box with a table as its drop-down hands its table, whatever fills it.
    CChampTable* pclTable = static_cast<CChampComboTable*>(pclChamp)->pclGetTable();
    if (pclTable == nullptr) SignaleControleNonDisponible(appelant);
    return pclTable;
  }
  SignaleErreur(appelant, kErrorNotACollapsibleTable, pclChamp != nullptr ? pszOuVide(pclChamp->pszGetNom()) : L"");
  return nullptr;
}

// The language's 1-based row, -1 for the current row, as the control's row.
int64_t nLigneControle(CChampTable& table, int32_t n) { return n == -1 ? table.nGetLigneEnCours() : int64_t(n) - 1; }

// The break whose header or footer a reference designates; -1.
int32_t nRuptureDeReference(CChampTable& table, IReferenceChamp* pclReference) {
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  if (pclElement == nullptr || pclElement->nGetType() != kBreakZoneType) return -1;
  return table.nGetNiveauZone(static_cast<CZoneRupture*>(pclElement));
}

// ---- Collapsing and expanding

void EnrouleDerouleTable(CObjetComposante& appelant, CObjet* pclObjet, int32_t n, IReferenceChamp* pclReference,
                         bool bEnroule) {
  CChampTable* pclTable = pclGetTableEnroulable(appelant, pclObjet);
  if (pclTable == nullptr) return;
  const int64_t nLigne = nLigneControle(*pclTable, n);
  if (pclReference == nullptr) {
    // A hierarchical table's rows are its nodes.
    if (CChampTableHierarchique* pclArbre = pclTable->pclCommeTableHierarchique()) {
      if (bEnroule)
        pclArbre->EnrouleNoeud(nLigne, false);
      else
        pclArbre->DerouleNoeud(nLigne, false);
      return;
    }
    // A row that can show a detail window opens or closes it rather than a group.
    if (pclTable->bLignePeutAvoirDetail(nLigne)) {
      pclTable->DeplieDetailLigne(nLigne, !bEnroule, appelant.pclGetErreur());
      return;
    }
    if (bEnroule)
      pclTable->EnrouleLigne(nLigne);
    else
      pclTable->DerouleLigne(nLigne);
    return;
  }
  const int32_t nRupture = nRuptureDeReference(*pclTable, pclReference);
  if (nRupture < 0) {
    CChaine sNom;
    if (CObjet* pclElement = pclReference->pclGetElement())
      pclElement->GetNomComplet(sNom);
    else
      sNom.Affecte(pszNomReference(pclReference));
    SignaleErreur(appelant, kErrorNotABreakOfTable, sNom.pszOuVide(), pclTable->pszGetNom());
    return;
  }
  pclTable->EnrouleDerouleRupture(nLigne, nRupture, bEnroule);
}

void EnrouleCourante(CObjetComposante& a, CObjet* o) { EnrouleDerouleTable(a, o, -1, nullptr, true); }
void EnrouleLigne(CObjetComposante& a, CObjet* o, int32_t n) { EnrouleDerouleTable(a, o, n, nullptr, true); }
void EnrouleRupture(CObjetComposante& a, CObjet* o, int32_t n, IReferenceChamp* r) {
  EnrouleDerouleTable(a, o, n, r, true);
}
void DerouleCourante(CObjetComposante& a, CObjet* o) { EnrouleDerouleTable(a, o, -1, nullptr, false); }
void DerouleLigne(CObjetComposante& a, CObjet* o, int32_t n) { EnrouleDerouleTable(a, o, n, nullptr, false); }
void DerouleRupture(CObjetComposante& a, CObjet* o, int32_t n, IReferenceChamp* r) {
  EnrouleDerouleTable(a, o, n, r, false);
}

void EnrouleTout(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampTable* pclTable = pclGetTableEnroulable(appelant, pclObjet);
  if (pclTable == nullptr) return;
  if (CChampTableHierarchique* pclArbre = pclTable->pclCommeTableHierarchique())
    pclArbre->EnrouleTout();
  else
    pclTable->EnrouleTout();
}
void DerouleTout(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampTable* pclTable = pclGetTableEnroulable(appelant, pclObjet);
  if (pclTable == nullptr) return;
  if (CChampTableHierarchique* pclArbre = pclTable->pclCommeTableHierarchique())
    pclArbre->DerouleTout();
  else
    pclTable->DerouleTout();
}

// 319 and 320, syntax 4: the node of a path of a hierarchical table; expanding opens its ancestors too.
void EnrouleDerouleCheminTableHier(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszChemin,
                                   bool bEnroule) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  CChampTable* pclTable =
      pclChamp != nullptr && pclChamp->nGetType() == kTypeTableHierarchique ? pclChamp->pclGetChampTable() : nullptr;
  CChampTableHierarchique* pclArbre = pclTable != nullptr ? pclTable->pclCommeTableHierarchique() : nullptr;
  if (pclArbre == nullptr) {
    SignaleErreur(appelant, kErrorNotACollapsibleTable, pclChamp != nullptr ? pszOuVide(pclChamp->pszGetNom()) : L"");
    return;
  }
  const int64_t nLigne = pclArbre->nChercheChemin(-1, pszOuVide(pszChemin), false);
  if (nLigne < 0) {
    SignaleErreur(appelant, kErrorTreeTableNoNode, pszOuVide(pclArbre->pszGetNom()));
    return;
  }
  if (bEnroule) {
    pclArbre->EnrouleNoeud(nLigne, false);
    return;
  }
  std::vector<int64_t> ascendants;
  for (int64_t r = pclArbre->nGetLigneParent(nLigne); r >= 0; r = pclArbre->nGetLigneParent(r)) ascendants.push_back(r);
  for (auto it = ascendants.rbegin(); it != ascendants.rend(); ++it) pclArbre->DerouleNoeud(*it, false);
  pclArbre->DerouleNoeud(nLigne, false);
}
void EnrouleCheminTableHier(CObjetComposante& a, CObjet* o, const wchar_t* c) {
  EnrouleDerouleCheminTableHier(a, o, c, true);
}
void DerouleCheminTableHier(CObjetComposante& a, CObjet* o, const wchar_t* c) {
  EnrouleDerouleCheminTableHier(a, o, c, false);
}

// 477: the row's group of a break (the first one without a reference) changes state.
void BasculeEnroulementTable(CObjetComposante& appelant, CObjet* pclObjet, int32_t n, IReferenceChamp* pclReference) {
  CChampTable* pclTable = pclGetTableEnroulable(appelant, pclObjet);
  if (pclTable == nullptr) return;
  const int64_t nLigne = nLigneControle(*pclTable, n);
  int32_t nRupture = 0;
  if (pclReference != nullptr) {
    nRupture = nRuptureDeReference(*pclTable, pclReference);
    if (nRupture < 0) {
      SignaleErreur(appelant, kErrorNoBreakToToggle, pszNomReference(pclReference), pclTable->pszGetNom());
      return;
    }
  } else if (pclTable->nGetType() == kTypeTableHierarchique) {
    // A tree table toggles the row's node, breaks or not.
    nRupture = -1;
  } else if (pclTable->nGetNbRuptures() < 1) {
    SignaleErreur(appelant, kErrorNoBreakToToggle, L"", pclTable->pszGetNom());
    return;
  }
  pclTable->BasculeLigne(nLigne, nRupture);
}
void BasculeCourante(CObjetComposante& a, CObjet* o) { BasculeEnroulementTable(a, o, -1, nullptr); }
void BasculeLigne(CObjetComposante& a, CObjet* o, int32_t n) { BasculeEnroulementTable(a, o, n, nullptr); }
void BasculeRupture(CObjetComposante& a, CObjet* o, int32_t n, IReferenceChamp* r) {
  BasculeEnroulementTable(a, o, n, r);
}

// ---- Describing, adding and deleting breaks

// 708: "name\t1\tcolumn" for the header of break (n+1)/2 when n is odd, "name\t0\tcolumn" for its footer.
void sDecritRuptureTable(CObjetComposante& appelant, CChaineVM& resultat, CObjet* pclObjet, int32_t n) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  CChampTable* pclTable = pclChamp != nullptr ? pclChamp->pclGetChampTable() : nullptr;
  if (pclTable == nullptr) {
    SignaleErreur(appelant, kErrorWrongControlType, pclChamp != nullptr ? pszOuVide(pclChamp->pszGetNom()) : L"");
    resultat.nAffecte(kTexteErreur708);
    return;
  }
  resultat.nAffecte(L"");
  if (!pclTable->bARuptures()) return;
  const int32_t i = (n - 1) / 2;
  const bool bEntete = n % 2 != 0;
  if (i < 0 || i >= pclTable->nGetNbRuptures()) return;
  CRuptureTable* pclRupture = pclTable->pclGetRupture(i);
  if (pclRupture == nullptr) return;
  const CZoneRupture& zone = pclRupture->Zone(bEntete);
  const CChaine sTexte(L"%s\t%d\t%d", zone.pszGetNom(), bEntete ? 1 : 0, pclRupture->nGetColonne() + 1);
  resultat.nAffecte(sTexte.pszOuVide());
}

// A list of the references of the zones (a null reference for a zone that was not made).
void* pclListeZones(CObjetComposante& appelant, CZoneRupture* pclPremiere, CZoneRupture* pclSeconde, bool bDeux) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  if (pclVM == nullptr) return nullptr;
  void* pclListe = bDeux ? pclVM->pclCreeListeReferences(appelant.nGetAppel(), 2)
                         : pclVM->pclCreeListeValeurs(appelant.nGetAppel(), 1);
  if (pclListe == nullptr) return nullptr;
  int32_t i = 0;
  for (CZoneRupture* pclZone : {pclPremiere, pclSeconde}) {
    if (i == (bDeux ? 2 : 1)) break;
    auto* pclReference = pclZone != nullptr ? static_cast<IReferenceChamp*>(pclZone->pclGetInterface()) : nullptr;
    pclVM->SetValeurListe(pclListe, i++, &pclReference, arg::kControlReference);
    if (pclReference != nullptr) pclReference->nLibere();
  }
  return pclListe;
}

// 727: a break on a column, with a header, a footer or both named by the text.
void* pclAjouteRuptureTable(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszNoms,
                            int32_t k, int32_t h) {
  const bool bDeux = k == kRuptureDeux;
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  if (pclElement == nullptr || !bEstTypeColonne(pclElement->nGetType())) {
    CChaine sGenre;
    if (pclElement != nullptr) pclElement->sGetTexteHote(sGenre);
    SignaleErreur(appelant, kErrorNotAColumn,
                  pclElement != nullptr ? pszOuVide(pclElement->pszGetNom()) : pszNomReference(pclReference),
                  pclElement != nullptr ? sGenre.pszOuVide() : L"?");
    return pclListeZones(appelant, nullptr, nullptr, bDeux);
  }
  auto* pclColonne = static_cast<CColonne*>(pclElement);
  CChamp* pclProprietaire = pclColonne->pclGetProprietaire();
  CChampTable* pclTable = pclProprietaire != nullptr ? pclProprietaire->pclGetChampTable() : nullptr;
  if (pclTable == nullptr) return pclListeZones(appelant, nullptr, nullptr, bDeux);
  if (k != kRuptureEntete && k != kRupturePied && k != kRuptureDeux) {
    SignaleErreur(appelant, kErrorInvalidValue, k);
    return pclListeZones(appelant, nullptr, nullptr, false);
  }
  CChaine sPremier(pszOuVide(pszNoms));
  CChaine sSecond(pszOuVide(pszNoms));
  if (bDeux) {
    const wchar_t* pszTexte = pszOuVide(pszNoms);
    const wchar_t* pszTab = wcschr(pszTexte, L'\t');
    const bool bValide = pszTab != nullptr && wcschr(pszTab + 1, L'\t') == nullptr;
    if (bValide) {
      sPremier.Affecte(CChaine(pszTexte).pszOuVide());
      sPremier.Tronque(static_cast<int32_t>(pszTab - pszTexte));
      sSecond.Affecte(pszTab + 1);
    }
    if (!bValide || sPremier.bVide() || sSecond.bVide() || wcscmp(sPremier.psz(), sSecond.psz()) == 0) {
      SignaleErreur(appelant, kErrorBreakNames, pszTexte);
      return pclListeZones(appelant, nullptr, nullptr, true);
    }
  }
  if (!pclTable->bRupturesAutorisees()) {
    SignaleErreur(appelant, kErrorBreaksNotAllowed, pclTable->pszGetNom());
    return pclListeZones(appelant, nullptr, nullptr, bDeux);
  }
  for (const CChaine* pNom : {&sPremier, &sSecond})
    if (pclTable->pclChercheEnfant(pNom->pszOuVide(), 0) != nullptr || pclTable->pclChercheDansRuptures(pNom->psz()) ||
        pclTable->pclChercheZoneRupture(pNom->psz()) != nullptr) {
      SignaleErreur(appelant, kErrorNameAlreadyUsed, pNom->pszOuVide());
      return pclListeZones(appelant, nullptr, nullptr, bDeux);
    }
  const int32_t i = pclTable->nAjouteRupture();
  CRuptureTable* pclRupture = pclTable->pclGetRupture(i);
  if (pclRupture == nullptr) return pclListeZones(appelant, nullptr, nullptr, bDeux);
  pclRupture->nColonne = pclTable->nGetIndiceColonne(pclColonne);
  pclRupture->bParProgramme = 1;
  // The height at the table's scale, kept at 96 dpi for both zones.
  CValeur hauteur;
  hauteur.SetEntier(h == 0 ? kHauteurRuptureDefaut : h);
  const int32_t n96 = pclTable->nDpiVers96(pclTable->nValeurEnLongueurEchelle(hauteur));
  pclRupture->Entete().SetHauteur96(n96);
  pclRupture->Pied().SetHauteur96(n96);
  pclRupture->bEnteteAffiche = (k & kRuptureEntete) ? 1 : 0;
  pclRupture->bPiedAffiche = (k & kRupturePied) ? 1 : 0;
  if (k & kRuptureEntete) pclRupture->Entete().SetNom(sPremier.psz());
  if (k & kRupturePied) pclRupture->Pied().SetNom(sSecond.psz());
  pclTable->InitialiseRuptures();
  pclTable->RafraichitRuptures();
  if (k == kRuptureEntete) return pclListeZones(appelant, &pclRupture->Entete(), nullptr, false);
  if (k == kRupturePied) return pclListeZones(appelant, &pclRupture->Pied(), nullptr, false);
  return pclListeZones(appelant, &pclRupture->Entete(), &pclRupture->Pied(), true);
}
void* pclAjouteRuptureTable1(CObjetComposante& a, IReferenceChamp* r, const wchar_t* s) {
  return pclAjouteRuptureTable(a, r, s, kRuptureEntete, 0);
}
void* pclAjouteRuptureTable2(CObjetComposante& a, IReferenceChamp* r, const wchar_t* s, int32_t k) {
  return pclAjouteRuptureTable(a, r, s, k, 0);
}

// 728: deletes a break that function 727 added.
void SupprimeRuptureTable(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  if (pclElement == nullptr || pclElement->nGetType() != kBreakZoneType) {
    CChaine sGenre;
    if (pclElement != nullptr) pclElement->sGetTexteHote(sGenre);
    SignaleErreur(appelant, kErrorNotABreakElement, pszNomReference(pclReference), sGenre.pszOuVide());
    return;
  }
  auto* pclZone = static_cast<CZoneRupture*>(pclElement);
  CChampTable* pclTable = pclZone->pclGetTable();
  CRuptureTable* pclRupture = pclZone->pclGetRupture();
  const int32_t i = pclTable != nullptr ? pclTable->nGetIndiceRupture(pclRupture) : -1;
  if (i < 0) return;
  if (!pclRupture->bParProgramme) {
    SignaleErreur(appelant, kErrorBreakNotByProgram);
    return;
  }
  pclTable->SupprimeRupture(i, kBreakRemoveFocus);
  if (pclTable->hGetHwnd()) pclTable->InvalideTout(0, 0);
}

// 295 and 393: the row, + 1, where the break of a header or footer begins (a header) or ends (a footer) for a row of
// its table, -1 standing for the current row; 0 for a row that the table has not, and after error 10151.
int32_t nRuptureLigneTable(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t n) {
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  if (pclElement == nullptr || pclElement->nGetType() != kBreakZoneType) {
    CChaine sGenre;
    if (pclElement != nullptr) pclElement->sGetTexteHote(sGenre);
    SignaleErreur(appelant, kErrorNotABreakElement, pszNomReference(pclReference), sGenre.pszOuVide());
    return 0;
  }
  auto* pclZone = static_cast<CZoneRupture*>(pclElement);
  CChampTable* pclTable = pclZone->pclGetTable();
  const int32_t nNiveau = pclTable != nullptr ? pclTable->nGetNiveauZone(pclZone) : -1;
  if (nNiveau < 0) return 0;
  const int64_t nLigne = nLigneControle(*pclTable, n);
  const int64_t nNombre = pclTable->nGetNbLignes();
  if (nLigne < 0 || nLigne >= nNombre) return 0;
  // A group of the break ends where its value, or that of an outer break, changes. The row being added and the
  // input row belong to no group: a walk that meets no bound before leaving the rows finds no such row.
  const bool bEntete = pclZone->bEstEntete();
  int64_t nBorne = nLigne;
  while (nBorne >= 0 && nBorne < nNombre && !pclTable->bBorneRupture(nBorne, nNiveau, bEntete))
    nBorne += bEntete ? -1 : 1;
  if (nBorne < 0 || nBorne >= nNombre) return 0;
  return static_cast<int32_t>(nBorne + 1);
}
int32_t nRuptureLigneCourante(CObjetComposante& a, IReferenceChamp* r) { return nRuptureLigneTable(a, r, -1); }

using ox::fn::Syntaxe;
constexpr uint32_t kAucun = arg::kNone, kEntier = arg::kInteger, kReference = arg::kControlReference,
                   kReferenceColonne = code::kControlReference1000, kDesigne = arg::kControlDesignation,
                   kMot = arg::kText, kChaine = arg::kString79, kListe = 0x8B;

constexpr DescSyntaxe k316[] = {Syntaxe<Fonction::kTableCollapseAll, EnrouleTout, kAucun, kDesigne>()};
constexpr DescSyntaxe k317[] = {Syntaxe<Fonction::kTableExpandAll, DerouleTout, kAucun, kDesigne>()};
constexpr DescSyntaxe k468[] = {Syntaxe<Fonction::kTableCollapseAll2, EnrouleTout, kAucun, kDesigne>()};
constexpr DescSyntaxe k469[] = {Syntaxe<Fonction::kTableExpandAll2, DerouleTout, kAucun, kDesigne>()};
constexpr DescSyntaxe k319[] = {
    Syntaxe<Fonction::kTableCollapse, EnrouleCourante, kAucun, kDesigne>(),
    Syntaxe<Fonction::kTableCollapse, EnrouleLigne, kAucun, kDesigne, kEntier>(),
    Syntaxe<Fonction::kTableCollapse, EnrouleRupture, kAucun, kDesigne, kEntier, kReferenceColonne>(),
    Syntaxe<Fonction::kTableCollapse, EnrouleCheminTableHier, kAucun, kDesigne, kMot>()};
constexpr DescSyntaxe k320[] = {
    Syntaxe<Fonction::kTableExpand, DerouleCourante, kAucun, kDesigne>(),
    Syntaxe<Fonction::kTableExpand, DerouleLigne, kAucun, kDesigne, kEntier>(),
    Syntaxe<Fonction::kTableExpand, DerouleRupture, kAucun, kDesigne, kEntier, kReferenceColonne>(),
    Syntaxe<Fonction::kTableExpand, DerouleCheminTableHier, kAucun, kDesigne, kMot>()};
constexpr DescSyntaxe k466[] = {
    Syntaxe<Fonction::kTableCollapse2, EnrouleRupture, kAucun, kDesigne, kEntier, kReference>(),
    Syntaxe<Fonction::kTableCollapse2, EnrouleLigne, kAucun, kDesigne, kEntier>(),
    Syntaxe<Fonction::kTableCollapse2, EnrouleCourante, kAucun, kDesigne>()};
constexpr DescSyntaxe k467[] = {
    Syntaxe<Fonction::kTableExpand2, DerouleLigne, kAucun, kDesigne, kEntier>(),
    Syntaxe<Fonction::kTableExpand2, DerouleRupture, kAucun, kDesigne, kEntier, kReference>(),
    Syntaxe<Fonction::kTableExpand2, DerouleCourante, kAucun, kDesigne>()};
constexpr DescSyntaxe k477[] = {
    Syntaxe<Fonction::kTableToggleCollapse, BasculeRupture, kAucun, kDesigne, kEntier, kReference>(),
    Syntaxe<Fonction::kTableToggleCollapse, BasculeLigne, kAucun, kDesigne, kEntier>(),
    Syntaxe<Fonction::kTableToggleCollapse, BasculeCourante, kAucun, kDesigne>()};
constexpr DescSyntaxe k708[] = {
    Syntaxe<Fonction::kTableDescribeBreak, sDecritRuptureTable, kChaine, kDesigne, kEntier>()};
constexpr DescSyntaxe k727[] = {
    Syntaxe<Fonction::kTableAddBreak, pclAjouteRuptureTable1, kListe, kReferenceColonne, kMot>(),
    Syntaxe<Fonction::kTableAddBreak, pclAjouteRuptureTable2, kListe, kReferenceColonne, kMot, kEntier>(),
    Syntaxe<Fonction::kTableAddBreak, pclAjouteRuptureTable, kListe, kReferenceColonne, kMot, kEntier, kEntier>()};
constexpr DescSyntaxe k295[] = {Syntaxe<Fonction::kBreakRow, nRuptureLigneCourante, kEntier, kReference>(),
                                Syntaxe<Fonction::kBreakRow, nRuptureLigneTable, kEntier, kReference, kEntier>()};
constexpr DescSyntaxe k393[] = {
    Syntaxe<Fonction::kBreakRowOfTable, nRuptureLigneCourante, kEntier, kReference>(),
    Syntaxe<Fonction::kBreakRowOfTable, nRuptureLigneTable, kEntier, kReference, kEntier>()};
constexpr DescSyntaxe k728[] = {Syntaxe<Fonction::kTableDeleteBreak, SupprimeRuptureTable, kAucun, kReference>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kTableCollapseAll, k316),
    ox::fn::Ligne(Fonction::kTableExpandAll, k317),
    ox::fn::Ligne(Fonction::kTableCollapse, k319),
    ox::fn::Ligne(Fonction::kTableExpand, k320),
    ox::fn::Ligne(Fonction::kTableCollapse2, k466),
    ox::fn::Ligne(Fonction::kTableExpand2, k467),
    ox::fn::Ligne(Fonction::kTableCollapseAll2, k468),
    ox::fn::Ligne(Fonction::kTableExpandAll2, k469),
    ox::fn::Ligne(Fonction::kTableToggleCollapse, k477),
    ox::fn::Ligne(Fonction::kTableDescribeBreak, k708),
    ox::fn::Ligne(Fonction::kTableAddBreak, k727),
    ox::fn::Ligne(Fonction::kTableDeleteBreak, k728),
    ox::fn::Ligne(Fonction::kBreakRow, k295),
    ox::fn::Ligne(Fonction::kBreakRowOfTable, k393),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleRupturesTable = {"table breaks and collapsing", kLignes};
}  // namespace ox::fn
