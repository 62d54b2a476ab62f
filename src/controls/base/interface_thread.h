// The thread that a window records while it puts its clip-children style back after a paint.
#ifndef CONTROLS_BASE_INTERFACE_THREAD_H_
#define CONTROLS_BASE_INTERFACE_THREAD_H_

namespace ox {

// True only on the thread that a window recorded, and only while that window puts its clip-children style back
// after a paint: during that step the window's own hit tests must see through its controls. At any other time,
// on any thread, false. It does not mean "the thread of the user interface".
bool bEstThreadInterface();

// Records the calling thread for the time of the window's step.
class ScopedInterfaceThread {
 public:
  ScopedInterfaceThread();
  ScopedInterfaceThread(const ScopedInterfaceThread&) = delete;
  ScopedInterfaceThread& operator=(const ScopedInterfaceThread&) = delete;
  ~ScopedInterfaceThread();

 private:
  bool m_bPrecedent;
  unsigned long m_nThreadPrecedent;
};

}  // namespace ox

#endif  // CONTROLS_BASE_INTERFACE_THREAD_H_
