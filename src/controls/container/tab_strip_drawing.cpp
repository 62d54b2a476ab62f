// The drawing of the tab's strip: its headers, their pictures, captions and crosses, the add button, the page's
// frame and the docking target of a floating pane.
#include <wchar.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_images.h"
#include "controls/container/tab.h"
#include "controls/container/tab_pane.h"
#include "controls/container/tab_style.h"
#include "controls/simple/button/button.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/button_element.h"
#include "draw/frames/tab_frame.h"
#include "draw/images/image_parameters.h"
#include "draw/images/theme_loader.h"
#include "ox220obj/painter.h"
#include "ox220obj/painter_image.h"

namespace {
// The caption's place in its header at 96 dpi: in from the header's outer sides, and from its far end by side.
constexpr int32_t kRetraitLibelle = 4;
constexpr int32_t kRetraitLibelleBoutDessus = 2;
// The gap that a closable pane keeps between its caption and its cross, at 96 dpi.
constexpr int32_t kEcartLibelleCroix = 2;
// The band round the page where a floating pane held over the strip would dock: its width at 96 dpi, and how opaque
// its selection colour is over the page's edge, of 255.
constexpr int32_t kLargeurCibleRattachement = 3;
constexpr int32_t kOpaciteCibleRattachement = 50;
// Text layout of the captions.
constexpr UINT kFormatLibelle = DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX;
// A horizontal gradient from the colour to white at p percent of the rectangle, and back to the colour.
void RemplitDegradeLumiere(HDC hdc, const RECT& rect, COLORREF nCouleur, int32_t nPourcent) {
  const int32_t x = rect.left + MulDiv(rect.right - rect.left, nPourcent, 100);
  const auto sommet = [](int32_t px, int32_t py, COLORREF c) {
    return TRIVERTEX{px, py, COLOR16(GetRValue(c) << 8), COLOR16(GetGValue(c) << 8), COLOR16(GetBValue(c) << 8), 0};
  };
  const COLORREF nBlanc = RGB(255, 255, 255);
  TRIVERTEX sommets[4] = {sommet(rect.left, rect.top, nCouleur), sommet(x, rect.bottom, nBlanc),
                          sommet(x, rect.top, nBlanc), sommet(rect.right, rect.bottom, nCouleur)};
  GRADIENT_RECT parties[2] = {{0, 1}, {2, 3}};
  GradientFill(hdc, sommets, 4, parties, 2, GRADIENT_FILL_RECT_H);
}

// The close cross drawn as a letter: its font and height at 96 dpi.
constexpr wchar_t kPoliceCroix[] = L"Courrier";
// The name that the style gives the add button's background image to leave the button without a background.
constexpr wchar_t kFondAucun[] = L"*AUCUNE*";
constexpr int32_t kHauteurCroix = 14;
// The theme's close button of a child window, and its states: normal, under the mouse, pressed under it.
constexpr wchar_t kClasseThemeFenetre[] = L"WINDOW";
// The theme's tab parts: the headers of a strip on top (one alone at its left end, one at its right end, one at both)
// in their normal and selected states, and the page.
constexpr wchar_t kClasseThemeOnglet[] = L"TAB";
enum PartieThemeOnglet : int32_t {
  kPartieOnglet = 5,
  kPartieOngletGauche = 6,
  kPartieOngletDroite = 7,
  kPartieOngletDeuxBords = 8,
  kPartieVolet = 9,
};
constexpr int32_t kEtatOngletNormal = 1;
constexpr int32_t kEtatOngletSelection = 3;
// A header whose end lies this close to the control's edge takes that edge's part.
constexpr int32_t kBordOngletTheme = 2;
constexpr int32_t kPartieFermetureEnfant = 20;
constexpr int32_t kThemeNormal = 1;
constexpr int32_t kThemeChaud = 2;
constexpr int32_t kThemePresse = 3;

// A copy of what a rectangle of a device context shows, in 32-bit pixels that can be drawn on and mixed, put back
// by `Rend`. Empty (`bPrete` false) when the rectangle is empty or the copy cannot be made.
class CopieZone {
 public:
  CopieZone(HDC hdc, const RECT& rect)
      : m_hdc(hdc), m_rect(rect), m_nLargeur(rect.right - rect.left), m_nHauteur(rect.bottom - rect.top) {
    if (!hdc || m_nLargeur <= 0 || m_nHauteur <= 0) return;
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), m_nLargeur, -m_nHauteur, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* pBits = nullptr;
    m_image.reset(CreateDIBSection(hdc, &info, DIB_RGB_COLORS, &pBits, nullptr, 0));
    m_tampon.reset(CreateCompatibleDC(hdc));
    if (!m_image.get() || !pBits || !m_tampon.get()) return;
    m_choix.emplace(m_tampon.get(), m_image.get());
    BitBlt(m_tampon.get(), 0, 0, m_nLargeur, m_nHauteur, hdc, rect.left, rect.top, SRCCOPY);
    GdiFlush();
    m_pPixels = static_cast<uint32_t*>(pBits);
  }
  bool bPrete() const { return m_pPixels != nullptr; }
  HDC hTampon() const { return m_tampon.get(); }
  int32_t nLargeur() const { return m_nLargeur; }
  int32_t nHauteur() const { return m_nHauteur; }
  uint32_t& Pixel(int32_t x, int32_t y) { return m_pPixels[y * m_nLargeur + x]; }
  // Pixel by pixel, the mix of the colour (0x00RRGGBB order of the copy) at `nPart` of 255 over what lies there.
  void Melange(int32_t x, int32_t y, uint32_t nCouleur, int32_t nPart) {
    uint32_t& p = Pixel(x, y);
    uint32_t nMelange = 0;
    for (int32_t nDecalage = 0; nDecalage < 24; nDecalage += 8) {
      const int32_t a = int32_t((nCouleur >> nDecalage) & 0xFF);
      const int32_t b = int32_t((p >> nDecalage) & 0xFF);
      nMelange |= uint32_t((a * nPart + b * (255 - nPart)) / 255) << nDecalage;
    }
    p = nMelange;
  }
  void Rend() {
    if (!bPrete()) return;
    GdiFlush();
    BitBlt(m_hdc, m_rect.left, m_rect.top, m_nLargeur, m_nHauteur, m_tampon.get(), 0, 0, SRCCOPY);
  }

