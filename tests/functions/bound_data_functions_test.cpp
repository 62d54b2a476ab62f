// Bound data moved between the stand-in host's data engine and the controls of a window that the real library
// opened, through the language functions: every type the engine has goes to the window and comes back unchanged,
// a selection text picks the controls, one control writes alone, and values are reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/database_manager.h>
#include <ox220obj/module_object.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/containers.h"
#include "controls/looper.h"
#include "data/data_engine.h"
#include "support/leak_check.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using host::Argument;
namespace data = host::data;

constexpr int32_t kReadIntoWindow = 4;
constexpr int32_t kWriteFromWindow = 5;
constexpr int32_t kResetControls = 6;
constexpr int32_t kReadIntoWindowWithOption = 381;
constexpr int32_t kWriteFromWindowToo = 382;
constexpr int32_t kWriteControl = 623;

Host& TheHost() {
  static Host host;
  return host;
}

// Every item type of the engine, with a value of its own.
struct TypedItem {
  const wchar_t* name;
  QfType type;
  const wchar_t* value;
};
const TypedItem kItems[] = {
    {L"INT64", QfType::kInt64, L"-9000000000"},
    {L"TEXT8", QfType::kText8, L"Texte"},
    {L"INT16", QfType::kInt16, L"-300"},
    {L"INT8", QfType::kInt8, L"-12"},
    {L"INT32", QfType::kInt32, L"123456"},
    {L"REAL32", QfType::kReal32, L"1.5"},
    {L"REAL64", QfType::kReal64, L"2.25"},
    {L"UINT64", QfType::kUInt64, L"18000000000000000000"},
    {L"UINT16", QfType::kUInt16, L"65000"},
    {L"DAY", QfType::kDate, L"20240229"},
    {L"TIME", QfType::kTime, L"235959999"},
    {L"UINT8", QfType::kUInt8, L"200"},
    {L"CURRENCY", QfType::kCurrency, L"12.5"},
    {L"UINT32", QfType::kUInt32, L"4000000000"},
    {L"MOMENT", QfType::kDateTime, L"20240229123456789"},
    {L"DURATION", QfType::kDuration, L"010203004"},
    {L"CHAR", QfType::kChar8, L"x"},
    {L"FLAG", QfType::kBoolean, L"1"},
    {L"TEXT", QfType::kText, L"Unicode ünï"},
    {L"NUMBER", QfType::kNumber, L"3.75"},
    {L"AUTO", QfType::kAutoId, L"7"},
    {L"REAL64B", QfType::kReal64Bis, L"-0.125"},
    {L"DAYB", QfType::kDateBis, L"19991231"},
    {L"TEXT8B", QfType::kText8Bis, L"Zweite"},
    {L"BYTES", QfType::kBytes, L"raw"},
    {L"BYTESB", QfType::kBytesBis, L"more"},
    {L"UINT64B", QfType::kUInt64Bis, L"12345678901"},
    {L"MEMO8", QfType::kText8Memo, L"A longer 8-bit memo"},
    {L"BYTESMEMO", QfType::kBytesMemo, L"memo bytes"},
    {L"INT32B", QfType::kInt32Bis, L"-2000000000"},
    {L"MEMO", QfType::kTextMemo, L"Mémo ünï"},
};
// The window shows every type of the engine.
static_assert(std::size(kItems) == 31);

