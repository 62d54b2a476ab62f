// CDeferWindowPos: one batch of window moves that the system applies together, so that the children of a
// resized window reach their new places in one step, without the flicker of moving them one by one.
#ifndef CORE_SYSTEM_DEFERRED_WINDOW_POSITIONS_H_
#define CORE_SYSTEM_DEFERRED_WINDOW_POSITIONS_H_

#include <windows.h>

#include <stdint.h>

// Collects moves with `Ajoute` and applies them all in `Applique` (or when it dies). When the system refuses
// the batch (DeferWindowPos fails, which frees it), every later move is made at once instead, so that no move is
// lost.
class CDeferWindowPos {
 public:
  explicit CDeferWindowPos(int32_t nPrevus);
  CDeferWindowPos(const CDeferWindowPos&) = delete;
  CDeferWindowPos& operator=(const CDeferWindowPos&) = delete;
  ~CDeferWindowPos();

  // Moves and sizes the window to the rectangle {left, top, right, bottom} with the SWP_ flags; no flags stand for
  // SWP_NOZORDER, SWP_NOACTIVATE and SWP_NOCOPYBITS.
  void Ajoute(HWND hFenetre, const RECT& rect, UINT nDrapeaux);
  // Applies the batch; later moves start a new one.
  void Applique();
  int32_t nGetNombre() const { return m_nNombre; }

 private:
  HDWP m_hLot = nullptr;
  int32_t m_nPrevus;
  int32_t m_nNombre = 0;
  bool m_bRefuse = false;
};

#endif  // CORE_SYSTEM_DEFERRED_WINDOW_POSITIONS_H_
