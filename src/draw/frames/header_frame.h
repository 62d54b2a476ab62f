// The frame of a table's column headers: a frame with caption that also draws the sort arrow of a sorted column,
// the mark of a column that can be sorted, the search or filter glyph and the column-chooser button, laid out
// around the caption, upright or slanted, plain, marked up or grouped over several columns.
#ifndef DRAW_FRAMES_HEADER_FRAME_H_
#define DRAW_FRAMES_HEADER_FRAME_H_

#include <stdint.h>

#include "core/colours/colour.h"
#include "core/strings/wide_string.h"
#include "draw/frames/frame_caption.h"
#include "draw/images/image_parameters.h"

class CChamp;
class CContexteDessin;
class CFluxMemoire;
class IImagePeintre;

namespace ox {
// The glyph slots of the header frame.
enum HeaderGlyph : int32_t {
  kGlypheTri = 0,
  kGlypheTriable = 1,
  kGlypheRecherche = 2,
  kGlypheColonnes = 3,
  kGlypheFiltre = 4,
  kNombreGlyphes = 5,
};
// Placement codes of the glyphs, horizontal and vertical.
enum GlyphPlacement : int32_t { kPlacementDebut = 0, kPlacementCentre = 1, kPlacementFin = 2 };
// The search state of a header: 0 none, 1 to 3 the search glyph's drawings, 17 to 19 the filter glyph's.
constexpr int32_t kRechercheAucune = 0;
constexpr int32_t kRechercheDerniere = 3;
constexpr int32_t kFiltrePremier = 17;
constexpr int32_t kFiltreDernier = 19;
constexpr uint32_t kVersionPlacementGlyphes = 14022;
constexpr int32_t kAvertissementThemeEntete = 10730;
// Bitmap resources of the built-in glyphs.
constexpr int32_t kBitmapTri = 6820;
constexpr int32_t kBitmapTriable = 6821;
constexpr int32_t kBitmapRecherche = 6823;
constexpr int32_t kBitmapRechercheGrande = 8854;
constexpr int32_t kBitmapColonnes = 6829;
constexpr int32_t kBitmapFiltre = 6824;
// The theme sheet: 33 wide, 42 high, or 53 with the filter glyph.
constexpr int32_t kLargeurTheme = 33;
constexpr int32_t kHauteurTheme = 42;
constexpr int32_t kHauteurThemeEtendu = 53;
constexpr int32_t kCelluleRecherche = 11;
}  // namespace ox

namespace ox {
// What the header frame needs of the column whose header it draws and of that column's table.
class ColonneEntete {
 public:
  // Whether the column belongs to a table: a header of no table is not drawn.
  virtual bool bATable() const = 0;
  // The table's header angle in degrees (0 for upright headers), and whether the table refuses slanting.
  virtual int32_t nAngleEntete() const = 0;
  virtual bool bRefuseOblique() const = 0;
  // The column's header text colour, ox::kCouleurDefaut2 when it has none of its own.
  virtual uint32_t nCouleurTexteEntete() const = 0;
  // The column's caption spans several columns, one sub-caption per column.
  virtual bool bGroupee() const = 0;
  // The table's control scales its pictures to its resolution.
  virtual bool bDessinDpi() const = 0;
  // A length at the table's resolution brought back to 96 DPI, and a length at 96 DPI at the table's resolution.
  virtual int32_t nDpiVers96(int32_t length) const = 0;
  virtual int32_t nDpiDepuis96(int32_t length) const { return length; }
  // The width of the table's control.
  virtual int32_t nLargeurControle() const = 0;
  // The left and right of the column shown `offset` display positions after this one; false when there is none.
  virtual bool bRectColonneDecalee(int32_t offset, RECT* rect) const = 0;
  // The table's control, under whose window a rich-text caption is laid out (null: a hidden window of its own).
  virtual CChamp* pclGetChampTable() const = 0;

 protected:
  ~ColonneEntete() = default;
};

// An object shown left of a header's caption (a check box of the column).
class ObjetEntete {
 public:
  virtual SIZE Taille() const = 0;
  virtual void Dessine(CContexteDessin& context, const RECT& rect) = 0;

 protected:
  ~ObjetEntete() = default;
};
}  // namespace ox

class CCadreImages : public CCadreLibelle {
 public:
  explicit CCadreImages(CSourceDPI* source = nullptr);
  ~CCadreImages() override;

  // The overlay colour: the header background colour while it is neither the default code nor none.
  bool bGetCouleurFond(uint32_t* couleur) const override;

  // The frame with caption, the theme name, the placements and their lock; the glyphs are loaded again.
  void Copie(const CCadreImages& source);
  // The same, the theme name converted by the control's window (`convertit`, may be null); placements stay.
  void CopieStyle(const CCadreImages& source, void (*convertit)(const CChaine& source, CChaine& target));
  void LibereImages();
  void SetPlacementVertical(int32_t triVertical, int32_t rechercheVertical);
  bool bThemeDefini() const { return !sTheme.bVide() && pclProprietaire; }

  void EcritPlacement(CFluxMemoire& stream) const;
  void LitPlacement(CFluxMemoire& stream);

