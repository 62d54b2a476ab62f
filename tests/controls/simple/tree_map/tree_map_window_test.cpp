// Tree maps on a window that the library opens by name from authored description bytes, filled through the
// interface object and clicked for real through the real DLLs.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <ox220obj/root_object.h>
#include <ox220obj/tree_map_interface.h>

#include "authoring.h"
#include "controls/tree_map.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

constexpr uint32_t kNoColour = 0xFF000001;

class TreeMapOnAWindow : public AuthoredWindowTest {
 protected:
  OpenWindow& OpenWith(Control map) { return Open(Window(L"Maps").Size(460, 160).Add(std::move(map))); }
  // The control's interface object, through the root interface of the object found by name.
  static IInterfaceChampTreeMap* Face(const ControlHandle& control) {
    auto* root = static_cast<IObjetRacine*>(control.Object());
    void* face = root ? root->pclGetInterface() : nullptr;
    return face ? static_cast<IInterfaceChampTreeMap*>(static_cast<IInterfaceChampType*>(face)) : nullptr;
  }
  // A point of the control at client pixels scaled from 96 DPI.
  static POINT At(const ControlHandle& control, double fx, double fy) {
    const RECT r = control.ScreenRect();
    return POINT{r.left + LONG((r.right - r.left) * fx), r.top + LONG((r.bottom - r.top) * fy)};
  }
  static int32_t Read(const ControlHandle& control) { return std::stoi(control.Text(Property::kValue)); }

  ox::test::Mouse mouse;
};

// The first selection drawn fills the process's shared font and painter caches.
class WarmUp : public TreeMapOnAWindow {};
TEST_F(WarmUp, DrawsASelectedItemOnce) {
  OpenWindow& window = OpenWith(TreeMap(L"Disk").At(20, 20, 400, 100));
  ControlHandle map = window[L"Disk"];
  IInterfaceChampTreeMap* face = Face(map);
  ASSERT_NE(face, nullptr);
  face->nAjouteElement(L"A\\big.dat", kNoColour, 3);
  face->nAjouteElement(L"B\\small.txt", kNoColour, 1);
  int selections = 0;
  map.On(Event::kTreeMapSelection, [&] { ++selections; });
  ox::test::PumpFor(std::chrono::milliseconds(200));
  mouse.Click(At(map, 0.3, 0.5));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return selections == 1; }));
  ox::test::PumpFor(std::chrono::milliseconds(200));
}

TEST_F(TreeMapOnAWindow, ThreeAndOneSplitAtThreeQuartersAndAClickSelectsWithEvent129) {
  OpenWindow& window = OpenWith(TreeMap(L"Disk").At(20, 20, 400, 100));
  ControlHandle map = window[L"Disk"];
  // At 144 dpi the control is half as large again: the cut falls at 450 of 600.
  const RECT screen = map.ScreenRect();
  EXPECT_EQ(screen.right - screen.left, ox::test::Screen::Scaled(400));
  IInterfaceChampTreeMap* face = Face(map);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->nAjouteElement(L"big.dat", kNoColour, 3), 0);
  EXPECT_EQ(face->nAjouteElement(L"small.txt", kNoColour, 1), 1);
  int selections = 0;
  map.On(Event::kTreeMapSelection, [&] { ++selections; });

  // Just left of three quarters is the first item, just right of it the second.
  ox::test::PumpFor(std::chrono::milliseconds(200));
  mouse.Click(At(map, 0.74, 0.5));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return selections == 1; }));
  EXPECT_EQ(Read(map), 1);
  mouse.Click(At(map, 0.76, 0.5));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return selections == 2; }));
  EXPECT_EQ(Read(map), 2);
  EXPECT_EQ(Count(map.Identifier(), Event::kTreeMapSelection), 2u);

  // The two items are drawn in different colours on either side of the cut.
  const auto capture = ox::test::Capture::Window(map.Hwnd());
  const int w = capture.Width(), h = capture.Height();
  EXPECT_NE(capture.Pixel(POINT{w * 3 / 8, h / 2}), capture.Pixel(POINT{w * 7 / 8, h / 2}));
}

