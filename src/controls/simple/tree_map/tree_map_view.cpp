/*
 * Draws a tree map as shaded rectangles with labels, frames and a selection. The whole map is
 * drawn once into an off-screen image, and painting then only copies that image, so the methods
 * that ask for a redraw free it first. Drawing makes sure that the control's layout is valid, then
 * walks the node tree, adding a ridge to the cushion surface at each level and painting a node's
 * frame after its content. The layout in turn calls back here to fit the label heights, which have
 * to be known before the items are drawn. The pixel target of the shading is shared through a
 * member that is set only while the walk runs.
 */
#include "controls/simple/tree_map/tree_map_view.h"

#include <math.h>
#include <stdio.h>
#include <wchar.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/base/control_geometry.h"
#include "controls/base/paint_options.h"
#include "controls/simple/tree_map/tree_map.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/frames/frame_caption.h"
#include "draw/services/automatic_colours.h"
#include "masks/numeric_mask.h"

namespace {
constexpr int32_t kTailleMinLibelle = 40;
constexpr int32_t kHauteurMinLibelle = 10;
// Out of 255, so the highlight covers the content at about a quarter of full strength.
constexpr int32_t kOpaciteMarque = 63;
constexpr uint32_t kFormatEllipseFin = 0x8000;

// These four values mean that the item has no colour of its own; nCouleurEffective then gives it
// an automatic one.
bool bSansCouleur(uint32_t n) {
  return n == ox::kCouleurNonFixee || n == ox::kCouleurDefaut || n == ox::kSansCouleur || n == ox::kCouleurDefaut2;
}

// The sum of a text's character codes in capitals: of its bytes, taken as signed, in the single-byte form of the
// code page when the window works with single-byte texts.
int32_t nSommeMajuscules(const wchar_t* psz, bool bMonoOctet, uint32_t nPageCode) {
  std::wstring majuscules(psz ? psz : L"");
  for (wchar_t& c : majuscules) c = wchar_t(towupper(c));
  int32_t n = 0;
  if (bMonoOctet) {
    // A length of -1 makes the count include the closing zero. On failure the count is 0, and the
    // buffer of at least one zero byte keeps the loop below at a sum of 0.
    const int32_t nOctets = WideCharToMultiByte(nPageCode, 0, majuscules.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string octets(size_t(std::max(nOctets, 1)), '\0');
    WideCharToMultiByte(nPageCode, 0, majuscules.c_str(), -1, octets.data(), nOctets, nullptr, nullptr);
    // Signed bytes change the sum for characters above 127: the byte 0xE9 adds -23, not 233. The
    // sum feeds the colour key, so reading them as unsigned would change colours.
    for (const char* p = octets.c_str(); *p; ++p) n += int32_t(static_cast<signed char>(*p));
    return n;
  }
  for (wchar_t c : majuscules) n += int32_t(c);
  return n;
}

// The colour with its saturation scaled, its hue and luminosity kept.
COLORREF Desature(COLORREF c, double dFacteur) {
  // Each channel moves towards the midpoint of the largest and smallest ones. With a factor of
  // 0.3, RGB(200, 100, 0) has its midpoint at 100 and becomes RGB(130, 100, 70).
  const double r = GetRValue(c) / 255.0, g = GetGValue(c) / 255.0, b = GetBValue(c) / 255.0;
  const double l = (std::max({r, g, b}) + std::min({r, g, b})) / 2;
  auto mix = [&](double v) { return BYTE(std::clamp(lround((l + (v - l) * dFacteur) * 255), 0L, 255L)); };
  return RGB(mix(r), mix(g), mix(b));
}

// Adds to the surface a parabolic ridge in each direction that is zero at the rectangle's edges
// and highest in its middle. From 0 to 10 with a scaled height H, dX1 gains 4H and dX2 loses 0.4H,
// so the slope 4H - 0.8H * x vanishes at x = 5. The height is multiplied by dFacteur before each
// ridge and carried to the next level. The rectangle must have a width and a height, as both are
// divisors; the callers skip empty ones.
SurfaceCoussin AjouteCrete(const SurfaceCoussin& s, const RECT& r) {
  SurfaceCoussin c = s;
  c.dHauteur = s.dHauteur * s.dFacteur;
  const double k = 4 * c.dHauteur;
  const double x1 = r.left, x2 = r.right, y1 = r.top, y2 = r.bottom;
  c.dX1 = s.dX1 + (x1 + x2) * k / (x2 - x1);
  c.dX2 = s.dX2 - k / (x2 - x1);
  c.dY1 = s.dY1 + (y1 + y2) * k / (y2 - y1);
  c.dY2 = s.dY2 - k / (y2 - y1);
  return c;
}

// Both limits are included: 40 by 10 pixels is enough, 39 by 10 is not.
bool bTaillePourLibelle(const RECT& r) {
  return r.right - r.left >= kTailleMinLibelle && r.bottom - r.top >= kHauteurMinLibelle;
}
}  // namespace

CVueChampTreeMap_Win32::CVueChampTreeMap_Win32(CChampTreeMap* pclTreeMap) : CVueChamp_Win32(pclTreeMap) {}

CVueChampTreeMap_Win32::~CVueChampTreeMap_Win32() { m_image.Libere(); }

CChampTreeMap& CVueChampTreeMap_Win32::TreeMap() const { return *static_cast<CChampTreeMap*>(m_pclChamp); }

// No property is filtered out here, so a change to any of them drops the image in Redessine and
// lets an element redraw its item.
bool CVueChampTreeMap_Win32::bProprieteRedessine(Property) const { return true; }

void CVueChampTreeMap_Win32::Redessine(Property nPropriete, uint32_t nDrapeaux, intptr_t nInutilise) {
  if (!(nDrapeaux & ox::kViewForce) && !bProprieteRedessine(nPropriete)) return;
  // The image has to go before the base class repaints, or PeintContenu would copy the old one
  // again.
  LibereImage();
  CVueChamp_Win32::Redessine(nPropriete, nDrapeaux, nInutilise);
}

void CVueChampTreeMap_Win32::RedessineTout(Property nPropriete, intptr_t a, uint32_t nDrapeaux, intptr_t b) {
  LibereImage();
  CVueChamp_Win32::RedessineTout(nPropriete, a, nDrapeaux, b);
}

void CVueChampTreeMap_Win32::Rafraichit() {
  LibereImage();
  // No background erase is asked for, because the image covers the whole client area.
  if (m_pclChamp && m_pclChamp->hGetHwnd()) InvalidateRect(m_pclChamp->hGetHwnd(), nullptr, FALSE);
}

void CVueChampTreeMap_Win32::Reinitialise() {
  LibereImage();
  Invalide(nullptr, 0x200);
}

// The whole image is dropped although a single rectangle is invalidated: the next paint rebuilds
// all of it, and the window's update region limits what reaches the screen. An item without area
// invalidates nothing.
void CVueChampTreeMap_Win32::RedessineElement(const CItemTreeMap& item) {
  LibereImage();
  const RECT r = item.RectArrondi();
  if (m_pclChamp && m_pclChamp->hGetHwnd() && !IsRectEmpty(&r)) InvalidateRect(m_pclChamp->hGetHwnd(), &r, FALSE);
}

// ---- Colours and texts

uint32_t CVueChampTreeMap_Win32::CouleurAutomatique(const CItemTreeMap& item) {
  const wchar_t* pszNom = item.sNom.pszOuVide();
  // The key comes from the text after the last dot, dot included, so "a.b.txt" counts as ".txt"; a
  // name without a dot takes its parent path instead. Capitals make the case irrelevant.
  const wchar_t* pszPoint = wcsrchr(pszNom, L'.');
  CChampTreeMap& treeMap = TreeMap();
  const bool bMonoOctet = CChamp::bFenetreActive(&treeMap);
  const uint32_t nPage = bMonoOctet ? treeMap.nGetPageCode() : 0;
  // In the wide form, ".a" is summed as ".A", 46 + 65 = 111, and gives 111 * 743 + 89 = 82562.
  // Texts with equal sums share a colour.
  const int32_t nCle = pszPoint ? nSommeMajuscules(pszPoint, bMonoOctet, nPage) * 743 + 89
                                : nSommeMajuscules(item.sCheminParent.pszOuVide(), bMonoOctet, nPage) + 89;
  auto it = m_couleurs.find(nCle);
  if (it != m_couleurs.end()) return it->second;
  // Colour n of the second automatic series, n the number of keys met before: the order of first meeting.
  const uint32_t nCouleur = nCouleurAutomatique(uint32_t(m_couleurs.size()), ox::kAutomaticColoursSecond);
  // Added after the size was read, so the first key gets colour 0, the second colour 1. An item's
  // automatic colour therefore depends on which keys came before it.
  m_couleurs.emplace(nCle, nCouleur);
  return nCouleur;
}

uint32_t CVueChampTreeMap_Win32::nCouleurEffective(const CItemTreeMap& item) {
  return bSansCouleur(item.nCouleur) ? CouleurAutomatique(item) : item.nCouleur;
}

void CVueChampTreeMap_Win32::TexteValeur(const CItemTreeMap& item, CChaine& sTexte) {
  CChampTreeMap& treeMap = TreeMap();
  std::wstring texte;
  // Without a mask the value itself is not written, and the text is the percentage alone or empty.
  if (!treeMap.sGetMasque().bVide()) {
    wchar_t szValeur[64];
    swprintf(szValeur, 64, L"%f", double(float(item.dValeurItem)));
    CMasqueNumerique masque(treeMap.sGetMasque().psz());
    texte = masque.Formate(szValeur, false);
  }
  if (treeMap.bAffichePourcentage()) {
    double dTotal = treeMap.Racine().dTotal;
    // Keeps the division below defined when the total is zero or negative.
    if (dTotal <= 0) dTotal = 1.0;
    // Truncated, not rounded: 7 out of 200 is 3.5 and shows as " (3 %)", while 1 out of 200 gives
    // 0 and shows no percentage.
    const int32_t p = int32_t(item.dValeurItem * 100 / dTotal);
    if (p >= 1) {
      wchar_t szPart[32];
      swprintf(szPart, 32, L" (%d %%)", p);
      texte += szPart;
    }
  }
  sTexte.Affecte(texte.c_str());
}

// Creates the item caption's font at the given height in pixels, 0 meaning the style's own height.
// The caller owns the returned handle and must delete it.
HFONT CVueChampTreeMap_Win32::hCreePolice(int32_t nHauteur) const {
  LOGFONTW police{};
  if (CElementStyleTreeMap* pclStyle = TreeMap().pclGetStyleTreeMap())
    pclStyle->cadreElement.styleLibelle.GetLogFont(police);
  // A negative height asks for the height of the characters, without the internal leading of the
  // line. The same fallback of -12 appears in nHauteurPoliceBase and StyleAHauteur and has to
  // agree with them, or labels would be measured at one size and drawn at another.
  if (police.lfHeight == 0) police.lfHeight = -12;
  if (police.lfFaceName[0] == 0) wcscpy_s(police.lfFaceName, L"Arial");
  // The style keeps its font at 96 dpi; the chosen heights are already the control's pixels.
  police.lfHeight = nHauteur != 0 ? nHauteur : TreeMap().nDpiDepuis96(police.lfHeight);
  police.lfWidth = TreeMap().nDpiDepuis96(police.lfWidth);
  return CreateFontIndirectW(&police);
}

// ---- Labels

int32_t CVueChampTreeMap_Win32::nHauteurPoliceBase() const {
  LOGFONTW police{};
  if (CElementStyleTreeMap* pclStyle = TreeMap().pclGetStyleTreeMap())
    pclStyle->cadreElement.styleLibelle.GetLogFont(police);
  // The style's height is at 96 dpi; the fitted heights are in the control's pixels.
  return TreeMap().nDpiDepuis96(police.lfHeight != 0 ? police.lfHeight : -12);
}

void CVueChampTreeMap_Win32::StyleAHauteur(CStyleTexte& style, const CStyleTexte& source, int32_t nHauteur) const {
  // Works on a copy, so that trying a height leaves the control's style untouched.
  style.Copie(source);
  LOGFONTW police{};
  style.GetLogFont(police);
  if (police.lfHeight == 0) police.lfHeight = -12;
  if (police.lfFaceName[0] == 0) wcscpy_s(police.lfFaceName, L"Arial");
  // The style keeps its font at 96 dpi; the fitted heights are already the control's pixels.
  police.lfHeight = nHauteur != 0 ? nHauteur : TreeMap().nDpiDepuis96(police.lfHeight);
  police.lfWidth = TreeMap().nDpiDepuis96(police.lfWidth);
  style.SetSourceDPI(nullptr);
  style.SetLogFont(&police);
}

// Finds the largest height, from h0 upwards, at which the label and its second line fit the
// rectangle. The width gives a first guess in proportion, then the height shrinks by one until
// both directions fit. With h0 = -12, a rectangle 200 wide leaves 200 - 10 - 6 = 184; a label
// measuring 60 gives -37 as the first try, then -36 and so on. It never goes below h0, even when
// h0 itself does not fit.
int32_t CVueChampTreeMap_Win32::nHauteurPoliceAjustee(HDC hdc, const CCadreLibelle& cadre, int32_t h0,
                                                      const wchar_t* pszTexte, const wchar_t* pszSeconde,
                                                      const RECT& r) {
  if (!pszTexte || !*pszTexte) return h0;
  const int32_t nLargeur = r.right - r.left, nHauteur = r.bottom - r.top;
  const bool bMultiligne = wcsstr(pszTexte, L"\r\n") != nullptr;
  // The block of the label in the frame's caption style and of the second line in the second-line style, each
  // at most the rectangle's width less its margins.
  auto mesure = [&](int32_t h, SIZE& bloc) {
    bloc = SIZE{};
    for (const wchar_t* psz : {pszTexte, pszSeconde}) {
      if (!psz || !*psz) continue;
      // The pointers are compared, not the texts, to tell the label from the second line.
      const int32_t hLigne = psz == pszTexte ? h : nHauteurSecondeLigne(h);
      CStyleTexte style;
      StyleAHauteur(style, cadre.styleLibelle, hLigne);
      if (psz == pszTexte && bMultiligne) {
        style.SetMultiligne(true);
        style.SetFormatSupplementaire(style.nGetFormatSupplementaire() & ~kFormatEllipseFin);
      }
      SIZE taille{};
      style.MesureAvecDC(hdc, psz, ox::kMesureSansCoupure, std::max(1, nLargeur - 4), &taille);
      // The two texts are stacked: the wider one sets the block's width and their heights add up.
      bloc.cx = std::max(bloc.cx, taille.cx);
      bloc.cy += taille.cy;
    }
  };
  SIZE bloc{};
  mesure(h0, bloc);
  const int32_t nLargeurDispo = nLargeur - nLargeur / 20 - 6;
  const int32_t nHauteurDispo = nHauteur - 20;
  // A label that already fills the room keeps h0; the test on bloc.cx also keeps a zero divisor
  // from MulDiv.
  if (bloc.cx <= 0 || nLargeurDispo <= 0 || nHauteurDispo <= 0 || bloc.cx >= nLargeurDispo || bloc.cy >= nHauteurDispo)
    return h0;
  int32_t nCandidat = MulDiv(h0, nLargeurDispo, bloc.cx);
  // MulDiv returns -1 when it overflows, which this test turns back into h0 for larger base
  // heights.
  if (std::abs(nCandidat) < std::abs(h0)) return h0;
  while (std::abs(nCandidat) > std::abs(h0)) {
    mesure(nCandidat, bloc);
    if (bloc.cx <= nLargeurDispo && bloc.cy <= nHauteurDispo) break;
    // One step towards zero whichever sign the height has, so the loop ends at h0 at the latest.
    nCandidat += nCandidat < 0 ? 1 : -1;
  }
  return nCandidat;
}

int32_t CVueChampTreeMap_Win32::nHauteurSecondeLigne(int32_t h) const {
  const int32_t h0 = nHauteurPoliceBase();
  // With a base of -12, a label at -30 gives -15, and one at -20 would give -10 and so takes -12.
  return std::abs(h / 2) > std::abs(h0) ? h / 2 : h0;
}

// Decides for both the fitting and the drawing whether a node can show its name. The root, at
// level 0, has no caption.
bool CVueChampTreeMap_Win32::bLegendeNoeud(const CNoeudTreeMap& noeud, int32_t nNiveau) const {
  CChampTreeMap& treeMap = TreeMap();
  if (treeMap.nGetModeLibelle() != ox::kTreeMapNodeCaptions || noeud.sNom.bVide() || nNiveau == 0) return false;
  // A node that only wraps a single child leaves the caption to that child, whose rectangle would
  // otherwise carry two names.
  if (noeud.enfants.size() == 1 && noeud.items.empty()) return false;
  const RECT r = ArrondiRect(noeud.rect);
  // A node that fills the client area in both directions gets no caption; being smaller in one of
  // them is enough.
  return r.right - r.left < treeMap.Geometrie().nLargeurClient || r.bottom - r.top < treeMap.Geometrie().nHauteurClient;
}

// Fits a font height for each label that the current mode shows, then limits the heights by value.
// Called at the end of the layout, as it needs the final rectangles; without a device context the
// stored heights stay as they were.
void CVueChampTreeMap_Win32::CalculeLibelles() {
  CChampTreeMap& treeMap = TreeMap();
  ox::WindowDc dc(treeMap.hGetHwnd());
  const HDC hdc = dc.get();
  if (!hdc) return;
  const int32_t h0 = nHauteurPoliceBase();
  struct Entree {
    double dValeur;
    int32_t nHauteur;
    // Points back into the node or item, so that the limit can be applied after sorting; nHauteur
    // keeps the height as first fitted.
    int32_t* pnHauteur;
  };
  std::vector<Entree> entrees;
  if (treeMap.nGetModeLibelle() == ox::kTreeMapNodeCaptions) {
    std::function<void(CNoeudTreeMap&, int32_t)> parcours = [&](CNoeudTreeMap& noeud, int32_t nNiveau) {
      const RECT r = ArrondiRect(noeud.rect);
      if (bLegendeNoeud(noeud, nNiveau) && bTaillePourLibelle(r)) {
        noeud.nHauteurPolice =
            nHauteurPoliceAjustee(hdc, treeMap.pclGetStyleTreeMap()->cadreNoeud, h0, noeud.sNom.psz(), nullptr, r);
        entrees.push_back({noeud.dTotal, noeud.nHauteurPolice, &noeud.nHauteurPolice});
      }
      for (auto& enfant : noeud.enfants) parcours(*enfant, nNiveau + 1);
    };
    parcours(treeMap.Racine(), 0);
  } else {
    for (auto& item : treeMap.Items()) {
      const RECT r = item->RectArrondi();
      if (item->sLibelle.bVide() || !bTaillePourLibelle(r)) continue;
      item->nHauteurPolice = nHauteurPoliceAjustee(hdc, treeMap.pclGetStyleTreeMap()->cadreElement, h0,
                                                   item->sLibelle.psz(), item->sSecondeLigne.psz(), r);
      entrees.push_back({item->dValeurItem, item->nHauteurPolice, &item->nHauteurPolice});
    }
  }
  dc.reset();
  if (entrees.empty()) return;
  std::sort(entrees.begin(), entrees.end(), [](const Entree& a, const Entree& b) { return a.dValeur > b.dValeur; });
  // A smaller value never gets a larger label than a bigger one.
  int32_t nPlafond = entrees[0].nHauteur >= 0 ? entrees[0].nHauteur - 1 : entrees[0].nHauteur + 1;
  // The limit starts one step under the largest value's height and only tightens. Fitted heights
  // of -20, -25, -15, -18 in order of value start it at -19: the second is cut to -19, the third
  // lowers the limit to -15, and the fourth is cut to -15.
  for (size_t i = 1; i < entrees.size(); ++i) {
    if (std::abs(entrees[i].nHauteur) > std::abs(nPlafond))
      *entrees[i].pnHauteur = nPlafond;
    else if (std::abs(entrees[i].nHauteur) < std::abs(nPlafond))
      nPlafond = entrees[i].nHauteur;
  }
}

// ---- Paint

void CVueChampTreeMap_Win32::PeintContenu(CContexteDessin& contexte) {
  if (!m_pclChamp || !contexte.hDC) return;
  CChampTreeMap& treeMap = TreeMap();
  const int32_t nLargeur = treeMap.Geometrie().nLargeurClient, nHauteur = treeMap.Geometrie().nHauteurClient;
  bool bValeur = false;
  for (auto& item : treeMap.Items()) bValeur = bValeur || item->dValeurItem > 0;
  // With no value above 0 there is no area to share out, so only the default content is painted.
  if (!bValeur) {
    CVueChamp_Win32::PeintContenuDefaut(contexte);
    return;
  }
  // An image made for another client size cannot be copied as it is.
  if (m_image.hDC && (m_image.nLargeur != nLargeur || m_image.nHauteur != nHauteur)) LibereImage();
  if (!m_image.hDC) {
    // In deferred mode a paint without an image draws nothing; bPrepareImageDifferee makes the
    // image later, and a new paint then copies it.
    if (m_bDiffere) return;
    PrepareImage();
  }
  if (!m_image.hDC) return;
  BitBlt(contexte.hDC, contexte.nOrigineX, contexte.nOrigineY, nLargeur, nHauteur, m_image.hDC, 0, 0, SRCCOPY);
}

// Returns whether an image was missing and a build was tried, which tells the controller to
// repaint.
bool CVueChampTreeMap_Win32::bPrepareImageDifferee() {
  if (m_image.hDC) return false;
  PrepareImage();
  return true;
}

void CVueChampTreeMap_Win32::PrepareImage() {
  CChampTreeMap& treeMap = TreeMap();
  const int32_t nLargeur = treeMap.Geometrie().nLargeurClient, nHauteur = treeMap.Geometrie().nHauteurClient;
  if (nLargeur <= 0 || nHauteur <= 0) return;
  const bool bCree = m_image.bCree(ox::WindowDc(treeMap.hGetHwnd()).get(), nLargeur, nHauteur, 32,
                                   ox::kMemoryDeviceDib | ox::kMemoryTopDown);
  if (!bCree || !m_image.pBits) {
    // Released so that the tests on m_image.hDC do not take an image without pixels for a finished
    // one.
    m_image.Libere();
    return;
  }
  CContexteDessin contexte(m_image.hDC, POINT{0, 0}, ox::kContextOffScreen);
  // The default content goes in first, as the background over which the map is drawn.
  CVueChamp_Win32::PeintContenuDefaut(contexte);
  Dessine(contexte);
}

void CVueChampTreeMap_Win32::Dessine(CContexteDessin& contexte) {
  CChampTreeMap& treeMap = TreeMap();
  // The layout is computed only when something has invalidated it, and it must come before the
  // total is read below, since it computes that total.
  if (!treeMap.bDispositionValide()) {
    treeMap.CalculeDisposition();
    treeMap.SetDispositionValide(true);
  }
  if (!(treeMap.Racine().dTotal > 0)) return;
  const SurfaceCoussin surface;
  const int32_t w = treeMap.Geometrie().nLargeurClient, h = treeMap.Geometrie().nHauteurClient;
  if (!contexte.hDC || w <= 0 || h <= 0) return;
  // The shading and the fills are written into the pixels of the view's image: drawn on its own image, the map
  // goes there directly.
  if (contexte.hDC == m_image.hDC && m_image.pBits) {
    m_pclCible = &m_image;
    DessineNoeud(0, contexte, treeMap.Racine(), true, surface);
    m_pclCible = nullptr;
    return;
  }
  // Any other drawing builds the whole map apart, over what lies there already, and shows it in one copy.
  CDCMemoire tampon;
  if (!tampon.bCree(contexte.hDC, w, h, 32, ox::kMemoryDeviceDib | ox::kMemoryTopDown) || !tampon.pBits) return;
  tampon.CopieDepuis(contexte.hDC,
                     RECT{contexte.nOrigineX, contexte.nOrigineY, contexte.nOrigineX + w, contexte.nOrigineY + h});
  CContexteDessin dansTampon(contexte);
  dansTampon.ChangeDC(tampon.hDC);
  // The buffer holds just the map, so its content starts at 0, 0 whatever the origin in the
  // destination.
  dansTampon.nOrigineX = dansTampon.nOrigineY = 0;
  m_pclCible = &tampon;
  DessineNoeud(0, dansTampon, treeMap.Racine(), true, surface);
  // Cleared before the buffer goes out of scope, since the member points to a local object.
  m_pclCible = nullptr;
  tampon.Copie(contexte.hDC, contexte.nOrigineX, contexte.nOrigineY, contexte.nOrigineX + w, contexte.nOrigineY + h);
}

void CVueChampTreeMap_Win32::DessineNoeud(int32_t nNiveau, CContexteDessin& contexte, CNoeudTreeMap& noeud,
                                          bool bLegendes, const SurfaceCoussin& surface) {
  // A captioned node passes false to its children, and an uncaptioned one passes true, so a node
  // and its direct child never both show a caption.
  const bool bLegende = bLegendes && bLegendeNoeud(noeud, nNiveau);
  for (CItemTreeMap* pclItem : noeud.items) {
    const RECT r = pclItem->RectArrondi();
    if (r.right > r.left && r.bottom > r.top) DessineElement(contexte, *pclItem, AjouteCrete(surface, r));
  }
  for (auto& enfant : noeud.enfants) {
    const RECT r = ArrondiRect(enfant->rect);
    if (r.right <= r.left || r.bottom <= r.top) continue;
    // A lone child has its parent's place to itself: it stays at the same level and adds no ridge,
    // so a chain of such nodes is shaded as one.
    if (noeud.enfants.size() == 1 && noeud.items.empty())
      DessineNoeud(nNiveau, contexte, *enfant, !bLegende, surface);
    else
      DessineNoeud(nNiveau + 1, contexte, *enfant, !bLegende, AjouteCrete(surface, r));
  }
  // Drawn last so that the frame and caption lie over the items. At level 0, which includes a
  // chain of lone children from the root, there is no frame.
  if (nNiveau != 0) DessineCadreNoeud(contexte, noeud, bLegende ? noeud.sNom.psz() : nullptr);
}

void CVueChampTreeMap_Win32::Coussin(const RECT& r, COLORREF couleur, const SurfaceCoussin& s) {
  const double dNorme = sqrt(ox::kTreeMapLightX * ox::kTreeMapLightX + ox::kTreeMapLightY * ox::kTreeMapLightY +
                             ox::kTreeMapLightZ * ox::kTreeMapLightZ);
  const double lx = ox::kTreeMapLightX / dNorme, ly = ox::kTreeMapLightY / dNorme, lz = ox::kTreeMapLightZ / dNorme;
  if (!m_pclCible) return;
  const CDCMemoire& cible = *m_pclCible;
  auto* pPixels = static_cast<uint32_t*>(cible.pBits);
  // Clipped to the target, because the loops write straight into memory and no GDI clipping
  // applies.
  const RECT zone{std::max(0L, r.left), std::max(0L, r.top), std::min(LONG(cible.nLargeur), r.right),
                  std::min(LONG(cible.nHauteur), r.bottom)};
  for (LONG y = zone.top; y < zone.bottom; ++y) {
    // The normal is the negated slope of the surface, taken at the pixel's centre; its third
    // component is 1, hence the 1.0 under the root below.
    const double ny = -(2 * s.dY2 * (y + 0.5) + s.dY1);
    for (LONG x = zone.left; x < zone.right; ++x) {
      const double nx = -(2 * s.dX2 * (x + 0.5) + s.dX1);
      const double dCos = (nx * lx + ny * ly + lz) / sqrt(nx * nx + ny * ny + 1.0);
      // Faces turned away from the light count as 0 and keep the ambient part alone.
      const double dIntensite = ox::kTreeMapAmbient + ox::kTreeMapDirect * std::max(0.0, dCos);
      auto canal = [dIntensite](BYTE c) { return uint32_t(std::clamp(lround(c * dIntensite), 0L, 255L)); };
      // The pixels hold red in the high byte and blue in the low one, the reverse of a COLORREF:
      // pure red at full intensity is written as 0x00FF0000, not 0x000000FF. The row offset relies
      // on the image being top-down with 32 bits per pixel.
      pPixels[size_t(y) * size_t(cible.nLargeur) + size_t(x)] =
          (canal(GetRValue(couleur)) << 16) | (canal(GetGValue(couleur)) << 8) | canal(GetBValue(couleur));
    }
  }
}

void CVueChampTreeMap_Win32::DessineElement(CContexteDessin& contexte, CItemTreeMap& item,
                                            const SurfaceCoussin& surface) {
  RECT r = item.RectArrondi();
  // Items outside the clipping region are skipped before any style is copied or font created.
  if (IsRectEmpty(&r) || !RectVisible(contexte.hDC, &r)) return;
  CChampTreeMap& treeMap = TreeMap();
  CElementStyleTreeMap* pclStyle = treeMap.pclGetStyleTreeMap();
  const COLORREF couleur = nCouleurRGB(nCouleurEffective(item));
  const int32_t nSelection = treeMap.nGetIndiceSelectionne();
  // The range is tested before the item is fetched, and the item is recognised by its address.
  const bool bDesigne = nSelection >= 0 && nSelection < treeMap.nGetNombre() && treeMap.pclGetItem(nSelection) == &item;
  const CCadreLibelle& selection = pclStyle->cadreSelection;
  const bool bFondSelection = !bCouleurParDefaut(selection.nCouleurFond);
  // The kinds that paint a face of their own (gradients, highlight boxes, images) are never laid over an item.
  const bool bGenrePlein = (selection.nGenre >= ox::kFrameGradient && selection.nGenre <= ox::kFrameLightHighlight) ||
                           selection.nGenre == ox::kFrameImage;
  // A selection frame that draws only lines is laid over the item as it is drawn unselected; one without a
  // background colour of its own that paints its own face is the item's frame, as one with a background colour.
  const bool bSurSelection = bDesigne && !bFondSelection && !selection.bAvecFond && !bGenrePlein;
  const bool bSelectionne = bDesigne && !bSurSelection && (bFondSelection || bGenrePlein);
  // A copy, because the colours and the ellipsis format set below belong to this item alone.
  CCadreLibelle cadre(treeMap.pclGetMesure());
  cadre.Copie(bSelectionne ? selection : pclStyle->cadreElement);
  cadre.styleLibelle.SetFormatSupplementaire(kFormatEllipseFin);
  // This caption colour stands for one derived from the item: its own colour at 30 % of the
  // saturation.
  if (cadre.styleLibelle.nGetCouleur() == ox::kCouleurDefaut2) cadre.styleLibelle.SetCouleur(Desature(couleur, 0.3));
  cadre.SetRectExterieur(r);
  if (!bSelectionne) cadre.nCouleurFond = couleur;
  if (!bSelectionne && pclStyle->bCoussin) {
    // The cushion is the item's fill; the frame then draws only what lies over it.
    GdiFlush();
    // GDI may hold back drawing calls, so the flush just before makes them land before the pixels
    // are written directly.
    Coussin(r, couleur, surface);
    // A background colour here would make the frame cover the cushion.
    cadre.nCouleurFond = ox::kCouleurDefaut;
  }
  // The caption is left empty since the label is drawn further down at its fitted height.
  cadre.DessineLibelleBord(contexte, L"", false);
  GdiFlush();

  // The label, and the value text under it when there is room.
  const uint32_t nCouleurTexte = cadre.styleLibelle.nGetCouleur();
  const COLORREF encre = bCouleurParDefaut(nCouleurTexte) ? RGB(0, 0, 0) : nCouleurRGB(nCouleurTexte);
  SetBkMode(contexte.hDC, TRANSPARENT);
  SetTextColor(contexte.hDC, encre);
  const bool bLibelle =
      treeMap.nGetModeLibelle() == ox::kTreeMapItemLabels && bTaillePourLibelle(r) && !item.sLibelle.bVide();
  const int32_t nAlignementV = cadre.styleLibelle.nGetAlignementV();
  const int32_t nAlignementH = cadre.styleLibelle.nGetAlignementH();
  const ox::GdiObject<HFONT> policeBase(hCreePolice(0));
  TEXTMETRICW mesure{};
  {
    const ox::ScopedSelect base(contexte.hDC, policeBase.get());
    GetTextMetricsW(contexte.hDC, &mesure);
  }
  const int32_t nHauteurLigneBase = mesure.tmHeight;
  int32_t nHauteurLigne = nHauteurLigneBase;
  if (bLibelle) {
    // The font is declared before its selection, so it is deselected first and deleted afterwards;
    // GDI does not delete a font that is still selected.
    const ox::GdiObject<HFONT> police(hCreePolice(item.nHauteurPolice));
    const ox::ScopedSelect selection(contexte.hDC, police.get());
    GetTextMetricsW(contexte.hDC, &mesure);
    nHauteurLigne = mesure.tmHeight;
    RECT texte = r;
    InflateRect(&texte, -2, -2);
    const bool bMultiligne = wcsstr(item.sLibelle.psz(), L"\r\n") != nullptr;
    const uint32_t nFormat = DT_NOPREFIX | DT_CENTER | (bMultiligne ? DT_WORDBREAK : (DT_SINGLELINE | DT_END_ELLIPSIS));
    if (!bDessineDeuxLignes(contexte.hDC, item, texte, nFormat)) {
      // A label alone is placed as the item frame's caption style places it.
      const uint32_t nHorizontal = nAlignementH == ox::kDroite   ? DT_RIGHT
                                   : nAlignementH == ox::kGauche ? DT_LEFT
                                                                 : DT_CENTER;
      // DrawTextW applies the vertical alignments only to single-line text, so a label with line
      // breaks starts at the top.
      const uint32_t nVertical = bMultiligne                 ? 0
                                 : nAlignementV == ox::kHaut ? DT_TOP
                                 : nAlignementV == ox::kBas  ? DT_BOTTOM
                                                             : DT_VCENTER;
      DrawTextW(contexte.hDC, item.sLibelle.psz(), -1, &texte, (nFormat & ~DT_CENTER) | nHorizontal | nVertical);
    }
  }
  // The value text goes in the top right corner, which a label at the top takes.
  if (nAlignementV != ox::kHaut && r.right - r.left > kTailleMinLibelle &&
      r.bottom - r.top > nHauteurLigneBase + 2 * nHauteurLigne) {
    // The height must exceed one base line plus two label lines: with 15 and 20 pixels, the item
    // has to be taller than 55.
    CChaine sValeur;
    TexteValeur(item, sValeur);
    const ox::ScopedSelect base(contexte.hDC, policeBase.get());
    SIZE taille{};
    GetTextExtentPoint32W(contexte.hDC, sValeur.pszOuVide(), sValeur.nLongueur(), &taille);
    // A value text that is too wide is left out whole, not shortened.
    if (!sValeur.bVide() && taille.cx <= r.right - r.left - 6) {
      RECT place{r.left, r.top + 2, r.right - 2, r.bottom};
      DrawTextW(contexte.hDC, sValeur.psz(), -1, &place, DT_NOPREFIX | DT_RIGHT | DT_TOP | DT_SINGLELINE);
    }
  }

  // A selection laid over the item: the selection frame without background or fill, its caption empty.
  if (bSurSelection) {
    CCadreLibelle dessus(treeMap.pclGetMesure());
    dessus.Copie(selection);
    dessus.nCouleurFond = ox::kCouleurDefaut;
    dessus.bAvecFond = 0;
    dessus.SetRectExterieur(r);
    if (contexte.nDrapeaux & ox::kDrawCaptionOnly)
      dessus.DessineLibelle(contexte, L"", false);
    else
      dessus.DessineLibelleBord(contexte, L"", false);
    GdiFlush();
  }
}

// Draws the label and its second line as one block, or returns false before drawing anything, so
// that the caller can place the label alone. The label's font must already be selected in hdc,
// since only the second line's font is created here.
bool CVueChampTreeMap_Win32::bDessineDeuxLignes(HDC hdc, const CItemTreeMap& item, const RECT& texte,
                                                uint32_t nFormat) {
  CElementStyleTreeMap* pclStyle = TreeMap().pclGetStyleTreeMap();
  if (item.sSecondeLigne.bVide() || !pclStyle || pclStyle->cadreElement.styleLibelle.nGetAlignementV() != ox::kMilieu)
    return false;
  // The second line in half the label's height, never below the style's own, under the label; the two centred
  // together in the item, and the second line left out when it would end below it.
  const int32_t h0 = nHauteurPoliceBase();
  const int32_t h = item.nHauteurPolice != 0 ? item.nHauteurPolice : h0;
  const ox::GdiObject<HFONT> policeSeconde(hCreePolice(nHauteurSecondeLigne(h)));
  const int32_t nLargeur = std::max<int32_t>(1, texte.right - texte.left);
  RECT libelle{0, 0, nLargeur, 0}, seconde{0, 0, nLargeur, 0};
  DrawTextW(hdc, item.sLibelle.psz(), -1, &libelle, nFormat | DT_CALCRECT);
  {
    const ox::ScopedSelect selection(hdc, policeSeconde.get());
    DrawTextW(hdc, item.sSecondeLigne.psz(), -1, &seconde, DT_NOPREFIX | DT_SINGLELINE | DT_CALCRECT);
  }
  const int32_t nBloc = (libelle.bottom - libelle.top) + (seconde.bottom - seconde.top);
  // In a text area from 10 to 70, a block of 40 starts at 20. A block of 64 would start at 10 and
  // end at 74, past the bottom, and is refused below.
  const int32_t nHaut = texte.top + std::max<int32_t>(0, (texte.bottom - texte.top - nBloc) / 2);
  if (nHaut + nBloc > texte.bottom) return false;
  RECT place{texte.left, nHaut, texte.right, nHaut + (libelle.bottom - libelle.top)};
  DrawTextW(hdc, item.sLibelle.psz(), -1, &place, nFormat);
  place = RECT{texte.left, place.bottom, texte.right, texte.bottom};
  const ox::ScopedSelect selection(hdc, policeSeconde.get());
  DrawTextW(hdc, item.sSecondeLigne.psz(), -1, &place,
            DT_NOPREFIX | DT_CENTER | DT_TOP | DT_SINGLELINE | DT_END_ELLIPSIS);
  return true;
}

void CVueChampTreeMap_Win32::DessineCadreNoeud(CContexteDessin& contexte, CNoeudTreeMap& noeud,
                                               const wchar_t* pszLegende) {
  const RECT r = ArrondiRect(noeud.rect);
  if (IsRectEmpty(&r)) return;
  CChampTreeMap& treeMap = TreeMap();
  CElementStyleTreeMap* pclStyle = treeMap.pclGetStyleTreeMap();
  CCadreLibelle cadre(treeMap.pclGetMesure());
  cadre.Copie(noeud.bMarque ? pclStyle->cadreNoeudMarque : pclStyle->cadreNoeud);
  cadre.SetRectExterieur(r);
  // Without this the frame's background would cover the items already drawn in the node.
  cadre.nCouleurFond = ox::kCouleurDefaut;
  GdiFlush();
  if (noeud.bMarque) {
    // The highlight: the frame in the selection colour, blended over the node's content.
    const int32_t w = r.right - r.left, h = r.bottom - r.top;
    CDCMemoire tampon;
    if (tampon.bCree(contexte.hDC, w, h, 32, ox::kMemoryDeviceDib | ox::kMemoryTopDown)) {
      RECT dest{r.left, r.top, r.right, r.bottom};
      contexte.DecaleRect(dest);
      tampon.CopieDepuis(contexte.hDC, dest);
      // The shifted origin brings the node's top left corner to 0, 0 of the buffer, so the frame
      // keeps the rectangle given above.
      CContexteDessin dansTampon(tampon.hDC, POINT{-r.left, -r.top}, contexte.nDrapeaux);
      cadre.nCouleurFond = ox::kCouleurFondSelection;
      cadre.DessineLibelleBord(dansTampon, L"", false);
      GdiFlush();
      // The last 0 means that the buffer's own alpha bytes are ignored and the constant opacity
      // alone applies.
      const BLENDFUNCTION melange{AC_SRC_OVER, 0, BYTE(kOpaciteMarque), 0};
      AlphaBlend(contexte.hDC, dest.left, dest.top, w, h, tampon.hDC, 0, 0, w, h, melange);
      // Put back so that the frame drawn next, at full strength over the blend, has lines but no
      // fill.
      cadre.nCouleurFond = ox::kCouleurDefaut;
    }
  }
  cadre.DessineLibelleBord(contexte, L"", false);
  GdiFlush();
  if (!pszLegende || !*pszLegende) return;
  // The height was fitted by CalculeLibelles; 0 falls back to the style's own.
  const ox::GdiObject<HFONT> police(hCreePolice(noeud.nHauteurPolice));
  const ox::ScopedSelect selection(contexte.hDC, police.get());
  SetBkMode(contexte.hDC, TRANSPARENT);
  const uint32_t nEncre = cadre.styleLibelle.nGetCouleur();
  SetTextColor(contexte.hDC, bCouleurParDefaut(nEncre) ? nCouleurRGB(ox::kCouleurTexteFenetre) : nCouleurRGB(nEncre));
  RECT texte = r;
  contexte.DecaleRect(texte);
  InflateRect(&texte, -2, -2);
  DrawTextW(contexte.hDC, pszLegende, -1, &texte,
            DT_NOPREFIX | DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}
