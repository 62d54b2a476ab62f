// The window's bookkeeping of its controls (the flat list of every control, the current control and the one before
// it), its overrides of its child container, the count of main windows below it, and the window's activation and
// focus: becoming the application's current window, the notifications 11 and 12, and where the keyboard focus goes
// when the window itself receives it.
#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "controls/base/container_child_fields.h"
#include "controls/base/control_container.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/base/standard_control.h"
#include "core/objects/reference_snapshot.h"
#include "functions/focus/focus_functions.h"
#include "windows/window/window.h"
#include "windows/window/window_closing.h"
#include "windows/window/window_description.h"
#include "windows/window/window_effects.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame_handler.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_messages.h"

namespace {

// Window notifications: the window became the application's current window, and it stopped being it.
constexpr int32_t kNotificationBecameCurrent = ox::kEventBecameCurrent;
constexpr int32_t kNotificationLostCurrent = ox::kEventLostCurrent;
// The focus moves on from a control that leaves the window.
constexpr int32_t kFocusReasonRemoval = 6;
// Position of `CFenetre::AjouteChampFin`: after every control.
constexpr uint32_t kPositionEnd = 8;
// Windows that take or refuse the activation by name.
constexpr wchar_t kColourSelectorWindow[] = L"FEN_SelecteurCouleur";
constexpr wchar_t kWaitWindow[] = L"OX_Patience";

bool bNomEgal(const wchar_t* pszA, const wchar_t* pszB) {
  return CompareStringOrdinal(pszA ? pszA : L"", -1, pszB, -1, TRUE) == CSTR_EQUAL;
}

// An open window of the application by name.
bool bFenetreOuverte(const wchar_t* pszNom) {
  if (!gpclContexteApplication) return false;
  ox::ReferenceSnapshot<CFenetre> fenetres;
  gpclContexteApplication->CopieListe(fenetres, nullptr);
  bool bTrouvee = false;
  for (CFenetre* pclFenetre : fenetres) bTrouvee = bTrouvee || bNomEgal(pclFenetre->pszGetNom(), pszNom);
  return bTrouvee;
}

// True when the control is the removed control or lies inside it.
bool bDansChamp(CChamp* pclChamp, CChamp* pclRetire) {
  if (!pclChamp || !pclRetire) return false;
  return pclChamp == pclRetire || pclRetire->bEstDescendant(pclChamp);
}

// Whether the host's database manager is busy: while it is, the window notifications 11 and 12 are not raised.
bool bGestionnaireDonneesOccupe() {
  return gpclContexteApplication && gpclContexteApplication->bGestionnaireDonneesOccupe();
}

}  // namespace

// ---- The list of every control

// A window that is being destroyed keeps its list as it is: it empties it itself.
void CFenetre::EnregistreChamp(CChamp* pclChamp) {
  if (!pclChamp || bEnDestruction()) return;
  CListeChainee<CChamp*>& liste = FocusFenetre().lstChamps;
  if (liste.nNombre() > 0) liste.pVaA(liste.nNombre() - 1);
  liste.pInsere(pclChamp, false);
}

void CFenetre::OublieChamp(CChamp* pclChamp) {
  if (bEnDestruction()) return;
  CListeChainee<CChamp*>& liste = FocusFenetre().lstChamps;
  int32_t nIndice = 0;
  for (CChamp* pclPresent : liste) {
    if (pclPresent == pclChamp) {
      // TODO(media): a stream control first releases its stream registration; stream controls are not built yet.
      liste.pVaA(nIndice);
      liste.SupprimeCourant();
      liste.pVaA(0);
      return;
    }
    ++nIndice;
  }
}

// ---- The current control

void CFenetre::SetChampEnCours(CChamp* pclChamp) {
  ox::WindowFocus& focus = FocusFenetre();
  if (pclChamp == focus.pclChampEnCours) return;
  focus.pclChampPrecedent = focus.pclChampEnCours;
  focus.pclChampEnCours = pclChamp;
}

void CFenetre::SetEditionColonne(bool bEdition) { FocusFenetre().bEditionColonne = bEdition ? 1 : 0; }

bool CFenetre::bEditionColonne() const { return FocusFenetre().bEditionColonne != 0; }

ox::MessageObserver* CFenetre::pclGetObservateurMessages() { return EtatMessages().pclObservateur; }