TEST_F(TreeMapOnAWindow, AnItemOfValueZeroIsNotHit) {
  OpenWindow& window = OpenWith(TreeMap(L"Disk").At(20, 20, 400, 100));
  ControlHandle map = window[L"Disk"];
  IInterfaceChampTreeMap* face = Face(map);
  ASSERT_NE(face, nullptr);
  face->nAjouteElement(L"all", kNoColour, 5);
  face->nAjouteElement(L"nothing", kNoColour, 0);
  int selections = 0;
  map.On(Event::kTreeMapSelection, [&] { ++selections; });
  ox::test::PumpFor(std::chrono::milliseconds(200));
  // The whole area is the first item's, even at the very top left.
  mouse.Click(At(map, 0.02, 0.05));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return selections == 1; }));
  EXPECT_EQ(Read(map), 1);
}

TEST_F(TreeMapOnAWindow, AnItemsSecondLineShowsUnderItsLabel) {
  OpenWindow& window = Open(Window(L"Maps")
                                .Size(460, 280)
                                .Add(TreeMap(L"One").At(20, 20, 400, 110))
                                .Add(TreeMap(L"Two").At(20, 140, 400, 110)));
  ControlHandle one = window[L"One"], two = window[L"Two"];
  ASSERT_NE(Face(one), nullptr);
  ASSERT_NE(Face(two), nullptr);
  // The same label, at the same height, over the same colour: only their second lines differ.
  Face(one)->nAjouteElement(L"Projects\r\nxx", kNoColour, 1);
  Face(two)->nAjouteElement(L"Projects\r\n12 files", kNoColour, 1);
  ox::test::PumpFor(std::chrono::milliseconds(200));
  // Inside the dotted focus rectangle that one of them has.
  const auto pixels = [](const ControlHandle& map) {
    const auto capture = ox::test::Capture::Window(map.Hwnd());
    std::vector<COLORREF> inside;
    for (int y = 3; y < capture.Height() - 3; ++y)
      for (int x = 3; x < capture.Width() - 3; ++x) inside.push_back(capture.Pixel(POINT{x, y}));
    return inside;
  };
  EXPECT_NE(pixels(one), pixels(two));
}

TEST_F(TreeMapOnAWindow, ALabelSitsWhereTheItemCaptionStylePlacesIt) {
  Control top = TreeMap(L"Top").At(20, 20, 400, 110);
  top.Own<TreeMapPart>().style.item.caption.vertical = Align::kStart;
  OpenWindow& window =
      Open(Window(L"Maps").Size(460, 280).Add(std::move(top)).Add(TreeMap(L"Middle").At(20, 140, 400, 110)));
  ControlHandle high = window[L"Top"], middle = window[L"Middle"];
  ASSERT_NE(Face(high), nullptr);
  ASSERT_NE(Face(middle), nullptr);
  Face(high)->nAjouteElement(L"Projects", kNoColour, 1);
  Face(middle)->nAjouteElement(L"Projects", kNoColour, 1);
  ox::test::PumpFor(std::chrono::milliseconds(200));
  // The same item over the same colour: the top band differs where one label sits and the other does not.
  const auto band = [](const ControlHandle& map, double from, double to) {
    const auto capture = ox::test::Capture::Window(map.Hwnd());
    std::vector<COLORREF> pixels;
    for (int y = std::max(3, int(capture.Height() * from)); y < int(capture.Height() * to); ++y)
      for (int x = 3; x < capture.Width() - 3; ++x) pixels.push_back(capture.Pixel(POINT{x, y}));
    return pixels;
  };
  EXPECT_NE(band(high, 0, 0.25), band(middle, 0, 0.25));
  EXPECT_NE(band(high, 0.4, 0.6), band(middle, 0.4, 0.6));
}

}  // namespace
}  // namespace ox::authoring
