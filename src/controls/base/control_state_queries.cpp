// Where a control stands and what it accepts: its owner and container, its repetition, its layers, and the
// answers that join its own state to its container's, its owner's and its window's.
#include <algorithm>
#include <string>
#include <string_view>

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_panes.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/control_stacking.h"
#include "controls/base/control_type.h"
#include "controls/base/control_view.h"
#include "controls/base/hosting_element.h"
#include "controls/base/in_place_editor_host.h"
#include "controls/base/root_accessors.h"
#include "controls/base/standard_control.h"

namespace {
constexpr int32_t kRepetitionNone = 0;
constexpr int32_t kRepetitionRowOwn = 1;
constexpr int32_t kRepetitionRowHeld = 2;
constexpr int32_t kRepeatedByRow = 4;
constexpr int32_t kRepeatedOther = 8;
constexpr int32_t kWhichAny = 0;
constexpr int32_t kWhichFirst = 1;
constexpr int32_t kWhichSecond = 2;
constexpr int32_t kWhichAfresh = 4;
// The owner query that climbs through the containers to the internal-window control that holds a control.
constexpr int32_t kProprietaireDansConteneurs = 0;
constexpr int32_t kStateInputOnlyFive = 5;
}  // namespace

void CChamp::SetProprietaire(CChamp* pclProprietaire) {
  m_hierarchie.pclProprietaire = pclProprietaire;
  if (pclProprietaire) {
    m_hierarchie.pclFenetreMere = pclProprietaire->pclGetChampFenetreMere();
    if (!m_hierarchie.pclConteneur) m_hierarchie.pclConteneur = pclProprietaire->Hierarchie().pclConteneur;
  }
  m_nGenreRepetition = ox::kRepetitionUnknown;
}

void CChamp::SetConteneur(CConteneurChamps* pclConteneur) {
  // Leaving its container, the control first leaves the overlap lists of the others and empties its own.
  if (!pclConteneur && m_hierarchie.pclConteneur) {
    OublieChevauchements();
    VideListesChevauchement();
  }
  // Only the pane that set it knows what the flag means.
  if (pclConteneur != m_hierarchie.pclConteneur) m_hierarchie.bHorsVolet = false;
  m_hierarchie.pclConteneur = pclConteneur;
  if (!pclConteneur) m_nGenreRepetition = ox::kRepetitionUnknown;
  for (int32_t nGenre : {ox::kScrollBarHorizontal, ox::kScrollBarVertical})
    if (CChamp* pclBarre = pclGetBarreDefilement(nGenre)) pclBarre->Hierarchie().pclConteneur = pclConteneur;
  // The pane record follows: the pane of a tab when the container is one, else none.
  if (CVoletsChamp* pclVolets = pclGetVolets())
    pclVolets->SetVolet(pclConteneur ? pclConteneur->Proprietaire().pclGetVoletPropre() : nullptr);
}

bool CChamp::bModeInerte() {
  CChamp* pclFenetre = Hierarchie().pclFenetreMere;
  return pclFenetre == nullptr || pclFenetre->bModeInerte();
}

bool CChamp::bModeFenetre() {
  CChamp* pclFenetre = Hierarchie().pclFenetreMere;
  return pclFenetre == nullptr || pclFenetre->bModeFenetre();
}

bool CChamp::bFenetreAvecOrigine() {
  CChamp* pclFenetre = Hierarchie().pclFenetreMere;
  return pclFenetre == nullptr || pclFenetre->bFenetreAvecOrigine();
}

bool CChamp::bEtatFenetre() {
  CChamp* pclFenetre = Hierarchie().pclFenetreMere;
  return pclFenetre == nullptr || pclFenetre->bEtatFenetre();
}

bool CChamp::bGetEtatHerite() {
  CChamp* pclDetenteur = pclGetDetenteur();
  if (!pclDetenteur || pclDetenteur == this) pclDetenteur = Hierarchie().pclFenetreMere;
  return pclDetenteur == nullptr || pclDetenteur == this || pclDetenteur->bGetEtatHerite();
}

