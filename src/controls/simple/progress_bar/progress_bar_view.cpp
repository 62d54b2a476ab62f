/*
 * Paints a straight progress bar in layers: the background, its picture, the bar, then the value
 * text. DessineFond has to run first, because it leaves in m_rectContenu the area in which the bar
 * and text are laid out. From there DessineBarre sets aside room for the text, turns the
 * percentage into a filled rectangle, and hands that rectangle to the text so that it can change
 * colour at the bar's edge. Rectangles are computed in client coordinates and moved by the
 * context's origin just before they reach the device.
 */
#include "controls/simple/progress_bar/progress_bar_view.h"

#include <stdio.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <ox220obj/painter.h>

#include <ox220obj/painter_image.h>

#include "controls/base/control_geometry.h"
#include "controls/simple/progress_bar/progress_bar.h"
#include "core/colours/colour.h"
#include "core/records/drawing_descriptions.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/progress_bar_element.h"
#include "draw/images/theme_loader.h"
#include "masks/numeric_mask.h"

namespace {
// Parts of the system's "PROGRESS" theme.
enum PartieProgression : int32_t {
  // The values are the theme's own part numbers and must not be renumbered. Each odd one is
  // horizontal, and the even one after it is its vertical twin.
  kPartieBarre = 1,
  kPartieBarreVerticale = 2,
  kPartieMorceau = 3,
  kPartieMorceauVertical = 4,
  kPartieRemplissage = 5,
  kPartieRemplissageVertical = 6,
};
constexpr wchar_t kMasqueDefaut[] = L"999,9 %";
// The room of the value text: four times its font's height, two more with the value inside a template.
constexpr int32_t kLargeursTexte = 4;
constexpr int32_t kLargeursNombre = 2;
// A bar beside its text keeps at least this many pixels.
constexpr int32_t kBarreMinimale = 50;
// Text positions (property 40).
constexpr int32_t kTexteGauche = 0;
constexpr int32_t kTexteCentre = 1;
constexpr int32_t kTexteDroite = 2;
// Picture display mode 4 repeats the picture.
constexpr int32_t kModeMosaique = 4;
constexpr int32_t kModeTaille = 1;
constexpr uint32_t kCouleurGrisee = ox::kCouleur3DOmbre;

void Remplit(HDC hdc, const RECT& r, uint32_t nCouleur) {
  // An empty rectangle or a missing device context ends here, before a brush is created.
  if (!hdc || IsRectEmpty(&r)) return;
  const ox::GdiObject<HBRUSH> brosse(CreateSolidBrush(nCouleurRGB(nCouleur)));
  FillRect(hdc, &r, brosse.get());
}
}  // namespace

CVueChampJauge_Win32::CVueChampJauge_Win32(CChampJauge* pclJauge) : CVueChamp_Win32(pclJauge) {}

CVueChampJauge_Win32::~CVueChampJauge_Win32() = default;

// The constructor takes only a CChampJauge, which is what makes this cast valid. The pointer is
// dereferenced unchecked, so PeintContenu tests it first.
CChampJauge& CVueChampJauge_Win32::Jauge() const { return *static_cast<CChampJauge*>(m_pclChamp); }

CElementStyleJauge* CVueChampJauge_Win32::pclStyle() const { return Jauge().pclGetStyleJauge(); }

bool CVueChampJauge_Win32::bProprieteRedessine(Property nPropriete) const {
  // Both properties change the text that ConstruitTexte builds, so the bar has to be repainted.
  // The base class decides for the others.
  if (nPropriete == Property::InputMask || nPropriete == Property::TextTemplate) return true;
  return CVueChamp_Win32::bProprieteRedessine(nPropriete);
}

void CVueChampJauge_Win32::PeintContenu(CContexteDessin& contexte) {
  if (!m_pclChamp || !pclStyle()) return;
  DessineFond(contexte);
  DessineImageFond(contexte);
  DessineBarre(contexte);
}

