// What an edit answers the control layer's painting and placement on a real system edit window, at 96 and 144 dpi:
// its text rectangle, the parent's image under a shaped frame, the controls laid over it, its cursor while the
// end-user edit layer holds it, its colour message's repaints and paint flags, its text frame under a shaped frame,
// its cue in a context without background and its lengths across a change of resolution.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "../../base/dpi_fixture.h"
#include "../../base/standard_fixture.h"
#include "bridge/context/context_fakes.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_transparency.h"
#include "controls/base/window_display_services.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_view.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/edit_element.h"
#include "draw/services/scaling_memory.h"
#include "support/compatible_bitmap.h"
#include "support/pump.h"

namespace ox::test {
namespace {

// A window whose native window is a visible child, so that its frame may paint its controls.
class FrameWindow : public FenetreTest, public IProprietaireConteneur, public WindowDisplayServices {
 public:
  FrameWindow() : FenetreTest(L"Cadre", nullptr), enfants(*this) {}
  WindowDisplayServices* pclGetServicesAffichage() override { return this; }
  CConteneurChamps* pclGetConteneurEnfants() override { return &enfants; }
  CChamp* pclGetChampProprietaire() override { return this; }
  bool bProprietaireVisible() override { return true; }
  void AjouteOrigineClient(POINT&) override {}
  CChamp* pclGetFenetre() override { return this; }
  CConteneurChamps enfants;
};

class EditDisplay : public ControlsAtDpi<CChampSaisie, ::testing::TestWithParam<int>> {
 protected:
  void SetUp() override { Open(GetParam()); }
  CChampSaisie& Add(RECT rect96, bool multiline) {
    CChampSaisie& edit = Make(kEditType);
    edit.m_bMultiligne = multiline;
    GiveDescriptionFont(edit, 0);
    Show(edit, Place(edit, rect96), false);
    return edit;
  }
  static CVueChampSaisie_Win32& View(CChampSaisie& edit) {
    return *dynamic_cast<CVueChampSaisie_Win32*>(edit.pclGetVue());
  }
  static bool HasUpdate(CChamp& control) { return GetUpdateRect(control.hGetHwnd(), nullptr, FALSE) != FALSE; }
  // The whole test window: a transparent control's repaint takes what lies behind it too.
  void Validate(CChamp&) {
    RedrawWindow(window->hGetHwnd(), nullptr, nullptr, RDW_VALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
  }
};

// The view lays out its text where the edit says: a single line centred in a field taller than a line; the
// control layer's answer for any other control is its client area.
TEST_P(EditDisplay, ASingleLineIsCentredInTheTextRectangle) {
  // The system's single line is as high as its line: the rectangle is one pixel taller.
  CChampSaisie& edit = Add(RECT{10, 10, 210, 70}, false);
  const auto& g = edit.Geometrie();
  const int32_t line = edit.nGetHauteurLigne();
  ASSERT_GT(line, 0);
  ASSERT_EQ(line, g.nHauteurClient);
  CChamp& control = edit;
  RECT text{};
  control.GetRectangleTexte(text, 0);
  EXPECT_EQ(text.left, 1);
  EXPECT_EQ(text.right, g.nLargeurClient);
  EXPECT_EQ(text.top, 0);
  EXPECT_EQ(text.bottom, line + 1);
  // Several lines start one pixel down when the height holds no whole number of lines.
  CChampSaisie& note = Add(RECT{10, 80, 210, 80 + 3 * 14 + 7}, true);
  const int32_t noteLine = note.nGetHauteurLigne();
  const int32_t height = note.Geometrie().nHauteurClient;
  note.GetRectangleTexte(text, 0);
  EXPECT_EQ(text.top, height % noteLine != 0 ? 1 : 0);
  EXPECT_EQ(text.bottom, height);

  CChamp& window_ = *window;
  window_.GetRectangleTexte(text, 0);
  EXPECT_EQ(text.right - text.left, window->Geometrie().nLargeurClient);
  EXPECT_EQ(text.bottom - text.top, window->Geometrie().nHauteurClient);
}

// Each placement of a multi-line edit gives the system's edit the text rectangle again, and leaves the client
// size as the placement made it.
TEST_P(EditDisplay, APlacementGivesTheWindowItsTextRectangleAgain) {
  CChampSaisie& edit = Add(RECT{10, 10, 210, 90}, true);
  const HWND hWnd = edit.hGetHwnd();
  // What the window makes of the text rectangle, its own margins added.
  RECT wanted{};
  SendMessageW(hWnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&wanted));
  RECT other{20, 20, 60, 40};
  SendMessageW(hWnd, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&other));
  const SIZE client{edit.Geometrie().nLargeurClient, edit.Geometrie().nHauteurClient};
  edit.ActualisePlacement();
  RECT now{};
  SendMessageW(hWnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&now));
  EXPECT_EQ(now.left, wanted.left);
  EXPECT_EQ(now.top, wanted.top);
  EXPECT_EQ(now.right, wanted.right);
  EXPECT_EQ(edit.Geometrie().nLargeurClient, client.cx);
  EXPECT_EQ(edit.Geometrie().nHauteurClient, client.cy);
}

