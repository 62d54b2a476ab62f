// The native items of options: their description (text, identifier, states, sub-menu), and which of them the
// library draws itself.
#include <windows.h>

#include <string>

#include "controls/base/control.h"
#include "controls/base/keep_alive.h"
#include "draw/elements/menu_option_element.h"
#include "windows/menu/menu.h"

namespace {
constexpr wchar_t kBaliseGras[] = L"<B>";
}  // namespace

bool COptionMenu::bEstDessinePerso() {
  if (!m_pclStyle->bParDefaut()) return true;
  if (m_bSeparateur) return false;
  if (m_pclParent)
    for (int32_t i = 0; i < m_pclParent->nGetNbOptions(); ++i)
      if (m_pclParent->pclGetOption(i)->pclGetImage()) return true;
  return m_sTexte.psz() && wcsstr(m_sTexte.psz(), kBaliseGras);
}

bool COptionMenu::bRemplitInfoItem(MENUITEMINFOW& info, const std::wstring& texte) {
  info = MENUITEMINFOW{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_STATE;
  info.fState &= ~UINT(MFS_CHECKED | MFS_GRAYED | MFS_DISABLED);
  if (m_bCoche) info.fState |= MFS_CHECKED;
  if (m_nEtat == ox::kOptionGrisee) info.fState |= MFS_GRAYED;
  // An inactive option cannot be chosen but keeps its look: disabled without the grey.
  if (m_nEtat == ox::kOptionInactive) info.fState |= MF_DISABLED;
  if (bEstDessinePerso()) {
    info.fMask |= MIIM_DATA;
    info.fType |= MFT_OWNERDRAW;
    info.dwItemData = reinterpret_cast<ULONG_PTR>(this);
    if (m_bSeparateur) info.fType |= MFT_SEPARATOR;
  } else if (m_bSeparateur) {
    info.fType |= MFT_SEPARATOR;
  } else {
    info.fMask |= MIIM_STRING;
    info.dwTypeData = const_cast<wchar_t*>(texte.c_str());
    info.cch = UINT(texte.size());
  }
  info.fMask |= MIIM_ID;
  info.wID = m_nIdentifiant;
  if (CMenu* pclSousMenu = pclGetMenu()) {
    if (!pclSousMenu->MenuNatif().bExiste() && !pclSousMenu->bCreeMenuNatif(0, 0)) return false;
    info.fMask |= MIIM_SUBMENU;
    info.hSubMenu = pclSousMenu->hGetMenuNatif();
  }
  return true;
}

void CMenu::AfficheEnPopup(CChamp* pclProprietaire, int32_t x, int32_t y) {
  if (!pclProprietaire) return;
  CChamp* pclFenetre =
      pclProprietaire->pclGetChampFenetreMere() ? pclProprietaire->pclGetChampFenetreMere() : pclProprietaire;
  // The window is held while the menu shows: an option's code may close it.
  const ox::KeepAlive garde(*pclFenetre);
  m_pclNatif->AfficheEnPopup(pclProprietaire, *this, POINT{x, y});
}