void CVueChampJauge_Win32::DessineFond(CContexteDessin& contexte) {
  CChampJauge& jauge = Jauge();
  CElementStyleJauge* pclElement = pclStyle();
  const RECT client{0, 0, jauge.Geometrie().nLargeurClient, jauge.Geometrie().nHauteurClient};
  pclElement->cadreBarre.SetRect(client);
  if (jauge.bUtiliseThemeSysteme() && contexte.hDC) {
    CTheme theme;
    if (bOuvreTheme(theme, jauge.hGetHwnd(), L"PROGRESS")) {
      const int32_t nPartie = jauge.bVertical() ? kPartieBarreVerticale : kPartieBarre;
      RECT r = client;
      contexte.DecaleRect(r);
      nDessineFondTheme(theme, contexte.hDC, nPartie, 0, r);
      RECT contenu = r;
      // The theme function is reached through a pointer that may be null, and the call itself may
      // fail. In both cases the content area falls back to the whole client area.
      if (ox::gTheme.GetThemeBackgroundContentRect &&
          SUCCEEDED(ox::gTheme.GetThemeBackgroundContentRect(theme.hTheme, contexte.hDC, nPartie, 0, &r, &contenu))) {
        // The theme answers in device coordinates, while the later steps expect client ones. With
        // an origin of 10, a content edge at 13 is stored as 3.
        OffsetRect(&contenu, -contexte.nOrigineX, -contexte.nOrigineY);
        m_rectContenu = contenu;
      } else {
        m_rectContenu = client;
      }
      return;
    }
  }
  pclElement->cadreBarre.Dessine(contexte);
  pclElement->cadreBarre.GetRectInterieurPropre(&m_rectContenu);
}

void CVueChampJauge_Win32::DessineImageFond(CContexteDessin& contexte) {
  CChampJauge& jauge = Jauge();
  IImagePeintre* pclImage = jauge.pclGetImageFond();
  if (!pclImage) return;
  CElementStyleJauge* pclElement = pclStyle();
  RECT r{0, 0, jauge.Geometrie().nLargeurClient, jauge.Geometrie().nHauteurClient};
  if (pclElement->bNeufZonesFond) {
    pclElement->neufZonesFond.SetSource(pclImage);
    pclElement->neufZonesFond.Dessine(contexte, r.right - r.left, r.bottom - r.top, ox::kCouleurDefaut, r.left, r.top);
    return;
  }
  // The frame is placed again and asked for its inside, which becomes the picture's area. This
  // happens even when the theme drew the background and the frame itself was not painted.
  pclElement->cadreBarre.SetRect(r);
  pclElement->cadreBarre.GetRectInterieurPropre(&r);
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclPeintre) return;
  contexte.DecaleRect(r);
  const RectPeintre destination = VersPeintre(r);
  pclPeintre->DessineImage(pclImage, pclElement->pclParamFond, &destination);
}

double CVueChampJauge_Win32::dRatioTexte() const {
  const CChampJauge& jauge = Jauge();
  const double dPlage = jauge.Plage().Maximum() - jauge.Plage().Minimum();
  // Written as a negation so that a range that is not a number is refused along with empty and
  // reversed ones.
  if (!(dPlage > 0)) return 0.0;
  // The text tells how full the bar is: the distance from the minimum, or, in centred mode over a range that
  // crosses zero, the distance from zero, as the bar itself is measured.
  double dRatio = (jauge.Plage().Valeur() - jauge.Plage().Minimum()) / dPlage;
  // From -50 to 150 with a value of 50, the normal mode gives 100 / 200 = 0.5, and the centred
  // mode gives 50 / 200 = 0.25.
  if (jauge.nGetMode() != ox::kProgressNormal && jauge.Plage().Minimum() < 0) dRatio = jauge.Plage().Valeur() / dPlage;
  dRatio = std::min(dRatio, 1.0);
  // A value outside the bounds is held at the limits: 0 to 1 in normal mode, -1 to 1 in centred
  // mode.
  return jauge.nGetMode() == ox::kProgressNormal ? std::max(dRatio, 0.0) : std::max(dRatio, -1.0);
}

