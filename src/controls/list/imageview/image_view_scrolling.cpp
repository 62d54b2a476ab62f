// How the image view's grid scrolls: by whole lines of cells with a pixel offset past the first line's start, so
// that the first row shown is always a line start; its scroll bars, the size changes that lay it out again, and
// the uncovered background. In list mode the list box's own scrolling holds.
#include <algorithm>

#include "controls/base/control_display_state.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/keep_alive.h"
#include "controls/list/imageview/image_view.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "draw/context/drawing_context.h"

namespace {
// The largest position that a scroll message's word carries.
constexpr int32_t kPositionMot = 32767;

int32_t nBorne32(int64_t n) { return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX)); }

// Gives the window's bar its range, page and position, and redraws it, only when one of them changes: the system
// draws the bar again on every call, and rows added one at a time leave it as it was three times in four. Where the
// bar control has a window of its own on screen, that control is the bar the user sees and is repainted by its
// owner; the window's bar then only keeps the figures, and is not drawn again.
void PoseBarreFenetre(HWND hWnd, int nBarre, const SCROLLINFO& info, const CChamp* pclBarre) {
  SCROLLINFO actuelle{sizeof actuelle, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
  if (GetScrollInfo(hWnd, nBarre, &actuelle) && actuelle.nMin == info.nMin && actuelle.nMax == info.nMax &&
      actuelle.nPage == info.nPage && actuelle.nPos == info.nPos)
    return;
  const HWND hBarre = pclBarre ? pclBarre->hGetHwnd() : nullptr;
  const bool bBarreVisible = hBarre && hBarre != hWnd && IsWindowVisible(hBarre);
  SetScrollInfo(hWnd, nBarre, &info, bBarreVisible ? FALSE : TRUE);
}
}  // namespace

// ---- Layout

void CChampListeImage::RecalculeAffichageGrille(bool bLiaison) {
  RecalculeGrille(false);
  if (bLiaison) DonneLignesALiaison();
}

void CChampListeImage::DonneLignesALiaison() {
  // Only once the binding holds records: its first fill is its own.
  if (m_nModeContenu != ox::kListRowsBound || !hGetHwnd() || m_clLiaison.nGetHauteur() <= 0) return;
  PlaceCacheSurPremiereLigne();
  const int64_t n = nGetNbLignes() > 0 ? nNbLignesACharger(m_nNbLignesAffichees) : 0;
  if (n > m_clLiaison.nGetHauteur()) m_clLiaison.bRedimensionne(nBorne32(n));
}

void CChampListeImage::SurChangementTaille() {
  if (!bModeImage()) return;
  const int32_t nAvantParLigne = m_nNbCellulesParLigne;
  const int32_t nAvantLignes = m_nNbLignesGrille;
  RecalculeGrille(true);
  // A new count a line moves the first row to its new line start.
  m_nPremiereLigneVisible = nBorneLigneGrille(m_nPremiereLigneVisible);
  const ox::PositionGrille fin = PositionFin();
  if (m_nPremiereLigneVisible > fin.nPremiere ||
      (m_nPremiereLigneVisible == fin.nPremiere && m_nDecalagePremiereLigne > fin.nDecalage)) {
    m_nPremiereLigneVisible = fin.nPremiere;
    m_nDecalagePremiereLigne = fin.nDecalage;
  }
  RecalculeGrille(true);
  DonneLignesALiaison();
  m_nDefilementTransversal = ox::nBornePositionRemplissage(m_nDefilementTransversal, m_nMinCellulesParLigne,
                                                           nPasRemplissage(), nEtendueRemplissage());
  MetAJourAscenseursGrille();
  if (nAvantParLigne != m_nNbCellulesParLigne || nAvantLignes != m_nNbLignesGrille) Invalide(nullptr, 0);
  DemarreChargement();
}

ox::PositionGrille CChampListeImage::PositionFin() {
  // The last line ends at the client's edge; a grid that fits is not scrolled at all.
  const int64_t n = nGetParLigne();
  const int64_t nPas = std::max(nPasDefilement(), 1);
  const int64_t nLignesGrille = (nGetNbLignes() + n - 1) / n;
  const int64_t nMax = std::max<int64_t>(nLignesGrille * nPas - nEtendueDefilement(), 0);
  return ox::PositionGrille{(nMax / nPas) * n, static_cast<int32_t>(nMax % nPas)};
}

