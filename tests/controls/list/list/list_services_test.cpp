// A list box's smaller services on a window of its own: the look of its scroll bar, the caret that the focus places,
// the width beside its row texts, values written into the members of elements, the rows back at the top that no
// longer need the bar, and the automatic scrolling that another control hands it while a press is held.
#include <gtest/gtest.h>

#include <windows.h>

#include <ox220obj/list_element_interface.h>
#include <ox220obj/vm_elements.h>

#include <chrono>
#include <string>
#include <vector>

#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/focus_change.h"
#include "controls/base/paint_fixture.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_window_fixture.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "core/colours/colour.h"
#include "draw/elements/list_element.h"
#include "draw/images/theme_loader.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "support/theme_recorder.h"

namespace ox::test {
namespace {

constexpr int kRow = 20;

std::string Text(const RECT& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
         std::to_string(rect.bottom);
}

class ListServices : public ListOnItsWindow {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(
        MakeList(264, [](CChampListe& control) { control.pclGetStyleListe()->ligne.nHauteur = kRow; }));
    PumpPending();
  }
  void Fill(int n) {
    for (int i = 0; i < n; ++i) list->AjouteLigne((L"row " + std::to_wstring(i)).c_str());
    PumpPending();
  }
};

// The system keeps the first bitmaps and regions of a list's window and of its scroll bar for the whole process.
class WarmUp : public ListServices {};
TEST_F(WarmUp, AListScrolledToItsEnd) {
  Fill(40);
  list->DefileFin(true, false);
  PumpPending();
  list->DefileDebut();
  PumpPending();
}

// The vertical bar that the rows bring draws with the list style's scroll-bar look, in a copy of its own.
TEST_F(ListServices, TheScrollBarTakesTheListStylesScrollBarLook) {
  constexpr uint32_t kArrows = 0x00336699;
  list->pclGetStyleListe()->etats.nCouleurFleches = kArrows;
  Fill(40);
  auto* bar = dynamic_cast<CChampAscenseur*>(list->pclGetBarreDefilement(kScrollBarVertical));
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->pclGetStyleEtats(), nullptr);
  EXPECT_EQ(bar->pclGetStyleEtats()->nCouleurFleches, kArrows);
  EXPECT_NE(bar->pclGetStyleEtats(), &list->pclGetStyleListe()->etats);
  // The look copied from another list reaches the bar too.
  constexpr uint32_t kOtherArrows = 0x00996633;
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(kListType, &object), S_OK);
  auto* other = static_cast<CChampListe*>(object->pclGetChamp());
  other->pclGetStyleListe()->etats.nCouleurFleches = kOtherArrows;
  list->CopieApparenceListe(*other, 0);
  other->nLibereReference();
  bar = dynamic_cast<CChampAscenseur*>(list->pclGetBarreDefilement(kScrollBarVertical));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->pclGetStyleEtats()->nCouleurFleches, kOtherArrows);
}

// A list drawn with the system's theme shows the edit frame of the theme over its client area, in the list's state,
// when its window paints: focused while it has the focus, normal once the focus has left, read-only for a list without
// input. The focus coming and going is enough for the frame to be painted again.
TEST_F(ListServices, AThemedListsFrameShowsItsStateWhenItsWindowPaints) {
  constexpr int kPart = 1, kNormal = 1, kFocused = 5, kReadOnly = 6;
  list->pclGetStyleListe()->SetOption(true);
  if (!bUxThemeDisponible() || !list->bUtiliseThemeSysteme()) GTEST_SKIP() << "no theme library";
  if (!bThemeActif()) GTEST_SKIP() << "no theme active";
  Fill(3);
  const HWND hList = list->hGetHwnd();
  const HWND other = CreateWindowExW(0, L"BUTTON", L"other", WS_CHILD | WS_VISIBLE, 200, 10, 60, 20, window->hGetHwnd(),
                                     nullptr, nullptr, nullptr);
  SetForegroundWindow(window->hGetHwnd());
  PumpPending();
  ThemeRecorder theme;
  RECT client{};
  GetClientRect(hList, &client);
  // The state of the last edit frame drawn where it shows, over the list's client area; -1 when none was.
  const auto last = [&] {
    int state = -1;
    for (const ThemeRecorder::Draw& d : theme.drawn) {
      RECT over{};
      if (d.classes == L"EDIT" && d.part == kPart && d.shows && IntersectRect(&over, &d.rect, &client)) state = d.state;
    }
    return state;
  };
  struct Case {
    HWND focus;
    int32_t state;
    int expected;
    const char* what;
  };
  for (const Case& c :
       {Case{hList, ox::kStateActive, kFocused, "focus in"}, Case{other, ox::kStateActive, kNormal, "focus out"},
        Case{hList, ox::kStateNoInput, kReadOnly, "read-only with the focus"}}) {
    list->SetEtat(c.state);
    PumpPending();
    theme.drawn.clear();
    SetFocus(c.focus);
    PumpPending();
    EXPECT_EQ(list->bAFocus(), c.focus == hList) << c.what;
    EXPECT_EQ(last(), c.expected) << c.what << ": the focus change repaints the frame";
    theme.drawn.clear();
    RedrawWindow(hList, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(last(), c.expected) << c.what << ": the whole window painted again";
  }
  list->SetEtat(ox::kStateActive);
  DestroyWindow(other);
}

// The frame's edit theme opened, under a recorder, for the list's window since the recorder started.
int EditThemesOpened(const ThemeRecorder& theme) {
  int n = 0;
  for (const ThemeRecorder::Opened& o : theme.opened) n += o.classes == L"EDIT";
  return n;
}

void PaintWhole(HWND window) { RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW); }

