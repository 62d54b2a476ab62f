// The VM's procedure source objects and call objects, through which the library calls the application's
// procedures with arguments (the library's CAppelProcedureVM holds one of each). The host implements both; the
// library calls them.
// - ISourceProcedureVM: what runtime slot 124 answers. Its operations are C++ members: thiscall.
// - IAppelVM: one call in preparation; COM-style: stdcall with the object first.
#ifndef OX220OBJ_PROCEDURE_CALL_H
#define OX220OBJ_PROCEDURE_CALL_H

#include <ox220obj/abi.h>

class CValeur;  // <ox220obj/value.h>
class CXError;  // <ox220obj/error.h>
class IAppelVM;

class ISourceProcedureVM {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_1(OXTHISCALL, 0);
  OX_SLOT(1) virtual void OXTHISCALL Libere() = 0;
  OX_RESERVED_1(OXTHISCALL, 2);
  // Non-zero when the source can be used.
  OX_SLOT(3) virtual OXBOOL OXTHISCALL bUtilisable() = 0;
  // Prepares the source; the answer is not used.
  OX_SLOT(4) virtual int32_t OXTHISCALL nPrepare() = 0;
  OX_RESERVED_4(OXTHISCALL, 5);
  // A new call object, or null.
  OX_SLOT(9) virtual IAppelVM* OXTHISCALL pclCreeAppel(CXError* pErreur) = 0;

  OX_INTERFACE_BODY(ISourceProcedureVM)
};

class IAppelVM {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_32(OXSTDCALL, 0);
  OX_RESERVED_16(OXSTDCALL, 32);
  OX_RESERVED_4(OXSTDCALL, 48);
  OX_SLOT(52) virtual void OXSTDCALL Libere() = 0;
  OX_RESERVED_2(OXSTDCALL, 53);
  // Adds a typed-value argument; non-zero on success. nZero is 0.
  OX_SLOT(55) virtual OXBOOL OXSTDCALL bAjouteValeur(const CValeur* pValeur, OXMOT nZero) = 0;
  // Starts the call.
  OX_SLOT(56) virtual void OXSTDCALL Debute() = 0;
  // The object on whose behalf the procedure runs (an interface object of the library), as the runtime's own slot
  // 57 takes it.
  OX_SLOT(57) virtual void OXSTDCALL SetObjetAppelant(void* pObjet) = 0;
  // The empty typed value that receives the procedure's result, as the runtime's own slot 58 takes it; null for none.
  OX_SLOT(58) virtual void OXSTDCALL PrepareResultat(CValeur* pResultat) = 0;
  OX_RESERVED_64(OXSTDCALL, 59);
  OX_RESERVED_8(OXSTDCALL, 123);
  OX_RESERVED_1(OXSTDCALL, 131);
  // Runs the procedure with the arguments added; answers whether it ran. nArguments is the number of arguments
  // added, or the mode word of a caller that runs the procedure in a mode. nZero is 0.
  OX_SLOT(132)
  virtual int32_t OXSTDCALL nExecute(ISourceProcedureVM* pSource, int32_t nArguments, CXError* pErreur,
                                     OXMOT nZero) = 0;
  OX_RESERVED_32(OXSTDCALL, 133);
  OX_RESERVED_2(OXSTDCALL, 165);
  OX_RESERVED_1(OXSTDCALL, 167);
  // Adds an integer argument; non-zero on success. nZero is 0.
  OX_SLOT(168) virtual OXBOOL OXSTDCALL bAjouteEntier(int32_t nValeur, OXMOT nZero) = 0;
  OX_RESERVED_64(OXSTDCALL, 169);
  OX_RESERVED_16(OXSTDCALL, 233);
  OX_RESERVED_2(OXSTDCALL, 249);
  // Adds a text argument; non-zero on success.
  OX_SLOT(251) virtual OXBOOL OXSTDCALL bAjouteTexte(const wchar_t* pszTexte, CXError* pErreur) = 0;

  OX_INTERFACE_BODY(IAppelVM)
};

#endif  // OX220OBJ_PROCEDURE_CALL_H
