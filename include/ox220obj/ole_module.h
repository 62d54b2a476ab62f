// IModuleOLE: the OLE services module "MainOLE" (110, 13; <ox220obj/module_manager.h>), which embeds COM
// components (ActiveX controls, the web browser control) in the library's windows. The library never embeds a
// component itself: it asks the module for a container bound to a control's window, asks the container for the
// component by its identifier (a ProgID such as "Shell.Explorer"), and reaches the component's own COM object
// through the access object that the component hands out. The host implements all four interfaces; the library
// calls them. Calling convention: stdcall with the object first. Slot 6 of the module is every module's release;
// every other slot number here is our choice.
#ifndef OX220OBJ_OLE_MODULE_H
#define OX220OBJ_OLE_MODULE_H

#include <windows.h>

#include <ox220obj/abi.h>

// The component's COM object, as the container holds it.
class IAccesComposant {
 public:
  OX_SLOTS_BEGIN();
  // The component's IUnknown, without an added reference.
  OX_SLOT(0) virtual IUnknown* OXSTDCALL pclGetInterface() = 0;
  OX_SLOT(1) virtual void OXSTDCALL Libere() = 0;
  OX_SLOTS_END(2);

  OX_INTERFACE_BODY(IAccesComposant)
};

// One component embedded in a container.
class IComposantOLE {
 public:
  OX_SLOTS_BEGIN();
  // Destroys the component and its window.
  OX_SLOT(0) virtual void OXSTDCALL Libere() = 0;
  // An access object (released by the caller), or null when no component is loaded.
  OX_SLOT(1) virtual IAccesComposant* OXSTDCALL pclGetAcces() = 0;
  // The component paints its current image into the device context, in the rectangle.
  OX_SLOT(2) virtual void OXSTDCALL Dessine(HDC hdc, const RECT* pRect) = 0;
  // Moves the component's window within the control's window.
  OX_SLOT(3)
  virtual void OXSTDCALL SetPosition(int32_t x, int32_t y, int32_t nLargeur, int32_t nHauteur, OXBOOL bRedessine) = 0;
  OX_SLOTS_END(4);

  OX_INTERFACE_BODY(IComposantOLE)
};

// The container bound to one control's window.
class IConteneurOLE {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual void OXSTDCALL Libere() = 0;
  // Creates the component from its identifier in the rectangle of the control's window, with the window style and
  // the saved state (a movable global memory block, or null); writes the component's window into phWnd. Null on
  // failure.
  OX_SLOT(1)
  virtual IComposantOLE* OXSTDCALL pclCreeComposant(HWND* phWnd, const wchar_t* pszIdentifiant, int32_t nZero,
                                                    DWORD nStyle, int32_t nZero2, const RECT* pRect, HGLOBAL hEtat) = 0;
  // The window that holds the control asks its hosted components to stay passive.
  OX_SLOT(2) virtual void OXSTDCALL SignalePassif() = 0;
  OX_SLOTS_END(3);

  OX_INTERFACE_BODY(IConteneurOLE)
};

class IModuleOLE {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_4(OXSTDCALL, 0);
  OX_RESERVED_2(OXSTDCALL, 4);
  // The application context lets the module go, as every module (slot 6).
  OX_SLOT(6) virtual void OXSTDCALL Libere() = 0;
  // A container bound to the control's window: the name of the window that holds the control ("" when none) and the
  // control's name; null when none can be made.
  OX_SLOT(7)
  virtual IConteneurOLE* OXSTDCALL pclCreeConteneur(HWND hWnd, const wchar_t* pszFenetre, const wchar_t* pszChamp,
                                                    int32_t nZero) = 0;
  OX_SLOTS_END(8);

  OX_INTERFACE_BODY(IModuleOLE)
};

#endif  // OX220OBJ_OLE_MODULE_H
