// The real library on the data that other programs hand it: bytes of each clipboard and drop format that its
// controls read (texts in both encodings, rich text, HTML, a copied form, a dragged tree item, dragged image view
// rows, the runtime's own drag formats, files and a picture), put on the clipboard and pasted into a control of a
// gallery page by its keys, or dropped on it through the system's drag loop.
#include <windows.h>

#include <ole2.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "authoring.h"
#include "fuzz/gallery_fuzz.h"
#include "pages.h"
#include "support/drag_doubles.h"
#include "support/fuzz.h"
#include "support/input.h"
#include "support/pump.h"

namespace {

using namespace std::chrono_literals;
using ox::authoring::ControlHandle;
using ox::authoring::OpenWindow;
using ox::fuzz::Scenario;
using ox::fuzz::TheHost;
namespace gallery = ox::gallery;

// The formats, by their registered names (none for the system's own, given by number).
struct Format {
  const wchar_t* name;
  CLIPFORMAT number;
};
const Format kFormats[] = {
    {nullptr, CF_UNICODETEXT},
    {nullptr, CF_TEXT},
    {L"Rich Text Format", 0},
    {L"HTML Format", 0},
    {L"Format Interne CopieFormulaire Ombrix", 0},
    {L"Ombrix Treeview Item", 0},
    {L"Ombrix ListeImage Occurence", 0},
    {L"Ombrix ListeImage Source", 0},
    {L"Ombrix ListeImage Image", 0},
    {L"DnD Ombrix 7", 0},
    {L"DnD OmbrixEx Tables", 0},
    {L"DnD Ombrix Widget", 0},
    {nullptr, CF_HDROP},
    {nullptr, CF_DIB},
};

CLIPFORMAT FormatNumber(const Format& format) {
  return format.name ? static_cast<CLIPFORMAT>(RegisterClipboardFormatW(format.name)) : format.number;
}

void PutOnClipboard(HWND owner, CLIPFORMAT format, const std::vector<uint8_t>& bytes) {
  if (!OpenClipboard(owner)) return;
  EmptyClipboard();
  if (HGLOBAL memory = ox::test::DraggedBytes::Global(bytes); memory && !SetClipboardData(format, memory))
    GlobalFree(memory);
  CloseClipboard();
}

void EmptyTheClipboard() {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  CloseClipboard();
}

void SetUp() { OleInitialize(nullptr); }
OX_FUZZ_SET_UP(SetUp);

}  // namespace