void CChampListeImage::EffaceFond(CContexteDessin& contexte) {
  if (!bModeImage() || bMode3D()) return;
  RECT client{};
  GetRectClient(client);
  uint32_t nCouleur = ox::kCouleurDefaut;
  GetCouleurFond(nCouleur);
  const int64_t n = nGetParLigne();
  const int32_t pF = nPasRemplissage();
  const int32_t pD = nPasDefilement();
  const int64_t V = m_nNbLignesAffichees;
  const bool h = m_bRemplissageHorizontal != 0;
  // A region from (fill, scrolled) to the client's far edges, in client coordinates.
  const auto remplit = [&](int64_t nRemplissage, int64_t nDefile) {
    const int32_t a = nBorne32(std::max<int64_t>(nRemplissage - m_nDefilementTransversal, 0));
    const int32_t b = nBorne32(std::max<int64_t>(nDefile, 0));
    RECT zone = h ? RECT{a, b, client.right, client.bottom} : RECT{b, a, client.right, client.bottom};
    if (IsRectEmpty(&zone)) return;
    contexte.DecaleRect(zone);
    contexte.RemplitRect(zone, nCouleur);
  };
  remplit(std::min<int64_t>(n, nGetNbLignes()) * pF, 0);
  remplit(0, ((V + n - 1) / n) * pD - m_nDecalagePremiereLigne);
  remplit((V % n) * pF, (V / n) * pD - m_nDecalagePremiereLigne);
}

bool CChampListeImage::bGetTailleIdealeImages(SIZE& taille, int32_t nLimite) {
  const int64_t nLignes = nGetNbLignes();
  if (nLignes <= 0) return false;
  const int32_t pX = std::max(m_nLargeurCellule + 2 * nEspacement(), 1);
  const int32_t pY = std::max(m_nHauteurCellule + 2 * nEspacement(), 1);
  if (!m_bRemplissageHorizontal) {
    taille.cx = m_nMinCellulesParLigne * pX;
    return true;
  }
  RECT client{};
  GetRectClient(client);
  const int32_t c = std::max(CalculeCapacite(client.right - client.left, nLimite, true).nColonnes, 1);
  taille.cx = c * pX;
  taille.cy = nBorne32(((nLignes + c - 1) / c) * pY);
  return true;
}

bool CChampListeImage::bHauteurLignesSiToutesTiennent(int32_t nHauteur, int64_t& nHauteurLignes) {
  SIZE taille{};
  if (!m_bRemplissageHorizontal || nHauteur <= 0 || !bGetTailleIdealeImages(taille, nHauteur)) return false;
  if (taille.cy > nHauteur) return false;
  nHauteurLignes = taille.cy;
  return true;
}

bool CChampListeImage::bGetTailleIdeale(SIZE& taille, int32_t nLimite) {
  if (!bModeImage()) return CChampListe::bGetTailleIdeale(taille, nLimite);
  if (!bGetTailleIdealeImages(taille, nLimite)) return false;
  // Cells that fill the columns downwards take the height they are given, the limit when they are given none.
  if (!m_bRemplissageHorizontal && taille.cy <= 0) taille.cy = nLimite;
  return true;
}

int64_t CChampListeImage::nDerniereLigneVisibleDepuis(int64_t nPremiere, bool bDispositionStockee) {
  if (!bModeImage()) return CChampListe::nDerniereLigneVisibleDepuis(nPremiere, bDispositionStockee);
  // The lines that end within the client edge, the first one counted from where its pixel offset leaves it.
  const int64_t n = nGetParLigne();
  const int64_t nPas = std::max(nPasDefilement(), 1);
  const int64_t nDecalage = nPremiere == m_nPremiereLigneVisible ? m_nDecalagePremiereLigne : 0;
  const int64_t nLignesEntieres = (std::max(nEtendueDefilement(), 0) + nDecalage) / nPas;
  const int64_t nDerniere = std::max<int64_t>(nPremiere + nLignesEntieres * n - 1, 0);
  return std::min(nDerniere, std::max<int64_t>(nGetNbLignes() - 1, 0));
}

