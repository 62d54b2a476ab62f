// The tree map's items, hierarchy, layout, selection and description record, without a window.
#include <gtest/gtest.h>

#include <math.h>

#include <string>
#include <utility>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/simple/tree_map/tree_map.h"
#include "controls/simple/tree_map/tree_map_view.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "draw/frames/frame_fixture.h"
#include "draw/services/automatic_colours.h"
#include "draw/styles/versioned_record.h"
#include "support/memory_bitmap.h"
#include "support/property_access.h"

namespace ox::test {
namespace {

// Checks a tree map control through its model, its property interface and a view made by hand,
// with no window. The fixture creates the control through the factory and holds one reference to
// it; the tests add items, set the client size, compute the layout, then read rectangles, nodes,
// properties or pixels of a memory bitmap. Two numberings meet here: methods on items count from
// 0, while the value property and the element objects count from 1, with 0 for no selection.
// Drawing tests compute the layout and mark it valid before they draw.
class TreeMap : public ::testing::Test {
 protected:
  // The frames paint through the host's drawing module.
  void SetUp() override {
    RemplaceSourceModuleDessin(&HostDrawingModule);
    map = New();
  }
  void TearDown() override {
    // The control goes while the host's drawing module is still the source; the source is reset
    // only afterwards.
    if (map) map->nLibereReference();
    RemplaceSourceModuleDessin(nullptr);
  }
  // The caller owns one reference to the returned control and must give it back with
  // nLibereReference. The downcast holds because the factory was asked for kTreeMapType.
  static CChampTreeMap* New() {
    CObjet* pclObjet = nullptr;
    EXPECT_EQ(pclCreeChampParType(kTreeMapType, &pclObjet), S_OK);
    return static_cast<CChampTreeMap*>(pclObjet->pclGetChamp());
  }
  // Without a window nothing sets the client size, so it is written into the geometry first.
  // Rectangles are not refreshed by a direct change to an item: call this again after one.
  void Layout(int32_t width, int32_t height) {
    map->Geometrie().nLargeurClient = width;
    map->Geometrie().nHauteurClient = height;
    map->CalculeDisposition();
  }
  // Takes an index from 0, unlike Select and Value: Of(0) is the item that Select(1) selects.
  RECT Of(int32_t index) { return map->pclGetItem(index)->RectArrondi(); }
  int32_t Value() {
    CValeur value;
    map->GetProprieteParId(Property::Value, value);
    // -2 is neither a selection number nor the 0 for none, so a conversion that leaves n untouched
    // cannot pass for a real answer.
    int32_t n = -2;
    EXPECT_EQ(nValeurVersEntier(value, &n), 0);
    return n;
  }
  void Select(int32_t number) {
    CValeur value(number);
    map->SetProprieteParId(Property::Value, value);
  }