// A system that opens no theme: what reaches its close.
std::vector<HTHEME_OX> gSystemClosed;
HTHEME_OX WINAPI OpensNoTheme(HWND, LPCWSTR) { return nullptr; }
HRESULT WINAPI SystemClose(HTHEME_OX theme) {
  gSystemClosed.push_back(theme);
  return S_OK;
}

// Where the system opens no theme, the recorder hands the list's frame a stand-in, which the list keeps once the
// recorder has gone: the list closes it at its next paint and when it goes, and it never reaches the system's close.
TEST_F(ListServices, AStandInThemeThatAListKeepsNeverReachesTheSystemsClose) {
  list->pclGetStyleListe()->SetOption(true);
  if (!bUxThemeDisponible() || !list->bUtiliseThemeSysteme()) GTEST_SKIP() << "no theme library";
  if (!bThemeActif()) GTEST_SKIP() << "no theme active";
  Fill(3);
  const HWND hList = list->hGetHwnd();
  struct Restore {
    ThemeEntries entries = gTheme;
    ~Restore() {
      gTheme = entries;
      OublieThemeActif();
    }
  } restore;
  gTheme.OpenThemeData = &OpensNoTheme;
  gTheme.CloseThemeData = &SystemClose;
  gSystemClosed.clear();
  const int droppedBefore = ThemeRecorder::standInsClosedAfter;
  {
    ThemeRecorder theme;
    PaintWhole(hList);
    bool standIn = false;
    for (const ThemeRecorder::Opened& o : theme.opened) standIn |= o.classes == L"EDIT" && o.standIn;
    ASSERT_TRUE(standIn) << "the frame's theme is a stand-in";
    ASSERT_FALSE(theme.States(L"EDIT", 1).empty()) << "the frame drew with it";
  }
  PaintWhole(hList);
  list->Detruit();
  list->nLibereReference();
  list = nullptr;
  PumpPending();
  for (HTHEME_OX closed : gSystemClosed) EXPECT_EQ(ThemeRecorder::standIns.count(closed), 0u) << closed;
  EXPECT_GE(ThemeRecorder::standInsClosedAfter - droppedBefore, 1) << "the kept stand-in was closed, and dropped";
}

