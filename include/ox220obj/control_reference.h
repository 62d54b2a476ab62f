// IReferenceChamp: a control reference (language type 0x39 or 0x1039). It is the common table of every interface
// object through which the library hands one of its controls, windows or elements to the VM: the second table of
// a control's CInterfaceChamp, the only table of an element's interface object. 102 slots in a fixed order, which
// the VM and the other modules call by place; each forwards to the designated object's root operations. The
// library implements it (controls/base: CReferenceObjet, under CInterfaceChamp and the element interfaces); the
// VM and the language functions call it. Calling convention: stdcall with the object first (our choice, as the
// VM's own objects).
//
// Slots that stand for a root operation with no other meaning in this library answer 0 or nothing; slots that no
// caller uses are reserved. Argument lists of the slots that answer 0 are our choice.
#ifndef OX220OBJ_CONTROL_REFERENCE_H
#define OX220OBJ_CONTROL_REFERENCE_H

#include <ox220obj/abi.h>

struct HWND__;
class CChaineVM;         // a VM string variable: one pointer to its text (<ox220obj/vm_string.h>)
class CObjet;            // the library's root object; opaque to the host
class CRecepteurValeur;  // the library's value receiver; opaque to the host
class CValeur;           // <ox220obj/value.h>
class CXError;           // <ox220obj/error.h>

namespace ox {
inline constexpr int32_t kCommonTableSlotCount = 102;
// Answers of slots 30 (nature) and 44 (value type) of an object that does not say otherwise.
inline constexpr int32_t kDefaultNature = 1;
inline constexpr int32_t kDefaultValueType = 31;
}  // namespace ox

