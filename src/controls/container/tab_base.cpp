/*
 * Keeps the ordered list of panes of a tab control and the index of the current one, through
 * creation, insertion, duplication, reordering, selection and deletion. Each pane is held twice:
 * by the list, which owns a counted reference, and by the control's container, which treats it as
 * a child. A pane goes through attachment, then the list, then TermineAttachement, which builds
 * its window and starts its controls if the control already has a window. The pane count, the
 * index stored in each pane and the current index must change together. Steps that may run
 * application handlers are bracketed by a KeepAlive, tested before the control is used again.
 */
#include "controls/container/tab_base.h"

#include <new>

#include <ox220obj/application_observer.h>
#include <ox220obj/events.h>

#include "bridge/context/application_context.h"

#include "controls/base/control_display_state.h"
#include "controls/base/control_type.h"
#include "controls/base/interface_object.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_display_services.h"
#include "controls/container/tab_interface.h"
#include "controls/container/tab_pane.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/objects/counted_reference.h"
#include "core/objects/reference_snapshot.h"
#include "core/streams/memory_stream.h"
#include "core/system/windows_probes.h"

namespace {
// The notification flag that records the answer as the application's current event.
constexpr uint32_t kNotifyAsCurrentEvent = 0x2;
}  // namespace

CChampOngletBase::CChampOngletBase() = default;

// Does nothing when there is no application context or no observer. Without pRect the notification
// keeps the zero rectangle it was initialised with.
void CChampOngletBase::NotifieObservateur(int32_t nCode, const wchar_t* pszTexte, int32_t nIndice, const RECT* pRect) {
  IObservateurApplication* pclObservateur =
      gpclContexteApplication ? gpclContexteApplication->pclGetObservateurApplication() : nullptr;
  if (!pclObservateur) return;
  CNotificationObservateur notification{};
  notification.nCode = nCode;
  // The interface object is lent for the notification only: its reference goes back after it.
  CInterfaceChampTete* pclInterface = pclGetInterfaceChamp();
  notification.pInterfaceChamp = pclInterface;
  notification.pszTexte = pszTexte;
  notification.nIndice = nIndice;
  if (pRect) notification.rect = *pRect;
  pclObservateur->Notifie(&notification);
  if (pclInterface) pclInterface->nLibere();
}

CChampOngletBase::~CChampOngletBase() {
  // The container lets its children go after this; the list gives back its own references first.
  for (CChampVolet* pclVolet : m_tabVolets) {
    if (!pclVolet) continue;
    pclVolet->Detache();
    pclVolet->nLibereReference();
  }
  m_tabVolets.Libere();
  m_nNombreVolets = 0;
}

// Returns -1 for a pane that is not in the list, which callers use as a membership test. The
// search is bounded by the count and by the list size, because AjouteVolet and InsereVolet grow
// the list before they raise the count.
int32_t CChampOngletBase::nIndiceVolet(const CChampVolet* pclVolet) const {
  for (int32_t i = 0; i < m_nNombreVolets && i < m_tabVolets.nNombre(); ++i)
    if (m_tabVolets[i] == pclVolet) return i;
  return -1;
}

// Any kind other than kPaneCountVisible gets the full count, hidden panes included.
int32_t CChampOngletBase::nNombreVoletsGenre(int32_t nGenre) {
  if (nGenre != ox::kPaneCountVisible) return m_nNombreVolets;
  int32_t nVisibles = 0;
  for (int32_t i = 0; i < m_nNombreVolets; ++i)
    if (CChampVolet* pclVolet = pclGetVoletListe(i); pclVolet && pclVolet->bVisibleVolet()) ++nVisibles;
  return nVisibles;
}

// The caller owns the reference of the pane returned and must give it back once AjouteVolet has
// taken the list's own. The pane is not in the list yet, so the count does not change here.
CChampVolet* CChampOngletBase::pclCreeVolet() {
  CObjet* pclObjet = nullptr;
  if (FAILED(CChampVolet::hrCree(&pclObjet)) || !pclObjet) return nullptr;
  // Made for the next place: its alias counts from that index + 1.
  auto* pclVolet = static_cast<CChampVolet*>(pclObjet);
  pclVolet->SetIndice(m_nNombreVolets);
  pclVolet->NommeDapresIndice();
  return pclVolet;
}