void CFenetre::SetObservateurMessages(ox::MessageObserver* pclObservateur) {
  EtatMessages().pclObservateur = pclObservateur;
}

CChamp* CFenetre::pclGetChampDistingue() { return FocusFenetre().pclChampDistingue; }

void CFenetre::SetChampDistingue(CChamp* pclChamp) { FocusFenetre().pclChampDistingue = pclChamp; }

CChamp* CFenetre::pclGetChampEnCours() {
  CChamp* pclChamp = FocusFenetre().pclChampEnCours;
  return pclChamp && !pclChamp->bAFenetreSysteme() ? nullptr : pclChamp;
}

// The last control that the window recorded as current: a focus change that finds it unchanged after the events
// of the controls ran makes its control the current one.
CChamp* CFenetre::pclGetDernierChampFocus() { return FocusFenetre().pclChampEnCours; }

// The window names no replacement target: the container moves the focus on.
CChamp* CFenetre::pclGetCibleFocus() { return nullptr; }

bool CFenetre::bVerrouFocus() { return false; }

void CFenetre::SetRaisonFocus(int32_t nRaison) { FocusFenetre().nRaisonFocus = nRaison; }

void CFenetre::SetChampFocusDemande(CChamp* pclChamp) { FocusFenetre().pclChampFocusDemande = pclChamp; }

const wchar_t* CFenetre::pszGetNomChampFocusDemande() {
  CChamp* pclChamp = FocusFenetre().pclChampFocusDemande;
  return pclChamp ? pclChamp->pszGetNom() : L"";
}

CObjet* CFenetre::pclGetObjetChampFocusDemande() { return FocusFenetre().pclChampFocusDemande; }

// ---- A control leaves the window

void CFenetre::OnChampSupprime(CChamp* pclChamp) {
  if (!pclChamp) return;
  const ox::Reference<CChamp> garde(pclChamp);
  // TODO(bridge): the window's code instance is told (code 12) when it designates the removed control, once the
  // window's object in the VM offers its current-object query and its notification.
  // The menus of the internal window that the control shows, or of a control inside it, go with it unless another
  // internal window shows them too.
  if (pclChamp->bHebergeFenetreInterne()) RetireMenus(pclChamp);
  pclChamp->SignaleRetraitControlesCellules();
  if (pclChamp->bAFenetreSysteme()) pclChamp->CFenetreWin::Detruit();

  CChamp* pclAncienEnCours = FocusFenetre().pclChampEnCours;
  if (bDansChamp(pclAncienEnCours, pclChamp)) FocusFenetre().pclChampEnCours = nullptr;
  if (bDansChamp(FocusFenetre().pclChampDistingue, pclChamp)) FocusFenetre().pclChampDistingue = nullptr;
  // The formatting bar lets go of a control that leaves, or of the edit inside it that it serves.
  if (bDansChamp(ox::pclChampBarreRTF(Menus().pclBarreRTF), pclChamp)) ox::DetacheBarreRTF(Menus().pclBarreRTF);
  OublieReferencesChamp(pclChamp, pclAncienEnCours, true);

  // The control leaves the container that holds it, without being released, and with it the window: the container
  // tells it that it has no window any more, and the window forgets it.
  CConteneurChamps* pclConteneur = pclChamp->pclGetConteneur();
  if (!pclConteneur) pclConteneur = &Conteneur();
  // A column's control leaves too: no column's owner refuses the removal.
  if (pclConteneur->bContient(pclChamp)) pclConteneur->RetireChamp(pclChamp, ox::kOptionStrict);
  OublieChamp(pclChamp);
}

