/*
 * Makes a windowed control act for the children in its container as well as for itself. An
 * operation typically does the control's own part through CChampWin32 and then hands the request
 * to the children by virtual calls, so that a nested container repeats it one level down. Where
 * the code here walks children or descendants itself, it walks a snapshot, because those calls may
 * change the live list. The owner's answers at the end go the other way: the container asks this
 * control for its state, its client origin and the way on into the parent container.
 */
#include "controls/base/container_control.h"

#include <algorithm>
#include <vector>

#include "controls/base/container_child_fields.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/controller.h"
#include "controls/base/keep_alive.h"
#include "controls/base/name_index.h"
#include "controls/base/window_display_services.h"
#include "core/objects/reference_snapshot.h"
#include "core/streams/memory_stream.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/highlight/occurrence_list.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"

namespace {

// The focus mode of a Tab press, in which Shift+Tab enters a container backwards.
constexpr int32_t kModeTabulation = 1;
constexpr int32_t kModeAvant = 1;
// Invalidation flag of a descendant reached through its container.
constexpr uint32_t kInvalidationEnfant = 2;
// Types whose non-client parts are refreshed after their descendant invalidation: the table and the combo box.
constexpr int32_t kTypeTable = ox::nIdType(ox::ControlType::Table);
constexpr int32_t kTypeCombo = ox::nIdType(ox::ControlType::ComboBox);
// The owner lookup that stops at the holder itself (`CChamp::pclGetProprietaireLecture`).
constexpr int32_t kModeSansObjet = 1;

}  // namespace

// ---- Names

CObjet* ox::pclChercheChezProprietaire(CChamp& proprietaire, CConteneurChamps& conteneur, const wchar_t* pszNom,
                                       int32_t nMode) {
  switch (nMode) {
    // Outward, the owner's own name is not compared here and the container is asked in exact mode.
    case ox::kFindOutward:
      return conteneur.pclChercheObjet(pszNom, ox::kFindExact);
    case ox::kFindChildren:
    case ox::kFindIndexOnly:
      return conteneur.pclChercheObjet(pszNom, nMode);
    default:
      // A null or empty name cannot designate the owner, even one whose own name is empty.
      if (pszNom && pszNom[0] && ox::bNomsEgaux(proprietaire.pszGetNom(), pszNom)) return &proprietaire;
      return conteneur.pclChercheObjet(pszNom, nMode);
  }
}

CObjet* CChampConteneur::pclChercheObjet(const wchar_t* pszNom, int32_t nMode) {
  if (CObjet* pclTrouve = ox::pclChercheChezProprietaire(*this, m_conteneur, pszNom, nMode)) return pclTrouve;
  // Only the outward mode goes on beyond this control; in the others a failed search in the
  // container is final.
  return nMode == ox::kFindOutward ? CChampWin32::pclChercheObjet(pszNom, ox::kFindOutward) : nullptr;
}

// The index filled is that of the container passed in, not this control's own.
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
    // A child whose name carries an index may be listed under two names, so both entries are taken
    // out.
    if (pclEnfant->bNomAvecIndice()) conteneur.DesindexeNom(pclEnfant, pclEnfant->pszGetNom());
  }
}

// ---- Hierarchy

void CChampConteneur::SetFenetreMere(CChamp* pclFenetre) {
  // The window held so far is read before the base call at the end replaces it. On a first
  // attachment there is none and the new window stands in; with both null the children are still
  // told, but no registry is touched.
  CChamp* pclAncienne = pclGetChampFenetreMere();
  if (!pclAncienne) pclAncienne = pclFenetre;
  ox::ReferenceSnapshot<CChamp> enfants;
  m_conteneur.CopieListeChamps(enfants);
  for (CChamp* pclEnfant : enfants) {
    pclEnfant->SetFenetreMere(pclFenetre);
    if (!pclAncienne) continue;
    // A null window means detaching: the child is forgotten by the services of the window it had.
    // Otherwise it is registered with those of the new window. Either window may have no such
    // services.
    if (!pclFenetre) {
      if (ox::WindowDisplayServices* pclServices = pclAncienne->pclGetServicesAffichage())
        pclServices->OublieChamp(pclEnfant);
    } else if (ox::WindowDisplayServices* pclServices = pclFenetre->pclGetServicesAffichage()) {
      pclServices->EnregistreChamp(pclEnfant);
    }
  }
  // Comes last, since pclGetChampFenetreMere above must still answer with the former window.
  CChampWin32::SetFenetreMere(pclFenetre);
}

