// The elements of a language variable (an array, a list of values or another collection of the VM) as a bound
// control walks them, and the application's data sources that the library sorts. A variable (`IVariableVM`, found by
// name through runtime slot 330) offers some of these:
// - `CEnumerateur`, the library's own walk (first, next, current), which a value may implement itself;
// - `CEnumerateurEtendu`, the walk both ways with positions; the VM's enumerator-like interfaces have its layout
//   (first, next and current in slots 7, 8 and 11, the version in slot 6, the release in slot 17);
// - two indexed collections, A and B: a count and an element at an index, and from a version on (4 for A, 3 for B)
//   two capability words, of which the second says that the collection can be walked with rows keeping their
//   elements.
// Elements (`IElementVM`) are reference-counted; whoever receives one releases it. Results of the walks:
// ox::kElementDelivered, kElementNull (a valid position without element: the place holds null) and kElementEnd
// (no element there: the place is not written). The layouts of `CEnumerateur` and `CEnumerateurEtendu` are the
// VM's; the other interfaces' slots and every calling convention here (stdcall with the object first) are our
// choice. The destructors' places are explicit destroy slots.
#ifndef OX220OBJ_VM_ELEMENTS_H
#define OX220OBJ_VM_ELEMENTS_H

#include <ox220obj/abi.h>
#include <ox220obj/vm_object.h>

class CDescTableau;  // the request of a walk: the library's, read by the VM
class CValeur;       // <ox220obj/value.h>
class CXError;       // <ox220obj/error.h>
class IElementVM;

namespace ox {
inline constexpr int32_t kElementDelivered = 0;
inline constexpr int32_t kElementEnd = 1;
inline constexpr int32_t kElementNull = 2;
// The version that the library's adapters answer.
inline constexpr int32_t kEnumeratorVersion = 2;
// The versions from which the collections answer their capability words.
inline constexpr int32_t kCollectionACapabilitiesVersion = 4;
inline constexpr int32_t kCollectionBCapabilitiesVersion = 3;
}  // namespace ox

// A walk over the elements of a value, forwards.
class CEnumerateur {
 public:
  OX_SLOTS_BEGIN();
  // Six operations that the library's adapters answer trivially (the VM's providers give them a meaning).
  OX_SLOT(0) virtual void OXSTDCALL Reserve0() = 0;
  OX_SLOT(1) virtual void OXSTDCALL Reserve1() = 0;
  OX_SLOT(2) virtual int32_t OXSTDCALL nReserve2() = 0;  // 0
  OX_SLOT(3) virtual int32_t OXSTDCALL nReserve3() = 0;  // 1
  OX_SLOT(4) virtual void OXSTDCALL Reserve4() = 0;
  OX_SLOT(5) virtual void OXSTDCALL Reserve5() = 0;
  OX_SLOT(6) virtual int32_t OXSTDCALL nGetVersion() = 0;
  // The first, the next and the current element into the place (ox::kElement*).
  OX_SLOT(7) virtual int32_t OXSTDCALL nPremier(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) = 0;
  OX_SLOT(8) virtual int32_t OXSTDCALL nSuivant(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) = 0;
  OX_SLOT(9) virtual int32_t OXSTDCALL nCourant(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) = 0;
  OX_SLOT(10) virtual int32_t OXSTDCALL nReserve10() = 0;                                       // 0
  OX_SLOT(11) virtual int32_t OXSTDCALL nReserve11(OXMOT nMot1, OXMOT nMot2, OXMOT nMot3) = 0;  // 0
  OX_SLOT(12) virtual void OXSTDCALL Detruit() = 0;
  OX_SLOTS_END(13);

  OX_INTERFACE_BODY(CEnumerateur)
};

// A walk over the elements of a value, both ways and by position (from 0; -1 none).
class CEnumerateurEtendu {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual void OXSTDCALL Reserve0() = 0;
  OX_SLOT(1) virtual void OXSTDCALL Reserve1() = 0;
  OX_SLOT(2) virtual int32_t OXSTDCALL nReserve2() = 0;  // 0
  OX_SLOT(3) virtual int32_t OXSTDCALL nReserve3() = 0;  // 1
  OX_SLOT(4) virtual void OXSTDCALL Reserve4() = 0;
  OX_SLOT(5) virtual void OXSTDCALL Reserve5() = 0;
  OX_SLOT(6) virtual int32_t OXSTDCALL nGetVersion() = 0;
  OX_SLOT(7) virtual int32_t OXSTDCALL nPremier(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) = 0;
  OX_SLOT(8) virtual int32_t OXSTDCALL nSuivant(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) = 0;
  OX_SLOT(9) virtual int32_t OXSTDCALL nDernier(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) = 0;
  OX_SLOT(10)
  virtual int32_t OXSTDCALL nPrecedent(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) = 0;
  OX_SLOT(11) virtual int32_t OXSTDCALL nCourant(IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) = 0;
  // The current position; the arguments are not read.
  OX_SLOT(12) virtual int32_t OXSTDCALL nGetIndice(OXMOT nMot1, OXMOT nMot2) = 0;
  // To a position: kElementDelivered when an element is there, else kElementEnd.
  OX_SLOT(13)
  virtual int32_t OXSTDCALL nVaA(int32_t nIndice, IElementVM** ppElement, CDescTableau* pDemande, CXError* pErreur) = 0;
  OX_SLOT(14) virtual void OXSTDCALL Reserve14(OXMOT nMot) = 0;
  OX_SLOT(15) virtual int32_t OXSTDCALL nReserve15() = 0;                                       // 0
  OX_SLOT(16) virtual int32_t OXSTDCALL nReserve16(OXMOT nMot1, OXMOT nMot2, OXMOT nMot3) = 0;  // 0
  OX_SLOT(17) virtual void OXSTDCALL Detruit() = 0;
  OX_SLOTS_END(18);

