// What every language function on the rows of a list-like control does first: find the control that its reference
// designates, refuse a data-bound list where only memory rows may change, and turn a 1-based row argument into the
// list's own row, with the list's row errors. A combo box's rows are those of its drop-down list, which the
// functions work on through the combo, so that its current row and shown value follow. The list-like controls not
// built here are recognised by their type and answer "not available" where an operation needs their own code.
#ifndef FUNCTIONS_LISTS_LIST_ACCESS_H
#define FUNCTIONS_LISTS_LIST_ACCESS_H

#include <stdint.h>

#include <initializer_list>

#include "controls/base/control_type.h"

class CChaine;
class CChamp;
class CChampCombo;
class CChampListe;
class CObjet;
class CObjetComposante;
class IReferenceChamp;

namespace ox::fn {

// The types of the list-like controls.
inline constexpr int32_t kTypeListe = nIdType(ControlType::ListBox);
inline constexpr int32_t kTypeTable = nIdType(ControlType::Table);
inline constexpr int32_t kTypeCombo = nIdType(ControlType::ComboBox);
inline constexpr int32_t kTypeListeImage = nIdType(ControlType::ImageListView);
inline constexpr int32_t kTypeZoneRepetee = nIdType(ControlType::Looper);
inline constexpr int32_t kTypeTableHierarchique = nIdType(ControlType::HierarchicalTable);
inline constexpr int32_t kTypeListeXaml = nIdType(ControlType::XamlList);
inline constexpr int32_t kTypeComboTable = nIdType(ControlType::ComboBoxVariant);

// Whether a control of that type keeps rows as a list does.
bool bEstTypeListe(int32_t nType);
inline bool bEstCombo(int32_t nType) { return nType == kTypeCombo || nType == kTypeComboTable; }

// The list-like control that a reference designates, or that owns the element it designates; null when there is
// none, the error left to the caller.
CChamp* pclChampListeDeReference(IReferenceChamp* pclReference);
// The same from a designation that the adapter resolved.
CChamp* pclChampListeDeDesignation(CObjet* pclObjet);
// The reference's list-like control (the running object's for a null reference), or error 10005 with the
// reference's name and null.
CChamp* pclGetChampListe(CObjetComposante& appelant, IReferenceChamp* pclReference);
// The list of the reference's control when the control is of one of the types or a combo box (its drop-down
// list); null for another type, and "not available" for a combo box with a table as its drop-down.
CChampListe* pclListeDesTypes(CObjetComposante& appelant, IReferenceChamp* pclReference,
                              std::initializer_list<int32_t> nTypes);

// The list object whose rows a function works on: the control itself for the list box, the drop-down list of a
// combo box (its deferred reading done first). Null for the combo box with a table as its drop-down, and for the
// controls whose rows are not a list box's.
CChampListe* pclListeDeChamp(CChamp& champ);
// The combo box of type 14 that the control is, or null.
CChampCombo* pclComboDeChamp(CChamp& champ);

// Rows of a data binding (content mode 1), and rows of any source (a mode other than 0).
bool bEstListeLiee(CChamp& champ);
bool bEstListeAvecSource(CChamp& champ);
// Error 10043 with the control's name and the text naming its kind, for a data-bound list; true when the list
// may have its memory rows changed.
bool bRefuseListeLiee(CObjetComposante& appelant, CChamp& champ);

// The list's row of a 1-based row argument, -1 standing for the current row; false, with the list's row error
// recorded in the calling object, when the list has no such row (or no current row). A combo box answers for its
// drop-down list (the table of the combo with a table as its drop-down); one without a drop-down is "not available".
bool bGetLigneListe(CObjetComposante& appelant, CChamp& champ, int32_t n, int64_t& nLigne);

// ---- Shared with the table functions (list_display_functions.cpp)
// The source-filled list of the control, or error 10050 with its name and kind.
CChampListe* pclListeAvecSource(CObjetComposante& appelant, CChamp& champ);
// The rows of a source-filled list loaded up to a 1-based row, and that row shown.
void AfficheLigneListe(CObjetComposante& appelant, CChampListe& liste, int32_t n);
// A display request with an option word, refused beyond twenty nested requests.
void AfficheOptionListe(CObjetComposante& appelant, CChampListe& liste, const CChaine& sOption);
// The source and destination of a move from their 1-based arguments (-1: the selected row), or from a navigation
// keyword; false after the list's error.
bool bVerifieLignesDeplacement(CObjetComposante& appelant, CChamp& champ, int32_t nSource, int32_t nDestination,
                               int64_t& nDe, int64_t& nA);
bool bVerifieLignesDeplacementMotCle(CObjetComposante& appelant, CChamp& champ, int32_t nSource,
                                     const wchar_t* pszMotCle, int64_t& nDe, int64_t& nA);
// Moves the source row to the destination (option 0) or swaps them (0x80000000); the destination from 1, -1 for an
// unknown option.
int32_t nDeplaceOuEchangeLigneListe(CObjetComposante& appelant, CChamp& champ, int64_t nSource, int64_t nDestination,
                                    uint32_t nOption);

// Error 10016 with the running function's name: the operation needs a control that this library does not build yet.
void SignaleControleNonDisponible(CObjetComposante& appelant);

}  // namespace ox::fn

#endif  // FUNCTIONS_LISTS_LIST_ACCESS_H
