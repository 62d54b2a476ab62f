// The table's versions of the list's redraws and pixel scrolling: they take its merged cells, its totals, the cell
// controls of the edited row and its scrolling lock into account.
#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <utility>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_painter.h"
#include "core/colours/colour.h"
#include "draw/elements/table_element.h"
#include "draw/frames/frame_style.h"
#include "draw/highlight/occurrence_list.h"

namespace {
// The invalidation of a scroll that the table redraws instead of moving its content.
constexpr uint32_t kRedessinDefilement = 0x100;
// The first row set without moving the edit controls.
constexpr uint32_t kPremiereLigneDiscrete = 0x1;
// The redraw modes that also redraw the copies of the columns' controls kept for the row.
constexpr uint32_t kRedessineCopiesLigne = 0x10 | 0x80;
}  // namespace

// ---- Redrawing

void CChampTable::RedessineLigne(int64_t nLigne, uint32_t nMode) {
  if (!hGetHwnd()) return;
  if (m_nLigneForcee >= 0) {
    // The iterated row is drawn as whichever row it stands for: the whole table, while it is in view.
    if (m_nLigneForcee <= m_nPremiereLigneVisible + m_nNbLignesAffichees) Invalide(nullptr, nMode);
    return;
  }
  if (bEstLigneSpeciale(nLigne)) {
    // A special row of the active totals is drawn outside the list's rows; without the totals it is no row.
    if (m_bTotauxActifs) Invalide(nullptr, nMode);
    return;
  }
  if (nLigne < 0 || nLigne >= nGetNbLignes()) return;
  CChampListe::RedessineLigne(nLigne, nMode);
  // A merged cell may reach beyond the row.
  if (m_bCellulesFusionnees) Invalide(nullptr, nMode);
  // The row's break zones are part of its rectangle; a pinned header over it is redrawn with it.
  if (bAEntetesFixes()) Invalide(nullptr, nMode);
  // The detail window below the row's cells is redrawn with it.
  if (bLignePeutAvoirDetail(nLigne))
    if (CChamp* pclDetail = pclGetFenetreDetail(nLigne)) pclDetail->Invalide(nullptr, nMode);
  if (m_bEnSaisie && nLigne == nGetLigneEnCours()) {
    for (int32_t c = 0; c < m_nNbColonnes; ++c)
      if (CChamp* pclChamp = m_tabColonnes[c]->pclGetChampCellule()) pclChamp->Invalide(nullptr, nMode);
  }
  // With modes 0x10 and 0x80 the copies of the columns' controls that the row keeps are redrawn with it.
  if (nMode & kRedessineCopiesLigne) {
    for (int32_t c = 0; c < m_nNbColonnes; ++c) {
      CColonneTable* pclColonne = m_tabColonnes[c]->pclEstColonneTable();
      CElementBase907* pclAttribut = pclColonne ? pclColonne->m_pclAttributLignes : nullptr;
      if (CChamp* pclCopie = pclAttribut ? pclAttribut->pclGetFenetreInterneLigne(nLigne) : nullptr)
        pclCopie->Invalide(nullptr, nMode);
    }
  }
}

void CChampTable::RedessineColonne(int32_t nColonne, uint32_t nMode) {
  if (!hGetHwnd() || !bIndiceColonneValide(nColonne)) return;
  const RECT bande = rcGetColonne(nColonne, ox::kTableStripFrameOffset | ox::kTableStripScrolled);
  Invalide(&bande, nMode);
  // The column's part of the totals area.
  if (bZoneTotauxAffichee()) {
    RECT totaux = rcGetZoneTotaux();
    const RECT colonne = rcGetColonne(nColonne, ox::kTableStripScrolled);
    totaux.left = colonne.left;
    totaux.right = colonne.right;
    if (!IsRectEmpty(&totaux)) InvalidateRect(hGetHwnd(), &totaux, FALSE);
  }
}

int32_t CChampTable::nRechercheTexte(RequeteRecherche& requete) {
  // The table's own texts, then its shown columns' own texts, then its rows: the occurrences follow in that order.
  // The list's own search would add the rows straight after the own texts, before the columns.
  // NOLINTNEXTLINE(bugprone-parent-virtual-call)
  int32_t n = CChampWin32::nRechercheTexte(requete);
  if (!bCouvertParRecherche()) return n;
  // A column's own text is its title; the control that edits its cells holds no text of its own, only the text of
  // the cell it edits or last edited, which the rows count: asking it would count that cell twice, or count a row's
  // old value that no row holds any more.
  // TODO(table): the titles of the shown columns (under titles on several lines, the shown title cells, each keeping
  // a highlight of its own of the title kind, a previous one released) are searched here. Waits on a title that
  // shows a highlight and marks an occurrence: titles are drawn through the title frame's caption, which takes no
  // highlight, and nothing describes how a title draws one or is brought into view for one; until then a title is
  // not searched, so that no occurrence is counted that nothing shows.
  n += nChargeImagesLignes(requete);
  if (hGetHwnd()) MajHauteurEntete(true);
  return n;
}

