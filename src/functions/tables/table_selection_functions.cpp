// The language functions that read the selection of a list-like control beyond its rows: the selected columns
// and cells of a table, the selected rows of a tree view, and the selected rows put in row order. Numbers shown to
// the caller count from 1; -1 is none.
#include <algorithm>
#include <vector>

#include "controls/base/control.h"
#include "controls/list/combo/combo_table.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/lists/list_access.h"
#include "functions/tables/table_access.h"

namespace {

using namespace ox;
using namespace ox::fn;

// What a selection read counts: rows, columns carrying the column-selected flag, the rows or the columns of the
// selected cells.
constexpr int32_t kGenreLignes = 0, kGenreColonnes = 1, kGenreCellules = 2, kGenreLigneCellule = 10,
                  kGenreColonneCellule = 11;

// The list-like control that a designation names; error 10010 with the control's name for any other.
CChampListe* pclVerifieListe(CObjetComposante& appelant, CObjet* pclObjet) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  if (pclChamp != nullptr && pclChamp->nGetType() == kTypeComboTable) {
    // The combo box with a table as its drop-down answers for its table.
    CChampTable* pclTable = static_cast<CChampComboTable*>(pclChamp)->pclGetTable();
    CChampListe* pclListe = pclTable != nullptr ? pclTable->pclGetChampListe() : nullptr;
    if (pclListe == nullptr) SignaleControleNonDisponible(appelant);
    return pclListe;
  }
  CChampListe* pclListe =
      pclChamp != nullptr && bEstTypeListe(pclChamp->nGetType()) ? pclListeDeChamp(*pclChamp) : nullptr;
  if (pclListe == nullptr)
    SignaleErreur(appelant, kErrorWrongControlType, pclChamp != nullptr ? pszOuVide(pclChamp->pszGetNom()) : L"");
  return pclListe;
}

CChampTable* pclTableDe(CChampListe& liste) { return liste.pclGetChampTable(); }

// 438 and 440: the n-th selected column, or the row or the column of the n-th selected cell.
int32_t nListeSelectionColonne(CObjetComposante& appelant, CObjet* pclObjet, int32_t n, int32_t nGenre) {
  CChampListe* pclListe = pclVerifieListe(appelant, pclObjet);
  if (pclListe == nullptr) return -1;
  CChampTable* pclTable = pclTableDe(*pclListe);
  switch (nGenre) {
    case kGenreColonnes: {
      if (pclTable == nullptr) return -1;
      int32_t nVues = 0;
      for (int32_t i = 0; i < pclTable->nGetNbColonnes(); ++i)
        if (pclTable->bColonneSelectionnee(i) && ++nVues == n) return i + 1;
      return -1;
    }
    case kGenreLigneCellule:
    case kGenreColonneCellule: {
      if (pclTable == nullptr || !pclTable->bSelectionCellules()) return -1;
      if (n < 1 || n > pclTable->m_tabCellulesSelectionnees.nNombre()) return -1;
      const ox::CelluleSelectionnee& cellule = pclTable->m_tabCellulesSelectionnees[n - 1];
      return nGenre == kGenreLigneCellule ? static_cast<int32_t>(cellule.nLigne + 1) : cellule.nColonne + 1;
    }
    default:
      SignaleErreur(appelant, kErrorInvalidValue, nGenre);
      return -1;
  }
}
int32_t nNiemeColonneSelectionnee(CObjetComposante& a, CObjet* o, int32_t n) {
  return nListeSelectionColonne(a, o, n, kGenreColonnes);
}
int32_t nNiemeCelluleSelectionnee(CObjetComposante& a, CObjet* o, int32_t n, int32_t nQuoi) {
  if (nQuoi != 0 && nQuoi != 1) {
    SignaleErreur(a, kErrorInvalidValue, nQuoi);
    return -1;
  }
  return nListeSelectionColonne(a, o, n, nQuoi == 0 ? kGenreLigneCellule : kGenreColonneCellule);
}