bool CChampOngletBase::bVoletDeSonGenre(const CChampVolet& volet) const {
  return volet.nGetType() != ox::nIdType(ox::ControlType::ToolBoxPane);
}

// The cast to CInterfaceChamp comes before the conversion to void*, so the address handed out is
// that of this base; a reader must cast back to the same type.
void* CChampOngletBase::pclCreeInterface() { return static_cast<CInterfaceChamp*>(new CInterfaceChampOnglet(*this)); }

ox::IVoletOnglet* CChampOngletBase::pclGetVolet(int32_t nIndice) { return pclGetVoletListe(nIndice); }

void CChampOngletBase::AttacheVolet(CChampVolet& volet, int32_t nIndice) {
  volet.Attache(this, nIndice);
  // The pane is a child too: its windows are made in the control's, and its controls are found as descendants.
  volet.Focus().bDansOrdreTab = true;
  volet.Focus().nNumeroOrdre = ox::kTabNumberAfterLast;
  Conteneur().AjouteChamp(&volet, 0);
}

// Restores the rule that a pane's stored index equals its place in the list. Needed from the first
// place that moved; a negative start means 0.
void CChampOngletBase::RenumeroteVolets(int32_t nDepuis) {
  for (int32_t i = nDepuis < 0 ? 0 : nDepuis; i < m_nNombreVolets; ++i)
    if (CChampVolet* pclVolet = pclGetVoletListe(i)) pclVolet->SetIndice(i);
}

// The count is raised only after it has served as the new pane's index: with 3 panes, the new one
// gets index 3 and the count becomes 4. TermineAttachement comes last, when list, count and index
// agree, because it may run application code.
void CChampOngletBase::AjouteVolet(CChampVolet* pclVolet, uint32_t nDrapeaux) {
  if (!pclVolet) return;
  AttacheVolet(*pclVolet, m_nNombreVolets);
  m_tabVolets.Ajoute(pclVolet);
  pclVolet->AjouteReference();
  pclVolet->SetIndice(m_nNombreVolets);
  ++m_nNombreVolets;
  TermineAttachement(*pclVolet, nDrapeaux);
}

// The pointer returned is borrowed: the list's reference keeps the pane alive. The pane is made
// visible after its attachment, so the strip is computed again at the end.
CChampVolet* CChampOngletBase::pclAjouteVoletExecution() {
  CChampVolet* pclVolet = pclCreeVolet();
  if (!pclVolet) return nullptr;
  AjouteVolet(pclVolet, 0);
  // The list holds the pane now.
  pclVolet->nLibereReference();
  pclVolet->SetCreeALExecution(true);
  pclVolet->SetVisible(true, nullptr, nullptr);
  RafraichitVolets();
  return pclVolet;
}

// Copies by writing the source's description to a memory stream and loading it into a new pane.
// Returns null when the source is not one of this control's panes, when creation fails, or when
// loading throws a CXError, which is then copied to pclErreur if given.
CChampVolet* CChampOngletBase::pclDupliqueVolet(CChampVolet& source, const wchar_t* pszLibelle, CXError* pclErreur) {
  if (nIndiceVolet(&source) < 0) return nullptr;
  CFluxMemoire flux;
  source.SauveDescriptionVolet(flux, true);
  // Writing left the position at the end of the stream; loading must start from the beginning.
  flux.Positionne(0, ox::kSeekFromStart);
  CChampVolet* pclVolet = pclCreeVolet();
  if (!pclVolet) return nullptr;
  // Takes over the creation reference, so every return below gives it back. After AjouteVolet the
  // list's own reference is what keeps the pane.
  const ox::Reference<CChamp> garde = ox::Reference<CChamp>::Adopt(pclVolet);
  try {
    pclVolet->ChargeDescriptionVolet(flux);
  } catch (const CXError& erreur) {
    if (pclErreur) pclErreur->Affecte(erreur);
    return nullptr;
  }
  pclVolet->SetLibelle(pszLibelle ? pszLibelle : L"");
  pclVolet->SetCreeALExecution(true);
  // The attachment initialises the copied controls.
  const ox::KeepAlive alive(*this);
  AjouteVolet(pclVolet, 0);
  // Handlers run during the attachment may have ended the control; its members must not be touched
  // then.
  if (!alive.Continue()) return nullptr;
  RafraichitVolets();
  return pclVolet;
}

