// One alternative layout of a window's controls: its values, how it gives them to the controls, its record.
#include "draw/layouts/control_layout.h"

#include <windows.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "bridge/vm/vm_string_buffer.h"
#include "controls/base/control.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_geometry.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/layouts/layout_host.h"
#include "draw/layouts/window_layouts.h"
#include "draw/styles/versioned_record.h"

namespace ox {
namespace {
constexpr int32_t kPasTableaux = 20;
// The mode that the controls holding layouts of their own hear after a change of layout: a change of size.
constexpr int32_t kModeApresChangement = 2;
// The smallest record of a control (identifier, count) and of a value (key, word): what bounds each count read.
constexpr uint32_t kOctetsMinChamp = 12;
constexpr uint32_t kOctetsMinValeur = 8;
// The closing block as written: its size word and four words, the first of which is the animation mode.
constexpr uint32_t kMotsBlocFin = 4;
constexpr uint32_t kVersionBlocMot4 = 4;
constexpr uint32_t kVersionBlocMot5 = 5;

// Anchoring bits that move a control's left or top edge, and those that size it.
constexpr uint32_t kAncrageBordsPosition = kAnchorTop | kAnchorLeft;
constexpr uint32_t kAncrageBordsTaille = kAnchorHeight | kAnchorWidth;

int32_t nEntierDe(const CValeur& valeur) { return nValeurEntier(valeur); }
}  // namespace

int32_t nProprieteDeCle(int32_t nCle) {
  switch (nCle) {
    case kCleX:
      return int32_t(Property::X);
    case kCleY:
      return int32_t(Property::Y);
    case kCleLargeur:
      return int32_t(Property::Width);
    case kCleHauteur:
      return int32_t(Property::Height);
    case kCleVisible:
      return int32_t(Property::Visible);
    default:
      return nCle;
  }
}

}  // namespace ox

CValeursChamp::~CValeursChamp() {
  for (CValeurCle* pclValeur : tabValeurs) delete pclValeur;
  Lie(nullptr);
}

void CValeursChamp::Lie(CChamp* pclNouveau) {
  if (pclNouveau) pclNouveau->AjouteReference();
  if (CChamp* pclAncien = std::exchange(pclChamp, pclNouveau)) pclAncien->nLibereReference();
  if (pclChamp) nIdentifiant = pclChamp->nGetIdentifiant();
}

CValeurCle* CValeursChamp::pclCherche(int32_t nCle) const {
  for (CValeurCle* pclValeur : tabValeurs)
    if (pclValeur->nCle == nCle) return pclValeur;
  return nullptr;
}

CDispositionChamps::CDispositionChamps(ox::IHoteAgencements* pclHote, CListeAgencements* pclGestionnaire)
    : m_tabChamps(ox::kPasTableaux), m_pclHote(pclHote), m_pclGestionnaire(pclGestionnaire) {}

CDispositionChamps::~CDispositionChamps() {
  if (m_pclLien) m_pclLien->nRelache();
  for (CValeursChamp* pclValeurs : m_tabChamps) delete pclValeurs;
}

// ---- Records of the controls.

int32_t CDispositionChamps::nPlace(CChamp* pclChamp, bool& bTrouve) const {
  bTrouve = false;
  if (!m_bTrie) {
    for (int32_t i = 0; i < m_tabChamps.nNombre(); ++i)
      if (m_tabChamps[i]->pclChamp == pclChamp) {
        bTrouve = true;
        return i;
      }
    return m_tabChamps.nNombre();
  }
  CValeursChamp* const* debut = m_tabChamps.begin();
  CValeursChamp* const* place =
      std::lower_bound(debut, static_cast<CValeursChamp* const*>(m_tabChamps.end()), pclChamp,
                       [](const CValeursChamp* a, CChamp* b) { return std::less<CChamp*>()(a->pclChamp, b); });
  bTrouve = place != m_tabChamps.end() && (*place)->pclChamp == pclChamp;
  return int32_t(place - debut);
}

