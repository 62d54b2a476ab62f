// IInterfaceChampTable: the type table of the interface object of a table (control type 9) and of the controls
// made on it. It is the list box's table (<ox220obj/list_interface.h>) up to slot 216, unchanged, and goes on with
// the table's own operations from slot 217 to 369: columns, rows, geometry, options, totals, breaks, extra elements
// and loading. Slot 370, the last of the 371, deletes the interface object; the tables made on this one (the tree
// table, the pivot table, the spreadsheet) keep 0 to 369 and put their own destroying slot and operations after.
// Rows are 32-bit here: the table sign-extends them to its 64-bit rows, and answers the low 32 bits of its own.
// Rectangles are written to the caller's RECT, in the table's client pixels. A getter of a text answers the
// empty text for none; an index out of range is ignored by a setter and answers 0 (-1 for an index) from a getter.
//
// The second table of the interface object is the common one of every control, `IReferenceChamp`
// (<ox220obj/control_reference.h>, 102 slots, each named and described there): the table answers it as the list
// box does, and its slot 0 deletes the table's interface object through slot 0 of this one.
//
// Where only the operation of a slot is known, the argument list is our choice and is marked so. The library
// implements it (controls/table/table: CInterfaceChampTable). Calling convention: stdcall with the object first.
#ifndef OX220OBJ_TABLE_INTERFACE_H
#define OX220OBJ_TABLE_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/control_reference.h>
#include <ox220obj/control_type_interface.h>
#include <ox220obj/list_interface.h>

class CValeur;  // <ox220obj/value.h>

namespace ox {
// The table's own operations start here, after the list box's operations; the last slot deletes the object.
inline constexpr int32_t kTableInterfaceFirstSlot = 217;
inline constexpr int32_t kTableInterfaceSlotCount = 371;
}  // namespace ox

