// List items: a row of a list read and written as an object, through the list and by property number.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include <ox220obj/control_reference.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_services.h"
#include "controls/base/control_factory.h"
#include "controls/base/property.h"
#include "controls/list/imageview/image_view.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_items.h"
#include "core/colours/colour.h"
#include "draw/elements/list_element.h"

namespace ox::test {
namespace {

// An item made by the test, released at the end of its scope.
class Item {
 public:
  Item(CChampListe* list, int64_t row) : item_(new CElementListe(list, row)) {}
  ~Item() { item_->nLibereReference(); }
  Item(const Item&) = delete;
  Item& operator=(const Item&) = delete;
  CElementListe& operator*() const { return *item_; }
  CElementListe* operator->() const { return item_; }

 private:
  CElementListe* item_;
};

class ListItems : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kListType, &pclObjet), S_OK);
    list = static_cast<CChampListe*>(pclObjet->pclGetChamp());
    list->SetNom(L"Towns");
    for (const wchar_t* town : {L"Bali", L"Berne", L"Cork", L"Dublin", L"Edinburgh"}) list->AjouteLigne(town);
  }
  void TearDown() override {
    if (list) list->nLibereReference();
  }

  static std::wstring Text(CObjet& item, Property property) {
    CValeur value;
    item.GetProprieteParId(property, value);
    CValeur holder;
    const wchar_t* text = pszValeurEnChaine(value, holder);
    return text ? text : L"";
  }
  static int32_t Integer(CObjet& item, Property property) {
    CValeur value;
    item.GetProprieteParId(property, value);
    return nValeurEntier(value);
  }
  static void Write(CObjet& item, Property property, int32_t n) {
    CValeur value;
    value.SetEntier(n);
    item.SetProprieteParId(property, value);
  }
  static void WriteText(CObjet& item, Property property, const wchar_t* text) {
    CValeur value;
    value.SetChaine(text);
    item.SetProprieteParId(property, value);
  }

  CChampListe* list = nullptr;
};

TEST_F(ListItems, AnItemIsNamedAfterItsListAndItsOneBasedRow) {
  Item item(list, 4);
  EXPECT_EQ(Text(*item, Property::Name), L"Towns[5]");
  EXPECT_EQ(Text(*item, Property::UserValue), L"Edinburgh");
  // Row -1 still has a name, with index 0; an item of no list has none.
  Item none(list, ox::kListItemNoRow);
  EXPECT_EQ(Text(*none, Property::Name), L"Towns[0]");
  Item orphan(nullptr, 2);
  EXPECT_EQ(Text(*orphan, Property::Name), L"");
  EXPECT_EQ(Integer(*orphan, Property::Height), 0);
  EXPECT_FALSE(orphan->bEstVisible());
}

// The value of an item is its row's value, the text of a row of memory; an item of no row reads the empty text.
TEST_F(ListItems, AnItemsValueIsItsRowsValueAndNoRowReadsTheEmptyText) {
  Item item(list, 3);
  EXPECT_EQ(Text(*item, Property::Value), L"Dublin");
  WriteText(*item, Property::Value, L"Derry");
  EXPECT_EQ(Text(*item, Property::Value), L"Derry");
  for (const int64_t row : {ox::kListItemNoRow, ox::kListItemAppend}) {
    Item none(list, row);
    EXPECT_EQ(Text(*none, Property::Value), L"") << row;
  }
  EXPECT_EQ(list->nGetNbLignes(), 5);
}

// The stored value of an item of a memory list is its row's hidden value, as the list's own stored value of that
// row reads it.
TEST_F(ListItems, AnItemsStoredValueIsItsRowsHiddenValueAsTheListReadsIt) {
  CChaine text(L"Florence");
  ox::AjouteValeurCachee(text, L"FI");
  list->AjouteLigne(text.pszOuVide());
  Item item(list, 5);
  EXPECT_EQ(Text(*item, Property::StoredValue), L"FI");
  for (const int64_t row : {0, 5}) {
    list->SelectionneLigne(row);
    CValeur listed;
    list->GetValeurMemoriseeCourante(listed);
    CValeur holder;
    Item same(list, row);
    EXPECT_EQ(Text(*same, Property::StoredValue), pszValeurEnChaine(listed, holder)) << row;
  }
}

