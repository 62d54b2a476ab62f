// The table's column header band: its height, worked out from a forced height, slanted titles, planning columns,
// the header grid or the titles on several lines; its rectangle in the frame, above the rows (on their left when
// transposed); the widths of the titles that span columns; the drawing state of a header cell; and its drawing.
#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <cwchar>
#include <utility>

#include "bridge/values/value_readers.h"
#include "controls/base/property_table.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_header_column.h"
#include "controls/table/table/table_header_grid.h"
#include "controls/table/table/table_painter.h"
#include "controls/table/table/table_titles_layout.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/table_element.h"

namespace {
// A sortable title keeps room for its sort mark, a filtered one for its filter mark, at 96 dpi.
constexpr int32_t kReserveMarqueTitre = 11;
// Below this width at zoom 100 (96 dpi), a title is not measured.
constexpr int32_t kLargeurMinMesure = 30;
// A slanted title's band is this much higher than the slanted caption, at 96 dpi.
constexpr int32_t kMargeTitreIncline = 16;
// The layout word of the style block that shows the band.
constexpr int32_t kMotBandeAffichee = 3;
// The escape character that introduces the styled runs of a title.
constexpr wchar_t kEchappement = 27;
// A rich-text title starts with this.
constexpr wchar_t kDebutRTF[] = L"{\\rtf";

// A title that may break into lines: it holds a space, a TAB, a line feed, a carriage return or an apostrophe,
// and no escape character.
bool bTitreSecable(const wchar_t* pszTitre) {
  if (!pszTitre || std::wcschr(pszTitre, kEchappement)) return false;
  return std::wcspbrk(pszTitre, L" \t\n\r'") != nullptr;
}

// One more line than the title's CR LF pairs.
int32_t nLignesExplicites(const wchar_t* pszTitre) {
  int32_t n = 1;
  for (const wchar_t* p = pszTitre; p && (p = std::wcsstr(p, L"\r\n")) != nullptr; p += 2) ++n;
  return n;
}
}  // namespace

// ---- The style block's values: layout word 4 shows the band, word C is its line height at 96 dpi (0 for the
// default), and the header frame's caption style writes the titles.

bool CChampTable::bEnteteAffichee() {
  const CElementStyleTable* pclStyle = pclGetStyleTable();
  return pclStyle && pclStyle->motsDisposition[kMotBandeAffichee] != 0;
}

bool CChampTable::bTitresMultilignes() {
  const CElementStyleTable* pclStyle = pclGetStyleTable();
  return pclStyle && pclStyle->cadreEntete.styleLibelle.bMultiligne();
}

CStyleTexte* CChampTable::pclGetStyleEntete() {
  CElementStyleTable* pclStyle = pclGetStyleTable();
  return pclStyle ? &pclStyle->cadreEntete.styleLibelle : nullptr;
}

int32_t CChampTable::nGetGenreEntete() {
  const CElementStyleTable* pclStyle = pclGetStyleTable();
  return pclStyle ? pclStyle->cadreEntete.nGenre : 0;
}

int32_t CChampTable::nGetHauteurLigneEntete() {
  const CElementStyleTable* pclStyle = pclGetStyleTable();
  const int32_t n = pclStyle ? pclStyle->nMotC : 0;
  // At the table's own zoom and then the window's, as the titles' font: a zoomed caption stays whole.
  return nZoomFenetre(nAppliqueZoomListe(nDpiDepuis96(n > 0 ? n : ox::kTableHeaderBottomDefault)));
}

// ---- Widths of the titles

int32_t CChampTable::nGetLargeurEnteteEtendue(int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return 0;
  CColonne& colonne = *m_tabColonnes[nColonne];
  if (colonne.m_nDrapeauxEntete & ox::kColumnHeaderZeroWidth) return 0;
  int32_t nLargeur = colonne.nGetValeurZoom();
  int32_t p = 0;
  while (p < m_nNbColonnes && nGetColonneAffichee(p) != nColonne) ++p;
  for (++p; p < m_nNbColonnes; ++p) {
    const int32_t c = nGetColonneAffichee(p);
    if (c < 0 || !(m_tabColonnes[c]->m_nDrapeauxEntete & ox::kColumnHeaderSpans)) break;
    if (m_tabColonnes[c]->bEstAffichee()) nLargeur += m_tabColonnes[c]->nGetValeurZoom();
  }
  return nLargeur;
}

