// The small piece of code that leads a native window's messages to its object.
#ifndef CONTROLS_BASE_WINDOW_THUNK_H_
#define CONTROLS_BASE_WINDOW_THUNK_H_

#include <windows.h>

class CFenetreWin;

namespace ox {

// A window procedure made for one object: it puts the object beside the four window-procedure arguments and
// jumps to `CFenetreWin::ProcFenetre`. i686 and x86_64 each have their own code. Thunks live in pages that the
// thunk allocator reserves for them alone (executable, never the heap's regions); a freed thunk's slot is
// reused.
class WindowThunk {
 public:
  static WindowThunk* Cree(CFenetreWin* pclObjet);
  void Libere();
  WNDPROC Procedure() const;
  // The pages that thunks hold now, for leak checks: a block is given back when its last thunk is freed.
  static long nPagesReservees();

 private:
  WindowThunk() = default;
};

}  // namespace ox

#endif  // CONTROLS_BASE_WINDOW_THUNK_H_
