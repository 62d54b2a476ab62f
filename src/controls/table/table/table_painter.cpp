// The table's painter, the control whole and its passes: the frame and the title area around the list's drawing,
// the content pass with its guard against re-entrance, the rows from the first one shown (as rows one below the
// other, or as strips side by side in a transposed table), the blank rows or the background below the last row,
// the column-wide backgrounds and the repaint requests.
#include "controls/table/table/table_painter.h"

#include <windows.h>

#include <wchar.h>

#include <algorithm>
#include <utility>

#include "bridge/values/value_readers.h"
#include "controls/base/container_control.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_transparency.h"
#include "controls/base/paint_options.h"
#include "controls/looper/input_state.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/colours/colour.h"
#include "core/objects/reference_snapshot.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/table_element.h"
#include "draw/fills/fill.h"
#include "draw/text/cell_attributes.h"
#include "draw/text/text_style.h"

namespace {
// The rows that a table in window mode with a container column or breaks draws at the least.
constexpr int64_t kLignesMinimumModeFenetre = 30;
// The repaint reason that recomputes the title height first.
constexpr Property kRaisonHauteurTitres = static_cast<Property>(204);
// A combo box's drop-down list paints on white when its background is left default.
constexpr uint32_t kFondDeroulante = ox::kBlanc;
// The pull window drawn into the strip above the rows: its client and children, as an image.
constexpr uint32_t kOptionsFenetreTirer = ox::kPaintAsImage | ox::kPaintChildren | ox::kPaintClient;
// The column kind that shows images, whose cells may show a PDF document.
constexpr int32_t kGenreColonneImage = 8;

}  // namespace

CPeintreTable::CPeintreTable(CChampTable* pclTable) : CPeintreListe(pclTable) {}

CPeintreTable::~CPeintreTable() = default;

CChampTable* CPeintreTable::pclGetTable() const { return static_cast<CChampTable*>(pclGetListe()); }

uint32_t CPeintreTable::nGetCouleurFond() const {
  CChampTable* pclTable = pclGetTable();
  uint32_t nCouleur = ox::kCouleurDefaut;
  if (!pclTable) return nCouleur;
  pclTable->CChamp::GetCouleurFond(nCouleur);
  if (bCouleurParDefaut(nCouleur) && pclTable->m_pclComboProprietaire) nCouleur = kFondDeroulante;
  return nCouleur;
}

bool CPeintreTable::bTransposee() const {
  CChampTable* pclTable = pclGetTable();
  return pclTable && pclTable->m_bTransposee && !pclTable->m_pclComboProprietaire;
}

// ---- The table's own parts of its painter

bool CChampTable::bAColonneConteneur() {
  for (CColonne* pclColonne : m_tabColonnes)
    if (pclColonne->nGetTypeCellule() == ox::kColumnKindContainer) return true;
  return false;
}

CPeintreTable* CChampTable::pclCreePeintre() { return new CPeintreTable(this); }

// ---- The control whole

void CPeintreTable::Dessine(CContexteDessin& contexte) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || !contexte.hDC || !pclTable->pclGetStyleTable()) return;
  // The titles and the header entry over them lie outside the client area (the band is in the frame, the entry a
  // window of the parent), so nothing of the client's pass needs keeping off them; no control asks to have its
  // children printed into its image.
  CPeintreListe::Dessine(contexte);
  // The titles are drawn with the window's frame, in the band above the client area (`CChampTable::PeintNonClient`).
  // The row selector band's corner cell is drawn with the titles, and the totals at the bottom with the rows. The
  // horizontal scroll bar spans the whole width, frozen columns and band included: no strip beside it to fill.
  // A combo box's resizable drop-down table has its size grip in the corner from the list's drawing of the frame.
}

void CPeintreTable::Redessine(Property nRaison, uint32_t nDrapeaux, intptr_t nArgument) {
  CChampTable* pclTable = pclGetTable();
  // The band lies in the frame: a new height lays the frame out again, and the band is drawn there.
  if (nRaison == kRaisonHauteurTitres && pclTable) {
    pclTable->MajHauteurEntete(true);
    pclTable->DessineBandeEntete();
  }
  CVueChamp_Win32::Redessine(nRaison, nDrapeaux, nArgument);
}

void CPeintreTable::DessineFocus(CContexteDessin& contexte) {
  if (CChampTable* pclTable = pclGetTable()) pclTable->DessineFocusLigne(contexte);
}

bool CPeintreTable::bRemplitZoneVide() {
  CChampTable* pclTable = pclGetTable();
  CElementStyleTable* pclStyle = pclTable ? pclTable->pclGetStyleTable() : nullptr;
  return pclStyle && ox::bRemplitLignesVides(*pclStyle);
}

