// A control owns the frames of its style: an image frame of its style loads the picture it names through the
// control once the control has its native window, its lengths follow the control's DPI, and the control takes
// itself back from its style before it goes.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bridge/context/application_context.h"
#include "controls/base/control_measure.h"
#include "controls/base/control_type.h"
#include "controls/simple/label/label.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "core/system/owned_handle.h"
#include "dpi_fixture.h"
#include "draw/elements/edit_element.h"
#include "draw/elements/list_element.h"
#include "draw/elements/scroll_bar_element.h"
#include "draw/elements/style_element.h"
#include "draw/elements/table_element.h"
#include "draw/frames/nine_zone_image.h"
#include "support/bmp_file.h"

namespace ox::test {
namespace {

class FrameOwnerAtDpi : public ControlsAtDpi<CChamp, testing::TestWithParam<int>> {
 protected:
  static void SetUpTestSuite() {
    ControlsAtDpi::SetUpTestSuite();
    if (!gpclContexteApplication) ownContext = CContexteApplication::pclCree();
  }
  static void TearDownTestSuite() {
    if (ownContext) {
      delete ownContext;
      gpclContexteApplication = ownContext = nullptr;
    }
    ControlsAtDpi::TearDownTestSuite();
  }
  void SetUp() override {
    Open(GetParam());
    picture = WriteTemporaryFile(L"owned-frame.bmp", BmpFile(40, 40, RGB(200, 0, 0)));
    ASSERT_FALSE(picture.empty());
  }
  void TearDown() override {
    ControlsAtDpi::TearDown();
    DeleteFileW(picture.c_str());
  }
  int Scaled(int n) const { return MulDiv(n, GetParam(), 96); }

  // A scroll bar whose style names a skin file, shown and painted; `check` tests what it drew.
  void SkinnedBar(bool check);
  // A control of each family, each of its style's frames checked for its owner.
  void FamiliesOwnTheirFrames();

