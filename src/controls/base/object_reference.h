// CReferenceObjet: the common table of 102 slots that every interface object hands out.
#ifndef CONTROLS_BASE_OBJECT_REFERENCE_H_
#define CONTROLS_BASE_OBJECT_REFERENCE_H_

#include <stdint.h>

#include <type_traits>

#include <ox220obj/control_reference.h>

class CReferenceObjet;

namespace ox {
// A peer may destroy an interface object while its object lives on: the object then forgets it (the object's own
// end forgets it first), so that it makes a new one on the next request and never destroys it twice.
void OublieInterfaceDetruite(CReferenceObjet& reference, const void* pComplet);

// Deletes an interface object of the exact class T from inside its `Detruit`. The tables hold no virtual
// destructor (it would take slots), so each concrete class deletes itself with its own type, through this.
template <class T>
void DeleteInterfaceObject(T* pObjet) {
  if constexpr (std::is_base_of_v<CReferenceObjet, T>) OublieInterfaceDetruite(*pObjet, pObjet);
  pObjet->T::~T();  // qualified: the exact class, no virtual dispatch
  ::operator delete(static_cast<void*>(pObjet));
}
}  // namespace ox

// The common part of every interface object of the library: the boundary's 102 slots, each forwarding to the
// designated object's root operation of the same place (`CObjet` gives the defaults, the classes their own), and
// nothing else but the object pointer, which holds no reference: the object owns its interface object and
// destroys it when it dies, so whoever holds the interface object holds a reference of the object. An element's
// interface object is this table alone (`CInterfaceElementCellule`); a control's puts its type-specific table in
// front (`CInterfaceChamp`). Slots whose root operation answers 0 in this library answer 0 here.
class CReferenceObjet : public IReferenceChamp {
 public:
  explicit CReferenceObjet(CObjet& objet) : m_pclObjet(&objet) {}
  CReferenceObjet(const CReferenceObjet&) = delete;
  CReferenceObjet& operator=(const CReferenceObjet&) = delete;
  // No virtual destructor: it would take slots of the tables. An interface object is deleted through `Detruit`,
  // which each concrete class overrides with `ox::DeleteInterfaceObject`.
  ~CReferenceObjet() = default;

  CObjet& Objet() const { return *m_pclObjet; }
  IReferenceChamp* pclGetReference() { return this; }

