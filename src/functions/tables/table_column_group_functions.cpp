// The language functions that group columns under a caption in the header, mark a pull-to-refresh as running, take
// over the load of extra rows at the end of a table, show its loading state, add and clear the totals that the
// application computes, sort it again, and link a table to a data source.
#include <ox220obj/control_reference.h>
#include <ox220obj/procedure_call.h>
#include <ox220obj/vm_runtime.h>

#include <new>
#include <utility>

#include "controls/base/control.h"
#include "controls/base/data/column_totals.h"
#include "controls/list/combo/combo_table.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_header_grid.h"
#include "controls/table/table/table_total_procedures.h"
#include "core/errors/error_definitions.h"
#include "draw/elements/table_element.h"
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

// The parameter whose value a backwards group reports.
constexpr int32_t kParametreDerniere = 3;

const wchar_t* pszNomChamp(const CChamp* pclChamp) {
  return pclChamp != nullptr ? pszOuVide(pclChamp->pszGetNom()) : L"";
}

// The table of a table or a hierarchical table; error 10010 for any other control.
CChampTable* pclTableOuTableHierarchique(CObjetComposante& appelant, CChamp* pclChamp) {
  const int32_t nType = pclChamp != nullptr ? pclChamp->nGetType() : 0;
  CChampTable* pclTable =
      nType == kTypeTable || nType == kTypeTableHierarchique ? pclChamp->pclGetChampTable() : nullptr;
  if (pclTable == nullptr) SignaleErreur(appelant, kErrorWrongControlType, pszNomChamp(pclChamp));
  return pclTable;
}

// ---- Grouping columns under a caption

// 536, syntax 1: the columns from the first to the last (from 1, in display order) under one caption on a header
// line above their titles, which the table gets the first time.
void RegroupeColonnes(CObjetComposante& appelant, CObjet* pclObjet, int32_t nPremiere, int32_t nDerniere,
                      const wchar_t* pszTitre) {
  CChampTable* pclTable = pclTableOuTableHierarchique(appelant, pclChampDesigne(pclObjet));
  if (pclTable == nullptr) return;
  CGrilleEntete* pclGrille = pclTable->pclPrepareEnteteDouble();
  if (pclGrille == nullptr || nPremiere < 1) return;
  const int32_t nColonnes = pclTable->nGetNbColonnes();
  const auto Hors = [&] {
    SignaleErreur(appelant, kErrorIndexOutOfRange, kParametreDerniere, nDerniere, nPremiere + 1, nColonnes + 1);
  };
  if (nPremiere > nColonnes || nDerniere < 1 || nDerniere > nColonnes) return Hors();
  int32_t p1 = pclTable->nGetPositionAffichageColonne(nPremiere - 1);
  int32_t p2 = pclTable->nGetPositionAffichageColonne(nDerniere - 1);
  if (p1 > p2 && nPremiere <= nDerniere) std::swap(p1, p2);
  const int32_t nSpan = p2 - p1 + 1;
  if (nSpan == 1) return;
  if (nSpan < 1) return Hors();
  if (pclGrille->nGetNbLignes() == 1) {
    // The column titles go on a second line, under the group captions; each title spans both lines until a group
    // takes the line above it. Each line is as high as the band was, so that titles on several lines keep room.
    if (CElementStyleTable* pclStyle = pclTable->pclGetStyleTable())
      pclStyle->nMotC = pclTable->nDpiVers96(pclTable->m_nHauteurEntete);
    pclGrille->SetNbLignes(2);
    for (int32_t p = 0; p < pclGrille->nGetNbColonnes(); ++p)
      if (const CelluleGrilleEntete* pclCellule = pclGrille->pclGetCellule(0, p); pclCellule && pclCellule->bVisible())
        pclGrille->SetSpanLignes(0, p, 2);
  }
  // A group that covers the first position from its left ends before it.
  if (const CelluleGrilleEntete* pclCellule = pclGrille->pclGetCellule(0, p1);
      pclCellule && (pclCellule->nDrapeaux & kHeaderCellCoveredLeft)) {
    int32_t p = p1;
    while (p > 0 && (pclGrille->pclGetCellule(0, p)->nDrapeaux & kHeaderCellCoveredLeft)) --p;
    pclGrille->SetSpanColonnes(0, p, p1 - p);
  }
  for (int32_t p = p1; p <= p2; ++p) pclGrille->SetSpanLignes(0, p, 1);
  pclGrille->SetSpanColonnes(0, p1, nSpan);
  pclGrille->pclGetCellule(0, p1)->sTexte.Affecte(pszOuVide(pszTitre));
  pclTable->SetGrilleEntete(true);
  pclTable->RedessineZoneTitres();
  pclTable->RedessineZoneDonnees();
}

