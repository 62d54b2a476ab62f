/*
 * Builds a container control whose one flag picks its type number and turns its own painting on or
 * off. Two registrations share one creator, and one of them sets the flag on the new object.
 * Initialisation walks the descendants first and raises the group's own event last, checking after
 * foreign code has run that the group still exists. The description travels through a memory
 * stream to and from a caller's buffer, and the interface object forwards its calls to the group.
 */
#include "controls/container/group.h"

#include <string.h>

#include <unordered_set>

#include <ox220obj/byte_buffer.h>

#include "controls/base/control_container.h"
#include "controls/base/control_factory.h"
#include "controls/base/keep_alive.h"
#include "controls/base/object_creator.h"
#include "controls/container/internal_window.h"
#include "core/objects/reference_snapshot.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {

// A new group starts with its flag at 0, which is type 43, so only type 42 needs the adjusting
// function.
const ox::FactoryRegistration gEnregistrement42(ox::kTransparentGroupType, &CChampType42::hrCree,
                                                &CChampType42::AjusteType42);
const ox::FactoryRegistration gEnregistrement43(ox::kGroupType, &CChampType42::hrCree);

}  // namespace

HRESULT CChampType42::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampType42>(ppObjet, &CChampType42::hrInitialise);
}

void CChampType42::AjusteType42(CObjet& objet) {
  if (auto* pclGroupe = dynamic_cast<CChampType42*>(&objet)) pclGroupe->SetTransparent(1);
}

// The face is cast to CInterfaceChamp before it becomes a void pointer, since a void pointer must
// be cast back to the very type it came from.
void* CChampType42::pclCreeInterface() {
  auto* pclFace = new CInterfaceChampType42(*this);
  SetTableConteneur(pclFace->pclGetTableConteneur());
  return static_cast<CInterfaceChamp*>(pclFace);
}

bool CChampType42::bFondTransparent() { return bTransparent() || CChampConteneurBase::bFondTransparent(); }

// When transparent, answers false without asking the base, so nothing is painted.
bool CChampType42::bPeintCouleurFond(CContexteDessin& contexte, const RECT& rect) {
  return !bTransparent() && CChampConteneurBase::bPeintCouleurFond(contexte, rect);
}

void CChampType42::PeintCadre(CContexteDessin& contexte) {
  if (!bTransparent()) CChampConteneurBase::PeintCadre(contexte);
}

void CChampType42::PeintCadreEtTexte(CContexteDessin& contexte) {
  if (!bTransparent()) CChampConteneurBase::PeintCadreEtTexte(contexte);
}

void CChampType42::AjusteRectCadre(RECT& rc) {
  if (!bTransparent()) CChampConteneurBase::AjusteRectCadre(rc);
}

// True means that the walk reached its end. A second call walks the descendants again; only the
// group's own event is guarded against repetition.
bool CChampType42::bInitialise() {
  const ox::KeepAlive alive(*this);
  // Every descendant whose nearest group is this one, in the window's order (a tab's panes' controls after the
  // tab); a group among them brings its own.
  ox::ReferenceSnapshot<CChamp> enfants;
  Conteneur().CopieDescendants(enfants);
  // An internal window among them initialises the controls of the window it shows before itself.
  std::unordered_set<CChamp*> inities;
  // Say this group holds a button and a group G, and G holds a list. The snapshot has all three:
  // the button runs here, G runs its list through its own call, and the list is then skipped
  // because its nearest group is G.
  for (CChamp* pclEnfant : enfants) {
    if (!alive.HasNativeWindow()) return false;
    // One that an earlier one's code took away is not asked.
    if (pclEnfant->pclGetParentType42(true, nullptr) != this || inities.count(pclEnfant)) continue;
    if (auto* pclGroupe = dynamic_cast<CChampType42*>(pclEnfant)) {
      if (!pclGroupe->bInitialise()) return false;
    } else if (auto* pclFenetre = dynamic_cast<CChampFenInterne*>(pclEnfant)) {
      if (!pclFenetre->bInitialiseAvecEnfants(inities)) return false;
    } else {
      pclEnfant->ExecuteInitialisation();
    }
  }
  // The check in the loop comes before each child, so this one covers what the last child's code
  // did.
  if (!alive.HasNativeWindow()) return false;
  if (!m_bInitialisationNotifiee) {
    nEnvoieNotification(ox::kEventInitialise);
    // The event's code may destroy the group, so the member below is written only once the object
    // is known to remain.
    if (alive.ObjectGone()) return false;
    m_bInitialisationNotifiee = true;
  }
  return true;
}

