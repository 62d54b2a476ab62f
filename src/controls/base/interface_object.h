// CInterfaceChamp: the interface object through which other modules hold a control.
#ifndef CONTROLS_BASE_INTERFACE_OBJECT_H_
#define CONTROLS_BASE_INTERFACE_OBJECT_H_

#include <stdint.h>

#include <ox220obj/control_reference.h>
#include <ox220obj/control_type_interface.h>

class CChamp;

// A small object of the general heap, one per control at most, made by the control on first request and
// destroyed by the control's destructor: {type-specific table, common table of 102 slots, the control}. It has no
// count of its own: its references are the control's, so whoever holds it holds the control. The type-specific
// table is `IInterfaceChampType` (a type with public operations of its own derives its `CInterfaceChamp...`
// subclass and adds its forwarders there); the common table is the boundary's `IReferenceChamp`. Both tables keep
// their slot order: they are the boundary. Their first four slots are the same operations.
class CInterfaceChamp : public IInterfaceChampType, public IReferenceChamp {
 public:
  explicit CInterfaceChamp(CChamp& champ) : m_pclChamp(&champ) {}
  CInterfaceChamp(const CInterfaceChamp&) = delete;
  CInterfaceChamp& operator=(const CInterfaceChamp&) = delete;
  virtual ~CInterfaceChamp() = default;

  CChamp& Champ() const { return *m_pclChamp; }
  IReferenceChamp* pclGetReference() { return this; }

  // Both tables.
  void OXSTDCALL Detruit() override;
  int32_t OXSTDCALL nAjouteReference() override;
  int32_t OXSTDCALL nLibere() override;
  CObjet* OXSTDCALL pclGetElement() override;

  // The common table.
  const wchar_t* OXSTDCALL pszGetNom() override;
  void OXSTDCALL SetNom(const wchar_t* pszNom) override;
  uint64_t OXSTDCALL nGetIdUnique() override;
  void OXSTDCALL NouvelIdentifiant() override;
  int32_t OXSTDCALL nGetTypeChamp() override;
  void OXSTDCALL SetIdUnique(uint32_t nBas, uint32_t nHaut) override;
  CObjet* OXSTDCALL pclGetObjet() override { return pclGetElement(); }
  IReferenceChamp* OXSTDCALL pclGetReferenceParent() override;
  // A number outside the property table is refused as a missing property. The set answers 0 when the write
  // failed (the error stays with the control's guarded form).
  int32_t OXSTDCALL nSetPropriete(int32_t nPropriete, CValeur* pValeur) override;
  void OXSTDCALL GetPropriete(int32_t nPropriete, CValeur* pValeur) override;

 private:
  CChamp* m_pclChamp;  // no reference: the control owns this object
};

#endif  // CONTROLS_BASE_INTERFACE_OBJECT_H_