CChamp* CChamp::pclGetDetenteur() {
  // A member control of a container answers its owner: no container holds its members apart from it.
  return Hierarchie().pclProprietaire;
}

CChamp* CChamp::pclGetHoteDessin() {
  CChamp* pclDetenteur = pclGetDetenteur();
  return pclDetenteur && pclDetenteur != this && pclDetenteur->pclGetChampTable() ? pclDetenteur : nullptr;
}

bool CChamp::bPeutPrendreFocus() {
  CChampStandard* pclStandard = pclGetSupport();
  return pclStandard && pclStandard->Focus().bDansOrdreTab && bEstVisible() && bEstActif();
}

// Repetition.

int32_t CChamp::nGetGenreRepetition() {
  if (!m_hierarchie.pclFenetreMere || bFenetreMarquee()) return kRepetitionNone;
  // A kind given when the control was loaded stands (4 repeated by row, 8 otherwise). No control carries a
  // repetition object of its own or a row test of its own that would repeat it, so a control held by a row's cell
  // is repeated by that row (2), and any other is not repeated.
  if (m_nGenreRepetition == kRepeatedByRow || m_nGenreRepetition == kRepeatedOther) return m_nGenreRepetition;
  return pclGetCellule() ? kRepetitionRowHeld : kRepetitionNone;
}

bool CChamp::bEstRepete(int32_t nQuel) {
  if (m_nGenreRepetition == ox::kRepetitionUnknown) m_nGenreRepetition = nGetGenreRepetition();
  switch (nQuel) {
    case kWhichAny:
      return m_nGenreRepetition == kRepeatedByRow || m_nGenreRepetition == kRepeatedOther;
    case kWhichFirst:
      return m_nGenreRepetition == kRepeatedByRow;
    case kWhichSecond:
      return m_nGenreRepetition == kRepeatedOther;
    default:
      return false;
  }
}

bool CChamp::bEstEnModeRangee(int32_t nQuel) {
  if (nQuel == kWhichAfresh) return nGetGenreRepetition() == kRepetitionRowOwn;
  if (m_nGenreRepetition == ox::kRepetitionUnknown) m_nGenreRepetition = nGetGenreRepetition();
  switch (nQuel) {
    case kWhichAny:
      return m_nGenreRepetition == kRepetitionRowOwn || m_nGenreRepetition == kRepetitionRowHeld;
    case kWhichFirst:
      return m_nGenreRepetition == kRepetitionRowOwn;
    case kWhichSecond:
      return m_nGenreRepetition == kRepetitionRowHeld;
    default:
      return false;
  }
}

CChamp* CChamp::pclGetInstanceCourante() {
  if (!bEstEnModeRangee(kWhichAny)) return this;
  // TODO(table): in row mode, the instance of the current row of the control's layout cell (the current row of a
  // table-like host). Waits on the layout cell object and its current-row instance, which nothing describes yet:
  // `pclGetCellule` answers none, so no control is in row mode and this answer is never reached.
  return nullptr;
}

bool CChamp::bRepeteRecursif(int32_t nQuel) {
  if (bEstRepete(nQuel)) return true;
  // A control is repeated with whatever hosts it: its owner control, the container control that holds it (a row's
  // copy of a container holds copies of the template's children, which carry no repetition of their own), and the
  // repeated-row host found above them.
  CChamp* pclProprietaire = m_hierarchie.pclProprietaire;
  if (pclProprietaire && pclProprietaire != this && pclProprietaire->bRepeteRecursif(nQuel)) return true;
  CChamp* pclEnglobant =
      m_hierarchie.pclConteneur ? m_hierarchie.pclConteneur->Proprietaire().pclGetChampConteneur() : nullptr;
  if (pclEnglobant && pclEnglobant != this && pclEnglobant->bRepeteRecursif(nQuel)) return true;
  CChamp* pclHote = pclGetRangeeHote();
  return pclHote && pclHote != this && pclHote != pclProprietaire && pclHote != pclEnglobant &&
         pclHote->bRepeteRecursif(nQuel);
}