class BoundDataFunctions : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { host::RegisterLeakCounters(&ox::test::RegisterLeakCounter); }
  void SetUp() override {
    ASSERT_TRUE(TheHost().Ready()) << TheHost().Failure();
    data::ResetDatabase();
    std::vector<data::ItemSpec> items;
    std::vector<std::wstring> values;
    for (const TypedItem& item : kItems) {
      data::ItemSpec spec;
      spec.name = item.name;
      spec.type = item.type;
      items.push_back(spec);
      values.push_back(item.value);
    }
    ASSERT_TRUE(data::CreateDataFile(L"TYPES", items));
    ASSERT_TRUE(data::AddRecord(L"TYPES", values));
    data::ItemSpec other;
    other.name = L"NAME";
    other.type = QfType::kText;
    ASSERT_TRUE(data::CreateDataFile(L"TYPESX", {other}));
    ASSERT_TRUE(data::AddRecord(L"TYPESX", {L"elsewhere"}));
    functions_ = std::make_unique<host::Functions>(TheHost().Library());
    ASSERT_TRUE(functions_->Ready());
  }
  void TearDown() override {
    functions_.reset();
    data::ResetDatabase();
  }

  // A window with a label bound to every item, and one bound to another file.
  OpenWindow OpenBound() {
    Window window = Window(L"Bound").Size(420, 40 + 24 * int32_t(std::size(kItems)));
    int32_t y = 8;
    for (const TypedItem& item : kItems) {
      window.Add(Label(std::wstring(L"LIB_") + item.name)
                     .DataLink(std::wstring(L"TYPES.") + item.name)
                     .InitialValue(L"?")
                     .At(8, y, 400, 20));
      y += 24;
    }
    window.Add(Label(L"LIB_OTHER").DataLink(L"TYPESX.NAME").InitialValue(L"?").At(8, y, 400, 20));
    return TheHost().Open(window);
  }
  // A label bound outside a looper, and one in the looper's rows.
  OpenWindow OpenRows() {
    Window design = Window(L"Rows").Size(420, 200);
    design.Add(Label(L"LIB_OUTSIDE").DataLink(L"TYPES.TEXT").InitialValue(L"?").At(8, 8, 300, 20));
    Control people = Looper(L"People").At(8, 40, 400, 140);
    people.Own<LooperPart>().Add(Label(L"LIB_ROW").DataLink(L"TYPES.TEXT8").InitialValue(L"?").At(4, 4, 200, 20));
    design.Add(people);
    return TheHost().Open(design);
  }
  // The file's current record in the application's default context.
  void OnTheRecord(const wchar_t* file = L"TYPES") { ASSERT_TRUE(data::DefaultContext()->bLitPremier(file, L"", 0)); }
  static void CloseAndWait(OpenWindow& window) {
    if (window.IsOpen()) window.Close();
    ox::test::PumpUntil([&] { return !window.IsOpen(); });
  }

  std::unique_ptr<host::Functions> functions_;
};

// The library's caches that a first window of labels and their changes fill stay for the process.
class WarmUp : public BoundDataFunctions {};
TEST_F(WarmUp, AFirstBoundWindowFillsTheLibrarysCaches) {
  OpenWindow window = OpenBound();
  OnTheRecord();
  functions_->Call(kReadIntoWindow, {Argument::String(L"Bound")});
  window[L"LIB_INT8"].Set(Property::kValue, L"-8");
  void* face = reinterpret_cast<void*>(TheHost().Module()->nAppelChampFenetre(window.Hwnd()));
  host::SetRunningObject(face);
  functions_->Call(kResetControls);
  host::SetRunningObject(nullptr);
  if (face) TheHost().Module()->LibereObjet(face);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  CloseAndWait(window);
}

// And a first looper fills those of its rows.
TEST_F(WarmUp, AFirstLooperFillsItsCaches) {
  OpenWindow window = OpenRows();
  OnTheRecord();
  functions_->Call(kReadIntoWindow, {Argument::String(L"Rows")});
  ox::test::PumpFor(std::chrono::milliseconds(100));
  CloseAndWait(window);
}

TEST_F(BoundDataFunctions, EveryTypeGoesToTheWindowAndComesBackUnchanged) {
  OpenWindow window = OpenBound();
  ASSERT_TRUE(window.IsOpen());
  OnTheRecord();
  OnTheRecord(L"TYPESX");
  ASSERT_FALSE(functions_->Call(kReadIntoWindow, {Argument::String(L"Bound")}).Failed());
  for (const TypedItem& item : kItems) {
    host::HostValue expected(data::ValueCodeOfType(item.type), item.value);
    EXPECT_EQ(window[std::wstring(L"LIB_") + item.name].Text(Property::kValue), expected.Read().text) << item.name;
  }
  EXPECT_EQ(window[L"LIB_OTHER"].Text(Property::kValue), L"elsewhere");

  // Back into the record, inside the application's write bracket: the record keeps every value.
  CContexteQF* context = data::DefaultContext();
  ASSERT_TRUE(context->bLitPremier(L"TYPES", L"", 0));
  ASSERT_TRUE(context->bDebutEcriture(L"TYPES", 0));
  ASSERT_FALSE(functions_->Call(kWriteFromWindow, {Argument::String(L"Bound")}).Failed());
  ASSERT_TRUE(context->bModifie(L"TYPES"));
  for (const TypedItem& item : kItems) {
    host::HostValue expected(data::ValueCodeOfType(item.type), item.value);
    EXPECT_EQ(data::ReadItem(L"TYPES", 1, item.name), expected.Read().text) << item.name;
  }

  // An edited value reaches the record; functions 381 and 382 do the same.
  window[L"LIB_INT32"].Set(Property::kValue, L"42");
  window[L"LIB_TEXT"].Set(Property::kValue, L"changed");
  ASSERT_TRUE(context->bDebutEcriture(L"TYPES", 0));
  ASSERT_FALSE(functions_->Call(kWriteFromWindowToo, {Argument::String(L"Bound")}).Failed());
  ASSERT_TRUE(context->bModifie(L"TYPES"));
  EXPECT_EQ(data::ReadItem(L"TYPES", 1, L"INT32"), L"42");
  EXPECT_EQ(data::ReadItem(L"TYPES", 1, L"TEXT"), L"changed");
  window[L"LIB_INT32"].Set(Property::kValue, L"0");
  ASSERT_FALSE(functions_->Call(kReadIntoWindowWithOption, {Argument::String(L"Bound")}).Failed());
  EXPECT_EQ(window[L"LIB_INT32"].Text(Property::kValue), L"42");
  CloseAndWait(window);
}

