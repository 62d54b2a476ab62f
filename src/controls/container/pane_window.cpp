// The window of a pane: its styles, and the messages it hands back to its children or on to its parent.
#include "controls/container/pane_window.h"

#include "core/colours/colour.h"
#include "ox220obj/private_messages.h"

void CChampSupportVolet::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  CChampConteneur::AjusteStyles(nStyle, nStyleEtendu);
  nStyle |= WS_CLIPCHILDREN;
  CChamp* pclProprietaire = pclGetProprietaireSupport();
  if (pclProprietaire && pclProprietaire->bEstDroiteAGauche()) nStyleEtendu |= ox::kPaneWindowMirrored;
}

uint32_t CChampSupportVolet::nGetCouleurFondFlottant() const { return ox::kCouleurDefaut; }

uint32_t CChampSupportVolet::nGetCouleurFondVolet() const { return ox::kBlanc; }

const CFenetreWin::Carte& CChampSupportVolet::CarteMessages() const {
  static const Carte carte(CChampConteneur::CarteMessages(),
                           {
                               Entree(WM_CONTEXTMENU, &CChampSupportVolet::nTraiteMenuContextuelVolet),
                               Entree(WM_COMMAND, &CChampSupportVolet::nTraiteCommandeVolet),
                               Entree(WM_CTLCOLOREDIT, &CChampSupportVolet::nTraiteCouleurEnfant),
                               Entree(WM_CTLCOLORSTATIC, &CChampSupportVolet::nTraiteCouleurEnfant),
                               Entree(WM_ERASEBKGND, &CChampSupportVolet::nTraiteFondVolet),
                           });
  return carte;
}

bool CChampSupportVolet::bEstEnfantDirect(HWND hEnfant) const {
  const HWND hWnd = hGetHwnd();
  return hWnd && hEnfant && hEnfant != hWnd && IsWindow(hEnfant) && GetParent(hEnfant) == hWnd;
}

LRESULT CChampSupportVolet::nTraiteMenuContextuelVolet(WPARAM wParam, LPARAM lParam) {
  // The tab (or the floating frame) decides what the menu of a click on the page is.
  const HWND hParent = GetParent(hGetHwnd());
  return hParent ? SendMessageW(hParent, WM_CONTEXTMENU, wParam, lParam) : 0;
}

LRESULT CChampSupportVolet::nTraiteCommandeVolet(WPARAM wParam, LPARAM lParam) {
  // A menu or an accelerator: the control layer's commands.
  if (HIWORD(wParam) == 0) return nTraiteCommande(wParam, lParam);
  // A notification goes back to the child that sent it. lParam is only a number: a window that is not one of the
  // pane's own children (another process's, or one elsewhere in the program) is never sent the control's private
  // message.
  const HWND hEnfant = reinterpret_cast<HWND>(lParam);
  if (!bEstEnfantDirect(hEnfant)) return 0;
  return SendMessageW(hEnfant, ox::kMessageReflectCommand, wParam, lParam);
}

LRESULT CChampSupportVolet::nTraiteCouleurEnfant(WPARAM wParam, LPARAM lParam) {
  const HWND hEnfant = reinterpret_cast<HWND>(lParam);
  // The pane's own window is never asked again, which would recurse without end.
  if (hEnfant == hGetHwnd()) return 0;
  // A window that is not the pane's child gets the system's colours, not a message of ours.
  if (!bEstEnfantDirect(hEnfant)) return ProcDefaut(hGetHwnd(), nGetMessageCourant(), wParam, lParam);
  return SendMessageW(hEnfant, nGetMessageCourant(), wParam, lParam);
}

LRESULT CChampSupportVolet::nTraiteFondVolet(WPARAM wParam, LPARAM) {
  // A floating pane has no tab behind it, and a dynamic pane's window is opaque: they fill their own background.
  // Otherwise painting draws the page; the system never erases it.
  const HDC hdc = reinterpret_cast<HDC>(wParam);
  if (!hdc || (!bEstFlottant() && !bEstVoletOnglet())) return 1;
  const uint32_t nCouleur = bEstFlottant() ? nGetCouleurFondFlottant() : nGetCouleurFondVolet();
  if (bCouleurParDefaut(nCouleur) || nCouleur == ox::kSansCouleur) return 1;
  RECT client{};
  GetClientRect(hGetHwnd(), &client);
  RemplitFond(hdc, client, nCouleur);
  return 1;
}
