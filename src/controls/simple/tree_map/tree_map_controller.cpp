/*
 * Turns mouse input on a tree map into selection and tooltips, and builds the map's image when its
 * drawing was put off. Presses and moves both find their item through the same hit test, which
 * asks the control, and act only while the control is active and accepts input. The current
 * tooltip text is kept here, so the control hears of it only when it changes. The deferred message
 * has the view build its image, then forces a paint that can copy it.
 */
#include "controls/simple/tree_map/tree_map_controller.h"

#include <wchar.h>

#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/simple/tree_map/tree_map.h"
#include "controls/simple/tree_map/tree_map_view.h"

CControleurTreeMap::CControleurTreeMap(CChampTreeMap* pclTreeMap) : CControleurStandard(pclTreeMap) {}

// The cast holds because the constructor accepts only a CChampTreeMap; callers test m_pclChamp
// first.
CChampTreeMap& CControleurTreeMap::TreeMap() const { return *static_cast<CChampTreeMap*>(m_pclChamp); }

const CControleur::Carte& CControleurTreeMap::CarteMessages() const {
  // Built on the first call and chained to the base class's map, so the inherited messages stay
  // handled.
  static const Carte carte(CControleurStandard::CarteMessages(),
                           {Entree(ox::kMessageTreeMapDeferred, &CControleurTreeMap::OnDessinDiffere)});
  return carte;
}

bool CControleurTreeMap::bElementEnPoint(int32_t x, int32_t y, int32_t& nIndice) {
  // nIndice is written in all cases, -1 standing for no item or no control.
  nIndice = m_pclChamp ? TreeMap().nElementEn(x, y) : -1;
  return nIndice >= 0;
}

ox::Handled CControleurTreeMap::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  if (!m_pclChamp) return ox::Handled::No;
  CChampTreeMap& treeMap = TreeMap();
  if (!treeMap.CChamp::bEstActif() || !treeMap.bSaisieAutorisee()) return ox::Handled::No;
  // Giving the focus can run code that destroys the control, so alive must be asked before treeMap
  // is touched again.
  const ox::KeepAlive alive(treeMap);
  if (treeMap.Focus().bFocusAuClic && !treeMap.bAFocus()) {
    treeMap.DonneFocus(ox::kFocusReasonClick, nullptr);
    if (!alive.Continue()) return ox::Handled::Yes;
  }
  int32_t nIndice = -1;
  if (bElementEnPoint(evenement.x, evenement.y, nIndice)) treeMap.Selectionne(nIndice, true);
  // A press between items is still taken, and leaves the selection as it was.
  return ox::Handled::Yes;
}

ox::Handled CControleurTreeMap::OnSourisDeplacee(ox::MouseEvent& evenement) {
  if (!m_pclChamp) return ox::Handled::No;
  CChampTreeMap& treeMap = TreeMap();
  if (treeMap.CChamp::bEstActif() && treeMap.bSaisieAutorisee()) {
    const wchar_t* pszTexte = nullptr;
    int32_t nIndice = -1;
    if (treeMap.pclGetVue() && bElementEnPoint(evenement.x, evenement.y, nIndice)) {
      const CItemTreeMap* pclItem = treeMap.pclGetItem(nIndice);
      if (pclItem && !pclItem->sBulle.bVide()) pszTexte = pclItem->sBulle.psz();
    }
    // An item without a tooltip of its own, or no item at all, falls back to the control's
    // tooltip.
    if (!pszTexte) pszTexte = treeMap.pszGetBulle();
    // Compared by content, with null counting as empty, so moving within one item does not show
    // the same tooltip again.
    if (wcscmp(pszTexte ? pszTexte : L"", m_sBulle.pszOuVide()) != 0) {
      m_sBulle.Affecte(pszTexte ? pszTexte : L"");
      treeMap.SetBulleCourante(m_sBulle.psz());
      treeMap.MontreTexteBulle(m_sBulle.psz());
    }
  }
  SurvolDebut();
  return ox::Handled::No;
}

LRESULT CControleurTreeMap::OnDessinDiffere(WPARAM, LPARAM) {
  if (!m_pclChamp) return 1;
  CVueChampTreeMap_Win32* pclVue = TreeMap().pclGetVueTreeMap();
  // False means that an image already existed, and then no repaint is forced.
  if (pclVue && pclVue->bPrepareImageDifferee()) {
    if (const HWND hWnd = TreeMap().hGetHwnd()) {
      InvalidateRect(hWnd, nullptr, FALSE);
      UpdateWindow(hWnd);
    }
  }
  return 1;
}
