// CVueChampInterrupteur_Win32: the view that draws the options of a check box or a radio button.
#ifndef CONTROLS_SIMPLE_OPTIONS_CHECK_BOX_VIEW_H_
#define CONTROLS_SIMPLE_OPTIONS_CHECK_BOX_VIEW_H_

#include "controls/base/control_view.h"
#include "draw/images/theme_drawings.h"
#include "draw/images/theme_loader.h"

class CChampInterrupteur;

// Paints every shown option of its control: with the system theme's "BUTTON" check-box or radio-button part when
// the control has the themed look and a theme opens, else from the glyph strip (the custom glyph image when one
// is loaded, else the recoloured built-in bitmap). It works in any drawing context: it never assumes that the
// control has a window.
class CVueChampInterrupteur_Win32 : public CVueChamp_Win32 {
 public:
  explicit CVueChampInterrupteur_Win32(CChampInterrupteur* pclChamp);
  ~CVueChampInterrupteur_Win32() override;

  void PeintContenu(CContexteDessin& contexte) override;
  void PeintContenuDefaut(CContexteDessin& contexte) override { PeintContenu(contexte); }
  void* pclIdentification() override { return this; }

 private:
  CChampInterrupteur& Champ() const;
  bool bPeintAvecTheme(CContexteDessin& contexte);

  CThemeOuvert m_theme;  // the window's "BUTTON" theme, opened at the first themed paint
  // The theme's glyphs as drawn once a state and size: a looper draws the same glyph in every row it paints, and
  // the theme's drawing is slow on some systems. They belong to the theme they were drawn by.
  CDessinsTheme m_dessinsTheme;
  HTHEME_OX m_hThemeDessins = nullptr;
};

#endif  // CONTROLS_SIMPLE_OPTIONS_CHECK_BOX_VIEW_H_
