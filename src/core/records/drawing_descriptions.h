// Records that the drawing code fills before it asks a painter to draw: a colour description, a fill
// description, a figure made of lines, arcs and polygons, and a font description at 96 dots per inch.
#ifndef CORE_RECORDS_DRAWING_DESCRIPTIONS_H_
#define CORE_RECORDS_DRAWING_DESCRIPTIONS_H_

#include <windows.h>

#include <stddef.h>
#include <stdint.h>

#include <ox220obj/error.h>
#include <ox220obj/painter_records.h>

#include "core/containers/growable_array.h"
#include "core/geometry/matrix.h"

// A system rectangle as the painter's {x, y, width, height}.
inline RectPeintre VersPeintre(const RECT& r) { return RectPeintre{r.left, r.top, r.right - r.left, r.bottom - r.top}; }

namespace ox {
// The colour value that the library uses as its default (read when a description is made).
extern uint32_t gnCouleurParDefaut;
inline constexpr int32_t kGenreCouleur = 6;
inline constexpr int32_t kGenreCouleurDefaut = 3;
}  // namespace ox

class CDescCouleur {
 public:
  CDescCouleur();
  explicit CDescCouleur(const uint32_t* couleur);
  CDescCouleur(const CDescCouleur& autre) = default;
  CDescCouleur& operator=(const CDescCouleur& autre) = default;
  virtual ~CDescCouleur() = default;

  uint32_t nTaille = 24;
  int32_t nMot = 0;
  int32_t nGenre = ox::kGenreCouleur;
  uint32_t nCouleur;
  uint8_t nOpacite = 255;
};

struct stPointReel {
  double x, y;
};

class CDescRemplissage {
 public:
  CDescRemplissage();
  CDescRemplissage(const uint32_t* couleur, uint8_t opacite);

  int32_t nMot0 = 0;
  int32_t nMot1;  // left to the drawing code
  int32_t nMots[8] = {};
  int32_t nMotsLibres[3];  // left to the drawing code
  CTableau<stPointReel> tabPoints;
  uint32_t nCouleur;
  uint8_t nOpacite;
  CMatrice mTransformation;
  int32_t nMotFin0 = 0;
  int32_t nMotFin1 = 1;
};

// The text drawing parameters handed to the host's drawing module; it reads the layout by the size in the first
// word. The drawing code changes the fields after construction.
struct CParamDessinTexte {
  CParamDessinTexte(int32_t a, int32_t b);

  uint32_t nTaille;
  int32_t nB;
  int32_t nA;
  int32_t nMots3[5] = {1, 0, 1, 0, 0};
  uint32_t nCouleur;
  int32_t nMot9 = -1;
  int32_t nGroupes[2][3] = {{0, 0, -1}, {0, 0, -1}};
  int32_t nMot16 = -1;
  int32_t nMot17 = 0;
};
static_assert(sizeof(CParamDessinTexte) == sizeof(ParamTextePeintre));
static_assert(offsetof(CParamDessinTexte, nCouleur) == offsetof(ParamTextePeintre, nCouleur));

// The image parameters handed to the host's drawing module, sized in their first word like the text ones. The
// text block, when the drawing code sets one, comes from the C runtime heap and belongs to the record.
struct CParamImageSource {
  CParamImageSource() = default;
  ~CParamImageSource() { LibereTexte(); }
  CParamImageSource(const CParamImageSource&) = delete;
  CParamImageSource& operator=(const CParamImageSource&) = delete;
  void LibereTexte();

  uint32_t nTaille = sizeof(CParamImageSource);
  int32_t nMot1 = -1;
  uint32_t nCouleur = 0xFF00FF;  // magenta
  int32_t nMots3[4] = {};
  int32_t nMot7 = 2;
  int32_t nMot8 = 0;
  uint16_t nMot9 = 255;
  int32_t nMot10 = 0;
  wchar_t* pszTexte = nullptr;
  int32_t nMot12 = 0;
};
#if !defined(_WIN64)
static_assert(sizeof(CParamImageSource) == 52);
#endif

// An outline as operation codes and the reals they take, handed to a painter in one call.
class CDescFigure {
 public:
  enum Operation : int32_t {
    kFerme = 1,     // no value
    kLigne = 2,     // x1, y1, x2, y2
    kArc = 3,       // left, top, width, height, start angle, sweep (degrees)
    kPolygone = 6,  // n, then x and y of each point
  };
  CDescFigure() : tabOperations(20), tabValeurs(40) {}

  void FermeFigure();
  void AjouteLigne(double x1, double y1, double x2, double y2);
  void AjouteArc(double gauche, double haut, double largeur, double hauteur, double debut, double balayage);
  void AjoutePolygone(const stPointReel* points, int32_t n);
  void AjouteRectangle(int32_t x, int32_t y, int32_t largeur, int32_t hauteur);

  CTableau<int32_t> tabOperations;
  CTableau<double> tabValeurs;
  int32_t nMot1 = 1;
  int32_t nMot2 = 0;
};

// A font: face, size in points, angle in degrees, style flags and character set.
class CEnregPolice : public COXUnknown {
 public:
  enum Style : int32_t {
    kStyleInitial = 1,  // set at construction, cleared by DepuisLogFont
    kSouligne = 2,
    kItalique = 4,
    kGras = 8,
    kBarre = 16,
  };
  static constexpr int32_t kTailleNom = 32;

  CEnregPolice();
  virtual ~CEnregPolice() = default;
  void OXTHISCALL Detruit(uint32_t flags) override;
  int32_t OXTHISCALL Release() override;

  void SetNom(const wchar_t* nom);
  // Everything after the base but the record's size.
  void Copie(const CEnregPolice& autre);
  void VersLogFont(LOGFONTW& police) const;
  void DepuisLogFont(const LOGFONTW& police);
  // The same, a font that is not bold getting the medium weight.
  void VersLogFontMoyen(LOGFONTW& police) const;
  // The same as DepuisLogFont, also clearing the word after the angle.
  void DepuisLogFontBis(const LOGFONTW& police);

  wchar_t szNomPolice[kTailleNom];
  int32_t nStylePolice = kStyleInitial;
  int32_t nTaillePoints = 12;
  int32_t nAnglePolice = 0;
  int32_t nMot = -3;
  uint32_t nTailleEnreg = 108;
  int32_t nJeuCaracteresPolice = DEFAULT_CHARSET;
  int32_t nMots[3] = {};
};

#endif  // CORE_RECORDS_DRAWING_DESCRIPTIONS_H_
