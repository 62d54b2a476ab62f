// Controls of a window that the real library opened, while the application runs: controls made and deleted by
// the language's functions and found by name through every index above them, the hover events under the real
// mouse, event code that destroys its own control or window, and property writes from a worker thread.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdint.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/module_object.h>
#include <ox220obj/private_messages.h>
#include <ox220obj/window_interface.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/rating.h"
#include "host/authoring/running_code_fixture.h"
#include "support/input.h"
#include "support/message_sequence.h"
#include "support/pump.h"
#include "support/screen.h"
#include "support/thread_windows.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kCreate = 564, kDelete = 236, kDeleteTwin = 734;
constexpr int32_t kLabelType = static_cast<int32_t>(ControlType::kLabel);
constexpr int32_t kButtonType = static_cast<int32_t>(ControlType::kButton);
// The private message through which a property write from another thread reaches the control's window.
constexpr UINT kRemotePropertyWrite = ox::kMessageRemotePropertyWrite;

Argument Name(const wchar_t* text) { return Argument::Object(text, 0x7F); }
Argument Reference(IReferenceChamp* reference) { return Argument::Object(reference, arg::kControlReference); }

class ControlsAtRunTime : public RunningCodeTest {
 protected:
  IModuleOX* Module() { return TheHost().Module(); }
  // The window's table of its children.
  IConteneurFenetre* Children(HWND window) {
    void* face = Face(window);
    if (face == nullptr) return nullptr;
    auto* common = reinterpret_cast<IReferenceChamp*>(static_cast<char*>(face) + sizeof(void*));
    return static_cast<IConteneurFenetre*>(common->pclGetInterfaceConteneur());
  }
  // Deletes the control of that native window through the language's function, as its own code would.
  CallResult Delete(HWND control, int32_t function = kDelete) {
    host::SetRunningObject(Face(control));
    const CallResult result = functions->Call(function, {Reference(ReferenceOf(Face(control)))});
    host::SetRunningObject(nullptr);
    return result;
  }

  // Puts the mouse in the screen's corner, away from where windows open, before a test opens its window: the
  // cursor that an earlier test left over a control would give it an entry before its code is there.
  void MouseAway() {
    mouse.MoveTo(POINT{1, 1});
    ox::test::PumpPending();
  }

  ox::test::Mouse mouse;
};

// The hover tests rest the pointer over ratings, which show the value under it in a tip once it rests long enough,
// as a slow run lets it: the first tooltip drawn loads the system theme's tooltip background (a bitmap and its
// regions), which the system keeps for the process.
class WarmUp : public ControlsAtRunTime {};
TEST_F(WarmUp, AFirstTipOverARating) {
  MouseAway();
  OpenWindow& window = Open(Window(L"Tip").Size(200, 80).Add(Rating(L"NOT_Tip").At(20, 20, 120, 30)));
  const POINT centre = window[L"NOT_Tip"].Centre();
  mouse.Click(centre);
  mouse.MoveTo(POINT{centre.x + 6, centre.y});
  EXPECT_TRUE(ox::test::PumpUntil(ox::test::ATooltipShows));
  MouseAway();
  ox::test::PumpUntil([] { return !ox::test::ATooltipShows(); });
}

// ---- Names

