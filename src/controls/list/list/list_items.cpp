// List items: the properties of one row of a list read and written through an object, and the list's side that
// hands such objects out.
#include "controls/list/list/list_items.h"

#include <utility>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_receiver.h"
#include "bridge/vm/vm_services.h"
#include "controls/base/control_factory.h"
#include "controls/base/object_creator.h"
#include "controls/base/property.h"
#include "controls/list/combo/combo.h"
#include "controls/list/imageview/image_view.h"
#include "controls/list/list/list.h"
#include "core/colours/colour.h"
#include "draw/elements/list_element.h"
#include "draw/highlight/search_highlight.h"

namespace {
const ox::FactoryRegistration gElementListe(ox::kListItemType, &CElementListe::hrCree);
const ox::FactoryRegistration gElementListView(ox::kListViewItemType, &CElementListView::hrCree);

// Colour writes: this one stands for the list's default text or background colour.
constexpr int32_t kCouleurParDefautListe = -3;
// What the default colour and no colour read as.
constexpr int32_t kLectureSansCouleur = -1;
// The run option under which an index past a list's rows names the row to add.
constexpr uint32_t kRunOptionItemAppends = 0x1;
// The flag of `CChampListe::GetValeurDeLigne` that answers the displayed value.
constexpr uint32_t kValeurAffichee = 1;

int32_t nCouleurLue(uint32_t nCouleur) {
  if (nCouleur == ox::kCouleurDefaut || nCouleur == ox::kSansCouleur) return kLectureSansCouleur;
  return static_cast<int32_t>(nCouleurRGB(nCouleur));
}
}  // namespace

// ---- Life

HRESULT CElementListe::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CElementListe>(ppObjet, nullptr, nullptr, int64_t{0});
}

HRESULT CElementListView::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CElementListView>(ppObjet, nullptr, nullptr, int64_t{0});
}

CChaine ox::sNomLigne(CChampListe& liste, int64_t nLigne) {
  // A combo box's drop-down names its rows after the combo.
  CObjet* pclNomme =
      liste.m_pclComboProprietaire ? static_cast<CObjet*>(liste.m_pclComboProprietaire) : static_cast<CObjet*>(&liste);
  return CChaine(L"%s[%lld]", pclNomme->pszGetNom(), static_cast<long long>(nNumeroNomLigne(nLigne)));
}

CElementListe::CElementListe(CChampListe* pclProprietaire, int64_t nLigne)
    : m_liste(pclProprietaire), m_nLigne(nLigne) {}

CElementListe::~CElementListe() = default;

// ---- The row

bool CElementListe::bARangee() const {
  return m_liste.Get() && m_nLigne != ox::kListItemNoRow && m_nLigne != ox::kListItemAppend;
}

bool CElementListe::bResoutAjout() {
  CChampListe* pclListe = m_liste.Get();
  if (!pclListe) return false;
  if (m_nLigne == ox::kListItemAppend) pclListe->AjouteLigneVide(m_nLigne);
  return true;
}

uint32_t CElementListe::nDrapeaux() const {
  CChampListe* pclListe = m_liste.Get();
  const ox::RowRecord* pclLigne = bARangee() ? pclListe->pclGetLigne(m_nLigne) : nullptr;
  return pclLigne ? pclLigne->nDrapeaux : 0;
}

CAttributsLigne* CElementListe::pclAttributsCrees() {
  CChampListe* pclListe = m_liste.Get();
  ox::RowRecord* pclLigne = bARangee() ? pclListe->pclGetLigne(m_nLigne) : nullptr;
  if (!pclLigne) return nullptr;
  if (!pclLigne->pObjet) {
    // A row's own attributes start as the list's row style, at the default row height.
    auto* pclAttributs = new CAttributsLigne(pclListe->pclGetMesure());
    if (CElementStyleListe* pclStyle = pclListe->pclGetStyleListe()) pclAttributs->Copie(pclStyle->ligne);
    pclLigne->pObjet = pclAttributs;
  }
  return static_cast<CAttributsLigne*>(pclLigne->pObjet);
}

CAttributsLigne* CElementListe::pclAttributsExistants() const {
  CChampListe* pclListe = m_liste.Get();
  const ox::RowRecord* pclLigne = bARangee() ? pclListe->pclGetLigne(m_nLigne) : nullptr;
  return pclLigne ? static_cast<CAttributsLigne*>(pclLigne->pObjet) : nullptr;
}

