// The window's own way to repaint at once, without the flicker of the system's piecemeal paint messages: it gathers
// in one region what is pending for the window and for the library-drawn child windows below it, paints the
// window's content into that region in one pass, validates it and lets each child repaint its part. Also the
// window's invalidation, which passes an invalidated rectangle on to the satellites and the controls that the system
// would not invalidate by itself.
#include <algorithm>
#include <vector>

#include "bridge/context/application_context.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "core/graphics/blending.h"
#include "core/system/owned_handle.h"
#include "draw/effects/off_screen_buffers.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_modal.h"
#include "windows/window/window_painting.h"

namespace ox {
// The scratch region into which a library-drawn frame reports its area while a child's update region is read, and
// the flag that says it did (the control's frame redraw).
extern HRGN ghRegionCadres;
extern bool gbCadreDansRegion;
}  // namespace ox

namespace {
// Factory types left out of the collection, and those whose own child windows are redrawn with them.
constexpr int32_t kTypeFenetre = ox::nIdType(ox::ControlType::Window);
constexpr int32_t kTypeTable = ox::nIdType(ox::ControlType::Table);
constexpr int32_t kTypeCombo = ox::nIdType(ox::ControlType::ComboBox);
constexpr int32_t kTypeActiveX = ox::nIdType(ox::ControlType::ActiveX);
constexpr int32_t kTypeHtml = ox::nIdType(ox::ControlType::Html);
// Codes of `RedessineZoneChamp` that stand for the control's whole area.
constexpr intptr_t kZoneEntiereA = 1;
constexpr intptr_t kZoneEntiereB = 0;
constexpr intptr_t kZoneEntiereC = -1;
// `PeintDansDC` flags of the immediate repaint: into its own buffer, and directly.
constexpr uint32_t kPeintureTampon = ox::kPaintNoChildRefresh | ox::kPaintNeverBuffered;
constexpr uint32_t kPeintureDirecte = ox::kPaintWithRegion | ox::kPaintAlwaysBuffered | ox::kPaintNoChildRefresh;
// Invalidation flags: a control's area; the window's children too; the focused control after a repaint.
constexpr uint32_t kInvalideZoneChamp = 0x2;
constexpr uint32_t kInvalideEnfants = 0x200;
constexpr uint32_t kInvalideFocusApresRepeint = 0x101000;
// Blocks of the immediate repaint's buffer.
constexpr int32_t kPasTampon = 8;

bool bThreadPrincipal() {
  return !gpclContexteApplication || !gpclContexteApplication->nGetThreadPrincipal() ||
         gpclContexteApplication->nGetThreadPrincipal() == GetCurrentThreadId();
}

using ox::hClientMdi;

// The offset from a child's client origin to another window's client origin.
POINT OrigineDans(HWND hEnfant, HWND hReference) {
  POINT origine{};
  MapWindowPoints(hEnfant, hReference, &origine, 1);
  return origine;
}

RECT RectChampDansFenetre(CChamp& champ, HWND hFenetre) {
  RECT rect{};
  GetWindowRect(champ.hGetHwnd(), &rect);
  MapWindowPoints(nullptr, hFenetre, reinterpret_cast<POINT*>(&rect), 2);
  if (rect.left > rect.right) std::swap(rect.left, rect.right);
  return rect;
}

// Controls that their parent window paints: walks over a window's visible child windows, depth first, that find
// them, complete a region for them and validate them once the window painted them.
enum class CompletionEnfants {
  kExiste,  // whether the window holds such a child
  kAjoute,  // each one's whole area added to the region (client coordinates of the window) where the region meets it
  kValide,  // each one validated whole
};

bool bPeintParParent(HWND hEnfant) {
  CChamp* pclChamp = CChamp::pclGetChampParHwnd(hEnfant);
  return pclChamp && pclChamp->bPeintParFenetreParente(0);
}

bool CompleteRegionEnfants(HWND hFenetre, HRGN hRegion, CompletionEnfants nMode, HWND hHaut = nullptr) {
  if (!hFenetre) return false;
  if (!hHaut) hHaut = hFenetre;
  bool bTrouve = false;
  for (HWND hEnfant = GetWindow(hFenetre, GW_CHILD); hEnfant; hEnfant = GetWindow(hEnfant, GW_HWNDNEXT)) {
    if (!IsWindowVisible(hEnfant)) continue;
    if (bPeintParParent(hEnfant)) {
      if (nMode == CompletionEnfants::kExiste) return true;
      bTrouve = true;
      if (nMode == CompletionEnfants::kAjoute && hRegion) {
        // A control painted through its window is painted whole: a region that touches it takes all of it.
        RECT rc{};
        GetClientRect(hEnfant, &rc);
        MapWindowPoints(hEnfant, hHaut, reinterpret_cast<POINT*>(&rc), 2);
        if (rc.left > rc.right) std::swap(rc.left, rc.right);
        if (RectInRegion(hRegion, &rc))
          CombineRgn(hRegion, hRegion, ox::GdiObject<HRGN>(CreateRectRgnIndirect(&rc)).get(), RGN_OR);
      } else if (nMode == CompletionEnfants::kValide) {
        ValidateRect(hEnfant, nullptr);
      }
    }
    if (CompleteRegionEnfants(hEnfant, hRegion, nMode, hHaut)) {
      if (nMode == CompletionEnfants::kExiste) return true;
      bTrouve = true;
    }
  }
  return bTrouve;
}

bool bContientPeintsParParent(HWND hFenetre) {
  return CompleteRegionEnfants(hFenetre, nullptr, CompletionEnfants::kExiste);
}

// A copy of the region, for a repaint entry.
ox::GdiObject<HRGN> CopieRegion(HRGN hRegion) {
  ox::GdiObject<HRGN> copie(CreateRectRgn(0, 0, 0, 0));
  CombineRgn(copie.get(), hRegion, nullptr, RGN_COPY);
  return copie;
}
}  // namespace