class IReferenceChamp {
 public:
  OX_SLOTS_BEGIN();
  // Deletes the interface object; the designated object is not touched.
  OX_SLOT(0) virtual void OXSTDCALL Detruit() = 0;
  // Add and drop a reference of the designated object (the interface object has no count of its own).
  OX_SLOT(1) virtual int32_t OXSTDCALL nAjouteReference() = 0;
  OX_SLOT(2) virtual int32_t OXSTDCALL nLibere() = 0;
  // The designated object (a control's root part, a window's, a column's or another element's).
  OX_SLOT(3) virtual CObjet* OXSTDCALL pclGetElement() = 0;
  OX_SLOT(4) virtual const wchar_t* OXSTDCALL pszGetNom() = 0;
  OX_SLOT(5) virtual void OXSTDCALL SetNom(const wchar_t* pszNom) = 0;
  // The 64-bit instance identifier, and a new one.
  OX_SLOT(6) virtual uint64_t OXSTDCALL nGetIdUnique() = 0;
  OX_SLOT(7) virtual void OXSTDCALL NouvelIdentifiant() = 0;
  // The data context the object works in (its container's, else the application's).
  OX_SLOT(8) virtual void* OXSTDCALL pclGetContexteDonnees() = 0;
  // The element at an index (the language's index access), with one reference for the caller, who releases it
  // (the element's root release); error 10016 for an object that has none. Whoever wants the element's interface
  // object asks the element for it.
  OX_SLOT(9) virtual CObjet* OXSTDCALL pclGetElementIndice(int32_t nIndice) = 0;
  // The window object that holds the object, or null.
  OX_SLOT(10) virtual CObjet* OXSTDCALL pclGetFenetre() = 0;
  // The interface object of the child of that name and find mode, with one reference; null when none.
  OX_SLOT(11) virtual void* OXSTDCALL pclGetInterfaceEnfant(const wchar_t* pszNom, int32_t nMode) = 0;
  // The object's own interface object, with one reference.
  OX_SLOT(12) virtual void* OXSTDCALL pclGetInterfacePropre() = 0;
  // The object that bears the name, of the find mode (the object itself when its own name matches).
  OX_SLOT(13) virtual CObjet* OXSTDCALL pclChercheMembre(const wchar_t* pszNom, int32_t nMode) = 0;
  OX_SLOT(14) virtual CObjet* OXSTDCALL pclGetThis() = 0;
  OX_SLOT(15) virtual intptr_t OXSTDCALL nRequete15() = 0;
  OX_SLOT(16) virtual intptr_t OXSTDCALL nRequete16(intptr_t nArgument) = 0;
  OX_SLOT(17) virtual intptr_t OXSTDCALL nRequete17() = 0;
  OX_SLOT(18) virtual intptr_t OXSTDCALL nRequete18(intptr_t nPremier, intptr_t nSecond) = 0;
  OX_SLOT(19) virtual intptr_t OXSTDCALL nRequete19() = 0;
  OX_SLOT(20) virtual intptr_t OXSTDCALL nRequete20() = 0;
  // The factory type number.
  OX_SLOT(21) virtual int32_t OXSTDCALL nGetTypeChamp() = 0;
  // The common table of the child-control container (windows and container controls), or null.
  OX_SLOT(22) virtual void* OXSTDCALL pclGetInterfaceConteneur() = 0;
  OX_SLOT(23) virtual intptr_t OXSTDCALL nRequete23() = 0;
  OX_SLOT(24) virtual intptr_t OXSTDCALL nRequete24() = 0;
  // Sets the instance identifier from its low and high words.
  OX_SLOT(25) virtual void OXSTDCALL SetIdUnique(uint32_t nBas, uint32_t nHaut) = 0;
  // The object's shared services interface (64 slots), or null.
  OX_SLOT(26) virtual void* OXSTDCALL pclGetServices() = 0;
  // The word that the object keeps for its holder.
  OX_SLOT(27) virtual int32_t OXSTDCALL SetMotAttache(int32_t nValeur) = 0;
  OX_SLOT(28) virtual int32_t OXSTDCALL nGetMotAttache() = 0;
  OX_SLOT(29) virtual intptr_t OXSTDCALL nRequete29() = 0;
  OX_SLOT(30) virtual int32_t OXSTDCALL nGetNature() = 0;
  // Two operations that no object of this library offers: error 10016 with the object's name. A table column
  // answers 0 at the second, unless it is a planning-progress column, which asks its cell control.
  OX_SLOT(31) virtual void OXSTDCALL NonDisponible31() = 0;
  OX_SLOT(32) virtual intptr_t OXSTDCALL NonDisponible32() = 0;
  OX_SLOT(33) virtual intptr_t OXSTDCALL nRequete33() = 0;
  // The test of the object's chain of containers for a code (0: whether the object's value is kept outside the
  // stored ones); false for every object of this library.
  OX_SLOT(34) virtual OXBOOL OXSTDCALL bTestChaineConteneurs(intptr_t nCode) = 0;
  OX_SLOT(35) virtual intptr_t OXSTDCALL nRequete35() = 0;
  OX_SLOT(36) virtual intptr_t OXSTDCALL nRequete36() = 0;
  OX_SLOT(37) virtual intptr_t OXSTDCALL nRequete37() = 0;
  OX_SLOT(38) virtual intptr_t OXSTDCALL nRequete38() = 0;
  // The container's common table again (as slot 22).
  OX_SLOT(39) virtual void* OXSTDCALL pclGetInterfaceConteneurBis() = 0;
  // The host's description text of the object; the empty text when it has none.
  OX_SLOT(40) virtual const wchar_t* OXSTDCALL pszGetDescriptionHote() = 0;
  OX_SLOT(41) virtual intptr_t OXSTDCALL nRequete41() = 0;
  // Whether the object can be shown (true unless it says otherwise).
  OX_SLOT(42) virtual OXBOOL OXSTDCALL bAffichable() = 0;
  OX_SLOT(43) virtual intptr_t OXSTDCALL nRequete43(intptr_t nArgument) = 0;
  // The VM type of the object's value.
  OX_SLOT(44) virtual int32_t OXSTDCALL nGetTypeValeur() = 0;
  // Whether the object runs an event: high word 1 asks its own event list, any other number its two lists.
  OX_SLOT(45) virtual OXBOOL OXSTDCALL bSupporte(uint32_t nCode) = 0;
  OX_SLOT(46) virtual intptr_t OXSTDCALL nRequete46() = 0;
  OX_RESERVED_1(OXSTDCALL, 47);
  // The name of the control that a container control was copied from, the empty text for an original; null for
  // every other object.
  OX_SLOT(48) virtual const wchar_t* OXSTDCALL pszGetNomModele() = 0;
  OX_SLOT(49) virtual intptr_t OXSTDCALL nRequete49() = 0;
  OX_SLOT(50) virtual intptr_t OXSTDCALL nRequete50() = 0;
  OX_SLOT(51) virtual intptr_t OXSTDCALL nRequete51() = 0;
  OX_RESERVED_16(OXSTDCALL, 52);
  OX_RESERVED_2(OXSTDCALL, 68);
  // The designated object, as slot 3.
  OX_SLOT(70) virtual CObjet* OXSTDCALL pclGetObjet() = 0;
  // The child of that name and find mode, as an object; null when none.
  OX_SLOT(71) virtual CObjet* OXSTDCALL pclChercheEnfant(const wchar_t* pszNom, int32_t nMode) = 0;
  // The interface object of the complete object with one reference: a control's own; null for an element.
  OX_SLOT(72) virtual void* OXSTDCALL pclGetInterfaceObjetComplet() = 0;
  // The parent's common table with one reference, or null without a parent.
  OX_SLOT(73) virtual IReferenceChamp* OXSTDCALL pclGetReferenceParent() = 0;
  // The parent's native window handle; null without a parent.
  OX_SLOT(74) virtual HWND__* OXSTDCALL hGetHwndParent() = 0;
  OX_SLOT(75) virtual intptr_t OXSTDCALL nRequete75() = 0;
  OX_SLOT(76) virtual intptr_t OXSTDCALL nRequete76() = 0;
  // The word of the object's kind in the user's language, into a VM string, which it answers.
  OX_SLOT(77) virtual CChaineVM* OXSTDCALL GetLibelleType(CChaineVM* psLibelle) = 0;
  // The container's common table (as slot 22).
  OX_SLOT(78) virtual void* OXSTDCALL pclGetInterfaceConteneurTer() = 0;
  // The object's native window handle: null for an element; a column answers its cell control's.
  OX_SLOT(79) virtual HWND__* OXSTDCALL hGetHwnd() = 0;
  OX_SLOT(80) virtual intptr_t OXSTDCALL nRequete80(intptr_t nPremier, intptr_t nSecond) = 0;
  // The same operation as slot 48.
  OX_SLOT(81) virtual const wchar_t* OXSTDCALL pszGetNomModeleBis() = 0;
  OX_SLOT(82) virtual intptr_t OXSTDCALL nRequete82() = 0;
  // Reads a property by number into a receiver (the fast readers of the value, geometry, state, count, checked
  // and visibility, the getter for the rest); false, with the error given to pErreur when not null, on failure.
  OX_SLOT(83)
  virtual OXBOOL OXSTDCALL bLitPropriete(int32_t nPropriete, CRecepteurValeur* pRecepteur, CXError* pErreur) = 0;
  // Whether an event number stands in the object's event list 0 or 1; false for any other list.
  OX_SLOT(84) virtual OXBOOL OXSTDCALL bEstDansListe(int32_t nEvenement, int32_t nListe) = 0;
  // Applies a code page to the object's font, forcing it.
  OX_SLOT(85) virtual void OXSTDCALL SetPageCode(uint32_t nPageCode) = 0;
  OX_SLOT(86) virtual intptr_t OXSTDCALL nRequete86() = 0;
  OX_SLOT(87) virtual intptr_t OXSTDCALL nRequete87() = 0;
  OX_SLOT(88) virtual intptr_t OXSTDCALL nRequete88() = 0;
  // Property by number. The set answers 1 on success and 0 on failure; the get lets the library's errors pass to
  // the caller.
  OX_SLOT(89) virtual int32_t OXSTDCALL nSetPropriete(int32_t nPropriete, CValeur* pValeur) = 0;
  OX_SLOT(90) virtual void OXSTDCALL GetPropriete(int32_t nPropriete, CValeur* pValeur) = 0;
  OX_RESERVED_8(OXSTDCALL, 91);
  OX_RESERVED_2(OXSTDCALL, 99);
  OX_RESERVED_1(OXSTDCALL, 101);
  OX_SLOTS_END(102);

  OX_INTERFACE_BODY(IReferenceChamp)
};

#endif  // OX220OBJ_CONTROL_REFERENCE_H