int64_t CChampListeImage::nPremiereLignePourDerniere(int64_t nLigne, int32_t& nDecalage) {
  if (!bModeImage()) return CChampListe::nPremiereLignePourDerniere(nLigne, nDecalage);
  nDecalage = 0;
  const int64_t n = nGetParLigne();
  const int32_t nPas = std::max(nPasDefilement(), 1);
  const int32_t nEtendue = std::max(nEtendueDefilement(), 0);
  int64_t k = (nEtendue / nPas) * n;
  if (nEtendue % nPas == 0) k -= n;
  const int64_t nDebut = nBorneLigneGrille(nLigne);
  const int64_t nPremiere = std::max<int64_t>(k > 0 ? nDebut - k : nDebut, 0);
  // A bound view's row cache starts at that row, ready for the page that it begins.
  if (m_nModeContenu == ox::kListRowsBound && !bParcoursSansFinActif())
    m_clLiaison.PlaceDebut(bLigneSupplementaireAffichee() && nPremiere > 0 ? nPremiere - 1 : nPremiere);
  return nPremiere;
}

// ---- The scroll bars

bool CChampListeImage::bAscenseurDefilementNecessaire(int32_t nEtendue) {
  const int32_t nMode = m_bRemplissageHorizontal ? m_nModeAscenseurVertical : m_nModeAscenseurHorizontal;
  if (nMode == ox::kListBarNever) return false;
  if (nMode == ox::kListBarAlways) return true;
  RECT client{};
  GetRectClient(client);
  const bool h = m_bRemplissageHorizontal != 0;
  const ox::CapaciteGrille capacite =
      CalculeCapacite(h ? client.right - client.left : nEtendue, h ? nEtendue : client.bottom - client.top, true);
  return ox::bBarreDefilementNecessaire(nGetNbLignes(), nEtendue, nPasDefilement(), capacite, h);
}

bool CChampListeImage::bAscenseurRemplissageNecessaire(int32_t nEtendue) {
  const int32_t nMode = m_bRemplissageHorizontal ? m_nModeAscenseurHorizontal : m_nModeAscenseurVertical;
  if (nMode == ox::kListBarNever) return false;
  if (nMode == ox::kListBarAlways) return true;
  return ox::bBarreRemplissageNecessaire(nGetNbLignes(), nEtendue, nPasRemplissage(), m_nMinCellulesParLigne);
}

bool CChampListeImage::bBesoinBarreVerticale(int32_t nHauteurClient) {
  if (!bModeImage()) return CChampListe::bBesoinBarreVerticale(nHauteurClient);
  return m_bRemplissageHorizontal ? bAscenseurDefilementNecessaire(nHauteurClient)
                                  : bAscenseurRemplissageNecessaire(nHauteurClient);
}

bool CChampListeImage::bBesoinBarreHorizontale(int32_t nLargeurClient) {
  if (!bModeImage()) return CChampListe::bBesoinBarreHorizontale(nLargeurClient);
  return m_bRemplissageHorizontal ? bAscenseurRemplissageNecessaire(nLargeurClient)
                                  : bAscenseurDefilementNecessaire(nLargeurClient);
}

void CChampListeImage::ChangeCouche(int32_t nAncienne, int32_t nNouvelle, HDWP* phDiffere, uint32_t nDrapeaux) {
  if (!bModeImage()) {
    CChampListe::ChangeCouche(nAncienne, nNouvelle, phDiffere, nDrapeaux);
    return;
  }
  const ox::KeepAlive alive(*this);
  CChampWin32::ChangeCouche(nAncienne, nNouvelle, phDiffere, nDrapeaux);
  if (!alive.Continue() || !bAFenetreSysteme()) return;
  if (bSurCouche(nNouvelle, (nDrapeaux & ox::kLayerWithAncestors) != 0)) MetAJourAscenseurDefilement();
}

