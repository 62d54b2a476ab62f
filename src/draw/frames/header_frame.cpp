/*
 * Lays out and draws the title cell of a table column: caption, optional inline object, and the
 * sort, sortable, search or filter glyphs, upright or slanted. DessineEntete leads: it loads the
 * pictures it needs through pclChargeGlyphe, lets CalculeRectLibelle reserve room for them, draws
 * the caption and then puts the glyphs where PlaceGlyphes says. The order counts, because the
 * layout measures pictures already in their slots, and PlaceGlyphes reads the line position that
 * the layout stored. Pictures come from a theme sheet cut into cells or from bitmaps of the
 * library, and stay cached until LibereImages. The caption style is shared by all these steps, so
 * colour, font angle and rich-text mode are put back after use.
 */
#include "draw/frames/header_frame.h"

#include <math.h>
#include <wchar.h>

#include <algorithm>
#include <numbers>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "core/graphics/blending.h"
#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"
#include "draw/canvas/drawing_primitives.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "draw/fonts/dpi_source.h"
#include "draw/markup/markup_drawing.h"
#include "draw/services/device_context.h"
#include "draw/services/library_module.h"
#include "draw/styles/versioned_record.h"
#include "draw/text/text_style.h"

namespace {
// Indexes of `CCadreImages::placements`.
enum PlacementIndex : int32_t { kRechercheV = 0, kTriableV = 1, kTriV = 2, kRechercheH = 3, kTriableH = 4, kTriH = 5 };
// Drawings across of each glyph picture.
constexpr int32_t kDessinsGlyphes[ox::kNombreGlyphes] = {2, 1, 3, 1, 3};
constexpr double kAngleSansTable = 45.0;
constexpr double kAngleMaximal = 80.0;
constexpr int32_t kAngleMinimalTable = 10;
constexpr double kAngleDroit = 90.0;
constexpr int32_t kEcartObjet = 2;
constexpr int32_t kMargeBasGroupe = 2;
constexpr uint32_t kModeThemeDpi = 0x200006;
constexpr uint32_t kModeBoutonDpi = 0x200003;
// An inactive button's picture is washed with the frame's background at this opacity.
constexpr uint8_t kOpaciteInactif = 160;
constexpr int32_t kModeBouton = 2;
// Red and blue are equal, so the value reads the same in either byte order.
constexpr uint32_t kCleMagenta = 0xFF00FF;
constexpr int32_t kEchelleRechercheGrande = 300;
constexpr int32_t kCentPourcent = 100;
constexpr double kArrondiGlyphe = 0.5;
constexpr int32_t kMesureUneLigne = 2;
// The caption style's mode for rich-text captions.
constexpr int32_t kModeRiche = 1;
constexpr wchar_t kSeparateurGroupe = L'\t';

// Theme sheet cells {left, top, right, bottom}.
constexpr RECT kCelluleTriable{0, 0, 9, 8};
// The rows of the sheet follow one another: sortable mark from 0, arrows from 8, magnifiers from
// 17, columns glyph from 28, funnels from 42.
constexpr RECT kCelluleColonnes{0, 28, 11, 42};
// Drawing 1 is the left arrow, used for a descending sort; other values give the right one.
RECT CelluleTri(int32_t drawing) { return drawing == 1 ? RECT{0, 8, 11, 16} : RECT{11, 8, 22, 16}; }
RECT CelluleRecherche(int32_t state, bool filter) {
  // States count from 1 and sit side by side, 11 pixels each: magnifier state 2 is {11,17,22,28},
  // funnel state 1 is {0,42,11,53}.
  const int32_t top = filter ? 42 : 17;
  return RECT{(state - 1) * 11, top, state * 11, top + 11};
}

constexpr double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// How far the top edge of a slanted header lies to the right of its bottom edge, rounded to the
// nearest pixel. The angle is measured from the vertical: 45 degrees over a height of 20 gives 20,
// 80 degrees gives 113.
int32_t nDecalageOblique(double angle, int32_t height) { return int32_t(floor(tan(Radians(angle)) * height + 0.5)); }

bool bEtatRecherche(int32_t state) { return state >= 1 && state <= ox::kRechercheDerniere; }
bool bEtatFiltre(int32_t state) { return state >= ox::kFiltrePremier && state <= ox::kFiltreDernier; }

SIZE TailleImage(IImagePeintre* image) { return image ? SIZE{image->nGetLargeur(), image->nGetHauteur()} : SIZE{0, 0}; }

// A RECT holds edges and the painter wants a size: {10,20,40,35} becomes 10, 20, 30, 15.
RectPeintre VersPeintre(const RECT& r) { return RectPeintre{r.left, r.top, r.right - r.left, r.bottom - r.top}; }

// A caption that starts with a background item of marked-up text: the escape character, "A(", the fill, ")".
bool bCommenceParFond(const wchar_t* caption) {
  return caption && wcslen(caption) >= 4 && caption[0] == ox::kCaractereBalise && caption[1] == L'A' &&
         caption[2] == L'(';
}
}  // namespace

// Which glyphs one header draws.
struct CCadreImages::Reserves {
  bool triable = false;
  bool recherche = false;  // the search or the filter glyph
  // Selects the funnel instead of the magnifier, no more: a disabled header may have this set with
  // recherche false, and then neither is drawn.
  bool filtre = false;
  bool tri = false;
};

CCadreImages::CCadreImages(CSourceDPI* source) : CCadreLibelle(source) {
  nNombreImages = ox::kNombreGlyphes;
  // The pictures hold their drawings in a row; the count lets a single one be picked later with
  // SetDessinCourant.
  for (int32_t slot = 0; slot < ox::kNombreGlyphes; ++slot) parametres[slot].SetNombreDessins(kDessinsGlyphes[slot], 1);
}

CCadreImages::~CCadreImages() { LibereImages(); }

// The default colour and "no colour" both mean that there is no overlay. The pointer may be null
// when only the answer is wanted.
bool CCadreImages::bGetCouleurFond(uint32_t* couleur) const {
  if (nCouleurFondEntete == ox::kCouleurDefaut || nCouleurFondEntete == ox::kSansCouleur) return false;
  if (couleur) *couleur = nCouleurFondEntete;
  return true;
}

