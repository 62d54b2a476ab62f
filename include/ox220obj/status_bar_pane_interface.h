// IInterfaceCaseBarreEtat: the interface object of a status-bar pane (element type 62). It starts with the 102
// slots of every interface object (<ox220obj/control_reference.h>) and goes on with the pane's own operations in
// their known order from slot 102; the argument lists are our choice. The library implements it
// (windows/message_bar: CInterfaceCaseBarreEtat); the VM and the window editor call it by place. Calling
// convention: stdcall with the object first.
#ifndef OX220OBJ_STATUS_BAR_PANE_INTERFACE_H
#define OX220OBJ_STATUS_BAR_PANE_INTERFACE_H

#include <windows.h>

#include <ox220obj/abi.h>
#include <ox220obj/control_reference.h>

class IParamImage;  // <ox220obj/image_parameters.h>
class ITampon;      // <ox220obj/byte_buffer.h>

#define OX220OBJ_STATUS_BAR_PANE_SLOTS(X)                                                                   \
  /* The interface object of the pane's text style, with a reference. */                                    \
  X(102, void*, pclGetStyle, (), ())                                                                        \
  /* 0 fixed width, 1 the width of the content, 2 a share of the free width. */                             \
  X(103, void, SetModeLargeur, (int32_t nMode), (nMode))                                                    \
  X(104, int32_t, nGetModeLargeur, (), ())                                                                  \
  /* Whether a double click on the pane opens an in-place editor. */                                        \
  X(105, void, SetEditable, (OXBOOL bEditable), (bEditable))                                                \
  X(106, OXBOOL, bGetEditable, (), ())                                                                      \
  /* What the pane shows (0 text, 1 gauge, 2 messages, 3 date, 4 time, 5 caret, 6 Caps Lock, 7 Insert, 8 */ \
  /* user, 9 the application's); setting it empties the text and refreshes the content. */                  \
  X(107, void, SetGenreContenu, (int32_t nGenre), (nGenre))                                                 \
  X(108, int32_t, nGetGenreContenu, (), ())                                                                 \
  /* The pane's rectangle in its bar; left as it was for a pane that no bar holds. */                       \
  X(109, void, GetRectangle, (RECT * pRect), (pRect))                                                       \
  /* The text style and the border word into the buffer; the number of bytes. */                            \
  X(110, uint32_t, nSauveStyle, (ITampon * pTampon), (pTampon))                                             \
  /* Reads back what the previous slot wrote. */                                                            \
  X(111, void, ChargeStyle, (const void* pOctets, uint32_t nLongueur), (pOctets, nLongueur))                \
  /* The pane's image parameters, made on first use, with a reference. */                                   \
  X(112, IParamImage*, pclGetParamImage, (), ())                                                            \
  /* Deletes the interface object when bit 0 of the flags is set. */                                        \
  X(113, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

#define OX220OBJ_STATUS_BAR_PANE_SLOT_DECLARE_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters = 0;

class IInterfaceCaseBarreEtat : public IReferenceChamp {
 public:
  OX_SLOTS_CONTINUE(102);
  OX220OBJ_STATUS_BAR_PANE_SLOTS(OX220OBJ_STATUS_BAR_PANE_SLOT_DECLARE_)
  OX_SLOTS_END(114);

  OX_INTERFACE_BODY(IInterfaceCaseBarreEtat)
};

#undef OX220OBJ_STATUS_BAR_PANE_SLOT_DECLARE_

#endif  // OX220OBJ_STATUS_BAR_PANE_INTERFACE_H
