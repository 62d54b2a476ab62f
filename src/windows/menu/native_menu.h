// CMenuNatif: the native Windows menu that mirrors a menu tree: a menu bar or a popup menu whose items carry the
// options' identifiers, texts, check marks and states, and a popup of its own for each sub-menu.
#ifndef WINDOWS_MENU_NATIVE_MENU_H_
#define WINDOWS_MENU_NATIVE_MENU_H_

#include <windows.h>

#include <stdint.h>

#include "core/system/owned_handle.h"

class CChamp;
class CMenu;
class COptionMenu;

class CMenuNatif {
 public:
  CMenuNatif() = default;
  CMenuNatif(const CMenuNatif&) = delete;
  CMenuNatif& operator=(const CMenuNatif&) = delete;
  virtual ~CMenuNatif();

  HMENU hGetMenu() const { return m_menu.get(); }
  bool bExiste() const { return static_cast<bool>(m_menu); }
  // Makes the empty native menu: a menu bar, or a popup menu.
  bool bCree(bool bPopup);
  // Inserts the option's item at a native position (-1 appends): its text, identifier, state and check mark; a
  // sub-menu's item opens that sub-menu's native menu.
  bool bInsere(COptionMenu& option, int32_t nPosition);
  // Removes the item of that identifier; the native menu of a sub-menu item is left to its own menu.
  void RetireId(uint16_t nIdentifiant);
  // Removes the item at a native position without destroying a sub-menu's native menu.
  void RetirePosition(int32_t nPosition);
  void Detruit();
  // Shows the menu as a popup at a point of the screen for the owner: the library's own popup window when the
  // menu asks for the drawn look, else the system's, whose choice arrives later as WM_COMMAND to the owner.
  void AfficheEnPopup(CChamp* pclProprietaire, CMenu& menu, POINT point);
  int32_t nGetNbItems() const;

 private:
  ox::NativeMenu m_menu;
};

#endif  // WINDOWS_MENU_NATIVE_MENU_H_