void CChampConteneur::VideEnfants() {
  ox::ReferenceSnapshot<CChamp> enfants;
  m_conteneur.CopieListeChamps(enfants);
  for (CChamp* pclEnfant : enfants) {
    // Works from the bottom up: the grandchildren have left the child before the child leaves this
    // container.
    pclEnfant->VideEnfants();
    m_conteneur.RetireChamp(pclEnfant, 0);
  }
}

int32_t CChampConteneur::nRechercheTexte(RequeteRecherche& requete) {
  // The control's own text is searched in every case, and the matches add up: 2 of its own and 3
  // in the children give 5.
  const int32_t nPropre = CChampWin32::nRechercheTexte(requete);
  // A container that the search passes over passes over its children too.
  if ((requete.nOptions & ox::kSearchNotChildren) || !bCouvertParRecherche()) return nPropre;
  return nPropre + m_conteneur.nRechercheTexteEnfants(requete);
}

void CChampConteneur::OublieChevauchementsEnfants() {
  ox::ReferenceSnapshot<CChamp> enfants;
  m_conteneur.CopieListeChamps(enfants);
  for (CChamp* pclEnfant : enfants) {
    pclEnfant->OublieChevauchements();
    pclEnfant->VideListesChevauchement();
  }
}

void CChampConteneur::VideListesChevauchement() {
  // The controls that overlap the container also hold its children: those entries go first.
  std::vector<ox::Reference<CChamp>> voisins(Peinture().tabDessus.begin(), Peinture().tabDessus.end());
  voisins.insert(voisins.end(), Peinture().tabDessous.begin(), Peinture().tabDessous.end());
  ox::ReferenceSnapshot<CChamp> enfants;
  m_conteneur.CopieListeChamps(enfants);
  for (const ox::Reference<CChamp>& voisin : voisins) {
    if (!voisin) continue;
    for (CChamp* pclEnfant : enfants) {
      // A child may stand in either of the neighbour's two lists, above or below, so it is taken
      // out of both.
      voisin->RetireChevauchement(pclEnfant, true);
      voisin->RetireChevauchement(pclEnfant, false);
    }
  }
  // The base part comes last, because the neighbours were read from the lists that it clears.
  CChampWin32::VideListesChevauchement();
}

bool CChampConteneur::bAppliqueValeurInitiale(uint32_t nDrapeaux) {
  const bool bPropre = CChampWin32::bAppliqueValeurInitiale(nDrapeaux);
  // The answer speaks for the control's own value only; what the children report is not gathered.
  if (nDrapeaux & ox::kInitialValueOwnOnly) return bPropre;
  ox::ReferenceSnapshot<CChamp> enfants;
  m_conteneur.CopieListeChamps(enfants);
  // A child without the ordinary layer has no initial value to apply and is skipped.
  for (CChamp* pclEnfant : enfants)
    if (CChampStandard* pclStandard = pclEnfant->pclGetSupport()) pclStandard->bAppliqueValeurInitiale(nDrapeaux);
  return bPropre;
}

// ---- State and layers