CValeursChamp* CDispositionChamps::pclChercheChamp(CChamp* pclChamp) const {
  if (!pclChamp) return nullptr;
  bool bTrouve = false;
  const int32_t i = nPlace(pclChamp, bTrouve);
  return bTrouve ? m_tabChamps[i] : nullptr;
}

CValeursChamp& CDispositionChamps::AjouteChamp(CChamp* pclChamp) {
  bool bTrouve = false;
  const int32_t i = nPlace(pclChamp, bTrouve);
  if (bTrouve) return *m_tabChamps[i];
  auto* pclValeurs = new CValeursChamp;
  pclValeurs->Lie(pclChamp);
  m_tabChamps.Ajoute(pclValeurs);
  std::sort(m_tabChamps.begin(), m_tabChamps.end(), [](const CValeursChamp* a, const CValeursChamp* b) {
    return std::less<CChamp*>()(a->pclChamp, b->pclChamp);
  });
  m_bTrie = true;
  return *pclValeurs;
}

void OXSTDCALL CDispositionChamps::SetValeur(CObjet* pclObjet, int32_t nCle, const CValeur* pValeur) {
  auto* pclChamp = dynamic_cast<CChamp*>(pclObjet);
  if (!pclChamp || !pValeur) return;
  if (!pclChercheChamp(pclChamp)) {
    // Every layout of the set keeps a record for each control that one of them concerns.
    if (m_pclGestionnaire) m_pclGestionnaire->AjouteChampPartout(pclChamp);
  }
  CValeursChamp& valeurs = AjouteChamp(pclChamp);
  if (CValeurCle* pclValeur = valeurs.pclCherche(nCle)) {
    pclValeur->valeur = *pValeur;
    return;
  }
  auto* pclValeur = new CValeurCle;
  pclValeur->nCle = nCle;
  pclValeur->valeur = *pValeur;
  valeurs.tabValeurs.Ajoute(pclValeur);
}

int32_t OXSTDCALL CDispositionChamps::nGetNbValeurs(CObjet* pclObjet) {
  const CValeursChamp* pclValeurs = pclChercheChamp(dynamic_cast<CChamp*>(pclObjet));
  return pclValeurs ? pclValeurs->tabValeurs.nNombre() : 0;
}

OXBOOL OXSTDCALL CDispositionChamps::GetValeur(CObjet* pclObjet, int32_t nIndice, int32_t* pnCle, CValeur* pValeur) {
  const CValeursChamp* pclValeurs = pclChercheChamp(dynamic_cast<CChamp*>(pclObjet));
  if (!pclValeurs || nIndice < 0 || nIndice >= pclValeurs->tabValeurs.nNombre()) return 0;
  const CValeurCle& valeur = *pclValeurs->tabValeurs[nIndice];
  if (pnCle) *pnCle = valeur.nCle;
  if (pValeur) *pValeur = valeur.valeur;
  return 1;
}

void CDispositionChamps::SupprimeValeur(CChamp* pclChamp, int32_t nCle) {
  bool bTrouve = false;
  const int32_t i = pclChamp ? nPlace(pclChamp, bTrouve) : 0;
  if (!bTrouve) return;
  CValeursChamp* pclValeurs = m_tabChamps[i];
  for (int32_t j = 0; j < pclValeurs->tabValeurs.nNombre(); ++j) {
    if (pclValeurs->tabValeurs[j]->nCle != nCle) continue;
    delete pclValeurs->tabValeurs[j];
    pclValeurs->tabValeurs.Supprime(j);
    break;
  }
  if (pclValeurs->tabValeurs.nNombre() == 0) {
    delete pclValeurs;
    m_tabChamps.Supprime(i);
  }
}

void CDispositionChamps::SupprimeChamp(CChamp* pclChamp) {
  bool bTrouve = false;
  const int32_t i = pclChamp ? nPlace(pclChamp, bTrouve) : 0;
  if (bTrouve) SupprimeEntree(i);
}