// 439, and 441 and 682: how many columns, or cells, are selected.
int32_t nListeNbSelection(CObjetComposante& appelant, CObjet* pclObjet, int32_t nGenre) {
  CChampListe* pclListe = pclVerifieListe(appelant, pclObjet);
  if (pclListe == nullptr) return 0;
  CChampTable* pclTable = pclTableDe(*pclListe);
  switch (nGenre) {
    case kGenreLignes:
      return pclListe->m_lstSelection.nNombre();
    case kGenreColonnes: {
      int32_t nVues = 0;
      for (int32_t i = 0; pclTable != nullptr && i < pclTable->nGetNbColonnes(); ++i)
        if (pclTable->bColonneSelectionnee(i)) ++nVues;
      return nVues;
    }
    case kGenreCellules:
      return pclTable != nullptr && pclTable->bSelectionCellules() ? pclTable->m_tabCellulesSelectionnees.nNombre() : 0;
    default:
      SignaleErreur(appelant, kErrorInvalidValue, nGenre);
      return 0;
  }
}
int32_t nNbColonnesSelectionnees(CObjetComposante& a, CObjet* o) { return nListeNbSelection(a, o, kGenreColonnes); }
int32_t nNbCellulesSelectionnees(CObjetComposante& a, CObjet* o) { return nListeNbSelection(a, o, kGenreCellules); }

// 25: the n-th selected row (mode 0), column (1), or row or column of a selected cell (10, 11).
int32_t nGetNiemeSelectionTable(CObjetComposante& appelant, CObjet* pclObjet, int32_t n, int32_t nMode) {
  CChampTable* pclTable = nullptr;
  if (!bVerifieChampTable(appelant, pclChampDesigne(pclObjet), true, pclTable)) return 0;
  if (nMode != kGenreLignes) return nListeSelectionColonne(appelant, pclObjet, n, nMode);
  if (n < 1) return -1;
  const int64_t nLigne = pclTable->nGetNiemeSelectionOrdonnee(int64_t{n} - 1);
  return nLigne == -1 ? -1 : static_cast<int32_t>(nLigne + 1);
}
int32_t nGetSelectionTable(CObjetComposante& a, CObjet* o) { return nGetNiemeSelectionTable(a, o, 1, kGenreLignes); }
int32_t nGetNiemeLigneSelectionTable(CObjetComposante& a, CObjet* o, int32_t n) {
  return nGetNiemeSelectionTable(a, o, n, kGenreLignes);
}

// 223: the number of selected rows (mode 0), of columns carrying the selected flag (1), or of selected
// cells (2, 0 while the table selects no cells); error 10042 for any other mode.
int32_t nCompteSelectionsTable(CObjetComposante& appelant, CObjet* pclObjet, int32_t nMode) {
  CChampTable* pclTable = nullptr;
  if (!bVerifieChampTable(appelant, pclChampDesigne(pclObjet), true, pclTable)) return 0;
  switch (nMode) {
    case kGenreLignes:
      return pclTable->m_lstSelection.nNombre();
    case kGenreColonnes: {
      int32_t n = 0;
      for (int32_t i = 0; i < pclTable->nGetNbColonnes(); ++i)
        if (pclTable->bColonneSelectionnee(i)) ++n;
      return n;
    }
    case kGenreCellules:
      return pclTable->bSelectionCellules() ? pclTable->m_tabCellulesSelectionnees.nNombre() : 0;
    default:
      SignaleErreur(appelant, kErrorInvalidValue, nMode);
      return 0;
  }
}
int32_t nCompteLignesSelectionneesTable(CObjetComposante& a, CObjet* o) {
  return nCompteSelectionsTable(a, o, kGenreLignes);
}

