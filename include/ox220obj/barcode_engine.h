// IMoteurCodeBarre: the runtime's bar-code engine, which encodes a value in a symbology, measures the symbol and
// draws it through a painter. The library never encodes a symbol itself: it asks the runtime's object factory
// (IFabriqueObjetsVM, the runtime's service ox::kRuntimeServiceObjectFactory, IMachineVirtuelle slot 80) for an object
// of the class ox::kClasseMoteurCodeBarre in family ox::kFamilleMoteurCodeBarre, and talks to it through these slots.
// Calling convention: stdcall with the object first. The slot order is the engine's; the numbers are our choice.
#ifndef OX220OBJ_BARCODE_ENGINE_H
#define OX220OBJ_BARCODE_ENGINE_H

#include <ox220obj/abi.h>

class CValeur;                // <ox220obj/value.h>
class CXError;                // <ox220obj/error.h>
class IDescriptionCodeBarre;  // <ox220obj/barcode_description.h>
class IPeintre;               // <ox220obj/painter.h>

namespace ox {
// The runtime's service (IMachineVirtuelle::pclGetService) that answers its object factory; our choice of number.
inline constexpr int32_t kRuntimeServiceObjectFactory = 40;
inline constexpr int32_t kFamilleMoteurCodeBarre = 40;
inline constexpr wchar_t kClasseMoteurCodeBarre[] = L"CodeBarre";
// The first argument of the factory's creation, as the library passes it.
inline constexpr int32_t kCreationObjetVM = 1;
}  // namespace ox

class IMoteurCodeBarre {
 public:
  OX_SLOTS_BEGIN();
  // Drops the caller's reference.
  OX_SLOT(0) virtual void OXSTDCALL Libere() = 0;
  // The laid-out symbol's size in pixels; 0 when it has one.
  OX_SLOT(1) virtual int32_t OXSTDCALL nGetTaille(int32_t* pnLargeur, int32_t* pnHauteur) = 0;
  // What the last failure was, in words ("" when none).
  OX_SLOT(2) virtual const wchar_t* OXSTDCALL pszGetErreur() = 0;
  // Where the symbol is drawn; 0 when taken.
  OX_SLOT(3) virtual int32_t OXSTDCALL nSetRectangle(int32_t nGauche, int32_t nHaut, int32_t nDroite, int32_t nBas) = 0;
  OX_SLOT(4) virtual void OXSTDCALL SetCouleurBarres(uint32_t nCouleur) = 0;
  OX_SLOT(5) virtual void OXSTDCALL SetCouleurFond(uint32_t nCouleur) = 0;
  // Takes the description's kind, flags, options and text; non-zero when a symbol is laid out and can be measured.
  OX_SLOT(6) virtual int32_t OXSTDCALL nAppliqueParametres(IDescriptionCodeBarre* pDescription) = 0;
  // The value to encode (null keeps the last one), written into the description's text; non-zero on failure, with
  // the reason in slot 2. pObjetVM is the control's object of the virtual machine.
  OX_SLOT(7)
  virtual int32_t OXSTDCALL nSetValeur(IDescriptionCodeBarre* pDescription, const CValeur* pValeur, void* pObjetVM) = 0;
  // Draws the symbol in the rectangle of slot 3; 0 or less when it did.
  OX_SLOT(8) virtual int32_t OXSTDCALL nDessine(IPeintre* pPeintre, int32_t nZero) = 0;
  OX_SLOTS_END(9);

  OX_INTERFACE_BODY(IMoteurCodeBarre)
};

// The runtime's object factory: a new object of a class in a family (a reference for the caller), or null with
// the reason in the error record.
class IFabriqueObjetsVM {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0)
  virtual void* OXSTDCALL pclCree(int32_t nCreation, int32_t nFamille, const wchar_t* pszClasse, CXError* pErreur) = 0;
  OX_SLOTS_END(1);

  OX_INTERFACE_BODY(IFabriqueObjetsVM)
};

#endif  // OX220OBJ_BARCODE_ENGINE_H
