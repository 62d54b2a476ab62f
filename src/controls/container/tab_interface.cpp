/*
 * Lets outside code work on controls with panes, and on the panes themselves, through interface
 * objects. The pane operations are free functions on CChampOngletBase, and a macro writes the
 * member functions that pass Onglet() to them, so the tab and the toolbox share one
 * implementation. Additions and single removals hold a KeepAlive across the change and ask it
 * before refreshing the control. A newly created pane is held by a local reference until its
 * interface object has been obtained for the caller. The remaining methods pass calls to the
 * control, converting OXBOOL and checking pointers or the control's kind where needed.
 */
#include "controls/container/tab_interface.h"

#include <cstring>

#include <ox220obj/byte_buffer.h>

#include "controls/base/keep_alive.h"
#include "controls/container/tab.h"
#include "controls/container/tab_base.h"
#include "controls/container/tab_pane.h"
#include "controls/container/toolbox.h"
#include "core/objects/counted_reference.h"
#include "core/streams/memory_stream.h"

// ---- The pane operations

CChampVolet* ox::tab::pclVoletLibre(CChampOngletBase& onglet, void* pInterface) {
  if (!pInterface) return nullptr;
  // The pointer comes untyped, so it must really be an IInterfaceChampTete: the static cast can't
  // check that. The dynamic cast below then turns away elements that aren't panes.
  CObjet* pclObjet = static_cast<IInterfaceChampTete*>(pInterface)->pclGetElement();
  auto* pclVolet = dynamic_cast<CChampVolet*>(pclObjet);
  // A pane that already has a tab or a container is refused, since taking it would give it two
  // owners.
  if (!pclVolet || pclVolet->pclGetOngletBase() || pclVolet->pclGetConteneur()) return nullptr;
  return onglet.bVoletDeSonGenre(*pclVolet) ? pclVolet : nullptr;
}

void* ox::tab::pclInterfaceVolet(CChampVolet* pclVolet) { return pclVolet ? pclVolet->pclGetInterface() : nullptr; }

// Creates the pane without adding it to the control here. The caller can pass the returned pointer
// to bAjouteVolet or bInsereVolet afterwards.
void* ox::tab::pclCreeVolet(CChampOngletBase& onglet) {
  CChampVolet* pclVolet = onglet.pclCreeVolet();
  if (!pclVolet) return nullptr;
  // The caller's interface object holds the pane from now on.
  const ox::Reference<CChamp> creation = ox::Reference<CChamp>::Adopt(pclVolet);
  // The return value is computed before the local reference is released. The caller's reference
  // therefore exists by then, and the pane doesn't lose its last holder in between.
  return pclInterfaceVolet(pclVolet);
}

namespace {

// The end of an addition from outside: a toolbox counts its shown panes again, and the control lays out.
void RafraichitApresAjout(CChampOngletBase& onglet) {
  // Also used after removals and swaps. Without a window the refresh is skipped, and just the list
  // of panes has changed.
  if (onglet.hGetHwnd()) onglet.RafraichitVolets();
}

// The attachment of a pane inserted from outside while the window shows its design.
uint32_t nDrapeauxInsertion(CChampOngletBase& onglet) { return onglet.bEtatFenetre() ? ox::kPaneAttachEditState : 0; }

// A null caption becomes an empty one. The pane returned still carries its creation reference,
// which the caller must adopt; null means that the control made none.
CChampVolet* pclNouveauVolet(CChampOngletBase& onglet, const wchar_t* pszLibelle) {
  CChampVolet* pclVolet = onglet.pclCreeVolet();
  if (pclVolet) pclVolet->SetLibelle(pszLibelle ? pszLibelle : L"");
  return pclVolet;
}

}  // namespace

// A refused pane gives OXFALSE before anything changes. OXTRUE says that the pane was handed to
// the control, whether or not the refresh followed.
OXBOOL ox::tab::bAjouteVolet(CChampOngletBase& onglet, void* pVolet) {
  CChampVolet* pclVolet = pclVoletLibre(onglet, pVolet);
  if (!pclVolet) return OXFALSE;
  const ox::KeepAlive alive(onglet);
  onglet.AjouteVolet(pclVolet, 0);
  // Adding a pane can run code that ends the control, so the control is touched again only if
  // Continue agrees.
  if (alive.Continue()) RafraichitApresAjout(onglet);
  return OXTRUE;
}

