// Menus: the window's menu bar from its description, with ticked, greyed and sub-menu options whose code runs when
// they are chosen, and a native menu shown through the library's own popup menu window.
#include <windows.h>

#include <utility>
#include <vector>

#include "pages.h"
#include "runtime/host_runtime.h"

using namespace ox::authoring;

namespace {
constexpr uint16_t kNew = 101;
constexpr uint16_t kOpen = 102;
constexpr uint16_t kSave = 103;
constexpr uint16_t kRuler = 201;
constexpr uint16_t kGrid = 202;
constexpr uint16_t kAbout = 301;
constexpr int32_t kGreyed = 4;
// Commands of the popup menu shown through the export.
constexpr UINT kCopy = 401;
constexpr UINT kPaste = 402;
constexpr UINT kPasteSpecial = 403;

MenuItem Ticked(MenuItem item) {
  item.checked = true;
  return item;
}

MenuItem Greyed(MenuItem item) {
  item.state = kGreyed;
  return item;
}

// The native menu that the popup shows, as a host program would build it.
HMENU PopupMenu() {
  HMENU paste = CreatePopupMenu();
  AppendMenuW(paste, MF_STRING, kPaste, L"&Paste");
  AppendMenuW(paste, MF_STRING, kPasteSpecial, L"Paste &special...");
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, kCopy, L"&Copy\tCtrl+C");
  AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(paste), L"Paste &as");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING | MF_CHECKED, 404, L"&Word wrap");
  AppendMenuW(menu, MF_STRING | MF_GRAYED, 405, L"&Undo");
  return menu;
}
}  // namespace

OX_GALLERY_PAGE(menus, L"Menus") {
  page.design =
      Window(L"GalleryMenus")
          .Title(L"ox220obj gallery: menus")
          .Size(520, 260)
          .Background(ox::gallery::kPageColour)
          .Menu({SubMenu(L"MnuFile", L"&File",
                         {Option(L"OptNew", L"&New\tCtrl+N", kNew), Option(L"OptOpen", L"&Open...\tCtrl+O", kOpen),
                          Separator(), Greyed(Option(L"OptSave", L"&Save\tCtrl+S", kSave))}),
                 SubMenu(L"MnuView", L"&View",
                         {Ticked(Option(L"OptRuler", L"&Ruler", kRuler)), Option(L"OptGrid", L"&Grid", kGrid)}),
                 SubMenu(L"MnuHelp", L"&Help", {Option(L"OptAbout", L"&About", kAbout)})})
          .Add(ox::gallery::Heading(L"Heading", L"Menus", 24, 20, 472))
          .Add(ox::gallery::Note(L"Line1", L"The bar comes from the window's description; Save is greyed and", 24, 56,
                                 472))
          .Add(ox::gallery::Note(L"Line2", L"Ruler ticked. Choosing an option runs its code.", 24, 76, 472))
          .Add(Label(L"Status")
                   .Caption(L"No option chosen yet.")
                   .At(24, 112, 472, 40)
                   .Background(Rgb(255, 255, 255))
                   .Font(ox::gallery::kFace, 10)
                   .TextColour(ox::gallery::kInkColour)
                   .Align(Align::kStart, Align::kCentre)
                   .Padding(10, 0)
                   .StretchWidth())
          .Add(Button(L"Popup").Caption(L"&Popup menu").At(24, 180, 140, 30).Font(ox::gallery::kFace, 9));
  // Each option's code writes what was chosen.
  std::vector<std::pair<uint64_t, const wchar_t*>> options;
  for (const auto& [name, text] :
       {std::pair{L"OptNew", L"New: a new document."}, std::pair{L"OptOpen", L"Open: a document chosen in a box."},
        std::pair{L"OptRuler", L"Ruler: shown or hidden."}, std::pair{L"OptGrid", L"Grid: shown or hidden."},
        std::pair{L"OptAbout", L"About: the menus of ox220obj."}})
    options.emplace_back(page.design.MenuIdentifier(name), text);
  page.events = [options](OpenWindow& window) {
    for (const auto& [identifier, text] : options)
      ox::host::SetEventCode(identifier, static_cast<int32_t>(Event::kMenuOption),
                             [&window, text = text] { window[L"Status"].Set(Property::kCaption, text); });
    window[L"Popup"].On(Event::kClick, [&window] {
      using Track = BOOL(__cdecl*)(HMENU, UINT, int, int, int, HWND);
      const auto track = reinterpret_cast<Track>(
          reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ox220obj.dll"), "OXTrackPopupMenuLookXP")));
      if (!track) return;
      const RECT button = window[L"Popup"].ScreenRect();
      HMENU menu = PopupMenu();
      track(menu, 0, button.left, button.bottom, 0, window.Hwnd());
      DestroyMenu(menu);
    });
  };
}
