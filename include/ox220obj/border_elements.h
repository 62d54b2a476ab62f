// The border elements of the drawing module "VuvuZed": the side ("Trait") and corner ("Coin") objects of which a
// border of the library (CBordure) is made, their colour and copy interfaces, and the class object through which
// the drawing module's factory makes them (IFabriquePeintre slot 232, <ox220obj/drawing_module.h>). The host's
// drawing module implements them; the library (core/records) calls them and implements IProprietaireElement,
// through which an element holds its border. Calling convention: thiscall (the module's member calls; our choice
// for the owner interface). The element, colour, copy and class slots are the module's; the slots of the owner
// interface are our choice, in the order take a reference, release, query.
#ifndef OX220OBJ_BORDER_ELEMENTS_H
#define OX220OBJ_BORDER_ELEMENTS_H

#include <ox220obj/abi.h>

namespace ox {
// The class keys of the sides and the corners.
inline constexpr wchar_t kCleClasseTrait[] = L"+:061:5:PNT:Trait";
inline constexpr wchar_t kCleClasseCoin[] = L"+:061:6:PNT:Coin";
// From this version on an element is told the border it belongs to.
inline constexpr int32_t kVersionElementAvecProprietaire = 2;
}  // namespace ox

// The border as its elements hold it: a reference-counted object of the library.
class IProprietaireElement {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXTHISCALL nAjouteReference() = 0;
  // The last release destroys the border.
  OX_SLOT(1) virtual int32_t OXTHISCALL nLibere() = 0;
  // Takes a reference and answers the border (opaque to the module).
  OX_SLOT(2) virtual void* OXTHISCALL pclGetProprietaire() = 0;
  OX_SLOTS_END(3);

  OX_INTERFACE_BODY(IProprietaireElement)
};

// The colour of a side.
class ICouleurElement {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_16(OXTHISCALL, 0);
  OX_RESERVED_4(OXTHISCALL, 16);
  OX_RESERVED_2(OXTHISCALL, 20);
  // A colour code of the library.
  OX_SLOT(22) virtual uint32_t OXTHISCALL nGetCouleur() = 0;
  OX_SLOT(23) virtual void OXTHISCALL SetCouleur(uint32_t nCouleur) = 0;
  OX_SLOTS_END(24);

  OX_INTERFACE_BODY(ICouleurElement)
};

// The copy interface of an element.
class ICopieElement {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_16(OXTHISCALL, 0);
  OX_RESERVED_8(OXTHISCALL, 16);
  OX_RESERVED_1(OXTHISCALL, 24);
  // Takes every value of the element behind another copy interface of the same class.
  OX_SLOT(25) virtual void OXTHISCALL CopieDe(ICopieElement* pAutre) = 0;
  OX_SLOTS_END(26);

  OX_INTERFACE_BODY(ICopieElement)
};

// What sides and corners share.
class IElementBordure {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_1(OXTHISCALL, 0);
  OX_SLOT(1) virtual int32_t OXTHISCALL nLibere() = 0;
  OX_RESERVED_4(OXTHISCALL, 2);
  OX_SLOT(6) virtual ICopieElement* OXTHISCALL pclGetCopie() = 0;
  // Back to the class's defaults; the library passes (0, 0).
  OX_SLOT(7) virtual void OXTHISCALL Reinitialise(int32_t nZero1, int32_t nZero2) = 0;
  OX_SLOT(8) virtual int32_t OXTHISCALL nVersion() = 0;

  OX_INTERFACE_BODY(IElementBordure)
};

// A side: its line style (the painter's style code), thickness and colour.
class IElementTrait : public IElementBordure {
 public:
  OX_SLOTS_CONTINUE(9);
  OX_SLOT(9) virtual int32_t OXTHISCALL nGetStyle() = 0;
  OX_SLOT(10) virtual void OXTHISCALL SetStyle(int32_t nStyle) = 0;
  OX_SLOT(11) virtual double OXTHISCALL dGetEpaisseur() = 0;
  OX_SLOT(12) virtual void OXTHISCALL SetEpaisseur(double dEpaisseur) = 0;
  OX_SLOT(13) virtual ICouleurElement* OXTHISCALL pclGetCouleur() = 0;
  OX_SLOT(14) virtual void OXTHISCALL SetProprietaire(IProprietaireElement* pProprietaire) = 0;
  OX_SLOTS_END(15);

  OX_INTERFACE_BODY(IElementTrait)
};

// A corner: its two measures.
class IElementCoin : public IElementBordure {
 public:
  OX_SLOTS_CONTINUE(9);
  OX_SLOT(9) virtual double OXTHISCALL dGetMesure1() = 0;
  OX_SLOT(10) virtual void OXTHISCALL SetMesure1(double dMesure) = 0;
  OX_SLOT(11) virtual double OXTHISCALL dGetMesure2() = 0;
  OX_SLOT(12) virtual void OXTHISCALL SetMesure2(double dMesure) = 0;
  OX_SLOT(13) virtual void OXTHISCALL SetProprietaire(IProprietaireElement* pProprietaire) = 0;
  OX_SLOTS_END(14);

  OX_INTERFACE_BODY(IElementCoin)
};

// A class of elements, found by its key; it lives as long as the module's code and is never released.
class IClasseElement {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_16(OXTHISCALL, 0);
  OX_RESERVED_8(OXTHISCALL, 16);
  // A new element of the class (an IElementTrait for the side key, an IElementCoin for the corner key), released
  // by the caller; null when none can be made.
  OX_SLOT(24) virtual IElementBordure* OXTHISCALL pclCreeElement() = 0;
  OX_SLOTS_END(25);

  OX_INTERFACE_BODY(IClasseElement)
};

#endif  // OX220OBJ_BORDER_ELEMENTS_H
