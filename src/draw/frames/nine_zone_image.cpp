/*
 * Cuts one cell of a picture into nine zones by four margins and draws them into a rectangle of
 * another size, stretching or repeating the middle bands. Margins are kept twice, as set at 96 DPI
 * and as scaled by SetDpi for the destination; SetMarges, Copie and Lit overwrite the scaled set,
 * so SetDpi has to follow them at another resolution. Dessine computes the cell and the grid
 * lines, and DessineZone sends each zone to the painter or to RemplitZone. The frame is reference
 * counted and owns an interface object that points back to it.
 */
#include "draw/frames/nine_zone_image.h"

#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <utility>

#include <ox220obj/nine_zone_interface.h>
#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>
#include <ox220obj/painter_records.h>

#include "core/colours/colour.h"
#include "core/streams/memory_stream.h"
#include "core/system/owned_handle.h"
#include "draw/canvas/drawing_primitives.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "draw/fills/fill.h"
#include "draw/images/animation_frames.h"
#include "draw/styles/versioned_record.h"

namespace {
constexpr int32_t kPrinterDpi = 72;
constexpr int32_t kDrawnAsIs = 1;
// Display modes of the zones: stretched, repeated, and stretched smoothly between resolutions.
constexpr uint32_t kAtItsSize = 1, kStretched = 3, kRepeated = 4, kStretchedSmoothly = 0x200003;
// Up to this resolution a scaled picture is stretched smoothly.
constexpr int32_t kSmoothUpTo = 144;
constexpr wchar_t kSvgFormat[] = L"SVG";
// Zones are numbered row by row, 0 1 2 on top, 3 4 5 in the middle and 6 7 8 below, so the odd
// indexes are the edges.
constexpr int32_t kTopEdge = 1, kLeftEdge = 3, kRightEdge = 5, kBottomEdge = 7;  // zone indexes
}  // namespace

CImageCadre::~CImageCadre() {
  // The pointer is cleared before Detruit because that call comes back through OublieInterface
  // while the frame is being destroyed; it then finds nothing to forget, and the interface object
  // deletes itself.
  if (IImageCadre* face = std::exchange(m_interface, nullptr)) face->Detruit();
  if (m_compagnon) m_compagnon->nLibere();
  if (m_image) m_image->nLibere();
}

int32_t CImageCadre::nLibere() {
  // The count is copied first, since no member may be read once the frame has deleted itself.
  const int32_t reste = --m_references;
  if (reste <= 0) delete this;
  return reste;
}

namespace {
// The interface object of a nine-zone frame: each slot forwards to the frame.
class InterfaceImageCadre final : public IImageCadre {
 public:
  // The back pointer holds no reference: the frame destroys this object in its own destructor, so
  // the pointer stays valid for the object's life.
  explicit InterfaceImageCadre(CImageCadre* cadre) : m_cadre(cadre) {}
  void OXTHISCALL Detruit() override { DetruitInterface(); }
  void OXTHISCALL AjouteReference() override { m_cadre->AjouteReference(); }
  // When this drops the last reference, the frame's destructor deletes this object too, so nothing
  // may follow the call.
  void OXTHISCALL Libere() override { m_cadre->nLibere(); }
  void* OXTHISCALL pclGetImageCadre() override { return m_cadre; }
  void OXTHISCALL SetMarges(int32_t gauche, int32_t haut, int32_t droite, int32_t bas) override {
    m_cadre->SetMarges(gauche, haut, droite, bas);
  }
  void OXTHISCALL GetMarges(RECT* marges) override {
    if (marges) *marges = RECT{m_cadre->nMargeGauche, m_cadre->nMargeHaut, m_cadre->nMargeDroite, m_cadre->nMargeBas};
  }
  void OXTHISCALL SetRepeteHautBas(OXBOOL repete) override { m_cadre->bRepeteHautBas = repete != 0; }
  void OXTHISCALL SetRepeteGaucheDroite(OXBOOL repete) override { m_cadre->bRepeteGaucheDroite = repete != 0; }
  void OXTHISCALL SetRepeteCentre(OXBOOL repete) override { m_cadre->bRepeteCentre = repete != 0; }
  OXBOOL OXTHISCALL bRepeteHautBas() override { return m_cadre->bRepeteHautBas; }
  OXBOOL OXTHISCALL bRepeteGaucheDroite() override { return m_cadre->bRepeteGaucheDroite; }
  OXBOOL OXTHISCALL bRepeteCentre() override { return m_cadre->bRepeteCentre; }
  void OXTHISCALL SetZones(const int32_t* zones) override {
    if (zones) memcpy(m_cadre->abZones, zones, sizeof m_cadre->abZones);
  }
  void OXTHISCALL GetZones(int32_t* zones) override {
    if (zones) memcpy(zones, m_cadre->abZones, sizeof m_cadre->abZones);
  }
  void OXTHISCALL DetruitInterface() override {
    // The frame has to forget the object before it is deleted; otherwise the next pclGetInterface
    // would return a dangling pointer.
    m_cadre->OublieInterface(this);
    delete this;
  }