bool CPeintreTable::bCadreParRegion() {
  if (pclGetTable() && (bAColonnePlanning() || bAColonneImagePDF())) return true;
  return CVueChamp_Win32::bCadreParRegion();
}

bool CPeintreTable::bLigneCouverteHaut(int64_t nLigne) {
  CChampTable* pclTable = pclGetTable();
  for (int32_t c = 0; pclTable && c < pclTable->nGetNbColonnes(); ++c)
    if (pclTable->bCelluleCouverteHaut(nLigne, c)) return true;
  return false;
}

bool CPeintreTable::bAColonnePlanning() {
  CChampTable* pclTable = pclGetTable();
  if (m_nColonnePlanningConnue < 0 && pclTable) {
    m_nColonnePlanningConnue = 0;
    for (CColonne* pclColonne : pclTable->m_tabColonnes)
      if (pclColonne->bEstAffichee() && pclColonne->nGetTypeCellule() == ox::kColumnKindPlanning)
        m_nColonnePlanningConnue = 1;
  }
  return m_nColonnePlanningConnue == 1;
}

bool CPeintreTable::bAColonneImagePDF() {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || pclTable->nGetNbLignes() == 0) return false;
  CCelluleTable* pclCellules = pclTable->pclGetCellulesMemoire(pclTable->m_nPremiereLigneVisible);
  if (!pclCellules) return false;
  for (int32_t c = 0; c < pclTable->nGetNbColonnes(); ++c) {
    CColonne* pclColonne = pclTable->pclGetColonne(c);
    if (!pclColonne->bEstAffichee() || pclColonne->nGetTypeCellule() != kGenreColonneImage) continue;
    if (pclColonne->bEstPDF(CChampTable::pclGetCelluleTableau(pclCellules, c)->valeur)) return true;
  }
  return false;
}

// ---- The content pass

void CPeintreTable::DessineContenu(CContexteDessin& contexte) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || !contexte.hDC || !pclTable->pclGetStyleTable()) return;
  // An event run during the pass may ask for another: it does nothing.
  if (m_bEnPeinture) return;
  // The list painter keeps no picture of the table from before its window's first display: the rows are drawn.
  PrepareEditeurs();
  m_bEnPeinture = 1;
  // The columns' controls carry no cell attributes of the caret row for the pass to take from them: while the table
  // edits, the caret row's cells lend them nothing (each control takes its cell's look as it is placed over it), and
  // a cell's own properties are lent to its column's control only while that one cell is drawn
  // (`CColonne::DessineCellule`). The other rows' cells show their own attributes.
  // Every group's zones are drawn with their controls holding that group's values: what the person is typing in
  // a zone's control, its caret and its selection are given back after the rows.
  ox::InputStateRecord etatZones;
  const bool bZones = pclTable->bRupturesActives();
  if (bZones) pclTable->SauveEtatChampsZones(etatZones, true);
  RECT client{};
  GetRectClient(client);
  const int32_t nEtat = contexte.nRestreintRect(client, 0);
  DessineLignes(contexte);
  contexte.RestaureDC(nEtat, 0);
  // The footers whose computation waits run now; their event may close the table's window, and then nothing of
  // the zones is given back.
  pclTable->AjouteReference();
  const bool bFenetre = pclTable->hGetHwnd() != nullptr;
  pclTable->MajPiedsDifferee();
  if (bZones && (!bFenetre || pclTable->hGetHwnd())) pclTable->RestaureEtatChampsZones(etatZones);
  m_bEnPeinture = 0;
  pclTable->nLibereReference();
}

void CPeintreTable::PrepareEditeurs() {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || !pclTable->m_bEnSaisie) return;
  // The controls of a container column's cell control bring their windows up to date, so that they are painted
  // before the table under them.
  for (int32_t c = 0; c < pclTable->nGetNbColonnes(); ++c) {
    CColonne* pclColonne = pclTable->pclGetColonne(c);
    if (pclColonne->nGetTypeCellule() != ox::kColumnKindContainer) continue;
    auto* pclConteneur = dynamic_cast<CChampConteneur*>(pclColonne->pclGetChampCellule());
    if (!pclConteneur) continue;
    ox::ReferenceSnapshot<CChamp> enfants;
    pclConteneur->AjouteEnfantsA(enfants);
    for (CChamp* pclEnfant : enfants) pclEnfant->MetAJourFenetre();
  }
}

