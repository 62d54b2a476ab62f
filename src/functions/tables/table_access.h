// What the language functions of the table family share: the test that a control is one of the family, the check
// that finds the table object of a control, the reading of a new row's values from the call's further arguments,
// the start of a cell's editing by the program, and the sort steps (a sort column read from its text, the sort
// switched on again or off).
#ifndef FUNCTIONS_TABLES_TABLE_ACCESS_H
#define FUNCTIONS_TABLES_TABLE_ACCESS_H

#include <stdint.h>

#include <ox220obj/vm_runtime.h>

#include "bridge/component/component_object.h"
#include "controls/base/control_type.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"

class CChamp;
class CChampTable;
class CColonne;
class IReferenceChamp;
class CObjet;
class CValeur;
class IReferenceChamp;

namespace ox::fn {

inline constexpr int32_t kTypeArbre = nIdType(ControlType::TreeView);
// The largest number of keys of a sort.
inline constexpr int32_t kClesTriMax = 16;
// The size of one row's cell records, for the memory error of a row.
inline constexpr int32_t kTailleCelluleTable = 44;

// A warning that does not stop the call, handed to the VM when it reports warnings.
template <typename... Args>
void SignaleAvertissementVM(CObjetComposante& appelant, uint32_t nErreur, const Args&... arguments) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  if (pclVM == nullptr || pclVM->bAvertissementsActifs() == 0) return;
  CXError erreur;
  CXError::SetErreur(&erreur, &gstDescripteurModule, nErreur, arguments...);
  pclVM->SignaleErreurObjet(&erreur, nullptr);
}

// The column that a reference designates; error 10035 (the reference's name and "?" when it designates nothing,
// else the element's name and kind) and null otherwise.
CColonne* pclColonneDeReference(CObjetComposante& appelant, IReferenceChamp* pclReference);
// The table that owns a column, or null.
CChampTable* pclGetTableDeColonne(CColonne& colonne);
// The editing of a cell started by the program, the row made current first; false when the table or the events
// refused.
bool bDemarreSaisieCellule(CChampTable& table, int64_t nLigne, int32_t nColonne);
// Tables, loopers, hierarchical tables and tree views; false for null.
bool bEstChampFamilleTable(const CChamp* pclChamp);
// A list box or a table filled from the records of a source, at most `nNombre` of them (every one for 0), the fill
// not noted; false, with the error in the record when one is given, for another control, for a list that a source
// fills already, or when the table has no data context.
bool bRemplitDepuisSource(CChamp* pclChamp, const wchar_t* pszSource, int32_t nNombre, CXError* pclErreur);
// The control that a designation argument designates (an element stands for its control), or null.
CChamp* pclChampDesigne(CObjet* pclObjet);
// Records the error with two arguments: the control's name and the text that names its kind (both empty without a
// control).
void SignaleErreurNomType(CObjetComposante& appelant, CChamp* pclChamp, uint32_t nErreur);
// The table object of a control of the family (a combo box whose drop-down is a table stands for it when
// `bCombo`); error 10010 with the control's name and kind and false for any other control. A body that the looper's
// functions share passes the index (number - 1) of its looper function: run as that function, the error is 10404.
inline constexpr int32_t kIndiceSansLooper = -1;
bool bVerifieChampTable(CObjetComposante& appelant, CChamp* pclChamp, bool bCombo, CChampTable*& pclTable,
                        int32_t nIndiceLooper = kIndiceSansLooper);
// The same for the control that a designation argument designates: its table, or null after the error.
CChampTable* pclTableDesignee(CObjetComposante& appelant, CObjet* pclObjet, bool bCombo = true,
                              int32_t nIndiceLooper = kIndiceSansLooper);