bool CChamp::bExcluRecherche() {
  if (bRepeteRecursif(kWhichAny) || bEstEnModeRangee(kWhichAny)) return true;
  // The internal window that holds the control may keep its controls to itself.
  CChamp* pclInterne = nullptr;
  return pclGetProprietaireLecture(kProprietaireDansConteneurs, pclInterne) && pclInterne &&
         pclInterne->bEnfantsHorsRecherche();
}

bool CChamp::bEstDansGroupe(const wchar_t* pszGroupe) {
  if (m_hierarchie.sGroupes.bVide()) return false;
  return bDansListeVirgules(m_hierarchie.sGroupes.pszOuVide(), pszGroupe);
}

bool CChamp::bPartageGroupe(CChamp& autre) const {
  if (m_hierarchie.sGroupes.bVide() || autre.m_hierarchie.sGroupes.bVide()) return false;
  // Each name of this control's list, in turn, among the other's.
  const std::wstring_view liste(m_hierarchie.sGroupes.pszOuVide());
  for (size_t nDebut = 0; nDebut <= liste.size();) {
    const size_t nFin = std::min(liste.find(L',', nDebut), liste.size());
    const std::wstring sNom(liste.substr(nDebut, nFin - nDebut));
    if (!sNom.empty() && autre.bEstDansGroupe(sNom.c_str())) return true;
    nDebut = nFin + 1;
  }
  return false;
}

// Layers.

bool CChamp::bCouchesContiennent(int32_t nCouche) {
  const ox::Stacking* pclEmpilement = pclGetEmpilement();
  // A window that shows no particular layer (0) shows every control.
  if (!pclEmpilement || nCouche == ox::kEveryLayer || pclEmpilement->nCouche == ox::kEveryLayer ||
      pclEmpilement->nCouche == nCouche)
    return true;
  return std::find(pclEmpilement->tabCouches.begin(), pclEmpilement->tabCouches.end(), nCouche) !=
         pclEmpilement->tabCouches.end();
}

bool CChamp::bHorsCoucheCourante() {
  const ox::Stacking* pclEmpilement = pclGetEmpilement();
  if (!pclEmpilement || pclEmpilement->nCouche == ox::kEveryLayer) return false;
  // No layout cell places a control (see `pclGetCellule`), so none keeps it in its layer.
  return true;
}

bool CChamp::bMemesCouches(CChamp* pclAutre) {
  const ox::Stacking* a = pclGetEmpilement();
  const ox::Stacking* b = pclAutre ? pclAutre->pclGetEmpilement() : nullptr;
  if (!a || !b || a->nCouche == ox::kEveryLayer || b->nCouche == ox::kEveryLayer) return false;
  return a->tabCouches == b->tabCouches;
}

bool CChamp::bSurCouche(int32_t nCouche, bool bRecursif) {
  if (!bCouchesContiennent(nCouche)) return false;
  if (!bRecursif) return true;
  CChamp* pclProprietaire = m_hierarchie.pclProprietaire;
  if (pclProprietaire && pclProprietaire != this) return pclProprietaire->bSurCouche(nCouche, true);
  if (m_hierarchie.pclConteneur) {
    CChamp* pclParent = m_hierarchie.pclConteneur->pclGetChampProprietaire();
    if (pclParent && pclParent != this && pclParent != m_hierarchie.pclFenetreMere)
      return pclParent->bSurCouche(nCouche, true);
  }
  return true;
}

