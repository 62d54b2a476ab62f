// The table's description record: the list box's part, then the table's options, its columns with their own
// records, and a block of the later fields (totals, special rows, breaks, the header grid, pull-to-refresh, the
// extra elements, the loading display and the row details), whose size word lets a reader skip what it does not
// know.
#include <algorithm>
#include <utility>
#include <vector>

#include "bridge/context/feature_set.h"
#include "controls/base/automatic_features.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_header_grid.h"
#include "controls/table/table/table_pull.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/table_element.h"
#include "draw/styles/versioned_record.h"

namespace {
// The old selection coding, below the version that brought the edit mode: 0 none, 1 single, 2 multiple.
constexpr int32_t kAncienneSelectionAucune = 0;
constexpr int32_t kAncienneSelectionSimple = 1;
constexpr int32_t kAncienneSelectionMultiple = 2;
// Below the version that changed the selection coding, a described selection of this or less gives the control's
// initial state its first value.
constexpr int32_t kAncienneSelectionEtatInitial = 2;
// The least a described column takes: its kind, its name and its own version word.
constexpr uint32_t kOctetsColonneMin = 2 * ox::kRecordWordSize + 1;

void Ecrit(CFluxMemoire& flux, int32_t n) { ox::EcritSigne(flux, n); }
void EcritTexte(CFluxMemoire& flux, const CChaine& s) { flux.EcritChaineUTF8(s.psz(), true); }
int32_t nLit(CFluxMemoire& flux) { return ox::nLitMotSigne(flux); }

// The modes that let several rows be selected, in both codings.
bool bModeMultiple(int32_t nMode) {
  return nMode == kAncienneSelectionMultiple || nMode == ox::kTableSelectionMultiple;
}

int32_t nSelectionDepuisAncienne(int32_t nAncienne) {
  switch (nAncienne) {
    case kAncienneSelectionAucune:
      return ox::kTableSelectionNone;
    case kAncienneSelectionSimple:
      return ox::kTableSelectionSingle;
    case kAncienneSelectionMultiple:
      return ox::kTableSelectionMultiple;
    default:
      return nAncienne;
  }
}

// What a description holds that this library cannot build yet fails as not available, and loses nothing around it.
[[noreturn]] void ErreurAbsent(const wchar_t* pszObjet) { throw _CXErrorModule1(ox::kErrorNotAvailable, pszObjet); }
}  // namespace

void CChampTable::SauveDescriptionType(CFluxMemoire& flux) { EcritDescription(flux); }

void CChampTable::ChargeDescriptionType(CFluxMemoire& flux) { bLitDescription(flux); }

// ---- Writing

