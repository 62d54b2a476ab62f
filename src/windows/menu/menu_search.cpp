// A menu option's part in a search of its window's texts: the highlight of the matches in its text, and the
// object through which the window's occurrence list marks one of them.
#include <utility>

#include "controls/base/control_search.h"
#include "draw/highlight/occurrence_list.h"
#include "draw/highlight/search_highlight.h"
#include "windows/menu/menu.h"
#include "windows/menu/menu_option.h"
#include "windows/window/window.h"

namespace {
// A request with this flag searches the object alone, not the options of a menu.
constexpr uint32_t kRechercheSansDescente = 0x10;
// The bar's item opens as from the keyboard: its drop-down tracks the keys until it is left.
constexpr int32_t kOuvertureClavier = 1;
}  // namespace

// What an option keeps of the searches of its text. The highlight refers to the option weakly (the option holds it
// and lets it go first); an occurrence list holds the option itself while it lives.
class COptionMenu::CRechercheOption : public IObjetOccurrences, public IRedessinSurlignage {
 public:
  explicit CRechercheOption(COptionMenu& option) : m_option(option) {}
  CRechercheOption(const CRechercheOption&) = delete;
  CRechercheOption& operator=(const CRechercheOption&) = delete;
  virtual ~CRechercheOption() { SetSurlignage(nullptr); }

  void SetSurlignage(CSurlignageRecherche* pclSurlignage) {
    CSurlignageRecherche* pclAncien = std::exchange(m_pclSurlignage, pclSurlignage);
    if (pclAncien == pclSurlignage || !pclAncien) return;
    ox::Reference<CSurlignageRecherche>::Adopt(pclAncien)->Libere();
  }
  CSurlignageRecherche* pclGetSurlignage() const { return m_pclSurlignage; }

  // IObjetOccurrences: the list holds the option.
  void AjouteReferenceOccurrences() override { m_option.AjouteReference(); }
  void LibereOccurrences() override { m_option.nLibereReference(); }
  void MontreOccurrence(int32_t nCle, int32_t nDebut, int32_t nLongueur, uint32_t nCouleur) override {
    if (nCle != ox::kOccurrenceKeyCaption || !m_pclSurlignage) return;
    m_pclSurlignage->nDebutCourant = nDebut;
    m_pclSurlignage->nLongueurCourante = nLongueur;
    m_pclSurlignage->nCouleurCourante = nCouleur;
    Redessine();
    // A match shown (not one let go) opens the menu bar's item that holds the option.
    if (nLongueur > 0) m_option.OuvreEntreeBarre();
  }
  // IRedessinSurlignage: a pulse step shows the option again.
  void Release() override {}
  void AjouteReference() override {}
  void Redessine() override { m_option.Rafraichit(); }

 private:
  COptionMenu& m_option;
  CSurlignageRecherche* m_pclSurlignage = nullptr;
};

void COptionMenu::OuvreEntreeBarre() {
  // The item of a window's menu bar: a menu whose parent is a bar that has a window.
  const auto bEntreeBarre = [](const COptionMenu* pclOption) {
    const CMenu* pclBarre = pclOption ? pclOption->m_pclParent : nullptr;
    return pclBarre && pclOption->bEstMenu() && !pclBarre->bPopup() && pclBarre->pclGetFenetre();
  };
  COptionMenu* pclEntree = this;
  COptionMenu* pclSousOption = nullptr;
  if (!bEntreeBarre(this)) {
    if (!m_pclParent || !bEntreeBarre(m_pclParent)) return;
    pclEntree = m_pclParent;
    pclSousOption = this;
  }
  CFenetre* pclFenetre = pclEntree->m_pclParent->pclGetFenetre();
  pclFenetre->bOuvreOptionBarreMenu(pclEntree, pclSousOption, kOuvertureClavier, nullptr);
}

void COptionMenu::SupprimeRecherche::operator()(CRechercheOption* pclRecherche) const { delete pclRecherche; }

CSurlignageRecherche* COptionMenu::pclGetSurlignage() const {
  return m_pclRecherche ? m_pclRecherche->pclGetSurlignage() : nullptr;
}

int32_t COptionMenu::nRechercheTexte(RequeteRecherche& requete) {
  if (m_pclRecherche) m_pclRecherche->SetSurlignage(nullptr);
  if (!bEstVisible() || requete.sTexte.bVide() || m_sTexte.bVide()) return 0;
  if (!m_pclRecherche) m_pclRecherche.reset(new CRechercheOption(*this));
  DescRechercheTexte description;
  description.sTexte.Affecte(requete.sTexte.pszOuVide());
  description.nDrapeaux = requete.nOptions;
  description.nCouleur = requete.nCouleur;
  CSurlignageRecherche* pclSurlignage = nullptr;
  const int32_t nNombre = nCreeSurlignageRecherche(m_sTexte.pszOuVide(), description, m_pclRecherche.get(), 0,
                                                   ox::kHighlightListenerValue, pclSurlignage);
  m_pclRecherche->SetSurlignage(pclSurlignage);
  if (pclSurlignage && requete.pclReceveur && nNombre > 0)
    requete.pclReceveur->AjouteOccurrences(m_pclRecherche.get(), ox::kOccurrenceKeyCaption,
                                           pclSurlignage->Occurrences());
  return nNombre;
}

int32_t CMenu::nRechercheTexte(RequeteRecherche& requete) {
  int32_t nTotal = COptionMenu::nRechercheTexte(requete);
  if (requete.nOptions & kRechercheSansDescente) return nTotal;
  for (COptionMenu* pclOption : m_tabOptions) nTotal += pclOption->nRechercheTexte(requete);
  return nTotal;
}