// The index of the column that a reference names among the table's columns; error 10028 and -1 for none.
int32_t nColonneNommee(CObjetComposante& appelant, CChampTable& table, IReferenceChamp* pclReference) {
  const wchar_t* pszNom = pclReference != nullptr ? pszOuVide(pclReference->pszGetNom()) : L"";
  int32_t nColonne = table.nChercheColonne(pszNom);
  // A reference named in full designates its column.
  if (nColonne < 0 && pclReference != nullptr)
    if (CObjet* pclElement = pclReference->pclGetElement();
        pclElement != nullptr && bEstTypeColonne(pclElement->nGetType()))
      nColonne = table.nGetIndiceColonne(static_cast<CColonne*>(pclElement));
  if (nColonne < 0) SignaleErreur(appelant, kErrorNoSuchColumn, pszNom, table.pszGetNom());
  return nColonne;
}

// 536, syntax 2: the group between two columns given by reference.
void RegroupeColonnesParReference(CObjetComposante& appelant, CObjet* pclObjet, IReferenceChamp* pclPremiere,
                                  IReferenceChamp* pclDerniere, const wchar_t* pszTitre) {
  CChampTable* pclTable = pclTableOuTableHierarchique(appelant, pclChampDesigne(pclObjet));
  if (pclTable == nullptr) return;
  const int32_t nPremiere = nColonneNommee(appelant, *pclTable, pclPremiere);
  if (nPremiere < 0) return;
  const int32_t nDerniere = nColonneNommee(appelant, *pclTable, pclDerniere);
  if (nDerniere < 0) return;
  RegroupeColonnes(appelant, pclObjet, nPremiere + 1, nDerniere + 1, pszTitre);
}

// ---- A refresh marked as running, extra rows loaded by the program

// The table of a table, a hierarchical table or a looper; error 10010 for any other control.
CChampTable* pclTableSignalee(CObjetComposante& appelant, CObjet* pclObjet) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  const int32_t nType = pclChamp != nullptr ? pclChamp->nGetType() : 0;
  CChampTable* pclTable = nType == kTypeTable || nType == kTypeTableHierarchique || nType == kTypeZoneRepetee
                              ? pclChamp->pclGetChampTable()
                              : nullptr;
  if (pclTable == nullptr) SignaleErreur(appelant, kErrorWrongControlType, pszNomChamp(pclChamp));
  return pclTable;
}

// Error 10145 for a control other than a looper, with its name and kind.
bool bEstZoneRepetee(CObjetComposante& appelant, CObjet* pclObjet) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  if (pclChamp != nullptr && pclChamp->nGetType() == kTypeZoneRepetee) return true;
  CChaine sGenre;
  SignaleErreur(appelant, kErrorNotALooper, pszNomChamp(pclChamp),
                pclChamp != nullptr ? pclChamp->sGetTexteHote(sGenre).pszOuVide() : L"");
  return false;
}