// The table that a designation argument designates when it is a table alone (no looper, hierarchical table, tree
// view or combo box); error 10010 with the control's name and null otherwise.
CChampTable* pclTableSeuleDesignee(CObjetComposante& appelant, CObjet* pclObjet);
// Fills the n values of a new row from the call's arguments from number nPremier on (the control is argument 1),
// one per column in creation order; a value left out takes its column's default value. False when an argument
// could not be read or was refused.
bool bLitValeursLigne(CObjetComposante& appelant, CChampTable& table, int32_t nPremier, CValeur* pValeurs, int32_t n);
// A sort column's text: "+" or nothing before the name sorts ascending, "-" descending; false when the text names
// no column of the table.
bool bLitColonneTri(CObjetComposante& appelant, CChampTable& table, const wchar_t* pszTexte, int32_t& nColonne,
                    int32_t& bCroissant);
// The keys of a sort: a first column text, then the further arguments from a position on, at most 15 keys in all
// (`n` of them); false after error 10028 (a text that names no column) or 10030 (an argument that is no text), or
// when an argument could not be read.
bool bLitColonnesTri(CObjetComposante& appelant, CChampTable& table, const wchar_t* pszPremiere, int32_t nPosition,
                     int32_t* pnColonnes, int32_t* pnSens, int32_t& n);
// Sorts the table again (its remembered sort of several columns, else its first columns in the direction), or
// forgets its sort; always true.
bool bTrieOuAnnuleTri(CChampTable& table, bool bActif, bool bCroissant, int64_t nDepart);
void TrieToutesColonnes(CChampTable& table, bool bCroissant, int64_t nDepart);
// The table of a column that a full name designates through the VM (one leading sign skipped), and the column when
// asked; null when the name designates no column.
CChampTable* pclGetTableDeColonneNommee(CObjetComposante& appelant, const wchar_t* pszNom, CColonne** ppclColonne);
// The sort of the table of a column named in full switched on (from its first columns in the name's direction, or
// again as it was) or off; error 10010 with the name and false when the name leads to no table.
bool bActiveTriColonneNommee(CObjetComposante& appelant, const wchar_t* pszTexte, bool bActif);

// ---- The bodies of the table's row functions that the looper's functions run after their own check
// (table_row_functions.cpp, table_sort_functions.cpp, and the selection of list_row_functions.cpp).
int32_t nAjouteLigneValeurs(CObjetComposante& appelant, CObjet* pclObjet);
bool bAjouteLigneTexteTable(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszTexte);
bool bModifieLigneTexteTable(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszTexte, int32_t n);
void ModifieLigneValeurs(CObjetComposante& appelant, CObjet* pclObjet, int32_t n);
void ModifieLigneCouranteValeurs(CObjetComposante& appelant, CObjet* pclObjet);
void SupprimeLigneTable(CObjetComposante& appelant, CObjet* pclObjet, int32_t n, int32_t nOption);
void InsereLigneValeurs(CObjetComposante& appelant, CObjet* pclObjet, int32_t n);
bool bInsereLigneTexteTable(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszTexte,
                            int32_t n);
void AfficheTableOption(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszOption);
// A row moved to a row or by a navigation keyword (when not null), or swapped with it (option 0x80000000); the
// destination from 1, 0 after a failure.
int32_t nDeplaceLigneTableSelon(CObjetComposante& appelant, CObjet* pclObjet, int32_t nSource, const wchar_t* pszMotCle,
                                int32_t nDestination, int32_t nOption);
bool bTrieTableColonnes(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszPremiere);
bool bTrieTableTexte(CObjetComposante& appelant, const wchar_t* pszTexte);
bool bActiveTriTable(CObjetComposante& appelant, CObjet* pclObjet, bool bActif);
// A row selected, and on a multiple-selection list every further row argument too; a row and every further row
// argument taken out of the selection.
void SelectionneLigneControleListe(CObjetComposante& appelant, CChamp& champ, int32_t n);
void DeselectionneChamp(CObjetComposante& appelant, CChamp* pclChamp, int32_t n);
// A position-and-selection text applied to a table (a looper too); without a text, or with an empty one, the
// position and selection that it kept. Its refusals go into the caller's record.
void AppliquePositionSelection(CObjetComposante& appelant, CChampTable& table, const wchar_t* pszTexte);

}  // namespace ox::fn

#endif  // FUNCTIONS_TABLES_TABLE_ACCESS_H