 private:
  HDC m_hdc;
  RECT m_rect;
  int32_t m_nLargeur;
  int32_t m_nHauteur;
  ox::GdiObject<HBITMAP> m_image;
  ox::MemoryDc m_tampon;
  std::optional<ox::ScopedSelect> m_choix;
  uint32_t* m_pPixels = nullptr;
};

// The colour of a COLORREF in the pixel order of a 32-bit copy.
uint32_t nPixelDepuisCouleur(COLORREF nCouleur) {
  return (uint32_t(GetRValue(nCouleur)) << 16) | (uint32_t(GetGValue(nCouleur)) << 8) | GetBValue(nCouleur);
}

// The state of a button's picture: 1 pressed with the mouse on it, 2 greyed (which wins), 4 under the mouse, else
// 0; a state the picture does not hold shows its first one.
int32_t nEtatImageBouton(bool bPresse, bool bChaud, bool bGrise, int32_t nEtats) {
  const int32_t n = bGrise ? 2 : bPresse && bChaud ? 1 : bChaud ? 4 : 0;
  return n < nEtats ? n : 0;
}

// The lines of a caption, without the "&" that marks a shortcut letter ("&&" stands for one "&"): a turned text
// has no underlined letter.
std::vector<std::wstring> LignesSansPrefixe(const CChaine& sLibelle) {
  std::vector<std::wstring> lignes(1);
  const wchar_t* psz = sLibelle.pszOuVide();
  for (int32_t i = 0; i < sLibelle.nLongueur(); ++i) {
    const wchar_t c = psz[i];
    if (c == L'\r') continue;
    if (c == L'\n') {
      lignes.emplace_back();
    } else if (c == L'&' && i + 1 < sLibelle.nLongueur()) {
      lignes.back() += psz[++i];
    } else {
      lignes.back() += c;
    }
  }
  return lignes;
}

// Writes a caption turned a quarter turn into the rectangle, in the font selected into the context: reading upwards
// (`bMonte`) with its first line on the left, or downwards with its first line on the right. A picture stands
// before it, upright and centred across; the pair is centred along and clipped to the rectangle. A line longer than
// its room ends in "..." when `bPoints` asks for it.
void EcritLibelleTourne(HDC hdc, const CChaine& sLibelle, const RECT& rect, bool bMonte, bool bPoints, SIZE tailleImage,
                        int32_t nEcartImage, const std::function<void(const RECT&)>& dessineImage) {
  std::vector<std::wstring> lignes = LignesSansPrefixe(sLibelle);
  TEXTMETRICW metriques{};
  GetTextMetricsW(hdc, &metriques);
  const int32_t nHauteurLigne = metriques.tmHeight;
  const auto largeur = [hdc](const std::wstring& texte) {
    SIZE taille{};
    if (!texte.empty()) GetTextExtentPoint32W(hdc, texte.c_str(), int(texte.size()), &taille);
    return int32_t(taille.cx);
  };
  bool bTexte = false;
  for (const std::wstring& ligne : lignes) bTexte = bTexte || !ligne.empty();
  const bool bImage = dessineImage && tailleImage.cx > 0 && tailleImage.cy > 0;
  const int32_t nImage = bImage ? tailleImage.cy + (bTexte ? nEcartImage : 0) : 0;
  const int32_t nPlace = std::max<int32_t>(rect.bottom - rect.top - nImage, 0);
  int32_t nLongueurTexte = 0;
  for (std::wstring& ligne : lignes) {
    if (bPoints && largeur(ligne) > nPlace) {
      while (!ligne.empty() && largeur(ligne + L"...") > nPlace) ligne.pop_back();
      ligne += L"...";
    }
    nLongueurTexte = std::max(nLongueurTexte, largeur(ligne));
  }
  const int32_t nEnsemble = std::min(nImage + nLongueurTexte, int32_t(rect.bottom - rect.top));
  const int32_t xCentre = (rect.left + rect.right) / 2;
  const int32_t nDebut = bMonte ? (rect.top + rect.bottom + nEnsemble) / 2 : (rect.top + rect.bottom - nEnsemble) / 2;
  const int32_t nSens = bMonte ? -1 : 1;
  if (bImage) {
    const int32_t nLargeur = std::min<int32_t>(tailleImage.cx, rect.right - rect.left);
    const int32_t x = xCentre - nLargeur / 2;
    const int32_t y = bMonte ? nDebut - tailleImage.cy : nDebut;
    dessineImage(
        RECT{x, std::max<int32_t>(y, rect.top), x + nLargeur, std::min<int32_t>(y + tailleImage.cy, rect.bottom)});
  }
  // A turned text starts at the top left corner of its first character, turned with it: on the left and at the
  // bottom for a text that reads upwards, on the right and at the top for one that reads downwards.
  const int32_t nTravers = int32_t(lignes.size()) * nHauteurLigne;
  const int32_t y = nDebut + nSens * nImage;
  for (size_t i = 0; i < lignes.size(); ++i) {
    if (lignes[i].empty()) continue;
    const int32_t nDecalage = int32_t(i) * nHauteurLigne;
    const int32_t x = bMonte ? xCentre - nTravers / 2 + nDecalage : xCentre + nTravers / 2 - nDecalage;
    ExtTextOutW(hdc, x, y, ETO_CLIPPED, &rect, lignes[i].c_str(), UINT(lignes[i].size()), nullptr);
  }
}
}  // namespace