TEST_F(ListItems, TheAppendMarkerAddsItsRowOnTheFirstWriteOnly) {
  Item item(list, ox::kListItemAppend);
  // Reading adds nothing.
  EXPECT_EQ(Text(*item, Property::UserValue), L"");
  EXPECT_EQ(Integer(*item, Property::TextColour), 0);
  EXPECT_EQ(list->nGetNbLignes(), 5);
  WriteText(*item, Property::Value, L"Florence");
  EXPECT_EQ(list->nGetNbLignes(), 6);
  EXPECT_EQ(item->nGetLigne(), 5);
  WriteText(*item, Property::Value, L"Geneva");
  EXPECT_EQ(list->nGetNbLignes(), 6);
  EXPECT_STREQ(list->pszGetTexteLigne(5), L"Geneva");
}

TEST_F(ListItems, StatesFollowTheRowFlagsAndGreyedIsStateFour) {
  Item item(list, 1);
  Write(*item, Property::State, ox::kListItemGreyed);
  EXPECT_EQ(item->nGetEtat(), ox::kListItemGreyed);
  EXPECT_EQ(Integer(*item, Property::Greyed), 1);
  Write(*item, Property::State, ox::kListItemState5);
  EXPECT_EQ(list->pclGetLigne(1)->nDrapeaux & (ox::kRowSkippedByRange | ox::kRowState5), ox::kRowState5);
  EXPECT_EQ(Integer(*item, Property::Greyed), 0);
  Write(*item, Property::Greyed, 0);
  EXPECT_EQ(item->nGetEtat(), 0);
  // Hiding sets the row's hidden flag.
  Write(*item, Property::Visible, 0);
  EXPECT_FALSE(item->bEstVisible());
  Write(*item, Property::Visible, 1);
  EXPECT_TRUE(item->bEstVisible());
}

TEST_F(ListItems, ColoursAndHeightAreKeptInTheRowsOwnAttributes) {
  Item item(list, 2);
  EXPECT_EQ(list->pclGetLigne(2)->pObjet, nullptr);
  // The list's default text colour reads as -1 while it is the default colour.
  list->pclGetStyleListe()->ligne.styleNormal.SetCouleur(ox::kCouleurDefaut);
  EXPECT_EQ(Integer(*item, Property::TextColour), -1);
  Write(*item, Property::TextColour, 0x0000FF);
  ASSERT_NE(list->pclGetLigne(2)->pObjet, nullptr);
  EXPECT_EQ(Integer(*item, Property::TextColour), 0x0000FF);
  // -3 puts the list's default back.
  Write(*item, Property::TextColour, -3);
  EXPECT_EQ(Integer(*item, Property::TextColour), -1);
  Write(*item, Property::BackgroundColour, 0x00FF00);
  EXPECT_EQ(Integer(*item, Property::BackgroundColour), 0x00FF00);
  // A negative height is stored as 0.
  Write(*item, Property::Height, -5);
  EXPECT_EQ(static_cast<CAttributsLigne*>(list->pclGetLigne(2)->pObjet)->nHauteur, 0);
}

