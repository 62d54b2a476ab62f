/*
 * Turns window messages into calls on the spin and reports whether each was handled. Mouse, key,
 * timer and size events come in through the overridden handlers, while a message map layered on
 * the base class's map answers a few raw messages with fixed values. The handlers share
 * m_pclChamp, which can be null, so it is tested before Spin() is called.
 */
#include "controls/simple/spin/spin_controller.h"

#include "controls/simple/spin/spin.h"

namespace {
// The spin wants the arrow keys of its orientation.
constexpr LRESULT kCodeDialogue = DLGC_WANTARROWS;
}  // namespace

CControleurSpin::CControleurSpin(CChampSpin* pclSpin) : CControleurStandard(pclSpin) {}

// The downcast holds because the constructor accepts only a CChampSpin. The caller must rule out a
// null m_pclChamp first, since the result is a reference.
CChampSpin& CControleurSpin::Spin() const { return *static_cast<CChampSpin*>(m_pclChamp); }

const CControleur::Carte& CControleurSpin::CarteMessages() const {
  static const Carte carte(CControleurStandard::CarteMessages(),
                           {
                               Entree(WM_ERASEBKGND, &CControleurSpin::OnEffaceFond),
                               Entree(WM_GETDLGCODE, &CControleurSpin::OnCodeDialogue),
                               Entree(WM_CHAR, &CControleurSpin::OnIgnore),
                               Entree(BM_SETSTATE, &CControleurSpin::OnIgnore),
                               Entree(BM_SETCHECK, &CControleurSpin::OnIgnore),
                               Entree(BM_SETSTYLE, &CControleurSpin::OnIgnore),
                           });
  return carte;
}

LRESULT CControleurSpin::OnIgnore(WPARAM, LPARAM) { return 0; }
// A nonzero answer tells Windows that the background is already erased, so it does not ask for it
// again at painting.
LRESULT CControleurSpin::OnEffaceFond(WPARAM, LPARAM) { return 1; }
LRESULT CControleurSpin::OnCodeDialogue(WPARAM, LPARAM) { return kCodeDialogue; }

void CControleurSpin::OnInitialisation() {
  if (m_pclChamp) Spin().Dispose();
}

ox::Handled CControleurSpin::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  if (m_pclChamp) Spin().BoutonEnfonce(POINT{evenement.x, evenement.y});
  return ox::Handled::Yes;
}

// Windows reports the second press of a quick pair as a double click. Handled as a press, it steps
// the spin too, so fast clicking loses no step.
ox::Handled CControleurSpin::OnDoubleClicGauche(ox::MouseEvent& evenement) { return OnBoutonGaucheEnfonce(evenement); }

ox::Handled CControleurSpin::OnBoutonGaucheRelache(ox::MouseEvent&) {
  if (m_pclChamp) Spin().BoutonRelache();
  return ox::Handled::Yes;
}

ox::Handled CControleurSpin::OnSourisDeplacee(ox::MouseEvent& evenement) {
  if (!m_pclChamp) return ox::Handled::Yes;
  SurvolDebut();
  if (!m_pclChamp->bAFenetreSysteme()) return ox::Handled::Yes;
  Spin().SourisDeplacee(POINT{evenement.x, evenement.y});
  return ox::Handled::Yes;
}

ox::Handled CControleurSpin::OnSourisSortie() {
  CControleurStandard::OnSourisSortie();
  if (m_pclChamp && m_pclChamp->bAFenetreSysteme()) Spin().SourisSortie();
  return ox::Handled::Yes;
}

ox::Handled CControleurSpin::OnMinuterie(ox::StateEvent& evenement) {
  // A timer with another identifier is answered No, as is any tick once the spin is gone.
  if (!m_pclChamp || static_cast<UINT_PTR>(evenement.nValeur) != ox::kSpinRepeatTimer) return ox::Handled::No;
  Spin().Minuterie();
  return ox::Handled::Yes;
}

ox::Handled CControleurSpin::OnToucheEnfoncee(ox::KeyEvent& evenement) {
  if (!m_pclChamp) return ox::Handled::No;
  return Spin().bToucheEnfoncee(evenement.nCodeTouche) ? ox::Handled::Yes : ox::Handled::No;
}

ox::Handled CControleurSpin::OnToucheRelachee(ox::KeyEvent& evenement) {
  if (!m_pclChamp) return ox::Handled::No;
  return Spin().bToucheRelachee(evenement.nCodeTouche) ? ox::Handled::Yes : ox::Handled::No;
}

ox::Handled CControleurSpin::OnTaille(ox::SizeEvent& evenement) {
  const ox::Handled nResultat = CControleurStandard::OnTaille(evenement);
  if (m_pclChamp) Spin().Dispose();
  return nResultat;
}