void CDispositionChamps::SupprimeEntree(int32_t nIndice) {
  if (nIndice < 0 || nIndice >= m_tabChamps.nNombre()) return;
  delete m_tabChamps[nIndice];
  m_tabChamps.Supprime(nIndice);
}

bool CDispositionChamps::pclGetValeurAncrage(CChamp* pclChamp, CValeur& valeur) const {
  const CValeursChamp* pclValeurs = pclChercheChamp(pclChamp);
  const CValeurCle* pclValeur = pclValeurs ? pclValeurs->pclCherche(ox::kCleAncrage) : nullptr;
  if (!pclValeur) return false;
  valeur = pclValeur->valeur;
  return true;
}

void CDispositionChamps::Lie() {
  for (CValeursChamp* pclValeurs : m_tabChamps)
    if (!pclValeurs->pclChamp && m_pclHote) {
      const uint64_t nIdentifiant = pclValeurs->nIdentifiant;
      pclValeurs->Lie(m_pclHote->pclChampIdentifiant(nIdentifiant));
      pclValeurs->nIdentifiant = nIdentifiant;
    }
  std::sort(m_tabChamps.begin(), m_tabChamps.end(), [](const CValeursChamp* a, const CValeursChamp* b) {
    return std::less<CChamp*>()(a->pclChamp, b->pclChamp);
  });
  m_bTrie = true;
}

void CDispositionChamps::Parcourt(const std::function<void(CChamp&, CValeurCle&)>& visiteur) const {
  for (CValeursChamp* pclValeurs : m_tabChamps) {
    if (!pclValeurs->pclChamp) continue;
    for (CValeurCle* pclValeur : pclValeurs->tabValeurs) visiteur(*pclValeurs->pclChamp, *pclValeur);
  }
}

// ---- Reference size.

void OXSTDCALL CDispositionChamps::SetTailleReference(int32_t nLargeur, int32_t nHauteur) {
  int32_t nCadreL = 0;
  int32_t nCadreH = 0;
  int32_t nDpi = 96;
  if (m_pclHote) {
    m_pclHote->GetLongueursCadre(nCadreL, nCadreH);
    nDpi = m_pclHote->nGetDpiHote();
  }
  if (nDpi <= 0) nDpi = 96;
  m_nLargeur = MulDiv(nLargeur, 96, nDpi) - nCadreL;
  m_nHauteur = MulDiv(nHauteur, 96, nDpi) - nCadreH;
}

void OXSTDCALL CDispositionChamps::GetTailleReference(int32_t* pnLargeur, int32_t* pnHauteur) {
  int32_t nCadreL = 0;
  int32_t nCadreH = 0;
  if (m_pclHote) m_pclHote->GetLongueursCadre(nCadreL, nCadreH);
  if (pnLargeur) *pnLargeur = m_nLargeur + nCadreL;
  if (pnHauteur) *pnHauteur = m_nHauteur + nCadreH;
}

void OXSTDCALL CDispositionChamps::GetParametres(ParametresDisposition* pParametres) {
  if (!pParametres) return;
  *pParametres = ParametresDisposition{m_nOptions, m_nReserve, m_nDpi, m_nMot1, m_nMot2};
}

bool CDispositionChamps::bTient(int32_t nLargeur, int32_t nHauteur) const {
  if (m_nLargeur == 0) return true;
  const int32_t nDpi = m_pclHote ? m_pclHote->nGetDpiHote() : 96;
  return MulDiv(m_nLargeur, nDpi, 96) <= nLargeur && MulDiv(m_nHauteur, nDpi, 96) <= nHauteur;
}

// ---- Applying.

