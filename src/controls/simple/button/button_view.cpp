/*
 * Works out where a push button's caption, content image and menu arrow go, then paints them over
 * a themed, framed or picture face. CalculeDisposition fills the shared rectangles m_rcFace,
 * m_rcImage, m_rcTexte and m_rcMenu and the rectangles of the state styles; Dessine and
 * DessineFond call it first, and the drawing methods below them read the results. The arrow's
 * placement takes room from both image and caption, while being chosen from the caption's measure
 * and rectangle, so the layout steps depend on each other and on their order. The rectangles are
 * kept in the control's own coordinates, with the face at 0,0, and are shifted to the drawing
 * context's origin just before output. The free functions near the end cut a picture into cells
 * and stretch them in three parts or nine zones.
 */
#include "controls/simple/button/button_view.h"

#include <math.h>

#include <algorithm>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "controls/base/control_geometry.h"
#include "controls/simple/button/button.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "core/text_markers/escape_markers.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/button_element.h"
#include "draw/frames/nine_zone_image.h"
#include "draw/images/image_parameters.h"
#include "draw/images/theme_loader.h"
#include "draw/markup/markup_drawing.h"
#include "draw/text/text_style.h"

namespace {
constexpr int32_t kThemePartPushButton = 1;
constexpr int32_t kTextInset = 3;
constexpr int32_t kImageGap = 3;
constexpr int32_t kSmallImage = 16;
constexpr int32_t kArrowImageLimit = 25;
constexpr int32_t kShortFace = 32;
constexpr int32_t kDefaultHeight = 22;
constexpr int32_t kDefaultSquare = 24;
constexpr int32_t kDefaultTextExtra = 16;
constexpr uint32_t kColourSilver = 0x00C0C0C0;
// Drawing-context flags that skip the caption.
constexpr uint32_t kNoCaptionFlags = 0x22;
// Opacity of the part of a split button that is not pressed.
constexpr BYTE kPartialOpacity = 51;  // 20 %
// The inactive part of a split button stands this far inside the edges of its picture.
constexpr int32_t kRetraitPartieInactive = 2;
// The display mode that fits a picture in its rectangle, centred, keeping its proportions.
constexpr uint32_t kModeImageAjusteCentre = 10;

// Takes the rectangle by value, so the caller's copy stays in the control's coordinates and can
// still be compared with the layout rectangles after the shifted one has been drawn.
RECT Decale(const CContexteDessin& contexte, RECT rect) {
  contexte.DecaleRect(rect);
  return rect;
}

// Compares the sides rather than testing for zeros, so an inverted rectangle, or an empty one that
// has been offset to 1,1,1,1, also counts as empty.
bool bVide(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// The style's third setting marks the window's default button with a frame; its fourth shows the focus cues (the
// focus rectangle, and with the third the default frame).
bool bMarqueDefaut(const CElementStyleBouton& style) { return style.nReglage3 != 0; }
bool bMontreFocus(const CElementStyleBouton& style) { return style.nReglage4 != 0; }
}  // namespace

CVueChampBouton_Win32::CVueChampBouton_Win32(CChampBouton* pclBouton) : CVueChamp_Win32(pclBouton) {}

CVueChampBouton_Win32::~CVueChampBouton_Win32() = default;

// The cast holds because the constructor accepts nothing but a CChampBouton.
CChampBouton& CVueChampBouton_Win32::Bouton() const { return *static_cast<CChampBouton*>(m_pclChamp); }

// The state is clamped to the valid range, so a state number outside it gives the first or the
// last style. Direct calls to EtatStyle elsewhere do not go through this clamp.
CStyleTexte& CVueChampBouton_Win32::StyleEtat(int32_t nEtat) {
  return Bouton().EtatStyle(std::clamp(nEtat, 0, ox::kEtatsBouton - 1)).style;
}

int32_t CVueChampBouton_Win32::nDpi(int32_t nLongueur96) const { return m_pclChamp->nDpiDepuis96(nLongueur96); }

int32_t CVueChampBouton_Win32::nHauteurLigne(int32_t nEtat) {
  CContexteMesureEcran ecran;
  return StyleEtat(nEtat).nHauteurLigne(&ecran);
}

// Measures on a screen context, so the layout can be computed with no paint in progress. A
// positive width asks for a multi-line measure within it; zero or less measures the text without a
// width limit. A null text is measured as an empty one.
SIZE CVueChampBouton_Win32::MesureTexte(const wchar_t* pszTexte, int32_t nEtat, int32_t nLargeur) {
  SIZE taille{};
  CContexteMesureEcran ecran;
  StyleEtat(nEtat).MesureDC(&ecran, pszTexte ? pszTexte : L"", nLargeur > 0 ? ox::kCalculMultiligne : 0, nLargeur,
                            &taille);
  return taille;
}

// ---- Texts

void CVueChampBouton_Win32::sGetTexteAffiche(CChaine& sTexte) {
  // Builds the caption as shown: label, then suffix, then the shortcut's key name in brackets. The
  // last step measures against m_rcTexte, so the result can change once the layout has moved that
  // rectangle.
  CChampBouton& bouton = Bouton();
  sTexte = bouton.sGetLibelle();
  if (!bouton.sGetSuffixe().bVide()) sTexte.Ajoute(bouton.sGetSuffixe().psz());
  if (bouton.nGetSelecteurZone() == 1) sTexte.Remplace(L"\r\n", L" ");
  if (bouton.nGetRaccourciUtilisateur() != 0 && !sTexte.bVide()) {
    CChaine sNom;
    bouton.sGetNomTouche(bouton.nGetRaccourciUtilisateur(), sNom);
    if (!sNom.bVide()) {
      CChaine sAvecTouche(L"%s (%s)", sTexte.psz(), sNom.psz());
      // The key name is added whole or not at all. When the longer text would overflow m_rcTexte,
      // the caption stays as it was.
      if (!bTexteDeborde(sAvecTouche.psz())) sTexte = sAvecTouche;
    }
  }
}

// Wraps the text to the width of m_rcTexte and checks both directions, since a single long word
// can still exceed the width. When that width is zero, the text is measured unwrapped and
// overflows as soon as it has any width.
bool CVueChampBouton_Win32::bTexteDeborde(const wchar_t* pszTexte) {
  const int32_t nEtat = Bouton().nGetEtatVisuel(ox::kRequestText);
  const int32_t nLargeur = m_rcTexte.right - m_rcTexte.left;
  const SIZE taille = MesureTexte(pszTexte, nEtat, nLargeur);
  return taille.cx > nLargeur || taille.cy > m_rcTexte.bottom - m_rcTexte.top;
}

// Zone selector 1 imposes its own alignment, right and middle, whatever the style says. The value
// is the caption's alignment: CalculeRectImage then puts the image at the left edge.
int32_t CVueChampBouton_Win32::nGetAlignementH(int32_t nEtat) {
  if (Bouton().nGetSelecteurZone() == 1) return ox::kDroite;
  return StyleEtat(nEtat).nGetAlignementH();
}

int32_t CVueChampBouton_Win32::nGetAlignementV(int32_t nEtat) {
  if (Bouton().nGetSelecteurZone() == 1) return ox::kMilieu;
  return StyleEtat(nEtat).nGetAlignementV();
}

// ---- Layout

int32_t CVueChampBouton_Win32::nGetCoteImageMax() const {
  // Side of the largest square image the face can take: its height less 6, limited by its width
  // and never negative. A face of 80 by 22 gives 16; one 4 pixels high gives 0.
  const int32_t w = m_rcFace.right - m_rcFace.left, h = m_rcFace.bottom - m_rcFace.top;
  return std::max(std::min(h - 6, w), 0);
}

// The steps run in a fixed order because each reads what an earlier one stored. Image first, then
// text, then the image again, and the menu part last.
void CVueChampBouton_Win32::CalculeDisposition() {
  CChampBouton& bouton = Bouton();
  const auto& g = bouton.Geometrie();
  m_rcFace = RECT{0, 0, g.nLargeurClient, g.nHauteurClient};
  // When the default button's outline is visible, the frames shrink by one pixel on each side and
  // leave a ring for it; DessineCadreDefaut draws along m_rcFace itself. Every state gets the same
  // rectangle, so a change of state does not move the frame.
  RECT cadre = m_rcFace;
  if (bCadreDefautVisible()) InflateRect(&cadre, -1, -1);
  for (int32_t n = 0; n < ox::kEtatsBouton; ++n) bouton.EtatStyle(n).cadre.SetRect(cadre);
  const int32_t nEtat = bouton.nGetEtatVisuel(ox::kRequestText);
  // First pass: CalculeRectTexte needs m_rcImage to start a caption after the image. This pass
  // still sees the m_rcTexte of the previous layout.
  CalculeRectImage(m_rcFace, nullptr, m_rcImage, nGetAlignementH(nEtat));
  // A round face lays its text out in the square inscribed in its circle.
  const bool bRond = bouton.EtatStyle(bouton.nGetEtatVisuel(ox::kRequestFace)).cadre.nGenre == ox::kFrameCircle;
  m_rcTexte = CalculeRectTexte(bRond ? GetRectInscrit(m_rcFace) : m_rcFace, nEtat);
  // Second pass with the new m_rcTexte: both the arrow's placement and the shortcut's key name in
  // the caption depend on that rectangle, and they change the room and the position of the image.
  CalculeRectImage(m_rcFace, nullptr, m_rcImage, nGetAlignementH(nEtat));
  // Reset first, so a button that stops being split does not keep an old menu part. The split case
  // comes last because CalculeRectsFleche reads the final image and text rectangles.
  m_rcMenu = RECT{};
  if (bouton.nGetModeMenu() == ox::kMenuSplit) {
    RECT glyphe{};
    CalculeRectsFleche(glyphe, m_rcMenu);
  }
}

// Without a visible caption there is nothing to keep inside the circle, and the rectangle is
// returned unchanged.
RECT CVueChampBouton_Win32::GetRectInscrit(const RECT& r) {
  CChampBouton& bouton = Bouton();
  if (!bouton.bAfficheTexte() || bouton.sGetLibelle().bVide()) return r;
  const double w = r.right - r.left, h = r.bottom - r.top;
  const double s = std::min(w, h);
  const double cx = r.left + w * 0.5, cy = r.top + h * 0.5;
  // Half the side of the square inscribed in a circle of diameter s, that is s/2 times √2/2. For a
  // face of 100 by 100, d is about 35.36 and the square runs from 14 to 86, the added 1 making up
  // for the truncation on the far side.
  const double d = s * 0.5 * 0.5 * sqrt(2.0);
  // With a content image and a centred caption, the top and bottom still come from the square but
  // the width is the full diameter, since image and caption have to share it.
  if (bouton.pclGetImageValeur() && nGetAlignementH(bouton.nGetEtatVisuel(ox::kRequestText)) == ox::kCentre)
    return RECT{0, LONG(cy - d), LONG(s), LONG(cy + d) + 1};
  return RECT{LONG(cx - d), LONG(cy - d), LONG(cx + d) + 1, LONG(cy + d) + 1};
}

// Computes the caption's rectangle and stores it in the text style of every state, besides
// returning it for m_rcTexte. It reads m_rcImage, so CalculeRectImage must have run before.
RECT CVueChampBouton_Win32::CalculeRectTexte(const RECT& contenu, int32_t nEtat) {
  CChampBouton& bouton = Bouton();
  const int32_t nAlignH = nGetAlignementH(nEtat);
  const int32_t nAlignV = nGetAlignementV(nEtat);
  const int32_t nEspace = nDpi(bouton.pclGetStyleBouton()->nGetEspacementTexte());  // kept at 96 DPI
  RECT r = contenu;
  InflateRect(&r, -kTextInset, -kTextInset);
  if (bouton.nGetSelecteurZone() == 1) {
    // Room for the small image at the left, plus 2 pixels.
    r.left += nDpi(kSmallImage) + 2;
  } else {
    const int32_t nLigne = nHauteurLigne(nEtat);
    // On a low face the vertical inset is given back when a line does not fit. With content 18
    // high the inset leaves 12; for a line of 15, 12 is less than 14, so the rectangle returns to
    // 18. The 3 here cancels kTextInset exactly.
    if (nAlignH == ox::kCentre && nAlignV == ox::kMilieu && r.bottom - r.top < nLigne - 1) {
      r.top -= 3;
      r.bottom += 3;
    }
    // The strip holding the arrow is taken from the caption at the right, or at the left when the
    // button reads right to left, the same side as in CalculeRectImage and CalculeRectsFleche.
    if (nGetPlacementFleche() == ox::kArrowStrip) {
      if (bouton.bEstDroiteAGauche())
        r.left += nDpi(ox::kArrowGlyphWidth);
      else
        r.right -= nDpi(ox::kArrowGlyphWidth);
    }
    // The content image stands before the text; centred, the two make one group, the text right after the image.
    // Above or below a caption at the top or the bottom, the image leaves the caption its whole width.
    const bool bEmpile = nAlignV == ox::kHaut || nAlignV == ox::kBas;
    if (bouton.pclGetImageValeur() && nAlignH != ox::kDroite && !bEmpile && !bVide(m_rcImage) &&
        !bouton.sGetLibelle().bVide()) {
      r.left = std::max<LONG>(r.left, m_rcImage.right + nEspace + 2);
      if (nAlignH == ox::kCentre) {
        CChaine sTexte;
        sGetTexteAffiche(sTexte);
        const SIZE texte = MesureTexte(sTexte.psz(), bouton.nGetEtatVisuel(ox::kRequestFace), 0);
        // The rectangle is narrowed to the text's width plus an inset on each side, so that
        // centring inside it keeps the text beside the image instead of in the middle of the
        // remaining face. With the left at 84 and a text of 50, the right becomes 140, unless the
        // content ends sooner.
        r.right = std::min<LONG>(r.right, r.left + texte.cx + 2 * kTextInset);
      }
    }
    if (nAlignH == ox::kGauche) r.left += nEspace;
    if (nAlignH == ox::kDroite) r.right -= nEspace;
    // A bottom-aligned caption moves up by one line to leave the arrow its place underneath.
    if (nAlignV == ox::kBas && nGetPlacementFleche() == ox::kArrowUnderLine) r.bottom -= nLigne;
  }
  // Rich text is printed from its rectangle's top-left corner: the rectangle shrinks to the text's measure where
  // the alignment places it.
  CStyleTexte& style = StyleEtat(nEtat);
  // With 100 pixels available and a measure of 60, a centred text starts 20 further right and
  // keeps a width of 60; right-aligned, it starts 40 further right. A text that fills the width is
  // not moved sideways. Vertically, only a bottom-aligned text is moved, and only if it is lower
  // than the rectangle.
  SIZE riche{};
  if (style.nGetRTF() != 0 && r.right > r.left &&
      style.bMesureRTF(bouton.sGetLibelle().psz(), &riche, r.right - r.left, r.bottom - r.top)) {
    const int32_t nLibre = (r.right - r.left) - riche.cx;
    if (nLibre > 0 && nAlignH == ox::kCentre) {
      r.left += nLibre / 2;
      r.right = r.left + riche.cx;
    } else if (nLibre > 0 && nAlignH == ox::kDroite) {
      r.left = r.right - riche.cx;
    }
    if (nAlignV == ox::kBas && riche.cy > 0 && riche.cy < r.bottom - r.top) r.top = r.bottom - riche.cy;
  }
  // In states with a sunken frame the caption moves by one pixel right and down, so it follows the
  // pressed face. The returned rectangle has no such shift, which keeps the layout independent of
  // the state.
  for (int32_t n = 0; n < ox::kEtatsBouton; ++n) {
    RECT etat = r;
    if (bouton.EtatStyle(n).cadre.bEstCreux()) OffsetRect(&etat, 1, 1);
    bouton.EtatStyle(n).style.SetRect(etat);
  }
  return r;
}

// Places the content image in the given area. The caller supplies the horizontal alignment, which
// need not be the style's: bGetTailleIdeale passes its own. pTexte may be null; otherwise it
// receives the area left after the arrow and the side gaps, without the image being deducted.
void CVueChampBouton_Win32::CalculeRectImage(const RECT& contenuDonne, RECT* pTexte, RECT& image, int32_t nAlignH) {
  CChampBouton& bouton = Bouton();
  RECT contenu = contenuDonne;
  const int32_t nCode = nGetPlacementFleche();
  // The arrow's room is removed before anything is centred, so the image is centred in what
  // remains: a side strip for these three placements, a band at the bottom for the ones below.
  if (nCode == ox::kArrowStrip || nCode == ox::kArrowAfterText || nCode == ox::kArrowImageStrip) {
    if (bouton.bEstDroiteAGauche())
      contenu.left += nDpi(ox::kArrowGlyphWidth);
    else
      contenu.right -= nDpi(ox::kArrowGlyphWidth);
  }
  if (nCode == ox::kArrowUnderImage || (nCode == ox::kArrowUnderLine && bouton.nGetModeMenu() == ox::kMenuSplit))
    contenu.bottom -= nDpi(ox::kArrowGlyphHeight);
  SIZE taille{};
  bouton.GetTailleImageValeur(taille);
  // Zone selectors 1 and 2 impose the small square whatever the picture's own size, so the layout
  // does not depend on the picture chosen.
  if (bouton.nGetSelecteurZone() == 1 || bouton.nGetSelecteurZone() == 2)
    taille = SIZE{nDpi(kSmallImage), nDpi(kSmallImage)};
  const int32_t w = contenu.right - contenu.left, h = contenu.bottom - contenu.top;
  CChaine sTexte;
  sGetTexteAffiche(sTexte);
  // Centred in both directions to begin with; this position stands when there is no caption, and
  // the cases below move it otherwise.
  int32_t x = contenu.left + (w - taille.cx) / 2;
  int32_t y = contenu.top + (h - taille.cy) / 2;
  LONG nLimiteBas = contenu.bottom;
  const bool bTexte = !sTexte.bVide() && bouton.bAfficheTexte();
  const int32_t nEtatTexte = bouton.nGetEtatVisuel(ox::kRequestText);
  const int32_t nAlignV = nGetAlignementV(nEtatTexte);
  // A caption at the top or at the bottom of the face has the image centred in the room it leaves.
  const bool bEmpile = bTexte && bouton.nGetSelecteurZone() != 1 && (nAlignV == ox::kHaut || nAlignV == ox::kBas);
  if (bEmpile) {
    const int32_t H = MesureTexte(sTexte.psz(), nEtatTexte, w).cy;
    // H is the height of the wrapped caption. With an area 100 high, a caption of 20 and an image
    // of 40, 40 pixels are free: the image starts at 40 under a top caption, and at 20 above a
    // bottom one.
    y = nAlignV == ox::kHaut ? contenu.top + H + (h - H - taille.cy) / 2 : contenu.top + (h - H - taille.cy) / 2;
    nLimiteBas = contenu.bottom - kTextInset;
  }
  if (bTexte) {
    const int32_t g = nDpi(kImageGap);
    if (bEmpile && nAlignH == ox::kCentre) {
      // Above or below its caption, the image is centred alone.
    } else if (nAlignH == ox::kGauche) {
      contenu.left += g;
      contenu.right -= g;
      x = contenu.right - taille.cx + 1 > taille.cx ? contenu.right - taille.cx + 1 : contenu.left;
    } else if (nAlignH == ox::kDroite) {
      contenu.left += g;
      contenu.right -= g;
      x = contenu.left;
    } else {
      // Image and caption placed together, centred, the image first.
      const int32_t nEtat = bouton.nGetEtatVisuel(ox::kRequestText);
      const SIZE texte = MesureTexte(sTexte.psz(), nEtat, 0);
      // The gap must match the one CalculeRectTexte leaves: spacing plus 2 up to the text's
      // rectangle, then the inset inside it. In an area 200 wide, with an image of 16, a text of
      // 50 and a spacing of 4, the gap is 9 and the total 75, so x is 62. The image ends at 78,
      // the text's rectangle starts at 84 and the text itself at 87.
      const int32_t nEspace = nDpi(bouton.pclGetStyleBouton()->nGetEspacementTexte()) + 2 + kTextInset;
      const int32_t nTotal = taille.cx + (taille.cx > 0 ? nEspace : 0) + texte.cx;
      // When the group is wider than the area, the image stays at the left gap instead of starting
      // outside the face.
      x = contenu.left + std::max<int32_t>((w - nTotal) / 2, g);
    }
  }
  // The right and bottom are cut at the area's limits, so a large image gives a smaller rectangle.
  // It can even come out empty, which is why the readers test it with bVide.
  image = RECT{x, y, std::min<LONG>(x + taille.cx, contenu.right), std::min<LONG>(y + taille.cy, nLimiteBas)};
  if (pTexte) *pTexte = contenu;
}

// Decides where the menu arrow stands. A button without a menu has no arrow; without a caption the
// image's size decides; with a caption the text's position and number of lines do, except on a low
// face.
int32_t CVueChampBouton_Win32::nGetPlacementFleche() {
  CChampBouton& bouton = Bouton();
  if (bouton.nGetModeMenu() == ox::kMenuNone) return ox::kArrowNone;
  CChaine sTexte;
  // Reads the label and not the displayed text: sGetTexteAffiche may measure with the text's
  // state, and finding that state asks for the arrow's placement again.
  sTexte = bouton.sGetLibelle();
  if (!bouton.bAfficheTexte() || sTexte.bVide()) {
    if (!bouton.pclGetImageValeur()) return ox::kArrowNone;
    SIZE taille{};
    bouton.GetTailleImageValeur(taille);
    // One short side is enough to send the arrow to the strip at the side. At 96 DPI an image of
    // 30 by 20 gives the strip, while one of 25 by 25 has the arrow under it, unless zone selector
    // 2 is in force.
    if (taille.cx < nDpi(kArrowImageLimit) || taille.cy < nDpi(kArrowImageLimit) || bouton.nGetSelecteurZone() == 2)
      return ox::kArrowImageStrip;
    return ox::kArrowUnderImage;
  }
  POINT point{};
  const int32_t nCode = nPlaceFlecheApresTexte(sTexte.psz(), point);
  // A face under 32 pixels at 96 DPI has no height for an arrow below or beside the lines, so the
  // strip wins over the computed code. A button of the default height, 22, falls in this case.
  return bouton.Geometrie().nHauteurClient < nDpi(kShortFace) ? ox::kArrowStrip : nCode;
}

// Returns the placement code and sets the point where the arrow goes, both from the m_rcTexte of
// the latest layout. Callers that end up with the strip ignore the point.
int32_t CVueChampBouton_Win32::nPlaceFlecheApresTexte(const wchar_t* pszTexte, POINT& point) {
  CChampBouton& bouton = Bouton();
  // The face's state: the text's own would ask where the arrow stands again.
  const int32_t nEtat = bouton.nGetEtatVisuel(ox::kRequestFace);
  const RECT& r = m_rcTexte;
  const SIZE texte = MesureTexte(pszTexte, nEtat, r.right - r.left);
  const int32_t nAlignH = nGetAlignementH(nEtat);
  // Without an image, or with the caption at the right, the arrow follows the text only if the
  // text is at the top; otherwise it goes to the strip.
  if (!bouton.pclGetImageValeur() || nAlignH == ox::kDroite) {
    point.x = nAlignH == ox::kCentre ? r.right - nDpi(ox::kArrowGlyphWidth) : r.left + texte.cx;
    point.y = r.top;
    return nGetAlignementV(nEtat) == ox::kHaut ? ox::kArrowAfterText : ox::kArrowStrip;
  }
  const int32_t nLigne = nHauteurLigne(nEtat);
  // One pixel of tolerance separates a single line from several.
  if (texte.cy <= nLigne + 1) {
    point.x = r.left;
    // The arrow is level with the last line's place at the bottom, but never starts above the end
    // of the text. With a text 15 high in a rectangle from 0 to 60, y is 45; in one from 0 to 20,
    // it is 15 and not 5.
    point.y = std::max<LONG>(r.bottom - texte.cy, r.top + texte.cy);
    return ox::kArrowUnderLine;
  }
  point.x = r.left + texte.cx;
  point.y = r.top;
  return ox::kArrowAfterTextBelow;
}

// Gives the arrow's rectangle and the part of the face that opens the menu, in the control's
// coordinates. CalculeDisposition keeps the menu part for split buttons, and DessineMenuAssocie
// calls this again for both when painting.
void CVueChampBouton_Win32::CalculeRectsFleche(RECT& glyphe, RECT& menu) {
  CChampBouton& bouton = Bouton();
  const auto& g = bouton.Geometrie();
  const int32_t w = g.nLargeurClient, h = g.nHauteurClient;
  const int32_t gw = nDpi(ox::kArrowGlyphWidth), gh = nDpi(ox::kArrowGlyphHeight);
  // The menu part starts where the content image, as it is drawn, ends.
  RECT image{}, clip{};
  RectsImageContenu(image, clip);
  const int32_t nCode = nGetPlacementFleche();
  POINT point{};
  CChaine sTexte;
  sGetTexteAffiche(sTexte);
  // The point is taken with the displayed text, suffix and key name included, so that the arrow
  // clears everything that is printed; the code above comes from the label alone.
  if (!sTexte.bVide()) nPlaceFlecheApresTexte(sTexte.psz(), point);
  switch (nCode) {
    case ox::kArrowAfterText:
    case ox::kArrowAfterTextBelow:
    case ox::kArrowAfterLastLine:
      glyphe = RECT{point.x, point.y, point.x + gw, point.y + gh};
      // Beside the text, the menu part takes the full height from the image's right edge, or from
      // 3 pixels before the arrow when no image is visible. Below the text, it takes the full
      // width under the image.
      if (nCode == ox::kArrowAfterText)
        menu = bVide(clip) ? RECT{point.x - 3, 0, w, h} : RECT{clip.right, 0, w, h};
      else
        menu = RECT{0, clip.bottom, w, h};
      break;
    case ox::kArrowUnderLine:
      menu = RECT{0, point.y, w, h};
      glyphe = RECT{(w - gw) / 2, point.y, (w - gw) / 2 + gw, point.y + gh};
      break;
    case ox::kArrowUnderImage:
      menu = RECT{0, clip.bottom, w, h};
      glyphe = RECT{(w - gw) / 2, (menu.top + h - gh) / 2, (w - gw) / 2 + gw, (menu.top + h - gh) / 2 + gh};
      break;
    // Also reached by a menu button that has neither caption nor image: its placement is
    // kArrowNone, yet its arrow is still drawn in the side strip.
    default: {
      // A strip of the glyph's width at the side, full height, the glyph centred in it.
      const bool bGauche = bouton.bEstDroiteAGauche();
      menu = bGauche ? RECT{0, 0, gw, h} : RECT{w - gw, 0, w, h};
      glyphe = RECT{menu.left, (h - gh) / 2, menu.right, (h - gh) / 2 + gh};
      break;
    }
  }
}

// Returns false and leaves the size untouched for any other kind. A menu adds the arrow's width
// plus 3. At 96 DPI without a menu, the square kind gives 24 by 22, and a text 50 pixels wide
// gives 50 + 16 + 8 = 74 by 22.
bool CVueChampBouton_Win32::bGetTailleDefaut(int32_t nGenre, SIZE& taille) {
  CChampBouton& bouton = Bouton();
  const int32_t nFleche = bouton.nGetModeMenu() != ox::kMenuNone ? nDpi(ox::kArrowGlyphWidth) + 3 : 0;
  if (nGenre == ox::kDefaultSizeSquare) {
    taille = SIZE{nDpi(kDefaultSquare) + nFleche, nDpi(kDefaultHeight)};
    return true;
  }
  if (nGenre == ox::kDefaultSizeText) {
    CChaine sTexte;
    sGetTexteAffiche(sTexte);
    const SIZE texte = MesureTexte(sTexte.psz(), bouton.nGetEtatVisuel(ox::kRequestText), 0);
    taille = SIZE{texte.cx + nDpi(kDefaultTextExtra) + 8 + nFleche, nDpi(kDefaultHeight)};
    return true;
  }
  return false;
}

bool CVueChampBouton_Win32::bGetTailleIdeale(SIZE& taille, int32_t nLargeur, int32_t nHauteur) {
  CChampBouton& bouton = Bouton();
  // Without a visible caption the method declines and leaves the size untouched.
  if (!bouton.bAfficheTexte() || bouton.sGetLibelle().bVide()) return false;
  RECT image{}, texte{};
  CalculeRectImage(RECT{3, 3, nLargeur - 3, nHauteur - 3}, &texte, image, ox::kGauche);
  const SIZE mesure = MesureTexte(bouton.sGetLibelle().psz(), bouton.nGetEtatVisuel(ox::kRequestText), 0);
  const int32_t nDroite = std::max<int32_t>(image.right, 3) + mesure.cx + 3;
  const int32_t nBas = std::max<int32_t>(image.bottom, 3 + mesure.cy);
  taille = SIZE{nDroite + 3, nBas + 3};
  if (nGetPlacementFleche() == ox::kArrowStrip) taille.cx += nDpi(ox::kArrowGlyphWidth);
  return true;
}

// ---- Painting

bool CVueChampBouton_Win32::bDessineTheme(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLargeur,
                                          int32_t nHauteur) {
  // Returning false means that nothing has been drawn and that Dessine must paint the face itself;
  // true means the whole button is done, caption included. The theme needs the style's option, the
  // control's consent and a window, and it must open.
  CChampBouton& bouton = Bouton();
  CElementStyleBouton* pclStyle = bouton.pclGetStyleBouton();
  if (!pclStyle || !pclStyle->bOption() || !bouton.bUtiliseThemeSysteme() || !bouton.hGetHwnd()) return false;
  CTheme theme;
  if (!bOuvreTheme(theme, bouton.hGetHwnd(), L"BUTTON")) return false;
  const int32_t nEtat = bouton.nGetEtatTheme();
  // A button picture replaces the theme's own face, but the rest of this path stays the same.
  if (bouton.pclGetImage()) {
    DessineImageBouton(contexte, 0, x, y, nLargeur, nHauteur);
  } else {
    // The theme part is drawn directly on the device context without Decale, so the rectangle must
    // already contain the context's origin, as the one passed by Dessine does.
    const RECT rect{x, y, x + nLargeur, y + nHauteur};
    nDessineFondTheme(theme, contexte.hDC, kThemePartPushButton, nEtat, rect);
  }
  DessineMenuAssocie(contexte);
  DessineContenu(contexte);
  if (bouton.bAfficheTexte()) {
    CChaine sTexte = bouton.sGetLibelle();
    if (!bouton.sGetSuffixe().bVide()) sTexte.Ajoute(bouton.sGetSuffixe().psz());
    CStyleTexte& style = StyleEtat(bouton.nGetEtatVisuel(ox::kRequestText));
    const bool bGrise = bouton.bEstGrise();
    if (sTexte.nChercheCaractere(ox::kCaractereBalise) >= 0) {
      CDessinTexteBalise balise(&style, sTexte.psz());
      balise.Dessine(&contexte, 0, 0, &style.rect());
    } else if (!sTexte.bVide()) {
      style.Dessine(&contexte, sTexte.psz(), bGrise);
    }
  }
  return true;
}

void CVueChampBouton_Win32::Dessine(CContexteDessin& contexte) {
  CChampBouton& bouton = Bouton();
  CElementStyleBouton* pclStyle = bouton.pclGetStyleBouton();
  if (!pclStyle) return;
  // Laid out at every paint, since the caption, the state or the size may have changed since the
  // last one, and everything below reads the layout rectangles.
  CalculeDisposition();
  const int32_t mx = nDpi(pclStyle->nMargeH), my = nDpi(pclStyle->nMargeV);
  const int32_t w = m_rcFace.right, h = m_rcFace.bottom;
  // The focus is drawn once the face is, by the control's own paint.
  if (bDessineTheme(contexte, contexte.nOrigineX + mx, contexte.nOrigineY + my, w + 2 * mx, h + 2 * my)) return;
  // A model or round frame is filled first, holds the painter inside its shape while the face is drawn, and lays
  // its outline over what the face drew.
  CCadre& cadre = bouton.EtatStyle(bouton.nGetEtatVisuel(ox::kRequestFace)).cadre;
  // Only these two frame kinds need separate passes; for the others DessineArrierePlan draws the
  // frame in one go.
  const bool bParPasses = cadre.nGenre == ox::kFrameModel || cadre.nGenre == ox::kFrameCircle;
  int32_t nEtatDC = 0;
  IPeintre* pclPeintre = nullptr;
  if (bParPasses) {
    cadre.DessinePasse(contexte, ox::kFramePassFill);
    // Both the device context and the painter are saved, as the drawing below goes through either
    // of them. This comes after the fill and before the shape pass, so that restoring removes the
    // clip but keeps the fill.
    if (contexte.hDC) nEtatDC = SaveDC(contexte.hDC);
    pclPeintre = contexte.pclGetPeintre();
    if (pclPeintre) pclPeintre->SauveEtat();
    cadre.DessinePasse(contexte, ox::kFramePassShape);
  }
  DessineArrierePlan(contexte, 0);
  DessineContenu(contexte);
  // The menu part repaints its background when the split button is hovered or active, so the
  // caption must come afterwards or it would be covered there.
  DessineMenuAssocie(contexte);
  DessineTexte(contexte);
  // The overlay is not painted here: the common paint lays it over every control once its whole face is drawn.
  if (!bParPasses) return;
  // The painter's state is restored for a model frame too: its clip would cut the outline, and each paint would
  // leave one more saved state behind.
  if (nEtatDC) RestoreDC(contexte.hDC, nEtatDC);
  // The painter is asked for again and compared, so a state is popped only from the painter on
  // which it was pushed.
  if (pclPeintre && pclPeintre == contexte.pclGetPeintre()) pclPeintre->RestaureEtat();
  cadre.DessinePasse(contexte, ox::kFramePassOutline);
}

// Paints the background alone, without content, arrow or caption: the button's picture when there
// is one, otherwise the frame and, if due, the default outline. The layout is needed first because
// it sets the frame's rectangle.
void CVueChampBouton_Win32::DessineFond(CContexteDessin& contexte) {
  CChampBouton& bouton = Bouton();
  if (!bouton.pclGetStyleBouton()) return;
  CalculeDisposition();
  CElementStyleBouton* pclStyle = bouton.pclGetStyleBouton();
  if (bouton.pclGetImage()) {
    const int32_t mx = nDpi(pclStyle->nMargeH), my = nDpi(pclStyle->nMargeV);
    DessineImageBouton(contexte, 0, 0, 0, m_rcFace.right + 2 * mx, m_rcFace.bottom + 2 * my);
    return;
  }
  bouton.EtatStyle(bouton.nGetEtatVisuel(ox::kRequestFace)).cadre.Dessine(contexte);
  if (bCadreDefautVisible() && bMontreFocus(*pclStyle)) DessineCadreDefaut(contexte);
}

// The layout and the painting share this test: CalculeDisposition makes room for the outline under
// the same condition that allows it to be drawn. A button with a picture or in group mode has
// none.
bool CVueChampBouton_Win32::bCadreDefautVisible() {
  CChampBouton& bouton = Bouton();
  CElementStyleBouton* pclStyle = bouton.pclGetStyleBouton();
  return bouton.hGetHwnd() && pclStyle && bMarqueDefaut(*pclStyle) && bouton.bEstBoutonDefautActif() &&
         !bouton.pclGetImage() && !bouton.bModeGroupe();
}

// With nRecouvre at 0 this paints the plain background. DessineMenuAssocie passes 1, under a clip,
// to shade the menu part; for a picture the value is handed on as the drawing flag instead.
void CVueChampBouton_Win32::DessineArrierePlan(CContexteDessin& contexte, int32_t nRecouvre) {
  CChampBouton& bouton = Bouton();
  // The halo margins lie around the face: a button image covers them too.
  const int32_t mx = nDpi(bouton.pclGetStyleBouton()->nMargeH), my = nDpi(bouton.pclGetStyleBouton()->nMargeV);
  if (bouton.pclGetImage()) {
    DessineImageBouton(contexte, nRecouvre, -mx, -my, m_rcFace.right + 2 * mx, m_rcFace.bottom + 2 * my);
    return;
  }
  const int32_t nEtat = bouton.nGetEtatVisuel(ox::kRequestFace);
  CCadre& cadre = bouton.EtatStyle(nEtat).cadre;
  // A greyed face keeps its frame but loses its depth: the normal state's frame, flat.
  cadre.Dessine(contexte);
  if (bCadreDefautVisible() && bMontreFocus(*bouton.pclGetStyleBouton())) DessineCadreDefaut(contexte);
  if (nRecouvre == 1) RecouvreRect(contexte, RECT{-mx, -my, m_rcFace.right + mx, m_rcFace.bottom + my});
}

void CVueChampBouton_Win32::DessineCadreDefaut(CContexteDessin& contexte) {
  const uint32_t nCouleur = Bouton().pclGetStyleBouton()->nCouleurContour;
  if (bCouleurParDefaut(nCouleur)) return;
  const RECT r = Decale(contexte, m_rcFace);
  // Locals are destroyed in reverse order, so the selections end before the pen's owner does. Keep
  // this order: GDI does not delete a pen that is still selected in a device context.
  const ox::GdiObject<HPEN> stylo(CreatePen(PS_SOLID, 1, COLORREF(nCouleur & 0xFFFFFF)));
  const ox::ScopedSelect selectionStylo(contexte.hDC, stylo.get());
  const ox::ScopedSelect selectionBrosse(contexte.hDC, GetStockObject(NULL_BRUSH));
  // The null brush leaves the face visible inside. GDI keeps the right and bottom edges just
  // inside the given coordinates, so the outline falls in the one-pixel ring that the layout left
  // around the frame.
  Rectangle(contexte.hDC, r.left, r.top, r.right, r.bottom);
}

void CVueChampBouton_Win32::RecouvreRect(CContexteDessin& contexte, const RECT& rect) {
  // A translucent shade over the rectangle.
  const RECT r = Decale(contexte, rect);
  const int32_t w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return;
  const ox::MemoryDc memoire(CreateCompatibleDC(contexte.hDC));
  // Made compatible with the target and not with the new memory context, which starts out with a
  // monochrome bitmap and would yield a monochrome one.
  const ox::GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(contexte.hDC, 1, 1));
  const ox::ScopedSelect selection(memoire.get(), bitmap.get());
  SetPixel(memoire.get(), 0, 0, RGB(0, 0, 0x80));
  // With no per-pixel alpha, the constant 0x40 applies everywhere, about a quarter of dark blue. A
  // white pixel becomes roughly (191, 191, 223). The single source pixel is stretched over the
  // whole rectangle.
  const BLENDFUNCTION melange{AC_SRC_OVER, 0, 0x40, 0};
  GdiAlphaBlend(contexte.hDC, r.left, r.top, w, h, memoire.get(), 0, 0, 1, 1, melange);
}

