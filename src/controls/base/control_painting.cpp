// How one control paints: the order of background, frame, content, focus and decorations; painting through a
// memory buffer with the control's opacity and veil; and, under a control whose background is transparent, the
// image of what lies behind it: its host (the parent window or container) and the controls below it.
#include <algorithm>
#include <vector>

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_description.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/control_type.h"
#include "controls/base/control_view.h"
#include "controls/base/standard_control.h"
#include "controls/base/window_display_services.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"
#include "draw/context/drawing_context.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_caption.h"
#include "draw/frames/frame_style.h"

namespace {
// The state of the frame image of an inactive control, and the character that starts a mark-up in a text.
constexpr int32_t kEtatImageInactif = 2;
constexpr wchar_t kCaractereBalise = 0x1B;
// The grain to which a buffered rectangle is widened when it is blended or tinted.
constexpr int32_t kGrain = 8;
// Options of `PeintFondTransparent`: the rectangle is the client area; leave the window's overlays out.
constexpr uint32_t kFondClient = 0x1;
constexpr uint32_t kFondSansSurcouches = 0x10;
// Drawing-context options of the parent's image painted into a buffer.
constexpr uint32_t kContexteFondTampon = 0x4001;
constexpr uint32_t kContexteFondDirect = 0x4000;
// Private message: a window in design mode may paint itself; 1 when it did.
constexpr UINT kMessagePeintureMarquee = ox::kMessageMarqueePaint;
// Owner types whose children take the host's plain options.
constexpr int32_t kTypeProprietaireLigneA = ox::nIdType(ox::ControlType::Xaml);
constexpr int32_t kTypeProprietaireLigneC = ox::nIdType(ox::ControlType::XamlImage);
constexpr int32_t kTypeCombo = ox::nIdType(ox::ControlType::ComboBox);
// The drawing mode of a combo box's part in a mirrored device context.
constexpr uint32_t kOptionsNormales = 0x1100000;

// Where a control's client origin (mode 0) or outer corner (mode 1) lies in another window's client area.
POINT PlaceDans(HWND hWnd, HWND hAutre, int32_t nMode) {
  POINT place{};
  if (nMode == 0) {
    ClientToScreen(hWnd, &place);
  } else {
    RECT fenetre{};
    GetWindowRect(hWnd, &fenetre);
    place = POINT{fenetre.left, fenetre.top};
  }
  if (hAutre) ScreenToClient(hAutre, &place);
  return place;
}

int32_t nAuPas(int32_t n, bool bVersLeHaut) {
  if (bVersLeHaut) return (n + kGrain - 1) / kGrain * kGrain;
  return n >= 0 ? n / kGrain * kGrain : -((-n + kGrain - 1) / kGrain * kGrain);
}
void ElargitAuPas(RECT& rect) {
  rect.left = nAuPas(rect.left, false);
  rect.top = nAuPas(rect.top, false);
  rect.right = nAuPas(rect.right, true);
  rect.bottom = nAuPas(rect.bottom, true);
}
// Whether the device shades with alpha (AlphaBlend works on it). Some display drivers report no shading
// capabilities though every system from XP (and Server 2003) on blends through the memory buffer, as the buffer
// itself does.
bool bOmbrageAlpha(HDC hdc) { return GetDeviceCaps(hdc, SHADEBLENDCAPS) != 0 || bEstWindowsXPMin(); }

// Selects the window's palette for the time of a paint.
class PaletteChoisie {
 public:
  PaletteChoisie(HDC hdc, ox::WindowDisplayServices* pclServices) : m_hdc(hdc) {
    const HPALETTE hPalette = pclServices ? pclServices->hGetPalette() : nullptr;
    if (hPalette) {
      m_hAncienne = SelectPalette(hdc, hPalette, TRUE);
      RealizePalette(hdc);
    }
  }
  PaletteChoisie(const PaletteChoisie&) = delete;
  PaletteChoisie& operator=(const PaletteChoisie&) = delete;
  ~PaletteChoisie() {
    if (m_hAncienne) SelectPalette(m_hdc, m_hAncienne, TRUE);
  }

 private:
  HDC m_hdc;
  HPALETTE m_hAncienne = nullptr;
};

void TeinteVoile(CDoubleTampon& tampon, int32_t nMode, bool bFenetre) {
  if (nMode == ox::kVeilRed || (nMode == ox::kVeilGreyedWindow && !bFenetre)) {
    tampon.RestitueTeinte(ox::kVeilColour, nMode == ox::kVeilRed ? ox::kVeilRedStrength : ox::kVeilGreyedStrength);
    return;
  }
  // The application's veil: its greying colour at its greying rate.
  tampon.RestitueGrise();
}
}  // namespace

// In its own window.