void CCadreImages::LibereImages() {
  // The loop variable is a reference to the slot, so the null really lands in the array and the
  // next request loads again. Two slots may hold the same picture, each with a reference of its
  // own.
  for (IImagePeintre*& image : glyphes) {
    if (image) image->nLibere();
    image = nullptr;
  }
}

void CCadreImages::Copie(const CCadreImages& source) {
  CCadreLibelle::Copie(source);
  // The cached pictures belong to the former theme; they are dropped here and loaded again under
  // the new name when next needed.
  LibereImages();
  sTheme.Affecte(source.sTheme.psz());
  std::copy(std::begin(source.placements), std::end(source.placements), placements);
  nVerrouPlacement = source.nVerrouPlacement;
}

// Like Copie, but the glyph placements and their lock stay as they are, and a converter may write
// the theme name in another form.
void CCadreImages::CopieStyle(const CCadreImages& source, void (*convertit)(const CChaine& source, CChaine& target)) {
  CCadreLibelle::Copie(source);
  LibereImages();
  if (convertit)
    convertit(source.sTheme, sTheme);
  else
    sTheme.Affecte(source.sTheme.psz());
}

void CCadreImages::SetPlacementVertical(int32_t triVertical, int32_t rechercheVertical) {
  if (nVerrouPlacement) return;
  placements[kTriV] = triVertical;
  // The sortable mark follows the sort arrow: DessineEntete shows one or the other, so they can
  // share a place.
  placements[kTriableV] = triVertical;
  placements[kRechercheV] = rechercheVertical;
}

void CCadreImages::EcritPlacement(CFluxMemoire& stream) const {
  stream.EcritEntier(ox::kVersionPlacementGlyphes);
  ox::BlocEcrit block(stream);
  // The six placements go out in the order of PlacementIndex, followed by the lock; LitPlacement
  // reads them back by position, so this order must not change.
  for (int32_t placement : placements) ox::EcritSigne(stream, placement);
  ox::EcritSigne(stream, nVerrouPlacement);
}

void CCadreImages::LitPlacement(CFluxMemoire& stream) {
  ox::nLitMot(stream);  // any version: later ones only append fields
  ox::BlocLu block(stream);
  block.Ouvre();
  // Values are read into locals and stored at the end, so the frame's placements change only once
  // the whole block has been read.
  int32_t read[6];
  for (int32_t& placement : read) placement = ox::nLitMotSigne(stream);
  const int32_t lock = ox::nLitMotSigne(stream);
  if (block.nTaille() != 0) block.Ferme();
  std::copy(std::begin(read), std::end(read), placements);
  nVerrouPlacement = lock;
}

// ---- Glyph pictures

IImagePeintre* CCadreImages::pclChargeTheme() {
  // Loads the theme sheet and accepts it by its size alone: the width must match and the height
  // must be one of two, the taller one marking the extended sheet. Another size raises a warning
  // and counts as no sheet; a sheet that could not be loaded gives null without a warning here.
  CParamImage display;
  IImagePeintre* sheet = pclProprietaire->pclChargeImage(sTheme.psz(), display);
  if (!sheet) return nullptr;
  const SIZE size = TailleImage(sheet);
  if (size.cx == ox::kLargeurTheme && (size.cy == ox::kHauteurTheme || size.cy == ox::kHauteurThemeEtendu)) {
    bThemeEtendu = size.cy == ox::kHauteurThemeEtendu;
    return sheet;
  }
  pclProprietaire->Avertit(ox::kAvertissementThemeEntete, sTheme.psz());
  sheet->nLibere();
  return nullptr;
}

IImagePeintre* CCadreImages::pclChargeBitmap(int32_t resource, double scale) {
  IImagePeintre* image = pclCreeImagePeintre();
  if (!image) return nullptr;
  if (!image->bChargeRessource(nullptr, hInstanceBibliotheque(), OXMOT(resource), OXMOT(ox::kImageResourceBitmap), 0)) {
    image->nLibere();
    return nullptr;
  }
  // A scale of 0 or less leaves the picture's own scale as it is.
  if (scale > 0) image->SetEchelle(scale);
  return image;
}

// Returns the picture of a slot and loads it on the first call. The slot keeps the reference, so
// callers must not release the result. A failed load leaves the slot null, and the next call tries
// again.
IImagePeintre* CCadreImages::pclChargeGlyphe(int32_t slot) {
  if (slot < 0 || slot >= ox::kNombreGlyphes) return nullptr;
  IImagePeintre*& image = glyphes[slot];
  if (image) return image;
  // The funnel is left out here because not every sheet has one; its own case below decides that
  // after looking at the search picture.
  if (slot != ox::kGlypheFiltre && bThemeDefini()) {
    image = pclChargeTheme();
    bThemeCharge = image != nullptr;
    if (image) return image;
  }
  switch (slot) {
    case ox::kGlypheTri:
      image = pclChargeBitmap(ox::kBitmapTri);
      break;
    case ox::kGlypheTriable:
      image = pclChargeBitmap(ox::kBitmapTriable);
      break;
    case ox::kGlypheColonnes:
      bThemeCharge = 0;
      image = pclChargeBitmap(ox::kBitmapColonnes);
      break;
    case ox::kGlypheRecherche:
      // Away from 96 dpi the larger bitmap is tried first: at double resolution its scale is 300 /
      // 200 = 1.5.
      if (nDpiDepuis96(ox::kDpiReference) != ox::kDpiReference)
        image = pclChargeBitmap(ox::kBitmapRechercheGrande,
                                double(kEchelleRechercheGrande) / double(nDpiDepuis96(kCentPourcent)));
      // Reached at 96 dpi, and also when the larger bitmap could not be loaded.
      if (!image) image = pclChargeBitmap(ox::kBitmapRecherche);
      break;
    case ox::kGlypheFiltre: {
      // An extended theme sheet holds the funnel beside the magnifier.
      IImagePeintre* search = pclChargeGlyphe(ox::kGlypheRecherche);
      if (search && bThemeUtilisable() && bThemeEtendu) {
        image = search;
        // The same sheet now sits in two slots, and LibereImages releases each, so it needs a
        // second reference.
        image->nAjouteReference();
      } else {
        image = pclChargeBitmap(ox::kBitmapFiltre);
      }
      break;
    }
    default:
      break;
  }
  return image;
}

