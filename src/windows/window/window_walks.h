// The walk over everything a window holds.
#ifndef WINDOWS_WINDOW_WINDOW_WALKS_H_
#define WINDOWS_WINDOW_WINDOW_WALKS_H_

#include <stdint.h>

class CObjet;

namespace ox {

// What `CFenetre::ParcourtObjets` visits.
enum class WalkMode : int32_t {
  // The window, every control, the main menu and its options, each further menu and its options, the status-bar
  // panes. Any mode other than the two below walks so.
  kAll = 0,
  // A group element per control group, every control followed by its own sub-objects, the main menu's options
  // (not the menu), each further menu and its options, the status-bar panes.
  kGroupsAndParts = 1,
  // The window, its direct children, the main menu itself, the status-bar panes.
  kDirect = 2,
};

// Receives each object of a walk. The walk never owns the visitor, which keeps what it gathers in its own fields.
class ObjectVisitor {
 public:
  virtual void Visite(CObjet& objet) = 0;

 protected:
  ~ObjectVisitor() = default;
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_WALKS_H_