bool CChamp::bCreationDiffereePossible() {
  // A control that stands for a column of a table is shown on the layers of the table, whatever its own.
  CChamp* pclModele = nullptr;
  if (bGetChampModele(pclModele) && pclModele) {
    CChamp* pclTable = m_hierarchie.pclProprietaire;
    return pclTable == nullptr || pclTable == this || pclTable->bCreationDiffereePossible();
  }
  if (!bHorsCoucheCourante()) return true;
  CChamp* pclFenetre = m_hierarchie.pclFenetreMere;
  if (!pclFenetre) return false;
  // An owner control decides for the controls it hosts.
  CChamp* pclProprietaire = m_hierarchie.pclProprietaire;
  if (pclProprietaire && pclProprietaire != this && pclProprietaire != pclFenetre)
    return pclProprietaire->bCreationDiffereePossible();
  // Inside an internal window, the layer that counts is the internal window's.
  CChamp* pclInterne = nullptr;
  if (pclGetProprietaireLecture(0, pclInterne) && pclInterne && pclInterne != this)
    return bCouchesContiennent(pclInterne->nGetCoucheCourantePropre());
  CChamp* pclEnglobant = pclGetConteneurControleEnglobant(true, nullptr);
  if (pclEnglobant && pclEnglobant != this && !pclEnglobant->bCreationDiffereePossible()) return false;
  return bCouchesContiennent(pclFenetre->nGetCoucheCourantePropre());
}

// State.

bool CChamp::bEstActif() {
  if (m_hierarchie.pclConteneur && !m_hierarchie.pclConteneur->Proprietaire().bProprietaireActif()) return false;
  CChamp* pclProprietaire = m_hierarchie.pclProprietaire;
  if (pclProprietaire && pclProprietaire != this && !pclProprietaire->bEstActif()) return false;
  if (CChamp* pclFenetre = m_hierarchie.pclFenetreMere; pclFenetre && pclFenetre != this) {
    if (!bCreationDiffereePossible() || pclFenetre->EtatAffichage().nEtat != ox::kStateActive) return false;
  }
  return m_etat.nEtat == ox::kStateActive;
}

bool CChamp::bEstInactif() {
  if (m_etat.nEtat == ox::kStateGreyed || m_etat.nEtat == ox::kStateNoInputGreyed) return true;
  if (m_hierarchie.pclConteneur && m_hierarchie.pclConteneur->Proprietaire().bProprietaireInactif()) return true;
  CChamp* pclProprietaire = m_hierarchie.pclProprietaire;
  if (pclProprietaire && pclProprietaire != this && pclProprietaire->bEstInactif()) return true;
  CChamp* pclFenetre = m_hierarchie.pclFenetreMere;
  return pclFenetre && pclFenetre != this && pclFenetre->bEstInactif();
}

bool CChamp::bEstSansSaisie() {
  if (!bCreationDiffereePossible()) return false;
  if (m_hierarchie.pclConteneur && m_hierarchie.pclConteneur->Proprietaire().bProprietaireSansSaisie()) return true;
  // An input-only owner keeps the controls it hosts out of that state.
  CChamp* pclProprietaire = m_hierarchie.pclProprietaire;
  if (pclProprietaire && pclProprietaire != this && pclProprietaire->bEstSansSaisie()) return false;
  const int32_t nEtat = m_etat.nEtat;
  return nEtat == ox::kStateNoInput || nEtat == ox::kStateNoInputGreyed || nEtat == kStateInputOnlyFive;
}

bool CChamp::bSaisieSecondaire() {
  // The application-wide option and the window's own block that also withhold it are not kept by anything yet.
  CChampStandard* pclStandard = pclGetSupport();
  return pclStandard && pclStandard->Focus().bSecondDrapeauOrdre && !bEstInactif();
}

bool CChamp::bEstVisible() {
  if (!m_etat.bVisible) return false;
  if (bEstEnModeRangee(hGetHwnd() ? kWhichFirst : kWhichAfresh)) return false;
  if (!bCreationDiffereePossible()) return false;
  // A container that has an auxiliary object of its own does not show the control.
  CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur;
  return !pclConteneur || (pclConteneur->Proprietaire().bProprietaireVisible() &&
                           !pclConteneur->Proprietaire().pclGetObjetAuxiliaire(false));
}

