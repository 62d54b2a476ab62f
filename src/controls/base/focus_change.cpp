// The one routine through which the library moves the keyboard focus between controls.
#include "controls/base/focus_change.h"

#include <windows.h>

#include "bridge/context/application_context.h"
#include "controls/base/control.h"

namespace {

CChamp* gpclDerniereSortie = nullptr;

// The window object's control interface: its first and only base at the start of the object.
CChamp* pclChampDeFenetre(CFenetre* pclFenetre) { return reinterpret_cast<CChamp*>(pclFenetre); }

bool bSortieToujours(int32_t nRaison) {
  return (nRaison >= ox::kFocusReasonClick && nRaison <= ox::kFocusReasonHolder) ||
         nRaison == ox::kFocusReasonForced9 || nRaison == ox::kFocusReasonForced10;
}

// Whether an ordinary move (reason 4) runs the exit event of P.
bool bSortieNavigation(CChamp& C, CChamp& P, CChamp* S, bool bS2) {
  const bool bCandidat =
      (S != &P && !P.bIndicateurFocus1()) || (S == &P && S != &C && P.bSortieVersSoi() && !P.bIndicateurFocus1());
  if (!bCandidat) return false;
  if (S && S->nGetType() == ox::kFocusNeverExitType) return false;
  if (bS2 && (&P == &C || S == &C)) return false;
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte && pclContexte->hGetFocusEnAttente() && gpclDerniereSortie == &P && S &&
      S->hGetHwnd() == pclContexte->hGetFocusEnAttente())
    return false;
  if (CChamp* pclPilote = C.pclGetConteneurPilote()) {
    CChamp* pclFenetrePilote = pclPilote->pclGetChampFenetreMere();
    if (S && S == pclFenetrePilote && pclFenetrePilote->bGardeFocusPilote(pclPilote)) return false;
    if (pclFenetrePilote && pclFenetrePilote == P.pclGetChampFenetreMere() && S != &P && S != &C) return false;
  }
  return true;
}

// The nearest looper above a control: the looper whose rows hold it, null when none.
CChamp* pclZoneAuDessus(CChamp* pclChamp) {
  CChamp* pclEnfant = pclChamp;
  for (int32_t n = 0; pclEnfant && n < 64; ++n) {
    CChamp* pclParent = pclEnfant->pclGetChampParent();
    if (!pclParent || pclParent == pclEnfant) return nullptr;
    if (pclParent->nGetType() == ox::nIdType(ox::ControlType::Looper)) return pclParent;
    pclEnfant = pclParent;
  }
  return nullptr;
}

bool bDansChamp(CChamp* pclChamp, CChamp* pclEnsemble) {
  for (int32_t n = 0; pclChamp && n < 64; ++n) {
    if (pclChamp == pclEnsemble) return true;
    CChamp* pclParent = pclChamp->pclGetChampParent();
    if (pclParent == pclChamp) return false;
    pclChamp = pclParent;
  }
  return false;
}

// A control of a looper's row left for a control outside that looper leaves the looper too (its row exit and
// its own exit), from the innermost looper out. False when one refuses.
bool bQuitteZones(CChamp& P, CChamp& C) {
  for (CChamp* pclZone = pclZoneAuDessus(&P); pclZone && !bDansChamp(&C, pclZone); pclZone = pclZoneAuDessus(pclZone))
    if (!pclZone->bEvenementSortie()) return false;
  return true;
}

}  // namespace

CChamp* ox::pclDerniereSortie() { return gpclDerniereSortie; }

bool CChamp::bPossedeFenetreSysteme(HWND hWnd) {
  const HWND hPropre = hGetHwnd();
  return hWnd && hPropre && (hWnd == hPropre || IsChild(hPropre, hWnd));
}

bool CChamp::bPrendFocus(int32_t nRaison, HWND H, CChamp* P, CChamp* S) {
  CChamp& C = *this;
  const bool bS2 = S && S->bIndicateurFocus2();
  // The control that has the focus takes it again: only the native focus.
  if (P == &C && !bS2) {
    if (nRaison != ox::kFocusReasonHolder) SetFocus(H);
    return true;
  }

  CChamp* W = C.pclGetChampFenetreMere();
  HWND hW = nullptr;
  if (W) {
    W->SetRaisonFocus(nRaison);
    hW = W->hGetHwnd();
  }
  const HWND F0 = GetFocus();
  const auto OublieDemande = [&] {
    if (hW && IsWindow(hW)) W->SetChampFocusDemande(nullptr);
  };

  // The exit event of the control that loses the focus.
  if (P && P->pclGetChampFenetreMere() == W) {
    if (W) W->SetChampFocusDemande(&C);
    bool bSortie = false;
    if (bSortieToujours(nRaison))
      bSortie = true;
    else if (nRaison == ox::kFocusReasonNavigation)
      bSortie = bSortieNavigation(C, *P, S, bS2);
    if (bSortie) {
      const bool bAccepte = P->bEvenementSortie() && bQuitteZones(*P, C);
      gpclDerniereSortie = P;
      if (!bAccepte) {
        OublieDemande();
        gpclDerniereSortie = nullptr;
        return false;
      }
    }
  }

  // An exit event that moved the focus elsewhere overtakes the change, unless it only moved it inside P.
  const HWND F1 = GetFocus();
  bool bDeplace = F1 != F0;
  if (IsWindow(H) && P && P->bPossedeFenetreSysteme(F1)) bDeplace = false;
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (bDeplace) {
    gpclDerniereSortie = nullptr;
    if (F1 == H && pclContexte && pclContexte->bEstEtatEnAttente() &&
        pclContexte->nGetEtatEnAttente() == ox::kFocusPendingStateTaken)
      return true;
    OublieDemande();
    return false;
  }

  // The window of C becomes the application's current window.
  CChamp* A = pclContexte ? pclChampDeFenetre(pclContexte->pclGetFenetreEnCours()) : nullptr;
  CChamp* W2 = C.pclGetChampFenetreMere();
  if (W2 && (!W2->bDevientFenetreCourante() || !W2->hGetHwnd())) return false;

  // The entry event of C.
  if (pclContexte) pclContexte->SetFocusEnAttente(H);
  const HWND F2 = GetFocus();
  const bool bEntree = C.bEvenementEntree(nRaison);
  OublieDemande();
  gpclDerniereSortie = nullptr;
  if (pclContexte) pclContexte->SetFocusEnAttente(nullptr);
  if (!bEntree) {
    if (A && A != W2 && W2 && A->hGetHwnd()) A->bDevientFenetreCourante();
    return false;
  }

  CChamp* K = CChamp::pclGetChampParHwnd(H);
  if (nRaison == ox::kFocusReasonHolder) {
    if (K) K->bMontreParSupport(1);
    return true;
  }
  // An entry event that moved the focus leaves it where it went.
  if (GetFocus() == F2) {
    if (K)
      K->PrendFocusNatif(H);
    else
      SetFocus(H);
  }
  return true;
}
