// Where a control belongs: its window, its container, its owner.
#ifndef CONTROLS_BASE_CONTROL_HIERARCHY_H_
#define CONTROLS_BASE_CONTROL_HIERARCHY_H_

#include "core/strings/wide_string.h"

class CChamp;
class CConteneurChamps;

namespace ox {

// The links of a control up its hierarchy. None of them holds a reference: the window owns its controls and the
// container its children, and both clear these links before the control can outlive them. Code that may run
// application code between reading a link and using it holds the object with a `KeepAlive`.
struct ControlHierarchy {
  CChamp* pclFenetreMere = nullptr;          // the window that holds the control, as its control interface
  CConteneurChamps* pclConteneur = nullptr;  // the container whose child the control is
  CChamp* pclProprietaire = nullptr;         // the control that owns this one (a table's cell control, a looper's row)
  CChaine sGroupes;                          // the window's control groups the control belongs to, comma-separated
  CChaine sNomModele;  // the name of the first control of the chain of copies it comes from; empty for no copy
  // A tab pane's control that lies beside the pane's page: its window is made in the tab's parent window and its
  // position is in the tab's own coordinates, not the page's. The pane sets and clears it.
  bool bHorsVolet = false;
};

// A control that a host control keeps out of every container's list (a hosted internal window, a column's cell
// control) names the window and the container that the host had when it was made.
// A hosted internal window whose host has left them (deleted, or its window closed) before it lets go of the window:
// the control and its descendants forget them, and take the host's (none).
void ForgetWindowLeftByHost(CChamp& champ, const CChamp& hote);

// A column's cell control whose table enters or leaves a window while both live (a table added to a window, removed
// from it, or let go in a window whose load failed): it leaves the list of the window it named, with its descendants,
// and joins the new window's, taking the window and the container given (null for none). Done while the window it
// leaves lives, this keeps that window's list free of controls freed later, and the control free of links to a
// window freed first.
void SuitFenetreHote(CChamp& champ, CChamp* pclFenetre, CConteneurChamps* pclConteneur);

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_HIERARCHY_H_
