// CTamponsLibelle: the pair of off-screen buffers that a label keeps for drawing its content, remade only when
// the label's size changes.
#ifndef DRAW_SERVICES_LABEL_BUFFERS_H_
#define DRAW_SERVICES_LABEL_BUFFERS_H_

#include <windows.h>

#include <stdint.h>

#include "draw/effects/off_screen_buffers.h"

namespace ox {
// The label's sizes: its own, and that of its description's rectangle.
class LabelBufferOwner {
 public:
  virtual SIZE TailleLibelle() = 0;
  virtual SIZE TailleDescription() = 0;

 protected:
  ~LabelBufferOwner() = default;
};
}  // namespace ox

class CTamponsLibelle {
 public:
  explicit CTamponsLibelle(ox::LabelBufferOwner& libelle) : m_libelle(libelle) {}
  CTamponsLibelle(const CTamponsLibelle&) = delete;
  CTamponsLibelle& operator=(const CTamponsLibelle&) = delete;

  // For a new label size: the first buffer compatible with the device context at the label's size, the second
  // compatible with the first at the description's size, both in the device's depth. Nothing when the size
  // has not changed.
  void Prepare(HDC hdc);

  CDCMemoire premier;
  CDCMemoire second;
  int32_t nLargeur = 0;
  int32_t nHauteur = 0;
  int32_t nLargeurSeconde = 0;
  int32_t nHauteurSeconde = 0;

 private:
  ox::LabelBufferOwner& m_libelle;
};

#endif  // DRAW_SERVICES_LABEL_BUFFERS_H_
