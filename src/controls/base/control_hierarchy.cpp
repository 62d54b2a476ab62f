// Where a control belongs: its parent window and the control that holds it.
#include "controls/base/control_hierarchy.h"

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/window_display_services.h"
#include "core/objects/reference_snapshot.h"

void CChamp::SetFenetreMere(CChamp* pclFenetre) { m_hierarchie.pclFenetreMere = pclFenetre; }

CChamp* CChamp::pclGetChampFenetreMere() const { return m_hierarchie.pclFenetreMere; }

void ox::ForgetWindowLeftByHost(CChamp& champ, const CChamp& hote) {
  // Links only: what they named may be gone, so no call reaches it.
  ox::ControlHierarchy& hierarchie = champ.Hierarchie();
  CChamp* pclFenetre = hote.pclGetChampFenetreMere();
  if (hierarchie.pclFenetreMere == pclFenetre) return;
  hierarchie.pclFenetreMere = pclFenetre;
  hierarchie.pclConteneur = hote.Hierarchie().pclConteneur;
  CConteneurChamps* pclEnfants = champ.pclGetConteneurEnfants();
  if (!pclEnfants) return;
  ox::ReferenceSnapshot<CChamp> descendants;
  pclEnfants->CopieDescendants(descendants);
  for (CChamp* pclDescendant : descendants) pclDescendant->Hierarchie().pclFenetreMere = pclFenetre;
}

void ox::SuitFenetreHote(CChamp& champ, CChamp* pclFenetre, CConteneurChamps* pclConteneur) {
  ox::ControlHierarchy& hierarchie = champ.Hierarchie();
  if (hierarchie.pclFenetreMere != pclFenetre) {
    if (CChamp* pclAncienne = hierarchie.pclFenetreMere)
      if (ox::WindowDisplayServices* pclServices = pclAncienne->pclGetServicesAffichage())
        pclServices->OublieChamp(&champ);
    // A container control moves its children from the old window's list to the new one's.
    champ.SetFenetreMere(pclFenetre);
  }
  hierarchie.pclConteneur = pclConteneur;
}

void CChamp::SetModifie(bool bModifie) {
  m_etat.bModifie = bModifie;
  // A window already marked keeps its title as it is: typing does not set it again at every key.
  CChamp* pclFenetre = m_hierarchie.pclFenetreMere;
  if (bModifie && pclFenetre && pclFenetre != this && !pclFenetre->bEstModifie()) pclFenetre->SetModifie(true);
}

bool CChamp::bEstModifie() const { return m_etat.bModifie; }

void CChamp::EffaceModification() { SetModifie(false); }

CConteneurChamps* CChamp::pclGetConteneur() const { return m_hierarchie.pclConteneur; }

const wchar_t* CChamp::pszGetNomModele() const { return m_hierarchie.sNomModele.pszOuVide(); }

ox::WindowDisplayServices* CChamp::pclGetServicesAffichageMere() {
  return m_hierarchie.pclFenetreMere ? m_hierarchie.pclFenetreMere->pclGetServicesAffichage() : nullptr;
}

void CChamp::DecaleContenu(int32_t /*nMode*/, int32_t nDecalage) {
  if (CConteneurChamps* pclEnfants = pclGetConteneurEnfants()) pclEnfants->DecaleChamps(nDecalage);
}

CChamp* CChamp::pclGetChampParent() {
  // A host container would answer first with a parent of its own; no host container gives one, and the hosting
  // element's control is not taken as the parent (the reading owner walks this chain, so it would loop through the
  // host).
  if (m_hierarchie.pclConteneur) return m_hierarchie.pclConteneur->pclGetChampProprietaire();
  return m_hierarchie.pclFenetreMere;
}

int32_t CChamp::nGetProprieteHote() {
  CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur;
  CChamp* pclHote = pclConteneur ? pclConteneur->Proprietaire().pclGetChampConteneur() : nullptr;
  return pclHote && pclHote != this ? pclHote->nGetProprieteHote() : 0;
}

bool CChamp::bEstDescendant(CChamp* pclObjet) {
  if (!pclObjet) return false;
  ox::ReferenceSnapshot<CChamp> descendants;
  CollecteDescendants(descendants);
  return std::find(descendants.begin(), descendants.end(), pclObjet) != descendants.end();
}
