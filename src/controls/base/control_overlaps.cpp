// The overlaps of a control with its siblings, and its invalidation: invalidating a control also invalidates the
// transparent controls that show it through.
#include <algorithm>
#include <vector>

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_transparency.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_display_services.h"
#include "core/system/owned_handle.h"

namespace {
// RedrawWindow flags of a whole control with its frame.
constexpr UINT kRedessinCadre = RDW_INVALIDATE | RDW_FRAME;
constexpr UINT kValideCadre = RDW_VALIDATE | RDW_FRAME;

bool bContient(const std::vector<ox::Reference<CChamp>>& liste, const CChamp* pclChamp) {
  return std::any_of(liste.begin(), liste.end(), [&](const auto& entree) { return entree.Get() == pclChamp; });
}

// The flags that redraw a rectangle of a control's window. A rectangle that stays within the client area leaves the
// frame alone: asked with the frame, some systems repaint the whole non-client area (a list's own scroll bar
// included) for a row's rectangle.
UINT nDrapeauxRedessin(HWND hWnd, const RECT& rect) {
  RECT client{};
  if (GetClientRect(hWnd, &client) && rect.left >= client.left && rect.top >= client.top &&
      rect.right <= client.right && rect.bottom <= client.bottom)
    return RDW_INVALIDATE;
  return kRedessinCadre;
}

}  // namespace

// Overlap lists.

void CChamp::AppliqueOrdreEmpilement(uint32_t nOptions) {
  // The host of internal windows stacks its controls itself.
  if (bDansHoteFenetreInterne()) return;
  CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur;
  // The control leaves the lists of the others; until its container pairs it again, its own lists still say
  // which controls covered it, so that those repaint.
  OublieChevauchements();
  if (pclConteneur) pclConteneur->EmpileFenetre(this);
  if (bAFenetreSysteme() && (nOptions & ox::kStackingRepaint)) {
    Invalide(nullptr, 0);
    const std::vector<ox::Reference<CChamp>> tabDessus = m_peinture.tabDessus;
    for (const auto& dessus : tabDessus) dessus->Invalide(nullptr, 0);
  }
  // Only this control's own pairs are found again, never the whole container's.
  if (!(nOptions & ox::kStackingKeepOverlaps) && pclConteneur && m_hierarchie.pclFenetreMere)
    pclConteneur->MetAJourChevauchements(this);
}

bool CChamp::bEstAuDessus(CChamp* pclAutre) {
  if (!pclAutre) return false;
  // Plane numbers count within the control's container: a looper draws its rows from its templates and stacks none.
  return nGetOrdreEmpilement() > pclAutre->nGetOrdreEmpilement();
}

void CChamp::AjouteChevauchement(CChamp* pclAutre) {
  if (!pclAutre || pclAutre == this || nGetOrdreEmpilement() == pclAutre->nGetOrdreEmpilement()) return;
  if (bEstAuDessus(pclAutre)) {
    // Recorded from the lower control's side.
    pclAutre->AjouteChevauchement(this);
    return;
  }
  // The other control is above: it enters this control's above-list at its place by plane number, and this
  // control enters its below-list.
  if (!bContient(m_peinture.tabDessus, pclAutre)) {
    const int32_t nPlan = pclAutre->nGetOrdreEmpilement();
    auto position = std::find_if(m_peinture.tabDessus.begin(), m_peinture.tabDessus.end(),
                                 [&](const auto& entree) { return entree->nGetOrdreEmpilement() > nPlan; });
    m_peinture.tabDessus.insert(position, ox::Reference<CChamp>(pclAutre));
  }
  if (!bContient(pclAutre->m_peinture.tabDessous, this)) pclAutre->m_peinture.tabDessous.emplace_back(this);
}

bool CChamp::RetireChevauchement(CChamp* pclAutre, bool bDessus) {
  auto& liste = bDessus ? m_peinture.tabDessus : m_peinture.tabDessous;
  auto position =
      std::find_if(liste.begin(), liste.end(), [&](const auto& entree) { return entree.Get() == pclAutre; });
  if (position == liste.end()) return false;
  // The entry goes before its reference: releasing it may run destructors that look at the list.
  ox::Reference<CChamp> reference = std::move(*position);
  liste.erase(position);
  return true;
}

