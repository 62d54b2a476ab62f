#include "windows/menu/native_menu.h"

#include <string>

#include "windows/menu/menu.h"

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
  if (!m_hMenu) return false;
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  const std::wstring texte = TexteItem(option);
  if (option.bSeparateur()) {
    info.fMask = MIIM_FTYPE;
    info.fType = MFT_SEPARATOR;
  } else {
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | MIIM_STATE;
    info.fType = MFT_STRING;
    info.wID = option.nGetIdOption();
    info.dwTypeData = const_cast<wchar_t*>(texte.c_str());
    info.fState = option.bCoche() ? MFS_CHECKED : MFS_UNCHECKED;
    // State 1 disables the item without greying it; state 4 greys it.
    if (option.nGetEtat() == ox::kOptionInactive) info.fState |= MFS_DISABLED;
    if (option.nGetEtat() == ox::kOptionGrisee) info.fState |= MFS_GRAYED;
    if (CMenu* pclSousMenu = option.pclGetMenu()) {
      if (!pclSousMenu->MenuNatif().bExiste() && !pclSousMenu->bCreeMenuNatifSimple()) return false;
      info.fMask |= MIIM_SUBMENU;
      info.hSubMenu = pclSousMenu->hGetMenuNatif();
    }
  }
  const UINT nAvant = nPosition < 0 ? UINT(GetMenuItemCount(m_hMenu)) : UINT(nPosition);
  return InsertMenuItemW(m_hMenu, nAvant, TRUE, &info) != FALSE;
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