void CChampConteneur::SetEtat(int32_t nEtat) {
  // Changing the state may lead to this control being given up. The guard lets bAbandonne still be
  // asked afterwards, and the children are left alone when it says so.
  const ox::KeepAlive alive(*this);
  CChampWin32::SetEtat(nEtat);
  if (bAbandonne()) return;
  ox::ReferenceSnapshot<CChamp> descendants;
  m_conteneur.CopieDescendants(descendants);
  for (CChamp* pclDescendant : descendants) pclDescendant->AppliqueStyleFenetre();
  // Without a window of its own the control has nothing to repaint; the styles above are applied
  // all the same.
  if (!bAFenetreSysteme()) return;
  ox::ReferenceSnapshot<CChamp> enfants;
  m_conteneur.CopieListeChamps(enfants);
  // The direct children are enough here, as a child that is itself a container invalidates its
  // descendants in its own Invalide.
  for (CChamp* pclEnfant : enfants) pclEnfant->Invalide(nullptr, 0);
}

void CChampConteneur::SetReferenceTaille(int32_t nLargeur, int32_t nHauteur, uint32_t nOptions) {
  CChampWin32::SetReferenceTaille(nLargeur, nHauteur, nOptions);
  if (!(nOptions & ox::kReferenceChildrenToo)) return;
  ox::ReferenceSnapshot<CChamp> enfants;
  m_conteneur.CopieListeChamps(enfants);
  // Each child takes its own current size as its reference, not the size given to this control.
  // The options go along unchanged, so that nested containers carry on downwards.
  for (CChamp* pclEnfant : enfants)
    pclEnfant->SetReferenceTaille(pclEnfant->Geometrie().nLargeur, pclEnfant->Geometrie().nHauteur, nOptions);
}

void CChampConteneur::ChangeCouche(int32_t nAncienne, int32_t nNouvelle, HDWP* phDiffere, uint32_t nDrapeaux) {
  const ox::KeepAlive alive(*this);
  ox::ReferenceSnapshot<CChamp> descendants;
  m_conteneur.CopieDescendants(descendants);
  // The styles are taken again even when the test below ends the call.
  for (CChamp* pclDescendant : descendants) pclDescendant->AppliqueStyleFenetre();
  if (!bHorsCoucheCourante()) return;
  CChampWin32::ChangeCouche(nAncienne, nNouvelle, phDiffere, nDrapeaux);
  CChamp* pclFenetreInterne = nullptr;
  const int32_t nType = nGetTypeChamp();
  // The children follow only if the owner lookup finds something or the control is of one of these
  // three types; any other control stops after its own change.
  if (!pclGetProprietaireLecture(kModeSansObjet, pclFenetreInterne) &&
      nType != static_cast<int32_t>(ox::ControlType::ContainerBase) &&
      nType != static_cast<int32_t>(ox::ControlType::Type42Flagged) &&
      nType != static_cast<int32_t>(ox::ControlType::Type43))
    return;
  // The window's own plane change reaches the children that it lists itself, by their effective visibility: they
  // are shown or hidden once, there.
  CFenetre* pclFenetre = (nDrapeaux & ox::kLayerOfTheWindow) ? pclGetFenetreMere() : nullptr;
  ox::ReferenceSnapshot<CChamp> enfants;
  m_conteneur.CopieListeChamps(enfants);
  // The children's windows have this control's window as their parent, not the caller's: Windows wants one parent
  // per deferred batch, so they move in a batch of their own, and show or hide together as it ends. A caller that
  // moves each window at once has them moved at once too.
  HDWP hLot = phDiffere ? BeginDeferWindowPos(std::max(enfants.Count(), 1)) : nullptr;
  HDWP* phLot = hLot ? &hLot : nullptr;
  for (CChamp* pclEnfant : enfants) {
    if (pclFenetre) {
      const auto& liste = pclFenetre->FocusFenetre().lstChamps;
      if (std::find(liste.begin(), liste.end(), pclEnfant) != liste.end()) continue;
    }
    if (CChampWin32* pclWin32 = pclEnfant->pclGetChampWin32())
      pclWin32->ChangeCouche(nAncienne, nNouvelle, phLot, nDrapeaux);
    // A child's change may have brought this control to its end, in which case its remaining
    // children must not be touched.
    if (!alive.Continue()) break;
  }
  // Also reached after the break, so that the moves gathered so far are carried out. hLot is
  // tested again because the children work on it through phLot, and DeferWindowPos may return
  // another handle or null.
  if (hLot) EndDeferWindowPos(hLot);
}