void CFenetre::OublieReferencesChamp(CChamp* pclChamp, CChamp* pclAncienChampEnCours, bool bRedessine) {
  if (!pclChamp) return;
  ox::WindowFocus& focus = FocusFenetre();
  if (pclAncienChampEnCours == pclChamp) {
    // The focus moves on before the references go. An enclosing control that manages its children's focus takes
    // it; otherwise the window's container moves it to the control that follows the removed one.
    CConteneurChamps* pclConteneurChamp = pclChamp->pclGetConteneur();
    CChamp* pclEnglobant = pclConteneurChamp ? pclConteneurChamp->Proprietaire().pclGetChampConteneur() : nullptr;
    if (pclEnglobant && pclEnglobant->bGereFocusEnfants())
      pclEnglobant->DonneFocus(kFocusReasonRemoval, nullptr);
    else
      Conteneur().DeplaceFocusInverse(Conteneur().bContient(pclChamp) ? pclChamp : nullptr, kFocusReasonRemoval);
  }
  if (focus.pclChampEnCours == pclChamp) focus.pclChampEnCours = nullptr;
  if (focus.pclChampPrecedent == pclChamp) focus.pclChampPrecedent = nullptr;
  if (focus.pclChampFocusDemande == pclChamp) focus.pclChampFocusDemande = nullptr;
  if (focus.pclDernierChampFocus == pclChamp) focus.pclDernierChampFocus = nullptr;
  if (gpclContexteApplication && gpclContexteApplication->pclGetChampSousSouris() == pclChamp)
    gpclContexteApplication->SetChampSousSouris(nullptr);

  ox::ReferenceSnapshot<CChamp> champs(focus.lstChamps);
  for (CChamp* pclAutre : champs) pclAutre->OnChampRetire(pclChamp);
  NotifieObjetsVM();
  if (hGetHwnd() && bRedessine) Invalide(nullptr, ox::kInvalidateErase);
}

bool CFenetre::bEstObjetVMFenetre(void* pclObjet) {
  if (!pclObjet) return false;
  if (pclObjet == Liens().pclProjet) return true;
  // TODO(bridge): the code instance of each control of the window is compared too, once controls keep one.
  return false;
}

void CFenetre::NotifieObjetsVM() {
  // TODO(bridge): the window's code instance, then each control's that differs from it, is notified, once the
  // objects in the VM offer their notification.
}

// ---- The child container's overrides

void CFenetre::AjouteChamp(CChamp* pclChamp, uint32_t nOptions) {
  if (!pclChamp) return;
  Conteneur().AjouteChamp(pclChamp, nOptions);
}

void CFenetre::AjouteChampFin(CChamp* pclChamp) { AjouteChamp(pclChamp, kPositionEnd); }

void CFenetre::RenumeroteOrdre() {
  if (Liens().bFenetreMarquee) return;
  // The children in the tab order take the numbers 0 .. n - 1 in the order of their present numbers.
  std::vector<CChamp*> ordre;
  for (int32_t i = 0; i < Conteneur().nGetNbChamps(); ++i) {
    CChamp* pclChamp = Conteneur().pclGetChampI(i);
    if (ox::bDansOrdreTab(*pclChamp) && ox::nNumeroOrdre(*pclChamp) >= 0) ordre.push_back(pclChamp);
  }
  std::sort(ordre.begin(), ordre.end(),
            [](CChamp* a, CChamp* b) { return ox::nNumeroOrdre(*a) < ox::nNumeroOrdre(*b); });
  int32_t nNumero = 0;
  for (CChamp* pclChamp : ordre) ox::FixeNumeroOrdre(*pclChamp, nNumero++);
}

void CFenetre::DeplaceChampOrdre(CChamp* pclChamp, int32_t nPosition, int32_t nMode) {
  if (!pclChamp) return;
  if (nMode == 1) {
    if (CChampStandard* pclStandard = pclChamp->pclGetSupport()) pclStandard->SetNumeroOrdre(nPosition);
    return;
  }
  CConteneurChamps* pclConteneur = pclChamp->pclGetConteneur();
  if (!pclConteneur) pclConteneur = &Conteneur();
  if (pclConteneur->pclGetChampI(nPosition) == pclChamp) return;
  pclConteneur->DeplaceChamp(pclChamp, nPosition);
}

// ---- Main windows below this one

void CFenetre::IncrementeFenetresPrincipales() {
  for (CFenetre* pclFenetre = this; pclFenetre; pclFenetre = pclFenetre->Mdi().pclFenetreParente)
    ++pclFenetre->FocusFenetre().nNbFenetresPrincipalesDescendantes;
}

void CFenetre::DecrementeFenetresPrincipales() {
  for (CFenetre* pclFenetre = this; pclFenetre; pclFenetre = pclFenetre->Mdi().pclFenetreParente)
    --pclFenetre->FocusFenetre().nNbFenetresPrincipalesDescendantes;
}

