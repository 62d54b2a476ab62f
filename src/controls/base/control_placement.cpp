// Moving and sizing a control's native window as the application asks, with the repaints that the move needs,
// and the small placement questions around it: its containers' origins, its window's place, its host.
#include <algorithm>

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_description.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_transparency.h"
#include "controls/base/control_type.h"
#include "controls/base/move_batch.h"
#include "controls/base/standard_control.h"
#include "controls/base/window_display_services.h"
#include "draw/services/deferred_updates.h"

namespace {
// Windows parked left of this x are out of sight.
constexpr LONG kParkedLeft = -2000;
constexpr uint32_t kOwnerRedraw = 0x400;
constexpr UINT kResizeFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
// Keys of the numeric block count as the digits.
constexpr uint32_t kNumpadFirst = 0x60;
constexpr uint32_t kNumpadLast = 0x69;
constexpr uint32_t kDigitFirst = 0x30;
constexpr uint32_t kShortcutMask = 0x08FFFFFF;
constexpr uint32_t kIgnoreBit30Option = 0x1000;
constexpr uint32_t kIgnoreBit28Option = 0x2000;
constexpr uint32_t kShortcutBit30 = 0x40000000;
constexpr uint32_t kShortcutBit28 = 0x10000000;

bool bEstHoteFenetreInterne(CConteneurChamps* pclConteneur) {
  CChamp* pclProprietaire = pclConteneur ? pclConteneur->pclGetChampProprietaire() : nullptr;
  if (!pclProprietaire) return false;
  const int32_t nType = pclProprietaire->nGetTypeChamp();
  return nType == static_cast<int32_t>(ox::ControlType::InternalWindow) ||
         nType == static_cast<int32_t>(ox::ControlType::InternalWindowLocked);
}

uint32_t nToucheNormalisee(uint32_t nTouche, uint32_t nOptions) {
  const uint32_t nCode = nTouche & 0xFFFF;
  if (nCode >= kNumpadFirst && nCode <= kNumpadLast)
    nTouche = (nTouche & ~0xFFFFu) | (nCode - kNumpadFirst + kDigitFirst);
  if (nOptions & kIgnoreBit30Option) nTouche &= ~kShortcutBit30;
  if (nOptions & kIgnoreBit28Option) nTouche &= ~kShortcutBit28;
  return nTouche;
}
}  // namespace

bool CChamp::bDansHoteFenetreInterne() { return bEstHoteFenetreInterne(m_hierarchie.pclConteneur); }

void* CChamp::pclGetCellule() {
  // No control of this library is placed by a layout cell: tables, looper rows and pane hosts place their
  // controls themselves.
  return nullptr;
}

void CChamp::CadreModifie(int32_t /*dx*/, int32_t /*dy*/) {
  // The common layer keeps no area object to tell; classes with one replace this.
}

void CChamp::GetOrigineConteneurs(POINT& point) {
  // A pane's control outside the page stands where the tab's own children stand.
  if (CChamp* pclOnglet = nullptr; m_hierarchie.bHorsVolet && bDansVoletOnglet(pclOnglet)) {
    pclOnglet->GetOrigineConteneurs(point);
    return;
  }
  for (CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur; pclConteneur;
       pclConteneur = pclConteneur->Proprietaire().pclGetConteneurParent()) {
    // The window's own container adds nothing: positions are in its client area already.
    CChamp* pclProprietaire = pclConteneur->pclGetChampProprietaire();
    if (!pclProprietaire || pclProprietaire == m_hierarchie.pclFenetreMere) break;
    pclConteneur->Proprietaire().AjouteOrigineClient(point);
  }
}

void CChamp::GetDecalageConteneurs(POINT& decalage) {
  decalage = POINT{};
  GetOrigineConteneurs(decalage);
}

void CChamp::PointVersConteneur(POINT& point) {
  POINT decalage{};
  GetDecalageConteneurs(decalage);
  point.x -= decalage.x;
  point.y -= decalage.y;
}

void CChamp::RectVersConteneur(RECT& rc) {
  POINT decalage{};
  GetDecalageConteneurs(decalage);
  OffsetRect(&rc, -decalage.x, -decalage.y);
}

void CChamp::AjouteOrigineParent(int32_t& x, int32_t& y) {
  POINT origine{};
  GetOrigineClient(origine);
  x = origine.x;
  y = origine.y;
}