void* ox::tab::pclAjouteNouveauVolet(CChampOngletBase& onglet, const wchar_t* pszLibelle) {
  CChampVolet* pclVolet = pclNouveauVolet(onglet, pszLibelle);
  if (!pclVolet) return nullptr;
  // Declared before the KeepAlive and so released after it, as locals are destroyed in reverse
  // order. The pane stays valid for the return value even if the control lets go of it during the
  // addition.
  const ox::Reference<CChamp> creation = ox::Reference<CChamp>::Adopt(pclVolet);
  const ox::KeepAlive alive(onglet);
  onglet.AjouteVolet(pclVolet, 0);
  if (alive.Continue()) RafraichitApresAjout(onglet);
  return pclInterfaceVolet(pclVolet);
}

// The index isn't checked here: InsereVolet receives it as given. The pane goes through the same
// test as in bAjouteVolet.
OXBOOL ox::tab::bInsereVolet(CChampOngletBase& onglet, int32_t nIndice, void* pVolet) {
  CChampVolet* pclVolet = pclVoletLibre(onglet, pVolet);
  if (!pclVolet) return OXFALSE;
  const ox::KeepAlive alive(onglet);
  onglet.InsereVolet(pclVolet, nIndice, nDrapeauxInsertion(onglet));
  if (alive.Continue()) RafraichitApresAjout(onglet);
  return OXTRUE;
}

void* ox::tab::pclInsereNouveauVolet(CChampOngletBase& onglet, int32_t nIndice, const wchar_t* pszLibelle) {
  CChampVolet* pclVolet = pclNouveauVolet(onglet, pszLibelle);
  if (!pclVolet) return nullptr;
  const ox::Reference<CChamp> creation = ox::Reference<CChamp>::Adopt(pclVolet);
  const ox::KeepAlive alive(onglet);
  // Insertion passes the flag for the design state when the window shows it, whereas the functions
  // that append pass 0.
  onglet.InsereVolet(pclVolet, nIndice, nDrapeauxInsertion(onglet));
  if (alive.Continue()) RafraichitApresAjout(onglet);
  return pclInterfaceVolet(pclVolet);
}

OXBOOL ox::tab::bSupprimeVolet(CChampOngletBase& onglet, int32_t nIndice, uint32_t nDrapeaux) {
  const ox::KeepAlive alive(onglet);
  // The result is kept in a local, so it can still be returned when the control doesn't survive
  // the removal. A removal that fails causes no refresh.
  const bool bSupprime = onglet.bSupprimeVolet(nIndice, nDrapeaux);
  if (bSupprime && alive.Continue()) RafraichitApresAjout(onglet);
  return Booleen(bSupprime);
}

void ox::tab::SupprimeTousVolets(CChampOngletBase& onglet) {
  onglet.SupprimeTousVolets();
  RafraichitApresAjout(onglet);
}

// Each successful call gives the caller a reference of its own to release. A null pane from the
// list comes back as null.
void* ox::tab::pclGetInterfaceVolet(CChampOngletBase& onglet, int32_t nIndice) {
  return pclInterfaceVolet(onglet.pclGetVoletListe(nIndice));
}

OXBOOL ox::tab::bEchangeVolets(CChampOngletBase& onglet, int32_t a, int32_t b) {
  const bool bEchange = onglet.bEchangeVolets(a, b);
  // A refused swap leaves the order as it was, so there is nothing to lay out again.
  if (bEchange) RafraichitApresAjout(onglet);
  return Booleen(bEchange);
}

void ox::tab::SauveDescription(CChampOngletBase& onglet, ITampon* pTampon) {
  if (!pTampon) return;
  // The description is written to memory first because Alloue needs its full size. The copy is
  // skipped when the stream is empty or when pDonnees is null after the allocation.
  CFluxMemoire flux;
  onglet.SauveDescriptionType(flux);
  pTampon->Alloue(flux.nTaille());
  if (flux.nTaille() && pTampon->pDonnees) memcpy(pTampon->pDonnees, flux.pDonnees(), flux.nTaille());
}

