#include "draw/drag_drop/drag_source.h"
#include "core/system/clock.h"
#include "draw/drag_drop/com_answers.h"
#include "draw/drag_drop/drag_control.h"
#include "functions/drag_drop/drag_drop_data.h"

namespace {

bool bBoutonSouris(UINT nMessage) {
  switch (nMessage) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return true;
    default:
      return false;
  }
}

bool bEchap(const MSG& message) {
  return (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) && message.wParam == VK_ESCAPE;
}

// The point of a mouse message, in the client coordinates of the window.
POINT PointClient(const MSG& message, HWND hFenetre) {
  POINT point = {static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))};
  if (message.hwnd && message.hwnd != hFenetre) MapWindowPoints(message.hwnd, hFenetre, &point, 1);
  return point;
}

RECT RectDebut(int32_t x, int32_t y) {
  const int32_t nDistance = ox::ReglagesGlisserDeposer().nDistance;
  return RECT{x - nDistance, y - nDistance, x + nDistance, y + nDistance};
}

// The square around the press point, its edges included.
bool bDansCarre(const RECT& rect, POINT point) {
  return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

uint64_t nMaintenant() { return ox::Horloge().TickCount(); }

}  // namespace

CSourceGlisser::CSourceGlisser(ox::DragDropControl* pclChamp) : m_pclChamp(pclChamp) { InitGlisserDeposer(); }

HRESULT CSourceGlisser::QueryInterface(REFIID iid, void** ppObjet) {
  return ox::nRepondInterface(static_cast<IDropSource*>(this), iid, IID_IDropSource, ppObjet);
}

ULONG CSourceGlisser::AddRef() { return static_cast<ULONG>(++m_nReferences); }

ULONG CSourceGlisser::Release() {
  if (m_nReferences > 0) --m_nReferences;
  return static_cast<ULONG>(m_nReferences);
}

HRESULT CSourceGlisser::QueryContinueDrag(BOOL bEchapEnfonce, DWORD nTouches) {
  return nContinueGlisser(bEchapEnfonce, nTouches);
}

HRESULT CSourceGlisser::GiveFeedback(DWORD nEffet) { return nRetourVisuel(nEffet); }

HRESULT CSourceGlisser::nContinueGlisser(BOOL bEchapEnfonce, DWORD nTouches) {
  if (bEchapEnfonce || (nTouches & m_nBoutonsAnnule)) {
    m_bCommence = false;
    return DRAGDROP_S_CANCEL;
  }
  if (!(nTouches & m_nBoutonsDepose)) return m_bCommence ? DRAGDROP_S_DROP : DRAGDROP_S_CANCEL;
  return S_OK;
}

HRESULT CSourceGlisser::nRetourVisuel(DWORD) { return m_bCommence ? DRAGDROP_S_USEDEFAULTCURSORS : S_OK; }

bool CSourceGlisser::bDebutGlisser(HWND hFenetre, int32_t x, int32_t y) {
  m_bCommence = false;
  m_nBoutonsAnnule = 0;
  m_nBoutonsDepose = 0;
  if (GetKeyState(VK_LBUTTON) < 0) {
    m_nBoutonsDepose = MK_LBUTTON;
    m_nBoutonsAnnule = MK_RBUTTON;
  } else if (GetKeyState(VK_RBUTTON) < 0) {
    m_nBoutonsDepose = MK_RBUTTON;
    m_nBoutonsAnnule = MK_LBUTTON;
  }
  const uint64_t nDebut = nMaintenant();
  const bool bAvaitCapture = GetCapture() == hFenetre;
  SetCapture(hFenetre);
  const uint64_t nDelai = static_cast<uint64_t>(ox::ReglagesGlisserDeposer().nDelai);
  bool bArret = false;
  while (!m_bCommence && !bArret) {
    if (GetCapture() != hFenetre) break;
    MSG message;
    if (PeekMessageW(&message, nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE)) {
      const POINT point = PointClient(message, hFenetre);
      if (!bDansCarre(m_rectDebut, point)) m_bCommence = true;
    } else if (PeekMessageW(&message, nullptr, WM_LBUTTONDOWN, WM_MOUSELAST, PM_NOREMOVE)) {
      // A press or release stays in the queue for the window.
      if (bBoutonSouris(message.message)) bArret = true;
    } else if (PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
      if (bEchap(message)) bArret = true;
    }
    if (!bArret && nMaintenant() - nDebut > nDelai) m_bCommence = true;
    // Between two looks the thread gives its time slice away, with or without a message.
    if (!m_bCommence && !bArret) Sleep(1);
  }
  if (!bAvaitCapture || m_bCommence) {
    if (GetCapture() == hFenetre) ReleaseCapture();
  }
  if (m_bCommence) {
    bool bAccepte = false;
    if (m_pclChamp) {
      switch (m_pclChamp->nModeEtape(m_pclChamp->nGetModeSource(), ox::kEventBeginDrag)) {
        case ox::kDragDropAutomatic:
          bAccepte = m_pclChamp->bDebutGlisserAuto();
          break;
        case ox::kDragDropProgrammed:
          bAccepte = m_pclChamp->bDebutGlisserProgramme(x, y);
          break;
        default:
          break;
      }
    }
    if (!bAccepte) m_bCommence = false;
  }
  return m_bCommence;
}

