// The stream group's names and its record in the window's description.
#include "controls/base/stream_group_element.h"

#include <wchar.h>

#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_receiver.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_services.h"
#include "controls/base/event_raising.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "core/streams/memory_stream.h"
#include "core/strings/text_compare.h"
#include "draw/styles/versioned_record.h"

namespace {

constexpr int32_t kTexteTypeGroupeFlux = 64;
// The language's comparison of names: case and accents ignored.
constexpr uint32_t kComparaisonNoms = 3;
constexpr wchar_t kSeparateurNoms = L';';
// Words written as 0 at the end of the record and skipped on reading.
constexpr int32_t kMotsReserves = 5;
// The smallest bytes that a name takes in the record (the compact empty text).
constexpr uint32_t kOctetsMinNom = 1;
// The stream controls that a group gathers.
constexpr int32_t kTypeChampFlux = ox::nIdType(ox::ControlType::Stream);

HRESULT CreeGroupeFlux(CObjet** ppObjet) {
  return ox::hrCreeObjet<CElementGroupeFlux>(ppObjet, nullptr, nullptr, nullptr);
}

const ox::FactoryRegistration gRegistration(ox::kStreamGroupType, &CreeGroupeFlux);

}  // namespace

CElementGroupeFlux::CElementGroupeFlux(CChamp* pclFenetre, const wchar_t* pszNom)
    : CObjetElement(pszNom), m_pclFenetre(pclFenetre) {}

CElementGroupeFlux::~CElementGroupeFlux() = default;

int32_t CElementGroupeFlux::nGetIdTexteType() const { return kTexteTypeGroupeFlux; }

int32_t CElementGroupeFlux::nGetNombreElements() { return m_pclFenetre ? static_cast<int32_t>(m_noms.size()) : 0; }

void CElementGroupeFlux::LitValeur(CRecepteurValeur& recepteur) {
  recepteur.SetEntier(static_cast<int32_t>(nIdSession));
}

CObjet* CElementGroupeFlux::pclGetParent() { return m_pclFenetre; }

void* CElementGroupeFlux::pclGetContexteDonnees() {
  return m_pclFenetre ? m_pclFenetre->pclGetContexteDonnees() : nullptr;
}

CChamp* CElementGroupeFlux::pclGetChampFlux(int32_t nIndice) const {
  if (!m_pclFenetre || nIndice < 0 || nIndice >= static_cast<int32_t>(m_noms.size())) return nullptr;
  CConteneurChamps* pclConteneur = m_pclFenetre->pclGetConteneurEnfants();
  CChamp* pclChamp = pclConteneur ? pclConteneur->pclChercheParNom(m_noms[size_t(nIndice)].pszOuVide()) : nullptr;
  return pclChamp && pclChamp->nGetTypeChamp() == kTypeChampFlux ? pclChamp : nullptr;
}

void CElementGroupeFlux::Notifie(int32_t nCode) {
  CChamp* pclFenetre = m_pclFenetre;
  if (!pclFenetre || !pclFenetre->hGetHwnd() || !pclFenetre->bAccepteNotification(pclFenetre, nCode)) return;
  IMachineVirtuelle* pclRuntime = ox::ContexteExecution(*pclFenetre);
  if (!pclRuntime) return;
  // The code may close the window, which destroys its groups: the window stays in memory until the code is over.
  NotifieElement(nCode, *this, *pclFenetre, *pclRuntime, 0);
}

void CElementGroupeFlux::SetArrete(bool bArrete) {
  const int32_t bVoulu = bArrete ? 0 : 1;
  if (bVoulu == bEnCours) return;
  // TODO(media): once a stream control has obtained the stream service, the group's first stream control
  // (`pclGetChampFlux` (0)) stops or starts the stream, and the flag keeps the service's answer; without one,
  // nothing changes. Until then no service exists, and the flag alone takes the wanted state.
  bEnCours = bVoulu;
}

void CElementGroupeFlux::SetAdresse(const wchar_t* pszAdresse) {
  // TODO(media): with a session identifier and the stream service obtained, the service closes that session first
  // (its errors are not raised); after the change the group's first stream control connects again. Neither the
  // service nor stream controls exist yet, so the address alone changes.
  sAdresse.Affecte(pszAdresse);
}