bool CFenetre::RedessineMaintenant(CChamp* pclChamp) {
  if (bEstSuspendu() || !bAFenetreSysteme()) return false;
  const HWND hFenetre = hGetHwnd();
  if (GetWindowThreadProcessId(hFenetre, nullptr) != GetCurrentThreadId()) {
    UpdateWindow(hFenetre);
    return true;
  }
  // An enable request on its way is handled first.
  MSG message{};
  if (m_modal.bDemandeActivationEnAttente &&
      PeekMessageW(&message, hFenetre, ox::kMessageDemandeActivation, ox::kMessageDemandeActivation, PM_REMOVE)) {
    OnDemandeActivation(message.wParam);
    return true;
  }
  std::vector<ox::RepaintEntry> entrees;
  const ox::GdiObject<HRGN> region(hCollecteRegionAttente(entrees));
  if (!region) return false;
  bool bPeint = false;
  if (!pclChamp) {
    bPeint = bPeintRegion(region.get(), entrees);
  } else {
    bool bTrouve = false;
    for (const ox::RepaintEntry& entree : entrees) bTrouve = bTrouve || entree.pclChamp == pclChamp;
    if (bTrouve)
      bPeint = bPeintRegion(region.get(), entrees);
    else
      RedessineEntrees(entrees);
  }
  return bPeint;
}