// The input: the page, the control, the format, the way (Ctrl+V, Shift+Insert, a drop, a drop with Ctrl), then the
// format's bytes.
OX_FUZZ(PastingAndDropping) {
  // The dropped data outlives the window (its scenario closes it as an exception unwinds): a control that kept a
  // reference to it lets it go as it closes.
  std::optional<ox::test::DraggedBytes> dragged;
  const Scenario scenario;
  if (size < 4 || gallery::Pages().empty()) return;
  const gallery::Page& page = gallery::Pages()[data[0] % gallery::Pages().size()];
  const Format& format = kFormats[data[2] % std::size(kFormats)];
  const uint8_t way = data[3] % 4;
  const std::vector<uint8_t> bytes(data + 4, data + size);
  gallery::PageContent content;
  page.build(content);
  std::unique_ptr<OpenWindow> window;
  try {
    window = std::make_unique<OpenWindow>(TheHost().Open(content.design));
  } catch (const std::exception&) {
    return;
  }
  if (content.events) content.events(*window);
  const HWND hwnd = window->Hwnd();
  ox::fuzz::Show(hwnd);
  const std::vector<ox::authoring::Control>& controls = content.design.Controls();
  if (hwnd && !controls.empty()) {
    SetForegroundWindow(hwnd);
    const ControlHandle control = (*window)[controls[data[1] % controls.size()].Name()];
    const RECT rect = control.Exists() ? control.ScreenRect() : RECT{};
    const POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    const CLIPFORMAT number = FormatNumber(format);
    if (way < 2) {
      PutOnClipboard(hwnd, number, bytes);
      ox::test::InputBatch().MoveTo(point).Click().Send();
      ox::test::PumpFor(10ms);
      ox::test::Keyboard().Chord({way == 0 ? static_cast<WORD>(VK_CONTROL) : static_cast<WORD>(VK_SHIFT),
                                  way == 0 ? static_cast<WORD>('V') : static_cast<WORD>(VK_INSERT)});
      ox::test::PumpFor(20ms);
    } else if (IsWindow(hwnd)) {
      SetCursorPos(point.x, point.y);
      dragged.emplace(number, bytes);
      ox::test::DropSourceAfter source(1);
      DWORD effect = DROPEFFECT_NONE;
      if (way == 3) ox::test::Keyboard().Down(VK_CONTROL);
      DoDragDrop(&*dragged, &source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
      if (way == 3) ox::test::Keyboard().Up(VK_CONTROL);
      if (getenv("OX_FUZZ_TRACE"))
        fprintf(stderr, "ox-fuzz: dropped on %ls: effect %lu, the data held %ld times\n", control.Name().c_str(),
                effect, dragged->Held());
      ox::test::PumpFor(20ms);
    }
    if (IsWindow(hwnd)) ox::fuzz::Show(hwnd);
  }
  ox::fuzz::CloseAll(hwnd, scenario.Before());
  EmptyTheClipboard();
  // Once its window is closed, nothing may hold the data of a drop: a reference kept would reach the data object
  // after its owner freed it.
  if (dragged && dragged->Held() > 0) {
    printf("ox-fuzz: the dropped data is still held %ld times after its window closed\n", dragged->Held());
    fflush(stdout);
    __builtin_trap();
  }
}
// Texts of each encoding with their line and tab breaks, rich text, an HTML fragment with its header, a count of
// dragged image view rows, a file list and a small picture's header.
OX_FUZZ_SEED(PastingAndDropping,
             "\x00\x00\x00\x00L\x00i\x00n\x00"
             "e\x00\r\x00\n\x00t\x00w\x00o\x00\t\x00x\x00");
OX_FUZZ_SEED(PastingAndDropping, "\x01\x01\x01\x00One\r\nTwo\tthree\r\n\xE9t\xE9");
OX_FUZZ_SEED(PastingAndDropping, "\x02\x02\x02\x01{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 {\\b bold} plain\\par}");
OX_FUZZ_SEED(PastingAndDropping,
             "\x03\x03\x03\x00Version:0.9\r\nStartHTML:00000097\r\nEndHTML:00000170\r\nStartFragment:00000131\r\n"
             "EndFragment:00000134\r\n<html><body><!--StartFragment-->abc<!--EndFragment--></body></html>");
OX_FUZZ_SEED(PastingAndDropping, "\x04\x04\x04\x00\x02\x00\x00\x00\x10\x00\x00\x00\x01\x00\x00\x00");
OX_FUZZ_SEED(PastingAndDropping, "\x05\x05\x05\x02\x01\x00\x00\x00\x04\x00\x00\x00R\x00o\x00o\x00t\x00");
OX_FUZZ_SEED(PastingAndDropping, "\x06\x06\x06\x02\x03\x00\x00\x00");
OX_FUZZ_SEED(PastingAndDropping, "\x07\x07\x07\x03\x02\x00\x00\x00\x10\x05\x00\x00\x00pic.png\x00\x03\x00\x00\x00One");
OX_FUZZ_SEED(PastingAndDropping,
             "\x08\x08\x09\x02\x01\x00\x00\x00\x08\x00\x00\x00\x02\x00\x00\x00"
             "Fuzzed1\x00");
OX_FUZZ_SEED(PastingAndDropping, "\x09\x09\x0A\x02\x02\x00\x00\x00\x00\x00\x00\x00\xFF\xFF\xFF\xFF");
OX_FUZZ_SEED(PastingAndDropping,
             "\x0A\x0A\x0C\x02\x14\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
             "\x01\x00\x00\x00"
             "C\x00:\x00\\\x00x\x00.\x00t\x00x\x00t\x00\x00\x00\x00\x00");
OX_FUZZ_SEED(PastingAndDropping,
             "\x0B\x0B\x0D\x02\x28\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x01\x00\x18\x00"
             "\x00\x00\x00\x00\x10\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
             "\x00\x00\x00\x00\xFF\x00\x00\x00\x00\xFF\x00\x00\x00\x00\xFF\x00\xFF\xFF\xFF\x00");
// Drops on the tab of the containers page, which takes drops on its tabs to switch panes: a text, and a control of
// the runtime's drag.
OX_FUZZ_SEED(PastingAndDropping,
             "\x02\x06\x00\x02T\x00"
             "a\x00"
             "b\x00");
OX_FUZZ_SEED(PastingAndDropping, "\x02\x06\x09\x03\x01\x00\x00\x00\x08\x00\x00\x00\x02\x00\x00\x00");