// The ten forwarders of a class whose `Onglet()` answers the control.
#define OX_TAB_PANE_DEFINITIONS_(Classe)                                                                           \
  void* Classe::pclCreeVolet() { return ox::tab::pclCreeVolet(Onglet()); }                                         \
  OXBOOL Classe::bAjouteVolet(void* pVolet) { return ox::tab::bAjouteVolet(Onglet(), pVolet); }                    \
  void* Classe::pclAjouteNouveauVolet(const wchar_t* pszLibelle) {                                                 \
    return ox::tab::pclAjouteNouveauVolet(Onglet(), pszLibelle);                                                   \
  }                                                                                                                \
  OXBOOL Classe::bInsereVolet(int32_t nIndice, void* pVolet) {                                                     \
    return ox::tab::bInsereVolet(Onglet(), nIndice, pVolet);                                                       \
  }                                                                                                                \
  void* Classe::pclInsereNouveauVolet(int32_t nIndice, const wchar_t* pszLibelle) {                                \
    return ox::tab::pclInsereNouveauVolet(Onglet(), nIndice, pszLibelle);                                          \
  }                                                                                                                \
  OXBOOL Classe::bSupprimeVolet(int32_t nIndice, uint32_t nDrapeaux) {                                             \
    return ox::tab::bSupprimeVolet(Onglet(), nIndice, nDrapeaux);                                                  \
  }                                                                                                                \
  void Classe::SupprimeTousVolets() { ox::tab::SupprimeTousVolets(Onglet()); }                                     \
  void* Classe::pclGetInterfaceVolet(int32_t nIndice) { return ox::tab::pclGetInterfaceVolet(Onglet(), nIndice); } \
  OXBOOL Classe::bEchangeVolets(int32_t nIndiceA, int32_t nIndiceB) {                                              \
    return ox::tab::bEchangeVolets(Onglet(), nIndiceA, nIndiceB);                                                  \
  }                                                                                                                \
  void Classe::SauveDescription(ITampon* pTampon) { ox::tab::SauveDescription(Onglet(), pTampon); }

// ---- The tab

CInterfaceChampOnglet::CInterfaceChampOnglet(CChampOngletBase& onglet) : CInterfaceChamp(onglet) {}

// The cast holds because the constructor takes nothing but a CChampOngletBase.
CChampOngletBase& CInterfaceChampOnglet::Onglet() const { return static_cast<CChampOngletBase&>(Champ()); }

// The forwarders need just Onglet(). A new shared pane operation has to be added to the macro to
// reach both the tab and the toolbox.
OX_TAB_PANE_DEFINITIONS_(CInterfaceChampOnglet)

// The strip belongs to the tab control; the other controls with panes place theirs otherwise.
CChampOnglet* CInterfaceChampOnglet::pclBandeau() const { return dynamic_cast<CChampOnglet*>(&Onglet()); }

// On a control without a strip, the setters below do nothing and the numeric getters answer 0,
// which a caller can't tell from a real 0.
void CInterfaceChampOnglet::SetOrientation(int32_t nOrientation, OXBOOL bTournePolices) {
  if (CChampOnglet* pclOnglet = pclBandeau()) pclOnglet->ChangeOrientation(nOrientation, bTournePolices != OXFALSE);
}
void CInterfaceChampOnglet::SetHauteurOnglet(int32_t nHauteur96) {
  if (CChampOnglet* pclOnglet = pclBandeau()) pclOnglet->SetHauteurOnglet96(nHauteur96);
}
int32_t CInterfaceChampOnglet::nGetHauteurOnglet() {
  CChampOnglet* pclOnglet = pclBandeau();
  return pclOnglet ? pclOnglet->nGetHauteurOnglet96() : 0;
}
void CInterfaceChampOnglet::SetModeBandeau(int32_t nMode) {
  if (CChampOnglet* pclOnglet = pclBandeau()) pclOnglet->SetModeBandeau(nMode);
}
int32_t CInterfaceChampOnglet::nGetModeBandeau() {
  CChampOnglet* pclOnglet = pclBandeau();
  return pclOnglet ? pclOnglet->nGetModeBandeau() : 0;
}
OXBOOL CInterfaceChampOnglet::bGetRectFleche(int32_t nFleche, RECT* prc) {
  CChampOnglet* pclOnglet = pclBandeau();
  // A local rectangle receives the result, so the caller's is written only on success. Values
  // other than the two arrows are refused before the control is asked.
  RECT rect{};
  if (!prc || !pclOnglet || (nFleche != ox::kArrowNext && nFleche != ox::kArrowPrevious) ||
      !pclOnglet->bGetRectFleche(nFleche, rect))
    return OXFALSE;
  *prc = rect;
  return OXTRUE;
}
// As for the arrows, OXFALSE leaves the caller's rectangle untouched.
OXBOOL CInterfaceChampOnglet::bGetRectOnglet(int32_t nIndice, RECT* prc) {
  CChampOnglet* pclOnglet = pclBandeau();
  RECT rect{};
  if (!prc || !pclOnglet || !pclOnglet->bGetRectOnglet(nIndice, rect)) return OXFALSE;
  *prc = rect;
  return OXTRUE;
}
void CInterfaceChampOnglet::SetOngletsParRangee(int32_t nNombre) {
  if (CChampOnglet* pclOnglet = pclBandeau()) pclOnglet->SetOngletsParRangee(nNombre);
}
int32_t CInterfaceChampOnglet::nGetOngletsParRangee() {
  CChampOnglet* pclOnglet = pclBandeau();
  return pclOnglet ? pclOnglet->nGetOngletsParRangee() : 0;
}
int32_t CInterfaceChampOnglet::nGetNombreRangees() {
  CChampOnglet* pclOnglet = pclBandeau();
  return pclOnglet ? pclOnglet->nGetNombreRangees() : 0;
}