bool CChamp::bConteneurTransparent() {
  for (CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur; pclConteneur;
       pclConteneur = pclConteneur->Proprietaire().pclGetConteneurParent()) {
    CChamp* pclControle = pclConteneur->Proprietaire().pclGetChampConteneur();
    if (pclControle && pclControle != this && pclControle->m_peinture.bTransparent) return true;
  }
  return false;
}

bool CChamp::bFenetreVisible() {
  HWND hWnd = hGetHwnd();
  return hWnd && IsWindowVisible(hWnd);
}

void CChamp::GetPositionFenetre(POINT& point) {
  point = POINT{};
  HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  RECT rc{};
  GetWindowRect(hWnd, &rc);
  point = POINT{bEstDroiteAGauche() ? rc.right : rc.left, rc.top};
  if (HWND hParent = GetParent(hWnd)) ScreenToClient(hParent, &point);
}

void CChamp::SetPosition(int32_t x, int32_t y) {
  ox::ControlGeometry& g = m_geometrie;
  HWND hWnd = hGetHwnd();
  if (!hWnd || bDansHoteFenetreInterne()) {
    g.nX = x;
    g.nY = y;
    if (m_hierarchie.pclFenetreMere && !m_hierarchie.pclProprietaire && bFenetreMarquee()) AppliqueOrdreEmpilement();
    return;
  }
  // A control parked out of sight in a caret-and-selection element only records its position; its owner
  // redraws.
  if (m_hierarchie.pclConteneur && m_hierarchie.pclConteneur->Proprietaire().pclGetElementPositionSelection()) {
    RECT fenetre{};
    GetWindowRect(hWnd, &fenetre);
    if (fenetre.left < kParkedLeft) {
      g.nX = x;
      g.nY = y;
      if (CChamp* pclProprietaire = m_hierarchie.pclProprietaire; pclProprietaire && !bEstSuspendu())
        pclProprietaire->InvalideFenetre(nullptr, kOwnerRedraw);
      return;
    }
  }
  POINT actuelle{};
  GetPositionFenetre(actuelle);
  POINT cible{x, y};
  GetOrigineConteneurs(cible);
  if (actuelle.x == cible.x && actuelle.y == cible.y) {
    g.nX = x;
    g.nY = y;
    return;
  }
  // In a batch of moves the window reaches its place, and the redraws that the move asks for run, when the batch
  // closes.
  CLotDeplacements* pclLot = CLotDeplacements::pclPour(hWnd);
  CListeMajDifferee liste;
  NotifieDeplacement(x - g.nX, y - g.nY, pclLot ? &pclLot->MisesAJour() : &liste, 0);
  // TODO(windows): a pending selection of the parent window is held during the move.
  g.nX = x;
  g.nY = y;
  constexpr UINT kDrapeauxDeplacement = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW;
  if (pclLot)
    pclLot->Deplacements().Ajoute(hWnd, RECT{cible.x, cible.y, cible.x, cible.y}, kDrapeauxDeplacement);
  else
    SetWindowPos(hWnd, nullptr, cible.x, cible.y, 0, 0, kDrapeauxDeplacement);
  // Only this control's place in the stacking and its own overlaps change.
  if (!m_hierarchie.pclProprietaire) RecalculeChevauchementsPropres();
  if (ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere()) pclServices->ChampPlaceChange(*this);
  liste.Execute();
  if (ox::Anchoring* pclAncrage = pclGetAncrage(); pclAncrage && pclAncrage->pclObservateur)
    pclAncrage->pclObservateur->ChampDeplace(*this);
}

void CChamp::SetParentVolet(int32_t x, int32_t y) {
  // The position is kept relative to the containers; `SetPosition` carries it into the window's coordinates.
  SetPosition(x, y);
  // TODO(usermodif): in a marked window, a control anchored to a tab pane whose secondary pane is not its parent
  // yet moves its native window into that pane's window; the pane refreshes its children, the control's origin
  // is recomputed and its size set again at its resolution.
}

