#include "controls/base/container_control.h"

#include "controls/base/container_child_fields.h"
#include "controls/base/name_index.h"
#include "core/objects/reference_snapshot.h"
#include "core/streams/memory_stream.h"

namespace {

// The focus mode of a Tab press, in which Shift+Tab enters a container backwards.
constexpr int32_t kModeTabulation = 1;
constexpr int32_t kModeAvant = 1;

bool bToucheEnfoncee(int nTouche) { return (GetKeyState(nTouche) & 0x8000) != 0; }

}  // namespace

// ---- Names

CObjet* CChampConteneur::pclChercheObjet(const wchar_t* pszNom, int32_t nMode) {
  switch (nMode) {
    case ox::kFindOutward:
      if (CObjet* pclTrouve = m_conteneur.pclChercheObjet(pszNom, ox::kFindExact)) return pclTrouve;
      return CChampWin32::pclChercheObjet(pszNom, ox::kFindOutward);
    case ox::kFindChildren:
    case ox::kFindIndexOnly:
      return m_conteneur.pclChercheObjet(pszNom, nMode);
    default:
      if (pszNom && pszNom[0] && ox::bNomsEgaux(pszGetNom(), pszNom)) return this;
      return m_conteneur.pclChercheObjet(pszNom, nMode);
  }
}

void CChampConteneur::IndexeEnfantsDans(CConteneurChamps& conteneur) {
  ox::ReferenceSnapshot<CChamp> enfants;
  m_conteneur.CopieListeChamps(enfants);
  for (CChamp* pclEnfant : enfants) conteneur.IndexeChamp(pclEnfant);
}

void CChampConteneur::DesindexeEnfantsDans(CConteneurChamps& conteneur) {
  ox::ReferenceSnapshot<CChamp> enfants;
  m_conteneur.CopieListeChamps(enfants);
  // Each child's removal also takes its own children out (`DesindexeNom` asks it).
  for (CChamp* pclEnfant : enfants) {
    conteneur.DesindexeNom(pclEnfant, pclEnfant->pszGetNomIndex());
    if (pclEnfant->bNomAvecIndice()) conteneur.DesindexeNom(pclEnfant, pclEnfant->pszGetNom());
  }
}

// ---- Hierarchy

void CChampConteneur::SetFenetreMere(CChamp* pclFenetre) {
  CChamp* pclAncienne = pclGetChampFenetreMere();
  if (!pclAncienne) pclAncienne = pclFenetre;
  ox::ReferenceSnapshot<CChamp> enfants;
  m_conteneur.CopieListeChamps(enfants);
  for (CChamp* pclEnfant : enfants) {
    pclEnfant->SetFenetreMere(pclFenetre);
    // TODO(windows): with no new window the old one forgets the child (`CFenetre::DesinscritChamp`); otherwise
    // the new one registers it (`CFenetre::InscritChamp`).
  }
  CChampWin32::SetFenetreMere(pclFenetre);
}

void CChampConteneur::VideEnfants() {
  ox::ReferenceSnapshot<CChamp> enfants;
  m_conteneur.CopieListeChamps(enfants);
  for (CChamp* pclEnfant : enfants) {
    pclEnfant->VideEnfants();
    m_conteneur.RetireChamp(pclEnfant, 0);
  }
}

int32_t CChampConteneur::nLibereCache(int32_t x) {
  // The control keeps no cache of its own; its children may.
  return CChampWin32::nLibereCache(x) + m_conteneur.nLibereCachesEnfants(x);
}

void CChampConteneur::OublieChevauchementsEnfants() {
  ox::ReferenceSnapshot<CChamp> enfants;
  m_conteneur.CopieListeChamps(enfants);
  for (CChamp* pclEnfant : enfants) {
    pclEnfant->OublieChevauchements();
    pclEnfant->VideListesChevauchement();
  }
}

// ---- Focus

bool CChampConteneur::bPeutPrendreFocus() {
  return CChampWin32::bPeutPrendreFocus() && m_conteneur.pclGetPremierOrdre() != nullptr;
}

bool CChampConteneur::DonneFocus(int32_t nMode, CChamp** ppclCible) {
  CChamp* pclCible = nullptr;
  if (nMode == kModeTabulation && bToucheEnfoncee(VK_SHIFT) && bToucheEnfoncee(VK_TAB)) {
    pclCible = m_conteneur.pclGetDernierOrdre();
  } else {
    pclCible = m_conteneur.pclGetPremierOrdre();
  }
  if (!pclCible) return false;
  return pclCible->DonneFocus(nMode, ppclCible);
}

bool CChampConteneur::bDonneFocusDernier() {
  CConteneurChamps* pclParent = pclGetConteneur();
  if (!pclParent) return false;
  pclParent->DeplaceFocus(this);
  return true;
}

bool CChampConteneur::bDonneFocusPremier(int32_t) {
  CConteneurChamps* pclParent = pclGetConteneur();
  if (!pclParent) return false;
  pclParent->DeplaceFocusInverse(this, kModeAvant);
  return true;
}

// ---- The record

void CChampConteneur::SauveEnregistrement(CFluxMemoire& flux) {
  SauveDescription(flux, this);
  m_conteneur.SauveChamps(flux);
}

void CChampConteneur::ChargeEnregistrement(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  m_conteneur.ChargeChamps(flux, false);
}

// ---- The owner's answers

bool CChampConteneur::bProprietaireVisible() { return EtatAffichage().bVisible; }

bool CChampConteneur::bProprietaireActif() { return EtatAffichage().nEtat == ox::kStateActive; }

bool CChampConteneur::bProprietaireInactif() {
  const int32_t nEtat = EtatAffichage().nEtat;
  return nEtat == ox::kStateGreyed || nEtat == ox::kStateNoInputGreyed;
}

bool CChampConteneur::bProprietaireSansSaisie() {
  const int32_t nEtat = EtatAffichage().nEtat;
  return nEtat == ox::kStateNoInput || nEtat == ox::kStateNoInputGreyed;
}

void CChampConteneur::AjouteOrigineClient(POINT& point) {
  point.x += Geometrie().ptOrigineClient.x;
  point.y += Geometrie().ptOrigineClient.y;
}

void CChampConteneur::GetDecalageOrigine(POINT& point) {
  // Its position plus the offset of its client area, in its own parent's client origin.
  point = POINT{Geometrie().nX + Geometrie().ptOrigineClient.x, Geometrie().nY + Geometrie().ptOrigineClient.y};
  if (CConteneurChamps* pclParent = pclGetConteneur()) {
    POINT parent{};
    pclParent->Proprietaire().GetDecalageOrigine(parent);
    point.x += parent.x;
    point.y += parent.y;
  }
}

void CChampConteneur::PrepareAjout(CChamp& champ, uint32_t nOptions) {
  if (!(nOptions & ox::kOptionKeepWindow)) champ.SetFenetreMere(pclGetChampFenetreMere());
}
