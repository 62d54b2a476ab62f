// CInterfaceDisposition: one alternative layout of a window or of a control that holds controls, as the layout
// set of that window uses it. Windows, internal windows and containers answer the same interface for their own
// current layout. The library implements it (draw/layouts: CDispositionChamps); the layout set and the language
// call it. Calling convention: stdcall with the object first (our choice, as the library's other interfaces).
//
// Controls are given as the library's root object of the control; the layout holds a reference to each control
// it keeps values for.
#ifndef OX220OBJ_LAYOUT_INTERFACE_H
#define OX220OBJ_LAYOUT_INTERFACE_H

#include <ox220obj/abi.h>

class CObjet;   // the library's root object; opaque to the host
class CValeur;  // <ox220obj/value.h>

// The layout's words that `GetParametres` copies out.
struct ParametresDisposition {
  int32_t nOptions;
  int32_t nReserve;
  int32_t nDpi;
  int32_t nMot1;
  int32_t nMot2;
};

class CInterfaceDisposition {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual void OXSTDCALL AjouteReference() = 0;
  OX_SLOT(1) virtual int32_t OXSTDCALL Release() = 0;
  // The name, or the empty text.
  OX_SLOT(2) virtual const wchar_t* OXSTDCALL pszGetNom() = 0;
  OX_SLOT(3) virtual void OXSTDCALL SetNom(const wchar_t* pszNom) = 0;
  // Gives the layout's values to the controls of the window.
  OX_SLOT(4) virtual void OXSTDCALL Applique() = 0;
  // (control, key, value) replaces the key's value for the control, or adds it.
  OX_SLOT(5) virtual void OXSTDCALL SetValeur(CObjet* pclChamp, int32_t nCle, const CValeur* pValeur) = 0;
  // The number of values the layout keeps for the control.
  OX_SLOT(6) virtual int32_t OXSTDCALL nGetNbValeurs(CObjet* pclChamp) = 0;
  // (control, index, out key, out value) the value at the index; false when there is none.
  OX_SLOT(7)
  virtual OXBOOL OXSTDCALL GetValeur(CObjet* pclChamp, int32_t nIndice, int32_t* pnCle, CValeur* pValeur) = 0;
  OX_RESERVED_1(OXSTDCALL, 8);
  // The layout set that owns the layout (a `CListeAgencements`).
  OX_SLOT(9) virtual void* OXSTDCALL pclGetGestionnaire() = 0;
  // (outer width, outer height) at the window's DPI.
  OX_SLOT(10) virtual void OXSTDCALL SetTailleReference(int32_t nLargeur, int32_t nHauteur) = 0;
  // The outer size the layout is meant for, at 96 DPI.
  OX_SLOT(11) virtual void OXSTDCALL GetTailleReference(int32_t* pnLargeur, int32_t* pnHauteur) = 0;
  OX_RESERVED_2(OXSTDCALL, 12);
  OX_SLOT(14) virtual void OXSTDCALL SetModeAnimation(int32_t nMode) = 0;
  OX_SLOT(15) virtual int32_t OXSTDCALL nGetModeAnimation() = 0;
  OX_SLOT(16) virtual int32_t OXSTDCALL nGetDpi() = 0;
  OX_RESERVED_2(OXSTDCALL, 17);
  OX_SLOT(19) virtual void OXSTDCALL GetParametres(ParametresDisposition* pParametres) = 0;
  OX_SLOT(20) virtual void OXSTDCALL SetOptions(int32_t nOptions) = 0;
  OX_SLOT(21) virtual int32_t OXSTDCALL nGetOptions() = 0;

  OX_INTERFACE_BODY(CInterfaceDisposition)
};

#endif  // OX220OBJ_LAYOUT_INTERFACE_H