TEST_F(ControlsAtRunTime, AControlMadeInItsWindowIsFoundThroughBothIndexesRenamedAndForgottenWhenDeleted) {
  OpenWindow& window =
      Open(Window(L"Saisons").Size(300, 120).Add(Label(L"Automne").Caption(L"Autumn").At(8, 8, 120, 20)));
  void* windowObject = TheHost().FindWindowObject(L"Saisons");
  IConteneurFenetre* children = Children(window.Hwnd());
  ASSERT_NE(children, nullptr);
  RunIn(window.Hwnd());
  // Made in the window that its full name designates.
  const CallResult made =
      functions->Call(kCreate, {Name(L"Saisons.ETE"), Argument::Integer(kLabelType), Argument::Integer(8),
                                Argument::Integer(40), Argument::Integer(120), Argument::Integer(20)});
  host::SetRunningObject(nullptr);
  ASSERT_FALSE(made.Failed()) << made.error.number;
  IReferenceChamp* summer = Keep(made);
  ASSERT_NE(summer, nullptr);
  void* summerObject = summer->pclGetElement();
  const HWND summerWindow = summer->hGetHwnd();
  EXPECT_EQ(children->nGetNbChamps(), 2);

  struct Lookup {
    const char* where;
    std::function<void*(const wchar_t*)> find;
  };
  const Lookup lookups[] = {
      {"the window's index of all its controls",
       [&](const wchar_t* n) { return Module()->pclTrouveObjet(n, windowObject); }},
      {"the window's index of its children",
       [&](const wchar_t* n) -> void* { return children->pclChercheEnfantParNom(n); }},
      {"the window's table by name", [&](const wchar_t* n) -> void* { return children->pclChercheParNom(n); }},
  };
  for (const Lookup& lookup : lookups) {
    SCOPED_TRACE(lookup.where);
    EXPECT_EQ(lookup.find(L"\u00e9t\u00e9"), summerObject);
    EXPECT_EQ(lookup.find(L"Ete"), summerObject);
    EXPECT_EQ(lookup.find(L"ET"), nullptr);
  }

  ControlHandle(TheHost(), L"Saisons", L"\u00e9t\u00e9", 0).Set(Property::kName, L"Hiver");
  for (const Lookup& lookup : lookups) {
    SCOPED_TRACE(lookup.where);
    EXPECT_EQ(lookup.find(L"ETE"), nullptr);
    EXPECT_EQ(lookup.find(L"HIVER"), summerObject);
    EXPECT_NE(lookup.find(L"automne"), nullptr);
  }
  // The old name is free: a new control takes it.
  host::SetRunningObject(Face(window.Hwnd()));
  IReferenceChamp* other =
      Keep(functions->Call(kCreate, {Name(L"Saisons.\u00c9t\u00e9"), Argument::Integer(kButtonType)}));
  host::SetRunningObject(nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(Module()->pclTrouveObjet(L"ete", windowObject), other->pclGetElement());

  // Deleted, the control leaves every index, its native window goes, and the other controls stay.
  EXPECT_FALSE(Delete(summerWindow).Failed());
  EXPECT_FALSE(IsWindow(summerWindow));
  for (const Lookup& lookup : lookups) {
    SCOPED_TRACE(lookup.where);
    EXPECT_EQ(lookup.find(L"Hiver"), nullptr);
    EXPECT_EQ(lookup.find(L"ete"), other->pclGetElement());
    EXPECT_NE(lookup.find(L"Automne"), nullptr);
  }
  EXPECT_FALSE(Delete(other->hGetHwnd(), kDeleteTwin).Failed());
  EXPECT_EQ(Module()->pclTrouveObjet(L"ete", windowObject), nullptr);
  EXPECT_EQ(children->nGetNbChamps(), 1);
  EXPECT_EQ(window[L"Automne"].Text(Property::kCaption), L"Autumn");
}

// ---- Hover

TEST_F(ControlsAtRunTime, TheRealMouseRaisesHoverEntryThenExitOnceEach) {
  MouseAway();
  OpenWindow& window = Open(Window(L"Survols")
                                .Size(300, 120)
                                .Add(Rating(L"NOT_Survol").At(20, 20, 120, 30))
                                .Add(Rating(L"NOT_Loin").At(170, 70, 120, 30)));
  ControlHandle rating = window[L"NOT_Survol"], distant = window[L"NOT_Loin"];
  std::vector<int32_t> order;
  rating.On(Event::kHoverEnter, [&] { order.push_back(152); });
  rating.On(Event::kHoverLeave, [&] { order.push_back(153); });
  int distantEntries = 0;
  distant.On(Event::kHoverEnter, [&] { ++distantEntries; });
  mouse.MoveTo(distant.Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return distantEntries == 1; }));

  const POINT centre = rating.Centre();
  mouse.MoveTo(centre);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !order.empty(); }));
  // Moves inside the control raise nothing more; the exit comes when the mouse goes to the other control, whose
  // entry closes the sequence.
  for (int step = 1; step <= 4; ++step) mouse.MoveTo(POINT{centre.x + 3 * step, centre.y + step});
  mouse.MoveTo(distant.Centre());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return distantEntries == 2; }));
  EXPECT_EQ(order, (std::vector<int32_t>{152, 153}));
  EXPECT_EQ(Count(rating.Identifier(), Event::kHoverEnter), 1u);
  EXPECT_EQ(Count(rating.Identifier(), Event::kHoverLeave), 1u);
}

// ---- Event code that destroys what raised it