void CChampListeImage::MetAJourAscenseurDefilement() {
  const HWND hWnd = hGetHwnd();
  const int32_t nBarre = m_bRemplissageHorizontal ? SB_VERT : SB_HORZ;
  const int32_t nEtendue = nEtendueDefilement();
  // The bar control ends one pixel before the lines' whole length, the window's bar at it.
  const int64_t nMax = ox::nMaxBarreDefilement(nGetNbLignes(), nGetParLigne(), nPasDefilement());
  int32_t nPosition = nBorne32(ox::nPositionBarreDefilement(m_nPremiereLigneVisible, nGetParLigne(), nPasDefilement(),
                                                            m_nDecalagePremiereLigne));
  // A horizontal bar of a right-to-left window shows the position from its other end.
  if (!m_bRemplissageHorizontal && bLectureDroiteAGauche()) nPosition = std::max(nBorne32(nMax) - nPosition, 0);
  CChampAscenseur* pclBarre = static_cast<CChampAscenseur*>(
      pclGetBarreDefilement(m_bRemplissageHorizontal ? ox::kScrollBarVertical : ox::kScrollBarHorizontal));
  if (pclBarre) {
    pclBarre->SetBornes(0, nBorne32(nMax), nEtendue);
    pclBarre->SetPosition(nPosition, false);
  }
  if (!hWnd) return;
  SCROLLINFO info{sizeof info,
                  SIF_RANGE | SIF_PAGE | SIF_POS,
                  0,
                  nBorne32(nMax + 1),
                  static_cast<UINT>(std::max(nEtendue, 0)),
                  nPosition,
                  0};
  PoseBarreFenetre(hWnd, nBarre, info, pclBarre);
}

// ---- The row count

// In image mode every change of the row count lays the grid out again, checks the caret and gives both bars their
// range and position, however many rows there are. A bar that stays as it was is repainted when the caller asks for a
// redraw, as it does on each row added one at a time: by the message loop, as the rows are, so that a loop of adds
// costs one paint of the bar when it ends. A bar that appears or goes lays the frame out again.
void CChampListeImage::AppliqueNbLignes(uint32_t nDrapeaux, int64_t nAncienNombre, int64_t nNouveauNombre) {
  if (!bModeImage()) {
    CChampListe::AppliqueNbLignes(nDrapeaux, nAncienNombre, nNouveauNombre);
    return;
  }
  if (!hGetHwnd()) return;
  const bool bVerticaleAvant = bBarreMontree(ox::kScrollBarVertical);
  const bool bHorizontaleAvant = bBarreMontree(ox::kScrollBarHorizontal);
  uint32_t nRecalcul = (nDrapeaux & ox::kCountNoLayoutReload) ? 0x200 : 0x202;
  nRecalcul |= nDrapeaux & ox::kCountLayout100;
  bool bRecharge = false;
  RecalculeAffichage(nRecalcul, &bRecharge);
  if (bRecharge) return;
  VerifieCurseur();
  RECT client{};
  GetRectClient(client);
  const bool bVerticale = bAscenseurVerticalNecessaire(client.bottom - client.top);
  const bool bHorizontale = bAscenseurHorizontalNecessaire(client.right - client.left);
  MetAJourAscenseursGrille();
  if (bVerticale != bVerticaleAvant || bHorizontale != bHorizontaleAvant) {
    RefaitCadreBarres();
  } else if (nDrapeaux & ox::kAddRedraw) {
    for (int32_t nGenre : {ox::kScrollBarVertical, ox::kScrollBarHorizontal}) {
      if (!bBarreMontree(nGenre)) continue;
      CChamp* pclBarre = pclGetBarreDefilement(nGenre);
      if (HWND hBarre = pclBarre->hGetHwnd(); hBarre && hBarre != hGetHwnd())
        RedrawWindow(hBarre, nullptr, nullptr, RDW_INVALIDATE);
      else
        pclBarre->Invalide(nullptr, 0);
    }
  }
  m_bPagePleine = m_nNbLignesAffichees + 1 >= m_nNbLignesPage ? 1 : 0;
}

void CChampListeImage::MetAJourAscenseursGrille() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  MetAJourAscenseurDefilement();
  const int32_t nBarre = m_bRemplissageHorizontal ? SB_HORZ : SB_VERT;
  const int32_t nEtendue = nEtendueRemplissage();
  const int32_t nMax = ox::nMaxBarreRemplissage(m_nMinCellulesParLigne, nPasRemplissage());
  SCROLLINFO info{sizeof info,
                  SIF_RANGE | SIF_PAGE | SIF_POS,
                  0,
                  nMax,
                  static_cast<UINT>(std::max(nEtendue, 0)),
                  m_nDefilementTransversal,
                  0};
  // The bar control across the fill axis is the one shown: it takes the same figures as the window's bar.
  CChampAscenseur* pclBarre = static_cast<CChampAscenseur*>(
      pclGetBarreDefilement(m_bRemplissageHorizontal ? ox::kScrollBarHorizontal : ox::kScrollBarVertical));
  if (pclBarre) {
    pclBarre->SetBornes(0, nMax, nEtendue);
    pclBarre->SetPosition(m_nDefilementTransversal, false);
  }
  PoseBarreFenetre(hWnd, nBarre, info, pclBarre);
  ActiveBarresGrille();
}

