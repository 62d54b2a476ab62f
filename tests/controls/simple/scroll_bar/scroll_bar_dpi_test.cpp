// Scroll bars at 96 and 144 dpi, pressed, held and dragged with the real mouse: the arrows, the thumb and the range
// handles scale with the control, and the bar ends at the right value.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <ox220obj/drawing_module.h>
#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "../../../draw/frames/frame_fixture.h"
#include "../../base/dpi_fixture.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/event_raising.h"
#include "controls/simple/label/label.h"
#include "controls/simple/range_scroll_bar/range_scroll_bar.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "core/system/owned_handle.h"
#include "draw/elements/scroll_bar_element.h"
#include "support/input.h"
#include "support/message_sequence.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::test {
namespace {

class ScrollBarAtDpi : public ControlsAtDpi<CChampAscenseur, testing::TestWithParam<int>> {
 protected:
  void SetUp() override { Open(GetParam()); }

  // A bar of the window at a rectangle given at 96 dpi.
  template <class T>
  T& Add(int32_t nType, RECT rect96, bool vertical, bool embedded = false) {
    T& bar = Make<T>(nType);
    if (embedded) bar.PrepareBarreIntegree(vertical);
    bar.SetOrientation(vertical);
    Show(bar, Place(bar, rect96), false);
    Repaint();
    return bar;
  }

  int Scaled(int n) const { return MulDiv(n, GetParam(), 96); }

