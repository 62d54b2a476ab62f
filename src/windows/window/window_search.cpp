// Searches of a window's texts: the window asks each of its controls, and keeps the occurrence list of its last
// search, through which the language steps from one occurrence to the next.
#include <utility>

#include "controls/base/control_container.h"
#include "controls/base/control_search.h"
#include "controls/list/panes/pane.h"
#include "core/objects/reference_snapshot.h"
#include "draw/highlight/occurrence_list.h"
#include "windows/menu/menu.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_links.h"
#include "windows/window/window_menus.h"

namespace {
// A control that stands in a pane of a list of panes, at any depth: the list searches it.
bool bDansPanneau(CChamp& champ) {
  for (CConteneurChamps* pclConteneur = champ.pclGetConteneur(); pclConteneur;
       pclConteneur = pclConteneur->pclGetConteneurParent())
    if (dynamic_cast<CElementPanneauListe*>(&pclConteneur->Proprietaire())) return true;
  return false;
}
}  // namespace

int32_t CFenetre::nRechercheTexte(RequeteRecherche& requete) {
  // Every control of the window is asked, nested ones too, not only the window's direct children: no container
  // searches the controls it holds, so asking the direct children alone would leave the nested ones out. The
  // status-bar panes have no texts to search. A list of panes searches its panes' controls itself.
  // Since every control is asked here, no container control adds its children's answers a second time.
  int32_t nTotal = 0;
  const uint32_t nOptions = std::exchange(requete.nOptions, requete.nOptions | ox::kSearchNotChildren);
  ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs)
    if (pclChamp != this && !bDansPanneau(*pclChamp)) nTotal += pclChamp->nRechercheTexte(requete);
  requete.nOptions = nOptions;
  // The options of the window's menu bar are among its texts.
  if (CMenu* pclMenu = Menus().pclMenuPrincipal) nTotal += pclMenu->nRechercheTexte(requete);
  return nTotal;
}

CListeOccurrences* CFenetre::pclCreeResultatsRecherche() {
  DetruitResultatsRecherche();
  m_liens.pclResultatsRecherche = new CListeOccurrences;
  return m_liens.pclResultatsRecherche;
}

CListeOccurrences* CFenetre::pclGetResultatsRecherche() { return m_liens.pclResultatsRecherche; }

void CFenetre::DetruitResultatsRecherche() { delete std::exchange(m_liens.pclResultatsRecherche, nullptr); }