void CVueChampBouton_Win32::DessineImageBouton(CContexteDessin& contexte, int32_t nDrapeau, int32_t x, int32_t y,
                                               int32_t nLargeur, int32_t nHauteur) {
  CChampBouton& bouton = Bouton();
  RECT cible{x, y, x + nLargeur, y + nHauteur};
  const int32_t nEtatFace = bouton.nGetEtatVisuel(ox::kRequestFace);
  // A round face takes a picture in the centred square: a target of 100 by 60 gives a side of 60,
  // starting 20 pixels from the left.
  if (bouton.EtatStyle(nEtatFace).cadre.nGenre == ox::kFrameCircle) {
    const int32_t s = std::min(nLargeur, nHauteur);
    cible =
        RECT{x + (nLargeur - s) / 2, y + (nHauteur - s) / 2, x + (nLargeur - s) / 2 + s, y + (nHauteur - s) / 2 + s};
  }
  int32_t nEtat = bouton.nGetEtatAnimation(nDrapeau == 1 ? ox::kRequestContent : ox::kRequestFace);
  // A picture that has fewer states than the one asked for shows its normal state.
  if (nEtat > bouton.nGetEtatsImage()) nEtat = ox::kAnimationNormal;
  if (bouton.nGetModeMenu() == ox::kMenuSplit && (bouton.bEstActif() || bouton.bEstSurvole())) {
    // DessineMenuAssocie makes its shading call under this same condition, after the call with
    // flag 0 has drawn both parts. Drawing here would cover the faint part again.
    if (nDrapeau == 1) return;
    // The part that is not active shows the state faintly: the whole target in the state but for that part,
    // then the state blended into that part at 20 % over the background.
    RECT inactif = m_rcMenu;
    // When merely hovered, the menu part is the faint one. When active, it is the rest of the
    // face. With a face of 100 by 30 and a menu part starting at 84, that is 0 to 84; with a menu
    // part underneath, the faint part stops at its top.
    if (bouton.bEstActif()) {
      inactif = m_rcFace;
      if (m_rcMenu.left > m_rcFace.left)
        inactif.right = m_rcMenu.left;
      else
        inactif.top = m_rcMenu.top > m_rcFace.top ? m_rcFace.top : inactif.top;
      if (m_rcMenu.top > m_rcFace.top && m_rcMenu.left <= m_rcFace.left) inactif.bottom = m_rcMenu.top;
    }
    // The sides of the inactive part along the target's edges keep 2 pixels of the state's face.
    if (inactif.left == cible.left) inactif.left += kRetraitPartieInactive;
    if (inactif.top == cible.top) inactif.top += kRetraitPartieInactive;
    if (inactif.right == cible.right) inactif.right -= kRetraitPartieInactive;
    if (inactif.bottom == cible.bottom) inactif.bottom -= kRetraitPartieInactive;
    const RECT r = Decale(contexte, inactif);
    const RECT t = Decale(contexte, cible);
    {
      // The exclusion must end with this block, or the blend into the same rectangle further down
      // would be clipped away.
      const ox::ScopedDcState sauve(contexte.hDC);
      ExcludeClipRect(contexte.hDC, r.left, r.top, r.right, r.bottom);
      DessineImageBoutonEtat(contexte, nEtat, 0, cible);
    }
    // The inactive part: the state at 20 % over what is there.
    const int32_t w = t.right - t.left, h = t.bottom - t.top;
    if (w > 0 && h > 0) {
      const ox::MemoryDc memoire(CreateCompatibleDC(contexte.hDC));
      const ox::GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(contexte.hDC, w, h));
      const ox::ScopedSelect selection(memoire.get(), bitmap.get());
      const HDC hMemoire = memoire.get();
      // The background is copied before the picture is drawn over it. Where the picture is
      // transparent, the blend then mixes the background with itself and changes nothing; an
      // uninitialised bitmap would leave a tint there.
      BitBlt(hMemoire, 0, 0, w, h, contexte.hDC, t.left, t.top, SRCCOPY);
      // The origin is moved back by the target's position, so that the same target rectangle, once
      // shifted, lands at 0,0 in the bitmap.
      CContexteDessin tampon(hMemoire, POINT{-t.left + contexte.nOrigineX, -t.top + contexte.nOrigineY}, 0);
      DessineImageBoutonEtat(tampon, nEtat, 0, cible);
      const BLENDFUNCTION melange{AC_SRC_OVER, 0, kPartialOpacity, 0};
      GdiAlphaBlend(contexte.hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, hMemoire, r.left - t.left,
                    r.top - t.top, r.right - r.left, r.bottom - r.top, melange);
    }
    return;
  }
  DessineImageBoutonEtat(contexte, nEtat, nDrapeau, cible);
}

