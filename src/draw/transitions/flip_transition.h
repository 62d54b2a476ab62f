// CEffetRetournement: the view transition that turns the old picture over in 3D, showing the new picture on its
// back (kinds 1301, about the horizontal axis, and 1302, about the vertical one). It is a transition effect whose
// mesh carries the old picture's texture on its front and the new one's on its back, drawn over the view's
// background, frame by frame into the runner's picture. The view factory makes every kind of transition.
#ifndef DRAW_TRANSITIONS_FLIP_TRANSITION_H_
#define DRAW_TRANSITIONS_FLIP_TRANSITION_H_

#include <windows.h>

#include <stdint.h>

#include "draw/effects/transition_effect.h"
#include "draw/transitions/view_transition.h"

class CEffetRetournement : public CEffet, public CTransitionVue {
 public:
  // The view's window, the animated rectangle in its client coordinates, and the kind (1301 or 1302).
  CEffetRetournement(HWND hVue, const RECT& rectClient, int32_t nGenre);
  ~CEffetRetournement() override;

  bool bCreeTexture() override;
  void LibereRessources() override;
  void ReglePas(double p) override;

  bool bDemarre() override;
  void Calcule(double p) override;
  double Adoucit(double p) override { return p; }
  void SetParametre(int32_t nNumero, int32_t nValeur) override;
  CDCMemoire* pclImageAvant() override { return &m_avant; }
  CDCMemoire* pclImageApres() override { return m_info.pclCapture ? m_info.pclCapture : &m_apres; }
  // The view's background, behind the turning picture.
  CDCMemoire* pclImageTierce() override;

  // Draws the frame of p into a context whose origin is the rectangle's top-left corner.
  void DessineDans(HDC hdc, double p);
  int32_t nGetAxe() const { return m_nAxe; }

 private:
  int32_t m_nAxe;  // 0: about the horizontal axis; 1: about the vertical one
  CDCMemoire m_avant;
  CDCMemoire m_apres;
  ox::CTextureEffet m_textureAvant;
  ox::CTextureEffet m_textureApres;
  InfoImageEffet m_info;
};

namespace ox {
// The view transition of a kind: the 3D flips for 1301 and 1302, the blit transitions for every other kind. The
// rectangle is the animated part of the view's window, in its client coordinates.
CTransitionVue* pclCreeTransitionVue(int32_t nGenre, HWND hVue, const RECT& rectClient);
}  // namespace ox

#endif  // DRAW_TRANSITIONS_FLIP_TRANSITION_H_