void CChampOnglet::DessineOnglet(HDC hdc, POINT origine, int32_t n, const RECT& rectOnglet, bool bCourant) {
  CChampVolet* pclVolet = pclGetVoletListe(n);
  CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  if (!pclVolet || !pclStyle) return;
  RECT rect = rectOnglet;
  OffsetRect(&rect, origine.x, origine.y);
  // A pane's own background colour is its header's too, selected or not.
  uint32_t nFond = bCourant ? pclStyle->nCouleurFondSelection : pclStyle->cadreEntete.nCouleurFond;
  if (const uint32_t nFondVolet = pclVolet->nGetCouleurFond();
      nFondVolet != ox::kCouleurNonFixee && !bCouleurParDefaut(nFondVolet) && nFondVolet != ox::kSansCouleur)
    nFond = nFondVolet;
  if (bDessineOngletTheme(hdc, rect, rectOnglet, bCourant)) {
    // The theme drew the header.
  } else if (IImagePeintre* pclImageEntete =
                 pclImageStyle(sNomImageEntete(), m_sImageEnteteChargee, m_pclImageEntete)) {
    // The header image: the current header's drawing first, the others' second, each frame of an animated image
    // below the previous one.
    const int32_t nEtats = std::max(m_nEtatsImage, 1);
    const int32_t nImages = std::max(pclStyle->nNombreImagesEntete, 1);
    ox::DessineImageGrille(hdc, pclImageEntete, nEtats, nImages, std::min(bCourant ? 0 : 1, nEtats - 1),
                           std::min(m_nImageEnteteCourante, nImages - 1), rect);
    if (nImages > 1) DemarreAnimationEntete();
  } else {
    DessineCadreOnglet(hdc, rect, rectOnglet, n, bCourant, nFond);
  }
  DessineLibelleOnglet(hdc, origine, n, rect, rectOnglet, bCourant);
}

HTHEME_OX CChampOnglet::hThemeOnglet() {
  if (m_nOrientation != ox::kStripTop || !hGetHwnd() || !bUtiliseThemeSysteme()) return nullptr;
  const HTHEME_OX hTheme = m_themeOnglet.hGetTheme(hGetHwnd(), kClasseThemeOnglet, nDpiDepuis96(ox::kDpiReference));
  return ox::gTheme.DrawThemeBackground ? hTheme : nullptr;
}

bool CChampOnglet::bDessineOngletTheme(HDC hdc, const RECT& rect, const RECT& rectOnglet, bool bCourant) {
  const HTHEME_OX hTheme = hThemeOnglet();
  if (!hTheme) return false;
  RECT place = rect;
  int32_t nPartie = kPartieOnglet;
  // Where the header meets the strip's ends.
  const int32_t nGauche = rectOnglet.left;
  if (rectOnglet.right + kBordOngletTheme < Geometrie().nLargeurClient) {
    nPartie = nGauche <= kBordOngletTheme ? kPartieOngletGauche : kPartieOnglet;
  } else {
    --place.right;
    nPartie = nGauche <= kBordOngletTheme ? kPartieOngletDeuxBords : kPartieOngletDroite;
  }
  return m_dessinsTheme.bDessine(hdc, hTheme, nPartie, bCourant ? kEtatOngletSelection : kEtatOngletNormal, place);
}

bool CChampOnglet::bDessineVoletTheme(HDC hdc, const RECT& page) {
  CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  const HTHEME_OX hTheme = pclStyle ? hThemeOnglet() : nullptr;
  if (!hTheme) return false;
  const uint32_t nCouleur = pclStyle->cadreVolet.nCouleurFond;
  if (!bCouleurParDefaut(nCouleur) && nCouleur != ox::kSansCouleur)
    return m_dessinsTheme.bDessine(hdc, hTheme, kPartieVolet, 0, page);
  // Without a page colour of its own only the theme's frame band is painted: the page keeps what lies behind it.
  RECT interieur{};
  pclStyle->cadreVolet.GetRectInterieur(page, &interieur);
  const RECT cotes[4] = {{page.left, page.top, page.right, interieur.top},
                         {page.left, interieur.bottom, page.right, page.bottom},
                         {page.left, interieur.top, interieur.left, interieur.bottom},
                         {interieur.right, interieur.top, page.right, interieur.bottom}};
  return m_dessinsTheme.bDessine(hdc, hTheme, kPartieVolet, 0, page, cotes, 4);
}

void CChampOnglet::DessineCadreOnglet(HDC hdc, const RECT& rect, const RECT& rectOnglet, int32_t n, bool bCourant,
                                      uint32_t nFond) {
  CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  if (!hdc || !pclStyle) return;
  // The style's header frame drawn as a tab open towards the page: its background for the other headers, its second
  // background for the current one, either given way to the pane's own colour.
  CCadreOnglet cadre;
  cadre.CCadre::Copie(pclStyle->cadreEntete);
  cadre.nCouleurFace = pclStyle->nCouleurFondSelection;
  (bCourant ? cadre.nCouleurFace : cadre.nCouleurFond) = nFond;
  cadre.nPosition = m_nOrientation;
  cadre.SetRect(rect);
  // A dynamic tab's header at the strip's leading edge keeps its corner there.
  bool bSansCoin = false;
  if (m_bModeDynamique) {
    RECT bandeau{};
    GetRectangleBandeau(bandeau, 0);
    bSansCoin = bHorizontal() ? rectOnglet.left <= bandeau.left : rectOnglet.bottom >= bandeau.bottom;
  }
  CContexteDessin contexte(hdc, POINT{0, 0}, 0);
  cadre.DessineOnglet(contexte, bCourant, bSansCoin, bAspectPlat());
  const bool bSurvole = m_etatBoutons.survol.nGenre == ox::kTabPartHeader && m_etatBoutons.survol.nIndice == n &&
                        m_etatBoutons.presse.nGenre == ox::kTabPartNone && rectOnglet.right > rectOnglet.left;
  if (!bSurvole) return;
  // Under the mouse, a white light that follows it across the header's face.
  RECT face{};
  cadre.GetRectInterieur(rect, &face);
  const int32_t nPourcent =
      std::clamp(MulDiv(100, m_etatBoutons.nSourisX - rectOnglet.left, rectOnglet.right - rectOnglet.left), 0, 100);
  RemplitDegradeLumiere(hdc, face, nCouleurRGB(nFond), nPourcent);
}

