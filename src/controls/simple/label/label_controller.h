// CControleurLibelle: the window-procedure object of the static text. It lets the mouse through the label where
// nothing asks for it, raises the click event on a press (and passes the press to a window that is dragged by its
// labels), follows the mouse's hovering and hands the effect's timer to the effect.
#ifndef CONTROLS_SIMPLE_LABEL_LABEL_CONTROLLER_H_
#define CONTROLS_SIMPLE_LABEL_LABEL_CONTROLLER_H_

#include "controls/base/standard_controller.h"

class CChampLibelle;

class CControleurLibelle : public CControleurStandard {
 public:
  explicit CControleurLibelle(CChampLibelle* pclLibelle);

  const Carte& CarteMessages() const override;
  ox::Handled OnMinuterie(ox::StateEvent& evenement) override;
  // A label that keeps the mouse follows its hovering, as every ordinary control does.
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;

  LRESULT OnTestZone(WPARAM wParam, LPARAM lParam);
  LRESULT OnAppuiGauche(WPARAM wParam, LPARAM lParam);
  LRESULT OnPeintureNonClient(WPARAM wParam, LPARAM lParam);

 private:
  CChampLibelle& Libelle() const;
};

#endif  // CONTROLS_SIMPLE_LABEL_LABEL_CONTROLLER_H_