// An item's font is its row's own once set, the list's until then; its height likewise.
TEST_F(ListItems, AnItemsFontAndHeightAreItsRowsOwnOnceSetAndTheListsBefore) {
  Item item(list, 1);
  Item other(list, 3);
  CPolice& listFont = list->pclGetStyleListe()->ligne.styleNormal.police();
  const bool listBold = listFont.bEstGras();
  EXPECT_EQ(Integer(*item, Property::Bold), listBold ? 1 : 0);
  EXPECT_EQ(Integer(*item, Property::Height), list->nHauteurLigneDefaut());
  EXPECT_EQ(list->pclGetLigne(1)->pObjet, nullptr);

  Write(*item, Property::Bold, listBold ? 0 : 1);
  Write(*item, Property::Italic, 1);
  auto* attributes = static_cast<CAttributsLigne*>(list->pclGetLigne(1)->pObjet);
  ASSERT_NE(attributes, nullptr);
  for (CStyleTexte* style : {&attributes->styleNormal, &attributes->styleSecond}) {
    EXPECT_EQ(style->police().bEstGras(), !listBold);
    LOGFONTW font{};
    style->police().GetLogFont(font);
    EXPECT_TRUE(font.lfItalic);
  }
  EXPECT_EQ(Integer(*item, Property::Bold), listBold ? 0 : 1);
  EXPECT_EQ(Integer(*item, Property::Italic), 1);
  // The list's own font and the other rows stay as they were.
  EXPECT_EQ(listFont.bEstGras(), listBold);
  EXPECT_EQ(Integer(*other, Property::Bold), listBold ? 1 : 0);
  EXPECT_EQ(Integer(*other, Property::Italic), 0);
  // Reading the other row's colours gives it no attributes either: it goes on following the list's.
  Integer(*other, Property::TextColour);
  Integer(*other, Property::BackgroundColour);
  EXPECT_EQ(list->pclGetLigne(3)->pObjet, nullptr);

  Write(*item, Property::Height, 31);
  EXPECT_EQ(Integer(*item, Property::Height), 31);
  EXPECT_EQ(Integer(*other, Property::Height), list->nHauteurLigneDefaut());
  // A row that was only read follows a change of the list's font.
  LOGFONTW font{};
  listFont.GetLogFont(font);
  font.lfWeight = listBold ? FW_NORMAL : FW_BOLD;
  listFont.SetLogFont(&font);
  EXPECT_EQ(Integer(*other, Property::Bold), listBold ? 0 : 1);
}

TEST_F(ListItems, SelectingThroughAnItemFollowsTheListsSelectionMode) {
  Item first(list, 0);
  Item third(list, 2);
  Write(*first, Property::Selected, 1);
  Write(*third, Property::Selected, 1);
  EXPECT_FALSE(list->bEstLigneSelectionnee(0));
  EXPECT_TRUE(list->bEstLigneSelectionnee(2));
  list->m_bMultiSelection = 1;
  Write(*first, Property::Selected, 1);
  EXPECT_TRUE(list->bEstLigneSelectionnee(0));
  EXPECT_TRUE(list->bEstLigneSelectionnee(2));
  Write(*third, Property::Selected, 0);
  EXPECT_EQ(Integer(*third, Property::Selected), 0);
}

TEST_F(ListItems, AnItemReadsTheRowAsItIsNowAndAnswersDefaultsPastTheRows) {
  Item item(list, 3);
  EXPECT_EQ(Text(*item, Property::UserValue), L"Dublin");
  list->ModifieTexteLigne(3, L"Derry");
  EXPECT_EQ(Text(*item, Property::UserValue), L"Derry");
  Item past(list, 9);
  EXPECT_EQ(Text(*past, Property::UserValue), L"");
  Write(*past, Property::State, ox::kListItemGreyed);
  EXPECT_EQ(past->nGetEtat(), 0);
}

TEST_F(ListItems, TheListHandsOutAnItemForAOneBasedIndexAndNonePastTheRows) {
  void* pclInterface = list->pclGetElementLigne(2, nullptr);
  ASSERT_NE(pclInterface, nullptr);
  auto* pclReference = static_cast<IReferenceChamp*>(pclInterface);
  CObjet* pclItem = pclReference->pclGetElement();
  EXPECT_EQ(pclItem->nGetType(), ox::kListItemType);
  EXPECT_EQ(static_cast<CElementListe*>(pclItem)->nGetLigne(), 1);
  pclReference->nLibere();
  EXPECT_EQ(list->pclGetElementLigne(9, nullptr), nullptr);
  // The factory makes items of both kinds without a list.
  for (const int32_t type : {ox::kListItemType, ox::kListViewItemType}) {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(type, &pclObjet), S_OK) << type;
    EXPECT_EQ(pclObjet->nGetType(), type);
    EXPECT_EQ(Text(*pclObjet, Property::UserValue), L"");
    pclObjet->nLibereReference();
  }
}

