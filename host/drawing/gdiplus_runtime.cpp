#include "gdiplus_runtime.h"

namespace ox::host {

bool GdiplusReady() {
  // Started by the first caller (a local static is made once, under the runtime's lock); never shut down: the
  // shutdown may not run under the loader lock (DLL detach), and pictures that the library still holds at the
  // end of the process would outlive it.
  static const bool ready = [] {
    ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput input;
    return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
  }();
  return ready;
}

}  // namespace ox::host
