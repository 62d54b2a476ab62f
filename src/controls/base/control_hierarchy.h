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
};

// A control that a host control keeps out of every container's list (a hosted internal window, a column's cell
// control) names the window and the container that the host had when it was made. When the host has left them
// (deleted, or its window closed) before it lets go of the control, the control and its descendants forget them,
// and take the host's (none).
void ForgetWindowLeftByHost(CChamp& champ, const CChamp& hote);

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_HIERARCHY_H_