bool CDispositionChamps::bSuspendAncrage(CChamp& champ, const CValeursChamp& valeurs) const {
  const int32_t nPropres = champ.nGetAncrage();
  const bool bSansX = !valeurs.pclCherche(ox::kCleX);
  const bool bSansLargeur = !valeurs.pclCherche(ox::kCleLargeur);
  for (const CValeurCle* pclValeur : valeurs.tabValeurs) {
    const int32_t nCle = pclValeur->nCle;
    const uint32_t nBits =
        uint32_t(nPropres) | (nCle == ox::kCleAncrage ? uint32_t(ox::nEntierDe(pclValeur->valeur)) : 0u);
    const bool bBordPosition = (nCle == ox::kCleAncrage && (nBits & ox::kAncrageBordsPosition)) ||
                               nCle == ox::kCleTauxDeplacementX || nCle == ox::kCleTauxDeplacementY;
    const bool bBordTaille = (nCle == ox::kCleAncrage && (nBits & ox::kAncrageBordsTaille)) ||
                             nCle == ox::kCleTauxLargeur || nCle == ox::kCleTauxHauteur;
    if (bBordPosition) {
      if (bSansX) return true;
    } else if (bBordTaille && bSansLargeur) {
      return true;
    }
  }
  return false;
}

void CDispositionChamps::AppliqueValeurs(CChamp& champ, const CValeursChamp& valeurs, bool bFenetre) {
  CXError erreurs;  // errors of one value do not stop the others; they are dropped at the end
  const int32_t nDpi = bFenetre ? 96 : champ.nGetDpi(0);
  POINT origine{};
  if (!bFenetre) {
    // A layout places a control in its window; one inside a container is placed from the container's corner. The
    // window's own place on the screen does not count.
    CChamp* pclParent = champ.pclGetChampParent();
    // The layouts of a control that holds others place its descendants in their own containers' coordinates.
    CChamp* pclPlace = m_pclHote ? m_pclHote->pclGetChampPlace() : nullptr;
    if (!pclPlace && pclParent && pclParent != champ.pclGetChampFenetreMere())
      origine = POINT{pclParent->Geometrie().nX, pclParent->Geometrie().nY};
  }
  for (const CValeurCle* pclValeur : valeurs.tabValeurs) {
    const int32_t nCle = pclValeur->nCle;
    if (nCle == ox::kCleDescription) {
      if (bFenetre) continue;
      try {
        champ.ChargeDescriptionBuffer(pclValeur->valeur, 0);
      } catch (const CXError&) {
        // A buffer the control refuses leaves it as it was.
      }
      continue;
    }
    CValeur valeur(pclValeur->valeur);
    if (!bFenetre && nCle >= ox::kCleX && nCle <= ox::kCleHauteur) {
      int32_t n = MulDiv(ox::nEntierDe(valeur), nDpi, 96);
      if (nCle == ox::kCleX) n -= origine.x;
      if (nCle == ox::kCleY) n -= origine.y;
      valeur.SetEntier(n);
    }
    champ.bSetProprieteParId(Property(ox::nProprieteDeCle(nCle)), valeur, &erreurs);
  }
}

