// The holder of an object that the virtual machine's type service makes for a control or an element: made on
// first need, its operations forwarded with the holder's client context, released with the holder.
#ifndef BRIDGE_TYPES_TYPE_CLIENT_H_
#define BRIDGE_TYPES_TYPE_CLIENT_H_

#include <stdint.h>

#include <ox220obj/abi.h>

class CChaine;
class IObjetTypesVM;

class CClientTypesVM {
 public:
  CClientTypesVM() = default;
  ~CClientTypesVM();
  CClientTypesVM(const CClientTypesVM&) = delete;
  CClientTypesVM& operator=(const CClientTypesVM&) = delete;

  // The object, asked of the type service on first need; null without a type service.
  IObjetTypesVM* pclGetObjet();
  // Lets the object know, then releases it; the next need asks the service again.
  void Libere();

  // Forwarded to the object, made when needed; 0 without one.
  int32_t nAppelle7(OXMOT a, OXMOT b);
  int32_t nAppelle8(OXMOT a, OXMOT b, OXMOT c, OXMOT d);
  // Forwarded only to an object already made; 1 without one.
  int32_t nAppelle10(OXMOT a);
  int32_t nAppelle11(OXMOT a, OXMOT b, OXMOT c);
  int32_t nAppelle17(OXMOT a);
  int32_t nAppelle18(OXMOT a, OXMOT b, OXMOT c);
  // A text made by the type service (version 3 or more) or else by the object, from the destination's current
  // text and a second text; the destination is left as it was when neither answers.
  void Texte(CChaine& sDestination, const wchar_t* pszTexte, const wchar_t* pszTexte2, OXMOT nValeur);

  IObjetTypesVM* pclObjetCourant() const { return m_pclObjet; }

 private:
  [[maybe_unused]] uint32_t m_nPremierMot = 0;  // not used by these operations
  IObjetTypesVM* m_pclObjet = nullptr;
  // The client context: its address is handed to the object's operations 7 and 8.
  uint32_t m_contexteClient[4] = {};
};

// Operation 7 of the secondary interface of the control types: the object that the type service makes for
// that interface, kept in the word after the interface pointer; one reference is added for the caller.
IObjetTypesVM* pclGetObjetVM(void* pclInterfaceSecondaire);

#endif  // BRIDGE_TYPES_TYPE_CLIENT_H_