void CElementListe::RedessineLigne() {
  if (CChampListe* pclListe = m_liste.Get(); pclListe && bARangee()) pclListe->RedessineLigne(m_nLigne, 0);
}

void CElementListe::SurRessourceChangee(int32_t nDebut, int32_t nLongueur, uint32_t nCouleur) {
  CChampListe* pclListe = m_liste.Get();
  if (!pclListe || !bARangee()) return;
  // A marked occurrence first brings its control into view: the closed combo box for its drop-down's rows.
  if (nLongueur > 0) {
    if (CChampCombo* pclCombo = pclListe->pclGetComboProprietaire())
      pclCombo->AmeneEnVue();
    else
      pclListe->AmeneEnVue();
  }
  // The closed combo box shows in which colour its drop-down's occurrence is marked.
  if (CChampCombo* pclCombo = pclListe->pclGetComboProprietaire())
    pclCombo->SetCouleurOccurrenceListe(nLongueur > 0 ? nCouleur : uint32_t(ox::kCouleurDefaut));
  // A bound row that has left the cache has no record to keep the mark in; it is still scrolled to and redrawn.
  ox::RowRecord* pclLigne = pclListe->pclGetLigne(m_nLigne);
  if (pclLigne && pclLigne->pObjet) {
    if (CSurlignageRecherche* pclSurlignage = static_cast<CAttributsLigne*>(pclLigne->pObjet)->pclGetSurlignage()) {
      pclSurlignage->nDebutCourant = nDebut;
      pclSurlignage->nLongueurCourante = nLongueur;
      pclSurlignage->nCouleurCourante = nCouleur;
    }
  }
  // Rows of a bound list come and go with the source: the list is not scrolled for them. A row cut by an edge is
  // brought whole into view.
  if (nLongueur > 0 && pclListe->nGetModeContenu() != ox::kListRowsBound) pclListe->AfficheLigne(m_nLigne);
  RedessineLigne();
}

void CElementListe::SetEtatLigne(int32_t nEtat) {
  CChampListe* pclListe = m_liste.Get();
  ox::RowRecord* pclLigne = bARangee() ? pclListe->pclGetLigne(m_nLigne) : nullptr;
  if (!pclLigne) return;
  pclLigne->nDrapeaux &= ~(ox::kRowSkippedByRange | ox::kRowState5);
  if (nEtat == ox::kListItemGreyed) pclLigne->nDrapeaux |= ox::kRowSkippedByRange;
  if (nEtat == ox::kListItemState5) pclLigne->nDrapeaux |= ox::kRowState5;
  RedessineLigne();
}

// ---- Root operations

void* CElementListe::pclGetContexteDonnees() {
  CChampListe* pclListe = m_liste.Get();
  return pclListe ? pclListe->pclGetContexteDonnees() : CObjetElement::pclGetContexteDonnees();
}

CPolice* CElementListe::pclGetPolice() {
  CChampListe* pclListe = m_liste.Get();
  if (!bARangee()) return nullptr;
  if (CAttributsLigne* pclAttributs = pclAttributsExistants()) return &pclAttributs->styleNormal.police();
  CElementStyleListe* pclStyle = pclListe->pclGetStyleListe();
  return pclStyle ? &pclStyle->ligne.styleNormal.police() : nullptr;
}

void CElementListe::SetPolice(const LOGFONTW& police, uint32_t nCouleur) {
  if (!bResoutAjout()) return;
  CAttributsLigne* pclAttributs = pclAttributsCrees();
  if (!pclAttributs) return;
  for (CStyleTexte* pclTexte : {&pclAttributs->styleNormal, &pclAttributs->styleSecond}) {
    pclTexte->SetPolice(police);
    if (nCouleur != ox::kCouleurNonFixee) pclTexte->SetCouleur(nCouleur);
  }
  RedessineLigne();
}

void CElementListe::LitValeur(CRecepteurValeur& recepteur) {
  CChampListe* pclListe = m_liste.Get();
  if (!bARangee()) {
    // An application that works with 8-bit strings gets an 8-bit text.
    if (pclListe && CChamp::bFenetreActive(pclListe))
      recepteur.SetTexte8("");
    else
      recepteur.SetTexte(L"");
    return;
  }
  // The row's own value: its text, or its hidden value where the list's rows keep one.
  CValeur valeur;
  pclListe->GetValeurLigne(m_nLigne, valeur, false, 0);
  recepteur.Affecte(valeur, 0);
}