TEST_F(ControlsAtRunTime, ClickCodeThatDeletesItsOwnButtonDoesNoHarm) {
  OpenWindow& window = Open(Window(L"Suicides")
                                .Size(300, 120)
                                .Add(Button(L"BTN_Seul").Caption(L"Go").At(20, 20, 100, 30))
                                .Add(Button(L"BTN_Reste").Caption(L"Stay").At(160, 20, 100, 30)));
  ControlHandle gone = window[L"BTN_Seul"], stays = window[L"BTN_Reste"];
  const HWND goneWindow = gone.Hwnd();
  int clicks = 0;
  gone.On(Event::kClick, [&] {
    ++clicks;
    EXPECT_FALSE(Delete(goneWindow).Failed());
  });
  int others = 0;
  stays.On(Event::kClick, [&] { ++others; });
  mouse.Click(gone.Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return clicks == 1; }));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !IsWindow(goneWindow); }));
  EXPECT_FALSE(gone.Exists());
  // The window goes on: the other button still takes real clicks.
  mouse.Click(stays.Centre());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return others == 1; }));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsAtRunTime, HoverCodeThatDeletesItsOwnControlDoesNoHarm) {
  MouseAway();
  OpenWindow& window = Open(Window(L"Fuites")
                                .Size(300, 120)
                                .Add(Rating(L"NOT_Fuyant").At(20, 20, 120, 30))
                                .Add(Rating(L"NOT_Temoin").At(160, 60, 120, 30)));
  ControlHandle rating = window[L"NOT_Fuyant"], witness = window[L"NOT_Temoin"];
  const HWND ratingWindow = rating.Hwnd();
  int entries = 0, exits = 0, witnessed = 0;
  rating.On(Event::kHoverEnter, [&] {
    ++entries;
    EXPECT_FALSE(Delete(ratingWindow).Failed());
  });
  rating.On(Event::kHoverLeave, [&] { ++exits; });
  witness.On(Event::kHoverEnter, [&] { ++witnessed; });
  mouse.MoveTo(rating.Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return entries == 1; }));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !IsWindow(ratingWindow); }));
  EXPECT_FALSE(rating.Exists());
  // The window goes on: the mouse reaches the other control.
  mouse.MoveTo(witness.Centre());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return witnessed == 1; }));
  EXPECT_EQ(entries, 1);
  EXPECT_TRUE(window.IsOpen());
}

TEST_F(ControlsAtRunTime, ClickCodeThatClosesItsWindowDoesNoHarm) {
  OpenWindow& window =
      Open(Window(L"Fermetures").Size(240, 100).Add(Button(L"BTN_Fin").Caption(L"Close").At(20, 20, 100, 30)));
  ControlHandle button = window[L"BTN_Fin"];
  const HWND hwnd = window.Hwnd();
  int clicks = 0;
  button.On(Event::kClick, [&] {
    ++clicks;
    window.Close();
  });
  mouse.Click(button.Centre());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !IsWindow(hwnd); }));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(TheHost().FindWindowObject(L"Fermetures"), nullptr);
}

// ---- Threads

TEST_F(ControlsAtRunTime, APropertyWrittenByAWorkerThreadRunsOnTheWindowsThreadAndShows) {
  // The worker's call takes and drops references on the label while this thread's messages do.
  const HostMarkerMultiThreadedRun multiThreaded;
  const COLORREF paper = RGB(255, 255, 255), ink = RGB(0, 0, 0);
  OpenWindow& window = Open(Window(L"Ouvriers")
                                .Size(300, 100)
                                .Background(paper)
                                .Add(Label(L"LIB_Etat").Background(paper).TextColour(ink).At(10, 10, 280, 40)));
  ControlHandle label = window[L"LIB_Etat"];
  const HWND labelWindow = label.Hwnd();
  ASSERT_NE(labelWindow, nullptr);
  const RECT area = label.ScreenRect();
  auto inkShown = [&] {
    const ox::test::Capture shown = ox::test::Capture::Screen(area);
    return shown.Count(RECT{0, 0, shown.Width(), shown.Height()}, ink, 60);
  };
  ASSERT_TRUE(ox::test::PumpUntil([&] { return inkShown() == 0; }));

  ox::test::MessageRecorder received;
  received.Watch(window.Hwnd(), "window");
  received.Watch(labelWindow, "label");
  received.Only({kRemotePropertyWrite});
  std::atomic<bool> done{false};
  std::atomic<DWORD> workerThread{0};
  std::thread worker([&] {
    workerThread = GetCurrentThreadId();
    ControlHandle(TheHost(), L"Ouvriers", L"LIB_Etat", 0).Set(Property::kCaption, L"Written by the worker");
    done = true;
  });
  // The window's thread keeps its messages flowing while the worker waits on it.
  EXPECT_TRUE(ox::test::PumpUntil([&] { return done.load(); }));
  worker.join();

  EXPECT_NE(workerThread.load(), GetCurrentThreadId());
  EXPECT_TRUE(received.Matches({{kRemotePropertyWrite, ox::test::kSent, 0, 0, labelWindow}}));
  EXPECT_EQ(label.Text(Property::kCaption), L"Written by the worker");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return inkShown() > 20; })) << inkShown();
}

}  // namespace
}  // namespace ox::authoring
