// The combo box as an object: its creation and initialisation, its drop-down and edit part, the rebuilding of the
// drop-down for another kind, its view, its events and its destruction.
#include "controls/list/combo/combo.h"

#include <new>
#include <utility>

#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/focus_change.h"
#include "controls/base/object_creator.h"
#include "controls/base/part_description.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo_interface.h"
#include "controls/list/combo/combo_view.h"
#include "controls/list/list/list.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/edit_element.h"
#include "draw/elements/list_element.h"
#include "draw/styles/versioned_record.h"

namespace {
// A part of the combo, or null when there is no memory for it: the combo then goes on without it.
template <class T, class... Arguments>
T* pclNouveau(Arguments&&... arguments) {
  try {
    return new T(std::forward<Arguments>(arguments)...);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

const ox::FactoryRegistration gEnregistrement(ox::kComboType, &CChampCombo::hrCree);

const int32_t kEvenements1[] = {ox::kEventReset,    ox::kEventComboRefreshed, ox::kEventEntry,         ox::kEventExit,
                                ox::kEventModified, ox::kEventListSelection,  ox::kEndOfIdentifierList};
const int32_t kEvenements2[] = {ox::kEventDropDownOpening, ox::kEventDropDownClosed, ox::kEventHoverEnter,
                                ox::kEventHoverLeave,      ox::kEventValueNotInList, ox::kEndOfIdentifierList};

constexpr int32_t kArgumentVue = 1;

// A list's element is written and read in its plain-list form while it lives.
class PartieListeSeule {
 public:
  explicit PartieListeSeule(CChampListe& liste) : m_pclStyle(liste.pclGetStyleListe()) {
    if (m_pclStyle) m_bAvant = std::exchange(m_pclStyle->bListeSeule, 1);
  }
  PartieListeSeule(const PartieListeSeule&) = delete;
  PartieListeSeule& operator=(const PartieListeSeule&) = delete;
  ~PartieListeSeule() {
    if (m_pclStyle) m_pclStyle->bListeSeule = m_bAvant;
  }

 private:
  CElementStyleListe* m_pclStyle;
  int32_t m_bAvant = 0;
};
}  // namespace

HRESULT CChampCombo::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampCombo>(ppObjet, &CChampCombo::hrInitialise);
}

CChampCombo::CChampCombo() = default;

CChampCombo::~CChampCombo() {
  DetruitFenetre();
  LibereRendu();
  if (CChampListe* pclListe = std::exchange(m_pclListe, nullptr)) {
    LibereEnregistrementCourantDe(*pclListe);
    pclListe->m_pclComboProprietaire = nullptr;
    pclListe->Hierarchie().pclProprietaire = nullptr;
    pclListe->nLibereReference();
  }
  if (CChampSaisie* pclSaisie = std::exchange(m_pclSaisie, nullptr)) {
    pclSaisie->Hierarchie().pclProprietaire = nullptr;
    pclSaisie->SetConteneur(nullptr);
    pclSaisie->nLibereReference();
  }
  if (CObjet* pclObjet = std::exchange(m_pclObjet2, nullptr)) pclObjet->nLibereReference();
  SetSurlignageValeur(nullptr);
}

HRESULT CChampCombo::hrCreeStyle() {
  auto* pclStyle = new (std::nothrow) CElementStyleCombo(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  AdopteStyle(pclStyle);
  return S_OK;
}

CElementStyleCombo* CChampCombo::pclGetStyleCombo() const { return static_cast<CElementStyleCombo*>(pclGetStyle()); }

HRESULT CChampCombo::hrInitialise() {
  if (FAILED(hrInitialiseStyle()) || !pclGetStyleCombo()) return E_FAIL;
  CreeListe();
  if (m_pclListe) m_pclListe->m_pclComboProprietaire = this;
  InitialiseListe();
  return S_OK;
}

void* OXTHISCALL CChampCombo::pclCreeInterface() {
  return static_cast<CInterfaceChamp*>(new CInterfaceChampCombo(*this));
}

CVueChamp* CChampCombo::pclCreeVue() { return new CVueChampCombo_Win32(this, kArgumentVue); }

const int32_t* CChampCombo::pnGetListeNumeros1() const { return kEvenements1; }
const int32_t* CChampCombo::pnGetListeNumeros2() const { return kEvenements2; }

bool CChampCombo::bEstModeSaisissable(int32_t nRaison) {
  return nRaison == ox::kFocusReasonClick || nRaison == ox::kFocusReasonFunction || nRaison == ox::kFocusReasonHolder ||
         nRaison == ox::kFocusReasonForced10;
}

// ---- The drop-down and the edit part

CChampListe* CChampCombo::pclNouvelleListe() {
  if (m_nTypeListe == 0) return pclNouveau<CChampListe>();
  // The image list view comes from the factory, which knows its class.
  CObjet* pclObjet = nullptr;
  CChampListe* pclListe = nullptr;
  if (SUCCEEDED(pclCreeChampParType(ox::kComboImageDropDownType, &pclObjet)) && pclObjet)
    pclListe = static_cast<CChamp*>(pclObjet)->pclGetChampListe();
  if (!pclListe && pclObjet) pclObjet->nLibereReference();
  return pclListe;
}

void CChampCombo::CreeListe() { AdopteListe(pclNouvelleListe()); }

void CChampCombo::AdopteListe(CChampListe* pclListe) {
  m_pclListe = pclListe;
  if (!m_pclListe) return;
  // The drop-down's designed width and height live in its 96-dpi origin: the combo's width, and 0 (computed from
  // its rows when it opens).
  m_pclListe->SetPosition96(Geometrie().nLargeur96, 0, 0);
}

void CChampCombo::InitialiseListe() {
  CElementStyleCombo* pclStyle = pclGetStyleCombo();
  if (!m_pclListe || !pclStyle) return;
  if (m_nTypeListe != 0) pclStyle->SetListeImages(true);
  pclStyle->liste().AjouteReference();
  m_pclListe->SetStyle(&pclStyle->liste());
  // A list keeps the style element it was given.
  m_pclListe->hrInitialise();
  m_pclListe->SetModeAscenseur(ox::kListBarNever, false);
}

void CChampCombo::SetTypeListe(int32_t nType) {
  if (nType == m_nTypeListe) return;
  m_nTypeListe = nType;
  if (nGetType() == ox::kComboVariantType) return;
  // A kind that this build cannot make leaves the drop-down as it is, and the combo able to work.
  CChampListe* pclNouvelle = pclNouvelleListe();
  if (!pclNouvelle) return;

  // The options and look of the old drop-down go into the new one through its description; its rows do not.
  // Between a list box and an image view only the list box's part travels, with the element in its plain-list
  // form: neither reads the other's own block or element.
  CFluxMemoire flux;
  const bool bDescription = m_pclListe != nullptr;
  const bool bMemeGenre = bDescription && m_pclListe->nGetType() == pclNouvelle->nGetType();
  if (bDescription) {
    if (bMemeGenre) {
      m_pclListe->SauveDescriptionType(flux);
    } else {
      const PartieListeSeule seule(*m_pclListe);
      m_pclListe->CChampListe::SauveDescriptionType(flux);
    }
    flux.Positionne(0, ox::kSeekFromStart);
    ox::nLitMot(flux);  // the control type word, which the new object's reader does not take
  }
  HWND hFenetre = nullptr;
  if (m_pclListe) {
    m_pclListe->SupprimeTout();
    m_ligne.nLigneCourante = -1;
    LibereEnregistrementCourant();
    hFenetre = m_pclListe->hGetHwnd();
    if (hFenetre) m_pclListe->Detache();
    m_pclListe->m_pclComboProprietaire = nullptr;
    std::exchange(m_pclListe, nullptr)->nLibereReference();
  }
  AdopteListe(pclNouvelle);
  m_pclListe->m_pclComboProprietaire = this;
  if (CElementStyleCombo* pclStyle = pclGetStyleCombo()) pclStyle->SetListeImages(m_nTypeListe != 0);
  InitialiseListe();
  if (hFenetre) m_pclListe->Attache(hFenetre);
  if (!bDescription || flux.nReste() == 0) return;
  if (bMemeGenre) {
    ox::ChargeDescriptionRetenue(*m_pclListe, flux);
  } else {
    const PartieListeSeule seule(*m_pclListe);
    m_pclListe->CChampListe::ChargeDescriptionType(flux);
    m_pclListe->RetientCouleursDescription();
  }
}

void CChampCombo::CreeChampSaisie() {
  if (m_pclSaisie) return;
  m_pclSaisie = pclNouveau<CChampSaisie>(false);
  if (!m_pclSaisie) return;
  m_pclSaisie->hrInitialise();
  if (CElementStyleCombo* pclStyle = pclGetStyleCombo()) {
    pclStyle->partieSaisie().AjouteReference();
    m_pclSaisie->SetStyle(&pclStyle->partieSaisie());
  }
  m_pclSaisie->SetNom(pszGetNom() ? pszGetNom() : L"");
}

CChampSaisie* CChampCombo::pclSaisieActive() {
  if (!m_bSaisissable) return nullptr;
  CreeChampSaisie();
  return m_pclSaisie;
}

void CChampCombo::DevientParentDe(CChamp& enfant) {
  enfant.Hierarchie().pclProprietaire = this;
  enfant.SetFenetreMere(Hierarchie().pclFenetreMere);
}

// ---- The current row's record, which the list copies and frees

void CChampCombo::CopieEnregistrementCourant(const ox::RowRecord& enregistrement) {
  LibereEnregistrementCourant();
  if (m_pclListe) m_pclListe->CopieLigne(enregistrement, m_ligne.stLigneCourante);
}

void CChampCombo::LibereEnregistrementCourant() {
  if (m_pclListe) LibereEnregistrementCourantDe(*m_pclListe);
  m_ligne.stLigneCourante = ox::EnregistrementLigneVide();
}

void CChampCombo::LibereEnregistrementCourantDe(CChampListe& liste) {
  if (liste.nGetModeContenu() == ox::kListRowsBound) {
    liste.LibereLigneLiee(m_ligne.stLigneCourante, 0);
  } else {
    liste.LibereLigne(m_ligne.stLigneCourante, 0);
  }
  m_ligne.stLigneCourante = ox::EnregistrementLigneVide();
}

int32_t CChampCombo::nGetTypeValeur() {
  if (m_bSaisissable) return m_pclSaisie ? m_pclSaisie->nGetTypeVMEffectif() : ox::kVmTypeText;
  return m_pclListe ? m_pclListe->nGetTypeValeur() : ox::kVmTypeInteger;
}
