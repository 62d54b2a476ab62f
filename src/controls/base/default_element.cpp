#include "controls/base/default_element.h"

#include <stdlib.h>

#include <memory>
#include <new>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/property_not_implemented.h"
#include "core/geometry/rectangle.h"

namespace {

// The type ids whose factory record holds no class of its own: each makes a default element.
constexpr int32_t kDefaultElementTypes[] = {44,  45,  46,  48,  49,  58,  60,  71,  73,  75,  77,  78,
                                            79,  82,  83,  84,  90,  91,  94,  95,  96,  100, 101, 103,
                                            104, 105, 107, 109, 112, 115, 116, 117, 121, 122, 123};

// The factory records of those ids, filled for as long as the library is loaded.
const auto gRegistrations = [] {
  std::vector<std::unique_ptr<ox::FactoryRegistration>> registrations;
  for (int32_t nType : kDefaultElementTypes)
    registrations.push_back(std::make_unique<ox::FactoryRegistration>(nType, &pclCreeElementDefaut));
  return registrations;
}();

// The properties that a group writes to every one of its controls.
bool bEcritATous(Property nPropriete) {
  switch (nPropriete) {
    case Property::Value:
    case Property::PopupMenu:
    case Property::InputMask:
    case Property::CurrencyCode:
    case Property::Integer19:
    case Property::TextColour:
    case Property::BackgroundColour:
    case Property::Checked:
    case Property::Font:
    case Property::SelectionValue:
    case Property::Opacity:
    case Property::CommandWord:
    case Property::Greyed:
    case Property::Enabled:
    case Property::Limit:
      return true;
    default:
      return nPropriete >= Property::StrikeOut && nPropriete <= Property::CharacterSet;
  }
}

// The properties that a group reads from its first control that answers.
bool bLitDuPremier(Property nPropriete) {
  return nPropriete == Property::TextColour || nPropriete == Property::BackgroundColour ||
         nPropriete == Property::Opacity || nPropriete == Property::Limit;
}

bool bPoliceSansObjet(Property nPropriete) {
  return nPropriete == Property::Font || (nPropriete >= Property::StrikeOut && nPropriete <= Property::CharacterSet);
}

}  // namespace

CElementDefaut::CElementDefaut(ox::IGroupesFenetre* pclFenetre, const wchar_t* pszNom)
    : CObjetElement(pszNom), m_pclFenetre(pclFenetre) {
  if (pclFenetre) {
    m_fenetre.Reset(&pclFenetre->ObjetFenetre());
    SetReferencesInitiales(0);
  }
}

HRESULT pclCreeElementDefaut(CObjet** ppObjet) {
  *ppObjet = new (std::nothrow) CElementDefaut(nullptr, nullptr);
  return *ppObjet ? S_OK : E_OUTOFMEMORY;
}

ox::IGroupesFenetre* CElementDefaut::pclFenetre() const { return m_fenetre.Get() ? m_pclFenetre : nullptr; }

std::vector<CChamp*> CElementDefaut::Controles() {
  std::vector<CChamp*> controles;
  if (ox::IGroupesFenetre* pclGroupes = pclFenetre()) pclGroupes->ListeControlesGroupe(pszGetNom(), controles);
  return controles;
}

int32_t CElementDefaut::nGetNombreControles() { return static_cast<int32_t>(Controles().size()); }

CChamp* CElementDefaut::pclGetControle(int32_t i) {
  const std::vector<CChamp*> controles = Controles();
  return i >= 0 && static_cast<size_t>(i) < controles.size() ? controles[i] : nullptr;
}

CChamp* CElementDefaut::pclGetControleTrie(int32_t i, Property nPropriete) {
  const std::vector<CChamp*> controles = Controles();
  if (i < 0 || static_cast<size_t>(i) >= controles.size()) return nullptr;
  struct Paire {
    CChamp* pclControle;
    int32_t nValeur;
  };
  std::vector<Paire> paires;
  paires.reserve(controles.size());
  for (CChamp* pclControle : controles) {
    CValeur valeur;
    pclControle->bGetProprieteParId(nPropriete, valeur, nullptr);
    paires.push_back({pclControle, nValeurEntier(valeur)});
  }
  qsort(paires.data(), paires.size(), sizeof(Paire), [](const void* a, const void* b) {
    const int32_t x = static_cast<const Paire*>(a)->nValeur;
    const int32_t y = static_cast<const Paire*>(b)->nValeur;
    return x < y ? -1 : (x > y ? 1 : 0);
  });
  return paires[i].pclControle;
}

