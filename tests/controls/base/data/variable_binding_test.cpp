// A list-like control bound to a language variable of the stand-in VM: the walk that each kind of variable offers,
// the rows it fills, edits and added rows written back into the elements, and the errors of a variable that is
// unknown or cannot be walked as the control asks.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include <ox220obj/vm_elements.h>
#include <ox220obj/vm_runtime.h>

#include "bound_list.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value_array.h"
#include "controls/base/data/element_enumerators.h"
#include "core/errors/error_definitions.h"
#include "variables/language_variables.h"

// After the painting fixture, which names the test framework unqualified.
#include "../standard_fixture.h"

namespace ox::test {
namespace {

namespace host = ox::host;

// Rows in one page of the control: 1000 elements make 50 pages, so 49 moves down from the first
// page bring up rows 981 to 1000.
constexpr int32_t kPage = 20;

// Both ends are included: Numbers(1, 20) gives the twenty texts "1" to "20", and a `from` above
// `to` gives an empty list.
std::vector<std::wstring> Numbers(int64_t from, int64_t to) {
  std::vector<std::wstring> numbers;
  for (int64_t n = from; n <= to; ++n) numbers.push_back(std::to_wstring(n));
  return numbers;
}

// Element n holds its own number in member 0 and "m<m>.<n>" in each further member m: with two
// members, the third element is {"3", "m1.3"}. The numbers start at 1 while the tests index from
// 0, so the element at index 7 reads "8". A count of 0 leaves the variable without elements.
host::LanguageVariable Variable(host::VariableKind kind, int32_t count, int32_t members = 1) {
  host::LanguageVariable variable;
  variable.kind = kind;
  for (int32_t n = 1; n <= count; ++n) {
    std::vector<std::wstring> element{std::to_wstring(n)};
    for (int32_t m = 1; m < members; ++m) element.push_back(L"m" + std::to_wstring(m) + L"." + std::to_wstring(n));
    variable.elements.push_back(std::move(element));
  }
  return variable;
}

// Opens a control on a variable and keeps the outcome in opened_ and error_ instead of asserting
// it, so that the tests of refusals can use the same path as those that fill rows.
class VariableBinding : public ::testing::Test {
 protected:
  // The window classes must be registered before SetUp opens a window. The suites derived from
  // this fixture inherit this pair, so each one registers the classes anew after the one before it
  // has unregistered them.
  static void SetUpTestSuite() { ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr))); }
  static void TearDownTestSuite() { DesenregistreClassesFenetres(GetModuleHandleW(nullptr)); }

  void SetUp() override {
    ASSERT_TRUE(BindHostValues());
    window_->Open(POINT{40, 40});
  }
  // The list goes before the window it was opened on, and the variables last. The final count then
  // fails any test in which the control or its binding kept an object of the VM.
  void TearDown() override {
    Close();
    window_->Detruit();
    window_->nLibereReference();
    host::ClearVariables();
    EXPECT_EQ(host::LiveVariableObjects(), 0);
  }

  // The walk flags are set before list_->Open, since that call binds and fills the control. Call
  // Close() before a second Open in the same test: list_ is overwritten here, and TearDown closes
  // just the list it finds there.
  BoundListControl& Open(const wchar_t* variable, int32_t items = 1, bool extended = false, bool required = false) {
    std::vector<std::wstring> names;
    for (int32_t i = 0; i < items; ++i) names.push_back(L"M" + std::to_wstring(i));
    list_ = new BoundListControl(variable, names, kPage);
    list_->extendedWalk = extended;
    list_->extendedRequired = required;
    // Starts from an empty error, so that a text left by an earlier Open in the same test is not
    // taken for this one's.
    error_ = CXError();
    opened_ = list_->Open(*window_, nullptr, &error_);
    return *list_;
  }
  void Close() {
    if (!list_) return;
    list_->Detruit();
    list_->nLibereReference();
    // Cleared so that TearDown can call Close again after a test that closed its list itself.
    list_ = nullptr;
  }
  // The message pointer may be null, and a std::wstring must not be built from a null pointer; no
  // message reads as an empty text.
  std::wstring ErrorText() const { return error_.pszMessage ? error_.pszMessage : L""; }

  TestWindow* window_ = new TestWindow;
  BoundListControl* list_ = nullptr;
  bool opened_ = false;
  CXError error_;
};