void CVueChampBouton_Win32::DessineImageBoutonEtat(CContexteDessin& contexte, int32_t nEtat, int32_t nDrapeau,
                                                   const RECT& cible) {
  CChampBouton& bouton = Bouton();
  // Flag 1, once the two high bits are masked off, or the 0x4000 bit selects the arrow's picture;
  // any other value selects the button's own. If that picture or the painter is absent, nothing is
  // drawn.
  const int32_t nDrapeauSimple = nDrapeau & ~0xC000;
  IImagePeintre* pclImage =
      nDrapeauSimple == 1 || (nDrapeau & 0x4000) ? bouton.pclGetImageFleche() : bouton.pclGetImage();
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclImage || !pclPeintre) return;
  CParamImage parametres;
  parametres.Copie(bouton.pclGetStyleBouton()->image1);
  // The counts are at least 1, so the picture is never divided into zero cells.
  const int32_t nEtats = std::max(bouton.nGetEtatsImage(), 1);
  const int32_t nImages = std::max(bouton.nGetImagesParEtat(), 1);
  parametres.SetNombreDessins(nEtats, nImages);
  const int32_t nCellule = bouton.ImageAnimee().nGetCellule(nEtat);
  parametres.nDessinCourant = nCellule;
  // Only the display mode bits are replaced; the other options of the style's image are kept.
  parametres.nOptions =
      (parametres.nOptions & ~CParamImage::kMasqueModeAffichage) | ox::kImageModeStretched | ox::kImageOptionQuality;
  CElementStyleBouton* pclStyle = bouton.pclGetStyleBouton();
  // The style's background mode chooses the way of stretching: three parts, nine zones with
  // computed margins (null passed), nine zones with given margins, or the whole picture stretched
  // over the target.
  switch (pclStyle->nModeFond) {
    case ox::kFondBouton1:
      // Three parts need the picture's own renderer; without it the picture goes in nine zones.
      if (pclImage->pclGetCompagnon()) {
        DessineImageTroisParties(contexte, pclImage, parametres, cible, bouton.nDpiDepuis96(96) != 96);
        return;
      }
      [[fallthrough]];
    case ox::kFondBouton2:
      DessineImageNeufZones(pclImage, parametres, cible, bouton.nDpiDepuis96(96), nullptr, contexte);
      return;
    case ox::kFondNeufZones: {
      // These margins, in the order left, top, right, bottom, serve when the style has no image
      // frame of its own.
      int32_t anMarges[4] = {10, 8, 10, 8};
      if (pclStyle->imageCadre) {
        const CImageCadre& cadre = *pclStyle->imageCadre;
        anMarges[0] = cadre.nMargeGauche;
        anMarges[1] = cadre.nMargeHaut;
        anMarges[2] = cadre.nMargeDroite;
        anMarges[3] = cadre.nMargeBas;
      }
      DessineImageNeufZones(pclImage, parametres, cible, bouton.nDpiDepuis96(96), anMarges, contexte);
      return;
    }
    default: {
      const RECT r = Decale(contexte, cible);
      const RectPeintre destination{r.left, r.top, r.right - r.left, r.bottom - r.top};
      pclPeintre->DessineImage(pclImage, &parametres, &destination);
    }
  }
}

