// The greying of inaccessible windows: a window disabled under a modal window (or greyed by the program) is painted
// covered by a grey veil whose strength is the application's greying rate, and painted normally again when it is
// enabled. Its post-its and the internal windows of its panes follow its enabled state.
#include <windows.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_panes.h"
#include "controls/base/control_services.h"
#include "controls/base/control_type.h"
#include "controls/base/keep_alive.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_modal.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_remembered.h"

namespace {

constexpr int32_t kTauxMax = 100;
constexpr int32_t kPasTaux = 2;
// The automatic feature of the rate keys and of the rate window: member 22 of the blocked set.
constexpr uint32_t kMasqueFonctionnaliteTaux = 0x400000;
// The factory type of post-its.
constexpr int32_t kTypePostIt = ox::nIdType(ox::ControlType::PostIt);
constexpr UINT kRedessinEnfants = RDW_INVALIDATE | RDW_ALLCHILDREN;
constexpr UINT kRedessinToutEnfants = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN;
// The runtime's window that shows the greying rate, opened by the language's opening function with its arguments.
constexpr wchar_t kFenetreTaux[] = L"OmbrixXev_TauxDZR";
constexpr int32_t kArgumentsFenetreTaux[] = {1, 1, 0, 1};
constexpr int32_t kFamilleOuverture = 1;
constexpr int32_t kFonctionOuverture = 1;
constexpr UINT kRedessinFenetresEnfants = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME;

// The whole window and its children are painted again at once through their paint messages: greyed while the
// window is disabled, normally once it is enabled. What a window still covered by the closing modal window cannot
// show now stays invalid until it is uncovered.
void RepeintMaintenant(HWND hWnd) {
  RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// Redraws every child window of the window, at any depth, over the rectangle.
BOOL CALLBACK RedessineEnfant(HWND hEnfant, LPARAM lParam) {
  RedrawWindow(hEnfant, reinterpret_cast<const RECT*>(lParam), nullptr, kRedessinFenetresEnfants);
  return TRUE;
}

// Every open window and its controls drop what they keep painted and paint again: a greyed window shows the new
// rate.
void RedessineFenetresGrisees() {
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  for (CFenetre* pclFenetre : fenetres) {
    pclFenetre->OublieImagesGrisees();
    if (const HWND hWnd = pclFenetre->hGetHwnd()) RedrawWindow(hWnd, nullptr, nullptr, kRedessinToutEnfants);
  }
}

}  // namespace

void ox::InscritRedessinGrisage() {
  if (gpclContexteApplication) gpclContexteApplication->SetRedessineFenetresGrisees(&RedessineFenetresGrisees);
}

// ---- The greying rate.

void CFenetre::SetTauxDZR(int32_t nTaux) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte) return;
  const int32_t nBorne = std::clamp(nTaux, 0, kTauxMax);
  pclContexte->SetIntensiteGrisage(nBorne);
  SauveParametreEntier(ox::kGroupeParametresProjet, ox::kParametreTauxGrisage, pclContexte->nGetTauxGrisage());
}

void CFenetre::AugmenteTauxDZR() {
  CEnsemble128* pclBloque = pclGetEnsembleBloque();
  if (!gpclContexteApplication || (pclBloque && pclBloque->bTesteBas(kMasqueFonctionnaliteTaux, 0))) return;
  SetTauxDZR(gpclContexteApplication->nGetTauxGrisage() + kPasTaux);
  AfficheTauxDZR();
}

void CFenetre::DiminueTauxDZR() {
  CEnsemble128* pclBloque = pclGetEnsembleBloque();
  if (!gpclContexteApplication || (pclBloque && pclBloque->bTesteBas(kMasqueFonctionnaliteTaux, 0))) return;
  SetTauxDZR(gpclContexteApplication->nGetTauxGrisage() - kPasTaux);
  AfficheTauxDZR();
}

void CFenetre::AfficheTauxDZR() {
  CEnsemble128* pclBloque = pclGetEnsembleBloque();
  CContexteApplication* pclContexte = gpclContexteApplication;
  if ((pclBloque && pclBloque->bTesteBas(kMasqueFonctionnaliteTaux, 0)) || !pclContexte ||
      !pclContexte->bEstGrisageFenetres() || !pclGetContexteExecution() || !pclContexte->bChargeRessourceBibliotheque())
    return;
  // The runtime's rate window runs in the window's execution context; when it answers that the rate changed, the
  // rate is saved.
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM) return;
  const ox::KeepAlive garde(*this);
  CXError erreur;
  CValeur resultat;
  pclVM->PrepareResultat(&resultat);
  CValeur nom(kFenetreTaux);
  pclVM->bEmpileParametre(&nom, &erreur);
  for (const int32_t nArgument : kArgumentsFenetreTaux) {
    CValeur argument;
    argument.SetEntier(nArgument);
    pclVM->bEmpileParametre(&argument, &erreur);
  }
  const int32_t nEchec = pclVM->nAppelleFonction(kFamilleOuverture, kFonctionOuverture, pclVM->nGetModeChaine(),
                                                 int32_t(1 + std::size(kArgumentsFenetreTaux)), &erreur);
  if (!garde.Continue() || nEchec != 0 || erreur.bEchec() || nValeurEntier(resultat) == 0) return;
  if (gpclContexteApplication)
    SauveParametreEntier(ox::kGroupeParametresProjet, ox::kParametreTauxGrisage,
                         gpclContexteApplication->nGetTauxGrisage());
}