const ox::PropertyTable& CElementGroupeFlux::ProprietesClasse() {
  static const ox::PropertyTable table = ox::PropertyTable::De<CElementGroupeFlux>(
      CObjetElement::ProprietesClasse(),
      {
          {Property::Type, [](CElementGroupeFlux&, CValeur& resultat) { resultat.SetEntier(ox::kStreamGroupType); },
           nullptr},
          {Property::Stopped,
           [](CElementGroupeFlux& groupe, CValeur& resultat) { resultat.SetEntier(groupe.bEnCours ? 0 : 1); },
           [](CElementGroupeFlux& groupe, CValeur& valeur) { groupe.SetArrete(nValeurEntier(valeur) != 0); }},
          {Property::OptionWordA,
           [](CElementGroupeFlux& groupe, CValeur& resultat) { resultat.SetEntier(int32_t(groupe.nOptionsA)); },
           [](CElementGroupeFlux& groupe, CValeur& valeur) { groupe.nOptionsA = uint32_t(nValeurEntier(valeur)); }},
          {Property::OptionWordB,
           [](CElementGroupeFlux& groupe, CValeur& resultat) { resultat.SetEntier(int32_t(groupe.nOptionsB)); },
           [](CElementGroupeFlux& groupe, CValeur& valeur) { groupe.nOptionsB = uint32_t(nValeurEntier(valeur)); }},
          {Property::Address,
           [](CElementGroupeFlux& groupe, CValeur& resultat) { resultat.SetChaine(groupe.sAdresse.pszOuVide()); },
           [](CElementGroupeFlux& groupe, CValeur& valeur) {
             CValeur porteur;
             groupe.SetAdresse(pszValeurEnChaine(valeur, porteur));
           }},
          {Property::TimeLimit,
           [](CElementGroupeFlux& groupe, CValeur& resultat) { resultat.SetEntier(groupe.nDelai); },
           [](CElementGroupeFlux& groupe, CValeur& valeur) { groupe.nDelai = nValeurEntier(valeur); }},
          {Property::SecondaryText,
           [](CElementGroupeFlux& groupe, CValeur& resultat) { resultat.SetChaine(groupe.sTexte2.pszOuVide()); },
           [](CElementGroupeFlux& groupe, CValeur& valeur) {
             CValeur porteur;
             groupe.sTexte2.Affecte(pszValeurEnChaine(valeur, porteur));
           }},
      });
  return table;
}

void CElementGroupeFlux::AjouteNom(const wchar_t* pszNom) {
  if (!pszNom || !*pszNom) return;
  for (const CChaine& sNom : m_noms)
    if (nCompareTexteVM(sNom.pszOuVide(), pszNom, kComparaisonNoms) == 0) return;
  CChaine sCopie;
  sCopie.Affecte(pszNom);
  m_noms.push_back(std::move(sCopie));
}

void CElementGroupeFlux::SupprimeNom(const wchar_t* pszNom) {
  if (!pszNom) return;
  for (size_t i = m_noms.size(); i-- > 0;)
    if (wcscmp(m_noms[i].pszOuVide(), pszNom) == 0) m_noms.erase(m_noms.begin() + static_cast<ptrdiff_t>(i));
}

const CChaine& CElementGroupeFlux::sGetNoms() {
  CChaine sNoms;
  for (size_t i = 0; i < m_noms.size(); ++i) {
    if (i != 0) sNoms.Ajoute(L";");
    sNoms.Ajoute(m_noms[i].pszOuVide());
  }
  m_sNomsJoints = sNoms;
  return m_sNomsJoints;
}

void CElementGroupeFlux::SetNoms(const wchar_t* pszNoms) {
  m_noms.clear();
  m_sNomsJoints.Affecte(pszNoms);
  const wchar_t* pszDebut = m_sNomsJoints.pszOuVide();
  for (;;) {
    const wchar_t* pszFin = wcschr(pszDebut, kSeparateurNoms);
    const size_t nLongueur = pszFin ? static_cast<size_t>(pszFin - pszDebut) : wcslen(pszDebut);
    CChaine sPiece;
    sPiece.AffecteN(pszDebut, static_cast<int32_t>(nLongueur));
    AjouteNom(sPiece.pszOuVide());
    if (!pszFin) break;
    pszDebut = pszFin + 1;
  }
}

void CElementGroupeFlux::EcritDescription(CFluxMemoire& flux) {
  flux.EcritEntier(ox::kStreamGroupRecordVersion);
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier64(nGetIdentifiant());
  for (uint32_t n : {static_cast<uint32_t>(bEnCours), nParametreDemarrage1, nParametreDemarrage2, nOptionsB, nOptionsA,
                     static_cast<uint32_t>(nDelai)})
    flux.EcritEntier(n);
  flux.EcritChaineUTF8(sAdresse.pszOuVide(), true);
  flux.EcritChaineUTF8(sTexte2.pszOuVide(), true);
  flux.EcritEntier(static_cast<uint32_t>(m_noms.size()));
  for (const CChaine& sNom : m_noms) flux.EcritChaineUTF8(sNom.pszOuVide(), true);
  for (int32_t i = 0; i < kMotsReserves; ++i) flux.EcritEntier(0);
  bloc.Ferme();
}

void CElementGroupeFlux::LitDescription(CFluxMemoire& flux) {
  nLitVersion(flux, ox::kStreamGroupRecordVersion, ox::kStreamGroupRecordNewest);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  uint64_t nIdentifiant = 0;
  ox::LitOctets(flux, &nIdentifiant, sizeof nIdentifiant);
  SetIdentifiant(nIdentifiant);
  bEnCours = ox::nLitMotSigne(flux);
  nParametreDemarrage1 = ox::nLitMot(flux);
  nParametreDemarrage2 = ox::nLitMot(flux);
  nOptionsB = ox::nLitMot(flux);
  nOptionsA = ox::nLitMot(flux);
  nDelai = ox::nLitMotSigne(flux);
  ox::LitTexte(flux, sAdresse);
  ox::LitTexte(flux, sTexte2);
  const uint32_t nNombre = ox::nLitNombre(flux, kOctetsMinNom);
  for (uint32_t i = 0; i < nNombre; ++i) {
    CChaine sNom;
    ox::LitTexte(flux, sNom);
    m_noms.push_back(std::move(sNom));
  }
  for (int32_t i = 0; i < kMotsReserves; ++i) ox::nLitMot(flux);
  if (bloc.nTaille() != 0) bloc.Ferme();
}