 private:
  CImageCadre* m_cadre;
};
}  // namespace

// Each call adds a reference to the frame, even when the object already exists, so each needs a
// matching Libere. The interface object has no count of its own.
IImageCadre* CImageCadre::pclGetInterface() {
  if (!m_interface) m_interface = new InterfaceImageCadre(this);
  AjouteReference();
  return m_interface;
}

void CImageCadre::OublieInterface(IImageCadre* face) {
  if (m_interface == face) m_interface = nullptr;
}

void CImageCadre::SetMarges(int32_t gauche, int32_t haut, int32_t droite, int32_t bas) {
  nMargeGauche = nMargeGaucheEchelle = std::max(gauche, 0);
  nMargeHaut = nMargeHautEchelle = std::max(haut, 0);
  nMargeDroite = nMargeDroiteEchelle = std::max(droite, 0);
  nMargeBas = nMargeBasEchelle = std::max(bas, 0);
}

void CImageCadre::SetDpi(int32_t dpiX, int32_t dpiY) {
  if (dpiY == 0) dpiY = dpiX;
  nDpiReference = dpiX;
  if (dpiX == ox::kReferenceDpi || dpiY == ox::kReferenceDpi) {
    nMargeGaucheEchelle = nMargeGauche;
    nMargeDroiteEchelle = nMargeDroite;
    nMargeHautEchelle = nMargeHaut;
    nMargeBasEchelle = nMargeBas;
    nEtatEchelle = ox::kMarginsAsStored;
    return;
  }
  // MulDiv rounds to the nearest integer: a margin of 30 at 144 DPI gives 45, one of 25 at 120 DPI
  // gives 31.
  nMargeGaucheEchelle = MulDiv(nMargeGauche, dpiX, ox::kReferenceDpi);
  nMargeDroiteEchelle = MulDiv(nMargeDroite, dpiX, ox::kReferenceDpi);
  nMargeHautEchelle = MulDiv(nMargeHaut, dpiY, ox::kReferenceDpi);
  nMargeBasEchelle = MulDiv(nMargeBas, dpiY, ox::kReferenceDpi);
  nEtatEchelle = ox::kMarginsScaled;
  // Repeated zones would show the seams of a scaled picture; a plain horizontal band keeps its repeat.
  const bool bandeSimple =
      nMargeGauche == 0 && nMargeDroite == 0 && nMargeBas == 0 && bRepeteHautBas && bRepeteGaucheDroite;
  if (!bandeSimple) bRepeteHautBas = bRepeteGaucheDroite = bRepeteCentre = 0;
}

void CImageCadre::SetEtats(int32_t colonnes, int32_t colonne, int32_t lignes, int32_t ligne) {
  nColonnes = std::max(colonnes, 1);
  nColonne = std::clamp(colonne, 0, nColonnes - 1);
  nLignes = std::max(lignes, 1);
  nLigne = std::clamp(ligne, 0, nLignes - 1);
}