bool CElementListe::bEstVisible() {
  CChampListe* pclListe = m_liste.Get();
  const ox::RowRecord* pclLigne = bARangee() ? pclListe->pclGetLigne(m_nLigne) : nullptr;
  return pclLigne && !(pclLigne->nDrapeaux & ox::kRowHiddenInGroup);
}

int32_t CElementListe::nGetEtat() {
  const uint32_t nFlags = nDrapeaux();
  if (nFlags & ox::kRowSkippedByRange) return ox::kListItemGreyed;
  if (nFlags & ox::kRowState5) return ox::kListItemState5;
  return 0;
}

int32_t CElementListe::nGetHauteur() {
  CChampListe* pclListe = m_liste.Get();
  if (!bARangee()) return 0;
  const CAttributsLigne* pclAttributs = pclAttributsExistants();
  return pclAttributs ? pclListe->nDpiDepuis96Force(pclAttributs->nHauteur) : pclListe->nHauteurLigneDefaut();
}

// ---- Properties

const ox::PropertyTable& CElementListe::ProprietesClasse() {
  using ox::PropertyChange;
  // A colour of the row's text styles: the normal one's is read; a write sets both, -3 for the list's default.
  struct Couleur {
    static void Lit(CElementListe& element, CValeur& resultat, bool bFond) {
      CChampListe* pclListe = element.m_liste.Get();
      if (!element.bARangee()) {
        resultat.SetEntier(0);
        return;
      }
      const CAttributsLigne* pclAttributs = element.pclAttributsExistants();
      CElementStyleListe* pclStyle = pclListe->pclGetStyleListe();
      if (!pclAttributs && pclStyle) pclAttributs = &pclStyle->ligne;
      const uint32_t nCouleur = !pclAttributs ? ox::kCouleurDefaut
                                : bFond       ? pclAttributs->styleNormal.nGetCouleurFond()
                                              : pclAttributs->styleNormal.nGetCouleur();
      resultat.SetEntier(nCouleurLue(nCouleur));
    }
    static PropertyChange Ecrit(CElementListe& element, CValeur& valeur, bool bFond) {
      if (!element.bResoutAjout()) return PropertyChange::Unchanged;
      CChampListe* pclListe = element.m_liste.Get();
      uint32_t nCouleur = static_cast<uint32_t>(nValeurEntier(valeur));
      if (static_cast<int32_t>(nCouleur) == kCouleurParDefautListe) {
        CElementStyleListe* pclStyle = pclListe->pclGetStyleListe();
        nCouleur = !pclStyle ? ox::kCouleurDefaut
                   : bFond   ? pclStyle->ligne.styleNormal.nGetCouleurFond()
                             : pclStyle->ligne.styleNormal.nGetCouleur();
      }
      CAttributsLigne* pclAttributs = element.pclAttributsCrees();
      if (!pclAttributs) return PropertyChange::Unchanged;
      if (bFond)
        pclAttributs->styleNormal.SetCouleurFond(nCouleur);
      else
        for (CStyleTexte* pclTexte : {&pclAttributs->styleNormal, &pclAttributs->styleSecond})
          pclTexte->SetCouleur(nCouleur);
      element.RedessineLigne();
      return PropertyChange::Changed;
    }
  };

  static const ox::PropertyTable
      table =
          ox::PropertyTable::De<CElementListe>(
              CObjetElement::ProprietesClasse(), {
                                                     // The owner's name with the 1-based row: "Towns[5]".
                                                     {Property::Name,
                                                      [](CElementListe& element, CValeur& resultat) {
                                                        CChampListe* pclListe = element.m_liste.Get();
                                                        if (!pclListe) {
                                                          resultat.SetChaine(L"");
                                                          return;
                                                        }
                                                        resultat.SetChaine(
                                                            ox::sNomLigne(*pclListe, element.m_nLigne).pszOuVide());
                                                      },
                                                      nullptr},
                                                     {Property::Value, nullptr,
                                                      [](CElementListe& element, CValeur& valeur) {
                                                        if (!element.bResoutAjout() ||
                                                            element.m_nLigne == ox::kListItemNoRow)
                                                          return PropertyChange::Unchanged;
                                                        CValeur porteur;
                                                        element.m_liste.Get()->ModifieTexteLigne(
                                                            element.m_nLigne, pszValeurEnChaine(valeur, porteur));
                                                        return PropertyChange::Changed;
                                                      }},
                                                     {Property::Height,
                                                      [](CElementListe& element, CValeur& resultat) {
                                                        CChampListe* pclListe = element.m_liste.Get();
                                                        if (!element.bARangee()) {
                                                          resultat.SetEntier(0);
                                                          return;
                                                        }
                                                        pclListe->SetEcranDansValeur(resultat, element.nGetHauteur());
                                                      },
                                                      [](CElementListe& element, CValeur& valeur) {
                                                        if (!element.bResoutAjout()) return PropertyChange::Unchanged;
                                                        CChampListe* pclListe = element.m_liste.Get();
                                                        CAttributsLigne* pclAttributs = element.pclAttributsCrees();
                                                        if (!pclAttributs) return PropertyChange::Unchanged;
                                                        pclAttributs->nHauteur =
                                                            std::max(pclListe->nValeurEnLongueur(valeur, 0), 0);
                                                        pclListe->VideAffichage(true);
                                                        pclListe->RedessineDepuisLigne(element.m_nLigne);
                                                        return PropertyChange::Changed;
                                                      }},
                                                     {Property::TextColour,
                                                      [](CElementListe& e, CValeur& r) { Couleur::Lit(e, r, false); },
                                                      [](CElementListe& e, CValeur& v) {
                                                        return Couleur::Ecrit(e, v, false);
                                                      }},
                                                     {Property::BackgroundColour,
                                                      [](CElementListe& e, CValeur& r) { Couleur::Lit(e, r, true); },
                                                      [](CElementListe& e, CValeur& v) {
                                                        return Couleur::Ecrit(e, v, true);
                                                      }},
                                                     {Property::State, nullptr,
                                                      [](CElementListe& element, CValeur& valeur) {
                                                        element.SetEtatLigne(nValeurEntier(valeur));
                                                        return PropertyChange::Changed;
                                                      }},
                                                     {Property::UserValue,
                                                      [](CElementListe& element, CValeur& resultat) {
                                                        CChaine sTexte;
                                                        if (element.bARangee())
                                                          element.m_liste.Get()->GetTexteAfficheLigne(element.m_nLigne,
                                                                                                      sTexte);
                                                        resultat.SetChaine(sTexte.pszOuVide());
                                                      },
                                                      nullptr},
                                                     {Property::DisplayedValue,
                                                      [](CElementListe& element, CValeur& resultat) {
                                                        if (!element.bARangee()) {
                                                          resultat.SetChaine(L"");
                                                          return;
                                                        }
                                                        CChampListe* pclListe = element.m_liste.Get();
                                                        pclListe->GetValeurDeLigne(element.m_nLigne, resultat,
                                                                                   kValeurAffichee);
                                                        // An application that works with 8-bit strings gets the
                                                        // text in the list's code page.
                                                        if (resultat.bEstChaine() && CChamp::bFenetreActive(pclListe)) {
                                                          CValeur porteur;
                                                          const CChaine sTexte(pszValeurEnChaine(resultat, porteur));
                                                          pclListe->SetTexteDansValeur(resultat, sTexte.pszOuVide());
                                                        }
                                                      },
                                                      nullptr},
                                                     {Property::Visible, nullptr,
                                                      [](CElementListe& element, CValeur& valeur) {
                                                        CChampListe* pclListe = element.m_liste.Get();
                                                        ox::RowRecord* pclLigne =
                                                            element.bARangee() ? pclListe->pclGetLigne(element.m_nLigne)
                                                                               : nullptr;
                                                        if (!pclLigne) return PropertyChange::Unchanged;
                                                        if (bValeurBooleen(valeur))
                                                          pclLigne->nDrapeaux &= ~ox::kRowHiddenInGroup;
                                                        else
                                                          pclLigne->nDrapeaux |= ox::kRowHiddenInGroup;
                                                        pclListe->ApresMasquageLigne(element.m_nLigne);
                                                        return PropertyChange::Changed;
                                                      }},
                                                     {Property::StoredValue,
                                                      [](CElementListe& element, CValeur& resultat) {
                                                        CChampListe* pclListe = element.m_liste.Get();
                                                        if (!element.bARangee()) {
                                                          resultat.SetChaine(L"");
                                                          return;
                                                        }
                                                        // A memory row keeps its stored value hidden in its text:
                                                        // read with the hidden-value option on for this read only.
                                                        if (pclListe->nGetModeContenu() == ox::kListRowsInMemory) {
                                                          const int32_t bCachee =
                                                              std::exchange(pclListe->m_bValeurCachee, 1);
                                                          pclListe->GetValeurLigne(element.m_nLigne, resultat, false,
                                                                                   0);
                                                          pclListe->m_bValeurCachee = bCachee;
                                                        } else if (!pclListe->bGetValeurMemoriseeLigne(element.m_nLigne,
                                                                                                       resultat)) {
                                                          resultat.SetChaine(L"");
                                                        }
                                                      },
                                                      nullptr},
                                                     {Property::Selected,
                                                      [](CElementListe& element, CValeur& resultat) {
                                                        resultat.SetType1(element.bARangee() &&
                                                                          element.m_liste.Get()->bEstLigneSelectionnee(
                                                                              element.m_nLigne));
                                                      },
                                                      [](CElementListe& element, CValeur& valeur) {
                                                        if (!element.bResoutAjout() ||
                                                            element.m_nLigne == ox::kListItemNoRow)
                                                          return PropertyChange::Unchanged;
                                                        CChampListe* pclListe = element.m_liste.Get();
                                                        if (!bValeurBooleen(valeur))
                                                          pclListe->DeselectionneLigne(element.m_nLigne);
                                                        else if (pclListe->bMultiSelectionPossible())
                                                          pclListe->AjouteSelection(element.m_nLigne);
                                                        else
                                                          pclListe->SelectionneLigne(element.m_nLigne);
                                                        return PropertyChange::Changed;
                                                      }},
                                                     {Property::Greyed,
                                                      [](CElementListe& element, CValeur& resultat) {
                                                        resultat.SetType1(element.nGetEtat() == ox::kListItemGreyed);
                                                      },
                                                      [](CElementListe& element, CValeur& valeur) {
                                                        element.SetEtatLigne(
                                                            bValeurBooleen(valeur) ? ox::kListItemGreyed : 0);
                                                        return PropertyChange::Changed;
                                                      }},
                                                 });
  return table;
}

