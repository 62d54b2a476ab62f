// The language functions that read where a table's column is shown, move it to another place, and read the table's
// current sort. Positions are 1-based in the language and 0-based in the table.
#include <ox220obj/control_reference.h>
#include <ox220obj/vm_runtime.h>

#include <algorithm>

#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/argument_codes.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/lists/list_access.h"
#include "functions/tables/table_access.h"

namespace {

using namespace ox;
using namespace ox::fn;

// The column of that name, or -1 after error 10028 with the name and the table's name.
int32_t nColonneNommee(CObjetComposante& appelant, CChampTable& table, const wchar_t* pszNom) {
  const int32_t nColonne = table.nChercheColonne(pszOuVide(pszNom));
  if (nColonne < 0) SignaleErreur(appelant, kErrorNoSuchColumn, pszOuVide(pszNom), table.pszGetNom());
  return nColonne;
}

// 124: the column's place among the shown columns (mode 0) or its creation index (any other mode), from 1; 0 for
// a control that is not a table and for a column that the table does not have.
int32_t nPositionColonne(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszColonne, int32_t nMode) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  CChampTable* pclTable = nullptr;
  if (pclChamp == nullptr || !bVerifieChampTable(appelant, pclChamp, true, pclTable)) return 0;
  const int32_t nColonne = nColonneNommee(appelant, *pclTable, pszColonne);
  if (nColonne < 0) return 0;
  return (nMode == 0 ? pclTable->nGetPositionAffichageColonne(nColonne) : nColonne) + 1;
}

// 147: the column shown at the place given from 1, held within the columns; the table shows it there at once.
void DeplaceColonneNommee(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszColonne, int32_t nPosition) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  if (pclTable == nullptr) return;
  const int32_t nColonne = nColonneNommee(appelant, *pclTable, pszColonne);
  if (nColonne < 0) return;
  const int32_t nCible = std::clamp(nPosition, 1, std::max(1, pclTable->nGetNbColonnes())) - 1;
  // The table's move takes the place before which the column lands: past its own place, one more.
  const int32_t nActuelle = pclTable->nGetPositionAffichageColonne(nColonne);
  if (nCible == nActuelle) return;
  if (!pclTable->bDeplaceColonne(nColonne, nCible > nActuelle ? nCible + 1 : nCible)) return;
  pclTable->Invalide(nullptr, 0);
}

// 147, syntax 2: the column that a reference designates, by its name.
void DeplaceColonneReference(CObjetComposante& appelant, CObjet* pclObjet, IReferenceChamp* pclReference,
                             int32_t nPosition) {
  const wchar_t* pszNom = pclReference != nullptr ? pclReference->pszGetNom() : nullptr;
  DeplaceColonneNommee(appelant, pclObjet, pszNom, nPosition);
}

// 220: the table's sort as a text: its keys' column names, "-" before a descending one, separated by tabs.
void sTriEnCours(CObjetComposante& appelant, CChaineVM& resultat, CObjet* pclObjet) {
  resultat.nAffecte(L"");
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  if (pclTable == nullptr) return;
  resultat.nAffecte(pclTable->sGetTriEnCours().pszOuVide());
}

using ox::fn::Syntaxe;
constexpr uint32_t kAucun = arg::kNone, kEntier = arg::kInteger, kDesigne = arg::kControlDesignation, kMot = arg::kText,
                   kReferenceColonne = code::kControlReference1000, kChaine79 = arg::kString79;

constexpr DescSyntaxe k124[] = {
    Syntaxe<Fonction::kTableColumnPosition, nPositionColonne, kEntier, kDesigne, kMot, kEntier>()};
constexpr DescSyntaxe k147[] = {
    Syntaxe<Fonction::kTableMoveColumn, DeplaceColonneNommee, kAucun, kDesigne, kMot, kEntier>(),
    Syntaxe<Fonction::kTableMoveColumn, DeplaceColonneReference, kAucun, kDesigne, kReferenceColonne, kEntier>()};
constexpr DescSyntaxe k220[] = {Syntaxe<Fonction::kTableCurrentSort, sTriEnCours, kChaine79, kDesigne>()};

constexpr LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kTableColumnPosition, k124),
    ox::fn::Ligne(Fonction::kTableMoveColumn, k147),
    ox::fn::Ligne(Fonction::kTableCurrentSort, k220),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamillePlaceColonnes = {"table column places", kLignes};
}  // namespace ox::fn
