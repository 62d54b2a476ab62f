#include "controls/base/owner_drawn_repaint.h"

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_transparency.h"

namespace {
// The deepest nesting of containers looked through for a window drawn by its owner.
constexpr int32_t kNiveauxConteneursMaximum = 64;

// The window drawn by its owner that holds the control, or is it, up its containers; null when there is none.
CChamp* pclFenetreDessinee(CChamp& champ) {
  CChamp* pclChamp = &champ;
  for (int32_t nNiveau = 0; pclChamp && !pclChamp->Peinture().bDessineParProprietaire; ++nNiveau) {
    CConteneurChamps* pclConteneur = pclChamp->Hierarchie().pclConteneur;
    CChamp* pclAuDessus = pclConteneur ? pclConteneur->pclGetChampProprietaire() : nullptr;
    pclChamp = pclAuDessus != pclChamp && nNiveau < kNiveauxConteneursMaximum ? pclAuDessus : nullptr;
  }
  return pclChamp;
}
}  // namespace

ox::OwnerDrawnRepaint::OwnerDrawnRepaint(CChamp& champ, UINT nMessage) {
  if (nMessage != WM_PAINT) return;
  CChamp* pclDessinee = pclFenetreDessinee(champ);
  CChamp* pclProprietaire = pclDessinee ? pclDessinee->Hierarchie().pclProprietaire : nullptr;
  const HWND hWnd = champ.hGetHwnd();
  const HWND hDessinee = pclDessinee ? pclDessinee->hGetHwnd() : nullptr;
  const HWND hProprietaire = pclProprietaire ? pclProprietaire->hGetHwnd() : nullptr;
  // A hidden window is not drawn: nothing of it is asked for.
  if (!hWnd || !hDessinee || !hProprietaire || !IsWindowVisible(hDessinee)) return;
  RECT rect{};
  if (!GetUpdateRect(hWnd, &rect, FALSE)) return;
  MapWindowPoints(hWnd, hProprietaire, reinterpret_cast<POINT*>(&rect), 2);
  // The owner draws the window where its native window lies.
  RECT place{};
  GetWindowRect(hDessinee, &place);
  MapWindowPoints(nullptr, hProprietaire, reinterpret_cast<POINT*>(&place), 2);
  if (!IntersectRect(&m_rect, &rect, &place)) return;
  m_hProprietaire = hProprietaire;
}

ox::OwnerDrawnRepaint::~OwnerDrawnRepaint() {
  // The paint may have closed the owner.
  if (m_hProprietaire && IsWindow(m_hProprietaire))
    RedrawWindow(m_hProprietaire, &m_rect, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
}
