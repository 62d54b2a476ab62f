// CRelaisFenetreHote: takes over the window procedure of a window that a hosted component made (a camera's capture
// window, an ActiveX or XAML host window) and hands every message that window receives to the control hosting it.
#ifndef WINDOWS_WINDOW_HOSTED_WINDOW_RELAY_H_
#define WINDOWS_WINDOW_HOSTED_WINDOW_RELAY_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/native_window.h"

class CChamp;

namespace ox {
// Where the relay hands the messages: the control's filter, the control's own handling, or its hosting object's site.
enum class RelayMode : int32_t { kFiltre = 0, kTraitement = 1, kSite = 2 };
}  // namespace ox

// Lives as long as the hosting control keeps it; attached with `Attache` to the foreign window, it detaches when that
// window is destroyed. It takes no reference of the control, and swallows every message once the control's own
// native window is gone. What the control leaves goes to the window's own procedure.
class CRelaisFenetreHote : public CFenetreWinAutonome {
 public:
  CRelaisFenetreHote(CChamp* pclChamp, ox::RelayMode nMode);
  ~CRelaisFenetreHote() override = default;

  ox::Handled TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) override;

 private:
  CChamp* m_pclChamp;
  HWND m_hFenetreChamp;  // the control's own native window, read once at construction
  ox::RelayMode m_nMode;
};

#endif  // WINDOWS_WINDOW_HOSTED_WINDOW_RELAY_H_
