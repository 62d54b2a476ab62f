// CChampSelectionnable: a windowed control that keeps one selected index among its items.
#ifndef CONTROLS_SIMPLE_TREE_MAP_SELECTABLE_CONTROL_H_
#define CONTROLS_SIMPLE_TREE_MAP_SELECTABLE_CONTROL_H_

#include <stdint.h>

#include "controls/base/windowed_control.h"

class CChampSelectionnable;

// The selected index and an option word that the control saves and exposes. Selecting switches the highlight
// off on the old index and on for the new one; a selection with notify asks the control to accept it, and a
// refused one leaves nothing selected.
class CSelectionIndice {
 public:
  explicit CSelectionIndice(CChampSelectionnable& champ) : m_champ(champ) {}
  virtual ~CSelectionIndice() = default;
  CSelectionIndice(const CSelectionIndice&) = delete;
  CSelectionIndice& operator=(const CSelectionIndice&) = delete;

  virtual void SetIndiceSelectionne(int32_t nIndice, int32_t bNotifie, int32_t nReserve);
  virtual int32_t nGetOption() { return nOption; }
  virtual bool bAccepteSelection();
  virtual void AfficheSurbrillance(int32_t nIndice, bool bAffiche);

  int32_t nOption = 1;
  int32_t nIndice = -1;

 private:
  CChampSelectionnable& m_champ;
};

class CChampSelectionnable : public CChampWin32 {
 public:
  CSelectionIndice& Selection() { return m_selection; }
  const CSelectionIndice& Selection() const { return m_selection; }
  int32_t nGetIndiceSelectionne() const { return m_selection.nIndice; }
  // What the control does when a notified selection is made (true accepts it), and when an item's highlight
  // changes.
  virtual bool bAccepteSelection() { return true; }
  virtual void AfficheSurbrillance(int32_t /*nIndice*/, bool /*bAffiche*/) {}

 protected:
  CChampSelectionnable() : m_selection(*this) {}
  ~CChampSelectionnable() override = default;

 private:
  CSelectionIndice m_selection;
};

#endif  // CONTROLS_SIMPLE_TREE_MAP_SELECTABLE_CONTROL_H_