void OXSTDCALL CDispositionChamps::Applique() {
  if (!m_pclHote || !m_pclGestionnaire || m_pclGestionnaire->bApplique()) return;
  m_pclGestionnaire->SetApplique(true);
  m_pclGestionnaire->SetCourant(m_pclGestionnaire->nIndice(this));
  AjouteReference();

  std::vector<CChamp*> champs;
  m_pclHote->ListeChamps(champs);
  std::vector<CChamp*> tenus;
  for (CChamp* pclChamp : champs) {
    pclChamp->AjouteReference();
    tenus.push_back(pclChamp);
  }
  // The controls that hold layouts of their own choose among them once the change is done, at their new size.
  std::vector<CChamp*> propres;
  for (CChamp* pclChamp : tenus)
    if (pclChamp->bAAgencementsPropres()) propres.push_back(pclChamp);

  const bool bApercu = m_pclHote->bModeApercu();
  int32_t nLargeurAvant = 0;
  int32_t nHauteurAvant = 0;
  m_pclHote->GetTailleCourante(nLargeurAvant, nHauteurAvant);
  // The anchoring of the controls whose place the layout sets on an anchored axis waits for the change to end.
  std::vector<ox::Anchoring*> suspendus;
  for (CValeursChamp* pclValeurs : m_tabChamps) {
    if (!pclValeurs->pclChamp || !bSuspendAncrage(*pclValeurs->pclChamp, *pclValeurs)) continue;
    if (ox::Anchoring* pclAncrage = pclValeurs->pclChamp->pclGetAncrage(); pclAncrage && !pclAncrage->bSuspendu) {
      pclAncrage->bSuspendu = true;
      suspendus.push_back(pclAncrage);
    }
  }

  auto passes = [&] {
    // Controls that hold others first, so that their children are placed inside their new place.
    for (int32_t nPasse = 0; nPasse < 2; ++nPasse) {
      for (CValeursChamp* pclValeurs : m_tabChamps) {
        CChamp* pclChamp = pclValeurs->pclChamp;
        if (!pclChamp) continue;
        const bool bConteneur = pclChamp->pclGetConteneurEnfants() != nullptr;
        if (bConteneur != (nPasse == 0)) continue;
        AppliqueValeurs(*pclChamp, *pclValeurs, false);
      }
    }
  };
  passes();
  if (!bApercu) {
    // The window keeps its size: the controls take their places for it from the values just given.
    m_pclHote->ReplaceChamps();
  } else {
    passes();
    int32_t nLargeur = 0;
    int32_t nHauteur = 0;
    GetTailleReference(&nLargeur, &nHauteur);
    const int32_t nDpi = m_pclHote->nGetDpiHote();
    m_pclHote->AppliqueTailleAgencement(MulDiv(nLargeur, nDpi, 96), MulDiv(nHauteur, nDpi, 96));
  }
  for (ox::Anchoring* pclAncrage : suspendus) pclAncrage->bSuspendu = false;

  m_pclGestionnaire->SetApplique(false);
  for (CChamp* pclChamp : propres) pclChamp->RecoitModeAgencement(ox::kModeApresChangement);
  for (CChamp* pclChamp : tenus) {
    pclChamp->Invalide(nullptr, 0);
    pclChamp->nLibereReference();
  }
  Release();
}

// ---- Record.

void CDispositionChamps::Ecrit(CFluxMemoire& flux) const {
  flux.EcritEntier(ox::kVersionDisposition);
  flux.EcritChaineUTF8(m_sNom.pszOuVide(), true);
  flux.EcritEntier(uint32_t(m_nLargeur));
  flux.EcritEntier(uint32_t(m_nHauteur));
  for (int32_t nMot : {m_nOptions, m_nReserve, m_nDpi, m_nMot1, m_nMot2}) flux.EcritEntier(uint32_t(nMot));
  flux.EcritEntier(uint32_t(m_tabChamps.nNombre()));
  for (const CValeursChamp* pclValeurs : m_tabChamps) {
    flux.EcritEntier64(pclValeurs->pclChamp ? pclValeurs->pclChamp->nGetIdentifiant() : pclValeurs->nIdentifiant);
    flux.EcritEntier(uint32_t(pclValeurs->tabValeurs.nNombre()));
    for (const CValeurCle* pclValeur : pclValeurs->tabValeurs) {
      flux.EcritEntier(uint32_t(pclValeur->nCle));
      if (pclValeur->nCle == ox::kCleDescription) {
        CChaineVMA octets;
        pclValeur->valeur.nGetTamponVM(octets);
        flux.EcritEntier(uint32_t(octets.nLongueur()));
        if (octets.nLongueur() > 0) flux.Ecrit(octets.pTexte(), uint32_t(octets.nLongueur()));
      } else {
        flux.EcritEntier(uint32_t(ox::nEntierDe(pclValeur->valeur)));
      }
    }
  }
  const ox::BlocEcrit bloc(flux);
  flux.EcritEntier(uint32_t(m_nModeAnimation));
  for (uint32_t i = 1; i < ox::kMotsBlocFin; ++i) flux.EcritEntier(0);
}

