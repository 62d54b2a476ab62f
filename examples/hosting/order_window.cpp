// The smallest host: loads the library, opens one window of a label and a button, and runs it until it closes.
// Its button's click code writes into the label. A test builds this file and clicks the button.
#include <windows.h>

#include "authoring.h"  // host/authoring: window descriptions in a few lines, over the stand-in host

using namespace ox::authoring;

OpenWindow OpenOrderWindow(Host& host) {
  OpenWindow window = host.Open(Window(L"Order")
                                    .Size(320, 120)
                                    .Add(Label(L"Status").Caption(L"Nothing sent").At(16, 16, 200, 24))
                                    .Add(Button(L"Send").Caption(L"&Send").At(16, 56, 96, 28)));
  ControlHandle status = window[L"Status"];  // found by name at each use
  window[L"Send"].On(Event::kClick, [status]() mutable { status.Set(Property::kCaption, L"Sent"); });
  return window;
}

#ifndef OX_HOSTING_EXAMPLE_NO_MAIN
int main() {
  Host host;  // loads ox220obj.dll and hands it the host's services
  if (!host.Ready()) return 1;
  OpenWindow window = OpenOrderWindow(host);
  MSG message;
  while (window.IsOpen() && GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
#endif