// 437: the number of selected rows of a tree view; error 10132 for any other control.
int32_t nNbSelectionsArbre(CObjetComposante& appelant, CObjet* pclObjet) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  if (pclChamp == nullptr || pclChamp->nGetType() != kTypeArbre) {
    SignaleErreur(appelant, kErrorNotATreeView, pclChamp != nullptr ? pszOuVide(pclChamp->pszGetNom()) : L"");
    return 0;
  }
  CChampListe* pclListe = pclListeDeChamp(*pclChamp);
  return pclListe != nullptr ? pclListe->m_lstSelection.nNombre() : 0;
}

// 542: the selected rows in increasing row order, as the selection reads them after.
void TrieSelection(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampListe* pclListe = pclVerifieListe(appelant, pclObjet);
  if (pclListe == nullptr || pclListe->m_lstSelection.nNombre() == 0) return;
  std::vector<int64_t> lignes(pclListe->m_lstSelection.begin(), pclListe->m_lstSelection.end());
  std::sort(lignes.begin(), lignes.end());
  size_t i = 0;
  for (int64_t& nLigne : pclListe->m_lstSelection) nLigne = lignes[i++];
}

using ox::fn::Syntaxe;
constexpr uint32_t kAucun = arg::kNone, kEntier = arg::kInteger, kDesigne = arg::kControlDesignation;

constexpr DescSyntaxe k25[] = {
    Syntaxe<Fonction::kTableNthSelection, nGetSelectionTable, kEntier, kDesigne>(),
    Syntaxe<Fonction::kTableNthSelection, nGetNiemeLigneSelectionTable, kEntier, kDesigne, kEntier>(),
    Syntaxe<Fonction::kTableNthSelection, nGetNiemeSelectionTable, kEntier, kDesigne, kEntier, kEntier>()};
constexpr DescSyntaxe k437[] = {Syntaxe<Fonction::kTreeSelectedCount, nNbSelectionsArbre, kEntier, kDesigne>()};
constexpr DescSyntaxe k438[] = {
    Syntaxe<Fonction::kTableSelectedColumn, nNiemeColonneSelectionnee, kEntier, kDesigne, kEntier>()};
constexpr DescSyntaxe k439[] = {
    Syntaxe<Fonction::kTableSelectedColumnCount, nNbColonnesSelectionnees, kEntier, kDesigne>()};
constexpr DescSyntaxe k440[] = {
    Syntaxe<Fonction::kTableSelectedCell, nNiemeCelluleSelectionnee, kEntier, kDesigne, kEntier, kEntier>()};
constexpr DescSyntaxe k441[] = {
    Syntaxe<Fonction::kTableSelectedCellCount, nNbCellulesSelectionnees, kEntier, kDesigne>()};
constexpr DescSyntaxe k223[] = {
    Syntaxe<Fonction::kTableSelectionCount, nCompteLignesSelectionneesTable, kEntier, kDesigne>(),
    Syntaxe<Fonction::kTableSelectionCount, nCompteSelectionsTable, kEntier, kDesigne, kEntier>()};
constexpr DescSyntaxe k682[] = {
    Syntaxe<Fonction::kTableSelectedCellCount2, nNbCellulesSelectionnees, kEntier, kDesigne>()};
constexpr DescSyntaxe k542[] = {Syntaxe<Fonction::kTableSortSelection, TrieSelection, kAucun, kDesigne>()};

constexpr LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kTableNthSelection, k25),        ox::fn::Ligne(Fonction::kTreeSelectedCount, k437),
    ox::fn::Ligne(Fonction::kTableSelectedColumn, k438),     ox::fn::Ligne(Fonction::kTableSelectedColumnCount, k439),
    ox::fn::Ligne(Fonction::kTableSelectedCell, k440),       ox::fn::Ligne(Fonction::kTableSelectedCellCount, k441),
    ox::fn::Ligne(Fonction::kTableSortSelection, k542),      ox::fn::Ligne(Fonction::kTableSelectionCount, k223),
    ox::fn::Ligne(Fonction::kTableSelectedCellCount2, k682),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleSelectionTable = {"table selections", kLignes};
}  // namespace ox::fn