void CChampTable::InvalideTout(int32_t nEnfants, uint32_t nDrapeaux) {
  CChampListe::InvalideTout(nEnfants, nDrapeaux);
  // The loading window over the rows is drawn again with them.
  if (m_pclFenetreChargement && m_pclFenetreChargement->hGetHwnd())
    m_pclFenetreChargement->InvalideTout(nEnfants, nDrapeaux);
  if (!m_bEnSaisie) return;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CChamp* pclChamp = m_tabColonnes[c]->pclGetChampCellule();
    if (pclChamp && pclChamp->hGetHwnd()) pclChamp->InvalideTout(nEnfants, nDrapeaux);
  }
}

void CChampTable::Invalide(const RECT* pRect, uint32_t nDrapeaux) {
  InvalidationRetenue& retenue = m_invalidationRetenue;
  if (!retenue.bRetient) {
    CChampListe::Invalide(pRect, nDrapeaux);
    return;
  }
  if (retenue.bEnAttente && retenue.nDrapeaux != nDrapeaux) FaitInvalidationRetenue();
  if (!retenue.bEnAttente) {
    retenue.bEnAttente = true;
    retenue.nDrapeaux = nDrapeaux;
    retenue.bTout = !pRect;
    retenue.zone = pRect ? *pRect : RECT{};
    return;
  }
  if (!pRect)
    retenue.bTout = true;
  else if (!retenue.bTout)
    UnionRect(&retenue.zone, &retenue.zone, pRect);
}

void CChampTable::FaitInvalidationRetenue() {
  InvalidationRetenue& retenue = m_invalidationRetenue;
  if (!std::exchange(retenue.bEnAttente, false)) return;
  const RECT zone = retenue.zone;
  CChampListe::Invalide(retenue.bTout ? nullptr : &zone, retenue.nDrapeaux);
}

CChampTable::InvalidationsRetenues::InvalidationsRetenues(CChampTable& table)
    : m_table(table),
      m_bAvant(std::exchange(table.m_invalidationRetenue.bRetient, true)),
      m_nPremiere(table.m_nPremiereLigneVisible),
      m_nDecalage(table.m_nDecalagePixels),
      m_nPositionHorizontale(table.m_nPositionHorizontale) {}

CChampTable::InvalidationsRetenues::~InvalidationsRetenues() {
  // An inner holder leaves the kept invalidation to the outermost one.
  if (m_bAvant) return;
  InvalidationRetenue& retenue = m_table.m_invalidationRetenue;
  retenue.bRetient = false;
  if (retenue.bEnAttente &&
      (m_table.m_nPremiereLigneVisible != m_nPremiere || m_table.m_nDecalagePixels != m_nDecalage ||
       m_table.m_nPositionHorizontale != m_nPositionHorizontale))
    retenue.bTout = true;
  m_table.FaitInvalidationRetenue();
}

void CChampTable::ExecuteRafraichissementCadre() {
  CChampListe::ExecuteRafraichissementCadre();
  // The editors over the cells take the new frame with the table.
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CChamp* pclChamp = m_tabColonnes[c]->pclGetChampCellule();
    if (pclChamp && pclChamp->hGetHwnd()) pclChamp->ExecuteRafraichissementCadre();
  }
}

// ---- Scrolling

void CChampTable::SetPremiereLigneVisible(int64_t nLigne, uint32_t nDrapeaux) {
  CChampListe::SetPremiereLigneVisible(nLigne, nDrapeaux);
  if (!(nDrapeaux & kPremiereLigneDiscrete)) ReplaceControlesEdition(0);
  ReplaceControlesZones();
  // TODO(bridge): the application context's shared queue of frame captures is processed at once when it holds some,
  // once the application context keeps it.
}

void CChampTable::SetDecalagePixel(int32_t nDecalage, bool bRedessine) {
  CChampListe::SetDecalagePixel(nDecalage, bRedessine);
  if (!bRedessine) return;
  ReplaceControlesEdition(0);
  ReplaceControlesZones();
  ReplaceDetailsLignes();
}

bool CChampTable::bLigneSuivanteParcours() {
  if (!CChampListe::bLigneSuivanteParcours()) return false;
  if (m_nModeContenu == ox::kListRowsBound || !bEstLigneMarquee(m_nLigneForcee)) return true;
  // A marked row is filled before the iteration stands on it; a failed fill ends the iteration.
  return bPrepareLigne(m_nLigneForcee, 0);
}