void CImageCadre::SetSource(IImagePeintre* image) {
  // The new picture gets its reference before the old one is released; setting the picture already
  // held could otherwise destroy it midway.
  if (image) image->nAjouteReference();
  if (m_compagnon) m_compagnon->nLibere();
  if (m_image) m_image->nLibere();
  m_image = image;
  m_compagnon = image ? image->pclGetCompagnon() : nullptr;
  if (m_compagnon) m_compagnon->nAjouteReference();
  const wchar_t* format = image ? image->pszGetFormat() : nullptr;
  m_svg = format && wcscmp(format, kSvgFormat) == 0;
}

void CImageCadre::SetImage(const CValeur* valeur) {
  // The old picture goes first, so a null value or a failed creation leaves the frame without one.
  SetSource(nullptr);
  if (!valeur) return;
  IImagePeintre* image = pclCreeImageDepuisValeur(*valeur);
  if (!image) return;
  SetSource(image);
  image->nLibere();  // the frame holds its own reference
}

void CImageCadre::Copie(const CImageCadre& autre) {
  // Starts from the other frame's 96 DPI margins, whatever resolution it was scaled for. The
  // picture and its drawing parameters are not taken over.
  nMargeGauche = nMargeGaucheEchelle = autre.nMargeGauche;
  nMargeDroite = nMargeDroiteEchelle = autre.nMargeDroite;
  nMargeHaut = nMargeHautEchelle = autre.nMargeHaut;
  nMargeBas = nMargeBasEchelle = autre.nMargeBas;
  bRepeteHautBas = autre.bRepeteHautBas;
  bRepeteGaucheDroite = autre.bRepeteGaucheDroite;
  bRepeteCentre = autre.bRepeteCentre;
  memcpy(abZones, autre.abZones, sizeof abZones);
  rectSousImage = autre.rectSousImage;
  nColonnes = autre.nColonnes;
  nColonne = autre.nColonne;
  nDpiReference = ox::kReferenceDpi;
  nEtatEchelle = ox::kMarginsAsStored;
}

void CImageCadre::CopieDepuis(const CImageCadre* autre) {
  if (autre) Copie(*autre);
}

bool CImageCadre::bEgal(const CImageCadre* autre) const {
  // Compares the stored layout only: two frames with different pictures, cells or resolutions can
  // be equal.
  if (!autre) return false;
  return nMargeGauche == autre->nMargeGauche && nMargeDroite == autre->nMargeDroite &&
         nMargeHaut == autre->nMargeHaut && nMargeBas == autre->nMargeBas && bRepeteHautBas == autre->bRepeteHautBas &&
         bRepeteGaucheDroite == autre->bRepeteGaucheDroite && bRepeteCentre == autre->bRepeteCentre &&
         memcmp(abZones, autre->abZones, sizeof abZones) == 0;
}

bool CImageCadre::bEstTransparent() const {
  if (m_image && m_image->bEstTransparent()) return true;
  return paramImage.nGenre != kDrawnAsIs;
}

bool CImageCadre::bCouvre(int32_t largeurBordure) const {
  if (abZones[ox::kNineZoneCentre]) return true;
  // Without a drawn centre one wide enough margin suffices: with margins 30, 30, 20 and 50, a
  // border of 40 counts as covered through the bottom one.
  return largeurBordure <= nMargeGauche || largeurBordure <= nMargeDroite || largeurBordure <= nMargeHaut ||
         largeurBordure <= nMargeBas;
}

namespace {
// One coordinate of a frame resized from `ancienne` to `nouvelle` along an axis with margins `debut` and `fin`:
// the near margin stays, the middle band stretches with the frame, the far margin keeps its distance to the
// far side.
int32_t nTransformeCoordonnee(int32_t v, int32_t debut, int32_t fin, int32_t ancienne, int32_t nouvelle) {
  if (v < debut) return v;
  // From 100 to 200 wide with margins of 30, 90 becomes 200 - 10 = 190, and 50 becomes 30 + 20 *
  // 140 / 40 = 100.
  if (v >= ancienne - fin) return nouvelle - (ancienne - v);
  // Here the old middle band is not empty, so the divisor is positive.
  return debut + (v - debut) * (nouvelle - debut - fin) / (ancienne - debut - fin);
}
}  // namespace