void CChamp::PeintFenetre(HDC hdc, bool bPrepare, CDoubleTampon* pclTampon) {
  const RECT entier{0, 0, m_geometrie.nLargeur, m_geometrie.nHauteur};
  // Nothing to do when no part of the control is visible. (Its frame strips alone would not tell: a control
  // without a frame has none, and its client area may still need painting.)
  if (!RectVisible(hdc, &entier)) return;
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  PaletteChoisie palette(hdc, pclServices);
  int32_t nEtat = nEtatClip(hdc);
  if (!bPrepare) nEtat = PeintFondTransparent(hdc, nullptr, kFondClient, nEtat, nullptr);
  const ox::ScopedDcState etat(hdc, nEtat);

  const bool bGrise = bVoileFenetre();
  const int32_t nVoile = nGetModeVoile();
  const bool bOpacite = bAfficheFantome() || bRenduOpacite();
  bool bTampon = bTamponRequis();
  if (m_peinture.nOptionsPeinture & ox::kPaintDirect) bTampon = false;
  if (m_peinture.nOptionsPeinture & ox::kPaintBufferOnce) {
    bTampon = true;
    m_peinture.nOptionsPeinture &= ~ox::kPaintBufferOnce;
  }
  if (bGrise || nVoile != ox::kVeilNone || bOpacite) bTampon = true;

  CContexteDessin contexte(hdc, POINT{}, 0);
  if (!bTampon) {
    if (bFondTransparent() && !pclTampon) {
      const ox::ScopedDcState barres(hdc, ExclutBarres(hdc));
      PeintFondParentFenetre(contexte, 0);
    }
    PeintContenuDefaut(contexte);
  } else {
    RECT zone{};
    GetClipBox(hdc, &zone);
    IntersectRect(&zone, &zone, &entier);
    if (bOpacite || bGrise || nVoile != ox::kVeilNone) ElargitAuPas(zone);
    CDoubleTampon tampon(hdc, zone);
    CContexteDessin contexteTampon(tampon.hDC, POINT{}, 0);
    std::unique_ptr<CDoubleTampon> fond;
    if (bFondTransparent() || bOpacite) {
      if (!pclTampon) {
        if (bFondParDefaut()) tampon.CopieDepuisCible();
        CContexteDessin contexteFond(tampon.hDC, POINT{}, kContexteFondTampon);
        PeintFondParentFenetre(contexteFond, 0);
      } else {
        tampon.CopieDepuisCible();
      }
      if (bOpacite) {
        fond = std::make_unique<CDoubleTampon>(tampon.hDC, zone);
        fond->CopieDepuisCible();
      }
    }
    PeintContenuDefaut(contexteTampon);
    if (bGrise || nVoile != ox::kVeilNone) {
      TeinteVoile(tampon, nVoile, true);
    } else if (bOpacite && fond) {
      tampon.RestitueOpacite(nGetOpacite(), fond->hDC, hdc);
    } else {
      tampon.Restitue();
      if (pclServices) pclServices->DessineMarquesSelection(*this, hdc);
    }
  }
}

// Into a drawing context.

void CChamp::Peint(CContexteDessin& contexte, bool bPrepare, HRGN hRegion) {
  const int32_t nLargeur = m_geometrie.nLargeurClient;
  const int32_t nHauteur = m_geometrie.nHauteurClient;
  RECT client{0, 0, nLargeur, nHauteur};
  if (nLargeur < 1 || nHauteur < 1 || !contexte.bRectVisible(&client)) return;
  const HDC hdc = contexte.hDC;
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  PaletteChoisie palette(hdc, pclServices);

  const POINT origine{contexte.nOrigineX, contexte.nOrigineY};
  const ox::ScopedDcState etat(hdc, bPrepare ? 0 : PeintFondTransparent(hdc, nullptr, kFondClient, 0, &origine));
  if (!bPrepare && !contexte.bRectVisible(&client)) return;
  bool bTampon = bPeintureTamponnee();
  if (nGetModeVoile() != ox::kVeilNone && !bRefuseVoile()) bTampon = true;

  if (bFenetreMarquee() && bAFenetreSysteme()) {
    SIZE taille{nLargeur, nHauteur};
    if (SendMessageW(hGetHwnd(), kMessagePeintureMarquee, reinterpret_cast<WPARAM>(hdc),
                     reinterpret_cast<LPARAM>(&taille)) == 1)
      return;
  }

  if (!bTampon) {
    if (bFondParentRequis() && !hRegion) {
      CContexteDessin copie(contexte);
      copie.nDrapeaux |= kContexteFondDirect;
      PeintFondParentClient(copie, 0);
    }
    if (bCadreOpaque())
      PeintCadre(contexte);
    else
      bPeintFond(contexte);
    RECT zone = client;
    contexte.DecaleRect(zone);
    const ox::ScopedDcState clip(hdc);
    IntersectClipRect(hdc, zone.left, zone.top, zone.right, zone.bottom);
    PeintContenu(contexte);
  } else {
    PeintTampon(contexte, nullptr);
  }

  // Painted into another control's image (a looper's row, a capture), a control shows no focus of its own, as
  // the slider and the rating do.
  if (!bDansHoteFenetreInterne() && bAFocus() && !bEstSuspendu() && !m_peinture.bPeintPourAutre) DessineFocus(contexte);
  if (pclServices) pclServices->DessineMarquesSelection(*this, hdc);
  if (m_peinture.pclObservateur) m_peinture.pclObservateur->Peint(hdc, nLargeur, nHauteur);
}

