// A column's handlers of the special rows that the application fills: kept by row, listed, and carried in the
// column's description record.
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_total_procedures.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
// A handler's part of the record: a reserved word, then three texts of at least one byte each.
constexpr uint32_t kOctetsGestionnaireMin = ox::kRecordWordSize + ox::kSpecialRowHandlerTexts;

bool bLigneGeree(int64_t nLigne) {
  return nLigne >= ox::kSpecialRowHandledFirst && nLigne <= ox::kSpecialRowHandledLast;
}
}  // namespace

void CColonne::SetGestionnaireLigne(int64_t nLigne, CTotalParProcedures* pclGestionnaire) {
  if (!bLigneGeree(nLigne)) return;
  if (pclGestionnaire) pclGestionnaire->nAjouteReference();
  m_tabGestionnaires.AffecteA(int32_t(nLigne - ox::kSpecialRowHandledFirst), pclGestionnaire, nullptr);
}

CTotalParProcedures* CColonne::pclGetGestionnaireLigne(int64_t nLigne) {
  if (!bLigneGeree(nLigne)) return nullptr;
  const auto n = int32_t(nLigne - ox::kSpecialRowHandledFirst);
  return n < m_tabGestionnaires.nNombre() ? m_tabGestionnaires[n] : nullptr;
}

void CColonne::AjouteGestionnaireLigne(const wchar_t* pszPremier, const wchar_t* pszDeuxieme,
                                       const wchar_t* pszTroisieme) {
  if (m_tabGestionnaires.nNombre() >= ox::kSpecialRowHandlersMaximum) return;
  m_tabGestionnaires.Ajoute(new CTotalParProcedures(this, pszPremier, pszDeuxieme, pszTroisieme));
}

void CColonne::EnumereGestionnairesLignes(ox::SpecialRowHandlerVisitor& visiteur) {
  for (const CTotalParProcedures* pcl : m_tabGestionnaires) {
    if (!pcl) {
      visiteur.Gestionnaire(L"", L"", L"");
      continue;
    }
    visiteur.Gestionnaire(pcl->sGetTexte(0).pszOuVide(), pcl->sGetTexte(1).pszOuVide(), pcl->sGetTexte(2).pszOuVide());
  }
}

void CColonne::EffaceGestionnairesLignes() {
  CTableau<CTotalParProcedures*> tab = std::move(m_tabGestionnaires);
  m_tabGestionnaires = CTableau<CTotalParProcedures*>(4);
  for (CTotalParProcedures* pcl : tab)
    if (pcl) pcl->nLibereReference();
}

void CColonne::EcritGestionnairesLignes(CFluxMemoire& flux) {
  ox::EcritSigne(flux, m_tabGestionnaires.nNombre());
  for (const CTotalParProcedures* pcl : m_tabGestionnaires) {
    ox::EcritSigne(flux, 0);
    // An entry left empty by a handler set for a later row first is written as a handler without procedures, so
    // that the count stays true to the entries.
    for (int32_t t = 0; t < ox::kSpecialRowHandlerTexts; ++t)
      flux.EcritChaineUTF8(pcl ? pcl->sGetTexte(t).psz() : L"", true);
  }
}

void CColonne::LitGestionnairesLignes(CFluxMemoire& flux) {
  EffaceGestionnairesLignes();
  const uint32_t n = ox::nLitNombre(flux, kOctetsGestionnaireMin);
  for (uint32_t i = 0; i < n; ++i) {
    ox::nLitMot(flux);  // reserved
    auto* pclGestionnaire = new CTotalParProcedures(this);
    m_tabGestionnaires.Ajoute(pclGestionnaire);
    for (int32_t t = 0; t < ox::kSpecialRowHandlerTexts; ++t) ox::LitTexte(flux, pclGestionnaire->sTexte(t));
  }
}
