// The controls that the program or other modules put on a tab pane once its windows may exist.
#include "controls/container/tab_pane.h"

#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/keep_alive.h"
#include "controls/container/tab_base.h"
#include "core/errors/error.h"

// ---- Controls added at run time

bool CChampVolet::bAccueilleChamp(CChamp* pclChamp) {
  if (!pclChamp || pclChamp == this || pclChamp->pclGetConteneur()) return false;
  // The control was placed in the window's coordinates; the page's controls are in the page's. The position at
  // 96 dpi, from which its window is made, follows.
  POINT origine{};
  GetDecalageOrigine(origine);
  ox::ControlGeometry& g = pclChamp->Geometrie();
  const int32_t x = g.nX - origine.x;
  const int32_t y = g.nY - origine.y;
  pclChamp->SetPositionDpi(x, y, 0);
  g.nX = x;
  g.nY = y;
  const ox::KeepAlive alive(*this);
  Conteneur().AjouteChamp(pclChamp, ox::kOptionWindowAdd);
  // Beside the page it stands in the tab's coordinates, taken straight from the window's.
  CChampOngletBase* pclOnglet = pclGetOngletBase();
  if (pclOnglet && pclOnglet->hGetHwnd() && bHorsVolet(*pclChamp)) {
    const int32_t xOnglet = x + origine.x - pclOnglet->nGetBordureX();
    const int32_t yOnglet = y + origine.y - pclOnglet->nGetBordureY();
    pclChamp->Hierarchie().bHorsVolet = true;
    pclChamp->SetPositionDpi(xOnglet, yOnglet, 0);
    g.nX = xOnglet;
    g.nY = yOnglet;
  }
  if (alive.HasNativeWindow()) RecreeFenetreEnfant(*pclChamp);
  return true;
}

void CChampVolet::RecreeFenetreEnfant(CChamp& champ) {
  if (!hGetHwnd()) return;
  champ.DetruitFenetre();
  // A control whose window cannot be made stays on the pane without one, as at the pane's creation.
  try {
    bCreeFenetreEnfant(champ, nullptr);
  } catch (const CXError&) {
  }
}
