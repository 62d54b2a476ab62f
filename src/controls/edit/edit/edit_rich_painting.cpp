// The rich-text view's drawing: a range of the text rendered by the rich edit into any context, the edit drawn
// into a foreign context, and the window's own paint with what goes over it.
#include <windows.h>

#include <richedit.h>

#include <algorithm>

#include "controls/base/control_display_state.h"
#include "controls/base/window_display_services.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_rich_view.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/effects/off_screen_buffers.h"

namespace {
// The paint flags of a context drawn without its background, and of one that keeps the text unzoomed.
constexpr uint32_t kDrapeauSansFond = 0x4;
constexpr uint32_t kDrapeauSansZoom = 0x80;
// The room below a request's rectangle that the layout gets, so that a line the rectangle cuts is laid out whole.
constexpr int32_t kMargeMiseEnPage = 32;
// A text that scrolls sideways is laid out over this width: it never wraps.
constexpr int32_t kLargeurSansRetour = 100000;

bool bSansCouleur(uint32_t nCouleur) { return bCouleurParDefaut(nCouleur) || nCouleur == ox::kSansCouleur; }
}  // namespace

LONG CVueChampSaisieRTF_Win32::nRendTransparent(bool bTransparent) {
  const HWND hWnd = hFenetre();
  const LONG nAvant = GetWindowLongW(hWnd, GWL_EXSTYLE);
  const LONG nApres = bTransparent ? (nAvant | WS_EX_TRANSPARENT) : (nAvant & ~WS_EX_TRANSPARENT);
  if (nApres != nAvant) RemetStyleEtendu(nApres);
  return nAvant;
}

void CVueChampSaisieRTF_Win32::RemetStyleEtendu(LONG nStyle) {
  const HWND hWnd = hFenetre();
  if (!hWnd || GetWindowLongW(hWnd, GWL_EXSTYLE) == nStyle) return;
  const bool bAvant = std::exchange(m_bStyleEtenduEnCours, true);
  SetWindowLongW(hWnd, GWL_EXSTYLE, nStyle);
  m_bStyleEtenduEnCours = bAvant;
}

void CVueChampSaisieRTF_Win32::ImprimeFenetre(HDC hdc, POINT coin) {
  const int nEtat = SaveDC(hdc);
  OffsetWindowOrgEx(hdc, -coin.x, -coin.y, nullptr);
  SetImpression(true);
  nEnvoie(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hdc), PRF_CLIENT);
  SetImpression(false);
  RestoreDC(hdc, nEtat);
}

void CVueChampSaisieRTF_Win32::DessineRequete(const ox::RequeteDessinRTF& requete) {
  if (!hFenetre() || !requete.hdc) return;
  const int nEtat = SaveDC(requete.hdc);
  if (!bSansCouleur(requete.nCouleurFond)) SetBkColor(requete.hdc, nCouleurRGB(requete.nCouleurFond));
  SetTextColor(requete.hdc, nGetCouleurTexte());
  DessinePourRequete(requete);
  RestoreDC(requete.hdc, nEtat);
}

