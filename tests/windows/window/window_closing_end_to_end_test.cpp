// A modal window opened by name through the real library: its parent stays disabled while it runs, and the value
// that its own event code gives it comes back to the host when a real click closes it; and a window marked while it
// is open leaves nothing behind when it closes.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/exports.h>
#include <ox220obj/host_window.h>
#include <ox220obj/module_object.h>
#include <ox220obj/window_interface.h>

#include "authoring.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/bmp_file.h"
#include "support/input.h"
#include "support/leak_check.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

class ModalClosing : public AuthoredWindowTest {};
class MarkedWindowClosing : public AuthoredWindowTest {};

// What the parent's timer saw and did while the modal child ran over it.
struct ModalRun {
  HWND parent = nullptr;
  POINT okCentre{};
  bool parentDisabled = false;
  bool clicked = false;
};
ModalRun gRun;

void CALLBACK ClickOk(HWND window, UINT, UINT_PTR timer, DWORD) {
  const HWND child = FindWindowW(nullptr, L"Confirm");
  if (!child || !IsWindowVisible(child)) return;  // the child is not on screen yet: the next tick looks again
  KillTimer(window, timer);
  gRun.parentDisabled = !IsWindowEnabled(gRun.parent);
  RECT rect{};
  GetWindowRect(FindWindowExW(child, nullptr, nullptr, nullptr), &rect);
  gRun.okCentre = POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  ox::test::Mouse().Click(gRun.okCentre);
  gRun.clicked = true;
}

TEST_F(ModalClosing, TheValueThatTheWindowsCodeGivesItComesBackWhenAClickClosesIt) {
  OpenWindow& parent = Open(Window(L"ModalOwner").Size(360, 220));
  gRun = ModalRun{parent.Hwnd()};

  Control ok = Button(L"Ok").Caption(L"OK").At(90, 40, 80, 28);
  // The button's code does what application code does: it sets the window's returned value, then closes it.
  host::SetEventCode(ok.Identifier(), static_cast<int32_t>(Event::kClick), [] {
    OpenWindow confirm(TheHost(), L"ModalConfirm");
    try {
      confirm.Self().Set(Property::kReturnedValue, 42);
      EXPECT_EQ(confirm.Self().Text(Property::kReturnedValue), L"42");
    } catch (const std::exception& refusal) {
      ADD_FAILURE() << refusal.what();
    }
    confirm.Close();
  });
  SetTimer(parent.Hwnd(), 1, 30, &ClickOk);
  const OpenResult result =
      TheHost().RunModal(Window(L"ModalConfirm").Title(L"Confirm").Size(260, 110).Add(std::move(ok)), parent.Hwnd());

  ASSERT_TRUE(result.opened) << std::string(result.error.message.begin(), result.error.message.end());
  EXPECT_TRUE(gRun.clicked);
  EXPECT_TRUE(gRun.parentDisabled);
  EXPECT_EQ(result.returnKind, 1);
  EXPECT_EQ(result.returnInteger, 42);
  EXPECT_EQ(FindWindowW(nullptr, L"Confirm"), nullptr);
  EXPECT_TRUE(IsWindowEnabled(parent.Hwnd()));
}

// The window's object in the VM hears once that the window is on screen, and is ended, unbound and released when
// the window closes.
TEST_F(ModalClosing, TheWindowsObjectHearsItIsDisplayedAndGoesWithIt) {
  host::ClearWindowObjects();
  OpenWindow& window = Open(Window(L"ShownOnce").Size(200, 100));
  const auto record = [] {
    for (const host::WindowObjectRecord& record : host::WindowObjects())
      if (record.window == L"ShownOnce") return record;
    return host::WindowObjectRecord{};
  };
  EXPECT_EQ(record().displayed, 1);
  EXPECT_TRUE(record().bound);
  window.Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  EXPECT_TRUE(record().released);
  EXPECT_FALSE(record().bound);
}

// A window that its code closes without giving a value returns none.
TEST_F(ModalClosing, AWindowClosedWithoutAValueReturnsNone) {
  OpenWindow& parent = Open(Window(L"ModalOwner").Size(360, 220));
  gRun = ModalRun{parent.Hwnd()};
  Control ok = Button(L"Ok").Caption(L"OK").At(90, 40, 80, 28);
  host::SetEventCode(ok.Identifier(), static_cast<int32_t>(Event::kClick),
                     [] { OpenWindow(TheHost(), L"ModalConfirm").Close(); });
  SetTimer(parent.Hwnd(), 1, 30, &ClickOk);
  const OpenResult result =
      TheHost().RunModal(Window(L"ModalConfirm").Title(L"Confirm").Size(260, 110).Add(std::move(ok)), parent.Hwnd());

  ASSERT_TRUE(result.opened);
  EXPECT_TRUE(gRun.clicked);
  EXPECT_EQ(result.returnKind, 0);
  EXPECT_TRUE(IsWindowEnabled(parent.Hwnd()));
}

