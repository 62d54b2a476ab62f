/*
 * Forwards requests about a named group of controls to the window that owns them, and supplies the
 * plain element that the factory makes for a list of type ids. One class serves both roles: an
 * element built without a window takes the same fallback branches as one whose window has died.
 * Requests reach the window through pclFenetre(), which consults the weak reference before giving
 * out the stored pointer. Access by index works on a list fetched for that call, while access by
 * property number goes through the table at the end.
 */
#include "controls/base/default_element.h"

#include <stdlib.h>

#include <memory>
#include <new>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/property_table.h"
#include "core/geometry/rectangle.h"

namespace {

// The type ids whose factory record holds no class of its own: each makes a default element.
constexpr int32_t kDefaultElementTypes[] = {44,  45,  46,  48,  49,  58,  60,  71,  73,  75,  77,  78,
                                            79,  82,  83,  84,  90,  91,  94,  95,  96,  100, 101, 103,
                                            104, 105, 107, 109, 112, 115, 116, 117, 121, 122, 123};

// The factory records of those ids, filled for as long as the library is loaded.
const auto gRegistrations = [] {
  std::vector<std::unique_ptr<ox::FactoryRegistration>> registrations;
  // Each id gets its own heap record, so a record keeps its address when the vector grows.
  for (int32_t nType : kDefaultElementTypes)
    registrations.push_back(std::make_unique<ox::FactoryRegistration>(nType, &pclCreeElementDefaut));
  return registrations;
}();

}  // namespace

CElementDefaut::CElementDefaut(ox::IGroupesFenetre* pclFenetre, const wchar_t* pszNom)
    : CObjetElement(pszNom), m_pclFenetre(pclFenetre) {
  // Only an element with a window has its count reset to 0; the factory's element keeps the count
  // that its base constructor gave it.
  if (pclFenetre) {
    m_fenetre.Reset(&pclFenetre->ObjetFenetre());
    SetReferencesInitiales(0);
  }
}

// The nothrow form turns a failed allocation into a null *ppObjet and E_OUTOFMEMORY, so no
// exception leaves the creator.
HRESULT pclCreeElementDefaut(CObjet** ppObjet) {
  *ppObjet = new (std::nothrow) CElementDefaut(nullptr, nullptr);
  return *ppObjet ? S_OK : E_OUTOFMEMORY;
}

// m_pclFenetre is a plain pointer that is not cleared when the window dies; m_fenetre tells
// whether it may still be used.
ox::IGroupesFenetre* CElementDefaut::pclFenetre() const { return m_fenetre.Get() ? m_pclFenetre : nullptr; }

std::vector<CChamp*> CElementDefaut::Controles() {
  std::vector<CChamp*> controles;
  if (ox::IGroupesFenetre* pclGroupes = pclFenetre()) pclGroupes->ListeControlesGroupe(pszGetNom(), controles);
  return controles;
}

int32_t CElementDefaut::nGetNombreControles() { return static_cast<int32_t>(Controles().size()); }

CChamp* CElementDefaut::pclGetControle(int32_t i) {
  const std::vector<CChamp*> controles = Controles();
  // The sign is tested before the cast to size_t. With three controls, 0 to 2 give a control,
  // while -1 and 3 give null.
  return i >= 0 && static_cast<size_t>(i) < controles.size() ? controles[i] : nullptr;
}

// Pairs each control with its integer value, sorts the pairs and picks the i-th. Values 30, 10, 20
// in window order make index 0 the second control and index 2 the first. The whole group is read
// and sorted again at each call, so walking a group by index repeats that work for every step.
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
    // The call's result is not tested: every control gets a pair, so the range check made on
    // controles also holds for paires.
    pclControle->bGetProprieteParId(nPropriete, valeur, nullptr);
    paires.push_back({pclControle, nValeurEntier(valeur)});
  }
  // qsort moves the pairs as raw bytes, so Paire must stay trivially copyable. It promises no
  // order between equal values: controls that tie may not keep the window's order.
  qsort(paires.data(), paires.size(), sizeof(Paire), [](const void* a, const void* b) {
    const int32_t x = static_cast<const Paire*>(a)->nValeur;
    const int32_t y = static_cast<const Paire*>(b)->nValeur;
    // Comparing instead of subtracting avoids overflow when the values lie far apart, such as
    // INT32_MIN and 1.
    return x < y ? -1 : (x > y ? 1 : 0);
  });
  return paires[i].pclControle;
}

// The list is fetched once, before the first action, so a control that an action adds to the group
// is not visited. An empty group or a lost window gives true, as no action refused.
bool CElementDefaut::bPourChaqueControle(bool (*pfnAction)(CChamp&, void*), void* pArgument) {
  for (CChamp* pclControle : Controles()) {
    if (!pfnAction(*pclControle, pArgument)) return false;
  }
  return true;
}

int32_t CElementDefaut::nGetEtat() {
  ox::IGroupesFenetre* pclGroupes = pclFenetre();
  // Without a window the state is active, not an error, so a caller that must tell the two apart
  // has to test pclFenetre() as well.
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
  // Reset first, so that without a window the caller gets a default rectangle and not its earlier
  // contents.
  rc = CRectangle();
  if (ox::IGroupesFenetre* pclGroupes = pclFenetre()) pclGroupes->GetRectangleGroupe(pszGetNom(), rc, nDrapeaux);
}