  // Loads the glyph of the slot when it is empty; answers its picture, or null.
  IImagePeintre* pclChargeGlyphe(int32_t slot);

  void DessineEntete(CContexteDessin& ctx, const wchar_t* caption, ox::ObjetEntete* inlineObject, bool sorted,
                     bool descending, bool disabled, bool sortable, int32_t searchState, bool firstHeader,
                     const ox::ColonneEntete* column);
  void DessineBoutonColonnes(CContexteDessin& ctx, bool disabled, const ox::ColonneEntete* column);
  // Where the search or filter glyph goes in the header's rectangle.
  void RectGlypheRecherche(const RECT& rect, RECT* result, const ox::ColonneEntete* column);
  // The search glyph's cell at 96 dpi.
  int32_t nLargeurGlyphe();
  int32_t nHauteurGlyphe();
  // The outline of a slanted header (four points) on the rectangle.
  void PolygoneOblique(const ox::ColonneEntete* column, POINT* points, const RECT& rect, bool firstHeader) const;
  void MesureLibelleOblique(CContexteDessin& ctx, SIZE* size, const wchar_t* caption, const ox::ColonneEntete* column);
  // The slant angle of the column's headers, and whether they are slanted.
  static double dAngleOblique(const ox::ColonneEntete* column);
  static bool bOblique(const ox::ColonneEntete* column);

  // Raised when the glyph placements are changed through the table style's interface object.
  int32_t nDrapeau = 1;
  CChaine sTheme;
  IImagePeintre* glyphes[ox::kNombreGlyphes] = {};
  CParamImage parametres[ox::kNombreGlyphes];
  // Search vertical, sortable vertical, sort vertical, search horizontal, sortable horizontal, sort horizontal.
  int32_t placements[6] = {ox::kPlacementFin, ox::kPlacementDebut, ox::kPlacementDebut,
                           ox::kPlacementFin, ox::kPlacementDebut, ox::kPlacementDebut};
  int32_t nVerrouPlacement = 0;
  int32_t bThemeCharge = 0;
  int32_t bThemeEtendu = 0;
  uint32_t nCouleurFondEntete = ox::kCouleurDefaut;
  // The column's rank among the keys of a sort on several columns, shown beside its sort arrow; 0 shows none. The
  // table's title painting sets it for the title that it draws.
  int32_t nRangTri = 0;
  // The room that the sort rank takes beside the arrow (a gap either side), {0, 0} without a rank.
  SIZE TailleRangTri(CContexteDessin& ctx);

 private:
  double dDensiteGlypheRecherche(IImagePeintre* search) const;
  struct Reserves;
  // The frame's inner rectangle, the caption's room included.
  RECT RectInterieurCadre(const RECT& rect) const;
  bool bThemeUtilisable() const { return bThemeDefini() && bThemeCharge; }
  // A length at 96 DPI at the header's resolution: its owner's, else that of the column's table.
  int32_t nDpiEntete(int32_t length, const ox::ColonneEntete* column) const;
  SIZE TailleGlyphe(int32_t slot, const ox::ColonneEntete* column);
  void CalculeRectLibelle(CContexteDessin& ctx, const wchar_t* caption, const Reserves& glyphs,
                          ox::ObjetEntete* inlineObject, const ox::ColonneEntete* column);
  // Places a rich caption in the caption rectangle by the caption style's alignment; answers whether it starts
  // left of that rectangle.
  bool bAligneLibelleRiche(CContexteDessin& ctx, const wchar_t* caption);
  void DessineObjetEntete(CContexteDessin& ctx, ox::ObjetEntete& object, const RECT& inner);
  void PlaceGlyphes(const RECT& inner, const Reserves& glyphs, bool slanted, double angle,
                    const ox::ColonneEntete* column, RECT boxes[3]);
  // The caption's first line as last laid out, from top to bottom: the sort arrow and the sortable mark stand
  // beside it.
  int32_t m_nHautLigne = 0;
  int32_t m_nBasLigne = 0;
  // The caption as last laid out stands on the bottom of the title's room (see `CalculeRectLibelle`).
  bool m_bLibelleEnBas = false;
  int32_t m_nHauteurLibelle = 0;
  void DessineGlyphe(CContexteDessin& ctx, int32_t slot, int32_t drawing, const RECT& box,
                     const ox::ColonneEntete* column);
  // The sort rank drawn beside the arrow.
  void DessineRangTri(CContexteDessin& ctx, const RECT& arrow, bool disabled);
  void DessineLibelleGroupe(CContexteDessin& ctx, const wchar_t* caption, const ox::ColonneEntete* column);
  void DessineBordsObliques(CContexteDessin& ctx, const RECT& outer, int32_t slant, bool firstHeader);
  RECT RectTexteOblique(CContexteDessin& ctx, const wchar_t* caption, const RECT& outer, const RECT& inner,
                        int32_t xTop, double angle, const ox::ColonneEntete* column);
  IImagePeintre* pclChargeTheme();
  IImagePeintre* pclChargeBitmap(int32_t resource, double scale = 0);
};

#endif  // DRAW_FRAMES_HEADER_FRAME_H_
