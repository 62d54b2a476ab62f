// What the language functions ask of a tab in its dynamic mode: the pane that holds a control, a pane opened from
// code, the configuration text and closing every pane.
#include "controls/base/control_container.h"
#include "controls/container/floating_pane_frame.h"
#include "controls/container/tab.h"
#include "controls/container/tab_pane.h"
#include "core/errors/error.h"
#include "core/strings/wide_string.h"

namespace {
// A walk up a damaged hierarchy stops after this many containers.
constexpr int32_t kProfondeurMaximale = 64;
// Flags of the request: the new pane floats; it takes the focus.
constexpr uint32_t kDemandeFlottant = 0x1;
constexpr uint32_t kDemandeFocus = 0x2;
// A pane opened from a floating pane floats this far right of and below it.
constexpr int32_t kDecalageFlottant = 32;
}  // namespace

CVoletOnglet* CChampOnglet::pclGetVoletOngletDeChamp(CChamp* pclChamp) {
  CChamp* pclCourant = pclChamp;
  for (int32_t i = 0; pclCourant && i < kProfondeurMaximale; ++i) {
    CConteneurChamps* pclConteneur = pclCourant->pclGetConteneur();
    if (!pclConteneur) return nullptr;
    ox::IProprietaireConteneur& proprietaire = pclConteneur->Proprietaire();
    if (CChamp* pclVolet = proprietaire.pclGetVoletOnglet()) {
      auto* pclOnglet = dynamic_cast<CChampOnglet*>(proprietaire.pclGetProprietaireVolet());
      auto* pclDynamique = dynamic_cast<CVoletOnglet*>(pclVolet);
      if (pclDynamique && pclOnglet && pclOnglet->bModeDynamique()) return pclDynamique;
      // A pane of another kind: the search goes on from its tab.
      pclCourant = proprietaire.pclGetProprietaireVolet();
      continue;
    }
    CChamp* pclProprietaire = pclConteneur->pclGetChampProprietaire();
    if (!pclProprietaire || pclProprietaire == pclCourant) return nullptr;
    pclCourant = pclProprietaire;
  }
  return nullptr;
}

CVoletOnglet* CChampOnglet::pclAjouteVoletOngletDynamique(const wchar_t* pszLibelle, const wchar_t* pszFenetre,
                                                          const CListeValeurs* pclParametres,
                                                          CVoletOnglet* pclVoletAppelant, CXError* pclErreur) {
  if (!m_bModeDynamique) return nullptr;
  DemandeVolet demande;
  demande.nDrapeaux = kDemandeFocus;
  demande.pszLibelle = pszLibelle;
  demande.pszFenetre = pszFenetre;
  demande.pclParametres = pclParametres;
  // Code running in a pane of this tab opens the new pane next to its own.
  const int32_t nAppelant = pclVoletAppelant ? nIndiceVolet(pclVoletAppelant) : -1;
  if (nAppelant >= 0 && pclGetVoletDynamique(nAppelant) == pclVoletAppelant) {
    if (pclVoletAppelant->bEstFlottant() && pclVoletAppelant->pclGetCadre() &&
        pclVoletAppelant->pclGetCadre()->hGetHwnd()) {
      demande.nDrapeaux |= kDemandeFlottant;
      GetWindowRect(pclVoletAppelant->pclGetCadre()->hGetHwnd(), &demande.rectFlottant);
      OffsetRect(&demande.rectFlottant, kDecalageFlottant, kDecalageFlottant);
    } else {
      demande.nIndice = nAppelant + 1;
    }
  }
  const int32_t n = nAjouteVoletDynamique(demande, pclErreur);
  if (n < 0) return nullptr;
  m_bDispositionModifiee = true;
  return pclGetVoletDynamique(n);
}

void CChampOnglet::GetConfigurationOnglet(CChaine& sTexte) {
  CXError erreur;
  if (!m_bModeDynamique || !bEcritConfiguration(sTexte, &erreur)) sTexte.Affecte(L"");
}

void CChampOnglet::FermeVoletsDynamiques() {
  SupprimeVoletsDynamiques();
  m_bDispositionModifiee = true;
  // Headers scrolled out of the strip come back from the first one.
  if (m_nPremierVisible > 0) {
    m_nPremierVisible = 0;
    Redispose();
  }
}

bool CChampOnglet::bFermeVoletDynamiqueProgramme(int32_t n) {
  if (!pclGetVoletDynamique(n) || !bSupprimeVoletDynamique(n, ox::kPaneDeleteRaisesChange)) return false;
  m_bDispositionModifiee = true;
  return true;
}
