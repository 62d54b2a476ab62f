// Planes of a window: the window shows one plane at a time, and the controls of the other planes are hidden. A
// control whose plane is 0 shows on every plane. Changing the displayed plane shows and hides the native windows of
// the controls concerned in one batch of deferred window positions, then moves the focus off a control that the
// change hid.
#include <windows.h>

#include <stdint.h>

#include <algorithm>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_container.h"
#include "controls/base/control_stacking.h"
#include "controls/base/keep_alive.h"
#include "core/objects/reference_snapshot.h"
#include "windows/window/window.h"

namespace {

// The focus mode with which a plane change moves the focus off a control it hid.
constexpr int32_t kFocusApresPlan = 6;
// Invalidation that erases the background too.
constexpr uint32_t kInvalideEfface = 0x1;

// The control is on the plane: its main plane is 0 (every plane) or the plane, or the plane is one of its others.
bool bSurPlan(const ox::Stacking& empilement, int32_t nPlan) {
  if (empilement.nCouche == ox::kEveryLayer || nPlan == ox::kEveryLayer || empilement.nCouche == nPlan) return true;
  return std::find(empilement.tabCouches.begin(), empilement.tabCouches.end(), nPlan) != empilement.tabCouches.end();
}

// A plane change from one plane to another shows or hides the control.
bool bConcerneParPlan(CChamp& champ, int32_t nAncien, int32_t nNouveau) {
  const ox::Stacking* pclEmpilement = champ.pclGetEmpilement();
  if (!pclEmpilement || pclEmpilement->nCouche == ox::kEveryLayer) return false;
  return bSurPlan(*pclEmpilement, nAncien) != bSurPlan(*pclEmpilement, nNouveau);
}

}  // namespace

int32_t CFenetre::nGetCoucheCourantePropre() { return PeintureFenetre().nPlanAffiche; }

void CFenetre::ChangePlan(int32_t nNouveau) {
  // 1.
  const int32_t nAncien = PeintureFenetre().nPlanAffiche;
  if (nNouveau == nAncien) return;
  const ox::KeepAlive alive(*this);
  // 2. While the window's drawing is suspended the controls act on their windows at once.
  const bool bSuspendu = bEstSuspendu();
  HDWP hLot = BeginDeferWindowPos(std::max(FocusFenetre().lstChamps.nNombre(), 1));
  HDWP* phLot = !bSuspendu && hLot ? &hLot : nullptr;
  // 3. A window that may be captured for an effect suspends its own drawing for the change.
  const bool bAutoSuspension = bPeutCapturerPourEffet(false) && !bSuspendu;
  if (bAutoSuspension) SetSuspendu(true);
  // 4.
  PeintureFenetre().nPlanAffiche = nNouveau;
  // 5.
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) {
    if (!pclChamp->bAFenetreSysteme()) continue;
    const HWND hChamp = pclChamp->hGetHwnd();
    if (pclChamp->pclGetConteneurControleEnglobant(true, nullptr)) {
      // Inside a container control: the effective visibility decides.
      const bool bVoulu = pclChamp->bEstVisible();
      if (bVoulu != (IsWindowVisible(hChamp) != 0)) pclChamp->MontreFenetre(bVoulu ? SW_SHOW : SW_HIDE);
    } else if (bConcerneParPlan(*pclChamp, nAncien, nNouveau)) {
      const ox::Stacking& empilement = *pclChamp->pclGetEmpilement();
      const bool bVoulu = bSurPlan(empilement, nNouveau) && pclChamp->EtatAffichage().bVisible;
      pclChamp->SetVisibiliteFenetre(bVoulu ? SW_SHOW : SW_HIDE, phLot, GetParent(hChamp));
    }
    if (!alive.Continue()) break;
  }
  // 6.
  if (hLot) EndDeferWindowPos(hLot);
  // 7.
  if (bAutoSuspension && alive.Continue()) {
    SuspendDessin(false);
    Invalide(nullptr, kInvalideEfface);
    if (EtatAffichage().bVisible) RedessineMaintenant(nullptr);
  }
}

int32_t CFenetre::nGetPlanMax() {
  int32_t nMax = 0;
  for (CChamp* pclChamp : FocusFenetre().lstChamps) {
    const ox::Stacking* pclEmpilement = pclChamp->pclGetEmpilement();
    if (!pclEmpilement) continue;
    nMax = std::max(nMax, pclEmpilement->nCouche);
    for (int32_t nPlan : pclEmpilement->tabCouches) nMax = std::max(nMax, nPlan);
  }
  return nMax;
}

void CFenetre::SetPlan(CValeur& valeur) {
  // 1, 2.
  const int32_t nPlan = nEntierPropriete(valeur);
  if (!hGetHwnd()) return;
  // 3. A window that only carries an internal window hands the plane to it and changes nothing of its own, unless
  // its control is of kind 42, which the window's own planes show and hide.
  if (gpclContexteApplication && gpclContexteApplication->bFenetresInternesHebergees && bNommeSupportFenInterne() &&
      !bSupportFenInterne42()) {
    if (CChamp* pclInterne = pclGetFenInterneSupportee()) {
      const ox::KeepAlive interne(*pclInterne);
      pclInterne->SetProprieteParId(Property::Planes, valeur);
    }
    return;
  }
  // 4. Where the focus was, and whether it showed.
  const HWND hFocusAvant = GetFocus();
  const bool bFocusVisible = hFocusAvant && IsWindowVisible(hFocusAvant);
  // 5. The plane change's transition is captured before the change and played after it.
  const int32_t nAncien = PeintureFenetre().nPlanAffiche;
  const bool bCapture = bPrepareEffetPlan(nAncien, nPlan);
  // 6.
  const ox::KeepAlive alive(*this);
  ChangePlan(nPlan);
  if (!alive.Continue() || !hGetHwnd()) return;
  // 7.
  if (bCapture) {
    LanceEffetPlan(nAncien, nPlan);
    if (!alive.Continue() || !hGetHwnd()) return;
  }
  // 8. The focus leaves a control that the change hid.
  if (bFocusVisible && GetFocus() == hFocusAvant && !IsWindowVisible(hFocusAvant)) {
    CChamp* pclFocus = CChamp::pclGetChampParHwnd(hFocusAvant);
    Conteneur().DeplaceFocusInverse(pclFocus, kFocusApresPlan);
  }
  // 9.
  if (!bEstSuspendu() && gpclContexteApplication) gpclContexteApplication->MetAJourFenetres();
}

void CFenetre::GetPlan(CValeur& resultat) { resultat.SetEntier(PeintureFenetre().nPlanAffiche); }