void CImageCadre::TransformePoint(int32_t x, int32_t y, POINT* point, int32_t ancienneLargeur, int32_t ancienneHauteur,
                                  int32_t nouvelleLargeur, int32_t nouvelleHauteur) const {
  point->x = nTransformeCoordonnee(x, nMargeGauche, nMargeDroite, ancienneLargeur, nouvelleLargeur);
  point->y = nTransformeCoordonnee(y, nMargeHaut, nMargeBas, ancienneHauteur, nouvelleHauteur);
}

// The two axes are handled apart, and the rectangles end at the new size, so an area given up by
// shrinking is not requested here.
void CImageCadre::InvalideRedimension(ox::IRepaintTarget& cible, int32_t ancienneLargeur, int32_t ancienneHauteur,
                                      int32_t nouvelleLargeur, int32_t nouvelleHauteur) const {
  const int32_t w = nouvelleLargeur, h = nouvelleHauteur;
  const int32_t sL = nMargeGaucheEchelle, sR = nMargeDroiteEchelle, sT = nMargeHautEchelle, sB = nMargeBasEchelle;
  const bool centreDessine = abZones[ox::kNineZoneCentre] != 0;
  if (ancienneLargeur != nouvelleLargeur) {
    // The far column moves, and a stretched top or bottom edge changes along its whole length.
    const int32_t x0 = std::min(ancienneLargeur, nouvelleLargeur) - sR;
    // From 200 to 300 wide with margins of 30, x0 is 170 and xEtire 30. In a frame narrower than
    // its two margins together x0 lies left of the near margin, hence the minimum.
    const int32_t xEtire = std::min(x0, sL);
    if (bRepeteHautBas) {
      cible.Invalide(RECT{x0, 0, w, h}, ox::kInvalidateResized);
    } else if (centreDessine) {
      cible.Invalide(RECT{xEtire, 0, w, h}, ox::kInvalidateResized);
    } else {
      if (abZones[kTopEdge]) cible.Invalide(RECT{xEtire, 0, w, sT}, ox::kInvalidateResized);
      if (abZones[kBottomEdge]) cible.Invalide(RECT{xEtire, h - sB, w, h}, ox::kInvalidateResized);
      cible.Invalide(RECT{x0, 0, w, h}, ox::kInvalidateResized);
    }
  }
  if (ancienneHauteur != nouvelleHauteur) {
    const int32_t y0 = std::min(ancienneHauteur, nouvelleHauteur) - sB;
    const int32_t yEtire = std::min(y0, sT);
    if (bRepeteGaucheDroite) {
      cible.Invalide(RECT{0, y0, w, h}, ox::kInvalidateResized);
    } else if (centreDessine) {
      cible.Invalide(RECT{0, yEtire, w, h}, ox::kInvalidateResized);
    } else {
      // The side bands are measured with the margins at 96 DPI.
      if (abZones[kLeftEdge]) cible.Invalide(RECT{0, yEtire, nMargeGauche, h}, ox::kInvalidateResized);
      if (abZones[kRightEdge]) cible.Invalide(RECT{w - nMargeDroite, yEtire, w, h}, ox::kInvalidateResized);
      cible.Invalide(RECT{0, y0, w, h}, ox::kInvalidateResized);
    }
  }
}

// The scale turns 96 DPI margins into picture pixels, cutting off fractions: a margin of 21 at
// scale 1.5 gives 31. The resolution set by SetDpi plays no part here; it changes the destination
// margins.
void CImageCadre::MargesSource(int32_t* gauche, int32_t* droite, int32_t* haut, int32_t* bas) const {
  const double echelle = m_image ? m_image->dGetEchelle() : 1.0;
  *gauche = int32_t(nMargeGauche * echelle);
  *droite = int32_t(nMargeDroite * echelle);
  *haut = int32_t(nMargeHaut * echelle);
  *bas = int32_t(nMargeBas * echelle);
}