// How many of the search picture's pixels make one pixel at 96 dpi. A picture given a scale factor was made
// larger for this DPI: the factor brings it to the device's size, which is still the DPI's multiple of the 96-dpi
// cell, so the DPI comes off too (the layout scales the cell back to the DPI once).
double CCadreImages::dDensiteGlypheRecherche(IImagePeintre* search) const {
  const double scale = search->dGetEchelle() > 0 ? search->dGetEchelle() : 1.0;
  if (scale == 1.0) return 1.0;
  // With the larger bitmap at double resolution, 1.5 * 200 / 100 gives 3 picture pixels for one
  // pixel at 96 dpi.
  return scale * double(nDpiDepuis96(kCentPourcent)) / double(kCentPourcent);
}

int32_t CCadreImages::nLargeurGlyphe() {
  IImagePeintre* search = pclChargeGlyphe(ox::kGlypheRecherche);
  if (!search) return ox::kCelluleRecherche;
  const double cell = double(TailleImage(search).cx) / kDessinsGlyphes[ox::kGlypheRecherche];
  return int32_t(cell / dDensiteGlypheRecherche(search) + kArrondiGlyphe);
}

int32_t CCadreImages::nHauteurGlyphe() {
  IImagePeintre* search = pclChargeGlyphe(ox::kGlypheRecherche);
  if (!search) return ox::kCelluleRecherche;
  return int32_t(double(TailleImage(search).cy) / dDensiteGlypheRecherche(search) + kArrondiGlyphe);
}

// The frame's own owner decides the resolution, and the column steps in when there is none; with
// neither, the length comes back unscaled.
int32_t CCadreImages::nDpiEntete(int32_t length, const ox::ColonneEntete* column) const {
  return pclProprietaire || !column ? nDpiDepuis96(length) : column->nDpiDepuis96(length);
}

// The size a glyph takes in the caption's layout; a missing picture takes none.
SIZE CCadreImages::TailleGlyphe(int32_t slot, const ox::ColonneEntete* column) {
  // Nothing is loaded here, so the slot must have been filled before. A funnel with an empty slot
  // takes the search picture's place in the measure.
  const int32_t pictureSlot = slot == ox::kGlypheFiltre ? ox::kGlypheRecherche : slot;
  IImagePeintre* image = glyphes[slot] ? glyphes[slot] : glyphes[pictureSlot];
  if (!image) return SIZE{0, 0};
  if (bThemeUtilisable()) {
    if (slot == ox::kGlypheTriable) return SIZE{9, 8};
    if (slot == ox::kGlypheTri) return SIZE{11, 9};
    return SIZE{ox::kCelluleRecherche, ox::kCelluleRecherche};
  }
  const SIZE picture = TailleImage(image);
  SIZE size = picture;
  // Only one arrow of the row is drawn, so only one arrow's width is reserved.
  if (slot == ox::kGlypheTri) size.cx = picture.cx / kDessinsGlyphes[ox::kGlypheTri];
  if (slot == ox::kGlypheRecherche || slot == ox::kGlypheFiltre) size = SIZE{nLargeurGlyphe(), nHauteurGlyphe()};
  return SIZE{nDpiEntete(size.cx, column), nDpiEntete(size.cy, column)};
}

// ---- Layout

RECT CCadreImages::RectInterieurCadre(const RECT& rect) const {
  RECT inner;
  CCadre::GetRectInterieur(rect, &inner);  // NOLINT(bugprone-parent-virtual-call): the glyphs share the caption's room
  return inner;
}

// Turns the column's text angle into the slant of its edges from the vertical: 30 gives 60. Angles
// under 10 are held at 80, because the tangent behind the shift grows without limit towards 90.
double CCadreImages::dAngleOblique(const ox::ColonneEntete* column) {
  if (!column || !column->bATable()) return kAngleSansTable;
  const int32_t angle = column->nAngleEntete();
  return angle < kAngleMinimalTable ? kAngleMaximal : kAngleDroit - angle;
}

bool CCadreImages::bOblique(const ox::ColonneEntete* column) {
  // An angle of 0 stands for an ordinary upright header.
  return column && column->bATable() && column->nAngleEntete() != 0 && !column->bRefuseOblique();
}

void CCadreImages::PolygoneOblique(const ox::ColonneEntete* column, POINT* points, const RECT& r,
                                   bool firstHeader) const {
  // At 45 degrees, {0,0,50,20} gives the corners (0,20), (20,0), (70,0) and (50,20), starting at
  // the bottom left. The first header keeps an upright left side, so its second corner is (0,0).
  const int32_t d = nDecalageOblique(dAngleOblique(column), r.bottom - r.top);
  points[0] = POINT{r.left, r.bottom};
  points[1] = firstHeader ? POINT{r.left, r.top} : POINT{r.left + d, r.top};
  points[2] = POINT{r.right + d, r.top};
  points[3] = POINT{r.right, r.bottom};
}

void CCadreImages::MesureLibelleOblique(CContexteDessin& ctx, SIZE* size, const wchar_t* caption,
                                        const ox::ColonneEntete* column) {
  *size = SIZE{0, 0};
  if (!column || !column->bATable()) return;
  // The font is turned just for this measurement and set straight again below, since other methods
  // measure with the same style.
  styleLibelle.police().SetAngle(int32_t(kAngleDroit - dAngleOblique(column)));
  styleLibelle.MesureDC(&ctx, caption ? caption : L"", kMesureUneLigne, 0, size);
  styleLibelle.police().SetAngle(0);
}

