// IUtilisateurGroupware: the host's groupware user object "LbkUtilisateur" (module manager slot 7 with 31, 2): for a
// window, the controls that the current user may not use and the display state to give each (2 hidden, 4 greyed:
// the values of the control property 22). The host implements it; the window code calls it and releases it after
// each use. Calling convention: stdcall with the object first; slot numbers are our choice.
#ifndef OX220OBJ_USER_RIGHTS_H
#define OX220OBJ_USER_RIGHTS_H

#include <ox220obj/abi.h>

class CXError;  // <ox220obj/error.h>

namespace ox {
// Queries of `IUtilisateurGroupware::bInterroge`, and the room that the library gives an answer.
inline constexpr int32_t kUserQueryName = 1;
inline constexpr int32_t kUserAnswerLength = 256;
}  // namespace ox

class IUtilisateurGroupware {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXSTDCALL nLibere() = 0;
  // The first call names the window and the caller's parameter; later calls pass null and 0 and get the next
  // pairs. Each call that answers true gives one control name (kept by the object until it is released) and its
  // state; false when there are no more.
  OX_SLOT(1)
  virtual OXBOOL OXSTDCALL bDroitSuivant(const wchar_t* pszFenetre, int32_t nParametre, const wchar_t** ppszChamp,
                                         int32_t* pnEtat) = 0;
  // Query nQuestion (ox::kUserQueryName: the current user's name) into a buffer of nTaille characters, terminated;
  // false, with the reason in pErreur when there is one, when the object cannot answer.
  OX_SLOT(2)
  virtual OXBOOL OXSTDCALL bInterroge(int32_t nQuestion, wchar_t* pBuffer, int32_t nTaille, CXError* pErreur) = 0;

  OX_INTERFACE_BODY(IUtilisateurGroupware)
};

#endif  // OX220OBJ_USER_RIGHTS_H