void CPeintreTable::DessineLignes(CContexteDessin& contexte) {
  CChampTable* pclTable = pclGetTable();
  CElementStyleTable* pclStyle = pclTable ? pclTable->pclGetStyleTable() : nullptr;
  if (!pclStyle) return;
  const ox::ControlGeometry& geometrie = pclTable->Geometrie();
  const int32_t nLargeur = geometrie.nLargeurClient;
  const int32_t nHauteur = geometrie.nHauteurClient;
  // A pull under way uncovers the strip above the rows.
  if (pclTable->bZoneTirerOuverte()) DessineZoneTirer(contexte);
  if (bTransposee()) {
    DessineLignesTransposees(contexte);
    return;
  }
  // The stripes count only the rows drawn as ordinary rows: a hidden row shifts the parity of those after it. An
  // empty table starts its blank rows on the row style, whatever the rows it had before left. An input row keeps an
  // empty table drawing its rows, and so do a container column or breaks in window mode.
  pclTable->m_nDecalageLignesImpaires = 0;
  const bool bLignesMinimum =
      pclTable->bModeFenetre() && (pclTable->bAColonneConteneur() || pclTable->bRupturesActives());
  if (pclTable->nGetNbLignesTotal() == 0 && !bLignesMinimum) {
    RECT totaux = pclTable->rcGetZoneTotaux();
    DessineZoneVide(contexte, 0, 0);
    DessineTotaux(contexte, totaux);
    DessineColonneDeplacee(contexte);
    return;
  }
  const int32_t nEtatPlanning = nExclutColonnesPlanning(contexte);
  // TODO(list): while rows are loaded progressively (`bChargementEnCours`), the loading object draws the rows it
  // received, each through `DessineLigne`, then its own mark, and the rows start below them. No such object exists:
  // the list's loading (`ChargeLignesJusqua`) reads its rows straight into the memory rows, which are drawn below.
  // The totals area keeps the bottom of the rows; the rows are drawn above it.
  RECT totaux = pclTable->rcGetZoneTotaux();
  int32_t nEtatTotaux = 0;
  if (!IsRectEmpty(&totaux)) {
    const RECT lignes{0, 0, nLargeur, totaux.top};
    nEtatTotaux = contexte.nRestreintRect(lignes, 0);
  }
  // A pull under way pushes the rows down below the pull window.
  int32_t y = -pclTable->m_nDecalagePixels + pclTable->nGetDecalageTirer();
  DessineFondsColonnes(contexte);
  // The rows from the top one until the control's edge; nothing above the top row is read but the rows of a merge
  // that covers it.
  // The list keeps no source flag that would leave a table on a data source without rows to draw.
  int64_t nPremiere = pclTable->m_nPremiereLigneVisible;
  // A cell merged downwards is drawn whole from its first row, above the top one when it starts there.
  if (pclTable->m_bCellulesFusionnees)
    while (nPremiere > 0 && bLigneCouverteHaut(nPremiere)) {
      --nPremiere;
      y -= pclTable->nHauteurLigne(nPremiere);
    }
  const int64_t nTotal = pclTable->nGetNbLignesTotal();
  int64_t nNombre = std::max<int64_t>(nTotal - nPremiere, 0);
  // In window mode a table with a container column or breaks draws at least 30 rows (2 are enough for rows read
  // directly from a binding); the rows past its last are its blank rows.
  if (bLignesMinimum) {
    const int32_t nMode = pclTable->nGetModeContenu();
    const bool bLiee = nMode == ox::kListRowsBound || nMode == ox::kListRowsFromSource;
    const int64_t nSeuil = bLiee && pclTable->bLectureDirecte() ? 2 : kLignesMinimumModeFenetre;
    if (nNombre < nSeuil) nNombre = kLignesMinimumModeFenetre;
  }
  // The pinned break headers stay at the top: the rows drawn after them leave them untouched.
  // The detail windows draw their own areas, which start below the pinned headers.
  const int32_t nEtatFixe =
      pclTable->nExclutDetailsClip(contexte, pclTable->nGetHauteurEntetesFixes(), nDessineEnteteFixe(contexte));
  const bool bRuptures = pclTable->bRupturesActives();
  int64_t i = 0;
  for (; i < nNombre && y < nHauteur; ++i) {
    int64_t nLigne = nPremiere + i;
    if (nLigne >= nTotal) nLigne = (nLigne & 1) ? ox::kTableBlankOddRow : ox::kTableBlankEvenRow;
    int32_t h = pclTable->nHauteurLigne(nLigne);
    // A hidden row, or one of a collapsed break group, is no ordinary row: the stripes skip it. Under breaks it shows
    // only zones (its collapsed group's, or the headers of the groups that it starts and the footers of those that it
    // ends), which its height holds; without breaks it is not drawn.
    if (nLigne >= 0 && pclTable->m_bGroupes &&
        (pclTable->nGetDrapeauxLigne(nLigne) & (ox::kRowHiddenInGroup | ox::kRowGroupHeader))) {
      ++pclTable->m_nDecalageLignesImpaires;
      if (!bRuptures) h = 0;
    }
    if (h <= 0) continue;
    RECT rect{0, y, nLargeur, y + h};
    if (pclTable->m_bCellulesFusionnees || contexte.bRectVisible(&rect))
      DessineLigneDepuis(nLigne, contexte, 0, y, 0, 0);
    y += h;
  }
  DessineZoneVide(contexte, y, static_cast<int32_t>(nPremiere + i - pclTable->m_nPremiereLigneVisible));
  contexte.RestaureDC(nEtatFixe, 0);
  contexte.RestaureDC(nEtatPlanning, 0);
  DessineColonnesPlanning(contexte);
  contexte.RestaureDC(nEtatTotaux, 0);
  DessineTotaux(contexte, totaux);
  DessineColonneDeplacee(contexte);
}