void CChampTable::EcritDescription(CFluxMemoire& flux) {
  // The list's part keeps the flag that was read; the one in use follows the table's mode.
  {
    const int32_t bEnCours = m_bMultiSelection;
    m_bMultiSelection = m_bMultiSelectionLue;
    CChampListe::EcritDescription(flux);
    m_bMultiSelection = bEnCours;
  }
  flux.EcritEntier(ox::kTableVersion);
  for (int32_t n :
       {m_nModeSelectionDecrit, m_nOptionA, m_nColonneEtiree, m_nOptionB, m_bLectureEnregistrement, m_nOptionD,
        m_bBoutonMenuEntete, m_nHauteurEntete, m_bEcritureImmediate, m_bModeEdition, m_bLigneSaisie,
        m_bMemoriseDisposition, m_bIndicateurTri ? ox::kTableSortIndicatorOn : ox::kTableSortIndicatorOff,
        m_nLignesTexteParLigne, 0})
    Ecrit(flux, n);
  // The described columns: the numbered ones, in creation order.
  std::vector<CColonne*> colonnes;
  for (CColonne* pclColonne : m_tabColonnes)
    if (!pclColonne->bNonNumerotee()) colonnes.push_back(pclColonne);
  EcritColonnes(flux, static_cast<int32_t>(colonnes.size()), colonnes.data());
  ox::BlocEcrit bloc(flux);
  Ecrit(flux, m_bTotauxActifs);
  Ecrit(flux, m_bTotauxAffiches);
  // The special rows come before the column-hiding option when the totals are active, after it otherwise.
  if (m_bTotauxActifs) EcritLignesSpeciales(flux);
  Ecrit(flux, m_bColonnesMasquables);
  if (!m_bTotauxActifs) EcritLignesSpeciales(flux);
  Ecrit(flux, m_bLignesRedimensionnables);
  Ecrit(flux, m_bTransposee);
  EcritRuptures(flux);
  for (int32_t n : {m_nOptionL, m_bMemorisePositionSelection, m_nGenreFiltreDefaut, m_tabOptionsS[0], m_tabOptionsS[1]})
    Ecrit(flux, n);
  ox::EcritReel(flux, m_dAngleEntete);
  for (int32_t n : {m_nOptionM, m_bMemoriseFiltres, m_bMemoriseTri}) Ecrit(flux, n);
  // Slanted titles have no grid above them.
  const bool bGrille = m_bGrilleEntete && m_pclGrilleEntete && (m_dAngleEntete == 0.0 || m_bTransposee);
  Ecrit(flux, bGrille ? 1 : 0);
  if (bGrille) m_pclGrilleEntete->Ecrit(flux);
  Ecrit(flux, m_nEntierListe633);
  EcritTexte(flux, m_sTexteT);
  Ecrit(flux, bTirerPourRafraichirActif() ? 1 : 0);
  if (bTirerPourRafraichirActif()) EcritTirerRafraichir(flux);
  EnsembleBloque().bEcrit(flux);
  Ecrit(flux, m_nOptionN);
  Ecrit(flux, m_nOptionElementsEnFin);
  EcritTexte(flux, m_sTexteElementsEnFin);
  flux.EcritEntier64(static_cast<uint64_t>(m_nValeurElementsEnFin));
  EcritTexte(flux, m_sTexteListe638a);
  EcritTexte(flux, m_sTexteListe638b);
  for (int32_t n : m_tabEntiersListe640) Ecrit(flux, n);
  Ecrit(flux, m_nOptionChargement);
  EcritTexte(flux, m_sTexteChargement);
  EcritTexte(flux, m_sFenetreDetailLigne);
  Ecrit(flux, m_nRetraitDetailLigne);
  Ecrit(flux, m_bDeroulementSurvol);
}

void CChampTable::EcritColonnes(CFluxMemoire& flux, int32_t n, CColonne* const* ppclColonnes) {
  Ecrit(flux, n);
  for (int32_t i = 0; i < n; ++i) {
    CColonne* pclColonne = ppclColonnes[i];
    Ecrit(flux, pclColonne->nGetTypeCellule());
    flux.EcritChaineUTF8(pclColonne->pszGetNom() ? pclColonne->pszGetNom() : L"", true);
    pclColonne->EcritDescription(flux);
  }
}

void CChampTable::LitColonnes(CFluxMemoire& flux) {
  // Each column is made from its kind and name, added, then reads its own record.
  SupprimeColonnesNonNumerotees();
  const uint32_t nColonnes = ox::nLitNombre(flux, kOctetsColonneMin);
  for (uint32_t i = 0; i < nColonnes; ++i) {
    const int32_t nGenre = nLit(flux);
    CChaine sNom;
    ox::LitTexte(flux, sNom);
    CColonne* pclColonne = AjouteNouvelleColonne(sNom.psz(), nGenre);
    if (!pclColonne) {
      CChaine sGenre;
      sGenre.AffecteEntier(nGenre);
      ErreurAbsent(sGenre.psz());
    }
    pclColonne->LitDescription(flux);
  }
}

void CChampTable::EcritStyleSupplement(CFluxMemoire& flux) {
  flux.EcritEntier(ox::kTableStyleSnapshotMarker);
  flux.EcritEntier(static_cast<uint32_t>(m_bIndicateurTri ? ox::kTableSortIndicatorOn : ox::kTableSortIndicatorOff));
}