// Fills sTexte and narrows rectBarre by the room the text needs beside the bar. When it returns
// early the text is empty and the bar keeps its full area.
void CVueChampJauge_Win32::ConstruitTexte(RECT& rectBarre, CChaine& sTexte) {
  sTexte.Vide();
  CChampJauge& jauge = Jauge();
  CElementStyleJauge* pclElement = pclStyle();
  if (!(jauge.Plage().Maximum() - jauge.Plage().Minimum() != 0)) return;
  const double dRatio = dRatioTexte();
  if (jauge.bSansTexteAZero() && dRatio == 0.0) return;
  wchar_t szNombre[32];
  // The mask is given the ratio, not the percentage: a half-full bar passes "0.500000". The ratio
  // lies between -1 and 1, so 32 characters are ample.
  swprintf(szNombre, 32, L"%f", dRatio);
  CMasqueNumerique masque(jauge.sGetMasque().bVide() ? kMasqueDefaut : jauge.sGetMasque().psz());
  // TODO(bridge): the number-format settings that the runtime gives a control go to the mask first.
  const std::wstring nombre = masque.Formate(szNombre, false);
  // Lengths are designed at 96 dpi and shown at the bar's.
  const int32_t nHauteurPolice = jauge.nDpiDepuis96(std::abs(pclElement->styleTexte.police().nGetHauteur()));
  // The room depends on the font and not on the number, so the bar does not change length as the
  // value moves. A font 12 pixels high reserves 48.
  int32_t nLargeur = kLargeursTexte * nHauteurPolice;
  const CChaine& sModele = jauge.sGetModeleTexte();
  if (!sModele.bVide()) {
    SIZE taille{};
    CContexteDessin ecran;
    // The template is measured with its "%1" still in place. The number's own room is added below:
    // 24 pixels for a 12-pixel font.
    pclElement->styleTexte.MesureDC(&ecran, sModele.psz(), 0, rectBarre.right - rectBarre.left, &taille);
    nLargeur = taille.cx;
    std::wstring texte = sModele.psz();
    if (texte.find(L"%1") != std::wstring::npos) {
      // The search resumes after the inserted number, so that inserted text is never searched
      // again and the loop ends.
      for (size_t n = texte.find(L"%1"); n != std::wstring::npos; n = texte.find(L"%1", n + nombre.size()))
        texte.replace(n, 2, nombre);
      nLargeur += kLargeursNombre * nHauteurPolice;
    }
    sTexte.Affecte(texte.c_str());
  } else {
    sTexte.Affecte(nombre.c_str());
  }
  // Text drawn over the bar takes no room from it.
  if (pclElement->bSurimpression) return;
  const int32_t nPosition = pclElement->styleTexte.nGetAlignementH();
  // Text on the right shortens the bar at its right end and text on the left at its left end.
  // Centred text leaves it whole.
  if (nPosition == kTexteDroite) rectBarre.right -= nLargeur;
  if (nPosition == kTexteGauche) rectBarre.left += nLargeur;
  const int32_t nBarreMinimale = jauge.nDpiDepuis96(kBarreMinimale);
  // Only the right edge moves to restore the minimum. At 96 dpi, a bar from 0 to 80 that gave up
  // 48 pixels on the right ends at 32 and is put back to 50.
  if (rectBarre.right - nBarreMinimale < rectBarre.left) rectBarre.right = rectBarre.left + nBarreMinimale;
}

void CVueChampJauge_Win32::DessineBarre(CContexteDessin& contexte) {
  CChampJauge& jauge = Jauge();
  const RECT c = m_rectContenu;
  // f is narrowed to the bar's share of the area, while c stays whole because the text is laid out
  // in all of it. b comes back as the filled part.
  RECT f = c;
  CChaine sTexte;
  if (jauge.bAfficheValeur()) ConstruitTexte(f, sTexte);
  RECT b{};
  if (jauge.nGetMode() == ox::kProgressNormal)
    DessineBarreNormale(contexte, f, jauge.nGetPourcentage(), b);
  else
    DessineBarreCentree(contexte, f, jauge.nGetPourcentage(), b);
  if (jauge.bAfficheValeur()) DessineTexte(contexte, sTexte.psz(), c, b);
}

