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
#include "draw/context/drawing_context.h"
#include "draw/elements/edit_element.h"
#include "draw/services/scaling_memory.h"
#include "support/application_context_suite.h"
#include "support/pump.h"
#include "support/screen.h"
#include "windows/window/window.h"
#include "windows/window/window_menus.h"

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

class RichTextBarCommands : public WithApplicationContext<ControlsAtDpi<CChampSaisie, testing::TestWithParam<int>>> {
 protected:
  // The application context loads the rich-edit library, once for the suite.
  static void SetUpTestSuite() {
    WithApplicationContext::SetUpTestSuite();
    ASSERT_TRUE(gpclContexteApplication->bChargeRichEdit());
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

// The alignment buttons set the paragraph of the selection; a value that names none of the four alignments changes
// nothing.
TEST_P(RichTextBarCommands, AlignmentGoesToTheSelectedParagraphAndOnlyForTheFourAlignments) {
  EXPECT_EQ(EtatSelectionRTF(*edit).nAlignement, PFA_LEFT);
  const struct {
    WORD alignment;
    const wchar_t* rtf;  // the paragraph's control word, empty for the default left
  } cases[] = {{PFA_CENTER, L"\\qc"}, {PFA_RIGHT, L"\\qr"}, {PFA_JUSTIFY, L"\\qj"}, {PFA_LEFT, L""}};
  for (const auto& c : cases) {
    ASSERT_TRUE(bAppliqueAlignementRTF(*edit, c.alignment)) << c.alignment;
    EXPECT_EQ(EtatSelectionRTF(*edit).nAlignement, c.alignment);
    const std::wstring rtf = Rtf();
    for (const wchar_t* word : {L"\\qc", L"\\qr", L"\\qj"})
      EXPECT_EQ(rtf.find(word) != std::wstring::npos, std::wstring(word) == c.rtf) << word << " in " << rtf;
  }
  ASSERT_TRUE(bAppliqueAlignementRTF(*edit, PFA_RIGHT));
  const std::wstring before = Rtf();
  for (const WORD refused : {WORD{0}, WORD{5}, WORD{7}}) EXPECT_FALSE(bAppliqueAlignementRTF(*edit, refused));
  EXPECT_EQ(Rtf(), before);
  EXPECT_EQ(EtatSelectionRTF(*edit).nAlignement, PFA_RIGHT);
}

INSTANTIATE_TEST_SUITE_P(, RichTextBarCommands, testing::Values(96, 144));

// What the bar asks of the control that shows its buttons, recorded.
class RecordedBarControl final : public IControleBarreRTF {
 public:
  void Libere() override { ++released; }
  bool bAFenetre() override { return made; }
  HWND hGetHwnd() override { return nullptr; }
  void SetTaille(int32_t width, int32_t height) override { size = SIZE{width, height}; }
  void SetPosition(int32_t, int32_t) override {}
  bool bCreeFenetre(HWND, bool visibleNow) override {
    made = true;
    visible = visibleNow;
    return true;
  }
  bool bChargeFenetre(const wchar_t* name, bool editTime) override {
    loaded = name;
    ++loads;
    loadedInEditTime = editTime;
    return true;
  }
  void SetVisible(bool visibleNow) override { visible = visibleNow; }
  void AppelleProcedure(const wchar_t*, const wchar_t*) override { ++calls; }
  void EchangeImagesBoutons(const wchar_t*, const wchar_t*) override {}
  void SetBoutonVisible(const wchar_t*, bool) override {}
  void ChangeEchelle(const stEchelle& change) override { scaledBy = change.nMultiplicateur1; }
  void DessineContenu(CContexteDessin&, const RECT& rect) override {
    drawnAt = rect;
    ++draws;
  }

  int released = 0, loads = 0, calls = 0, draws = 0, scaledBy = 0;
  RECT drawnAt{};
  bool made = false, visible = false, loadedInEditTime = false;
  std::wstring loaded;
  SIZE size{};
};

RecordedBarControl* gRecorded = nullptr;
IControleBarreRTF* MakeRecorded(CFenBarreRTF&) {
  gRecorded = new RecordedBarControl;
  return gRecorded;
}

// The bar's showing and hiding in a window shown for editing, where no popup shows and no code runs.
TEST_P(RichTextBarCommands, InEditTimeTheBarOpensOnceIsPlacedAboveTheEditAndClosesWhole) {
  auto* window = new CFenetre(true);
  window->SetAffichageEdition(true);
  CChamp* const before = edit->Hierarchie().pclFenetreMere;
  edit->Hierarchie().pclFenetreMere = window;
  const CFenBarreRTF::FabriqueControle previous = CFenBarreRTF::SetFabriqueControle(&MakeRecorded);
  {
    CFenBarreRTF bar(window);
    // A control without a native window is not attached.
    CChampSaisie& windowless = Make(kEditType);
    bar.Attache(&windowless);
    EXPECT_EQ(bar.pclGetChampCourant(), nullptr);
    // Hiding a bar that is not open changes nothing.
    bar.Masque();
    EXPECT_FALSE(bar.bAffichee());

    bar.Attache(edit);
    ASSERT_NE(gRecorded, nullptr);
    RecordedBarControl& control = *gRecorded;
    EXPECT_EQ(bar.pclGetChampCourant(), edit);
    EXPECT_EQ(control.loaded, L"FI_OmbrixXEV_BarreRTF");
    EXPECT_TRUE(control.loadedInEditTime);
    EXPECT_FALSE(control.visible);
    EXPECT_EQ(control.calls, 0) << "no code runs in edit time";
    ASSERT_NE(bar.pclGetFlottante(), nullptr);
    EXPECT_FALSE(bar.pclGetFlottante()->bEstMontree());
    EXPECT_TRUE(bar.bEstAffichee());
    // The edit asks its window's bar whether it is up for it; without a window of its own it never is.
    EXPECT_FALSE(edit->bBarreMiseEnFormeVisible()) << "the window has no bar yet";
    window->Menus().pclBarreRTF = &bar;
    EXPECT_TRUE(edit->bBarreMiseEnFormeVisible());
    EXPECT_FALSE(windowless.bBarreMiseEnFormeVisible());
    // 402 by 22 at 96 dpi, its bottom 2 pixels above the edit's client area, its left edge at the client's.
    RECT rect{};
    bar.CalculeRect(edit, rect, kPlacementEcran);
    POINT client{0, 0};
    ClientToScreen(edit->hGetHwnd(), &client);
    EXPECT_EQ(rect.right - rect.left, edit->nDpiDepuis96(kLargeurBarreRTF));
    EXPECT_EQ(rect.bottom, client.y - kEcartBarreRTF);
    EXPECT_EQ(rect.left, client.x - edit->nDpiDepuis96(edit->pclGetStyleSaisie()->nMargeGauche));
    // Painted in edit time into the edit itself, in its own coordinates with its frame, and into another
    // control's client area.
    const int32_t margin = edit->nDpiDepuis96(edit->pclGetStyleSaisie()->nMargeGauche);
    const HDC dc = GetDC(edit->hGetHwnd());
    bar.DessineDansSaisie(dc);
    POINT frame{};
    edit->GetDecalageCadre(frame);
    EXPECT_EQ(control.drawnAt.bottom, frame.y - kEcartBarreRTF);
    EXPECT_EQ(control.drawnAt.left, frame.x - margin);
    EXPECT_EQ(control.drawnAt.right - control.drawnAt.left, rect.right - rect.left);
    bar.DessineDansChamp(dc, edit);
    EXPECT_EQ(control.drawnAt.bottom, -kEcartBarreRTF);
    EXPECT_EQ(control.drawnAt.left, -margin);
    EXPECT_EQ(control.draws, 2);
    // The window paints the bar only for an edit that always shows it.
    ox::DessineBarreRTFDansFenetre(&bar, dc);
    EXPECT_EQ(control.draws, 2);
    edit->m_bGardeBarreOutils = true;
    ox::DessineBarreRTFDansFenetre(&bar, dc);
    EXPECT_EQ(control.draws, 3);
    // Its frame draws the bar with it when the edit wants the bar always and the window is on the screen.
    const auto drawFrame = [&] {
      CContexteDessin frameContext(dc, POINT{0, 0}, 0);
      edit->DessineCadres(frameContext);
    };
    drawFrame();
    EXPECT_EQ(control.draws, 3) << "the edit does not want the bar";
    edit->m_bBarreOutils = true;
    drawFrame();
    EXPECT_EQ(control.draws, 3) << "the window has no native window";
    const HWND shown =
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    window->AttacheFenetre(shown);
    ASSERT_EQ(window->hGetHwnd(), shown);
    drawFrame();
    EXPECT_EQ(control.draws, 4);
    EXPECT_EQ(control.drawnAt.bottom, frame.y - kEcartBarreRTF);
    window->DetacheFenetre();
    DestroyWindow(shown);
    edit->m_bBarreOutils = false;
    edit->m_bGardeBarreOutils = false;
    ReleaseDC(edit->hGetHwnd(), dc);
    // The bar's popup is its own: the window does not take it for one of its controls.
    EXPECT_TRUE(ox::bFenetreDeBarreRTF(&bar, bar.pclGetFlottante()->hGetHwnd()));
    EXPECT_FALSE(ox::bFenetreDeBarreRTF(&bar, edit->hGetHwnd()));
    // A change of resolution reaches the control that shows the buttons.
    bar.OnChangeDpi(edit, stEchelle{0, 2, 3, 1, 1});
    EXPECT_EQ(control.scaledBy, 3);
    // Shown again: the internal window is not loaded again.
    bar.Attache(edit);
    EXPECT_EQ(control.loads, 1);
    bar.Masque();
    EXPECT_FALSE(edit->bBarreMiseEnFormeVisible());
    window->Menus().pclBarreRTF = nullptr;
    EXPECT_EQ(control.released, 1);
    delete &control;
    gRecorded = nullptr;
    EXPECT_FALSE(bar.bAffichee());
    EXPECT_EQ(bar.pclGetControle(), nullptr);
    EXPECT_EQ(bar.pclGetFlottante(), nullptr);
    // A control that leaves the window is let go.
    EXPECT_EQ(bar.pclGetChampCourant(), edit);
    bar.Detache();
    EXPECT_EQ(bar.pclGetChampCourant(), nullptr);
  }
  CFenBarreRTF::SetFabriqueControle(previous);
  edit->Hierarchie().pclFenetreMere = before;
  window->nLibereReference();
}

}  // namespace
}  // namespace ox::test
