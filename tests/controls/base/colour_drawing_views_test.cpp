// The text and background colours that the language writes by number on an open window's tab, looper, table and
// tree view, as they are drawn: where each one shows, where it is left alone, and the control drawn as before once
// the default colour is written back.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <ox220obj/looper_interface.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>
#include <ox220obj/tree_view_interface.h>

#include "authoring.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/looper.h"
#include "controls/table.h"
#include "controls/tree_view.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using ox::test::Capture;
using ox::test::Screen;

// Colours that nothing on the window has by default.
constexpr COLORREF kText = RGB(0, 0, 200);
constexpr COLORREF kBackground = RGB(250, 220, 100);
// The language's code for the library's default colour.
constexpr int32_t kDefault = -2;
// Text is smoothed: its ink lies near the colour it is drawn in.
constexpr int kInkTolerance = 40;

template <class Face>
Face* FaceOf(const ControlHandle& control) {
  auto* root = static_cast<IObjetRacine*>(control.Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  return static_cast<Face*>(static_cast<IInterfaceChampType*>(raw));
}

// Where a colour is looked for in a control's client area, and whether it must show there.
struct Place {
  const wchar_t* control;
  RECT region;  // at 96 dpi, from the client area's top left corner; {0, 0, 0, 0} the whole client area
  bool drawn;
  bool frame = false;  // the region lies in the whole window, from its top left corner (the table's header)
};

class ViewColours : public AuthoredWindowTest {
 protected:
  static constexpr int kHeaderHeight96 = 20;

  void SetUp() override {
    AuthoredWindowTest::SetUp();
    Control tab = Tab(L"Pages").At(16, 16, 200, 120);
    tab.Own<TabPart>().AddPane(L"First", {Label(L"OnFirst").At(10, 60, 80, 20)}).AddPane(L"Second", {});
    Control table = Table(L"Orders").At(232, 16, 200, 120);
    table.Own<TablePart>().Column(L"Code", Edit(L"cellCode"), 60).Column(L"Town", Edit(L"cellTown"), 100);
    Control looper = Looper(L"People").At(16, 150, 200, 140);
    looper.Own<LooperPart>().LineHeight(30).Add(Label(L"Name").At(8, 6, 120, 20));
    Control tree = TreeView(L"Files").At(232, 150, 200, 140);
    window = &Open(Window(L"Colours").Size(460, 310).Add(tab).Add(table).Add(looper).Add(tree));

    auto* rows = FaceOf<IInterfaceChampTable>((*window)[L"Orders"]);
    ASSERT_NE(rows, nullptr);
    for (const wchar_t* row : {L"A1\tParis", L"B2\tRome", L"C3\tOslo"}) EXPECT_GE(rows->nAjouteLigneTexte(row, 0), 0);
    rows->nLibere();
    auto* people = FaceOf<IInterfaceChampZoneRepetee>((*window)[L"People"]);
    ASSERT_NE(people, nullptr);
    for (const wchar_t* row : {L"Ann", L"Bob", L"Cy"}) EXPECT_GE(people->nAjouteLigne(row), 0);
    people->nLibere();
    auto* files = FaceOf<IInterfaceChampArbre>((*window)[L"Files"]);
    ASSERT_NE(files, nullptr);
    int32_t row = -1;
    for (const wchar_t* path : {L"Alpha\tA1", L"Beta", L"Gamma"})
      EXPECT_TRUE(files->bAjouteElement(path, nullptr, 0, nullptr, 0, nullptr, 0x2000, &row));
    files->nLibere();
    ox::test::PumpFor(std::chrono::milliseconds(200));
  }

  Capture Shot(const wchar_t* name, bool frame = false) {
    const HWND hwnd = (*window)[name].Hwnd();
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    return Capture::Window(hwnd, !frame);
  }
  // The first pixel where two captures differ, for the failure message.
  static std::string FirstDifference(const Capture& a, const Capture& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return "sizes differ";
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x)
        if (a.Pixel(POINT{x, y}) != b.Pixel(POINT{x, y}))
          return "at " + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(a.Pixel(POINT{x, y})) +
                 " then " + std::to_string(b.Pixel(POINT{x, y}));
    return "none";
  }
  static RECT Region(const Capture& capture, const RECT& region96) {
    if (IsRectEmpty(&region96)) return RECT{0, 0, capture.Width(), capture.Height()};
    return RECT{Screen::Scaled(region96.left), Screen::Scaled(region96.top),
                std::min(Screen::Scaled(region96.right), capture.Width()),
                std::min(Screen::Scaled(region96.bottom), capture.Height())};
  }

  // Writes the colour by number on each control, checks that it shows in the places that draw it and nowhere in
  // those that leave it alone, then writes the default colour back and checks that it shows nowhere and that each
  // control is drawn as it was before. The controls of `restoredByReading` have no colour of their own once they
  // take the default one: the colour that they read before is written back instead.
  void ExpectDrawn(Property property, COLORREF colour, int tolerance, const std::vector<Place>& places,
                   const std::vector<const wchar_t*>& restoredByReading = {}) {
    std::vector<const wchar_t*> names;
    for (const Place& place : places)
      if (std::find(names.begin(), names.end(), place.control) == names.end()) names.push_back(place.control);
    std::vector<Capture> before;
    std::vector<std::wstring> read;
    for (const wchar_t* name : names) {
      before.push_back(Shot(name));
      read.push_back((*window)[name].Text(property));
    }
    const auto count = [&](const Place& place) {
      const Capture shot = Shot(place.control, place.frame);
      return shot.Count(Region(shot, place.region), colour, tolerance);
    };
    for (const wchar_t* name : names) (*window)[name].Set(property, int32_t(colour));
    for (const Place& place : places) {
      SCOPED_TRACE(place.control);
      int n = 0;
      if (place.drawn) {
        EXPECT_TRUE(ox::test::PumpUntil([&] { return (n = count(place)) > 20; })) << n << " pixels in the colour";
      } else {
        ox::test::PumpFor(std::chrono::milliseconds(50));
        EXPECT_EQ(count(place), 0);
      }
    }

    for (const wchar_t* name : names) (*window)[name].Set(property, kDefault);
    for (const Place& place : places) {
      SCOPED_TRACE(place.control);
      int n = -1;
      EXPECT_TRUE(ox::test::PumpUntil([&] { return (n = count(place)) == 0; })) << n << " pixels left in the colour";
    }
    for (size_t i = 0; i < names.size(); ++i) {
      SCOPED_TRACE(names[i]);
      if (std::find(restoredByReading.begin(), restoredByReading.end(), names[i]) != restoredByReading.end())
        (*window)[names[i]].Set(property, std::stoi(read[i]));
      const Capture& was = before[i];
      EXPECT_TRUE(ox::test::PumpUntil([&] {
        const Capture shot = Shot(names[i]);
        return shot.Width() == was.Width() && shot.SameAs(RECT{0, 0, was.Width(), was.Height()}, was, POINT{0, 0});
      })) << "not drawn as before the colour, "
          << FirstDifference(was, Shot(names[i]));
    }
  }

  OpenWindow* window = nullptr;
};