// Leaves its results in shared state: the caption rectangle in styleLibelle, the extent of the
// first line in m_nHautLigne and m_nBasLigne, and m_bLibelleEnBas with its height. PlaceGlyphes
// and DessineEntete read them, so this must run before both, and after the glyph pictures have
// been loaded.
void CCadreImages::CalculeRectLibelle(CContexteDessin& ctx, const wchar_t* caption, const Reserves& glyphs,
                                      ox::ObjetEntete* inlineObject, const ox::ColonneEntete* column) {
  int32_t left = 0, right = 0;
  // Adds up the room beside the caption; a glyph that is not placed at the end counts on the left.
  auto reserve = [&](bool drawn, int32_t slot, int32_t horizontal) {
    if (!drawn) return;
    (placements[horizontal] == ox::kPlacementFin ? right : left) += TailleGlyphe(slot, column).cx;
  };
  reserve(glyphs.triable, ox::kGlypheTriable, kTriableH);
  reserve(glyphs.recherche, glyphs.filtre ? ox::kGlypheFiltre : ox::kGlypheRecherche, kRechercheH);
  reserve(glyphs.tri, ox::kGlypheTri, kTriH);
  // The sort rank needs room as well, except in a slanted header, which does not draw it.
  if (glyphs.tri && !bOblique(column)) (placements[kTriH] == ox::kPlacementFin ? right : left) += TailleRangTri(ctx).cx;

  const wchar_t* text = caption ? caption : L"";
  int32_t width = 0, height = 0;
  // Marked-up text is measured by the class that draws it, so that both agree on its size.
  if (wcschr(text, ox::kCaractereBalise)) {
    CDessinTexteBalise drawer(&styleLibelle, text);
    drawer.Mesure(ctx.hDC, &width, &height);
  } else {
    SIZE size{};
    styleLibelle.MesureDC(&ctx, text, kMesureUneLigne, 0, &size);
    width = size.cx, height = size.cy;
  }
  // The caption's line is as tall as the font it is drawn in: a zoom of the window or of the table gives the
  // title a taller font after its line height was taken.
  const int32_t lineHeight = nHauteurTexte();
  if (lineHeight > 0) nHauteurLigne = lineHeight;
  Mesure(ctx, text);
  CalculeDisposition();
  // A reference: every change to r below moves the caption itself.
  RECT& r = styleLibelle.rect();
  RECT inner;
  inner = RectInterieurCadre(rectExterieur);

  // Positive when caption and glyphs do not fit side by side.
  const int32_t overflow = width + left + right - (inner.right - inner.left);
  if (styleLibelle.nAlignementEffectif() == ox::kCentre) {
    // A centred caption that is too wide gives up its left reserve first: with an overflow of 5, a
    // reserve of 15 shrinks to 10. It may then run under the glyph instead of losing more of its
    // text.
    if (overflow > 0) left = std::max(0, left - overflow);
    r.left = inner.left + left + margesLibelle.left;
    r.right = inner.right - right - margesLibelle.right;
  } else if (overflow > 0) {
    r.left = inner.left + left;
    r.right = inner.right - right;
  } else if (styleLibelle.nAlignementEffectif() == ox::kDroite) {
    r.right = inner.right - right;
  } else {
    r.left = inner.left + left;
  }

  int32_t top = 0, bottom = 0;
  auto reserveHeight = [&](bool drawn, int32_t slot, int32_t horizontal, int32_t vertical) {
    // Only a glyph centred across the header stands above or below the caption and costs height.
    // Glyphs sharing a side take the tallest one's height, not the sum.
    if (!drawn || placements[horizontal] != ox::kPlacementCentre) return;
    int32_t& side = placements[vertical] == ox::kPlacementFin ? bottom : top;
    side = std::max(side, int32_t(TailleGlyphe(slot, column).cy));
  };
  reserveHeight(glyphs.triable, ox::kGlypheTriable, kTriableH, kTriableV);
  reserveHeight(glyphs.recherche, glyphs.filtre ? ox::kGlypheFiltre : ox::kGlypheRecherche, kRechercheH, kRechercheV);
  reserveHeight(glyphs.tri, ox::kGlypheTri, kTriH, kTriV);
  // A caption rectangle that is smaller than the free height is left where it is, even with glyphs
  // above or below.
  if (r.bottom - r.top >= (inner.bottom - inner.top) - top - bottom) {
    r.top = std::max(r.top, inner.top + top);
    r.bottom = std::min(r.bottom, inner.bottom - bottom);
  }
  RECT block;
  AligneRect(r, styleLibelle.nAlignementEffectif(), styleLibelle.nGetAlignementV(), width, height, &block);
  // Keeps the top and bottom of the caption's first line, cut to the interior, for marks that must
  // stand level with it.
  m_nHautLigne = std::max(block.top, inner.top);
  m_nBasLigne = std::min(lineHeight > 0 ? std::min(block.bottom, block.top + lineHeight) : block.bottom, inner.bottom);
  // A centred caption a little taller than the title's room keeps its letters whole: it stands on the room's
  // bottom and gives up only the blank leading above them.
  m_bLibelleEnBas = false;
  const int32_t room = r.bottom - r.top;
  if (height > room && styleLibelle.nGetAlignementV() == ox::kMilieu) {
    CContexteMesureEcran screen;
    const ox::ScopedSelect font(screen.hDC, styleLibelle.police().hGetFont());
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.hDC, &metrics);
    // A caption of 20 in a room of 17 lacks 3 pixels; with a leading of 4 above the letters those
    // are blank and can be cut, with a leading of 2 they are not.
    m_bLibelleEnBas = height - room <= metrics.tmInternalLeading;
    m_nHauteurLibelle = height;
  }
  // Moved last, so the measures above belong to the caption alone. DessineObjetEntete steps back
  // by the same width and gap to find the object's place.
  if (inlineObject) r.left += inlineObject->Taille().cx + kEcartObjet;
}

// Shrinks the caption rectangle to the block the text really takes. The answer is true when that
// block starts left of the former rectangle, meaning that the text is too wide and needs a clip.
bool CCadreImages::bAligneLibelleRiche(CContexteDessin& ctx, const wchar_t* caption) {
  SIZE size{};
  styleLibelle.MesureDC(&ctx, caption, kMesureUneLigne, 0, &size);
  const RECT captionRect = styleLibelle.rect();
  RECT aligned;
  AligneRect(captionRect, styleLibelle.nAlignementEffectif(), styleLibelle.nGetAlignementV(), size.cx, size.cy,
             &aligned);
  styleLibelle.rect() = aligned;
  return aligned.left < captionRect.left;
}