  void OXSTDCALL Detruit() override;
  int32_t OXSTDCALL nAjouteReference() override;
  int32_t OXSTDCALL nLibere() override;
  CObjet* OXSTDCALL pclGetElement() override { return m_pclObjet; }
  const wchar_t* OXSTDCALL pszGetNom() override;
  void OXSTDCALL SetNom(const wchar_t* pszNom) override;
  uint64_t OXSTDCALL nGetIdUnique() override;
  void OXSTDCALL NouvelIdentifiant() override;
  void* OXSTDCALL pclGetContexteDonnees() override;
  CObjet* OXSTDCALL pclGetElementIndice(int32_t nIndice) override;
  CObjet* OXSTDCALL pclGetFenetre() override;
  void* OXSTDCALL pclGetInterfaceEnfant(const wchar_t* pszNom, int32_t nMode) override;
  void* OXSTDCALL pclGetInterfacePropre() override;
  CObjet* OXSTDCALL pclChercheMembre(const wchar_t* pszNom, int32_t nMode) override;
  CObjet* OXSTDCALL pclGetThis() override { return m_pclObjet; }
  intptr_t OXSTDCALL nRequete15() override { return 0; }
  intptr_t OXSTDCALL nRequete16(intptr_t) override { return 0; }
  intptr_t OXSTDCALL nRequete17() override { return 0; }
  intptr_t OXSTDCALL nRequete18(intptr_t, intptr_t) override { return 0; }
  intptr_t OXSTDCALL nRequete19() override { return 0; }
  intptr_t OXSTDCALL nRequete20() override { return 0; }
  int32_t OXSTDCALL nGetTypeChamp() override;
  void* OXSTDCALL pclGetInterfaceConteneur() override;
  intptr_t OXSTDCALL nRequete23() override { return 0; }
  intptr_t OXSTDCALL nRequete24() override { return 0; }
  void OXSTDCALL SetIdUnique(uint32_t nBas, uint32_t nHaut) override;
  void* OXSTDCALL pclGetServices() override;
  int32_t OXSTDCALL SetMotAttache(int32_t nValeur) override;
  int32_t OXSTDCALL nGetMotAttache() override;
  intptr_t OXSTDCALL nRequete29() override { return 0; }
  int32_t OXSTDCALL nGetNature() override { return ox::kDefaultNature; }
  void OXSTDCALL NonDisponible31() override;
  intptr_t OXSTDCALL NonDisponible32() override;
  intptr_t OXSTDCALL nRequete33() override { return 0; }
  OXBOOL OXSTDCALL bTestChaineConteneurs(intptr_t) override { return OXFALSE; }
  intptr_t OXSTDCALL nRequete35() override { return 0; }
  intptr_t OXSTDCALL nRequete36() override { return 0; }
  intptr_t OXSTDCALL nRequete37() override { return 0; }
  intptr_t OXSTDCALL nRequete38() override { return 0; }
  void* OXSTDCALL pclGetInterfaceConteneurBis() override { return pclGetInterfaceConteneur(); }
  const wchar_t* OXSTDCALL pszGetDescriptionHote() override { return L""; }
  intptr_t OXSTDCALL nRequete41() override { return 0; }
  OXBOOL OXSTDCALL bAffichable() override { return OXTRUE; }
  intptr_t OXSTDCALL nRequete43(intptr_t) override { return 0; }
  int32_t OXSTDCALL nGetTypeValeur() override { return ox::kDefaultValueType; }
  OXBOOL OXSTDCALL bSupporte(uint32_t nCode) override;
  intptr_t OXSTDCALL nRequete46() override { return 0; }
  // A container control's copy answers the name of its model, an original the empty text; any other object none.
  // Answered here for every class: an override in a class that puts the type table first would take a slot there.
  const wchar_t* OXSTDCALL pszGetNomModele() override;
  intptr_t OXSTDCALL nRequete49() override { return 0; }
  intptr_t OXSTDCALL nRequete50() override { return 0; }
  intptr_t OXSTDCALL nRequete51() override { return 0; }
  CObjet* OXSTDCALL pclGetObjet() override { return m_pclObjet; }
  CObjet* OXSTDCALL pclChercheEnfant(const wchar_t* pszNom, int32_t nMode) override;
  void* OXSTDCALL pclGetInterfaceObjetComplet() override;
  IReferenceChamp* OXSTDCALL pclGetReferenceParent() override;
  HWND__* OXSTDCALL hGetHwndParent() override;
  intptr_t OXSTDCALL nRequete75() override { return 0; }
  intptr_t OXSTDCALL nRequete76() override { return 0; }
  CChaineVM* OXSTDCALL GetLibelleType(CChaineVM* psLibelle) override;
  void* OXSTDCALL pclGetInterfaceConteneurTer() override { return pclGetInterfaceConteneur(); }
  HWND__* OXSTDCALL hGetHwnd() override;
  intptr_t OXSTDCALL nRequete80(intptr_t, intptr_t) override { return 0; }
  const wchar_t* OXSTDCALL pszGetNomModeleBis() override { return pszGetNomModele(); }
  intptr_t OXSTDCALL nRequete82() override { return 0; }
  OXBOOL OXSTDCALL bLitPropriete(int32_t nPropriete, CRecepteurValeur* pRecepteur, CXError* pErreur) override;
  OXBOOL OXSTDCALL bEstDansListe(int32_t nEvenement, int32_t nListe) override;
  void OXSTDCALL SetPageCode(uint32_t nPageCode) override;
  intptr_t OXSTDCALL nRequete86() override { return 0; }
  intptr_t OXSTDCALL nRequete87() override { return 0; }
  intptr_t OXSTDCALL nRequete88() override { return 0; }
  // The set answers 0 when the write failed or the number is outside the property table (the error stays with
  // the object's guarded form); the get refuses such a number as a missing property.
  int32_t OXSTDCALL nSetPropriete(int32_t nPropriete, CValeur* pValeur) override;
  void OXSTDCALL GetPropriete(int32_t nPropriete, CValeur* pValeur) override;

 private:
  CObjet* m_pclObjet;  // no reference: the object owns this one
};

// The interface object of the elements and of the other plain root objects of the library that have no interface
// class of their own: the common table and the element.
class CInterfaceElementCellule : public CReferenceObjet {
 public:
  using CReferenceObjet::CReferenceObjet;
  void OXSTDCALL Detruit() override { ox::DeleteInterfaceObject(this); }
};

#endif  // CONTROLS_BASE_OBJECT_REFERENCE_H_