CObjet* CElementDefaut::pclGetParent() { return pclFenetre() ? &m_pclFenetre->ObjetFenetre() : nullptr; }

const ox::PropertyTable& CElementDefaut::ProprietesClasse() {
  // Written to every control of the group; nothing without a window.
  const auto setATous = [](CElementDefaut& groupe, Property nPropriete, CValeur& valeur) {
    if (ox::IGroupesFenetre* pclGroupes = groupe.pclFenetre())
      pclGroupes->SetProprieteGroupe(groupe.pszGetNom(), nPropriete, valeur);
  };
  // Read from the first control that answers; 0 without a window.
  const auto getDuPremier = [](CElementDefaut& groupe, Property nPropriete, CValeur& resultat) {
    ox::IGroupesFenetre* pclGroupes = groupe.pclFenetre();
    if (!pclGroupes) {
      resultat.SetEntier(0);
      return;
    }
    // The answer is dropped: when no control answers, resultat keeps what it held on entry, unlike
    // the 0 set above for a lost window.
    pclGroupes->bGetProprieteGroupe(groupe.pszGetNom(), nPropriete, resultat);
  };
  // Built once, at the first call, and shared by all groups; the handlers therefore capture
  // nothing and receive the group as an argument.
  static const ox::PropertyTable table = ox::PropertyTable::De<CElementDefaut>(
      CObjetElement::ProprietesClasse(),
      {
          {Property::Type, [](CElementDefaut&, CValeur& resultat) { resultat.SetEntier(ox::kDefaultElementType); },
           nullptr},
          {Property::PopupMenu, [](CElementDefaut&, CValeur& resultat) { resultat.SetChaine(L""); }, setATous},
          // The state is written as an integer; the visibility in one batch.
          {Property::State, nullptr,
           [](CElementDefaut& groupe, Property nPropriete, CValeur& valeur) {
             CValeur etat;
             // Converted into a separate value, so the controls receive an integer whatever type
             // the caller passed, and the caller's value is not the one handed to them.
             etat.SetEntier(nValeurEntier(valeur));
             if (ox::IGroupesFenetre* pclGroupes = groupe.pclFenetre())
               pclGroupes->SetProprieteGroupe(groupe.pszGetNom(), nPropriete, etat);
           }},
          {Property::Visible, nullptr,
           [](CElementDefaut& groupe, CValeur& valeur) {
             if (ox::IGroupesFenetre* pclGroupes = groupe.pclFenetre())
               pclGroupes->SetVisibleGroupe(groupe.pszGetNom(), bValeurBooleen(valeur) != 0);
           }},
          {Property::Enabled,
           [](CElementDefaut& groupe, CValeur& resultat) {
             const int32_t nEtat = groupe.nGetEtat();
             // The window test is needed because nGetEtat() answers active without one, which
             // would make a lost group look enabled.
             resultat.SetType1(groupe.pclFenetre() && (nEtat == ox::kStateActive || nEtat == ox::kStateGreyed));
           },
           setATous},
          {Property::Greyed,
           [](CElementDefaut& groupe, CValeur& resultat) {
             // The group's first control decides. A first control in kStateGreyed makes both
             // Enabled and Greyed true, while kStateNoInputGreyed makes only Greyed true.
             resultat.SetType1(groupe.pclFenetre() &&
                               (groupe.nGetEtat() == ox::kStateNoInputGreyed || groupe.nGetEtat() == ox::kStateGreyed));
           },
           setATous},
          {Property::TextColour, getDuPremier, setATous},
          {Property::BackgroundColour, getDuPremier, setATous},
          {Property::Opacity, getDuPremier, setATous},
          {Property::Limit, getDuPremier, setATous},
          {Property::InputMask, nullptr, setATous},
          {Property::CurrencyCode, nullptr, setATous},
          {Property::Integer19, nullptr, setATous},
          {Property::Checked, nullptr, setATous},
          {Property::SelectionValue, nullptr, setATous},
          {Property::CommandWord, nullptr, setATous},
          // The font is read from the group's own (none: zero values) and written to every control.
          {Property::Font, nullptr, setATous},
          {Property::StrikeOut, nullptr, setATous},
          {Property::FontSmall, nullptr, setATous},
          {Property::FontLarge, nullptr, setATous},
          {Property::Bold, nullptr, setATous},
          {Property::Italic, nullptr, setATous},
          {Property::FontVeryLarge, nullptr, setATous},
          {Property::FontName, nullptr, setATous},
          {Property::Underline, nullptr, setATous},
          {Property::FontSize, nullptr, setATous},
          {Property::CharacterSet, nullptr, setATous},
          // The value is written to every control but read from none; the root's geometry is not the group's.
          {Property::Value, ox::kRefused, setATous},
          {Property::X, ox::kRefused, nullptr},
          {Property::Y, ox::kRefused, nullptr},
          {Property::Width, ox::kRefused, nullptr},
          {Property::Height, ox::kRefused, nullptr},
      });
  return table;
}
