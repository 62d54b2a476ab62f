// The custom totals' records: their procedures looked up by name in the code of the table's window, and the calls
// that start a total, take each row and end it.
#include "controls/table/table/table_total_procedures.h"

#include <ox220obj/procedure_call.h>
#include <ox220obj/vm_window_object.h>

#include <utility>

#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/base/data/column_totals.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/errors/error.h"
#include "windows/window/window.h"
#include "windows/window/window_links.h"

namespace {
// The search flags of a procedure of the window's own code.
constexpr int32_t kRechercheCodeFenetre = 0;
}  // namespace

CTotalParProcedures::CTotalParProcedures(CColonne* pclColonne, ISourceProcedureVM* pclPremiere,
                                         ISourceProcedureVM* pclDeuxieme, ISourceProcedureVM* pclTroisieme)
    : m_pclColonne(pclColonne), m_bResolues(true) {
  // The sources have no reference operation of their own at the boundary: the record takes over the maker's.
  m_tabProcedures[0] = pclPremiere;
  m_tabProcedures[1] = pclDeuxieme;
  m_tabProcedures[2] = pclTroisieme;
}

CTotalParProcedures::CTotalParProcedures(CColonne* pclColonne, const wchar_t* pszPremier, const wchar_t* pszDeuxieme,
                                         const wchar_t* pszTroisieme)
    : m_pclColonne(pclColonne) {
  SetTextes(pszPremier, pszDeuxieme, pszTroisieme);
}

CTotalParProcedures::~CTotalParProcedures() {
  for (int32_t n = ox::kSpecialRowHandlerTexts - 1; n >= 0; --n) {
    m_tabTextes[n].Vide();
    if (ISourceProcedureVM* pcl = std::exchange(m_tabProcedures[n], nullptr)) pcl->Libere();
  }
}

int32_t CTotalParProcedures::nLibereReference() {
  const int32_t n = --m_nReferences;
  if (n == 0) delete this;
  return n;
}

void CTotalParProcedures::SetTextes(const wchar_t* pszPremier, const wchar_t* pszDeuxieme,
                                    const wchar_t* pszTroisieme) {
  m_tabTextes[0].Affecte(pszPremier ? pszPremier : L"");
  m_tabTextes[1].Affecte(pszDeuxieme ? pszDeuxieme : L"");
  m_tabTextes[2].Affecte(pszTroisieme ? pszTroisieme : L"");
}

// ---- Finding the procedures

ISourceProcedureVM* CTotalParProcedures::pclResoutProcedure(const wchar_t* pszNom) {
  if (!pszNom || !*pszNom || !m_pclColonne) return nullptr;
  CChamp* pclTable = m_pclColonne->pclGetProprietaire();
  CFenetre* pclFenetre = pclTable ? pclTable->pclGetFenetreMere() : nullptr;
  auto* pclObjet = pclFenetre ? static_cast<IObjetFenetreVM*>(pclFenetre->Liens().pclProjet) : nullptr;
  if (!pclObjet) return nullptr;
  const DemandeProcedureFenetre demande{sizeof(DemandeProcedureFenetre), pszNom, nullptr, kRechercheCodeFenetre, 0};
  return pclObjet->pclChercheProcedure(&demande);
}

void CTotalParProcedures::SetProcedures(ISourceProcedureVM* pclPremiere, ISourceProcedureVM* pclDeuxieme,
                                        ISourceProcedureVM* pclTroisieme) {
  ISourceProcedureVM* const tabNouvelles[ox::kSpecialRowHandlerTexts] = {pclPremiere, pclDeuxieme, pclTroisieme};
  for (int32_t n = 0; n < ox::kSpecialRowHandlerTexts; ++n)
    if (ISourceProcedureVM* pcl = std::exchange(m_tabProcedures[n], tabNouvelles[n])) pcl->Libere();
  m_bResolues = true;
}

void CTotalParProcedures::ResoutProcedures() {
  if (m_bResolues || m_tabTextes[1].bVide()) return;
  m_bResolues = true;
  for (int32_t n = 0; n < ox::kSpecialRowHandlerTexts; ++n) {
    if (ISourceProcedureVM* pcl = std::exchange(m_tabProcedures[n], nullptr)) pcl->Libere();
    m_tabProcedures[n] = pclResoutProcedure(m_tabTextes[n].pszOuVide());
  }
}

// ---- The calls

void CTotalParProcedures::Appelle(ISourceProcedureVM* pclProcedure, int32_t nMode, CValeur& valeur,
                                  std::initializer_list<const CValeur*> arguments) {
  if (!pclProcedure) return;
  CXError erreur;
  IAppelVM* pclAppel = pclProcedure->pclCreeAppel(&erreur);
  if (!pclAppel) return;
  for (const CValeur* pclArgument : arguments) pclAppel->bAjouteValeur(pclArgument, 0);
  pclAppel->Debute();
  // The procedure runs on behalf of the column's table, whose interface object holds a reference meanwhile.
  CChamp* pclTable = m_pclColonne ? m_pclColonne->pclGetProprietaire() : nullptr;
  void* pclInterface = pclTable ? pclTable->pclGetInterface() : nullptr;
  if (pclInterface) pclAppel->SetObjetAppelant(pclInterface);
  CValeur resultat;
  pclAppel->PrepareResultat(&resultat);
  const int32_t bLancee = pclAppel->nExecute(pclProcedure, nMode, &erreur, 0);
  // The procedure's answer is the total; a procedure that failed or answered nothing leaves it as it was.
  if (bLancee && !erreur.bEchec() && resultat.nCode() != 0) valeur.Affecte(resultat);
  pclAppel->Libere();
  if (pclInterface) pclTable->nLibereReference();
}

void CTotalParProcedures::Commence(CValeur& total) {
  ResoutProcedures();
  // The total starts at the column's zero: the integer 0 as the column's cells store it.
  total.SetEntier(0);
  CValeur zero;
  zero.SetEntier(0);
  if (m_pclColonne) m_pclColonne->ConvertitValeurCellule(total, zero);
  Appelle(m_tabProcedures[0], ox::kTotalProcedureStart, total);
}

void CTotalParProcedures::AppelleDeux(CValeur& premier, const CValeur& second) {
  const CValeur avant(premier);
  Appelle(m_tabProcedures[1], ox::kTotalProcedureRow, premier, {&avant, &second});
}

void CTotalParProcedures::Termine(CValeur& total) {
  const CValeur avant(total);
  Appelle(m_tabProcedures[2], ox::kTotalProcedureEnd, total, {&avant});
}
