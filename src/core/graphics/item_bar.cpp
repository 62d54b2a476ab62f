/*
 * Lays out, paints and hit-tests a bar that owns its items from AjouteElement until VideElements
 * or its own destruction. Place sets the bar's rectangle, then Arrange turns measured widths into
 * item rectangles relative to the bar. Dessine and the pointer tests read those rectangles, so
 * items added or changed in size need another Place or Arrange first. Measuring and drawing of
 * text share one font, created on demand from nDpi. A click looks up the item under the point and
 * runs its handlers.
 */
#include "core/graphics/item_bar.h"

#include "core/colours/colour.h"
#include "core/graphics/blending.h"
#include "core/system/owned_handle.h"

namespace {
constexpr int32_t kDpiReference = 96;
constexpr LONG kHauteurPolice = -7;
constexpr int32_t kEpaisseurLignes = 2;

// A copy of a 32-bit picture, its pixels tinted in the colour.
HBITMAP hCopieColoree(HBITMAP source, uint32_t couleur) {
  // Gives null for a picture that is not 32-bit or when the section cannot be created; otherwise
  // the new bitmap belongs to the caller and the source is left as it was.
  BITMAP infos{};
  if (!GetObjectW(source, sizeof infos, &infos) || infos.bmBitsPixel != 32) return nullptr;
  BITMAPINFO entete{};
  // The negative height asks for rows that run top down; GetDIBits fills the section through the
  // same header, so both agree on the row order.
  entete.bmiHeader = {sizeof(BITMAPINFOHEADER), infos.bmWidth, -infos.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP copie = CreateDIBSection(nullptr, &entete, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (copie == nullptr) return nullptr;
  const ox::MemoryDc dc(CreateCompatibleDC(nullptr));
  GetDIBits(dc.get(), source, 0, UINT(infos.bmHeight), bits, &entete, DIB_RGB_COLORS);
  ColoreImage(static_cast<uint32_t*>(bits), infos.bmWidth, infos.bmHeight, couleur);
  return copie;
}
}  // namespace

CElementBarre::~CElementBarre() {
  if (hImage) DeleteObject(hImage);
}

void CElementBarre::SetImage(HBITMAP image) {
  if (hImage) DeleteObject(hImage);
  hImage = image;
}

void CElementBarre::Notifie() {
  // A handler may add handlers: walk a copy.
  const auto copie = gestionnaires;
  for (const auto& gestionnaire : copie) gestionnaire(*this);
}

CBarreElements::CBarreElements() : nCouleurFond(ox::kCouleurNonFixee), nCouleurTexte(ox::kCouleurNonFixee) {}

CBarreElements::~CBarreElements() {
  VideElements();
  if (m_hPolice) DeleteObject(m_hPolice);
}

void CBarreElements::AjouteElement(CElementBarre* element) {
  if (element == nullptr) return;
  if (element->hImage) {
    // The copy must exist before SetImage, which deletes the original. If the copy fails, the item
    // keeps its untinted picture. The tint is the text colour of this moment: changing
    // nCouleurTexte later does not recolour the picture.
    if (HBITMAP copie = hCopieColoree(element->hImage, nCouleurTexte)) element->SetImage(copie);
  }
  if (element->nGroupe < ox::kGroupLeft || element->nGroupe > ox::kGroupRight) {
    delete element;  // kept nowhere: it would leak
    return;
  }
  m_groupes[element->nGroupe].Ajoute(element);
}

// Each group passed over takes its count off the index: with 2 items on the left and 1 in the
// centre, index 2 becomes 0 and gives the centre item. A negative index or one past the last item
// gives null.
CElementBarre* CBarreElements::pclElement(int32_t index) const {
  if (index < 0) return nullptr;
  for (const auto& groupe : m_groupes) {
    if (index < groupe.nNombre()) return groupe[index];
    index -= groupe.nNombre();
  }
  return nullptr;
}

void CBarreElements::VideElements() {
  for (auto& groupe : m_groupes) {
    for (int32_t i = 0; i < groupe.nNombre(); ++i) delete groupe[i];
    groupe.Libere();
  }
}

void CBarreElements::Place(const CRectangle& cadre) {
  rect.x = cadre.x;
  // With bBas set the bar rests on the frame's lower edge: a frame at y 0 that is 600 high puts a
  // bar of height 100 at y 500.
  rect.y = bBas ? cadre.y + cadre.nHauteur - nHauteur : cadre.y;
  rect.nLargeur = nLargeurFixe > 0 ? nLargeurFixe : cadre.nLargeur;
  rect.nHauteur = nHauteur;
  Arrange();
}

HFONT CBarreElements::hPolice() {
  // Created at the first call with a DPI above 0 and kept until the bar is destroyed. A negative
  // lfHeight asks for a character height: -7 at 96 DPI becomes -14 at 192.
  if (m_hPolice == nullptr && nDpi > 0) {
    LOGFONTW police{};
    police.lfHeight = MulDiv(kHauteurPolice, nDpi, kDpiReference);
    police.lfWeight = FW_BOLD;
    police.lfCharSet = ANSI_CHARSET;
    police.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    wcscpy_s(police.lfFaceName, L"Arial");
    m_hPolice = CreateFontIndirectW(&police);
  }
  return m_hPolice;
}

SIZE CBarreElements::MesureElement(const CElementBarre& element) {
  if (element.nType == ox::kItemMenuGlyph) return SIZE{nHauteur, nHauteur};
  if (element.hImage) {
    BITMAP infos{};
    GetObjectW(element.hImage, sizeof infos, &infos);
    return SIZE{infos.bmWidth, infos.bmHeight};
  }
  HFONT police = hPolice();
  if (police == nullptr) return SIZE{0, 0};
  // TODO(draw): measure and draw texts and pictures through the drawing module's painter.
  const ox::MemoryDc dc(CreateCompatibleDC(nullptr));
  const ox::ScopedSelect selection(dc.get(), police);
  SIZE taille{};
  const wchar_t* texte = element.sTexte.pszOuVide();
  GetTextExtentPoint32W(dc.get(), texte, int(wcslen(texte)), &taille);
  return taille;
}

// Hidden items are measured and placed too, so showing or hiding one does not shift the others.
void CBarreElements::Arrange() {
  const auto pose = [&](CElementBarre* e, int32_t x, int32_t largeur) {
    e->rect = CRectangle(x, 0, largeur, nHauteur);
  };
  int32_t x = kMarge;
  for (CElementBarre* e : m_groupes[ox::kGroupLeft]) {
    const int32_t largeur = MesureElement(*e).cx;
    pose(e, x, largeur);
    x += largeur;
  }
  int32_t total = 0;
  for (CElementBarre* e : m_groupes[ox::kGroupCentre]) total += MesureElement(*e).cx;
  // Two centred items of widths 100 and 60 in a bar of 500 start at (500 - 160) / 2 = 170.
  x = (rect.nLargeur - total) / 2;
  for (CElementBarre* e : m_groupes[ox::kGroupCentre]) {
    const int32_t largeur = MesureElement(*e).cx;
    pose(e, x, largeur);
    x += largeur;
  }
  int32_t bord = rect.nLargeur - kMarge;
  const auto& droite = m_groupes[ox::kGroupRight];
  // Walked from the last item back, so the last one added ends at the margin. In a bar of 500,
  // items of 40 and 60 start from an edge of 490: the second gets x 430, the first x 390.
  for (int32_t i = droite.nNombre() - 1; i >= 0; --i) {
    const int32_t largeur = MesureElement(*droite[i]).cx;
    pose(droite[i], bord - largeur, largeur);
    bord -= largeur;
  }
}

void CBarreElements::Dessine(HDC dc, POINT origine) {
  if (nCouleurFond != ox::kCouleurDefaut && nCouleurFond != ox::kSansCouleur) {
    const ox::GdiObject<HBRUSH> fond(hCreeBrosse(nCouleurFond));
    RECT zone = rect.VersRECT();
    OffsetRect(&zone, origine.x, origine.y);
    FillRect(dc, &zone, fond.get());
  }
  const POINT coinBarre{origine.x + rect.x, origine.y + rect.y};
  for (const auto& groupe : m_groupes)
    for (const CElementBarre* e : groupe)
      if (e->bVisible) DessineElement(dc, *e, coinBarre);
}

void CBarreElements::DessineElement(HDC dc, const CElementBarre& e, POINT origine) {
  const int32_t x = origine.x + e.rect.x, y = origine.y + e.rect.y;
  if (e.nType == ox::kItemMenuGlyph) {
    const ox::GdiObject<HPEN> stylo(hCreeStylo(nCouleurTexte, 0, kEpaisseurLignes));
    const ox::ScopedSelect selection(dc, stylo.get());
    // Spacing of the three lines: a height of 100 gives (100 - 4) / 3 = 32, so they lie 2, 34 and
    // 66 below the item's top.
    const int32_t d = (e.rect.nHauteur - 4) / 3;
    for (int32_t ligne = 0; ligne < 3; ++ligne) {
      MoveToEx(dc, x + 2, y + 2 + ligne * d, nullptr);
      LineTo(dc, x + e.rect.nLargeur - 2, y + 2 + ligne * d);
    }
    return;
  }
  if (e.hImage) {
    const ox::MemoryDc source(CreateCompatibleDC(dc));
    const ox::ScopedSelect selection(source.get(), e.hImage);
    BITMAP infos{};
    GetObjectW(e.hImage, sizeof infos, &infos);
    bAlphaBlend(dc, x, y, infos.bmWidth, infos.bmHeight, source.get(), 0, 0, 255, true);
    return;
  }
  HFONT police = hPolice();
  if (police == nullptr) return;
  const SIZE taille = MesureElement(e);
  const ox::ScopedSelect selection(dc, police);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, nCouleurRGB(nCouleurTexte));
  // Centres the text vertically: an item 100 high with text 20 high runs from 40 to 60 below the
  // item's top.
  RECT zone{x, y + e.rect.nHauteur / 2 - taille.cy / 2, x + e.rect.nLargeur, 0};
  zone.bottom = zone.top + taille.cy;
  DrawTextW(dc, e.sTexte.pszOuVide(), -1, &zone, DT_SINGLELINE | DT_NOPREFIX);
}

CElementBarre* CBarreElements::pclSousPoint(POINT point) const {
  for (const auto& groupe : m_groupes)
    for (CElementBarre* e : groupe) {
      if (!e->bVisible) continue;
      // The point is compared in the bar's own coordinates. Widened rectangles of neighbours can
      // overlap; the first match in group order, then in order of adding, wins.
      const CRectangle large(e->rect.x - kToleranceX, e->rect.y - kToleranceY, e->rect.nLargeur + 2 * kToleranceX,
                             e->rect.nHauteur + 2 * kToleranceY);
      if (large.bContient(point)) return e;
    }
  return nullptr;
}

int32_t CBarreElements::bSurvol(POINT point) const { return pclSousPoint(point) ? 0 : 1; }

int32_t CBarreElements::bClic(POINT point) {
  CElementBarre* e = pclSousPoint(point);
  if (e == nullptr) return 1;
  e->Notifie();
  return 0;
}