void CChampTable::LitStyleSupplement(CFluxMemoire& flux) {
  if (flux.nReste() == 0) return;
  const uint32_t nMarqueur = ox::nLitMot(flux);
  if (nMarqueur < ox::kTableStyleSnapshotMarker || nMarqueur > ox::kTableStyleSnapshotMarkerLast) {
    // Another reader's bytes: they stay for it.
    flux.Positionne(-4, ox::kSeekFromCurrent);
    return;
  }
  SetIndicateurTriDepuisMot(ox::nLitMotSigne(flux));
  Invalide(nullptr, 0);
}

void CChampTable::SetIndicateurTriDepuisMot(int32_t nMot) {
  if (nMot == ox::kTableSortIndicatorOff)
    m_bIndicateurTri = 0;
  else if (nMot == ox::kTableSortIndicatorOn)
    m_bIndicateurTri = 1;
  else
    m_bIndicateurTri = m_nModeContenu != ox::kListRowsInMemory ? 1 : 0;
}

CObjet* CChampTable::pclGetObjetPlanning() {
  for (CColonne* pclColonne : m_tabColonnes)
    if (pclColonne->nGetTypeCellule() == ox::kColumnKindPlanning) {
      CChamp* pclChamp = pclColonne->pclGetChampCellule();
      return pclChamp ? pclChamp->pclGetObjetPlanning() : nullptr;
    }
  return nullptr;
}

void CChampTable::EcritLignesSpeciales(CFluxMemoire& flux) {
  // The totals object writes its lines' captions and counts the calculated rows from the table's columns; the
  // totals it keeps stay.
  if (!m_totaux.bInitialise()) PrepareTotaux();
  m_totaux.Ecrit(flux);
}

void CChampTable::EcritTirerRafraichir(CFluxMemoire& flux) { pclGetParamTirer()->Ecrit(flux); }

// ---- Reading