// Needs a picture; both callers check for one first. The division drops the remainder, so a
// picture 100 wide with 3 columns has cells of 33 and its last pixel column stays unused.
void CImageCadre::Cellule(int32_t colonne, int32_t* x, int32_t* y, int32_t* largeur, int32_t* hauteur) const {
  const int32_t W = m_image->nGetLargeur() / nColonnes;
  // The frames of an animation follow one another in time: each fills the picture's whole height.
  const int32_t H = nNombreImagesBouton(m_image, nullptr) ? m_image->nGetHauteur() : m_image->nGetHauteur() / nLignes;
  *x = colonne * W;
  *y = nLigne * H;
  *largeur = W;
  *hauteur = H;
  // One non-zero side is enough for the sub-rectangle to replace the cell's size and row, while
  // columns still advance by W: left 10, column 2 and W 50 give x = 110.
  if (rectSousImage.left || rectSousImage.top || rectSousImage.right || rectSousImage.bottom) {
    *x = rectSousImage.left + colonne * W;
    *y = rectSousImage.top;
    *largeur = rectSousImage.right - rectSousImage.left;
    *hauteur = rectSousImage.bottom - rectSousImage.top;
  }
}

uint32_t CImageCadre::nCouleurCentre(int32_t colonne, uint32_t couleur) const {
  // Paints the centre zone at its own size into an off-screen bitmap through the companion and
  // reads one pixel back. Failures give 0, which is also the value of black.
  if (!m_image || !m_compagnon) return 0;
  int32_t cx, cy, W, H, sL, sR, sT, sB;
  Cellule(colonne, &cx, &cy, &W, &H);
  MargesSource(&sL, &sR, &sT, &sB);
  const int32_t largeur = W - sR - sL, hauteur = H - sB - sT;
  if (largeur <= 0 || hauteur <= 0) return 0;
  ox::MemoryDc dc;
  ox::GdiObject<HBITMAP> bitmap;
  {
    const ox::WindowDc ecran(nullptr);
    if (!ecran) return 0;
    dc.reset(CreateCompatibleDC(ecran.get()));
    // Made from the screen's context: a fresh memory context holds a monochrome bitmap, and a
    // bitmap compatible with it would lose the colours.
    bitmap.reset(CreateCompatibleBitmap(ecran.get(), largeur, hauteur));
  }
  if (!dc || !bitmap) return 0;
  // Declared last, so it is destroyed before the bitmap and the context; GDI does not delete a
  // bitmap that is still selected.
  const ox::ScopedSelect ancien(dc.get(), bitmap.get());
  const COLORREF fond = bCouleurParDefaut(couleur) ? nCouleurRGB(ox::kBlanc) : nCouleurRGB(couleur);
  const RECT tout{0, 0, largeur, hauteur};
  ox::GdiObject<HBRUSH> brosse(CreateSolidBrush(fond));
  FillRect(dc.get(), &tout, brosse.get());
  CParamImage param;
  param.SetGenre(kDrawnAsIs);
  const RectPeintre source{cx + sL, cy + sT, largeur, hauteur};
  const RectPeintre destination{0, 0, largeur, hauteur};
  m_compagnon->DessineZone(dc.get(), &source, &destination, &param);
  const COLORREF pixel = GetPixel(dc.get(), largeur / 2, hauteur / 2);
  return pixel == CLR_INVALID ? 0 : uint32_t(pixel);
}

void CImageCadre::Ecrit(CFluxMemoire& flux) const {
  // Writes 17 values: the version, seven margins and flags, nine zones. Lit depends on this order;
  // scaled margins, cell choice and picture are not stored.
  flux.EcritEntier(ox::kNineZoneRecordVersion);
  for (int32_t mot :
       {nMargeGauche, nMargeDroite, nMargeHaut, nMargeBas, bRepeteHautBas, bRepeteGaucheDroite, bRepeteCentre})
    flux.EcritEntier(uint32_t(mot));
  for (int32_t zone : abZones) flux.EcritEntier(uint32_t(zone));
}

