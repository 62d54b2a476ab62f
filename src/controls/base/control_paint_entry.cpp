// The paint entry points of a control's window: WM_PAINT, WM_PRINT and WM_PRINTCLIENT, the common paint entry
// that paints a control into any drawing context, the painting of its child windows into the same context, the
// device-context helpers that bracket painting, property 131 that suspends painting, and the small
// invalidation helpers.
#include <algorithm>
#include <vector>

#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_messages.h"
#include "controls/base/control_transparency.h"
#include "controls/base/control_type.h"
#include "controls/base/control_view.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_display_services.h"
#include "controls/base/window_paint_host.h"
#include "core/colours/colour.h"
#include "core/objects/counted_reference.h"
#include "core/system/clock.h"
#include "core/system/owned_handle.h"
#include "core/system/sent_requests.h"
#include "draw/context/drawing_context.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/timers/timer.h"

namespace {
// Types whose client paint also paints their children: combo boxes, and the containers unless the caller paints
// the children itself.
constexpr int32_t kTypeCombo = ox::nIdType(ox::ControlType::ComboBox);
constexpr int32_t kTypeTab = ox::nIdType(ox::ControlType::Tab);
constexpr int32_t kTypeChildrenAlways = ox::nIdType(ox::ControlType::ComboBoxVariant);
constexpr int32_t kTypeInternalWindow = ox::nIdType(ox::ControlType::InternalWindow);
constexpr int32_t kTypeContainer = ox::nIdType(ox::ControlType::CollapsibleContainer);
constexpr int32_t kTypeChildrenUnlessCaller = ox::nIdType(ox::ControlType::ContainerBase);
constexpr int32_t kTypeWindow = ox::nIdType(ox::ControlType::Window);
constexpr int32_t kTypeDeferredFrameNow = ox::nIdType(ox::ControlType::Planning);
constexpr int32_t kTypeNoFrameRefresh = ox::nIdType(ox::ControlType::TabVariant);
// The clip of `CContexteDessin::nRestreintRect` with the painter's state saved too, and the painter restored.
constexpr uint32_t kClipWithPainter = ox::kClipAlsoPainterState | ox::kClipAlsoPainter;
constexpr uint32_t kClipChild = ox::kClipAlsoPainterState;
// RedrawWindow flags.
constexpr UINT kRedrawFrame = RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN;
constexpr UINT kRedrawWithChildren = RDW_INVALIDATE | RDW_ALLCHILDREN;
// A child that the caller's options say is painted client-only loses these.
constexpr uint32_t kOptionsHorsClient =
    ox::kPaintNonClient | ox::kPaintBackground | ox::kPaintChildren | ox::kPaintOwned;
// What a child inherits from its caller's options.
constexpr uint32_t kOptionsHeritees = ox::kPaintFrameOption | ox::kPaintDeviceContextAsIs | ox::kPaintForCapture;
}  // namespace

// The common paint entry.

bool CChamp::bFenetreEnCapture() {
  // A window that has no window above it answers for itself: it may be drawn for a capture while it is hidden.
  ox::WindowPaintHost* pclFenetre = pclGetHotePeintureMere();
  if (!pclFenetre) pclFenetre = pclGetHotePeinture();
  return pclFenetre && pclFenetre->bEnCapture();
}

bool CChamp::bSansCadre() {
  POINT decalage{};
  GetDecalageCadre(decalage);
  return decalage.x == 0 && decalage.y == 0 && m_geometrie.nLargeur == m_geometrie.nLargeurClient &&
         m_geometrie.nHauteur == m_geometrie.nHauteurClient;
}

bool CChamp::bPeutPeindre(CContexteDessin& contexte, uint32_t nOptions) {
  if (!bAFenetreSysteme()) return false;
  if (nOptions & ox::kPaintCheckVisible) {
    if (bPeintParConteneur()) return true;
    if (!bEstVisible()) return false;
    if (!IsWindowVisible(hGetHwnd()) && !(nOptions & ox::kPaintForCapture) && !bPeintToujours()) {
      ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
      const bool bPermis = (nOptions & ox::kPaintHidden) || (contexte.nDrapeaux & ox::kContextHiddenChildren) ||
                           (pclServices && pclServices->bDansCalqueEdition(*this)) || bFenetreEnCapture();
      if (!bPermis) return false;
    }
    if ((nOptions & ox::kPaintVisibleAtCreation) && !m_etat.bVisibiliteInitiale) return false;
  }
  return true;
}