// A negative index inserts at the front, and one at or past the end appends.
void CChampOngletBase::InsereVolet(CChampVolet* pclVolet, int32_t nIndice, uint32_t nDrapeaux) {
  if (!pclVolet) return;
  if (nIndice < 0) nIndice = 0;
  if (nIndice >= m_nNombreVolets) {
    AjouteVolet(pclVolet, nDrapeaux);
    return;
  }
  AttacheVolet(*pclVolet, nIndice);
  m_tabVolets.Insere(pclVolet, nIndice);
  pclVolet->AjouteReference();
  ++m_nNombreVolets;
  RenumeroteVolets(nIndice);
  // The same pane stays current although its place moved: inserting at 1 while 2 is current makes
  // 3 current. With no current pane, -1 is kept.
  if (m_nVoletCourant != -1 && m_nVoletCourant >= nIndice) ++m_nVoletCourant;
  TermineAttachement(*pclVolet, nDrapeaux);
}

// Without a window for the control there is nothing to do yet. With kPaneAttachEditState the pane
// still gets its window and the strip is refreshed, but its controls are neither indexed in the
// parent container nor notified.
void CChampOngletBase::TermineAttachement(CChampVolet& volet, uint32_t nDrapeaux) {
  if (!hGetHwnd()) return;
  if (!(nDrapeaux & ox::kPaneAttachEditState))
    if (CConteneurChamps* pclConteneur = pclGetConteneur()) volet.IndexeEnfantsDans(*pclConteneur);
  if (!volet.hGetHwnd()) {
    RECT page{};
    GetRectanglePage(page, 0);
    volet.PlaceDans(page);
    volet.CreeFenetreSysteme(false, hGetHwnd(), nullptr);
  }
  CalculeBandeau();
  InvalideTout(0, 0);
  if (nDrapeaux & ox::kPaneAttachEditState) return;
  // The pane's controls hear that they were made, then run their step after creation, the control held meanwhile;
  // the walk stops when the control loses its window. In a window that shows, each takes the window's DPI.
  const ox::KeepAlive alive(*this);
  // The walks go over a copied list, since a handler may add or remove controls meanwhile. Two
  // separate loops ensure that every control has had its reset event before the first FinCreation.
  ox::ReferenceSnapshot<CChamp> champs;
  volet.Conteneur().CopieDescendants(champs);
  for (CChamp* pclChamp : champs) {
    pclChamp->nEnvoieNotification(ox::kEventReset);
    if (!alive.HasNativeWindow()) return;
  }
  for (CChamp* pclChamp : champs) {
    pclChamp->FinCreation();
    if (!alive.HasNativeWindow()) return;
  }
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre || !pclFenetre->hGetHwnd() || !IsWindowVisible(pclFenetre->hGetHwnd())) return;
  for (CChamp* pclChamp : champs)
    if (CChampStandard* pclStandard = pclChamp->pclGetSupport()) pclStandard->AppliqueDPI();
}

void CChampOngletBase::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  CChampConteneur::AjusteStyles(nStyle, nStyleEtendu);
  // Keeps the control's own painting from drawing over the pane windows, which are its children.
  nStyle |= WS_CLIPCHILDREN;
}

// Unlike pclAjouteVoletExecution, a failed creation throws instead of returning null, so the
// reference returned is always valid. The list owns the pane.
CChampVolet& CChampOngletBase::AjouteVoletDescription() {
  CChampVolet* pclVolet = pclCreeVolet();
  if (!pclVolet) throw std::bad_alloc();
  AjouteVolet(pclVolet, 0);
  // The list holds the pane now.
  pclVolet->nLibereReference();
  return *pclVolet;
}