// Left of the caption, centred in the header's height; under a right-to-left layout the object draws itself on
// a left-to-right device context at the mirrored place.
void CCadreImages::DessineObjetEntete(CContexteDessin& ctx, ox::ObjetEntete& object, const RECT& inner) {
  const SIZE size = object.Taille();
  // Takes back the shift that the layout gave the caption, but does not start left of the
  // interior.
  const int32_t left = std::max(inner.left, styleLibelle.rect().left - size.cx - kEcartObjet);
  const int32_t top = inner.top + ((inner.bottom - inner.top) - size.cy) / 2;
  const RECT box{left, top, left + size.cx, top + size.cy};
  const int32_t layout = ctx.hDC ? nGetLayoutDC(ctx.hDC) : ox::kLayoutLeftToRight;
  if (layout == ox::kLayoutLeftToRight) {
    object.Dessine(ctx, box);
    return;
  }
  SetLayoutDC(ctx.hDC, ox::kLayoutLeftToRight);
  RECT mirrored;
  CorrigeRectangleMiroir(box, mirrored, ctx.hDC, ctx.nLargeurMiroir);
  OffsetRect(&mirrored, kEcartObjet, 0);
  object.Dessine(ctx, mirrored);
  // The caller's layout returns after the object, since the glyphs are still to be drawn on the
  // same context.
  SetLayoutDC(ctx.hDC, layout);
}

void CCadreImages::RectGlypheRecherche(const RECT& rect, RECT* result, const ox::ColonneEntete* column) {
  RECT inner;
  inner = RectInterieurCadre(rect);
  // Called for its effect, not its result: the slot and the theme flag must be up to date before
  // the sizes below are taken.
  pclChargeGlyphe(ox::kGlypheRecherche);
  const bool slanted = bOblique(column);
  const int32_t side = nDpiEntete(ox::kCelluleRecherche, column);
  const int32_t width = bThemeUtilisable() ? side : nDpiEntete(nLargeurGlyphe(), column);
  const int32_t height = bThemeUtilisable() ? side : nDpiEntete(nHauteurGlyphe(), column);
  AligneRect(inner, slanted ? ox::kPlacementFin : placements[kRechercheH],
             slanted ? ox::kPlacementFin : placements[kRechercheV], width, height, result);
}

// Boxes of the search (or filter) glyph, the sort arrow and the sortable mark, in that order.
void CCadreImages::PlaceGlyphes(const RECT& inner, const Reserves& glyphs, bool slanted, double angle,
                                const ox::ColonneEntete* column, RECT boxes[3]) {
  const bool theme = bThemeUtilisable();
  // All three boxes are computed even for glyphs that are not shown; DessineEntete uses just those
  // that its flags name.
  RectGlypheRecherche(rectExterieur, &boxes[0], column);
  if (slanted) {
    const RECT search = boxes[0];
    AligneRect(inner, ox::kPlacementFin, ox::kPlacementFin, search.right - search.left, search.bottom - search.top,
               &boxes[0]);
  }
  auto place = [&](int32_t slot, int32_t h, int32_t v, SIZE themeSize, RECT* box) {
    // Theme cells are scaled to the resolution in every case, a picture of its own only when the
    // column asks for it.
    SIZE size =
        theme ? SIZE{nDpiEntete(themeSize.cx, column), nDpiEntete(themeSize.cy, column)} : TailleImage(glyphes[slot]);
    if (!theme && slot == ox::kGlypheTri) size.cx /= kDessinsGlyphes[ox::kGlypheTri];
    // A control that scales its pictures gets them at its resolution.
    if (!theme && column && column->bDessinDpi()) size = SIZE{nDpiEntete(size.cx, column), nDpiEntete(size.cy, column)};
    // In a slanted header the arrow and the mark go to the upper left corner, which the slant has
    // moved to the right by the shift over the interior's height.
    if (slanted) {
      AligneRect(inner, ox::kPlacementDebut, ox::kPlacementDebut, size.cx, size.cy, box);
      const int32_t left = inner.left + nDecalageOblique(angle, inner.bottom - inner.top);
      OffsetRect(box, left - box->left, 0);
      return;
    }
    // Beside the caption, the vertical placement is along the caption's first line rather than the whole
    // header, so that a mark stays level with the text of a tall title.
    RECT band = inner;
    // The line's band is used only if the glyph fits into it; a taller glyph is placed in the
    // whole interior.
    if (placements[h] != ox::kPlacementCentre && m_nBasLigne - m_nHautLigne >= size.cy)
      band.top = m_nHautLigne, band.bottom = m_nBasLigne;
    AligneRect(band, placements[h], placements[v], size.cx, size.cy, box);
  };
  place(ox::kGlypheTri, kTriH, kTriV, SIZE{11, 9}, &boxes[1]);
  place(ox::kGlypheTriable, kTriableH, kTriableV, SIZE{9, 9}, &boxes[2]);
  if (slanted || !glyphs.recherche) return;
  const int32_t searchWidth = boxes[0].right - boxes[0].left;
  // Glyphs that share the search glyph's place step aside towards the caption: to the left when it
  // stands at the end, otherwise to the right. An arrow beside a magnifier 11 wide at the right
  // edge moves 11 to the left.
  const int32_t direction = placements[kRechercheH] == ox::kPlacementFin ? -1 : 1;
  if (placements[kTriH] == placements[kRechercheH] && placements[kTriV] == placements[kRechercheV])
    OffsetRect(&boxes[1], direction * searchWidth, 0);
  if (placements[kTriableH] == placements[kRechercheH] && placements[kTriableV] == placements[kRechercheV])
    OffsetRect(&boxes[2], direction * column->nDpiVers96(searchWidth), 0);
}

// ---- Drawing

void CCadreImages::DessineGlyphe(CContexteDessin& ctx, int32_t slot, int32_t drawing, const RECT& box,
                                 const ox::ColonneEntete* column) {
  IImagePeintre* image = glyphes[slot];
  IPeintre* painter = ctx.pclGetPeintre();
  if (!image || !painter) return;
  // The box is copied because DecaleRect changes it in place, and the caller still needs the
  // original to put the sort rank beside the arrow.
  RECT destination = box;
  ctx.DecaleRect(destination);
  const RectPeintre target = VersPeintre(destination);
  if (column && column->bDessinDpi()) parametres[slot].SetOptions(kModeThemeDpi);
  // A sheet holds every glyph, so one cell is cut out of it; a picture of its own is a row of
  // drawings, from which one is picked with magenta as the transparent colour.
  if (bThemeUtilisable()) {
    const RECT cell = slot == ox::kGlypheTriable    ? kCelluleTriable
                      : slot == ox::kGlypheTri      ? CelluleTri(drawing)
                      : slot == ox::kGlypheColonnes ? kCelluleColonnes
                                                    : CelluleRecherche(drawing, slot == ox::kGlypheFiltre);
    const RectPeintre source = VersPeintre(cell);
    painter->DessinePartieImage(image, &source, &target, &parametres[slot]);
    return;
  }
  CParamImage& display = parametres[slot];
  display.SetDessinCourant(drawing);
  display.SetCouleurTransparente(kCleMagenta);
  painter->DessineImage(image, &display, &target);
}