void CVueChampSaisieRTF_Win32::DessinePourRequete(const ox::RequeteDessinRTF& requete) {
  const HWND hWnd = hFenetre();
  CChampSaisie* pclSaisie = pclGetSaisie();
  const HDC hdc = requete.hdc;
  if (!hWnd || !hdc || !pclSaisie) return;
  const bool bSansFondContexte = (nGetDrapeauxPeinture() & kDrapeauSansFond) != 0;
  const bool bFondNonUni = pclSaisie->bFondNonUni();
  // A background that the rich edit cannot paint (a picture, a gradient) is under the text already: the view's
  // colour goes over it only where the edit has one.
  if (bFondNonUni && !bCouleurParDefaut(m_nCouleurFondRiche) && !bSansFondContexte) {
    const ox::GdiObject<HBRUSH> fond(CreateSolidBrush(nCouleurRGB(m_nCouleurFondRiche)));
    FillRect(hdc, &requete.rect, fond.get());
  }
  const bool bTransparent = (bSansCouleur(requete.nCouleurFond) && !bFondNonUni) || bSansFondContexte;
  const LONG nStyleAvant = bTransparent ? nRendTransparent(true) : GetWindowLongW(hWnd, GWL_EXSTYLE);
  const int nEtat = SaveDC(hdc);
  IntersectClipRect(hdc, requete.rect.left, requete.rect.top, requete.rect.right, requete.rect.bottom);
  POINT decalage = requete.decalage;
  if (!requete.bDecalage) {
    decalage = POINT{0, 0};
    if (GetWindowLongW(hWnd, GWL_STYLE) & WS_VSCROLL) decalage.y = -GetScrollPos(hWnd, SB_VERT);
  }
  POINT origine = {};
  GetWindowOrgEx(hdc, &origine);
  RECT client = {};
  GetClientRect(hWnd, &client);
  RECT miseEnPage = requete.rect;
  miseEnPage.bottom += kMargeMiseEnPage;
  miseEnPage.right = std::max<LONG>(miseEnPage.right, client.right);
  if (pclSaisie->m_bDefilementAutoH && !requete.bOrigine) miseEnPage.right = miseEnPage.left + kLargeurSansRetour;
  OffsetRect(&miseEnPage, origine.x, origine.y);
  int32_t nNum = 0, nDen = 0;
  if (m_bSansRendu) {
    ImprimeFenetre(hdc, requete.origineClient);
  } else if (bGetZoom(nNum, nDen) && !(nGetDrapeauxPeinture() & kDrapeauSansZoom)) {
    // The zoomed text is drawn at 100 % and scaled: the background goes first, white for a request at its origin.
    uint32_t nFond = requete.nCouleurFond;
    if (bSansCouleur(nFond) && requete.bOrigine) nFond = ox::kBlanc;
    if (!bSansCouleur(nFond)) {
      const ox::GdiObject<HBRUSH> fond(CreateSolidBrush(nCouleurRGB(nFond)));
      FillRect(hdc, &requete.rect, fond.get());
    }
    DessineParMetafichier(hdc, requete.rect, requete.nDebut, requete.nFin, nNum, nDen);
  } else if (!pclSaisie->bLectureDroiteAGauche()) {
    if (!requete.bOrigine) SetWindowOrgEx(hdc, origine.x - decalage.x, origine.y - decalage.y, nullptr);
    FormateZone(hdc, ox::RectEnTwips(hdc, miseEnPage), true, requete.nDebut, requete.nFin);
    SetWindowOrgEx(hdc, origine.x, origine.y, nullptr);
    if (m_bSansRendu) ImprimeFenetre(hdc, requete.origineClient);
  } else {
    // Right to left the rich edit lays the whole text out over the edit's text area.
    RECT zone = {};
    pclSaisie->GetZoneTexte(zone, 0);
    OffsetRect(&zone, decalage.x + origine.x, decalage.y + origine.y);
    FormateZone(hdc, ox::RectEnTwips(hdc, zone), true, 0, -1);
    if (m_bSansRendu) ImprimeFenetre(hdc, requete.origineClient);
  }
  RestoreDC(hdc, nEtat);
  RemetStyleEtendu(nStyleAvant);
}

void CVueChampSaisieRTF_Win32::DessineDansContexte(CContexteDessin& contexte, uint32_t nCouleurFond) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!hFenetre() || !contexte.hDC || !pclSaisie) return;
  ox::RequeteDessinRTF requete;
  requete.hdc = contexte.hDC;
  pclSaisie->GetZoneTexte(requete.rect, 0);
  OffsetRect(&requete.rect, contexte.nOrigineX, contexte.nOrigineY);
  requete.nCouleurFond = nCouleurFond;
  requete.origineClient = POINT{contexte.nOrigineX, contexte.nOrigineY};
  DessinePourRequete(requete);
}

