// A table's zoom: by the zoom property, the saved layout and Ctrl+wheel around the pointer, with the parts of the
// table that follow it (the edited cell, a single column that fills the table, the internal windows it hosts).
#include <windows.h>

#include <stdlib.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/list/row_height_scale.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_controller.h"
#include "controls/table/table/table_details.h"
#include "controls/table/table/table_titles_layout.h"
#include "core/objects/reference_snapshot.h"
#include "draw/elements/list_element.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_caption.h"
#include "draw/services/scaling_memory.h"
#include "draw/text/cell_attributes.h"
#include "draw/text/text_style.h"

namespace {
// The total width of the columns may miss the client width by this much and still fill it.
constexpr int32_t kEcartRemplissage = 2;

// A text style of the table's content at the table's DPI and that zoom; it measures its line again.
void MetStyleAEchelle(CStyleTexte& style, CChampTable& table, int32_t nZoom) {
  style.police().SetZoom(nZoom);
  style.SetSourceDPI(table.pclGetMesure());
}

// A control shown in the table's cells takes that zoom in its own font and its style element's fonts, at its DPI;
// an edit (or a combo's edit part) hands the new font to its window at once, the others redraw with it.
void MetControleAEchelle(CChamp& champ, int32_t nZoom) {
  const int32_t nDpi = champ.nGetDpi(0);
  if (CPolice* pclPolice = champ.pclGetPolice()) {
    pclPolice->SetDPI(nDpi);
    pclPolice->SetZoom(nZoom);
  }
  if (CElementStyle* pclStyle = champ.pclGetStyle()) {
    pclStyle->SetDPI(nDpi);
    pclStyle->SetZoom(nZoom);
    pclStyle->cadre().nHauteurTexte();
  }
  CChampSaisie* pclSaisie = dynamic_cast<CChampSaisie*>(&champ);
  if (!pclSaisie) pclSaisie = champ.pclGetPartieSaisie();
  if (pclSaisie && pclSaisie != &champ) {
    if (CElementStyle* pclStyle = pclSaisie->pclGetStyle()) {
      pclStyle->SetDPI(pclSaisie->nGetDpi(0));
      pclStyle->SetZoom(nZoom);
    }
  }
  if (pclSaisie && pclSaisie->hGetHwnd()) pclSaisie->DonnePoliceVue(5);
  if (champ.hGetHwnd()) champ.InvalideTout(0u);
}

// After a zoom the rows fitted to their content fit it again in the zoomed fonts; rows given a height keep it.
void AjusteHauteursLignesAuZoom(CChampTable& table) {
  if (!table.m_bHauteurLigneAuto || table.bEnCreation()) return;
  // Bound rows are fitted as they are shown: only those in view.
  const bool bLiees = table.m_nModeContenu == ox::kListRowsBound;
  const int64_t nPremiere = bLiees ? table.m_nPremiereLigneVisible : 0;
  const int64_t nFin = bLiees ? nPremiere + table.m_nNbLignesAffichees : table.m_tabLignes.nNombre();
  for (int64_t r = nPremiere; r < nFin; ++r) {
    // A height given by hand or by the program stays, at the new zoom.
    const ox::RowRecord* pclLigne = table.pclGetLigne(r);
    const auto* pclAttributs = pclLigne ? static_cast<const CAttributsLigne*>(pclLigne->pObjet) : nullptr;
    if (pclAttributs && pclAttributs->nColonneHauteur == ox::kTableRowHeightGiven) continue;
    table.AjusteHauteurLigne(r, 0, -1);
  }
  table.InvalideHauteurTotale();
}
}  // namespace

int32_t CChampTable::nGetZoomContenu() { return nGetZoom(); }

CChamp* CChampTable::pclGetObjetEchelle() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (nGetZoom() != ox::kZoomNone && pclFenetre && pclFenetre != this) return pclFenetre->pclGetObjetEchelle();
  return this;
}

