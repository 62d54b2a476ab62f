// The input state of a group of controls, kept around an operation that moves their windows or gives them other
// values for a while: the window that has the focus, an edit's or a combo box's caret, selection and text, and a
// list box's scroll and current row. The looper uses it while it reads another row's layout; the table while its
// break zones compute for other rows.
#ifndef CONTROLS_LOOPER_INPUT_STATE_H_
#define CONTROLS_LOOPER_INPUT_STATE_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "controls/edit/edit/edit.h"
#include "core/objects/reference_snapshot.h"

class CChamp;
class CChampListe;

namespace ox {

// A group of controls whose input state is kept: it lists its controls (each with one reference), answers the
// window that shows them (null when it has none) and redraws itself.
class InputStateGroup {
 public:
  virtual void ListeChampsSaisie(ReferenceSnapshot<CChamp>& champs) = 0;
  virtual HWND hGetFenetreSaisie() = 0;
  virtual void RedessineSaisie() = 0;

 protected:
  ~InputStateGroup() = default;
};

// What `NotifieChamps` tells the controls of a group: their state is being kept (each holds its drawing, so that
// the values it shows meanwhile never reach the screen), and it has been given back (each draws again).
enum InputStateNotice : int32_t {
  kInputStateSaving = 1,
  kInputStateRestored = 2,
};

// The kept state. Zero-filled by the save; it holds a reference on the controls it names, and owns the edit's
// text until the restore gives it back.
struct InputStateRecord {
  InputStateRecord() = default;
  InputStateRecord(const InputStateRecord&) = delete;
  InputStateRecord& operator=(const InputStateRecord&) = delete;
  ~InputStateRecord() { Vide(); }
  void Vide();

  HWND hFocus = nullptr;
  CChamp* pclFocus = nullptr;  // the control of the group that holds the focus window
  // An edit or a combo box: its caret, selection and text (the combo's own value and list row with it).
  EditStateRecord saisie;
  bool bSaisie = false;
  // A list box: its first visible row, its current row, the pixel offset of the first row, its horizontal scroll.
  CChampListe* pclListe = nullptr;
  int64_t nPremiereLigne = 0;
  int64_t nLigneCourante = -1;
  int32_t nDecalagePixels = 0;
  int32_t nPositionHorizontale = 0;
  // The controls whose drawing the save held (and only those: a control held already stays held).
  std::vector<CChamp*> tabRetenus;
  // Kept while the group paints: see `SauveEtatSaisie`.
  bool bPeinture = false;
};

// Keeps the input state of the group's controls. `bPeinture`: the group paints and lends its controls other rows'
// values meanwhile, so nothing is invalidated or held, and an edit's own text is kept too (what the person typed
// has not reached any row yet); the restore then gives the text back without a change notice and asks for no
// drawing, so that a paint never calls for another.
void SauveEtatSaisie(InputStateGroup& groupe, InputStateRecord& etat, bool bPeinture = false);
// Gives it back: the focus, the edit's or combo's state, the list's scroll and row; then every control draws again
// (not for a state kept while painting).
void RestaureEtatSaisie(InputStateGroup& groupe, InputStateRecord& etat);
// Passes one of the notices above, for the record, to every control of a list.
void NotifieChamps(ReferenceSnapshot<CChamp>& champs, InputStateNotice nAvis, InputStateRecord& etat);

}  // namespace ox

#endif  // CONTROLS_LOOPER_INPUT_STATE_H_