void CVueChampJauge_Win32::DessineBarreNormale(CContexteDessin& contexte, const RECT& f, int32_t p, RECT& b) {
  CChampJauge& jauge = Jauge();
  if (p == 0) {
    // An empty bar still reports a rectangle without width at its left edge, which DessineTexte
    // uses as the place where the text changes colour.
    b = RECT{f.left, f.top, f.left, f.bottom};
    return;
  }
  // RectBarre receives the full area in b and cuts it down to the part for p.
  b = f;
  jauge.RectBarre(p, b);
  // From here on, i is where the picture is laid and b is the part of it that shows.
  RECT i = f;
  if (IImagePeintre* pclImage = jauge.pclGetImageBarre()) {
    const bool bVertical = jauge.bVertical(), bInverse = jauge.bInverse();
    const int32_t s = bVertical ? pclImage->nGetHauteur() : pclImage->nGetLargeur();
    const int32_t l = bVertical ? f.bottom - f.top : f.right - f.left;
    // Rounds the length up to whole tiles, with at least one pixel to spare: a 30-pixel picture
    // over 100 pixels gives 30 + 100 - 10 = 120. The test on s avoids a division by zero.
    const int32_t e = s > 0 ? s + l - (l % s) : s;
    const bool bMosaique = pclStyle()->pclParamBarre->nGetModeAffichage() == kModeMosaique;
    const bool bAncre = jauge.nGetAncrageImage() != 0;
    auto ancreVertical = [&] {
      i = f;
      if (bMosaique) i.bottom = b.bottom, i.top = b.bottom - e;
    };
    auto ancreHorizontal = [&] {
      i = f;
      // The row of tiles ends on the bar's right edge and reaches back past its start, so the
      // tiles travel with that edge. The vertical case does the same with the bottom edge.
      if (bMosaique) i.right = b.right, i.left = b.right - e;
    };
    // The anchor setting picks between two layouts, and its sense depends on the direction. For a
    // plain horizontal bar, no anchor leaves the picture fixed over f while the bar uncovers it,
    // and an anchor makes tiles follow b.right.
    if (bVertical && bInverse)
      bAncre ? ancreVertical() : void(i = b);
    else if (bVertical)
      bAncre ? void(i = b) : ancreVertical();
    else if (bInverse)
      bAncre ? void(i = b) : ancreHorizontal();
    else
      bAncre ? ancreHorizontal() : void(i = f);
  }
  RemplitBarre(contexte, b, i, p);
}

void CVueChampJauge_Win32::DessineBarreCentree(CContexteDessin& contexte, const RECT& f, int32_t p, RECT& b) {
  CChampJauge& jauge = Jauge();
  CElementStyleJauge* pclElement = pclStyle();
  const RECT& c = m_rectContenu;
  // The middle line is drawn before the bar, which may cover it, and before the test for zero, so
  // it also shows on an empty bar.
  if (contexte.hDC) {
    const ox::GdiObject<HPEN> stylo(CreatePen(PS_SOLID, 1, nCouleurRGB(pclElement->nCouleurCentre)));
    // Declared after the pen so that it is destroyed first: the pen has to leave the device
    // context before it is deleted.
    const ox::ScopedSelect choix(contexte.hDC, stylo.get());
    const int32_t ox = contexte.nOrigineX, oy = contexte.nOrigineY;
    if (jauge.bVertical()) {
      const int32_t y = (c.top + c.bottom) / 2;
      MoveToEx(contexte.hDC, c.left + ox, y + oy, nullptr);
      LineTo(contexte.hDC, c.right + ox, y + oy);
    } else {
      const int32_t x = (c.left + c.right) / 2;
      MoveToEx(contexte.hDC, x + ox, c.top + oy, nullptr);
      LineTo(contexte.hDC, x + ox, c.bottom + 1 + oy);
    }
  }
  if (p == 0) {
    // With b all zeros, DessineTexte has no reversed part to draw, and the text appears in its own
    // colour.
    b = RECT{};
    return;
  }
  b = f;
  jauge.RectBarreCentree(p, b);
  const bool bVertical = jauge.bVertical(), bInverse = jauge.bInverse();
  // The middle is measured from the right, so an odd width gives its extra pixel to the left half:
  // from 0 to 101, the edge is 101 - 50 = 51, where halving from the left would give 50.
  if (!bVertical && !bInverse && p < 0) b.right = f.right - (f.right - f.left) / 2;
  RECT i = b;
  if (IImagePeintre* pclImage = jauge.pclGetImageBarre()) {
    const int32_t s = bVertical ? pclImage->nGetHauteur() : pclImage->nGetLargeur();
    const int32_t l = bVertical ? f.bottom - f.top : f.right - f.left;
    const bool bMosaique = pclElement->pclParamBarre->nGetModeAffichage() == kModeMosaique;
    // Tiles are rounded up as in the normal mode. In the other display modes the picture's own
    // size is kept.
    const int32_t x = bMosaique && s > 0 ? s + l - (l % s) : s;
    RECT ancre = f;
    if (bVertical)
      ancre.bottom = b.bottom, ancre.top = b.bottom - x;
    else
      ancre.right = b.right, ancre.left = b.right - x;
    // Which half the bar fills: the first (upper or right) for a positive percentage unless reversed.
    const bool bPremiere = (!bInverse && p >= 0) || (bInverse && p <= 0);
    const bool bAncre = jauge.nGetAncrageImage() != 0;
    if (bVertical)
      i = bPremiere ? (bAncre ? b : ancre) : (bAncre ? ancre : b);
    else
      i = bPremiere ? (bAncre ? ancre : f) : (bAncre ? b : ancre);
  }
  RemplitBarre(contexte, b, i, p);
}

