// Pointer feedback of a list: the lasso that selects the rows it covers, the hot row under the mouse, and the
// tracked row that a drop-down shows as selected while it follows the mouse.
#include <algorithm>

#include "controls/list/list/list.h"
#include "core/system/owned_handle.h"

namespace {
// The redraw modes of a row: hovered, and the tracked row's look.
constexpr uint32_t kRedrawHovered = 0x10;
constexpr uint32_t kRedrawTracked = 0x2040;
// The image list view, which captures the mouse over a hot row to see it leave the window.
constexpr int32_t kTypeImageView = 27;
// `ArreteSuivi`: keep the tracked row.
constexpr uint32_t kTrackingKeepRow = 0x1;
// The modes of `DessineLasso`.
enum LassoDrawing : int32_t { kLassoRedraw = 0, kLassoErase = 1, kLassoDraw = 2 };
}  // namespace

// ---- The lasso

int64_t CChampListe::nLigneEnPointLasso(int32_t /*x*/, int32_t /*y*/, bool /*bExact*/) {
  // The list box lays no rows out as items under a point: only the image list view's lasso finds rows.
  return -1;
}

int32_t CChampListe::nGetElementsParLigneGrille() { return 1; }

void CChampListe::LignesDuLasso(int64_t& nPremiere, int64_t& nDerniere) {
  const int32_t nGauche = std::min(m_ptLassoDebut.x, m_ptLassoCourant.x);
  const int32_t nHaut = std::min(m_ptLassoDebut.y, m_ptLassoCourant.y);
  const int32_t nDroite = std::max(m_ptLassoDebut.x, m_ptLassoCourant.x);
  const int32_t nBas = std::max(m_ptLassoDebut.y, m_ptLassoCourant.y);
  int64_t nBasDroite = nLigneEnPointLasso(nDroite, nBas, true);
  int64_t nHautGauche = nLigneEnPointLasso(nGauche, nHaut, true);
  const int64_t nNombre = nGetNbLignes();
  const auto bExiste = [&](int64_t n) { return n >= 0 && n < nNombre; };
  if (!bExiste(nBasDroite) && !bExiste(nHautGauche)) {
    nPremiere = nDerniere = -1;
    return;
  }
  if (!bExiste(nHautGauche)) nHautGauche = nLigneEnPointLasso(nGauche, nHaut, false);
  if (!bExiste(nBasDroite)) nBasDroite = nLigneEnPointLasso(nDroite, nBas, false);
  nPremiere = nHautGauche;
  nDerniere = nBasDroite;
}

void CChampListe::AppliqueLasso(bool bGrille) {
  int64_t nPremiere = -1;
  int64_t nDerniere = -1;
  LignesDuLasso(nPremiere, nDerniere);
  if (nPremiere == m_plgLassoApplique.nPremiere && nDerniere == m_plgLassoApplique.nDerniere) {
    DessineLasso(kLassoRedraw);
    return;
  }
  DessineLasso(kLassoErase);
  if (const HWND hWnd = hGetHwnd()) UpdateWindow(hWnd);
  DeselectionneTout();
  if (nPremiere >= 0 || nDerniere >= 0) {
    const int64_t nNombre = nGetNbLignes();
    const int64_t c = bGrille ? std::max(nGetElementsParLigneGrille(), 1) : 1;
    const int64_t nCol1 = std::min(nPremiere % c, nDerniere % c);
    const int64_t nCol2 = std::max(nPremiere % c, nDerniere % c);
    for (int64_t r = std::max<int64_t>(std::min(nPremiere, nDerniere), 0); r <= std::max(nPremiere, nDerniere); ++r) {
      if (r >= nNombre) break;
      if (bLigneAvecAttributs(r)) continue;
      if (bGrille && (r % c < nCol1 || r % c > nCol2)) continue;
      AjouteSelection(r);
    }
  }
  DessineLasso(kLassoDraw);
  m_plgLassoApplique = {nPremiere, nDerniere};
}

void CChampListe::SelectionneLasso(int64_t /*nArgument*/) { AppliqueLasso(false); }

void CChampListe::SelectionneLassoGrille(int64_t /*nArgument*/) { AppliqueLasso(true); }

