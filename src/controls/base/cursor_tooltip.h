// CInfoCurseur: the small text that a list shows beside the mouse cursor while the user drags in it (the row
// that would be reached, for instance), in a captioned frame 16 pixels right of and below the cursor.
#ifndef CONTROLS_BASE_CURSOR_TOOLTIP_H_
#define CONTROLS_BASE_CURSOR_TOOLTIP_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/windowed_control.h"
#include "core/strings/wide_string.h"
#include "draw/frames/frame_caption.h"

namespace ox {
// The window's place from the cursor, and the room that a right-to-left owner leaves it on the cursor's left.
inline constexpr int32_t kCursorTipOffset = 16;
inline constexpr int32_t kCursorTipLeftGap = 32;
// The frame's border on each side.
inline constexpr int32_t kCursorTipBorder = 1;
}  // namespace ox

// A windowed control without a description, made by its owner control, which decides when to hide or destroy
// it. Its popup window stays on top of every window, shows in no task bar, never takes the focus or input, and
// is moved and repainted each time its text is set.
class CInfoCurseur : public CChampWin32 {
 public:
  CInfoCurseur(HWND hProprietaire, CChamp* pclParent);
  ~CInfoCurseur() override;

  int32_t nGetType() const override { return 0; }
  int32_t nGetIdTexteType() const override { return 0; }
  // A disabled popup, topmost tool window.
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  const Carte& CarteMessages() const override;

  // Shows the text at the cursor, wrapped at the width.
  void Affiche(const wchar_t* pszTexte, int32_t nLargeur);
  // The window's screen rectangle for the text wrapped at the width, kept in the owner's monitor work area.
  RECT CalculeRect(int32_t nLargeur);

  const CChaine& sGetTexte() const { return m_sTexte; }
  CCadreLibelle& Cadre() { return m_cadre; }

  LRESULT nTraitePeinture(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteFond(WPARAM wParam, LPARAM lParam);

 private:
  void Dessine(HDC hdc, const RECT& client);

  HWND m_hProprietaire;
  CChaine m_sTexte;
  CCadreLibelle m_cadre;
};

#endif  // CONTROLS_BASE_CURSOR_TOOLTIP_H_
