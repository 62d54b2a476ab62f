/*
 * Paints and prints the popup by copying the owner's memory device context unscaled, and leaves
 * messages other than paint, erase and print unhandled.
 */
#include "dialogs/image_popup/image_popup.h"

void CFenetreImage::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  nStyle = WS_POPUP;
  // The parameter hides the field of the same name, hence this->.
  nStyleEtendu = this->nStyleEtendu;
}

void CFenetreImage::Copie(HDC hdc) const {
  if (hdc && hdcMemoire) BitBlt(hdc, 0, 0, nLargeur, nHauteur, hdcMemoire, 0, 0, SRCCOPY);
}

ox::Handled CFenetreImage::TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM, LRESULT& lResultat) {
  switch (nMessage) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // Needed even when wParam supplies the target: BeginPaint validates the update region,
      // without which WM_PAINT would keep coming.
      HDC hdc = BeginPaint(hGetHwnd(), &ps);
      Copie(wParam ? reinterpret_cast<HDC>(wParam) : hdc);
      EndPaint(hGetHwnd(), &ps);
      lResultat = 0;
      return ox::Handled::Yes;
    }
    case WM_ERASEBKGND:
      lResultat = 1;  // the image covers the window: nothing to erase
      return ox::Handled::Yes;
    case WM_PRINT:
    case WM_PRINTCLIENT:
      Copie(reinterpret_cast<HDC>(wParam));
      lResultat = 0;
      return ox::Handled::Yes;
    default:
      return ox::Handled::No;
  }
}