SIZE CCadreImages::TailleRangTri(CContexteDessin& ctx) {
  // A rank of 0 or less means none; the empty size also stops DessineRangTri.
  if (nRangTri <= 0) return SIZE{0, 0};
  // Eleven characters and the terminator hold any 32-bit number.
  wchar_t text[12];
  swprintf(text, 12, L"%d", nRangTri);
  SIZE size{};
  styleLibelle.MesureDC(&ctx, text, kMesureUneLigne, 0, &size);
  // Includes a gap of 2 on both sides, which DessineRangTri takes off again to get the digits'
  // width.
  return SIZE{size.cx + 2 * kEcartObjet, size.cy};
}

// Beside the arrow, on the caption's side: after an arrow at the left or the middle, before one at the right.
void CCadreImages::DessineRangTri(CContexteDessin& ctx, const RECT& arrow, bool disabled) {
  const SIZE size = TailleRangTri(ctx);
  if (size.cx <= 0) return;
  wchar_t text[12];
  swprintf(text, 12, L"%d", nRangTri);
  const int32_t width = size.cx - 2 * kEcartObjet;
  // For digits 7 wide and an arrow placed at the end with its left edge at 50, the text starts at
  // 50 - 2 - 7 = 41.
  const int32_t left =
      placements[kTriH] == ox::kPlacementFin ? arrow.left - kEcartObjet - width : arrow.right + kEcartObjet;
  const int32_t top = (arrow.top + arrow.bottom - size.cy) / 2;
  // Drawn with a copy of the style, so that the caption's alignment and rectangle stay as the
  // layout left them.
  CStyleTexte style(nullptr);
  style.Copie(styleLibelle);
  style.SetAlignement(ox::kHaut, ox::kGauche);
  style.SetRect(RECT{left, top, left + width, top + size.cy});
  style.Dessine(&ctx, text, disabled);
}

void CCadreImages::DessineBordsObliques(CContexteDessin& ctx, const RECT& o, int32_t d, bool firstHeader) {
  IPeintre* painter = ctx.pclGetPeintre();
  if (!painter) return;
  const DescStylo pen = ox::StyloPrimitive(nCouleurLigne, 1, 0);
  auto line = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    POINT points[2] = {{x1, y1}, {x2, y2}};
    ctx.DecalePoints(points, 2);
    painter->Ligne(&pen, PointPeintre{points[0].x, points[0].y}, PointPeintre{points[1].x, points[1].y});
  };
  // Each header draws its right edge, which serves as the left edge of the next one; only the
  // first has to draw its own left edge.
  line(o.right + d - 1, o.top, o.right - 1, o.bottom);
  if (firstHeader) line(o.left - 1, o.bottom, o.left + d - 1, o.top);
}

// Finds the bounding box of the turned caption. The text is measured straight, L long and T high,
// and its box after turning is T sin A + L cos A wide and L sin A + T cos A high: 100 by 20 at 30
// degrees gives 96 by 67. The font angle is left at 0, so the caller turns the font afterwards.
RECT CCadreImages::RectTexteOblique(CContexteDessin& ctx, const wchar_t* caption, const RECT& outer, const RECT& inner,
                                    int32_t xTop, double angle, const ox::ColonneEntete* column) {
  styleLibelle.rect() = outer;
  styleLibelle.police().SetAngle(0);
  SIZE measured{};
  styleLibelle.MesureDC(&ctx, caption, kMesureUneLigne, 0, &measured);
  const double L = measured.cx, T = measured.cy;
  RECT p = outer;
  // A last header that leans out past the control's right edge is narrowed by half of what sticks
  // out, which keeps its caption nearer the visible part.
  if (column && xTop > column->nLargeurControle()) p.right -= (xTop - column->nLargeurControle()) / 2;
  const double a = kAngleDroit - angle;
  const int32_t h = styleLibelle.nAlignementEffectif(), v = styleLibelle.nGetAlignementV();
  // Text standing fully upright needs no trigonometry: the box is the measured one with width and
  // height exchanged. The exact comparison holds because the angles come from whole degrees.
  if (a == kAngleDroit) {
    RECT box;
    AligneRect(inner, h, v, int32_t(T), int32_t(L), &box);
    return box;
  }
  const double A = Radians(a), B = Radians(angle);
  int32_t x = inner.left + int32_t(tan(B) * T * cos(A));
  int32_t y = inner.bottom - int32_t(T * cos(A));
  // Free length along the writing direction, at least 0, so an overlong caption begins at the
  // bottom instead of being pushed out below.
  const double F = std::max(0.0, (inner.bottom - inner.top) / cos(B) - cos(B) * tan(B) * T * cos(A) - L);
  // Free room across the text, allowed to fall to -4.
  const double G = std::max(-4.0, (p.right - p.left) - sin(B) * T * cos(A) - T - 1);
  // Horizontal alignment slides the caption along its own slanted line, to the right and upwards
  // together; vertical alignment further down moves it sideways only.
  if (h == ox::kCentre) {
    x += int32_t(F * 0.5 * cos(A));
    y += int32_t(sin(A) * (F * -0.5));
  } else if (h == ox::kDroite) {
    x += int32_t(cos(A) * F);
    y -= int32_t(sin(A) * F);
  }
  if (v == ox::kMilieu) x += int32_t(G * 0.5);
  if (v == ox::kBas) x += int32_t(G);
  return RECT{x, y, x + int32_t(fabs(sin(A) * T) + fabs(L * cos(A))), y + int32_t(fabs(sin(A) * L) + fabs(T * cos(A)))};
}