void CChampType42::SauveCommeConteneur(ITampon& tampon) {
  CFluxMemoire flux;
  // While this is set, nGetTypeSauvegarde answers the plain container's type. It must be cleared
  // even when saving throws, or later ordinary saves would carry that type too.
  m_bSauveCommeConteneur = true;
  try {
    SauveDescriptionType(flux);
  } catch (...) {
    m_bSauveCommeConteneur = false;
    throw;
  }
  m_bSauveCommeConteneur = false;
  tampon.Alloue(flux.nTaille());
  if (flux.nTaille() && tampon.pDonnees) memcpy(tampon.pDonnees, flux.pDonnees(), flux.nTaille());
}

void CChampType42::ChargeCommeConteneur(const ITampon& tampon) {
  CFluxMemoire flux;
  if (tampon.nTaille && tampon.pDonnees) flux.Ecrit(tampon.pDonnees, tampon.nTaille);
  flux.Positionne(0, ox::kSeekFromStart);
  // The type word of the common part: whoever makes a control reads it first.
  ox::nLitMot(flux);
  ChargeDescriptionType(flux);
}

// ---- The interface object

CInterfaceChampType42::CInterfaceChampType42(CChampType42& groupe) : CInterfaceChampAvecEnfants(groupe) {}

// The cast holds because the constructor accepts nothing but a CChampType42.
CChampType42& CInterfaceChampType42::Groupe() const { return static_cast<CChampType42&>(Champ()); }

void CInterfaceChampType42::SetDefilementActif(int32_t bActif) { Groupe().SetDefilementActif(bActif != 0); }
int32_t CInterfaceChampType42::bGetDefilementActif() { return Booleen(Groupe().bDefilementActif()); }
void CInterfaceChampType42::SetTailleVirtuelle(int32_t nLargeur, int32_t nHauteur) {
  ox::container::SetTailleVirtuelle(Groupe(), nLargeur, nHauteur);
}
void CInterfaceChampType42::GetTailleVirtuelle(int32_t* pnLargeur, int32_t* pnHauteur) {
  ox::container::GetTailleVirtuelle(Groupe(), pnLargeur, pnHauteur);
}
int32_t CInterfaceChampType42::nTestBarres(int32_t x, int32_t y) { return ox::container::nTestBarres(Groupe(), x, y); }
void* CInterfaceChampType42::pclGetBarreDefilementH() { return ox::container::pclGetBarre(Groupe(), false); }
void* CInterfaceChampType42::pclGetBarreDefilementV() { return ox::container::pclGetBarre(Groupe(), true); }
void CInterfaceChampType42::SetModeAffichage(int32_t nMode) { Groupe().SetModeAffichage(nMode); }
int32_t CInterfaceChampType42::nGetModeAffichage() { return Groupe().nGetModeAffichage(); }
void CInterfaceChampType42::Reserve1() {}
void CInterfaceChampType42::Reserve2() {}
void CInterfaceChampType42::Reserve3() {}
void CInterfaceChampType42::Reserve4() {}
void CInterfaceChampType42::Reserve5() {}
void CInterfaceChampType42::Reserve6() {}
void CInterfaceChampType42::SetTransparent(int32_t bTransparent) { Groupe().SetTransparent(bTransparent); }
// Gives back the number as it was set: after 5 it answers 5, not 1.
int32_t CInterfaceChampType42::bGetTransparent() { return Groupe().nGetTransparent(); }

void CInterfaceChampType42::ChargeDescription(ITampon* pTampon) {
  if (pTampon) Groupe().ChargeCommeConteneur(*pTampon);
}

void CInterfaceChampType42::SauveDescription(ITampon* pTampon) {
  if (pTampon) Groupe().SauveCommeConteneur(*pTampon);
}

int32_t CInterfaceChampType42::nGetModeEnfants() { return Groupe().nGetModeEnfants(); }
void CInterfaceChampType42::SetModeEnfants(int32_t nMode) { Groupe().SetModeEnfants(nMode); }

// Only the lowest bit counts: 1 or 3 deletes the object, 2 leaves it alone.
void CInterfaceChampType42::DetruitInterface(uint32_t nDrapeaux) {
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
