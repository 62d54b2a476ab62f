// What the controls of a table's columns ask of the table while it edits its cells in place with them: which of
// them edits now, the keys that move the editing, the advance to the next cell, placing a parked editor again, the
// column control a control stands for, the background of the current row, a click outside the table, and the pixel
// scroll that keeps a tall row's caret in view.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_container_column.h"

CChamp* CChampTable::pclEditeurEnPlace() {
  CColonne* pclColonne = pclGetColonneEditee();
  return pclColonne ? pclColonne->pclGetChampCellule() : nullptr;
}

bool CChampTable::bToucheEditeur(CChamp& editeur, WPARAM nTouche, LPARAM lParam) {
  const int32_t nColonne = nGetIndiceColonneDuChamp(&editeur);
  return nColonne >= 0 && GereToucheSaisie(nColonne, nTouche, lParam);
}

void CChampTable::EditionCelluleSuivante() {
  if (m_bEnSaisie) CelluleSuivante(false);
}

void CChampTable::EditionCellulePrecedente() {
  if (m_bEnSaisie) CellulePrecedente();
}

bool CChampTable::bPlaceEditeurs() {
  // The table's own passes: placing the controls, opening, ending or starting the editing.
  return m_tabEtatLargeurs[ox::kTableWidthSlotGuard] != 0 || m_tabEtatSaisie[1] != 0 || m_tabEtatSaisie[2] != 0 ||
         m_tabEtatSaisie[ox::kTableEditSlotStarting] != 0;
}

void CChampTable::ReplaceEditeurs() {
  if (m_bEnSaisie) ReplaceControlesEdition(0);
}

void CChampTable::RafraichitAffichage() {
  if (const HWND hTable = hGetHwnd(); hTable && IsWindowVisible(hTable)) InvalideTout(0);
}

bool CChampTable::bZoneLigneEnCours(RECT& ligne, int32_t& nHauteurVue) {
  const int64_t nLigne = nGetLigneEnCours();
  if (!bHauteursVariables() || nLigne < 0 || nLigne >= nGetNbLignes()) return false;
  RECT client{};
  GetRectClient(client);
  RectangleLigneRelatif(nLigne, ligne);
  OffsetRect(&ligne, client.left, client.top);
  nHauteurVue = client.bottom - client.top;
  return true;
}

void CChampTable::DefileLignesDePixels(int32_t nPixels) {
  if (nPixels == 0) return;
  // The pixel position of the view's top in the rows, whatever the list's scroll bar counts in.
  const int64_t nHaut = nHauteurAvant(m_nPremiereLigneVisible) + m_nDecalagePixels;
  SetPositionDefilement(static_cast<int32_t>(std::clamp<int64_t>(nHaut + nPixels, 0, INT32_MAX)));
}

bool CChampTable::bEstSaisieEntete(const CChamp& champ) {
  return m_pclChampEntete == &champ && m_saisieEntete.bAffichee;
}

CChamp* CChampTable::pclModeleColonne(CChamp& champ) {
  const int32_t nColonne = nGetIndiceColonneDuChamp(&champ);
  return bIndiceColonneValide(nColonne) ? m_tabColonnes[nColonne]->pclGetChampCellule() : nullptr;
}

bool CChampTable::bFondLaisseLigneCourante() {
  if (m_nLigneCurseur < 0) return false;
  CChamp* pclControle = pclEditeurEnPlace();
  if (!pclControle || !pclControle->hGetHwnd() || !IsWindowVisible(pclControle->hGetHwnd())) return false;
  const int32_t nType = pclControle->nGetTypeChamp();
  return nType != ox::nIdType(ox::ControlType::Edit) && nType != ox::nIdType(ox::ControlType::ComboBox);
}

bool CChampTable::bClicControleConteneur(CChamp& conteneur, HWND hFenetre, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                         LRESULT& nResultat) {
  const int32_t nColonne = nGetIndiceColonneDuChamp(&conteneur);
  CColonne* pclColonne = bIndiceColonneValide(nColonne) ? m_tabColonnes[nColonne]->pclGetColonneConteneur() : nullptr;
  CChamp* pclChamp = CChamp::pclGetChampParHwnd(hFenetre);
  if (!pclColonne || !pclChamp) return false;
  bool bTraite = false;
  static_cast<CColonneConteneur*>(pclColonne)
      ->TraiteMessageEnfant(pclChamp, nMessage, wParam, lParam, nResultat, bTraite);
  return bTraite;
}

bool CChampTable::bOrigineConteneurColonne(CChamp& conteneur, POINT& point) {
  const int32_t nColonne = nGetIndiceColonneDuChamp(&conteneur);
  CColonne* pclColonne = bIndiceColonneValide(nColonne) ? m_tabColonnes[nColonne]->pclGetColonneConteneur() : nullptr;
  if (!pclColonne || pclColonne->pclGetChampCellule() != &conteneur) return false;
  point = POINT{};
  static_cast<CColonneConteneur*>(pclColonne)->ConvertitPointVersTable(point);
  // The table's own place counts from the origin of the container that holds it.
  if (CConteneurChamps* pclParent = pclGetConteneur()) {
    POINT parent{};
    pclParent->Proprietaire().GetDecalageOrigine(parent);
    point.x += parent.x;
    point.y += parent.y;
  }
  return true;
}

bool CChampTable::bEstConteneurColonne(CChamp& conteneur) {
  const int32_t nColonne = nGetIndiceColonneDuChamp(&conteneur);
  CColonne* pclColonne = bIndiceColonneValide(nColonne) ? m_tabColonnes[nColonne]->pclGetColonneConteneur() : nullptr;
  return pclColonne && pclColonne->pclGetChampCellule() == &conteneur;
}

void CChampTable::TraiteClicCellule(int32_t nColonne, CChamp* pclChamp, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                    LRESULT& nResultat, bool& bTraite) {
  CColonne* pclColonne = bIndiceColonneValide(nColonne) ? m_tabColonnes[nColonne]->pclGetColonneConteneur() : nullptr;
  if (!pclColonne || !pclChamp || !pclChamp->hGetHwnd()) return;
  const int32_t nAvant = std::exchange(m_nColonneClicControle, nColonne);
  const ox::KeepAlive alive(*this);
  auto* pclConteneur = static_cast<CColonneConteneur*>(pclColonne);
  // A press on the child's frame (its border, its scroll bars) makes the same checks as one on its client area
  // before the frame takes it.
  if (nMessage == WM_NCLBUTTONDOWN)
    pclConteneur->TraiteClicEnfant(pclChamp, nMessage, wParam, lParam, nResultat, bTraite);
  else
    pclConteneur->TraiteMessageSouris(pclChamp->hGetHwnd(), nMessage, wParam, lParam, nResultat, bTraite);
  if (alive.Continue()) m_nColonneClicControle = nAvant;
}

void CChampTable::TermineSaisieSurClicExterieur() {
  // A table whose edit state keeps its cells open, or one that edits nothing, stays as it is.
  if (!m_bEnSaisie || nGetEtatTable() == ox::kTableStateExtra) return;
  const ox::KeepAlive alive(*this);
  if (!bValideCellule() || !alive.Continue()) return;
  TermineSaisieCellule(0);
}
