// The layer of every pane: its owner, state, visibility, names and the showing of its page.
#include "controls/container/pane_base.h"

#include <stdio.h>

#include <utility>
#include <vector>

#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_panes.h"
#include "controls/base/keep_alive.h"
#include "controls/base/name_index.h"
#include "controls/container/tab_base.h"
#include "controls/container/tab_interface.h"
#include "controls/container/tab_pane.h"
#include "core/objects/reference_snapshot.h"
#include "core/strings/wide_string.h"

void CChampVoletBase::Attache(CChampOngletBase* pclOnglet, int32_t nIndice) {
  m_pclOnglet = pclOnglet;
  m_nIndice = nIndice;
}

CChamp* CChampVoletBase::pclGetProprietaireSupport() const { return m_pclOnglet; }

void* CChampVoletBase::pclCreeInterface() { return static_cast<CInterfaceChamp*>(new CInterfaceChampVolet(*this)); }

bool CChampVoletBase::bEstVoletCourant() const { return m_pclOnglet && m_pclOnglet->nGetVoletCourant() == m_nIndice; }

// ---- Showing and hiding

void CChampVoletBase::Affiche() {
  if (!bEstFlottant()) AfficheOuMasque(true);
}

void CChampVoletBase::Masque() {
  m_bMasquage = true;
  if (!bEstFlottant()) AfficheOuMasque(false);
  m_bMasquage = false;
}

void CChampVoletBase::AjouteEcouteur(IEcouteurVolet* pclEcouteur) {
  if (!pclEcouteur) return;
  pclEcouteur->AjouteReference();
  m_ecouteurs.push_back(pclEcouteur);
}

CChampVoletBase::~CChampVoletBase() {
  for (IEcouteurVolet* pclEcouteur : std::exchange(m_ecouteurs, {})) pclEcouteur->Libere();
}