namespace {
// The current cell of a strip in the picture's pixels: column, then row, of the current drawing.
RECT CelluleCourante(IImagePeintre* pclImage, const CParamImage& parametres) {
  // Cells are numbered row by row from 0. In a picture of 200 by 60 with 4 columns and 2 rows,
  // drawing 5 is column 1, row 1, so the cell is 50,30,100,60. A negative number gives cell 0, a
  // row too far gives the last row, and pixels left over by the division are ignored.
  const int32_t c = std::max(parametres.nDessinsX, 1), r = std::max(parametres.nDessinsY, 1);
  const int32_t nDessin = std::max(parametres.nDessinCourant, 0);
  const int32_t nColonne = nDessin % c;
  const int32_t nLigne = std::min((nDessin - nColonne) / c, r - 1);
  const int32_t w = pclImage->nGetLargeur() / c, h = pclImage->nGetHauteur() / r;
  return RECT{nColonne * w, nLigne * h, (nColonne + 1) * w, (nLigne + 1) * h};
}

void DessinePartie(CContexteDessin& contexte, IPeintre* pclPeintre, IImagePeintre* pclImage, const RECT& source,
                   RECT cible, uint32_t nMode) {
  // Callers may pass parts that came out empty or inverted in width, and these are dropped here.
  // The target must still be in the control's coordinates, because it is shifted below.
  if (cible.right <= cible.left || source.right <= source.left) return;
  contexte.DecaleRect(cible);
  const RectPeintre s{source.left, source.top, source.right - source.left, source.bottom - source.top};
  const RectPeintre d{cible.left, cible.top, cible.right - cible.left, cible.bottom - cible.top};
  CParamImage parametres;
  parametres.nOptions = nMode;
  pclPeintre->DessinePartieImage(pclImage, &s, &d, &parametres);
}
}  // namespace

