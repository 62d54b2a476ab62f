// What a list box answers the control layer on a test window at 96 and 144 dpi: the font of its rows, the DPI its
// row fonts take, its frame once painting resumes, the caret it places when entered, its background colour, the
// checksum of its saved value and the item of an index.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <utility>

#include "../../base/dpi_fixture.h"
#include "bridge/values/value.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/focus_change.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_items.h"
#include "controls/list/list/list_painter.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/list_element.h"
#include "draw/elements/style_element.h"
#include "draw/elements/window_elements.h"
#include "draw/fonts/font.h"
#include "support/memory_bitmap.h"
#include "support/pump.h"
#include "windows/window/window.h"

namespace ox::test {
namespace {

constexpr int kRowWidth = 400;
constexpr uint32_t kGreen = RGB(0, 160, 0);
constexpr uint32_t kRed = RGB(200, 0, 0);
constexpr int kRowHeight = 60;

// A bitmap in memory that one row is drawn into.
class RowBitmap : public MemoryBitmap {
 public:
  RowBitmap() : MemoryBitmap(kRowWidth, kRowHeight) {}
  bool Ink(int x, int y) const {
    const uint32_t v = Raw(x, y);
    return ((v >> 16) & 0xFF) + ((v >> 8) & 0xFF) + (v & 0xFF) < 3 * 128;
  }
  // The rows of pixels, top to bottom, that hold ink: their count.
  int InkHeight() const {
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < kRowHeight; ++y)
      for (int x = 0; x < kRowWidth; ++x)
        if (Ink(x, y)) {
          if (top < 0) top = y;
          bottom = y;
          break;
        }
    return top < 0 ? 0 : bottom - top + 1;
  }
};

// An edit of the window that a list is the pop-up list of, released at the end of the test.
struct Edit {
  explicit Edit(CChamp& window) {
    CObjet* object = nullptr;
    EXPECT_EQ(pclCreeChampParType(kEditType, &object), S_OK);
    control = static_cast<CChampSaisie*>(object->pclGetChamp());
    control->Hierarchie().pclFenetreMere = &window;
  }
  ~Edit() { control->nLibereReference(); }
  CChampSaisie* control = nullptr;
};

class ListServices : public ControlsAtDpi<CChampListe, ::testing::TestWithParam<int>> {
 protected:
  void SetUp() override { Open(GetParam()); }
  int Dpi() const { return GetParam(); }
  int Scaled(int length96) const { return MulDiv(length96, Dpi(), 96); }

