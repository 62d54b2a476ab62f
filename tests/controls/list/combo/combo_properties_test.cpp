// The combo box's properties read and written by number as the virtual machine does, without a window: which go to
// its drop-down, which to its edit part and only while it takes typing, and which it keeps itself.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "support/property_access.h"

namespace ox::test {
namespace {

// A value as its integer and its text, to compare values of any type.
std::wstring Shown(const CValeur& value) { return std::to_wstring(nValeurEntier(value)) + L" " + Text(value); }

CValeur Bool(bool b) {
  CValeur v;
  v.SetType1(b);
  return v;
}

class ComboProperties : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(kComboType, &object), S_OK);
    combo = static_cast<CChampCombo*>(object->pclGetChamp());
  }
  void TearDown() override {
    if (combo) combo->nLibereReference();
  }
  void Set(Property p, CValeur v) { test::Set(*combo, p, v); }
  // A combo that takes typing, with its edit part.
  CChampSaisie* Typing() {
    combo->m_bSaisissable = 1;
    combo->CreeChampSaisie();
    return combo->pclGetSaisie();
  }
  CChampCombo* combo = nullptr;
};

// What only the drop-down keeps: the combo answers the drop-down's value.
TEST_F(ComboProperties, TheDropDownsOwnPropertiesAreItsAnswers) {
  struct Case {
    Property property;
    CValeur given;
  };
  const std::vector<Case> cases = {
      {Property::Sorted, Bool(true)},
      {Property::RowHeight, CValeur(31)},
      {Property::Ellipsis, CValeur(0x8000)},
      {Property::VerticalAlignment, CValeur(1)},
      {Property::RichTextSwitch, Bool(false)},
      {Property::BrowseItem, CValeur(L"TOWN.NAME")},
      {Property::DisplayedItem, CValeur(L"NAME")},
      {Property::StoredItem, CValeur(L"ID")},
  };
  CChampListe* list = combo->pclGetListe();
  ASSERT_NE(list, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "property " << int(c.property));
    const std::wstring before = Shown(Get(*list, c.property));
    Set(c.property, c.given);
    const std::wstring after = Shown(Get(*list, c.property));
    EXPECT_NE(after, before);
    EXPECT_EQ(Shown(Get(*combo, c.property)), after);
  }
}

// A combo that takes typing hands these on to its edit part; one that does not keeps its edit part as it was and
// answers 0.
TEST_F(ComboProperties, TheEditPartTakesTheCaretTheSelectionAndTheLengthOnlyWhileTheComboTakesTyping) {
  CChampSaisie* edit = Typing();
  ASSERT_NE(edit, nullptr);
  Set(Property::MaximumLength, CValeur(12));
  EXPECT_EQ(nValeurEntier(Get(*edit, Property::MaximumLength)), 12);
  EXPECT_EQ(nValeurEntier(Get(*combo, Property::MaximumLength)), 12);
  Set(Property::InputMask, CValeur(L"999"));
  EXPECT_EQ(Text(Get(*edit, Property::InputMask)), L"999");
  EXPECT_EQ(Text(Get(*combo, Property::InputMask)), L"999");
  Set(Property::InputType, CValeur(7));
  EXPECT_EQ(nValeurEntier(Get(*combo, Property::InputType)), 7);

  const std::wstring editMask = Text(Get(*edit, Property::InputMask));
  combo->m_bSaisissable = 0;
  Set(Property::InputMask, CValeur(L"AA"));
  EXPECT_EQ(Text(Get(*combo, Property::InputMask)), L"AA");
  EXPECT_EQ(Text(Get(*edit, Property::InputMask)), editMask);
  for (const Property p : {Property::BlankFill, Property::ColumnValue28}) {
    SCOPED_TRACE(testing::Message() << "property " << int(p));
    Set(p, CValeur(2));
    EXPECT_EQ(nValeurEntier(Get(*combo, p)), 0);
  }
}