TEST_F(VariableBinding, AnArrayOfAThousandValuesShowsItsFirstPageAndWalksToTheEndAndBack) {
  host::SetVariable(L"gtabNumbers", Variable(host::VariableKind::kArray, 1000));
  BoundListControl& list = Open(L":gtabNumbers");
  ASSERT_TRUE(opened_) << ErrorText();
  EXPECT_TRUE(list.binding.bEstLiee());
  // The rows are there for all 1000 elements as soon as the control opens, before any move,
  // although it shows 20 of them.
  EXPECT_EQ(list.variableRows.size(), 1000u);
  EXPECT_EQ(list.accesses, 0);  // every access to the variable ended
  EXPECT_EQ(list.Shown(), Numbers(1, kPage));
  // Counts from 1 because opening already shows the first page: 1000 / 20 = 50 pages need 49
  // moves.
  for (int page = 1; page < 1000 / kPage; ++page) list.Down(kPage);
  EXPECT_EQ(list.Shown(), Numbers(1000 - kPage + 1, 1000));
  list.Down(kPage);  // nothing after the last element
  EXPECT_EQ(list.Shown().back(), L"1000");
  list.Home();
  EXPECT_EQ(list.Shown(), Numbers(1, kPage));
  list.End();
  EXPECT_EQ(list.Shown().front(), L"981");
}

// Each kind of variable through each walk: what its rows keep, and an edit of a row reaching its element.
struct WalkCase {
  // Becomes the last part of the test's name, so it must be unique among the cases and hold
  // nothing but letters, digits and underscores, as GoogleTest asks.
  const char* name;
  host::VariableKind kind;
  bool extended;
};
class VariableWalks : public VariableBinding, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(VariableWalks, FillARowPerElementAndWriteAnEditBackIntoIt) {
  host::SetVariable(L"gValues", Variable(GetParam().kind, 50, 2));
  BoundListControl& list = Open(L":gValues", 2, GetParam().extended);
  ASSERT_TRUE(opened_) << ErrorText();
  ASSERT_EQ(list.variableRows.size(), 50u);
  EXPECT_EQ(list.Shown(1).front(), L"m1.1");
  // Both walks must leave each row with its element, not only with the texts read from it: a later
  // edit has to reach the variable through the row.
  for (const VariableRow& row : list.variableRows) EXPECT_NE(row.element, nullptr);

  // Row 7 is the eighth element, {"8", "m1.8"}, and the edit replaces its member 1. The checks on
  // member 0 and on row 6 would catch a write that lands in the wrong member or is off by one row.
  list.Edit(7, 1, L"changed");
  EXPECT_EQ(host::VariableMember(L"gValues", 7, 1), L"changed");
  EXPECT_EQ(host::VariableMember(L"gValues", 7, 0), L"8");
  EXPECT_EQ(host::VariableMember(L"gValues", 6, 1), L"m1.7");
}