void DessineImageNeufZones(IImagePeintre* pclImage, const CParamImage& parametres, const RECT& cible, int32_t nDpi,
                           const int32_t* pnMarges, CContexteDessin& contexte) {
  if (!pclImage) return;
  const int32_t c = std::max(parametres.nDessinsX, 1), r = std::max(parametres.nDessinsY, 1);
  const int32_t nDessin = std::max(parametres.nDessinCourant, 0);
  const int32_t nColonne = nDessin % c;
  const int32_t nLigne = std::min((nDessin - nColonne) / c, r - 1);
  const RECT cellule = CelluleCourante(pclImage, parametres);
  const int32_t w = cible.right - cible.left, h = cible.bottom - cible.top;
  // A cell as high as the target, whose two ends fit in it, only needs stretching along its width.
  if (!pnMarges && cellule.bottom - cellule.top == h && pclImage->pclGetCompagnon() &&
      (cellule.right - cellule.left - 16) / 2 < w) {
    DessineImageTroisParties(contexte, pclImage, parametres, cible, nDpi != 96);
    return;
  }
  CImageCadre cadre;
  cadre.SetSource(pclImage);
  cadre.SetEtats(c, nColonne, r, nLigne);
  if (pnMarges) {
    cadre.SetMarges(pnMarges[0], pnMarges[1], pnMarges[2], pnMarges[3]);
  } else {
    // The ends are 10 pixels wide, or half the target when it is under 20, so that they meet
    // without overlapping: a target of 14 gives 7.
    const int32_t nCote = w < 20 ? w / 2 : 10;
    // Leaves a centre 16 pixels high: a cell of 30 gives 7 at the top and bottom, and a cell of 16
    // or less gives 0.
    const int32_t nHaut = std::max<int32_t>((cellule.bottom - cellule.top - 16) / 2, 0);
    cadre.SetMarges(nCote, nHaut, nCote, nHaut);
  }
  if (nDpi != 96) cadre.SetDpi(nDpi, nDpi);
  cadre.Dessine(contexte, w, h, ox::kCouleurDefaut, cible.left, cible.top);
}