void CDispositionChamps::Lit(CFluxMemoire& flux) {
  const uint32_t nVersion = ox::nLitMot(flux);
  CChaine sNom;
  ox::LitTexte(flux, sNom);
  const int32_t nLargeur = ox::nLitMotSigne(flux);
  const int32_t nHauteur = ox::nLitMotSigne(flux);
  const int32_t nOptionsOuGenre = ox::nLitMotSigne(flux);
  ox::nLitMot(flux);  // the reserved word is not kept from a record
  const int32_t nDpi = ox::nLitMotSigne(flux);
  int32_t nMot1 = m_nMot1;
  int32_t nMot2 = m_nMot2;
  if (nVersion >= ox::kVersionDispositionMots) {
    nMot1 = ox::nLitMotSigne(flux);
    nMot2 = ox::nLitMotSigne(flux);
  }
  const uint32_t nChamps = ox::nLitNombre(flux, ox::kOctetsMinChamp);
  std::vector<std::unique_ptr<CValeursChamp>> lus;
  for (uint32_t i = 0; i < nChamps; ++i) {
    auto valeurs = std::make_unique<CValeursChamp>();
    if (flux.nReste() < 8) ox::ThrowRecordCut(8, flux.nReste());
    valeurs->nIdentifiant = flux.LitEntier64();
    const uint32_t nValeurs = ox::nLitNombre(flux, ox::kOctetsMinValeur);
    for (uint32_t j = 0; j < nValeurs; ++j) {
      auto valeur = std::make_unique<CValeurCle>();
      valeur->nCle = ox::nLitMotSigne(flux);
      if (valeur->nCle == ox::kCleDescription) {
        const uint32_t nOctets = ox::nLitMot(flux);
        if (nOctets > flux.nReste()) ox::ThrowRecordCut(nOctets, flux.nReste());
        CChaineVMA octets;
        if (nOctets > 0 && nChaineVMFixeLongueurOctets(octets.ppVariable(), nOctets) == 0) {
          ox::LitOctets(flux, octets.pTexte(), nOctets);
          valeur->valeur.SetType28(octets);
        } else {
          // A buffer that cannot be made is skipped and stays empty.
          flux.Positionne(int32_t(nOctets), ox::kSeekFromCurrent);
          valeur->valeur.SetType28(CChaineVMA());
        }
      } else {
        valeur->valeur.SetEntier(ox::nLitMotSigne(flux));
      }
      valeurs->tabValeurs.Ajoute(valeur.release());
    }
    lus.push_back(std::move(valeurs));
  }
  int32_t nOptions = m_nOptions;
  int32_t nModeAnimation = m_nModeAnimation;
  if (nVersion >= ox::kVersionDispositionOptions) nOptions = nOptionsOuGenre;
  if (nVersion >= ox::kVersionDispositionBloc) {
    const uint32_t nDebut = flux.nPosition();
    const uint32_t nTaille = ox::nLitMot(flux);
    nModeAnimation = ox::nLitMotSigne(flux);
    ox::nLitMot(flux);
    int32_t nMot4 = 0;
    if (nVersion >= ox::kVersionBlocMot4) nMot4 = ox::nLitMotSigne(flux);
    if (nVersion >= ox::kVersionBlocMot5) ox::nLitMot(flux);
    if (nVersion < ox::kVersionDispositionOptions) nOptions = nMot4 != 0 ? 0 : ox::nMasqueDeGenre(nOptionsOuGenre);
    if (nTaille != 0) flux.FinBloc(nDebut, nTaille);
  }

  m_sNom = std::move(sNom);
  m_nLargeur = nLargeur;
  m_nHauteur = nHauteur;
  m_nOptions = nOptions;
  m_nDpi = nDpi;
  m_nMot1 = nMot1;
  m_nMot2 = nMot2;
  m_nModeAnimation = nModeAnimation;
  for (CValeursChamp* pclValeurs : m_tabChamps) delete pclValeurs;
  m_tabChamps.Libere();
  for (auto& valeurs : lus) m_tabChamps.Ajoute(valeurs.release());
  m_bTrie = false;
}