bool CChamp::bPeutRecevoirSaisie() { return bEstActif() && bEstVisible() && !bEstSansSaisie(); }

bool CChamp::bVisibleHorsRangee() {
  return m_etat.bVisible && !bEstEnModeRangee(kWhichAny) && bCreationDiffereePossible();
}

bool CChamp::bEstAffiche() {
  if (!bVisibleHorsRangee()) return false;
  return !m_hierarchie.pclConteneur || m_hierarchie.pclConteneur->Proprietaire().bProprietaireAffiche();
}

// Enclosing objects.

bool CChamp::bDansVoletOnglet(CChamp*& pclOnglet) {
  pclOnglet = nullptr;
  CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur;
  if (!pclConteneur || !pclConteneur->Proprietaire().pclGetVoletOnglet()) return false;
  pclOnglet = pclConteneur->Proprietaire().pclGetProprietaireVolet();
  return pclOnglet != nullptr;
}

bool CChamp::bDansVoletBase(bool bRecursif, CChamp*& pclVolet) {
  pclVolet = nullptr;
  for (CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur; pclConteneur;
       pclConteneur = pclConteneur->Proprietaire().pclGetConteneurParent()) {
    if ((pclVolet = pclConteneur->Proprietaire().pclGetVoletBase())) return true;
    if (!bRecursif) break;
  }
  return false;
}

CChamp* ox::pclHoteElementSelection(CObjet& element) {
  if (CChamp* pclChamp = element.pclGetChamp()) return pclChamp->Hierarchie().pclProprietaire;
  CObjet* pclParent = element.pclGetParent();
  return pclParent ? pclParent->pclGetChamp() : nullptr;
}

bool CChamp::bDansElementSelection(int32_t nMode, CObjet*& pclElement) {
  constexpr int32_t kModeNotRepeated = 1;
  pclElement = nullptr;
  CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur;
  if (!pclConteneur || (nMode == kModeNotRepeated && bEstRepete(kWhichAny))) return false;
  pclElement = pclConteneur->Proprietaire().pclGetElementPositionSelection();
  return pclElement != nullptr;
}

bool CChamp::bMeneParElementHote() {
  for (CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur; pclConteneur;) {
    ox::IProprietaireConteneur& proprietaire = pclConteneur->Proprietaire();
    if (proprietaire.pclGetElementPositionSelection()) return true;
    // A container control's children stand where the container control stands.
    CChamp* pclControle = proprietaire.pclGetChampConteneur();
    pclConteneur = pclControle ? pclControle->Hierarchie().pclConteneur : proprietaire.pclGetConteneurParent();
  }
  return false;
}

int32_t CChamp::nGetGenreElementSelection() {
  constexpr int32_t kHorsElement = 0;
  constexpr int32_t kDansElement = 1;
  constexpr int32_t kRepetesCompris = 0;  // repeated controls count as in the element
  CObjet* pclElement = nullptr;
  if (!bDansElementSelection(kRepetesCompris, pclElement)) return kHorsElement;
  // TODO(table): inside an element the answer is 3 when the element's first position field is 0, 2 when its second
  // one is 0, else 1. Waits on those two fields, which nothing names: the break zone, the one element there is,
  // keeps its side (header or footer) and its break's index, but no description says that these are the fields
  // or in which order, so every control in an element answers 1.
  return kDansElement;
}

bool CChamp::bHorsElementSelection() {
  CObjet* pclElement = nullptr;
  if (bDansElementSelection(kWhichFirst, pclElement)) return false;
  // TODO(table): a control enclosed through its model in a column (`bGetEnglobantModele`, mode 1) answers whether
  // it has a control that it delegates to. Waits on that delegate, which nothing describes yet: no control has one
  // (the opacity, which would ask it too, skips it).
  return true;
}

