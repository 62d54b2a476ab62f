// EtatFocusConteneur: the focus of a container column's children, kept while another row is lent to them.
#ifndef CONTROLS_TABLE_TABLE_TABLE_CONTAINER_FOCUS_H_
#define CONTROLS_TABLE_TABLE_TABLE_CONTAINER_FOCUS_H_

#include <windows.h>

#include "controls/edit/edit/edit.h"
#include "core/objects/counted_reference.h"

class CChamp;

// What a container column keeps of its children's input while it draws or examines another row with them: the
// window that has the focus, the child that holds it and, for an edit or a combo box, its text, caret and selection
// (the row drawn gives the child its own text, which the user never typed). It owns the kept text.
struct EtatFocusConteneur {
  EtatFocusConteneur() = default;
  EtatFocusConteneur(const EtatFocusConteneur&) = delete;
  EtatFocusConteneur& operator=(const EtatFocusConteneur&) = delete;
  ~EtatFocusConteneur() { delete saisie.pclValeur; }

  HWND hFocus = nullptr;
  ox::Reference<CChamp> focus;
  ox::EditStateRecord saisie;
  bool bSaisie = false;
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_CONTAINER_FOCUS_H_
