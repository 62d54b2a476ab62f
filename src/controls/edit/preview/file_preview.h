// The preview of the picture or document whose path an edit field holds: a small topmost popup below the edit,
// shown after a delay while the mouse rests over the edit or the edit is idle, hidden by any move or click.
#ifndef CONTROLS_EDIT_PREVIEW_FILE_PREVIEW_H_
#define CONTROLS_EDIT_PREVIEW_FILE_PREVIEW_H_

#include <windows.h>

#include <stdint.h>

#include "core/strings/wide_string.h"
#include "draw/timers/timer.h"

class CChampSaisie;
class IImagePeintre;

namespace ox {
// Why the preview is armed: the edit is idle, its text changed (shown only while it has no focus), or its window
// was made (shown only while the mouse is over it).
enum PreviewMode : int32_t {
  kPreviewIdle = 0,
  kPreviewAfterChange = 1,
  kPreviewWithoutFocus = 2,
  kPreviewUnderMouse = 3,
};
// The delay before the preview shows.
inline constexpr uint32_t kPreviewDelay = 800;
// The largest side that the preview starts from, its smallest side and its border.
inline constexpr int32_t kPreviewLargest = 256;
inline constexpr int32_t kPreviewSmallest = 48;
inline constexpr int32_t kPreviewBorder = 2;

// The preview's rectangle on the screen for a picture of that size under the edit's screen rectangle, in the work
// area: below the edit, on its right edge, the picture's proportions kept within the room on the screen; empty for
// a picture without size.
RECT RectangleApercu(SIZE image, const RECT& saisie, const RECT& travail);
}  // namespace ox

// Whether a path names a file that can be previewed: at most 260 characters, a picture or document extension in
// any case.
bool bFichierApercuPossible(const wchar_t* pszChemin);

// The preview popup of one edit. It is no control of a window: a popup window of its own class that draws the
// picture that the drawing module loaded from the path.
class CChampApercuFichier {
 public:
  CChampApercuFichier();
  ~CChampApercuFichier();
  CChampApercuFichier(const CChampApercuFichier&) = delete;
  CChampApercuFichier& operator=(const CChampApercuFichier&) = delete;

  // Arms the delay for the edit's text; nothing changes when it is armed already for that path and shows.
  void Arme(CChampSaisie* pclSaisie, int32_t nMode);
  void Cache();
  // A timer of the edit's window: true when it is the preview's, which then shows, or not.
  bool bSurMinuterie(UINT_PTR nIdentifiant);
  HWND hGetHwnd() const { return m_hWnd; }
  // Armed by a change of the text and not shown yet: it waits for the edit to be left.
  bool bAttendSortie() const { return !m_hWnd && m_nMode == ox::kPreviewAfterChange && m_clMinuterie.bEnMarche(); }
  uint32_t nGetCouleurFond() const { return m_rgbFond; }

 private:
  static LRESULT CALLBACK ProcFenetre(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
  void Affiche();
  bool bChargeImage();
  void LibereImage();
  void Peint(HDC hdc);
  void TransmetClic(UINT nMessage, WPARAM wParam, LPARAM lParam);

  IImagePeintre* m_pclImage = nullptr;
  CChaine m_sChemin;
  CChampSaisie* m_pclSaisie = nullptr;  // not owned
  POINT m_ptCurseur{};
  int32_t m_nMode = ox::kPreviewIdle;
  CMinuterie m_clMinuterie;
  uint32_t m_rgbFond = 0x00FFFFFF;  // grey once a white picture showed on it
  HWND m_hWnd = nullptr;
};

#endif  // CONTROLS_EDIT_PREVIEW_FILE_PREVIEW_H_