void CImageCadre::Lit(CFluxMemoire& flux) {
  ox::nLitMot(flux);  // the version: one layout only
  for (int32_t* mot :
       {&nMargeGauche, &nMargeDroite, &nMargeHaut, &nMargeBas, &bRepeteHautBas, &bRepeteGaucheDroite, &bRepeteCentre})
    *mot = ox::nLitMotSigne(flux);
  for (int32_t& zone : abZones) zone = ox::nLitMotSigne(flux);
  nMargeGaucheEchelle = nMargeGauche;
  nMargeDroiteEchelle = nMargeDroite;
  nMargeHautEchelle = nMargeHaut;
  nMargeBasEchelle = nMargeBas;
  nDpiReference = ox::kReferenceDpi;
  nEtatEchelle = ox::kMarginsAsStored;
}

void CImageCadre::RemplitZone(CContexteDessin& contexte, const RECT& zone) {
  // The fill object wins over the colour, and the default colour means that the zone keeps what
  // lies beneath it.
  if (m_fond) {
    m_fond->DessineDegrade(contexte, zone);
    return;
  }
  if (bCouleurParDefaut(nCouleurFond)) return;
  IPeintre* peintre = contexte.pclGetPeintre();
  if (!peintre) return;
  const DescBrosse brosse = ox::BrossePrimitive(nCouleurFond);
  const RectPeintre r{zone.left + contexte.nOrigineX, zone.top + contexte.nOrigineY, zone.right - zone.left,
                      zone.bottom - zone.top};
  peintre->Rectangle(&brosse, nullptr, &r);
}

void CImageCadre::DessineZone(CContexteDessin& contexte, IPeintre* peintre, int32_t index, RECT source,
                              RECT destination, uint32_t mode) {
  // A far margin wider than the cell puts the source start before the picture: a cell 20 wide at 0
  // with a margin of 30 starts at -10, moved here to 0.
  source.left = std::max<LONG>(source.left, 0);
  source.top = std::max<LONG>(source.top, 0);
  if (IsRectEmpty(&destination)) return;
  OffsetRect(&destination, nOrigineX, nOrigineY);
  if (!contexte.bRectVisible(&destination)) return;
  const int32_t sw = source.right - source.left, sh = source.bottom - source.top;
  if (!abZones[index] || sw <= 0 || sh <= 0) {
    RemplitZone(contexte, destination);
    return;
  }
  const int32_t dw = destination.right - destination.left, dh = destination.bottom - destination.top;
  // A picture drawn at its size leaves the rest of a larger zone to the fill.
  if (mode == kAtItsSize && (sw < dw || sh < dh)) RemplitZone(contexte, destination);
  const int32_t ox0 = contexte.nOrigineX, oy0 = contexte.nOrigineY;
  const bool horizontal = index == kTopEdge || index == kBottomEdge;
  const bool vertical = index == kLeftEdge || index == kRightEdge;
  if (mode == kRepeated && nDpiReference != ox::kReferenceDpi && (horizontal || vertical)) {
    // The painter would repeat the picture's own pixels; at another resolution the pieces are laid here, each
    // stretched onto its place, so that no seam falls between two pieces.
    paramImage.SetOptions(kStretched);
    const int32_t pas = horizontal ? sw : sh;
    const int32_t debut = horizontal ? destination.left : destination.top;
    const int32_t fin = horizontal ? destination.right : destination.bottom;
    for (int32_t p = debut; p < fin; p += pas) {
      // The last piece is cut in source and destination alike, so its pattern is not squeezed: 100
      // pixels with a step of 30 give 30, 30, 30 and 10. The step is positive because empty
      // sources returned above.
      const int32_t longueur = std::min(pas, fin - p);
      const RectPeintre partie{source.left, source.top, horizontal ? longueur : sw, horizontal ? sh : longueur};
      const RectPeintre cible{horizontal ? p + ox0 : destination.left + ox0,
                              horizontal ? destination.top + oy0 : p + oy0, horizontal ? longueur : dw,
                              horizontal ? dh : longueur};
      peintre->DessinePartieImage(m_image, &partie, &cible, &paramImage);
    }
    return;
  }
  // Smooth stretching replaces the given mode, even a repeat: below 96 DPI, from 97 to 143, and at
  // every resolution for SVG. Other pictures at 96 or from 144 up keep their mode.
  const bool lisse =
      nDpiReference < ox::kReferenceDpi || (nDpiReference > ox::kReferenceDpi && nDpiReference < kSmoothUpTo) || m_svg;
  paramImage.SetOptions(lisse ? kStretchedSmoothly : mode);
  const RectPeintre partie{source.left, source.top, sw, sh};
  const RectPeintre cible{destination.left + ox0, destination.top + oy0, dw, dh};
  peintre->DessinePartieImage(m_image, &partie, &cible, &paramImage);
}