bool CChamp::bAncreVolet() {
  const ox::Stacking* pclEmpilement = pclGetEmpilement();
  CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur;
  return pclEmpilement && pclEmpilement->bAttacheVolet && pclConteneur &&
         pclConteneur->Proprietaire().pclGetVoletOnglet();
}

CChamp* CChamp::pclGetConteneurControleEnglobant(bool bPremier, CChamp** ppclSortie) {
  CChamp* pclTrouve = nullptr;
  for (CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur; pclConteneur;
       pclConteneur = pclConteneur->Proprietaire().pclGetConteneurParent()) {
    if (CChamp* pclControle = pclConteneur->Proprietaire().pclGetChampConteneur()) {
      pclTrouve = pclControle;
      if (bPremier) break;
    }
  }
  if (ppclSortie) *ppclSortie = pclTrouve;
  return pclTrouve;
}

CChamp* CChamp::pclGetTableEnglobante() {
  CChamp* pclConteneur = nullptr;
  return ox::pclTableConteneurColonne(*this, pclConteneur);
}

CChamp* CChamp::pclGetParentType42(bool bPremier, CChamp** ppclSortie) {
  CChamp* pclTrouve = nullptr;
  for (CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur; pclConteneur;
       pclConteneur = pclConteneur->Proprietaire().pclGetConteneurParent()) {
    CChamp* pclParent = pclConteneur->pclGetChampProprietaire();
    if (!pclParent) break;
    CChamp& parent = *pclParent;
    const int32_t nType = parent.nGetTypeChamp();
    if (nType == static_cast<int32_t>(ox::ControlType::Type42Flagged) ||
        nType == static_cast<int32_t>(ox::ControlType::Type43)) {
      pclTrouve = &parent;
      if (bPremier) break;
    }
  }
  if (ppclSortie) *ppclSortie = pclTrouve;
  return pclTrouve;
}

CChamp* CChamp::pclGetRangeeHote() {
  CChamp* pclProprietaire = m_hierarchie.pclProprietaire;
  if (pclProprietaire && pclProprietaire != this)
    if (CChamp* pclHote = pclProprietaire->pclGetRangeeHote()) return pclHote;
  for (CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur; pclConteneur;
       pclConteneur = pclConteneur->Proprietaire().pclGetConteneurParent()) {
    if (CChamp* pclZone = pclConteneur->Proprietaire().pclGetZoneRepetee()) return pclZone;
  }
  return nullptr;
}

CChamp* CChamp::pclGetConteneurGestionnaire() {
  CChamp* pclProprietaire = m_hierarchie.pclProprietaire;
  if (pclProprietaire && pclProprietaire != this) {
    const int32_t nType = pclProprietaire->nGetTypeChamp();
    if (nType == ox::nIdType(ox::ControlType::Table) || nType == ox::nIdType(ox::ControlType::HierarchicalTable) ||
        nType == ox::nIdType(ox::ControlType::TreeView))
      return pclProprietaire;
  }
  return pclGetRangeeHote();
}

bool CChamp::bEstHeberge() { return pclGetConteneurGestionnaire() != nullptr; }

bool CChamp::bGereChamp(CChamp& champ, int32_t /*nDrapeau*/) {
  return &champ != this && champ.pclGetConteneurGestionnaire() == this;
}

bool CChamp::bAfficheeParCellule() { return pclGetCellule() && m_hierarchie.pclConteneur; }