void CChampOngletBase::ReprendEtatInitialVolets(std::optional<uint32_t> nCouleurPage) {
  for (int32_t i = 0; i < m_nNombreVolets; ++i) {
    CChampVolet* pclVolet = pclGetVoletListe(i);
    if (!pclVolet) continue;
    pclVolet->ReprendEtatInitial();
    // Set after the initial state is restored, so the colour given is the last one applied.
    // Without a value the pane keeps what ReprendEtatInitial left.
    if (nCouleurPage) pclVolet->SetCouleurPage(*nCouleurPage);
  }
}

void CChampOngletBase::CreeFenetresVolets() {
  try {
    // A CXError ends the creation and stops here; other exceptions reach the caller.
    Conteneur().CreeFenetresChamps(hGetHwnd(), 1);
  } catch (const CXError&) {
  }
}

bool CChampOngletBase::bChampEnCoursDansVolet(int32_t n) {
  CChampVolet* pclVolet = pclGetVoletListe(n);
  if (!pclVolet) return false;
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  CChamp* pclCourant = pclServices ? pclServices->pclGetChampEnCours() : nullptr;
  return pclCourant && pclVolet->Conteneur().bContientDescendant(pclCourant);
}

// When the current pane is deleted, the selection moves first, while all the panes are still in
// place. With kPaneDeleteRaisesChange the change event follows, and a false answer returns before
// anything is removed.
bool CChampOngletBase::bSupprimeVolet(int32_t nIndice, uint32_t nDrapeaux) {
  if (!bIndexValide(nIndice)) return false;
  const ox::KeepAlive alive(*this);
  if (nIndice == m_nVoletCourant) {
    int32_t nSelectionnables = 0;
    for (int32_t i = 0; i < m_nNombreVolets; ++i)
      if (bVoletSelectionnable(i)) ++nSelectionnables;
    if (nSelectionnables > 1) {
      // Looks after the pane first, without wrapping, then before it, so the neighbour on the
      // right is preferred.
      if (!bSelectionneVoletSuivant(ox::kPaneNextNoWrap)) bSelectionneVoletPrecedent();
    } else {
      SetVoletCourant(-1, ox::kPaneReasonKeyboard);
    }
    if (!alive.Continue()) return false;
    if ((nDrapeaux & ox::kPaneDeleteRaisesChange) && !bExecuteChangementVolet()) return false;
  }
  CChampVolet* pclVolet = m_tabVolets[nIndice];
  // Keeps the pane alive through its dismantling, past the point where the list's reference is
  // given back.
  const ox::Reference<CChamp> garde(pclVolet);
  pclVolet->Masque();
  pclVolet->VideEnfants();
  Conteneur().RetireChamp(pclVolet, 0);
  pclVolet->DetruitFenetre();
  pclVolet->Detache();
  m_tabVolets.Supprime(nIndice);
  --m_nNombreVolets;
  pclVolet->nLibereReference();
  RenumeroteVolets(nIndice);
  // The later panes moved down one place, so the current index follows: with 3 current, deleting
  // pane 1 makes it 2.
  if (m_nVoletCourant > nIndice) --m_nVoletCourant;
  if (hGetHwnd()) {
    CalculeBandeau();
    InvalideTout(0, 0);
  }
  return true;
}

// Removes from the end, so no remaining pane changes place and none needs renumbering. No
// selection change or event is raised; the current index is simply cleared at the end.
void CChampOngletBase::SupprimeTousVolets() {
  while (m_nNombreVolets > 0) {
    CChampVolet* pclVolet = m_tabVolets[m_nNombreVolets - 1];
    const ox::Reference<CChamp> garde(pclVolet);
    pclVolet->VideEnfants();
    Conteneur().RetireChamp(pclVolet, 0);
    pclVolet->DetruitFenetre();
    pclVolet->Detache();
    m_tabVolets.Supprime(m_nNombreVolets - 1);
    --m_nNombreVolets;
    pclVolet->nLibereReference();
  }
  m_nVoletCourant = -1;
}