void CImageCadre::Dessine(CContexteDessin& contexte, int32_t largeur, int32_t hauteur, uint32_t couleurFond, int32_t x,
                          int32_t y) {
  nOrigineX = x;
  nOrigineY = y;
  int32_t etat = 0;
  if (nDpiReference == kPrinterDpi) etat = contexte.nRestreintRect(RECT{x, y, x + largeur, y + hauteur}, 0);
  // Without a picture or a painter nothing is drawn, not even the fill of the zones.
  IPeintre* peintre = m_image ? contexte.pclGetPeintre() : nullptr;
  if (peintre) {
    nCouleurFond = couleurFond;
    int32_t celluleX, celluleY, W, H, sL, sR, sT, sB;
    Cellule(nColonne, &celluleX, &celluleY, &W, &H);
    MargesSource(&sL, &sR, &sT, &sB);
    const int32_t dL = nMargeGaucheEchelle, dR = nMargeDroiteEchelle;
    const int32_t dT = nMargeHautEchelle, dB = nMargeBasEchelle;
    // In a frame 50 wide with margins of 30, xr is max(20, 30) = 30: the middle is empty and the
    // far column gets the remaining 20.
    const int32_t xr = std::max(largeur - dR, dL), yb = std::max(hauteur - dB, dT);
    // Columns and rows of the source cell and of the destination: near margin, middle, far margin. The far
    // column and row never start before the near margin; a middle band below the margins' sum stays empty.
    const int32_t sx[4] = {0, sL, W - sR, W}, sy[4] = {0, sT, H - sB, H};
    const int32_t dx[4] = {0, dL, xr, largeur}, dy[4] = {0, dT, yb, hauteur};
    // The scale state doubles as a display mode: kMarginsAsStored is 1 like kAtItsSize,
    // kMarginsScaled is 3 like kStretched. Corners thus keep their size with stored margins and
    // stretch to scaled ones; the enum values and the modes must change together.
    const uint32_t coin = uint32_t(nEtatEchelle);
    const uint32_t bordHorizontal = bRepeteHautBas ? kRepeated : kStretched;
    const uint32_t bordVertical = bRepeteGaucheDroite ? kRepeated : kStretched;
    const uint32_t centre = bRepeteCentre ? kRepeated : kStretched;
    const uint32_t modes[ox::kNineZoneCount] = {coin,         bordHorizontal, coin,           bordVertical, centre,
                                                bordVertical, coin,           bordHorizontal, coin};
    for (int32_t index = 0; index < ox::kNineZoneCount; ++index) {
      const int32_t col = index % 3, row = index / 3;
      const RECT source{celluleX + sx[col], celluleY + sy[row], celluleX + sx[col + 1], celluleY + sy[row + 1]};
      const RECT destination{dx[col], dy[row], dx[col + 1], dy[row + 1]};
      DessineZone(contexte, peintre, index, source, destination, modes[index]);
    }
  }
  contexte.RestaureDC(etat, 0);
  nOrigineX = nOrigineY = 0;
}

void CImageCadre::DessineAvecFond(CContexteDessin& contexte, int32_t x, int32_t y, int32_t largeur, int32_t hauteur,
                                  const CFond* fond) {
  // The fill is borrowed for this call only and must outlive it. The default colour is passed so
  // that a null fill leaves the undrawn zones alone.
  m_fond = fond;
  Dessine(contexte, largeur, hauteur, ox::kCouleurDefaut, x, y);
  m_fond = nullptr;
}
