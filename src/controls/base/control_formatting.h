// What an ordinary control's own formatting rules act on, and the state that the control keeps for them: the
// record of the effects in force and the decoration picture that the rules show.
#ifndef CONTROLS_BASE_CONTROL_FORMATTING_H_
#define CONTROLS_BASE_CONTROL_FORMATTING_H_

#include <stdint.h>

#include "controls/base/formatting_effects.h"

class CChamp;

// The control as its formatting rules see it: its properties by number, the pictures it loads, its focus and
// greyed state, and its decoration picture.
class CCibleMefChamp : public CCibleMef {
 public:
  explicit CCibleMefChamp(CChamp& champ) : m_champ(champ) {}
  CCibleMefChamp(const CCibleMefChamp&) = delete;
  CCibleMefChamp& operator=(const CCibleMefChamp&) = delete;
  ~CCibleMefChamp();

  // A property that the control refuses is left as it is.
  void SetPropriete(int32_t property, const CValeur& value, int32_t flags) override;
  bool bGetPropriete(int32_t property, CValeur& value, int32_t flags) override;
  IImagePeintre* pclChargeImage(const wchar_t* name) override;
  bool bAFocus() override;
  // The control is greyed, by its own state or by what holds it.
  bool bEtat1() override;
  // Keeps a reference to the new picture and its option, lets the old one go, and redraws a windowed control.
  void SetImageMef(IImagePeintre* image, bool option) override;

  IImagePeintre* pclGetImage() const { return m_pclImage; }

 private:
  CChamp& m_champ;
  IImagePeintre* m_pclImage = nullptr;  // one reference
  bool m_bOption = false;
};

namespace ox {
// The formatting state of an ordinary control, made on first use.
struct ControlFormatting {
  explicit ControlFormatting(CChamp& champ) : cible(champ) {}
  CCibleMefChamp cible;
  // Made with the rule set; destroyed with the control without taking its effects back.
  CEffetsMefActifs* pEffets = nullptr;
  // Set while the control's rules are evaluated: an effect that changes what a condition observes (the value,
  // the state) asks for no evaluation inside the one under way.
  bool bEnEvaluation = false;
  ~ControlFormatting() { delete pEffets; }
};
}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_FORMATTING_H_
