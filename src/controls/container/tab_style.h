// CElementStyleOngletBase: the style element of the tab control: its caption styles, pane and header frames,
// margins, header images, button images and the look of its new-pane button.
#ifndef CONTROLS_CONTAINER_TAB_STYLE_H_
#define CONTROLS_CONTAINER_TAB_STYLE_H_

#include <stdint.h>

#include <functional>

#include "core/colours/colour.h"
#include "core/strings/wide_string.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_style.h"
#include "draw/images/image_parameters.h"
#include "draw/text/text_style_image.h"

namespace ox {
// The record's version, and the versions that added fields.
inline constexpr uint32_t kTabStyleVersion = 616;
inline constexpr uint32_t kTabStyleVersionTopImage = 601;
inline constexpr uint32_t kTabStyleVersionOption1 = 602;
inline constexpr uint32_t kTabStyleVersionOption2 = 603;
inline constexpr uint32_t kTabStyleVersionOption3 = 604;
inline constexpr uint32_t kTabStyleVersionBlock = 605;
inline constexpr uint32_t kTabStyleVersionImageParameters = 606;
inline constexpr uint32_t kTabStyleVersionTextOption = 607;
inline constexpr uint32_t kTabStyleVersionSideImages = 608;
inline constexpr uint32_t kTabStyleVersionNewPaneButton = 609;
inline constexpr uint32_t kTabStyleVersionFrameCount = 610;
inline constexpr uint32_t kTabStyleVersionButtonImage1 = 611;
inline constexpr uint32_t kTabStyleVersionFocusOption = 612;
inline constexpr uint32_t kTabStyleVersionButtonImage2 = 613;
inline constexpr uint32_t kTabStyleVersionHeaderSpacing = 614;
inline constexpr uint32_t kTabStyleVersionInheritedColour = 615;
inline constexpr uint32_t kTabStyleVersionNewPaneText = 616;
// The frame kinds of the pane area: 6 drawn raised, 2 the flat look, 24 an image.
inline constexpr int32_t kTabPaneFrameKind = 6;
inline constexpr int32_t kTabPaneFrameFlat = 2;
// A colour of the element that the next level gives (the caption's, the container's).
inline constexpr uint32_t kTabColourFromNextLevel = 0xFF000001;
// The caption styles' image mode, and the state counts, of a new element.
inline constexpr int32_t kTabCaptionImageModeInitial = 3;
inline constexpr int32_t kTabNewPaneImageStates = 4;
inline constexpr int32_t kTabButtonImageStates = 5;
// Button image 2's state count read from a record older than the field.
inline constexpr int32_t kTabButtonImage2StatesBefore = 4;
// Extra length that header option 3 adds to every header, at 96 dpi.
inline constexpr int32_t kTabHeaderWidening = 4;
// The header image names, by side of the strip and for the three-header mode.
enum TabHeaderImage : int32_t {
  kTabImageTop = 0,
  kTabImageBottom = 1,
  kTabImageLeft = 2,
  kTabImageRight = 3,
  kTabImageThreeTop = 4,
  kTabImageThreeOther = 5,
  kTabHeaderImageCount = 6,
};
}  // namespace ox

// What the tab's headers and pane area look like. The two caption styles (normal headers, the current pane's
// header) share an image mode and a last option word, which the element keeps equal. The header frame's
// background colour is the one of normal headers, its second colour (`nCouleurFondSelection`) the current
// header's. Lengths are at 96 dpi.
class CChampBouton;
class CElementStyleBouton;

class CElementStyleOngletBase : public CElementStyle {
 public:
  explicit CElementStyleOngletBase(CSourceDPI* source);
  ~CElementStyleOngletBase() override;

  void Ecrit(CFluxMemoire& flux) override;
  void Lit(CFluxMemoire& flux) override;
  // The frame with caption, the pane frame, then the header frame.
  void PourChaqueCadre(const std::function<void(CCadre&)>& visit) override;
  // Normal, then selected.
  void PourChaqueStyleTexte(const std::function<void(CStyleTexte&)>& visit) override;

  // Both caption styles at once.
  void SetModeImage(int32_t nMode) { m_nModeImage = nMode; }
  int32_t nGetModeImage() const { return m_nModeImage; }
  void SetOptionTexte(uint32_t nOption) { m_nOptionTexte = nOption; }
  uint32_t nGetOptionTexte() const { return m_nOptionTexte; }

  const CChaine& sImageEntete(ox::TabHeaderImage n) const { return m_sImagesEntete[n]; }
  void SetImageEntete(ox::TabHeaderImage n, const wchar_t* pszNom) { m_sImagesEntete[n].Affecte(pszNom); }
  // The colour of the new-pane button's caption: its own, else the normal caption's text colour.
  uint32_t nCouleurBoutonNouveauEffective();
  // Gives a new-pane button (the tab's add button, a sheet strip's new-sheet button) the look this element asks
  // for: its caption colour; without a new-pane image, the button's own default look; with one, each state's frame
  // becomes that picture cut into its states, bound to the button, and the button's caption the new-pane text.
  void AppliqueBoutonNouveau(CElementStyleBouton& style, CChampBouton& bouton);

  CStyleTexteImage styleNormal;
  CStyleTexteImage styleSelection;
  int32_t nMargeHorizontale = 2;
  int32_t nMargeVerticale = 2;
  CCadre cadreVolet;
  CCadre cadreEntete;
  uint32_t nCouleurFondSelection = ox::kCouleur3DFace;
  uint32_t nOptionEntete1 = 0;
  uint32_t nOptionEntete2 = 0;
  uint32_t nOptionEntete3 = 0;
  int32_t nNombreImagesEntete = 1;
  uint32_t nCouleurBoutonNouveau = ox::kTabColourFromNextLevel;
  CChaine sImageBoutonNouveau;
  int32_t nEtatsBoutonNouveau = ox::kTabNewPaneImageStates;
  CChaine sTexteBoutonNouveau;
  int32_t nEspacementEntetes = 0;
  CChaine sImageBouton1;
  int32_t nEtatsBouton1 = ox::kTabButtonImageStates;
  CChaine sImageBouton2;
  int32_t nEtatsBouton2 = ox::kTabButtonImageStates;
  CChaine sImageFermeture;
  int32_t nEtatsFermeture = ox::kTabButtonImageStates;
  int32_t bRectangleFocus = 1;
  uint32_t nCouleurFondHeritee = ox::kTabColourFromNextLevel;
  CParamImage paramImageEntete;

 private:
  CChaine m_sImagesEntete[ox::kTabHeaderImageCount];
  int32_t m_nModeImage = ox::kTabCaptionImageModeInitial;
  uint32_t m_nOptionTexte = 0;
};

#endif  // CONTROLS_CONTAINER_TAB_STYLE_H_