void CChampTable::MetPolicesAEchelle() {
  // The table's content shows at its zoom on top of its window's.
  const int32_t nZoom = MulDiv(nGetZoomPolices(), nGetZoom(), ox::kZoomNone);
  if (CElementStyle* pclStyle = pclGetStyle()) pclStyle->SetZoom(nZoom);
  for (CColonne* pclColonne : m_tabColonnes) {
    if (pclColonne->m_pclStyle) MetStyleAEchelle(*pclColonne->m_pclStyle, *this, nZoom);
    pclColonne->PourChaqueControleCellule([nZoom](CChamp& champ) { MetControleAEchelle(champ, nZoom); });
  }
  // The title cells that override the titles' font.
  if (CDispositionTitres* pclDisposition = pclGetDispositionTitres(false)) {
    for (int32_t nLigne = 0; nLigne < pclDisposition->nGetNbLignes(); ++nLigne) {
      for (int32_t p = 0; p < pclDisposition->nGetNbColonnes(); ++p) {
        CCelluleTitre* pclCellule = pclDisposition->pclGetCellule(p, nLigne);
        if (!pclCellule) continue;
        MetStyleAEchelle(pclCellule->cadre.styleLibelle, *this, nZoom);
        pclCellule->Libere();
      }
    }
  }
  // The cells' attribute fonts and the controls that cells hold of their own, in every row and special row.
  ParcourtLignes(
      [&](int64_t nLigne) {
        CCelluleTable* pclCellules = pclGetCellulesLigne(nLigne);
        for (int32_t c = 0; pclCellules && c < m_nNbColonnes; ++c) {
          CInfoCellule* pclInfo = pclCellules[c].pclInfo;
          if (!pclInfo) continue;
          MetStyleAEchelle(*pclInfo, *this, nZoom);
          if (CChamp* pclChamp = pclInfo->pclGetChampPropre()) MetControleAEchelle(*pclChamp, nZoom);
        }
        return true;
      },
      kParcoursAvecSpeciales);
  InvalideHauteurTotale();
}

bool CChampTable::bColonneUniqueRemplit() {
  if (m_nPositionHorizontale != 0 || nGetNbColonnesVisibles() != 1) return false;
  const int32_t nClient = Geometrie().nLargeurClient;
  if (std::abs(nGetLargeurTotale() - nClient) > kEcartRemplissage) return false;
  return !bAscenseurHorizontalNecessaire(nClient);
}

void CChampTable::SetZoom(int32_t nZoom) {
  const int32_t nAncien = nGetZoom();
  if (nZoom < ox::kListZoomLowest || nZoom > ox::kListZoomHighest || nZoom == nAncien) return;
  const ox::KeepAlive alive(*this);
  // A cell being edited is validated first: a refused value keeps the zoom.
  if (m_bEnSaisie && (!bValideCellule() || !alive.Continue())) return;
  const bool bUnique = bColonneUniqueRemplit();
  // Nothing is drawn until every part has its new scale.
  const bool bBloque = (EtatAffichage().nDrapeauxAffichage & ox::kDisplayRedrawBlocked) != 0;
  SetRedessinBloque(true);
  const int32_t bZoomAvant = std::exchange(m_bZoomEnCours, 1);
  TermineSaisieCellule(0);
  CChampListe::SetZoom(nZoom);
  // The fonts of the cells, of their controls and of the columns' own styles follow.
  MetPolicesAEchelle();
  // The rows keep their heights at 100 % and show them at the zoom; those fitted to their content measure it again
  // in the zoomed fonts.
  AjusteHauteursLignesAuZoom(*this);
  // The controls of the break headers and the hosted windows take the zoom, from the last break level up.
  const int32_t nDpi = nGetDpi(0);
  const stEchelle changement{nAncien == ox::kZoomNone ? 1 : 0, nAncien, nZoom, nDpi, nDpi};
  for (int32_t nNiveau = nGetNbRuptures() - 1; nNiveau >= 0; --nNiveau) {
    CRuptureTable* pclRupture = pclGetRupture(nNiveau);
    if (!pclRupture) continue;
    ox::ReferenceSnapshot<CChamp> champs;
    pclRupture->Entete().Conteneur().CopieListeChamps(champs);
    for (CChamp* pclChamp : champs) {
      if (!alive.Continue()) return;
      pclChamp->ChangeEchelle(changement);
    }
  }
  AppliqueEchelleFenetres(changement);
  if (!alive.Continue()) return;
  // Scrolled too far for the narrower columns, the table goes back to its left edge.
  if (m_nPositionHorizontale > 0 && nGetLargeurTotale() - m_nPositionHorizontale < nGetLargeurVisible()) {
    m_nPositionHorizontale = 0;
    CalculeDefilementHorizontal();
  }
  MajHauteurEntete(true);
  // The only column keeps filling the table: at the new zoom it takes the client width less what the table adds
  // to its columns (the column's width setter takes a zoomed width and keeps it at 100 %, as width x 100 / zoom).
  if (bUnique) {
    for (int32_t p = 0; p < m_nNbColonnes; ++p) {
      const int32_t c = nGetColonneAffichee(p);
      if (c < 0 || !m_tabColonnes[c]->bEstAffichee()) continue;
      CColonne& colonne = *m_tabColonnes[c];
      const int32_t nLibre = Geometrie().nLargeurClient - (nGetLargeurTotale() - colonne.nGetValeurZoom());
      // Kept at 100 % and read back at the zoom, the width rounds: it must never come back wider than the room,
      // which would bring a scroll bar.
      int32_t nLargeur = nLibre;
      while (nLargeur > 0 && MulDiv(MulDiv(nLargeur, 100, nZoom), nZoom, 100) > nLibre) --nLargeur;
      colonne.SetLargeur(nLargeur, 0);
      break;
    }
  }
  // The horizontal range follows the zoomed widths of the columns.
  CalculeDefilementHorizontal();
  // The caption takes the height of its zoomed font.
  if (CElementStyle* pclStyle = pclGetStyle()) {
    CCadreLibelle& cadre = pclStyle->cadre();
    cadre.nHauteurLigne = cadre.nHauteurTexte();
  }
  RecalculeAffichage(0, nullptr);
  // The rows were fitted again and the caption may have grown: the vertical range and page follow.
  if (hGetHwnd()) MetAJourAscenseurVertical();
  ActualisePlacement();
  m_bZoomEnCours = bZoomAvant;
  SetRedessinBloque(bBloque);
  Invalide(nullptr, 0);
}