bool CFenetre::bAFenetresPrincipalesFilles() {
  const int32_t nPropre = FocusFenetre().nNbFenetresPrincipalesDescendantes;
  if (nPropre <= 0 || !gpclContexteApplication) return false;
  ox::ReferenceSnapshot<CFenetre> fenetres;
  gpclContexteApplication->CopieListe(fenetres, this);
  int32_t nEnfants = 0;
  for (CFenetre* pclFenetre : fenetres)
    if (pclFenetre->Mdi().pclFenetreParente == this)
      nEnfants += pclFenetre->FocusFenetre().nNbFenetresPrincipalesDescendantes;
  return nPropre > nEnfants;
}

// ---- The application's current window

bool CFenetre::bDevientFenetreCourante() {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte) return hGetHwnd() != nullptr;
  // TODO(dialogs): the voice-command manager follows the window that becomes current.

  const auto DevientCourante = [&] {
    if (pclContexte->pclGetFenetreEnCours() == this || bRefuseFenetreCourante()) return;
    AjouteReference();
    CFenetre* pclAncienne = pclContexte->pclRemplaceFenetreEnCours(this);
    if (pclAncienne) pclAncienne->nLibereReference();
  };

  const ox::Reference<CFenetre> precedente(pclContexte->pclGetFenetreEnCours());
  CFenetre* P = precedente.Get();
  const bool bAutreThread =
      P && P->hGetHwnd() && GetWindowThreadProcessId(P->hGetHwnd(), nullptr) != GetCurrentThreadId();
  if (pclContexte->bEstActivationSuspendue() || bAutreThread) {
    DevientCourante();
    return true;
  }
  if (P == this) return true;

  const ox::KeepAlive alive(*this);
  if (P && !P->FocusFenetre().bSansNotificationPerte && !bNomEgal(pszGetNom(), kColourSelectorWindow)) {
    if (!bGestionnaireDonneesOccupe()) P->nEnvoieNotification(kNotificationLostCurrent);
    if (!hGetHwnd() || pclContexte->pclGetFenetreEnCours() != P) return false;
  }
  DevientCourante();

  const bool bRestaurationSousPrincipales =
      EtatMessages().bCommandeRestauration && FocusFenetre().nNbFenetresPrincipalesDescendantes > 0;
  if (!bRestaurationSousPrincipales && !bGestionnaireDonneesOccupe()) nEnvoieNotification(kNotificationBecameCurrent);
  if (!alive.Continue() && pclContexte->pclGetFenetreEnCours() == this) {
    pclContexte->pclRemplaceFenetreEnCours(nullptr);
    nLibereReference();
  }
  return hGetHwnd() != nullptr && pclContexte->pclGetFenetreEnCours() == this;
}

void CFenetre::OnActivation(int32_t nArgument, bool bMdi) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  const HWND hWnd = hGetHwnd();
  if (!pclContexte || !hWnd) return;
  if (pclContexte->bEstActivationSuspendue()) {
    PostMessageW(hWnd, ox::kMessageActivationRendue, 0, 0);
    return;
  }
  // The running application may ask that its windows' activations be left alone for a while.
  if (IMachineVirtuelle* pclRuntime = pclContexte->pclGetRuntimeVM();
      pclRuntime && pclRuntime->bInterrogeEtat(ox::kQueryStateIgnoreActivation, 0))
    return;
  AfficheGroupeCadreMDI(1);
  if (Mdi().bParentMdi() && !bMdi) {
    // The active child takes the activation of its frame.
    if (CFenetre* pclFille = pclGetFilleMDIActive(false)) {
      pclFille->OnActivation(nArgument, true);
      return;
    }
  }
  // TODO(windows): an MDI child takes the automatic rich-text toolbar when the toolbar has a bar but is not
  // active, once the internal-window control that holds the bar exists.
  const ox::KeepAlive alive(*this);
  if (!bDevientFenetreCourante()) return;
  // Every activation starts the application's inactivity period again.
  pclContexte->FenetreActivee(this);
  if (!alive.Continue()) return;
  ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) {
    if (!alive.Continue()) return;
    pclChamp->OnActivationFenetre(true);
  }
  // The formatting bar of an edit that always shows it comes back with the window, and floats above it.
  if (alive.Continue()) ox::RattacheBarreRTF(Menus().pclBarreRTF);
  if (alive.Continue()) ox::RemonteBarreRTF(Menus().pclBarreRTF);
  if (alive.Continue() && !Effets().nOptionsFenetreOutil) PostMessageW(hGetHwnd(), ox::kMessageActivationRendue, 0, 0);
}

