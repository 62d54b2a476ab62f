// CDefilementLibelle: draws one frame of a label's scrolling text without flicker. The label's background and its
// text area are composed on two memory surfaces, the scroll offset is wrapped once the text has left the area, and
// the frame reaches the screen in one copy, never started during the display's vertical blank.
#ifndef CONTROLS_SIMPLE_LABEL_LABEL_SCROLLING_H_
#define CONTROLS_SIMPLE_LABEL_LABEL_SCROLLING_H_

#include <windows.h>

#include <stdint.h>

#include "draw/effects/off_screen_buffers.h"

class CChampLibelle;
class CContexteDessin;

class CDefilementLibelle {
 public:
  CDefilementLibelle() = default;
  CDefilementLibelle(const CDefilementLibelle&) = delete;
  CDefilementLibelle& operator=(const CDefilementLibelle&) = delete;
  virtual ~CDefilementLibelle();

  // Attaches the label, forgets the surfaces and takes the direction from the label's scrolling effect.
  void Initialise(CChampLibelle* pclLibelle);
  // Draws one frame into the context at the label's client area; `nDecalage` is the view's scroll offset, which
  // the renderer wraps.
  void Dessine(CContexteDessin& contexte, int32_t& nDecalage);

  bool bHorizontal() const { return m_bHorizontal != 0; }
  bool bInverse() const { return m_bInverse != 0; }

 private:
  // The two surfaces for the client size and the text area, made again when a size changed.
  bool bPrepareSurfaces(HDC hCible, int32_t nLargeur, int32_t nHauteur, int32_t nLargeurTexte, int32_t nHauteurTexte);
  void LibereSurfaces();

  CChampLibelle* m_pclLibelle = nullptr;
  CDCMemoire m_surface1;  // the label's background, the text area pasted in
  CDCMemoire m_surface2;  // the text area
  int32_t m_nLargeur1 = 0;
  int32_t m_nHauteur1 = 0;
  int32_t m_nLargeur2 = 0;
  int32_t m_nHauteur2 = 0;
  int32_t m_bHorizontal = 1;
  int32_t m_bInverse = 0;
};

// Waits while the display is in its vertical blank, when the system can tell (DirectDraw); returns at once
// otherwise.
void AttendFinBalayageVertical();

#endif  // CONTROLS_SIMPLE_LABEL_LABEL_SCROLLING_H_
