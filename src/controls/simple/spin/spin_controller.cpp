#include "controls/simple/spin/spin_controller.h"

#include "controls/simple/spin/spin.h"

namespace {
// The spin wants the arrow keys of its orientation.
constexpr LRESULT kCodeDialogue = DLGC_WANTARROWS;
}  // namespace

CControleurSpin::CControleurSpin(CChampSpin* pclSpin) : CControleurStandard(pclSpin) {}

CChampSpin& CControleurSpin::Spin() const { return *static_cast<CChampSpin*>(m_pclChamp); }

CControleur::Gestionnaire CControleurSpin::pfnGetGestionnaire(UINT nMessage) {
  switch (nMessage) {
    case WM_ERASEBKGND:
      return static_cast<Gestionnaire>(&CControleurSpin::OnEffaceFond);
    case WM_GETDLGCODE:
      return static_cast<Gestionnaire>(&CControleurSpin::OnCodeDialogue);
    case WM_CHAR:
    case BM_SETSTATE:
    case BM_SETCHECK:
    case BM_SETSTYLE:
      return static_cast<Gestionnaire>(&CControleurSpin::OnIgnore);
    default:
      return CControleurStandard::pfnGetGestionnaire(nMessage);
  }
}

LRESULT CControleurSpin::OnIgnore(WPARAM, LPARAM) { return 0; }
LRESULT CControleurSpin::OnEffaceFond(WPARAM, LPARAM) { return 1; }
LRESULT CControleurSpin::OnCodeDialogue(WPARAM, LPARAM) { return kCodeDialogue; }

void CControleurSpin::OnInitialisation() {
  if (m_pclChamp) Spin().Dispose();
}

int32_t CControleurSpin::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  if (m_pclChamp) Spin().BoutonEnfonce(POINT{evenement.x, evenement.y});
  return ox::kEventStop;
}

int32_t CControleurSpin::OnDoubleClicGauche(ox::MouseEvent& evenement) { return OnBoutonGaucheEnfonce(evenement); }

int32_t CControleurSpin::OnBoutonGaucheRelache(ox::MouseEvent&) {
  if (m_pclChamp) Spin().BoutonRelache();
  return ox::kEventStop;
}

int32_t CControleurSpin::OnSourisDeplacee(ox::MouseEvent& evenement) {
  if (!m_pclChamp) return ox::kEventStop;
  SurvolDebut();
  if (!m_pclChamp->bAFenetreSysteme()) return ox::kEventStop;
  Spin().SourisDeplacee(POINT{evenement.x, evenement.y});
  return ox::kEventStop;
}

int32_t CControleurSpin::OnSourisSortie() {
  CControleurStandard::OnSourisSortie();
  if (m_pclChamp && m_pclChamp->bAFenetreSysteme()) Spin().SourisSortie();
  return ox::kEventStop;
}

int32_t CControleurSpin::OnMinuterie(ox::StateEvent& evenement) {
  if (!m_pclChamp || static_cast<UINT_PTR>(evenement.nValeur) != ox::kSpinRepeatTimer) return ox::kEventContinue;
  Spin().Minuterie();
  return ox::kEventStop;
}

int32_t CControleurSpin::OnToucheEnfoncee(ox::KeyEvent& evenement) {
  if (!m_pclChamp) return ox::kEventContinue;
  return Spin().bToucheEnfoncee(evenement.nCodeTouche) ? ox::kEventStop : ox::kEventContinue;
}

int32_t CControleurSpin::OnToucheRelachee(ox::KeyEvent& evenement) {
  if (!m_pclChamp) return ox::kEventContinue;
  return Spin().bToucheRelachee(evenement.nCodeTouche) ? ox::kEventStop : ox::kEventContinue;
}

int32_t CControleurSpin::OnTaille(ox::SizeEvent& evenement) {
  const int32_t nResultat = CControleurStandard::OnTaille(evenement);
  if (m_pclChamp) Spin().Dispose();
  return nResultat;
}
