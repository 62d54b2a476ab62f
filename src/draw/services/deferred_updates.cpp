#include "draw/services/deferred_updates.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "controls/base/control.h"
#include "controls/base/native_window.h"
#include "controls/base/paint_options.h"
#include "core/graphics/blending.h"
#include "core/system/owned_handle.h"

namespace {
constexpr UINT kRedrawFlags = RDW_INVALIDATE | RDW_FRAME;
constexpr UINT kFrameChangedFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
constexpr UINT kMoveFlags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;

bool bFenetreAcceptee(HWND fenetre) { return fenetre && fenetre != GetDesktopWindow(); }

bool bMiroir(HWND fenetre) { return (GetWindowLongW(fenetre, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0; }

// Whether the action moves a window or recomputes its frame: what the entries before it asked must have run
// first, since their rectangles are taken where the windows stood.
bool bDeplace(int32_t action) { return action == ox::kDeferFrameChanged || action == ox::kDeferMove; }

// Marks the control attached to the window, when there is one, as updated by a deferred update list. Only a window
// of this thread is asked: asking another thread's would wait on that thread, and its control is not ours to touch.
void MarqueControle(HWND fenetre) {
  if (GetWindowThreadProcessId(fenetre, nullptr) != GetCurrentThreadId()) return;
  CFenetreWin* pclObjet = CFenetreWin::pclGetObjetFenetre(fenetre);
  if (auto* pclChamp = dynamic_cast<CChamp*>(pclObjet)) pclChamp->NoteMiseAJour(ox::kUpdateByDeferredList);
}

// The region (in the window's client coordinates) redrawn in every descendant, the deepest first: what one walk
// of the children with each of its rectangles in turn would have invalidated.
void RedessineDescendantsRegion(HWND fenetre, HRGN region) {
  POINT origine{0, 0};
  ClientToScreen(fenetre, &origine);
  const ox::GdiObject<HRGN> surEnfant(CreateRectRgn(0, 0, 0, 0));
  for (HWND enfant = GetWindow(fenetre, GW_CHILD); enfant; enfant = GetWindow(enfant, GW_HWNDNEXT)) {
    POINT origineEnfant{0, 0};
    ClientToScreen(enfant, &origineEnfant);
    const int dx = origine.x - origineEnfant.x;
    const int dy = origine.y - origineEnfant.y;
    // A child that has children of its own, or is mirrored, is given the whole region, as each rectangle would
    // have been: its descendants may stand outside it, and the system keeps what falls on each of them.
    if (GetWindow(enfant, GW_CHILD) || bMiroir(enfant)) {
      const ox::GdiObject<HRGN> local(CreateRectRgn(0, 0, 0, 0));
      CombineRgn(local.get(), region, nullptr, RGN_COPY);
      OffsetRgn(local.get(), dx, dy);
      RedessineDescendantsRegion(enfant, local.get());
      RedrawWindow(enfant, nullptr, local.get(), kRedrawFlags);
      continue;
    }
    // Any other child keeps only what falls on its window rectangle (its frame included): that part alone is sent,
    // which spares the system a copy of the whole region for each child.
    RECT rect{};
    GetWindowRect(enfant, &rect);
    OffsetRect(&rect, -origine.x, -origine.y);
    SetRectRgn(surEnfant.get(), rect.left, rect.top, rect.right, rect.bottom);
    if (CombineRgn(surEnfant.get(), surEnfant.get(), region, RGN_AND) == NULLREGION) continue;
    OffsetRgn(surEnfant.get(), dx, dy);
    RedrawWindow(enfant, nullptr, surEnfant.get(), kRedrawFlags);
  }
}

// The rectangles that action-5 entries ask to redraw in a window and its descendants, gathered per window. Between
// two moves the entries only add to update regions, so their order does not matter: each window is invalidated
// once with its rectangles together, and its children walked once, rather than once for every rectangle, which is
// quadratic in the controls when a layout pass moves all of them.
class CBandesRegroupees {
 public:
  void Ajoute(HWND fenetre, const RECT& rect) {
    auto bande = std::find_if(m_bandes.begin(), m_bandes.end(), [&](const auto& b) { return b.first == fenetre; });
    if (bande == m_bandes.end()) {
      m_bandes.emplace_back(fenetre, ox::GdiObject<HRGN>(CreateRectRgn(0, 0, 0, 0)));
      bande = m_bandes.end() - 1;
    }
    SetRectRgn(m_rect.get(), rect.left, rect.top, rect.right, rect.bottom);
    CombineRgn(bande->second.get(), bande->second.get(), m_rect.get(), RGN_OR);
  }

  void Execute() {
    for (const auto& [fenetre, region] : m_bandes) {
      InvalidateRgn(fenetre, region.get(), FALSE);
      RedessineDescendantsRegion(fenetre, region.get());
    }
    m_bandes.clear();
  }

 private:
  std::vector<std::pair<HWND, ox::GdiObject<HRGN>>> m_bandes;
  ox::GdiObject<HRGN> m_rect{CreateRectRgn(0, 0, 0, 0)};
};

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
  CBandesRegroupees bandes;
  for (const Entree& e : m_entrees) {
    MarqueControle(e.hFenetre);
    // The rectangles gathered so far are redrawn before anything moves.
    if (bDeplace(e.nAction)) bandes.Execute();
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
        bandes.Ajoute(e.hFenetre, e.rect);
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
  bandes.Execute();
}