// 591: the pull-to-refresh's refresh marked as running or finished, or whether it runs.
void SetRafraichissementEnCours(CObjetComposante& appelant, CObjet* pclObjet, bool bEnCours) {
  if (CChampTable* pclTable = pclTableSignalee(appelant, pclObjet)) pclTable->SignaleRafraichissement(bEnCours);
}
bool bRafraichissementEnCours(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampTable* pclTable = pclTableSignalee(appelant, pclObjet);
  return pclTable != nullptr && pclTable->bRafraichissementEnCours();
}
// 592: the same, for a looper only.
void SetRafraichissementZone(CObjetComposante& appelant, CObjet* pclObjet, bool bEnCours) {
  if (bEstZoneRepetee(appelant, pclObjet)) SetRafraichissementEnCours(appelant, pclObjet, bEnCours);
}
bool bRafraichissementZone(CObjetComposante& appelant, CObjet* pclObjet) {
  return bEstZoneRepetee(appelant, pclObjet) && bRafraichissementEnCours(appelant, pclObjet);
}

// 670: the load of extra rows at the end taken over by the program or ended, or whether one runs.
void SetAjoutElementsSupplementaires(CObjetComposante& appelant, CObjet* pclObjet, bool bActif) {
  if (CChampTable* pclTable = pclTableSignalee(appelant, pclObjet)) pclTable->SignaleElemSuppl(bActif);
}
bool bAjoutElementsSupplementaires(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampTable* pclTable = pclTableSignalee(appelant, pclObjet);
  return pclTable != nullptr && pclTable->bAjoutElementsSupplementaires();
}
// 635: the same, for a looper only.
void SetAjoutElementsZone(CObjetComposante& appelant, CObjet* pclObjet, bool bActif) {
  if (bEstZoneRepetee(appelant, pclObjet)) SetAjoutElementsSupplementaires(appelant, pclObjet, bActif);
}
bool bAjoutElementsZone(CObjetComposante& appelant, CObjet* pclObjet) {
  return bEstZoneRepetee(appelant, pclObjet) && bAjoutElementsSupplementaires(appelant, pclObjet);
}

// ---- The loading state, a looper's slid row

// 692 and 693: the loading-state window shown over the rows, or taken away.
void AfficheEtatChargement(CObjetComposante& appelant, CObjet* pclObjet) {
  if (CChampTable* pclTable = pclTableSignalee(appelant, pclObjet)) pclTable->SignaleChargement(true);
}
void MasqueEtatChargement(CObjetComposante& appelant, CObjet* pclObjet) {
  if (CChampTable* pclTable = pclTableSignalee(appelant, pclObjet)) pclTable->SignaleChargement(false);
}
// 694 and 695: the same, for a looper only.
void AfficheEtatChargementZone(CObjetComposante& appelant, CObjet* pclObjet) {
  if (bEstZoneRepetee(appelant, pclObjet)) AfficheEtatChargement(appelant, pclObjet);
}
void MasqueEtatChargementZone(CObjetComposante& appelant, CObjet* pclObjet) {
  if (bEstZoneRepetee(appelant, pclObjet)) MasqueEtatChargement(appelant, pclObjet);
}

// 199: whether the table or hierarchical table is loading its rows.
bool bTableEnChargement(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampTable* pclTable = pclTableOuTableHierarchique(appelant, pclChampDesigne(pclObjet));
  // A table that is not loading has no other pending state to answer: nothing else sets one.
  return pclTable != nullptr && pclTable->bEtatEnCours();
}

// 669: the looper's row slid aside to uncover a window slides back, and its window goes.
void AnnuleGlissementLigne(CObjetComposante& appelant, CObjet* pclObjet) {
  if (!bEstZoneRepetee(appelant, pclObjet)) return;
  if (CChampTable* pclTable = pclChampDesigne(pclObjet)->pclGetChampTable()) pclTable->FermeActionLigne();
}

// ---- Totals that the application computes

