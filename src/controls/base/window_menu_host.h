// What a control asks of the window that holds it about menus: its context menu, commands and menu messages.
#ifndef CONTROLS_BASE_WINDOW_MENU_HOST_H_
#define CONTROLS_BASE_WINDOW_MENU_HOST_H_

#include <windows.h>

#include <stdint.h>

class CChamp;
class CMenu;
class COptionMenu;

namespace ox {

// Menu characters as shortcut codes: a Ctrl+letter code, or a letter (upper-cased) with the letter bit.
inline constexpr uint32_t kShortcutCtrlLetter = 0x20000040;
inline constexpr uint32_t kShortcutLetter = 0x10000000;
// The mode of a menu's shortcut lookup for a typed character.
inline constexpr int32_t kShortcutLookupMenuChar = 25;
// The window's lookup of WM_MENUCHAR: the menu's own mnemonic first, then this code with mode 25.
uint32_t nCodeRaccourciMenu(wchar_t cCaractere);

// What became of a menu or accelerator command that the window looked up among its menus' options.
enum class MenuCommandOutcome {
  kNoOption,  // no option has the command: the control's default procedure handles it
  kRefused,   // the option is disabled or hidden
  kExecuted,  // the option's action ran
};

// The window's menus as its controls use them: the control of the last context menu, the commands of the menus'
// options, the popup menus by identifier and name, a control's native context menu, notes, and the menu messages
// that reach a control (help text, menu characters, owner-drawn items). The window object implements it and
// answers it through `CChamp::pclGetMenusFenetre`. Each answer here is what a window without that feature answers.
class WindowMenuHost {
 public:
  // The control of the last context menu, kept until the next command; `pclPrendChampMenuContextuel` reads and
  // clears it.
  virtual void SetChampMenuContextuel(CChamp* pclChamp) = 0;
  virtual CChamp* pclPrendChampMenuContextuel() = 0;
  // Looks the command up among the options of the window's menus and runs the option's action.
  virtual MenuCommandOutcome ExecuteCommandeMenu(UINT nCommande) = 0;
  // The popup menus of the window (and of the internal window that holds the control): the name of the one
  // with that identifier, or null; whether one has that name.
  virtual const wchar_t* pszNomMenuPopup(int32_t nIdentifiant) = 0;
  virtual bool bAMenuPopup(const CChamp& champ, const wchar_t* pszNom) = 0;
  // The window's popup menu of that name, those of the internal window that holds the control first; no reference.
  virtual CMenu* pclChercheMenuPopup(const CChamp& /*champ*/, const wchar_t* /*pszNom*/) { return nullptr; }
  // A context menu made for one of the window's controls belongs to the window and takes the look of its menus.
  virtual void AdopteMenuContextuel(CMenu& /*menu*/) {}
  // Shows the menu as the control's context menu at a point of the screen and tracks it until it closes; the
  // window draws its owner-drawn items meanwhile.
  virtual void AfficheMenuChamp(CChamp& /*champ*/, CMenu& /*menu*/, POINT /*point*/) {}
  // Runs the option whose shortcut was pressed, as the menu would; false when it refuses it.
  virtual bool bExecuteRaccourciMenu(COptionMenu& /*option*/, uint32_t /*nTouche*/) { return false; }
  // The look of the window's menus (0, the system's look, for a window without one).
  virtual int32_t nGetStyleMenu() { return 0; }
  // Attaches a note to the control (the note option of its context menu).
  virtual void AjouteNote(CChamp& champ) = 0;
  // Shows the help text of the menu item in the status bar; false when no option answers the item.
  virtual bool bAfficheAideMenu(UINT nElement, UINT nDrapeaux, HMENU hMenu) = 0;
  // Clears the status bar's help text when a menu loop ends.
  virtual void EffaceAideMenu() = 0;
  // Shows a text in a pane of the window's status bar (-1: the messages pane); an empty text clears it, unless a
  // sticky text stands there and this one is not sticky. Nothing for a window without status bar.
  virtual void AfficheMessage(const wchar_t* /*pszTexte*/, bool /*bPersistant*/, int32_t /*nCase*/) {}
  // Whether the window has a status bar that shows its controls' help texts.
  virtual bool bBarreAfficheAide() { return false; }
  // The index of the menu option that a typed character chooses in the native menu, or -1.
  virtual int32_t nChercheCaractereMenu(HMENU hMenu, wchar_t cCaractere) = 0;
  // An owner-drawn item of one of the window's native menus measures or draws itself; false when the item is none
  // of the window's options.
  virtual bool bMesureElementMenu(MEASUREITEMSTRUCT& /*mesure*/) { return false; }
  virtual bool bDessineElementMenu(const DRAWITEMSTRUCT& /*dessin*/) { return false; }
  // The name of the window's default right-button control.
  virtual const wchar_t* pszGetChampClicDroitDefaut() = 0;

 protected:
  ~WindowMenuHost() = default;
};

}  // namespace ox

#endif  // CONTROLS_BASE_WINDOW_MENU_HOST_H_
