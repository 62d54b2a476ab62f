// The caption of a window drawn into a picture of it while it is not shown.
#ifndef WINDOWS_WINDOW_HIDDEN_CAPTION_H_
#define WINDOWS_WINDOW_HIDDEN_CAPTION_H_

#include <windows.h>

namespace ox {

// The system leaves the caption of a window that is not shown unpainted: it is drawn, as an active one, into the
// picture `hdc` of the whole window, whose screen rectangle is `rcFenetre`. Nothing for a shown window or a window
// without a caption.
void PeintTitreFenetreCachee(HWND hWnd, HDC hdc, const RECT& rcFenetre);

}  // namespace ox

#endif  // WINDOWS_WINDOW_HIDDEN_CAPTION_H_