bool CChampTable::bPrepareLigne(int64_t nLigne, uint32_t nOptions) {
  if (nLigne < 0 || nLigne >= nGetNbLignes()) return false;
  if (m_nModeContenu == ox::kListRowsBound || !bEstLigneMarquee(nLigne)) return true;
  // The fill of the list's marked rows, for this one row; the mark goes once it has succeeded. The row's record is
  // not read again here: a row is marked when it is refreshed out of view, often as a cell of it changed, and
  // reading the record would take that value back; only a source link attached to a control keeps the two in step,
  // and no table here has one.
  if (!bCompletePlageMarquee(nOptions, nLigne, nLigne + 1)) return false;
  MarqueLigne(nLigne, false);
  return true;
}

int64_t CChampTable::nGetLigneSelectionnee(int64_t i) {
  const int64_t nLigne = CChampListe::nGetLigneSelectionnee(i);
  if (nLigne < 0 || m_nModeContenu == ox::kListRowsBound || !bEstLigneMarquee(nLigne)) return nLigne;
  return bPrepareLigne(nLigne, 0) ? nLigne : -1;
}

bool CChampTable::bPeutCommencerGlisser(POINT point) {
  // Selected text of a rich-text cell being edited is the edit's to drag, not the row's.
  if (m_bEnSaisie) {
    if (CColonne* pclColonne = pclGetColonneEnCours(); pclColonne && pclColonne->bEstSaisieRTF()) {
      int32_t nDebut = 0;
      int32_t nFin = 0;
      pclColonne->GetSelectionCellule(nDebut, nFin);
      if (nDebut < nFin) return false;
    }
  }
  return CChampListe::bPeutCommencerGlisser(point);
}

bool CChampTable::bColonneAvecSousElements() {
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (m_tabColonnes[c]->pclGetSousElements()) return true;
  return false;
}

void CChampTable::DefilePixels(int32_t dy) {
  // Pinned break headers stay where they are while the rows move: the content is drawn again instead.
  const bool bDeplace =
      !m_bRedessinComplet && !m_bDefilementBloque && !(dy < 0 && m_nPremiereLigneVisible == 0) && !bAEntetesFixes();
  if (!bDeplace) {
    Invalide(nullptr, kRedessinDefilement);
  } else if (m_bTransposee) {
    // Transposed, the rows run across: the whole table is drawn again at once.
    Invalide(nullptr, kRedessinDefilement);
    MetAJourFenetre();
  } else {
    CChampListe::DefilePixels(dy);
  }
  ReplaceControlesEdition(0);
  ReplaceDetailsLignes();
}

// ---- Queries

bool CChampTable::bSetSourceTexte(const wchar_t* pszTexte) {
  CChaine sNom;
  sNom.Affecte(pszTexte ? pszTexte : L"");
  if (const wchar_t* pszPoint = wcschr(sNom.pszOuVide(), L'.')) {
    CChaine sAvant;
    sAvant.AffecteN(sNom.psz(), static_cast<int32_t>(pszPoint - sNom.psz()));
    sNom.Affecte(sAvant.pszOuVide());
  }
  SetNomSource(sNom.pszOuVide());
  return true;
}

bool CChampTable::bTransparenceParticuliere() {
  if (CChampListe::bTransparenceParticuliere()) return true;
  CElementStyleTable* pclStyle = pclGetStyleTable();
  if (!pclStyle) return m_bRedessinComplet != 0;
  if (bCouleurParDefaut(ox::styleLigne(*pclStyle).nGetCouleurFond()) &&
      bCouleurParDefaut(ox::styleLigneImpaire(*pclStyle).nGetCouleurFond()) && bFondTransparent())
    return true;
  // A picture frame draws the selected or hovered rows, and a picture may leave parts of them clear; in edit mode
  // on an active table these frames draw no rows.
  if ((ox::cadreSelection(*pclStyle).nGenre == ox::kFrameImage ||
       ox::cadreSurvol(*pclStyle).nGenre == ox::kFrameImage) &&
      nGetModeSelectionEffectif() != ox::kTableEffectiveEdit)
    return true;
  const CCadre& cadre = pclStyle->cadre();
  if (cadre.nGenre == ox::kFrameImage && !cadre.sNomImage.bVide()) return true;
  return m_bRedessinComplet != 0;
}

bool CChampTable::bColonneAvecMarqueEchappement(int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return false;
  const int64_t nFin = std::min<int64_t>(m_nPremiereLigneVisible + m_nNbLignesAffichees, nGetNbLignes());
  for (int64_t nLigne = std::max<int64_t>(m_nPremiereLigneVisible, 0); nLigne < nFin; ++nLigne) {
    const CValeur* pclValeur = pclGetValeurCellule(nColonne, nLigne, 1);
    if (!pclValeur) continue;
    CValeur porteur;
    const wchar_t* pszTexte = pszValeurEnChaine(*pclValeur, porteur);
    if (pszTexte && wcsstr(pszTexte,
                           L"\x1B"
                           L"C"))
      return true;
  }
  return false;
}
