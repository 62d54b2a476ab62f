// The ActiveX host: the container and the component that the host program's OLE services module makes in a
// control's window.
#include "controls/hosted/activex/activex_host.h"

#include <ole2.h>

#include <utility>

#include <ox220obj/ole_module.h>

#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "draw/context/drawing_context.h"
#include "windows/window/window.h"
#include "windows/window/window_opening.h"

namespace {
// The window style of a component's window.
constexpr DWORD kStyleComposant = WS_CHILD | WS_VISIBLE;
}  // namespace

CHoteActiveX::~CHoteActiveX() { DetruitControle(); }

bool CHoteActiveX::bCaptureFenetreEnCours() const {
  CFenetre* pclFenetre = m_pclChamp ? m_pclChamp->pclGetFenetreMere() : nullptr;
  return pclFenetre && pclFenetre->Ouverture().bCaptureImage;
}

bool CHoteActiveX::bFenetreCreee() {
  if (!bCaptureFenetreEnCours() && m_pclChamp) Initialise(m_pclChamp->hGetHwnd());
  return true;
}

void CHoteActiveX::Initialise(HWND hWnd) {
  if (!m_pclChamp || m_pclConteneur || !gpclContexteApplication) return;
  auto* pclModule = static_cast<IModuleOLE*>(gpclContexteApplication->pclGetModuleOLE());
  if (!pclModule) return;
  CFenetre* pclFenetre = m_pclChamp->pclGetFenetreMere();
  const wchar_t* pszFenetre = pclFenetre ? pclFenetre->pszGetNom() : L"";
  m_pclConteneur = pclModule->pclCreeConteneur(hWnd, pszFenetre ? pszFenetre : L"", m_pclChamp->pszGetNom(), 0);
  if (!m_pclConteneur) return;
  // TODO(hosted): other controls than the browser's (HTML, video, edit) ask their container to stay passive when
  // the window asks it, and take their ProgID from their stored value.
  bCreeControle();
  if (m_hEtat) m_hEtat = GlobalFree(m_hEtat);
}

bool CHoteActiveX::bCreeControle() {
  DecrocheFenetreComposant();
  if (IComposantOLE* pclAncien = std::exchange(m_pclComposant, nullptr)) pclAncien->Libere();
  const wchar_t* pszIdentifiant = pszGetIdentifiant();
  if (m_pclConteneur && pszIdentifiant && *pszIdentifiant) {
    RECT rect{};
    GetRectangle(rect);
    m_pclComposant =
        m_pclConteneur->pclCreeComposant(&m_hWndComposant, pszIdentifiant, 0, kStyleComposant, 0, &rect, m_hEtat);
  }
  if (m_pclComposant) AccrocheFenetreComposant();
  return m_pclComposant != nullptr;
}

namespace {
// The window property that leads a subclassed component window back to its host.
constexpr wchar_t kProprieteHote[] = L"OxHoteActiveX";
// The component's own procedure, kept on a window that another subclassed after the host once the host let go:
// the host's procedure stays in that chain and passes everything on to it.
constexpr wchar_t kProprieteProcedure[] = L"OxProcComposant";
}  // namespace

void CHoteActiveX::AccrocheFenetreComposant() {
  if (!m_hWndComposant || m_pfnProcComposant || !IsWindow(m_hWndComposant)) return;
  m_hWndAccroche = m_hWndComposant;
  SetPropW(m_hWndAccroche, kProprieteHote, this);
  // A window that the host let go of while subclassed after it still has the host's procedure in its chain.
  if (HANDLE hGarde = RemovePropW(m_hWndAccroche, kProprieteProcedure)) {
    m_pfnProcComposant = reinterpret_cast<WNDPROC>(hGarde);
    return;
  }
  m_pfnProcComposant = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(m_hWndAccroche, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CHoteActiveX::ProcFiltre)));
}

void CHoteActiveX::DecrocheFenetreComposant() {
  const WNDPROC pfnAvant = std::exchange(m_pfnProcComposant, nullptr);
  const HWND hWnd = std::exchange(m_hWndAccroche, nullptr);
  if (!pfnAvant || !hWnd || !IsWindow(hWnd)) return;
  // Whoever subclassed the window after the host keeps it; the host's procedure then passes everything on.
  if (GetWindowLongPtrW(hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&CHoteActiveX::ProcFiltre))
    SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnAvant));
  else
    SetPropW(hWnd, kProprieteProcedure, reinterpret_cast<HANDLE>(pfnAvant));
  RemovePropW(hWnd, kProprieteHote);
}