void CChampListeImage::MetAJourAscenseurVerticalGrille() {
  // The vertical bar is the bar of the rows' lines only when cells fill the lines across.
  if (!m_bRemplissageHorizontal || !hGetHwnd()) return;
  MetAJourAscenseurDefilement();
  ActiveBarresGrille();
}

void CChampListeImage::ActiveBarresGrille() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  RECT client{};
  GetRectClient(client);
  const bool h = m_bRemplissageHorizontal != 0;
  // A bar in mode "always" that has nothing to scroll is shown disabled, and enabled again once it has.
  const auto active = [&](int32_t nGenre, int32_t nMode, bool bNecessaire) {
    if (nMode != ox::kListBarAlways) return;
    CChamp* pclBarre = pclGetBarreDefilement(nGenre);
    const int32_t nBarre = nGenre == ox::kScrollBarVertical ? SB_VERT : SB_HORZ;
    if (!bNecessaire) {
      if (pclBarre) pclBarre->EtatAffichage().nEtat = ox::kStateGreyed;
      EnableScrollBar(hWnd, nBarre, ESB_DISABLE_BOTH);
      return;
    }
    if (pclBarre && pclBarre->EtatAffichage().nEtat == ox::kStateGreyed) {
      pclBarre->EtatAffichage().nEtat = ox::kStateActive;
      pclBarre->Invalide(nullptr, 0);
    }
    EnableScrollBar(hWnd, nBarre, ESB_ENABLE_BOTH);
  };
  const bool bDefilement = ox::bBarreDefilementNecessaire(nGetNbLignes(), nEtendueDefilement(), nPasDefilement(),
                                                          CalculeCapacite(client.right, client.bottom, true), h);
  const bool bRemplissage =
      ox::bBarreRemplissageNecessaire(nGetNbLignes(), nEtendueRemplissage(), nPasRemplissage(), m_nMinCellulesParLigne);
  active(ox::kScrollBarVertical, m_nModeAscenseurVertical, h ? bDefilement : bRemplissage);
  active(ox::kScrollBarHorizontal, m_nModeAscenseurHorizontal, h ? bRemplissage : bDefilement);
}

// ---- Scrolling along the scrolled axis

void CChampListeImage::PlaceVue(int64_t nPremiere, int32_t nDecalage) {
  const ox::PositionGrille fin = PositionFin();
  nPremiere = std::max<int64_t>(nBorneLigneGrille(std::max<int64_t>(nPremiere, 0)), 0);
  nDecalage = std::max(nDecalage, 0);
  // An offset of a whole line or more hides whole lines: the view starts past them (a line forward over an extent of
  // whole lines asks for one).
  const int32_t nPas = std::max(nPasDefilement(), 1);
  if (nDecalage >= nPas) {
    nPremiere += (nDecalage / nPas) * nGetParLigne();
    nDecalage %= nPas;
  }
  if (nPremiere > fin.nPremiere || (nPremiere == fin.nPremiere && nDecalage > fin.nDecalage)) {
    nPremiere = fin.nPremiere;
    nDecalage = fin.nDecalage;
  }
  if (nPremiere == m_nPremiereLigneVisible && nDecalage == m_nDecalagePremiereLigne) return;
  const bool bPremiereChange = nPremiere != m_nPremiereLigneVisible;
  m_nPremiereLigneVisible = nPremiere;
  m_nDecalagePremiereLigne = nDecalage;
  if (bPremiereChange && m_nModeContenu == ox::kListRowsBound) m_nLigneAffichageLie = nPremiere;
  RecalculeGrille(false);
  // A bound view's binding holds its records from the first row shown.
  if (bPremiereChange) DonneLignesALiaison();
  MetAJourAscenseurDefilement();
  Invalide(nullptr, 0);
}

void CChampListeImage::DefilePremiereLigne(int64_t nLigne) {
  PlaceVue(nLigne, 0);
  DemarreChargement();
}