void CVueChampJauge_Win32::RemplitBarre(CContexteDessin& contexte, const RECT& b, const RECT& i, int32_t p) {
  CChampJauge& jauge = Jauge();
  CElementStyleJauge* pclElement = pclStyle();
  const bool bNormal = jauge.nGetMode() == ox::kProgressNormal;
  // Brings the centred range of -100 to 100 onto 0 to 100: -40 becomes 30 and 50 becomes 75. The
  // result serves only as the proportion of the gradient mix.
  const int32_t pc = std::clamp(bNormal ? p : (p + 100) / 2, 0, 100);
  IImagePeintre* pclImage = jauge.pclGetImageBarre();
  if (!pclImage) {
    // When the theme opens, it paints the bar, and neither the style's colours nor the disabled
    // grey is used. When it does not, the code carries on with those.
    if (jauge.bUtiliseThemeSysteme() && contexte.hDC) {
      CTheme theme;
      if (bOuvreTheme(theme, jauge.hGetHwnd(), L"PROGRESS")) {
        // This is the same condition under which DessineTexte splits the text into two colours,
        // and the two have to stay in step.
        const bool bRemplissage =
            pclElement->bTexteDeuxCouleurs &&
            (pclElement->styleTexte.nGetAlignementH() == kTexteCentre || pclElement->bSurimpression);
        const int32_t nPartie = bRemplissage ? (jauge.bVertical() ? kPartieRemplissageVertical : kPartieRemplissage)
                                             : (jauge.bVertical() ? kPartieMorceauVertical : kPartieMorceau);
        RECT r = b;
        contexte.DecaleRect(r);
        nDessineFondTheme(theme, contexte.hDC, nPartie, 0, r);
        return;
      }
    }
    RECT r = b;
    contexte.DecaleRect(r);
    if (jauge.bEstInactif()) {
      Remplit(contexte.hDC, r, kCouleurGrisee);
      return;
    }
    const uint32_t nCouleurSigne = p >= 0 ? pclElement->nCouleurPositive : pclElement->nCouleurNegative;
    auto melange = [&](uint32_t nCouleur) {
      return nMelangeCouleurs(nCouleurRGB(pclElement->nCouleurFinDegrade), nCouleurRGB(nCouleur), pc);
    };
    if (pclElement->bAvecFond) {
      CFond& fond = pclElement->fond;
      // The fill belongs to the style element, so its colours are lent for this drawing and put
      // back afterwards. Otherwise the mixed colour would become the starting colour of the next
      // paint.
      const uint32_t n1 = fond.nCouleur1, n2 = fond.nCouleur2;
      if (!bNormal) fond.nCouleur1 = fond.nCouleur2 = nCouleurSigne;
      if (pclElement->bDegrade) fond.nCouleur1 = fond.nCouleur2 = melange(bNormal ? n1 : nCouleurSigne);
      // The fill takes b in client coordinates along with the context. Remplit sees only the
      // device context, and so needs the shifted r.
      fond.DessineDegrade(contexte, b);
      fond.nCouleur1 = n1;
      fond.nCouleur2 = n2;
      return;
    }
    Remplit(contexte.hDC, r, pclElement->bDegrade ? melange(nCouleurSigne) : nCouleurSigne);
    return;
  }
  if (pclElement->bNeufZonesBarre) {
    pclElement->neufZonesBarre.SetSource(pclImage);
    pclElement->neufZonesBarre.paramImage.Copie(*pclElement->pclParamBarre);
    // Clips the nine-zone drawing to the bar. The state returned here has to be given back to
    // RestaureDC before leaving, or the text would be clipped too.
    const int32_t nEtat = contexte.nRestreintRect(b, 0);
    pclElement->neufZonesBarre.Dessine(contexte, b.right - b.left, b.bottom - b.top, ox::kCouleurDefaut, b.left, b.top);
    contexte.RestaureDC(nEtat, 0);
    return;
  }
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclPeintre) return;
  RECT rb = b, ri = i;
  contexte.DecaleRect(rb);
  contexte.DecaleRect(ri);
  const int32_t nMode = pclElement->pclParamBarre->nGetModeAffichage();
  // TODO(draw): a window whose children paint transparently tiles the bar's picture as a vector picture.
  if (nMode == kModeTaille || nMode == kModeMosaique || jauge.nGetImageEtiree()) {
    const RectPeintre source{0, 0, pclImage->nGetLargeur(), pclImage->nGetHauteur()};
    const RectPeintre destination = VersPeintre(ri);
    const RectPeintre decoupe = VersPeintre(rb);
    // A fitted picture is stretched over the image rectangle whatever its parameters' own display mode says.
    CParamImage etire;
    CParamImage* pclParam = pclElement->pclParamBarre;
    if (jauge.nGetImageEtiree()) {
      // The mode is changed on a local copy, which leaves the style's parameters as they were. The
      // copy is declared outside this block because pclParam points to it until the drawing is
      // done.
      etire.Copie(*pclParam);
      etire.SetModeAffichage(ox::kImageModeStretched);
      pclParam = &etire;
    }
    // The clip is set between a save and a restore so that it does not reach the text drawn later
    // through the same context.
    pclPeintre->SauveEtat();
    pclPeintre->SetDecoupe(&decoupe, 0);
    pclPeintre->DessinePartieImage(pclImage, &source, &destination, pclParam);
    pclPeintre->RestaureEtat();
    return;
  }
  const RectPeintre destination = VersPeintre(rb);
  pclPeintre->DessineImage(pclImage, pclElement->pclParamBarre, &destination);
}

