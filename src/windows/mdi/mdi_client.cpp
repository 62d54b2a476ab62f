#include "windows/mdi/mdi_client.h"

#include <utility>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_hierarchy.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/window_elements.h"
#include "draw/frames/frame_style.h"
#include "draw/frames/nine_zone_image.h"
#include "windows/menu/menu.h"
#include "windows/window/window.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_size.h"

namespace {

// The client's own style: a visible child that clips its children; the parent's scroll bars and its
// right-to-left layout.
constexpr DWORD kStyleClient = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
constexpr DWORD kStyleAscenseurs = WS_HSCROLL | WS_VSCROLL;
constexpr DWORD kStyleEtenduMiroir = WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT | WS_EX_RTLREADING;
// WM_NCPAINT's parameter that asks the system to paint the whole non-client area.
constexpr WPARAM kRegionEntiere = 1;
// The workspace colour of a window style that carries none.
// The display mode of a picture drawn at its own size from the top-left corner.
constexpr int32_t kModeImageNaturel = 1;

// Tells a picture the size it is drawn at, for the pictures that redraw themselves at every size.
void DonneTaille(IImagePeintre* pclImage, const RECT& rc) {
  if (ICompagnonImage* pclCompagnon = pclImage ? pclImage->pclGetCompagnon() : nullptr)
    pclCompagnon->SetDestination(&rc);
}

}  // namespace

CFenetreMDI::CFenetreMDI(CFenetre* pclFenetre) : m_pclFenetre(pclFenetre) {
  Hierarchie().pclFenetreMere = pclFenetre;
  if (auto* pclStyle = pclFenetre ? dynamic_cast<CElementStyleFondFenetre*>(pclFenetre->pclGetStyle()) : nullptr)
    m_paramImage.Copie(pclStyle->image2);
}

CFenetreMDI::~CFenetreMDI() {
  LibereImageFond();
  DetruitFenetre();
}

void CFenetreMDI::LibereImageFond() {
  if (IImagePeintre* pclImage = std::exchange(m_pclImageFond, nullptr)) pclImage->nLibere();
}

void CFenetreMDI::ChargeImageFond(const wchar_t* pszNom) {
  LibereImageFond();
  // The parent's settings may have changed since the client was made (a template, a new display mode).
  if (auto* pclStyle = m_pclFenetre ? dynamic_cast<CElementStyleFondFenetre*>(m_pclFenetre->pclGetStyle()) : nullptr)
    m_paramImage.Copie(pclStyle->image2);
  if (!pszNom || !*pszNom) return;
  SIZE taille{};
  ChargeImageAvecTaille(pszNom, 0, 0, m_pclImageFond, taille);
  if (m_pclImageFond && hGetHwnd()) {
    RECT rc{};
    GetClientRect(hGetHwnd(), &rc);
    DonneTaille(m_pclImageFond, rc);
  }
}

bool CFenetreMDI::bCreeClient(const RECT& rc) {
  const HWND hParent = m_pclFenetre ? m_pclFenetre->hGetHwnd() : nullptr;
  if (!hParent) return false;
  bCreeEx(nullptr, kStyleClient, hParent, nullptr, ghModuleBibliotheque, rc);
  return bAFenetreSysteme();
}

// ---- The native window

void CFenetreMDI::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  nStyle = kStyleClient;
  if (m_pclFenetre && m_pclFenetre->Taille().bAscenseurs) nStyle |= kStyleAscenseurs;
  nStyleEtendu = 0;
  if (m_pclFenetre && m_pclFenetre->bDroiteAGauche()) nStyleEtendu |= kStyleEtenduMiroir;
}

