#include "draw/services/deferred_updates.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/graphics/blending.h"
#include "core/system/owned_handle.h"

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

namespace {

// The region (in the window's client coordinates) redrawn in every descendant, the deepest first.
void RedessineDescendantsRegion(HWND fenetre, HRGN region) {
  POINT origine{0, 0};
  ClientToScreen(fenetre, &origine);
  const ox::GdiObject<HRGN> local(CreateRectRgn(0, 0, 0, 0));
  const ox::GdiObject<HRGN> dansEnfant(CreateRectRgn(0, 0, 0, 0));
  for (HWND enfant = GetWindow(fenetre, GW_CHILD); enfant; enfant = GetWindow(enfant, GW_HWNDNEXT)) {
    POINT origineEnfant{0, 0};
    ClientToScreen(enfant, &origineEnfant);
    CombineRgn(local.get(), region, nullptr, RGN_COPY);
    OffsetRgn(local.get(), origine.x - origineEnfant.x, origine.y - origineEnfant.y);
    RedessineDescendantsRegion(enfant, local.get());
    // The system keeps of an invalidation only what falls on the window: the rest of the gathered strips is left
    // out here rather than sent.
    RECT fenetreEnfant{};
    GetWindowRect(enfant, &fenetreEnfant);
    OffsetRect(&fenetreEnfant, -origineEnfant.x, -origineEnfant.y);
    SetRectRgn(dansEnfant.get(), fenetreEnfant.left, fenetreEnfant.top, fenetreEnfant.right, fenetreEnfant.bottom);
    if (CombineRgn(dansEnfant.get(), dansEnfant.get(), local.get(), RGN_AND) != NULLREGION)
      RedrawWindow(enfant, nullptr, dansEnfant.get(), kRedrawFlags);
  }
}

// Whether the entries only invalidate: then their order does not matter, as nothing moves in between.
bool bInvalidationsSeules(const CTableau<CListeMajDifferee::Entree>& entrees) {
  for (const CListeMajDifferee::Entree& e : entrees)
    if (e.nAction == ox::kDeferFrameChanged || e.nAction == ox::kDeferMove) return false;
  return true;
}

}  // namespace

void CListeMajDifferee::Execute() const {
  // A layout pass that moves every control of a window asks, for each, that the strip it uncovered be redrawn in
  // all the window's children: one walk of the children per strip is quadratic in the controls. When nothing in the
  // list moves a window, the strips of one window are gathered into one region and its children walked once; the
  // windows end with the same invalid regions.
  const bool bRegroupe = bInvalidationsSeules(m_entrees);
  std::vector<std::pair<HWND, ox::GdiObject<HRGN>>> bandes;
  for (const Entree& e : m_entrees) {
    if (bRegroupe && e.nAction == ox::kDeferInvalidateWithChildren) {
      InvalidateRect(e.hFenetre, &e.rect, FALSE);
      auto bande = std::find_if(bandes.begin(), bandes.end(), [&](const auto& b) { return b.first == e.hFenetre; });
      if (bande == bandes.end()) {
        bandes.emplace_back(e.hFenetre, ox::GdiObject<HRGN>(CreateRectRgn(0, 0, 0, 0)));
        bande = bandes.end() - 1;
      }
      const ox::GdiObject<HRGN> rect(CreateRectRgnIndirect(&e.rect));
      CombineRgn(bande->second.get(), bande->second.get(), rect.get(), RGN_OR);
      continue;
    }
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
  for (const auto& [fenetre, region] : bandes) RedessineDescendantsRegion(fenetre, region.get());
}
