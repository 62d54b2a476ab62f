// The panes of a tab in which a control shows: checking pane numbers against the tab, moving the control between
// pane containers, the property's value, and the record in the control's description.
#include "controls/base/control_panes.h"

#include <cwchar>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_hierarchy.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/objects/counted_reference.h"
#include "core/streams/memory_stream.h"

namespace {
constexpr wchar_t kPaneSeparator = L',';
constexpr int32_t kPaneListGrowStep = 1;
}  // namespace

CVoletsChamp::~CVoletsChamp() = default;

int32_t CVoletsChamp::nIndiceVoletCourant() const { return m_pclVolet ? m_pclVolet->nGetIndiceVolet() : 0; }

bool CVoletsChamp::bVerifieNumeroVolet(int32_t n, CXError* pclErreur) {
  ox::IOngletVolets* pclOnglet = m_pclVolet ? m_pclVolet->pclGetOnglet() : nullptr;
  if (!pclOnglet) {
    if (n == 0) return true;
    if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorNotInTab);
    return false;
  }
  const int32_t k = pclOnglet->nGetNombreVolets();
  if (n >= 1 && n <= k) return true;
  if (pclErreur)
    CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorNumberNotValid, n, pclOnglet->pszGetNomOnglet(), k);
  return false;
}

bool CVoletsChamp::bSetVolet(CChamp& champ, int32_t n, CXError* pclErreur) {
  LibereListeVolets();
  if (!bVerifieNumeroVolet(n, pclErreur)) return false;
  if (n - 1 == nIndiceVoletCourant()) return true;
  if (m_pclVolet && m_pclVolet->pclGetOnglet()) {
    DeplaceVersVolet(champ, n - 1);
    return true;
  }
  if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorNotInTab);
  return false;
}

bool CVoletsChamp::bSetVoletsListe(CChamp& champ, const wchar_t* pszTexte, CXError* pclErreur) {
  LibereListeVolets();
  m_bValide = true;
  m_bVoletCourantListe = false;
  const int32_t nCourant = nIndiceVoletCourant();
  for (const wchar_t* pszMorceau = pszTexte ? pszTexte : L"";; ++pszMorceau) {
    const int32_t n = static_cast<int32_t>(wcstol(pszMorceau, nullptr, 10));
    if (!bVerifieNumeroVolet(n, pclErreur)) {
      m_bValide = false;
      break;
    }
    if (n - 1 == nCourant) m_bVoletCourantListe = true;
    AjouteIndiceVolet(n - 1);
    pszMorceau = wcschr(pszMorceau, kPaneSeparator);
    if (!pszMorceau) break;
  }
  if (!m_bValide) return false;
  if (!m_bVoletCourantListe) {
    // The control goes to the first listed pane, which is then the one it sits in.
    const int32_t nPremier = (*m_pclListe)[0];
    DeplaceVersVolet(champ, nPremier);
    m_pclListe->Supprime(0);
    return true;
  }
  ox::IOngletVolets* pclOnglet = m_pclVolet ? m_pclVolet->pclGetOnglet() : nullptr;
  const int32_t nAffiche = pclOnglet ? pclOnglet->nGetVoletAffiche() : nCourant;
  if (bContientVolet(nAffiche) && nAffiche != nIndiceVoletCourant()) DeplaceVersVolet(champ, nAffiche);
  return true;
}

void CVoletsChamp::DeplaceVersVolet(CChamp& champ, int32_t nIndice) {
  ox::IOngletVolets* pclOnglet = m_pclVolet ? m_pclVolet->pclGetOnglet() : nullptr;
  if (!pclOnglet) return;
  ox::IVoletOnglet* pclCible = pclOnglet->pclGetVolet(nIndice);
  if (!pclCible || pclCible == m_pclVolet) return;
  // The control passes between two containers: a reference of our own keeps it alive in between.
  const ox::Reference<CChamp> garde(&champ);
  const bool bHorsVolet = champ.Hierarchie().bHorsVolet;
  m_pclVolet->ConteneurVolet().RetireChamp(&champ, ox::kPaneMoveOptions);
  pclCible->ConteneurVolet().AjouteChamp(&champ, ox::kPaneMoveOptions);
  m_pclVolet = pclCible;
  // Beside the pages it stays where it is, in the tab's parent window and coordinates, whichever pane holds it.
  champ.Hierarchie().bHorsVolet = bHorsVolet;
  if (HWND hWnd = champ.hGetHwnd(); hWnd && !bHorsVolet) SetParent(hWnd, pclCible->hGetHwndVolet());
}

bool CVoletsChamp::bContientVolet(int32_t nIndice) const {
  if (!m_pclListe) return false;
  for (int32_t nListe : *m_pclListe)
    if (nListe == nIndice) return true;
  return false;
}

void CVoletsChamp::AjouteIndiceVolet(int32_t nIndice) {
  if (!m_pclListe) m_pclListe = std::make_unique<CTableau<int32_t>>(kPaneListGrowStep);
  m_pclListe->Ajoute(nIndice);
}

bool CVoletsChamp::bFixeVolets(CChamp& champ, const CValeur& valeur, CXError* pclErreur) {
  if (valeur.bEstNumerique()) return bSetVolet(champ, nValeurEntier(valeur), pclErreur);
  CValeur porteur;
  const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
  if (pszTexte && wcschr(pszTexte, kPaneSeparator)) return bSetVoletsListe(champ, pszTexte, pclErreur);
  return bSetVolet(champ, nValeurEntier(valeur), pclErreur);
}

void CVoletsChamp::GetVolets(CValeur& valeur) const {
  if (!m_pclListe || m_pclListe->nNombre() == 0) {
    valeur.SetEntier(m_pclVolet ? m_pclVolet->nGetIndiceVolet() + 1 : 1);
    return;
  }
  CChaineVM sTexte;
  bool bPremier = true;
  for (int32_t nIndice : *m_pclListe) {
    if (!bPremier) sTexte.nAjoute(L",", 1);
    AjouteEntierFormate(sTexte, L"%d", nIndice + 1);
    bPremier = false;
  }
  // A string of the virtual machine (code 16), without its null and blank flags.
  valeur.SetType16(&sTexte);
}

void CVoletsChamp::SauveVolets(CFluxMemoire& flux) const {
  const int32_t nNombre = m_pclListe ? m_pclListe->nNombre() : 0;
  flux.EcritEntier(static_cast<uint32_t>(nNombre));
  if (!m_pclListe) return;
  for (int32_t nIndice : *m_pclListe) flux.EcritEntier(static_cast<uint32_t>(nIndice));
}

void CVoletsChamp::ChargeVolets(CFluxMemoire& flux) {
  LibereListeVolets();
  const uint32_t nNombre = flux.LitEntier();
  // A count larger than what the stream still holds is a corrupt record: read what is there, nothing more.
  const uint32_t nPossible = flux.nReste() / sizeof(uint32_t);
  for (uint32_t i = 0; i < nNombre && i < nPossible; ++i) AjouteIndiceVolet(static_cast<int32_t>(flux.LitEntier()));
}

void CVoletsChamp::CopieVolets(const CVoletsChamp& source) {
  CFluxMemoire flux;
  source.SauveVolets(flux);
  flux.nRembobine();
  ChargeVolets(flux);
}

int32_t AjouteEntierFormate(CChaineVM& sTexte, const wchar_t* pszFormat, int32_t nValeur) {
  wchar_t aTampon[32];
  const int nEcrits = swprintf(aTampon, 32, pszFormat, nValeur);
  if (nEcrits <= 0) return 0;
  return sTexte.nAjoute(aTampon, nEcrits);
}