// ---- Focus

bool CChampConteneur::bPeutPrendreFocus() {
  return CChampWin32::bPeutPrendreFocus() && m_conteneur.pclGetPremierOrdre() != nullptr;
}

bool CChampConteneur::DonneFocus(int32_t nMode, CChamp** ppclCible) {
  CChamp* pclCible = nullptr;
  // The mode tells of a Tab press but not of its direction, so the keyboard is read. Every other
  // way in, such as a mode other than Tab, lands on the first child.
  if (nMode == kModeTabulation && ox::bToucheEnfoncee(VK_SHIFT) && ox::bToucheEnfoncee(VK_TAB)) {
    pclCible = m_conteneur.pclGetDernierOrdre();
  } else {
    pclCible = m_conteneur.pclGetPremierOrdre();
  }
  if (!pclCible) return false;
  // The mode is passed on as it came, so a nested container entered backwards picks its own last
  // child in turn.
  return pclCible->DonneFocus(nMode, ppclCible);
}

bool CChampConteneur::bDonneFocusDernier() {
  CConteneurChamps* pclParent = pclGetConteneur();
  if (!pclParent) return false;
  // Navigation leaves the children and goes on from this control's place in the parent's order.
  // True means that the request was handed on, not that another control took the focus.
  pclParent->DeplaceFocus(this);
  return true;
}

bool CChampConteneur::bDonneFocusPremier(int32_t) {
  CConteneurChamps* pclParent = pclGetConteneur();
  if (!pclParent) return false;
  pclParent->DeplaceFocusInverse(this, kModeAvant);
  return true;
}

// ---- Invalidation

void CChampConteneur::InvalideTout(int32_t nEnfants, uint32_t nDrapeaux) {
  if (Peinture().nVerrouInvalidation != 0) return;
  CChampWin32::InvalideTout(nEnfants, nDrapeaux);
  if (nEnfants == 0) return;
  ox::ReferenceSnapshot<CChamp> enfants;
  m_conteneur.CopieListeChamps(enfants);
  // The 1 makes nested containers go on to their own children.
  for (CChamp* pclEnfant : enfants) pclEnfant->InvalideTout(1, nDrapeaux);
}

