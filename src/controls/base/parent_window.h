// What a control asks of the window that holds it.
#ifndef CONTROLS_BASE_PARENT_WINDOW_H_
#define CONTROLS_BASE_PARENT_WINDOW_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/abi.h>
#include <ox220obj/event_observer.h>
#include <ox220obj/private_messages.h>

class CChamp;

namespace ox {
struct WheelEvent;

// The answer to the filter query `kMessageFilterQuery` that means "swallow it".
inline constexpr LRESULT kFilterSwallow = 0x5EA1ED01;

// Menu characters as shortcut codes: a Ctrl+letter code, or a letter (upper-cased) with the letter bit.
inline constexpr uint32_t kShortcutCtrlLetter = 0x20000040;
inline constexpr uint32_t kShortcutLetter = 0x10000000;
// The mode of a menu's shortcut lookup for a typed character.
inline constexpr int32_t kShortcutLookupMenuChar = 25;
// The window's lookup of WM_MENUCHAR: the menu's own mnemonic first, then this code with mode 25.
uint32_t nCodeRaccourciMenu(wchar_t cCaractere);

// The window's record of the message being processed, which application procedures read and answer through.
struct CurrentEventRecord {
  static constexpr int32_t kNoReturnValue = static_cast<int32_t>(0xE35A6BCA);
  HWND hFenetre = nullptr;
  const wchar_t* pszNom = nullptr;
  UINT nMessage = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  int32_t nRetour = kNoReturnValue;  // set by a procedure that gives the message's result
};

// What became of a menu or accelerator command that the window looked up among its menus' options.
enum class MenuCommandOutcome {
  kNoOption,  // no option has the command: the control's default procedure handles it
  kRefused,   // the option is disabled or hidden
  kExecuted,  // the option's action ran
};

// The services of a window that its controls use while they handle their messages and raise their events: keys
// and shortcuts, menus and their help texts, the tooltip, the zoom, help files, the event observer and the
// window's own event procedures. The window object implements it and answers it through
// `CChamp::pclGetServicesFenetre`; base code never includes the window. Each answer here is what a window
// without that feature answers.
class ParentWindow {
 public:
  // Keyboard: true when the window took the key as its own (navigation, default buttons, shortcuts).
  virtual bool bTraiteTouche(WPARAM nTouche, LPARAM nDonnees, int32_t nMode) = 0;
  // System keys: the window answers only Alt released without the extended-key bit.
  virtual bool bTraiteToucheSysteme(WPARAM nTouche, LPARAM nDonnees) = 0;
  virtual bool bTraiteRaccourci(WPARAM nTouche, LPARAM nDonnees) = 0;
  // Whether the window claims a key, so that the control that has the focus leaves it to the window.
  virtual bool bVeutTouche(WPARAM /*nTouche*/, LPARAM /*nDonnees*/) { return false; }
  // Moves the focus to the next control (bArriere: the previous one) as Tab does; true when it moved.
  virtual bool bDeplaceFocusClavier(bool /*bArriere*/, bool /*bCtrl*/) { return false; }

  // Menus. The control of the last context menu, kept until the next command; `pclPrendChampMenuContextuel`
  // reads and clears it.
  virtual void SetChampMenuContextuel(CChamp* pclChamp) = 0;
  virtual CChamp* pclPrendChampMenuContextuel() = 0;
  // Looks the command up among the options of the window's menus and runs the option's action.
  virtual MenuCommandOutcome ExecuteCommandeMenu(UINT nCommande) = 0;
  // The popup menus of the window (and of the internal window that holds the control): the name of the one
  // with that identifier, or null; whether one has that name.
  virtual const wchar_t* pszNomMenuPopup(int32_t nIdentifiant) = 0;
  virtual bool bAMenuPopup(const CChamp& champ, const wchar_t* pszNom) = 0;
  // Shows the native menu's options as the control's context menu at a screen point, in the window's menu look,
  // and tracks it until it closes; the chosen option reaches the control's native window as WM_COMMAND. False
  // when nothing was shown.
  virtual bool bAfficheMenuNatif(CChamp& /*champ*/, HMENU /*hMenu*/, POINT /*point*/) { return false; }
  // Attaches a note to the control (the note option of its context menu).
  virtual void AjouteNote(CChamp& champ) = 0;
  // Shows the help text of the menu item in the status bar; false when no option answers the item.
  virtual bool bAfficheAideMenu(UINT nElement, UINT nDrapeaux, HMENU hMenu) = 0;
  // Clears the status bar's help text when a menu loop ends.
  virtual void EffaceAideMenu() = 0;
  // The index of the menu option that a typed character chooses in the native menu, or -1.
  virtual int32_t nChercheCaractereMenu(HMENU hMenu, wchar_t cCaractere) = 0;
  // An owner-drawn item of one of the window's native menus measures or draws itself; false when the item is none
  // of the window's options.
  virtual bool bMesureElementMenu(MEASUREITEMSTRUCT& /*mesure*/) { return false; }
  virtual bool bDessineElementMenu(const DRAWITEMSTRUCT& /*dessin*/) { return false; }

