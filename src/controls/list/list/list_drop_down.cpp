// The list as a combo box's drop-down: its owner closes it, a press outside it closes it, a release on a row
// chooses that row, and the size the user gave it by its grip.
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"

void CChampListe::FermeListeProprietaire(int32_t nRaison) {
  const ox::KeepAlive alive(*this);
  if (m_pclComboProprietaire) {
    m_pclComboProprietaire->FermeListeDeroulante(nRaison);
  } else if (hGetHwnd() && m_pclSaisieProprietaire) {
    m_pclSaisieProprietaire->FermePopup(nRaison);
  }
}

void CChampListe::ClicBoutonEnfonce(const ox::MouseEvent& evenement) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  RECT fenetre{};
  GetWindowRect(hWnd, &fenetre);
  POINT ecran{evenement.x, evenement.y};
  ClientToScreen(hWnd, &ecran);
  // A press on the list or its frame stays with the list (the controller gave the frame's own to its bars).
  if (PtInRect(&fenetre, ecran)) return;
  // An edit that owns the pop-up neither keeps it open for a press on itself nor hands the press on to the window
  // under the mouse. Elsewhere it closes the owner's drop-down or pop-up; a combo's goes no further.
  FermeListeProprietaire(ox::kComboReasonKeyboard);
}

bool CChampListe::bClicBoutonRelache(const ox::MouseEvent& evenement) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return false;
  RECT client{};
  GetClientRect(hWnd, &client);
  if (!PtInRect(&client, POINT{evenement.x, evenement.y})) return false;
  const ox::KeepAlive alive(*this);
  CChampCombo* pclCombo = m_pclComboProprietaire;
  if (!pclCombo) return true;
  const ox::KeepAlive garde(*pclCombo);
  const int64_t nLigne = nGetLigneEnPoint(evenement.x, evenement.y);
  if (nLigne >= 0) {
    SelectionneLigne(nLigne);
    SetLigneCurseur(nLigne, 0);
  }
  pclCombo->FermeListeDeroulante(ox::kComboReasonMouse);
  if (hGetHwnd() && !garde.ObjectGone()) pclCombo->SurChangementSelection(this, ox::kComboReasonMouse);
  return true;
}

bool CChampListe::bGetTailleUtilisateur(SIZE& taille) const {
  if (m_nLargeurUtilisateur <= 0 || m_nHauteurUtilisateur <= 0) return false;
  taille = SIZE{m_nLargeurUtilisateur, m_nHauteurUtilisateur};
  return true;
}

bool CChampListe::bTailleListeMemorisable() const {
  return m_pclComboProprietaire && m_pclComboProprietaire->m_tailleListe.bTailleListeMemorisable != 0;
}