void CChamp::PeintAvecOptions(CContexteDessin& contexte, uint32_t nOptions, const POINT* pDecalage) {
  RECT rect{0, 0, m_geometrie.nLargeur, m_geometrie.nHauteur};
  if (pDecalage) OffsetRect(&rect, pDecalage->x, pDecalage->y);
  if (!(nOptions & ox::kPaintNoVisibilityTest) && !contexte.bRectVisible(&rect)) return;
  if (!bPeutPeindre(contexte, nOptions)) return;
  const HDC hdc = contexte.hDC;
  m_peinture.bPeintPourAutre = (nOptions & ox::kPaintForAnother) != 0;
  if (bImageEnDeuxPasses()) nOptions &= ~ox::kPaintAsImage;
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();

  if (nOptions & ox::kPaintNonClient) {
    if (!bSansCadre()) PeintNonClient(hdc, contexte.nOrigineX + rect.left, contexte.nOrigineY + rect.top);
    if (pclServices) pclServices->AvantPeintureChamp(*this, contexte);
  }

  POINT cadre{};
  if (!(nOptions & ox::kPaintOriginOuter)) GetDecalageCadre(cadre);
  const POINT decalage = pDecalage ? *pDecalage : POINT{};
  const ox::ShiftedOrigin origine(hdc, cadre.x + decalage.x, cadre.y + decalage.y);

  if ((nOptions & ox::kPaintBackground) && !bGardeFond() && !m_peinture.bTransparent) bPeintFond(contexte);

  if (nGetTypeChamp() == kTypeTab && (nOptions & ox::kPaintAsImage)) {
    // How a tab's pane background goes into the tab's image is not given: the tab leaves its non-client part out
    // and paints as any control.
    nOptions &= ~ox::kPaintNonClient;
  }

  // No layout cell gives a clip rectangle (see `pclGetCellule`).
  const int32_t nClipCellule = 0;

  if (nOptions & ox::kPaintClient) {
    {
      const ox::ScopedDcState etat((nOptions & ox::kPaintDeviceContextAsIs) ? nullptr : hdc);
      Peint(contexte, false, nullptr);
    }
    // The library's scroll bars are windows of their own over the control's edges, which the client's painting
    // leaves to them: the picture gets them, with the corner between them, as the screen shows them. They are
    // placed from the control's outer corner, which lies by the frame before the client's, even where the caller
    // put its origin at the client corner.
    POINT coin{};
    GetDecalageCadre(coin);
    {
      const ox::ShiftedOrigin exterieur(hdc, -coin.x, -coin.y);
      PeintBarreVerticale(contexte);
      PeintBarreHorizontale(contexte);
    }
    const int32_t nType = nGetTypeChamp();
    if (nType == kTypeCombo || nType == kTypeChildrenAlways ||
        (!(nOptions & ox::kPaintCallerPaintsChildren) &&
         (nType == kTypeInternalWindow || nType == kTypeContainer || nType == kTypeChildrenUnlessCaller)))
      nOptions |= ox::kPaintChildren;
    if (pclServices) pclServices->ApresPeintureChamp(*this, contexte);
  }

  if ((nOptions & ox::kPaintChildren) && !(nOptions & ox::kPaintCallerPaintsChildren)) {
    PeintFenetresEnfants(contexte, 0, 0, nOptions);
  } else if (nGetTypeChamp() == kTypeWindow) {
    // An MDI parent paints its client area here.
    // TODO(windows): and a window with a toolbar window paints it too, once windows keep one.
    ox::WindowPaintHost* pclServicesFenetre = pclGetHotePeinture();
    if (const HWND hClient = pclServicesFenetre ? pclServicesFenetre->hGetClientMDI() : nullptr)
      PeintFenetreEnfant(contexte, hClient, pclGetChampParHwnd(hClient), 0, 0, nOptions);
  }

  if (nClipCellule) RestoreDC(hdc, nClipCellule);
  m_peinture.bPeintPourAutre = false;
}

void CChamp::PeintNonClient(HDC hdc, int32_t x, int32_t y) {
  // The frame painter draws with the control's outer corner at (x, y).
  const ox::ShiftedOrigin exterieur(hdc, x, y);
  if (m_pclStyle) {
    // Only the frame strips: the client area is left out, in the outer corner's coordinates.
    const ox::ScopedDcState etat(hdc, nEtatClip(hdc));
    // The frame is laid out from the client origin.
    POINT cadre{};
    GetDecalageCadre(cadre);
    const ox::ShiftedOrigin client(hdc, cadre.x, cadre.y);
    CContexteDessin contexte(hdc, POINT{}, 0);
    PeintCadre(contexte);
  }
}

// Child windows.

