// How a window paints its client area: its paint operation (background, grip, the satellites drawn with it), the
// painting of its content into any device context with or without a double buffer, the refresh of the child windows
// once the content is on screen, the greying and transition-effect tests, and the redraw helpers that other code
// calls (redraw, immediate repaint, the excluded zone, the temporary removal of WS_CLIPCHILDREN).
#include <algorithm>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "controls/base/control_view.h"
#include "controls/base/interface_thread.h"
#include "controls/simple/window_controls/window_controls.h"
#include "core/colours/colour.h"
#include "core/graphics/blending.h"
#include "core/system/desktop_composition.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"
#include "draw/context/drawing_context.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/elements/window_elements.h"
#include "draw/frames/frame_style.h"
#include "draw/images/theme_loader.h"
#include "windows/menu/menu.h"
#include "windows/window/message_loops.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_size.h"

namespace {
// Paint options of the window's content: into a double buffer, and directly.
constexpr uint32_t kOptionsContenuTampon = 0xE84001D;
constexpr uint32_t kOptionsContenuDirect = 0xC80001D;
// Drawing-context flags of those paintings.
constexpr uint32_t kContexteTampon = 0x11;
constexpr uint32_t kContexteDirect = 0x10;
// Paint options of the window drawn into a buffer by `DessineDansDC`.
constexpr uint32_t kOptionsDessinTampon = 0x0C00001F;
// Greyed painting works on whole blocks of this many pixels.
constexpr int32_t kPasGrisage = 8;
// Option of `PeintBarreMenuClient`: the bar is drawn as it is, even in a window painted greyed.
constexpr int32_t kBarreSansGrisage = 1;
// The painting reason of a control repainted with its window, and the one that asks a whole repaint.
constexpr uint32_t kRaisonPeintureFenetre = 0x20000;
constexpr uint32_t kRaisonRepeintTotal = 0x2000;
// Factory types that the window's painting treats apart.
constexpr int32_t kTypeLibelle = ox::nIdType(ox::ControlType::Label);
constexpr int32_t kTypeActiveX = ox::nIdType(ox::ControlType::ActiveX);
constexpr int32_t kTypeHtml = ox::nIdType(ox::ControlType::Html);
constexpr int32_t kTypeOnglets = ox::nIdType(ox::ControlType::TabVariant);
constexpr int32_t kTypeDoubleTampon = ox::nIdType(ox::ControlType::Board);
constexpr int32_t kTypeIgnoreRepeint = ox::nIdType(ox::ControlType::XevTextToolbar);
// Above these many controls, or special controls, the window does not buffer its painting on its own.
constexpr int32_t kMaxChampsTampon = 50;
constexpr int32_t kMaxChampsSpeciaux = 12;
// Transition effects are refused above this many pixels (more on Vista and later).
constexpr int64_t kMaxPixelsEffet = 0x140000;
constexpr int64_t kMaxPixelsEffetVista = 0x3E8000;
// RedrawWindow flag sets.
constexpr UINT kRedessinCadre = RDW_INVALIDATE | RDW_FRAME;                                  // 0x401
constexpr UINT kRedessinEnfantsCadre = RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_FRAME;         // 0x481
constexpr UINT kRedessinEntrees = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME;                    // 0x405
constexpr UINT kValideEnfants = RDW_VALIDATE | RDW_NOERASE | RDW_ALLCHILDREN | RDW_NOFRAME;  // 0x8A8
constexpr UINT kRedessinToutEnfants = RDW_INVALIDATE | RDW_ALLCHILDREN;                      // 0x81
// The whole native window, for the entries' invalidation.
constexpr RECT kFenetreEntiere{-4000, -4000, 4000, 4000};
// Size of the size grip at 96 DPI.
constexpr int32_t kTaillePoignee = 16;

void ElargitAuPas(RECT& rect) { nAjusteAuPas(rect, kPasGrisage); }

using ox::hClientMdi;

// The rectangle of a window in another window's client coordinates.
RECT RectDans(HWND hEnfant, HWND hReference) {
  RECT rect{};
  GetWindowRect(hEnfant, &rect);
  MapWindowPoints(nullptr, hReference, reinterpret_cast<POINT*>(&rect), 2);
  if (rect.left > rect.right) std::swap(rect.left, rect.right);
  return rect;
}

bool bEstLibraireNonPeint(HWND hFenetre) {
  CChamp* pclChamp = CChamp::pclGetChampParHwnd(hFenetre);
  return !pclChamp || !pclChamp->bFenetreGeree();
}

// Invalidates, below a native window, the visible descendants that the library does not paint; true when one was.
bool InvalideDescendantsNonPeints(HWND hFenetre) {
  bool bTrouve = false;
  for (HWND h = GetWindow(hFenetre, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
    if (!IsWindowVisible(h)) continue;
    if (bEstLibraireNonPeint(h)) {
      RedrawWindow(h, nullptr, nullptr, kRedessinEnfantsCadre);
      bTrouve = true;
    } else {
      bTrouve = InvalideDescendantsNonPeints(h) || bTrouve;
    }
  }
  return bTrouve;
}

// Whether a native window or one of its visible descendants is not a library control running the library's own
// window procedure.
bool bContientFenetreEtrangere(HWND hFenetre) {
  if (bEstLibraireNonPeint(hFenetre)) return true;
  for (HWND h = GetWindow(hFenetre, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
    if (IsWindowVisible(h) && bContientFenetreEtrangere(h)) return true;
  return false;
}

// The native window's style, and a device context with WS_CLIPCHILDREN taken off while the window is visible.
struct DCSansClipEnfants {
  HWND hFenetre = nullptr;
  ox::WindowDc contexte;
  DWORD nStyle = 0;
  bool bRetire = false;
};
DCSansClipEnfants OuvreSansClipEnfants(HWND hFenetre, bool bFenetreEntiere) {
  DCSansClipEnfants dc;
  dc.hFenetre = hFenetre;
  dc.nStyle = DWORD(GetWindowLongW(hFenetre, GWL_STYLE));
  if ((dc.nStyle & WS_VISIBLE) && (dc.nStyle & WS_CLIPCHILDREN)) {
    SetWindowLongW(hFenetre, GWL_STYLE, LONG(dc.nStyle & ~WS_CLIPCHILDREN));
    dc.bRetire = true;
  }
  dc.contexte = bFenetreEntiere ? ox::WindowDc::Whole(hFenetre) : ox::WindowDc(hFenetre);
  return dc;
}
}  // namespace

HWND ox::hClientMdi(HWND hFenetre) {
  return hFenetre ? FindWindowExW(hFenetre, nullptr, L"MDICLIENT", nullptr) : nullptr;
}

// ---- The paint operation.

void CFenetre::Peint(CContexteDessin& contexte, bool bPrepare, HRGN /*hRegion*/) {
  ox::WindowPainting& peinture = m_peinture;
  peinture.bPeintureEnCours = 1;
  const HDC hdc = contexte.hDC;
  if (!hdc) return;
  RECT zone{};
  if (GetClipBox(hdc, &zone) == NULLREGION || IsRectEmpty(&zone)) return;
  const RECT client = RectClient();
  if (!IntersectRect(&zone, &zone, &client)) return;

  const HPALETTE hAncienne = SelectionnePalette(hdc);
  // The content painted into a device context comes back here through the control layer: it is painted directly.
  // So is the background that a control in its own native window asks of its window: it goes into the control's
  // buffer, which the control veils itself, not onto the window's screen.
  const bool bDirect = bPrepare || peinture.bDansPeinture || (contexte.nDrapeaux & ox::kContextFromParent);
  if (!bDirect && bDoitEtrePeinteGrisee()) {
    RECT grise = zone;
    ElargitAuPas(grise);
    const HWND hFenetre = hGetHwnd();
    DCSansClipEnfants dc = OuvreSansClipEnfants(hFenetre, false);
    if (const HDC hdcFenetre = dc.contexte.get()) {
      if (Mdi().bParentMdi()) {
        if (const HWND hClient = hClientMdi(hFenetre)) {
          const RECT rc = RectDans(hClient, hFenetre);
          ExcludeClipRect(hdcFenetre, rc.left, rc.top, rc.right, rc.bottom);
        }
      }
      CDoubleTampon tampon(hdcFenetre, grise);
      if (tampon.hDC) {
        {
          const ox::ScopedDcState etat(tampon.hDC);
          PeintDansDC(tampon.hDC, ox::kPaintWithRegion, nullptr);
        }
        tampon.RestitueGrise();
      }
      dc.contexte.reset();
    }
    if (dc.bRetire) RestaureClipEnfants(dc.nStyle);
  } else {
    PeintFondCouleur(contexte, client);
    DessineFondVerre(contexte, zone);
    DessineTexteFond(hdc, client);
  }

  // TODO(windows): the caption and the menu bar that the window draws in its client area paint here.
  // Where the system renders the frame, the activity module's caption button sits in the client area's corner.
  if (bBoutonQRVClient()) DessineBoutonQRV(hdc, false);
  if (bPoigneeVisible() && !Menus().bPoigneeSansDessin) {
    RECT poignee{};
    GetRectPoignee(poignee);
    RECT clip{};
    GetClipBox(hdc, &clip);
    if (IntersectRect(&poignee, &poignee, &clip))
      static_cast<CPoigneeFenetre*>(Menus().pclPoignee)->Dessine(hdc, poignee);
  }
  // In edit time the formatting bar has no popup: the window paints it where it would float.
  if (bEstMarquee()) ox::DessineBarreRTFDansFenetre(Menus().pclBarreRTF, hdc);
  // TODO(containers): an MDI frame whose tab bar shows (`bOngletsMDI`) paints the bar's hover state for the cursor
  // (client coordinates) and the left button. The bar is the ribbon-style tab control (factory type 87,
  // `CChampType87`), which is not built yet: `bOngletsMDI` never answers true until it is.
  RestaurePalette(hdc, hAncienne);
}

void CFenetre::PeintDansDC(HDC hdc, uint32_t nDrapeaux, HRGN hRegion) {
  if (!hdc) return;
  ox::WindowPainting& peinture = m_peinture;
  const int32_t bAvant = peinture.bDansPeinture;
  peinture.bDansPeinture = 1;
  const RECT client = RectClient();
  const int32_t nLargeur = client.right;
  const int32_t nHauteur = client.bottom;
  const bool bTampon = (nDrapeaux & ox::kPaintAlwaysBuffered) ||
                       (!(nDrapeaux & ox::kPaintNeverBuffered) && (GetLayout(hdc) & LAYOUT_RTL));
  if (bTampon) {
    RECT zone{0, 0, nLargeur, nHauteur};
    if (!bEstDroiteAGauche()) GetClipBox(hdc, &zone);
    // The height extension of a remembered size is not painted.
    if (const int32_t nExtension = Memorisation().nExtensionHauteur; nExtension > 0)
      zone.bottom = std::min<LONG>(zone.bottom, nHauteur - nExtension);
    CDoubleTampon tampon(hdc, zone);
    if (tampon.hDC) {
      // The target's clip, within the client area, becomes the buffer's, in the buffer's own device coordinates.
      if (const ox::GdiObject<HRGN> clip(CreateRectRgn(0, 0, 0, 0)); GetClipRgn(hdc, clip.get()) == 1) {
        POINT origine{};
        GetWindowOrgEx(hdc, &origine);
        OffsetRgn(clip.get(), origine.x, origine.y);
        CombineRgn(clip.get(), clip.get(), ox::GdiObject<HRGN>(CreateRectRgn(0, 0, nLargeur, nHauteur)).get(), RGN_AND);
        OffsetRgn(clip.get(), -zone.left, -zone.top);
        ExtSelectClipRgn(tampon.hDC, clip.get(), RGN_COPY);
      }
      CContexteDessin contexte(tampon.hDC, POINT{}, kContexteTampon);
      PeintAvecOptions(contexte, kOptionsContenuTampon, nullptr);
      contexte.LiberePeintre();
      SetWindowOrgEx(tampon.hDC, 0, 0, nullptr);
      tampon.Restitue();
    }
  } else {
    CContexteDessin contexte(hdc, POINT{}, kContexteDirect);
    PeintAvecOptions(contexte, kOptionsContenuDirect, nullptr);
    contexte.LiberePeintre();
  }
  if (!(nDrapeaux & ox::kPaintNoChildRefresh))
    RafraichitFenetresEnfants((nDrapeaux & ox::kPaintWithRegion) ? hRegion : nullptr);
  peinture.bDansPeinture = bAvant;
}

void CFenetre::RafraichitFenetresEnfants(HRGN hRegion) {
  const bool bGrise = bDoitEtrePeinteGrisee();
  const HWND hFenetre = hGetHwnd();
  std::vector<ox::Reference<CChamp>> champs;
  for (CChamp* pclChamp : FocusFenetre().lstChamps) champs.emplace_back(pclChamp);
  for (const ox::Reference<CChamp>& champ : champs) {
    if (!champ->bAFenetreSysteme() || !IsWindowVisible(champ->hGetHwnd()) || !champ->bEstVisible()) continue;
    const HWND hChamp = champ->hGetHwnd();
    if (!champ->bDessineDansFenetre(bGrise)) {
      InvalideDescendantsNonPeints(hChamp);
      continue;
    }
    champ->Peinture().bPeinturePendante = false;
    champ->EtatAffichage().nDemandeRepeint = kRaisonPeintureFenetre;
    if (!hRegion) {
      champ->Invalide(nullptr, 0);
      continue;
    }
    const RECT rc = RectDans(hChamp, hFenetre);
    OffsetRgn(hRegion, -rc.left, -rc.top);
    const RECT interieur{0, 0, champ->Geometrie().nLargeur, champ->Geometrie().nHauteur};
    const ox::GdiObject<HRGN> inter(CreateRectRgnIndirect(&interieur));
    if (CombineRgn(inter.get(), inter.get(), hRegion, RGN_AND) > NULLREGION) {
      if (RectInRegion(inter.get(), &interieur))
        RedrawWindow(hChamp, nullptr, nullptr, kValideEnfants);
      else
        ValidateRgn(hChamp, inter.get());
    }
    OffsetRgn(hRegion, rc.left, rc.top);
  }
  if (CChamp* pclPoignee = Menus().pclPoignee) {
    if (bPoigneeVisible() && !Menus().bPoigneeSansDessin && IsWindowVisible(hFenetre)) pclPoignee->Invalide(nullptr, 0);
  }
  for (const ox::Reference<CChamp>& champ : champs) {
    const int32_t nType = champ->nGetTypeChamp();
    if ((nType == kTypeActiveX || nType == kTypeHtml) && champ->bAFenetreSysteme())
      RedrawWindow(champ->hGetHwnd(), nullptr, nullptr, kRedessinEnfantsCadre);
  }
}

void CFenetre::RedessineEntree(const ox::RepaintEntry& entree) {
  if (!entree.hFenetre || !IsWindowVisible(entree.hFenetre)) return;
  CChamp* pclChamp = entree.pclChamp;
  if (pclChamp && !pclChamp->bEstVisible()) return;
  if (pclChamp && !pclChamp->bDessineDansFenetre(bDoitEtrePeinteGrisee())) {
    if (pclChamp->nGetTypeChamp() == kTypeIgnoreRepeint) return;
    if (!bEstDroiteAGauche() && pclChamp->bEstDroiteAGauche()) pclChamp->Invalide(nullptr, ox::kInvalidateErase);
    const int32_t bAvant = m_peinture.bDansPeinture;
    m_peinture.bDansPeinture = 0;
    pclChamp->EtatAffichage().nDemandeRepeint = kRaisonPeintureFenetre;
    UpdateWindow(pclChamp->hGetHwnd());
    m_peinture.bDansPeinture = bAvant;
    return;
  }
  if (pclChamp) {
    pclChamp->Peinture().bPeinturePendante = false;
    pclChamp->EtatAffichage().nDemandeRepeint = kRaisonPeintureFenetre;
  }
  if (entree.region) ValidateRgn(entree.hFenetre, entree.region.get());
  RedrawWindow(entree.hFenetre, nullptr, entree.region.get(), RDW_NOFRAME);
  InvalideDescendantsNonPeints(entree.hFenetre);
}

void CFenetre::RedessineEntrees(const std::vector<ox::RepaintEntry>& entrees) {
  const int32_t bAvant = m_peinture.bDansPeinture;
  m_peinture.bDansPeinture = 1;
  for (const ox::RepaintEntry& entree : entrees) RedessineEntree(entree);
  m_peinture.bDansPeinture = bAvant;
}

void CFenetre::InvalideEntrees(const std::vector<ox::RepaintEntry>& entrees) {
  for (const ox::RepaintEntry& entree : entrees)
    if (entree.hFenetre && entree.pclChamp) RedrawWindow(entree.hFenetre, &kFenetreEntiere, nullptr, kRedessinEntrees);
}

void CFenetre::LibereRegionsEntrees(std::vector<ox::RepaintEntry>& entrees) {
  for (ox::RepaintEntry& entree : entrees) entree.region.reset();
}

void CFenetre::PeintChampsSansFenetre(HDC hdc) {
  if (!hdc || bEstDroiteAGauche()) return;
  RECT clip{};
  GetClipBox(hdc, &clip);
  std::vector<ox::Reference<CChamp>> enfants;
  for (int32_t i = 0; i < m_conteneur.nGetNbChamps(); ++i) enfants.emplace_back(m_conteneur.pclGetChamp(i));
  for (const ox::Reference<CChamp>& enfant : enfants) {
    if (enfant->bAFenetreSysteme() || !enfant->bEstVisible()) continue;
    const ox::ControlGeometry& geometrie = enfant->Geometrie();
    RECT rect{geometrie.nX, geometrie.nY, geometrie.nX + geometrie.nLargeur, geometrie.nY + geometrie.nHauteur};
    RECT inter{};
    if (!IntersectRect(&inter, &rect, &clip) || !RectVisible(hdc, &rect)) continue;
    CContexteDessin contexte(hdc, POINT{geometrie.nX, geometrie.nY}, 0);
    enfant->Peint(contexte, false, nullptr);
    contexte.LiberePeintre();
  }
}

void CFenetre::GetRectClientComplet(RECT& rect) {
  rect = RECT{0, 0, Geometrie().nLargeur + Memorisation().nExtensionLargeur,
              Geometrie().nHauteur + Memorisation().nExtensionHauteur};
}

void CFenetre::PeintSurcouche(CContexteDessin& contexte) {
  CChamp::PeintSurcouche(contexte);
  // TODO(usermodif): while end-user modification is active, its overlay paints over the window (bit 4 of the flags).
}

void CFenetre::OrdonneZonesBarreEtat(std::vector<ox::ChildPaintRecord>& tabZones) {
  const HWND hBarre = Menus().hBarreEtat;
  if (!hBarre || !IsWindowVisible(hBarre)) return;
  const auto it = std::find_if(tabZones.begin(), tabZones.end(),
                               [&](const ox::ChildPaintRecord& zone) { return zone.hWnd == hBarre; });
  if (it == tabZones.end()) return;
  const ox::ChildPaintRecord barre = *it;
  tabZones.erase(it);
  tabZones.push_back(barre);
}

void CFenetre::AjusteListeEnfants(std::vector<ox::ChildPaintRecord>& tabEnfants) {
  CChamp::AjusteListeEnfants(tabEnfants);
  OrdonneZonesBarreEtat(tabEnfants);
}

void CFenetre::RemplitFondClient(CContexteDessin& contexte) {
  // A window that scrolls its content draws it below its client area too.
  RECT rc{0, 0, Geometrie().nLargeurClient, std::max(Geometrie().nHauteurClient, Taille().nHauteurDescriptionDpi)};
  contexte.DecaleRect(rc);
  uint32_t nCouleur = ox::kCouleurDefaut;
  GetCouleurFondFenetre(nCouleur);
  RemplitFond(contexte.hDC, rc, nCouleur);
}

void CFenetre::PeintFondCouleur(CContexteDessin& contexte, const RECT& rect) {
  // The window's background is the frame of its style element, drawn over the whole client area.
  if (auto* pclStyle = dynamic_cast<CElementStyleFondFenetre*>(pclGetStyle())) {
    // The system never erases the window: its colour goes down first, so that nothing drawn before (a background
    // text taken away) stays under a frame that does not fill.
    uint32_t nCouleur = ox::kCouleurDefaut;
    GetCouleurFondFenetre(nCouleur);
    RECT plein = rect;
    contexte.DecaleRect(plein);
    RemplitFond(contexte.hDC, plein, nCouleur);
    // Its fill leaves the frame's thickness out: the frame lies just outside the client area.
    RECT zone = rect;
    const int32_t nEpaisseur = pclStyle->fond.nEpaisseurEtat();
    InflateRect(&zone, nEpaisseur, nEpaisseur);
    pclStyle->fond.SetRect(zone);
    pclStyle->fond.Dessine(contexte);
    return;
  }
  bPeintFond(contexte);
}

// ---- Tests of the repaint interface.

bool CFenetre::bPeutCapturerPourEffet(bool bDrapeau) {
  if (!bAFenetreSysteme() || !bEffetsTransitionPermis(bDrapeau)) return false;
  if (m_peinture.bPeintureEnCours) return bPeintureDoubleTampon();
  if (bEstDroiteAGauche() || Mdi().bFilleMdi()) return false;
  return !(GetWindowLongW(hGetHwnd(), GWL_STYLE) & WS_CLIPCHILDREN);
}

int32_t CFenetre::nGetNbChampsSpeciaux() {
  int32_t n = 0;
  for (CChamp* pclChamp : FocusFenetre().lstChamps)
    if (pclChamp->bPeintureSpeciale()) ++n;
  return n;
}

bool CFenetre::bPeintureDoubleTampon() {
  if (gpclContexteApplication && gpclContexteApplication->bEstPeintureDoubleTamponForcee()) return true;
  const bool bFondPret = !Cadre().bImageCadre || Cadre().pclSourceImageCadre;
  if (bFondPret && EtatAffichage().nDemandeRepeint != kRaisonRepeintTotal) {
    const int32_t nChamps = int32_t(FocusFenetre().lstChamps.nNombre());
    if (nChamps < kMaxChampsTampon && nGetNbChampsSpeciaux() < kMaxChampsSpeciaux) {
      for (CChamp* pclChamp : FocusFenetre().lstChamps) {
        const int32_t nType = pclChamp->nGetTypeChamp();
        if (pclChamp->bTamponRequis() || nType == kTypeDoubleTampon || (nType == kTypeLibelle && pclChamp->bAImage()))
          return true;
      }
      return false;
    }
  }
  if (!Cadre().bSansBordure() && (!bEstWindowsVista() || (!bCompositionDWMActive() && !::bThemeActif()))) return false;
  return true;
}

bool CFenetre::bEstApercuAutreThread() {
  if (!Ouverture().bApercu && _wcsicmp(pszGetNom(), L"Apercu") != 0) return false;
  if (!bAFenetreSysteme() || !gpclContexteApplication) return false;
  return GetWindowThreadProcessId(hGetHwnd(), nullptr) != gpclContexteApplication->nGetThreadPrincipal();
}

bool CFenetre::bGrisageApplicable() {
  if (bEstMarquee()) return false;
  if (m_peinture.bGrisageForce) return true;
  if (!Description().bDZRActif || !gpclContexteApplication || !gpclContexteApplication->bEstGrisageFenetres())
    return false;
  if (bEstDroiteAGauche() && bEstApercuAutreThread()) return false;
  return true;
}

bool CFenetre::bDoitEtrePeinteGrisee() {
  if (!bGrisageApplicable()) return false;
  if (m_peinture.bGriseeEnCours) return true;
  if (m_peinture.bGrisageBloque) return false;
  if (Mdi().bFilleMdi()) {
    CFenetre* pclPremier = Mdi().pclPremierActif;
    return pclPremier && pclPremier->bAFenetreSysteme() &&
           (GetWindowLongW(pclPremier->hGetHwnd(), GWL_STYLE) & WS_DISABLED);
  }
  return bAFenetreSysteme() && (GetWindowLongW(hGetHwnd(), GWL_STYLE) & WS_DISABLED);
}

bool CFenetre::bEffetsTransitionPermis(bool bDrapeau) {
  if (gpclContexteApplication && gpclContexteApplication->bEstEffetsTransitionDesactives()) return false;
  if (m_peinture.bRefuseEffets) return false;
  if (!bEstMarquee()) {
    const int64_t nPixels = int64_t(Geometrie().nLargeur) * Geometrie().nHauteur;
    if (nPixels > (bEstWindowsVista() ? kMaxPixelsEffetVista : kMaxPixelsEffet)) return false;
  }
  if (bDeplacementEnCours() && !bDrapeau && !m_peinture.bEffetsEnDeplacement) return false;
  if (bEstDroiteAGauche() && bEstApercuAutreThread()) return false;
  if (Mdi().bParentMdi()) return false;
  return true;
}

bool CFenetre::bDeplacementEnCours() { return Cadre().bDeplacementEnCours != 0; }

CChamp* CFenetre::pclPremierOngletsType87() {
  for (CChamp* pclChamp : FocusFenetre().lstChamps)
    if (pclChamp->nGetTypeChamp() == kTypeOnglets) return pclChamp;
  return nullptr;
}

bool CFenetre::bOngletsMDI(CChamp** ppclOnglets) {
  if (!Mdi().bParentMdi()) return false;
  const HWND hClient = hClientMdi(hGetHwnd());
  if (!hClient) return false;
  BOOL bAgrandie = FALSE;
  const HWND hActive = reinterpret_cast<HWND>(SendMessageW(hClient, WM_MDIGETACTIVE, 0, LPARAM(&bAgrandie)));
  // The main menu's own options count, whether the system or the library draws its bar.
  const CMenu* pclMenu = Menus().pclMenuPrincipal;
  if (!hActive || !bAgrandie || (pclMenu && pclMenu->nGetNbOptions() > 0)) return false;
  CChamp* pclOnglets = pclPremierOngletsType87();
  if (!pclOnglets || !pclOnglets->bEstVisible()) return false;
  if (ppclOnglets) *ppclOnglets = pclOnglets;
  return true;
}

void CFenetre::GetRectPoignee(RECT& rect) {
  const int32_t nTailleX = MulDiv(kTaillePoignee, Taille().nDpiX, USER_DEFAULT_SCREEN_DPI);
  const int32_t nTailleY = MulDiv(kTaillePoignee, Taille().nDpiY, USER_DEFAULT_SCREEN_DPI);
  const RECT client = RectClient();
  const int32_t nLargeur = client.right;
  const int32_t nHauteur = client.bottom;
  rect = RECT{nLargeur - nTailleX, nHauteur - nTailleY, nLargeur, nHauteur};
}

RECT CFenetre::RectClient() {
  RECT rect{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  if (bAFenetreSysteme()) GetClientRect(hGetHwnd(), &rect);
  return rect;
}

// ---- Palette.

HPALETTE CFenetre::SelectionnePalette(HDC hdc) {
  // An MDI child selects its MDI parent's palette.
  const HPALETTE hPalette = hGetPalette();
  if (!hPalette || !hdc) return nullptr;
  const HPALETTE hAncienne = SelectPalette(hdc, hPalette, FALSE);
  if (hAncienne != hPalette) RealizePalette(hdc);
  return hAncienne;
}

void CFenetre::RestaurePalette(HDC hdc, HPALETTE hAncienne) {
  if (bAPalette() && hAncienne && hdc) SelectPalette(hdc, hAncienne, FALSE);
}

// ---- Redraw and painting operations.

void CFenetre::Redessine(const RECT* pRect) {
  if (bAFenetreSysteme()) RedrawWindow(hGetHwnd(), pRect, nullptr, kRedessinCadre);
}

void CFenetre::RetablitStyleVisible() {
  if (!bEstWindowsXPMin() || m_peinture.bSansClipEnfants || !m_peinture.bAffichageEnCours || !bEstVisible() ||
      !bAFenetreSysteme())
    return;
  const DWORD nStyle = DWORD(GetWindowLongW(hGetHwnd(), GWL_STYLE));
  if (nStyle & WS_VISIBLE) return;
  SetStyleFenetre(nStyle | WS_VISIBLE);
  Redessine(nullptr);
  InvalidateRect(hGetHwnd(), nullptr, TRUE);
}

void CFenetre::DessineDansDC(HDC hdc, bool bGrise, bool bDecalageCadre, const POINT* pDecalage) {
  if (!hdc) return;
  POINT cadre{};
  GetDecalageCadre(cadre);
  RECT rect = RectClient();
  if (bDecalageCadre) OffsetRect(&rect, cadre.x, cadre.y);
  if (pDecalage) OffsetRect(&rect, pDecalage->x, pDecalage->y);
  const POINT origine{rect.left, rect.top};
  // A menu bar that the library draws just above the client area goes into the same buffer, above the content.
  const bool bBarreDessinee = bMenuDessine();
  const bool bBarreDansForme = bBarreDessinee && bMenuDansForme();
  int32_t nHauteurBarre = 0;
  if (bBarreDessinee && !bBarreDansForme && bDecalageCadre) {
    RECT barre{};
    GetRectZoneClient(barre, true);
    nHauteurBarre = barre.bottom - barre.top;
    rect.top -= nHauteurBarre;
  }
  rect.right = rect.left + ((rect.right - rect.left + kPasGrisage - 1) / kPasGrisage) * kPasGrisage;
  rect.bottom = rect.top + ((rect.bottom - rect.top + kPasGrisage - 1) / kPasGrisage) * kPasGrisage;
  CDoubleTampon tampon(hdc, rect);
  if (!tampon.hDC) return;
  // The bar is placed in window coordinates: the client origin lands below it.
  const auto PeintBarre = [&] {
    SetWindowOrgEx(tampon.hDC, cadre.x + rect.left - origine.x, cadre.y + rect.top - origine.y, nullptr);
    PeintBarreMenuClient(tampon.hDC, kBarreSansGrisage);
  };
  if (bBarreDessinee && !bBarreDansForme) PeintBarre();
  // The client area's origin is the buffer's first pixel, which lands on the target at the rectangle's corner. The
  // window paints its client area at its frame offsets, whatever the target: the origin takes them back out.
  SetWindowOrgEx(tampon.hDC, cadre.x + rect.left - origine.x, cadre.y + rect.top - origine.y, nullptr);
  {
    CContexteDessin contexte(tampon.hDC, POINT{}, 0);
    const int32_t bAvant = m_peinture.bDansPeinture;
    m_peinture.bDansPeinture = 1;
    PeintAvecOptions(contexte, kOptionsDessinTampon, nullptr);
    m_peinture.bDansPeinture = bAvant;
    contexte.LiberePeintre();
  }
  // A bar laid out inside the custom shape lies over the content.
  if (bBarreDansForme) PeintBarre();
  SetWindowOrgEx(tampon.hDC, 0, 0, nullptr);
  if (bGrise)
    tampon.RestitueGrise();
  else
    tampon.Restitue();
}

void CFenetre::DessineImmediatement(bool bGrise, uint32_t nDrapeaux) {
  if (!bAFenetreSysteme()) return;
  const HWND hFenetre = hGetHwnd();
  if (Mdi().bParentMdi()) {
    InvalidateRect(hFenetre, nullptr, TRUE);
    RedrawWindow(hFenetre, nullptr, nullptr, kRedessinToutEnfants);
    InvalideFillesMDI();
    if (Menus().hBarreEtat && IsWindowVisible(Menus().hBarreEtat)) InvalidateRect(Menus().hBarreEtat, nullptr, TRUE);
    return;
  }
  if (bEstSuspendu()) {
    InvalidateRect(hFenetre, nullptr, TRUE);
    return;
  }
  DCSansClipEnfants dc = OuvreSansClipEnfants(hFenetre, true);
  if (const HDC hdcFenetre = dc.contexte.get()) {
    {
      const ox::ScopedDcState etat(hdcFenetre, nExclutControlesDC(hdcFenetre, true));
      DessineDansDC(hdcFenetre, bGrise, true, nullptr);
    }
    dc.contexte.reset();
  }
  if (dc.bRetire) RestaureClipEnfants(dc.nStyle);

  std::vector<ox::Reference<CChamp>> champs;
  for (CChamp* pclChamp : FocusFenetre().lstChamps) champs.emplace_back(pclChamp);
  const bool bValide = !(nDrapeaux & ox::kImmediateNoValidation);
  if (bValide) {
    const RECT client = RectClient();
    ValidateRect(hFenetre, &client);
    if (Menus().hBarreEtat && IsWindowVisible(Menus().hBarreEtat)) ValidateRect(Menus().hBarreEtat, nullptr);
  }
  for (const ox::Reference<CChamp>& champ : champs) {
    if (!champ->bAFenetreSysteme()) continue;
    const bool bPropre = !champ->bDessineDansFenetre(bGrise);
    if (bPropre || (bValide && bContientFenetreEtrangere(champ->hGetHwnd())))
      RedrawWindow(champ->hGetHwnd(), nullptr, nullptr, kRedessinEnfantsCadre);
  }
}

void CFenetre::EffaceZoneExclue() {
  const RECT zone = m_peinture.rcZoneExclue;
  m_peinture.bZoneExclue = 0;
  m_peinture.rcZoneExclue = RECT{};
  if (bDoitEtrePeinteGrisee() && bAFenetreSysteme()) InvalidateRect(hGetHwnd(), &zone, TRUE);
}

void CFenetre::ExclutZoneExclue(HDC hdc, CChamp& champ, bool bSauve, bool bCadre, const POINT* pDecalage,
                                int32_t& nEtat) {
  if (!m_peinture.bZoneExclue || m_peinture.bZoneExclueSuspendue || !hdc) return;
  POINT origine{};
  if (champ.bAFenetreSysteme() && bAFenetreSysteme()) {
    MapWindowPoints(champ.hGetHwnd(), hGetHwnd(), &origine, 1);
  } else {
    origine = POINT{champ.Geometrie().nX, champ.Geometrie().nY};
  }
  if (bCadre) {
    POINT cadre{};
    champ.GetDecalageCadre(cadre);
    origine.x -= cadre.x;
    origine.y -= cadre.y;
  }
  RECT zone = m_peinture.rcZoneExclue;
  if (pDecalage) OffsetRect(&zone, pDecalage->x, pDecalage->y);
  OffsetRect(&zone, -origine.x, -origine.y);
  if (IsRectEmpty(&zone)) return;
  if (bSauve && nEtat == 0) nEtat = SaveDC(hdc);
  ExcludeClipRect(hdc, zone.left, zone.top, zone.right, zone.bottom);
}

void CFenetre::PropageIndicateur(int32_t nValeur) {
  if (CChamp* pclPoignee = Menus().pclPoignee) {
    pclPoignee->Peinture().nImageStockee = nValeur;
    pclPoignee->PropageIndicateur(nValeur);
  }
  if (CChamp* pclBarre = Menus().pclBarreMenu) {
    pclBarre->Peinture().nImageStockee = nValeur;
    pclBarre->PropageIndicateur(nValeur);
  }
  for (CChamp* pclChamp : FocusFenetre().lstChamps) {
    pclChamp->Peinture().nImageStockee = nValeur;
    pclChamp->PropageIndicateur(nValeur);
  }
}

void CFenetre::DessinePourEffet(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nCode, CValeur& valeur) {
  const RECT client = RectClient();
  const int32_t nLargeur = client.right;
  const int32_t nHauteur = client.bottom;
  if (nLargeur <= 0 || nHauteur <= 0 || !contexte.hDC) return;
  if (nCode == ox::kEffectPaintDirect) {
    const POINT decalage{x, y};
    DessineDansDC(contexte.hDC, bValeurBooleen(valeur) != 0, false, &decalage);
    return;
  }
  CDCMemoire memoire;
  if (!memoire.bCree(contexte.hDC, nLargeur, nHauteur, 0, 0)) return;
  {
    const ox::ScopedDcState etat(memoire.hDC);
    PeintDansDC(memoire.hDC, ox::kPaintWithRegion, nullptr);
  }
  BitBlt(contexte.hDC, x, y, nLargeur, nHauteur, memoire.hDC, 0, 0, SRCCOPY);
}

void CFenetre::PeintPourTransition(HDC hdc, int32_t x, int32_t y, int32_t nEffet, CValeur valeur) {
  if (nEffet != ox::kEffectPaintDirect) {
    CChamp::PeintPourTransition(hdc, x, y, nEffet, valeur);
    return;
  }
  CContexteDessin contexte(hdc, POINT{}, 0);
  DessinePourEffet(contexte, x, y, nEffet, valeur);
  contexte.LiberePeintre();
}

int32_t CFenetre::nExclutControlesDC(HDC hdc, bool bCadre) {
  const int32_t nEtat = SaveDC(hdc);
  POINT cadre{};
  if (bCadre) GetDecalageCadre(cadre);
  const HWND hFenetre = hGetHwnd();
  for (CChamp* pclChamp : FocusFenetre().lstChamps) {
    if (!pclChamp->bAFenetreSysteme() || !pclChamp->bEstVisible() || !IsWindowVisible(pclChamp->hGetHwnd())) continue;
    if (pclChamp->bDessineDansFenetre(true) || pclChamp->bExcuseExclusion()) continue;
    RECT rc = RectDans(pclChamp->hGetHwnd(), hFenetre);
    OffsetRect(&rc, cadre.x, cadre.y);
    ExcludeClipRect(hdc, rc.left, rc.top, rc.right, rc.bottom);
  }
  if (Mdi().bParentMdi()) {
    if (const HWND hClient = hClientMdi(hFenetre)) {
      RECT rc = RectDans(hClient, hFenetre);
      OffsetRect(&rc, cadre.x, cadre.y);
      ExcludeClipRect(hdc, rc.left, rc.top, rc.right, rc.bottom);
    }
  }
  return nEtat;
}

void CFenetre::OuvreDCDessin(ox::DrawingRecord& enregistrement) {
  enregistrement = ox::DrawingRecord{};
  if (!bAFenetreSysteme()) return;
  const HWND hFenetre = hGetHwnd();
  const DWORD nStyle = DWORD(GetWindowLongW(hFenetre, GWL_STYLE));
  if ((nStyle & WS_VISIBLE) && (nStyle & WS_CLIPCHILDREN)) {
    SetWindowLongW(hFenetre, GWL_STYLE, LONG(nStyle & ~WS_CLIPCHILDREN));
    enregistrement.bStyleRetire = true;
  }
  enregistrement.hdc = GetDC(hFenetre);
  if (enregistrement.hdc && bDoitEtrePeinteGrisee())
    enregistrement.nEtat = nExclutControlesDC(enregistrement.hdc, false);
}

int32_t CFenetre::nExclutFenetresEnfantsDC(HDC hdc) {
  int32_t nEtat = 0;
  const HWND hFenetre = hGetHwnd();
  const auto exclut = [&](const RECT& rc) {
    if (!nEtat) nEtat = SaveDC(hdc);
    ExcludeClipRect(hdc, rc.left, rc.top, rc.right, rc.bottom);
  };
  for (int32_t i = 0; i < m_conteneur.nGetNbChamps(); ++i) {
    CChamp* pclChamp = m_conteneur.pclGetChamp(i);
    if (!pclChamp || !pclChamp->bAFenetreSysteme()) continue;
    const HWND hChamp = pclChamp->hGetHwnd();
    if (!IsWindowVisible(hChamp) || !(GetWindowLongW(hChamp, GWL_STYLE) & WS_CHILD) || GetParent(hChamp) != hFenetre)
      continue;
    const RECT rc = RectDans(hChamp, hFenetre);
    if (RectVisible(hdc, &rc)) exclut(rc);
  }
  if (Mdi().bParentMdi()) {
    if (const HWND hClient = hClientMdi(hFenetre)) exclut(RectDans(hClient, hFenetre));
  }
  return nEtat;
}

void CFenetre::RestaureClipEnfants(DWORD nStyleSauve) {
  if (!bAFenetreSysteme()) return;
  {
    // What the style change provokes is ignored by the controls' handlers on this thread.
    const ox::ScopedInterfaceThread marqueur;
    if (nStyleSauve & WS_CLIPCHILDREN) {
      const DWORD nStyle = DWORD(GetWindowLongW(hGetHwnd(), GWL_STYLE));
      SetWindowLongW(hGetHwnd(), GWL_STYLE, LONG(nStyle | WS_CLIPCHILDREN));
    }
  }
  // The window under the cursor gets a mouse move from the style change: the message loop drops the next one.
  POINT curseur{};
  if (GetCursorPos(&curseur)) {
    if (const HWND hSous = WindowFromPoint(curseur)) ghIgnoreDeplacementSouris = hSous;
  }
}
