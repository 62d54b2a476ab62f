// The runtime's windows that a table's automatic menu opens on the table's data: the log of a logged data item and
// the chart window. The table checks that the command applies, gathers the names that the window needs and asks the
// runtime to open it; the windows themselves are the runtime's.
#include <ox220obj/vm_runtime.h>
#include <ox220obj/window_description_request.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/control_services.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/errors/error.h"
#include "windows/templates/style_templates.h"

namespace {
// The runtime's internal window that draws a table's data as a chart.
constexpr wchar_t kFenetreGraphe[] = L"OmbrixGrapheAutoTable";
// The log window of the database engine, under its English name (taken when the runtime holds it) and its French one.
constexpr wchar_t kFenetreJournal[] = L"OmbrixVex_QFLogWindow";
constexpr wchar_t kFenetreJournalFrancais[] = L"OmbrixXev_FenetreJournalQF";
// The runtime's built-in that opens a window: (family, number).
constexpr int32_t kFamilleFenetres = 1;
constexpr int32_t kFonctionOuvre = 1;

}  // namespace

void CChampTable::OuvreJournalQF() {
  const int32_t nColonne = m_tabEtatMenuXev[0];
  if (!bIndiceColonneValide(nColonne) || nGetType() == ox::nIdType(ox::ControlType::HierarchicalTable)) return;
  CColonne& colonne = *m_tabColonnes[nColonne];
  if (!colonne.bJournalDisponible()) return;
  const CChaine sFichier(pszGetSourceNom());
  const CChaine sRubrique(colonne.pszGetRubriqueLiee(-1));
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM || !gpclContexteApplication || !gpclContexteApplication->bChargeRessourceBibliotheque()) return;
  CChaine sNomColonne;
  colonne.GetNomComplet(sNomColonne);
  const ox::KeepAlive alive(*this);
  void* pclInterface = pclGetInterface();
  pclVM->SetObjetAppelant(pclInterface);
  gpclContexteApplication->SetContexteExecutionCourant(pclVM);
  const int32_t nInterne = static_cast<int32_t>(ox::DescriptionKind::kInternalWindow);
  CValeur fenetre(ox::bFenetreRuntimeExiste(*pclVM, kFenetreJournal, nInterne) ? kFenetreJournal
                                                                               : kFenetreJournalFrancais);
  CValeur fichier(sFichier.pszOuVide());
  CValeur rubrique(sRubrique.pszOuVide());
  CValeur nomColonne(sNomColonne.pszOuVide());
  CValeur texte(gpclContexteApplication->sGetTexteHote3().pszOuVide());
  CXError erreur;
  for (const CValeur* pValeur : {&fenetre, &fichier, &rubrique, &nomColonne, &texte})
    pclVM->bEmpileParametre(pValeur, &erreur);
  // The window's own errors are the runtime's to report.
  pclVM->nAppelleFonction(kFamilleFenetres, kFonctionOuvre, pclVM->nGetModeChaine(), 5, &erreur);
  // Also when the window's code let the table go: the guard still holds it, and the runtime must not keep it.
  pclVM->SetObjetAppelant(nullptr);
  if (pclInterface) nLibereReference();
}

void CChampTable::OuvreGrapheAuto() {
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM || !gpclContexteApplication || !gpclContexteApplication->bChargeRessourceBibliotheque()) return;
  CChaine sNomComplet;
  GetNomComplet(sNomComplet);
  CValeur fenetre(kFenetreGraphe);
  CValeur table(sNomComplet.pszOuVide());
  const ox::KeepAlive alive(*this);
  void* pclInterface = pclGetInterface();
  CXError erreur;
  pclVM->SetObjetAppelant(pclInterface);
  pclVM->bEmpileParametre(&fenetre, &erreur);
  pclVM->bEmpileParametre(&table, &erreur);
  // The window's own errors are the runtime's to report.
  pclVM->nAppelleFonction(kFamilleFenetres, kFonctionOuvre, pclVM->nGetModeChaine(), 2, &erreur);
  pclVM->SetObjetAppelant(nullptr);
  // The interface object's reference, which the guard outlives.
  if (pclInterface) nLibereReference();
}