void CChamp::ListeFenetresEnfants(std::vector<ox::ChildPaintRecord>& tabEnfants) {
  tabEnfants.clear();
  if (!bAFenetreSysteme()) return;
  const bool bCapture = bFenetreEnCapture();
  // A capture that the window serves for its own image keeps the children that are shown themselves, though the
  // window itself is not shown.
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  if (!pclServices) pclServices = pclGetServicesAffichage();
  const bool bStyleSeul = bCapture && pclServices && pclServices->bCaptureServie();
  const HWND hPremier = GetWindow(hGetHwnd(), GW_CHILD);
  int32_t nIndice = 0;
  for (HWND hEnfant = hPremier ? GetWindow(hPremier, GW_HWNDLAST) : nullptr; hEnfant;
       hEnfant = GetWindow(hEnfant, GW_HWNDPREV)) {
    CChamp* pclEnfant = pclGetChampParHwnd(hEnfant);
    bool bGarde = bCapture;
    if (bStyleSeul) {
      bGarde = (GetWindowLongW(hEnfant, GWL_STYLE) & WS_VISIBLE) != 0;
    } else if (!bGarde) {
      if (!pclEnfant)
        bGarde = (GetWindowLongW(hEnfant, GWL_STYLE) & WS_VISIBLE) != 0;
      else
        bGarde = pclEnfant->bVisiblePourPeinture();
    }
    if (bGarde && pclEnfant && !pclEnfant->bHorsElementSelection()) bGarde = false;
    if (bGarde) tabEnfants.push_back(ox::ChildPaintRecord{hEnfant, pclEnfant, 0, nIndice++});
  }
  AjusteListeEnfants(tabEnfants);

  const auto nPlan = [](const ox::ChildPaintRecord& enregistrement) {
    return enregistrement.pclChamp ? enregistrement.pclChamp->nGetOrdreEmpilement() : 0;
  };
  // From the top down, a control whose stacking number puts it lower than where it stands moves down to its
  // place; one that refuses to move ends the walk, so only the records above it are brought into order.
  size_t nDebut = 0;
  for (size_t i = tabEnfants.size(); i-- > 0;) {
    if (tabEnfants[i].pclChamp && !tabEnfants[i].pclChamp->bAccepteReordonnancement()) {
      nDebut = i + 1;
      break;
    }
  }
  const auto bAvant = [&](const ox::ChildPaintRecord& a, const ox::ChildPaintRecord& b) {
    const int32_t nA = nPlan(a);
    const int32_t nB = nPlan(b);
    return nA != nB ? nA < nB : a.nIndice < b.nIndice;
  };
  if (bFenetreMarquee()) {
    // A marked window sorts all, a record without a control counting as plane 0.
    std::sort(tabEnfants.begin(), tabEnfants.end(), bAvant);
  } else {
    // The controls take their order among the places of controls; windows without a control keep theirs.
    std::vector<size_t> tabPlaces;
    std::vector<ox::ChildPaintRecord> tabControles;
    for (size_t i = nDebut; i < tabEnfants.size(); ++i) {
      if (!tabEnfants[i].pclChamp) continue;
      tabPlaces.push_back(i);
      tabControles.push_back(tabEnfants[i]);
    }
    std::sort(tabControles.begin(), tabControles.end(), bAvant);
    for (size_t i = 0; i < tabPlaces.size(); ++i) tabEnfants[tabPlaces[i]] = tabControles[i];
  }

  // A control painted again above the others: its first record gets flag 2, and a second one with flag 1 goes
  // after the last record whose stacking number is not above the control's own.
  for (size_t i = 0; i < tabEnfants.size(); ++i) {
    CChamp* pclChamp = tabEnfants[i].pclChamp;
    if (!pclChamp || tabEnfants[i].nDrapeaux != 0 || !pclChamp->bRepeintDessus()) continue;
    tabEnfants[i].nDrapeaux = ox::kChildPaintAgainAbove;
    const int32_t nBorne = pclChamp->nGetOrdreEmpilement();
    size_t nPosition = i + 1;
    for (size_t j = i + 1; j < tabEnfants.size(); ++j)
      if (nPlan(tabEnfants[j]) <= nBorne) nPosition = j + 1;
    ox::ChildPaintRecord second = tabEnfants[i];
    second.nDrapeaux = ox::kChildPaintAfter;
    tabEnfants.insert(tabEnfants.begin() + ptrdiff_t(nPosition), second);
  }
}

void CChamp::AjusteListeEnfants(std::vector<ox::ChildPaintRecord>&) {}

void CChamp::PeintFenetresEnfants(CContexteDessin& contexte, int32_t x, int32_t y, uint32_t nOptions) {
  std::vector<ox::ChildPaintRecord> tabEnfants;
  ListeFenetresEnfants(tabEnfants);
  RECT client{0, 0, m_geometrie.nLargeurClient, m_geometrie.nHauteurClient};
  if (!tabEnfants.empty() && contexte.bRectVisible(&client)) {
    ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
    uint32_t nBase = ox::kPaintChildBase;
    if (bFenetreMarquee()) nBase |= ox::kPaintForCapture;
    if (pclServices && pclServices->bCaptureAvecCaches()) nBase |= ox::kPaintForCapture;
    nBase |= nOptions & kOptionsHeritees;
    const int32_t nEtat = contexte.nRestreintRect(client, kClipWithPainter);
    for (const ox::ChildPaintRecord& enregistrement : tabEnfants) {
      // Application code that a child's painting reaches may destroy it: hold it for the call.
      ox::Reference<CChamp> enfant(enregistrement.pclChamp);
      uint32_t nOptionsEnfant = nBase;
      if (enfant && enregistrement.nDrapeaux == ox::kChildPaintAgainAbove) {
        enfant->m_peinture.bRepeintDessus = true;
        nOptionsEnfant |= ox::kPaintDeviceContextAsIs;
      } else if (enfant && enregistrement.nDrapeaux == ox::kChildPaintAfter) {
        enfant->m_peinture.bPeintApres = true;
        nOptionsEnfant |= ox::kPaintChildrenClientOnly;
      }
      PeintFenetreEnfant(contexte, enregistrement.hWnd, enfant.Get(), x, y, nOptionsEnfant);
      if (enfant) {
        enfant->m_peinture.bRepeintDessus = false;
        enfant->m_peinture.bPeintApres = false;
      }
    }
    contexte.RestaureDC(nEtat, ox::kRestorePainterToo);
  }
  PeintSurcouche(contexte);
}