bool CChampTable::bLitDescription(CFluxMemoire& flux) {
  CChampListe::bChargeDescription(flux);
  m_bMultiSelectionLue = m_bMultiSelection;
  const uint32_t v = nLitVersion(flux, ox::kTableVersionLowest, ox::kTableVersionHighest);
  const int32_t nSelection = nLit(flux);
  m_nModeSelectionDecrit = nSelection;
  m_nModeSelection = nSelection;
  m_nModeSelectionCompagnon = 0;
  m_nOptionA = nLit(flux);
  m_nColonneEtiree = nLit(flux);
  m_nOptionB = nLit(flux);
  if (v >= ox::kTableVersionRecordReading) m_bLectureEnregistrement = nLit(flux);
  if (v >= ox::kTableVersionEnterKey) m_nOptionD = nLit(flux);
  if (v >= ox::kTableVersionHeaderMenu) m_bBoutonMenuEntete = nLit(flux);
  if (v >= ox::kTableVersionHeaderHeight) nLit(flux);  // recomputed from the header font
  if (v >= ox::kTableVersionImmediateWrite) m_bEcritureImmediate = nLit(flux);
  if (v < ox::kTableVersionSelectionCoding && Description().nEntier29 == 0 &&
      nSelection <= kAncienneSelectionEtatInitial)
    Description().nEntier29 = 1;
  int32_t nIndicateurTri = 0;
  if (v >= ox::kTableVersionEditMode) {
    m_bModeEdition = nLit(flux);
    m_bLigneSaisie = nLit(flux);
    m_bMemoriseDisposition = nLit(flux);
    nIndicateurTri = nLit(flux);
    m_nLignesTexteParLigne = nLit(flux);
    nLit(flux);  // reserved
  } else {
    m_bLigneSaisie = 0;
    // Only a stored 5 was the edit mode; the old coding becomes the current one.
    m_bModeEdition = nSelection == ox::kTableSelectionNone ? 1 : 0;
    m_nModeSelectionDecrit = nSelectionDepuisAncienne(nSelection);
    m_nModeSelection = m_nModeSelectionDecrit;
    m_bMemoriseDisposition = 0;
  }
  // The table's own mode decides whether several rows may be selected, over the flag of the list's record.
  m_bMultiSelection = bModeMultiple(m_nModeSelection) ? 1 : 0;
  SetIndicateurTriDepuisMot(nIndicateurTri);

  LitColonnes(flux);

  ox::BlocLu bloc(flux);
  if (v >= ox::kTableVersionBlock) bloc.Ouvre();
  if (v >= ox::kTableVersionTotals) {
    m_bTotauxActifs = nLit(flux);
    m_bTotauxAffiches = nLit(flux);
    if (m_bTotauxActifs) LitLignesSpeciales(flux);
  }
  if (v >= ox::kTableVersionColumnHiding) m_bColonnesMasquables = nLit(flux);
  if (v >= ox::kTableVersionSpecialRowsAfter && !m_bTotauxActifs) LitLignesSpeciales(flux);
  if (v >= ox::kTableVersionRowResizing) m_bLignesRedimensionnables = nLit(flux);
  if (v >= ox::kTableVersionTransposed) m_bTransposee = nLit(flux);
  if (v >= ox::kTableVersionBreaks) LitRuptures(flux);
  if (v >= ox::kTableVersionOptionL) m_nOptionL = nLit(flux);
  if (v >= ox::kTableVersionRememberPosition) m_bMemorisePositionSelection = nLit(flux);
  if (v >= ox::kTableVersionFilterKind) m_nGenreFiltreDefaut = nLit(flux);
  if (v >= ox::kTableVersionOptionsS) {
    m_tabOptionsS[0] = nLit(flux);
    m_tabOptionsS[1] = nLit(flux);
  }
  if (v >= ox::kTableVersionHeaderAngle) m_dAngleEntete = ox::dLitReel(flux);
  // Older records take the application-wide setting, which this library does not set: off.
  m_nOptionM = v >= ox::kTableVersionOptionM ? nLit(flux) : 0;
  if (v >= ox::kTableVersionRememberFilters) m_bMemoriseFiltres = nLit(flux);
  if (v >= ox::kTableVersionRememberSort) m_bMemoriseTri = nLit(flux);
  m_bGrilleEntete = v >= ox::kTableVersionHeaderGrid ? nLit(flux) : 0;
  if (m_bGrilleEntete) {
    if (!m_pclGrilleEntete) m_pclGrilleEntete = new CGrilleEntete(*this, nGetNbColonnesDecrites());
    m_pclGrilleEntete->SetNbColonnes(nGetNbColonnesDecrites());
    m_pclGrilleEntete->bLit(flux);
    if (m_pclGrilleEntete->nGetNbLignes() == 0) {
      // A grid without rows is none: the table forgets it and its flag.
      delete std::exchange(m_pclGrilleEntete, nullptr);
      m_bGrilleEntete = 0;
    } else if (v < ox::kTableVersionHeaderGridRows && m_pclGrilleEntete->nGetNbLignes() >= 2) {
      // The header line height of these records was the whole band's.
      if (CElementStyleTable* pclStyle = pclGetStyleTable()) pclStyle->nMotC /= m_pclGrilleEntete->nGetNbLignes();
    }
    if (m_pclGrilleEntete) AppliqueGrilleEntete();
  }
  if (v >= ox::kTableVersionTextT) {
    m_nEntierListe633 = nLit(flux);
    ox::LitTexte(flux, m_sTexteT);
  }
  if (v >= ox::kTableVersionPullToRefresh) {
    const bool bTirer = nLit(flux) != 0;
    SetTirerPourRafraichir(bTirer);
    if (bTirer) LitTirerRafraichir(flux);
  }
  if (v >= ox::kTableVersionBlockedMembers) {
    // The library's default set, with every member that the record blocks too.
    CEnsemble128 lus;
    lus.Lit(flux);
    CEnsemble128& bloques = EnsembleBloque();
    bloques = EnsembleBloqueDefaut();
    for (int32_t m = 0; m < CEnsemble128::kMembres; ++m)
      if (lus.bContient(m)) bloques.Ajoute(m);
  }
  if (v >= ox::kTableVersionOptionNPlain)
    m_nOptionN = nLit(flux);
  else if (v >= ox::kTableVersionOptionN)
    m_nOptionN = nLit(flux) != 0 ? 1 : 0;  // the application-wide setting that would make it 2 is off
  if (v >= ox::kTableVersionExtraElements) {
    m_nOptionElementsEnFin = nLit(flux);
    ox::LitTexte(flux, m_sTexteElementsEnFin);
    const uint32_t nBas = ox::nLitMot(flux);
    const uint32_t nHaut = ox::nLitMot(flux);
    m_nValeurElementsEnFin = static_cast<int64_t>((uint64_t(nHaut) << 32) | nBas);
  }
  if (v >= ox::kTableVersionListTexts) {
    ox::LitTexte(flux, m_sTexteListe638a);
    ox::LitTexte(flux, m_sTexteListe638b);
  }
  if (v >= ox::kTableVersionListWords)
    for (int32_t& n : m_tabEntiersListe640) n = nLit(flux);
  if (v >= ox::kTableVersionLoading) {
    m_nOptionChargement = nLit(flux);
    ox::LitTexte(flux, m_sTexteChargement);
  }
  if (v >= ox::kTableVersionRowDetail) {
    ox::LitTexte(flux, m_sFenetreDetailLigne);
    m_nRetraitDetailLigne = nLit(flux);
  }
  if (v >= ox::kTableVersionExpandOnHover) m_bDeroulementSurvol = nLit(flux);
  // The fields of later versions are skipped.
  if (bloc.nTaille() != 0) bloc.Ferme();
  // The option of titles on several lines is the header text style's own: the style read above already has it.
  // Every column was prepared for its kind as it was added (a planning column sets the table's planning flag
  // there). A record older than `kTableVersionProgressUpgrade` changes nothing in the first progress column's style:
  // what that upgrade would change is given nowhere.
  return true;
}

