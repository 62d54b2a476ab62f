// The host's stand-in for the system's web browser control, for machines without a web engine: a browser object
// with one HTML document that the library drives through the same COM interfaces as the system's (the browser,
// its command target, the document, its body, selection and text ranges), and a window that paints the page's
// background colour and text. Tests script it and read back what it was asked. The host's OLE services module
// ("MainOLE", ole_module.cpp) makes it when the library asks for the web browser control ("Shell.Explorer") in a
// control's window.
#pragma once

#include <windows.h>
#include <exdisp.h>
#include <mshtml.h>

#include <string>
#include <vector>

#include "host.h"

namespace oxhost::browser {

// One command sent to the browser's command target: its number, option and argument (an integer, a text or none).
struct Command {
  DWORD id = 0;
  DWORD option = 0;
  VARTYPE argumentType = VT_EMPTY;
  LONG number = 0;
  std::wstring text;
};

// A link that the editor made over characters [start, end) of the body's text.
struct Link {
  LONG start = 0;
  LONG end = 0;
  std::wstring href;
};

// What the page and its editor hold, as a test reads it.
struct PageState {
  std::wstring source;  // what was written into the document
  std::wstring text;    // the body's text: the source without its tags
  std::wstring designMode = L"Inherit";
  std::wstring bgColor;     // as the document was given it, "#RRGGBB" or empty
  std::wstring background;  // the body's background image
  std::wstring composeSettings;
  LONG selectionStart = 0;
  LONG selectionEnd = 0;
  LONG fontSize = 3;  // of the selection, HTML size
  LONG foreColor = 0;
  LONG backColor = 0;
  std::wstring fontName = L"Times New Roman";
  bool bold = false;
  bool scrolledIntoView = false;
  std::vector<Command> commands;
  std::vector<Link> links;
};

class BrowserDouble;

// Makes a browser object whose window is a child of parent (null: no window); one reference for the caller.
OX_HOST_API IWebBrowser2* CreateBrowserDouble(HWND parent, const RECT& bounds);
// The page state of a browser made by CreateBrowserDouble, null for any other object.
OX_HOST_API PageState* StateOf(IWebBrowser2* browser);
// Its window, null when it was made without one.
OX_HOST_API HWND WindowOf(IWebBrowser2* browser);
// The page state of the stand-in whose window is window or one of its descendants (the window of a control that
// hosts it), null when there is none.
OX_HOST_API PageState* StateInWindow(HWND window);
// The colour that the window paints behind the page: the document's background colour, else white.
OX_HOST_API COLORREF PageBackground(const PageState& state);
// The stand-in browsers alive now, for the leak check.
OX_HOST_API long LiveBrowsers();

}  // namespace oxhost::browser
