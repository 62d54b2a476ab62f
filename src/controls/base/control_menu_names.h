// The names that a control's context-menu property takes, and the helpers of automatic-feature options.
#ifndef CONTROLS_BASE_CONTROL_MENU_NAMES_H_
#define CONTROLS_BASE_CONTROL_MENU_NAMES_H_

#include <windows.h>

#include <stdint.h>

#include "core/strings/wide_string.h"

namespace ox {

// No menu at all, and the request is passed to nothing else.
inline constexpr wchar_t kNoContextMenu[] = L"<NO CONTEXT MENU>";
// No automatic-feature menu.
inline constexpr wchar_t kNoAutomaticMenu[] = L"<NO XEV MENU>";

// A name that is not empty and has no "+" at either end names one popup menu.
bool bEstNomMenuSimple(const wchar_t* pszNom);
// A "+" at the start puts the popup menu after the automatic options, at the end before them.
bool bEstNomMenuFusion(const wchar_t* pszNom);

// Which menu a control's context-menu name opens: none, the window's popup menu of that name, or the
// automatic-feature menu (merged with the popup menu when the name merges). Bit 0 of the flags asks for the popup
// menu even when the control has an automatic-feature menu.
enum class MenuChoice { kNone, kPopup, kAutomatic };
inline constexpr uint32_t kMenuFlagPopupOnly = 0x1;
MenuChoice ChoixMenuContextuel(const wchar_t* pszNom, bool bMenuAutomatique, bool bFenetreMere, uint32_t nDrapeaux);

// The option text that quotes a value: the value cut to 25 characters and "...", in bold markup (except for
// command 32070), put in place of every "%1!s!" and then every "%1" of the text.
inline constexpr int32_t kOptionValueLength = 25;
inline constexpr UINT kCommandQuotedWithoutMarkup = 32070;
CChaine sTexteOptionAvecValeur(const wchar_t* pszTexte, const wchar_t* pszValeur, UINT nCommande);

// The "options" sub-menu of automatic-feature menus: its command and the host text of its caption.
inline constexpr UINT kOptionsSubMenuCommand = 31975;
inline constexpr int32_t kOptionsSubMenuText = 5535;

// The data-protection modes: nothing restricted, restricted options shown with a lock mark (1 and 3), or hidden.
inline constexpr int32_t kDataProtectionNone = 0;
inline constexpr int32_t kDataProtectionHidden = 2;
// A conditional command is restricted only for a value longer than this or with a line feed.
inline constexpr int32_t kProtectedValueLength = 100;

enum class ProtectedCommand { kNo, kAlways, kConditional };
constexpr ProtectedCommand nCommandeProtegee(UINT nCommande) {
  switch (nCommande) {
    case 31901:
    case 32063:
      return ProtectedCommand::kConditional;
    case 31904:
    case 31905:
    case 31906:
    case 31911:
    case 31921:
    case 31940:
    case 32033:
    case 32052:
    case 32061:
    case 32128:
    case 32132:
      return ProtectedCommand::kAlways;
    default:
      return ProtectedCommand::kNo;
  }
}

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_MENU_NAMES_H_