void CFenetre::AfficheGroupeCadreMDI(int32_t nAfficher) {
  const CChaine& sGroupe = Description().sGroupeCadreMDI;
  if (!Mdi().bFilleMdi() || sGroupe.bVide()) return;
  CFenetre* pclCadre = Mdi().pclPremierActif;
  if (!pclCadre) return;
  pclCadre->SetVisibleGroupe(sGroupe.pszOuVide(), nAfficher != 0);
}

// ---- The keyboard focus

// The application's deferred focus target when it is one of this window's controls (the target is only a pointer:
// it is used once it is found among the window's controls).
CChamp* CFenetre::pclCibleFocusDiffereeDeFenetre() {
  CContexteApplication* pclContexte = gpclContexteApplication;
  CChamp* pclCible = pclContexte != nullptr ? pclContexte->pclGetCibleFocusDifferee() : nullptr;
  if (pclCible == nullptr) return nullptr;
  for (CChamp* pclChamp : m_focus.lstChamps)
    if (pclChamp == pclCible) return pclCible;
  return nullptr;
}

bool CFenetre::DonneFocus(int32_t /*nMode*/, CChamp** ppclCible) {
  if (ppclCible) *ppclCible = nullptr;
  if (!hGetHwnd()) return false;
  if (bModeModificationActif()) {
    // TODO(usermodif): the focus goes to the native window of the modification layer's overlay.
    return true;
  }
  if (CChamp* pclCourant = pclGetChampEnCours()) {
    const HWND hControle = pclCourant->hGetHwnd();
    const HWND hFocus = GetFocus();
    const bool bAFocus = hFocus && (hFocus == hControle || IsChild(hControle, hFocus));
    if (!bAFocus && !pclCourant->pclGetConteneurControleEnglobant(true, nullptr))
      pclCourant->DonneFocus(ox::kFocusReasonFunction, nullptr);
    return true;
  }
  if (FocusFenetre().pclChampEnCours) {
    // The current control lost its native window: it is forgotten.
    SetChampEnCours(nullptr);
  }
  // A deferred focus request of the language whose target belongs to this window is carried out now, once.
  if (CChamp* pclCible = pclCibleFocusDiffereeDeFenetre()) {
    DonneFocusObjet(*pclCible, nullptr, nullptr);
    return true;
  }
  if (Ouverture().bFenetreInitialisee) DonneFocusPremier(1);
  return true;
}

ox::Handled CCadreFenetre::OnFocusRecu(ox::StateEvent& /*evenement*/) {
  if (CChamp* pclChamp = pclGetChamp(); pclChamp && pclChamp->pclGetServicesAffichage())
    static_cast<CFenetre*>(pclChamp)->DonneFocus(0, nullptr);
  return ox::Handled::No;
}

bool CFenetre::bAccepteActivationDepuis(HWND hWnd) {
  if (FocusFenetre().bRefuseActivation) return false;
  // The formatting bar floats in a popup of its own: a click on it is no activation of the window.
  if (ox::bFenetreDeBarreRTF(Menus().pclBarreRTF, hWnd)) return false;
  if (CChamp* pclChamp = CChamp::pclGetChampParHwnd(hWnd); pclChamp && pclChamp->pclGetChampFenetreMere() == this)
    return false;
  return !bFenetreOuverte(kWaitWindow);
}

bool CFenetre::bPeutEtreReactivee(CFenetre* pclAutre) {
  if (EtatFermeture().bTraitementFermeture || FocusFenetre().bRefuseActivation) return false;
  const bool bActive = hGetHwnd() && IsWindowEnabled(hGetHwnd());
  if (!pclAutre) return bActive;
  // A window opened by a control hosted in a window created as a main window (the modal open makes those), or in one
  // being created maximised, does not take the activation back.
  CFenetre* pclHebergeante = nullptr;
  if (CChamp* pclOuvreur = pclAutre->Ouverture().pclChampOuvreur;
      pclOuvreur && pclOuvreur->bGetHote(0, pclHebergeante) &&
      (pclHebergeante->Ouverture().bFenetrePrincipale || pclHebergeante->Ouverture().bCreationAgrandie))
    return false;
  if (pclAutre->Mdi().pclFenetreParente != this) return true;
  return bActive;
}

bool CFenetre::bModeModificationActif() {
  // TODO(usermodif): the end-user modification set answers whether its edit mode runs.
  return false;
}