bool CChampOngletBase::bEchangeVolets(int32_t a, int32_t b) {
  if (!bIndexValide(a) || !bIndexValide(b)) return false;
  m_tabVolets.Echange(a, b);
  m_tabVolets[a]->SetIndice(a);
  m_tabVolets[b]->SetIndice(b);
  // The selection follows the pane and not the place: swapping 0 and 2 while 0 is current makes 2
  // current.
  if (m_nVoletCourant == a)
    m_nVoletCourant = b;
  else if (m_nVoletCourant == b)
    m_nVoletCourant = a;
  if (hGetHwnd()) {
    CalculeBandeau();
    InvalideTout(0, 0);
  }
  return true;
}

// nCourant is an index in the new order. Both checks come before the first write, so a wrong size
// or a foreign pane leaves the order as it was. The strip is not recomputed here.
void CChampOngletBase::ReordonneVolets(const std::vector<CChampVolet*>& ordre, int32_t nCourant) {
  if (int32_t(ordre.size()) != m_nNombreVolets) return;
  for (CChampVolet* pclVolet : ordre)
    if (nIndiceVolet(pclVolet) < 0) return;
  for (int32_t k = 0; k < m_nNombreVolets; ++k) {
    m_tabVolets[k] = ordre[size_t(k)];
    m_tabVolets[k]->SetIndice(k);
  }
  m_nVoletCourant = bIndexValide(nCourant) ? nCourant : -1;
}

// A pane can be selected only when it is visible, docked in the control and in the active state; a
// greyed one is passed over.
bool CChampOngletBase::bVoletSelectionnable(int32_t n) {
  CChampVolet* pclVolet = pclGetVoletListe(n);
  return pclVolet && pclVolet->bVisibleVolet() && !bEstFlottant(n) && pclVolet->nGetEtatVolet() == ox::kStateActive;
}

void CChampOngletBase::RafraichitVolets() {
  CalculeBandeau();
  InvalideTout(0, 0);
}

int32_t CChampOngletBase::nPremierVoletSelectionnable(int32_t nDebut) {
  for (int32_t i = nDebut < 0 ? 0 : nDebut; i < m_nNombreVolets; ++i)
    if (bVoletSelectionnable(i)) return i;
  return -1;
}

// From -1 the search starts at pane 0 and can reach every pane, even without wrapping. With 4
// panes and 3 current, the next index is (3 + 1) % 4 = 0: kPaneNextNoWrap fails there, otherwise
// the search goes on. With no panes the loop never runs, so the modulo never divides by zero.
bool CChampOngletBase::bSelectionneVoletSuivant(uint32_t nDrapeaux) {
  int32_t n = m_nVoletCourant;
  for (int32_t nPas = 0; nPas < m_nNombreVolets; ++nPas) {
    n = (n + 1) % m_nNombreVolets;
    if (n == m_nVoletCourant) return false;
    // Without wrapping: a search that comes back to the start fails.
    if ((nDrapeaux & ox::kPaneNextNoWrap) && n <= m_nVoletCourant) return false;
    if (!bVoletSelectionnable(n)) continue;
    SetVoletCourant(n, ox::kPaneReasonKeyboard);
    return true;
  }
  return false;
}

// Always wraps: with 4 panes and 0 current it tries 3, 2, 1, then fails on coming back to 0. With
// no current pane it also starts at the last, and the step count ends the loop.
bool CChampOngletBase::bSelectionneVoletPrecedent() {
  if (m_nNombreVolets <= 0) return false;
  int32_t n = m_nVoletCourant <= 0 ? m_nNombreVolets - 1 : m_nVoletCourant - 1;
  for (int32_t nPas = 0; nPas < m_nNombreVolets; ++nPas) {
    if (n == m_nVoletCourant) return false;
    if (bVoletSelectionnable(n)) {
      SetVoletCourant(n, ox::kPaneReasonKeyboard);
      return true;
    }
    n = n == 0 ? m_nNombreVolets - 1 : n - 1;
  }
  return false;
}

