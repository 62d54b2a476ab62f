// The tooltips of the elements that columns draw inside their cells: once the control has handled a mouse message,
// the element under the pointer gives the table's tooltip its own text, and the message goes on to the window's
// tooltip so that it shows, moves or hides the tip.
#include <windows.h>

#include <windowsx.h>

#include <wchar.h>

#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

ox::Handled CChampTable::TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) {
  // Event code run by the handling may destroy the table.
  const ox::KeepAlive alive(*this);
  const ox::Handled traite = CChampListe::TraiteMessage(nMessage, wParam, lParam, lResultat);
  if (alive.ObjectGone()) return traite;
  if (nMessage >= WM_MOUSEFIRST && nMessage <= WM_MOUSELAST) RelaieBulleElement(nMessage, wParam, lParam);
  return traite;
}

void CChampTable::RelaieBulleElement(UINT nMessage, WPARAM wParam, LPARAM lParam) {
  // The controls of a looper's rows have their own tooltips.
  if (bLignesEnControles()) return;
  const int32_t x = GET_X_LPARAM(lParam);
  const int32_t y = GET_Y_LPARAM(lParam);
  CElementDessineCellule* pclElement = nullptr;
  const int64_t nLigne = nGetLigneEnPoint(x, y);
  const int32_t nColonne = nLigne >= 0 ? nGetColonneCelluleEnPoint(x, y) : -1;
  if (nColonne >= 0 && bIndiceColonneValide(nColonne))
    if (CFournisseurElementsCellule* pclFournisseur = m_tabColonnes[nColonne]->pclGetFournisseurElements())
      pclElement = pclFournisseur->pclElementEnPoint(nLigne, x, y);
  const wchar_t* pszPropre = pszGetBulle();
  if (!pclElement) {
    // The pointer left the element: the table's own text comes back.
    if (m_pclElementBulle && wcscmp(pszGetBulleAffichee(), pszPropre) != 0) {
      m_pclElementBulle = nullptr;
      SetBulleAffichee(pszPropre);
      MontreTexteBulle(pszPropre);
    }
    m_pclElementBulle = nullptr;
    return;
  }
  CChaine sTexte;
  pclElement->GetTexteBulle(sTexte);
  if (sTexte.bVide()) sTexte.Affecte(pszPropre);
  // Handed again whenever the tip shows another text, also over the same element when a column's or a cut cell's
  // tip took its place meanwhile.
  if (wcscmp(sTexte.pszOuVide(), pszGetBulleAffichee()) != 0) {
    m_pclElementBulle = pclElement;
    SetBulleAffichee(sTexte.pszOuVide());
    MontreTexteBulle(sTexte.pszOuVide());
  }
  RelaieMessageBulle(nMessage, wParam, lParam);
}
