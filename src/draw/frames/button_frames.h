// CCadresBouton: what a button draws in each of its four states (normal, hover, pressed and a fourth one):
// a frame style and a caption text style per state.
#ifndef DRAW_FRAMES_BUTTON_FRAMES_H_
#define DRAW_FRAMES_BUTTON_FRAMES_H_

#include "draw/frames/frame_style.h"
#include "draw/text/text_style.h"

class CSourceDPI;

namespace ox {
constexpr int32_t kButtonStates = 4;
// Element versions up to this one stored seven states.
constexpr int32_t kButtonSevenStatesLastVersion = 271;
}  // namespace ox

class CCadresBouton {
 public:
  explicit CCadresBouton(CSourceDPI* source = nullptr);
  CCadresBouton(const CCadresBouton&) = delete;
  CCadresBouton& operator=(const CCadresBouton&) = delete;
  virtual ~CCadresBouton() = default;

  CStyleTexte* pclGetStyle(int32_t etat);
  CCadre& cadre(int32_t etat) { return m_cadres[etat]; }
  // The kind of every state; kind 17 gives the hover, pressed and fourth states their own looks.
  void SetGenre(int32_t genre);
  void SetLargeur(int32_t largeur);
  void SetCouleurFond(uint32_t couleur);
  void SetCouleur(uint32_t couleur);
  void SetFormatTexte(uint32_t drapeaux);
  void Copie(const CCadresBouton& source);
  void Lit(CFluxMemoire& flux, int32_t versionElement);
  void Ecrit(CFluxMemoire& flux);

 private:
  CCadre m_cadres[ox::kButtonStates];
  CStyleTexte m_styles[ox::kButtonStates];
};

#endif  // DRAW_FRAMES_BUTTON_FRAMES_H_
