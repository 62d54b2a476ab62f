// ox::HoteEditeurEnPlace: the role of a control that edits its cells in place with the controls of its columns (a
// table), which those controls ask through `dynamic_cast` on their owner.
#ifndef CONTROLS_BASE_IN_PLACE_EDITOR_HOST_H_
#define CONTROLS_BASE_IN_PLACE_EDITOR_HOST_H_

#include <windows.h>

#include <cstdint>

class CChamp;
class CValeur;

namespace ox {

// What a column's control asks of the table that edits its cells in place with it.
class HoteEditeurEnPlace {
 public:
  // The control that stands over the cell being edited now, or null while nothing is edited.
  virtual CChamp* pclEditeurEnPlace() = 0;
  // A key pressed in the editor, offered to the table's cell moves: true when the table took it.
  virtual bool bToucheEditeur(CChamp& editeur, WPARAM nTouche, LPARAM lParam) = 0;
  // The editing goes on to the next cell (an edit whose entry is full advances by itself).
  virtual void EditionCelluleSuivante() = 0;
  // The editing goes back to the previous cell.
  virtual void EditionCellulePrecedente() = 0;
  // Whether the table is placing its editors itself; a parked editor that receives input outside that is placed
  // over its cell again.
  virtual bool bPlaceEditeurs() = 0;
  virtual void ReplaceEditeurs() = 0;
  // The table draws itself again once its window is ready (an editor's style changed).
  virtual void RafraichitAffichage() = 0;
  // Whether the control is the entry that the table shows over a column's title, in which the user types a text
  // to find in that column.
  virtual bool bEstSaisieEntete(const CChamp& champ) = 0;
  // The completion of the text typed so far in that entry, given in the value: the row whose cell in the entry's
  // column completes it, the value then holding the cell's text; -1 when no row does.
  virtual int64_t nCompleteSaisieEntete(CValeur& valeur) = 0;
  // The completion of the text typed so far in the control that edits a cell in place, given in the value, from the
  // other cells of its column as the entry's is; -1 when no row completes it or the control edits nothing now.
  virtual int64_t nCompleteSaisieEditeur(CChamp& editeur, CValeur& valeur) = 0;
  // A column's control asked for its context menu: the column whose control it is becomes the column of the
  // pending menu. False when the control is none of the columns' (the menu is then none).
  virtual bool bMemoriseColonneMenu(CChamp& champ) = 0;
  // The control that stands for the cells of the column that holds the control (the column's own control, of which
  // a row's controls are the copies), or null when no column holds it.
  virtual CChamp* pclModeleColonne(CChamp& champ) = 0;
  // Whether the controls of the columns leave their background to the table in its current row: false without a
  // current row or without a control shown over it, and when that control is an edit or a combo box, which paint
  // their own.
  virtual bool bFondLaisseLigneCourante() = 0;
  // A click on a control outside the table while a cell is edited: the edit ends when the cell's checks let it go.
  virtual void TermineSaisieSurClicExterieur() = 0;
  // A left press on a control that a column's container holds (`conteneur`, the column's own control): the column
  // takes the press as it takes one on its cells. True when the press is handled and goes no further.
  virtual bool bClicControleConteneur(CChamp& conteneur, HWND hFenetre, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                      LRESULT& nResultat) = 0;
  // The origin in the window of the container that shows a column's cells (`conteneur`, the column's own control),
  // as the column places it: false when no container column of the table has that control.
  virtual bool bOrigineConteneurColonne(CChamp& conteneur, POINT& point) = 0;
  // Whether the control is the container that shows the cells of one of the table's container columns.
  virtual bool bEstConteneurColonne(CChamp& conteneur) = 0;
  // Where the current row lies in the table's client area and the height of the area that shows rows; false when
  // there is no current row or the rows all share one height (an editor then never scrolls its table).
  virtual bool bZoneLigneEnCours(RECT& ligne, int32_t& nHauteurVue) = 0;
  // The rows scroll by that many pixels, down for a positive count, never above the first row's top.
  virtual void DefileLignesDePixels(int32_t nPixels) = 0;
  // The row whose cell holds the control as its own copy of a column's internal window (the first such row), -1
  // when no row does.
  virtual int64_t nLigneFenetreInterne(CChamp& copie) = 0;

 protected:
  ~HoteEditeurEnPlace() = default;
};

// The role of a control, or null.
HoteEditeurEnPlace* pclCommeHoteEditeurEnPlace(CChamp* pclChamp);

// The table that shows its container column's cells with that container base: the table that owns the container as
// a column's model, when it says the container is that column's. Null for any other container.
CChamp* pclTableDuConteneurColonne(CChamp& conteneur);

// The table whose container column shows its cells with a container base that holds the control, and that
// container in `pclConteneur`: the nearest of the containers that hold the control, directly or through containers
// nested in it, that such a column shows. Null, and a null container, for any other control.
CChamp* pclTableConteneurColonne(CChamp& champ, CChamp*& pclConteneur);

}  // namespace ox

#endif  // CONTROLS_BASE_IN_PLACE_EDITOR_HOST_H_