// Draws the caption of a grouped header. Everything up to the last line break is the common title,
// and the rest holds one title per column, separated by tabs: "Total", a break, then "A", tab, "B"
// puts A and B under Total.
void CCadreImages::DessineLibelleGroupe(CContexteDessin& ctx, const wchar_t* caption, const ox::ColonneEntete* column) {
  const wchar_t* text = caption ? caption : L"";
  const wchar_t* parts = text;
  // Searching from the end lets the common title have several lines. The bound keeps p[-2] inside
  // the text.
  for (const wchar_t* p = text + wcslen(text); p > text + 1; --p) {
    if (p[-2] == L'\r' && p[-1] == L'\n') {
      parts = p;
      break;
    }
  }
  if (parts != text) {
    CChaine title;
    title.AffecteN(text, int32_t(parts - text));
    DessineLibelleBord(ctx, title.psz(), false);
  }
  CStyleTexte style(nullptr);
  style.Copie(styleLibelle);
  // The column titles stand at the bottom, below the common title, and keep its horizontal
  // alignment.
  style.SetAlignement(ox::kBas, uint32_t(styleLibelle.nGetAlignementH()));
  const RECT header = rectExterieur;
  int32_t i = 0;
  for (const wchar_t* start = parts; *start; ++i) {
    const wchar_t* end = wcschr(start, kSeparateurGroupe);
    const int32_t length = end ? int32_t(end - start) : int32_t(wcslen(start));
    RECT column_rect;
    // The titles end with the columns: surplus parts are not drawn. An empty part between two tabs
    // still uses up its column.
    if (!column->bRectColonneDecalee(i, &column_rect)) break;
    CChaine part;
    part.AffecteN(start, length);
    style.SetRect(RECT{column_rect.left, header.top, column_rect.right, header.bottom - kMargeBasGroupe});
    style.Dessine(&ctx, part.psz(), false);
    if (!end) break;
    start = end + 1;
  }
}

// Draws in a fixed order: caption background, frame and caption, inline object, then glyphs on
// top. Whatever it changes in the style or the frame for one header is saved first and put back
// before the end, because the same object draws the next column.
void CCadreImages::DessineEntete(CContexteDessin& ctx, const wchar_t* caption, ox::ObjetEntete* inlineObject,
                                 bool sorted, bool descending, bool disabled, bool sortable, int32_t searchState,
                                 bool firstHeader, const ox::ColonneEntete* column) {
  if (!column || !column->bATable()) return;
  const double angle = dAngleOblique(column);
  const bool slanted = bOblique(column);
  CChaine text;
  text.Affecte(caption ? caption : L"");
  const RECT outer = rectExterieur;
  int32_t slantState = 0, xTop = outer.right;
  if (slanted) {
    // Slanted text is drawn as plain turned text, so the markup is taken out first.
    if (wcschr(text.pszOuVide(), ox::kCaractereBalise)) {
      CChaine plain;
      ExtraitTexteBalise(text.pszOuVide(), plain, nullptr, ox::kExtraitSansSeparateurs);
      text.Affecte(plain.pszOuVide());
    }
    POINT outline[4];
    PolygoneOblique(column, outline, outer, firstHeader);
    POINT viewport{}, window{};
    if (ctx.hDC) {
      GetViewportOrgEx(ctx.hDC, &viewport);
      GetWindowOrgEx(ctx.hDC, &window);
    }
    // A clip region is given in device coordinates, which neither the viewport nor the window
    // origin shifts, so both are worked in by hand.
    for (POINT& point : outline) point.x += viewport.x - window.x, point.y += viewport.y - window.y;
    if (ctx.hDC) slantState = ctx.nRestreintPolygone(outline, 4);
    xTop = outer.right + nDecalageOblique(angle, outer.bottom - outer.top);
    RECT widened = outer;
    // Widened to the right end of the slanted top edge while the caption is laid out and drawn;
    // set back before the glyphs are placed.
    widened.right = xTop;
    SetRectExterieur(widened);
    bCoupeLibelle = 0;
  }

  const uint32_t savedBackground = nCouleurFond;
  const bool background = bCommenceParFond(text.pszOuVide());
  if (background) {
    CDessinTexteBalise drawer(&styleLibelle, text.pszOuVide());
    drawer.Dessine(&ctx, ox::kBaliseDecoupe | ox::kBaliseFondSeul, 0, &rectExterieur);
    // With its own colour the frame would paint over the background that the caption has just
    // drawn; the saved colour returns at the end.
    nCouleurFond = ox::kCouleurDefaut;
  }

  Reserves glyphs;
  // The request loads the picture too, and a glyph without one is switched off here, so no room is
  // reserved for it.
  glyphs.tri = sorted && pclChargeGlyphe(ox::kGlypheTri);
  glyphs.triable = sortable && !sorted && pclChargeGlyphe(ox::kGlypheTriable);
  glyphs.filtre = bEtatFiltre(searchState);
  // A disabled header shows no search or filter glyph, whatever its state.
  glyphs.recherche = !disabled && (bEtatRecherche(searchState) || glyphs.filtre) &&
                     pclChargeGlyphe(glyphs.filtre ? ox::kGlypheFiltre : ox::kGlypheRecherche);
  const uint32_t savedColour = styleLibelle.nGetCouleur();
  if (column->nCouleurTexteEntete() != ox::kCouleurDefaut2) styleLibelle.SetCouleur(column->nCouleurTexteEntete());

  // A rich caption is laid out and drawn by the caption style's rich-text editor, under the table's window.
  const bool rich = bEstTexteRTF(text.pszOuVide());
  const int32_t savedRichMode = styleLibelle.nGetRTF();
  CChamp* const savedRichOwner = styleLibelle.pclGetProprietaireRTF();
  int32_t richClip = 0;
  if (rich) {
    styleLibelle.SetRTF(kModeRiche, column->pclGetChampTable());
    CalculeDisposition();
    // The clip is set only for a text wider than its rectangle and is lifted before the glyphs are
    // drawn.
    if (bAligneLibelleRiche(ctx, text.pszOuVide()) && ctx.hDC) richClip = ctx.nRestreintRect(rectExterieur, 0);
  }
  CalculeRectLibelle(ctx, text.pszOuVide(), glyphs, inlineObject, column);
  // The layout has moved the caption rectangle in the meantime, so the block is aligned once more;
  // the clip has been decided already.
  if (rich) bAligneLibelleRiche(ctx, text.pszOuVide());
  RECT inner;
  inner = RectInterieurCadre(rectExterieur);

  if (slanted) {
    styleLibelle.rect() = RectTexteOblique(ctx, text.pszOuVide(), outer, styleLibelle.rect(), xTop, angle, column);
    // Turned only now, because the rectangle above had to be measured with a straight font.
    styleLibelle.police().SetAngle(int32_t(kAngleDroit - angle));
  }

  if (wcschr(text.pszOuVide(), ox::kCaractereBalise)) {
    const RECT captionRect = styleLibelle.rect();
    // Draws the border with an empty caption; the rectangle is put back afterwards, as the
    // marked-up text needs the one from the layout.
    DessineLibelleBord(ctx, L"", disabled);
    styleLibelle.rect() = captionRect;
    CDessinTexteBalise drawer(&styleLibelle, text.pszOuVide());
    drawer.Dessine(&ctx, ox::kOptionDessinBalise | (background ? ox::kBaliseSaufFond : 0u), 0, &captionRect);
  } else if (slanted) {
    const int32_t kind = nGenre;
    // A slanted header shows its raised frame as a plain line for this call, and the leaning edges
    // are drawn separately.
    if (nGenre == ox::kFrameRaised3D) nGenre = ox::kFrameLine;
    DessineCadreEtLibelle(ctx, text.pszOuVide(), disabled, false);
    nGenre = kind;
    if (angle != kAngleDroit && angle != 0)
      DessineBordsObliques(ctx, outer, nDecalageOblique(angle, outer.bottom - outer.top), firstHeader);
  } else if (column->bGroupee() && wcschr(text.pszOuVide(), kSeparateurGroupe)) {
    DessineLibelleGroupe(ctx, text.pszOuVide(), column);
  } else if (m_bLibelleEnBas && !rich) {
    // The caption's box reaches above the room by its leading, which the room's clip takes away.
    RECT captionRect = styleLibelle.rect();
    DessineLibelleBord(ctx, L"", disabled);
    // The bottom stays and the top rises to the full height: with bottom 30, height 20 and room 17
    // it goes from 13 to 10, and the clip cuts the three blank rows.
    captionRect.top = captionRect.bottom - m_nHauteurLibelle;
    styleLibelle.rect() = captionRect;
    const int32_t clip = ctx.hDC ? ctx.nRestreintRect(inner, 0) : 0;
    DessineTexteLibelle(ctx, text.pszOuVide(), disabled, false);
    if (clip) ctx.RestaureDC(clip, 0);
  } else {
    DessineCadreEtLibelle(ctx, text.pszOuVide(), disabled, false);
  }
  if (slanted) styleLibelle.police().SetAngle(0);
  styleLibelle.SetCouleur(savedColour);
  if (rich) styleLibelle.SetRTF(savedRichMode, savedRichOwner);

  if (inlineObject) DessineObjetEntete(ctx, *inlineObject, inner);
  if (richClip) RestoreDC(ctx.hDC, richClip);
  if (slanted) SetRectExterieur(outer);

  RECT boxes[3];
  PlaceGlyphes(inner, glyphs, slanted, angle, column, boxes);
  // Drawings are numbered from 1.
  if (glyphs.triable) DessineGlyphe(ctx, ox::kGlypheTriable, 1, boxes[2], column);
  if (glyphs.recherche) {
    // Filter states have their own number range; the first one becomes drawing 1.
    const int32_t drawing = glyphs.filtre ? searchState - ox::kFiltrePremier + 1 : searchState;
    DessineGlyphe(ctx, glyphs.filtre ? ox::kGlypheFiltre : ox::kGlypheRecherche, drawing, boxes[0], column);
  }
  if (glyphs.tri) {
    DessineGlyphe(ctx, ox::kGlypheTri, descending ? 1 : 2, boxes[1], column);
    // Left out when slanted, in step with CalculeRectLibelle, which reserves no room for the rank
    // there.
    if (!slanted) DessineRangTri(ctx, boxes[1], disabled);
  }

  if (background) nCouleurFond = savedBackground;
  // The slanted clip stays until now so that the glyphs are kept inside the leaning outline as
  // well.
  if (slantState) RestoreDC(ctx.hDC, slantState);
}