void CChampOnglet::DessineLibelleOnglet(HDC hdc, POINT origine, int32_t n, const RECT& rect, const RECT& rectOnglet,
                                        bool bCourant) {
  CChampVolet* pclVolet = pclGetVoletListe(n);
  CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  if (!pclVolet || !pclStyle) return;
  RECT texte = RectLibelleOnglet(n, rect);
  const ox::ScopedSelect police(hdc, hPoliceBandeau(bCourant));
  // A pane's caption colour left unset, or the value that reads back for it, leaves the style's.
  uint32_t nCouleur = pclVolet->nGetCouleurLibelle();
  if (nCouleur == ox::kCouleurNonFixee || nCouleur == ox::kCouleurDefaut2 || bCouleurParDefaut(nCouleur))
    nCouleur = (bCourant ? pclStyle->styleSelection : pclStyle->styleNormal).nGetCouleur();
  COLORREF nTexte = bCouleurParDefaut(nCouleur) ? GetSysColor(COLOR_BTNTEXT) : nCouleurRGB(nCouleur);
  if (pclVolet->nGetEtatVolet() == ox::kStateGreyed || bEstInactif()) nTexte = GetSysColor(COLOR_GRAYTEXT);
  const COLORREF nAncienneCouleur = SetTextColor(hdc, nTexte);
  const int nAncienMode = SetBkMode(hdc, TRANSPARENT);
  UINT nFormat = kFormatLibelle & ~DT_NOPREFIX;
  if (pclVolet->bTronque) nFormat |= DT_END_ELLIPSIS;
  const CChaine& sLibelle = pclVolet->sLibelle();
  if (const int32_t nAngle = nAngleLibelle(bCourant); nAngle != 0) {
    // A caption turned with a vertical strip: its picture stays upright before it.
    SIZE tailleImage{};
    IImagePeintre* pclImage = pclVolet->pclImageEntete(tailleImage);
    tailleImage = SIZE{nDpiDepuis96(tailleImage.cx), nDpiDepuis96(tailleImage.cy)};
    const UINT nAlignement = SetTextAlign(hdc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    std::function<void(const RECT&)> dessineImage;
    if (pclImage) dessineImage = [&](const RECT& cible) { DessineImageBouton(hdc, pclImage, 1, 0, cible); };
    EcritLibelleTourne(hdc, sLibelle, texte, nAngle > 0, pclVolet->bTronque, tailleImage,
                       nDpiDepuis96(ox::kTabImageCaptionGap), dessineImage);
    SetTextAlign(hdc, nAlignement);
    SetBkMode(hdc, nAncienMode);
    SetTextColor(hdc, nAncienneCouleur);
    DessineBoutonFermeture(hdc, origine, n, rectOnglet);
    return;
  }
  // The pane's picture stands before its caption, centred across the header; the pair is centred along it.
  SIZE tailleImage{};
  if (IImagePeintre* pclImage = pclVolet->pclImageEntete(tailleImage);
      pclImage && tailleImage.cx > 0 && tailleImage.cy > 0) {
    const int32_t nLargeur = nDpiDepuis96(tailleImage.cx);
    const int32_t nHauteur = std::min<int32_t>(nDpiDepuis96(tailleImage.cy), texte.bottom - texte.top);
    int32_t nEnsemble = nLargeur;
    if (!sLibelle.bVide()) {
      SIZE mesure{};
      GetTextExtentPoint32W(hdc, sLibelle.pszOuVide(), sLibelle.nLongueur(), &mesure);
      nEnsemble += nDpiDepuis96(ox::kTabImageCaptionGap) + mesure.cx;
    }
    const int32_t x = texte.left + std::max<int32_t>((texte.right - texte.left - nEnsemble) / 2, 0);
    const int32_t y = texte.top + (texte.bottom - texte.top - nHauteur) / 2;
    const RECT cible{x, y, std::min<int32_t>(x + nLargeur, texte.right), y + nHauteur};
    DessineImageBouton(hdc, pclImage, 1, 0, cible);
    texte.left = std::min<int32_t>(cible.right + nDpiDepuis96(ox::kTabImageCaptionGap), texte.right);
    nFormat = (nFormat & ~DT_CENTER) | DT_LEFT;
  }
  if (ox::bLibelleMultiligneOnglet(sLibelle)) {
    // Line breaks make lines: the block of lines is centred across the header by hand, as the system centres only a
    // single line.
    nFormat &= ~(DT_SINGLELINE | DT_VCENTER);
    RECT mesure = texte;
    DrawTextW(hdc, sLibelle.pszOuVide(), sLibelle.nLongueur(), &mesure, nFormat | DT_CALCRECT);
    texte.top += std::max<int32_t>((texte.bottom - texte.top - (mesure.bottom - mesure.top)) / 2, 0);
  }
  DrawTextW(hdc, sLibelle.pszOuVide(), sLibelle.nLongueur(), &texte, nFormat);
  SetBkMode(hdc, nAncienMode);
  SetTextColor(hdc, nAncienneCouleur);
  DessineBoutonFermeture(hdc, origine, n, rectOnglet);
}

RECT CChampOnglet::RectLibelleOnglet(int32_t n, const RECT& rectOnglet) {
  RECT texte = rectOnglet;
  const int32_t nRetrait = nDpiDepuis96(kRetraitLibelle);
  texte.left += nRetrait;
  texte.top += nRetrait;
  switch (m_nOrientation) {
    case ox::kStripTop:
      texte.right -= nDpiDepuis96(kRetraitLibelleBoutDessus);
      break;
    case ox::kStripLeft:
      break;
    default:
      texte.right -= nRetrait;
      break;
  }
  if (m_nOrientation != ox::kStripTop) texte.bottom -= nRetrait;
  // A closable pane's caption stops before its cross.
  if (CVoletOnglet* pclDynamique = pclGetVoletDynamique(n); pclDynamique && pclDynamique->bFermable())
    texte.right -= TailleBoutonFermeture().cx + nDpiDepuis96(kEcartLibelleCroix);
  if (texte.right < texte.left) texte.right = texte.left;
  if (texte.bottom < texte.top) texte.bottom = texte.top;
  return texte;
}

void CChampOnglet::DessineBoutonFermeture(HDC hdc, POINT origine, int32_t n, const RECT& rectOnglet) {
  CVoletOnglet* pclVolet = pclGetVoletDynamique(n);
  RECT croix{};
  if (!pclVolet || !pclVolet->bRectBoutonFermeture(rectOnglet, croix)) return;
  OffsetRect(&croix, origine.x, origine.y);
  const bool bGrise = bEstInactif();
  const bool bPresse = m_etatBoutons.presse.nGenre == ox::kTabPartCloseButton && m_etatBoutons.presse.nIndice == n;
  const bool bSurvol = m_etatBoutons.survol.nGenre == ox::kTabPartCloseButton && m_etatBoutons.survol.nIndice == n;
  CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  if (pclStyle) {
    if (IImagePeintre* pclImage = pclImageStyle(pclStyle->sImageFermeture, m_sImageFermetureChargee,
                                                m_pclImageFermeture, &m_tailleImageFermeture)) {
      DessineImageBouton(hdc, pclImage, pclStyle->nEtatsFermeture,
                         nEtatImageBouton(bPresse, bSurvol, bGrise, pclStyle->nEtatsFermeture), croix);
      return;
    }
  }
  if (!bGrise && (bPresse || bSurvol)) {
    // Under the mouse or pressed: the theme's close button of a child window when the tab follows the theme,
    // else the classic caption close button, pushed while pressed with the mouse on it.
    CTheme theme;
    if (bUtiliseThemeSysteme() && bOuvreTheme(theme, hGetHwnd(), kClasseThemeFenetre)) {
      const int32_t nEtat = bPresse && bSurvol ? kThemePresse : bSurvol ? kThemeChaud : kThemeNormal;
      if (SUCCEEDED(nDessineFondTheme(theme, hdc, kPartieFermetureEnfant, nEtat, croix))) return;
    }
    DrawFrameControl(hdc, &croix, DFC_CAPTION, DFCS_CAPTIONCLOSE | (bPresse && bSurvol ? DFCS_PUSHED : 0));
    return;
  }
  const ox::GdiObject<HFONT> police(CreateFontW(-nDpiDepuis96(kHauteurCroix), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                                DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, kPoliceCroix));
  const ox::ScopedSelect choix(hdc, police.get());
  const COLORREF nAncienne = SetTextColor(hdc, GetSysColor(bGrise ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
  const int nMode = SetBkMode(hdc, TRANSPARENT);
  DrawTextW(hdc, L"x", 1, &croix, kFormatLibelle);
  SetBkMode(hdc, nMode);
  SetTextColor(hdc, nAncienne);
}

IImagePeintre* CChampOnglet::pclImageStyle(const CChaine& sNom, CChaine& sCharge, IImagePeintre*& pclImage,
                                           SIZE* pTaille) {
  if (!sNom.bEgalChaine(sCharge)) {
    if (pclImage) std::exchange(pclImage, nullptr)->nLibere();
    sCharge = sNom;
    SIZE taille{};
    if (!sNom.bVide()) pclImage = ChargeImagePeintre(sNom.psz(), 0, taille);
    if (pTaille) *pTaille = pclImage ? taille : SIZE{};
  }
  return pclImage;
}

SIZE CChampOnglet::TailleBoutonFermeture() {
  const int32_t nCroix = nDpiDepuis96(ox::kCloseCrossWidth);
  CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  if (!pclStyle ||
      !pclImageStyle(pclStyle->sImageFermeture, m_sImageFermetureChargee, m_pclImageFermeture, &m_tailleImageFermeture))
    return SIZE{nCroix, nCroix};
  const int32_t nEtats = std::max(pclStyle->nEtatsFermeture, 1);
  const int32_t nLargeur = nDpiDepuis96(m_tailleImageFermeture.cx / nEtats);
  const int32_t nHauteur = nDpiDepuis96(m_tailleImageFermeture.cy);
  if (nLargeur <= 0 || nHauteur <= 0) return SIZE{nCroix, nCroix};
  return SIZE{nLargeur, nHauteur};
}

void CChampOnglet::MetAJourBoutonNouveau() {
  RECT rect{};
  const bool bMontre = bGetRectBoutonNouveau(rect);
  if (!bMontre) {
    if (m_pclBoutonNouveau) std::exchange(m_pclBoutonNouveau, nullptr)->nLibereReference();
    return;
  }
  if (!m_pclBoutonNouveau) {
    CObjet* pclObjet = nullptr;
    if (FAILED(CChampBouton::hrCree(&pclObjet)) || !pclObjet) return;
    m_pclBoutonNouveau = static_cast<CChampBouton*>(pclObjet);
    m_pclBoutonNouveau->SetProprietaire(this);
  }
  CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  CElementStyleBouton* pclStyleBouton = m_pclBoutonNouveau->pclGetStyleBouton();
  if (pclStyle && pclStyleBouton) pclStyle->AppliqueBoutonNouveau(*pclStyleBouton, *m_pclBoutonNouveau);
}

void CChampOnglet::DessineBoutonNouveau(HDC hdc, POINT origine, const RECT& rectBouton) {
  CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  if (!pclStyle) return;
  if (!m_pclBoutonNouveau) MetAJourBoutonNouveau();
  RECT rect = rectBouton;
  OffsetRect(&rect, origine.x, origine.y);
  const bool bChaud = m_etatBoutons.survol.nGenre == ox::kTabPartAddButton;
  const bool bPresse = m_etatBoutons.presse.nGenre == ox::kTabPartAddButton;
  const bool bGrise = bEstInactif();
  // The background: the style's first button image, whose first drawing is the hot one and whose second the
  // normal one, as for the headers; as high as the picture. That image named "*AUCUNE*" leaves the strip bare.
  const bool bSansFond = pclStyle->sImageBouton1.bEgalChaine(CChaine(kFondAucun));
  if (IImagePeintre* pclFond = bSansFond ? nullptr
                                         : pclImageStyle(pclStyle->sImageBouton1, m_sImageFondNouveauChargee,
                                                         m_pclImageFondNouveau, &m_tailleImageFondNouveau)) {
    const int32_t nEtats = std::max(pclStyle->nEtatsBouton1, 1);
    if (m_tailleImageFondNouveau.cy > 0) rect.bottom = rect.top + nDpiDepuis96(m_tailleImageFondNouveau.cy);
    ox::DessineImageGrille(hdc, pclFond, nEtats, 1, std::min(bChaud ? 0 : 1, nEtats - 1), 0, rect);
  } else if (!bSansFond) {
    DessineCadreOnglet(hdc, rect, rectBouton, -1, false, pclStyle->cadreEntete.nCouleurFond);
    if (!bGrise && (bChaud || bPresse)) {
      // Under the mouse it stands out, pressed with the mouse on it it sinks.
      RECT bord = rect;
      InflateRect(&bord, -nDpiDepuis96(2), -nDpiDepuis96(2));
      DrawEdge(hdc, &bord, bPresse && bChaud ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    }
  }
  // The face: the picture that the style gave the button's frames, in the state of the moment, with the button's
  // caption over it; without one, a plus sign in the button's caption colour.
  CElementStyleBouton* pclStyleBouton = m_pclBoutonNouveau ? m_pclBoutonNouveau->pclGetStyleBouton() : nullptr;
  CImageCadre* pclCadreImage =
      pclStyleBouton && !pclStyleBouton->bOption() ? pclStyleBouton->etat(0).cadre.pclGetImageCadre() : nullptr;
  if (IImagePeintre* pclImage = pclCadreImage ? pclCadreImage->pclGetSource() : nullptr) {
    const int32_t nEtats = std::max(pclStyle->nEtatsBoutonNouveau, 1);
    DessineImageBouton(hdc, pclImage, nEtats, nEtatImageBouton(bPresse, bChaud, bGrise, nEtats), rect);
  }
  const CChaine& sLibelle = m_pclBoutonNouveau ? m_pclBoutonNouveau->sGetLibelle() : CChaine();
  const bool bImage = pclCadreImage && pclCadreImage->pclGetSource();
  if (bImage && sLibelle.bVide()) return;
  const uint32_t nCouleur =
      pclStyleBouton ? pclStyleBouton->etat(0).style.nGetCouleur() : pclStyle->nCouleurBoutonNouveauEffective();
  const ox::GdiObject<HFONT> police(CreateFontW(-nDpiDepuis96(kHauteurCroix), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                                DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, kPoliceCroix));
  const ox::ScopedSelect choix(hdc, bImage ? hPoliceBandeau(false) : police.get());
  const COLORREF nAncienne = SetTextColor(hdc, bGrise                        ? GetSysColor(COLOR_GRAYTEXT)
                                               : bCouleurParDefaut(nCouleur) ? GetSysColor(COLOR_BTNTEXT)
                                                                             : nCouleurRGB(nCouleur));
  const int nMode = SetBkMode(hdc, TRANSPARENT);
  DrawTextW(hdc, bImage ? sLibelle.pszOuVide() : L"+", -1, &rect, kFormatLibelle);
  SetBkMode(hdc, nMode);
  SetTextColor(hdc, nAncienne);
}

void CChampOnglet::DessineImageBouton(HDC hdc, IImagePeintre* pclImage, int32_t nEtats, int32_t nEtat,
                                      const RECT& rect) {
  ox::DessineImageGrille(hdc, pclImage, nEtats, 1, nEtat, 0, rect);
}

void ox::DessineImageGrille(HDC hdc, IImagePeintre* pclImage, int32_t nColonnes, int32_t nLignes, int32_t nColonne,
                            int32_t nLigne, const RECT& rect) {
  if (!hdc || !pclImage || rect.right <= rect.left || rect.bottom <= rect.top) return;
  CContexteDessin contexte(hdc, POINT{0, 0}, 0);
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclPeintre) return;
  nColonnes = std::max(nColonnes, 1);
  nLignes = std::max(nLignes, 1);
  CParamImage parametres;
  parametres.SetModeAffichage(int32_t(ox::kImageModeStretched));
  parametres.SetNombreDessins(nColonnes, nLignes);
  parametres.SetDessinCourant(std::clamp(nLigne, 0, nLignes - 1) * nColonnes + std::clamp(nColonne, 0, nColonnes - 1) +
                              1);
  const RectPeintre destination{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
  pclPeintre->DessineImage(pclImage, &parametres, &destination);
}

const CChaine& CChampOnglet::sNomImageEntete() {
  if (!m_sImageBandeau.bVide()) return m_sImageBandeau;
  static const CChaine sVide;
  CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  if (!pclStyle || nGenreBandeau() == ox::kStripNone) return sVide;
  if (nGenreBandeau() == ox::kStripThree)
    return pclStyle->sImageEntete(m_nOrientation == ox::kStripTop ? ox::kTabImageThreeTop : ox::kTabImageThreeOther);
  switch (m_nOrientation) {
    case ox::kStripBottom:
      return pclStyle->sImageEntete(ox::kTabImageBottom);
    case ox::kStripLeft:
      return pclStyle->sImageEntete(ox::kTabImageLeft);
    case ox::kStripRight:
      return pclStyle->sImageEntete(ox::kTabImageRight);
    default:
      return pclStyle->sImageEntete(ox::kTabImageTop);
  }
}

void CChampOnglet::DemarreAnimationEntete() {
  if (m_bAnimationEntete || !hGetHwnd()) return;
  m_bAnimationEntete = SetTimer(hGetHwnd(), ox::kTabHeaderImageTimer, UINT(nDelaiImageEntete()), nullptr) != 0;
}

int32_t CChampOnglet::nDelaiImageEntete() {
  CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  const int32_t nImages = pclStyle ? std::max(pclStyle->nNombreImagesEntete, 1) : 1;
  return m_nImageEnteteCourante >= nImages - 1 ? ox::kTabHeaderImageLastDelay : ox::kTabHeaderImageDelay;
}

bool CChampOnglet::bOnMinuterieImageEntete(UINT_PTR nIdentifiant) {
  if (nIdentifiant != ox::kTabHeaderImageTimer) return false;
  CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  const int32_t nImages = pclStyle ? std::max(pclStyle->nNombreImagesEntete, 1) : 1;
  if (!hGetHwnd() || nImages <= 1 || !pclImageStyle(sNomImageEntete(), m_sImageEnteteChargee, m_pclImageEntete)) {
    // Nothing to animate any more.
    if (hGetHwnd()) KillTimer(hGetHwnd(), ox::kTabHeaderImageTimer);
    m_bAnimationEntete = false;
    return true;
  }
  // A disabled window holds its headers still.
  const HWND hFenetre = GetAncestor(hGetHwnd(), GA_ROOT);
  if (hFenetre && !IsWindowEnabled(hFenetre)) return true;
  m_nImageEnteteCourante = (m_nImageEnteteCourante + 1) % nImages;
  SetTimer(hGetHwnd(), ox::kTabHeaderImageTimer, UINT(nDelaiImageEntete()), nullptr);
  RECT bandeau{};
  GetRectangleBandeau(bandeau, 0);
  InvalidateRect(hGetHwnd(), &bandeau, FALSE);
  return true;
}

void CChampOnglet::RedemarreAnimationEntete() {
  m_nImageEnteteCourante = 0;
  if (m_bAnimationEntete && hGetHwnd())
    SetTimer(hGetHwnd(), ox::kTabHeaderImageTimer, UINT(nDelaiImageEntete()), nullptr);
}

void CChampOnglet::DessineOngletSeul(HDC hdc, int32_t n, const RECT& rect) {
  CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  CChampVolet* pclVolet = pclGetVoletListe(n);
  if (!hdc || !pclStyle || !pclVolet) return;
  // The page's colour in a raised frame, and the pane's header over its top left corner.
  const uint32_t nCouleurPage = pclStyle->cadreVolet.nCouleurFond;
  const COLORREF nFond = bCouleurParDefaut(nCouleurPage) || nCouleurPage == ox::kSansCouleur
                             ? GetSysColor(COLOR_3DFACE)
                             : nCouleurRGB(nCouleurPage);
  {
    const ox::GdiObject<HBRUSH> brosse(CreateSolidBrush(nFond));
    FillRect(hdc, &rect, brosse.get());
  }
  RECT page = rect;
  page.top += nHauteurOnglet();
  DrawEdge(hdc, &page, EDGE_RAISED, BF_RECT | BF_SOFT);
  const RECT entete{rect.left, rect.top, rect.left + pclVolet->nLongueurOnglet, rect.top + nHauteurOnglet()};
  DessineOnglet(hdc, POINT{0, 0}, n, entete, true);
}

ox::PartieOnglet CChampOnglet::PartiePoint(POINT point) {
  RECT bouton{};
  if (bGetRectBoutonNouveau(bouton) && PtInRect(&bouton, point)) return ox::PartieOnglet{ox::kTabPartAddButton, -1};
  const int32_t n = nVoletSousPoint(point);
  if (n < 0) return ox::PartieOnglet{};
  RECT entete{};
  RECT croix{};
  if (CVoletOnglet* pclVolet = pclGetVoletDynamique(n);
      pclVolet && bGetRectOnglet(n, entete) && pclVolet->bRectBoutonFermeture(entete, croix) && PtInRect(&croix, point))
    return ox::PartieOnglet{ox::kTabPartCloseButton, n};
  return ox::PartieOnglet{ox::kTabPartHeader, n};
}

void CChampOnglet::SetEtatBoutons(const ox::EtatBoutonsOnglet& etat) {
  const auto meme = [](const ox::PartieOnglet& a, const ox::PartieOnglet& b) {
    return a.nGenre == b.nGenre && a.nIndice == b.nIndice;
  };
  if (meme(etat.presse, m_etatBoutons.presse) && meme(etat.survol, m_etatBoutons.survol) &&
      (etat.survol.nGenre != ox::kTabPartHeader || etat.nSourisX == m_etatBoutons.nSourisX))
    return;
  m_etatBoutons = etat;
  if (!hGetHwnd()) return;
  RECT bandeau{};
  GetRectangleBandeau(bandeau, 0);
  InvalidateRect(hGetHwnd(), &bandeau, FALSE);
}

void CChampOnglet::PeintContenu(CContexteDessin& contexte) {
  const HDC hdc = contexte.hDC;
  CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  if (!hdc || !pclStyle) return;
  const POINT origine{contexte.nOrigineX, contexte.nOrigineY};
  const RECT page = DessineFondVolet(hdc, origine);
  // The previews of the headers hidden before and after a scrolling strip.
  DessineApercuBord(hdc, origine, true);
  DessineApercuBord(hdc, origine, false);
  // The headers: the current one first, larger than the others, which are drawn over its sides.
  const int32_t nCourant = nGetVoletCourant();
  RECT rect{};
  if (bGetRectOngletDessin(nCourant, rect)) DessineOnglet(hdc, origine, nCourant, rect, true);
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i)
    if (i != nCourant && bGetRectOngletDessin(i, rect)) DessineOnglet(hdc, origine, i, rect, false);
  // The scroll arrows, greyed at either end and while the control takes no input.
  for (int32_t nFleche : {ox::kArrowNext, ox::kArrowPrevious}) {
    RECT fleche{};
    if (!bGetRectFleche(nFleche, fleche)) continue;
    OffsetRect(&fleche, origine.x, origine.y);
    DessineFleche(hdc, fleche, nFleche, bFlecheActive(nFleche));
  }
  // The add button.
  RECT bouton{};
  if (bGetRectBoutonNouveau(bouton)) DessineBoutonNouveau(hdc, origine, bouton);
  // A floating pane held over the strip would dock here: the page's frame, which its pane leaves uncovered, takes
  // the selection colour, over the current header where that reaches onto the page.
  if (m_bCibleRattachement) DessineCibleRattachement(hdc, page);
}

RECT CChampOnglet::DessineFondVolet(HDC hdc, POINT origine) {
  CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  // The page: the theme's, or the style's pane frame.
  RECT page{};
  GetRectanglePage(page, 0);
  OffsetRect(&page, origine.x, origine.y);
  if (!hdc || !pclStyle) return page;
  if (bDessineVoletTheme(hdc, page)) return page;
  CCadre& cadre = pclStyle->cadreVolet;
  const uint32_t nFond = cadre.nCouleurFond, nLigne = cadre.nCouleurLigne, nSecond = cadre.nCouleur2;
  cadre.SetRect(page);
  // The current pane's own colour, when it has one, is the page's.
  if (CChampVolet* pclCourant = pclGetVoletListe(nGetVoletCourant())) {
    const uint32_t nFondVolet = pclCourant->nGetCouleurFond();
    if (nFondVolet != ox::kCouleurNonFixee && !bCouleurParDefaut(nFondVolet) && nFondVolet != ox::kSansCouleur)
      cadre.nCouleurFond = nFondVolet;
  }
  if (uint32_t nCouleurCadre = 0; bGetCouleurCadreVolets(nCouleurCadre)) cadre.SetCouleur(nCouleurCadre);
  CContexteDessin contexte(hdc, POINT{0, 0}, 0);
  cadre.Dessine(contexte);
  cadre.nCouleurFond = nFond;
  cadre.nCouleurLigne = nLigne;
  cadre.nCouleur2 = nSecond;
  return page;
}

bool CChampOnglet::bGetApercuBord(bool bDebut, int32_t& nIndice, RECT& rectEcran, RECT& rectDessin) {
  const int32_t nRetrait = nRetraitApercu(bDebut);
  if (nRetrait <= 0) return false;
  const int32_t nHauteur = nHauteurOnglet();
  const int32_t nHaut = nTraversRangee(0);
  const int32_t nPlace = nDpiDepuis96(m_nRetrait96);
  if (bDebut) {
    // The last header before the first shown one, its end showing just before the strip's first header.
    nIndice = -1;
    for (int32_t i = m_nPremierVisible - 1; i >= 0 && nIndice < 0; --i)
      if (bOngletMontrable(i)) nIndice = i;
    if (nIndice < 0) return false;
    const int32_t nLongueur = pclGetVoletListe(nIndice)->nLongueurOnglet;
    rectEcran = RECT{nPlace, nHaut, nPlace + nRetrait, nHaut + nHauteur};
    rectDessin = RECT{nRetrait - nLongueur, 0, nRetrait, nHauteur};
    return true;
  }
  // The first header that no longer fits, its start showing after the last one that does, up to the arrows.
  nIndice = nFinOngletsVisibles();
  if (nIndice >= nGetNombreVoletsListe()) return false;
  int32_t nDroite = nPlace + nRetraitApercu(true);
  for (int32_t i = nIndice - 1; i >= m_nPremierVisible; --i) {
    RECT onglet{};
    if (bGetRectOnglet(i, onglet)) {
      nDroite = onglet.right;
      break;
    }
  }
  const int32_t nLongueur = pclGetVoletListe(nIndice)->nLongueurOnglet;
  int32_t nBout = nDroite + nLongueur;
  RECT fleche{};
  if (bGetRectFleche(ox::kArrowPrevious, fleche)) nBout = std::min<int32_t>(nBout, fleche.left);
  if (nBout <= nDroite) return false;
  rectEcran = RECT{nDroite, nHaut, nBout, nHaut + nHauteur};
  rectDessin = RECT{0, 0, nLongueur, nHauteur};
  return true;
}

void CChampOnglet::DessineApercuBord(HDC hdc, POINT origine, bool bDebut) {
  int32_t n = -1;
  RECT ecran{};
  RECT dessin{};
  if (!hdc || !bGetApercuBord(bDebut, n, ecran, dessin)) return;
  OffsetRect(&ecran, origine.x, origine.y);
  // A copy of what lies there, whose first pixel gives the colour that the hidden header fades into.
  CopieZone copie(hdc, ecran);
  if (!copie.bPrete()) return;
  const uint32_t nFond = copie.Pixel(0, 0);
  DessineOnglet(copie.hTampon(), POINT{0, 0}, n, dessin, false);
  GdiFlush();
  // Fully the background at the strip's outer end, the header itself where the strip's headers begin or end.
  const int32_t nLargeur = copie.nLargeur();
  for (int32_t x = 0; x < nLargeur; ++x) {
    const int32_t nVers = bDebut ? x : nLargeur - 1 - x;
    const int32_t nFondPart = nLargeur > 1 ? 255 - MulDiv(255, nVers, nLargeur - 1) : 255;
    for (int32_t y = 0; y < copie.nHauteur(); ++y) copie.Melange(x, y, nFond, nFondPart);
  }
  copie.Rend();
}

void CChampOnglet::DessineCibleRattachement(HDC hdc, const RECT& page) {
  // A band of the selection colour, faint over what the page's edge shows, all round the page.
  const int32_t w = std::min<int32_t>(nDpiDepuis96(kLargeurCibleRattachement),
                                      std::min(page.right - page.left, page.bottom - page.top) / 2);
  if (w <= 0) return;
  const uint32_t nCouleur = nPixelDepuisCouleur(nCouleurRGB(ox::kCouleurFondSelection));
  const RECT bandes[4] = {{page.left, page.top, page.right, page.top + w},
                          {page.left, page.bottom - w, page.right, page.bottom},
                          {page.left, page.top + w, page.left + w, page.bottom - w},
                          {page.right - w, page.top + w, page.right, page.bottom - w}};
  for (const RECT& bande : bandes) {
    CopieZone copie(hdc, bande);
    if (!copie.bPrete()) continue;
    for (int32_t y = 0; y < copie.nHauteur(); ++y)
      for (int32_t x = 0; x < copie.nLargeur(); ++x) copie.Melange(x, y, nCouleur, kOpaciteCibleRattachement);
    copie.Rend();
  }
}

void CChampOnglet::DessineRectFocus(CContexteDessin& contexte, int32_t /*nRetrait*/) {
  CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  RECT rect{};
  if (!contexte.hDC || !pclStyle || !pclStyle->bRectangleFocus || !bAFocus() ||
      !bGetRectOnglet(nGetVoletCourant(), rect))
    return;
  OffsetRect(&rect, contexte.nOrigineX, contexte.nOrigineY);
  if (pclImageStyle(sNomImageEntete(), m_sImageEnteteChargee, m_pclImageEntete)) {
    // Over a header image the frame hugs the caption's place, grown by 1.
    rect = RectLibelleOnglet(nGetVoletCourant(), rect);
    InflateRect(&rect, 1, 1);
    if (m_nOrientation == ox::kStripLeft || m_nOrientation == ox::kStripRight) ++rect.right;
  } else {
    InflateRect(&rect, -2, -2);
  }
  DrawFocusRect(contexte.hDC, &rect);
}
