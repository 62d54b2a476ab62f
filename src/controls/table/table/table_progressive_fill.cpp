// A table filled from a source named by text: the first records at once, the rest from the table's fill timer, a
// step of records at each tick, while the left mouse button is up.
#include <windows.h>
#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/base/control_type.h"
#include "controls/base/data_link.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include <algorithm>
#include <memory>
#include <new>
#include <ox220obj/database_manager.h>

namespace {

constexpr int32_t kTypeTable = ox::nIdType(ox::ControlType::Table);
constexpr int32_t kTypeTableHierarchique = ox::nIdType(ox::ControlType::HierarchicalTable);

}  // namespace

bool CChampTable::bAjouteLigneEnregistrementNomme(CContexteQF* pclContexte, const wchar_t* pszSource) {
  std::unique_ptr<CValeur[]> valeurs(new (std::nothrow) CValeur[static_cast<size_t>(std::max(m_nNbColonnes, 1))]);
  if (!valeurs) return false;
  // Each column takes the item it is linked to; a column linked to none stays empty.
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    const wchar_t* pszRubrique = m_tabColonnes[c]->pszGetNomLiaison();
    if (!pszRubrique || !*pszRubrique) continue;
    IRubriqueQF* pclRubrique = pclContexte->pclGetRubrique(pszSource, pszRubrique);
    if (!pclRubrique) continue;
    CXError erreur;
    const int32_t nIndice = m_tabColonnes[c]->m_clLien.nIndice();
    pclRubrique->bLitValeur(&valeurs[c], nIndice > 0 ? nIndice : -1, &erreur);
    pclRubrique->nLibere();
  }
  return nAjouteLigne(valeurs.get(), ox::kAddCountOnly) != -1;
}

bool CChampTable::bLitEnregistrementsNommes(CContexteQF* pclContexte, const wchar_t* pszSource, int32_t nLimite,
                                            bool bDepuisPremier) {
  int32_t nLus = 0;
  for (bool bLu = bDepuisPremier ? pclContexte->bLitPremier(pszSource, L"", 0) != 0
                                 : pclContexte->bLitSuivant(pszSource, L"", 0) != 0;
       ; bLu = pclContexte->bLitSuivant(pszSource, L"", 0) != 0) {
    // A read past the last record lands on none: the source has ended.
    int64_t nNumero = 0;
    if (!bLu || !pclContexte->bNumeroCourant(pszSource, &nNumero) ||
        !bAjouteLigneEnregistrementNomme(pclContexte, pszSource))
      return false;
    if (nLimite > 0 && ++nLus >= nLimite) return true;
  }
}

void CChampTable::RemplitDepuisSourceNommee(const wchar_t* pszSource, int32_t nNombre, bool bNote) {
  CContexteQF* pclContexte = ox::ContexteQF(*this);
  if (!pclContexte) throw _CXErrorModule1(ox::kErrorNoSource);
  if (bNote) {
    ArreteRemplissage();
    m_sSourceRemplissage.Affecte(pszSource);
  }
  const CChaine sSource(pszSource);
  bLitEnregistrementsNommes(pclContexte, sSource.pszOuVide(), nNombre, true);
  Rafraichit();
  Invalide(nullptr, 0);
}

bool CChampTable::bDemarreAllerLigne(int32_t nPas) {
  ArreteRemplissage();
  m_nPasRemplissage = nPas;
  const HWND hWnd = hGetHwnd();
  if (!hWnd || !SetTimer(hWnd, ox::kTableFillTimer, ox::kTableFillPeriod, &CChampTable::ProcRemplissage)) return false;
  m_nMinuterieRemplissage = static_cast<int32_t>(ox::kTableFillTimer);
  return true;
}

void CChampTable::ArreteRemplissage() {
  if (m_nMinuterieRemplissage == -1) return;
  if (const HWND hWnd = hGetHwnd()) KillTimer(hWnd, static_cast<UINT_PTR>(m_nMinuterieRemplissage));
  m_nMinuterieRemplissage = -1;
  // The totals were left while the rows came: they are computed at the next paint.
  if (m_bTotauxActifs) {
    m_bTotauxPerimes = 1;
    if (hGetHwnd()) Invalide(nullptr, 0);
  }
}

void CALLBACK CChampTable::ProcRemplissage(HWND hWnd, UINT, UINT_PTR, DWORD) {
  // No row comes while the left button is held: a drag or a scroll in progress keeps its rows where they are.
  if (GetKeyState(VK_LBUTTON) < 0) return;
  CChamp* pclChamp = CChamp::pclGetChampParHwnd(hWnd);
  if (!pclChamp) return;
  const int32_t nType = pclChamp->nGetTypeChamp();
  if (nType != kTypeTable && nType != kTypeTableHierarchique) return;
  if (CChampTable* pclTable = pclChamp->pclGetChampTable()) pclTable->EtapeRemplissage();
}

void CChampTable::EtapeRemplissage() {
  if (m_nMinuterieRemplissage == -1) return;
  CContexteQF* pclContexte = ox::ContexteQF(*this);
  if (!pclContexte) {
    ArreteRemplissage();
    return;
  }
  const int64_t nAvant = m_nNbLignes;
  // A negative step reads one record a tick, a step of 0 every record left.
  const int32_t nLimite = m_nPasRemplissage < 0 ? 1 : m_nPasRemplissage;
  bool bSuite = false;
  try {
    bSuite = bLitEnregistrementsNommes(pclContexte, m_sSourceRemplissage.pszOuVide(), nLimite, false);
  } catch (const CXError&) {
    // The engine's error ends the fill; the rows read so far stay.
  }
  if (!bSuite) ArreteRemplissage();
  Rafraichit();
  Invalide(nullptr, 0);
  if (nAvant < m_nNbLignesPage) {
    if (const HWND hWnd = hGetHwnd()) InvalidateRect(hWnd, nullptr, TRUE);
  }
}