void CChamp::SignaleTailleAuConteneur(SIZE ancienne) {
  CChampStandard* pclSupport = pclGetSupport();
  CChamp* pclChamp = pclSupport ? static_cast<CChamp*>(pclSupport) : this;
  if (CConteneurChamps* pclConteneur = pclChamp->pclGetConteneur())
    pclConteneur->ChampRedimensionne(*pclChamp, ancienne, SIZE{m_geometrie.nLargeur, m_geometrie.nHauteur});
}

void CChamp::SetTaille(int32_t nLargeur, int32_t nHauteur) {
  const SIZE ancienne{m_geometrie.nLargeur, m_geometrie.nHauteur};
  PlaceTaille(nLargeur, nHauteur);
  SignaleTailleAuConteneur(ancienne);
}

void CChamp::PlaceTaille(int32_t nLargeur, int32_t nHauteur) {
  ox::ControlGeometry& g = m_geometrie;
  const int32_t nAncienneLargeur = g.nLargeur;
  const int32_t nAncienneHauteur = g.nHauteur;
  g.nLargeur = std::max(nLargeur, 0);
  g.nHauteur = std::max(nHauteur, 0);
  if (bDansHoteFenetreInterne()) {
    RecalculeTailleClient();
    return;
  }
  HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  RECT actuel{};
  GetWindowRect(hWnd, &actuel);
  if (actuel.right - actuel.left == g.nLargeur && actuel.bottom - actuel.top == g.nHauteur) return;
  UINT nDrapeaux = kResizeFlags;
  // A control, or a parent window, whose redraw is held back is sized without being redrawn.
  CChamp* pclFenetre = m_hierarchie.pclFenetreMere;
  const bool bSansRedessin = bEstSuspendu() || (pclFenetre && pclFenetre != this && pclFenetre->bEstSuspendu());
  const bool bRetrecit = g.nLargeur < nAncienneLargeur || g.nHauteur < nAncienneHauteur;
  if (bSansRedessin) {
    nDrapeaux |= SWP_NOREDRAW;
    if (bRetrecit) InvalideFenetre(nullptr, ox::kInvalidateFromResize);
  }
  {
    const uint8_t nAvant = g.nDrapeauxPlacement;
    g.nDrapeauxPlacement |= ox::kMovingItself;
    SetWindowPos(hWnd, nullptr, 0, 0, g.nLargeur, g.nHauteur, nDrapeaux);
    g.nDrapeauxPlacement = (g.nDrapeauxPlacement & ~ox::kMovingItself) | (nAvant & ox::kMovingItself);
  }
  if (!m_hierarchie.pclProprietaire) RecalculeChevauchementsPropres();
  if (ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere()) pclServices->ChampPlaceChange(*this);
  if (bSansRedessin) InvalideFenetre(nullptr, ox::kInvalidateFromResize);
  if (ox::Anchoring* pclAncrage = pclGetAncrage(); pclAncrage && pclAncrage->pclObservateur)
    pclAncrage->pclObservateur->ChampRedimensionne(*this);
}

uint32_t CChamp::nGetRaccourci() {
  CChampStandard* pclStandard = pclGetSupport();
  return static_cast<uint32_t>(pclStandard ? pclStandard->Description().nRaccourci : ox::kNoShortcut);
}

void CChamp::Redimensionne(int32_t nLargeur, int32_t nHauteur, uint32_t /*nOptions*/) { SetTaille(nLargeur, nHauteur); }

void CChamp::SetTailleDecalee(int32_t nLargeur, int32_t nHauteur) { Redimensionne(nLargeur, nHauteur, 0); }

void CChamp::RecalculeChevauchementsPropres() {
  AppliqueOrdreEmpilement(ox::kStackingKeepOverlaps);
  if (m_hierarchie.pclConteneur) m_hierarchie.pclConteneur->MetAJourChevauchements(this);
}

bool CChamp::bSansRaccourci() { return (nGetRaccourci() & kShortcutMask) == static_cast<uint32_t>(ox::kNoShortcut); }

bool CChamp::bRevendiqueTouche(int32_t nTouche, intptr_t) {
  return !bSansRaccourci() && bRaccourciCorrespond(static_cast<uint32_t>(nTouche), 0);
}

bool CChamp::bRaccourciCorrespond(uint32_t nTouche, uint32_t nOptions) {
  return nToucheNormalisee(nTouche, nOptions) == nToucheNormalisee(nGetRaccourci(), nOptions);
}