void CChamp::PeintFenetreEnfant(CContexteDessin& contexte, HWND hEnfant, CChamp* pclEnfant, int32_t x, int32_t y,
                                uint32_t nOptions) {
  if (!hEnfant) return;
  if (pclEnfant && pclEnfant->bPeintureRedirigee() && bFenetreEnCapture()) return;
  // The child's rectangle in this control's client coordinates (mapping follows a mirrored window).
  RECT rect{};
  GetWindowRect(hEnfant, &rect);
  MapWindowPoints(nullptr, hGetHwnd(), reinterpret_cast<POINT*>(&rect), 2);
  if (rect.left > rect.right) std::swap(rect.left, rect.right);
  OffsetRect(&rect, x, y);
  if (IsRectEmpty(&rect) || !contexte.bRectVisible(&rect)) return;
  const HDC hdc = contexte.hDC;
  const int32_t nEtat = contexte.nRestreintRect(rect, kClipChild);
  {
    // The child paints from its own corner, in its own order (see `ControlOrigin`).
    RECT place = rect;
    OffsetRect(&place, contexte.nOrigineX, contexte.nOrigineY);
    const ox::ControlOrigin origine(hdc, place, (GetWindowLongW(hEnfant, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0);
    CContexteDessin contexteEnfant(contexte);
    contexteEnfant.nOrigineX = 0;
    contexteEnfant.nOrigineY = 0;
    const uint32_t nBase = ox::kPaintPrintClientChild | (nOptions & ox::kPaintCheckVisible);
    if (!pclEnfant) {
      SendMessageW(hEnfant, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hdc),
                   LPARAM(nBase | (nOptions & ox::kPaintForCapture)));
    } else {
      uint32_t nOptionsEnfant = nBase | ox::kPaintForAnother | ox::kPaintAsImage | (nOptions & kOptionsHeritees);
      if (nOptions & ox::kPaintChildrenClientOnly) {
        nOptionsEnfant &= ~kOptionsHorsClient;
        nOptionsEnfant |= ox::kPaintDeviceContextAsIs;
      }
      nOptionsEnfant &= ~ox::kPaintBackground;
      if (pclEnfant->nGetTypeChamp() == kTypeCombo && pclEnfant->bListeDeroulee()) nOptionsEnfant &= ~ox::kPaintAsImage;
      pclEnfant->PeintAvecOptions(contexteEnfant, nOptionsEnfant, nullptr);
    }
  }
  contexte.RestaureDC(nEtat, ox::kRestorePainterToo);
}

void CChamp::PeintSurcouche(CContexteDessin& contexte) {
  if (m_peinture.pclSurcouche) m_peinture.pclSurcouche->Peint(*this, contexte);
}

// Window messages.

bool CChamp::bPeintureRedirigee() {
  if (bEstSuspendu()) return true;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (pclFenetre && pclFenetre->bEstSuspendu()) return true;
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  return bFenetreEnCapture() && !(pclServices && pclServices->bCaptureServie());
}

bool CChamp::bPeintureGelee() {
  if (!bPeintureRedirigee()) return false;
  if (bPeintureArretee() || bEstSuspendu()) return true;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  return pclFenetre && pclFenetre->bEstSuspendu();
}

LRESULT CChamp::nTraitePeinture(WPARAM, LPARAM) {
  const HWND hWnd = hGetHwnd();
  PAINTSTRUCT ps;
  if (bPeintureGelee()) {
    BeginPaint(hWnd, &ps);
    EndPaint(hWnd, &ps);
    return 0;
  }
  if (bPeintParPeintre()) return 0;
  const HDC hdc = BeginPaint(hWnd, &ps);
  if (hdc) {
    CContexteDessin contexte(hdc, POINT{}, 0);
    Peint(contexte, false, nullptr);
    PeintSurcouche(contexte);
  }
  EndPaint(hWnd, &ps);
  m_peinture.bPeinturePendante = false;
  m_peinture.nDrapeauxMiseAJour = ox::kUpdatedByPaint;
  return 0;
}

LRESULT CChamp::nTraiteImpression(WPARAM wParam, LPARAM lParam) {
  const HDC hdc = reinterpret_cast<HDC>(wParam);
  const uint32_t nOptions = uint32_t(lParam);
  if (!hdc) return 0;
  const DWORD nDisposition = GetLayout(hdc);
  const bool bDroiteAGauche = bAFenetreSysteme() && (GetWindowLongW(hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
  if (bDroiteAGauche) SetLayout(hdc, LAYOUT_RTL);
  CContexteDessin contexte(hdc, POINT{}, 0);
  if (bFenetreMarquee()) {
    if (nOptions & (ox::kPaintForAnother | ox::kPaintAsImage)) contexte.nDrapeaux |= ox::kContextMarkedPaint;
    if (nOptions & ox::kPaintCallerPaintsChildren) contexte.nDrapeaux |= ox::kContextCallerChildren;
  }
  PeintAvecOptions(contexte, nOptions, nullptr);
  if (bDroiteAGauche) SetLayout(hdc, nDisposition);
  return 0;
}

LRESULT CChamp::nTraiteImpressionClient(WPARAM wParam, LPARAM lParam) {
  // Whoever sends WM_PRINTCLIENT has put the origin at the client corner, so the frame offsets are not applied
  // again. A sender that also asks for the frame has put it at the outer corner, as for WM_PRINT.
  uint32_t nOptions = uint32_t(lParam);
  if (!(nOptions & ox::kPaintNonClient)) nOptions |= ox::kPaintOriginOuter;
  return nTraiteImpression(wParam, LPARAM(nOptions));
}

// The control's own answers to the painting questions; the common layer has none of these particular cases.
bool CChamp::bPeintParPeintre() { return false; }
// TODO(bridge): the application context's two words that stop all painting stop this control's too.
bool CChamp::bPeintureArretee() { return false; }
bool CChamp::bPeintToujours() { return false; }
bool CChamp::bImageEnDeuxPasses() { return false; }
bool CChamp::bAccepteReordonnancement() { return true; }
bool CChamp::bListeDeroulee() { return false; }

bool CChamp::bVisiblePourPeinture() { return bAFenetreSysteme() && IsWindowVisible(hGetHwnd()) && bEstVisible(); }

// Mirroring.

void CChamp::PeintMiroir(HDC hdc, int32_t x, int32_t y, DWORD nDisposition, uint32_t nOptions, int32_t) {
  const DWORD nActuelle = GetLayout(hdc);
  if ((nActuelle & LAYOUT_RTL) == (nDisposition & LAYOUT_RTL)) {
    SetLayout(hdc, 0);
    POINT origine{};
    OffsetWindowOrgEx(hdc, -x, -y, &origine);
    CContexteDessin contexte(hdc, POINT{}, 0);
    PeintAvecOptions(contexte, nOptions, nullptr);
    SetWindowOrgEx(hdc, origine.x, origine.y, nullptr);
    SetLayout(hdc, (nActuelle & LAYOUT_RTL) ? ox::kLayoutRightToLeftKeepBitmaps : nActuelle);
    return;
  }
  // The layouts differ: paint into a buffer of the control's size, then copy it without mirroring the bitmap.
  const RECT rect{x, y, x + m_geometrie.nLargeur, y + m_geometrie.nHauteur};
  {
    CDoubleTampon tampon(hdc, rect);
    if (m_peinture.bTransparent) tampon.CopieDepuisCible();
    CContexteDessin contexte(tampon.hDC, POINT{}, 0);
    POINT origine{};
    OffsetWindowOrgEx(tampon.hDC, -x, -y, &origine);
    PeintAvecOptions(contexte, nOptions, nullptr);
    SetWindowOrgEx(tampon.hDC, origine.x, origine.y, nullptr);
    SetLayout(hdc, ox::kLayoutRightToLeftKeepBitmaps);
    tampon.Restitue();
  }
  SetLayout(hdc, nActuelle);
}

// Device-context helpers.

HDC CChamp::hGetDC() {
  if (!bAFenetreSysteme()) return nullptr;
  return GetDC(hGetHwnd());
}

void CChamp::LibereDC(HDC hdc) {
  ox::WindowDc(hGetHwnd(), hdc).reset();  // the context goes back to the window that lent it
}

void CChamp::DebutDessin(int32_t nBut, ox::DrawingRecord& enregistrement) {
  enregistrement = ox::DrawingRecord{};
  if (!bAFenetreSysteme()) return;
  const HWND hWnd = hGetHwnd();
  // A visible window drops its clip-children style while its device context is held, so that what is drawn
  // reaches the area of its children too.
  const LONG nStyle = GetWindowLongW(hWnd, GWL_STYLE);
  if ((nStyle & WS_VISIBLE) && (nStyle & WS_CLIPCHILDREN)) {
    SetWindowLongW(hWnd, GWL_STYLE, nStyle & ~WS_CLIPCHILDREN);
    enregistrement.bStyleRetire = true;
  }
  enregistrement.hdc = hGetDC();
  if (!enregistrement.hdc) return;
  if ((nStyle & WS_CLIPCHILDREN) && nBut != ox::kDrawPurposeWhole && nBut != ox::kDrawPurposeUnclipped) {
    // Only the control's visible part: the controls above it are left out.
    enregistrement.nEtat = SaveDC(enregistrement.hdc);
    const ox::GdiObject<HRGN> region(CreateRectRgn(0, 0, 0, 0));
    CombineRegionRecouverts(enregistrement.hdc, region.get());
    enregistrement.nClip = ExtSelectClipRgn(enregistrement.hdc, region.get(), RGN_DIFF);
  }
}

void CChamp::FinDessin(ox::DrawingRecord& enregistrement) {
  if (enregistrement.hdc) {
    if (enregistrement.nEtat) RestoreDC(enregistrement.hdc, enregistrement.nEtat);
    LibereDC(enregistrement.hdc);
  }
  if (enregistrement.bStyleRetire && bAFenetreSysteme()) {
    const HWND hWnd = hGetHwnd();
    SetWindowLongW(hWnd, GWL_STYLE, GetWindowLongW(hWnd, GWL_STYLE) | WS_CLIPCHILDREN);
  }
  enregistrement = ox::DrawingRecord{};
}

int32_t CChamp::nEtatFinDessin(HDC, intptr_t, intptr_t, int32_t nEtat) { return nEtat; }

int32_t CChamp::nEtatClip(HDC hdc) {
  if (m_geometrie.nLargeurClient < 1 || m_geometrie.nHauteurClient < 1) return 0;
  const int32_t nEtat = SaveDC(hdc);
  RECT client{};
  if (bAFenetreSysteme()) GetClientRect(hGetHwnd(), &client);
  if (bEstSousChamp() || !bAFenetreSysteme()) {
    client.right = m_geometrie.nLargeurClient;
    client.bottom = m_geometrie.nHauteurClient;
  }
  POINT cadre{};
  GetDecalageCadre(cadre);
  OffsetRect(&client, cadre.x, cadre.y);
  ExcludeClipRect(hdc, client.left, client.top, client.right, client.bottom);
  return nEtat;
}

HDC CChamp::hGetDCFenetre(int32_t nMode, HRGN hRegion) {
  if (!bAFenetreSysteme()) return nullptr;
  const HWND hWnd = hGetHwnd();
  const HDC hdc = GetWindowDC(hWnd);
  if (hdc && nMode >= 2 && hRegion) {
    // The region is in client coordinates: carry it to the window's.
    RECT fenetre{};
    GetWindowRect(hWnd, &fenetre);
    POINT client{};
    ClientToScreen(hWnd, &client);
    const int32_t dx = client.x - fenetre.left;
    const int32_t dy = client.y - fenetre.top;
    const DWORD nDisposition = GetLayout(hdc);
    if (nDisposition & LAYOUT_RTL) SetLayout(hdc, 0);
    OffsetRgn(hRegion, dx, dy);
    SelectClipRgn(hdc, hRegion);
    OffsetRgn(hRegion, -dx, -dy);
    if (nDisposition & LAYOUT_RTL) SetLayout(hdc, nDisposition);
  }
  return hdc;
}

// The frame.

bool CChamp::bRienAPeindre(HDC hdc) {
  POINT cadre{};
  GetDecalageCadre(cadre);
  const int32_t nLargeur = m_geometrie.nLargeur;
  const int32_t nHauteur = m_geometrie.nHauteur;
  const RECT client{cadre.x, cadre.y, cadre.x + m_geometrie.nLargeurClient, cadre.y + m_geometrie.nHauteurClient};
  const RECT bandes[] = {
      {0, 0, client.left, nHauteur},                         // left
      {client.right, 0, nLargeur, nHauteur},                 // right
      {client.left, 0, client.right, client.top},            // top
      {client.left, client.bottom, client.right, nHauteur},  // bottom
  };
  for (const RECT& bande : bandes)
    if (!IsRectEmpty(&bande) && RectVisible(hdc, &bande)) return false;
  return true;
}

HRGN CChamp::hCreeRegionCadre() {
  POINT cadre{};
  GetDecalageCadre(cadre);
  HRGN hExterieur = CreateRectRgn(-cadre.x, -cadre.y, m_geometrie.nLargeur - cadre.x, m_geometrie.nHauteur - cadre.y);
  CombineRgn(hExterieur, hExterieur,
             ox::GdiObject<HRGN>(CreateRectRgn(0, 0, m_geometrie.nLargeurClient, m_geometrie.nHauteurClient)).get(),
             RGN_DIFF);
  return hExterieur;
}

void CChamp::RedessineCadre() {
  if (!bAFenetreSysteme()) return;
  RedrawWindow(hGetHwnd(), nullptr, ox::GdiObject<HRGN>(hCreeRegionCadre()).get(), kRedrawFrame);
}

// Background and focus.

bool CChamp::bPeintCouleurFond(CContexteDessin& contexte, const RECT& rect) {
  uint32_t nCouleur = ox::kCouleurDefaut;
  GetCouleurFond(nCouleur);
  if (nCouleur == ox::kCouleurDefaut || nCouleur == ox::kSansCouleur) return false;
  RECT zone = rect;
  contexte.DecaleRect(zone);
  RemplitFond(contexte.hDC, zone, nCouleur);
  return true;
}

void CChamp::RemplitFond(HDC hdc, const RECT& rect, uint32_t nCouleur) {
  if (!hdc || !RectVisible(hdc, &rect)) return;
  COLORREF rgb;
  if (nCouleur & 0xFF000000)
    rgb = nCouleurRGB(nCouleur) & 0xFFFFFF;
  else
    rgb = (GetDeviceCaps(hdc, RASTERCAPS) & RC_PALETTE)
              ? PALETTERGB(GetRValue(nCouleur), GetGValue(nCouleur), GetBValue(nCouleur))
              : COLORREF(nCouleur);
  FillRect(hdc, &rect, ox::GdiObject<HBRUSH>(CreateSolidBrush(rgb)).get());
}

void CChamp::DessineRectFocus(CContexteDessin& contexte, int32_t nRetrait) {
  RECT rect{nRetrait, nRetrait, m_geometrie.nLargeurClient - nRetrait, m_geometrie.nHauteurClient - nRetrait};
  contexte.DecaleRect(rect);
  DrawFocusRect(contexte.hDC, &rect);
}

void CChamp::DessineFocusFenetre(CContexteDessin& contexte) { DessineRectFocus(contexte, 0); }

// Invalidation helpers.

void CChamp::NoteMiseAJour(uint32_t nDrapeaux) {
  if (!(nDrapeaux & ox::kUpdateKeepFlags)) m_peinture.nDrapeauxMiseAJour = nDrapeaux;
}

void ox::RedessineFenetre(HWND hWnd, const RECT* pRect) { RedrawWindow(hWnd, pRect, nullptr, kRedrawWithChildren); }

void CChamp::RedessineFreres() {
  if (!bAFenetreSysteme()) return;
  const HWND hWnd = hGetHwnd();
  RECT rect{};
  GetWindowRect(hWnd, &rect);
  for (HWND hFrere = GetWindow(hWnd, GW_HWNDPREV); hFrere; hFrere = GetWindow(hFrere, GW_HWNDPREV)) {
    RECT frere{};
    RECT commun{};
    GetWindowRect(hFrere, &frere);
    if (!IntersectRect(&commun, &rect, &frere)) continue;
    MapWindowPoints(nullptr, hFrere, reinterpret_cast<POINT*>(&commun), 2);
    RedrawWindow(hFrere, &commun, nullptr, kRedrawWithChildren);
  }
}

namespace {
void InvalideAvecDescendants(HWND hWnd) {
  InvalidateRect(hWnd, nullptr, TRUE);
  for (HWND hEnfant = GetWindow(hWnd, GW_CHILD); hEnfant; hEnfant = GetWindow(hEnfant, GW_HWNDNEXT))
    if (IsWindowVisible(hEnfant)) InvalideAvecDescendants(hEnfant);
}
}  // namespace

void CChamp::InvalideEnfantsVisibles() {
  if (bAFenetreSysteme()) InvalideAvecDescendants(hGetHwnd());
}

// Suspended painting (property 131).

void CChamp::SetAffichageActif(bool bActif) {
  if (bThreadDifferent()) {
    CValeur valeur;
    valeur.SetType1(bActif);
    ox::nEnvoieRequete(hGetHwnd(), ox::kMessageRemotePropertyWrite, WPARAM(Property::DisplayActive),
                       reinterpret_cast<LPARAM>(&valeur), &valeur);
    return;
  }
  if (m_peinture.bAffichageActifApplique == !bActif) return;
  m_peinture.bAffichageActifApplique = !bActif;
  SetSuspendu(!bActif);
  if (!bActif || !bAFenetreSysteme()) return;
  if (nGetTypeChamp() == kTypeWindow) {
    InvalideFenetre(nullptr, ox::kUpdateWhole);
    if (ox::WindowPaintHost* pclServices = pclGetHotePeinture()) pclServices->Redessine(nullptr);
    return;
  }
  if (!bEstVisible()) {
    // A hidden control leaves its place in its window to repaint.
    CChamp* pclFenetre = pclGetChampFenetreMere();
    if (pclFenetre && pclFenetre->bAFenetreSysteme()) {
      RECT rect{};
      GetWindowRect(hGetHwnd(), &rect);
      MapWindowPoints(nullptr, pclFenetre->hGetHwnd(), reinterpret_cast<POINT*>(&rect), 2);
      pclFenetre->InvalideFenetre(&rect, ox::kUpdateWhole);
    }
    return;
  }
  InvalideFenetre(nullptr, ox::kUpdateWhole);
  const int32_t nType = nGetTypeChamp();
  if (nType == kTypeDeferredFrameNow)
    DemandeRedessin();
  else if (nType != kTypeNoFrameRefresh)
    PosteMessageUnique();
}

bool CChamp::GetAffichageActif() { return !bEstSuspendu(); }

void CChamp::SignaleTaille(int32_t nLargeur, int32_t nHauteur) {
  if (m_peinture.pclObservateur) m_peinture.pclObservateur->Taille(SIZE{nLargeur, nHauteur});
}

// Display animations.

namespace {
// A new animation request waits this long after the previous one.
constexpr uint64_t kIntervalleAnimation = 300;
// The reason accepted while the parent window already collects an animation.
constexpr int32_t kRaisonAnimationCollecte = 34;
// The record kind of `RedessineApresAnimation` that only validates.
constexpr int32_t kGenreValidation = 26;
// The transition effects that paint the control for a transition.
constexpr int32_t kEffetTransition = 140000;
constexpr int32_t kEffetChangementDisposition = 140020;
constexpr UINT kValideAvecEnfants = RDW_VALIDATE | RDW_ALLCHILDREN;
}  // namespace

bool CChamp::bDemarreAnimation(int32_t nRaison, const RECT& rect) {
  const uint64_t nMaintenant = ox::Horloge().TickCount();
  if (m_peinture.bDemandeAnimationConnue && nMaintenant - m_peinture.nDerniereDemandeAnimation < kIntervalleAnimation)
    return false;
  m_peinture.bDemandeAnimationConnue = true;
  m_peinture.nDerniereDemandeAnimation = nMaintenant;
  if (IsRectEmpty(&rect) || !bAFenetreSysteme() || !IsWindowVisible(hGetHwnd()) || bAbandonne()) return false;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  if (!pclFenetre || !pclFenetre->bAFenetreSysteme() || !IsWindowVisible(pclFenetre->hGetHwnd()) || !pclServices ||
      !pclServices->bAnimationsActives())
    return false;
  BOOL bSysteme = TRUE;
  SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &bSysteme, 0);
  if (!bSysteme) return false;
  if (pclServices->bCollecteAnimation() && (nRaison != kRaisonAnimationCollecte || m_peinture.bDemandeAnimation))
    return false;
  m_peinture.rcAnime = rect;
  m_peinture.bDemandeAnimation = true;
  m_peinture.bAnimationAcceptee = true;
  return true;
}

void CChamp::TermineAnimation() {
  m_peinture.bDemandeAnimation = false;
  FinCollecteAnimation();
  InvalideFenetre(nullptr, ox::kUpdateWhole);
}

void CChamp::AnnuleAnimation() { AnnuleCollecteAnimation(); }

void CChamp::SetAnimationCourante(IMinuterie* pclAnimation) {
  if (pclAnimation) pclAnimation->AjouteReference();
  ox::Reference<IMinuterie>::Adopt(std::exchange(m_peinture.pclAnimation, pclAnimation)).Reset();
}

bool CChamp::bAnimationEnCours() { return m_peinture.pclAnimation || m_peinture.pclAnimationAttente; }

void CChamp::TermineAnimationCourante(const RECT& rect) {
  if (!m_peinture.pclAnimation) return;
  FinCollecteAnimation();
  ox::Reference<IMinuterie>::Adopt(std::exchange(m_peinture.pclAnimation, nullptr)).Reset();
  InvalideEnfantsVisibles();
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (rect.right - rect.left > m_geometrie.nLargeur && pclFenetre) pclFenetre->InvalideFenetre(nullptr, 1);
}

void CChamp::LibereImage() {
  {
    const auto pclAnimation = ox::Reference<IMinuterie>::Adopt(std::exchange(m_peinture.pclAnimation, nullptr));
    if (!pclAnimation) return;
    pclAnimation->Arrete();
  }
  InvalideFenetre(nullptr, 1);
  AnnuleCollecteAnimation();
}

void CChamp::FinCollecteAnimation() {
  if (ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere()) pclServices->FinCollecteAnimation();
  m_peinture.bAnimationAcceptee = false;
}

void CChamp::AnnuleCollecteAnimation() {
  if (!m_peinture.bAnimationAcceptee) return;
  m_peinture.bDemandeAnimation = false;
  if (ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere()) pclServices->FinCollecteAnimation();
  m_peinture.bAnimationAcceptee = false;
  InvalideFenetre(nullptr, ox::kUpdateWhole);
  if (!bAFenetreSysteme()) return;
  RedrawWindow(hGetHwnd(), nullptr, nullptr, kRedrawWithChildren);
  UpdateWindow(hGetHwnd());
}

void CChamp::RedessineApresAnimation(int32_t nGenre, bool bImmediat) {
  if (!bAFenetreSysteme()) return;
  const HWND hWnd = hGetHwnd();
  if (nGenre == kGenreValidation) {
    RedrawWindow(hWnd, &m_peinture.rcAnime, nullptr, kValideAvecEnfants);
    SetSuspendu(false);
    return;
  }
  // What lies outside the control's interior is redrawn; inside, the animation left the final image.
  RECT client{0, 0, m_geometrie.nLargeurClient, m_geometrie.nHauteurClient};
  const ox::GdiObject<HRGN> hors(CreateRectRgnIndirect(&m_peinture.rcAnime));
  const ox::GdiObject<HRGN> zoneClient(CreateRectRgnIndirect(&client));
  if (CombineRgn(hors.get(), hors.get(), zoneClient.get(), RGN_DIFF) != NULLREGION)
    RedrawWindow(hWnd, nullptr, hors.get(), kRedrawWithChildren);
  InvalideFenetre(nullptr, ox::kUpdateWhole);
  RedrawWindow(hWnd, &m_peinture.rcAnime, nullptr, kValideAvecEnfants);
  SetSuspendu(false);
  if (bImmediat) UpdateWindow(hWnd);
}

void CChamp::PeintPourTransition(HDC hdc, int32_t x, int32_t y, int32_t nEffet, CValeur) {
  if (nEffet != kEffetTransition && nEffet != kEffetChangementDisposition) return;
  POINT origine{};
  OffsetWindowOrgEx(hdc, -x, -y, &origine);
  CContexteDessin contexte(hdc, POINT{}, 0);
  PeintAvecOptions(contexte, ox::kPaintForTransition, nullptr);
  SetWindowOrgEx(hdc, origine.x, origine.y, nullptr);
}

void CChamp::PeintFondPourTransition(HDC hdc) {
  CContexteDessin contexte(hdc, POINT{}, 0);
  bPeintFond(contexte);
}