  Mouse mouse;
};

// The first bars painted fill the process's caches (patterns, pens, themes, the resize cursors).
using WarmUp = ScrollBarAtDpi;
TEST_P(WarmUp, BarsOfEachKindPaint) {
  Add<CChampAscenseur>(ox::kScrollBarType, RECT{10, 10, 170, 27}, false);
  Add<CChampAscenseur>(ox::kScrollBarType, RECT{10, 40, 27, 200}, true);
  auto& range = Add<CChampAscenseurPlage>(ox::kRangeScrollBarType, RECT{40, 40, 200, 60}, false);
  range.SetBornes(0, 99, 100);
  range.SetFin(50);
  const auto paint = [](CChampAscenseur* bar) {
    RedrawWindow(bar->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  };
  for (CChampAscenseur* bar : controls) {
    bar->SetEtat(ox::kStateGreyed);
    paint(bar);
    bar->SetEtat(ox::kStateActive);
    // Each part hot, then held.
    const int across = (bar->bEstVerticale() ? bar->Geometrie().nLargeur : bar->Geometrie().nHauteur) / 2;
    const int length = bar->nGetLongueur();
    const int along[] = {1, bar->nGetDecalageCurseur() - 1, bar->nGetDecalageCurseur() + 1,
                         bar->nGetDecalageCurseur() + bar->nGetLongueurCurseur() + 1, length - 1};
    for (int c : along) {
      bar->SetDernierPoint(bar->bEstVerticale() ? POINT{across, c} : POINT{c, across});
      bar->SetPartieSurvolee(bar->nGetZone(bar->GetDernierPoint().x, bar->GetDernierPoint().y));
      paint(bar);
      for (int32_t mode = ox::kTrackingThumb; mode <= ox::kTrackingBeforeThumb; ++mode) {
        bar->SetSuivi(mode);
        paint(bar);
      }
      bar->SetSuivi(ox::kTrackingNone);
    }
    bar->SetPartieSurvolee(ox::kPartNone);
    paint(bar);
  }
  // A real press, move and release on a thumb.
  CChampAscenseur& vertical = *controls[1];
  const int x = vertical.Geometrie().nLargeur / 2, y = vertical.nGetDecalageCurseur() + 2;
  mouse.MoveTo(At(vertical, x, y));
  mouse.Press(At(vertical, x, y));
  mouse.MoveTo(At(vertical, x, y + 20));
  mouse.Release(At(vertical, x, y + 20));
  PumpUntil([] { return GetCapture() == nullptr; });
  LoadCursorW(nullptr, IDC_SIZEWE);
  LoadCursorW(nullptr, IDC_SIZENS);
  PumpPending();
}
INSTANTIATE_TEST_SUITE_P(, WarmUp, testing::Values(96, 144));

TEST_P(ScrollBarAtDpi, ArrowsScaleAHeldArrowRepeatsAndTheReleaseRaises29) {
  auto& bar = Add<CChampAscenseur>(ox::kScrollBarType, RECT{10, 10, 170, 27}, false);
  bar.SetBornes(0, 100, 10);
  bar.SetPas(9);
  EXPECT_EQ(bar.Geometrie().nLargeur, Scaled(160));
  EXPECT_EQ(bar.nGetLongueurFleche(), MulDiv(GetSystemMetrics(SM_CXHSCROLL), GetParam(), CChamp::nGetDpiSysteme(1)));
  const POINT arrow = At(bar, bar.Geometrie().nLargeur - Scaled(4), bar.Geometrie().nHauteur / 2);
  mouse.MoveTo(arrow);
  mouse.Press(arrow);
  ASSERT_TRUE(PumpUntil([&] { return bar.Plage().Valeur() == 100; }));
  EXPECT_EQ(recorder.Count(ox::kEventScrollEnd), 0);
  mouse.Release(arrow);
  ASSERT_TRUE(PumpUntil([&] { return recorder.Count(ox::kEventScrollEnd) == 1; }));
  EXPECT_GE(recorder.Count(ox::kEventScrollChange), 11);
  EXPECT_EQ(bar.Plage().Valeur(), 100);
}

// An owner of a style's frames that counts the pictures asked of it and has none.
class SkinOwner : public FrameOwner {
 public:
  int32_t nDpiDepuis96(int32_t longueur) const override { return longueur; }
  bool bAFenetreSysteme() const override { return true; }
  bool bResoutNomImage(CChaine&) const override { return false; }
  IImagePeintre* pclChargeImage(const wchar_t*, CParamImage&) const override {
    ++loads;
    return nullptr;
  }
  mutable int loads = 0;
};

// A bar whose style names a skin picture asks its frames' owner for it the first time it draws itself.
TEST_P(ScrollBarAtDpi, ASkinnedBarAsksForItsSkinWhenItFirstDraws) {
  auto& bar = Make<CChampAscenseur>(ox::kScrollBarType);
  bar.SetOrientation(true);
  bar.pclGetStyle()->SetOption(false);
  SkinOwner owner;
  CElementStyleEtats& style = *bar.pclGetStyleEtats();
  style.SetChampProprietaire(&owner);
  style.SetImageVerticale(L"skin.png");
  Show(bar, Place(bar, RECT{10, 40, 27, 200}), false);
  Repaint();
  EXPECT_TRUE(style.bHabillageApplique());
  EXPECT_GE(owner.loads, 1);
  style.SetChampProprietaire(nullptr);
}

// An owner of a style's frames that hands out one picture for every name.
class PictureSkinOwner : public SkinOwner {
 public:
  explicit PictureSkinOwner(IImagePeintre* picture) : picture_(picture) {}
  IImagePeintre* pclChargeImage(const wchar_t*, CParamImage&) const override {
    ++loads;
    picture_->nAjouteReference();
    return picture_;
  }

 private:
  IImagePeintre* picture_;
};

// A skin whose arrow cell is long enough for its thickness gives the arrows its length, and the skinned thumb shows
// the skin's grip picture in its middle.
TEST_P(ScrollBarAtDpi, ASkinGivesTheArrowsItsLengthAndTheThumbItsGrip) {
  IFabriquePeintre* module = HostDrawingModule();
  if (!module) GTEST_SKIP() << "no drawing module";
  IImagePeintre* skin = module->pclCreeImage(0);
  module->Libere();
  ASSERT_NE(skin, nullptr);
  // Cells of 17 by 40 in 4 columns and 8 rows, all blue but for the grip pictures in green.
  ASSERT_TRUE(skin->bCreeSurface(68, 320));
  IPeintre* painter = skin->pclGetPeintre();
  ASSERT_NE(painter, nullptr);
  const DescBrosse blue{nullptr, sizeof(DescBrosse), 0, kBrushFilled, RGB(0, 0, 255), 255};
  const DescBrosse green{nullptr, sizeof(DescBrosse), 0, kBrushFilled, RGB(0, 255, 0), 255};
  const RectPeintre all{0, 0, 68, 320}, grips{0, 240, 11, 80};
  painter->Rectangle(&blue, nullptr, &all);
  painter->Rectangle(&green, nullptr, &grips);
  painter->nLibere();

  auto& bar = Make<CChampAscenseur>(ox::kScrollBarType);
  bar.SetOrientation(true);
  bar.pclGetStyle()->SetOption(false);
  bar.SetBornes(0, 100, 50);
  PictureSkinOwner owner(skin);
  CElementStyleEtats& style = *bar.pclGetStyleEtats();
  style.SetChampProprietaire(&owner);
  style.SetImageVerticale(L"skin.png");
  Show(bar, Place(bar, RECT{10, 40, 27, 300}), false);
  bar.ActualiseDisposition();
  Repaint();
  EXPECT_EQ(bar.nGetLongueurFleche(), 40);
  const RECT thumb = style.curseur.GetRect();
  ASSERT_GT(thumb.bottom - thumb.top, 28);
  RedrawWindow(bar.hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const ox::WindowDc barDc(bar.hGetHwnd());
  EXPECT_EQ(GetPixel(barDc.get(), (thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2), RGB(0, 255, 0));
  EXPECT_EQ(GetPixel(barDc.get(), (thumb.left + thumb.right) / 2, thumb.top + 2), RGB(0, 0, 255));
  style.SetChampProprietaire(nullptr);
  skin->nLibere();
}

// The arrow's glyph is a triangle whose inset and largest size are 96-dpi lengths, inside the arrow frame's border,
// which the bar's DPI widens too: in a bar 17 pixels thick at 96 dpi it has 3 lines (9 pixels), and 4 lines
// (16 pixels) at 144, where an unscaled inset would leave 3.
TEST_P(ScrollBarAtDpi, TheArrowGlyphGrowsWithTheDpi) {
  auto& bar = Add<CChampAscenseur>(ox::kScrollBarType, RECT{10, 10, 170, 27}, false);
  // Without the system look the bar draws its own parts, not the theme's.
  bar.pclGetStyle()->SetOption(false);
  RedrawWindow(bar.hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const int arrow = bar.nGetLongueurFleche();
  const ox::WindowDc barDc(bar.hGetHwnd());
  const HDC dc = barDc.get();
  int dark = 0;
  for (int y = 0; y < bar.Geometrie().nHauteur; ++y) {
    for (int x = 0; x < arrow; ++x) {
      const COLORREF pixel = GetPixel(dc, x, y);
      if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 120) ++dark;
    }
  }
  EXPECT_EQ(dark, GetParam() == 144 ? 16 : 9);
}

// Dragged past the end, the thumb stops at the largest position: the maximum stand-alone, maximum - page + 1
// embedded, where the thumb ends at the end of the track.
// The scroll commands that a bar's window receives move it by a line step or a page, to a thumb position, to an end
// or nowhere, always within its bounds, and tell its code of a change (17) or of the end of the scroll (29).
TEST_P(ScrollBarAtDpi, ScrollCommandsToItsWindowMoveItWithinItsBounds) {
  auto& bar = Add<CChampAscenseur>(ox::kScrollBarType, RECT{10, 10, 27, 170}, true);
  bar.SetBornes(0, 100, 10);
  bar.SetPas(9);
  struct Case {
    WORD code;
    WORD position;
    int32_t from, to;
  };
  const Case cases[] = {
      {SB_LINEDOWN, 0, 50, 59},  {SB_LINEUP, 0, 5, 0},           {SB_PAGEDOWN, 0, 50, 60},      {SB_PAGEUP, 0, 5, 0},
      {SB_PAGEDOWN, 0, 95, 100}, {SB_THUMBPOSITION, 70, 10, 70}, {SB_THUMBTRACK, 200, 10, 100}, {SB_TOP, 0, 40, 0},
      {SB_BOTTOM, 0, 40, 100},   {SB_ENDSCROLL, 0, 42, 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    bar.SetPosition(c.from, true);
    recorder.events.clear();
    SendMessageW(bar.hGetHwnd(), WM_VSCROLL, MAKEWPARAM(c.code, c.position), 0);
    EXPECT_EQ(bar.Plage().Valeur(), c.to);
    EXPECT_EQ(recorder.Count(ox::kEventScrollChange), c.code == SB_ENDSCROLL ? 0 : 1);
    EXPECT_EQ(recorder.Count(ox::kEventScrollEnd), c.code == SB_ENDSCROLL ? 1 : 0);
  }
}

TEST_P(ScrollBarAtDpi, TheThumbDraggedPastTheEndStopsAtTheLargestPosition) {
  struct Case {
    bool embedded;
    int32_t largest;
  };
  for (const Case& c : {Case{false, 100}, Case{true, 91}}) {
    recorder.events.clear();
    auto& bar = Add<CChampAscenseur>(ox::kScrollBarType, RECT{10, 10, 27, 170}, true, c.embedded);
    bar.SetBornes(0, 100, 10);
    bar.SetPosition(0, true);
    const int middle = bar.Geometrie().nLargeur / 2;
    const int thumb = bar.nGetDecalageCurseur() + bar.nGetLongueurCurseur() / 2;
    mouse.MoveTo(At(bar, middle, thumb));
    mouse.Press(At(bar, middle, thumb));
    for (int y = thumb; y < Scaled(400); y += Scaled(25)) mouse.MoveTo(At(bar, middle, y));
    ASSERT_TRUE(PumpUntil([&] { return bar.Plage().Valeur() == c.largest; })) << c.embedded;
    mouse.Release(At(bar, middle, Scaled(400)));
    ASSERT_TRUE(PumpUntil([&] { return recorder.Count(ox::kEventScrollEnd) == 1; }));
    EXPECT_EQ(bar.Plage().Valeur(), c.largest);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(bar.nGetDecalageCurseur() + bar.nGetLongueurCurseur(), bar.nGetLongueur() - bar.nGetLongueurFleche());
    ShowWindow(bar.hGetHwnd(), SW_HIDE);
  }
}

// Over a long range with a small page the thumb keeps its least length, 6 pixels at 96 dpi scaled to the bar's DPI,
// is drawn at that length, and dragged down still reaches the last position with the thumb at the end of the track.
TEST_P(ScrollBarAtDpi, AThumbOverALongRangeKeepsItsLeastLengthAndReachesTheEnd) {
  for (const bool embedded : {false, true}) {
    SCOPED_TRACE(embedded);
    recorder.events.clear();
    auto& bar = Add<CChampAscenseur>(ox::kScrollBarType, RECT{10, 10, 27, 170}, true, embedded);
    bar.SetBornes(0, 100000, 10);
    bar.SetPosition(0, true);
    Repaint();
    const int least = Scaled(6);
    EXPECT_EQ(bar.nGetLongueurMinCurseur(), least);
    EXPECT_EQ(bar.nGetLongueurCurseur(), least);
    EXPECT_EQ(bar.nGetDecalageCurseur(), bar.nGetLongueurFleche());
    if (const CElementStyleEtats* style = bar.pclGetStyleEtats()) {
      const RECT drawn = style->curseur.GetRect();
      EXPECT_EQ(drawn.bottom - drawn.top, least);
    }
    const int32_t last = embedded ? 100000 - 10 + 1 : 100000;
    const int middle = bar.Geometrie().nLargeur / 2;
    const int thumb = bar.nGetDecalageCurseur() + bar.nGetLongueurCurseur() / 2;
    mouse.MoveTo(At(bar, middle, thumb));
    mouse.Press(At(bar, middle, thumb));
    for (int y = thumb; y < Scaled(400); y += Scaled(25)) mouse.MoveTo(At(bar, middle, y));
    ASSERT_TRUE(PumpUntil([&] { return bar.Plage().Valeur() == last; }));
    mouse.Release(At(bar, middle, Scaled(400)));
    ASSERT_TRUE(PumpUntil([&] { return recorder.Count(ox::kEventScrollEnd) == 1; }));
    EXPECT_EQ(bar.Plage().Valeur(), last);
    EXPECT_EQ(bar.nGetLongueurCurseur(), least);
    EXPECT_EQ(bar.nGetDecalageCurseur() + bar.nGetLongueurCurseur(), bar.nGetLongueur() - bar.nGetLongueurFleche());
    ShowWindow(bar.hGetHwnd(), SW_HIDE);
  }
}

TEST_P(ScrollBarAtDpi, AControlsBuiltInBarIsEmbeddedAndTakesTheControlsScrollInformation) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kTypeLibelle, &object), S_OK);
  auto* label = static_cast<CChampLibelle*>(object);
  label->Hierarchie().pclFenetreMere = window;
  auto& g = label->Geometrie();
  g.nLargeur96 = g.nLargeur = 200;
  g.nHauteur96 = g.nHauteur = 120;
  const CRectangle rc(10, 10, 200, 120);
  ASSERT_TRUE(label->bCreeFenetre(window->hGetHwnd(), 1, nullptr, &rc));
  const HWND owner = label->hGetHwnd();
  SetWindowLongW(owner, GWL_STYLE, GetWindowLongW(owner, GWL_STYLE) | WS_VSCROLL);
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 199, 20, 30, 0};
  SetScrollInfo(owner, SB_VERT, &info, FALSE);

  auto* bar = static_cast<CChampAscenseur*>(label->pclCreeBarreDefilement(true));
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->bEstAscenseur());
  EXPECT_FALSE(bar->bAutonome());
  EXPECT_TRUE(bar->bEstVerticale());
  EXPECT_EQ(bar->Hierarchie().pclProprietaire, label);
  // The control asks its bar to rebuild itself from its own scroll information.
  SendMessageW(owner, ox::kMessageScrollBarUpdate, 1, 0);
  ASSERT_NE(bar->hGetHwnd(), nullptr);
  EXPECT_EQ(GetParent(bar->hGetHwnd()), owner);
  EXPECT_EQ(bar->Plage().Minimum(), 0);
  EXPECT_EQ(bar->Plage().Maximum(), 219);
  EXPECT_EQ(bar->Plage().Page(), 20);
  EXPECT_EQ(bar->Plage().Valeur(), 30);
  // And reads back what the control gave it.
  SCROLLINFO back{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetScrollInfo(bar->hGetHwnd(), SB_CTL, &back));
  EXPECT_EQ(back.nMax, 199);
  EXPECT_EQ(back.nPos, 30);