// 690: a total of the column under a caption, computed by three procedures of the application (started, called for
// each row, ended); the total's row number, 0 after a failure.
int32_t nAjouteTotalPersonnalise(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszLibelle,
                                 OXMOT nDebut, OXMOT nLigne, OXMOT nFin) {
  CColonne* pclColonne = pclColonneDeReference(appelant, pclReference);
  if (pclColonne == nullptr) return 0;
  CChampTable* pclTable = pclGetTableDeColonne(*pclColonne);
  if (pclTable == nullptr) {
    CChaine sGenre;
    SignaleErreur(appelant, kErrorNotAColumn, pszOuVide(pclColonne->pszGetNom()),
                  pclColonne->sGetTexteHote(sGenre).pszOuVide());
    return 0;
  }
  if (pszLibelle == nullptr) {
    SignaleErreur(appelant, kErrorNoCalculationName);
    return 0;
  }
  // Each procedure comes from the VM (a designation that it cannot resolve leaves its error and adds nothing).
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  ISourceProcedureVM* tabProcedures[kSpecialRowHandlerTexts] = {};
  const OXMOT tabDesignations[kSpecialRowHandlerTexts] = {nDebut, nLigne, nFin};
  const auto Libere = [&] {
    for (ISourceProcedureVM* pcl : tabProcedures)
      if (pcl != nullptr) pcl->Libere();
    return 0;
  };
  for (int32_t n = 0; n < kSpecialRowHandlerTexts; ++n) {
    if (pclVM != nullptr)
      tabProcedures[n] = pclVM->pclResoutDesignation(tabDesignations[n], nullptr, appelant.pclGetErreur());
    if (tabProcedures[n] == nullptr) return Libere();
  }
  const int32_t nTotal = pclTable->nAjouteTotalPersonnalise(pclTable->nGetIndiceColonne(pclColonne), pszLibelle,
                                                            nullptr, nullptr, nullptr, appelant.pclGetErreur());
  CTotalParProcedures* pclCalcul = nTotal >= 0 ? pclColonne->pclGetGestionnaireLigne(nTotal) : nullptr;
  if (pclCalcul == nullptr) return Libere();
  // The record takes the procedures over; the totals are computed again with them.
  pclCalcul->SetProcedures(tabProcedures[0], tabProcedures[1], tabProcedures[2]);
  pclTable->RecalculeTotaux();
  return nTotal;
}

// 691: every column's totals that the application computes taken away, the others computed again, the table drawn
// once at the end.
void SupprimeTotauxPersonnalises(CObjetComposante& appelant, CObjet* pclObjet) {
  // Only a table: a hierarchical table keeps the totals that its code added.
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  CChampTable* pclTable =
      pclChamp != nullptr && pclChamp->nGetType() == kTypeTable ? pclChamp->pclGetChampTable() : nullptr;
  if (pclTable == nullptr) {
    SignaleErreur(appelant, kErrorWrongControlType, pszNomChamp(pclChamp));
    return;
  }
  const bool bAvant = pclTable->bEstSuspendu();
  pclTable->SetSuspendu(true);
  pclTable->SupprimeTotauxPersonnalises();
  pclTable->RecalculeTotaux();
  pclTable->SetSuspendu(bAvant);
  if (bAvant || pclTable->hGetHwnd() == nullptr) return;
  pclTable->RecalculeAffichage(0, nullptr);
  pclTable->MetAJourAscenseurs();
  pclTable->Invalide(nullptr, 0);
}

// ---- Sorting again

// 729: the table of a list-like control (a combo box's drop-down table too) sorted again as it was last sorted;
// error 10752 for a control without a table.
void RetrieTable(CObjetComposante& appelant, CObjet* pclObjet) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  CChampTable* pclTable = nullptr;
  if (pclChamp != nullptr && pclChamp->nGetType() == kTypeComboTable)
    pclTable = static_cast<CChampComboTable*>(pclChamp)->pclGetTable();
  else if (bEstChampFamilleTable(pclChamp))
    pclTable = pclChamp->pclGetChampTable();
  if (pclTable == nullptr) {
    SignaleErreur(appelant, kErrorBreaksNotAllowed, pszNomChamp(pclChamp));
    return;
  }
  if (CTriTable* pclTri = pclTable->pclCreeTriMemorise()) pclTable->RetrieEtLibere(pclTri);
}