void CFenetre::OublieImagesGrisees() {
  LibereImage();
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) pclChamp->LibereImage();
}

// ---- Enabled state.

void CFenetre::ChangeActivation(int32_t bActive) {
  // 1.
  if (!gpclContexteApplication || !hGetHwnd()) return;
  const ox::KeepAlive garde(*this);
  const HWND hWnd = hGetHwnd();
  // 2.
  ActivePostIt(bActive);
  // 3. A window that is never greyed only passes the change on to its MDI children.
  if (!bGrisageApplicable()) {
    if (Mdi().bParentMdi()) {
      std::vector<CChamp*> filles;
      ListeFillesMDI(filles);
      const ox::ReferenceSnapshot<CChamp> instantane(filles);
      for (CChamp* pclChamp : instantane) {
        auto* pclFille = dynamic_cast<CFenetre*>(pclChamp);
        if (pclFille && pclFille->hGetHwnd() && pclFille->bGrisageApplicable())
          InvalidateRect(pclFille->hGetHwnd(), nullptr, TRUE);
      }
    }
    return;
  }
  // 4. The library's own enabling redraws at once, without a transition.
  if (Modal().bActivationEnCours) {
    LibereImage();
    Redessine(nullptr);
    RedrawWindow(hWnd, nullptr, nullptr, kRedessinEnfants);
    return;
  }
  // 5. The greying transition is prepared only when no window of the application keeps the activation: the look
  // before, painted not greyed, over the client area.
  bool bEffet = false;
  const bool bForce = PeintureFenetre().bGrisageForce != 0;
  if (!bActive && !gpclContexteApplication->pclGetFenetreEnCours() && !bForce && !bEstApercuAutreThread()) {
    if (nGenreAnimation(ox::kTransitionGreying, nullptr) != ox::kNoTransition) {
      RECT client{};
      GetClientRect(hWnd, &client);
      CValeur nonGrise;
      nonGrise.SetEntier(0);
      bEffet = bCaptureAvantTransition(ox::kTransitionGreying, client, ox::kEffectPaintDirect, &nonGrise);
    }
  } else {
    LibereImage();
  }
  // 6.
  if (!bActive || bForce) {
    RafraichitBoutons(nullptr);
    if (!garde.Continue() || !hGetHwnd()) return;
    if (!bEffet) RepeintMaintenant(hWnd);
  }
  // 7.
  if (bActive && !bForce) {
    if (!IsIconic(hWnd)) {
      RepeintMaintenant(hWnd);
    } else {
      RECT client{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
      EnumChildWindows(hWnd, RedessineEnfant, reinterpret_cast<LPARAM>(&client));
    }
  }
  ox::RafraichitBarreRTF(Menus().pclBarreRTF);
  // 9.
  if (bEffet) LanceEffetGrisage();
}

void CFenetre::ActivePostIt(int32_t bActive) {
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) {
    if (pclChamp->nGetType() != kTypePostIt || !pclChamp->hGetHwnd()) continue;
    InvalidateRect(pclChamp->hGetHwnd(), nullptr, TRUE);
    EnableWindow(pclChamp->hGetHwnd(), bActive != 0);
  }
}

void CFenetre::ActiveFenetresInternes(int32_t bActive) {
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) {
    auto* pclVolets = dynamic_cast<ox::IVoletsFenetresInternes*>(pclChamp);
    if (!pclVolets) continue;
    std::vector<HWND> fenetres;
    pclVolets->ListeFenetresInternes(fenetres);
    for (const HWND hInterne : fenetres) {
      if (!IsWindow(hInterne)) continue;
      EnableWindow(hInterne, bActive != 0);
      if (bActive) RedrawWindow(hInterne, nullptr, nullptr, kRedessinEnfants);
    }
  }
}

void CFenetre::AffichePostIt(int32_t bAffiche) {
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) {
    if (pclChamp->nGetType() != kTypePostIt || !pclChamp->hGetHwnd()) continue;
    if (!bAffiche) {
      ShowWindow(pclChamp->hGetHwnd(), SW_HIDE);
    } else if (pclChamp->EtatAffichage().bVisible && pclChamp->bEstVisible()) {
      ShowWindow(pclChamp->hGetHwnd(), SW_SHOW);
    }
  }
}