  // A click on its second arrow scrolls the control: a line down, then the end of the scroll.
  MessageRecorder received;
  received.Watch(owner);
  received.Only({WM_VSCROLL});
  SetWindowPos(bar->hGetHwnd(), HWND_TOP, 183, 0, 17, 120, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  bar->Geometrie().nLargeur = 17;
  bar->Geometrie().nHauteur = 120;
  bar->ActualiseDisposition();
  const POINT arrow = At(*bar, 8, 120 - 4);
  mouse.MoveTo(arrow);
  mouse.Click(arrow);
  ASSERT_TRUE(PumpUntil([&] { return received.Count(WM_VSCROLL) >= 2; }));
  EXPECT_TRUE(received.Matches({{WM_VSCROLL, kWParam, SB_LINEDOWN}, {WM_VSCROLL, kWParam, SB_ENDSCROLL}}));
  EXPECT_EQ(bar->Plage().Valeur(), 31);
  label->DetruitFenetre();
  label->nLibereReference();
}

TEST_P(ScrollBarAtDpi, ARangeHandleMovesItsEndAndTheOtherEndStays) {
  auto& range = Add<CChampAscenseurPlage>(ox::kRangeScrollBarType, RECT{10, 10, 170, 30}, false);
  range.SetBornes(0, 99, 100);
  range.SetPosition(20);
  range.SetFin(80);
  range.ActualiseDisposition();
  RedrawWindow(range.hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  PumpPending();
  // The end handle: just after the thumb, drawn at the bar's DPI.
  const RECT handle = range.GetZone(ox::kBandSecondInner);
  ASSERT_GT(handle.right, handle.left);
  EXPECT_EQ(handle.right - handle.left, range.nGetEpaisseurPoignee());
  EXPECT_GE(handle.right - handle.left, Scaled(7));
  const int y = range.Geometrie().nHauteur / 2;
  const POINT grip = At(range, (handle.left + handle.right) / 2, y);
  mouse.MoveTo(grip);
  mouse.Press(grip);
  // Two values to the left: the end moves from 80 to 70, the start stays at 20.
  const int step = MulDiv(10, range.nGetLongueurPiste(), 100);
  mouse.MoveTo(POINT{grip.x - step / 2, grip.y});
  mouse.MoveTo(POINT{grip.x - step, grip.y});
  ASSERT_TRUE(PumpUntil([&] { return range.nGetDebut() + range.nGetNbValeurs() == 70; }));
  mouse.Release(POINT{grip.x - step, grip.y});
  ASSERT_TRUE(PumpUntil([&] { return GetCapture() == nullptr; }));
  EXPECT_EQ(range.nGetDebut(), 20);
  EXPECT_EQ(range.nGetDebut() + range.nGetNbValeurs(), 70);
  EXPECT_GE(recorder.Count(ox::kEventRangeChange), 1);
}

TEST_P(ScrollBarAtDpi, ThePlainHandlesOfARangeBarShowTheirArrowGlyphs) {
  auto& range = Add<CChampAscenseurPlage>(ox::kRangeScrollBarType, RECT{10, 10, 170, 30}, false);
  range.pclGetStyle()->SetOption(false);  // without the system's theme
  range.SetBornes(0, 99, 100);
  range.SetPosition(20);
  range.SetFin(80);
  range.ActualiseDisposition();
  RedrawWindow(range.hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  PumpPending();
  // Each of the four bands of a handle holds a glyph in the arrow colour.
  const Capture capture = Capture::Window(range.hGetHwnd());
  for (const int32_t band : {ox::kBandFirstOuter, ox::kBandFirstInner, ox::kBandSecondInner, ox::kBandSecondOuter})
    EXPECT_GT(capture.Count(range.GetZone(band), GetSysColor(COLOR_BTNTEXT), 8), 0) << "band " << band;
}

INSTANTIATE_TEST_SUITE_P(Dpi, ScrollBarAtDpi, testing::Values(96, 144));

}  // namespace
}  // namespace ox::test