void CPeintreTable::DessineLignesTransposees(CContexteDessin& contexte) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return;
  const ox::ControlGeometry& geometrie = pclTable->Geometrie();
  const int32_t nLargeur = geometrie.nLargeurClient;
  const int32_t nHauteur = geometrie.nHauteurClient;
  if (pclTable->nGetNbLignesTotal() == 0) {
    DessineZoneVideTransposee(contexte, 0, 0);
    return;
  }
  int32_t x = -pclTable->m_nDecalagePixels;
  DessineFondsColonnes(contexte);
  const int64_t nPremiere = pclTable->m_nPremiereLigneVisible;
  // The rows from the top one until the control's edge; nothing above the top row is read.
  // The list keeps no source flag that would leave a table on a data source without rows to draw.
  const int64_t nNombre = std::max<int64_t>(pclTable->nGetNbLignesTotal() - nPremiere, 0);
  int64_t i = 0;
  for (; i < nNombre && x < nLargeur; ++i) {
    const int64_t nLigne = nPremiere + i;
    const int32_t w = pclTable->nHauteurLigne(nLigne);
    if (w <= 0) continue;
    RECT rect{x, 0, x + w, nHauteur};
    if (pclTable->m_bCellulesFusionnees || contexte.bRectVisible(&rect))
      DessineLigneDepuis(nLigne, contexte, x, 0, 0, 0);
    x += w;
  }
  // A table that shows its rows across has no totals to draw: they take no room there (`bAUnTotalCalcule`), and its
  // menus offer none.
  DessineZoneVideTransposee(contexte, x, static_cast<int32_t>(i));
}

// ---- The empty area below the last row

void CPeintreTable::DessineZoneVide(CContexteDessin& contexte, int32_t nPosition, int32_t nLignesDessinees) {
  DessineZoneVideAxe(contexte, nPosition, nLignesDessinees, false);
}

void CPeintreTable::DessineZoneVideTransposee(CContexteDessin& contexte, int32_t nPosition, int32_t nLignesDessinees) {
  DessineZoneVideAxe(contexte, nPosition, nLignesDessinees, true);
}

void CPeintreTable::DessineZoneVideAxe(CContexteDessin& contexte, int32_t nPosition, int32_t nLignesDessinees,
                                       bool bTransp) {
  CChampTable* pclTable = pclGetTable();
  CElementStyleTable* pclStyle = pclTable ? pclTable->pclGetStyleTable() : nullptr;
  if (!pclStyle || (contexte.nDrapeaux & ox::kTableDrawNoGrid)) return;
  const ox::ControlGeometry& geometrie = pclTable->Geometrie();
  const int32_t nFin = bTransp ? geometrie.nLargeurClient : geometrie.nHauteurClient;
  RECT zone = bTransp ? RECT{nPosition, 0, geometrie.nLargeurClient, geometrie.nHauteurClient}
                      : RECT{0, nPosition, geometrie.nLargeurClient, geometrie.nHauteurClient};
  if (nPosition >= nFin || !contexte.bRectVisible(&zone)) return;
  if (bRemplitZoneVide()) {
    if (bCouleurParDefaut(ox::styleLigne(*pclStyle).nGetCouleurFond()) &&
        bCouleurParDefaut(ox::styleLigneImpaire(*pclStyle).nGetCouleurFond()))
      return;
    // The stripes go on from those of the last row drawn.
    const int64_t nSuivante = pclTable->m_nPremiereLigneVisible + nLignesDessinees;
    int64_t nLigne = (nSuivante & 1) ? ox::kTableBlankOddRow : ox::kTableBlankEvenRow;
    const int32_t h = pclTable->nHauteurLigne(ox::kTableBlankOddRow);
    if (h <= 0) return;
    for (int32_t v = nPosition; v < nFin; v += h) {
      DessineLigneDepuis(nLigne, contexte, bTransp ? v : 0, bTransp ? 0 : v, 0, 0);
      nLigne = nLigne == ox::kTableBlankOddRow ? ox::kTableBlankEvenRow : ox::kTableBlankOddRow;
    }
    return;
  }
  // The context's fills move their rectangle by its origin themselves.
  const uint32_t nFond = nGetCouleurFond();
  if (!bCouleurParDefaut(nFond)) {
    contexte.RemplitRect(zone, nFond);
    return;
  }
  // Without a colour, the control's own background shows there.
  const int32_t nEtat = contexte.nRestreintRect(zone, 0);
  pclTable->bPeintFond(contexte);
  contexte.RestaureDC(nEtat, 0);
}