// The parent window's frame paints an edit as it paints any control, except while the edit has the focus: its
// image there would have no caret.
TEST_P(EditDisplay, TheParentWindowNeverPaintsAnEditThatHasTheFocus) {
  const HWND parent =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  const HWND child =
      CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, parent, nullptr, nullptr, nullptr);
  auto* frame = new FrameWindow();
  frame->Attache(child);
  CChampSaisie& edit = Make(kEditType);
  GiveDescriptionFont(edit, 0);
  const CRectangle place = Place(edit, RECT{10, 10, 210, 40});
  CChaine reason;
  ASSERT_TRUE(edit.bCreeFenetre(child, 1, &reason, &place)) << reason.pszOuVide();
  edit.Hierarchie().pclFenetreMere = frame;
  edit.Hierarchie().pclConteneur = &frame->enfants;
  ASSERT_EQ(edit.pclGetCadreFenetreParente(), frame);

  edit.EtatAffichage().nDemandeRepeint = 0x20000;
  CChamp& control = edit;
  EXPECT_TRUE(control.bPeintParFenetreParente(0));
  SetFocus(edit.hGetHwnd());
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == edit.hGetHwnd(); }));
  EXPECT_FALSE(control.bPeintParFenetreParente(0));
  SetFocus(parent);
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() != edit.hGetHwnd(); }));
  EXPECT_TRUE(control.bPeintParFenetreParente(0));

  edit.DetruitFenetre();
  edit.Hierarchie().pclConteneur = nullptr;
  edit.Hierarchie().pclFenetreMere = window;
  frame->Detache();
  frame->nLibereReference();
  DestroyWindow(parent);
}

// A rounded frame leaves corners that the edit does not fill: the parent's image goes under it first.
TEST_P(EditDisplay, AShapedFrameAsksForTheParentsImage) {
  CChampSaisie& edit = Add(RECT{10, 10, 210, 40}, false);
  CChamp& control = edit;
  CCadre& frame = edit.pclGetStyleSaisie()->cadre();
  frame.nCouleurFond = RGB(200, 220, 240);
  EXPECT_FALSE(control.bFondParentRequis());
  frame.SetGenre(kFrameRounded);
  frame.nLargeurCoin = frame.nHauteurCoin = 8;
  ASSERT_TRUE(edit.bFondNonUni());
  EXPECT_TRUE(control.bFondParentRequis());
  EXPECT_TRUE(edit.bColoreCadre());

  // The text frame, not only the outer one, can make the view's frame a region.
  CVueChamp_Win32& view = View(edit);
  EXPECT_FALSE(view.bCadreParRegion());
  edit.pclGetStyleSaisie()->cadreChamp.SetGenre(kFrameCircle);
  EXPECT_TRUE(view.bCadreParRegion());
}