  CChampTreeMap* map = nullptr;
};

TEST_F(TreeMap, ItsMaskReadsBackByNumber) {
  CValeur mask(L"999 999");
  map->SetProprieteParId(Property::InputMask, mask);
  CValeur read;
  map->GetProprieteParId(Property::InputMask, read);
  CValeur holder;
  EXPECT_STREQ(pszValeurEnChaine(read, holder), L"999 999");
}

TEST_F(TreeMap, AnItemsNameGivesItsParentPathLabelAndSecondLine) {
  // The last backslash cuts the name: C:\Data becomes the parent path and report.txt the label.
  map->nAjouteElement(L"C:\\Data\\report.txt", kTreeMapNoColour, 10);
  // A negative value is raised to 0 when an item is added, so -3 is kept as 0.0. Writing the real
  // value of an existing item does not do this.
  map->nAjouteElement(L"alone", 0x0000FF, -3);
  // The parent path is cut from the first line; only the second line is kept as such, and the
  // third shows up in neither field.
  map->nAjouteElement(L"A\\B\r\nsecond\r\nthird", kTreeMapNoColour, 1);
  // A tab separates path levels as a backslash does, giving the parent x and the label y.
  map->nAjouteElement(L"x\ty", kTreeMapNoColour, 1);
  EXPECT_STREQ(map->pclGetItem(0)->sCheminParent.psz(), L"C:\\Data");
  EXPECT_STREQ(map->pclGetItem(0)->sLibelle.psz(), L"report.txt");
  EXPECT_TRUE(map->pclGetItem(1)->sCheminParent.bVide());
  EXPECT_EQ(map->pclGetItem(1)->dValeurItem, 0.0);
  EXPECT_EQ(map->pclGetItem(1)->nCouleur, 0x0000FFu);
  EXPECT_EQ(map->pclGetItem(0)->nCouleur, 0xFF000000u);
  EXPECT_STREQ(map->pclGetItem(2)->sLibelle.psz(), L"B");
  EXPECT_STREQ(map->pclGetItem(2)->sSecondeLigne.psz(), L"second");
  EXPECT_STREQ(map->pclGetItem(3)->sCheminParent.psz(), L"x");
  EXPECT_STREQ(map->pclGetItem(3)->sLibelle.psz(), L"y");
}

TEST_F(TreeMap, ThreeAndOneInFourHundredByOneHundredSplitAtThreeHundred) {
  map->nAjouteElement(L"big", kTreeMapNoColour, 3);
  map->nAjouteElement(L"small", kTreeMapNoColour, 1);
  // The area of 40000 is shared 3 to 1, so 30000 and 10000. At the full height of 100 that makes
  // widths of 300 and 100.
  Layout(400, 100);
  EXPECT_EQ(Of(0).left, 0);
  EXPECT_EQ(Of(0).right, 300);
  EXPECT_EQ(Of(0).bottom, 100);
  EXPECT_EQ(Of(1).left, 300);
  EXPECT_EQ(Of(1).right, 400);
  EXPECT_EQ(Of(1).top, 0);
  EXPECT_EQ(Of(1).bottom, 100);
}

// Drawn into a context of its caller (a print, a capture), the map shows its items' colours there, not in its own
// image; without a value it draws nothing.
TEST_F(TreeMap, ItDrawsItsItemsIntoTheCallersContext) {
  constexpr COLORREF kRed = RGB(200, 0, 0), kBlue = RGB(0, 0, 200);
  map->nAjouteElement(L"big", kRed, 3);
  map->nAjouteElement(L"small", kBlue, 1);
  // Cushion shading is turned off so that a pixel can be compared with the exact colour the item
  // was given.
  map->pclGetStyleTreeMap()->bCoussin = 0;
  Layout(400, 100);
  // Layout computes the rectangles, but the drawing tests raise the validity flag themselves, so
  // that the view draws with the rectangles just computed.
  map->SetDispositionValide(true);
  CVueChampTreeMap_Win32 view(map);
  for (const uint32_t flags : {0u, 0x11u}) {
    // The bitmap is 20 pixels larger than the map each way. With the origin at (10, 10) this
    // leaves a margin of 10 on all sides, where the white must survive.
    MemoryBitmap target(420, 120, RGB(255, 255, 255));
    CContexteDessin context(target.Dc(), POINT{10, 10}, flags);
    view.Dessine(context);
    // Away from the labels: the map's pixel (x, y) lands at (x + 10, y + 10).
    EXPECT_EQ(target.Pixel(50, 100), kRed) << flags;
    EXPECT_EQ(target.Pixel(320, 100), kBlue) << flags;
    EXPECT_EQ(target.Pixel(5, 5), RGB(255, 255, 255)) << "outside the map, at the context's origin";
  }
  // Drawing into a caller's context must not leave the view holding an image of its own.
  EXPECT_FALSE(view.bAImage());
}

// The selected item is drawn with the style's selection frame: filled with the frame's background colour when it
// has one, the frame's lines laid over the item's own fill when it has none, and a highlight box (a kind that
// paints its own face) in place of the item's fill.
TEST_F(TreeMap, TheSelectedItemLooksAsTheSelectionFrameSays) {
  constexpr COLORREF kRed = RGB(200, 0, 0), kBlue = RGB(0, 0, 200), kGreen = RGB(0, 160, 0);
  struct Case {
    int32_t kind;
    uint32_t background;
    // Column sampled for the frame's edge, at row 50.
    int32_t edgeX;
    // The edge colour is compared at (edgeX, 50) and the inside colour at (50, 80). An inside of
    // 0xFFFFFFFF means that no exact colour is expected, only one other than the item's red.
    COLORREF edge, inside;
  };
  const Case cases[] = {
      {kFrameBackground, kGreen, 0, kGreen, kGreen},
      {kFrameLine, kCouleurDefaut, 0, kGreen, kRed},
      {kFrameHighlight, kCouleurDefaut, 1, nCouleurRGB(kCouleurFondSelection), 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    // The same control serves all the cases, so the items of the previous one are removed before
    // they are added again.
    map->SupprimeTout();
    map->nAjouteElement(L"big", kRed, 3);
    map->nAjouteElement(L"small", kBlue, 1);
    CElementStyleTreeMap& style = *map->pclGetStyleTreeMap();
    style.bCoussin = 0;
    map->SetModeLibelle(0);
    style.cadreSelection.SetGenre(c.kind);
    style.cadreSelection.SetCouleur(kGreen);
    style.cadreSelection.nCouleurFond = c.background;
    Layout(400, 100);
    map->SetDispositionValide(true);
    // Number 1 is the item at index 0, "big", which covers columns 0 to 299. Column 350 therefore
    // tests the item that is not selected.
    Select(1);
    CVueChampTreeMap_Win32 view(map);
    MemoryBitmap target(400, 100, RGB(255, 255, 255));
    CContexteDessin context(target.Dc(), POINT{0, 0}, 0);
    view.Dessine(context);
    EXPECT_EQ(target.Pixel(c.edgeX, 50), c.edge) << c.kind;
    if (c.inside != 0xFFFFFFFF)
      EXPECT_EQ(target.Pixel(50, 80), c.inside) << c.kind;
    else
      EXPECT_NE(target.Pixel(50, 80), kRed) << "the highlight box hides the item's colour";
    EXPECT_EQ(target.Pixel(350, 80), kBlue) << "the other item is drawn as it is";
  }
}

// A highlighted node's frame is blended over its items at a quarter of its strength.
TEST_F(TreeMap, AHighlightedNodeIsBlendedOverItsItems) {
  constexpr COLORREF kRed = RGB(200, 0, 0);
  map->nAjouteElement(L"A\\x", kRed, 1);
  map->nAjouteElement(L"B\\y", kRed, 1);
  map->pclGetStyleTreeMap()->bCoussin = 0;
  map->SetModeLibelle(0);
  // The path is marked before the layout here, whereas HighlightingAPathAndItsParents marks after
  // it. Both orders must reach the nodes.
  map->MarqueChemin(L"A");
  Layout(400, 100);
  map->SetDispositionValide(true);
  CVueChampTreeMap_Win32 view(map);
  MemoryBitmap target(400, 100, RGB(255, 255, 255));
  CContexteDessin context(target.Dc(), POINT{0, 0}, 0);
  view.Dessine(context);
  // The two nodes have equal totals, so the test does not rely on their order among the children
  // and finds each by the first letter of its name.
  const RECT a = ArrondiRect(map->Racine().enfants[0]->sNom.psz()[0] == L'A' ? map->Racine().enfants[0]->rect
                                                                             : map->Racine().enfants[1]->rect);
  const RECT b = ArrondiRect(map->Racine().enfants[0]->sNom.psz()[0] == L'A' ? map->Racine().enfants[1]->rect
                                                                             : map->Racine().enfants[0]->rect);
  const COLORREF selection = nCouleurRGB(kCouleurFondSelection);
  // Sampled 20 pixels below the node's centre: for a node of 200 by 100 at the origin, that is the
  // point (100, 70).
  const COLORREF blended = target.Pixel((a.left + a.right) / 2, (a.top + a.bottom) / 2 + 20);
  // A difference of 2 per channel is allowed for rounding in the blend.
  auto within = [](int got, int want) { return std::abs(got - want) <= 2; };
  // The item keeps 192 parts of 255 and the selection colour adds 63. If the selection had no red,
  // 200 * 192 / 255 would give 150, and 148 to 152 would pass.
  EXPECT_TRUE(within(GetRValue(blended), (200 * 192 + GetRValue(selection) * 63) / 255)) << std::hex << blended;
  // The item has no blue, so any blue found here comes from the selection's share alone.
  EXPECT_TRUE(within(GetBValue(blended), (0 * 192 + GetBValue(selection) * 63) / 255)) << std::hex << blended;
  EXPECT_EQ(target.Pixel((b.left + b.right) / 2, (b.top + b.bottom) / 2 + 20), kRed);
}

// Node captions are fitted in the node-caption frame's style: a wider font there gets a smaller caption.
TEST_F(TreeMap, NodeCaptionsAreFittedInTheNodeFramesStyle) {
  map->nAjouteElement(L"Folder\\a", kTreeMapNoColour, 1);
  map->nAjouteElement(L"Other\\b", kTreeMapNoColour, 1);
  map->SetModeLibelle(kTreeMapNodeCaptions);
  Layout(400, 200);
  CVueChampTreeMap_Win32 view(map);
  // Fits the captions again on each call, so a style change made between two calls shows. Returns
  // 0 if no node starts with F, which fails the lower bound checked below.
  const auto fitted = [&] {
    view.CalculeLibelles();
    for (auto& node : map->Racine().enfants)
      if (node->sNom.psz()[0] == L'F') return node->nHauteurPolice;
    return 0;
  };
  const int32_t plain = fitted();
  LOGFONTW font{};
  // The current font is read first so that only its character width changes. Wider characters
  // reach the node's width at a smaller height.
  map->pclGetStyleTreeMap()->cadreNoeud.styleLibelle.GetLogFont(font);
  font.lfWidth = 20;
  map->pclGetStyleTreeMap()->cadreNoeud.styleLibelle.SetLogFont(&font);
  const int32_t wide = fitted();
  // Heights are compared by absolute value, since a LOGFONT height may be negative.
  EXPECT_LT(std::abs(plain), 200) << plain;
  EXPECT_GT(std::abs(plain), 12) << "the caption grows to fill its node";
  EXPECT_LT(std::abs(wide), std::abs(plain));
}

// Items without a colour of their own take one per extension, whatever its case, or per parent path without one,
// in the order first met, for the life of the view.
TEST_F(TreeMap, AutomaticColoursFollowTheExtensionOrTheParentPath) {
  for (const wchar_t* name : {L"a.txt", L"b.TXT", L"c.png", L"dir\\one", L"dir\\two", L"other\\three"})
    map->nAjouteElement(name, kTreeMapNoColour, 1);
  CVueChampTreeMap_Win32 view(map);
  auto colour = [&](int32_t n) { return view.nCouleurEffective(*map->pclGetItem(n)); };
  // These lookups first meet the keys in the items' order: txt, png, dir, other. The series
  // indices 0 to 3 checked below rely on that order, so keep it when adding checks.
  EXPECT_EQ(colour(0), colour(1)) << "one extension";
  EXPECT_NE(colour(0), colour(2));
  EXPECT_EQ(colour(3), colour(4)) << "one parent path";
  EXPECT_NE(colour(3), colour(5));
  EXPECT_NE(colour(2), colour(3));
  const uint32_t first = colour(0);
  EXPECT_EQ(colour(1), first) << "kept";
  // The colours are those of the second automatic series, in the order the keys were first met.
  EXPECT_EQ(colour(0), nCouleurAutomatique(0, ox::kAutomaticColoursSecond));
  EXPECT_EQ(colour(2), nCouleurAutomatique(1, ox::kAutomaticColoursSecond));
  EXPECT_EQ(colour(3), nCouleurAutomatique(2, ox::kAutomaticColoursSecond));
  EXPECT_EQ(colour(5), nCouleurAutomatique(3, ox::kAutomaticColoursSecond));
}

TEST_F(TreeMap, NodesGroupTheirItemsAndShareTheAreaByTotal) {
  map->nAjouteElement(L"A\\x", kTreeMapNoColour, 2);
  map->nAjouteElement(L"A\\y", kTreeMapNoColour, 2);
  map->nAjouteElement(L"z", kTreeMapNoColour, 4);
  Layout(200, 100);
  CNoeudTreeMap& root = map->Racine();
  ASSERT_EQ(root.enfants.size(), 1u);
  EXPECT_STREQ(root.enfants[0]->sNom.psz(), L"A");
  // A's total is the sum of its items, 2 + 2. The root's own total counts only z, 4, and its full
  // total adds A's to it, 8.
  EXPECT_EQ(root.enfants[0]->dTotal, 4.0);
  EXPECT_EQ(root.dTotalPropre, 4.0);
  EXPECT_EQ(root.dTotal, 8.0);
  // Half of the area each, and A's items inside A's half.
  EXPECT_DOUBLE_EQ(root.enfants[0]->rect.dLargeur * root.enfants[0]->rect.dHauteur, 10000.0);
  const RECT a = ArrondiRect(root.enfants[0]->rect);
  for (int32_t i : {0, 1}) {
    RECT inside{};
    const RECT item = Of(i);
    // The intersection equals the item only when the item lies wholly within A. Both rectangles
    // are rounded the same way, so no stray pixel upsets the comparison.
    IntersectRect(&inside, &item, &a);
    EXPECT_TRUE(EqualRect(&inside, &item)) << i;
  }
}

TEST_F(TreeMap, PathsThatDifferOnlyInCaseShareANodeWhenAdjacentAndNestedPathsNest) {
  // In sort order A and a are neighbours here, so they merge under the first spelling. The next
  // test puts B between them and gets two nodes.
  map->nAjouteElement(L"A\\g", kTreeMapNoColour, 1);
  map->nAjouteElement(L"a\\f", kTreeMapNoColour, 1);
  // One item creates the whole chain b, b\c and b\c\d. A node's name is its full path, not just
  // its last part, and only the deepest node holds the item.
  map->nAjouteElement(L"b\\c\\d\\deep", kTreeMapNoColour, 1);
  Layout(100, 100);
  CNoeudTreeMap& root = map->Racine();
  ASSERT_EQ(root.enfants.size(), 2u);
  CNoeudTreeMap& a = *root.enfants[0];
  EXPECT_STREQ(a.sNom.psz(), L"A");
  EXPECT_EQ(a.items.size(), 2u);
  CNoeudTreeMap& b = *root.enfants[1];
  EXPECT_STREQ(b.sNom.psz(), L"b");
  ASSERT_EQ(b.enfants.size(), 1u);
  EXPECT_STREQ(b.enfants[0]->sNom.psz(), L"b\\c");
  ASSERT_EQ(b.enfants[0]->enfants.size(), 1u);
  EXPECT_STREQ(b.enfants[0]->enfants[0]->sNom.psz(), L"b\\c\\d");
  EXPECT_EQ(b.enfants[0]->enfants[0]->items.size(), 1u);
}

TEST_F(TreeMap, ANodesItemsRunByValueThenLabelAndPathsApartInSortOrderMakeSiblings) {
  for (const auto& [name, value] : std::vector<std::pair<const wchar_t*, double>>{
           {L"A\\b", 1}, {L"B\\y", 2}, {L"a\\d", 5}, {L"A\\c", 5}, {L"A\\e", 9}, {L"top", 3}, {L"a\\z", 4}})
    map->nAjouteElement(name, kTreeMapNoColour, value);
  Layout(300, 200);
  CNoeudTreeMap& root = map->Racine();
  ASSERT_EQ(root.items.size(), 1u);
  EXPECT_STREQ(root.items[0]->sLibelle.psz(), L"top");
  // "A" sorts before "B", and "B" before "a": the two spellings of A are not adjacent and make two nodes.
  std::vector<std::wstring> nodes, labels;
  for (auto& child : root.enfants) {
    nodes.push_back(child->sNom.psz());
    for (const CItemTreeMap* item : child->items) labels.push_back(item->sLibelle.psz());
    labels.push_back(L"|");
  }
  // The children run from the largest total to the smallest, A with 15, a with 9 and B with 2,
  // rather than in the sort order of their names.
  EXPECT_EQ(nodes, (std::vector<std::wstring>{L"A", L"a", L"B"}));
  EXPECT_EQ(labels, (std::vector<std::wstring>{L"e", L"c", L"b", L"|", L"d", L"z", L"|", L"y", L"|"}));
}

TEST_F(TreeMap, AnItemsElementReadsAndWritesItsPropertiesUntilTheItemGoes) {
  map->nAjouteElement(L"C:\\Data\\report.txt", kTreeMapNoColour, 10);
  map->nAjouteElement(L"C:\\Data\\other.txt", kTreeMapNoColour, 10);
  // Number 1 is the item at index 0. The element comes with a reference that the test must
  // release, even after the item itself is gone.
  CObjet* element = map->pclGetElementIndice(1);
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->nGetType(), kTreeMapElementType);
  const auto text = [&](Property property) {
    CValeur value, holder;
    element->GetProprieteParId(property, value);
    // The text is copied into a string here because the pointer may refer to value or holder,
    // which end with the lambda.
    return std::wstring(pszValeurEnChaine(value, holder));
  };
  const auto write = [&](Property property, CValeur&& value) { element->SetProprieteParId(property, value); };
  EXPECT_EQ(text(Property::Value), L"C:\\Data\\report.txt");
  EXPECT_EQ(text(Property::Caption), L"report.txt");
  // A tab written to the tooltip is replaced by four spaces.
  write(Property::Tooltip, CValeur(L"a\tb"));
  EXPECT_EQ(text(Property::Tooltip), L"a    b");
  // Captions and Caption reach the same label: what is written through one is read through the
  // other.
  write(Property::Captions, CValeur(L"Report"));
  EXPECT_EQ(text(Property::Caption), L"Report");
  write(Property::ExtraText, CValeur(L"kept"));
  EXPECT_EQ(text(Property::ExtraText), L"kept");
  write(Property::SecondLine, CValeur(L"2 pages"));
  EXPECT_EQ(map->pclGetItem(0)->sSecondeLigne.psz(), std::wstring(L"2 pages"));
  // A colour, then back to the one it was added with; without a view the colour reads 0.
  write(Property::TextColour, CValeur(0x123456));
  EXPECT_EQ(map->pclGetItem(0)->nCouleur, 0x123456u);
  // -3 is not a colour but a request to restore nCouleurInitiale.
  write(Property::TextColour, CValeur(-3));
  EXPECT_EQ(map->pclGetItem(0)->nCouleur, map->pclGetItem(0)->nCouleurInitiale);
  CValeur colour;
  element->GetProprieteParId(Property::TextColour, colour);
  int32_t read = -2;
  EXPECT_EQ(nValeurVersEntier(colour, &read), 0);
  EXPECT_EQ(read, 0);
  // The value is not clamped, and the layout is made again for it.
  Layout(200, 100);
  // The flag is raised by hand so that the write below can be seen to clear it.
  map->SetDispositionValide(true);
  write(Property::RealValue, CValeur(-5.0));
  EXPECT_EQ(map->pclGetItem(0)->dValeurItem, -5.0);
  EXPECT_FALSE(map->bDispositionValide());
  // Once its item is deleted the element reads empty and writes nothing.
  map->SupprimeElement(0);
  // The second deletion removes the other item, which has moved down to index 0. The map is then
  // empty, so both numbers tried below are out of range.
  map->SupprimeElement(0);
  EXPECT_EQ(text(Property::Value), L"");
  write(Property::Caption, CValeur(L"lost"));
  element->nLibereReference();
  // Asking for an element out of range throws, whereas writing such a number to the map's value is
  // ignored.
  for (int32_t number : {0, 1}) {
    try {
      map->pclGetElementIndice(number);
      ADD_FAILURE() << "item " << number << " of 0";
    } catch (const CXError& error) {
      EXPECT_EQ(uint32_t(error.nIdentifiant), uint32_t(ox::kErrorElementNumberOutOfRange));
    }
  }
  // An element that outlives its control reads empty too.
  CChampTreeMap* other = New();
  other->nAjouteElement(L"x", kTreeMapNoColour, 1);
  element = other->pclGetElementIndice(1);
  // The control's last reference goes first, on purpose. The element stays usable through its own
  // reference, released at the end.
  other->nLibereReference();
  EXPECT_EQ(text(Property::Value), L"");
  element->nLibereReference();
}

// The value selects by number: 0 and -1 select none, any number past the items or below -1 changes nothing.
TEST_F(TreeMap, ItsValueSelectsAnItemByNumberAndIgnoresOthers) {
  for (const wchar_t* name : {L"a", L"b", L"c"}) map->nAjouteElement(name, kTreeMapNoColour, 1);
  // Each step writes a value and gives the number to read back. The steps build on one another: 4
  // is past the three items, so the 2 selected before it stays.
  const ReadBack steps[] = {
      {Property::Value, CValeur(2), 2}, {Property::Value, CValeur(4), 2},  {Property::Value, CValeur(-1), 0},
      {Property::Value, CValeur(3), 3}, {Property::Value, CValeur(-7), 3}, {Property::Value, CValeur(0), 0},
      {Property::Value, CValeur(1), 1},
  };
  ExpectEachReadsBack(*map, steps);
  // The selected index counts from 0, so the value 1 left by the last step reads as index 0.
  EXPECT_EQ(map->nGetIndiceSelectionne(), 0);
}

// An element's name is written as it is given: the parent path and the label stay those it was added with. With
// a view its colour reads as drawn: its own, else the automatic one, as a plain RGB value; the value reads as a
// real.
TEST_F(TreeMap, AnItemsNameColourAndValueReadAsTheyAreKeptAndDrawn) {
  map->nAjouteElement(L"C:\\Data\\report.txt", kTreeMapNoColour, 10);
  map->nAjouteElement(L"C:\\Data\\other.txt", RGB(10, 20, 30), 10);
  // Without a view the elements' colour reads 0, so the view must exist before the colours are
  // compared.
  map->CreeVue();
  ASSERT_NE(map->pclGetVueTreeMap(), nullptr);
  CObjet* first = map->pclGetElementIndice(1);
  CObjet* second = map->pclGetElementIndice(2);
  const ReadBack name[] = {{Property::Value, CValeur(L"D:\\Elsewhere\\new.doc"), 0, L"D:\\Elsewhere\\new.doc"}};
  ExpectEachReadsBack(*first, name);
  CValeur caption;
  first->GetProprieteParId(Property::Caption, caption);
  EXPECT_EQ(Text(caption), L"report.txt");
  EXPECT_STREQ(map->pclGetItem(0)->sCheminParent.pszOuVide(), L"C:\\Data");
  const auto colour = [](CObjet& element) {
    CValeur value;
    element.GetProprieteParId(Property::TextColour, value);
    return nValeurEntier(value);
  };
  const uint32_t automatic = map->pclGetVueTreeMap()->nCouleurEffective(*map->pclGetItem(0));
  EXPECT_EQ(colour(*first), int32_t(nCouleurRGB(automatic)));
  EXPECT_EQ(colour(*second), int32_t(RGB(10, 20, 30)));
  // A default colour written is no colour of its own: the automatic one is drawn again.
  CValeur defaultColour{int32_t(ox::kCouleurDefaut)};
  // Writing the default colour leaves the initial colour alone, which is why -3 can still bring
  // back RGB(10, 20, 30) afterwards.
  second->SetProprieteParId(Property::TextColour, defaultColour);
  EXPECT_EQ(colour(*second), int32_t(nCouleurRGB(map->pclGetVueTreeMap()->nCouleurEffective(*map->pclGetItem(1)))));
  CValeur restore(-3);
  second->SetProprieteParId(Property::TextColour, restore);
  EXPECT_EQ(colour(*second), int32_t(RGB(10, 20, 30)));
  CValeur value;
  first->GetProprieteParId(Property::RealValue, value);
  EXPECT_EQ(value.nCode(), 12);
  EXPECT_EQ(rValeurReel(value), 10.0);
  first->nLibereReference();
  second->nLibereReference();
}

TEST_F(TreeMap, AnItemWhoseValueFallsToZeroLosesItsRectangle) {
  map->nAjouteElement(L"one", kTreeMapNoColour, 1);
  map->nAjouteElement(L"two", kTreeMapNoColour, 1);
  Layout(100, 100);
  RECT second = Of(1);
  EXPECT_FALSE(IsRectEmpty(&second));
  // The field is changed directly, without going through the property, so the layout has to be
  // computed again by the test.
  map->pclGetItem(1)->dValeurItem = 0;
  Layout(100, 100);
  second = Of(1);
  EXPECT_TRUE(IsRectEmpty(&second));
  // The remaining item takes over the space: it is now as wide as the whole map.
  EXPECT_EQ(Of(0).right - Of(0).left, 100);
}

TEST_F(TreeMap, FindIgnoresCaseAndDeletingKeepsTheSelectionOnItsItem) {
  for (const wchar_t* name : {L"x", L"y", L"X", L"w"}) map->nAjouteElement(name, kTreeMapNoColour, 1);
  // The search includes its starting index: from 2 it finds "X" at 2 itself, and from 0 it stops
  // at "x".
  EXPECT_EQ(map->nChercheElement(L"x", 2), 2);
  EXPECT_EQ(map->nChercheElement(L"x", 0), 0);
  EXPECT_EQ(map->nChercheElement(L"v", 0), -1);

  Select(3);  // "X"
  EXPECT_EQ(Value(), 3);
  // Removing an item before the selected one lowers the selection number from 3 to 2, so it still
  // names "X".
  map->SupprimeElement(0);
  EXPECT_EQ(Value(), 2);
  EXPECT_STREQ(map->pclGetItem(Value() - 1)->sNom.psz(), L"X");
  map->SupprimeElement(1);  // the selected item itself
  EXPECT_EQ(Value(), 0);
  // An index past the end is ignored, so y and w remain.
  map->SupprimeElement(9);
  EXPECT_EQ(map->nGetNombre(), 2);

  Select(2);
  Select(3);  // past the count: unchanged
  EXPECT_EQ(Value(), 2);
  Select(0);
  EXPECT_EQ(Value(), 0);
  map->SupprimeTout();
  EXPECT_EQ(map->nGetNombre(), 0);
}

TEST_F(TreeMap, HighlightingAPathAndItsParents) {
  map->nAjouteElement(L"A\\B\\x", kTreeMapNoColour, 1);
  map->nAjouteElement(L"C\\y", kTreeMapNoColour, 1);
  Layout(100, 100);
  // The lower-case path matches A\B whatever its case and marks that node and its parent A, hence
  // the count of 2.
  map->MarqueCheminEtParents(L"a\\b");
  int marked = 0;
  map->Racine().PourChaque([&](CNoeudTreeMap& node) { marked += node.bMarque ? 1 : 0; });
  EXPECT_EQ(marked, 2);
  // Marking a path clears the earlier marks; were they kept, the count would be 3.
  map->MarqueChemin(L"C");
  marked = 0;
  map->Racine().PourChaque([&](CNoeudTreeMap& node) { marked += node.bMarque ? 1 : 0; });
  EXPECT_EQ(marked, 1);
}

TEST_F(TreeMap, TheDescriptionKeepsItsSettingsAndOlderVersionsTakeTheDefaults) {
  map->SetModeLibelle(2);
  map->SetAffichePourcentage(0);
  CValeur mask(L"#####");
  map->SetProprieteParId(Property::InputMask, mask);
  CFluxMemoire flux;
  map->SauveDescriptionType(flux);
  flux.nRembobine();
  // The type word comes first in the stream and must be consumed before ChargeDescriptionType,
  // which starts after it.
  EXPECT_EQ(nLitMot(flux), uint32_t(kTreeMapType));
  CChampTreeMap* read = New();
  read->ChargeDescriptionType(flux);
  EXPECT_EQ(read->nGetModeLibelle(), 2);
  EXPECT_FALSE(read->bAffichePourcentage());
  EXPECT_STREQ(read->sGetMasque().psz(), L"#####");
  read->nLibereReference();

  struct Case {
    uint32_t version;
    uint32_t error;
  };
  for (const Case& c : {Case{1501, 0}, Case{1500, 10014}, Case{1601, 10084}}) {
    CChampTreeMap* old = New();
    CFluxMemoire record;
    // An older record is put together by hand: the saved base description, then a version number,
    // then a block holding a single integer instead of the tree map's settings.
    old->SauveDescription(record, old);
    record.EcritEntier(c.version);
    {
      // The inner scope ends the block before the stream is rewound; it must stay closed around
      // the block's contents.
      BlocEcrit block(record);
      record.EcritEntier(1);
    }
    record.nRembobine();
    nLitMot(record);
    // Stays 0 when loading does not throw, which is the result expected for version 1501.
    uint32_t error = 0;
    try {
      old->ChargeDescriptionType(record);
    } catch (CXError& e) {
      error = e.nIdentifiant;
    }
    EXPECT_EQ(error, c.error) << c.version;
    // The defaults must hold in all three cases: after a load that succeeds with a short block,
    // and after one that throws because of its version.
    EXPECT_EQ(old->nGetModeLibelle(), 1);
    EXPECT_STREQ(old->sGetMasque().psz(), L"DiskSize");
    EXPECT_TRUE(old->bAffichePourcentage());
    old->nLibereReference();
  }
}

}  // namespace
}  // namespace ox::test
