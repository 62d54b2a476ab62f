/*
 * Lets other modules drive a container and its children through an interface object. The
 * children's table finds the control through that object and its children through the control at
 * each call, so it keeps no list of its own. It screens out null controls, strangers and positions
 * out of range before the child container sees them. The container's own operations pass through
 * the free functions of ox::container or straight to the control.
 */
#include "controls/container/container_interface.h"

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/container/container_base.h"

// ---- The children's table

CChamp& CTableConteneurChamps::Champ() const { return m_face.Champ(); }

// Precondition: the control answers a child container, since the reference is taken from its
// pointer directly.
CConteneurChamps& CTableConteneurChamps::Conteneur() const { return *Champ().pclGetConteneurEnfants(); }

CObjet& CTableConteneurChamps::ObjetTable() const { return Champ(); }

CConteneurChamps& CTableConteneurChamps::ConteneurTable() const { return Conteneur(); }

// The table is a member of the interface object, so the request goes to the whole object; the
// caller must not use the table afterwards.
void CTableConteneurChamps::Detruit() { m_face.Detruit(); }

void CTableConteneurChamps::AjouteChampSimple(CChamp* pclChamp) {
  if (pclChamp && !Conteneur().bContient(pclChamp)) Conteneur().AjouteChamp(pclChamp, 0);
}

void CTableConteneurChamps::FinChargement() {
  // The stacking table is rebuilt first, so that the end of loading runs on the new order.
  Conteneur().ReconstruitTableEmpilement();
  Conteneur().FinChargement();
}

CChamp* CTableConteneurChamps::pclGetChampNumero(int32_t nNumero) {
  // With three children, numbers 1 to 3 read the sorted indices 0 to 2, while 0 and 4 answer null.
  if (nNumero < 1 || nNumero > Conteneur().nGetNbChamps()) return nullptr;
  return Conteneur().pclGetChampTrie(nNumero - 1);
}

void CTableConteneurChamps::DeplaceChamp(CChamp* pclChamp, int32_t nIndice) {
  if (!pclChamp || !Conteneur().bContient(pclChamp)) return;
  // Unlike the number above, this position counts from 0: with three children, 0 to 2 are accepted
  // and 3 changes nothing.
  if (nIndice < 0 || nIndice >= Conteneur().nGetNbChamps()) return;
  Conteneur().DeplaceChamp(pclChamp, nIndice);
}

void CTableConteneurChamps::RetireArborescence(CChamp* pclChamp) {
  if (pclChamp && Conteneur().bContient(pclChamp)) Conteneur().RetireArborescence(pclChamp, 0);
}

// ---- The container base's own operations

namespace ox::container {

void SetTailleVirtuelle(CChampConteneurBase& conteneur, int32_t nLargeur, int32_t nHauteur) {
  // In the container base, -1 keeps the current content dimension: (-1, 800) over a content 400
  // wide sets 400 by 800 device pixels. (0, 0) also scrolls back to the origin.
  conteneur.SetTailleVirtuelle(nLargeur, nHauteur);
}

void GetTailleVirtuelle(CChampConteneurBase& conteneur, int32_t* pnLargeur, int32_t* pnHauteur) {
  // Both dimensions are read into locals because the caller may pass null for the one it doesn't
  // want. The container base gives device pixels, and the client size while both dimensions are
  // unset.
  int32_t nLargeur = 0, nHauteur = 0;
  conteneur.GetTailleVirtuelle(nLargeur, nHauteur);
  if (pnLargeur) *pnLargeur = nLargeur;
  if (pnHauteur) *pnHauteur = nHauteur;
}

int32_t nTestBarres(CChampConteneurBase& conteneur, int32_t x, int32_t y) { return conteneur.nTestBarres(POINT{x, y}); }

void* pclGetBarre(CChampConteneurBase& conteneur, bool bVerticale) {
  // A scrolling container made its bars with its window; one that has none yet makes it now, so that the caller and
  // the container share one: null only when no scroll-bar control can be made.
  CChamp* pclBarre = conteneur.pclGetBarreCompagne(bVerticale);
  // The caller gets the bar's interface object, not the control itself.
  return pclBarre ? pclBarre->pclGetInterface() : nullptr;
}

}  // namespace ox::container

CInterfaceChampConteneurBase::CInterfaceChampConteneurBase(CChampConteneurBase& conteneur)
    : CInterfaceChampAvecEnfants(conteneur) {}

CChampConteneurBase& CInterfaceChampConteneurBase::Conteneur() const {
  // The cast holds because the constructor accepts nothing but a container base.
  return static_cast<CChampConteneurBase&>(Champ());
}

void CInterfaceChampConteneurBase::SetDefilementActif(int32_t bActif) { Conteneur().SetDefilementActif(bActif != 0); }
int32_t CInterfaceChampConteneurBase::bGetDefilementActif() { return Booleen(Conteneur().bDefilementActif()); }
void CInterfaceChampConteneurBase::SetTailleVirtuelle(int32_t nLargeur, int32_t nHauteur) {
  ox::container::SetTailleVirtuelle(Conteneur(), nLargeur, nHauteur);
}
void CInterfaceChampConteneurBase::GetTailleVirtuelle(int32_t* pnLargeur, int32_t* pnHauteur) {
  ox::container::GetTailleVirtuelle(Conteneur(), pnLargeur, pnHauteur);
}
int32_t CInterfaceChampConteneurBase::nTestBarres(int32_t x, int32_t y) {
  return ox::container::nTestBarres(Conteneur(), x, y);
}
void* CInterfaceChampConteneurBase::pclGetBarreDefilementH() { return ox::container::pclGetBarre(Conteneur(), false); }
void* CInterfaceChampConteneurBase::pclGetBarreDefilementV() { return ox::container::pclGetBarre(Conteneur(), true); }
void CInterfaceChampConteneurBase::SetModeAffichage(int32_t nMode) { Conteneur().SetModeAffichage(nMode); }
int32_t CInterfaceChampConteneurBase::nGetModeAffichage() { return Conteneur().nGetModeAffichage(); }
// These six do nothing, but the class declares them through its slot list, so they need a body.
void CInterfaceChampConteneurBase::Reserve1() {}
void CInterfaceChampConteneurBase::Reserve2() {}
void CInterfaceChampConteneurBase::Reserve3() {}
void CInterfaceChampConteneurBase::Reserve4() {}
void CInterfaceChampConteneurBase::Reserve5() {}
void CInterfaceChampConteneurBase::Reserve6() {}

void CInterfaceChampConteneurBase::DetruitInterface(uint32_t nDrapeaux) {
  // Only the lowest bit asks for the object to be freed: 1, which Detruit passes, deletes it,
  // while 0 or 2 leaves it alone. Nothing may touch the object after the deletion.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
