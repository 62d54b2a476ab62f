// CVueChampCombo_Win32: draws the closed field of a combo box.
#ifndef CONTROLS_LIST_COMBO_COMBO_VIEW_H_
#define CONTROLS_LIST_COMBO_COMBO_VIEW_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control_view.h"
#include "controls/base/data/bound_row.h"

class CChampCombo;
class CContexteDessin;
class CStyleLigne;
class CStyleTexte;
class CValeur;

namespace ox {
// The theme parts and states of the closed field: the "EDIT" background and the "ComboBox" button.
inline constexpr int32_t kComboThemeEditPart = 1;
inline constexpr int32_t kComboThemeEditState = 1;
inline constexpr int32_t kComboThemeButtonPart = 1;
enum ComboButtonThemeState : int32_t {
  kComboButtonNormal = 1,
  kComboButtonHot = 2,
  kComboButtonPressed = 3,
  kComboButtonDisabled = 4,
};
// The drawing request's bit that leaves the background out.
inline constexpr uint32_t kComboDrawNoBackground = 0x1;
// The share of the arrow's colour in its mix with the selection colour, for a button frame with a border.
inline constexpr int32_t kComboArrowColourPercent = 70;
}  // namespace ox

// The view of a combo box: in its own window, the field's background and border, the current row's text (through
// the drop-down's row drawing), the drop-down button and the focus rectangle, with the system's visual styles when
// they are active and classic drawing otherwise. Its value drawing and button drawing also serve the cells of a
// table's combo columns. A combo with an edit part lets the edit draw the text.
class CVueChampCombo_Win32 : public CVueChamp_Win32 {
 public:
  CVueChampCombo_Win32(CChampCombo* pclCombo, int32_t nArgument);
  ~CVueChampCombo_Win32() override;

  CChampCombo& Combo() const;

  // Inside the control's frame: the field's frame (or the themed field), its content and the button.
  void PeintContenu(CContexteDessin& contexte) override;
  // The field's content: the value mode's value, or the outline and the current row.
  virtual void DessineContenu(CContexteDessin& contexte, uint32_t nDrapeaux);
  void DessineFocus(CContexteDessin& contexte) override;
  // A row in the field: the list's row drawing, in the field's colours.
  virtual void DessineLigneChamp(CContexteDessin& contexte, const RECT& rect, const ox::RowRecord& enregistrement,
                                 bool bEtat, uint32_t nDrapeaux);
  // The row record that stands for a value's text: with a list box below, the text itself; for a combo that holds
  // its rows by number, a number's row counted from 1; otherwise a row that the drop-down builds of the value, which
  // `bConstruit` tells the caller to free through the list.
  virtual ox::RowRecord EnregistrementPourTexte(const wchar_t* pszTexte, bool& bConstruit);
  // A value drawn as the field would draw it, for the table's combo columns too.
  void DessineValeur(CContexteDessin& contexte, const CValeur& valeur, const RECT& rect, CStyleTexte* pclStyle,
                     bool bEtat);
  // The drop-down button; `bEtat` draws it disabled.
  void DessineBouton(CContexteDessin& contexte, const RECT& rect, bool bEtat);
  // The background of a row in the field.
  void DessineFondLigne(CContexteDessin& contexte, const RECT& rect, CStyleLigne* pclStyle, bool bFocus,
                        bool bDesactive);

 private:
  // The themed field and button, when visual styles are active for the window; false otherwise.
  bool bDessineTheme(CContexteDessin& contexte);
  // The "ComboBox" button part's state.
  int32_t nEtatThemeBouton();
  // Pressed, or held down.
  bool bBoutonPresse();

  int32_t m_nReserve = 0;  // kept, used by no drawing
};

#endif  // CONTROLS_LIST_COMBO_COMBO_VIEW_H_
