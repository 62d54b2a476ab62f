// The language functions of a table's filters: a condition set on a column, the conditions of a column taken away,
// and the conditions described as text.
#include <ox220obj/control_reference.h>

#include <wchar.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/errors/error_definitions.h"
#include "core/strings/wide_string.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/lists/list_access.h"
#include "functions/tables/table_access.h"

namespace {

using namespace ox;
using namespace ox::fn;

// Whether the operator is one of the filter commands that a condition can hold.
bool bOperateurFiltre(int32_t nOperateur) {
  return (nOperateur >= kFilterEqual && nOperateur <= kFilterLessOrEqual) || nOperateur == kFilterBetween;
}

// The table of a column reference and the column's index; error 10035 and null for anything else.
CChampTable* pclTableDeColonne(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t& nColonne) {
  CColonne* pclColonne = pclColonneDeReference(appelant, pclReference);
  if (pclColonne == nullptr) return nullptr;
  CChampTable* pclTable = pclGetTableDeColonne(*pclColonne);
  nColonne = pclTable != nullptr ? pclTable->nGetIndiceColonne(pclColonne) : -1;
  if (pclTable == nullptr || nColonne < 0) {
    SignaleErreur(appelant, kErrorNotAColumn, pszOuVide(pclColonne->pszGetNom()), L"?");
    return nullptr;
  }
  return pclTable;
}

// 336: a condition on the column; the rows that fail it are hidden. Between two bounds needs both, a tab between.
void AjouteFiltreTable(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t nOperateur,
                       CValeur* pValeur) {
  int32_t nColonne = -1;
  CChampTable* pclTable = pclTableDeColonne(appelant, pclReference, nColonne);
  if (pclTable == nullptr) return;
  if (!bOperateurFiltre(nOperateur)) {
    SignaleErreur(appelant, kErrorInvalidValue, nOperateur);
    return;
  }
  CValeur vide;
  const CValeur& valeur = pValeur != nullptr ? *pValeur : vide;
  if (nOperateur == kFilterBetween) {
    CValeur porteur;
    const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
    if (pszTexte == nullptr || wcschr(pszTexte, L'\t') == nullptr) {
      SignaleErreur(appelant, kErrorInvalidValue, pszOuVide(pszTexte));
      return;
    }
  }
  pclTable->FiltreColonne(nColonne, nOperateur, valeur);
}

// 337: the column's conditions go, and the rows that they hid come back; a table's reference takes every condition
// of the table away.
void SupprimeFiltresTable(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  const int32_t nType = pclElement != nullptr ? pclElement->nGetType() : -1;
  if (nType == kTypeTable || nType == kTypeTableHierarchique) {
    CChamp* pclChamp = pclChampDesigne(pclElement);
    if (CChampTable* pclTable = pclChamp != nullptr ? pclChamp->pclGetChampTable() : nullptr) {
      pclTable->m_filtre.tabConditions.clear();
      pclTable->AppliqueFiltre();
      return;
    }
  }
  int32_t nColonne = -1;
  if (CChampTable* pclTable = pclTableDeColonne(appelant, pclReference, nColonne))
    pclTable->SupprimeFiltreColonne(nColonne);
}

// 553: one line per condition, "column;operator;value", the lines joined by CR LF; error 10010 for a control that
// is neither a table nor a hierarchical table.
void DecritFiltresTable(CObjetComposante& appelant, CChaineVM& resultat, CObjet* pclObjet) {
  resultat.nAffecte(L"");
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  const int32_t nType = pclChamp != nullptr ? pclChamp->nGetType() : -1;
  CChampTable* pclTable =
      nType == kTypeTable || nType == kTypeTableHierarchique ? pclChamp->pclGetChampTable() : nullptr;
  if (pclTable == nullptr) {
    SignaleErreur(appelant, kErrorWrongControlType, pclChamp != nullptr ? pszOuVide(pclChamp->pszGetNom()) : L"");
    return;
  }
  CChaine sTexte;
  for (const CConditionFiltre& condition : pclTable->m_filtre.tabConditions) {
    if (condition.nPremiereColonne < 0 || condition.nPremiereColonne >= pclTable->nGetNbColonnes()) continue;
    CValeur porteur;
    const wchar_t* pszValeur = pszValeurEnChaine(condition.valeur, porteur);
    CChaine sLigne;
    sLigne.Formate(L"%s;%d;%s", pszOuVide(pclTable->pclGetColonne(condition.nPremiereColonne)->pszGetNom()),
                   condition.nOperateur, pszOuVide(pszValeur));
    if (!sTexte.bVide()) sTexte.Ajoute(L"\r\n");
    sTexte.Ajoute(sLigne.pszOuVide());
  }
  resultat.nAffecte(sTexte.pszOuVide());
}

using ox::fn::Syntaxe;
constexpr uint32_t kAucun = arg::kNone, kEntier = arg::kInteger, kValeur = arg::kTypedValue,
                   kReferenceColonne = code::kControlReference1000, kDesigne = arg::kControlDesignation,
                   kChaine79 = arg::kString79;

constexpr DescSyntaxe k336[] = {
    Syntaxe<Fonction::kTableAddFilter, AjouteFiltreTable, kAucun, kReferenceColonne, kEntier, kValeur>()};
constexpr DescSyntaxe k337[] = {
    Syntaxe<Fonction::kTableDeleteFilters, SupprimeFiltresTable, kAucun, kReferenceColonne>()};
constexpr DescSyntaxe k553[] = {Syntaxe<Fonction::kTableDescribeFilters, DecritFiltresTable, kChaine79, kDesigne>()};

constexpr LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kTableAddFilter, k336),
    ox::fn::Ligne(Fonction::kTableDeleteFilters, k337),
    ox::fn::Ligne(Fonction::kTableDescribeFilters, k553),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleFiltresTable = {"table filters", kLignes};
}  // namespace ox::fn