// Under a shaped control frame, a shaped text frame without a line colour of its own is laid in the field's background
// colour, so that the field shows its rounded edge over the control's background; under a plain control frame it
// draws nothing of its own.
TEST_P(EditDisplay, AShapedFrameLaysTheTextFrameInTheFieldsBackground) {
  CChampSaisie& edit = Add(RECT{10, 10, 210, 50}, false);
  CElementStyleSaisie& style = *edit.pclGetStyleSaisie();
  style.SetOption(false);  // the style's frames, not the system's
  constexpr COLORREF kControl = RGB(200, 40, 40), kField = RGB(40, 200, 40), kPaper = RGB(255, 0, 255);
  CCadre& outer = style.cadre();
  outer.nCouleurFond = kControl;
  outer.nCouleurLigne = kCouleurDefaut;
  CCadre& field = style.cadreChamp;
  field.SetGenre(kFrameRounded);
  field.nLargeurCoin = field.nHauteurCoin = 8;
  field.nCouleurLigne = kCouleurDefaut;
  field.nCouleurFond = kField;
  const auto& g = edit.Geometrie();
  const auto paint = [&](int32_t outerKind) {
    outer.SetGenre(outerKind);
    auto image = std::make_unique<CompatibleBitmap>(g.nLargeur, g.nHauteur);
    const RECT all{0, 0, g.nLargeur, g.nHauteur};
    FillRect(image->Dc(), &all, GdiObject<HBRUSH>(CreateSolidBrush(kPaper)).get());
    edit.PeintNonClient(image->Dc(), 0, 0);
    return image;
  };
  const auto plain = paint(kFrameBackground);
  ASSERT_FALSE(edit.bColoreCadre());
  const auto shaped = paint(kFrameRounded);
  ASSERT_TRUE(edit.bColoreCadre());
  int laid = 0, other = 0;
  for (int y = 0; y < g.nHauteur; ++y)
    for (int x = 0; x < g.nLargeur; ++x) {
      const COLORREF before = GetPixel(plain->Dc(), x, y), after = GetPixel(shaped->Dc(), x, y);
      if (before == after) continue;
      (before == kControl && after == kField ? laid : other) += 1;
    }
  // The rounded edge runs along the field's four sides.
  EXPECT_GT(laid, 2 * (g.nLargeurClient + g.nHauteurClient) / 3);
  EXPECT_EQ(other, 0);
}

// The window paints an edit as part of its own painting only while it has no window of its own and no focus, and
// never in HTML.
TEST_P(EditDisplay, TheWindowPaintsAnEditItselfOnlyWithoutItsWindow) {
  CChampSaisie& shown = Add(RECT{10, 10, 210, 40}, false);
  CChampSaisie& windowless = Make(kEditType);
  CChamp& drawn = windowless;
  EXPECT_FALSE(static_cast<CChamp&>(shown).bDessineDansFenetre(false));
  EXPECT_TRUE(drawn.bDessineDansFenetre(false));
  EXPECT_TRUE(drawn.bDessineDansFenetre(true));
  windowless.m_bHTML = true;
  EXPECT_FALSE(drawn.bDessineDansFenetre(true));
}