void DessineImageTroisParties(CContexteDessin& contexte, IImagePeintre* pclImage, const CParamImage& parametres,
                              const RECT& cible, bool bDpiDifferent) {
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclImage || !pclPeintre) return;
  const RECT c = CelluleCourante(pclImage, parametres);
  // The ends share what lies outside a central band of 16 pixels: a cell 60 wide has ends of 22
  // and a band of 16. With an odd width the band takes the extra pixel, so 61 gives 22, 17 and 22.
  const int32_t a = ((c.right - c.left) - 16) / 2;
  const RECT gauche{c.left, c.top, c.left + a, c.bottom};
  const RECT droite{c.right - a, c.top, c.right, c.bottom};
  const RECT bande{c.left + a, c.top, c.right - a, c.bottom};
  const int32_t nBande = bande.right - bande.left;
  const RECT cibleGauche{cible.left, cible.top, cible.left + a, cible.bottom};
  const RECT cibleDroite{cible.right - a, cible.top, cible.right, cible.bottom};
  // Negative when the target is narrower than the two ends together. The tiling loop then does not
  // run, and DessinePartie drops the inverted rectangles, so only the ends are drawn.
  const int32_t nMilieu = (cible.right - a) - (cible.left + a);
  double dX = 1.0, dY = 1.0;
  CParamImage copie;
  copie.Copie(parametres);
  copie.GetEchelle(&dX, &dY);
  // The band is repeated instead of stretched only at a resolution other than 96 DPI, and then
  // only if the target is higher than the cell or the picture has a horizontal scale.
  const bool bPavage = bDpiDifferent && ((cible.bottom - cible.top) > (c.bottom - c.top) || dX != 1.0);
  if (bPavage && nBande > 0) {
    constexpr uint32_t kEtire = 3;
    DessinePartie(contexte, pclPeintre, pclImage, gauche, cibleGauche, kEtire);
    const int32_t n = nMilieu / nBande;
    for (int32_t i = 0; i < n; ++i) {
      const int32_t x = cible.left + a + i * nBande;
      DessinePartie(contexte, pclPeintre, pclImage, bande, RECT{x, cible.top, x + nBande, cible.bottom}, kEtire);
    }
    // The last tile is cut from the left of the band to fill the gap exactly, without squeezing
    // it. For a middle of 100 and a band of 16, there are six whole tiles and a slice of 4,
    // starting 96 pixels in.
    if (const int32_t reste = nMilieu % nBande; reste != 0) {
      const int32_t x = cible.left + a + n * nBande;
      const RECT partielle{bande.left, bande.top, bande.left + reste, bande.bottom};
      DessinePartie(contexte, pclPeintre, pclImage, partielle, RECT{x, cible.top, x + reste, cible.bottom}, kEtire);
    }
    DessinePartie(contexte, pclPeintre, pclImage, droite, cibleDroite, kEtire);
    return;
  }
  // Without tiling the ends and the band are stretched to their targets: the band's height is the target's, but at
  // most the cell's (the drawing module's natural and tiled modes would leave gaps or repeat the band's edge).
  constexpr uint32_t kTel = 3, kMilieu = 3;
  DessinePartie(contexte, pclPeintre, pclImage, gauche, cibleGauche, kTel);
  DessinePartie(contexte, pclPeintre, pclImage, droite, cibleDroite, kTel);
  const int32_t nHauteur = std::min<int32_t>(cible.bottom - cible.top, c.bottom - c.top);
  DessinePartie(contexte, pclPeintre, pclImage, bande,
                RECT{cible.left + a, cible.top, cible.right - a, cible.top + std::max<int32_t>(nHauteur, 0)}, kMilieu);
}