int32_t CChampTable::nGetLargeurTitre(int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return 0;
  const CColonne& colonne = *m_tabColonnes[nColonne];
  // A column that continues the title of the visible column before it has no title of its own.
  if (colonne.m_nDrapeauxEntete & ox::kColumnHeaderSpans) {
    int32_t p = 0;
    while (p < m_nNbColonnes && nGetColonneAffichee(p) != nColonne) ++p;
    for (int32_t q = p - 1; q >= 0; --q) {
      const int32_t c = nGetColonneAffichee(q);
      if (c < 0) continue;
      if (m_tabColonnes[c]->bEstAffichee()) return 0;
      if (!(m_tabColonnes[c]->m_nDrapeauxEntete & ox::kColumnHeaderSpans)) break;
    }
  }
  return nGetLargeurEnteteEtendue(nColonne);
}

// ---- Height

int32_t CChampTable::nGetNbLignesTitre(int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return 0;
  CColonne& colonne = *m_tabColonnes[nColonne];
  if (!colonne.bEstAffichee()) return 0;
  CStyleTexte* pclStyle = pclGetStyleEntete();
  if (!pclStyle) return 0;
  int32_t w = (colonne.m_nDrapeauxEntete & ox::kColumnHeaderSpans) ? nGetLargeurEnteteEtendue(nColonne)
                                                                   : colonne.nGetValeurZoom();
  // Room for the sort mark of a column that can be sorted (when the style shows the indicator) and for the filter
  // mark of a column that can be filtered.
  const int32_t nReserve = nDpiDepuis96(kReserveMarqueTitre);
  if (m_bIndicateurTri && bColonneTriable(nColonne)) w -= nReserve;
  if (bColonneFiltrable(nColonne)) w -= nReserve;
  if (const CElementStyleTable* pclStyleTable = pclGetStyleTable()) {
    const RECT& marges = pclStyleTable->cadreEntete.margesLibelle;
    if (marges.left > 0) w -= marges.left;
    if (marges.right > 0) w -= marges.right;
  }
  const int32_t nZoom = nGetZoom() > 0 ? nGetZoom() : 100;
  if (w < nDpiDepuis96(kLargeurMinMesure) * nZoom / 100) return 0;
  if (nZoom != 100) w = MulDiv(w, 100, nZoom);
  const wchar_t* pszTitre = colonne.sGetTitre().pszOuVide();
  if (!bTitreSecable(pszTitre)) return 0;
  CContexteMesureEcran contexte;
  int32_t nLignes = 1;
  if (std::wcsncmp(pszTitre, kDebutRTF, std::wcslen(kDebutRTF)) == 0) {
    const int32_t nLigne = std::max(1, pclStyle->nHauteurLigne(&contexte));
    nLignes = std::max(1, pclStyle->nHauteurRTF(contexte.hDC, pszTitre, w) / nLigne);
  } else if (!bTitresMultilignes()) {
    nLignes = nLignesExplicites(pszTitre);
  } else {
    pclStyle->SetCoupureMots(true);
    nLignes = pclStyle->nNombreLignes(&contexte, pszTitre, w);
  }
  return std::clamp(nLignes, 1, ox::kTableTitleLinesMax);
}