void* CFenetreMDI::pGetParamCreation() {
  // The window menu lists the children: the sub-menu of the parent's window-list option, when it has one.
  m_creationClient.hWindowMenu = nullptr;
  m_creationClient.idFirstChild = ox::kFirstMdiChildIdentifier;
  const uint16_t nIdListe = m_pclFenetre ? m_pclFenetre->Mdi().nIdOptionListeFenetres : 0;
  CMenu* pclMenu = m_pclFenetre ? m_pclFenetre->Menus().pclMenuPrincipal : nullptr;
  if (nIdListe && pclMenu) {
    for (int32_t i = 0; i < pclMenu->nGetNbOptions(); ++i) {
      COptionMenu* pclOption = pclMenu->pclGetOption(i);
      COptionMenu* pclTrouve = pclOption ? pclOption->pclChercheId(nIdListe) : nullptr;
      CMenu* pclSousMenu = pclTrouve ? pclTrouve->pclGetMenu() : nullptr;
      if (!pclSousMenu) continue;
      m_creationClient.hWindowMenu = pclSousMenu->hGetMenuNatif();
      break;
    }
  }
  return &m_creationClient;
}

LRESULT CFenetreMDI::ProcDefaut(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
  if (WNDPROC pfnPrecedente = pfnGetProcedurePrecedente())
    return CallWindowProcW(pfnPrecedente, hWnd, nMessage, wParam, lParam);
  return DefFrameProcW(hWnd, hWnd, nMessage, wParam, lParam);
}

const CFenetreWin::Carte& CFenetreMDI::CarteMessages() const {
  static const Carte carte(CChamp::CarteMessages(), {
                                                        Entree(WM_PAINT, &CFenetreMDI::OnPaint),
                                                        Entree(WM_NCCALCSIZE, &CFenetreMDI::OnNcCalcSize),
                                                        Entree(WM_NCPAINT, &CFenetreMDI::OnNcPaint),
                                                        Entree(WM_HSCROLL, &CFenetreMDI::OnScroll),
                                                        Entree(WM_VSCROLL, &CFenetreMDI::OnScroll),
                                                        Entree(WM_MDIACTIVATE, &CFenetreMDI::OnMdiActivate),
                                                    });
  return carte;
}

// ---- Painting

LRESULT CFenetreMDI::OnPaint(WPARAM wParam, LPARAM lParam) {
  // The parent's controls that lie over the client are drawn first, so that they stay above the background.
  if (m_pclFenetre) m_pclFenetre->RedessineChampsSousClientMDI();
  return nTraitePeinture(wParam, lParam);
}

void CFenetreMDI::Peint(CContexteDessin& contexte, bool /*bPrepare*/, HRGN /*hRegion*/) { PeintClient(contexte.hDC); }

uint32_t CFenetreMDI::nGetCouleurFond() {
  auto* pclStyle = m_pclFenetre ? dynamic_cast<CElementStyleFondFenetre*>(m_pclFenetre->pclGetStyle()) : nullptr;
  const uint32_t nCouleur = pclStyle ? pclStyle->nCouleurEspaceTravail : ox::kCouleurEspaceTravail;
  return bCouleurParDefaut(nCouleur) ? ox::kCouleurEspaceTravail : nCouleur;
}

void CFenetreMDI::PeintClient(HDC hdc) {
  const HWND hWnd = hGetHwnd();
  if (!hdc || !hWnd) return;
  RECT rc{};
  GetClientRect(hWnd, &rc);
  CContexteDessin contexte(hdc, POINT{0, 0}, 0);
  if (m_pclImageFond && m_pclFenetre && m_pclFenetre->Cadre().bImageCadre) {
    CImageCadre& image = m_pclFenetre->Cadre().imageCadre;
    image.SetSource(m_pclImageFond);
    image.Dessine(contexte, rc.right, rc.bottom, nGetCouleurFond(), 0, 0);
  } else {
    RemplitFond(hdc, rc, nGetCouleurFond());
    IPeintre* pclPeintre = m_pclImageFond ? contexte.pclGetPeintre() : nullptr;
    if (pclPeintre) {
      const RectPeintre cible{0, 0, rc.right, rc.bottom};
      pclPeintre->DessineImage(m_pclImageFond, &m_paramImage, &cible);
    }
  }
  // The parent window's background text shows in its MDI area, under the children.
  if (m_pclFenetre) m_pclFenetre->DessineTexteFond(hdc, rc);
}

CCadre* CFenetreMDI::pclCadreParent() {
  auto* pclStyle = m_pclFenetre ? dynamic_cast<CElementStyleFondFenetre*>(m_pclFenetre->pclGetStyle()) : nullptr;
  return pclStyle ? &pclStyle->fond : nullptr;
}