// The system keeps the bitmaps and regions of the first scroll bars and frames that it draws for the whole process:
// the window is drawn once before the tests count handles.
class WarmUp : public ViewColours {};
TEST_F(WarmUp, TheViewsDrawnOnce) {
  for (const wchar_t* name : {L"Pages", L"Orders", L"People", L"Files"}) {
    Shot(name);
    Shot(name, true);
  }
}

// The background colour: the tab's page and its headers, the current one and the others, the table's rows (its header
// keeps its own), the looper's rows and the tree view's background.
TEST_F(ViewColours, ABackgroundColourWrittenAtRunTimeIsDrawnWhereItBelongs) {
  ExpectDrawn(Property::kBackgroundColour, kBackground, 0,
              {
                  {L"Pages", RECT{20, 40, 180, 110}, true},
                  {L"Pages", RECT{6, 6, 30, 18}, true},
                  {L"Pages", RECT{40, 6, 80, 18}, true},
                  {L"Orders", RECT{0, 0, 200, 60}, true},
                  {L"Orders", RECT{2, 2, 160, kHeaderHeight96 - 4}, false, true},
                  {L"People", RECT{}, true},
                  {L"Files", RECT{}, true},
              },
              // The default colour leaves the tree's rows without a background of their own: the window shows
              // through them.
              {L"Files"});
}

// The text colour: the table's cells and the tree view's captions take it; the table's header, the tab's headers
// and the looper's rows, whose controls draw their own text, do not.
TEST_F(ViewColours, ATextColourWrittenAtRunTimeIsDrawnWhereItBelongs) {
  ExpectDrawn(Property::kTextColour, kText, kInkTolerance,
              {
                  {L"Orders", RECT{0, 0, 200, 60}, true},
                  {L"Orders", RECT{2, 2, 160, kHeaderHeight96 - 4}, false, true},
                  {L"Files", RECT{}, true},
                  {L"Pages", RECT{}, false},
                  {L"People", RECT{}, false},
              });
}

// The table's colour text for the selection: the selected row is drawn in its text and background colours.
TEST_F(ViewColours, TheTablesSelectionColoursWrittenAsAColourTextColourTheSelectedRow) {
  ControlHandle orders = (*window)[L"Orders"];
  orders.Set(Property::kValue, 2);
  orders.Set(Property::kTextColour, std::wstring(L"\x1F"
                                                 L"B\x1B"
                                                 L"FRGB(0,0,200)\x1B"
                                                 L"TRGB(250,220,100)"));
  const RECT rows{0, 0, Screen::Scaled(160), Screen::Scaled(60)};
  int background = 0, text = 0;
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    const Capture shot = Shot(L"Orders");
    background = shot.Count(rows, kBackground);
    text = shot.Count(rows, kText, kInkTolerance);
    return background > 0 && text > 0;
  })) << background
      << " background pixels, " << text << " text pixels";
  // One row of the three: the band in the background colour is about a row high.
  const Capture shot = Shot(L"Orders");
  int lines = 0;
  for (int y = rows.top; y < rows.bottom; ++y) lines += shot.Pixel(POINT{Screen::Scaled(55), y}) == kBackground;
  EXPECT_GT(lines, Screen::Scaled(10));
  EXPECT_LT(lines, Screen::Scaled(22));
}

}  // namespace
}  // namespace ox::authoring
