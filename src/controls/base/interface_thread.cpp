#include "controls/base/interface_thread.h"

#include <windows.h>

namespace ox {

namespace {
// Set and read on the windows' threads only; the thread identifier tells them apart.
bool gbActif = false;
DWORD gnThread = 0;
}  // namespace

bool bEstThreadInterface() { return gbActif && gnThread == GetCurrentThreadId(); }

ScopedInterfaceThread::ScopedInterfaceThread() : m_bPrecedent(gbActif), m_nThreadPrecedent(gnThread) {
  gnThread = GetCurrentThreadId();
  gbActif = true;
}

ScopedInterfaceThread::~ScopedInterfaceThread() {
  gbActif = m_bPrecedent;
  gnThread = m_nThreadPrecedent;
}

}  // namespace ox