void CChampTable::SetModeSelection(int32_t nMode) {
  const int32_t nNouveau = nSelectionDepuisAncienne(nMode);
  AppliqueModeSelection(nNouveau);
  // The requested mode, kept for the saved state.
  m_nModeSelectionDecrit = nNouveau;
  if (hGetHwnd()) InvalideTout(0);
}

int32_t CChampTable::nGetModeSelectionStocke() { return m_nModeSelectionCompagnon ? 0 : m_nModeSelection; }

bool CChampTable::bModeSelectionDefini() { return nGetModeSelectionStocke() != 0; }

namespace {
// Whether the table selects several rows now: no cell edited, not in edit mode, and a multiple mode stored.
bool bEnSelectionMultiple(CChampTable& table) {
  // The list keeps no drag selection pending and no table adds its rows in place in its source, so only the editing
  // and the stored mode count.
  return !table.m_bEnSaisie && !table.m_bModeEdition && bModeMultiple(table.nGetModeSelectionStocke());
}
}  // namespace

void CChampTable::AppliqueModeSelection(int32_t nMode) {
  // The blank input row shows only in the modes that take input: the rows are counted again when it comes or goes.
  const bool bLigneSaisie = bLigneSaisieVisible();
  const int64_t nAncien = nGetNbLignesTotal();
  // Crossing between a multiple selection and another mode empties the selection.
  if (bEnSelectionMultiple(*this) != bModeMultiple(nMode)) DeselectionneTout();
  m_nModeSelectionCompagnon = 0;
  m_nModeSelection = nMode;
  m_bMultiSelection = bModeMultiple(nMode) ? 1 : 0;
  if (bLigneSaisieVisible() != bLigneSaisie) MetAJourNbLignes(0, nAncien, 1, 0);
}

void CChampTable::LitLignesSpeciales(CFluxMemoire& flux) {
  // The columns are read: the lines know their table, whose text reader reads the captions of older tools.
  PrepareTotaux();
  m_totaux.Lit(flux);
}

void CChampTable::LitTirerRafraichir(CFluxMemoire& flux) { pclGetParamTirer()->Lit(flux); }
