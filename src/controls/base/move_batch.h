// CLotDeplacements: the moves of many controls' windows made as one, for a caller that moves a set of controls at
// once (a list of panes that grows moves every control below it). While a batch is open on the thread,
// `CChamp::SetPosition` adds the move of each window whose parent is the batch's to it, and the redraws that the
// move asks for to its update list; the windows reach their new places together when the batch closes, and the
// redraws run after that.
#ifndef CONTROLS_BASE_MOVE_BATCH_H_
#define CONTROLS_BASE_MOVE_BATCH_H_

#include <windows.h>

#include <stdint.h>

#include "core/system/deferred_window_positions.h"
#include "draw/services/deferred_updates.h"

class CLotDeplacements {
 public:
  // `hParent`: the native window whose children join the batch; `nPrevus`: how many moves are expected.
  CLotDeplacements(HWND hParent, int32_t nPrevus);
  CLotDeplacements(const CLotDeplacements&) = delete;
  CLotDeplacements& operator=(const CLotDeplacements&) = delete;
  // Applies the moves, then the redraws; the batch that was open before this one is open again.
  ~CLotDeplacements();

  // The batch open on this thread that a move of this window joins; null when none is open, or the window is not
  // a child of the batch's parent.
  static CLotDeplacements* pclPour(HWND hFenetre);
  CDeferWindowPos& Deplacements() { return m_deplacements; }
  CListeMajDifferee& MisesAJour() { return m_misesAJour; }

 private:
  HWND m_hParent;
  CLotDeplacements* m_pclPrecedent;
  CDeferWindowPos m_deplacements;
  CListeMajDifferee m_misesAJour;
};

#endif  // CONTROLS_BASE_MOVE_BATCH_H_