void CChamp::PeintTampon(CContexteDessin& contexte, CDoubleTampon* pclTampon) {
  const HDC hdc = contexte.hDC;
  RECT client{0, 0, m_geometrie.nLargeurClient, m_geometrie.nHauteurClient};
  contexte.DecaleRect(client);
  RECT zone{};
  GetClipBox(hdc, &zone);
  if (!IntersectRect(&zone, &zone, &client)) return;
  const bool bTranslucent = bTranslucide() && bOmbrageAlpha(hdc);
  const bool bGrise = bVoileFenetre();
  const int32_t nVoile = bRefuseVoile() ? ox::kVeilNone : nGetModeVoile();
  const bool bRestreint = bGrise || bTranslucent || nVoile != ox::kVeilNone;
  const ox::ScopedDcState clip(bRestreint ? hdc : nullptr);
  if (bRestreint) {
    IntersectClipRect(hdc, zone.left, zone.top, zone.right, zone.bottom);
    ElargitAuPas(zone);
  }
  {
    CDoubleTampon tampon(hdc, zone);
    CContexteDessin contexteTampon(contexte);
    contexteTampon.ChangeDC(tampon.hDC);
    std::unique_ptr<CDoubleTampon> fond;
    if (bFondParentRequis() || bTranslucent) {
      if (!pclTampon) {
        CContexteDessin contexteFond(contexteTampon);
        contexteFond.nDrapeaux |= kContexteFondTampon;
        PeintFondParentClient(contexteFond, 0);
      } else {
        tampon.CopieDepuisCible();
      }
      if (bTranslucent) {
        fond = std::make_unique<CDoubleTampon>(tampon.hDC, zone);
        fond->CopieDepuisCible();
      }
    }
    if (bCadreOpaque())
      PeintCadre(contexteTampon);
    else
      bPeintFond(contexteTampon);
    PeintContenu(contexteTampon);

    if (bGrise || nVoile != ox::kVeilNone) {
      TeinteVoile(tampon, nVoile, false);
    } else if (bTranslucent && fond) {
      const bool bRepeintOpaque = !bAfficheFantome() && m_peinture.nOpacite == ox::kOpaquePercent && bContenuOpaque();
      if (bRepeintOpaque) {
        // The blend goes into a third buffer over the target; the content is then painted there at full
        // opacity, and that buffer reaches the target.
        CDoubleTampon final(hdc, zone);
        final.CopieDepuisCible();
        tampon.RestitueOpacite(nGetOpacite(), fond->hDC, final.hDC);
        CContexteDessin contexteFinal(contexte);
        contexteFinal.ChangeDC(final.hDC);
        contexteFinal.nDrapeaux |= ox::kPaintClient;
        PeintContenuOpaque(contexteFinal);
        final.Restitue();
      } else {
        tampon.RestitueOpacite(nGetOpacite(), fond->hDC, hdc);
      }
    } else {
      tampon.Restitue();
    }
  }
}

void CChamp::PeintCadre(CContexteDessin& contexte) {
  RECT client{0, 0, m_geometrie.nLargeurClient, m_geometrie.nHauteurClient};
  uint32_t nCouleur = ox::kCouleurDefaut;
  GetCouleurFond(nCouleur);
  if (nCouleur != ox::kCouleurDefaut) bPeintCouleurFond(contexte, client);
  if (!m_pclStyle) return;
  // The frame is drawn around the client area, at the control's outer rectangle.
  POINT cadre{};
  GetDecalageCadre(cadre);
  CCadre& frame = m_pclStyle->cadre();
  frame.SetRect(-cadre.x, -cadre.y, m_geometrie.nLargeur - cadre.x, m_geometrie.nHauteur - cadre.y);
  frame.DessineSansFond(contexte);
}

void CChamp::PeintContenu(CContexteDessin& contexte) {
  if (CVueChamp* pclVue = pclGetVue()) pclVue->PeintContenu(contexte);
}

void CChamp::PeintContenuOpaque(CContexteDessin& contexte) { PeintContenu(contexte); }