bool CFenetre::RedessineZoneChamp(CChamp* pclChamp, intptr_t nRegionOuCode) {
  if (m_peinture.bPeintureSuspendue || bEstSuspendu() || !bThreadPrincipal() || !bAFenetreSysteme() || !pclChamp ||
      !pclChamp->bAFenetreSysteme())
    return false;
  std::vector<ox::RepaintEntry> entrees;
  ox::GdiObject<HRGN> total(hCollecteRegionAttente(entrees));
  if (!total) total.reset(CreateRectRgn(0, 0, 0, 0));
  const HWND hChamp = pclChamp->hGetHwnd();
  ox::GdiObject<HRGN> zone;
  if (nRegionOuCode == kZoneEntiereA || nRegionOuCode == kZoneEntiereB || nRegionOuCode == kZoneEntiereC) {
    RECT client{};
    GetClientRect(hChamp, &client);
    zone.reset(CreateRectRgnIndirect(&client));
  } else {
    zone = CopieRegion(reinterpret_cast<HRGN>(nRegionOuCode));
    POINT cadre{};
    pclChamp->GetDecalageCadre(cadre);
    OffsetRgn(zone.get(), -cadre.x, -cadre.y);
  }
  entrees.push_back(ox::RepaintEntry{hChamp, pclChamp, CopieRegion(zone.get())});
  const POINT origine = OrigineDans(hChamp, hGetHwnd());
  OffsetRgn(zone.get(), origine.x, origine.y);
  CombineRgn(total.get(), total.get(), zone.get(), RGN_OR);
  const RECT rcClient = RectClient();
  CombineRgn(total.get(), total.get(), ox::GdiObject<HRGN>(CreateRectRgnIndirect(&rcClient)).get(), RGN_AND);
  if (bContientPeintsParParent(hGetHwnd())) CompleteRegionEnfants(hGetHwnd(), total.get(), CompletionEnfants::kAjoute);
  return bPeintRegion(total.get(), entrees);
}

HRGN CFenetre::hCollecteRegionAttente(std::vector<ox::RepaintEntry>& entrees) {
  if (!bThreadPrincipal() || !bAFenetreSysteme()) return nullptr;
  const HWND hFenetre = hGetHwnd();
  SuspendPeinture(true);
  ox::GdiObject<HRGN> total(CreateRectRgn(0, 0, 0, 0));
  CollecteRegionsEnfants(total.get(), hFenetre, entrees, hFenetre);
  if (bContientPeintsParParent(hFenetre)) CompleteRegionEnfants(hFenetre, total.get(), CompletionEnfants::kAjoute);
  if (Mdi().bParentMdi()) {
    if (const HWND hClient = hClientMdi(hFenetre)) {
      RECT rect{};
      GetWindowRect(hClient, &rect);
      MapWindowPoints(nullptr, hFenetre, reinterpret_cast<POINT*>(&rect), 2);
      CombineRgn(total.get(), total.get(), ox::GdiObject<HRGN>(CreateRectRgnIndirect(&rect)).get(), RGN_DIFF);
    }
  }
  SuspendPeinture(false);
  RECT boite{};
  if (GetRgnBox(total.get(), &boite) == NULLREGION) return nullptr;
  return total.release();  // the caller's
}

void CFenetre::CollecteRegionsEnfants(HRGN hTotal, HWND hFenetre, std::vector<ox::RepaintEntry>& entrees, HWND hHaut) {
  if (hFenetre == hHaut) {
    const ox::GdiObject<HRGN> propre(CreateRectRgn(0, 0, 0, 0));
    if (GetUpdateRgn(hHaut, propre.get(), FALSE) > NULLREGION) CombineRgn(hTotal, hTotal, propre.get(), RGN_OR);
  }
  for (HWND hEnfant = GetWindow(hFenetre, GW_CHILD); hEnfant; hEnfant = GetWindow(hEnfant, GW_HWNDNEXT)) {
    if (!IsWindowVisible(hEnfant)) continue;
    CChamp* pclChamp = CChamp::pclGetChampParHwnd(hEnfant);
    // A native-window object of the library that is no control paints itself.
    if (!pclChamp && CFenetreWin::pclGetObjetFenetre(hEnfant)) continue;
    ox::GdiObject<HRGN> region(CreateRectRgn(0, 0, 0, 0));
    bool bEffacement = false;
    const int32_t nGenre = nLitRegionAttente(hEnfant, region.get(), bEffacement);
    if (nGenre == NULLREGION || nGenre == ERROR) {
      region.reset();
      CollecteRegionsEnfants(hTotal, hEnfant, entrees, hHaut);
      continue;
    }
    if (pclChamp && (pclChamp->nGetTypeChamp() == kTypeActiveX || pclChamp->nGetTypeChamp() == kTypeHtml)) continue;
    entrees.push_back(ox::RepaintEntry{hEnfant, pclChamp, CopieRegion(region.get())});
    POINT origine = OrigineDans(hEnfant, hHaut);
    if (CChamp::bFenetreDroiteAGauche(hHaut) && !CChamp::bFenetreDroiteAGauche(hEnfant) && pclChamp)
      origine.x -= pclChamp->Geometrie().nLargeur;
    OffsetRgn(region.get(), origine.x, origine.y);
    CombineRgn(hTotal, hTotal, region.get(), RGN_OR);
    region.reset();
    CollecteRegionsEnfants(hTotal, hEnfant, entrees, hHaut);
  }
}

