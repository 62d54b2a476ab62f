// The type tables of the interface objects of the controls that show one of several panes, the tab (type 16) and
// the toolbox (type 29), and of their panes (types 57 and 63). Each starts with the 134 slots that every control
// type shares (<ox220obj/control_type_interface.h>) and goes on with its own operations from slot 134; the last one
// deletes the interface object. The tab's and the toolbox's start with the same ten pane operations. Panes are
// handed over and answered as their interface objects; an answered one carries one reference for the caller. Pane
// indexes are 0-based. The library implements them (controls/container: CInterfaceChampOnglet,
// CInterfaceChampBoiteAOutils, CInterfaceChampVolet). Calling convention: stdcall with the object first. Lengths
// are device pixels unless named 96.
#ifndef OX220OBJ_TAB_INTERFACE_H
#define OX220OBJ_TAB_INTERFACE_H

#include <stdint.h>

#include <windows.h>

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

class CChamp;  // a control of the library; opaque to the host
class ITampon;

// The pane operations of every control with panes.
#define OX220OBJ_TAB_PANE_SLOTS(X)                                                                              \
  /* 134: A new pane object of the control's kind, attached to nothing; its interface object. */                \
  X(134, void*, pclCreeVolet, (), ())                                                                           \
  /* 135: A pane made apart (by 134 or the factory) becomes the last one; false when it is not a pane of this   \
     control's kind or already belongs to a control. */                                                         \
  X(135, OXBOOL, bAjouteVolet, (void* pVolet), (pVolet))                                                        \
  /* 136: A new pane with the caption, last; its interface object, null when it cannot be made. */              \
  X(136, void*, pclAjouteNouveauVolet, (const wchar_t* pszLibelle), (pszLibelle))                               \
  /* 137: That pane at an index (past the end: last); the rows of 135. */                                       \
  X(137, OXBOOL, bInsereVolet, (int32_t nIndice, void* pVolet), (nIndice, pVolet))                              \
  /* 138: A new pane with the caption at an index; its interface object, null when it cannot be made. */        \
  X(138, void*, pclInsereNouveauVolet, (int32_t nIndice, const wchar_t* pszLibelle), (nIndice, pszLibelle))     \
  /* 139: Deletes a pane with its controls; flag 4 raises the change event when it was the shown one; false for \
     no such pane. */                                                                                           \
  X(139, OXBOOL, bSupprimeVolet, (int32_t nIndice, uint32_t nDrapeaux), (nIndice, nDrapeaux))                   \
  X(140, void, SupprimeTousVolets, (), ())                                                                      \
  /* 141: The interface object of a pane, null for no such pane. */                                             \
  X(141, void*, pclGetInterfaceVolet, (int32_t nIndice), (nIndice))                                             \
  /* 142: Two panes trade places; false when either index is out of range. */                                   \
  X(142, OXBOOL, bEchangeVolets, (int32_t nIndiceA, int32_t nIndiceB), (nIndiceA, nIndiceB))                    \
  /* 143: The control's description, its panes with it, written into the buffer (its type word first). */       \
  X(143, void, SauveDescription, (ITampon * pTampon), (pTampon))

