// CControleurZoneRepetee: the mouse of a looper.
#ifndef CONTROLS_LOOPER_LOOPER_CONTROLLER_H_
#define CONTROLS_LOOPER_LOOPER_CONTROLLER_H_

#include "controls/table/table/table_controller.h"

class CChampZoneRepetee;

// The table's controller with the looper's mouse: a press on a repetition's grip starts dragging its extent; a
// press in a row makes it the caret row and gives the input to the template control under the point, which the
// live row then holds there. Escape during a drag puts the extent back; other keys stay the table's, whose neighbour
// rows the looper answers.
// While the looper scrolls by dragging (its drag-scrolling option, or the table's drag-scrolling state), a press
// only holds its row and follows the pointer; a release that scrolled nothing is the click, on the control under it.
// The colour requests of the rows' controls (edits, list boxes, static texts) go back to the control that asks,
// which answers its own colours.
class CControleurZoneRepetee : public CControleurTable {
 public:
  explicit CControleurZoneRepetee(CChampZoneRepetee* pclZone);

  CChampZoneRepetee* pclGetZoneRepetee() const;
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  // A release on the caret row after a press there (armed: the press held the mouse), off its break bands, that
  // the looper counts as a click on the row tells the application that the row was chosen; false when its code
  // closed the window.
  bool bClicLigne(const ox::MouseEvent& evenement, CChamp* pclChamp, bool bArme);
  ox::Handled OnBoutonDroitEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonDroitRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  ox::Handled OnDoubleClicGauche(ox::MouseEvent& evenement) override;
  // A right-to-left looper that resizes while a row is typed into puts its live row over the caret row again.
  ox::Handled OnTaille(ox::SizeEvent& evenement) override;
  // The mouse went to another window: the row that a press held is let go and drawn again.
  LRESULT OnSortieSourisPrive(WPARAM wParam, LPARAM lParam) override;
  bool bTraiteToucheAvant(ox::KeyEvent& evenement) override;
  const Carte& CarteMessages() const override;

  // The non-client mouse is the list's: the table's header band and cell editors do not exist in a looper. A
  // move over the frame ends a row-border cursor.
  LRESULT nSurDeplacementSourisNonClient(WPARAM wParam, LPARAM lParam);
  // Files dropped on a control of a row: the control is activated in its row and gets the drop.
  LRESULT nSurDepotFichiers(WPARAM wParam, LPARAM lParam);
  // A menu or accelerator command is the looper's own first (its context menu's); any other command, and those
  // of the windows of its rows, go to the control's common handling.
  LRESULT nSurCommandeZone(WPARAM wParam, LPARAM lParam);
  // A button pressed over the window of a row's control: the looper takes the press first (its row becomes the
  // caret row); a row that refuses the change eats the press.
  LRESULT nSurActivationSouris(WPARAM wParam, LPARAM lParam);

 private:
  // The press outside drag-scrolling mode, before its notification.
  void AppuiZone(ox::MouseEvent& evenement);
  // The release of drag scrolling that scrolled nothing: the control under it is activated in its row, then the
  // release is a click on the row.
  void Tape(ox::MouseEvent& evenement, bool bCapture);
};

#endif  // CONTROLS_LOOPER_LOOPER_CONTROLLER_H_