int32_t CFenetre::nLitRegionAttente(HWND hEnfant, HRGN hRegion, bool& bEffacement) {
  bEffacement = false;
  // A child whose controls its window paints has nothing pending of its own.
  if (bContientPeintsParParent(hEnfant)) {
    SetRectRgn(hRegion, 0, 0, 0, 0);
    return NULLREGION;
  }
  // Reading the region with its erase redraws the child's frame; a frame drawn by the library reports its area in
  // the scratch region instead, and that area is pending too.
  const ox::GdiObject<HRGN> cadres(CreateRectRgn(0, 0, 0, 0));
  ox::ghRegionCadres = cadres.get();
  ox::gbCadreDansRegion = false;
  int32_t nGenre = GetUpdateRgn(hEnfant, hRegion, TRUE);
  if (ox::gbCadreDansRegion) {
    nGenre = CombineRgn(hRegion, hRegion, cadres.get(), RGN_OR);
    bEffacement = true;
  }
  ox::ghRegionCadres = nullptr;
  ox::gbCadreDansRegion = false;
  return nGenre;
}

bool CFenetre::bPeintRegion(HRGN hRegion, const std::vector<ox::RepaintEntry>& entrees) {
  if (bEstSuspendu() || !bAFenetreSysteme() || !IsWindowVisible(hGetHwnd())) return false;
  const HWND hFenetre = hGetHwnd();
  SuspendPeinture(true);
  ox::WindowDc dc(hFenetre);
  const HDC hdc = dc.get();
  if (!hdc) {
    SuspendPeinture(false);
    return false;
  }
  SelectClipRgn(hdc, hRegion);
  int32_t nEtatZone = 0;
  ExclutZoneExclue(hdc, *this, false, false, nullptr, nEtatZone);
  const HPALETTE hAncienne = SelectionnePalette(hdc);
  const RECT client = RectClient();
  if (RectVisible(hdc, &client)) {
    const HWND hFocus = GetFocus();
    const bool bFocusIci = hFocus && (GetActiveWindow() == hFenetre || hFocus == hFenetre || IsChild(hFenetre, hFocus));
    if (bFocusIci) HideCaret(hFocus);
    RECT boite{};
    if (GetClipBox(hdc, &boite) != NULLREGION && !IsRectEmpty(&boite)) {
      if (bPeintureDoubleTampon()) {
        nAjusteAuPas(boite, kPasTampon);
        CDoubleTampon tampon(hdc, boite);
        if (tampon.hDC) {
          {
            const ox::ScopedDcState etat(tampon.hDC);
            PeintDansDC(tampon.hDC, kPeintureTampon, nullptr);
          }
          tampon.Restitue();
        }
      } else {
        PeintDansDC(hdc, kPeintureDirecte, hRegion);
      }
      CombineRgn(hRegion, hRegion, ox::GdiObject<HRGN>(CreateRectRgnIndirect(&boite)).get(), RGN_AND);
      RedessineEntrees(entrees);
    }
    if (bFocusIci) ShowCaret(hFocus);
  } else {
    RedessineEntrees(entrees);
  }
  RestaurePalette(hdc, hAncienne);
  dc.reset();

  CChamp* pclFocus = nullptr;
  ExclutChampsTouches(hRegion, pclFocus);
  if (pclFocus) pclFocus->Invalide(nullptr, kInvalideFocusApresRepeint);
  ValidateRgn(hFenetre, hRegion);
  if (CChamp* pclPoignee = Menus().pclPoignee) {
    if (bPoigneeVisible() && pclPoignee->bAFenetreSysteme()) ValidateRect(pclPoignee->hGetHwnd(), nullptr);
  }
  // The controls of the status bar that the window painted need no paint of their own.
  if (const HWND hBarre = Menus().hBarreEtat; hBarre && bContientPeintsParParent(hBarre))
    CompleteRegionEnfants(hBarre, nullptr, CompletionEnfants::kValide);
  SuspendPeinture(false);
  return true;
}

