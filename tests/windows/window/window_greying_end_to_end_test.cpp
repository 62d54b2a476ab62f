// A window under a modal window, opened through the real library: while the modal window runs, the window is
// covered by the grey veil; once the modal window closes it is painted as it was.
#include <windows.h>
#include <gtest/gtest.h>

#include "host/authoring/authored_window_fixture.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

constexpr COLORREF kBleu = RGB(40, 90, 200);
// A point of the parent's client area that the modal window, centred on it, leaves uncovered.
constexpr POINT kEchantillon{12, 12};
// A point of the label's background, left of its text.
constexpr POINT kFondEtiquette{24, 94};
constexpr UINT_PTR kMinuterie = 1;

struct Observation {
  HWND parent = nullptr;
  bool mesure = false;
  bool desactivee = false;
  COLORREF pendant = 0;
  COLORREF etiquette = 0;
};
Observation gObservation;

COLORREF PixelParent(HWND parent) { return ox::test::Capture::Window(parent).Pixel(kEchantillon); }

// Runs inside the modal loop: looks at the parent, then closes the modal window.
void CALLBACK Observe(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  KillTimer(hwnd, id);
  gObservation.desactivee = !IsWindowEnabled(gObservation.parent);
  ox::test::PumpPending();
  gObservation.pendant = PixelParent(gObservation.parent);
  gObservation.etiquette = ox::test::Capture::Window(gObservation.parent).Pixel(kFondEtiquette);
  gObservation.mesure = true;
  OpenWindow(TheHost(), L"GreyModal").Close();
}

class WindowGreying : public AuthoredWindowTest {};

TEST_F(WindowGreying, AParentUnderAModalWindowIsVeiledThenPaintedAgainAsItWas) {
  OpenWindow& parent = Open(Window(L"GreyParent")
                                .Size(360, 220)
                                .Background(kBleu)
                                .Add(Label(L"Note").Caption(L"Under a modal window").At(20, 90, 200, 24)));
  ox::test::PumpPending();
  const COLORREF avant = PixelParent(parent.Hwnd());
  ASSERT_EQ(avant, kBleu);

  gObservation = Observation{parent.Hwnd()};
  SetTimer(parent.Hwnd(), kMinuterie, 150, &Observe);
  const OpenResult result = TheHost().RunModal(Window(L"GreyModal").Title(L"Modal").Size(160, 60), parent.Hwnd());
  ASSERT_TRUE(result.opened);
  ASSERT_TRUE(gObservation.mesure);
  EXPECT_TRUE(gObservation.desactivee);
  // The veil mixes a pale grey into the blue: red and green rise, and the colour loses saturation.
  const COLORREF voile = gObservation.pendant;
  const auto ecart = [](COLORREF c) { return GetBValue(c) - GetRValue(c); };
  EXPECT_GT(GetRValue(voile), GetRValue(avant) + 10) << std::hex << voile;
  EXPECT_GT(GetGValue(voile), GetGValue(avant) + 10) << std::hex << voile;
  EXPECT_LT(ecart(voile), ecart(avant) - 10) << std::hex << voile;
  // The label in its own native window shows the window's background through the veil, not an empty buffer.
  EXPECT_GT(GetBValue(gObservation.etiquette), 150) << std::hex << gObservation.etiquette;
  EXPECT_GT(ecart(gObservation.etiquette), 100) << std::hex << gObservation.etiquette;

  EXPECT_TRUE(ox::test::PumpUntil([&] { return PixelParent(parent.Hwnd()) == avant; }))
      << std::hex << PixelParent(parent.Hwnd());
  EXPECT_TRUE(IsWindowEnabled(parent.Hwnd()));
}

}  // namespace
}  // namespace ox::authoring