// The controls that a looper shows in its rows are the looper's to fill: reading the record into the window leaves
// them to it, and fills the controls around it.
TEST_F(BoundDataFunctions, TheControlsOfALoopersRowsAreLeftToTheLooper) {
  OpenWindow window = OpenRows();
  ASSERT_TRUE(window.IsOpen());
  OnTheRecord();
  const std::wstring before = window.Member(L"LIB_ROW").Text(Property::kValue);
  ASSERT_FALSE(functions_->Call(kReadIntoWindow, {Argument::String(L"Rows")}).Failed());
  EXPECT_EQ(window[L"LIB_OUTSIDE"].Text(Property::kValue), L"Unicode \u00FCn\u00EF");
  EXPECT_EQ(window.Member(L"LIB_ROW").Text(Property::kValue), before);
  CloseAndWait(window);
}

TEST_F(BoundDataFunctions, ASelectionTextPicksTheControlsBoundToAFileOrNamed) {
  OpenWindow window = OpenBound();
  ASSERT_TRUE(window.IsOpen());
  OnTheRecord();
  OnTheRecord(L"TYPESX");
  // TYPES selects the controls bound to TYPES.* but not to TYPESX.NAME; a leading colon changes nothing.
  for (const wchar_t* selection : {L"TYPES", L":TYPES"}) {
    window[L"LIB_OTHER"].Set(Property::kValue, L"untouched");
    window[L"LIB_INT32"].Set(Property::kValue, L"0");
    ASSERT_FALSE(
        functions_->Call(kReadIntoWindow, {Argument::String(L"Bound"), Argument::Text(selection, arg::kText74)})
            .Failed());
    EXPECT_EQ(window[L"LIB_INT32"].Text(Property::kValue), L"123456") << selection;
    EXPECT_EQ(window[L"LIB_OTHER"].Text(Property::kValue), L"untouched") << selection;
  }
  // A control's own name selects it.
  ASSERT_FALSE(
      functions_->Call(kReadIntoWindow, {Argument::String(L"Bound"), Argument::Text(L"LIB_OTHER", arg::kText74)})
          .Failed());
  EXPECT_EQ(window[L"LIB_OTHER"].Text(Property::kValue), L"elsewhere");
  // A window that is not open.
  EXPECT_TRUE(functions_->Call(kReadIntoWindow, {Argument::String(L"Nowhere")}).Failed());
  CloseAndWait(window);
}

TEST_F(BoundDataFunctions, OneControlWritesAloneAndValuesAreReset) {
  OpenWindow window = OpenBound();
  ASSERT_TRUE(window.IsOpen());
  OnTheRecord();
  ASSERT_FALSE(functions_->Call(kReadIntoWindow, {Argument::String(L"Bound")}).Failed());
  CContexteQF* context = data::DefaultContext();
  ASSERT_TRUE(context->bDebutEcriture(L"TYPES", 0));
  window[L"LIB_INT16"].Set(Property::kValue, L"-7");
  window[L"LIB_INT8"].Set(Property::kValue, L"-8");
  // The running code's control writes its own value only.
  void* face = reinterpret_cast<void*>(TheHost().Module()->nAppelChampFenetre(window[L"LIB_INT16"].Hwnd()));
  host::SetRunningObject(face);
  EXPECT_FALSE(functions_->Call(kWriteControl).Failed());
  host::SetRunningObject(nullptr);
  if (face) TheHost().Module()->LibereObjet(face);
  ASSERT_TRUE(context->bModifie(L"TYPES"));
  EXPECT_EQ(data::ReadItem(L"TYPES", 1, L"INT16"), L"-7");
  EXPECT_EQ(data::ReadItem(L"TYPES", 1, L"INT8"), L"-12");

  // A reset gives every control the value its description holds.
  face = reinterpret_cast<void*>(TheHost().Module()->nAppelChampFenetre(window.Hwnd()));
  host::SetRunningObject(face);
  EXPECT_FALSE(functions_->Call(kResetControls).Failed());
  host::SetRunningObject(nullptr);
  if (face) TheHost().Module()->LibereObjet(face);
  EXPECT_EQ(window[L"LIB_INT8"].Text(Property::kValue), L"?");

  // A reference resets its one control, not its neighbours; a reference to nothing is refused.
  window[L"LIB_INT8"].Set(Property::kValue, L"-9");
  window[L"LIB_INT16"].Set(Property::kValue, L"-9");
  face = reinterpret_cast<void*>(TheHost().Module()->nAppelChampFenetre(window[L"LIB_INT8"].Hwnd()));
  ASSERT_NE(face, nullptr);
  auto* reference = reinterpret_cast<IReferenceChamp*>(static_cast<void**>(face) + 1);
  EXPECT_FALSE(functions_->Call(kResetControls, {Argument::Object(reference, arg::kControlReference)}).Failed());
  TheHost().Module()->LibereObjet(face);
  EXPECT_EQ(window[L"LIB_INT8"].Text(Property::kValue), L"?");
  EXPECT_EQ(window[L"LIB_INT16"].Text(Property::kValue), L"-9");
  const host::CallResult refused =
      functions_->Call(kResetControls, {Argument::Object(nullptr, arg::kControlReference), Argument::Boolean(true)});
  EXPECT_EQ(refused.error.number, 10144u);
  CloseAndWait(window);
}