  OX_INTERFACE_BODY(CEnumerateurEtendu)
};

// Indexed collection A: a count and an element at an index (from 0).
class ICollectionVMA {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual void OXSTDCALL Libere() = 0;
  OX_SLOT(1) virtual int32_t OXSTDCALL nGetVersion() = 0;
  OX_SLOT(2) virtual int32_t OXSTDCALL nNombre(CDescTableau* pDemande, CXError* pErreur) = 0;
  // The element with a reference for the caller, or null (with the reason in pErreur when there is one).
  OX_SLOT(3) virtual IElementVM* OXSTDCALL pclElement(int32_t nIndice, CDescTableau* pDemande, CXError* pErreur) = 0;
  // From version 4 on.
  OX_SLOT(4) virtual int32_t OXSTDCALL nCapacite1() = 0;
  OX_SLOT(5) virtual int32_t OXSTDCALL nCapacite2() = 0;
  OX_SLOTS_END(6);

  OX_INTERFACE_BODY(ICollectionVMA)
};

// Indexed collection B: the same, with its element read through an operation of its own.
class ICollectionVMB {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual void OXSTDCALL Libere() = 0;
  OX_SLOT(1) virtual int32_t OXSTDCALL nGetVersion() = 0;
  OX_SLOT(2) virtual int32_t OXSTDCALL nNombre(CDescTableau* pDemande, CXError* pErreur) = 0;
  OX_RESERVED_1(OXSTDCALL, 3);
  OX_SLOT(4)
  virtual IElementVM* OXSTDCALL pclElementIndice(int32_t nIndice, CDescTableau* pDemande, CXError* pErreur) = 0;
  // From version 3 on.
  OX_SLOT(5) virtual int32_t OXSTDCALL nCapacite1() = 0;
  OX_SLOT(6) virtual int32_t OXSTDCALL nCapacite2() = 0;
  OX_SLOTS_END(7);

  OX_INTERFACE_BODY(ICollectionVMB)
};

// An element of a variable: its members (from 0; a simple value has one), read and written as typed values.
class IElementVM : public IObjetVM {
 public:
  OX_SLOTS_CONTINUE(2);
  OX_SLOT(2) virtual int32_t OXSTDCALL nNombreMembres() = 0;
  // False, with the reason in pErreur when one is given, for a member that is not there or an element that went.
  OX_SLOT(3) virtual OXBOOL OXSTDCALL bLitMembre(int32_t nMembre, CValeur* pValeur, CXError* pErreur) = 0;
  OX_SLOT(4) virtual OXBOOL OXSTDCALL bEcritMembre(int32_t nMembre, const CValeur* pValeur, CXError* pErreur) = 0;
  // The index of the member of that name (compared without case), -1 with the reason when it has none.
  OX_SLOT(5) virtual int32_t OXSTDCALL nIndiceMembre(const wchar_t* pszNom, CXError* pErreur) = 0;

  OX_INTERFACE_BODY(IElementVM)
};

// A language variable, with a reference: what it offers of the walks above (null for what it does not offer).
// The interfaces of slots 3 to 6 come with a reference that the caller gives back through their release slots; the
// library's own walk of slot 2 stays the variable's.
class IVariableVM : public IObjetVM {
 public:
  OX_SLOTS_CONTINUE(2);
  OX_SLOT(2) virtual CEnumerateur* OXSTDCALL pclGetEnumerateur() = 0;
  OX_SLOT(3) virtual CEnumerateurEtendu* OXSTDCALL pclGetEnumerateurVM() = 0;
  OX_SLOT(4) virtual CEnumerateurEtendu* OXSTDCALL pclGetEnumerateurEtendu() = 0;
  OX_SLOT(5) virtual ICollectionVMA* OXSTDCALL pclGetCollectionA() = 0;
  OX_SLOT(6) virtual ICollectionVMB* OXSTDCALL pclGetCollectionB() = 0;
  // The size that the variable's description declares (its elements), 0 when it declares none.
  OX_SLOT(7) virtual int32_t OXSTDCALL nGetTaille() = 0;

  OX_INTERFACE_BODY(IVariableVM)
};

// A data source of the application (found by name through runtime slot 335), with a reference: its records, which
// are elements whose members are its items, in the order in which it gives them.
class ISourceVM : public IObjetVM {
 public:
  OX_SLOTS_CONTINUE(2);
  // The record at that place of the source's order (from 0), with a reference; null past the last one.
  OX_SLOT(2) virtual IElementVM* OXSTDCALL pclGetEnregistrement(int64_t nIndice) = 0;
  // The member index of the item of that name (compared without case), -1 with the reason when it has none.
  OX_SLOT(3) virtual int32_t OXSTDCALL nIndiceRubrique(const wchar_t* pszRubrique, CXError* pErreur) = 0;

  OX_INTERFACE_BODY(ISourceVM)
};

#endif  // OX220OBJ_VM_ELEMENTS_H