namespace {
// The image view that owns an item, or none.
CChampListeImage* pclVueImages(const CElementListe& element) {
  return dynamic_cast<CChampListeImage*>(element.pclGetProprietaire());
}
}  // namespace

const ox::PropertyTable& CElementListView::ProprietesClasse() {
  using ox::PropertyChange;
  // The row's image: its source value, read and written through the view (169 reads and writes through 110).
  static const ox::PropertyTable table = ox::PropertyTable::De<CElementListView>(
      CElementListe::ProprietesClasse(),
      {
          {Property::Unknown110,
           [](CElementListView& element, CValeur& resultat) {
             CChampListeImage* pclVue = pclVueImages(element);
             if (!pclVue || !element.bARangee()) {
               resultat.SetChaine(L"");
               return;
             }
             pclVue->GetImageElement(element.nGetLigne(), resultat);
           },
           [](CElementListView& element, CValeur& valeur) {
             if (!pclVueImages(element) || !element.bResoutAjout() || element.nGetLigne() == ox::kListItemNoRow)
               return PropertyChange::Unchanged;
             const CValeur copie(valeur);
             pclVueImages(element)->SetValeurElement(element.nGetLigne(), 0, copie);
             return PropertyChange::Changed;
           }},
      });
  return table;
}

// ---- The list's side

bool CChampListe::bResoutIndiceAjout(int64_t& nLigne) {
  if (nLigne < 0) {
    nLigne = ox::kListItemNoRow;
    return true;
  }
  if (!bVerifieIndiceLigne(nLigne, 0, nullptr)) nLigne = ox::kListItemAppend;
  return true;
}

void* CChampListe::pclGetElementLigne(int64_t nIndice, CXError* pclErreur) {
  int64_t nLigne = nIndice - 1;
  // Under the run's option bit 0 an index past the rows names the row that the item's first write adds.
  if (nOptionsVM & kRunOptionItemAppends) {
    bResoutIndiceAjout(nLigne);
  } else if (!bVerifieIndiceLigne(nLigne, 0, pclErreur)) {
    return nullptr;
  }
  auto* pclElement = new CElementListe(this, nLigne);
  void* pclInterface = pclElement->pclGetInterface();
  pclElement->nLibereReference();
  return pclInterface;
}