void CChampConteneur::Invalide(const RECT* pRect, uint32_t nDrapeaux) {
  CChampWin32::Invalide(pRect, nDrapeaux);
  const HWND hConteneur = hGetHwnd();
  ox::ReferenceSnapshot<CChamp> descendants;
  m_conteneur.CopieDescendants(descendants);
  for (CChamp* pclDescendant : descendants) {
    const HWND hDescendant = pclDescendant->hGetHwnd();
    if (!hDescendant || !pclDescendant->EtatAffichage().bVisible) continue;
    if (!pRect) {
      // The snapshot already holds every depth, so each descendant is invalidated without its
      // children; asking for them here would repeat the work at each level.
      pclDescendant->InvalideTout(0, 0);
      continue;
    }
    // Without a window of its own there are no client coordinates in which the partial rectangle
    // could be compared.
    if (!hConteneur) continue;
    // The descendant's rectangle in this control's client coordinates.
    RECT rect{};
    GetWindowRect(hDescendant, &rect);
    MapWindowPoints(nullptr, hConteneur, reinterpret_cast<POINT*>(&rect), 2);
    RECT commun{};
    // For a descendant at (50,20)-(150,60) and a request of (0,0)-(100,40), the common part is
    // (50,20)-(100,40). In a borderless descendant's own coordinates that becomes (0,0)-(50,20).
    if (!IntersectRect(&commun, &rect, pRect)) continue;
    // Then in the descendant's own client coordinates.
    MapWindowPoints(hConteneur, hDescendant, reinterpret_cast<POINT*>(&commun), 2);
    pclDescendant->Invalide(&commun, nDrapeaux | kInvalidationEnfant);
    const int32_t nType = pclDescendant->nGetTypeChamp();
    // An invalidation in client coordinates does not reach the frame. SWP_FRAMECHANGED has Windows
    // work it out again, while the other flags make it ignore the zero position and size.
    if (nType == kTypeTable || nType == kTypeCombo)
      SetWindowPos(hDescendant, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void CChampConteneur::PeintEnfantsDecoupes(CContexteDessin& contexte, const RECT& rect, uint32_t nDrapeaux) {
  const HDC hdc = contexte.hDC;
  const bool bDecoupe = (nDrapeaux & ox::kPaintClipped) && hdc;
  // Saves the context's state only when a clip is about to be set. It lives to the end of the
  // function, so the clip covers the children's painting too and does not outlast the call.
  const ox::ScopedDcState etat(bDecoupe ? hdc : nullptr);
  if (bDecoupe) IntersectClipRect(hdc, rect.left, rect.top, rect.right, rect.bottom);
  Peint(contexte, false, nullptr);
  // Of the caller's options only this one bit goes on to the children.
  m_conteneur.PeintEnfants(contexte, 0, 0, nDrapeaux & ox::kPaintChildrenBit);
}

// ---- The record

void CChampConteneur::SauveEnregistrement(CFluxMemoire& flux) {
  SauveDescription(flux, this);
  m_conteneur.SauveChamps(flux);
}

// Reads in the order in which SauveEnregistrement writes, the description and then the children; a
// change to one must be made in the other.
void CChampConteneur::ChargeEnregistrement(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  m_conteneur.ChargeChamps(flux, false);
}

// ---- The owner's answers

bool CChampConteneur::bProprietaireVisible() { return EtatAffichage().bVisible; }

bool CChampConteneur::bProprietaireActif() { return EtatAffichage().nEtat == ox::kStateActive; }

// The state that is both greyed and without input answers yes here and in bProprietaireSansSaisie.
bool CChampConteneur::bProprietaireInactif() {
  const int32_t nEtat = EtatAffichage().nEtat;
  return nEtat == ox::kStateGreyed || nEtat == ox::kStateNoInputGreyed;
}

bool CChampConteneur::bProprietaireSansSaisie() {
  const int32_t nEtat = EtatAffichage().nEtat;
  return nEtat == ox::kStateNoInput || nEtat == ox::kStateNoInputGreyed;
}

// Adds to the point it is given, where GetDecalageOrigine overwrites it.
void CChampConteneur::AjouteOrigineClient(POINT& point) {
  point.x += Geometrie().ptOrigineClient.x;
  point.y += Geometrie().ptOrigineClient.y;
}

void CChampConteneur::GetDecalageOrigine(POINT& point) {
  // Its position plus the offset of its client area, in its own parent's client origin.
  point = POINT{Geometrie().nX + Geometrie().ptOrigineClient.x, Geometrie().nY + Geometrie().ptOrigineClient.y};
  // Each level adds its own offset through its container's owner. A control at (10,20) with a
  // client offset of (2,2) starts from (12,22); under a parent at (100,50) it gives (112,72).
  if (CConteneurChamps* pclParent = pclGetConteneur()) {
    POINT parent{};
    pclParent->Proprietaire().GetDecalageOrigine(parent);
    point.x += parent.x;
    point.y += parent.y;
  }
}

void CChampConteneur::PrepareAjout(CChamp& champ, uint32_t nOptions) {
  if (!(nOptions & ox::kOptionKeepWindow)) champ.SetFenetreMere(pclGetChampFenetreMere());
  // A container that a looper owns, a template of its rows or a row's copy, passes that owner on to what it takes.
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  // An owner that the control already has is kept, and one that is not a looper is not passed on.
  if (!champ.Hierarchie().pclProprietaire && pclProprietaire && pclProprietaire != this &&
      pclProprietaire->nGetTypeChamp() == ox::nIdType(ox::ControlType::Looper))
    champ.Hierarchie().pclProprietaire = pclProprietaire;
}