void CPeintreTable::DessineZoneTirer(CContexteDessin& contexte) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || !pclTable->bTirerPourRafraichirActif()) return;
  CChamp* pclFenetre = pclTable->pclGetFenetreTirer();
  const int32_t nDecalage = pclTable->nGetDecalageTirer();
  if (!pclFenetre || nDecalage <= 0) return;
  // The strip that the pull uncovers above the rows: the pull window's height, its bottom on the first row's top.
  const int32_t h = pclTable->nGetHauteurZoneTirer();
  RECT fenetre{};
  if (const HWND hWnd = pclTable->hGetHwnd()) GetWindowRect(hWnd, &fenetre);
  const int32_t nLargeur = std::max<int32_t>(fenetre.right - fenetre.left, pclTable->Geometrie().nLargeurClient);
  const RECT zone{0, nDecalage - h, nLargeur, nDecalage};
  const uint32_t nFond = nGetCouleurFond();
  if (!bCouleurParDefaut(nFond)) {
    contexte.RemplitRect(zone, nFond);
  } else {
    const int32_t nEtat = contexte.nRestreintRect(zone, 0);
    pclTable->bPeintFond(contexte);
    contexte.RestaureDC(nEtat, 0);
  }
  // Into an image of the table (a capture, a print), the pull window is drawn there too: on screen it is a child
  // window that paints itself.
  if (!(contexte.nDrapeaux & ox::kTableDrawChildren)) return;
  CContexteDessin copie(contexte);
  copie.nDrapeaux |= ox::kTableDrawPullWindow;
  const POINT position{zone.left, zone.top};
  ox::PaintState& peinture = pclFenetre->Peinture();
  const bool bAvant = std::exchange(peinture.bPeintPourAutre, true);
  pclFenetre->PeintAvecOptions(copie, kOptionsFenetreTirer, &position);
  peinture.bPeintPourAutre = bAvant;
}

// ---- Column backgrounds and progress-planning columns

void CPeintreTable::DessineFondsColonnes(CContexteDessin& contexte) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || (contexte.nDrapeaux & ox::kTableDrawNoGrid)) return;
  // A column whose style has the column-wide gradient gets it over its whole strip, scrolled with it; its cells
  // then leave their own background to it.
  for (int32_t c = 0; c < pclTable->nGetNbColonnes(); ++c) {
    CColonne& colonne = *pclTable->pclGetColonne(c);
    const auto* pclGenre = dynamic_cast<const CInfoCellule*>(colonne.m_pclStyle);
    if (!colonne.bEstAffichee() || !pclGenre || pclGenre->nGetGenre() != ox::kTableBackgroundWholeColumn ||
        !pclGenre->pclGetFond())
      continue;
    RECT bande = pclTable->rcGetColonne(c, ox::kTableStripScrolled | ox::kTableStripPastFrozen);
    bande.top = std::max<LONG>(bande.top, 0);
    pclGenre->pclGetFond()->DessineDegrade(contexte, bande);
  }
}

int32_t CPeintreTable::nExclutColonnesPlanning(CContexteDessin& /*contexte*/) {
  if (!bAColonnePlanning()) return 0;
  // TODO(schedule): the areas of the progress-planning columns, adjusted by their planning, are kept out of the
  // clip, once the planning control exists.
  return 0;
}

void CPeintreTable::DessineColonnesPlanning(CContexteDessin& /*contexte*/) {
  if (!bAColonnePlanning()) return;
  // TODO(schedule): the planning control draws its bars over each progress-planning column's empty area, once it
  // exists.
}