void CFenetre::ExclutChampsTouches(HRGN hRegion, CChamp*& pclFocus) {
  pclFocus = nullptr;
  const HWND hFenetre = hGetHwnd();
  const HWND hFocus = GetFocus();
  for (CChamp* pclChamp : FocusFenetre().lstChamps) {
    if (!pclChamp->bAFenetreSysteme() || !pclChamp->bEstVisible() || !IsWindowVisible(pclChamp->hGetHwnd())) continue;
    if (pclChamp->bDessineDansFenetre(bDoitEtrePeinteGrisee())) continue;
    const RECT rect = RectChampDansFenetre(*pclChamp, hFenetre);
    if (!RectInRegion(hRegion, &rect)) continue;
    CombineRgn(hRegion, hRegion, ox::GdiObject<HRGN>(CreateRectRgnIndirect(&rect)).get(), RGN_DIFF);
    const bool bAFocus = pclChamp->hGetHwnd() == hFocus || pclChamp == FocusFenetre().pclChampEnCours;
    if (bAFocus && pclChamp->bEstVisible() && !pclChamp->bEstInactif()) pclFocus = pclChamp;
  }
}

bool CFenetre::bAnimationsInactives() const { return m_peinture.bAnimationsInactives != 0; }

void CFenetre::SetAnimationsInactives(bool bInactives) { m_peinture.bAnimationsInactives = bInactives ? 1 : 0; }

