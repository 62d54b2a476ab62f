// The input state of a group of controls around an operation that moves their windows or lends them other values.
#include "controls/looper/input_state.h"

#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <utility>

#include "controls/base/control.h"
#include "controls/base/control_type.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"

namespace ox {
namespace {

constexpr int32_t kTypeListe = nIdType(ControlType::ListBox);

// The control of the group whose window, or one of whose child windows (a combo box's edit part), has the focus.
CChamp* pclChampDeFenetre(ReferenceSnapshot<CChamp>& champs, HWND hFenetre) {
  if (!hFenetre) return nullptr;
  for (CChamp* pclChamp : champs) {
    const HWND h = pclChamp->hGetHwnd();
    if (h && (h == hFenetre || IsChild(h, hFenetre))) return pclChamp;
  }
  return nullptr;
}

bool bFenetreDuChamp(CChamp& champ, HWND hFenetre) {
  const HWND h = champ.hGetHwnd();
  return h && hFenetre && IsWindow(hFenetre) && (h == hFenetre || IsChild(h, hFenetre));
}

// The focus goes back to the window without the control's entry running again: the user never left it.
void RendFocus(CChamp* pclChamp, HWND hFenetre) {
  if (!hFenetre || !IsWindow(hFenetre) || GetFocus() == hFenetre) return;
  if (!pclChamp) {
    SetFocus(hFenetre);
    return;
  }
  const bool bGarde = pclChamp->bDansEntree();
  pclChamp->SetDansEntree(true);
  SetFocus(hFenetre);
  pclChamp->SetDansEntree(bGarde);
}

}  // namespace

void InputStateRecord::Vide() {
  delete saisie.pclValeur;
  saisie = EditStateRecord{};
  bSaisie = false;
  if (pclFocus) pclFocus->nLibereReference();
  pclFocus = nullptr;
  if (pclListe) static_cast<CChamp*>(pclListe)->nLibereReference();
  pclListe = nullptr;
  hFocus = nullptr;
  nPremiereLigne = 0;
  nLigneCourante = -1;
  nDecalagePixels = 0;
  nPositionHorizontale = 0;
  bPeinture = false;
  // Held controls are let go by the restore; a record dropped without one leaves them drawing again.
  for (CChamp* pclChamp : tabRetenus) {
    pclChamp->SetRedessinBloque(false);
    pclChamp->nLibereReference();
  }
  tabRetenus.clear();
}

void NotifieChamps(ReferenceSnapshot<CChamp>& champs, InputStateNotice nAvis, InputStateRecord& etat) {
  for (CChamp* pclChamp : champs) {
    auto retenu = std::find(etat.tabRetenus.begin(), etat.tabRetenus.end(), pclChamp);
    if (nAvis == kInputStateSaving) {
      if (retenu != etat.tabRetenus.end() || !pclChamp->bRedessinActif()) continue;
      pclChamp->AjouteReference();
      etat.tabRetenus.push_back(pclChamp);
      pclChamp->SetRedessinBloque(true);
    } else if (nAvis == kInputStateRestored && retenu != etat.tabRetenus.end()) {
      etat.tabRetenus.erase(retenu);
      pclChamp->SetRedessinBloque(false);
      // What it was given while it held its drawing shows now.
      if (pclChamp->hGetHwnd()) pclChamp->Invalide(nullptr, 0);
      pclChamp->nLibereReference();
    }
  }
}

void SauveEtatSaisie(InputStateGroup& groupe, InputStateRecord& etat, bool bPeinture) {
  ReferenceSnapshot<CChamp> champs;
  groupe.ListeChampsSaisie(champs);
  const HWND hGroupe = groupe.hGetFenetreSaisie();
  etat.Vide();
  etat.bPeinture = bPeinture;
  // A control drawn by the group is drawn once more with what it shows now, before it holds its drawing. The
  // group's own painting draws them as it goes.
  if (!bPeinture) {
    if (hGroupe)
      for (CChamp* pclChamp : champs)
        if (!pclChamp->hGetHwnd()) pclChamp->Invalide(nullptr, 0);
    NotifieChamps(champs, kInputStateSaving, etat);
  }
  if (!hGroupe) return;
  etat.hFocus = GetFocus();
  CChamp* pclFocus = pclChampDeFenetre(champs, etat.hFocus);
  if (!pclFocus) return;
  pclFocus->AjouteReference();
  etat.pclFocus = pclFocus;
  if (auto* pclCombo = dynamic_cast<CChampCombo*>(pclFocus)) {
    pclCombo->SauveEtat(etat.saisie);
    etat.bSaisie = true;
  } else if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclFocus)) {
    // An edit keeps its caret and selection; its text stays what it is, so that no change is reported for it,
    // except while the group paints: the text is the one thing that the other rows' values overwrite then.
    pclSaisie->SauveEtat(etat.saisie);
    if (!bPeinture) delete std::exchange(etat.saisie.pclValeur, nullptr);
    etat.bSaisie = true;
  } else if (auto* pclListe = dynamic_cast<CChampListe*>(pclFocus);
             pclListe && pclFocus->nGetTypeChamp() == kTypeListe) {
    pclFocus->AjouteReference();
    etat.pclListe = pclListe;
    etat.nPremiereLigne = pclListe->m_nPremiereLigneVisible;
    etat.nDecalagePixels = pclListe->m_nDecalagePixels;
    etat.nLigneCourante = pclListe->m_nLigneCurseur;
    etat.nPositionHorizontale = pclListe->m_nPositionHorizontale;
  }
}

void RestaureEtatSaisie(InputStateGroup& groupe, InputStateRecord& etat) {
  ReferenceSnapshot<CChamp> champs;
  groupe.ListeChampsSaisie(champs);
  const bool bPeinture = etat.bPeinture;
  if (!groupe.hGetFenetreSaisie()) {
    if (!bPeinture) groupe.RedessineSaisie();
    NotifieChamps(champs, kInputStateRestored, etat);
    etat.Vide();
    return;
  }
  CChamp* pclFocus = etat.pclFocus;
  const bool bFocusValide = pclFocus && bFenetreDuChamp(*pclFocus, etat.hFocus);
  if (bFocusValide) RendFocus(pclFocus, etat.hFocus);
  if (!bPeinture) groupe.RedessineSaisie();
  if (bFocusValide && etat.bSaisie) {
    // The text given back while painting is the control's own: the table writes it, no change is told.
    const bool bSuspendu = pclFocus->bEstSuspendu();
    if (bPeinture) pclFocus->SetSuspendu(true);
    if (auto* pclCombo = dynamic_cast<CChampCombo*>(pclFocus))
      pclCombo->RestaureEtat(etat.saisie);
    else if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclFocus))
      pclSaisie->RestaureEtat(etat.saisie);
    if (bPeinture) pclFocus->SetSuspendu(bSuspendu);
  }
  if (CChampListe* pclListe = bFocusValide ? etat.pclListe : nullptr) {
    // The rows shown first are loaded before the list shows them again.
    pclListe->ChargeLignesJusqua(etat.nPremiereLigne);
    pclListe->SetPremiereLigneVisible(etat.nPremiereLigne, 0);
    pclListe->SetDecalagePixel(etat.nDecalagePixels, false);
    if (etat.nLigneCourante != pclListe->m_nLigneCurseur) pclListe->SetLigneCurseur(etat.nLigneCourante, kCaretQuiet);
    pclListe->SetPositionHorizontale(etat.nPositionHorizontale);
  }
  if (bFocusValide) RendFocus(pclFocus, etat.hFocus);
  NotifieChamps(champs, kInputStateRestored, etat);
  etat.Vide();
}

}  // namespace ox
