// IInterfaceChampListePanneaux: the type table of the interface object of a list of panes. It is the list box's
// table (<ox220obj/list_interface.h>) up to slot 216, then the list of panes' own operations from slot 217, and the
// last slot deletes the interface object. The slot numbers from 217 on are our choice. Rows are 0-based. A pane is
// handed over and answered as its interface object (the element's own, <ox220obj/root_object.h>), with one
// reference for the caller. The library implements it (controls/list/panes: CInterfaceChampListePanneaux).
// Calling convention: stdcall with the object first.
#ifndef OX220OBJ_PANE_LIST_INTERFACE_H
#define OX220OBJ_PANE_LIST_INTERFACE_H

#include <stdint.h>

#include <windows.h>

#include <ox220obj/abi.h>
#include <ox220obj/control_reference.h>
#include <ox220obj/control_type_interface.h>
#include <ox220obj/list_element_interface.h>
#include <ox220obj/list_interface.h>

namespace ox {
inline constexpr int32_t kPaneListInterfaceFirstSlot = 217;
inline constexpr int32_t kPaneListInterfaceSlotCount = 231;
}  // namespace ox

#define OX220OBJ_PANE_LIST_OPERATION_SLOTS(X)                                                            \
  /* 217: A new designed pane after the last row; its interface object. */                               \
  X(217, void*, pclAjoutePanneau, (), ())                                                                \
  /* 218: A new designed pane at a row (0 to the row count); its interface object, null when refused. */ \
  X(218, void*, pclInserePanneau, (int32_t nLigne), (nLigne))                                            \
  /* 219: Deletes a row, its controls' windows with it; false for no such row. */                        \
  X(219, OXBOOL, bSupprimeLignePanneau, (int32_t nLigne), (nLigne))                                      \
  X(220, int32_t, nGetNbLignesPanneaux, (), ())                                                          \
  /* 221: Every row goes, the template's place with them. */                                             \
  X(221, void, SupprimeToutesLignes, (), ())                                                             \
  /* 222: The interface object of a row's pane, null for no such row. */                                 \
  X(222, void*, pclGetInterfacePanneau, (int32_t nLigne), (nLigne))                                      \
  /* 223: Two rows trade their panes. */                                                                 \
  X(223, void, EchangeLignesPanneaux, (int32_t nLigneA, int32_t nLigneB), (nLigneA, nLigneB))            \
  /* 224: Selects a row (true) or takes it out of the selection (false). */                              \
  X(224, void, SelectionneLignePanneau, (int64_t nLigne, OXBOOL bSelectionne), (nLigne, bSelectionne))   \
  /* 225: A pane made apart (by the factory or by another list) becomes the last row; its row, -1 when   \
     refused. */                                                                                         \
  X(225, int32_t, nAjoutePanneauExistant, (void* pPanneau), (pPanneau))                                  \
  /* 226: That pane at a row; the rows after it move down by its height; its row, -1 when refused. */    \
  X(226, int32_t, nInserePanneauExistant, (int32_t nLigne, void* pPanneau), (nLigne, pPanneau))          \
  /* 227: The row that holds the template, -1 for none. */                                               \
  X(227, void, SetPositionModele, (int32_t nPosition), (nPosition))                                      \
  /* 228, 229: A value that the host keeps in the list's description; the list does not use it. */       \
  X(228, uint32_t, nGetOptionHote, (), ())                                                               \
  X(229, void, SetOptionHote, (uint32_t nOption), (nOption))

#define OX220OBJ_PANE_LIST_DESTRUCTOR_SLOT(X)                                                      \
  /* 230: Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */ \
  X(230, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

#define OX220OBJ_PANE_LIST_TYPE_SLOTS(X) \
  OX220OBJ_LIST_OPERATION_SLOTS(X) OX220OBJ_PANE_LIST_OPERATION_SLOTS(X) OX220OBJ_PANE_LIST_DESTRUCTOR_SLOT(X)

class IInterfaceChampListePanneaux : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_PANE_LIST_TYPE_SLOTS, 231);

  OX_INTERFACE_BODY(IInterfaceChampListePanneaux)
};

// IInterfacePanneauListe: the interface object of a pane of a list of panes, which the list's slots above hand over
// and take: the element's common table (<ox220obj/control_reference.h>, slots 0 to 101), then the pane's own from
// slot 102 (our choice). Slot 0 deletes the interface object.
class IInterfacePanneauListe : public IReferenceChamp {
 public:
  OX_SLOTS_CONTINUE(102);
  // 102: The pane's row, filled with the list's background, and its controls drawn into a device context, the
  // list's client origin at (x, y).
  OX_SLOT(102) virtual void OXSTDCALL DessinePanneau(HDC hdc, int32_t x, int32_t y) = 0;
  // 103: Whether a click selects the row: 0 never, 1 always, any other value unless the pane holds a control
  // other than a button that takes clicks.
  OX_SLOT(103) virtual void OXSTDCALL SetModeSelection(int32_t nMode) = 0;
  // 104: The pane's height at 96 dpi, stored and given to its row: set now (the rows after it and the pane's own
  // controls follow) with the flag, as the host's setting without.
  OX_SLOT(104) virtual void OXSTDCALL SetHauteurPanneau(int32_t nHauteur, OXBOOL bImmediat) = 0;
  OX_SLOTS_END(105);

  OX_INTERFACE_BODY(IInterfacePanneauListe)
};

// IElementStyleListePanneaux: the interface object of the list of panes' style element: the list element's slots
// (<ox220obj/list_element_interface.h>, 0 to 40), then the panes' own. Colours are colour codes, stored as given.
#define OX220OBJ_PANE_STYLE_SLOT_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXTHISCALL name parameters = 0;
class IElementStyleListePanneaux : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  OX220OBJ_LIST_ELEMENT_SLOTS(OX220OBJ_PANE_STYLE_SLOT_)
  // 41: The frame drawn over a selected pane, with a reference added.
  OX_SLOT(41) virtual ICadre* OXTHISCALL pclGetInterfaceCadreSelection() = 0;
  // 42, 43: The line between two panes; the default colours draw none.
  OX_SLOT(42) virtual uint32_t OXTHISCALL nGetCouleurSeparateur() = 0;
  OX_SLOT(43) virtual void OXTHISCALL SetCouleurSeparateur(uint32_t nCouleur) = 0;
  // 44, 45: The background given to the panes' controls; 0xFF000001 leaves the list's own.
  OX_SLOT(44) virtual uint32_t OXTHISCALL nGetCouleurFondPanneau() = 0;
  OX_SLOT(45) virtual void OXTHISCALL SetCouleurFondPanneau(uint32_t nCouleur) = 0;
  OX_SLOT(46) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(47);

  OX_INTERFACE_BODY(IElementStyleListePanneaux)
};
#undef OX220OBJ_PANE_STYLE_SLOT_

#endif  // OX220OBJ_PANE_LIST_INTERFACE_H