void CChamp::OublieChevauchements() {
  // Copies: removing this control from the others may release the last reference to one of them.
  const std::vector<ox::Reference<CChamp>> tabDessous = m_peinture.tabDessous;
  const std::vector<ox::Reference<CChamp>> tabDessus = m_peinture.tabDessus;
  for (const auto& dessous : tabDessous) dessous->RetireChevauchement(this, true);
  for (const auto& dessus : tabDessus) dessus->RetireChevauchement(this, false);
}

void CChamp::VideChevauchements() {
  const std::vector<ox::Reference<CChamp>> tabDessous = m_peinture.tabDessous;
  const std::vector<ox::Reference<CChamp>> tabDessus = m_peinture.tabDessus;
  for (const auto& dessous : tabDessous)
    if (dessous->m_hierarchie.pclConteneur != m_hierarchie.pclConteneur) dessous->RetireChevauchement(this, true);
  for (const auto& dessus : tabDessus)
    if (dessus->m_hierarchie.pclConteneur != m_hierarchie.pclConteneur) dessus->RetireChevauchement(this, false);
}

void CChamp::VideListesChevauchement() {
  std::vector<ox::Reference<CChamp>> tabDessous = std::move(m_peinture.tabDessous);
  std::vector<ox::Reference<CChamp>> tabDessus = std::move(m_peinture.tabDessus);
  m_peinture.tabDessous.clear();
  m_peinture.tabDessus.clear();
}

bool CChamp::bChevauchementGere(CChamp* pclChamp) { return bContient(m_peinture.tabDessus, pclChamp); }

bool CChamp::bRecouvertParVoile() {
  return std::any_of(m_peinture.tabDessous.begin(), m_peinture.tabDessous.end(),
                     [](const auto& entree) { return entree->nGetModeVoile() != ox::kVeilNone; });
}

void CChamp::TrieChampsRecouverts(std::vector<CChamp*>& tabChamps) {
  // By plane number, and in the list's order for equal planes.
  std::vector<std::pair<int32_t, size_t>> tabCles;
  tabCles.reserve(m_peinture.tabDessous.size());
  for (size_t i = 0; i < m_peinture.tabDessous.size(); ++i)
    tabCles.emplace_back(m_peinture.tabDessous[i]->nGetOrdreEmpilement(), i);
  std::sort(tabCles.begin(), tabCles.end());
  tabChamps.clear();
  for (const auto& cle : tabCles) tabChamps.push_back(m_peinture.tabDessous[cle.second].Get());
}

// Invalidation.

void CChamp::InvalideRect(const RECT* pRect, bool bEfface) {
  if (bAFenetreSysteme()) InvalidateRect(hGetHwnd(), pRect, bEfface);
}

void CChamp::InvalideRectFenetre(const RECT* pRect, uint32_t nDrapeaux) {
  if (bAFenetreSysteme()) InvalidateRect(hGetHwnd(), pRect, (nDrapeaux & 1) != 0);
}

void CChamp::InvalideTout(uint32_t nDrapeaux) {
  if (!bAFenetreSysteme()) return;
  RedrawWindow(hGetHwnd(), &ox::kWholeWindow, nullptr, kRedessinCadre);
  NoteMiseAJour(nDrapeaux);
}

void CChamp::InvalideTout(int32_t, uint32_t nDrapeaux) {
  // A container also invalidates its children; the common layer has none.
  if (m_peinture.nVerrouInvalidation != 0) return;
  InvalideTout(nDrapeaux);
}

void CChamp::ValideTout() {
  if (bAFenetreSysteme()) RedrawWindow(hGetHwnd(), &ox::kWholeWindow, nullptr, kValideCadre);
}

void CChamp::InvalideFenetre(const RECT* pRect, uint32_t nDrapeaux) {
  if (!bAFenetreSysteme() || bEstSuspendu() || bDansHoteFenetreInterne() || bAbandonne()) return;
  NoteMiseAJour(nDrapeaux);
  // TODO(usermodif): a pending end-user edit layer refreshes its marks over the control.
  CFenetreWin::Invalide(pRect, nDrapeaux);
  InvalideVoisinsTransparents(pRect, nDrapeaux);
  if ((nDrapeaux & ox::kInvalidateBufferedWindow) && !(nDrapeaux & ox::kInvalidateBufferedNoEffect))
    m_peinture.nOptionsPeinture |= ox::kPaintBufferOnce;
}

