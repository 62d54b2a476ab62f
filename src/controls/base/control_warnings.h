// Warnings that a control reports to the VM in checking mode, and the conversions of typed values that depend on
// the string mode of the control's execution context.
#ifndef CONTROLS_BASE_CONTROL_WARNINGS_H_
#define CONTROLS_BASE_CONTROL_WARNINGS_H_

#include <stdint.h>

#include "core/errors/error.h"
#include "core/errors/error_definitions.h"

class CChaine;
class CChamp;
class CValeur;

namespace ox {
// Whether the control's execution context reports warnings (its checking mode) and checks values.
bool bAvertissementsActifs(CChamp* pclChamp);
bool bVerificationValeurs(CChamp* pclChamp);
}  // namespace ox

// Reports an error record about a control: its text becomes "<" + the control's full name + "> : " + the text.
// Through the window when asked and the parent window has its native window; otherwise with the control's VM
// object. Nothing for a null control, a control without execution context or with warnings off.
void SignaleErreur(CChamp* pclChamp, bool bParFenetre, CXError& erreur);

// Builds the warning of that number and arguments (the module's error table) and reports it as `SignaleErreur`
// does; with warnings off it is not even built. Never interrupts the caller.
template <typename... Args>
void ErreurAvertissement(CChamp* pclChamp, bool bParFenetre, uint32_t nErreur, const Args&... arguments) {
  if (!ox::bAvertissementsActifs(pclChamp)) return;
  CXError erreur;
  CXError::SetErreur(&erreur, &gstDescripteurModule, nErreur, arguments...);
  SignaleErreur(pclChamp, bParFenetre, erreur);
}

// The value as a 32-bit integer for an integer property: integer-like values as they are, others converted
// through the VM (the default when that fails). With value checking on, a failed conversion gives warning
// 10629, and a text that is empty or does not start with a digit gives warning 10630 with the text.
int32_t nValeurEnEntier(CChamp* pclChamp, bool bParFenetre, const CValeur& valeur, int32_t nDefaut);

// A UTF-16 string value becomes its 8-bit twin in the code page of the control's window when the control's
// context runs 8-bit strings.
void ConvertitValeurSelonMode(CChamp* pclChamp, CValeur& valeur);

// A value's text under the string mode of the control's context.
void LitTexteValeur(CChamp* pclChamp, const CValeur& valeur, CChaine& sTexte);

#endif  // CONTROLS_BASE_CONTROL_WARNINGS_H_