// Under the run's option bit 0 an index past the rows gives an item whose first write adds the row, and an index
// of 0 an item without row.
TEST_F(ListItems, UnderTheRunsAppendOptionAnIndexPastTheRowsNamesTheRowToAdd) {
  const uint32_t options = nOptionsVM;
  nOptionsVM |= 0x1;
  const struct {
    int64_t index, row;
  } cases[] = {{9, ox::kListItemAppend}, {6, ox::kListItemAppend}, {0, ox::kListItemNoRow}, {5, 4}};
  for (const auto& c : cases) {
    auto* pclReference = static_cast<IReferenceChamp*>(list->pclGetElementLigne(c.index, nullptr));
    ASSERT_NE(pclReference, nullptr) << c.index;
    EXPECT_EQ(static_cast<CElementListe*>(pclReference->pclGetElement())->nGetLigne(), c.row) << c.index;
    pclReference->nLibere();
  }
  auto* pclReference = static_cast<IReferenceChamp*>(list->pclGetElementLigne(9, nullptr));
  WriteText(*pclReference->pclGetElement(), Property::Value, L"Galway");
  pclReference->nLibere();
  nOptionsVM = options;
  EXPECT_EQ(list->nGetNbLignes(), 6);
  EXPECT_STREQ(list->pszGetTexteLigne(5), L"Galway");
}

// The item of an image view reads and writes its row's image by either of its two numbers (169 through the
// accessors of 110); the caption stays, the append marker adds a row, and an item of no view reads an empty text.
TEST_F(ListItems, AnImageViewsItemReadsAndWritesItsRowsImage) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(kImageViewType, &object), S_OK);
  auto* view = static_cast<CChampListeImage*>(object->pclGetChamp());
  CValeur photo;
  photo.SetChaine(L"bali.png");
  view->nAjouteLigne(L"Bali", &photo, kAddRedraw);
  view->nAjouteLigne(L"Berne", nullptr, kAddRedraw);
  const auto image = [](CObjet& item, Property property) { return Text(item, property); };
  {
    CElementListView* first = new CElementListView(view, 0);
    EXPECT_EQ(image(*first, Property::Unknown110), L"bali.png");
    EXPECT_EQ(image(*first, ox::ProprieteAccesseurs(Property::Unknown110Alias)), L"bali.png");
    first->nLibereReference();
  }
  CElementListView* second = new CElementListView(view, 1);
  EXPECT_EQ(image(*second, Property::Unknown110), L"");
  WriteText(*second, ox::ProprieteAccesseurs(Property::Unknown110Alias), L"berne.png");
  EXPECT_EQ(image(*second, Property::Unknown110), L"berne.png");
  EXPECT_STREQ(view->pszGetTexteLigne(1), L"Berne");
  second->nLibereReference();

  CElementListView* added = new CElementListView(view, ox::kListItemAppend);
  EXPECT_EQ(image(*added, Property::Unknown110), L"");
  EXPECT_EQ(view->nGetNbLignes(), 2);
  WriteText(*added, Property::Unknown110, L"cork.png");
  EXPECT_EQ(view->nGetNbLignes(), 3);
  EXPECT_EQ(image(*added, Property::Unknown110), L"cork.png");
  added->nLibereReference();

  CElementListView* orphan = new CElementListView(nullptr, 0);
  EXPECT_EQ(image(*orphan, Property::Unknown110), L"");
  orphan->nLibereReference();
  view->nLibereReference();
}

// A colour given to the list's style with the mode of its own colours is the selection's border and fill colour;
// under another mode the default colours hold.
TEST_F(ListItems, AStyleColourInTheModeOfItsOwnColoursIsTheSelectionsColour) {
  uint32_t border = 0;
  uint32_t fill = 0;
  EXPECT_FALSE(list->bCouleursSelection(border, fill));
  list->SetCouleurStyle(kListSelectionOwnColours, 0x00336699);
  ASSERT_TRUE(list->bCouleursSelection(border, fill));
  EXPECT_EQ(border, 0x00336699u);
  EXPECT_EQ(fill, 0x00336699u);
  EXPECT_EQ(list->pclGetStyleListe()->ligne.styleSecond.nGetCouleur(), 0x00336699u);
  list->SetCouleurStyle(1, 0x00112233);
  EXPECT_FALSE(list->bCouleursSelection(border, fill));
}

}  // namespace
}  // namespace ox::test
