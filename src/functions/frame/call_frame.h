// What the bodies of the language functions share about the running call: the VM of the call, its further
// arguments, the name of the running function, and the errors that they record in the calling object.
#ifndef FUNCTIONS_FRAME_CALL_FRAME_H
#define FUNCTIONS_FRAME_CALL_FRAME_H

#include <stdint.h>

#include <ox220obj/functions.h>

#include "bridge/component/component_object.h"
#include "core/errors/calling_object_error.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/strings/wide_string.h"

class CChamp;
class CValeur;

// The text, or the empty text for a null one: the VM hands an omitted text as null.
inline const wchar_t* pszOuVide(const wchar_t* psz) { return psz != nullptr ? psz : L""; }

// Records the error of that number in the calling object, with the message arguments.
template <typename... Args>
void SignaleErreur(CObjetComposante& appelant, uint32_t nErreur, const Args&... arguments) {
  SignaleErreurObjet(&appelant, &gstDescripteurModule, nErreur, arguments...);
}

// Further argument nIndice (from 1, over the whole list) of the running call into the value; false when the call
// has no such argument or runs outside a call.
bool bLitParametreAppel(CObjetComposante& appelant, int32_t nIndice, CValeur& valeur);

// Appends the call's further arguments from nPremier (up to 255) to the text, each after the separator and turned
// into text. An argument that cannot be made text records error 10009 with its number and answers false.
bool bAjouteParametresTexte(CObjetComposante& appelant, CChaine& sTexte, int32_t nPremier,
                            const wchar_t* pszSeparateur);
inline bool bConcateneParametres(CObjetComposante& appelant, CChaine& sTexte, int32_t nPremier,
                                 const wchar_t* pszSeparateur) {
  return bAjouteParametresTexte(appelant, sTexte, nPremier, pszSeparateur);
}

// The name of function index n (its number - 1) from the VM's name service; the empty text without one.
void ChargeNomFonction(CChaine& sNom, int32_t nIndice);
// The name of the running function, or the empty text outside a call.
void ChargeNomFonctionAppel(const CObjetComposante& appelant, CChaine& sNom);

// The name of property n from the VM's name service; empty when n is not a property.
void ChargeTexteComposante(CChaine& sNom, int32_t nPropriete);
// Releases a VM object (its release slot) and clears the pointer; nothing for null.
void LibereObjetVM(void*& pclObjet);

// Error 10416 about a control of the wrong kind: the running function's name, the control's name, its kind's host
// text and the text of the host message that names the expected kind.
void SignaleErreurMessage(CObjetComposante& appelant, CChamp* pclChamp, uint32_t nMessageHote);

namespace ox::fn {
// The adapter of a function that this library does not carry out yet: error 10016 with its name.
int32_t OXCDECL nAdaptateurNonDisponible(CContexteAppel* pContexte, IObjetComposante* pclAppelant, void**);
}  // namespace ox::fn

#endif  // FUNCTIONS_FRAME_CALL_FRAME_H
