// What a window's message handlers keep between messages.
#ifndef WINDOWS_WINDOW_WINDOW_MESSAGES_H_
#define WINDOWS_WINDOW_WINDOW_MESSAGES_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/window_display_services.h"
#include "controls/base/window_event_host.h"
#include "draw/fonts/font.h"

namespace ox {

// Notification code of a taskbar thumbnail button that was clicked (high word of WM_COMMAND's wParam).
inline constexpr WORD kThumbnailButtonClicked = 0x1800;

// What handles the buttons of the window's thumbnail in the taskbar: told the identifier of the one clicked.
class ThumbnailButtons {
 public:
  virtual void Clique(WORD nIdentifiant) = 0;

 protected:
  ~ThumbnailButtons() = default;
};

// The system command in progress: the frame handler brackets its default WM_SYSCOMMAND handling with
// `CFenetre::DebutCommandeSysteme` and `CFenetre::SetCommandeSystemeEnCours`, and a caption-less window wears a
// caption for the command's time.
struct WindowMessages {
  MessageObserver* pclObservateur = nullptr;  // not owned
  int32_t bCommandeSystemeEnCours = 0;
  int32_t bTitreAjoute = 0;  // the caption was put on for the command's time
  int32_t bCommandeRestauration = 0;
  int32_t bCommandeIconique = 0;
  // Text and background colours remembered at creation.
  COLORREF nCouleurTexteCreation = 0;
  COLORREF nCouleurFondCreation = 0;
  // The message being processed, as the application's procedures read and answer it.
  CurrentEventRecord evenementCourant;
  // The last press in the rows of one of the window's tables.
  TableClickRecord clicTable;
  // The caption font given to the native window for the character set of the window's code page.
  CPolice policeTitre;
  // The handler of the taskbar thumbnail's buttons, null when none; not owned.
  ThumbnailButtons* pclBoutonsMiniature = nullptr;
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_MESSAGES_H_