// ---- Data sources

// 106: the table's columns built from a data source's items, and the table filled from it, with the options of the
// fill (0 without them). A failure of the source is the caller's error; memory that runs out is error 10027.
void RelieTableSource(CObjetComposante& appelant, CObjet* pclObjet, OXMOT nSource, int32_t nMode) {
  CChampTable* pclTable = nullptr;
  if (!bVerifieChampTable(appelant, pclChampDesigne(pclObjet), true, pclTable)) return;
  const wchar_t* pszSource = pszOuVide(reinterpret_cast<const wchar_t*>(nSource));
  try {
    pclTable->RemplitDepuisSource(pszSource, static_cast<uint32_t>(nMode));
  } catch (const std::bad_alloc&) {
    SignaleErreur(appelant, kErrorOutOfMemoryRow,
                  static_cast<int32_t>(pclTable->m_nNbColonnes * sizeof(CCelluleTable)));
  }
}
void RelieTableSourceSansMode(CObjetComposante& a, CObjet* o, OXMOT s) { RelieTableSource(a, o, s, 0); }

// 175: a table filled from a source, its first key item named as the item it is browsed by.
constexpr int32_t kEnregistrementsSourceCle = 8000;
bool bRemplitTableSourceCle(CObjetComposante& appelant, OXMOT nSource, CObjet* pclObjet) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  if (pclChamp == nullptr || pclChamp->nGetType() != kTypeTable) {
    SignaleErreur(appelant, kErrorWrongControlType, pszNomChamp(pclChamp));
    return false;
  }
  // The source's first key item becomes the item the table is browsed by; the table then takes the source's first
  // records, an error of the fill staying unreported.
  const wchar_t* pszSource = pszOuVide(reinterpret_cast<const wchar_t*>(nSource));
  CChampTable* pclTable = pclChamp->pclGetChampTable();
  CChaine sCle;
  pclTable->sGetPremiereRubriqueCle(pszSource, sCle);
  CValeur rubrique;
  rubrique.SetChaine(sCle.pszOuVide());
  pclTable->SetProprieteParId(Property::BrowseItem, rubrique);
  return bRemplitDepuisSource(pclTable, pszSource, kEnregistrementsSourceCle, nullptr);
}

// ---- The table

using ox::fn::Syntaxe;
constexpr uint32_t kAucun = arg::kNone, kBooleen = arg::kBoolean, kEntier = arg::kInteger,
                   kReferenceColonne = code::kControlReference1000, kDesigne = arg::kControlDesignation, kTitre = 0x82,
                   kSourceDonnees = 0x2F, kTexteValeur = arg::kTextValue, kProcedure = 0x8D;

constexpr DescSyntaxe k536[] = {
    Syntaxe<Fonction::kTableGroupColumns, RegroupeColonnes, kAucun, kDesigne, kEntier, kEntier, kTitre>(),
    Syntaxe<Fonction::kTableGroupColumns, RegroupeColonnesParReference, kAucun, kDesigne, kReferenceColonne,
            kReferenceColonne, kTitre>()};
constexpr DescSyntaxe k591[] = {
    Syntaxe<Fonction::kTableRefreshRunning, SetRafraichissementEnCours, kAucun, kDesigne, kBooleen>(),
    Syntaxe<Fonction::kTableRefreshRunning, bRafraichissementEnCours, kBooleen, kDesigne>()};
constexpr DescSyntaxe k592[] = {
    Syntaxe<Fonction::kLooperRefreshRunning, SetRafraichissementZone, kAucun, kDesigne, kBooleen>(),
    Syntaxe<Fonction::kLooperRefreshRunning, bRafraichissementZone, kBooleen, kDesigne>()};
constexpr DescSyntaxe k635[] = {
    Syntaxe<Fonction::kLooperExtraRowsLoading, SetAjoutElementsZone, kAucun, kDesigne, kBooleen>(),
    Syntaxe<Fonction::kLooperExtraRowsLoading, bAjoutElementsZone, kBooleen, kDesigne>()};