// Without an edit part the properties that need it answer their default.
TEST_F(ComboProperties, WithoutAnEditPartTheEditsPropertiesAnswerTheirDefault) {
  combo->m_bSaisissable = 0;
  ASSERT_EQ(combo->pclGetSaisie(), nullptr);
  EXPECT_EQ(nValeurEntier(Get(*combo, Property::MaximumLength)), 0);
  EXPECT_FALSE(bValeurBooleen(Get(*combo, Property::ZeroIsEmpty)));
  EXPECT_EQ(Text(Get(*combo, Property::CueText)), L"");
  EXPECT_EQ(Text(Get(*combo, Property::SelectedText)), L"");
  EXPECT_EQ(Text(Get(*combo, Property::InputMask)), L"");
}

// The editable switch: off makes it a drop-down list; on makes the edit part and answers the kind of a combo that
// takes typing.
TEST_F(ComboProperties, TheEditableSwitchChangesTheKindAndMakesTheEditPart) {
  combo->m_bSaisissable = 1;
  Set(Property::Editable, Bool(false));
  EXPECT_FALSE(bValeurBooleen(Get(*combo, Property::Editable)));
  EXPECT_EQ(nValeurEntier(Get(*combo, Property::Type)), 10002);
  EXPECT_EQ(combo->pclGetSaisie(), nullptr);
  Set(Property::Editable, Bool(true));
  EXPECT_TRUE(bValeurBooleen(Get(*combo, Property::Editable)));
  EXPECT_EQ(nValeurEntier(Get(*combo, Property::Type)), 10001);
  EXPECT_NE(combo->pclGetSaisie(), nullptr);
}

// The properties the combo keeps itself, and where it hands them on.
TEST_F(ComboProperties, TheCombosOwnPropertiesAreKeptAndHandedOn) {
  CChampSaisie* edit = Typing();
  ASSERT_NE(edit, nullptr);
  Set(Property::DisplayMask, CValeur(L"999 999"));
  EXPECT_EQ(Text(Get(*combo, Property::DisplayMask)), L"999 999");

  Set(Property::ZeroIsEmpty, Bool(true));
  EXPECT_TRUE(bValeurBooleen(Get(*edit, Property::ZeroIsEmpty)));
  EXPECT_TRUE(bValeurBooleen(Get(*combo, Property::ZeroIsEmpty)));

  // The UTF-8 flag of the texts goes to the combo, its edit part and its drop-down.
  Set(Property::SavedWhenHidden, Bool(true));
  EXPECT_EQ(combo->m_bTextesUtf8, 1);
  EXPECT_EQ(combo->pclGetListe()->m_bTextesUtf8, 1);
  EXPECT_TRUE(bValeurBooleen(Get(*edit, Property::SavedWhenHidden)));

  // An ellipsis mode that is not one of the four changes nothing anywhere.
  Set(Property::Ellipsis, CValeur(0x4000));
  Set(Property::Ellipsis, CValeur(5));
  EXPECT_EQ(nValeurEntier(Get(*combo, Property::Ellipsis)), 0x4000);
  EXPECT_EQ(nValeurEntier(Get(*edit, Property::Ellipsis)), 0x4000);

  // The alignment of a combo that takes typing is its edit part's.
  Set(Property::HorizontalAlignment, CValeur(2));
  EXPECT_EQ(nValeurEntier(Get(*edit, Property::HorizontalAlignment)), 2);
  EXPECT_EQ(nValeurEntier(Get(*combo, Property::HorizontalAlignment)), 2);
}

// No row chosen: the stored value is the empty text of a null-when-empty combo; the emptiness follows the rows.
TEST_F(ComboProperties, TheStoredValueAndTheEmptinessFollowTheRows) {
  combo->m_bSaisissable = 0;
  EXPECT_TRUE(bValeurBooleen(Get(*combo, Property::Empty)));
  Set(Property::EmptyIfNull, Bool(true));
  EXPECT_EQ(Text(Get(*combo, Property::StoredValue)), L"");
  for (const wchar_t* row : {L"Bali", L"Berne"}) combo->AjouteLigneTexte(row);
  EXPECT_FALSE(bValeurBooleen(Get(*combo, Property::Empty)));
  combo->SelectionneLigne(1);
  EXPECT_EQ(Text(Get(*combo, Property::StoredValue)), Text(Get(*combo->pclGetListe(), Property::StoredValue)));
  EXPECT_EQ(Text(Get(*combo, Property::DisplayedValue)), L"Berne");
}

}  // namespace
}  // namespace ox::test
