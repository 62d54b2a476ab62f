// The formatting bar of rich-text edits: where it goes above its edit, and what its buttons show and do to the
// selection of a real rich edit, in its RTF and on the screen. Also the rich edit's callback object.
#include <gtest/gtest.h>

#include <windows.h>

#include <richedit.h>

#include <string>

#include "../../base/dpi_fixture.h"
#include "bridge/context/application_context.h"
#include "bridge/values/value_readers.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_rich_callback.h"
#include "controls/edit/edit/edit_rich_view.h"
#include "controls/edit/rich_bar/rich_text_bar.h"
#include "controls/edit/rich_bar/rich_text_bar_commands.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::test {
namespace {

TEST(RichTextBarPlacement, TheBarSitsAboveTheEditAndStaysOnTheScreen) {
  struct Case {
    const char* what;
    POINT anchor;
    bool rightToLeft;
    LONG workRight;
    LONG controlRight;
    RECT expected;
  };
  const SIZE size{kLargeurBarreRTF, kHauteurBarreRTF};
  const Case cases[] = {
      {"its bottom 2 above the anchor, the margin to the left", {100, 200}, false, 2000, 400, {97, 176, 499, 198}},
      {"right to left it ends at the anchor, less the margin", {500, 200}, true, 2000, 500, {95, 176, 497, 198}},
      {"past the work area it moves left by the excess", {100, 200}, false, 450, 440, {48, 176, 450, 198}},
      {"less the part by which the control passes the edge", {100, 200}, false, 450, 460, {58, 176, 460, 198}},
      {"a control that passes the edge by more moves nothing", {100, 200}, false, 450, 700, {97, 176, 499, 198}},
  };
  for (const Case& c : cases) {
    PlacementBarreRTF placement;
    placement.ancre = c.anchor;
    placement.nMarge = 3;
    placement.taille = size;
    placement.bDroiteAGauche = c.rightToLeft;
    placement.travail = RECT{0, 0, c.workRight, 1000};
    placement.champEcran = RECT{c.anchor.x, c.anchor.y, c.controlRight, c.anchor.y + 60};
    const RECT rect = RectBarreRTF(placement);
    EXPECT_TRUE(EqualRect(&rect, &c.expected))
        << c.what << ": " << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
  }
}

TEST(RichEditCallback, TheKeysChooseTheDropEffectWhenItIsOffered) {
  constexpr DWORD kAll = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
  EXPECT_EQ(EffetDepotSelonTouches(false, false, kAll), DWORD(DROPEFFECT_MOVE));
  EXPECT_EQ(EffetDepotSelonTouches(false, true, kAll), DWORD(DROPEFFECT_MOVE));
  EXPECT_EQ(EffetDepotSelonTouches(true, false, kAll), DWORD(DROPEFFECT_COPY));
  EXPECT_EQ(EffetDepotSelonTouches(true, true, kAll), DWORD(DROPEFFECT_LINK));
  // Not among the proposed effects: they stay as they are.
  EXPECT_EQ(EffetDepotSelonTouches(true, true, DROPEFFECT_COPY | DROPEFFECT_MOVE),
            DWORD(DROPEFFECT_COPY | DROPEFFECT_MOVE));
}

TEST(RichEditCallback, GivesStorageInMemoryAndAnswersOnlyAsItself) {
  auto* callback = new CCallbackOleSaisieRTF(nullptr);
  IStorage* storage = nullptr;
  EXPECT_EQ(callback->GetNewStorage(&storage), S_OK);
  ASSERT_NE(storage, nullptr);
  storage->Release();
  void* other = reinterpret_cast<void*>(1);
  EXPECT_EQ(callback->QueryInterface(IID_IRichEditOleCallback, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
  IUnknown* unknown = nullptr;
  EXPECT_EQ(callback->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
  EXPECT_EQ(unknown->Release(), 1u);
  EXPECT_EQ(callback->QueryAcceptData(nullptr, nullptr, 0, FALSE, nullptr), S_OK);
  EXPECT_EQ(callback->GetInPlaceContext(nullptr, nullptr, nullptr), E_NOTIMPL);
  EXPECT_EQ(callback->Release(), 0u);
}

class RichTextBarCommands : public ControlsAtDpi<CChampSaisie, testing::TestWithParam<int>> {
 protected:
  // The application context loads the rich-edit library, once for the suite.
  static void SetUpTestSuite() {
    ControlsAtDpi::SetUpTestSuite();
    gpclContexteApplication = new CContexteApplication();
    ASSERT_TRUE(gpclContexteApplication->bChargeRichEdit());
  }
  static void TearDownTestSuite() {
    gpclContexteApplication->nLibereReference();
    gpclContexteApplication = nullptr;
    ControlsAtDpi::TearDownTestSuite();
  }
  void SetUp() override {
    Open(GetParam());
    CChampSaisie& made = Make(kEditType);
    made.m_bRTF = true;
    made.m_bMultiligne = true;
    GiveDescriptionFont(made, 0);
    Show(made, Place(made, RECT{10, 10, 330, 90}), true);
    edit = &made;
    ASSERT_NE(dynamic_cast<CVueChampSaisieRTF_Win32*>(edit->pclGetFenetreVue()), nullptr);
    edit->SetTexteRTF(L"{\\rtf1\\ansi WWWW other words}");
    Select(0, 4);
  }
  void Select(int32_t start, int32_t end) {
    CHARRANGE range{start, end};
    SendMessageW(edit->hGetHwnd(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  }
  std::wstring Rtf() {
    CValeur value;
    edit->GetValeur(value);
    CValeur holder;
    return pszValeurEnChaine(value, holder);
  }
  CChampSaisie* edit = nullptr;
};

// The first rich edit of the process makes the system's lasting objects.
class WarmUp : public RichTextBarCommands {};
TEST_P(WarmUp, TheFirstRichEditMakesItsLastingObjects) { EXPECT_NE(edit->hGetHwnd(), nullptr); }
INSTANTIATE_TEST_SUITE_P(, WarmUp, testing::Values(96));

TEST_P(RichTextBarCommands, BoldGoesOnOverTheSelectionThenOff) {
  EXPECT_EQ(EtatSelectionRTF(*edit).gras, EtatBoutonRTF::kNon);
  ASSERT_TRUE(bBasculeEffetRTF(*edit, EffetRTF::kGras));
  EXPECT_EQ(EtatSelectionRTF(*edit).gras, EtatBoutonRTF::kOui);
  EXPECT_NE(Rtf().find(L"WWWW\\b0 "), std::wstring::npos) << Rtf();
  // Over a part bold and a part not, the button shows both; the command makes it all bold.
  Select(2, 8);
  EXPECT_EQ(EtatSelectionRTF(*edit).gras, EtatBoutonRTF::kMixte);
  bBasculeEffetRTF(*edit, EffetRTF::kGras);
  EXPECT_EQ(EtatSelectionRTF(*edit).gras, EtatBoutonRTF::kOui);
  bBasculeEffetRTF(*edit, EffetRTF::kGras);
  EXPECT_EQ(EtatSelectionRTF(*edit).gras, EtatBoutonRTF::kNon);
}

TEST_P(RichTextBarCommands, ColourAndFontChangeTheSelectionOnScreenAndInTheRtf) {
  const RECT client = [&] {
    RECT rect{};
    GetClientRect(edit->hGetHwnd(), &rect);
    return rect;
  }();
  const RECT firstWord{0, 0, client.right / 3, client.bottom};
  EXPECT_EQ(Capture::Window(edit->hGetHwnd()).Count(firstWord, RGB(255, 0, 0), 40), 0);
  ASSERT_TRUE(bAppliqueCouleurRTF(*edit, RGB(255, 0, 0)));
  ASSERT_TRUE(bAppliquePoliceRTF(*edit, L"Courier New"));
  ASSERT_TRUE(bAppliqueTailleRTF(*edit, 14));
  const EtatBarreRTF state = EtatSelectionRTF(*edit);
  EXPECT_EQ(state.nCouleur, RGB(255, 0, 0));
  EXPECT_EQ(state.sPolice, L"Courier New");
  EXPECT_EQ(state.rTaille, 14.0);
  const std::wstring rtf = Rtf();
  EXPECT_NE(rtf.find(L"\\red255\\green0\\blue0"), std::wstring::npos) << rtf;
  EXPECT_NE(rtf.find(L"Courier New"), std::wstring::npos) << rtf;
  EXPECT_NE(rtf.find(L"\\fs28"), std::wstring::npos) << rtf;
  // Deselected, the word shows red; the rest stays as it was.
  Select(20, 20);
  UpdateWindow(edit->hGetHwnd());
  PumpPending();
  const Capture after = Capture::Window(edit->hGetHwnd());
  EXPECT_GT(after.Count(firstWord, RGB(255, 0, 0), 40), 10);
  EXPECT_EQ(after.Count(RECT{client.right / 2, 0, client.right, client.bottom}, RGB(255, 0, 0), 40), 0);
  // Refused: no face, a face too long, no size.
  EXPECT_FALSE(bAppliquePoliceRTF(*edit, L""));
  EXPECT_FALSE(bAppliquePoliceRTF(*edit, L"A face name that runs well past thirty-one characters"));
  EXPECT_FALSE(bAppliqueTailleRTF(*edit, 0));
}

INSTANTIATE_TEST_SUITE_P(, RichTextBarCommands, testing::Values(96, 144));

}  // namespace
}  // namespace ox::test