void CChamp::PeintContenuDefaut(CContexteDessin& contexte) {
  if (CVueChamp* pclVue = pclGetVue()) {
    pclVue->PeintContenuDefaut(contexte);
    return;
  }
  {
    const ox::ScopedDcState barres(contexte.hDC, ExclutBarres(contexte.hDC));
    PeintCadreEtTexte(contexte);
  }
  PeintBarreVerticale(contexte);
  PeintBarreHorizontale(contexte);
}

void CChamp::PeintCadreEtTexte(CContexteDessin& contexte) {
  if (!m_pclStyle) return;
  const wchar_t* pszTexte = L"";
  if (CChampStandard* pclStandard = pclGetSupport()) pszTexte = pclStandard->Description().sTexteAffiche.pszOuVide();
  CCadreLibelle& cadre = m_pclStyle->cadre();
  cadre.SetRectExterieur(RECT{0, 0, m_geometrie.nLargeur, m_geometrie.nHauteur});
  const int32_t nEtat = nGetEtatImage();
  if (wcschr(pszTexte, kCaractereBalise)) {
    // A text with mark-up is drawn as tagged text, in the frame's current state.
    cadre.AppliqueEtat(nEtat);
    cadre.DessineAvecBalises(contexte, pszTexte, nEtat == kEtatImageInactif, hGetHwnd());
    return;
  }
  cadre.DessineEtat(contexte, pszTexte, nEtat);
}

int32_t CChamp::nGetEtatImage() {
  if (bEstInactif()) return kEtatImageInactif;
  if (bAFenetreSysteme() && GetCapture() == hGetHwnd()) return 1;
  if (bSourisDessus() && (bEstActif() || bAFocus())) return 4;
  if (bAFocus()) return 3;
  return 0;
}

// What lies behind the control.

int32_t CChamp::PeintFondTransparent(HDC hdc, const RECT* pRect, uint32_t nOptions, int32_t nEtat,
                                     const POINT* pDecalage) {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  if (bAFenetreSysteme() && pclFenetre && pclFenetre->bAFenetreSysteme() &&
      GetParent(hGetHwnd()) == pclFenetre->hGetHwnd())
    nEtat = PeintFondParents(hdc, pRect, nOptions, nEtat, pDecalage);
  if (!(nOptions & kFondSansSurcouches) && pclServices) pclServices->PeintSurcouches(*this, hdc);
  const bool bZones = pclServices && pclServices->bAZonesExclues();
  if (m_peinture.bTransparent || bZones) {
    RECT rect{};
    GetRectPeinture((nOptions & kFondClient) ? 0 : 1, rect);
    if (pRect) IntersectRect(&rect, &rect, pRect);
    if (pDecalage) OffsetRect(&rect, pDecalage->x, pDecalage->y);
    if (!nEtat) nEtat = SaveDC(hdc);
    if (bZones) pclServices->ExclutZones(*this, hdc);
    // Controls above this one are left out, so that the background is not painted under them.
    for (const ox::Reference<CChamp>& dessus : m_peinture.tabDessus) {
      CChamp* pclDessus = dessus.Get();
      if (!pclDessus || pclDessus->bAbandonne() || !pclDessus->bEstVisible() || !pclDessus->bAFenetreSysteme())
        continue;
      RECT autre{};
      GetWindowRect(pclDessus->hGetHwnd(), &autre);
      MapWindowPoints(nullptr, hGetHwnd(), reinterpret_cast<POINT*>(&autre), 2);
      if (pDecalage) OffsetRect(&autre, pDecalage->x, pDecalage->y);
      if ((nOptions & kFondSansSurcouches) && pclDessus->bTransparenceParticuliere()) continue;
      nEtat = ExclutRect(hdc, rect, autre, true, 0, nEtat);
    }
  }
  return nEtat;
}

int32_t CChamp::PeintFondParents(HDC hdc, const RECT*, uint32_t, int32_t nEtat, const POINT*) {
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  if (!pclGetChampFenetreMere()) {
    if (!nEtat) nEtat = SaveDC(hdc);
    IntersectClipRect(hdc, 0, 0, 0, 0);
    return nEtat;
  }
  // Containers, looper rows, pane hosts and internal-window hosts have no background painter of their own: the
  // window's services paint what lies under the control.
  if (pclServices) pclServices->bPeintFondControles(*this, hdc);
  return nEtat;
}

void CChamp::PeintFondParentClient(CContexteDessin& contexte, uint32_t nOptions) {
  const RECT client{0, 0, m_geometrie.nLargeurClient, m_geometrie.nHauteurClient};
  PeintDepuisParent(contexte, client, 0, nullptr, nOptions, contexte.hDC);
}

void CChamp::PeintFondParentFenetre(CContexteDessin& contexte, uint32_t nOptions) {
  const RECT entier{0, 0, m_geometrie.nLargeur, m_geometrie.nHauteur};
  PeintDepuisParent(contexte, entier, 1, nullptr, nOptions | ox::kPaintDeviceContextAsIs, contexte.hDC);
}