int32_t CChampOngletBase::nChercheVoletRaccourci(uint32_t nCodeTouche) {
  if (nCodeTouche == 0) return -1;
  for (int32_t i = 0; i < m_nNombreVolets; ++i) {
    CChampVolet* pclVolet = pclGetVoletListe(i);
    if (!pclVolet) continue;
    const int32_t nEtat = pclVolet->nGetEtatVolet();
    if (nEtat == ox::kStateHidden || nEtat == ox::kStateGreyed) continue;
    // The mnemonic flag is masked on both sides, so only the key itself is compared. A caption
    // without a shortcut gives 0 and never matches; when two panes share a key, the first wins.
    const uint32_t nRaccourci = nCodeToucheChiffre(pclVolet->sLibelle().pszOuVide()) & ~ox::kMnemonicKeyFlag;
    if (nRaccourci != 0 && nRaccourci == (nCodeTouche & ~ox::kMnemonicKeyFlag)) return i;
  }
  return -1;
}

// Every pane but the target is asked to pass its shared children to pane n; an invalid n moves
// nothing.
void CChampOngletBase::DeplaceEnfantsPartages(int32_t n) {
  if (!bIndexValide(n)) return;
  for (int32_t i = 0; i < m_nNombreVolets; ++i)
    if (CChampVolet* pclVolet = pclGetVoletListe(i); pclVolet && i != n) pclVolet->DeplaceEnfantsPartages(n);
}

// True only when the event was accepted and the control survived its handler, so a caller may go
// on using the control after true.
bool CChampOngletBase::bExecuteChangementVolet() {
  const ox::KeepAlive alive(*this);
  if (!alive.Continue()) return false;
  return bEvenementChangementVolet() && alive.Continue();
}

bool CChampOngletBase::bEvenementChangementVolet() {
  const OXMOT nArgument = 0;
  return bNotifie(ox::kEventModified, kNotifyAsCurrentEvent, 1, &nArgument);
}

bool CChampOngletBase::bUnVoletMarque() {
  for (int32_t i = 0; i < m_nNombreVolets; ++i)
    if (CChampVolet* pclVolet = pclGetVoletListe(i); pclVolet && pclVolet->bUnChampMarque()) return true;
  return false;
}

// The index counts from 1, so 1 gives the pane at place 0. An error is filled in only if the
// caller supplied pclErreur.
CObjet* CChampOngletBase::pclGetElement(int32_t nIndice, CXError* pclErreur) {
  if (CChampVolet* pclVolet = pclGetVoletListe(nIndice - 1)) return pclVolet;
  if (pclErreur)
    CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorNumberNotValid, nIndice, pszGetNom(),
                       m_nNombreVolets + 1);
  return nullptr;
}

// ---- Descendants: the panes' controls

int32_t CChampOngletBase::nCompteDescendants() {
  int32_t nTotal = 0;
  for (int32_t i = 0; i < m_nNombreVolets; ++i)
    if (CChampVolet* pclVolet = pclGetVoletListe(i)) nTotal += pclVolet->Conteneur().nCompteChamps();
  return nTotal;
}

// The index runs through the panes' controls in pane order, each pane taking off its own count.
// With panes of 3, 0 and 2 controls, index 4 becomes 1 after the first, stays 1 after the second,
// and gives control 1 of the third.
CChamp* CChampOngletBase::pclGetDescendant(int32_t nIndice) {
  if (nIndice < 0) return nullptr;
  for (int32_t i = 0; i < m_nNombreVolets; ++i) {
    CChampVolet* pclVolet = pclGetVoletListe(i);
    if (!pclVolet) continue;
    const int32_t nDans = pclVolet->Conteneur().nCompteChamps();
    if (nIndice < nDans) return pclVolet->Conteneur().pclGetDescendant(nIndice);
    nIndice -= nDans;
  }
  return nullptr;
}

// Visits the panes in the same order as pclGetDescendant.
void CChampOngletBase::CollecteDescendants(ox::ReferenceSnapshot<CChamp>& liste) {
  for (int32_t i = 0; i < m_nNombreVolets; ++i)
    if (CChampVolet* pclVolet = pclGetVoletListe(i)) pclVolet->Conteneur().CopieDescendants(liste);
}