void CChampTable::AppliqueEchelleFenetres(const stEchelle& changement) {
  // Each hosted window takes the new scale, then goes back to its place: the detail windows follow their rows,
  // the pull window its zone and the loading window the client area.
  const ox::KeepAlive alive(*this);
  std::vector<CChamp*> fenetres;
  for (int64_t i = 0, n = m_pclDetails->bDetailDeplie ? nGetNbLignes() : 0; i < n; ++i)
    if (CChamp* pclFenetre = (nGetDrapeauxLigne(i) & ox::kRowDetailExpanded) ? pclGetFenetreDetail(i) : nullptr)
      fenetres.push_back(pclFenetre);
  if (m_pclFenetreTirer) fenetres.push_back(m_pclFenetreTirer);
  if (m_pclFenetreChargement) fenetres.push_back(m_pclFenetreChargement);
  const ox::ReferenceSnapshot<CChamp> tenues(fenetres);
  // Outside the table's own zoom the change is its window's, which rescales the hosted windows' controls too.
  const bool bParFenetre = !m_bZoomEnCours;
  for (CChamp* pclFenetre : fenetres) {
    ox::ChangeEchelleFenInterneHote(pclFenetre, changement, bParFenetre);
    if (!alive.Continue()) return;
  }
  ReplaceDetailsLignes();
  PlaceFenetreTirer();
  PlaceFenetreChargement();
}

bool CChampTable::bEstZoome() { return nGetZoom() != ox::kZoomNone || CChampListe::bEstZoome(); }

void CChampTable::ZoomMolette(int32_t nPas, int32_t x, int32_t /*y*/) {
  if (!bEstAutorise(ox::kFeatureTableZoom)) return;
  const int32_t z = nGetZoom();
  const int32_t n = std::clamp(z + nPas, ox::kListZoomLowest, ox::kListZoomHighest);
  if (n == z) return;
  const bool bUnique = bColonneUniqueRemplit();
  const int32_t h = m_nPositionHorizontale;
  SetZoom(n);
  // The content under x stays under x, unless the position would fall before the left edge.
  int32_t nPosition = MulDiv(MulDiv(x + h, 100, z), n, 100) - x;
  if (nPosition < 0 || bUnique) nPosition = 0;
  m_nPositionHorizontale = std::min(nPosition, std::max(0, nGetLargeurTotale() - nGetLargeurVisible()));
  CalculeDefilementHorizontal();
  if (hGetHwnd()) UpdateWindow(hGetHwnd());
}