// Draws one kind of content, the first that applies: the set of state images, then a marked-up
// text, then the plain picture. Each draws in the place that CalculeRectImage chose.
void CVueChampBouton_Win32::DessineContenu(CContexteDessin& contexte) {
  CChampBouton& bouton = Bouton();
  CImagesEtats* pclImages = nullptr;
  if (bouton.bGetImagesEtats(&pclImages) && pclImages->bAttache()) {
    pclImages->VerifieTaille();
    pclImages->Dessine(contexte, m_rcImage);
    return;
  }
  // A content that is a marked-up text (a picture item among words) is laid out in the image's place, centred.
  if (bContientMarqueB(bouton.sGetNomImageValeur().psz())) {
    CDessinTexteBalise balise(&StyleEtat(ox::kVisualNormal), bouton.sGetNomImageValeur().psz());
    balise.style().SetAlignement(ox::kMilieu, ox::kCentre);
    balise.Dessine(&contexte, 0, 0, &m_rcImage);
    return;
  }
  IImagePeintre* pclImage = bouton.pclGetImageValeur();
  if (!pclImage || bVide(m_rcImage)) return;
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclPeintre) return;
  int32_t nEtat = bouton.nGetEtatAnimation(ox::kRequestContent);
  // A content picture with fewer states than asked for falls back to its normal drawing,
  // independently of the number of states in the button's own picture.
  if (nEtat > bouton.nGetEtatsImageValeur()) nEtat = ox::kAnimationNormal;
  CParamImage parametres;
  parametres.Copie(bouton.pclGetStyleBouton()->image2);
  parametres.SetNombreDessins(std::max(bouton.nGetEtatsImageValeur(), 1), 1);
  // States count from 1 and drawings from 0, so state 3 shows drawing 2.
  parametres.nDessinCourant = nEtat - 1;
  parametres.nOptions =
      (parametres.nOptions & ~CParamImage::kMasqueModeAffichage) | ox::kImageModeStretched | ox::kImageOptionQuality;
  // A small content image fits its 16-pixel square, keeping its proportions.
  if (bouton.nGetSelecteurZone() == 1 || bouton.nGetSelecteurZone() == 2)
    parametres.nOptions = (parametres.nOptions & ~CParamImage::kMasqueModeAffichage) | kModeImageAjusteCentre;
  RECT image{}, clip{};
  RectsImageContenu(image, clip);
  const RECT r = Decale(contexte, image);
  const RECT c = Decale(contexte, clip);
  const ox::ScopedDcState sauve(contexte.hDC);
  // The image is stretched to its full rectangle and then clipped to the frame's interior, so an
  // image that overruns the frame is cut rather than squashed. The saved state lifts the clip at
  // the end of the method.
  IntersectClipRect(contexte.hDC, c.left, c.top, c.right, c.bottom);
  const RectPeintre destination{r.left, r.top, r.right - r.left, r.bottom - r.top};
  pclPeintre->DessineImage(pclImage, &parametres, &destination);
}