// Draws the frame of the columns button with an empty caption, then its picture; without a picture
// or painter the bare frame remains.
void CCadreImages::DessineBoutonColonnes(CContexteDessin& ctx, bool disabled, const ox::ColonneEntete* column) {
  DessineCadreEtLibelle(ctx, L"", disabled, false);
  IImagePeintre* image = pclChargeGlyphe(ox::kGlypheColonnes);
  IPeintre* painter = ctx.pclGetPeintre();
  if (!image || !painter) return;
  CParamImage& display = parametres[ox::kGlypheColonnes];
  display.SetModeAffichage(kModeBouton);
  const RECT sourceCell =
      bThemeUtilisable() ? kCelluleColonnes : RECT{0, 0, TailleImage(image).cx, TailleImage(image).cy};
  RECT inner;
  inner = RectInterieurCadre(rectExterieur);
  RECT destination = inner;
  // Scaled to the resolution and centred: a cell of 11 by 14 doubled to 22 by 28 starts 9 pixels
  // into an interior 40 wide. Otherwise the whole interior is the target, and the display mode
  // settles how the picture sits in it.
  if (column && column->bDessinDpi()) {
    const int32_t width = nDpiEntete(sourceCell.right - sourceCell.left, column);
    const int32_t height = nDpiEntete(sourceCell.bottom - sourceCell.top, column);
    const int32_t left = inner.left + ((inner.right - inner.left) - width) / 2;
    const int32_t top = inner.top + ((inner.bottom - inner.top) - height) / 2;
    destination = RECT{left, top, left + width, top + height};
    display.SetOptions(kModeBoutonDpi);
  }
  ctx.DecaleRect(destination);
  const RectPeintre target = VersPeintre(destination);
  if (bThemeUtilisable()) {
    const RectPeintre source = VersPeintre(sourceCell);
    painter->DessinePartieImage(image, &source, &target, &display);
  } else {
    display.SetCouleurTransparente(kCleMagenta);
    painter->DessineImage(image, &display, &target);
  }
  if (!disabled) return;
  // The glyph has no inactive drawing of its own: the button's background is laid over it, mostly opaque.
  const bool bFondPropre = nCouleurFond != ox::kCouleurDefaut && nCouleurFond != ox::kSansCouleur;
  DescBrosse voile = ox::BrossePrimitive(bFondPropre ? nCouleurFond : uint32_t(ox::kCouleur3DFace));
  // 160 of 255 covers about 63 percent, so the picture shows through faintly.
  voile.nAlpha = kOpaciteInactif;
  painter->Rectangle(&voile, nullptr, &target);
}
