// IObjetComposante: the component object, which the VM obtains through pQueryProxy(60) or the component
// description's factory and passes to every language-function adapter as the calling object. It holds the
// current call context and the call's error object. The library implements it (bridge: CObjetComposanteBase and
// its derived part CObjetComposante); the VM and the adapters call it. Calling convention: thiscall (our choice:
// the library's own C++ object, like the module object).
#ifndef OX220OBJ_COMPONENT_OBJECT_H
#define OX220OBJ_COMPONENT_OBJECT_H

#include <ox220obj/abi.h>

class CXError;          // <ox220obj/error.h>
struct CContexteAppel;  // <ox220obj/functions.h>

// The factory of the component description record (offset 56).
typedef class IObjetComposante*(OXCDECL* OXPFN_CreeObjetComposante)();

namespace ox {
inline constexpr int32_t kComponentObjectOptionValue = 1;  // the option of slot 19 that stores a value
// Byte offsets of the drag-and-drop words in the derived object, read by the drag-and-drop functions.
inline constexpr int32_t kComponentDropDataOffset = 0x48;    // OLE data object of the drop being handled
inline constexpr int32_t kComponentDragSourceOffset = 0x4C;  // data source being filled for a drag
inline constexpr int32_t kComponentDropEffectOffset = 0x50;  // drop effect chosen by the code
}  // namespace ox

class IObjetComposante {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXTHISCALL nValeur7() = 0;  // answers 7
  OX_SLOT(1) virtual int32_t OXTHISCALL nValeur2() = 0;  // answers 2
  OX_SLOT(2) virtual int32_t OXTHISCALL nValeur1() = 0;  // answers 1
  OX_SLOT(3) virtual void OXTHISCALL Neutre3() = 0;
  OX_SLOT(4) virtual void OXTHISCALL Neutre4() = 0;
  OX_SLOT(5) virtual void OXTHISCALL Neutre5() = 0;
  // Destroys the given object through its slot 27 with 1; answers 0.
  OX_SLOT(6) virtual int32_t OXTHISCALL nDetruitObjet(IObjetComposante* pObjet) = 0;
  OX_SLOT(7) virtual int32_t OXTHISCALL nNeutre7(OXMOT nValeur1, OXMOT nValeur2) = 0;  // answers 0
  OX_SLOT(8) virtual void OXTHISCALL Neutre8(OXMOT nValeur) = 0;
  OX_SLOT(9) virtual int32_t OXTHISCALL nNeutre9(OXMOT nValeur) = 0;    // answers -1
  OX_SLOT(10) virtual int32_t OXTHISCALL nNeutre10(OXMOT nValeur) = 0;  // answers -1
  OX_SLOT(11) virtual int32_t OXTHISCALL nNeutre11(OXMOT nValeur) = 0;  // answers -1
  OX_SLOT(12) virtual void OXTHISCALL Neutre12(OXMOT nValeur1, OXMOT nValeur2, OXMOT nValeur3) = 0;
  OX_SLOT(13) virtual void OXTHISCALL Neutre13(OXMOT nValeur1, OXMOT nValeur2, OXMOT nValeur3) = 0;
  OX_SLOT(14) virtual const wchar_t* OXTHISCALL pszTexteVide() = 0;
  // The call's error object.
  OX_SLOT(15) virtual CXError* OXTHISCALL pclGetErreur() = 0;
  OX_SLOT(16) virtual void OXTHISCALL SetMot(OXMOT nMot) = 0;
  // The given object's slot 28, and slot 29.
  OX_SLOT(17) virtual int32_t OXTHISCALL nAppelle28(IObjetComposante* pObjet) = 0;
  OX_SLOT(18) virtual void OXTHISCALL Appelle29(IObjetComposante* pObjet) = 0;
  // Option 1 stores the value and answers 1; any other option answers 0.
  OX_SLOT(19) virtual int32_t OXTHISCALL nSetOption(int32_t nOption, OXMOT nValeur) = 0;
  // InfoComposante(field, index).
  OX_SLOT(20) virtual OXMOT OXTHISCALL nInfoComposante(int32_t nChamp, int32_t nIndice) = 0;
  // Makes the call context current, records the calling thread; answers the previous context.
  OX_SLOT(21) virtual CContexteAppel* OXTHISCALL pclSetContexteAppel(CContexteAppel* pContexte) = 0;
  // Runs slot 30 with the context's third word under that context, then restores the previous one.
  OX_SLOT(22) virtual void* OXTHISCALL pExecuteChamp(CContexteAppel* pContexte) = 0;
  // Runs slot 31 with the context's third and fourth words under that context; true when the error object's
  // level is then 1.
  OX_SLOT(23) virtual OXBOOL OXTHISCALL bExecute(CContexteAppel* pContexte) = 0;
  // Slot 32 with the value.
  OX_SLOT(24) virtual void OXTHISCALL Appelle32(OXMOT nValeur) = 0;
  OX_SLOT(25) virtual void OXTHISCALL Neutre25() = 0;
  OX_SLOT(26) virtual void OXTHISCALL Neutre26() = 0;
  // Deleting destructor: releases the error object; frees the object when bit 0 of the flags is set.
  OX_SLOT(27) virtual void OXTHISCALL Detruit(uint32_t nFlags) = 0;
  OX_SLOT(28) virtual int32_t OXTHISCALL nValeur28() = 0;  // answers 1
  // The derived object releases its resources here.
  OX_SLOT(29) virtual void OXTHISCALL LibereRessources() = 0;
  // The address of one of the derived object's 24 fields (null in the base).
  OX_SLOT(30) virtual void* OXTHISCALL pGetChamp(int32_t nIndice) = 0;
  OX_SLOT(31) virtual void OXTHISCALL Execute31(OXMOT nValeur1, OXMOT nValeur2) = 0;
  OX_SLOT(32) virtual void OXTHISCALL Execute32(OXMOT nValeur) = 0;

  OX_INTERFACE_BODY(IObjetComposante)
};

#endif  // OX220OBJ_COMPONENT_OBJECT_H
