// CImageCadre: a picture drawn into a rectangle of any size without distorting its border: four margins cut
// it into nine zones; corners keep their size, edges stretch or repeat along one direction, the centre in both.
// The picture may be a strip of equal cells (states), of which one is drawn.
#ifndef DRAW_FRAMES_NINE_ZONE_IMAGE_H_
#define DRAW_FRAMES_NINE_ZONE_IMAGE_H_

#include <windows.h>

#include <stdint.h>

#include "core/colours/colour.h"
#include "draw/images/image_parameters.h"

class CContexteDessin;
class CFluxMemoire;
class CFond;
class CValeur;
class ICompagnonImage;
class IImageCadre;
class IImagePeintre;
class IPeintre;

namespace ox {
constexpr uint32_t kNineZoneRecordVersion = 701;
constexpr int32_t kNineZoneCount = 9;
constexpr int32_t kNineZoneCentre = 4;  // index of zone 5
constexpr int32_t kReferenceDpi = 96;
enum ScaleState : int32_t { kMarginsAsStored = 1, kMarginsScaled = 3 };
// Invalidation flag of a part that a resize changed.
constexpr uint32_t kInvalidateResized = 0x200;

// What a frame asks of the control that shows it when the control is resized: repaint a rectangle. A role, so
// that frames need not know controls.
class IRepaintTarget {
 public:
  virtual void Invalide(const RECT& rect, uint32_t drapeaux) = 0;

 protected:
  ~IRepaintTarget() = default;
};
}  // namespace ox

class CImageCadre {
 public:
  CImageCadre() { paramImage.SetGenre(1); }
  CImageCadre(const CImageCadre&) = delete;
  CImageCadre& operator=(const CImageCadre&) = delete;
  virtual ~CImageCadre();

  void AjouteReference() { ++m_references; }
  int32_t nLibere();
  // The interface object (made on the first request) with a reference added to the frame.
  IImageCadre* pclGetInterface();
  // The interface object is gone.
  void OublieInterface(IImageCadre* face);

  void SetMarges(int32_t gauche, int32_t haut, int32_t droite, int32_t bas);
  void SetDpi(int32_t dpiX, int32_t dpiY);
  // A strip of `colonnes` by `lignes` cells; counts below 1 count as 1, so that a count of 0 read from a
  // description never divides the picture by zero.
  void SetEtats(int32_t colonnes, int32_t colonne, int32_t lignes, int32_t ligne);
  // Takes the image object with a reference (null releases the present one).
  // Takes the image object and its companion with a reference (null releases the present ones); a picture
  // whose format is "SVG" is drawn smoothly at every resolution.
  void SetSource(IImagePeintre* image);
  // The picture made from an image value (null: none).
  void SetImage(const CValeur* valeur);
  IImagePeintre* pclGetSource() const { return m_image; }
  bool bEstSvg() const { return m_svg; }
  void Copie(const CImageCadre& autre);
  void CopieDepuis(const CImageCadre* autre);
  bool bEgal(const CImageCadre* autre) const;
  bool bEstTransparent() const;
  bool bCouvre(int32_t largeurBordure) const;
  // Where a point of the frame at the old size lies once the frame has the new size (margins at 96 DPI), so
  // that what sits on the skin keeps its place on it.
  void TransformePoint(int32_t x, int32_t y, POINT* point, int32_t ancienneLargeur, int32_t ancienneHauteur,
                       int32_t nouvelleLargeur, int32_t nouvelleHauteur) const;

  // Repaints in `cible` what resizing the frame from the old to the new size changes.
  void InvalideRedimension(ox::IRepaintTarget& cible, int32_t ancienneLargeur, int32_t ancienneHauteur,
                           int32_t nouvelleLargeur, int32_t nouvelleHauteur) const;
  // The colour at the middle of the centre zone of the cell at `colonne` (current row), drawn over `couleur`
  // (white for the default or none); 0 without picture. Edit controls take a colour from their skin this way.
  uint32_t nCouleurCentre(int32_t colonne, uint32_t couleur) const;

  void Ecrit(CFluxMemoire& flux) const;
  void Lit(CFluxMemoire& flux);

  // Draws the current cell into (x, y, largeur, hauteur); undrawn zones are filled with the colour.
  void Dessine(CContexteDessin& contexte, int32_t largeur, int32_t hauteur, uint32_t couleurFond, int32_t x, int32_t y);
  // The same, with undrawn zones filled by `fond` (null: left as they are).
  void DessineAvecFond(CContexteDessin& contexte, int32_t x, int32_t y, int32_t largeur, int32_t hauteur,
                       const CFond* fond);

  // Margins at 96 DPI: left, right, top, bottom.
  int32_t nMargeGauche = 30, nMargeDroite = 30, nMargeHaut = 20, nMargeBas = 50;
  int32_t bRepeteHautBas = 1, bRepeteGaucheDroite = 1, bRepeteCentre = 1;
  int32_t abZones[ox::kNineZoneCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  // How the picture is drawn; its layout kind is 1 (drawn as it is) unless the frame is given another.
  CParamImage paramImage;
  uint32_t nCouleurFond = ox::kCouleurNonFixee;
  int32_t nMargeGaucheEchelle = 30, nMargeDroiteEchelle = 30, nMargeHautEchelle = 20, nMargeBasEchelle = 50;
  int32_t nEtatEchelle = ox::kMarginsAsStored;
  int32_t nDpiReference = ox::kReferenceDpi;
  int32_t nColonnes = 1, nColonne = 0, nLignes = 1, nLigne = 0;
  int32_t nOrigineX = 0, nOrigineY = 0;
  RECT rectSousImage{0, 0, 0, 0};

 private:
  // The cell's left, right, top and bottom margins in the picture's own pixels.
  void MargesSource(int32_t* gauche, int32_t* droite, int32_t* haut, int32_t* bas) const;
  // The current cell at `colonne` of the picture: origin and size.
  void Cellule(int32_t colonne, int32_t* x, int32_t* y, int32_t* largeur, int32_t* hauteur) const;
  // Draws one zone (0 to 8) of the cell into its place in the frame with a display mode; a zone that is not
  // drawn, or has no picture, is filled.
  void DessineZone(CContexteDessin& contexte, IPeintre* peintre, int32_t index, RECT source, RECT destination,
                   uint32_t mode);
  // Fills a zone (frame coordinates) with the fill object, else with the drawing's colour.
  void RemplitZone(CContexteDessin& contexte, const RECT& zone);

  IImagePeintre* m_image = nullptr;
  ICompagnonImage* m_compagnon = nullptr;
  bool m_svg = false;
  // Fills the undrawn zones during one drawing only.
  const CFond* m_fond = nullptr;
  int32_t m_references = 1;
  IImageCadre* m_interface = nullptr;
};

#endif  // DRAW_FRAMES_NINE_ZONE_IMAGE_H_