// The controls laid over the edit are redrawn over their whole windows and marked for a whole repaint, or painted
// at once; only an image control with a picture counts as an image under the edit.
TEST_P(EditDisplay, TheControlsLaidOverTheEditAreRedrawnOrPaintedAtOnce) {
  CChampSaisie& below = Add(RECT{10, 10, 210, 70}, true);
  CChampSaisie& above = Add(RECT{50, 20, 150, 44}, false);
  SetWindowPos(above.hGetHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  above.SetOrdreEmpilement(2, 0);
  below.AjouteChevauchement(&above);
  ASSERT_EQ(below.Peinture().tabDessus.size(), 1u);
  Repaint();
  Validate(above);
  above.EtatAffichage().nDemandeRepeint = 0;

  below.RedessineSuperposes();
  EXPECT_TRUE(HasUpdate(above));
  EXPECT_TRUE(above.EtatAffichage().nDemandeRepeint & kRepaintWhole);
  below.MetAJourSuperposes();
  EXPECT_FALSE(HasUpdate(above));
  // A suspended edit leaves them alone.
  below.SetSuspendu(true);
  below.RedessineSuperposes();
  EXPECT_FALSE(HasUpdate(above));
  below.SetSuspendu(false);

  // An edit is no image control.
  EXPECT_FALSE(above.bImageSousJacente());
  EXPECT_FALSE(above.bFondAvecImage());
  below.OublieChevauchements();
  below.VideListesChevauchement();
  above.VideListesChevauchement();
}

// While the end-user edit layer holds the edit, the mouse shows the arrow over its text; otherwise the I-beam.
TEST_P(EditDisplay, TheEditLayerShowsTheArrowOverTheText) {
  CChampSaisie& edit = Add(RECT{10, 10, 210, 40}, false);
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  const HCURSOR beam = LoadCursorW(nullptr, IDC_IBEAM);
  CChamp& control = edit;
  ASSERT_TRUE(control.bAppliqueCurseurSouris(HTCLIENT));
  EXPECT_EQ(GetCursor(), beam);
  window->editLayer = true;
  ASSERT_TRUE(control.bAppliqueCurseurSouris(HTCLIENT));
  EXPECT_EQ(GetCursor(), arrow);
  window->editLayer = false;
  ASSERT_TRUE(control.bAppliqueCurseurSouris(HTCLIENT));
  EXPECT_EQ(GetCursor(), beam);
}

// An edit that its control draws transparently answers the null brush and asks one repaint as that begins, not at
// each colour message: the message comes with every paint of the window.
TEST_P(EditDisplay, TheColourMessageAsksOneRepaintWhenTheBackgroundTurnsTransparent) {
  CChampSaisie& edit = Add(RECT{10, 10, 210, 40}, false);
  CVueChampSaisie_Win32& view = View(edit);
  const HDC dc = GetDC(edit.hGetHwnd());
  UpdateWindow(edit.hGetHwnd());
  Validate(edit);
  ASSERT_FALSE(HasUpdate(edit));
  EXPECT_NE(view.hCouleursFenetre(dc), GetStockObject(NULL_BRUSH));
  EXPECT_FALSE(HasUpdate(edit));

  edit.Peinture().bTransparent = true;
  EXPECT_EQ(view.hCouleursFenetre(dc), GetStockObject(NULL_BRUSH));
  EXPECT_TRUE(HasUpdate(edit));
  Validate(edit);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(view.hCouleursFenetre(dc), GetStockObject(NULL_BRUSH));
  EXPECT_FALSE(HasUpdate(edit));
  // Painted in a foreign context, the view asks nothing either.
  edit.Peinture().bTransparent = false;
  view.hCouleursFenetre(dc);
  Validate(edit);
  {
    CompatibleBitmap image(20, 20);
    edit.Peinture().bTransparent = true;
    CContexteDessin contexte(image.Dc(), POINT{0, 0}, 0);
    view.PeintContenu(contexte);
    EXPECT_EQ(view.nGetDrapeauxPeinture(), 0u);
  }
  edit.Peinture().bTransparent = false;
  ReleaseDC(edit.hGetHwnd(), dc);
}

// What the view's paint-flags field holds when the window, printing into a foreign context, asks its colours.
struct SeenFlags {
  static inline CVueChampSaisie_Win32* view = nullptr;
  static inline WNDPROC previous = nullptr;
  static inline std::vector<uint32_t> flags;
  static LRESULT CALLBACK Procedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CTLCOLOREDIT && view) flags.push_back(view->nGetDrapeauxPeinture());
    return CallWindowProcW(previous, hWnd, message, wParam, lParam);
  }
};

// While the view draws into a context, its paint-flags field holds that context's flags as they are, and 0 again
// after.
TEST_P(EditDisplay, ThePaintFlagsAreTheContextsWhileTheViewDraws) {
  CChampSaisie& edit = Add(RECT{10, 10, 210, 90}, true);
  edit.SetTexteFenetre(L"printed");
  CVueChampSaisie_Win32& view = View(edit);
  const HWND parent = GetParent(edit.hGetHwnd());
  SeenFlags::view = &view;
  SeenFlags::flags.clear();
  SeenFlags::previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(parent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SeenFlags::Procedure)));
  for (const uint32_t flags : {0u, 0x4u}) {
    CompatibleBitmap image(200, 80);
    CContexteDessin contexte(image.Dc(), POINT{0, 0}, flags);
    view.PeintContenu(contexte);
    EXPECT_EQ(view.nGetDrapeauxPeinture(), 0u);
  }
  SetWindowLongPtrW(parent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SeenFlags::previous));
  SeenFlags::view = nullptr;
  ASSERT_FALSE(SeenFlags::flags.empty());
  EXPECT_EQ(SeenFlags::flags.front(), 0u);
  EXPECT_EQ(SeenFlags::flags.back(), 0x4u);
}

// The window's own scroll notice redraws an edit without a background of its own, except while the edit's own
// scrolling draws it transparently (that scrolling redraws it once done).
TEST_P(EditDisplay, AScrollNoticeChangesNothingWhileTheEditDrawsTransparently) {
  CChampSaisie& edit = Add(RECT{10, 10, 210, 90}, true);
  UpdateWindow(edit.hGetHwnd());
  Validate(edit);
  edit.Peinture().bTransparent = true;
  edit.OnDefilementFenetre(true);
  EXPECT_FALSE(HasUpdate(edit));
  edit.Peinture().bTransparent = false;
  edit.OnDefilementFenetre(true);
  EXPECT_TRUE(HasUpdate(edit));
}