constexpr DescSyntaxe k670[] = {
    Syntaxe<Fonction::kTableExtraRowsLoading, SetAjoutElementsSupplementaires, kAucun, kDesigne, kBooleen>(),
    Syntaxe<Fonction::kTableExtraRowsLoading, bAjoutElementsSupplementaires, kBooleen, kDesigne>()};
constexpr DescSyntaxe k199[] = {Syntaxe<Fonction::kTableBusy, bTableEnChargement, kBooleen, kDesigne>()};
constexpr DescSyntaxe k669[] = {Syntaxe<Fonction::kLooperCancelSlide, AnnuleGlissementLigne, kAucun, kDesigne>()};
constexpr DescSyntaxe k690[] = {Syntaxe<Fonction::kTableAddCustomTotal, nAjouteTotalPersonnalise, kEntier,
                                        kReferenceColonne, kTexteValeur, kProcedure, kProcedure, kProcedure>()};
constexpr DescSyntaxe k691[] = {
    Syntaxe<Fonction::kTableClearCustomTotals, SupprimeTotauxPersonnalises, kAucun, kDesigne>()};
constexpr DescSyntaxe k692[] = {Syntaxe<Fonction::kTableShowLoading, AfficheEtatChargement, kAucun, kDesigne>()};
constexpr DescSyntaxe k693[] = {Syntaxe<Fonction::kTableHideLoading, MasqueEtatChargement, kAucun, kDesigne>()};
constexpr DescSyntaxe k694[] = {Syntaxe<Fonction::kLooperShowLoading, AfficheEtatChargementZone, kAucun, kDesigne>()};
constexpr DescSyntaxe k695[] = {Syntaxe<Fonction::kLooperHideLoading, MasqueEtatChargementZone, kAucun, kDesigne>()};
constexpr DescSyntaxe k729[] = {Syntaxe<Fonction::kTableSortAgain, RetrieTable, kAucun, kDesigne>()};
constexpr DescSyntaxe k106[] = {
    Syntaxe<Fonction::kTableLinkSource, RelieTableSourceSansMode, kAucun, kDesigne, kSourceDonnees>(),
    Syntaxe<Fonction::kTableLinkSource, RelieTableSource, kAucun, kDesigne, kSourceDonnees, kEntier>()};
constexpr DescSyntaxe k175[] = {
    Syntaxe<Fonction::kTableFillFromSourceKey, bRemplitTableSourceCle, kBooleen, kSourceDonnees, kDesigne>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kTableLinkSource, k106),        ox::fn::Ligne(Fonction::kTableFillFromSourceKey, k175),
    ox::fn::Ligne(Fonction::kTableGroupColumns, k536),      ox::fn::Ligne(Fonction::kTableRefreshRunning, k591),
    ox::fn::Ligne(Fonction::kLooperRefreshRunning, k592),   ox::fn::Ligne(Fonction::kLooperExtraRowsLoading, k635),
    ox::fn::Ligne(Fonction::kTableExtraRowsLoading, k670),  ox::fn::Ligne(Fonction::kTableBusy, k199),
    ox::fn::Ligne(Fonction::kLooperCancelSlide, k669),      ox::fn::Ligne(Fonction::kTableAddCustomTotal, k690),
    ox::fn::Ligne(Fonction::kTableClearCustomTotals, k691), ox::fn::Ligne(Fonction::kTableShowLoading, k692),
    ox::fn::Ligne(Fonction::kTableHideLoading, k693),       ox::fn::Ligne(Fonction::kLooperShowLoading, k694),
    ox::fn::Ligne(Fonction::kLooperHideLoading, k695),      ox::fn::Ligne(Fonction::kTableSortAgain, k729),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleGroupesTable = {"table column groups, program signals, totals and source links", kLignes};
}  // namespace ox::fn