  // A list of the window with its rows, its fonts at the window's DPI as after its creation in a window; its native
  // window made when asked.
  CChampListe& Add(std::initializer_list<const wchar_t*> rows, bool withWindow, RECT rect96 = {10, 10, 150, 110}) {
    CChampListe& list = Make(kListType);
    list.AppliqueDPI();
    const CRectangle place = Place(list, rect96);
    // The window's creation loads the list's initial content: the rows come after it.
    if (withWindow) Show(list, place, true);
    for (const wchar_t* row : rows) list.nAjouteTexte(row, 0);
    return list;
  }
  static LOGFONTW Font(int height96, const wchar_t* face) {
    LOGFONTW font{};
    font.lfHeight = -height96;
    font.lfCharSet = DEFAULT_CHARSET;
    wcscpy_s(font.lfFaceName, face);
    return font;
  }
  // Draws one row alone, the list's columns as wide as the bitmap, measuring only when asked.
  static void DrawRow(CChampListe& list, RowBitmap& bitmap, int64_t row, bool measure = false) {
    list.m_nLargeurColonne = kRowWidth;
    list.pclGetStyleListe()->ligne.nHauteur = list.nDpiVers96(kRowHeight);
    CPeintreListe painter(&list);
    CContexteDessin context(bitmap.Dc(), POINT{}, 0);
    painter.DessineLigne(row, context, 0, 0, measure);
  }
};

// The first list window with a bar fills the system's caches of scroll-bar pictures, which are kept for each size:
// once at each DPI that the suites use.
class WarmUp : public ControlsAtDpi<CChampListe> {
 protected:
  void ShowAListWithItsBar(int dpi) {
    Open(dpi);
    CChampListe& list = Make(kListType);
    list.AppliqueDPI();
    Show(list, Place(list, RECT{10, 10, 150, 110}), true);
    for (int i = 0; i < 40; ++i) list.nAjouteTexte(L"Row", 0);
    list.SetAffichageActif(false);
    list.SetAffichageActif(true);
    Repaint();
  }
};
TEST_F(WarmUp, AListWithItsBarFillsTheSystemsCaches) { ShowAListWithItsBar(96); }
TEST_F(WarmUp, AListWithItsBarAt144DpiFillsTheSystemsCachesAtThatSize) { ShowAListWithItsBar(144); }

TEST_P(ListServices, RowsAreDrawnAndMeasuredInTheFontSetOnTheList) {
  CChampListe& list = Add({L"Xg", L"WWWWWWWWWWWWWWWW"}, false);
  // A description's font, as the window gives it, first: the row fits.
  GiveDescriptionFont(list, 0);
  RowBitmap small;
  DrawRow(list, small, 1, true);
  EXPECT_EQ(list.pclGetLigne(1)->nReserve, ox::kRowTextFits);
  DrawRow(list, small, 0);
  const int smallInk = small.InkHeight();

  list.SetPolice(Font(36, L"Arial"), ox::kKeepColour);
  // The list answers that font, at the window's DPI.
  CPolice* police = list.pclGetPolice();
  ASSERT_NE(police, nullptr);
  LOGFONTW screen{};
  GetObjectW(police->hGetFont(), sizeof screen, &screen);
  EXPECT_EQ(screen.lfHeight, -Scaled(36));
  // Its rows are measured and drawn in it: the wide row no longer fits, and the ink is far taller.
  RowBitmap large;
  DrawRow(list, large, 1, true);
  EXPECT_EQ(list.pclGetLigne(1)->nReserve, ox::kRowTextTooWide);
  DrawRow(list, large, 0);
  EXPECT_GT(large.InkHeight(), smallInk * 2) << "ink " << smallInk << " then " << large.InkHeight();
  EXPECT_GE(large.InkHeight(), Scaled(30));
  // A selected row is drawn in the same font, in its own colours.
  list.pclGetLigne(0)->nDrapeaux |= ox::kRowSelected;
  const uint32_t selectedText = list.pclGetStyleListe()->ligne.styleSecond.nGetCouleur();
  list.SetPolice(Font(36, L"Arial"), ox::kNoir);
  EXPECT_EQ(list.pclGetStyleListe()->ligne.styleSecond.nGetCouleur(), selectedText);
  EXPECT_EQ(list.pclGetStyleListe()->ligne.styleNormal.nGetCouleur(), ox::kNoir);
  LOGFONTW second{};
  list.pclGetStyleListe()->ligne.styleSecond.police().GetLogFont(second);
  EXPECT_EQ(second.lfHeight, -36);
  EXPECT_STREQ(second.lfFaceName, L"Arial");
}

// The row fonts follow the list's DPI when it takes it again, the selected rows' font too.
TEST_P(ListServices, BothRowFontsTakeTheDpiOfTheList) {
  CChampListe& list = Make(kListType);
  CAttributsLigne& rows = list.pclGetStyleListe()->ligne;
  rows.styleNormal.SetPolice(Font(20, L"Arial"));
  rows.styleSecond.SetPolice(Font(20, L"Arial"));
  list.AppliqueDPI();
  for (CStyleTexte* style : {&rows.styleNormal, &rows.styleSecond}) {
    EXPECT_EQ(style->police().nGetDPI(), Dpi());
    LOGFONTW screen{};
    GetObjectW(style->police().hGetFont(), sizeof screen, &screen);
    EXPECT_EQ(screen.lfHeight, -Scaled(20));
  }
}

// A list that comes to need its bar while painting is suspended leaves its frame and range as they were; once
// painting resumes, the frame's rebuild gives the bar its range.
TEST_P(ListServices, ABarThatAppearedWhilePaintingWasSuspendedGetsItsRangeWhenTheFrameIsRebuilt) {
  CChampListe& list = Add({L"A"}, true);
  list.SetAffichageActif(false);
  for (int i = 0; i < 40; ++i) list.nAjouteTexte(L"Row", 0);
  list.Rafraichit();
  PumpPending();
  EXPECT_EQ(list.m_bCadreEnAttente, 1);
  int low = 0;
  int high = 0;
  GetScrollRange(list.hGetHwnd(), SB_VERT, &low, &high);
  EXPECT_EQ(high, 0);

  list.SetAffichageActif(true);
  list.DemandeRedessin();
  PumpPending();
  EXPECT_EQ(list.m_bCadreEnAttente, 0);
  GetScrollRange(list.hGetHwnd(), SB_VERT, &low, &high);
  EXPECT_GT(high, 0) << "the bar's range covers the 41 rows";

  // Painting switched back on by the list's property makes the frame too: it is no longer pending.
  CChampListe& resumed = Add({L"A"}, true, {160, 10, 300, 110});
  resumed.SetAffichageActif(false);
  for (int i = 0; i < 40; ++i) resumed.nAjouteTexte(L"Row", 0);
  resumed.Rafraichit();
  PumpPending();
  ASSERT_EQ(resumed.m_bCadreEnAttente, 1);
  CValeur on;
  on.SetType1(true);
  resumed.SetProprieteParId(Property::DisplayActive, on);
  PumpPending();
  EXPECT_EQ(resumed.m_bCadreEnAttente, 0);
  GetScrollRange(resumed.hGetHwnd(), SB_VERT, &low, &high);
  EXPECT_GT(high, 0);
}

// The same frame asked from another thread is posted, and rebuilt by the window's thread with the list's part; a
// bar that goes away while painting is suspended leaves the frame pending too.
TEST_P(ListServices, AFrameRequestedFromAnotherThreadRebuildsTheFrameThatPaintingHeldBack) {
  CChampListe& list = Add({L"A"}, true);
  list.SetAffichageActif(false);
  for (int i = 0; i < 40; ++i) list.nAjouteTexte(L"Row", 0);
  list.Rafraichit();
  PumpPending();
  ASSERT_EQ(list.m_bCadreEnAttente, 1);
  list.SetAffichageActif(true);
  std::thread([&] { list.DemandeRedessin(); }).join();
  PumpPending();
  EXPECT_EQ(list.m_bCadreEnAttente, 0);
  int low = 0;
  int high = 0;
  GetScrollRange(list.hGetHwnd(), SB_VERT, &low, &high);
  EXPECT_GT(high, 0);

  list.SetAffichageActif(false);
  list.SupprimeTout();
  PumpPending();
  EXPECT_EQ(list.m_bCadreEnAttente, 1) << "the bar went while painting was suspended";
  list.SetAffichageActif(true);
}

// The list's frame paint draws its inner frame around the rows after its outer frame; a transparent outer frame
// that is not opaque is left to the core, which draws no inner frame.
TEST_P(ListServices, TheFramePaintDrawsTheInnerFrameInsideTheOuterOne) {
  CChampListe& list = Add({L"A"}, false, {0, 0, 100, 50});
  CElementStyleListe& style = *list.pclGetStyleListe();
  style.cadre().SetGenre(ox::kFrameSunken3D);
  style.cadre().bAvecFond = 1;
  style.cadre().nCouleurFond = ox::kBlanc;
  style.cadreLigne.SetGenre(ox::kFrameBackground);
  style.cadreLigne.bAvecFond = 1;
  style.cadreLigne.nCouleurFond = kGreen;
  RowBitmap bitmap;
  CContexteDessin context(bitmap.Dc(), POINT{}, 0);
  list.PeintCadre(context);
  EXPECT_EQ(GetPixel(bitmap.Dc(), Scaled(50), Scaled(25)), kGreen) << "the inner frame fills the rows' area";
  EXPECT_NE(GetPixel(bitmap.Dc(), 0, 0), kGreen) << "the outer frame's border lies around it";

  style.cadre().SetGenre(ox::kFrameRounded);
  style.cadre().bAvecFond = 0;
  RowBitmap core;
  CContexteDessin coreContext(core.Dc(), POINT{}, 0);
  list.PeintCadre(coreContext);
  EXPECT_NE(GetPixel(core.Dc(), Scaled(50), Scaled(25)), kGreen);
}

TEST_P(ListServices, AListEnteredForTheReasonThatPlacesTheCaretPutsItOnItsFirstSelectedOrFirstVisibleRow) {
  CChampListe& plain = Add({L"Bali", L"Berne", L"Cork"}, true);
  EXPECT_TRUE(plain.DonneFocus(ox::kFocusReasonNavigation, nullptr));
  EXPECT_EQ(plain.m_nLigneCurseur, -1) << "an ordinary move leaves the list without caret";

  CChampListe& first = Add({L"Bali", L"Berne", L"Cork"}, true, {10, 120, 150, 200});
  EXPECT_TRUE(first.DonneFocus(6, nullptr));
  EXPECT_EQ(first.m_nLigneCurseur, 0);
  EXPECT_TRUE(first.bEstLigneSelectionnee(0));

  CChampListe& chosen = Add({L"Bali", L"Berne", L"Cork"}, true, {160, 10, 300, 110});
  chosen.PoseBitSelection(2, true);
  chosen.AjouteEnFinSelection(2);
  EXPECT_TRUE(chosen.DonneFocus(6, nullptr));
  EXPECT_EQ(chosen.m_nLigneCurseur, 2);
  EXPECT_TRUE(chosen.bEstLigneSelectionnee(2));
  EXPECT_FALSE(chosen.bEstLigneSelectionnee(0));
}

TEST_P(ListServices, ADropDownWithoutBackgroundOfItsOwnTakesItsWindowsColour) {
  CChampListe& list = Add({L"A"}, false);
  uint32_t colour = 0;
  EXPECT_FALSE(list.bDonneCouleurFond(colour)) << "the default colour is no colour of the list's";

  // A window whose background is green and whose caption frame is red: the drop-down takes the background.
  auto* fenetre = new CFenetre(true);
  ASSERT_EQ(fenetre->hrInitialiseStyle(), S_OK);
  auto* style = dynamic_cast<CElementStyleFondFenetre*>(fenetre->pclGetStyle());
  ASSERT_NE(style, nullptr);
  style->fond.nCouleurFond = kGreen;
  style->cadre().nCouleurFond = kRed;
  CChamp* testWindow = std::exchange(list.Hierarchie().pclFenetreMere, fenetre);
  EXPECT_FALSE(list.bDonneCouleurFond(colour)) << "a plain list does not take its window's";

  Edit edit(*window);
  list.m_pclSaisieProprietaire = edit.control;
  ASSERT_TRUE(list.bDonneCouleurFond(colour));
  EXPECT_EQ(colour, kGreen) << "the window's background, not its caption frame's";
  style->fond.nCouleurFond = ox::kCouleurDefaut;
  EXPECT_FALSE(list.bDonneCouleurFond(colour)) << "a window of the default colour gives none";
  list.pclGetStyleListe()->cadre().nCouleurFond = kRed;
  ASSERT_TRUE(list.bDonneCouleurFond(colour));
  EXPECT_EQ(colour, kRed);
  list.m_pclSaisieProprietaire = nullptr;
  list.Hierarchie().pclFenetreMere = testWindow;
  fenetre->nLibereReference();
}

TEST_P(ListServices, AnEditsPopUpListIdentifiesItsSavedValueByTheEditsChecksum) {
  CChampListe& list = Add({L"A"}, false);
  Edit edit(*window);
  CChaine own;
  list.sGetChecksum(own);
  CChaine edits;
  edit.control->sGetChecksum(edits);
  ASSERT_STRNE(own.pszOuVide(), edits.pszOuVide());
  list.m_pclSaisieProprietaire = edit.control;
  CChaine popup;
  list.sGetChecksum(popup);
  EXPECT_STREQ(popup.pszOuVide(), edits.pszOuVide());
  list.m_pclSaisieProprietaire = nullptr;
}

TEST_P(ListServices, TheItemOfAnIndexIsItsRowCountedFromOneAndABadIndexRaisesTheRowError) {
  CChampListe& list = Add({L"Bali", L"Berne", L"Cork"}, false);
  CObjet* item = list.pclGetElementIndice(2);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->nGetType(), ox::kListItemType);
  EXPECT_EQ(static_cast<CElementListe*>(item)->nGetLigne(), 1);
  item->nLibereReference();
  for (const int32_t index : {0, 4}) {
    try {
      CObjet* none = list.pclGetElementIndice(index);
      ADD_FAILURE() << "index " << index << " gave an item";
      if (none) none->nLibereReference();
    } catch (const CXError& error) {
      EXPECT_NE(uint32_t(error.nIdentifiant), 0u) << index;
    }
  }
}

// A row that gets attributes of its own keeps the list's row height, at any DPI.
TEST_P(ListServices, ARowGivenAttributesOfItsOwnKeepsTheListsRowHeight) {
  CChampListe& list = Add({L"Bali", L"Berne", L"Cork"}, false);
  const int32_t height = list.nHauteurLigneDefaut();
  ASSERT_GT(height, 0);
  ASSERT_NE(list.pclGetAttributsLigne(1), nullptr);
  EXPECT_EQ(list.nHauteurLigne(1), height);
  EXPECT_EQ(list.nHauteurLigne(2), height);
}

INSTANTIATE_TEST_SUITE_P(Dpi, ListServices, ::testing::Values(96, 144));

}  // namespace
}  // namespace ox::test