void CVueChampJauge_Win32::DessineTexte(CContexteDessin& contexte, const wchar_t* pszTexte, const RECT& c,
                                        const RECT& b) {
  if (!pszTexte || !pszTexte[0] || !contexte.hDC) return;
  CChampJauge& jauge = Jauge();
  CElementStyleJauge* pclElement = pclStyle();
  CStyleTexte& style = pclElement->styleTexte;
  // The text keeps its font's colour; an automatic one is the system's window text.
  const uint32_t nCouleurPolice = style.nGetCouleur();
  // The real colour is needed because the reversed part is computed from its bits. The style's own
  // value is put back on both ways out, so it stays automatic.
  if (bCouleurParDefaut(nCouleurPolice)) style.SetCouleur(GetSysColor(COLOR_WINDOWTEXT));
  style.SetRect(c);
  const bool bNormal = jauge.nGetMode() == ox::kProgressNormal;
  const int32_t nPosition = style.nGetAlignementH();
  if (!pclElement->bTexteDeuxCouleurs || (nPosition != kTexteCentre && !pclElement->bSurimpression)) {
    style.Dessine(&contexte, pszTexte, false);
    style.SetCouleur(nCouleurPolice);
    return;
  }
  const HDC hdc = contexte.hDC;
  // The rectangle is taken by value, so shifting it to device coordinates leaves the caller's copy
  // alone.
  auto dessineDans = [&](RECT decoupe, bool bInverseCouleur) {
    if (IsRectEmpty(&decoupe)) return;
    contexte.DecaleRect(decoupe);
    // IntersectClipRect can only shrink the clip. Without this restore, the second part would be
    // cut by the first and come out empty.
    const ox::ScopedDcState etat(hdc);
    IntersectClipRect(hdc, decoupe.left, decoupe.top, decoupe.right, decoupe.bottom);
    const uint32_t nAvant = style.nGetCouleur();
    // Flips the three colour bytes and clears the top one: black, 0x000000, becomes white,
    // 0xFFFFFF.
    if (bInverseCouleur) style.SetCouleur(~nCouleurRGB(nAvant) & 0x00FFFFFF);
    style.Dessine(&contexte, pszTexte, false);
    style.SetCouleur(nAvant);
  };
  // The same text is drawn once per part, each time clipped. With c from 0 to 200 and b.right at
  // 80, normal mode reverses 0 to 80 and keeps the font's colour from 80 to 200.
  dessineDans(bNormal ? RECT{c.left, c.top, b.right, c.bottom} : b, true);
  if (bNormal) {
    dessineDans(RECT{b.right, c.top, c.right, c.bottom}, false);
  } else {
    // A centred bar may have plain text on both sides, so there are two parts besides b. An empty
    // one is skipped.
    dessineDans(RECT{c.left, c.top, b.left, c.bottom}, false);
    dessineDans(RECT{b.right, c.top, c.right, c.bottom}, false);
  }
  style.SetCouleur(nCouleurPolice);
}