LRESULT CHoteActiveX::nProcComposant(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
  if (m_pfnProcComposant) return CallWindowProcW(m_pfnProcComposant, hWnd, nMessage, wParam, lParam);
  return DefWindowProcW(hWnd, nMessage, wParam, lParam);
}

LRESULT CALLBACK CHoteActiveX::ProcFiltre(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
  auto* pclHote = static_cast<CHoteActiveX*>(GetPropW(hWnd, kProprieteHote));
  if (!pclHote) {
    // Let go by its host, the window still reaches the component's procedure through here.
    const auto pfnComposant = reinterpret_cast<WNDPROC>(GetPropW(hWnd, kProprieteProcedure));
    if (nMessage == WM_NCDESTROY) RemovePropW(hWnd, kProprieteProcedure);
    return pfnComposant ? CallWindowProcW(pfnComposant, hWnd, nMessage, wParam, lParam)
                        : DefWindowProcW(hWnd, nMessage, wParam, lParam);
  }
  if (nMessage == WM_NCDESTROY) {
    const WNDPROC pfnAvant = pclHote->m_pfnProcComposant;
    pclHote->DecrocheFenetreComposant();
    return pfnAvant ? CallWindowProcW(pfnAvant, hWnd, nMessage, wParam, lParam)
                    : DefWindowProcW(hWnd, nMessage, wParam, lParam);
  }
  LRESULT lResultat = 0;
  bool bPris = false;
  // No exception leaves a window procedure: a filter that failed lets the component have the message.
  try {
    bPris = pclHote->bFiltreMessage(hWnd, nMessage, wParam, lParam, lResultat);
  } catch (...) {
    bPris = false;
  }
  return bPris ? lResultat : pclHote->nProcComposant(hWnd, nMessage, wParam, lParam);
}

void CHoteActiveX::DetruitControle() {
  DecrocheFenetreComposant();
  if (IComposantOLE* pclComposant = std::exchange(m_pclComposant, nullptr)) pclComposant->Libere();
  m_hWndComposant = nullptr;
  if (m_hEtat) m_hEtat = GlobalFree(m_hEtat);
  if (IConteneurOLE* pclConteneur = std::exchange(m_pclConteneur, nullptr)) pclConteneur->Libere();
}

IAccesComposant* CHoteActiveX::pclGetAccesComposant() {
  if (!m_pclComposant || bCaptureFenetreEnCours()) return nullptr;
  return m_pclComposant->pclGetAcces();
}

bool CHoteActiveX::bPreTraduitMessage(MSG* pMessage) {
  if (m_bDansPreTraduction) return false;
  m_bDansPreTraduction = true;
  bool bPris = false;
  if (IAccesComposant* pclAcces = pclGetAccesComposant()) {
    IUnknown* pComposant = pclAcces->pclGetInterface();
    IOleInPlaceActiveObject* pActif = nullptr;
    if (pComposant &&
        SUCCEEDED(pComposant->QueryInterface(IID_IOleInPlaceActiveObject, reinterpret_cast<void**>(&pActif)))) {
      bPris = pActif->TranslateAccelerator(pMessage) == S_OK;
      pActif->Release();
    }
    pclAcces->Libere();
  }
  m_bDansPreTraduction = false;
  return bPris;
}

void CHoteActiveX::GetRectangle(RECT& rect) const { GetRectClient(rect); }

void CHoteActiveX::GetRectangleInterne(RECT& rect) const {
  rect = RECT{};
  if (m_pclChamp) m_pclChamp->GetRectContenu(0, rect);
}

void CHoteActiveX::OnTailleClient(const RECT& /*rect*/, SIZE /*taille*/, bool /*bCreation*/) {
  if (!m_pclComposant) return;
  RECT rect{};
  GetRectangleInterne(rect);
  m_pclComposant->SetPosition(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

void CHoteActiveX::Dessine(CContexteDessin& contexte) {
  if (!m_pclChamp || !m_pclComposant) return;
  // TODO(hosted): the ActiveX control draws its component only under the library's drawing switch, in its special
  // state or in a disabled window.
  RECT rect{};
  GetRectangle(rect);
  contexte.DecaleRect(rect);
  const int nEtat = SaveDC(contexte.hDC);
  m_pclComposant->Dessine(contexte.hDC, &rect);
  RestoreDC(contexte.hDC, nEtat);
}