#define OX220OBJ_TABLE_OPERATION_SLOTS(X)                                                                             \
  /* 217: Adds a column built elsewhere (a clone) at the end, taking one more reference on it. */                     \
  X(217, void, AjouteColonneExistante, (CObjet * pclColonne), (pclColonne))                                           \
  /* 218: Makes a column of that cell kind, titled with its name, and adds it; the column object, null when it could  \
   * not be made. */                                                                                                  \
  X(218, void*, pclAjouteNouvelleColonne, (const wchar_t* pszNom, int32_t nGenre), (pszNom, nGenre))                  \
  /* 219: Inserts a column built elsewhere at an index, taking one more reference on it. */                           \
  X(219, void, InsereColonneExistante, (CObjet * pclColonne, int32_t nPosition), (pclColonne, nPosition))             \
  /* 220: Makes a column of that cell kind, titled with its name, and inserts it at an index. */                      \
  X(220, void, InsereNouvelleColonne, (const wchar_t* pszNom, int32_t nGenre, int32_t nPosition),                     \
    (pszNom, nGenre, nPosition))                                                                                      \
  /* 221: Deletes the column at an index (each row loses its cell); 0 for an index out of range. */                   \
  X(221, OXBOOL, bSupprimeColonne, (int32_t nColonne), (nColonne))                                                    \
  /* 222: A column's width, by index. */                                                                              \
  X(222, void, SetLargeurColonne, (int32_t nColonne, int32_t nLargeur), (nColonne, nLargeur))                         \
  /* 223: Adds a row from an array of values, one per column; the new row, -1 on failure. */                          \
  X(223, int32_t, nAjouteLigneValeurs, (CValeur * pValeurs, uint32_t nOptions), (pValeurs, nOptions))                 \
  /* 224: Adds a row given as a wide text; the new row, -1 on failure. */                                             \
  X(224, int32_t, nAjouteLigneTexte, (const wchar_t* pszTexte, uint32_t nOptions), (pszTexte, nOptions))              \
  /* 225: The list box's row count, low 32 bits. */                                                                   \
  X(225, int32_t, nGetNbLignes, (), ())                                                                               \
  /* 226: The total width of the visible columns. */                                                                  \
  X(226, int32_t, nGetLargeurTotale, (), ())                                                                          \
  /* 227: The width of the visible columns at display positions first to end - 1. */                                  \
  X(227, int32_t, nGetLargeurPlage, (int32_t nPremierePosition, int32_t nPositionFin, uint32_t nDrapeaux),            \
    (nPremierePosition, nPositionFin, nDrapeaux))                                                                     \
  /* 228: The row under a client point (-1 for none), its column index in the output (-1 for none; null skips it). */ \
  X(228, int32_t, nGetCelluleEnPoint, (int32_t x, int32_t y, int32_t* pnColonne), (x, y, pnColonne))                  \
  /* 229: The number of columns; the described ones for a table whose window has an origin. */                        \
  X(229, int32_t, nGetNbColonnes, (), ())                                                                             \
  /* 230: A column's alignment, by index. */                                                                          \
  X(230, void, SetAlignementColonne, (int32_t nColonne, int32_t nAlignement), (nColonne, nAlignement))                \
  /* 231: The interface object of the column at an index, with one reference; null out of range. */                   \
  X(231, void*, pclGetInterfaceColonne, (int32_t nColonne), (nColonne))                                               \
  /* 232: A row operation of the table (our argument list): the operation's answer. */                                \
  X(232, intptr_t, nOperationLigne, (int32_t nOperation, int32_t nLigne), (nOperation, nLigne))                       \
  /* 233: Deletes a row given as a 32-bit number, sign-extended. */                                                   \
  X(233, void, SupprimeLigne32, (int32_t nLigne), (nLigne))                                                           \
  /* 234: Swaps two columns in the column array, keeping the sort column, and refreshes. */                           \
  X(234, void, EchangeColonnes, (int32_t nColonne1, int32_t nColonne2), (nColonne1, nColonne2))                       \
  /* 235: The selection mode (the old coding 0 none, 1 single, 2 multiple is converted). */                           \
  X(235, void, SetModeSelection, (int32_t nMode), (nMode))                                                            \
  /* 236: The described selection mode. */                                                                            \
  X(236, int32_t, nGetModeSelection, (), ())                                                                          \
  /* 237: The rectangle of a column with its title, in client pixels. */                                              \
  X(237, void, GetRectangleColonneAvecTitre, (int32_t nColonne, RECT* prc), (nColonne, prc))                          \
  /* 238: Inserts a row given as a text at a row number; the new row, -1 on failure. */                               \
  X(238, int32_t, nInsereLigneTexte, (int32_t nLigne, const wchar_t* pszTexte), (nLigne, pszTexte))                   \
  /* 239: The rectangle of a column computed with the initial widths. */                                              \
  X(239, void, GetRectangleColonneInitiale, (int32_t nColonne, RECT* prc), (nColonne, prc))                           \
  /* 240: Option A; the list's rows are refreshed with the row count taken before. */                                 \
  X(240, void, SetOptionA, (int32_t nOption), (nOption))                                                              \
  /* 241: Option A. */                                                                                                \
  X(241, int32_t, nGetOptionA, (), ())                                                                                \
  /* 242: The column that takes up the width left over, -1 for none. */                                               \
  X(242, void, SetColonneEtiree, (int32_t nColonne), (nColonne))                                                      \
  /* 243: The stretching column, -1 for none. */                                                                      \
  X(243, int32_t, nGetColonneEtiree, (), ())                                                                          \
  /* 244: The rectangle of the data area, below the header. */                                                        \
  X(244, void, GetRectangleZoneDonnees, (RECT * prc), (prc))                                                          \
  /* 245: Fits the column widths to their contents. */                                                                \
  X(245, void, AjusteLargeursColonnes, (), ())                                                                        \
  /* 246: Option C: placing the source on the current row reads its record too. */                                    \
  X(246, void, SetLectureEnregistrement, (OXBOOL bLecture), (bLecture))                                               \
  /* 247: Option C. */                                                                                                \
  X(247, OXBOOL, bGetLectureEnregistrement, (), ())                                                                   \
  /* 248: Option D (0: the table itself handles the Enter key). */                                                    \
  X(248, void, SetOptionD, (int32_t nOption), (nOption))                                                              \
  /* 249: Option D. */                                                                                                \
  X(249, int32_t, nGetOptionD, (), ())                                                                                \
  /* 250: Whether the header band may show the menu button; redraws. */                                               \
  X(250, void, SetBoutonMenuEntete, (OXBOOL bBouton), (bBouton))                                                      \
  /* 251: The header menu button option. */                                                                           \
  X(251, OXBOOL, bGetBoutonMenuEntete, (), ())                                                                        \
  /* 252: Answers 0. */                                                                                               \
  X(252, intptr_t, nReserveTable252, (), ())                                                                          \
  /* 253: The header height, in pixels. */                                                                            \
  X(253, int32_t, nGetHauteurEntete, (), ())                                                                          \
  /* 254: Option H: an edited bound cell is written to its item as soon as it is left. */                             \
  X(254, void, SetEcritureImmediate, (OXBOOL bImmediate), (bImmediate))                                               \
  /* 255: Option H. */                                                                                                \
  X(255, OXBOOL, bGetEcritureImmediate, (), ())                                                                       \
  /* 256: The list box's entry option (our choice of field). */                                                       \
  X(256, void, SetOptionSaisieListe, (int32_t nOption), (nOption))                                                    \
  /* 257: The list box's entry option. */                                                                             \
  X(257, int32_t, nGetOptionSaisieListe, (), ())                                                                      \
  /* 258: Whether cells are edited in place. */                                                                       \
  X(258, void, SetModeEdition, (OXBOOL bEdition), (bEdition))                                                         \
  /* 259: The edit-mode option. */                                                                                    \
  X(259, OXBOOL, bGetModeEdition, (), ())                                                                             \
  /* 260: The input-row setting: a blank row after the last one, for typing a new row. */                             \
  X(260, void, SetOptionListe, (int32_t nOption), (nOption))                                                          \
  /* 261: The input-row setting. */                                                                                   \
  X(261, int32_t, nGetOptionListe, (), ())                                                                            \
  /* 262: Whether the column layout is saved and restored. */                                                         \
  X(262, void, SetMemoriseDisposition, (OXBOOL bMemorise), (bMemorise))                                               \
  /* 263: Remember layout. */                                                                                         \
  X(263, OXBOOL, bGetMemoriseDisposition, (), ())                                                                     \
  /* 264: Whether the totals are computed. */                                                                         \
  X(264, void, SetTotauxActifs, (OXBOOL bActifs), (bActifs))                                                          \
  /* 265: Totals active. */                                                                                           \
  X(265, OXBOOL, bGetTotauxActifs, (), ())                                                                            \
  /* 266: Whether the totals rows are shown. */                                                                       \
  X(266, void, SetTotauxAffiches, (OXBOOL bAffiches), (bAffiches))                                                    \
  /* 267: Totals shown. */                                                                                            \
  X(267, OXBOOL, bGetTotauxAffiches, (), ())                                                                          \
  /* 268: The caption of a special row, by kind 0 to 9. */                                                            \
  X(268, void, SetLibelleLigneSpeciale, (int32_t nGenre, const wchar_t* pszLibelle), (nGenre, pszLibelle))            \
  /* 269: The caption of a special row, by kind; the empty text out of range. */                                      \
  X(269, const wchar_t*, pszGetLibelleLigneSpeciale, (int32_t nGenre), (nGenre))                                      \
  /* 270: The number of special rows in use. */                                                                       \
  X(270, int32_t, nGetNbLignesSpeciales, (), ())                                                                      \
  /* 271: The code page of the header font's character set, or the library-wide one when set. */                      \
  X(271, int32_t, nGetPageCodeEntete, (), ())                                                                         \
  /* 272: Titles on several lines: the header text style switches, and the header height is computed again. */        \
  X(272, void, SetTitresMultilignes, (OXBOOL bMultilignes), (bMultilignes))                                           \
  /* 273: Titles on several lines. */                                                                                 \
  X(273, OXBOOL, bGetTitresMultilignes, (), ())                                                                       \
  /* 274: The index of the column of that name, -1 for none. */                                                       \
  X(274, int32_t, nChercheColonne, (const wchar_t* pszNom), (pszNom))                                                 \
  /* 275: Option F: the end user may hide columns. */                                                                 \
  X(275, void, SetColonnesMasquables, (OXBOOL bMasquables), (bMasquables))                                            \
  /* 276: Option F. */                                                                                                \
  X(276, OXBOOL, bGetColonnesMasquables, (), ())                                                                      \
  /* 277: Computes the header height again. */                                                                        \
  X(277, void, RecalculeHauteurEntete, (), ())                                                                        \
  /* 278: A setting of the control of an edit column; other columns: nothing. */                                      \
  X(278, void, SetReglageColonneSaisie, (int32_t nColonne, int32_t nReglage), (nColonne, nReglage))                   \
  /* 279: That setting; 0 for other columns. */                                                                       \
  X(279, int32_t, nGetReglageColonneSaisie, (int32_t nColonne), (nColonne))                                           \
  /* 280: Option K: the end user may resize the rows. */                                                              \
  X(280, void, SetLignesRedimensionnables, (OXBOOL bRedimensionnables), (bRedimensionnables))                         \
  /* 281: Option K. */                                                                                                \
  X(281, OXBOOL, bGetLignesRedimensionnables, (), ())                                                                 \
  /* 282: Prints the table; 0 with the error given to pErreur (when not null) on failure. */                          \
  X(282, OXBOOL, bImprime, (uint32_t nOptions, CXError* pErreur), (nOptions, pErreur))                                \
  /* 283: The column index at a display position, -1 outside. */                                                      \
  X(283, int32_t, nGetColonneAffichee, (int32_t nPosition), (nPosition))                                              \
  /* 284: Adds a break level; its index, -1 on failure. */                                                            \
  X(284, int32_t, nAjouteRupture, (), ())                                                                             \
  /* 285: A break operation (our argument list): the operation's answer. */                                           \
  X(285, intptr_t, nOperationRupture, (int32_t nOperation, int32_t nNiveau), (nOperation, nNiveau))                   \
  /* 286: The number of break levels (0 when the table is transposed). */                                             \
  X(286, int32_t, nGetNbRuptures, (), ())                                                                             \
  /* 287: Inserts a break level at an index; its index, -1 on failure. */                                             \
  X(287, int32_t, nInsereRupture, (int32_t nNiveau), (nNiveau))                                                       \
  /* 288: The first 32-bit value of a break level. */                                                                 \
  X(288, void, SetValeur1Rupture, (int32_t nNiveau, int32_t nValeur), (nNiveau, nValeur))                             \
  /* 289: The first value of a break level. */                                                                        \
  X(289, int32_t, nGetValeur1Rupture, (int32_t nNiveau), (nNiveau))                                                   \
  /* 290: The second 32-bit value of a break level. */                                                                \
  X(290, void, SetValeur2Rupture, (int32_t nNiveau, int32_t nValeur), (nNiveau, nValeur))                             \
  /* 291: The second value of a break level. */                                                                       \
  X(291, int32_t, nGetValeur2Rupture, (int32_t nNiveau), (nNiveau))                                                   \
  /* 292: The caption of a break level. */                                                                            \
  X(292, void, SetLibelleRupture, (int32_t nNiveau, const wchar_t* pszLibelle), (nNiveau, pszLibelle))                \
  /* 293: The caption of a break level; the empty text for none. */                                                   \
  X(293, const wchar_t*, pszGetLibelleRupture, (int32_t nNiveau), (nNiveau))                                          \
  /* 294: The column index of a break level. */                                                                       \
  X(294, void, SetColonneRupture, (int32_t nNiveau, int32_t nColonne), (nNiveau, nColonne))                           \
  /* 295: The column index of a break level, -1 for none. */                                                          \
  X(295, int32_t, nGetColonneRupture, (int32_t nNiveau), (nNiveau))                                                   \
  /* 296: The header element object of a break level, null for none. */                                               \
  X(296, void*, pclGetEnteteRupture, (int32_t nNiveau), (nNiveau))                                                    \
  /* 297: The footer element object of a break level, null for none. */                                               \
  X(297, void*, pclGetPiedRupture, (int32_t nNiveau), (nNiveau))                                                      \
  /* 298: An operation of a break level's header element (our argument list). */                                      \
  X(298, intptr_t, nOperationEnteteRupture, (int32_t nNiveau, int32_t nOperation), (nNiveau, nOperation))             \
  /* 299: An operation of a break level's footer element (our argument list). */                                      \
  X(299, intptr_t, nOperationPiedRupture, (int32_t nNiveau, int32_t nOperation), (nNiveau, nOperation))               \
  /* 300: Whether a break level's header is shown; redraws. */                                                        \
  X(300, void, SetEnteteRuptureAffiche, (int32_t nNiveau, OXBOOL bAffiche), (nNiveau, bAffiche))                      \
  /* 301: Whether a break level's footer is shown; redraws. */                                                        \
  X(301, void, SetPiedRuptureAffiche, (int32_t nNiveau, OXBOOL bAffiche), (nNiveau, bAffiche))                        \
  /* 302: Deletes a break level. */                                                                                   \
  X(302, void, SupprimeRupture, (int32_t nNiveau), (nNiveau))                                                         \
  /* 303: Adds a break definition built elsewhere; its index, -1 on failure. */                                       \
  X(303, int32_t, nAjouteRuptureExistante, (void* pclRupture), (pclRupture))                                          \
  /* 304: Swaps two break levels. */                                                                                  \
  X(304, void, EchangeRuptures, (int32_t nNiveau1, int32_t nNiveau2), (nNiveau1, nNiveau2))                           \
  /* 305: Whether the position and the selection are saved and restored. */                                           \
  X(305, OXBOOL, bGetMemorisePositionSelection, (), ())                                                               \
  /* 306: Remember position and selection. */                                                                         \
  X(306, void, SetMemorisePositionSelection, (OXBOOL bMemorise), (bMemorise))                                         \
  /* 307: The least row height: the text's line height less 2, at least 3. */                                         \
  X(307, int32_t, nGetHauteurLigneMin, (), ())                                                                        \
  /* 308: The number of described (numbered) columns. */                                                              \
  X(308, int32_t, nGetNbColonnesDecrites, (), ())                                                                     \
  /* 309: The table's window handle (our reading: the control's own). */                                              \
  X(309, HWND, hGetFenetreTable, (), ())                                                                              \
  /* 310: The window handle that takes the table's messages (our reading: the same window). */                        \
  X(310, HWND, hGetFenetreMessages, (), ())                                                                           \
  /* 311: Option L. */                                                                                                \
  X(311, int32_t, nGetOptionL, (), ())                                                                                \
  /* 312: Option L. */                                                                                                \
  X(312, void, SetOptionL, (int32_t nOption), (nOption))                                                              \
  /* 313: The header rectangle of a column. */                                                                        \
  X(313, void, GetRectangleTitreColonne, (int32_t nColonne, RECT* prc), (nColonne, prc))                              \
  /* 314: The first option S. */                                                                                      \
  X(314, int32_t, nGetOptionS1, (), ())                                                                               \
  /* 315: The first option S. */                                                                                      \
  X(315, void, SetOptionS1, (int32_t nOption), (nOption))                                                             \
  /* 316: The second option S. */                                                                                     \
  X(316, int32_t, nGetOptionS2, (), ())                                                                               \
  /* 317: The second option S. */                                                                                     \
  X(317, void, SetOptionS2, (int32_t nOption), (nOption))                                                             \
  /* 318: The fitting widths measured through the data source, into an array value of that count; 0 when the source   \
   * could not be read. */                                                                                            \
  X(318, OXBOOL, bGetLargeursOptimales, (void* pclContexteExecution, CValeur* pResultat, int32_t nNombre),            \
    (pclContexteExecution, pResultat, nNombre))                                                                       \
  /* 319: Option M. */                                                                                                \
  X(319, void, SetOptionM, (int32_t nOption), (nOption))                                                              \
  /* 320: Option M. */                                                                                                \
  X(320, int32_t, nGetOptionM, (), ())                                                                                \
  /* 321: Whether the header carries a grid of header cells; the header height is computed again. */                  \
  X(321, void, SetGrilleEntete, (OXBOOL bGrille), (bGrille))                                                          \
  /* 322: Header grid present. */                                                                                     \
  X(322, OXBOOL, bGetGrilleEntete, (), ())                                                                            \
  /* 323: The header grid's interface, with one reference, made when missing. */                                      \
  X(323, void*, pclGetInterfaceGrilleEntete, (), ())                                                                  \
  /* 324: A height converted to 96 dpi, divided first by the header lines when titles on several lines have more than \
   * one. */                                                                                                          \
  X(324, int32_t, nHauteurVers96, (int32_t nHauteur), (nHauteur))                                                     \
  /* 325: A table field that the child lookup uses. */                                                                \
  X(325, void, SetChampRechercheEnfant, (int32_t nValeur), (nValeur))                                                 \
  /* 326: That field. */                                                                                              \
  X(326, int32_t, nGetChampRechercheEnfant, (), ())                                                                   \
  /* 327: The pull-to-refresh settings object, made when missing. */                                                  \
  X(327, void*, pclGetParamTirer, (), ())                                                                             \
  /* 328: The list box integer that the description carries from version 633. */                                      \
  X(328, int32_t, nGetEntierListe633, (), ())                                                                         \
  /* 329: That list box integer. */                                                                                   \
  X(329, void, SetEntierListe633, (int32_t nValeur), (nValeur))                                                       \
  /* 330: Text option T. */                                                                                           \
  X(330, void, SetTexteT, (const wchar_t* pszTexte), (pszTexte))                                                      \
  /* 331: Text option T; the empty text for none. */                                                                  \
  X(331, const wchar_t*, pszGetTexteT, (), ())                                                                        \
  /* 332: The extra-element option. */                                                                                \
  X(332, int32_t, nGetOptionElementsEnFin, (), ())                                                                    \
  /* 333: The extra-element option. */                                                                                \
  X(333, void, SetOptionElementsEnFin, (int32_t nOption), (nOption))                                                  \
  /* 334: The extra-element text; the empty text for none. */                                                         \
  X(334, const wchar_t*, pszGetTexteElementsEnFin, (), ())                                                            \
  /* 335: The extra-element text. */                                                                                  \
  X(335, void, SetTexteElementsEnFin, (const wchar_t* pszTexte), (pszTexte))                                          \
  /* 336: The extra-element value (64-bit). */                                                                        \
  X(336, int64_t, nGetValeurElementsEnFin, (), ())                                                                    \
  /* 337: The extra-element value, from a 32-bit value with its sign. */                                              \
  X(337, void, SetValeurElementsEnFin, (int32_t nValeur), (nValeur))                                                  \
  /* 338: The default window name of the extra-element zone for a language and an edition. */                         \
  X(338, const wchar_t*, pszNomFenetreElemSupplDefaut, (int32_t nLangue, int32_t nEdition), (nLangue, nEdition))      \
  /* 339: One of the two list box texts of the description: the first for a non-zero selector, else the second. */    \
  X(339, void, SetTexteOptionListe, (int32_t nSelecteur, const wchar_t* pszTexte), (nSelecteur, pszTexte))            \
  /* 340: One of those two texts; the empty text for none. */                                                         \
  X(340, const wchar_t*, pszGetTexteOptionListe, (int32_t nSelecteur), (nSelecteur))                                  \
  /* 341: The loading option. */                                                                                      \
  X(341, int32_t, nGetOptionChargement, (), ())                                                                       \
  /* 342: The loading option. */                                                                                      \
  X(342, void, SetOptionChargement, (int32_t nOption), (nOption))                                                     \
  /* 343: The loading text. */                                                                                        \
  X(343, void, SetTexteChargement, (const wchar_t* pszTexte), (pszTexte))                                             \
  /* 344: The loading text; the empty text for none. */                                                               \
  X(344, const wchar_t*, pszGetTexteChargement, (), ())                                                               \
  /* 345: The loading-state window name: "FI_EtatChargementTable" for 1 (the French names), "IW_StatLoadingTable"     \
   * otherwise. */                                                                                                    \
  X(345, const wchar_t*, pszNomFenetreEtatChargement, (int32_t nLangue), (nLangue))                                   \
  /* 346: Whether a collapsed row expands under the hovering pointer. */                                              \
  X(346, OXBOOL, bGetDerouleSurvol, (), ())                                                                           \
  /* 347: Expand on hover. */                                                                                         \
  X(347, void, SetDerouleSurvol, (OXBOOL bDeroule), (bDeroule))                                                       \
  /* 348 to 369: no operation; each answers 0. */                                                                     \
  X(348, intptr_t, nReserveTable348, (), ())                                                                          \
  X(349, intptr_t, nReserveTable349, (), ())                                                                          \
  X(350, intptr_t, nReserveTable350, (), ())                                                                          \
  X(351, intptr_t, nReserveTable351, (), ())                                                                          \
  X(352, intptr_t, nReserveTable352, (), ())                                                                          \
  X(353, intptr_t, nReserveTable353, (), ())                                                                          \
  X(354, intptr_t, nReserveTable354, (), ())                                                                          \
  X(355, intptr_t, nReserveTable355, (), ())                                                                          \
  X(356, intptr_t, nReserveTable356, (), ())                                                                          \
  X(357, intptr_t, nReserveTable357, (), ())                                                                          \
  X(358, intptr_t, nReserveTable358, (), ())                                                                          \
  X(359, intptr_t, nReserveTable359, (), ())                                                                          \
  X(360, intptr_t, nReserveTable360, (), ())                                                                          \
  X(361, intptr_t, nReserveTable361, (), ())                                                                          \
  X(362, intptr_t, nReserveTable362, (), ())                                                                          \
  X(363, intptr_t, nReserveTable363, (), ())                                                                          \
  X(364, intptr_t, nReserveTable364, (), ())                                                                          \
  X(365, intptr_t, nReserveTable365, (), ())                                                                          \
  X(366, intptr_t, nReserveTable366, (), ())                                                                          \
  X(367, intptr_t, nReserveTable367, (), ())                                                                          \
  X(368, intptr_t, nReserveTable368, (), ())                                                                          \
  X(369, intptr_t, nReserveTable369, (), ())

// The table's own last slot.
#define OX220OBJ_TABLE_DESTRUCTOR_SLOT(X)                                                          \
  /* 370: Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */ \
  X(370, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

// Every slot of the table's own from 134 on: the list box's operations, the table's, the destroying slot.
#define OX220OBJ_TABLE_TYPE_SLOTS(X) \
  OX220OBJ_LIST_OPERATION_SLOTS(X) OX220OBJ_TABLE_OPERATION_SLOTS(X) OX220OBJ_TABLE_DESTRUCTOR_SLOT(X)

class IInterfaceChampTable : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_TABLE_TYPE_SLOTS, 371);

  OX_INTERFACE_BODY(IInterfaceChampTable)
};

static_assert(ox::kCommonTableSlotCount == 102, "the second table of the interface object has 102 slots");

#endif  // OX220OBJ_TABLE_INTERFACE_H
