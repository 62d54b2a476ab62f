#include "draw/services/deferred_updates.h"

#include "core/graphics/blending.h"

namespace {
constexpr UINT kRedrawFlags = RDW_INVALIDATE | RDW_FRAME;
constexpr UINT kFrameChangedFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
constexpr UINT kMoveFlags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;

bool bFenetreAcceptee(HWND fenetre) { return fenetre && fenetre != GetDesktopWindow(); }
}  // namespace

void CListeMajDifferee::Ajoute(int32_t action, HWND fenetre, const RECT& rect) {
  if (rect.left >= rect.right || rect.top >= rect.bottom || !bFenetreAcceptee(fenetre)) return;
  Entree entree{};
  entree.nAction = action;
  entree.hFenetre = fenetre;
  entree.rect = rect;
  m_entrees.Ajoute(entree);
}

void CListeMajDifferee::AjouteAction4(int32_t /*inutilise*/, HWND fenetre) {
  if (!bFenetreAcceptee(fenetre)) return;
  Entree entree{};
  entree.nAction = ox::kDeferFrameChanged;
  entree.hFenetre = fenetre;
  m_entrees.Ajoute(entree);
}

void RedessineDescendants(HWND fenetre, const RECT& rect) {
  POINT origine{0, 0};
  ClientToScreen(fenetre, &origine);
  for (HWND enfant = GetWindow(fenetre, GW_CHILD); enfant; enfant = GetWindow(enfant, GW_HWNDNEXT)) {
    POINT origineEnfant{0, 0};
    ClientToScreen(enfant, &origineEnfant);
    RECT local = rect;
    OffsetRect(&local, origine.x - origineEnfant.x, origine.y - origineEnfant.y);
    RedessineDescendants(enfant, local);
    RedrawWindow(enfant, &local, nullptr, kRedrawFlags);
  }
}

void CListeMajDifferee::Execute() const {
  for (const Entree& e : m_entrees) {
    // TODO(windows): mark the update (0x200) of the control attached to the window once window objects
    // answer their control.
    switch (e.nAction) {
      case ox::kDeferInvalidate:
        InvalidateRect(e.hFenetre, &e.rect, FALSE);
        break;
      case ox::kDeferRedrawWithFrame:
        RedrawWindow(e.hFenetre, &e.rect, nullptr, kRedrawFlags);
        break;
      case ox::kDeferFrameChanged:
        SetWindowPos(e.hFenetre, nullptr, 0, 0, 0, 0, kFrameChangedFlags);
        break;
      case ox::kDeferInvalidateWithChildren:
        InvalidateRect(e.hFenetre, &e.rect, FALSE);
        RedessineDescendants(e.hFenetre, e.rect);
        break;
      case ox::kDeferRedrawOutside:
        RedessineHorsRectangle(e.hFenetre, e.rect);
        break;
      case ox::kDeferMove:
        SetWindowPos(e.hFenetre, nullptr, e.rect.left, e.rect.top, e.rect.right - e.rect.left,
                     e.rect.bottom - e.rect.top, kMoveFlags);
        break;
      default:  // kDeferNothing and unknown actions
        break;
    }
  }
}
