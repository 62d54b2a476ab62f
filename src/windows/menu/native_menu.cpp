#include "windows/menu/native_menu.h"

#include <string>

#include "controls/base/control.h"
#include "windows/menu/menu.h"
#include "windows/popup_menu/popup_menu.h"
#include "windows/window/window.h"

namespace {
// The label of the native item: for an option of a popup menu, the shortcut text after a backspace (or else a tab)
// goes to the right column, which the system separates with a tab.
std::wstring TexteItem(const COptionMenu& option) {
  std::wstring texte = option.pszGetTexte();
  if (option.bEstDansBarre()) return texte;
  const size_t nRetour = texte.find(L'\b');
  if (nRetour != std::wstring::npos) texte[nRetour] = L'\t';
  return texte;
}
}  // namespace

CMenuNatif::~CMenuNatif() { Detruit(); }

bool CMenuNatif::bCree(bool bPopup) {
  if (m_hMenu) return true;
  m_hMenu = bPopup ? CreatePopupMenu() : CreateMenu();
  return m_hMenu != nullptr;
}

bool CMenuNatif::bInsere(COptionMenu& option, int32_t nPosition) {
  if (!m_hMenu || !option.bEstVisible()) return false;
  MENUITEMINFOW info{};
  const std::wstring texte = TexteItem(option);
  if (!option.bRemplitInfoItem(info, texte)) return false;
  const UINT nAvant = nPosition < 0 ? UINT(GetMenuItemCount(m_hMenu)) : UINT(nPosition);
  const bool bInsere = InsertMenuItemW(m_hMenu, nAvant, TRUE, &info) != FALSE;
  // The picture is loaded again so that measuring and drawing the item find it.
  option.ChargeImageNom();
  return bInsere;
}

void CMenuNatif::AfficheEnPopup(CChamp* pclProprietaire, CMenu& menu, POINT point) {
  if (!pclProprietaire) return;
  pclProprietaire->AjouteReference();
  const HWND hProprietaire = pclProprietaire->hGetHwnd();
  CFenetre* pclFenetre = menu.pclGetFenetre();
  if (menu.nGetAspect() != 0 || (pclFenetre && pclFenetre->bMenuDessine())) {
    CMenu::AfficheMenuContextuel(&menu, pclProprietaire, hProprietaire, point.x, point.y);
  } else {
    if (!m_hMenu) menu.bCreeMenuNatif(intptr_t(hProprietaire), 0);
    // TODO(bridge): the application context's automation observer is asked first with the menu's name, and a
    // choice it makes is posted as WM_COMMAND instead of showing the menu.
    if (m_hMenu) TrackPopupMenu(m_hMenu, TPM_RIGHTBUTTON, point.x, point.y, 0, hProprietaire, nullptr);
    OublieAppelantSansCommande();
  }
  pclProprietaire->nLibereReference();
}

void CMenuNatif::RetireId(uint16_t nIdentifiant) {
  if (m_hMenu) RemoveMenu(m_hMenu, nIdentifiant, MF_BYCOMMAND);
}

void CMenuNatif::RetirePosition(int32_t nPosition) {
  if (m_hMenu && nPosition >= 0) RemoveMenu(m_hMenu, UINT(nPosition), MF_BYPOSITION);
}

void CMenuNatif::Detruit() {
  if (!m_hMenu) return;
  // The sub-menus' native menus belong to their own menus: detached first so that they survive this one.
  while (GetMenuItemCount(m_hMenu) > 0) RemoveMenu(m_hMenu, 0, MF_BYPOSITION);
  DestroyMenu(m_hMenu);
  m_hMenu = nullptr;
}

int32_t CMenuNatif::nGetNbItems() const { return m_hMenu ? GetMenuItemCount(m_hMenu) : 0; }
