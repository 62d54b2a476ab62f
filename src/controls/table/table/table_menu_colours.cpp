// The colour sub-menu at the end of a table's automatic menu: ten colours of the automatic series and their reset,
// which colour the text of the column whose title was clicked, or of every cell of the selected rows.
#include <windows.h>

#include <stdint.h>

#include <vector>

#include "bridge/values/value.h"
#include "controls/base/control_type.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_menu_commands.h"
#include "core/colours/colour.h"
#include "core/strings/wide_string.h"
#include "draw/services/automatic_colours.h"
#include "draw/text/cell_attributes.h"
#include "windows/menu/menu.h"
#include "windows/menu/menu_option.h"

using namespace ox::table_menu;

namespace {
// A colour option shows its colour only: its text is blank.
constexpr wchar_t kTexteCouleur[] = L"      ";
}  // namespace

// The table's automatic commands wait while the table, or what holds it, is greyed: a table that only refuses
// input still colours its rows.
bool CChampTable::bCommandeDisponible(int32_t /*nIdentifiant*/) { return !bEstInactif(); }

bool CChampTable::bEstCommandeTable(UINT nCommande) {
  const int32_t n = int32_t(nCommande & 0xFFFF);
  return n >= kIdCouleurPremiere && n < kIdCouleurPremiere + kCouleursMenu;
}

bool CChampTable::bEstCommandeInterne(UINT nCommande) {
  return bEstCommandeTable(nCommande) || CChampListe::bEstCommandeInterne(nCommande);
}

bool CChampTable::bColonneMenuSeule(int32_t& nColonne) {
  nColonne = m_tabEtatMenuXev[0];
  return bIndiceColonneValide(nColonne) && m_menu.nLigne == -1;
}

void CChampTable::AjouteMenuCouleur(CMenu* pclMenu) {
  if (!pclMenu) return;
  const int32_t nType = nGetType();
  if (nType != ox::nIdType(ox::ControlType::Table) && nType != ox::nIdType(ox::ControlType::HierarchicalTable)) return;
  if (!bFonctionnaliteAutorisee(kIdCouleurs) || m_nModeContenu == ox::kListRowsBound) return;
  const bool bActive = bCommandeDisponible(kIdCouleurs);
  CChaine sTexte;
  ChargeTexteOption(kTextColours, kIdCouleurs, sTexte);
  if (sTexte.bVide()) return;
  COptionMenu* pclOption = pclMenu->pclAjouteOption(sTexte.pszOuVide(), kIdCouleurs, true, ox::kPositionFin);
  if (!pclOption) return;
  if (!bActive) pclOption->SetEtat(CValeur(ox::kOptionGrisee));
  CMenu* pclSousMenu = pclOption->pclGetMenu();
  if (!pclSousMenu || !bActive) return;
  for (int32_t i = 0; i < kCouleursMenu; ++i) {
    COptionMenu* pclCouleur =
        pclAjouteOptionTexte(pclSousMenu, kTexteCouleur, uint32_t(kIdCouleurPremiere + i), true, false);
    if (pclCouleur)
      pclCouleur->SetCouleurFondOption(
          CValeur(static_cast<int32_t>(nCouleurAutomatique(uint32_t(i), ox::kAutomaticColoursBright))));
  }
  pclSousMenu->AjouteSeparateurFinal();
  AjouteOptionMenu(pclSousMenu, kTextColourReset, kIdCouleurDefaut, bActive, 0, false);
}

void CChampTable::AppliqueCouleur(int32_t nIdentifiant) {
  const int32_t n = nIdentifiant & 0xFFFF;
  m_nDerniereCommandeCouleur = n;
  uint32_t nCouleur = ox::kCouleurDefaut;
  if (n != kIdCouleurDefaut) {
    m_nDernierIndiceCouleur = n - kIdCouleurPremiere;
    nCouleur = nCouleurAutomatique(uint32_t(m_nDernierIndiceCouleur), ox::kAutomaticColoursBright);
  }
  int32_t nColonne = -1;
  if (bColonneMenuSeule(nColonne)) {
    CColonne& colonne = *m_tabColonnes[nColonne];
    // The reset gives the column back the default colour; its other style settings stay.
    if (n != kIdCouleurDefaut)
      colonne.pclGetStylePropre()->SetCouleur(nCouleur);
    else if (colonne.m_pclStyle)
      colonne.m_pclStyle->SetCouleur(nCouleur);
    if (hGetHwnd()) InvalideTout(0);
    return;
  }
  std::vector<int64_t> selection;
  const int64_t nNombre = m_lstSelection.nNombre();
  for (int64_t i = 0; i < nNombre; ++i) selection.push_back(nGetLigneSelectionnee(i));
  for (const int64_t nLigne : selection) {
    for (int32_t c = 0; c < m_nNbColonnes; ++c) {
      CInfoCellule* pclInfo = pclCreeInfoCellule(nLigne, c);
      if (!pclInfo) {
        if (bVerifieIndiceLigne(nLigne, 0, nullptr)) break;
        continue;
      }
      pclInfo->SetCouleur(nCouleur);
    }
    if (nLigne == m_nLigneCurseur) ReplaceControlesEdition(0);
    if (hGetHwnd()) RedessineLigne(nLigne, 0);
  }
}
