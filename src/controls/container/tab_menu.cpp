// The context menu of a tab in its dynamic mode: a new pane, and closing the pane under the right click, every other
// pane, the panes after it or the panes before it.
#include <iterator>

#include "controls/base/control_menu_names.h"
#include "controls/base/keep_alive.h"
#include "controls/container/tab.h"
#include "controls/container/tab_pane.h"
#include "core/objects/counted_reference.h"
#include "windows/menu/menu.h"

namespace {

// The options of the menu, with the host texts that name them.
enum CommandeMenuOnglet : UINT {
  kCommandeNouveauVolet = 32099,
  kCommandeFermeVolet = 32100,
  kCommandeFermeAutres = 32101,
  kCommandeFermeSuivants = 32102,
  kCommandeFermePrecedents = 32103,
};
struct OptionMenuOnglet {
  UINT nCommande;
  int32_t nTexte;
};
constexpr OptionMenuOnglet kOptions[] = {
    {kCommandeNouveauVolet, 8027},  {kCommandeFermeVolet, 8028},      {kCommandeFermeAutres, 8029},
    {kCommandeFermeSuivants, 8030}, {kCommandeFermePrecedents, 8031},
};

}  // namespace

void CChampOnglet::AjouteOptionFermeVolet(CMenu* pclMenu, UINT nCommande, int32_t nTexte, CVoletOnglet* pclVolet) {
  if (!bFonctionnaliteAutorisee(static_cast<int32_t>(nCommande))) return;
  CChaine sTexte;
  ChargeTexteOption(nTexte, nCommande, sTexte);
  if (sTexte.bVide()) return;
  // The option names the pane under the right click by its caption, as plain text.
  CChaine sLibelle;
  sLibelle.Affecte(pclVolet ? pclVolet->sLibelle().pszOuVide() : L"");
  if (sLibelle.nLongueur() > ox::kOptionValueLength) {
    sLibelle.Tronque(ox::kOptionValueLength);
    sLibelle.Ajoute(L"...");
  }
  sTexte.Remplace(L"%1!s!", sLibelle.pszOuVide());
  sTexte.Remplace(L"%1", sLibelle.pszOuVide());
  pclAjouteOptionTexte(pclMenu, sTexte.psz(), nCommande, pclVolet != nullptr, false);
}

bool CChampOnglet::bAMenuAutomatique() { return m_bModeDynamique && (m_bNouveauVolet || m_bOptionsFermeture); }

void CChampOnglet::AjouteOptionsAutomatiques(CMenu* pclMenu) {
  if (!pclMenu || !bAMenuAutomatique()) return;
  const int32_t n = m_nVoletClicDroit;
  CVoletOnglet* pclVolet = pclGetVoletDynamique(n);
  bool bAvant = false;
  bool bApres = false;
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i) {
    if (!pclGetVoletDynamique(i)) continue;
    if (i < n) bAvant = true;
    if (i > n) bApres = true;
  }
  for (const OptionMenuOnglet& option : kOptions) {
    if (option.nCommande == kCommandeNouveauVolet) {
      if (m_bNouveauVolet) AjouteOptionMenu(pclMenu, option.nTexte, option.nCommande, true, 0, false);
      continue;
    }
    if (!m_bOptionsFermeture) continue;
    switch (option.nCommande) {
      case kCommandeFermeVolet:
        AjouteOptionFermeVolet(pclMenu, option.nCommande, option.nTexte, pclVolet);
        break;
      case kCommandeFermeAutres:
        AjouteOptionMenu(pclMenu, option.nTexte, option.nCommande, pclVolet && (bAvant || bApres), 0, false);
        break;
      case kCommandeFermeSuivants:
        AjouteOptionMenu(pclMenu, option.nTexte, option.nCommande, bApres, 0, false);
        break;
      case kCommandeFermePrecedents:
        AjouteOptionMenu(pclMenu, option.nTexte, option.nCommande, bAvant, 0, false);
        break;
      default:
        break;
    }
  }
}

bool CChampOnglet::bTraiteCommandeMenu(UINT nCommande) {
  if (!m_bModeDynamique || nCommande < kCommandeNouveauVolet || nCommande > kCommandeFermePrecedents)
    return CChampOngletBase::bTraiteCommandeMenu(nCommande);
  const ox::KeepAlive alive(*this);
  if (nCommande == kCommandeNouveauVolet) {
    NouveauVoletUtilisateur();
    return true;
  }
  // The pane under the right click, held while the others close: their events may move it.
  CVoletOnglet* pclVolet = pclGetVoletDynamique(m_nVoletClicDroit);
  if (nCommande == kCommandeFermeVolet) {
    if (pclVolet) FermeVoletDynamique(m_nVoletClicDroit);
    return true;
  }
  const ox::Reference<CChamp> garde(pclVolet);
  const int32_t nPivot = m_nVoletClicDroit;
  // From the last to the first, each with its close event; an event's code may close or add panes meanwhile.
  for (int32_t i = nGetNombreVoletsListe() - 1; i >= 0 && alive.Continue(); --i) {
    CVoletOnglet* pclAutre = pclGetVoletDynamique(i);
    if (!pclAutre || pclAutre == pclVolet) continue;
    const int32_t nPlace = pclVolet ? nIndiceVolet(pclVolet) : nPivot;
    const bool bFerme = nCommande == kCommandeFermeAutres     ? pclVolet != nullptr
                        : nCommande == kCommandeFermeSuivants ? i > nPlace
                                                              : i < nPlace;
    if (bFerme) FermeVoletDynamique(i);
  }
  return true;
}