INSTANTIATE_TEST_SUITE_P(Kinds, VariableWalks,
                         ::testing::Values(WalkCase{"ArrayForward", host::VariableKind::kArray, false},
                                           WalkCase{"ArrayExtended", host::VariableKind::kArray, true},
                                           WalkCase{"ListForward", host::VariableKind::kList, false},
                                           WalkCase{"ListExtended", host::VariableKind::kList, true},
                                           WalkCase{"SequenceForward", host::VariableKind::kSequence, false},
                                           WalkCase{"SequenceExtended", host::VariableKind::kSequence, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VariableBinding, AnAddedRowBecomesANewElementOfTheArray) {
  host::SetVariable(L"gtabNumbers", Variable(host::VariableKind::kArray, 3, 2));
  BoundListControl& list = Open(L":gtabNumbers", 2);
  ASSERT_TRUE(opened_) << ErrorText();
  // Three elements stand at indexes 0 to 2, so the new one is read at index 3, with its second
  // member written too.
  EXPECT_TRUE(list.Add({L"4", L"four"}));
  EXPECT_EQ(host::VariableCount(L"gtabNumbers"), 4);
  EXPECT_EQ(host::VariableMember(L"gtabNumbers", 3, 1), L"four");
  // A list of values takes no new element: the row stays the control's, and the variable is unchanged.
  Close();
  host::SetVariable(L"gList", Variable(host::VariableKind::kList, 3));
  BoundListControl& other = Open(L":gList");
  ASSERT_TRUE(opened_) << ErrorText();
  EXPECT_TRUE(other.Add({L"4"}));
  EXPECT_EQ(host::VariableCount(L"gList"), 3);
}

TEST_F(VariableBinding, ARowThatTheControlRefusesGivesItsElementBack) {
  host::SetVariable(L"gValues", Variable(host::VariableKind::kArray, 10));
  // Built by hand instead of through Open(), because rowLimit has to be set before the control
  // opens and starts to take rows.
  list_ = new BoundListControl(L":gValues", {L"M0"}, kPage);
  list_->extendedWalk = true;
  list_->rowLimit = 4;
  EXPECT_FALSE(list_->Open(*window_, nullptr, &error_));
  // The control takes four of the ten elements and refuses the fifth: opening fails, yet the four
  // rows already taken stay.
  EXPECT_EQ(list_->variableRows.size(), 4u);
  // Closing lets the four kept rows give up their elements. The count below can then reach zero
  // only if the fifth element, delivered but refused, was released as well.
  Close();
  host::ClearVariables();
  EXPECT_EQ(host::LiveVariableObjects(), 0);
}

TEST_F(VariableBinding, ADeletedRowLeavesTheVariableAsItWas) {
  host::SetVariable(L"gtabNumbers", Variable(host::VariableKind::kArray, 3));
  BoundListControl& list = Open(L":gtabNumbers");
  ASSERT_TRUE(opened_) << ErrorText();
  // Tells the binding directly that the second of three rows went. The variable must still count
  // three elements: deleting a row is no deletion in the variable.
  list.binding.SurLigneSupprimee(1);
  EXPECT_EQ(host::VariableCount(L"gtabNumbers"), 3);
}

TEST_F(VariableBinding, AnUnknownVariableFailsWithTheVmsReasonAndTheControlsMessage) {
  Open(L":gtabMissing");
  EXPECT_FALSE(opened_);
  EXPECT_FALSE(list_->binding.bEstLiee());
  // Looks for fragments only, the variable's name and the control's, so the wording around them
  // may change without breaking the test.
  EXPECT_NE(ErrorText().find(L"gtabMissing"), std::wstring::npos) << ErrorText();
  EXPECT_NE(ErrorText().find(L"LIST"), std::wstring::npos) << ErrorText();
  EXPECT_TRUE(list_->variableRows.empty());
}

// A variable that cannot be walked as the control asks: the error and its arguments.
struct RefusalCase {
  const char* name;
  host::VariableKind kind;
  // The version from which the capability words are answered depends on the kind: a list of
  // version 3 answers them, while a list of version 2 and an array of version 3 do not, and their
  // capability2 of 0 is then disregarded.
  int32_t version;
  int32_t capability2;
  bool extended;
  // Decides between the two outcomes when the extended walk cannot be had: an error when true, the
  // forward walk when false.
  bool required;
  uint32_t error;  // 0: the binding falls back and fills
};
class VariableRefusals : public VariableBinding, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(VariableRefusals, GiveTheirErrorOrFallBackToTheForwardWalk) {
  host::LanguageVariable variable = Variable(GetParam().kind, 5);
  variable.version = GetParam().version;
  variable.capability2 = GetParam().capability2;
  host::SetVariable(L"gVar", variable);
  BoundListControl& list = Open(L":gVar", 1, GetParam().extended, GetParam().required);
  if (GetParam().error == 0) {
    EXPECT_TRUE(opened_) << ErrorText();
    // A fallback must lose nothing: all five elements become rows.
    EXPECT_EQ(list.variableRows.size(), 5u);
    return;
  }
  EXPECT_FALSE(opened_);
  EXPECT_EQ(error_.nIdentifiant, GetParam().error);
  EXPECT_NE(ErrorText().find(L"gVar"), std::wstring::npos) << ErrorText();
  EXPECT_NE(ErrorText().find(L"LIST"), std::wstring::npos) << ErrorText();
  // The refusal comes before any row is taken, unlike a control that reaches its row limit and
  // keeps the rows it had.
  EXPECT_TRUE(list.variableRows.empty());
}

// The two cases of a list that keeps no element differ in `required` alone: the same version 3 and
// capability2 of 0 give kErrorExtendedWalkRequired with it, and five rows through the forward walk
// without it.
INSTANTIATE_TEST_SUITE_P(
    Cases, VariableRefusals,
    ::testing::Values(RefusalCase{"PlainValueForward", host::VariableKind::kPlainValue, 0, 1, false, false,
                                  kErrorVariableNotWalkable},
                      RefusalCase{"PlainValueExtended", host::VariableKind::kPlainValue, 0, 1, true, false,
                                  kErrorVariableNotWalkable},
                      RefusalCase{"ListThatKeepsNoElementRequired", host::VariableKind::kList, 3, 0, true, true,
                                  kErrorExtendedWalkRequired},
                      RefusalCase{"ListThatKeepsNoElementFallsBack", host::VariableKind::kList, 3, 0, true, false, 0},
                      // Before the version that answers the words, a collection counts as one that keeps its elements.
                      RefusalCase{"OldListRequired", host::VariableKind::kList, 2, 0, true, true, 0},
                      RefusalCase{"OldArrayRequired", host::VariableKind::kArray, 3, 0, true, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VariableBinding, AVariableThatDeclaresALargeSizeTellsTheControl) {
  host::LanguageVariable variable = Variable(host::VariableKind::kArray, 2);
  variable.declaredSize = 5000;
  host::SetVariable(L"gBig", variable);
  BoundListControl& list = Open(L":gBig");
  ASSERT_TRUE(opened_) << ErrorText();
  // The capacity comes from the declared size, 5000, and not from the two elements that the
  // variable holds.
  EXPECT_EQ(list.capacity, 5000);
  Close();
  variable.declaredSize = 1024;
  host::SetVariable(L"gBig", variable);
  // A declared size of 1024 is not yet large: the control is told nothing and its capacity stays
  // 0.
  EXPECT_EQ(Open(L":gBig").capacity, 0);
}

TEST_F(VariableBinding, TheControlsOwnFilterSkipsElements) {
  host::SetVariable(L"gtabNumbers", Variable(host::VariableKind::kArray, 30));
  list_ = new BoundListControl(L":gtabNumbers", {L"M0"}, kPage);
  // Set before opening, because the filter judges each element while the rows are filled. Skipping
  // an element does not end the walk: 1 and 2 are passed over, 3 is kept, and so on up to 30,
  // which makes ten rows. std::stoi throws on a text that is no number, so the variable must hold
  // numbers.
  list_->judge = [](CTableauValeurs& values) {
    CChaine text;
    nTexteValeur(text, &values[0]);
    return std::stoi(text.pszOuVide()) % 3 == 0 ? kFilterKeep : kFilterSkip;
  };
  ASSERT_TRUE(list_->Open(*window_, nullptr, &error_)) << ErrorText();
  ASSERT_EQ(list_->variableRows.size(), 10u);
  EXPECT_EQ(list_->Shown().front(), L"3");
  EXPECT_EQ(list_->Shown().back(), L"30");
}

// ---- The walks themselves, on the VM's collections

class ElementWalks : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(BindHostValues()); }
  // There is no control here to release anything: each test gives back the variables, collections
  // and elements it was handed, or this count fails.
  void TearDown() override {
    host::ClearVariables();
    EXPECT_EQ(host::LiveVariableObjects(), 0);
  }
  // A variable that is found comes with a reference that the caller must release; an unknown name
  // gives null.
  IVariableVM* Find(const wchar_t* name) { return host::Runtime()->pclChercheVariable(name); }
  // Reads member 0 and then releases the element, so pass each delivered element once and do not
  // use it afterwards. A null element reads as "?".
  static std::wstring Member(IElementVM* element) {
    CValeur value;
    if (!element || !element->bLitMembre(0, &value, nullptr)) return L"?";
    CChaine text;
    nTexteValeur(text, &value);
    element->nLibereReference();
    return text.pszOuVide();
  }
  CDescTableau request_{0, 0};
};

// Over both of the VM's indexed collections: an array answers through the first, a list through the second.
TEST_F(ElementWalks, TheExtendedIndexWalkMovesBothWaysAndEndsCleanly) {
  for (const host::VariableKind kind : {host::VariableKind::kArray, host::VariableKind::kList}) {
    SCOPED_TRACE(int(kind));
    host::SetVariable(L"g3", Variable(kind, 3));
    IVariableVM* variable = Find(L"g3");
    ASSERT_NE(variable, nullptr);
    {
      // The selector lives in an inner block so that it and its walk are gone before the variable
      // they were made from is released.
      CSelecteurEnumerateurEtendu selector(variable);
      CEnumerateurEtendu* walk = selector.pclGetEnumerateur();
      ASSERT_NE(walk, nullptr);
      IElementVM* element = nullptr;
      // The walk can begin at the end, with no nPremier before it: the last of three elements is
      // delivered, at index 2.
      EXPECT_EQ(walk->nDernier(&element, &request_, nullptr), kElementDelivered);
      EXPECT_EQ(Member(element), L"3");
      EXPECT_EQ(walk->nGetIndice(0, 0), 2);
      EXPECT_EQ(walk->nPrecedent(&element, &request_, nullptr), kElementDelivered);
      EXPECT_EQ(Member(element), L"2");
      EXPECT_EQ(walk->nVaA(0, &element, &request_, nullptr), kElementDelivered);
      EXPECT_EQ(Member(element), L"1");
      // Back from the first: the end, and the index is gone; a move after the end stays there.
      element = nullptr;
      EXPECT_EQ(walk->nPrecedent(&element, &request_, nullptr), kElementEnd);
      EXPECT_EQ(walk->nGetIndice(0, 0), -1);
      EXPECT_EQ(walk->nSuivant(&element, &request_, nullptr), kElementEnd);
      // Still null from the reset above: a move that meets the end writes nothing into the place.
      EXPECT_EQ(element, nullptr);
      // Index 3 is the first one past three elements. The walk is left without a position, but not
      // for good: the nVaA to index 1 below delivers again.
      EXPECT_EQ(walk->nVaA(3, &element, &request_, nullptr), kElementEnd);
      EXPECT_EQ(walk->nGetIndice(0, 0), -1);
      // A variable that shrinks during a walk ends it.
      EXPECT_EQ(walk->nVaA(1, &element, &request_, nullptr), kElementDelivered);
      EXPECT_EQ(Member(element), L"2");
      // The walk stands at index 1, and index 2 existed when it was made. Ending at the next move
      // shows that the count is asked again then, not kept from the start.
      host::ShrinkVariable(L"g3", 1);
      EXPECT_EQ(walk->nSuivant(&element, &request_, nullptr), kElementEnd);
    }
    variable->nLibereReference();
  }
}

TEST_F(ElementWalks, AnEmptyCollectionEndsAtOnceWithoutWritingThePlace) {
  host::SetVariable(L"gEmpty", Variable(host::VariableKind::kList, 0));
  IVariableVM* variable = Find(L"gEmpty");
  ASSERT_NE(variable, nullptr);
  {
    CSelecteurEnumerateur selector(variable);
    ASSERT_NE(selector.pclGetEnumerateur(), nullptr);
    // A marker that is never dereferenced. It is not null, so that even a null written into the
    // place would be noticed.
    auto* untouched = reinterpret_cast<IElementVM*>(uintptr_t{0x1234});
    IElementVM* element = untouched;
    EXPECT_EQ(selector.pclGetEnumerateur()->nPremier(&element, &request_, nullptr), kElementEnd);
    EXPECT_EQ(element, untouched);
    // Nor is there a last one to go back from.
    CSelecteurEnumerateurEtendu both(variable);
    // An empty list still offers its walks: emptiness shows at the first move, as kElementEnd, and
    // not as a missing enumerator.
    ASSERT_NE(both.pclGetEnumerateur(), nullptr);
    EXPECT_EQ(both.pclGetEnumerateur()->nDernier(&element, &request_, nullptr), kElementEnd);
    EXPECT_EQ(both.pclGetEnumerateur()->nPrecedent(&element, &request_, nullptr), kElementEnd);
    EXPECT_EQ(both.pclGetEnumerateur()->nGetIndice(0, 0), -1);
    EXPECT_EQ(element, untouched);
  }
  variable->nLibereReference();
}

// The VM refuses what is not there, with its reason: an index out of range, an element whose variable went, a
// member that the element lacks, an element appended to what is no array.
TEST_F(ElementWalks, TheVmRefusesWhatIsNotThereWithItsReason) {
  host::SetVariable(L"g2", Variable(host::VariableKind::kArray, 2));
  IVariableVM* variable = Find(L"g2");
  ASSERT_NE(variable, nullptr);
  ICollectionVMA* collection = variable->pclGetCollectionA();
  ASSERT_NE(collection, nullptr);
  CXError error;
  // Two elements have the indexes 0 and 1, so 2 is the nearest one outside.
  EXPECT_EQ(collection->pclElement(2, &request_, &error), nullptr);
  EXPECT_NE(std::wstring(error.pszMessage ? error.pszMessage : L"").find(L"outside"), std::wstring::npos);
  IElementVM* element = collection->pclElement(1, &request_, nullptr);
  ASSERT_NE(element, nullptr);
  CValeur value;
  // The elements were made with one member, so member 0 exists and member 1 does not.
  EXPECT_FALSE(element->bLitMembre(1, &value, nullptr));
  // Replaced: what was handed out of the old variable reads nothing any more.
  host::SetVariable(L"g2", Variable(host::VariableKind::kArray, 5));
  EXPECT_FALSE(element->bLitMembre(0, &value, &error));
  // The old collection counts 0, neither the 2 elements it had nor the 5 of the variable that took
  // the name.
  EXPECT_EQ(collection->nNombre(&request_, nullptr), 0);
  // Reading nothing any more does not end ownership: the element, the collection and the variable
  // are still to be released, the collection through its own Libere.
  element->nLibereReference();
  collection->Libere();
  variable->nLibereReference();

  host::SetVariable(L"gList", Variable(host::VariableKind::kList, 1));
  IVariableVM* list = Find(L"gList");
  ASSERT_NE(list, nullptr);
  IElementVM* added = nullptr;
  EXPECT_NE(host::Runtime()->nAjouteElement(list, &added, &error), 0);
  EXPECT_EQ(added, nullptr);
  list->nLibereReference();
}

// What each selector finds on each kind of variable, and the capability words of the extended one.
TEST_F(ElementWalks, SelectorsTakeTheBestWalkEachVariableOffers) {
  struct Case {
    host::VariableKind kind;
    // Version 0 does not count as an old one: arrays and lists answer 1 and 1 with it, while the
    // old versions in this table give 0 and 1.
    int32_t version;
    bool forward;
    bool extended;
    int32_t capability1, capability2;
  } cases[] = {
      {host::VariableKind::kArray, 0, true, true, 1, 1},    {host::VariableKind::kArray, 3, true, true, 0, 1},
      {host::VariableKind::kList, 0, true, true, 1, 1},     {host::VariableKind::kList, 2, true, true, 0, 1},
      {host::VariableKind::kSequence, 0, true, true, 1, 1}, {host::VariableKind::kPlainValue, 0, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    host::LanguageVariable spec = Variable(c.kind, 2);
    spec.version = c.version;
    // Each case replaces the variable under the same name, so the loop releases its reference
    // before going on to the next.
    host::SetVariable(L"gVar", spec);
    IVariableVM* variable = Find(L"gVar");
    ASSERT_NE(variable, nullptr);
    {
      CSelecteurEnumerateur forward(variable);
      CSelecteurEnumerateurEtendu extended(variable);
      EXPECT_EQ(forward.pclGetEnumerateur() != nullptr, c.forward) << int(c.kind);
      EXPECT_EQ(extended.pclGetEnumerateur() != nullptr, c.extended) << int(c.kind);
      EXPECT_EQ(extended.nGetCapacite1(), c.capability1) << int(c.kind) << " " << c.version;
      EXPECT_EQ(extended.nGetCapacite2(), c.capability2) << int(c.kind) << " " << c.version;
      // A plain value offers no walk and the selector gives null, so there is nothing to move
      // through.
      if (c.forward) {
        IElementVM* element = nullptr;
        EXPECT_EQ(forward.pclGetEnumerateur()->nPremier(&element, &request_, nullptr), kElementDelivered);
        EXPECT_EQ(Member(element), L"1");
        // The current element is the one the move delivered, handed out again.
        EXPECT_EQ(forward.pclGetEnumerateur()->nCourant(&element, &request_, nullptr), kElementDelivered);
        EXPECT_EQ(Member(element), L"1");
        // nCourant did not advance the walk: the next move delivers "2". Each delivery, the
        // repeated one included, carries a reference of its own, which Member releases.
        EXPECT_EQ(forward.pclGetEnumerateur()->nSuivant(&element, &request_, nullptr), kElementDelivered);
        EXPECT_EQ(Member(element), L"2");
        EXPECT_EQ(forward.pclGetEnumerateur()->nSuivant(&element, &request_, nullptr), kElementEnd);
      }
    }
    variable->nLibereReference();
  }
  // An unknown name gives null and the VM's reason.
  EXPECT_EQ(Find(L"gNothing"), nullptr);
  // The failed search returns only null; its reason is fetched from the runtime afterwards, and a
  // null message is read as an empty text.
  const ErrorLayout& reason = ErrorFields(host::Runtime()->pclGetErreurVariable());
  EXPECT_NE(std::wstring(reason.pszMessage.psz ? reason.pszMessage.psz : L"").find(L"gNothing"), std::wstring::npos);
}

}  // namespace
}  // namespace ox::test