// Resetting a control through a reference: an internal window or a plain container resets the controls it holds.
// Any other control resets itself as its own reset says: tabs, a collapsible zone or a group give their controls
// their initial values with their own, while a looper's reset leaves the controls of its rows alone.
TEST_F(BoundDataFunctions, AResetThroughAReferenceResetsAnInternalWindowsControlsOrTheControlItself) {
  TheHost().Register(
      InternalWindowOf(L"IW_Reset", 200, 40, {Label(L"IN_WINDOW").InitialValue(L"?").At(4, 4, 180, 20)}));
  const auto inside = [](const wchar_t* name) { return Label(name).InitialValue(L"?").At(4, 4, 180, 20); };
  Window design = Window(L"Holders").Size(460, 420);
  design.Add(InternalWindow(L"H_WINDOW", L"IW_Reset").At(8, 8, 210, 60));
  Control box = Container(L"H_BOX").At(230, 8, 210, 60);
  box.Own<ContainerPart>().Add(inside(L"IN_BOX"));
  design.Add(std::move(box));
  Control tab = Tab(L"H_TAB").At(8, 80, 210, 90);
  tab.Own<TabPart>().AddPane(L"One", {inside(L"IN_TAB")});
  design.Add(std::move(tab));
  Control zone = CollapsibleZone(L"H_ZONE").At(230, 80, 210, 90);
  zone.Own<CollapsibleZonePart>().Animated(false).Add(inside(L"IN_ZONE"));
  design.Add(std::move(zone));
  Control group = Group(L"H_GROUP").At(8, 180, 210, 60);
  group.Own<ContainerPart>().Add(inside(L"IN_GROUP"));
  design.Add(std::move(group));
  Control looper = Looper(L"H_LOOPER").At(230, 180, 210, 140);
  looper.Own<LooperPart>().Add(inside(L"IN_LOOPER"));
  design.Add(std::move(looper));
  OpenWindow window = TheHost().Open(design);
  ASSERT_TRUE(window.IsOpen());

  struct Case {
    const wchar_t* holder;
    const wchar_t* inner;
    bool innerReset;
  };
  const Case cases[] = {
      {L"H_WINDOW", L"IN_WINDOW", true}, {L"H_BOX", L"IN_BOX", true},     {L"H_TAB", L"IN_TAB", true},
      {L"H_ZONE", L"IN_ZONE", true},     {L"H_GROUP", L"IN_GROUP", true}, {L"H_LOOPER", L"IN_LOOPER", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holder);
    // The inner controls are named members of the window, not controls that its design lists.
    ControlHandle inner = window.Member(c.inner);
    inner.Set(Property::kValue, L"changed");
    ASSERT_EQ(inner.Text(Property::kValue), L"changed");
    void* face = reinterpret_cast<void*>(TheHost().Module()->nAppelChampFenetre(window[c.holder].Hwnd()));
    ASSERT_NE(face, nullptr);
    auto* reference = reinterpret_cast<IReferenceChamp*>(static_cast<void**>(face) + 1);
    EXPECT_FALSE(functions_->Call(kResetControls, {Argument::Object(reference, arg::kControlReference)}).Failed());
    TheHost().Module()->LibereObjet(face);
    EXPECT_EQ(inner.Text(Property::kValue), c.innerReset ? L"?" : L"changed");
  }
  CloseAndWait(window);
}

}  // namespace
}  // namespace ox::authoring