void CChampListeImage::AffichePremiereLigne(int64_t nLigne) {
  if (!bModeImage()) {
    CChampListe::AffichePremiereLigne(nLigne);
    return;
  }
  if (!hGetHwnd() || nGetNbLignes() <= 0) return;
  DefilePremiereLigne(std::max<int64_t>(nLigne, 0));
}

void CChampListeImage::DefileDebut() {
  if (!bModeImage()) {
    CChampListe::DefileDebut();
    return;
  }
  DefilePremiereLigne(0);
}

bool CChampListeImage::bLigneEntiereVisible(int64_t nLigne) { return bCelluleEntiere(nLigne); }

void CChampListeImage::Defile(int32_t nCode, int32_t nPosition) {
  const int64_t n = nGetParLigne();
  const int64_t F = m_nPremiereLigneVisible;
  const int64_t N = nGetNbLignes();
  const int32_t nPas = std::max(nPasDefilement(), 1);
  const int32_t nEtendue = nEtendueDefilement();
  const int64_t C = m_nCapacite;
  int64_t p = nEtendue / nPas;
  if (p < 2) p = 1;
  // A horizontal bar of a right-to-left window runs the other way: its back is the rows' forward.
  const bool bMiroir = !m_bRemplissageHorizontal && bLectureDroiteAGauche();
  if (bMiroir) {
    switch (nCode) {
      case SB_LINEUP:
      case SB_PAGEUP:
      case SB_TOP:
        ++nCode;
        break;
      case SB_LINEDOWN:
      case SB_PAGEDOWN:
      case SB_BOTTOM:
        --nCode;
        break;
      default:
        break;
    }
  }
  switch (nCode) {
    case SB_LINEUP:
      if (m_nDecalagePremiereLigne > 0)
        PlaceVue(F, 0);
      else
        PlaceVue(F - n, 0);
      break;
    case SB_LINEDOWN:
      // Rows being fetched hold the view where it stands.
      if (m_bRemplissageEnCours) break;
      // A last line shown in part is first brought whole to the client edge; otherwise the view moves on a line
      // (up to the end).
      if (F + C - 2 * n >= N && F + C - 3 * n < N)
        PlaceVue(F, nPas - nEtendue % nPas);
      else
        PlaceVue(F + n, 0);
      break;
    case SB_PAGEUP:
      PlaceVue(F - p * n, 0);
      break;
    case SB_PAGEDOWN:
      if (F + C - 3 * n + p * n < N)
        PlaceVue(F + p * n, 0);
      else
        PlaceVue(N, INT32_MAX);
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
      const int32_t nMaxBarre = nBorne32(ox::nMaxBarreDefilement(N, nGetParLigne(), nPas));
      // The message's word holds the thumb's position up to 32767; past that the bar control's position does, or
      // the tracked position of the window's own bar.
      int32_t t = nPosition;
      if (nMaxBarre > kPositionMot) {
        SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
        if (const CChampAscenseur* pclBarre = static_cast<CChampAscenseur*>(
                pclGetBarreDefilement(m_bRemplissageHorizontal ? ox::kScrollBarVertical : ox::kScrollBarHorizontal)))
          t = pclBarre->Plage().Valeur();
        else if (hGetHwnd() && GetScrollInfo(hGetHwnd(), m_bRemplissageHorizontal ? SB_VERT : SB_HORZ, &info))
          t = info.nTrackPos;
      }
      if (bMiroir) t = std::max(nMaxBarre - t, 0);
      if (nCode == SB_THUMBTRACK && m_nModeContenu == ox::kListRowsBound && !m_bAscenseurProportionnel) {
        // A bound view reads its records when the thumb is released: while it moves, the first row follows it
        // by whole lines and only the bar's thumb goes to the pixel.
        SetPremiereLigneVisible(std::max<int64_t>(nBorneLigneGrille((t / nPas) * n), 0), 0);
        RecalculeGrille(false);
        Invalide(nullptr, 0);
        if (CChampAscenseur* pclBarre = static_cast<CChampAscenseur*>(
                pclGetBarreDefilement(m_bRemplissageHorizontal ? ox::kScrollBarVertical : ox::kScrollBarHorizontal)))
          pclBarre->SetPosition(bMiroir ? std::max(nMaxBarre - t, 0) : t, true);
        break;
      }
      PlaceVue((t / nPas) * n, t % nPas);
      // The thumb that moved took the first row without the binding: it follows now.
      if (nCode == SB_THUMBPOSITION && m_nModeContenu == ox::kListRowsBound) {
        m_nLigneAffichageLie = m_nPremiereLigneVisible;
        DonneLignesALiaison();
        Invalide(nullptr, 0);
      }
      break;
    }
    case SB_TOP:
      PlaceVue(0, 0);
      break;
    case SB_BOTTOM:
      PlaceVue(N, INT32_MAX);
      break;
    case SB_ENDSCROLL:
      if (hGetHwnd()) PostMessageW(hGetHwnd(), ox::kMessageListThumbTrack, 0, 0);
      MetAJourAscenseursGrille();
      break;
    default:
      break;
  }
  DemarreChargement();
}

