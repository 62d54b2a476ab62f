#include "draw/drag_drop/drag_source.h"

#include <utility>

#include <ox220obj/drag_feedback.h>

#include "core/system/clock.h"
#include "draw/drag_drop/com_answers.h"
#include "draw/drag_drop/drag_control.h"
#include "functions/drag_drop/drag_drop_data.h"
#include "windows/drag_feedback/drag_feedback_window.h"

namespace {

// The mouse messages that the detection loops look at: up to the extra buttons, without the horizontal wheel,
// which stays in the queue for the window.
constexpr UINT kDernierMessageSouris = WM_XBUTTONDBLCLK;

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

// The ghost of a drag: a translucent layered window that lets the mouse through to the windows under it.
constexpr int32_t kOptionsFantome = ox::kGhostLayeredTranslucent | ox::kGhostMouseTransparent;
constexpr int32_t kOpaciteFantome = 60;

}  // namespace

namespace ox {
// The ghost's drawing object: the control's picture. Owned by the drag source; the ghost's references only count.
class DessinImageGlisser : public IDessinateurFantome {
 public:
  explicit DessinImageGlisser(DragDropControl& champ) : m_champ(champ) {}
  virtual ~DessinImageGlisser() = default;
  void OXTHISCALL Dessine(HDC hdc, const RECT* pRect, void*, int32_t) override {
    if (hdc && pRect) m_champ.DessineImageGlisser(hdc, *pRect);
  }
  int32_t OXTHISCALL AjouteReference() override { return ++m_nReferences; }
  int32_t OXTHISCALL nLibereReference() override { return --m_nReferences; }

 private:
  DragDropControl& m_champ;
  int32_t m_nReferences = 1;
};
}  // namespace ox

CSourceGlisser::CSourceGlisser(ox::DragDropControl* pclChamp) : m_pclChamp(pclChamp) { InitGlisserDeposer(); }

CSourceGlisser::~CSourceGlisser() { CacheFantome(); }

void CSourceGlisser::MontreFantome() {
  CacheFantome();
  RECT rect = {};
  if (!m_pclChamp || !m_pclChamp->bRectImageGlisser(rect) || IsRectEmpty(&rect)) return;
  m_rcImage = rect;
  m_pclDessin = std::make_unique<ox::DessinImageGlisser>(*m_pclChamp);
  m_pclFantome = new CFenetreFantome;
  m_pclFantome->SetOptions(kOptionsFantome);
  m_pclFantome->SetOpacite(kOpaciteFantome);
  m_pclFantome->SetDessinateur(m_pclDessin.get());
  SuitCurseur();
}

void CSourceGlisser::SuitCurseur() {
  if (!m_pclFantome) return;
  // The point of the mouse message that the drag loop is handling: the ghost keeps pace with the messages, not
  // with a cursor that queued input may have moved further already.
  const DWORD nPosition = GetMessagePos();
  const POINT curseur = {static_cast<short>(LOWORD(nPosition)), static_cast<short>(HIWORD(nPosition))};
  RECT rect = m_rcImage;
  OffsetRect(&rect, curseur.x - m_curseurDebut.x, curseur.y - m_curseurDebut.y);
  m_pclFantome->Affiche(&rect, nullptr);
}

void CSourceGlisser::CacheFantome() {
  if (CFenetreFantome* pclFantome = std::exchange(m_pclFantome, nullptr)) {
    pclFantome->Efface();
    pclFantome->nLibereReference();
  }
  m_pclDessin.reset();
}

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
  // Asked at every turn of the drag loop: the ghost keeps up with the mouse.
  SuitCurseur();
  if (bEchapEnfonce || (nTouches & m_nBoutonsAnnule)) {
    m_bCommence = false;
    return DRAGDROP_S_CANCEL;
  }
  if (!(nTouches & m_nBoutonsDepose)) return m_bCommence ? DRAGDROP_S_DROP : DRAGDROP_S_CANCEL;
  return S_OK;
}

HRESULT CSourceGlisser::nRetourVisuel(DWORD) {
  SuitCurseur();
  return m_bCommence ? DRAGDROP_S_USEDEFAULTCURSORS : S_OK;
}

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
    } else if (PeekMessageW(&message, nullptr, WM_LBUTTONDOWN, kDernierMessageSouris, PM_NOREMOVE)) {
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
  // The ghost moves from the press point.
  m_curseurDebut = POINT{x, y};
  if (hFenetre) {
    ClientToScreen(hFenetre, &m_curseurDebut);
  } else {
    GetCursorPos(&m_curseurDebut);
  }
  MontreFantome();
  DWORD nEffet = DROPEFFECT_NONE;
  if (DoDragDrop(pclDonnees, pclSource ? pclSource : this, nEffetsPermis, &nEffet) != DRAGDROP_S_DROP)
    nEffet = DROPEFFECT_NONE;
  CacheFantome();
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
    if (PeekMessageW(&message, nullptr, WM_MOUSEFIRST, kDernierMessageSouris, PM_REMOVE) ||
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