// A list on a window of its own, as a drop-down is, with no frame of the library's above it, hears a theme change
// itself: its frame's theme, kept from paint to paint, opens anew at the next paint.
TEST_F(ListServices, AListOnAWindowOfItsOwnOpensItsFramesThemeAnewAfterAThemeChange) {
  list->pclGetStyleListe()->SetOption(true);
  if (!bUxThemeDisponible() || !list->bUtiliseThemeSysteme()) GTEST_SKIP() << "no theme library";
  if (!bThemeActif()) GTEST_SKIP() << "no theme active";
  Fill(3);
  const HWND hList = list->hGetHwnd();
  SetParent(hList, nullptr);
  SetWindowLongPtrW(hList, GWL_STYLE, (GetWindowLongPtrW(hList, GWL_STYLE) & ~WS_CHILD) | WS_POPUP);
  SetWindowPos(hList, HWND_TOP, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  PumpPending();
  ASSERT_EQ(GetAncestor(hList, GA_ROOT), hList);
  ThemeRecorder theme;
  PaintWhole(hList);
  const int first = EditThemesOpened(theme);
  ASSERT_GE(first, 1) << "opened again for the recorder";
  PaintWhole(hList);
  EXPECT_EQ(EditThemesOpened(theme), first) << "kept from paint to paint";
  const uint32_t generation = nGenerationTheme();
  EXPECT_EQ(SendMessageW(hList, WM_THEMECHANGED, 0, 0), 0);
  EXPECT_NE(nGenerationTheme(), generation) << "the kept themes are old";
  PaintWhole(hList);
  EXPECT_EQ(EditThemesOpened(theme), first + 1) << "opened anew after the change";
  EXPECT_FALSE(theme.States(L"EDIT", 1).empty());
}

// The theme's edit frame under a list's rows leaves each row its own fill: a greyed list shows its greyed rows'
// shade, and a row background of the list's style shows as it is.
TEST_F(ListServices, AThemedListsRowsKeepTheirGreyedShadeAndTheirOwnBackground) {
  list->pclGetStyleListe()->SetOption(true);
  if (!bUxThemeDisponible() || !list->bUtiliseThemeSysteme()) GTEST_SKIP() << "no theme library";
  if (!bThemeActif()) GTEST_SKIP() << "no theme active";
  Fill(3);
  const HWND hList = list->hGetHwnd();
  ThemeRecorder theme;
  CStyleTexte& rows = list->pclGetStyleListe()->ligne.styleNormal;
  const uint32_t background = rows.nGetCouleurFond();
  struct Case {
    int32_t state;
    uint32_t fill;
    COLORREF expected;
    const char* what;
  };
  for (const Case& c : {Case{ox::kStateGreyed, background, nCouleurRGB(0xF2000000), "greyed"},
                        Case{ox::kStateActive, kGreen, kGreen, "a background of the style's own"}}) {
    rows.SetCouleurFond(c.fill);
    list->SetEtat(c.state);
    theme.drawn.clear();
    RedrawWindow(hList, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    PumpPending();
    ASSERT_NE(theme.State(1), -1) << c.what << ": the theme's frame is drawn";
    const Capture shown = Capture::Window(hList);
    EXPECT_EQ(shown.Pixel(POINT{shown.Width() - 20, kRow / 2}), c.expected) << c.what;
  }
  rows.SetCouleurFond(background);
  list->SetEtat(ox::kStateActive);
}

// The focus coming and going repaints the caret row alone, where the focus shows; a list without rows or without a
// caret row repaints its whole window, and so does a list drawn with the system's theme, whose frame shows the focus.
TEST_F(ListServices, AFocusChangeRepaintsTheCaretRowElseTheWholeWindow) {
  list->pclGetStyleListe()->SetOption(false);
  const HWND hList = list->hGetHwnd();
  const HWND other = CreateWindowExW(0, L"BUTTON", L"other", WS_CHILD | WS_VISIBLE, 200, 10, 60, 20, window->hGetHwnd(),
                                     nullptr, nullptr, nullptr);
  SetForegroundWindow(window->hGetHwnd());
  SetFocus(other);
  PumpPending();
  const auto updated = [&] {
    RECT box{};
    const GdiObject<HRGN> region(CreateRectRgn(0, 0, 0, 0));
    if (GetUpdateRgn(hList, region.get(), FALSE) != NULLREGION) GetRgnBox(region.get(), &box);
    return Text(box);
  };
  // What the window shows of its client area: the whole window, invalidated.
  InvalidateRect(hList, nullptr, FALSE);
  const std::string whole = updated();
  const auto invalid = [&](HWND focus) {
    PumpPending();
    ValidateRect(hList, nullptr);
    SetFocus(focus);
    const std::string box = updated();
    PumpPending();
    return box;
  };
  EXPECT_EQ(invalid(hList), whole) << "no rows, focus in";
  EXPECT_EQ(invalid(other), whole) << "no rows, focus out";
  Fill(5);
  list->SetLigneCurseur(2, 0);
  RECT caret{};
  list->RectangleLigne(2, caret);
  const std::string row = Text(caret);
  EXPECT_EQ(invalid(hList), row) << "focus in";
  EXPECT_EQ(invalid(other), row) << "focus out";
  EXPECT_EQ(invalid(hList), row) << "focus in again";
  list->SetLigneCurseur(-1, 0);
  EXPECT_EQ(invalid(other), whole) << "no caret row, focus out";
  list->SetLigneCurseur(2, 0);
  list->pclGetStyleListe()->SetOption(true);
  if (bUxThemeDisponible() && list->bUtiliseThemeSysteme()) {
    EXPECT_EQ(invalid(hList), whole) << "themed, focus in";
    EXPECT_EQ(invalid(other), whole) << "themed, focus out";
  }
  DestroyWindow(other);
}

// The focus places the caret only on a list with rows and no caret, for other reasons than a function's and, in a
// list that selects by tracking, than a navigation's.
TEST_F(ListServices, TheFocusPlacesTheCaretOnlyWhereTheListHasRowsAndNoCaret) {
  EXPECT_FALSE(list->bDoitPlacerCurseur(kFocusReasonClick)) << "no rows";
  Fill(3);
  struct Case {
    int32_t reason;
    int32_t tracking;
    bool places;
  };
  for (const Case& c : {Case{kFocusReasonClick, -1, true}, Case{kFocusReasonFunction, -1, false},
                        Case{kFocusReasonNavigation, -1, true}, Case{5, -1, true}, Case{5, 1, false},
                        Case{kFocusReasonForced10, 1, true}}) {
    list->m_nSelectionSurvol = c.tracking;
    EXPECT_EQ(list->bDoitPlacerCurseur(c.reason), c.places) << c.reason << " " << c.tracking;
  }
  list->m_nSelectionSurvol = -1;
  list->SetLigneCurseur(1, 0);
  EXPECT_FALSE(list->bDoitPlacerCurseur(kFocusReasonClick)) << "a caret already";
}

// Beside the row texts: the style's text margin at the list's DPI; without one, a pixel when the row font is the
// description's own.
TEST_F(ListServices, TheDecorationWidthIsTheTextMarginElseAPixelForAFontOfItsOwn) {
  CElementStyleListe* style = list->pclGetStyleListe();
  EXPECT_EQ(list->nLargeurDecoration(), 0);
  LOGFONTW font{};
  font.lfHeight = -13;
  wcscpy_s(font.lfFaceName, L"Tahoma");
  style->ligne.styleNormal.police().SetLogFont(&font);
  EXPECT_EQ(list->nLargeurDecoration(), 1);
  style->SetMargeTexte(6);
  EXPECT_EQ(list->nLargeurDecoration(), style->nDpiDepuis96(6));
}

// A row's text made from a value: empty for no value, else the value's text.
TEST_F(ListServices, ARowTextMadeFromAValueIsItsTextOrEmpty) {
  struct Case {
    CValeur value;
    std::wstring text;
  };
  CValeur none;
  std::vector<Case> cases;
  cases.push_back({none, L""});
  cases.push_back({CValeur(L"Cork"), L"Cork"});
  for (const Case& c : cases) {
    wchar_t* text = list->pszTexteValeur(c.value);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::wstring(text), c.text);
    LibereTexteLigne(text);
  }
}

// An element of two members, "Town" and "Code"; its "Code" keeps only the digits of what it is given.
class TwoMembers : public IElementVM {
 public:
  int32_t OXSTDCALL nAjouteReference() override { return 1; }
  int32_t OXSTDCALL nLibereReference() override { return 1; }
  int32_t OXSTDCALL nNombreMembres() override { return 2; }
  OXBOOL OXSTDCALL bLitMembre(int32_t member, CValeur* value, CXError*) override {
    if (member < 0 || member > 1) return 0;
    value->SetChaine(members[member].c_str());
    return 1;
  }
  OXBOOL OXSTDCALL bEcritMembre(int32_t member, const CValeur* value, CXError*) override {
    if (member < 0 || member > 1) return 0;
    CValeur holder;
    std::wstring text = pszValeurEnChaine(*value, holder);
    if (member == 1) std::erase_if(text, [](wchar_t c) { return c < L'0' || c > L'9'; });
    members[member] = text;
    return 1;
  }
  int32_t OXSTDCALL nIndiceMembre(const wchar_t* name, CXError*) override {
    const std::wstring n = name ? name : L"";
    return n == L"Town" ? 0 : n == L"Code" ? 1 : -1;
  }
  std::wstring members[2];
};

// A value goes into the member that the name gives; read back, it is what the element made of it; a member that
// the element lacks takes nothing and empties the value.
TEST_F(ListServices, AValueGoesIntoTheNamedMemberOfAnElement) {
  TwoMembers element;
  CValeur town(L"Bali");
  EXPECT_TRUE(list->bEcritMembre(town, &element, L"Town", 0));
  EXPECT_EQ(element.members[0], L"Bali");
  CValeur code(L"No. 17");
  EXPECT_TRUE(list->bEcritMembre(code, &element, L"Code", kMemberReadBack));
  EXPECT_EQ(element.members[1], L"17");
  CValeur holder;
  EXPECT_STREQ(pszValeurEnChaine(code, holder), L"17");
  CValeur lost(L"x");
  EXPECT_FALSE(list->bEcritMembre(lost, &element, L"Street", 0));
  EXPECT_EQ(lost.nCode(), 0);
  // The displayed item names the member of a row's value.
  list->m_sRubriqueAffichee.Affecte(L"Town");
  CValeur row(L"Cork");
  EXPECT_TRUE(list->bEcritMembreDescription(&element, row, 0));
  EXPECT_EQ(element.members[0], L"Cork");
  EXPECT_TRUE(list->bMembreAccepte(&element, row));
}

// Written as text, a value comes back as the text of what it was, an inline short text as well as a text on the heap;
// the member takes the same.
TEST_F(ListServices, AValueWrittenAsTextKeepsItsTextWhateverItsKind) {
  TwoMembers element;
  const auto shortText = [] {
    CValeur value;
    value.ChangeType(static_cast<uint16_t>(ox::TypeCode::kShortTextW8));
    value.Convertisseur().EcritTexteWsz(L"Bali");
    return value;
  };
  struct Case {
    CValeur value;
    const wchar_t* text;
  };
  const Case cases[] = {{CValeur(L"Cork"), L"Cork"}, {shortText(), L"Bali"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "value " << c.text);
    CValeur value(c.value);
    EXPECT_TRUE(list->bEcritMembreTexte(value, &element, L"Town", 0));
    EXPECT_EQ(value.nCode(), static_cast<uint8_t>(ox::TypeCode::kHeapTextW));
    CValeur holder;
    EXPECT_STREQ(pszValeurEnChaine(value, holder), c.text);
    EXPECT_EQ(element.members[0], c.text);
  }
}

// A row made of an element: the displayed item's member, with the stored item's member hidden after it when the list
// stores one; as a text, the member named as the search source. An element without the member adds no row.
TEST_F(ListServices, AnElementOfTheBrowsedVariableAddsARowOfItsMembers) {
  TwoMembers element;
  element.members[0] = L"Bali";
  element.members[1] = L"42";
  list->m_sRubriqueAffichee.Affecte(L"Town");
  EXPECT_TRUE(list->bAjouteLigneDepuisSource(&element, false));
  list->m_sRubriqueMemorisee.Affecte(L"Code");
  EXPECT_TRUE(list->bAjouteLigneDepuisSource(&element, false));
  list->m_sSource.Affecte(L"Code");
  EXPECT_TRUE(list->bAjouteLigneDepuisSource(&element, true));
  list->m_sRubriqueAffichee.Affecte(L"Country");
  EXPECT_FALSE(list->bAjouteLigneDepuisSource(&element, false));
  list->m_sSource.Affecte(L"Country");
  EXPECT_FALSE(list->bAjouteLigneDepuisSource(&element, true));
  ASSERT_EQ(list->nGetNbLignes(), 3);
  EXPECT_STREQ(list->pszGetTexteLigne(0), L"Bali");
  EXPECT_STREQ(list->pszGetTexteLigne(1), L"Bali\x1BK42\x1BK");
  EXPECT_STREQ(list->pszGetTexteLigne(2), L"42");
  // A stored value with backslashes or a line feed reads back as it was.
  for (const wchar_t* stored : {L"C:\\new\\0", L"a\nb", L"\\\\"}) {
    element.members[1] = stored;
    list->m_sRubriqueAffichee.Affecte(L"Town");
    ASSERT_TRUE(list->bAjouteLigneDepuisSource(&element, false));
    CValeur value;
    list->GetValeurLigne(list->nGetNbLignes() - 1, value, false, 0);
    CValeur holder;
    EXPECT_STREQ(pszValeurEnChaine(value, holder), stored);
    CChaine shown;
    list->GetTexteAfficheLigne(list->nGetNbLignes() - 1, shown);
    EXPECT_STREQ(shown.pszOuVide(), L"Bali");
  }
}

// Rows that all fit the page need the bar only while the list is scrolled down: back at the top, the bar goes.
TEST_F(ListServices, RowsThatFitLoseTheBarWhenTheListGoesBackToTheTop) {
  Fill(6);
  ASSERT_FALSE(list->bBarreMontree(kScrollBarVertical));
  list->m_nPremiereLigneVisible = 3;
  list->RecalculeAffichage(0, nullptr);
  list->Rafraichit();
  PumpPending();
  ASSERT_TRUE(list->bBarreMontree(kScrollBarVertical));
  list->DefileDebut();
  PumpPending();
  EXPECT_EQ(list->m_nPremiereLigneVisible, 0);
  EXPECT_FALSE(list->bBarreMontree(kScrollBarVertical));
}

// A row height given through the list's style element lays the rows out at once: rows that fitted the page now
// need the bar. An element that outlives its list tells no one.
TEST_F(ListServices, ARowHeightSetOnTheStyleElementLaysTheRowsOutAtOnce) {
  Fill(10);
  ASSERT_FALSE(list->bBarreMontree(kScrollBarVertical));
  CElementStyleListe* style = list->pclGetStyleListe();
  auto* face = static_cast<IElementStyleListe*>(style->pclGetInterface());
  face->SetHauteurLigne(2 * kRow);
  PumpPending();
  EXPECT_TRUE(list->bBarreMontree(kScrollBarVertical));
  RECT row{};
  list->RectangleLigne(3, row);
  EXPECT_EQ(row.bottom - row.top, 2 * kRow);
  face->SetHauteurLigne(kRow);
  PumpPending();
  EXPECT_FALSE(list->bBarreMontree(kScrollBarVertical));
  // The interface object holds a reference to the element.
  list->Detruit();
  list->nLibereReference();
  list = nullptr;
  face->SetHauteurLigne(3 * kRow);
  EXPECT_EQ(style->ligne.nHauteur, 3 * kRow);
  face->Libere();
}

// Another control that holds a press hands the list the mouse's position below it: the list scrolls on by itself
// while the press is held, and stops when it is let go.
TEST_F(ListServices, APositionHandedInWhileAPressIsHeldScrollsTheListOn) {
  Fill(200);
  RECT box{};
  GetWindowRect(list->hGetHwnd(), &box);
  const POINT press{(box.left + box.right) / 2, box.top + kRow / 2};
  SetForegroundWindow(GetAncestor(list->hGetHwnd(), GA_ROOT));
  ASSERT_EQ(WindowFromPoint(press), list->hGetHwnd());
  Mouse mouse;
  mouse.MoveTo(press);
  mouse.Press(press);
  ASSERT_TRUE(PumpUntil([&] { return (GetKeyState(VK_LBUTTON) & 0x8000) != 0; }));
  // The control that holds the press holds the capture for the list, as a table holds it for its rows.
  SetCapture(list->hGetHwnd());
  RECT client{};
  list->GetRectClient(client);
  list->TransmetPositionSouris(press.x - box.left, client.bottom + 40);
  EXPECT_TRUE(PumpUntil([&] { return list->m_nPremiereLigneVisible >= 5; })) << list->m_nPremiereLigneVisible;
  mouse.Release(press);
  PumpFor(std::chrono::milliseconds(100));
  const int64_t stopped = list->m_nPremiereLigneVisible;
  PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(list->m_nPremiereLigneVisible, stopped);
}

// A list shown again by its window's layer change puts its last row back at the bottom when it is scrolled down
// with blank space under that row; a change that leaves it hidden, or a list at its top, keeps its rows where they are.
TEST_F(ListServices, AListShownAgainOnItsLayerTakesUpTheBlankSpaceUnderItsLastRow) {
  Fill(40);
  list->Empilement().nCouche = 2;
  list->DefileFin(true, false);
  PumpPending();
  const int64_t end = list->m_nPremiereLigneVisible;
  ASSERT_GT(end, 20);
  list->ChangeCouche(2, 1, nullptr, 0);
  ASSERT_FALSE(IsWindowVisible(list->hGetHwnd()));
  // While it is away its first row is set near the end: four rows, and blank space under them.
  list->SetPremiereLigne(36, 0);
  list->ChangeCouche(3, 1, nullptr, 0);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 36);
  list->ChangeCouche(1, 2, nullptr, kLayerWithAncestors);
  PumpPending();
  EXPECT_TRUE(IsWindowVisible(list->hGetHwnd()));
  EXPECT_EQ(list->m_nPremiereLigneVisible, end);
  EXPECT_TRUE(list->bLigneVisible(39));

  // At its top the list's rows fit or not as they stand.
  list->DefileDebut();
  PumpPending();
  list->ChangeCouche(2, 1, nullptr, 0);
  list->ChangeCouche(1, 2, nullptr, 0);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 0);
}

}  // namespace
}  // namespace ox::test