DWORD CSourceGlisser::nFaitGlisser(IDataObject* pclDonnees, HWND hFenetre, IDropSource* pclSource, DWORD nEffetsPermis,
                                   int32_t x, int32_t y) {
  m_bCommence = false;
  m_rectDebut = RectDebut(x, y);
  if (hFenetre && !bDebutGlisser(hFenetre, x, y)) return ox::kGlisserNonCommence;
  m_nBoutonsDepose |= MK_LBUTTON;
  DWORD nEffet = DROPEFFECT_NONE;
  if (DoDragDrop(pclDonnees, pclSource ? pclSource : this, nEffetsPermis, &nEffet) != DRAGDROP_S_DROP)
    nEffet = DROPEFFECT_NONE;
  if (m_pclChamp && (!hFenetre || IsWindow(hFenetre))) {
    switch (m_pclChamp->nModeEtape(m_pclChamp->nGetModeSource(), ox::kEventEndDrag)) {
      case ox::kDragDropAutomatic:
        m_pclChamp->FinGlisserAuto();
        m_pclChamp->FinGlisserProgramme();
        break;
      case ox::kDragDropProgrammed:
        m_pclChamp->FinGlisserProgramme();
        break;
      default:
        break;
    }
  }
  return nEffet;
}

bool bDetecteGlisser(HWND hFenetre, int32_t x, int32_t y) {
  InitGlisserDeposer();
  const RECT rect = RectDebut(x, y);
  SetCapture(hFenetre);
  const uint64_t nDebut = nMaintenant();
  const uint64_t nDelai = static_cast<uint64_t>(ox::ReglagesGlisserDeposer().nDelai);
  while (GetCapture() == hFenetre) {
    MSG message;
    if (PeekMessageW(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE) ||
        PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
      if (bBoutonSouris(message.message)) {
        PostMessageW(message.hwnd, message.message, message.wParam, message.lParam);
        return false;
      }
      if (bEchap(message)) return false;
      if (message.message == WM_MOUSEMOVE && !bDansCarre(rect, PointClient(message, hFenetre))) return true;
    }
    if (nMaintenant() - nDebut > nDelai) return true;
    Sleep(1);
  }
  return false;
}

DWORD nFiltreEffet(DWORD nPropose, DWORD nPermis) {
  if (nPropose & nPermis && (nPropose & ~nPermis) == 0) return nPropose;
  if (nPropose == DROPEFFECT_COPY) {
    if (nPermis & DROPEFFECT_MOVE) return DROPEFFECT_MOVE;
    if (nPermis & DROPEFFECT_LINK) return DROPEFFECT_LINK;
  } else if (nPropose == DROPEFFECT_MOVE) {
    if (nPermis & DROPEFFECT_COPY) return DROPEFFECT_COPY;
    if (nPermis & DROPEFFECT_LINK) return DROPEFFECT_LINK;
  }
  return DROPEFFECT_NONE;
}