LRESULT CFenetreMDI::OnNcPaint(WPARAM, LPARAM) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return 0;
  const ox::WindowDc hdc = ox::WindowDc::Whole(hWnd);
  if (!hdc) return 0;
  PeintNonClientMDI(hdc.get());
  return 0;
}

void CFenetreMDI::PeintNonClientMDI(HDC hdc) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || !hdc) return;
  RECT fenetre{};
  GetWindowRect(hWnd, &fenetre);
  OffsetRect(&fenetre, -fenetre.left, -fenetre.top);
  if (m_pclFenetre && m_pclFenetre->Taille().bAscenseurs) {
    ProcDefaut(hWnd, WM_NCPAINT, kRegionEntiere, 0);
    // The corner between the two bars, when the system shows both: right of the client rectangle and below it, as
    // wide as the vertical bar and as high as the horizontal one.
    const LONG nStyle = GetWindowLongW(hWnd, GWL_STYLE);
    if ((nStyle & WS_HSCROLL) && (nStyle & WS_VSCROLL)) {
      RECT client{};
      GetClientRect(hWnd, &client);
      MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
      RECT ecran{};
      GetWindowRect(hWnd, &ecran);
      OffsetRect(&client, -ecran.left, -ecran.top);
      RECT coin{client.right, client.bottom, client.right + GetSystemMetrics(SM_CXVSCROLL),
                client.bottom + GetSystemMetrics(SM_CYHSCROLL)};
      IntersectRect(&coin, &coin, &fenetre);
      if (coin.right > coin.left && coin.bottom > coin.top)
        DrawFrameControl(hdc, &coin, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
    }
  }
  CCadre* pclCadre = pclCadreParent();
  if (!pclCadre) return;
  const RECT ancien = pclCadre->GetRect();
  pclCadre->SetRect(fenetre);
  CContexteDessin contexte(hdc, POINT{0, 0}, 0);
  pclCadre->DessineSansFond(contexte);
  pclCadre->SetRect(ancien);
}

LRESULT CFenetreMDI::OnNcCalcSize(WPARAM wParam, LPARAM lParam) {
  const LRESULT nResultat = ProcDefaut(hGetHwnd(), WM_NCCALCSIZE, wParam, lParam);
  // The parent's frame takes its borders from what remains.
  auto* pRect = reinterpret_cast<RECT*>(lParam);
  CCadre* pclCadre = pclCadreParent();
  if (pRect && pclCadre) {
    RECT interieur{};
    pclCadre->GetRectInterieur(*pRect, &interieur);
    *pRect = interieur;
  }
  return nResultat;
}

void CFenetreMDI::CadreModifie(int32_t dx, int32_t dy) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  RECT rc{};
  GetClientRect(hWnd, &rc);
  // The parent's frame lies over the client's new size.
  if (CCadre* pclCadre = pclCadreParent()) pclCadre->SetRect(rc);
  if (!m_pclImageFond) return;
  DonneTaille(m_pclImageFond, rc);
  // A picture that is not drawn at its own size from the corner (stretched, centred, tiled) follows the size.
  const bool bSuitTaille = m_paramImage.nGetGenre() != kModeImageNaturel || m_pclImageFond->bEstVectorielle();
  if (bSuitTaille && (dx != 0 || dy != 0)) RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

LRESULT CFenetreMDI::OnScroll(WPARAM wParam, LPARAM lParam) {
  const LRESULT nResultat = ProcDefaut(hGetHwnd(), nGetMessageCourant(), wParam, lParam);
  // The background picture stays where it is while the children scroll.
  if (m_pclImageFond && hGetHwnd()) RedrawWindow(hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
  return nResultat;
}

LRESULT CFenetreMDI::OnMdiActivate(WPARAM wParam, LPARAM lParam) {
  // A child that the application hid stays in the background.
  const auto hFille = reinterpret_cast<HWND>(wParam);
  if (CChamp* pclFille = hFille ? CChamp::pclGetChampParHwnd(hFille) : nullptr;
      pclFille && !pclFille->EtatAffichage().bVisible)
    return 0;
  return ProcDefaut(hGetHwnd(), WM_MDIACTIVATE, wParam, lParam);
}
