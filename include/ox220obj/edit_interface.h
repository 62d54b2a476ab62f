// IInterfaceChampSaisie: the type table of the interface object of the edit family (the plain edit, the grouped
// edit and the other edits made on it). It starts with the 134 slots that every control type shares
// (<ox220obj/control_type_interface.h>) and goes on with the edit's own operations, in their known order, from
// slot 134; the places of the shared operations among them (answering 0) and the argument lists are our choice.
// Most read or write one setting of the edit; the last one deletes the interface object. The library implements it
// (controls/edit/edit: CInterfaceChampSaisie); the VM and the language functions call it by place. Calling
// convention: stdcall with the object first.
#ifndef OX220OBJ_EDIT_INTERFACE_H
#define OX220OBJ_EDIT_INTERFACE_H

#include <windows.h>

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

class CValeur;  // <ox220obj/value.h>

#define OX220OBJ_EDIT_TYPE_SLOTS(X)                                                                                \
  /* The value kind: 0 text, 1 numeric, 2 date, 3 time, 4 currency (numeric of VM type 10), 5 duration; other      \
     numbers and the current kind change nothing. */                                                               \
  X(134, void, SetTypeSaisie, (int32_t nGenre), (nGenre))                                                          \
  X(135, int32_t, nGetTypeSaisie, (), ())                                                                          \
  /* The VM type code of a numeric edit's value; other kinds keep theirs. */                                       \
  X(136, void, SetTypeVMValeur, (int32_t nTypeVM), (nTypeVM))                                                      \
  /* In 8-bit string mode without UTF-8 texts, 110 answers 18 and 16 answers 19. */                                \
  X(137, int32_t, nGetTypeVMValeur, (), ())                                                                        \
  /* Automatic vertical and horizontal scrolling, then whether each scroll bar shows; a null output is skipped. */ \
  X(138, void, GetEtatDefilement, (OXBOOL * pbAutoV, OXBOOL * pbAutoH, OXBOOL * pbBarreV, OXBOOL * pbBarreH),      \
    (pbAutoV, pbAutoH, pbBarreV, pbBarreH))                                                                        \
  X(139, int32_t, nPartageSaisie1, (), ())                                                                         \
  /* Property 159: the whole text is selected on entry. */                                                         \
  X(140, OXBOOL, bGetSelectionneTout, (), ())                                                                      \
  X(141, void, SetSelectionneTout, (OXBOOL bSelectionne), (bSelectionne))                                          \
  /* The focus moves to the next control when the text is full. */                                                 \
  X(142, OXBOOL, bGetChampSuivantAuto, (), ())                                                                     \
  X(143, void, SetChampSuivantAuto, (OXBOOL bAuto), (bAuto))                                                       \
  X(144, OXBOOL, bGetObligatoire, (), ())                                                                          \
  X(145, void, SetObligatoire, (OXBOOL bObligatoire), (bObligatoire))                                              \
  /* A zero or blank value counts as empty for the kinds other than text. */                                       \
  X(146, OXBOOL, bGetZeroEstVide, (), ())                                                                          \
  X(147, void, SetZeroEstVide, (OXBOOL bZero), (bZero))                                                            \
  /* Currency conversion: on (non-zero) makes the edit a currency edit converting with the runtime's rates; off    \
     releases the conversion. */                                                                                   \
  X(148, void, SetConversion, (int32_t nConversion), (nConversion))                                                \
  X(149, int32_t, nGetConversion, (), ())                                                                          \
  /* The conversion's interface (IInterfaceConvertisseurMonetaire, <ox220obj/currency_converter_interface.h>)      \
     with a reference added to the conversion; null while the conversion is off or without the runtime's rates. */ \
  X(150, void*, pclGetInterfaceConversion, (), ())                                                                 \
  /* A numeric edit whose text is empty gives a null value. */                                                     \
  X(151, void, SetVideSiNull, (OXBOOL bNull), (bNull))                                                             \
  X(152, OXBOOL, bGetVideSiNull, (), ())                                                                           \
  /* A greyed or read-only edit shows its style's disabled background. */                                          \
  X(153, void, SetFondInactif, (OXBOOL bFond), (bFond))                                                            \
  X(154, OXBOOL, bGetFondInactif, (), ())                                                                          \
  /* The control's 64-bit unique identifier, as its low and high words. */                                         \
  X(155, void, SetIdentifiant, (uint32_t nBas, uint32_t nHaut), (nBas, nHaut))                                     \
  /* The value formatted as the edit shows it (its editing form while it has the focus), as a text value. */       \
  X(156, void, FormateValeur, (const CValeur* pValeur, CValeur* pResultat), (pValeur, pResultat))                  \
  /* Completion from the bound data file. */                                                                       \
  X(157, void, SetCompletionFichier, (OXBOOL bCompletion), (bCompletion))                                          \
  X(158, OXBOOL, bGetCompletionFichier, (), ())                                                                    \
  /* Three options and a text that the description keeps for the runtime; the edit only stores them, but for       \
     option B: a Tab in an HTML edit then inserts four spaces. */                                                  \
  X(159, void, SetOptionA, (int32_t nOption), (nOption))                                                           \
  X(160, int32_t, nGetOptionA, (), ())                                                                             \
  X(161, int32_t, nGetOptionB, (), ())                                                                             \
  X(162, void, SetOptionB, (int32_t nOption), (nOption))                                                           \
  /* The second text of a numeric edit's numeric mask. */                                                          \
  X(163, void, SetTexteMasqueNumerique, (const wchar_t* pszTexte), (pszTexte))                                     \
  /* The mask configured again with the argument, then the value shown again. */                                   \
  X(164, void, ReconfigureMasque, (intptr_t nArgument), (nArgument))                                               \
  /* The "MemoriserHistoriqueSaisie" setting: the input history is kept. */                                        \
  X(165, void, SetMemoriserHistorique, (OXBOOL bMemoriser), (bMemoriser))                                          \
  X(166, OXBOOL, bGetMemoriserHistorique, (), ())                                                                  \
  X(167, int32_t, nPartageSaisie2, (), ())                                                                         \
  X(168, int32_t, nPartageSaisie3, (), ())                                                                         \
  /* A scroll bar's mode: 0 always, 1 automatic, 2 never; a window is made again with it. */                       \
  X(169, void, SetModeAscenseur, (int32_t nMode, OXBOOL bVertical), (nMode, bVertical))                            \
  /* An HTML edit answers 1 (automatic). */                                                                        \
  X(170, int32_t, nGetModeAscenseur, (OXBOOL bVertical), (bVertical))                                              \
  X(171, OXBOOL, bGetDefilementAutoV, (), ())                                                                      \
  X(172, OXBOOL, bGetDefilementAutoH, (), ())                                                                      \
  /* Automatic scrolling; off horizontally, long lines wrap. A window is made again with it. */                    \
  X(173, void, SetDefilementAutoV, (OXBOOL bAuto), (bAuto))                                                        \
  X(174, void, SetDefilementAutoH, (OXBOOL bAuto), (bAuto))                                                        \
  /* The rich-text formatting toolbar, and whether it stays shown. */                                              \
  X(175, void, SetBarreOutils, (OXBOOL bBarre), (bBarre))                                                          \
  X(176, OXBOOL, bGetBarreOutils, (), ())                                                                          \
  X(177, void, SetGardeBarreOutils, (OXBOOL bGarde), (bGarde))                                                     \
  X(178, OXBOOL, bGetGardeBarreOutils, (), ())                                                                     \
  /* A date edit's drop-down calendar, made on first use; null for other kinds. */                                 \
  X(179, void*, pclGetCalendrier, (), ())                                                                          \
  /* The width of the edit's built-in button at its resolution. */                                                 \
  X(180, int32_t, nGetLargeurBouton, (), ())                                                                       \
  X(181, int32_t, nPartageSaisie4, (), ())                                                                         \
  X(182, int32_t, nPartageSaisie5, (), ())                                                                         \
  /* The bounds are shown as a hint. */                                                                            \
  X(183, void, SetBulleBornes, (OXBOOL bBulle), (bBulle))                                                          \
  X(184, int32_t, nPartageSaisie6, (), ())                                                                         \
  /* The mask's own text, else the input mask as the description gives it; never null. */                          \
  X(185, const wchar_t*, pszGetTexteMasque, (), ())                                                                \
  /* A date edit whose storage format holds a time of day. */                                                      \
  X(186, OXBOOL, bEstDateHeure, (), ())                                                                            \
  X(187, void, SetCompletionChemin, (OXBOOL bCompletion), (bCompletion))                                           \
  X(188, OXBOOL, bGetCompletionChemin, (), ())                                                                     \
  /* The edit's picture setting, made on first use and saved with the description. */                              \
  X(189, void*, pclGetReglageImage, (), ())                                                                        \
  X(190, int32_t, nGetOptionC, (), ())                                                                             \
  X(191, void, SetOptionC, (int32_t nOption), (nOption))                                                           \
  /* The empty text for none. */                                                                                   \
  X(192, const wchar_t*, pszGetOptionTexte, (), ())                                                                \
  X(193, void, SetOptionTexte, (const wchar_t* pszTexte), (pszTexte))                                              \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */                      \
  X(194, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampSaisie : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_EDIT_TYPE_SLOTS, 195);

  OX_INTERFACE_BODY(IInterfaceChampSaisie)
};

#endif  // OX220OBJ_EDIT_INTERFACE_H