void CInterfaceChampOnglet::DetruitInterface(uint32_t nDrapeaux) {
  // Bit 0 asks for the deletion, and Detruit passes 1 to set it. The object is gone after this
  // call, so nothing may use a member past it.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}

// ---- The toolbox

CInterfaceChampBoiteAOutils::CInterfaceChampBoiteAOutils(CChampBoiteAOutils& boite) : CInterfaceChamp(boite) {}

CChampBoiteAOutils& CInterfaceChampBoiteAOutils::Boite() const { return static_cast<CChampBoiteAOutils&>(Champ()); }
// The conversion to the base class needs the full toolbox class, which the header merely declares;
// that's why the body is here.
CChampOngletBase& CInterfaceChampBoiteAOutils::Onglet() const { return Boite(); }

OX_TAB_PANE_DEFINITIONS_(CInterfaceChampBoiteAOutils)

void CInterfaceChampBoiteAOutils::SetHauteurEntete(int32_t nHauteur96) { Boite().SetHauteurEntete96(nHauteur96); }
void CInterfaceChampBoiteAOutils::PlaceVolets() { Boite().PlaceTousVolets(true); }
void CInterfaceChampBoiteAOutils::SetNombreEtats(int32_t nEtats) { Boite().SetNombreEtats(nEtats); }
OXBOOL CInterfaceChampBoiteAOutils::bGetAnimation() { return Booleen(Boite().bAnimation()); }
void CInterfaceChampBoiteAOutils::SetAnimation(OXBOOL bAnimation) { Boite().SetAnimation(bAnimation != OXFALSE); }

void CInterfaceChampBoiteAOutils::GetRectVolet(int32_t nIndice, RECT* prc) {
  if (!prc) return;
  // When there is no such pane the rectangle keeps its former content, and no result reports it. A
  // caller that must notice this has to fill the rectangle beforehand.
  if (CChampVoletBoiteAOutils* pclVolet = Boite().pclGetVoletBoite(nIndice)) *prc = pclVolet->rectCorpsInterieur;
}

void CInterfaceChampBoiteAOutils::GetRectLibelle(int32_t nIndice, RECT* prc) {
  // The null test comes first because the toolbox takes the rectangle by reference.
  if (prc) Boite().GetRectLibelle(nIndice, *prc);
}

void CInterfaceChampBoiteAOutils::DetruitInterface(uint32_t nDrapeaux) {
  // Same rule as for the tab: without bit 0 the object stays allocated.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}

// ---- A pane

CInterfaceChampVolet::CInterfaceChampVolet(CChampVoletBase& volet) : CInterfaceChamp(volet) {}

// Gives the base class of panes, which is all that the constructor guarantees. Methods that need a
// CChampVolet must test for it.
CChampVoletBase& CInterfaceChampVolet::Volet() const { return static_cast<CChampVoletBase&>(Champ()); }

HWND CInterfaceChampVolet::hGetHwndVolet() { return Volet().hGetHwnd(); }
OXBOOL CInterfaceChampVolet::bAccueilleChamp(CChamp* pclChamp) {
  // A pane that isn't a CChampVolet can't take a control this way: the cast gives null and the
  // answer is OXFALSE, without looking at pclChamp.
  auto* pclVolet = dynamic_cast<CChampVolet*>(&Volet());
  return Booleen(pclVolet && pclVolet->bAccueilleChamp(pclChamp));
}
OXBOOL CInterfaceChampVolet::bEstVoletOnglet() { return Booleen(Volet().bEstVoletOnglet()); }

void CInterfaceChampVolet::DetruitInterface(uint32_t nDrapeaux) {
  // Deletion ends the method here too, since the object no longer exists afterwards.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
