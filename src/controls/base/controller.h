// CControleur: turns the messages of a control's native window into control actions.
#ifndef CONTROLS_BASE_CONTROLLER_H_
#define CONTROLS_BASE_CONTROLLER_H_

#include <windows.h>

#include <stdint.h>

class CChamp;

namespace ox {
// Key and modifier codes of input event records.
enum InputModifier : uint32_t {
  kModifierShift = 0x2000000,
  kModifierCtrl = 0x4000000,
  kModifierAlt = 0x8000000,
};
// What an event operation answers: go on with the default processing, or stop.
inline constexpr int32_t kEventContinue = 1;
inline constexpr int32_t kEventStop = 0;

// The common head of the input event records that the controller's handlers build and pass to its event
// operations: the message triple, a single key or modifier, and the modifiers when two or more are down.
struct InputEvent {
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  UINT nMessage = 0;  // 0 outside the mouse handlers
  uint32_t nTouche = 0;
  uint32_t nModificateurs = 0;
};
}  // namespace ox

// The base of every controller: mouse, capture, cursor, keyboard, hover and context menu handling. Its message
// table maps a message number to the controller's handler (`pfnGetGestionnaire`, each class's switch falling back
// to its base's); the handler's result is the message's result and the message counts as handled. Made by its
// control (`CChamp::pclCreeControleur` with kind 1) and destroyed with it; it holds the control without a
// reference and checks it for null before use.
class CControleur {
 public:
  using Gestionnaire = LRESULT (CControleur::*)(WPARAM, LPARAM);

  explicit CControleur(CChamp* pclChamp) : m_pclChamp(pclChamp) {}
  CControleur(const CControleur&) = delete;
  CControleur& operator=(const CControleur&) = delete;
  virtual ~CControleur();

  CChamp* pclGetChamp() const { return m_pclChamp; }

  // The handler of a message, or null. The base has no table yet.
  virtual Gestionnaire pfnGetGestionnaire(UINT nMessage);
  // Runs the message's handler when there is one; true when handled, with the result.
  bool bTraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat);

 protected:
  CChamp* m_pclChamp;
};

#endif  // CONTROLS_BASE_CONTROLLER_H_
