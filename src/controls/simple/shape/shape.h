// CChampForme: the shape control, control type 20.
#ifndef CONTROLS_SIMPLE_SHAPE_SHAPE_H_
#define CONTROLS_SIMPLE_SHAPE_SHAPE_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "controls/base/control_type.h"
#include "controls/base/windowed_control.h"
#include "core/strings/wide_string.h"

class IImagePeintre;

namespace ox {
inline constexpr int32_t kShapeType = ox::nIdType(ox::ControlType::Shape);
inline constexpr int32_t kShapeTypeText = 1246;
enum ShapeKind : int32_t {
  kShapeLine = 0,
  kShapeArrow = 1,
  kShapeSeparator = 2,
  kShapeRectangle = 3,
  kShapeEllipse = 4,
  kShapeDiamond = 5,
  kShapePolygon = 6,
  kShapeRoundRectangle = 7,
};
inline constexpr int32_t kShapeFixedValues = 8;
// A polygon has 3 to 1024 points.
inline constexpr int32_t kShapePointsLowest = 3;
inline constexpr int32_t kShapePointsHighest = 1024;
// The most values a figure can have: a polygon of the most points.
inline constexpr int32_t kShapeValuesHighest = 2 * kShapePointsHighest + 2;
}  // namespace ox

// A figure drawn in a window: a line (with arrowheads and a caption along it), a separator, a rectangle, rounded
// or not, an ellipse, a diamond or a polygon. The figure is its kind and a list of integers (coordinates, widths,
// flags, points), which the application reads and writes as one comma-separated text; its colours come from the
// frame of its style. The view `CVueChampForme_Win32` draws it.
class CChampForme : public CChampWin32 {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampForme();
  ~CChampForme() override;

  int32_t nGetType() const override { return ox::kShapeType; }
  int32_t nGetIdTexteType() const override { return ox::kShapeTypeText; }
  const wchar_t* pszGetNomClasse() const override { return L"STATIC"; }
  void* OXTHISCALL pclCreeInterface() override;
  HRESULT hrCreeStyle() override;
  HRESULT hrInitialise();
  CVueChamp* pclCreeVue() override;
  void OnFenetreCreee() override;
  bool bFondTransparent() override { return true; }
  // The frame's colours are the figure's: the control fills no background of its own, and what lies behind it
  // shows around the figure.
  void PeintCadreEtTexte(CContexteDessin&) override {}
  bool bPeintCouleurFond(CContexteDessin&, const RECT&) override { return false; }
  // A closed figure that its frame's own fill paints covers only the figure: the control is not opaque.
  bool bCadreOpaque() override;

  // The figure.
  int32_t nGetGenre() const { return m_nGenre; }
  void SetGenre(int32_t nGenre) { m_nGenre = nGenre; }
  bool bLissage() const { return m_bLissage != 0; }
  void SetLissage(bool bLissage) { m_bLissage = bLissage ? 1 : 0; }
  // How many values the figure has: a polygon two for each point and two more, any other figure eight.
  int32_t nNombreValeurs() const;
  int32_t GetValeur(int32_t i) const;
  // Stores the value and repaints; an index past the most values a figure can have is refused.
  bool SetValeur(int32_t i, int32_t nValeur);
  void GetTexteValeur(CChaine& sTexte) const;
  // The figure from its text (kind, then values), without repainting: the value property's effect repaints.
  void SetTexteValeur(const wchar_t* pszTexte);
  // The figure becomes a polygon of the points, keeping its border width.
  void DevientPolygone(const POINT* pPoints, int32_t n);
  int32_t nGetNombreSupplementaires() const { return int32_t(m_valeurs.size()); }
  SIZE GetTailleDecrite() const { return m_tailleDecrite; }

  // Background image.
  const CChaine& sGetNomImage() const { return m_sNomImage; }
  IImagePeintre* pclGetImage() const { return m_pclImage; }
  void ChargeImage();

  void Redessine();
  void CadreModifie(int32_t dx, int32_t dy) override;

  // Properties: the shape's table over the common layer's (`shape.cpp`); its repaint invalidates the window.
  OX_PROPERTY_TABLE

  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;

 private:
  // Stores the value alone; false for an index past the most values a figure can have.
  bool bRetientValeur(int32_t i, int32_t nValeur);

  int32_t m_nGenre = ox::kShapeSeparator;
  int32_t m_anValeurs[ox::kShapeFixedValues] = {};
  std::vector<int32_t> m_valeurs;  // values 8 and after
  int32_t m_bLissage = 1;
  CChaine m_sNomImage;
  IImagePeintre* m_pclImage = nullptr;  // one reference
  int32_t m_nReserve = 0;
  SIZE m_tailleDecrite{};
};

#endif  // CONTROLS_SIMPLE_SHAPE_SHAPE_H_