  // The tooltip's answer to a notification of a tool it owns (the tooltip itself is `CChamp::pclGetInfoBulle`).
  virtual bool bInfoBulleRepond(const NMHDR& entete, LRESULT& lResultat) = 0;

  // Ctrl+wheel: true when the window's zoom took the event.
  virtual bool bZoomMolette(WheelEvent& evenement) = 0;

  // Painting: whether the window records an off-screen capture, and whether it is closing.
  virtual bool bEnCapture() = 0;
  virtual bool bEnFermeture() = 0;
  // Whether the application has code for the window's event of that number.
  virtual bool bACodeEvenement(int32_t nEvenement) = 0;

  // Help: the window's help file (possibly "file::topic"), its kind and its title.
  virtual const wchar_t* pszGetFichierAide() = 0;
  virtual int32_t nGetGenreFenetre() = 0;
  // The native window of an MDI parent's client area, or null.
  virtual HWND hGetClientMDI() { return nullptr; }
  // Repaints the window with its frame (a rectangle of it, or all of it for null).
  virtual void Redessine(const RECT* /*pRect*/) {}
  // Whether the window was made to load a style template (the template's name is set): its controls then load with
  // the types that this build lacks left out.
  virtual bool bChargeGabaritStyle() { return false; }
  // The help file of the application's first active window, which an MDI child without its own takes; null when
  // there is none.
  virtual const wchar_t* pszGetFichierAidePremierActif() { return nullptr; }
  virtual const wchar_t* pszGetTitre() = 0;
  // Calls HTML Help for the control's window (loading it on first use); false when it cannot be had.
  virtual bool bAppelleHtmlHelp(HWND hFenetre, const wchar_t* pszFichier, UINT nCommande, DWORD_PTR nDonnees) = 0;
  // Whether the window refuses that its controls show their own messages (warnings of edit fields...).
  virtual bool bRefuseMessagesChamps() = 0;
  // The name of the window's default right-button control.
  virtual const wchar_t* pszGetChampClicDroitDefaut() = 0;

  // Interceptions: the record of the message being processed, and the optional events that the application
  // declared on a control for a Windows message (mode 1 before the procedure, 0 after); false when the control
  // has none, else true with stop set when the message must go no further.
  virtual CurrentEventRecord& EvenementCourant() = 0;
  virtual bool bExecuteEvenementMessage(UINT nMessage, CChamp& champ, int32_t nMode, bool& bStop) = 0;

  // Whether the window shows no caption of its own, so that its label named "RADTITRE" or "RADTITLE" is its title.
  virtual bool bTitreParLibelle() { return false; }
  // Whether the window is dragged by its labels: a press on a label is passed on to the window.
  virtual bool bDeplaceParLibelles() { return false; }

  // Events. The window's own event observer and its flag, which replace the application's; null for none.
  virtual OXPFN_ObservateurEvenement pfnGetObservateurEvenement(int32_t& nDrapeau) = 0;
  // The window's procedure registered for (control, event, mode: 1 before the control's code, 0 after), or 0.
  virtual OXMOT nGetProcedureEvenement(const CChamp& champ, int32_t nEvenement, int32_t nMode) = 0;

 protected:
  ~ParentWindow() = default;
};

}  // namespace ox

#endif  // CONTROLS_BASE_PARENT_WINDOW_H_