// A host that opened a window without waiting runs it modally later by name, and one that waits opens and runs it
// in one call: each gets back the value that the window's code gives it, the kept words of the record untouched.
TEST_F(ModalClosing, AHostRunsAnOpenWindowModallyByNameAndGetsItsValue) {
  const auto doModal = reinterpret_cast<OXPFN_ZLE_DoModal>(TheHost().Library().Entry("ZLE_DoModal"));
  const auto openWaiting = reinterpret_cast<OXPFN_ZLE_bOuvre>(TheHost().Library().Entry("ZLE_bOuvre"));
  ASSERT_NE(doModal, nullptr);
  ASSERT_NE(openWaiting, nullptr);
  const auto design = [](const wchar_t* name, std::function<void()> code) {
    Control ok = Button(L"Ok").Caption(L"OK").At(90, 40, 80, 28);
    host::SetEventCode(ok.Identifier(), static_cast<int32_t>(Event::kClick), std::move(code));
    return Window(name).Title(L"Confirm").Size(260, 110).Add(std::move(ok));
  };

  // Opened without waiting, then run: its text comes back, and the integer word keeps what the host left there.
  OpenWindow& later = Open(design(L"HostLater", [] {
    OpenWindow window(TheHost(), L"HostLater");
    window.Self().Set(Property::kReturnedValue, std::wstring(L"Done"));
    window.Close();
  }));
  gRun = ModalRun{later.Hwnd()};
  SetTimer(nullptr, 0, 30, &ClickOk);
  ZLE_Resultat record{};
  record.nRetourEntier = 77;
  doModal(&record, L"HostLater");
  EXPECT_TRUE(gRun.clicked);
  EXPECT_EQ(record.pclErreur, nullptr);
  EXPECT_EQ(record.nGenreRetour, static_cast<int32_t>(ReturnKind::kText));
  ASSERT_NE(record.pszRetourTexte, nullptr);
  EXPECT_STREQ(record.pszRetourTexte, L"Done");
  EXPECT_EQ(record.nRetourEntier, 77);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !later.IsOpen(); }));

  // Opened waiting: the call answers once the window closed, with its integer.
  TheHost().Register(design(L"HostWaits", [] {
    OpenWindow window(TheHost(), L"HostWaits");
    window.Self().Set(Property::kReturnedValue, 42);
    window.Close();
  }));
  gRun = ModalRun{};
  SetTimer(nullptr, 0, 30, &ClickOk);
  ZLE_Resultat waited{};
  waited.pclRuntimeVM = host::Runtime();
  ASSERT_TRUE(openWaiting(&waited, L"HostWaits", nullptr));
  EXPECT_TRUE(gRun.clicked);
  EXPECT_EQ(waited.pclErreur, nullptr);
  EXPECT_EQ(waited.nGenreRetour, static_cast<int32_t>(ReturnKind::kInteger));
  EXPECT_EQ(waited.nRetourEntier, 42);
  ASSERT_NE(waited.pszRetourTexte, nullptr);
  EXPECT_STREQ(waited.pszRetourTexte, L"") << "the text of the last call is emptied by the next";
  EXPECT_EQ(FindWindowW(nullptr, L"Confirm"), nullptr);

  // A name that no open window has is an error in the record.
  ZLE_Resultat unknown{};
  doModal(&unknown, L"HostNowhere");
  ASSERT_NE(unknown.pclErreur, nullptr);
  const host::ErrorReport error = host::ReadError(unknown.pclErreur);
  EXPECT_EQ(error.number, 10001u);
  EXPECT_NE(error.message.find(L"HostNowhere"), std::wstring::npos);
}