void CChamp::Invalide(const RECT* pRect, uint32_t nDrapeaux) {
  if (!bAFenetreSysteme() || bEstSuspendu() || bAbandonne()) return;
  NoteMiseAJour(nDrapeaux);
  if (nDrapeaux & ox::kInvalidateBuffered) m_peinture.nOptionsPeinture |= ox::kPaintBufferOnce;
  RECT rect{};
  if (pRect) {
    rect = *pRect;
  } else {
    GetRectPeinture(1, rect);
  }
  RedrawWindow(hGetHwnd(), &rect, nullptr, nDrapeauxRedessin(hGetHwnd(), rect));
  if (!(nDrapeaux & ox::kInvalidateNoNeighbours)) InvalideVoisinsTransparents(pRect, nDrapeaux);
}

void CChamp::InvalideVoisinsTransparents(const RECT* pRect, uint32_t nDrapeaux) {
  if (!bAFenetreSysteme()) return;
  const HWND hWnd = hGetHwnd();
  if (!(GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD)) return;
  // The rectangle in this control's client coordinates, and in its parent's.
  RECT rect{};
  if (pRect) {
    rect = *pRect;
  } else {
    GetRectPeinture(1, rect);
  }
  CChamp* pclParent = pclGetChampParent();
  if (pclParent && pclParent != this && pclParent->bAFenetreSysteme() && pclParent->bTransparentRecursif()) {
    RECT dansParent = rect;
    MapWindowPoints(hWnd, pclParent->hGetHwnd(), reinterpret_cast<POINT*>(&dansParent), 2);
    pclParent->InvalideFenetre(&dansParent, nDrapeaux);
  }
  // A control in a pane without an owner control has no pane host beyond the pane's own window, which the parent
  // invalidation above already reached.
  // Every control that shows this one through repaints the part over it. (Whether this control itself is
  // transparent does not matter: what it shows changed.)
  if (!bEstVisible()) return;
  RECT ecran = rect;
  MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&ecran), 2);
  const std::vector<ox::Reference<CChamp>> tabDessus = m_peinture.tabDessus;
  for (const auto& dessus : tabDessus) {
    CChamp* pclDessus = dessus.Get();
    if (!pclDessus->bAFenetreSysteme() || !pclDessus->bEstVisible()) continue;
    if (!pclDessus->bFondParDefaut() && !pclDessus->bFondTransparent() && !pclDessus->bTranslucide() &&
        !pclDessus->bTransparenceParticuliere())
      continue;
    RECT autre{};
    RECT commun{};
    GetWindowRect(pclDessus->hGetHwnd(), &autre);
    if (!IntersectRect(&commun, &autre, &ecran)) continue;
    MapWindowPoints(nullptr, pclDessus->hGetHwnd(), reinterpret_cast<POINT*>(&commun), 2);
    pclDessus->RedessineRect(commun, nDrapeaux);
  }
}

void CChamp::RedessineRect(const RECT& rect, uint32_t nDrapeaux) {
  if (!bAFenetreSysteme()) return;
  const HWND hWnd = hGetHwnd();
  if (bFondParDefaut() || bFondTransparent() || bTransparenceParticuliere()) {
    RedrawWindow(hWnd, &rect, nullptr, kRedessinCadre);
  } else {
    // Only what lies outside the control's own opaque client area.
    const ox::GdiObject<HRGN> region(CreateRectRgnIndirect(&rect));
    const ox::GdiObject<HRGN> client(CreateRectRgn(0, 0, m_geometrie.nLargeurClient, m_geometrie.nHauteurClient));
    if (CombineRgn(region.get(), region.get(), client.get(), RGN_DIFF) != NULLREGION)
      RedrawWindow(hWnd, nullptr, region.get(), kRedessinCadre);
  }
  NoteMiseAJour(nDrapeaux);
  if ((nDrapeaux & ox::kInvalidateBufferedWindow) && !(nDrapeaux & ox::kInvalidateBufferedNoEffect))
    m_peinture.nOptionsPeinture |= ox::kPaintBufferOnce;
}
