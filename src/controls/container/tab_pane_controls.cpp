// The controls that the program or other modules put on a tab pane once its windows may exist.
#include "controls/container/tab_pane.h"

#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/keep_alive.h"
#include "controls/container/tab_base.h"
#include "core/errors/error.h"
#include "core/objects/counted_reference.h"

// ---- Controls added at run time

bool CChampVolet::bAccueilleChamp(CChamp* pclChamp) {
  if (!pclChamp || pclChamp == this || pclChamp->pclGetConteneur()) return false;
  // The control was placed in the window's coordinates; the page's controls are in the page's. The position at
  // 96 dpi, from which its window is made, follows.
  ox::ControlGeometry& g = pclChamp->Geometrie();
  const POINT dansFenetre{g.nX, g.nY};
  POINT origine{};
  GetDecalageOrigine(origine);
  pclChamp->SetPositionDpi(dansFenetre.x - origine.x, dansFenetre.y - origine.y, 0);
  g.nX = dansFenetre.x - origine.x;
  g.nY = dansFenetre.y - origine.y;
  const ox::KeepAlive alive(*this);
  const ox::Reference<CChamp> garde(pclChamp);
  Conteneur().AjouteChamp(pclChamp, ox::kOptionWindowAdd);
  PlaceDepuisFenetre(*pclChamp, dansFenetre);
  if (!alive.HasNativeWindow() || bRecreeFenetreEnfant(*pclChamp)) return true;
  // Its window cannot be made: the control goes back as it came, off the pane and where it was placed in the window,
  // and the caller hears of it.
  if (!alive.Continue()) return false;
  if (Conteneur().bContient(pclChamp)) Conteneur().RetireChamp(pclChamp, ox::kPaneMoveOptions);
  pclChamp->Hierarchie().bHorsVolet = false;
  pclChamp->SetPositionDpi(dansFenetre.x, dansFenetre.y, 0);
  g.nX = dansFenetre.x;
  g.nY = dansFenetre.y;
  return false;
}

void CChampVolet::PlaceDepuisFenetre(CChamp& champ, POINT dansFenetre) {
  ox::ControlGeometry& g = champ.Geometrie();
  POINT origine{};
  GetDecalageOrigine(origine);
  champ.Hierarchie().bHorsVolet = false;
  champ.SetPositionDpi(dansFenetre.x - origine.x, dansFenetre.y - origine.y, 0);
  g.nX = dansFenetre.x - origine.x;
  g.nY = dansFenetre.y - origine.y;
  // Beside the page it stands in the tab's coordinates, taken straight from the window's.
  CChampOngletBase* pclOnglet = pclGetOngletBase();
  const HWND hOnglet = pclOnglet ? pclOnglet->hGetHwnd() : nullptr;
  if (!hOnglet || !GetParent(hOnglet) || !bHorsVolet(champ)) return;
  const int32_t xOnglet = dansFenetre.x - pclOnglet->nGetBordureX();
  const int32_t yOnglet = dansFenetre.y - pclOnglet->nGetBordureY();
  champ.Hierarchie().bHorsVolet = true;
  champ.SetPositionDpi(xOnglet, yOnglet, 0);
  g.nX = xOnglet;
  g.nY = yOnglet;
  RebaseAncrageExterieur(champ);
}

HWND CChampVolet::hPlaceNouvelEnfant(CChamp& champ, const POINT* pDansFenetre) {
  if (!hGetHwnd()) return nullptr;
  if (!pDansFenetre) return hPlaceEnfant(champ, true);
  PlaceDepuisFenetre(champ, *pDansFenetre);
  CChampOngletBase* pclOnglet = pclGetOngletBase();
  return champ.Hierarchie().bHorsVolet ? GetParent(pclOnglet->hGetHwnd()) : hGetHwnd();
}

HWND CChampVolet::hPlaceEnfant(CChamp& champ, bool bNouveau) {
  CChampOngletBase* pclOnglet = pclGetOngletBase();
  const HWND hOnglet = pclOnglet ? pclOnglet->hGetHwnd() : nullptr;
  const HWND hParentOnglet = hOnglet ? GetParent(hOnglet) : nullptr;
  POINT origine{};
  GetOrigine(origine);
  const bool bAvant = champ.Hierarchie().bHorsVolet;
  // Without the tab's parent window nothing can lie beside the page.
  const bool bApres = hParentOnglet && bHorsVolet(champ);
  RECT rect{};
  champ.GetRectangleDpi(rect);
  POINT position{rect.left, rect.top};
  if (!bAvant && bApres) position = POINT{origine.x + rect.left, origine.y + rect.top};
  if (bAvant && !bApres) position = POINT{rect.left - origine.x, rect.top - origine.y};
  ox::ControlGeometry& g = champ.Geometrie();
  if (bAvant != bApres) {
    champ.SetPositionDpi(position.x, position.y, 0);
    g.nX = position.x;
    g.nY = position.y;
  }
  champ.Hierarchie().bHorsVolet = bApres;
  if (!bApres) return hGetHwnd();
  if (bNouveau || !bAvant) {
    g.nX = position.x;
    g.nY = position.y;
    g.nLargeur = rect.right - rect.left;
    g.nHauteur = rect.bottom - rect.top;
    RebaseAncrageExterieur(champ);
  }
  return hParentOnglet;
}

void CChampVolet::GetCroissancePage(int32_t& dx, int32_t& dy) const {
  // Before the tab's first layout the controls beside the page start from its first real size.
  dx = dy = 0;
  if (IsRectEmpty(&m_rectReferenceExterieurs)) return;
  dx = (m_rectPage.right - m_rectPage.left) - m_rectReferenceExterieurs.right;
  dy = (m_rectPage.bottom - m_rectPage.top) - m_rectReferenceExterieurs.bottom;
}

bool CChampVolet::bGetVariationEnfant(CChamp& champ, int32_t& dx, int32_t& dy) {
  if (!champ.Hierarchie().bHorsVolet) return false;
  GetCroissancePage(dx, dy);
  return true;
}

void CChampVolet::RebaseAncrageExterieur(CChamp& champ) {
  int32_t dx = 0, dy = 0;
  GetCroissancePage(dx, dy);
  champ.RebaseReferenceAncrage(dx, dy);
}

bool CChampVolet::bRecreeFenetreEnfant(CChamp& champ) {
  if (!hGetHwnd()) return false;
  champ.DetruitFenetre();
  try {
    return bCreeFenetreEnfant(champ, nullptr);
  } catch (const CXError&) {
    return false;
  }
}