int32_t CChampTable::nCalculeHauteurEntete() {
  const int32_t nBase = nGetHauteurLigneEntete();
  if (m_nHauteurEnteteForcee != ox::kTableHeaderHeightComputed)
    return nZoomFenetre(nDpiDepuis96(m_nHauteurEnteteForcee));
  CStyleTexte* pclStyle = pclGetStyleEntete();
  if (m_dAngleEntete != 0.0 && !m_bTransposee && hGetHwnd() && pclStyle) {
    CElementStyleTable& style = *pclGetStyleTable();
    CContexteMesureEcran contexte;
    int32_t nHauteur = nBase;
    for (int32_t c = 0; c < m_nNbColonnes; ++c) {
      CColonne& colonne = *m_tabColonnes[c];
      if (!colonne.bEstAffichee() || colonne.sGetTitre().bVide()) continue;
      const ox::ColonneEnteteTable entete(*this, c);
      SIZE taille{};
      style.cadreEntete.MesureLibelleOblique(contexte, &taille, colonne.sGetTitre().pszOuVide(), &entete);
      nHauteur = std::max<int32_t>(nHauteur, taille.cy + nDpiDepuis96(kMargeTitreIncline));
    }
    return nHauteur;
  }
  if (m_bColonnePlanning) {
    int32_t nLignes = 0;
    for (int32_t c = 0; c < m_nNbColonnes; ++c) {
      if (m_tabColonnes[c]->m_nTypeCellule != ox::kColumnKindPlanning) continue;
      // TODO(schedule): the lines of the planning's time scale, with the progress planning.
      nLignes = std::max(nLignes, 1);
    }
    if (nLignes > 0) return nLignes * nBase;
  }
  if (m_bGrilleEntete && m_pclGrilleEntete) return m_pclGrilleEntete->nGetHauteur();
  // Titles laid out on several lines take the layout's lines.
  if (bTitresDisposes()) return m_pclDispositionTitres->nGetHauteur();
  if (!m_bTransposee && bTitresMultilignes() && pclStyle) {
    CContexteMesureEcran contexte;
    const int32_t nLigne = pclStyle->nHauteurLigne(&contexte);
    int32_t H = 0;
    for (int32_t c = 0; c < m_nNbColonnes; ++c) H = std::max(H, nGetNbLignesTitre(c) * nLigne);
    return H > nBase ? std::max(0, nBase - nLigne) + H : nBase;
  }
  return nBase;
}

RECT CChampTable::rcGetZoneTitres() {
  // The band sits just outside the client area, in the coordinates of the control's outer corner.
  POINT cadre{};
  GetDecalageCadre(cadre);
  RECT client{};
  GetRectClient(client);
  const int32_t h = m_nHauteurEntete;
  if (m_bTransposee)
    m_rcEntete = RECT{cadre.x - h, cadre.y, cadre.x, cadre.y + (client.bottom - client.top)};
  else
    m_rcEntete = RECT{cadre.x, cadre.y - h, cadre.x + (client.right - client.left), cadre.y};
  if (!bEnteteAffichee()) (m_bTransposee ? m_rcEntete.left : m_rcEntete.top) = m_bTransposee ? cadre.x : cadre.y;
  return m_rcEntete;
}

void CChampTable::RetireBandesCadre(RECT& rc) {
  if (!bEnteteAffichee()) return;
  if (m_bTransposee)
    rc.left = std::min(rc.right, rc.left + m_nHauteurEntete);
  else
    rc.top = std::min(rc.bottom, rc.top + m_nHauteurEntete);
}

