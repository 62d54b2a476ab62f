// CVueChampBouton_Win32: draws a push button and lays its face out.
#ifndef CONTROLS_SIMPLE_BUTTON_BUTTON_VIEW_H_
#define CONTROLS_SIMPLE_BUTTON_BUTTON_VIEW_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control_view.h"
#include "core/strings/wide_string.h"

class CChampBouton;
class CContexteDessin;
class CParamImage;
class CStyleTexte;
class IImagePeintre;

namespace ox {
// Where the arrow glyph of an associated menu goes (`nGetPlacementFleche`): none, a strip at the side of a
// short face, after the text on its line or below it, under a one-line text, after the last word, in a
// strip beside an image, under an image.
enum ArrowPlacement : int32_t {
  kArrowNone = 0,
  kArrowStrip = 1,
  kArrowAfterText = 2,
  kArrowUnderLine = 3,
  kArrowAfterTextBelow = 4,
  kArrowAfterLastLine = 5,
  kArrowImageStrip = 6,
  kArrowUnderImage = 7,
};
// The kinds of default size (`bGetTailleDefaut`).
inline constexpr int32_t kDefaultSizeSquare = 2;
inline constexpr int32_t kDefaultSizeText = 1;
}  // namespace ox

// Draws the face of a button in its visual state: through the system theme when it applies, otherwise from the
// button's style element (a frame per visual state, or the button image over the whole face), then the content
// image, the associated-menu part, the caption and the focus cues. It lays the face out (text, image and
// menu-part rectangles) and answers the size questions of the button and its controller.
class CVueChampBouton_Win32 : public CVueChamp_Win32 {
 public:
  explicit CVueChampBouton_Win32(CChampBouton* pclBouton);
  ~CVueChampBouton_Win32() override;

  CChampBouton& Bouton() const;

  // Painting.
  void PeintContenu(CContexteDessin& contexte) override { Dessine(contexte); }
  void Dessine(CContexteDessin& contexte);
  void DessineFond(CContexteDessin& contexte);
  void DessineFocus(CContexteDessin& contexte) override;
  // Whether the parent must be drawn behind the button: a run-time overlay, an icon as content, a PNG button image
  // drawn with its alpha, or a state frame cut out by a region; otherwise the style's frame decides.
  // TODO(windows): a window that asks for transparent children makes its buttons answer true too, once windows
  // carry that request.
  bool bCadreParRegion() override;
  // The face through the theme; false when themes do not apply.
  bool bDessineTheme(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLargeur, int32_t nHauteur);

  // Layout.
  void CalculeDisposition();
  RECT CalculeRectTexte(const RECT& contenu, int32_t nEtat);
  // The square inscribed in the circle of a round face, where its text goes.
  RECT GetRectInscrit(const RECT& rect);
  void CalculeRectImage(const RECT& contenu, RECT* pTexte, RECT& image, int32_t nAlignementH);
  void CalculeRectsFleche(RECT& glyphe, RECT& menu);
  int32_t nGetPlacementFleche();
  int32_t nGetCoteImageMax() const;
  bool bGetTailleDefaut(int32_t nGenre, SIZE& taille);
  bool bGetTailleIdeale(SIZE& taille, int32_t nLargeur, int32_t nHauteur);
  bool bTexteDeborde(const wchar_t* pszTexte);
  void sGetTexteAffiche(CChaine& sTexte);
  int32_t nGetAlignementH(int32_t nEtat);
  int32_t nGetAlignementV(int32_t nEtat);
  const RECT& GetRectFace() const { return m_rcFace; }
  const RECT& GetRectTexte() const { return m_rcTexte; }
  const RECT& GetRectImage() const { return m_rcImage; }
  const RECT& GetRectMenu() const { return m_rcMenu; }
  // The view of a button answers itself, so that its controller can tell it from another view.
  void* pclIdentification() override { return this; }

 private:
  void DessineArrierePlan(CContexteDessin& contexte, int32_t nRecouvre);
  void DessineCadreDefaut(CContexteDessin& contexte);
  bool bCadreDefautVisible();
  void RecouvreRect(CContexteDessin& contexte, const RECT& rect);
  void DessineImageBouton(CContexteDessin& contexte, int32_t nDrapeau, int32_t x, int32_t y, int32_t nLargeur,
                          int32_t nHauteur);
  void DessineImageBoutonEtat(CContexteDessin& contexte, int32_t nEtat, int32_t nDrapeau, const RECT& cible);
  void DessineContenu(CContexteDessin& contexte);
  // Where the content image is drawn and what of it shows: the image rectangle and its intersection with the
  // inside of the state's frame, both moved by one pixel in a sunken frame.
  void RectsImageContenu(RECT& image, RECT& clip);
  void DessineMenuAssocie(CContexteDessin& contexte);
  void DessineSeparateur(CContexteDessin& contexte);
  void DessineTexte(CContexteDessin& contexte);
  int32_t nPlaceFlecheApresTexte(const wchar_t* pszTexte, POINT& point);
  CStyleTexte& StyleEtat(int32_t nEtat);
  int32_t nDpi(int32_t nLongueur96) const;
  int32_t nHauteurLigne(int32_t nEtat);
  SIZE MesureTexte(const wchar_t* pszTexte, int32_t nEtat, int32_t nLargeur);

  RECT m_rcFace{};
  RECT m_rcTexte{};
  RECT m_rcImage{};
  RECT m_rcMenu{};
};

// Stretches the current cell of a picture strip over a target: as a nine-zone image with the given margins at
// 96 dpi (left, top, right, bottom), or, without margins, with automatic ones (10 at the sides, the cell's height
// less 16 shared between top and bottom). Without margins, a cell as high as the target whose ends fit in it is
// drawn in three parts when the picture has its own renderer.
void DessineImageNeufZones(IImagePeintre* pclImage, const CParamImage& parametres, const RECT& cible, int32_t nDpi,
                           const int32_t* pnMarges, CContexteDessin& contexte);
// Stretches the current cell of a picture strip along its width: its two ends as they are and its middle band of
// 16 or 17 pixels repeated (or, at 96 dpi, stretched) between them.
void DessineImageTroisParties(CContexteDessin& contexte, IImagePeintre* pclImage, const CParamImage& parametres,
                              const RECT& cible, bool bDpiDifferent);

#endif  // CONTROLS_SIMPLE_BUTTON_BUTTON_VIEW_H_