bool CChampListeImage::bDefileGrille(int32_t nCode) {
  const int64_t nPremiere = m_nPremiereLigneVisible;
  const int32_t nDecalage = m_nDecalagePremiereLigne;
  Defile(nCode, 0);
  return nPremiere != m_nPremiereLigneVisible || nDecalage != m_nDecalagePremiereLigne;
}

void CChampListeImage::DefileTransversal(int32_t nCode, int32_t nPosition) {
  constexpr int32_t kPasLigne = 10;
  const int32_t nEtendue = nEtendueRemplissage();
  int32_t nNouvelle = m_nDefilementTransversal;
  switch (nCode) {
    case SB_LINEUP:
      nNouvelle -= kPasLigne;
      break;
    case SB_LINEDOWN:
      nNouvelle += kPasLigne;
      break;
    case SB_PAGEUP:
      nNouvelle -= nEtendue;
      break;
    case SB_PAGEDOWN:
      nNouvelle += nEtendue;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
      nNouvelle = nPosition;
      if (ox::nMaxBarreRemplissage(m_nMinCellulesParLigne, nPasRemplissage()) > kPositionMot) {
        SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
        if (const CChampAscenseur* pclBarre = static_cast<CChampAscenseur*>(
                pclGetBarreDefilement(m_bRemplissageHorizontal ? ox::kScrollBarHorizontal : ox::kScrollBarVertical)))
          nNouvelle = pclBarre->Plage().Valeur();
        else if (hGetHwnd() && GetScrollInfo(hGetHwnd(), m_bRemplissageHorizontal ? SB_HORZ : SB_VERT, &info))
          nNouvelle = info.nTrackPos;
      }
      break;
    }
    case SB_TOP:
      nNouvelle = 0;
      break;
    case SB_BOTTOM:
      nNouvelle = INT32_MAX;
      break;
    case SB_ENDSCROLL:
      MetAJourAscenseursGrille();
      return;
    default:
      return;
  }
  SetDefilementTransversal(nNouvelle);
}

void CChampListeImage::SetDefilementTransversal(int32_t nPosition) {
  nPosition =
      ox::nBornePositionRemplissage(nPosition, m_nMinCellulesParLigne, nPasRemplissage(), nEtendueRemplissage());
  if (nPosition == m_nDefilementTransversal) return;
  m_nDefilementTransversal = nPosition;
  MetAJourAscenseursGrille();
  Invalide(nullptr, 0);
}

void CChampListeImage::AmeneCelluleEnVue(int64_t nLigne, uint32_t nOptions) {
  if (nLigne < 0 || nLigne >= nGetNbLignes() || bCelluleEntiere(nLigne)) return;
  const int64_t nDebut = nBorneLigneGrille(nLigne);
  if (nDebut <= m_nPremiereLigneVisible || (nOptions & 1)) {
    PlaceVue(nDebut, 0);
  } else {
    // The row stands on the last whole line.
    const int64_t n = nGetParLigne();
    const int32_t nPas = std::max(nPasDefilement(), 1);
    const int64_t nMax = std::max<int64_t>((nDebut / n + 1) * nPas - nEtendueDefilement(), 0);
    PlaceVue((nMax / nPas) * n, static_cast<int32_t>(nMax % nPas));
  }
  if (m_nDecalagePremiereLigne > 0 && nLigne < m_nPremiereLigneVisible + nGetParLigne())
    PlaceVue(m_nPremiereLigneVisible, 0);
  DemarreChargement();
}