void CChampTable::MajHauteurEntete(bool bRedessine) {
  const int32_t nAvant = m_nHauteurEntete;
  m_nHauteurEntete = std::max(0, nCalculeHauteurEntete());
  if (m_bTransposee)
    m_rcEntete.right = m_rcEntete.left + m_nHauteurEntete;
  else
    m_rcEntete.bottom = m_rcEntete.top + m_nHauteurEntete;
  if (!bRedessine || nAvant == m_nHauteurEntete || !hGetHwnd()) return;
  // The band is part of the frame: the system lays the client area out again under it.
  const int32_t nEtiree = std::exchange(m_nColonneEtiree, -1);
  SetWindowPos(hGetHwnd(), nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  rcGetZoneTitres();
  MetAJourAscenseurs();
  m_nColonneEtiree = nEtiree;
  RedrawWindow(hGetHwnd(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

// ---- Header cell state

int32_t CChampTable::nGetEtatCelluleEntete(int32_t nColonne, bool bEnfonce) {
  const bool bClic = (m_nEtatSouris == ox::kTableMouseHeaderPressed || m_nEtatSouris == ox::kTableMouseHeaderDragged) &&
                     m_nColonneSouris2 == nColonne;
  const bool bSurvol = m_nEtatSouris == ox::kTableMouseHeaderHot && m_tabEtatSurvol[0] == nColonne;
  const int32_t nGenre = nGetGenreEntete();
  if (nGenre == ox::kTableHeaderThemed) {
    int32_t nEtat = nColonne == m_nColonneTri ? 3 : 0;
    if (bClic) nEtat = 1;
    if (bSurvol) nEtat = 4;
    if (bEnfonce) nEtat = 2;
    return nEtat;
  }
  if (bClic) return nGenre == ox::kTableHeaderKind18 ? 19 : nGenre == ox::kTableHeaderKind17 ? 21 : 5;
  if (bSurvol && nGenre == ox::kTableHeaderKind18) return 20;
  if (bSurvol && nGenre == ox::kTableHeaderKind17) return 22;
  return 0;
}

void CChampTable::AppliqueEtatCadreTitre(CCadreImages& cadre, int32_t nColonne, bool bInactif) {
  // The themed header shows the state as its image; the other kinds become the kind of their state.
  const int32_t nEtat = nGetEtatCelluleEntete(nColonne, bInactif);
  if (cadre.nGenre == ox::kTableHeaderThemed)
    cadre.SetEtatImageCourant(nEtat);
  else if (nEtat != 0)
    cadre.nGenre = nEtat;
}

// ---- Drawing

void CChampTable::DessineBandeEntete() {
  if (!hGetHwnd() || !bEnteteAffichee()) return;
  CPeintreTable* pclPeintre = pclGetPeintreTable();
  const ox::WindowDc hdc = ox::WindowDc::Whole(hGetHwnd());
  if (!pclPeintre || !hdc) {
    // The band cannot be drawn at once: it is drawn with the frame.
    RedrawWindow(hGetHwnd(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    return;
  }
  const RECT bande = rcGetZoneBandeEtBouton();
  const ox::ScopedDcState etat(hdc.get());
  IntersectClipRect(hdc.get(), bande.left, bande.top, bande.right, bande.bottom);
  CContexteDessin contexte(hdc.get(), POINT{}, 0);
  pclPeintre->DessineTitres(contexte, -1);
}

void CChampTable::PeintNonClient(HDC hdc, int32_t x, int32_t y) {
  CChampListe::PeintNonClient(hdc, x, y);
  CPeintreTable* pclPeintre = pclGetPeintreTable();
  if (!pclPeintre || !bEnteteAffichee() || m_nHauteurEntete <= 0) return;
  const RECT bande = rcGetZoneBandeEtBouton();
  const ox::ScopedDcState etat(hdc);
  POINT origine{};
  OffsetWindowOrgEx(hdc, -x, -y, &origine);
  IntersectClipRect(hdc, bande.left, bande.top, bande.right, bande.bottom);
  CContexteDessin contexte(hdc, POINT{}, 0);
  pclPeintre->DessineTitres(contexte, -1);
}

// ---- The title layout

CDispositionTitres* CChampTable::pclGetDispositionTitres(bool bCree) {
  if (!m_pclDispositionTitres && bCree) m_pclDispositionTitres = new CDispositionTitres(this);
  return m_pclDispositionTitres;
}

bool CChampTable::bTitresDisposes() {
  // One line is laid out too when its cells merge: a header grid of one row whose titles span columns.
  return m_pclDispositionTitres && (m_pclDispositionTitres->nGetNbLignes() > 1 || m_pclDispositionTitres->bAFusions());
}

void CChampTable::SetGrilleEntete(bool bGrille) {
  m_bGrilleEntete = bGrille ? 1 : 0;
  if (bGrille)
    AppliqueGrilleEntete();
  else if (m_pclGrilleEntete && m_pclDispositionTitres)
    RetireGrilleEntete();
  MajHauteurEntete(true);
}

void CChampTable::AppliqueGrilleEntete() {
  if (!m_pclGrilleEntete) return;
  CGrilleEntete& grille = *m_pclGrilleEntete;
  const int32_t nLignes = grille.nGetNbLignes();
  if (nLignes < 2 && !m_pclDispositionTitres && !grille.bAFusions()) return;
  CDispositionTitres& disposition = *pclGetDispositionTitres(true);
  disposition.SetNbLignes(std::max(nLignes, 1));
  const int32_t nPositions = std::min(grille.nGetNbColonnes(), disposition.nGetNbColonnes());
  for (int32_t l = 0; l < disposition.nGetNbLignes(); ++l)
    for (int32_t p = 0; p < nPositions; ++p) {
      const CelluleGrilleEntete* pclSource = grille.pclGetCellule(l, p);
      CCelluleTitre* pclCellule = disposition.pclGetCellule(p, l);
      if (!pclCellule) continue;
      pclCellule->nDrapeaux = pclSource ? pclSource->nDrapeaux : 0;
      pclCellule->sLibelle.Affecte(pclSource ? pclSource->sTexte.pszOuVide() : L"");
      pclCellule->Libere();
    }
}

void CChampTable::RetireGrilleEntete() {
  // The line left is the plain titles: what the grid's bottom row gave it (merges, captions) goes with the grid.
  CDispositionTitres& disposition = *m_pclDispositionTitres;
  disposition.SetNbLignes(1);
  for (int32_t p = 0; p < disposition.nGetNbColonnes(); ++p)
    if (CCelluleTitre* pclCellule = disposition.pclGetCellule(p, 0)) {
      pclCellule->Initialise();
      pclCellule->Libere();
    }
}

void CChampTable::MajGrilleEntete() {
  if (!m_bGrilleEntete || !m_pclGrilleEntete) return;
  AppliqueGrilleEntete();
  MajHauteurEntete(true);
  if (hGetHwnd()) RedessineZoneTitres();
}

// ---- The context-menu button

RECT CChampTable::rcGetZoneBandeEtBouton() {
  RECT zone = rcGetZoneTitres();
  if (bBoutonMenuTitres()) {
    const RECT bouton = rcGetBoutonMenu();
    UnionRect(&zone, &zone, &bouton);
  }
  return zone;
}

bool CChampTable::bBoutonMenuTitres() {
  if (!bEnteteAffichee() || !m_bBoutonMenuEntete || bMenuContextuelInterdit()) return false;
  if (m_bTransposee ? bBarreHorizontaleVisible() : bBarreVerticaleVisible()) return true;
  // Without that bar, the button stands at the end of the band, past the last title: only where the columns leave it
  // room, so that it never hides a title nor takes its clicks.
  RECT client{};
  GetRectClient(client);
  const RECT bouton = rcGetBoutonMenu();
  const int32_t nDisponible = m_bTransposee ? (client.bottom - client.top) - (bouton.bottom - bouton.top)
                                            : (client.right - client.left) - (bouton.right - bouton.left);
  return nDisponible >= nGetLargeurTotale();
}

RECT CChampTable::rcGetBoutonMenu() {
  const RECT bande = rcGetZoneTitres();
  RECT barre{};
  int32_t nLargeur = 0;
  // A shown bar is a window inside the client area, under the end of the band: the button stands above it, in the
  // bar's own place (the band's coordinates start at the client area's corner).
  if (m_bTransposee) {
    GetRectBarreHorizontale(barre);
    nLargeur = barre.bottom - barre.top;
    if (nLargeur <= 0) nLargeur = GetSystemMetrics(SM_CYHSCROLL);
    const int32_t y = bBarreHorizontaleVisible() ? bande.top + barre.top : bande.bottom - nLargeur;
    return RECT{bande.left, y, bande.right, y + nLargeur};
  }
  GetRectBarreVerticale(barre);
  nLargeur = barre.right - barre.left;
  if (nLargeur <= 0) nLargeur = GetSystemMetrics(SM_CXVSCROLL);
  const int32_t x = bBarreVerticaleVisible() ? bande.left + barre.left : bande.right - nLargeur;
  return RECT{x, bande.top, x + nLargeur, bande.bottom};
}