void CChampListe::DessineLasso(int32_t nMode) {
  if (!bMultiSelectionPossible()) {
    // A list that can no longer select several rows only takes away an outline still shown.
    if (m_bLassoDessine) InverseLasso();
    m_bLassoDessine = 0;
    return;
  }
  if (nMode == kLassoRedraw || nMode == kLassoErase) {
    if (m_bLassoDessine) InverseLasso();
    if (nMode == kLassoErase) {
      m_bLassoDessine = 0;
      return;
    }
  }
  m_rcLassoDessine =
      RECT{std::min(m_ptLassoDebut.x, m_ptLassoCourant.x), std::min(m_ptLassoDebut.y, m_ptLassoCourant.y),
           std::max(m_ptLassoDebut.x, m_ptLassoCourant.x), std::max(m_ptLassoDebut.y, m_ptLassoCourant.y)};
  m_bLassoDessine = 1;
  InverseLasso();
}

void CChampListe::InverseLasso() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  UpdateWindow(hWnd);
  {
    RECT client{};
    ::GetClientRect(hWnd, &client);
    // The edges are clipped just outside the client area, so that a lasso dragged beyond it keeps no visible edge.
    const auto borne = [](LONG v, LONG nTaille) { return v < 0 ? -1 : (v > nTaille ? nTaille + 1 : v); };
    const LONG l = borne(m_rcLassoDessine.left, client.right);
    const LONG t = borne(m_rcLassoDessine.top, client.bottom);
    const LONG r = borne(m_rcLassoDessine.right, client.right);
    const LONG b = borne(m_rcLassoDessine.bottom, client.bottom);
    const ox::WindowDc dc(hWnd);
    const RECT bords[] = {{l, t, r, t + 1}, {l, t, l + 1, b}, {r - 1, t, r, b}, {l, b - 1, r, b}};
    for (const RECT& bord : bords) InvertRect(dc.get(), &bord);
  }
  UpdateWindow(hWnd);
}

// ---- The hot row

void CChampListe::SetLigneSurvolee(int64_t nLigne) {
  const HWND hWnd = hGetHwnd();
  if (nLigne < 0 && hWnd && GetCapture() == hWnd && !m_bSuiviActif && !bEstDeroulanteOuPopup()) ReleaseCapture();
  if (nLigne >= 0 && bLigneAvecAttributs(nLigne)) nLigne = -1;
  if (nLigne == m_nLigneSurvolee) return;
  const int64_t nAncienne = std::exchange(m_nLigneSurvolee, nLigne);
  if (nAncienne >= 0 && nAncienne < nGetNbLignes() && !bEstLigneSelectionnee(nAncienne))
    RedessineLigne(nAncienne, kRedrawHovered);
  if (nLigne >= 0 && !bEstLigneSelectionnee(nLigne)) RedessineLigne(nLigne, kRedrawHovered);
  if (nGetType() != kTypeImageView || !hWnd) return;
  if (nLigne >= 0) {
    if (GetCapture() != hWnd && !bEstLigneSelectionnee(nLigne)) SetCapture(hWnd);
  } else if (GetCapture() == hWnd && !m_bSuiviActif) {
    ReleaseCapture();
  }
}

void CChampListe::SurvoleLignePoint(int32_t x, int32_t y) { SetLigneSurvolee(nGetLigneEnPoint(x, y)); }

void CChampListe::QuitteSurvol() { SetLigneSurvolee(-1); }

// ---- The tracked row

void CChampListe::SetLigneSuivie(int64_t nLigne) {
  m_nLigneSuivie = nLigne;
  m_bSuiviActif = 1;
}

void CChampListe::ArreteSuivi(uint32_t nDrapeaux) {
  m_bSuiviActif = 0;
  if (!(nDrapeaux & kTrackingKeepRow)) m_nLigneSuivie = -1;
}

void CChampListe::ActiveSuivi(bool bActif) {
  if ((m_bSuiviActif != 0) == bActif) return;
  m_bSuiviActif = bActif;
  if (!bSelectionParSuivi()) return;
  RedessineLigne(m_nLigneSuivie, kRedrawTracked);
  if (const HWND hWnd = hGetHwnd()) UpdateWindow(hWnd);
}

bool CChampListe::bLigneAfficheeSelectionnee(int64_t nLigne) {
  if (bSelectionParSuivi() && m_bSuiviActif) return nLigne == m_nLigneSuivie;
  return bEstLigneSelectionnee(nLigne);
}

bool CChampListe::bSuiviEnCours() const { return m_bSuiviActif || m_pclComboProprietaire; }