void CChamp::PeintFondParentDecale(CContexteDessin& contexte, const RECT& rect, int32_t x, int32_t y) {
  POINT origine{};
  SetWindowOrgEx(contexte.hDC, -x, -y, &origine);
  PeintDepuisParent(contexte, rect, 0, nullptr, ox::kPaintDeviceContextAsIs, contexte.hDC);
  SetWindowOrgEx(contexte.hDC, origine.x, origine.y, nullptr);
}

void CChamp::PeintDepuisParent(CContexteDessin& contexte, const RECT& rect, int32_t nMode, const POINT* pDecalage,
                               uint32_t nOptions, HDC hdc) {
  if (IsRectEmpty(&rect) || bEstSuspendu() || !bAFenetreSysteme()) return;
  if (!hdc) hdc = contexte.hDC;
  CChamp* pclProprietaire = m_hierarchie.pclProprietaire;
  if (pclProprietaire && pclProprietaire->nGetTypeChamp() == kTypeCombo &&
      (bTranslucide() || (nMode == 1 && bFondTransparent()) || (nMode == 0 && bFondParDefaut()))) {
    PeintParentCombo(contexte, *pclProprietaire, nMode, hdc);
    return;
  }
  POINT origine{};
  GetWindowOrgEx(hdc, &origine);
  const ox::ScopedDcState etat(hdc);
  RECT zone = rect;
  contexte.DecaleRect(zone);
  if (pDecalage) OffsetRect(&zone, pDecalage->x, pDecalage->y);
  IntersectClipRect(hdc, zone.left, zone.top, zone.right, zone.bottom);

  // The control's place in its parent: its client origin (or its outer corner) in the parent's client area.
  const POINT position = PlaceDans(hGetHwnd(), GetParent(hGetHwnd()), nMode);
  POINT decalage{position.x - contexte.nOrigineX, position.y - contexte.nOrigineY};
  if (pDecalage) {
    decalage.x -= pDecalage->x;
    decalage.y -= pDecalage->y;
  }
  PeintParentConteneur(contexte, decalage, nOptions);
  SetWindowOrgEx(hdc, origine.x, origine.y, nullptr);

  // Then the controls below this one that it overlaps, lower plane first, each clipped to its own rectangle.
  std::vector<CChamp*> tabRecouverts;
  TrieChampsRecouverts(tabRecouverts);
  for (CChamp* pclRecouvert : tabRecouverts) {
    uint32_t nOptionsRecouvert = ox::kPaintOverlapped;
    nOptionsRecouvert |= nOptions & (ox::kPaintForCapture | ox::kPaintNoVisibilityTest | ox::kPaintDeviceContextAsIs);
    PeintChampRecouvert(contexte, pclRecouvert, zone, nOptionsRecouvert);
  }
  SetWindowOrgEx(hdc, origine.x, origine.y, nullptr);
}

void CChamp::PeintParentCombo(CContexteDessin& contexte, CChamp& combo, int32_t nMode, HDC hdc) {
  const HWND hWnd = hGetHwnd();
  const HWND hCombo = combo.hGetHwnd();
  if (!hWnd || !hCombo) return;
  // The control's place in the combo: its outer corner, or its client origin when the client area is painted.
  const POINT place = PlaceDans(hWnd, hCombo, nMode);
  POINT origine{};
  OffsetWindowOrgEx(hdc, place.x, place.y, &origine);
  // A mirrored context paints a left-to-right combo under a right-to-left control in its own order.
  const DWORD nDisposition = GetLayout(hdc);
  const bool bDisposition = (nDisposition & LAYOUT_RTL) && bEstDroiteAGauche() && !combo.bEstDroiteAGauche();
  if (bDisposition) SetLayout(hdc, LAYOUT_RTL | LAYOUT_BITMAPORIENTATIONPRESERVED);
  {
    const ox::Reference<CChamp> garde(&combo);
    if (!combo.bFondParDefaut() && !combo.bTranslucide()) {
      const ox::ScopedDcState etat(hdc);
      combo.Peint(contexte, true, nullptr);
    } else {
      // The origin already stands at the control's place: the combo paints what shows through it over its
      // own client area, which the clip limits to the control's part.
      const RECT client{0, 0, combo.Geometrie().nLargeurClient, combo.Geometrie().nHauteurClient};
      combo.PeintDepuisParent(contexte, client, 0, nullptr, ox::kPaintDeviceContextAsIs, hdc);
    }
  }
  if (bDisposition) SetLayout(hdc, nDisposition);
  SetWindowOrgEx(hdc, origine.x, origine.y, nullptr);
}

