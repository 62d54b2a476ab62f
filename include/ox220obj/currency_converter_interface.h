// IInterfaceConvertisseurMonetaire: the interface object of an edit's currency conversion, which the edit's
// interface object hands out (<ox220obj/edit_interface.h>, slot 150) with a reference added to the conversion. It
// reads and writes the conversion's settings and answers the runtime's rates and symbols
// (<ox220obj/exchange_rates.h>). The conversion makes it on first request and destroys it with itself. The places
// of the operations shared with the library's other small interface objects (answering 0) are kept. Calling
// convention: thiscall.
#ifndef OX220OBJ_CURRENCY_CONVERTER_INTERFACE_H
#define OX220OBJ_CURRENCY_CONVERTER_INTERFACE_H

#include <stdint.h>

#include <ox220obj/abi.h>

class IInterfaceConvertisseurMonetaire {
 public:
  OX_SLOTS_BEGIN();
  // Destroys the interface object (through slot 24); the conversion lives on.
  OX_SLOT(0) virtual void OXTHISCALL Detruit() = 0;
  OX_SLOT(1) virtual void OXTHISCALL AjouteReference() = 0;
  // Drops a reference of the conversion; the last one destroys the conversion and this object with it.
  OX_SLOT(2) virtual void OXTHISCALL Libere() = 0;
  OX_SLOT(3) virtual void* OXTHISCALL pclGetConvertisseur() = 0;
  // The currency in which the user types and sees the amount, then the currency of the edit's value: an index
  // of the rate table, 0xFFFF for its default, 0xFFFE for none.
  OX_SLOT(4) virtual uint16_t OXTHISCALL nGetDeviseSaisie() = 0;
  OX_SLOT(5) virtual void OXTHISCALL SetDeviseSaisie(uint16_t nDevise) = 0;
  OX_SLOT(6) virtual uint16_t OXTHISCALL nGetDeviseValeur() = 0;
  OX_SLOT(7) virtual void OXTHISCALL SetDeviseValeur(uint16_t nDevise) = 0;
  OX_SLOT(8) virtual intptr_t OXTHISCALL nPartageConversion1() = 0;
  // An option that the description keeps; it cannot be read back here.
  OX_SLOT(9) virtual void OXTHISCALL SetOption1(int32_t nOption) = 0;
  // The tooltip shows the amount converted into the tooltip currency.
  OX_SLOT(10) virtual int32_t OXTHISCALL nGetOptionBulle() = 0;
  OX_SLOT(11) virtual void OXTHISCALL SetOptionBulle(int32_t nOption) = 0;
  OX_SLOT(12) virtual intptr_t OXTHISCALL nPartageConversion2() = 0;
  OX_SLOT(13) virtual intptr_t OXTHISCALL nPartageConversion3() = 0;
  // The name of the edit of the same window that follows the amount: the empty text for none; set as a copy
  // (null for none).
  OX_SLOT(14) virtual const wchar_t* OXTHISCALL pszGetChampLie() = 0;
  OX_SLOT(15) virtual void OXTHISCALL SetChampLie(const wchar_t* pszNom) = 0;
  OX_SLOT(16) virtual intptr_t OXTHISCALL nPartageConversion4() = 0;
  OX_SLOT(17) virtual intptr_t OXTHISCALL nPartageConversion5() = 0;
  // The decimals kept after a conversion, 0 to 6 (6 keeps them all); another number is ignored.
  OX_SLOT(18) virtual int32_t OXTHISCALL nGetDecimales() = 0;
  OX_SLOT(19) virtual void OXTHISCALL SetDecimales(int32_t nDecimales) = 0;
  // The currency of the tooltip's amount; 0xFFFF: the value currency.
  OX_SLOT(20) virtual uint16_t OXTHISCALL nGetDeviseBulle() = 0;
  OX_SLOT(21) virtual void OXTHISCALL SetDeviseBulle(uint16_t nDevise) = 0;
  // A currency's symbol (0xFFFF: the table's first default): the empty text for an unknown currency, null when
  // the runtime gives no rate table.
  OX_SLOT(22) virtual const wchar_t* OXTHISCALL pszGetSymbole(uint16_t nDevise) = 0;
  // A currency's rate, units for one unit of the reference currency times 1,000,000 (0xFFFF: the table's first
  // default); 0xFFFFFFFE for none.
  OX_SLOT(23) virtual uint32_t OXTHISCALL nGetTaux(uint16_t nDevise) = 0;
  // Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1).
  OX_SLOT(24) virtual void OXTHISCALL DetruitInterface(uint32_t nDrapeaux) = 0;
  OX_SLOTS_END(25);

  OX_INTERFACE_BODY(IInterfaceConvertisseurMonetaire)
};

#endif  // OX220OBJ_CURRENCY_CONVERTER_INTERFACE_H
