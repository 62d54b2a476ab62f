// The result record of the exports that open a window for a host program (ZLE_bOuvre, ZLE_bOuvre2, ZLE_DoModal;
// <ox220obj/exports.h>). The host owns the record; the library (bridge) fills it. The error object and the text
// that it points to belong to the library and stay valid until the host's next call: copy what you need first.
#ifndef OX220OBJ_HOST_WINDOW_H
#define OX220OBJ_HOST_WINDOW_H

#include <ox220obj/abi.h>

class CXError;            // <ox220obj/error.h>
class IMachineVirtuelle;  // <ox220obj/vm_runtime.h>

namespace ox {
// Kinds of the window's return value (ZLE_Resultat::nGenreRetour).
enum class ReturnKind : int32_t { kNone = 0, kInteger = 1, kText = 2 };
}  // namespace ox

struct ZLE_Resultat {
  OXMOT nNonUtilise;                // not used by the library
  CXError* pclErreur;               // out: the error when the call failed, else null
  IMachineVirtuelle* pclRuntimeVM;  // in: the runtime interface to use; null for the application context's
  int32_t nGenreRetour;             // out: ox::ReturnKind
  int32_t nRetourEntier;            // out: the return value as a 32-bit integer (kind 1)
  const wchar_t* pszRetourTexte;    // out: the return value as text (kind 2); the empty text otherwise
  OXMOT nArgumentOuverture;         // in, then cleared: an opening argument handed to the window
};
OX_CHECK_SIZE(ZLE_Resultat, 28);
OX_CHECK_OFFSET(ZLE_Resultat, pclErreur, 4);
OX_CHECK_OFFSET(ZLE_Resultat, nGenreRetour, 12);
OX_CHECK_OFFSET(ZLE_Resultat, pszRetourTexte, 20);
OX_CHECK_OFFSET(ZLE_Resultat, nArgumentOuverture, 24);

#endif  // OX220OBJ_HOST_WINDOW_H