  std::wstring picture;
  static inline CContexteApplication* ownContext = nullptr;
};

// The first skinned bar fills the process's caches of regions.
using WarmUp = FrameOwnerAtDpi;
TEST_P(WarmUp, ASkinnedScrollBarPaints) { SkinnedBar(false); }
// And the first controls of each family their caches of glyphs and regions.
TEST_P(WarmUp, EachFamilysControlIsMade) { FamiliesOwnTheirFrames(); }
INSTANTIATE_TEST_SUITE_P(, WarmUp, testing::Values(96, 144));

// Every family's style gives its control as the owner to its own frame and to the frames of the parts it holds,
// so that all of them lay out at the control's DPI.
TEST_P(FrameOwnerAtDpi, EachFamilysStyleHasItsControlAsTheOwnerOfItsFrames) { FamiliesOwnTheirFrames(); }

TEST_P(FrameOwnerAtDpi, ASkinnedScrollBarLoadsAndDrawsItsSkinFile) { SkinnedBar(true); }

TEST_P(FrameOwnerAtDpi, AnImageFrameOfTheStyleDrawsThePictureItNamesAndTheOwnerGoesWithTheControl) {
  auto& label = Make<CChamp>(kTypeLibelle);
  CElementStyle& style = *label.pclGetStyle();
  CCadre& frame = style.cadre();
  ox::FrameOwner* owner = ox::pclProprietaireCadres(label);
  EXPECT_EQ(frame.pclProprietaire, owner);
  EXPECT_EQ(owner->nDpiDepuis96(10), Scaled(10));
  EXPECT_FALSE(owner->bAFenetreSysteme());
  // Without its native window the control loads nothing yet.
  frame.SetGenre(ox::kFrameImage);
  frame.SetNomImage(picture.c_str());
  ASSERT_NE(frame.pclGetImageCadre(), nullptr);
  EXPECT_EQ(frame.pclGetImageCadre()->pclGetSource(), nullptr);
  Show(label, Place(label, RECT{10, 10, 90, 50}), false);
  EXPECT_TRUE(owner->bAFenetreSysteme());
  ASSERT_NE(frame.pclGetImageCadre()->pclGetSource(), nullptr) << "the picture loads with the native window";
  EXPECT_EQ(frame.bImageAbsente, 0);
  RedrawWindow(label.hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const ox::WindowDc dc(label.hGetHwnd());
  EXPECT_EQ(GetPixel(dc.get(), Scaled(40), Scaled(20)), RGB(200, 0, 0));
  EXPECT_EQ(GetPixel(dc.get(), Scaled(75), Scaled(35)), RGB(200, 0, 0));

  // A picture that does not load leaves the frame marked as missing one.
  frame.SetNomImage(L"no-such-picture.bmp");
  EXPECT_EQ(frame.bImageAbsente, 1);

  // The control gives its style back without itself when it goes.
  style.AjouteReference();
  controls.clear();
  label.Detruit();
  label.nLibereReference();
  EXPECT_EQ(frame.pclProprietaire, nullptr);
  style.nLibereReference();
}

void FrameOwnerAtDpi::FamiliesOwnTheirFrames() {
  // The frames to check, each with the control that should own it.
  using Frames = std::vector<std::pair<CCadre*, CChamp*>>;
  const auto table = [](CChamp& control) {
    auto& element = *static_cast<CElementStyleTable*>(control.pclGetStyle());
    return Frames{{&element.cadreLigne, &control},
                  {&element.cadreEntete, &control},
                  {&element.jauges.cadre(), &control},
                  {&element.interrupteurs.cadre(), &control}};
  };
  const auto list = [](CChamp& control) {
    return Frames{{&static_cast<CElementStyleListe*>(control.pclGetStyle())->cadreLigne, &control}};
  };
  const struct {
    const char* name;
    ox::ControlType type;
    std::function<Frames(CChamp&)> frames;
  } cases[] = {
      {"edit", ox::ControlType::Edit,
       [](CChamp& control) {
         return Frames{{&static_cast<CElementStyleSaisie*>(control.pclGetStyle())->cadreChamp, &control}};
       }},
      {"combo box", ox::ControlType::ComboBox,
       [](CChamp& control) {
         auto& combo = *static_cast<CElementStyleCombo*>(control.pclGetStyle());
         return Frames{{&combo.cadreBouton, &control},
                       {&combo.partieSaisie().cadre(), &control},
                       {&combo.partieSaisie().cadreChamp, &control},
                       {&combo.liste().cadre(), &control},
                       {&combo.liste().cadreLigne, &control}};
       }},
      {"list box", ox::ControlType::ListBox, list},
      {"pane list", ox::ControlType::ListBoxVariant, list},
      {"image list view", ox::ControlType::ImageListView,
       [](CChamp& control) {
         return Frames{{&static_cast<CElementStyleVueImages*>(control.pclGetStyle())->tuile1, &control}};
       }},
      {"table", ox::ControlType::Table, table},
      {"tree table", ox::ControlType::HierarchicalTable, table},
      {"tree view", ox::ControlType::TreeView, table},
      {"looper", ox::ControlType::Looper, table},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& control = Make<CChamp>(ox::nIdType(c.type));
    ASSERT_NE(control.pclGetStyle(), nullptr);
    // A combo box's drop-down takes the combo's DPI, and its list part the combo again, as the combo makes its
    // window.
    if (c.type == ox::ControlType::ComboBox) Show(control, Place(control, RECT{10, 10, 210, 40}), false);
    ox::FrameOwner* owner = ox::pclProprietaireCadres(control);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->nDpiDepuis96(10), Scaled(10));
    EXPECT_EQ(control.pclGetStyle()->cadre().pclProprietaire, owner);
    for (const auto& [frame, expected] : c.frames(control)) {
      ASSERT_NE(expected, nullptr);
      EXPECT_EQ(frame->pclProprietaire, ox::pclProprietaireCadres(*expected));
      EXPECT_EQ(frame->pclProprietaire->nDpiDepuis96(10), Scaled(10));
    }
  }
}

// A scroll bar whose style names a skin file cuts it through its own frames' owner: the skin's arrow cells give
// the arrows their length, and the thumb shows the skin's grip picture in its middle.
void FrameOwnerAtDpi::SkinnedBar(bool check) {
  // Cells of 17 by 40 in 4 columns and 8 rows, all blue but for the grip pictures in green.
  const std::wstring skin = WriteTemporaryFile(L"owned-skin.bmp", BmpFile(68, 320, [](int x, int y) {
                                                 return x < 11 && y >= 240 ? RGB(0, 255, 0) : RGB(0, 0, 255);
                                               }));
  if (skin.empty()) ADD_FAILURE() << "the skin file could not be written";
  auto& bar = Make<CChampAscenseur>(ox::kScrollBarType);
  bar.SetOrientation(true);
  bar.pclGetStyle()->SetOption(false);
  bar.SetBornes(0, 100, 50);
  CElementStyleEtats& style = *bar.pclGetStyleEtats();
  EXPECT_EQ(style.pclProprietaire(), ox::pclProprietaireCadres(bar));
  style.SetImageVerticale(skin.c_str());
  Show(bar, Place(bar, RECT{10, 40, 27, 300}), false);
  bar.ActualiseDisposition();
  Repaint();
  const RECT thumb = style.curseur.GetRect();
  if (check) {
    EXPECT_TRUE(style.bHabillageApplique());
    EXPECT_EQ(bar.nGetLongueurFleche(), 40);
    EXPECT_GT(thumb.bottom - thumb.top, 28);
  }
  RedrawWindow(bar.hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  if (check) {
    const ox::WindowDc barDc(bar.hGetHwnd());
    EXPECT_EQ(GetPixel(barDc.get(), (thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(barDc.get(), (thumb.left + thumb.right) / 2, thumb.top + 2), RGB(0, 0, 255));
  }
  DeleteFileW(skin.c_str());
}

INSTANTIATE_TEST_SUITE_P(, FrameOwnerAtDpi, testing::Values(96, 144));

}  // namespace
}  // namespace ox::test