bool CChamp::pclGetProprietaireLecture(int32_t nMode, CChamp*& pclSortie) {
  constexpr int32_t kModeSearchContainers = 0;
  constexpr int32_t kModeNoObject = 1;
  pclSortie = nullptr;
  CChamp* pclHote = pclGetChampParent();
  if (!pclHote) return false;
  if (nMode == kModeSearchContainers && m_hierarchie.pclConteneur && pclHote == m_hierarchie.pclFenetreMere) {
    CChamp* pclSuivant = m_hierarchie.pclConteneur->Proprietaire().pclGetChampConteneur();
    if (!pclSuivant || pclSuivant == pclHote) pclSuivant = pclGetRangeeHote();
    if (pclSuivant && pclSuivant != this)
      return pclSuivant->pclGetProprietaireLecture(kModeSearchContainers, pclSortie);
  }
  const int32_t nType = pclHote->nGetTypeChamp();
  if (nType == static_cast<int32_t>(ox::ControlType::InternalWindow) ||
      nType == static_cast<int32_t>(ox::ControlType::InternalWindowLocked)) {
    pclSortie = pclHote;
    return true;
  }
  if (nMode == kModeNoObject || nType == static_cast<int32_t>(ox::ControlType::Window) || pclHote == this) return false;
  return pclHote->pclGetProprietaireLecture(nMode, pclSortie);
}

bool CChamp::bGetHote(ox::ElementHote*& pclHote) {
  pclHote = nullptr;
  constexpr int32_t kNiveauxMax = 64;
  CChamp* pclChamp = this;
  for (int32_t nNiveau = 0; nNiveau < kNiveauxMax; ++nNiveau) {
    CChamp* pclInterne = nullptr;
    if (!pclChamp->pclGetProprietaireLecture(0, pclInterne) || !pclInterne || pclInterne == pclChamp) return false;
    if (ox::ElementHote* pclElement = pclInterne->pclGetElementHote()) {
      pclHote = pclElement;
      return true;
    }
    pclChamp = pclInterne;
  }
  return false;
}

bool CChamp::bGetHote(int32_t /*nMode*/, CFenetre*& pclFenetre) {
  pclFenetre = nullptr;
  ox::ElementHote* pclHote = nullptr;
  if (!bGetHote(pclHote)) return false;
  CChamp* pclRepresentant = pclHote->pclChampRepresentant();
  pclFenetre = pclRepresentant ? pclRepresentant->pclGetFenetreMere() : nullptr;
  return pclFenetre != nullptr;
}

bool CChamp::bChercheHote(CChamp*& pclHote) {
  ox::ElementHote* pclElement = nullptr;
  pclHote = bGetHote(pclElement) ? pclElement->pclChampRepresentant() : nullptr;
  return pclHote != nullptr;
}

void CChamp::PointEcranVersClient(LPARAM nPoint, POINT& sortie) {
  sortie = POINT{static_cast<int16_t>(LOWORD(nPoint)), static_cast<int16_t>(HIWORD(nPoint))};
  if (HWND hWnd = hGetHwnd()) ScreenToClient(hWnd, &sortie);
  AjouteDecalageCadrePoint(sortie);
}

bool CChamp::bTesteMode(int32_t k) {
  // The control's mode: 0 without a window or in a window shown for the editing of its layout, else 1. Modes 4 (a
  // control linked to a source control object) and 8 stand for links that no control here makes, so the tests for
  // them answer false.
  const int32_t nMode = bFenetreAvecOrigine() ? 0 : 1;
  switch (k) {
    case 0:
      return nMode == 4 || nMode == 8;
    case 1:
      return nMode == 4;
    case 2:
      return nMode == 8;
    default:
      return false;
  }
}

void* CChamp::nGetContexteSauvegarde() {
  // What the control remembers is kept in its execution context.
  return pclGetContexteExecution();
}

CInterfaceVueSaisie* CChamp::pclGetFenetreVue() {
  CVueChamp* pclVue = pclGetVue();
  return pclVue ? pclVue->pclGetInterfaceSaisie() : nullptr;
}

bool bBarreAffichee(CChamp* pclBarre) {
  return pclBarre && pclBarre->bAFenetreSysteme() && pclBarre->EtatAffichage().bVisible;
}