LRESULT CVueChampSaisieRTF_Win32::nPeint(WPARAM wParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  const HWND hWnd = hFenetre();
  if (!pclSaisie || !hWnd) return 0;
  // A window greyed while disabled, or drawn into an image for a transition, shows the edit as the control draws
  // it: the rich edit's own painting would cover the greying.
  ox::WindowDisplayServices* pclServices = pclSaisie->pclGetServicesAffichageMere();
  const HWND hParent = GetParent(hWnd);
  const bool bParentGrise =
      hParent && (GetWindowLongW(hParent, GWL_STYLE) & WS_DISABLED) && pclServices && pclServices->bGriseChamps();
  if (bParentGrise || pclSaisie->bPeintureRedirigee()) return pclSaisie->nTraitePeinture(wParam, 0);

  // What is repainted, read before the rich edit's own painting validates it.
  const ox::GdiObject<HRGN> aRepeindre(CreateRectRgn(0, 0, 0, 0));
  const bool bARepeindre = GetUpdateRgn(hWnd, aRepeindre.get(), FALSE) > NULLREGION;
  const LONG nStyleAvant = GetWindowLongW(hWnd, GWL_EXSTYLE);
  if ((bSansCouleur(m_nCouleurFondRiche) && !pclSaisie->bFondNonUni()) ||
      pclSaisie->nGetOpacite() < ox::kOpaquePercent) {
    // The rich edit draws its text over what lies behind the control, which the control paints first.
    nRendTransparent(true);
    if (bARepeindre) {
      const ox::WindowDc dc(hWnd);
      SelectClipRgn(dc.get(), aRepeindre.get());
      RECT zone = {};
      GetRgnBox(aRepeindre.get(), &zone);
      const int32_t nOpacite = pclSaisie->nGetOpacite();
      if (nOpacite < ox::kOpaquePercent && !bSansCouleur(m_nCouleurFondRiche)) {
        // A see-through edit with a colour: the colour laid over what is behind at the edit's opacity.
        CDoubleTampon fond(dc.get(), zone), couleur(dc.get(), zone);
        if (fond.hDC && couleur.hDC) {
          pclSaisie->PeintFondTransparent(fond.hDC, &zone, 0, 0, nullptr);
          const ox::GdiObject<HBRUSH> brosse(CreateSolidBrush(nCouleurRGB(m_nCouleurFondRiche)));
          FillRect(couleur.hDC, &zone, brosse.get());
          couleur.RestitueOpacite(nOpacite, fond.hDC, dc.get());
        } else {
          pclSaisie->PeintFondTransparent(dc.get(), &zone, 0, 0, nullptr);
        }
      } else {
        pclSaisie->PeintFondTransparent(dc.get(), &zone, 0, 0, nullptr);
      }
    }
  }
  // With themes the frame's part of the region is taken with erasing, as the system's themed edit does.
  if (pclSaisie->bThemeActif()) GetUpdateRgn(hWnd, aRepeindre.get(), TRUE);
  SetImpression(true);
  const LRESULT lResultat = nEnvoie(WM_PAINT, wParam);
  SetImpression(false);
  if (!IsWindow(hWnd)) return lResultat;
  RemetStyleEtendu(nStyleAvant);
  // The edit part of a combo box is drawn by its combo: what the rich edit painted counts as painted.
  if (pclSaisie->bEstPartieCombo(nullptr)) ValidateRect(hWnd, nullptr);
  if (pclSaisie->bEstPartiellementMasque()) {
    pclSaisie->RedessineSuperposes();
    pclSaisie->MetAJourSuperposes();
  }
  // Over the rich edit's painting: the links in the repainted part, then the cue text.
  {
    const ox::WindowDc dc(hWnd);
    if (bARepeindre) SelectClipRgn(dc.get(), aRepeindre.get());
    DessineLiens(dc.get(), 0, 0);
  }
  // TODO(dialogs): the spell checker's marks go over the text here, on a context of their own.
  const ox::WindowDc dc(hWnd);
  DessineIndication(dc.get());
  return lResultat;
}