void CFenetre::SuspendPeinture(bool bSuspend) {
  m_peinture.bPeintureSuspendue = bSuspend ? 1 : 0;
  // An enable that came while painting was suspended is carried out now.
  if (!bSuspend && m_modal.bActivationDifferee) {
    m_modal.bActivationDifferee = 0;
    OnDemandeActivation(TRUE);
  }
  if (!Mdi().bParentMdi()) return;
  if (const HWND hClient = hClientMdi(hGetHwnd())) {
    for (HWND h = GetWindow(hClient, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
      CChamp* pclChamp = CChamp::pclGetChampParHwnd(h);
      if (pclChamp && pclChamp->nGetTypeChamp() == kTypeFenetre)
        static_cast<CFenetre*>(pclChamp)->SuspendPeinture(bSuspend);
    }
  }
}

void CFenetre::Invalide(const RECT* pRect, uint32_t nDrapeaux) {
  if (!bAFenetreSysteme() || !IsWindowVisible(hGetHwnd())) return;
  const HWND hFenetre = hGetHwnd();
  // TODO(usermodif): end-user modification refreshes its marks first.
  RECT rect{};
  const RECT* pZone = nullptr;
  if (pRect) {
    rect = *pRect;
    if (bEstDroiteAGauche()) {
      const int32_t nLargeur = RectClient().right;
      rect = RECT{nLargeur - pRect->right, pRect->top, nLargeur - pRect->left, pRect->bottom};
    }
    pZone = &rect;
  }
  if (nDrapeaux & kInvalideEnfants) {
    const RECT client = RectClient();
    InvalideSansEnfants(pZone ? *pZone : client, (nDrapeaux & ox::kInvalidateErase) != 0);
  } else {
    InvalidateRect(hFenetre, pZone, (nDrapeaux & ox::kInvalidateErase) != 0);
  }
  if (CChamp* pclPoignee = Menus().pclPoignee; pclPoignee && pclPoignee->bAFenetreSysteme())
    InvalideChampPropre(pclPoignee, pZone, nDrapeaux);
  if (CChamp* pclBarre = Menus().pclBarreMenu; pclBarre && pclBarre->bAFenetreSysteme() && pclBarre->bFondTransparent())
    InvalideChampPropre(pclBarre, pZone, nDrapeaux);
  if (Mdi().bParentMdi()) {
    if (const HWND hClient = hClientMdi(hFenetre)) {
      if (!pZone) {
        InvalidateRect(hClient, nullptr, (nDrapeaux & ox::kInvalidateErase) != 0);
      } else {
        RECT client{};
        GetWindowRect(hClient, &client);
        MapWindowPoints(nullptr, hFenetre, reinterpret_cast<POINT*>(&client), 2);
        RECT inter{};
        if (IntersectRect(&inter, &client, pZone)) {
          OffsetRect(&inter, -client.left, -client.top);
          InvalidateRect(hClient, &inter, (nDrapeaux & ox::kInvalidateErase) != 0);
        }
      }
    }
  }
  std::vector<ox::Reference<CChamp>> champs;
  for (CChamp* pclChamp : FocusFenetre().lstChamps) champs.emplace_back(pclChamp);
  for (const ox::Reference<CChamp>& champ : champs) {
    if (!champ->bAFenetreSysteme() || !champ->bEstVisible()) continue;
    const HWND hChamp = champ->hGetHwnd();
    if (!pZone) {
      champ->Invalide(nullptr, nDrapeaux);
    } else {
      const RECT rc = RectChampDansFenetre(*champ, hFenetre);
      RECT inter{};
      if (!IntersectRect(&inter, &rc, pZone)) continue;
      const POINT origine = OrigineDans(hChamp, hFenetre);
      OffsetRect(&inter, -origine.x, -origine.y);
      if ((nDrapeaux & kInvalideEnfants) && !champ->bFondTransparent()) {
        // A control that draws its own content is redrawn by its own window, around the rectangle too.
        RedrawWindow(hChamp, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
      } else {
        champ->Invalide(&inter, kInvalideZoneChamp);
      }
    }
    const int32_t nType = champ->nGetTypeChamp();
    if (nType == kTypeTable || nType == kTypeCombo || nType == kTypeActiveX)
      RedrawWindow(hChamp, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  }
}

void CFenetre::InvalideSansEnfants(const RECT& rect, bool bEfface) {
  if (!bAFenetreSysteme()) return;
  const HWND hFenetre = hGetHwnd();
  const ox::GdiObject<HRGN> region(CreateRectRgnIndirect(&rect));
  for (HWND hEnfant = GetWindow(hFenetre, GW_CHILD); hEnfant; hEnfant = GetWindow(hEnfant, GW_HWNDNEXT)) {
    if (!IsWindowVisible(hEnfant)) continue;
    RECT rc{};
    GetWindowRect(hEnfant, &rc);
    MapWindowPoints(nullptr, hFenetre, reinterpret_cast<POINT*>(&rc), 2);
    CombineRgn(region.get(), region.get(), ox::GdiObject<HRGN>(CreateRectRgnIndirect(&rc)).get(), RGN_DIFF);
  }
  RedrawWindow(hFenetre, nullptr, region.get(),
               bEfface ? (RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN) : (RDW_INVALIDATE | RDW_NOCHILDREN));
}

void CFenetre::InvalideChampPropre(CChamp* pclChamp, const RECT* pRect, uint32_t nDrapeaux) {
  if (!pclChamp || !pclChamp->bAFenetreSysteme() || !bAFenetreSysteme()) return;
  const HWND hFenetre = hGetHwnd();
  const RECT client = RectClient();
  const RECT rc = RectChampDansFenetre(*pclChamp, hFenetre);
  RECT inter{};
  if (!IntersectRect(&inter, pRect ? pRect : &client, &rc)) return;
  const POINT origine = OrigineDans(pclChamp->hGetHwnd(), hFenetre);
  OffsetRect(&inter, -origine.x, -origine.y);
  pclChamp->Invalide(&inter, nDrapeaux);
}

void CFenetre::MetAJour() {
  if (!bAFenetreSysteme()) return;
  UpdateWindow(hGetHwnd());
  for (CChamp* pclChamp : FocusFenetre().lstChamps)
    if (pclChamp->bAFenetreSysteme()) UpdateWindow(pclChamp->hGetHwnd());
}