bool CElementDefaut::bPourChaqueControle(bool (*pfnAction)(CChamp&, void*), void* pArgument) {
  for (CChamp* pclControle : Controles()) {
    if (!pfnAction(*pclControle, pArgument)) return false;
  }
  return true;
}

int32_t CElementDefaut::nGetEtat() {
  ox::IGroupesFenetre* pclGroupes = pclFenetre();
  return pclGroupes ? pclGroupes->nGetEtatGroupe(pszGetNom()) : ox::kStateActive;
}

bool CElementDefaut::bEstVisible() {
  ox::IGroupesFenetre* pclGroupes = pclFenetre();
  return pclGroupes && pclGroupes->bGroupeVisible(pszGetNom());
}

bool CElementDefaut::bGetEtatCoche() {
  ox::IGroupesFenetre* pclGroupes = pclFenetre();
  return pclGroupes && pclGroupes->bGroupeEtatCoche(pszGetNom());
}

void CElementDefaut::ImposeNiveau(int32_t nNiveau) {
  if (ox::IGroupesFenetre* pclGroupes = pclFenetre()) pclGroupes->ImposeNiveauGroupe(pszGetNom(), nNiveau);
}

void CElementDefaut::GetRectangle(CRectangle& rc, uint32_t nDrapeaux) {
  rc = CRectangle();
  if (ox::IGroupesFenetre* pclGroupes = pclFenetre()) pclGroupes->GetRectangleGroupe(pszGetNom(), rc, nDrapeaux);
}

CObjet* CElementDefaut::pclGetParent() { return pclFenetre() ? &m_pclFenetre->ObjetFenetre() : nullptr; }

void CElementDefaut::SetProprieteParId(Property nPropriete, CValeur& valeur) {
  if (nPropriete == Property::Name) {
    CObjetElement::SetProprieteParId(nPropriete, valeur);
    return;
  }
  const bool bState = nPropriete == Property::State;
  if (!bState && !bEcritATous(nPropriete) && nPropriete != Property::Visible) throw CXPropNomImplemente(nPropriete);
  ox::IGroupesFenetre* pclGroupes = pclFenetre();
  if (!pclGroupes) return;
  if (nPropriete == Property::Visible) {
    pclGroupes->SetVisibleGroupe(pszGetNom(), bValeurBooleen(valeur) != 0);
  } else if (bState) {
    CValeur etat;
    etat.SetEntier(nValeurEntier(valeur));
    pclGroupes->SetProprieteGroupe(pszGetNom(), nPropriete, etat);
  } else {
    pclGroupes->SetProprieteGroupe(pszGetNom(), nPropriete, valeur);
  }
}

void CElementDefaut::GetProprieteParId(Property nPropriete, CValeur& resultat) {
  switch (nPropriete) {
    case Property::Type:
      resultat.SetEntier(ox::kDefaultElementType);
      return;
    case Property::PopupMenu:
      resultat.SetChaine(L"");
      return;
    case Property::Enabled: {
      const int32_t nEtat = nGetEtat();
      resultat.SetType1(pclFenetre() && (nEtat == ox::kStateActive || nEtat == ox::kStateGreyed));
      return;
    }
    case Property::Greyed:
      resultat.SetType1(pclFenetre() && (nGetEtat() == ox::kStateNoInputGreyed || nGetEtat() == ox::kStateGreyed));
      return;
    case Property::Name:
    case Property::FullName:
    case Property::State:
    case Property::Checked:
    case Property::Count:
    case Property::Visible:
      CObjetElement::GetProprieteParId(nPropriete, resultat);
      return;
    default:
      break;
  }
  if (bPoliceSansObjet(nPropriete)) {
    CObjetElement::GetProprieteParId(nPropriete, resultat);
    return;
  }
  if (!bLitDuPremier(nPropriete)) throw CXPropNomImplemente(nPropriete);
  ox::IGroupesFenetre* pclGroupes = pclFenetre();
  if (!pclGroupes) {
    resultat.SetEntier(0);
    return;
  }
  pclGroupes->bGetProprieteGroupe(pszGetNom(), nPropriete, resultat);
}
