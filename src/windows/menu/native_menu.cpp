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
  if (m_menu) return true;
  m_menu.reset(bPopup ? CreatePopupMenu() : CreateMenu());
  return static_cast<bool>(m_menu);
}

bool CMenuNatif::bInsere(COptionMenu& option, int32_t nPosition) {
  if (!m_menu || !option.bEstVisible()) return false;
  MENUITEMINFOW info{};
  const std::wstring texte = TexteItem(option);
  if (!option.bRemplitInfoItem(info, texte)) return false;
  const UINT nAvant = nPosition < 0 ? UINT(GetMenuItemCount(m_menu.get())) : UINT(nPosition);
  const bool bInsere = InsertMenuItemW(m_menu.get(), nAvant, TRUE, &info) != FALSE;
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
    if (!m_menu) menu.bCreeMenuNatif(intptr_t(hProprietaire), 0);
    // TODO(bridge): the application context's automation observer is asked first with the menu's name, and a
    // choice it makes is posted as WM_COMMAND instead of showing the menu.
    if (m_menu) TrackPopupMenu(m_menu.get(), TPM_RIGHTBUTTON, point.x, point.y, 0, hProprietaire, nullptr);
    OublieAppelantSansCommande();
  }
  pclProprietaire->nLibereReference();
}

void CMenuNatif::RetireId(uint16_t nIdentifiant) {
  if (m_menu) RemoveMenu(m_menu.get(), nIdentifiant, MF_BYCOMMAND);
}

void CMenuNatif::RetirePosition(int32_t nPosition) {
  if (m_menu && nPosition >= 0) RemoveMenu(m_menu.get(), UINT(nPosition), MF_BYPOSITION);
}

void CMenuNatif::Detruit() {
  if (!m_menu) return;
  // The sub-menus' native menus belong to their own menus: detached first so that they survive this one.
  while (GetMenuItemCount(m_menu.get()) > 0) RemoveMenu(m_menu.get(), 0, MF_BYPOSITION);
  m_menu.reset();
}

int32_t CMenuNatif::nGetNbItems() const { return m_menu ? GetMenuItemCount(m_menu.get()) : 0; }
