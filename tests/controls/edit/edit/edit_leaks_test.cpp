// The GDI objects of an edit field's display updates and scroll-bar changes, repeated on a real system edit
// window of a test window at 96 and 144 dpi: once the system's own caches are warm, the count stays flat.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "../../base/dpi_fixture.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_view.h"
#include "support/leak_check.h"
#include "support/pump.h"

namespace ox::test {
namespace {

long GdiCount() {
  PumpFor(std::chrono::milliseconds(20));
  return ReadLeakCounters().front().value;
}

class EditLeaks : public ControlsAtDpi<CChampSaisie, testing::TestWithParam<int>> {
 protected:
  void SetUp() override { Open(GetParam()); }
  CChampSaisie& Add() {
    CChampSaisie& edit = Make(kEditType);
    edit.m_bMultiligne = true;
    GiveDescriptionFont(edit, 0);
    Show(edit, Place(edit, RECT{10, 10, 210, 70}), false);
    return edit;
  }
  // Lines enough for a vertical bar, or one line.
  static std::wstring Lines(int count) {
    std::wstring text;
    for (int i = 0; i < count; ++i) text += L"line " + std::to_wstring(i) + L"\r\n";
    return text;
  }
};

// The system keeps the bitmaps and regions of its scroll bars' arrows once a first bar is drawn in the process:
// a second edit that shows one finds them, and leaves none more.
using WarmUp = EditLeaks;
TEST_P(WarmUp, TheFirstBarShownFillsTheSystemsCaches) {
  CChampSaisie& edit = Add();
  edit.SetTexteFenetre(Lines(20).c_str());
  edit.bSetOptionsDefilement(edit.m_bDefilementAutoV, edit.m_bDefilementAutoH, kScrollBarAlways, kScrollBarAlways);
  UpdateWindow(edit.hGetHwnd());
  // The control's own upright bar, which comes and goes with the lines in the automatic mode, is drawn a first
  // time too.
  CChampSaisie& automatic = Add();
  automatic.SetModeAscenseur(kScrollBarAutomatic, true);
  auto* view = dynamic_cast<CVueChampSaisie_Win32*>(automatic.pclGetVue());
  ASSERT_NE(view, nullptr);
  for (int i = 0; i < 4; ++i) {
    view->SetTexte(Lines(i % 2 ? 20 : 1).c_str(), -1);
    automatic.MetAJourAffichage(0, 0, 1);
    UpdateWindow(automatic.hGetHwnd());
  }
  GdiCount();
}

TEST_P(EditLeaks, ADisplayUpdateAfterEachNewTextKeepsTheObjectCountFlat) {
  CChampSaisie& edit = Add();
  ASSERT_NE(edit.hGetHwnd(), nullptr);
  edit.SetModeAscenseur(kScrollBarAutomatic, true);
  auto* view = dynamic_cast<CVueChampSaisie_Win32*>(edit.pclGetVue());
  ASSERT_NE(view, nullptr);
  const auto cycle = [&](int times) {
    for (int i = 0; i < times; ++i) {
      view->SetTexte(Lines(i % 2 ? 20 : 1).c_str(), -1);
      edit.MetAJourAffichage(0, 0, 1);
      UpdateWindow(edit.hGetHwnd());
    }
  };
  cycle(4);
  const long warm = GdiCount();
  cycle(10);
  const long after10 = GdiCount();
  cycle(60);
  const long after70 = GdiCount();
  EXPECT_EQ(after10, warm);
  EXPECT_EQ(after70, warm);
}

TEST_P(EditLeaks, ShowingAndHidingABarKeepsTheObjectCountFlat) {
  CChampSaisie& edit = Add();
  ASSERT_NE(edit.hGetHwnd(), nullptr);
  edit.SetTexteFenetre(Lines(20).c_str());
  const auto cycle = [&](int times) {
    for (int i = 0; i < times; ++i) {
      const int32_t mode = i % 2 ? kScrollBarNone : kScrollBarAlways;
      edit.bSetOptionsDefilement(edit.m_bDefilementAutoV, edit.m_bDefilementAutoH, mode, kScrollBarNone);
      UpdateWindow(edit.hGetHwnd());
    }
  };
  cycle(4);
  const long warm = GdiCount();
  cycle(10);
  const long after10 = GdiCount();
  cycle(60);
  const long after70 = GdiCount();
  EXPECT_EQ(after10, warm);
  EXPECT_EQ(after70, warm);
}

INSTANTIATE_TEST_SUITE_P(, WarmUp, testing::Values(96));
INSTANTIATE_TEST_SUITE_P(, EditLeaks, testing::Values(96, 144));

}  // namespace
}  // namespace ox::test