void CChampVoletBase::AfficheOuMasque(bool bAffiche) {
  const ox::KeepAlive alive(*this);
  NotePageMontree(bAffiche);
  const ox::DisplayState* pclEtatOnglet = m_pclOnglet ? &m_pclOnglet->EtatAffichage() : nullptr;
  // Neither size, place, z-order, drawing nor activation changes. The flag that hides is the hide flag alone: with
  // the show flag as well, the system would take the window to be shown.
  constexpr UINT kSansChangement = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE;
  const HWND hPage = hGetHwnd();
  if (hPage) SetWindowPos(hPage, nullptr, 0, 0, 0, 0, kSansChangement | (bAffiche ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  // While the tab's redraw is blocked only the page's window follows, without drawing: the controls on it, those
  // beside it and the listeners are left as they are.
  if (pclEtatOnglet && (pclEtatOnglet->nDrapeauxAffichage & ox::kDisplayRedrawBlocked)) return;
  if (hPage && bAffiche && !(pclEtatOnglet && (pclEtatOnglet->nDrapeauxChamp & ox::kControlFlagSuspended))) {
    // The page and every window on it paint at once.
    RedrawWindow(hPage, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_FRAME);
    EtatAffichage().nDemandeRepeint = 0;
    UpdateWindow(hPage);
  }
  AfficheOuMasqueDescendants(bAffiche);
  if (!alive.Continue()) return;
  for (IEcouteurVolet* pclEcouteur : std::vector<IEcouteurVolet*>(m_ecouteurs)) {
    pclEcouteur->AffichageVolet(*this);
    if (!alive.Continue()) return;
  }
  // The controls beside the page are no children of its window: they follow it in one batch. On hide every one
  // goes, shown or not; on show only those whose own flag says so.
  std::vector<CChamp*> exterieurs;
  GetEnfantsExterieurs(exterieurs);
  if (exterieurs.empty()) return;
  constexpr UINT kMontre = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_SHOWWINDOW;
  constexpr UINT kCache = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_HIDEWINDOW;
  HDWP hLot = BeginDeferWindowPos(int(exterieurs.size()) + 1);
  for (CChamp* pclChamp : exterieurs) {
    const HWND hWnd = pclChamp->hGetHwnd();
    if (!hWnd || !hLot || (bAffiche && !pclChamp->bVisibleHorsRangee())) continue;
    hLot = DeferWindowPos(hLot, hWnd, nullptr, 0, 0, 0, 0, bAffiche ? kMontre : kCache);
  }
  if (hLot) EndDeferWindowPos(hLot);
}

void CChampVoletBase::AfficheOuMasqueDescendants(bool bAffiche) {
  ox::ReferenceSnapshot<CChamp> descendants;
  Conteneur().CopieDescendants(descendants);
  const HWND hPage = hGetHwnd();
  // The windows on the page go in one batch; the others (beside the page, in inner containers) one by one.
  HDWP hLot = hPage ? BeginDeferWindowPos(descendants.Count()) : nullptr;
  for (CChamp* pclChamp : descendants) {
    if (!pclChamp->hGetHwnd()) continue;
    // Every control at every depth follows, those of an internal window on the page included. A control shows only
    // when it is visible where it stands: not in a hidden container, nor on an inner tab's page that does not show.
    if (bAffiche && !pclChamp->bEstVisible()) continue;
    pclChamp->SetVisibiliteFenetre(bAffiche ? SW_SHOW : SW_HIDE, hLot ? &hLot : nullptr, hPage);
  }
  if (hLot) EndDeferWindowPos(hLot);
}

void CChampVoletBase::GetEnfantsExterieurs(std::vector<CChamp*>& champs) {
  champs.clear();
  for (int32_t i = 0; i < Conteneur().nGetNbChamps(); ++i)
    if (CChamp* pclChamp = Conteneur().pclGetChamp(i); pclChamp && pclChamp->Hierarchie().bHorsVolet)
      champs.push_back(pclChamp);
}

void CChampVoletBase::RetireEnfantExterieur(CChamp& champ) { champ.Hierarchie().bHorsVolet = false; }

void CChampVoletBase::PrepareRetrait(CChamp& champ, uint32_t nOptions) {
  CChampSupportVolet::PrepareRetrait(champ, nOptions);
  // A move to another pane of the owner keeps the control where that pane places it.
  if (nOptions == ox::kPaneMoveOptions || !m_pclOnglet) return;
  if (champ.Hierarchie().bHorsVolet) {
    RetireEnfantExterieur(champ);
    return;
  }
  POINT origine{};
  GetOrigine(origine);
  RECT rect{};
  champ.GetRectangleDpi(rect);
  const int32_t x = origine.x + rect.left;
  const int32_t y = origine.y + rect.top;
  champ.SetPositionDpi(x, y, 0);
  champ.Geometrie().nX = x;
  champ.Geometrie().nY = y;
  if (nOptions & ox::kOptionKeepWindow) GardeFenetreEnfant(champ);
}

void CChampVoletBase::GardeFenetreEnfant(CChamp& champ) {
  // The control stays in the window but leaves the page: its own window goes from the page's window to the tab's
  // parent window, at the same place on the screen, and shows there as its flag says, current pane or not.
  const HWND hWnd = champ.hGetHwnd();
  const HWND hPage = hGetHwnd();
  const HWND hOnglet = m_pclOnglet ? m_pclOnglet->hGetHwnd() : nullptr;
  const HWND hParent = hOnglet ? GetParent(hOnglet) : nullptr;
  if (!hWnd || !hPage || !hParent || GetParent(hWnd) != hPage) return;
  RECT rect{};
  GetWindowRect(hWnd, &rect);
  MapWindowPoints(HWND_DESKTOP, hParent, reinterpret_cast<POINT*>(&rect), 2);
  SetParent(hWnd, hParent);
  SetWindowPos(hWnd, nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (champ.bVisibleHorsRangee() && !IsWindowVisible(hWnd)) ShowWindow(hWnd, SW_SHOWNA);
}

void CChampVoletBase::GetOrigine(POINT& point) {
  point = POINT{};
  if (!m_pclOnglet) return;
  CChampOngletBase& onglet = *m_pclOnglet;
  const HWND hOnglet = onglet.hGetHwnd();
  const HWND hParent = hOnglet ? GetParent(hOnglet) : nullptr;
  if (hGetHwnd() && hParent) {
    // The page's window in the owner's parent window, less what the containers round the owner add there.
    MapWindowPoints(hGetHwnd(), hParent, &point, 1);
    POINT conteneurs{};
    onglet.GetOrigineConteneurs(conteneurs);
    point.x -= conteneurs.x;
    point.y -= conteneurs.y;
    return;
  }
  RECT page{};
  onglet.GetRectanglePage(page, 0);
  const ox::ControlGeometry& g = onglet.Geometrie();
  point = POINT{page.left + onglet.nDpiDepuis96(g.nX96), page.top + onglet.nDpiDepuis96(g.nY96)};
}

void CChampVoletBase::DeplaceEnfantsPartages(int32_t n) {
  if (!m_pclOnglet || n == m_nIndice || n < 0) return;
  std::vector<CChamp*> partages;
  for (int32_t i = 0; i < Conteneur().nGetNbChamps(); ++i) {
    CChamp* pclChamp = Conteneur().pclGetChamp(i);
    const CVoletsChamp* pclVolets = pclChamp ? pclChamp->pclGetVolets() : nullptr;
    if (pclVolets && pclVolets->pclGetListe() && pclVolets->bContientVolet(n)) partages.push_back(pclChamp);
  }
  for (CChamp* pclChamp : partages) {
    CVoletsChamp* pclVolets = pclChamp->pclGetVolets();
    if (!pclVolets->bContientVolet(m_nIndice)) pclVolets->AjouteIndiceVolet(m_nIndice);
    pclVolets->DeplaceVersVolet(*pclChamp, n);
  }
}

// ---- State

void CChampVoletBase::RehausseRestriction(int32_t nNiveau) {
  if (nNiveau > m_nNiveauRestriction) m_nNiveauRestriction = nNiveau;
}

int32_t CChampVoletBase::nEtatRestreint(int32_t nNiveau, int32_t nEtat) {
  switch (nNiveau) {
    case ox::kPaneRestrictionDisplayOnly:
      return nEtat == ox::kStateActive ? ox::kStateNoInput : nEtat;
    case ox::kPaneRestrictionGreyed:
      return nEtat == ox::kStateActive || nEtat == ox::kStateNoInput ? ox::kStateGreyed : nEtat;
    case ox::kPaneRestrictionHidden:
      return ox::kStateHidden;
    default:
      return nEtat;
  }
}

void CChampVoletBase::SetEtatVolet(int32_t nEtat) {
  // State 3 is a greyed kind that a pane never takes.
  if (nEtat == EtatAffichage().nEtat || nEtat == ox::kStateNoInputGreyed) return;
  SetEtat(nEtatRestreint(m_nNiveauRestriction, nEtat));
  RafraichitProprietaire();
}

void CChampVoletBase::RafraichitProprietaire() {
  if (!m_pclOnglet || !m_pclOnglet->hGetHwnd()) return;
  m_pclOnglet->RafraichitVolets();
}

// The controls of the page ask the pane, their container, and the pane answers with its own state as well as the
// owner's. The owner alone cannot answer for them: a pane that the program greys or makes display-only (its state
// 4 or 1, `SetEtatVolet`) must grey or stop the controls of its page while the tab itself stays active, and the
// owner's state knows nothing of its panes' states; that is also why a change of the pane's state has its controls
// refresh theirs.
bool CChampVoletBase::bProprietaireActif() {
  return CChampSupportVolet::bProprietaireActif() && (!m_pclOnglet || m_pclOnglet->bEstActif());
}

bool CChampVoletBase::bProprietaireInactif() {
  return CChampSupportVolet::bProprietaireInactif() || (m_pclOnglet && m_pclOnglet->bEstInactif());
}

bool CChampVoletBase::bProprietaireSansSaisie() {
  return CChampSupportVolet::bProprietaireSansSaisie() || (m_pclOnglet && m_pclOnglet->bEstSansSaisie());
}

// ---- Visibility

void CChampVoletBase::SetVisibiliteVolet(bool bVisible, bool bRecompte) {
  EtatAffichage().bVisible = bVisible && m_nNiveauRestriction != ox::kPaneRestrictionHidden;
  if (!m_pclOnglet) return;
  CChampOngletBase& onglet = *m_pclOnglet;
  const ox::KeepAlive alive(onglet);
  if (!EtatAffichage().bVisible) {
    if (bEstVoletCourant()) {
      const int32_t nAutre = onglet.nChercheVoletVisible(0);
      if (nAutre < 0) {
        Masque();
      } else {
        onglet.SetVoletCourant(nAutre, ox::kPaneReasonProgram);
      }
    }
  } else {
    const int32_t nCourant = onglet.nGetVoletCourant();
    CChampVolet* pclCourant = onglet.pclGetVoletListe(nCourant);
    const bool bCourantCache = nCourant >= 0 && nCourant != m_nIndice && pclCourant && !pclCourant->bVisibleVolet();
    if (nCourant < 0 || bCourantCache) onglet.SetVoletCourant(m_nIndice, ox::kPaneReasonProgram);
    if (!alive.Continue()) return;
    if (bEstVoletCourant() && !bPageMontree() && !bEstFlottant()) AfficheOuMasque(true);
  }
  if (!alive.Continue()) return;
  if (bRecompte) onglet.MajVoletsVisibles();
  RafraichitProprietaire();
}

// ---- Names

void CChampVoletBase::GetNomVolet(CChaine& sNom) {
  sNom.Vide();
  if (!m_pclOnglet) return;
  sNom.Formate(ox::kPaneNameFormat, m_pclOnglet->pszGetNom() ? m_pclOnglet->pszGetNom() : L"", m_nIndice + 1);
}

void CChampVoletBase::GetNomComplet(CChaine& sDestination) {
  sDestination.Vide();
  if (!m_pclOnglet) return;
  CChaine sOnglet;
  m_pclOnglet->GetNomComplet(sOnglet);
  sDestination.Formate(ox::kPaneNameFormat, sOnglet.pszOuVide(), m_nIndice + 1);
}

bool CChampVoletBase::bEstNomVolet(const wchar_t* pszNom) { return ox::bNomsEgaux(pszGetNom(), pszNom); }

CObjet* CChampVoletBase::pclChercheObjet(const wchar_t* pszNom, int32_t nMode) {
  if (!pszNom || !*pszNom) return nullptr;
  if (nMode != ox::kFindChildren && nMode != ox::kFindIndexOnly && bEstNomVolet(pszNom)) return this;
  if (CObjet* pclTrouve = Conteneur().pclChercheObjet(pszNom, nMode)) return pclTrouve;
  if (nMode == ox::kFindOutward && m_pclOnglet) return m_pclOnglet->pclChercheObjet(pszNom, ox::kFindOutward);
  return nullptr;
}

// ---- Geometry

bool CChampVoletBase::bContientPoint(int32_t x, int32_t y) {
  if (!m_pclOnglet) return false;
  RECT page{};
  m_pclOnglet->GetRectanglePage(page, 0);
  // The page in the coordinates of the owner's window.
  POINT origine{0, 0};
  CChamp* pclFenetre = m_pclOnglet->pclGetChampFenetreMere();
  const HWND hFenetre = pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
  if (m_pclOnglet->hGetHwnd() && hFenetre) MapWindowPoints(m_pclOnglet->hGetHwnd(), hFenetre, &origine, 1);
  OffsetRect(&page, origine.x, origine.y);
  return PtInRect(&page, POINT{x, y}) != FALSE;
}
