// IInterfaceColonne: the interface object of a table's column. It starts with the 102 slots of every interface
// object (<ox220obj/control_reference.h>) and goes on with the column's own operations in their known order from
// slot 102; the argument lists are our choice. The library implements it (controls/table: CInterfaceColonne); the
// VM and the other modules call it by place. Calling convention: stdcall with the object first.
#ifndef OX220OBJ_COLUMN_INTERFACE_H
#define OX220OBJ_COLUMN_INTERFACE_H

#include <stdint.h>

#include <ox220obj/abi.h>
#include <ox220obj/control_reference.h>

class ITampon;  // <ox220obj/byte_buffer.h>

// What the enumeration of a column's special-row handlers calls once per handler, with its three texts (each the
// empty text when not set).
class IRappelGestionnaireLigne {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual void OXSTDCALL Gestionnaire(const wchar_t* pszA, const wchar_t* pszB, const wchar_t* pszC) = 0;
  OX_SLOTS_END(1);

  OX_INTERFACE_BODY(IRappelGestionnaireLigne)
};

#define OX220OBJ_COLUMN_SLOTS(X)                                                                                \
  /* The displayed width, zoomed, at 96 dpi; and a width at 96 dpi set within the minimum and 65,535. */        \
  X(102, int32_t, nGetLargeur96, (), ())                                                                        \
  X(103, void, SetLargeur96, (int32_t nLargeur), (nLargeur))                                                    \
  X(104, OXBOOL, bAffichee, (), ())                                                                             \
  /* The title, the empty text when none; a new title is neither redrawn nor notified. */                       \
  X(105, const wchar_t*, pszGetTitre, (), ())                                                                   \
  X(106, void, SetTitre, (const wchar_t* pszTitre), (pszTitre))                                                 \
  /* The control type of the cell control. */                                                                   \
  X(107, int32_t, nGetTypeCellule, (), ())                                                                      \
  X(108, OXBOOL, bGetOption83, (), ())                                                                          \
  X(109, void, SetOption83, (OXBOOL b), (b))                                                                    \
  X(110, OXBOOL, bGetDrapeauCellule, (), ())                                                                    \
  X(111, void, SetDrapeauCellule, (OXBOOL b), (b))                                                              \
  /* Frozen: the column does not scroll horizontally. */                                                        \
  X(112, OXBOOL, bGetFigee, (), ())                                                                             \
  X(113, void, SetFigee, (OXBOOL b), (b))                                                                       \
  /* The column's description record into the buffer, and read back from bytes; the number of bytes written. */ \
  X(114, uint32_t, nSauveDescription, (ITampon * pTampon), (pTampon))                                           \
  X(115, void, ChargeDescription, (const void* pOctets, uint32_t nLongueur), (pOctets, nLongueur))              \
  /* The cell control's interface object, with a reference; null without one. */                                \
  X(116, void*, pclGetInterfaceCellule, (), ())                                                                 \
  X(117, OXBOOL, bGetOption65, (), ())                                                                          \
  X(118, void, SetOption65, (OXBOOL b), (b))                                                                    \
  X(119, OXBOOL, bGetOption84, (), ())                                                                          \
  X(120, void, SetOption84, (OXBOOL b), (b))                                                                    \
  X(121, int32_t, nGetMotColonne, (), ())                                                                       \
  X(122, void, SetMotColonne, (int32_t n), (n))                                                                 \
  X(123, OXBOOL, bGetOption39, (), ())                                                                          \
  X(124, void, SetOption39, (OXBOOL b), (b))                                                                    \
  X(125, OXBOOL, bGetDrapeauCase, (), ())                                                                       \
  X(126, void, SetDrapeauCase, (OXBOOL b), (b))                                                                 \
  /* The first renderer of a progress-bar or image column, with a reference; null for any other column. */      \
  X(127, void*, pclGetRendu, (), ())                                                                            \
  X(128, int32_t, nGetOption41, (), ())                                                                         \
  X(129, void, SetOption41, (int32_t n), (n))                                                                   \
  /* The owning control's auxiliary word. */                                                                    \
  X(130, intptr_t, nGetMotAuxiliaire, (), ())                                                                   \
  X(131, void, SetMotAuxiliaire, (intptr_t n), (n))                                                             \
  X(132, void, SetIdentifiant, (uint32_t nBas, uint32_t nHaut), (nBas, nHaut))                                  \
  /* Option bits 0 to 9: set or cleared (the layout is asked for whatever the number), and tested. */           \
  X(133, void, SetOption, (int32_t nOption, OXBOOL bActive), (nOption, bActive))                                \
  X(134, OXBOOL, bGetOption, (int32_t nOption), (nOption))                                                      \
  X(135, void, SetMotLibre, (int32_t n), (n))                                                                   \
  X(136, int32_t, nGetMotLibre, (), ())                                                                         \
  /* The interface object of the cell element of a row, with a reference. */                                    \
  X(137, void*, pclGetInterfaceCelluleLigne, (int32_t nLigne), (nLigne))                                        \
  X(138, void*, pclGetRenduSecond, (), ())                                                                      \
  X(139, intptr_t, nColonne139, (), ())                                                                         \
  X(140, void, SetLargeur, (int32_t nLargeur), (nLargeur))                                                      \
  X(141, intptr_t, nColonne141, (intptr_t n), (n))                                                              \
  X(142, intptr_t, nColonne142, (), ())                                                                         \
  X(143, int32_t, nGetMotSaisie, (), ())                                                                        \
  /* The special-row handlers: enumerated in the order of their adding, added (five at most), cleared. */       \
  X(144, void, EnumereGestionnaires, (IRappelGestionnaireLigne * pRappel), (pRappel))                           \
  X(145, void, AjouteGestionnaire, (const wchar_t* pszA, const wchar_t* pszB, const wchar_t* pszC),             \
    (pszA, pszB, pszC))                                                                                         \
  X(146, void, SupprimeGestionnaires, (), ())

#define OX220OBJ_COLUMN_SLOT_DECLARE_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters = 0;

class IInterfaceColonne : public IReferenceChamp {
 public:
  OX_SLOTS_CONTINUE(102);
  OX220OBJ_COLUMN_SLOTS(OX220OBJ_COLUMN_SLOT_DECLARE_)
  OX_RESERVED_4(OXSTDCALL, 147);
  OX_RESERVED_2(OXSTDCALL, 151);
  // Deletes the interface object when bit 0 of the flags is set.
  OX_SLOT(153) virtual void OXSTDCALL DetruitInterface(uint32_t nDrapeaux) = 0;
  OX_SLOTS_END(154);

  OX_INTERFACE_BODY(IInterfaceColonne)
};

#undef OX220OBJ_COLUMN_SLOT_DECLARE_

#endif  // OX220OBJ_COLUMN_INTERFACE_H