// A context that carries its own background keeps it under the cue, which shows greyed.
TEST_P(EditDisplay, TheCueOfAContextWithoutBackgroundIsGreyed) {
  CChampSaisie& edit = Add(RECT{10, 10, 210, 40}, false);
  CVueChampSaisie_Win32& view = View(edit);
  edit.m_pszTexteInvite = new wchar_t[5]{L'H', L'H', L'H', L'H', 0};
  edit.m_bInviteVisible = true;
  const auto& g = edit.Geometrie();
  CompatibleBitmap image(g.nLargeurClient, g.nHauteurClient);
  constexpr COLORREF kPaper = RGB(255, 0, 255);
  const auto count = [&](COLORREF colour) {
    int n = 0;
    for (int y = 0; y < g.nHauteurClient; ++y)
      for (int x = 0; x < g.nLargeurClient; ++x) n += GetPixel(image.Dc(), x, y) == colour;
    return n;
  };
  const auto paper = [&] {
    const RECT all{0, 0, g.nLargeurClient, g.nHauteurClient};
    FillRect(image.Dc(), &all, GdiObject<HBRUSH>(CreateSolidBrush(kPaper)).get());
  };
  const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
  paper();
  view.DessineIndication(image.Dc(), 0);
  EXPECT_EQ(count(kPaper), 0);
  paper();
  view.DessineIndication(image.Dc(), 0x4);
  EXPECT_GT(count(kPaper), g.nLargeurClient * g.nHauteurClient / 2);
  EXPECT_GT(count(grey), 4);
}

// The centring height and the drop-down list's size follow the resolution from the values they had before it, so
// that a change there and back gives them back exactly.
TEST_P(EditDisplay, TheEditsLengthsComeBackAfterAChangeOfResolutionAndBack) {
  CChampSaisie& edit = Add(RECT{10, 10, 210, 40}, false);
  edit.m_nLargeurDD = 201;
  edit.m_nHauteurDD = 77;
  const stEchelle up{0, 100, 100, 96, 144};
  const stEchelle down{0, 100, 100, 144, 96};
  edit.ChangeEchelle(up);
  EXPECT_NEAR(edit.m_nLargeurDD, 301, 1);
  EXPECT_NEAR(edit.m_nHauteurDD, 115, 1);
  edit.ChangeEchelle(down);
  EXPECT_EQ(edit.m_nLargeurDD, 201);
  EXPECT_EQ(edit.m_nHauteurDD, 77);
}

// A runtime in checking mode that records the warnings and their texts.
class CheckingRuntime : public ox::testing::FakeRuntime {
 public:
  OXBOOL OXSTDCALL bAvertissementsActifs() override { return 1; }
  void OXSTDCALL SignaleErreurObjet(CXError* error, void*) override { Record(*error); }
  void OXSTDCALL SignaleErreurDirecte(CXError* error) override { Record(*error); }
  void Record(CXError& error) {
    numbers.push_back(error.nIdentifiant);
    texts.emplace_back(error.pszMessage ? error.pszMessage : L"");
  }
  std::vector<uint32_t> numbers;
  std::vector<std::wstring> texts;
};

// In checking mode, a number wider than its field is reported with the first position that does not fit.
TEST_P(EditDisplay, ANumberTooWideIsReportedInCheckingMode) {
  CChampSaisie& edit = Add(RECT{10, 10, 70, 34}, false);
  CheckingRuntime runtime;
  EXPECT_TRUE(edit.bDepasseLargeur(L"88888888888888888888"));
  EXPECT_TRUE(runtime.numbers.empty());
  window->runtime = &runtime;
  EXPECT_FALSE(edit.bDepasseLargeur(L"8"));
  EXPECT_TRUE(runtime.numbers.empty());
  EXPECT_TRUE(edit.bDepasseLargeur(L"88888888888888888888"));
  window->runtime = nullptr;
  ASSERT_EQ(runtime.numbers, std::vector<uint32_t>{kWarningNumberTooWide});
  // About 50 pixels of eights fit, a few at any resolution.
  const std::wstring& text = runtime.texts[0];
  EXPECT_NE(text.find(L"88888888888888888888"), std::wstring::npos) << text;
  bool position = false;
  for (int n = 3; n <= 12; ++n) position |= text.find(L"position " + std::to_wstring(n) + L" ") != std::wstring::npos;
  EXPECT_TRUE(position) << text;
}

INSTANTIATE_TEST_SUITE_P(, EditDisplay, ::testing::Values(96, 144));

}  // namespace
}  // namespace ox::test