// Windows of every frame kind and of the parts that own GDI objects (status bar, grip, drawn menu, frame image).
std::vector<std::pair<const char*, Window>> MarkedDesigns() {
  const auto controls = [](Window window) {
    return window.Add(Label(L"LIB_Nom").Caption(L"Name").At(10, 10, 80, 20))
        .Add(Edit(L"SAI_Nom").At(100, 10, 150, 22))
        .Add(Button(L"BTN_Ok").Caption(L"OK").At(100, 50, 80, 28));
  };
  const auto with = [](Window window, auto change) {
    change(window.Record());
    return window;
  };
  static const std::wstring picture = ox::test::WriteTemporaryFile(
      L"marked_frame.bmp", ox::test::BmpFile(300, 160, [](int x, int y) {
        return x > 40 && x < 260 && y > 30 && y < 130 ? RGB(30, 80, 200) : RGB(255, 0, 255);
      }));
  std::vector<std::pair<const char*, Window>> designs;
  designs.emplace_back("a plain window", Window(L"MarkedPlain").Size(300, 160));
  designs.emplace_back("a sizable window with controls",
                       controls(Window(L"MarkedControls").Size(300, 160).Resizable(true)));
  designs.emplace_back("a status bar and scroll bars",
                       controls(Window(L"MarkedStatus").Size(300, 160).ScrollBars(true).StatusBar()));
  designs.emplace_back("a drawn menu",
                       controls(Window(L"MarkedMenu").Size(300, 160).Menu({Option(L"OPT_Un", L"One", 1)}, true)));
  designs.emplace_back("a borderless glass frame", with(Window(L"MarkedGlass").Size(300, 160), [](WindowRecord& r) {
                         r.frame = 2;
                         r.vistaFrame = 1;
                       }));
  designs.emplace_back("frame margins", with(Window(L"MarkedMargins").Size(300, 160), [](WindowRecord& r) {
                         r.frame = 2;
                         r.frameMargins = {8, 30, 8, 8};
                       }));
  designs.emplace_back("an extended frame", with(Window(L"MarkedExtended").Size(300, 160), [](WindowRecord& r) {
                         r.extendedFrame = 1;
                         r.frameMargins = {8, 30, 8, 8};
                       }));
  designs.emplace_back("a translucent window",
                       with(Window(L"MarkedOpacity").Size(300, 160), [](WindowRecord& r) { r.opacity = 80; }));
  designs.emplace_back("opening and closing effects", with(Window(L"MarkedEffects").Size(300, 160),
                                                           [](WindowRecord& r) { r.effects = {1, 1, 100, 100}; }));
  designs.emplace_back("a size grip",
                       with(Window(L"MarkedGrip").Size(300, 160), [](WindowRecord& r) { r.sizeGrip = 1; }));
  designs.emplace_back(
      "a shaped frame image",
      with(Window(L"MarkedShape").Size(300, 160).FrameImage(picture, true).Resizable(false), [](WindowRecord& r) {
        r.frame = 2;
        r.titleBar = 0;
      }));
  return designs;
}

// Opens the design; through its interface marks it when asked and changes its frame back and forth; makes it
// size, lose and take the activation and paint; and closes it through its interface.
void OpenMarkAndClose(const Window& design, bool marked) {
  OpenWindow window = TheHost().Open(design);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(window.Hwnd()) != 0; }));
  const HWND native = window.Hwnd();
  auto* face = reinterpret_cast<IInterfaceFenetre*>(TheHost().Module()->nAppelChampFenetre(native));
  ASSERT_NE(face, nullptr);
  if (marked) face->Marque();
  // The frame changes as the window is: its status bar, title bar and frame kind go and come back.
  const OXBOOL statusBar = face->bGetBarreEtat();
  const OXBOOL titleBar = face->bGetBarreTitre();
  const int32_t frame = face->nGetCadre();
  face->SetBarreEtat(!statusBar);
  face->SetBarreTitre(!titleBar);
  face->SetCadre(frame == 2 ? 0 : 2);
  face->SetBarreEtat(statusBar);
  face->SetBarreTitre(titleBar);
  face->SetCadre(frame);
  RECT outer{};
  GetWindowRect(native, &outer);
  SetWindowPos(native, nullptr, 0, 0, outer.right - outer.left + 40, outer.bottom - outer.top + 30,
               SWP_NOMOVE | SWP_NOZORDER);
  SendMessageW(native, WM_NCACTIVATE, FALSE, 0);
  SendMessageW(native, WM_NCACTIVATE, TRUE, 0);
  RedrawWindow(native, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  ox::test::PumpPending();
  // The interface is held until the window has gone.
  face->Ferme();
  const bool closed = ox::test::PumpUntil([&] { return !window.IsOpen(); });
  face->nLibere();
  ASSERT_TRUE(closed);
  ox::test::PumpPending();
}

// The first window of each design fills what the system and the library make once and keep (the status bar's
// and the effects' pictures among them); the leak check passes over this suite.
using WarmUp = MarkedWindowClosing;
TEST_F(WarmUp, EveryMarkedDesignOpensOnce) {
  for (const auto& [what, design] : MarkedDesigns()) {
    SCOPED_TRACE(what);
    OpenMarkAndClose(design, false);
    OpenMarkAndClose(design, true);
  }
}

// A window marked through its interface while it is open, then closed, gives back every GDI object, handle and
// block that it took: the mark changes how the window draws and handles its frame, not what it owns at the end.
TEST_F(MarkedWindowClosing, AWindowMarkedWhileOpenLeavesNothingBehindWhenItCloses) {
  for (const auto& [what, design] : MarkedDesigns()) {
    SCOPED_TRACE(what);
    const std::vector<bool> entries = ox::test::GdiEntriesInUse();
    const std::vector<ox::test::LeakCount> before = ox::test::ReadLeakCounters();
    OpenMarkAndClose(design, true);
    const std::vector<ox::test::LeakCount> after = ox::test::ReadLeakCounters();
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i)
      EXPECT_EQ(after[i].value, before[i].value)
          << after[i].name << (i == 0 ? ox::test::DescribeNewGdiObjects(entries) : std::string());
  }
}

}  // namespace
}  // namespace ox::authoring