#define OX220OBJ_TAB_TYPE_SLOTS(X)                                                                                \
  OX220OBJ_TAB_PANE_SLOTS(X)                                                                                      \
  /* 144 (our choice): The strip goes to a side (0 top, 1 bottom, 2 left, 3 right; any other value: top) and the  \
     control lays out again; with bTournePolices the captions' fonts turn with it: upright on top and at the      \
     bottom, reading upwards on the left, downwards on the right. */                                              \
  X(144, void, SetOrientation, (int32_t nOrientation, OXBOOL bTournePolices), (nOrientation, bTournePolices))     \
  /* 145, 146 (our choice): The height of a row of headers at 96 dpi (at least 1); the control lays out again. */ \
  X(145, void, SetHauteurOnglet, (int32_t nHauteur96), (nHauteur96))                                              \
  X(146, int32_t, nGetHauteurOnglet, (), ())                                                                      \
  /* 147, 148 (our choice): The strip's mode: 0 rows, 1 three headers, 2 no strip, 3 one scrolling row (any       \
     other value: 0); the control lays out again. */                                                              \
  X(147, void, SetModeBandeau, (int32_t nMode), (nMode))                                                          \
  X(148, int32_t, nGetModeBandeau, (), ())                                                                        \
  /* 149 (our choice): Where a scroll arrow lies in the control's client area (0 the right one, which moves on;   \
     1 the left one, which moves back); false, the rectangle left as it is, when the strip does not scroll. */    \
  X(149, OXBOOL, bGetRectFleche, (int32_t nFleche, RECT* prc), (nFleche, prc))                                    \
  /* 150 (our choice): Where a pane's header lies in the control's client area, the current one enlarged;         \
     false, the rectangle left as it is, when the header does not show. */                                        \
  X(150, OXBOOL, bGetRectOnglet, (int32_t nIndice, RECT* prc), (nIndice, prc))                                    \
  /* 151, 152 (our choice): How many headers share a row's length (0: each its own length; below 0: 0); the       \
     control lays out again. */                                                                                   \
  X(151, void, SetOngletsParRangee, (int32_t nNombre), (nNombre))                                                 \
  X(152, int32_t, nGetOngletsParRangee, (), ())                                                                   \
  /* 153 (our choice): The rows of headers that the last layout made. */                                          \
  X(153, int32_t, nGetNombreRangees, (), ())                                                                      \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */                     \
  X(154, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampOnglet : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_TAB_TYPE_SLOTS, 155);

  OX_INTERFACE_BODY(IInterfaceChampOnglet)
};

// The toolbox's: the pane operations, then its own.
#define OX220OBJ_TOOLBOX_SLOTS(X)                                                                                 \
  /* 144: The headers' height at 96 dpi (at least 1); the toolbox lays out again. */                              \
  X(144, void, SetHauteurEntete, (int32_t nHauteur96), (nHauteur96))                                              \
  /* 145: Every pane's window goes to the open pane's place, which becomes each pane's rectangle. */              \
  X(145, void, PlaceVolets, (), ())                                                                               \
  /* 146: The states laid side by side in the header image, 1 to 5 (clamped). */                                  \
  X(146, void, SetNombreEtats, (int32_t nEtats), (nEtats))                                                        \
  /* 147, 148: Whether opening another pane slides the bodies. */                                                 \
  X(147, OXBOOL, bGetAnimation, (), ())                                                                           \
  X(148, void, SetAnimation, (OXBOOL bAnimation), (bAnimation))                                                   \
  /* 149: Where a pane's window lies when it is open, in the toolbox's client coordinates; the rectangle is left  \
     as it is for no such pane. */                                                                                \
  X(149, void, GetRectVolet, (int32_t nIndice, RECT* prc), (nIndice, prc))                                        \
  /* 150: Where a pane's caption lies in its header, from a fresh layout (the 96-dpi size without a window); left \
     as it is for no such pane. */                                                                                \
  X(150, void, GetRectLibelle, (int32_t nIndice, RECT* prc), (nIndice, prc))

#define OX220OBJ_TOOLBOX_TYPE_SLOTS(X)                                                        \
  OX220OBJ_TAB_PANE_SLOTS(X)                                                                  \
  OX220OBJ_TOOLBOX_SLOTS(X)                                                                   \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */ \
  X(151, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampBoiteAOutils : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_TOOLBOX_TYPE_SLOTS, 152);

  OX_INTERFACE_BODY(IInterfaceChampBoiteAOutils)
};

// A pane's, the tab's and the toolbox's alike.
#define OX220OBJ_PANE_TYPE_SLOTS(X)                                                                           \
  /* 134: The pane's own window, in which its controls' windows lie; null before it is made. */               \
  X(134, HWND, hGetHwndVolet, (), ())                                                                         \
  /* 135: Puts a control made at run time on the pane: its position in the window becomes the page's and its  \
     window is made in the page when the page has one; false for null, or a control that already belongs to a \
     container (the answer is our choice). */                                                                 \
  X(135, OXBOOL, bAccueilleChamp, (CChamp * pclChamp), (pclChamp))                                            \
  /* 136: Whether it is a dynamic pane of a tab (one that shows an internal window and may float). */         \
  X(136, OXBOOL, bEstVoletOnglet, (), ())                                                                     \
  /* 137: Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */            \
  X(137, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampVolet : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_PANE_TYPE_SLOTS, 138);

  OX_INTERFACE_BODY(IInterfaceChampVolet)
};

#endif  // OX220OBJ_TAB_INTERFACE_H