// Gives the image's rectangle as drawn and its visible part inside the frame. CalculeRectsFleche
// uses it as well as the painting, so the menu part starts exactly where the image ends, pressed
// shift included. When the image lies outside the interior, the clip is empty.
void CVueChampBouton_Win32::RectsImageContenu(RECT& image, RECT& clip) {
  CChampBouton& bouton = Bouton();
  CCadre& cadre = bouton.EtatStyle(bouton.nGetEtatVisuel(ox::kRequestFace)).cadre;
  RECT interieur{};
  cadre.GetRectInterieurPropre(&interieur);
  image = m_rcImage;
  IntersectRect(&clip, &image, &interieur);
  if (cadre.bEstCreux()) {
    OffsetRect(&image, 1, 1);
    OffsetRect(&clip, 1, 1);
  }
}

void CVueChampBouton_Win32::DessineSeparateur(CContexteDessin& contexte) {
  CChampBouton& bouton = Bouton();
  const uint32_t nCouleur = bouton.pclGetStyleBouton()->nCouleurSeparateur;
  // A default colour means that no line is drawn.
  if (bCouleurParDefaut(nCouleur)) return;
  const int32_t nCode = nGetPlacementFleche();
  const ox::GdiObject<HPEN> stylo(CreatePen(PS_SOLID, 1, COLORREF(nCouleur & 0xFFFFFF)));
  const ox::ScopedSelect selection(contexte.hDC, stylo.get());
  RECT m = Decale(contexte, m_rcMenu);
  if (nCode == ox::kArrowStrip || nCode == ox::kArrowAfterText || nCode == ox::kArrowImageStrip) {
    // The line runs along the side where the menu part meets the rest of the face: its left side,
    // or its right side when reading right to left, one pixel in because the right edge is
    // exclusive. Both kinds of line stop 2 pixels short of the ends.
    const int32_t x = bouton.bEstDroiteAGauche() ? m.right - 1 : m.left;
    MoveToEx(contexte.hDC, x, m.top + 2, nullptr);
    LineTo(contexte.hDC, x, m.bottom - 2);
  } else {
    MoveToEx(contexte.hDC, m.left + 2, m.top, nullptr);
    LineTo(contexte.hDC, m.right - 2, m.top);
  }
}

void CVueChampBouton_Win32::DessineMenuAssocie(CContexteDessin& contexte) {
  CChampBouton& bouton = Bouton();
  if (bouton.nGetModeMenu() == ox::kMenuNone) return;
  RECT glyphe{}, menu{};
  CalculeRectsFleche(glyphe, menu);
  if (bouton.nGetModeMenu() == ox::kMenuSplit) {
    if (bouton.bEstSurvole() || bouton.bEstActif()) {
      const RECT r = Decale(contexte, menu);
      const ox::ScopedDcState sauve(contexte.hDC);
      // DessineArrierePlan repaints the whole face, so the clip confines it to the menu part. It
      // is lifted before the separator, which lies on the edge of that part.
      IntersectClipRect(contexte.hDC, r.left, r.top, r.right, r.bottom);
      DessineArrierePlan(contexte, 1);
    }
    DessineSeparateur(contexte);
  }
  // A down arrow: a small filled triangle in the text colour, silver when greyed.
  uint32_t nCouleur = StyleEtat(bouton.nGetEtatVisuel(ox::kRequestText)).nGetCouleur();
  // Values this high are not plain RGB colours, so the system's button text colour takes their
  // place. Being greyed is tested afterwards and overrides both.
  if (nCouleur >= 0xF0000000) nCouleur = GetSysColor(COLOR_BTNTEXT);
  if (bouton.bEstGrise()) nCouleur = kColourSilver;
  const RECT g = Decale(contexte, glyphe);
  const int32_t cx = (g.left + g.right) / 2, cy = (g.top + g.bottom) / 2;
  const int32_t d = std::max(nDpi(3), 2);
  // With d at 3, the points are (cx-3, cy-1), (cx+4, cy-1) and (cx, cy+2). The extra pixel at the
  // right and at the tip balances integer rounding, and d never goes below 2, so the arrow stays
  // visible.
  const POINT triangle[] = {{cx - d, cy - d / 2}, {cx + d + 1, cy - d / 2}, {cx, cy + d / 2 + 1}};
  const ox::GdiObject<HBRUSH> brosse(CreateSolidBrush(COLORREF(nCouleur & 0xFFFFFF)));
  const ox::GdiObject<HPEN> stylo(CreatePen(PS_SOLID, 1, COLORREF(nCouleur & 0xFFFFFF)));
  const ox::ScopedSelect selectionBrosse(contexte.hDC, brosse.get());
  const ox::ScopedSelect selectionStylo(contexte.hDC, stylo.get());
  Polygon(contexte.hDC, triangle, 3);
}

void CVueChampBouton_Win32::DessineTexte(CContexteDessin& contexte) {
  CChampBouton& bouton = Bouton();
  // Both flag bits must be set for the caption to be skipped; either one alone still draws it.
  if (!bouton.bAfficheTexte() || (contexte.nDrapeaux & kNoCaptionFlags) == kNoCaptionFlags) return;
  CChaine sTexte;
  sGetTexteAffiche(sTexte);
  if (sTexte.bVide()) return;
  // The style already holds its rectangle, set for each state by CalculeRectTexte, so the pressed
  // shift comes with the choice of the state.
  CStyleTexte& style = StyleEtat(bouton.nGetEtatVisuel(ox::kRequestText));
  const bool bGrise = bouton.bEstGrise();
  // A caption with the markup character goes to the markup renderer, which is given the style's
  // rectangle; the greyed flag is passed on only for plain text.
  if (sTexte.nChercheCaractere(ox::kCaractereBalise) >= 0) {
    CDessinTexteBalise balise(&style, sTexte.psz());
    balise.Dessine(&contexte, 0, 0, &style.rect());
    return;
  }
  style.Dessine(&contexte, sTexte.psz(), bGrise);
}

void CVueChampBouton_Win32::DessineFocus(CContexteDessin& contexte) {
  CChampBouton& bouton = Bouton();
  CElementStyleBouton* pclStyle = bouton.pclGetStyleBouton();
  if (bouton.pclGetImage() || !pclStyle || !bMontreFocus(*pclStyle)) return;
  // The whole face's frame, a split button's menu part included.
  RECT r = bouton.EtatStyle(0).cadre.GetRect();
  // Any state's frame would serve, since the layout gives them all the same rectangle. The cue
  // lies 3 pixels inside it, hence 4 inside the face when the default outline has taken its pixel.
  InflateRect(&r, -3, -3);
  r = Decale(contexte, r);
  // DrawFocusRect works by XOR: a second call with the same rectangle erases the first, so the cue
  // must be drawn once per paint of the face.
  DrawFocusRect(contexte.hDC, &r);
}

// One reason is enough to answer true; when none applies, the base class decides. Without a style
// the base class is asked at once, since the frames cannot be examined.
bool CVueChampBouton_Win32::bCadreParRegion() {
  CChampBouton& bouton = Bouton();
  CElementStyleBouton* pclStyle = bouton.pclGetStyleBouton();
  if (!pclStyle) return CVueChamp_Win32::bCadreParRegion();
  // A run-time overlay, an icon as content, or a PNG button image drawn as it is with its alpha.
  if (bouton.Peinture().pclSurcouche) return true;
  const CChaine& sContenu = bouton.sGetNomImageValeur();
  // The length is checked first because the comparison starts four characters before the end. Case
  // is ignored, so "A.ICO" matches too.
  if (sContenu.nLongueur() >= 4 && _wcsicmp(sContenu.psz() + sContenu.nLongueur() - 4, L".ico") == 0) return true;
  if (bouton.bTransparenceImageBouton()) return true;
  // A single state whose frame uses a region counts for the whole button, whatever state is
  // showing, so the answer does not change as the button is hovered or pressed.
  for (int32_t n = 0; n < ox::kEtatsBouton; ++n)
    if (pclStyle->etat(n).cadre.bUtiliseRegion()) return true;
  return CVueChamp_Win32::bCadreParRegion();
}