void CChamp::PeintParentConteneur(CContexteDessin& contexte, const POINT& position, uint32_t nOptions) {
  const HDC hdc = contexte.hDC;
  const HWND hParent = bAFenetreSysteme() ? GetParent(hGetHwnd()) : nullptr;
  if (!hParent) return;
  // The host: the owner of the control's container when its window is the parent native window, else the
  // control attached to that window.
  CChamp* pclHote = nullptr;
  if (CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur) {
    CChamp* pclProprietaire = pclConteneur->pclGetChampProprietaire();
    if (pclProprietaire && pclProprietaire->hGetHwnd() == hParent) pclHote = pclProprietaire;
  }
  if (!pclHote) pclHote = pclGetChampParHwnd(hParent);
  // A mirrored control's context is mirrored too (the system gives it one): its origin moves on its viewport, as
  // `ShiftedOrigin` moves it, to the host's client origin and then by the host's frame offsets.
  const bool bMiroirs = (GetLayout(hdc) & LAYOUT_RTL) && (GetWindowLongW(hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
  POINT origine{};
  POINT vue{};
  GetViewportOrgEx(hdc, &vue);
  const auto decale = [&](int32_t dx, int32_t dy) {
    if (bMiroirs)
      OffsetViewportOrgEx(hdc, -dx, -dy, nullptr);
    else
      OffsetWindowOrgEx(hdc, dx, dy, nullptr);
  };
  GetWindowOrgEx(hdc, &origine);
  decale(position.x, position.y);
  if (!pclHote) {
    SendMessageW(hParent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hdc), LPARAM(ox::kPaintParentFallback));
  } else {
    const ox::Reference<CChamp> hote(pclHote);
    CContexteDessin copie(contexte);
    copie.nDrapeaux |= ox::kContextFromParent;
    copie.nOrigineX = 0;
    copie.nOrigineY = 0;
    const int32_t nTypeProprietaire = m_hierarchie.pclProprietaire ? m_hierarchie.pclProprietaire->nGetTypeChamp() : 0;
    uint32_t nOptionsHote = (pclHote->bFondParDefaut() || (nTypeProprietaire >= kTypeProprietaireLigneA &&
                                                           nTypeProprietaire <= kTypeProprietaireLigneC))
                                ? ox::kPaintHostDefault
                                : ox::kPaintHostOpaque;
    nOptionsHote |= nOptions & (ox::kPaintDeviceContextAsIs | ox::kPaintForCapture | ox::kPaintNoVisibilityTest);
    ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
    if ((pclServices && pclServices->bGriseChamps() && pclHote != pclGetChampFenetreMere()) ||
        (m_peinture.nOptionsPeinture & ox::kPaintDirect))
      nOptionsHote |= ox::kPaintForAnother;
    nOptionsHote |= kOptionsNormales;
    const bool bHoteMiroir = (GetWindowLongW(hParent, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
    const bool bChampMiroir = (GetWindowLongW(hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
    if (bHoteMiroir && !bChampMiroir && !(GetLayout(hdc) & LAYOUT_RTL)) {
      SetWindowOrgEx(hdc, origine.x, origine.y, nullptr);
      SetViewportOrgEx(hdc, vue.x, vue.y, nullptr);
      PeintHoteMiroir(contexte, *pclHote, nOptionsHote);
      return;
    }
    // The host paints its client area at the device context's origin: its frame offsets are its own.
    POINT cadre{};
    pclHote->GetDecalageCadre(cadre);
    decale(cadre.x, cadre.y);
    pclHote->PeintAvecOptions(copie, nOptionsHote, nullptr);
  }
  SetWindowOrgEx(hdc, origine.x, origine.y, nullptr);
  SetViewportOrgEx(hdc, vue.x, vue.y, nullptr);
}

void CChamp::PeintHoteMiroir(CContexteDessin& contexte, CChamp& hote, uint32_t nOptions) {
  // A host that reads right to left under a control that does not: its columns run the other way on screen. The
  // host paints the area in its own coordinates into a copy, which comes back flipped left for right.
  const HDC hdc = contexte.hDC;
  RECT zone{};
  if (GetClipBox(hdc, &zone) == NULLREGION || IsRectEmpty(&zone)) return;
  const int32_t nLargeur = zone.right - zone.left;
  const int32_t nHauteur = zone.bottom - zone.top;
  CDCMemoire copie;
  if (!copie.bCree(hdc, nLargeur, nHauteur, 0, 0)) return;
  // The screen places of the control's client origin and of the host's (its right edge, for a mirrored window).
  POINT client{};
  ClientToScreen(hGetHwnd(), &client);
  POINT hoteEcran{};
  MapWindowPoints(hote.hGetHwnd(), nullptr, &hoteEcran, 1);
  // The host's column under the area's left edge is the highest of the copy; its top row comes straight.
  const int32_t nColonneMax = hoteEcran.x - 1 - client.x - (zone.left - contexte.nOrigineX);
  SetWindowOrgEx(copie.hDC, nColonneMax - (nLargeur - 1), client.y + zone.top - contexte.nOrigineY - hoteEcran.y,
                 nullptr);
  POINT cadre{};
  hote.GetDecalageCadre(cadre);
  OffsetWindowOrgEx(copie.hDC, cadre.x, cadre.y, nullptr);
  CContexteDessin contexteHote(contexte);
  contexteHote.ChangeDC(copie.hDC);
  contexteHote.nOrigineX = 0;
  contexteHote.nOrigineY = 0;
  contexteHote.nDrapeaux |= ox::kContextMirroredHost;
  hote.PeintAvecOptions(contexteHote, nOptions | ox::kPaintCallerPaintsChildren, nullptr);
  SetWindowOrgEx(copie.hDC, 0, 0, nullptr);
  StretchBlt(hdc, zone.left + nLargeur - 1, zone.top, -nLargeur, nHauteur, copie.hDC, 0, 0, nLargeur, nHauteur,
             SRCCOPY);
}

void CChamp::PeintChampRecouvert(CContexteDessin& contexte, CChamp* pclRecouvert, const RECT& zone, uint32_t nOptions) {
  if (!pclRecouvert || !pclRecouvert->bAFenetreSysteme() || !bAFenetreSysteme()) return;
  const HDC hdc = contexte.hDC;
  // Its window rectangle, cut to its parent's when the parent differs, in this control's device coordinates.
  RECT rect{};
  GetWindowRect(pclRecouvert->hGetHwnd(), &rect);
  const HWND hParentRecouvert = GetParent(pclRecouvert->hGetHwnd());
  if (hParentRecouvert && hParentRecouvert != GetParent(hGetHwnd())) {
    RECT parent{};
    GetWindowRect(hParentRecouvert, &parent);
    IntersectRect(&rect, &rect, &parent);
  }
  // The client origin of a mirrored window is its client area's right edge on the screen, and its x runs to the
  // left: the covered control's screen rectangle turns over into this control's coordinates, in the mirrored
  // context that the system gives a mirrored control, and the covered control paints in its own order there (see
  // `ControlOrigin`). A left-to-right control takes its context as it is laid out: its own window's, or the one
  // that its parent prints it into.
  POINT client{};
  ClientToScreen(hGetHwnd(), &client);
  const bool bMiroir = (GetWindowLongW(hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
  if (bMiroir) {
    rect = RECT{client.x - rect.right, rect.top - client.y, client.x - rect.left, rect.bottom - client.y};
  } else {
    OffsetRect(&rect, -client.x, -client.y);
  }
  OffsetRect(&rect, contexte.nOrigineX, contexte.nOrigineY);
  RECT commun{};
  if (!IntersectRect(&commun, &rect, &zone) || !RectVisible(hdc, &commun)) return;
  const ox::Reference<CChamp> recouvert(pclRecouvert);
  const ox::ScopedDcState etat(hdc);
  IntersectClipRect(hdc, commun.left, commun.top, commun.right, commun.bottom);
  CContexteDessin copie(contexte);
  copie.nOrigineX = 0;
  copie.nOrigineY = 0;
  const bool bAncien = pclRecouvert->m_peinture.bPeintPourAutre;
  const bool bRecouvertMiroir = (GetWindowLongW(pclRecouvert->hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
  if (!bMiroir) {
    POINT origine{};
    OffsetWindowOrgEx(hdc, -rect.left, -rect.top, &origine);
    pclRecouvert->PeintAvecOptions(copie, nOptions, nullptr);
    SetWindowOrgEx(hdc, origine.x, origine.y, nullptr);
  } else {
    const ox::ControlOrigin origine(hdc, rect, bRecouvertMiroir);
    pclRecouvert->PeintAvecOptions(copie, nOptions, nullptr);
  }
  pclRecouvert->m_peinture.bPeintPourAutre = bAncien;
}

// Painting a control elsewhere.

void CChamp::PeintDans(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nModeMiroir, uint32_t nOptions) {
  const HDC hdc = contexte.hDC;
  constexpr int32_t kTypeHtml = ox::nIdType(ox::ControlType::Html);
  if (nGetTypeChamp() == kTypeHtml) {
    POINT cadre{};
    GetDecalageCadre(cadre);
    CDCMemoire image;
    if (!image.bCree(hdc, m_geometrie.nLargeurClient, m_geometrie.nHauteurClient, 0, 0)) return;
    const int32_t gauche = x + cadre.x;
    const int32_t haut = y + cadre.y;
    if (bFondParDefaut()) BitBlt(image.hDC, 0, 0, image.nLargeur, image.nHauteur, hdc, gauche, haut, SRCCOPY);
    CContexteDessin contexteImage(image.hDC, POINT{}, contexte.nDrapeaux);
    PeintAvecOptions(contexteImage, ox::kPaintIntoHtml, nullptr);
    BitBlt(hdc, gauche, haut, image.nLargeur, image.nHauteur, image.hDC, 0, 0, SRCCOPY);
    return;
  }
  const bool bControleDroiteAGauche =
      bAFenetreSysteme() && (GetWindowLongW(hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
  if ((GetLayout(hdc) & LAYOUT_RTL) && !bControleDroiteAGauche) {
    PeintMiroir(hdc, x, y, GetLayout(hdc), nOptions | ox::kPaintInto, nModeMiroir);
    return;
  }
  // A mirrored context takes the shift on its viewport.
  const ox::ShiftedOrigin origine(hdc, x, y);
  PeintAvecOptions(contexte, nOptions | ox::kPaintInto, nullptr);
}

void CChamp::PeintChampsRecouverts(CContexteDessin& contexte, const RECT& rect) {
  const HDC hdc = contexte.hDC;
  POINT origine{};
  GetWindowOrgEx(hdc, &origine);
  RECT zone = rect;
  contexte.DecaleRect(zone);
  const std::vector<ox::Reference<CChamp>> tabDessous = m_peinture.tabDessous;  // painting may change the list
  for (const ox::Reference<CChamp>& recouvert : tabDessous)
    PeintChampRecouvert(contexte, recouvert.Get(), zone, ox::kPaintOverlappedRect);
  SetWindowOrgEx(hdc, origine.x, origine.y, nullptr);
}

void CChamp::PeintDansContexte(CContexteDessin& contexte, const CRectangle&, uint32_t nOptions) {
  PeintAvecOptions(contexte, nOptions, nullptr);
}

// Clipping helpers.

int32_t CChamp::ExclutRect(HDC hdc, const RECT& rect, const RECT& autre, bool bSauve, int32_t nMode, int32_t nEtat) {
  RECT commun{};
  if (!IntersectRect(&commun, &rect, &autre) || !RectVisible(hdc, &commun)) return nEtat;
  if (bSauve && !nEtat) nEtat = SaveDC(hdc);
  if (nMode == 1) {
    POINT cadre{};
    GetDecalageCadre(cadre);
    OffsetRect(&commun, cadre.x, cadre.y);
  }
  ExcludeClipRect(hdc, commun.left, commun.top, commun.right, commun.bottom);
  return nEtat;
}

void CChamp::DessineChargementHeberge(CContexteDessin& contexte, const RECT& rect) {
  contexte.RemplitRect(rect, GetSysColor(COLOR_BTNFACE));
}

int32_t CChamp::ExclutBarres(HDC hdc) {
  int32_t nEtat = 0;
  POINT cadre{};
  GetDecalageCadre(cadre);
  for (const int32_t nGenre : {ox::kScrollBarHorizontal, ox::kScrollBarVertical}) {
    CChamp* pclBarre = pclGetBarreDefilement(nGenre);
    if (!pclBarre || !pclBarre->EtatAffichage().bVisible) continue;
    RECT rect{};
    if (nGenre == ox::kScrollBarVertical)
      GetRectBarreVerticale(rect);
    else
      GetRectBarreHorizontale(rect);
    if (IsRectEmpty(&rect)) continue;
    OffsetRect(&rect, cadre.x, cadre.y);
    if (!nEtat) nEtat = SaveDC(hdc);
    ExcludeClipRect(hdc, rect.left, rect.top, rect.right, rect.bottom);
  }
  return nEtat;
}

void CChamp::CombineRegionRecouverts(HDC, HRGN hRegion) {
  // In the client coordinates of the control's window, which are the device coordinates of its device context.
  if (!bAFenetreSysteme()) return;
  for (const ox::Reference<CChamp>& dessus : m_peinture.tabDessus) {
    CChamp* pclDessus = dessus.Get();
    if (!pclDessus || !pclDessus->bAFenetreSysteme() || !pclDessus->bEstVisible()) continue;
    RECT rect{};
    GetWindowRect(pclDessus->hGetHwnd(), &rect);
    MapWindowPoints(nullptr, hGetHwnd(), reinterpret_cast<POINT*>(&rect), 2);
    CombineRgn(hRegion, hRegion, ox::GdiObject<HRGN>(CreateRectRgnIndirect(&rect)).get(), RGN_OR);
  }
}

void CChamp::GetRectPeinture(int32_t nMode, RECT& rect) {
  if (nMode == 1) {
    POINT cadre{};
    GetDecalageCadre(cadre);
    rect = RECT{-cadre.x, -cadre.y, m_geometrie.nLargeur - cadre.x, m_geometrie.nHauteur - cadre.y};
  } else {
    rect = RECT{0, 0, m_geometrie.nLargeurClient, m_geometrie.nHauteurClient};
  }
}
