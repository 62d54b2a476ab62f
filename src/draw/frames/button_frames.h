// CCadresBouton: what a button draws in each of its four states (normal, hover, pressed and a fourth one):
// a frame style and a caption text style per state.
#ifndef DRAW_FRAMES_BUTTON_FRAMES_H_
#define DRAW_FRAMES_BUTTON_FRAMES_H_

#include <memory>

#include "draw/frames/frame_style.h"
#include "draw/text/text_style.h"

class CElementStyle;
class CSourceDPI;
class ICadresBouton;

namespace ox {
constexpr int32_t kButtonStates = 4;
// Element versions up to this one stored seven states.
constexpr int32_t kButtonSevenStatesLastVersion = 271;
// A style element whose caption scaling is not known yet reads its caption styles itself.
constexpr int32_t kCaptionScalingUndetermined = -2;
constexpr int32_t kButtonHelperWords = 4;
constexpr int32_t kButtonHelperInitialValue = 1000;

// Reads the frame and caption style of each button state as an element of `versionElement` stored them: four
// pairs, or, up to version 271, seven pairs of the old states, of which the first, third and fifth became states
// 0, 1 and 2 and the others are dropped; the fourth state then copies the first. A caption style is read by the
// element itself while its caption scaling is undetermined.
void LitEtatsBouton(CFluxMemoire& flux, int32_t versionElement, CElementStyle* element,
                    CCadre* const (&cadres)[kButtonStates], CStyleTexte* const (&styles)[kButtonStates]);
}  // namespace ox

// CAuxiliaireBouton: working state that the button control keeps with each state frame. The button control
// gives its words their meaning; a new one holds four zeros and four words of 1000.
struct CAuxiliaireBouton {
  int32_t anMots[ox::kButtonHelperWords] = {};
  int32_t anValeurs[ox::kButtonHelperWords] = {ox::kButtonHelperInitialValue, ox::kButtonHelperInitialValue,
                                               ox::kButtonHelperInitialValue, ox::kButtonHelperInitialValue};
};

// CCadreBouton: the frame style of one button state, with the two helper objects of the button control, made on
// first request and owned by the frame.
class CCadreBouton : public CCadre {
 public:
  CCadreBouton() = default;
  ~CCadreBouton() override = default;

  // Makes each helper that is missing; those already there are kept.
  void CreeAides();
  CAuxiliaireBouton* pclGetAide1() const { return m_aide1.get(); }
  CAuxiliaireBouton* pclGetAide2() const { return m_aide2.get(); }

 private:
  std::unique_ptr<CAuxiliaireBouton> m_aide1;
  std::unique_ptr<CAuxiliaireBouton> m_aide2;
};

class CCadresBouton {
 public:
  explicit CCadresBouton(CSourceDPI* source = nullptr);
  CCadresBouton(const CCadresBouton&) = delete;
  CCadresBouton& operator=(const CCadresBouton&) = delete;
  virtual ~CCadresBouton();

  // Counted like frames: they belong to the element that embeds them, so the release only counts.
  void AjouteReference() { ++m_references; }
  void Libere() { --m_references; }
  // The interface object (made on the first request) with a reference added.
  ICadresBouton* pclGetInterface();
  void OublieInterface(ICadresBouton* face);
  void GetRectInterieur(const RECT& rect, RECT* interieur) const { m_cadres[0].GetRectInterieur(rect, interieur); }

  CStyleTexte* pclGetStyle(int32_t etat);
  CCadreBouton& cadre(int32_t etat) { return m_cadres[etat]; }
  // The kind of every state; kind 17 gives the hover, pressed and fourth states their own looks.
  void SetGenre(int32_t genre);
  void SetLargeur(int32_t largeur);
  void SetCouleurFond(uint32_t couleur);
  void SetCouleur(uint32_t couleur);
  void SetFormatTexte(uint32_t drapeaux);
  void Copie(const CCadresBouton& source);
  // The four states of an element record; `element` (may be null) reads the caption styles itself while its
  // caption scaling is undetermined.
  void Lit(CFluxMemoire& flux, int32_t versionElement, CElementStyle* element = nullptr);
  void Ecrit(CFluxMemoire& flux);

 private:
  CCadreBouton m_cadres[ox::kButtonStates];
  CStyleTexte m_styles[ox::kButtonStates];
  int32_t m_references = 1;
  ICadresBouton* m_interface = nullptr;
};

#endif  // DRAW_FRAMES_BUTTON_FRAMES_H_
