// The real library on the records of its controls, family by family, and on a bound table whose engine fails:
// - a window holding one control whose record (type word, common part and the family's own part) lies, opened,
//   shown and closed: the edit field, the list box, the combo boxes, the image view, the table with its columns,
//   breaks and totals, the tree view and tree table, the looper, the containers, tabs and toolboxes, the image
//   and the bar code. The seeds are the records that the authoring layer writes for a new control of the family
//   and for each control of the family on the gallery's pages.
// - a table bound to a file of the host's engine, some of whose calls fail, scrolled, sorted and edited;
// - a tree table bound to a source of several levels (countries and their towns, or a file of folders linked to
//   itself), some of whose calls fail, its branches opened, closed, walked and edited.
#include <windows.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "authoring.h"
#include "controls/barcode.h"
#include "controls/combo.h"
#include "controls/combo_table.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/image.h"
#include "controls/image_view.h"
#include "controls/list.h"
#include "controls/looper.h"
#include "controls/table.h"
#include "controls/tree_table.h"
#include "controls/tree_view.h"
#include "data/data_engine.h"
#include "fuzz/gallery_fuzz.h"
#include "fuzz/input_reader.h"
#include "pages.h"
#include "record_writer.h"
#include "runtime/host_runtime.h"
#include "support/fuzz.h"
#include "support/input.h"
#include "support/pump.h"

namespace {

using namespace std::chrono_literals;
using ox::authoring::Control;
using ox::authoring::ControlType;
using ox::fuzz::InputReader;
using ox::fuzz::Scenario;
using ox::fuzz::TheHost;
namespace authoring = ox::authoring;
namespace data = ox::host::data;

constexpr wchar_t kControlName[] = L"Fuzzed1";

std::vector<uint8_t> RecordOf(const Control& control) {
  ox::authoring::RecordWriter out;
  control.Write(out);
  return out.Take();
}

// A family of controls: the makers of its seeds' controls; the gallery's controls of their types are seeds too.
struct Family {
  const char* target;
  std::vector<std::function<Control()>> makers;
};

Control TableWithBreakAndTotals() {
  Control table = authoring::Table(kControlName).At(8, 8, 320, 200);
  auto& part = table.Own<authoring::TablePart>();
  part.Column(L"Name", authoring::Edit(L"cellName"), 120).Column(L"Amount", authoring::Edit(L"cellAmount"), 80);
  authoring::TableBreak rupture;
  rupture.column = 0;
  part.breaks.push_back(rupture);
  part.totalsActive = 1;
  return table;
}

// A looper of two template labels with two break levels, whose zones hold a label each: its own block keeps them.
Control LooperWithBreaks() {
  Control looper = authoring::Looper(kControlName).At(8, 8, 320, 200);
  auto& part = looper.Own<authoring::LooperPart>();
  part.Add(authoring::Label(L"inGroup").At(8, 6, 60, 20)).Add(authoring::Label(L"inName").At(80, 6, 120, 20));
  for (const int32_t column : {0, 1}) {
    authoring::TableBreak level;
    level.column = column;
    level.header.controls.push_back(authoring::Label(L"inHeader" + std::to_wstring(column)).At(8, 2, 80, 16));
    part.breaks.push_back(std::move(level));
  }
  part.breaks[1].footerShown = 0;
  return looper;
}

Control TabWithPanes() {
  Control tab = authoring::Tab(kControlName).At(8, 8, 320, 200);
  tab.Own<authoring::TabPart>()
      .AddPane(L"One", {authoring::Edit(L"inOne").At(16, 40, 100, 24)})
      .AddPane(L"Two", {authoring::Label(L"inTwo").At(16, 40, 100, 24)}, 4);
  return tab;
}

Control ToolBoxWithPanes() {
  Control box = authoring::ToolBox(kControlName).At(8, 8, 200, 240);
  box.Own<authoring::ToolBoxPart>()
      .AddPane(L"First", {authoring::Label(L"inFirst").At(16, 40, 100, 24)})
      .AddPane(L"Second", {});
  return box;
}

// An internal window showing a small description of its own, registered as the library asks for it by name.
Control InternalWindowOfTwo() {
  constexpr wchar_t kInner[] = L"IW_Fuzzed";
  const authoring::Window inner = authoring::InternalWindowOf(
      kInner, 300, 180,
      {authoring::Edit(L"innerEdit").At(8, 8, 120, 24), authoring::Table(L"innerTable").At(8, 40, 280, 120)});
  ox::host::RegisterDescription(inner.Name(), inner.Bytes(), ox::host::kInternalWindow);
  return authoring::InternalWindow(kControlName, kInner).At(8, 8, 320, 200);
}

template <Control (*Make)(std::wstring)>
Control Sized() {
  return Make(kControlName).At(8, 8, 320, 200);
}

const std::vector<Family>& Families() {
  static const std::vector<Family> families = {
      {"ReadingAnEditRecord", {Sized<authoring::Edit>, Sized<authoring::GroupedEdit>}},
      {"ReadingAListRecord", {Sized<authoring::ListBox>}},
      {"ReadingAComboRecord", {Sized<authoring::ComboBox>, Sized<authoring::ComboTable>}},
      {"ReadingAnImageViewRecord", {Sized<authoring::ImageView>}},
      {"ReadingATableRecord", {Sized<authoring::Table>, TableWithBreakAndTotals}},
      {"ReadingATreeRecord", {Sized<authoring::TreeView>, Sized<authoring::TreeTable>}},
      {"ReadingALooperRecord", {Sized<authoring::Looper>, LooperWithBreaks}},
      {"ReadingAContainerRecord",
       {Sized<authoring::Container>, Sized<authoring::CollapsibleZone>, TabWithPanes, ToolBoxWithPanes,
        InternalWindowOfTwo, [] { return authoring::Group(kControlName).At(8, 8, 320, 200); }}},
      {"ReadingAnImageRecord", {Sized<authoring::Image>}},
      {"ReadingABarCodeRecord", {Sized<authoring::BarCode>}},
  };
  return families;
}

// Opens a window of one control whose record is `record`, shows it and closes it: the library opens it or refuses
// it with an error.
void OpenWithRecord(const uint8_t* data, size_t size) {
  const Scenario scenario;
  authoring::Window design(ox::fuzz::kFuzzedName);
  design.Size(360, 240).Add(authoring::Label(kControlName).RecordBytes(std::vector<uint8_t>(data, data + size)));
  ox::host::RegisterDescription(ox::fuzz::kFuzzedName, design.Bytes());
  const authoring::OpenResult result = TheHost().TryOpen(ox::fuzz::kFuzzedName);
  const HWND window = result.opened ? ox::fuzz::OpenedWindow(scenario.Before()) : nullptr;
  ox::fuzz::Show(window);
  ox::fuzz::CloseAll(window, scenario.Before());
}

// The gallery's seeds of a family come from every page that has controls of it: a few from each.
void RegisterRecordSeeds() {
  constexpr size_t kMostGallerySeeds = 24, kMostFromAPage = 3;
  for (const Family& family : Families()) {
    std::set<ControlType> types;
    for (const auto& make : family.makers) {
      const Control control = make();
      types.insert(control.Type());
      const std::vector<uint8_t> record = RecordOf(control);
      ox::fuzz::RegisterSeed(family.target, record.data(), record.size());
    }
    size_t taken = 0;
    for (const ox::gallery::Page& page : ox::gallery::Pages()) {
      ox::gallery::PageContent content;
      page.build(content);
      size_t fromPage = 0;
      for (const Control& control : content.design.Controls()) {
        if (taken == kMostGallerySeeds || fromPage == kMostFromAPage || !types.contains(control.Type())) continue;
        const std::vector<uint8_t> record = RecordOf(control);
        ox::fuzz::RegisterSeed(family.target, record.data(), record.size());
        ++taken;
        ++fromPage;
      }
    }
  }
}
OX_FUZZ_SET_UP(RegisterRecordSeeds);

// --- a table on a failing engine ----------------------------------------------------------------------------

constexpr wchar_t kFile[] = L"PEOPLE";
constexpr int kPeople = 60;

// The calls of a context that the bound table makes, any of which the input may make fail.
const wchar_t* const kCalls[] = {L"bDeclareSource",
                                 L"bPrepareParcours",
                                 L"bLitPremier",
                                 L"bLitDernier",
                                 L"bLitSuivant",
                                 L"bLitPrecedent",
                                 L"bLitSuivantBis",
                                 L"bLitPrecedentBis",
                                 L"bAvance",
                                 L"bRecule",
                                 L"bCherche",
                                 L"bChercheDernier",
                                 L"bChercheEntre",
                                 L"bSauvePosition",
                                 L"bRestaurePosition",
                                 L"bDeplace",
                                 L"bModifie",
                                 L"bAjoute",
                                 L"bSupprime",
                                 L"bDebutEcriture",
                                 L"bFiltre",
                                 L"bGetProportion",
                                 L"bPositionneProportion",
                                 L"bNombreEnregistrements",
                                 L"bPeutCompter",
                                 L"bFermeSource",
                                 L"bAccepteFenetre"};

void MakeFile() {
  data::ResetDatabase();
  data::CreateDataFile(kFile, {{.name = L"NAME", .key = ox::QfKey::kUnique},
                               {.name = L"AGE", .type = ox::QfType::kInt32, .key = ox::QfKey::kDuplicates},
                               {.name = L"CITY"}});
  for (int i = 1; i <= kPeople; ++i)
    data::AddRecord(kFile, {L"P" + std::to_wstring(i), std::to_wstring(20 + i % 17), L"Town" + std::to_wstring(i)});
}

Control BoundTable(InputReader& in) {
  Control design = authoring::Table(kControlName).At(8, 8, 320, 200);
  auto& part = design.Own<authoring::TablePart>();
  part.Content(in.Below(2) == 0 ? authoring::ListContent::kBound : authoring::ListContent::kFromSource);
  part.source = kFile;
  part.Column(L"Name", authoring::Edit(L"cellName"), 100)
      .Column(L"Age", authoring::Edit(L"cellAge"), 60)
      .Column(L"City", authoring::Edit(L"cellCity"), 100);
  part.columns[0].link = L"NAME";
  part.columns[1].link = L"AGE";
  part.columns[2].link = L"CITY";
  part.editMode = static_cast<int32_t>(in.Below(2));
  part.immediateWrite = static_cast<int32_t>(in.Below(2));
  part.Selection(in.Below(2) == 0 ? 3 : 4);
  return design;
}

// Keys and clicks on the table: rows walked, pages turned, cells typed into, rows deleted, columns sorted, and a
// tree table's branches opened and closed.
void UseTable(InputReader& in, HWND table, const Scenario& scenario) {
  if (!table) return;
  ox::test::Keyboard keyboard;
  static constexpr WORD kKeys[] = {VK_DOWN, VK_UP,       VK_NEXT,     VK_PRIOR, VK_END,  VK_HOME,
                                   VK_F2,   VK_RETURN,   VK_ESCAPE,   VK_TAB,   'A',     VK_DELETE,
                                   VK_ADD,  VK_SUBTRACT, VK_MULTIPLY, VK_LEFT,  VK_RIGHT};
  constexpr int kMostActions = 16;
  for (int action = 0; action < kMostActions && !in.AtEnd() && !scenario.Over() && IsWindow(table); ++action) {
    RECT rect{};
    GetWindowRect(table, &rect);
    const uint32_t choice = in.Below(6);
    switch (choice) {
      case 0: {  // a click on a cell or on a header
        const POINT point{rect.left + static_cast<LONG>(in.Below(static_cast<uint32_t>(rect.right - rect.left + 1))),
                          rect.top + static_cast<LONG>(in.Below(static_cast<uint32_t>(rect.bottom - rect.top + 1)))};
        ox::test::InputBatch().MoveTo(point).Click().Send();
        break;
      }
      case 1:
        keyboard.Chord({VK_CONTROL, in.Below(2) == 0 ? static_cast<WORD>(VK_END) : static_cast<WORD>(VK_HOME)});
        break;
      case 2:
        ox::test::Mouse().MoveTo(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
        ox::test::Mouse().Wheel(static_cast<int>(in.Below(9)) - 4);
        break;
      default:
        keyboard.Press(kKeys[in.Below(std::size(kKeys))]);
    }
    ox::test::PumpFor(15ms);
  }
}

// A window of the bound table or tree, whose engine fails `failures` calls that the input names, each after a number
// of good ones below `mostGoodCalls`: opened, its table used, closed, and the engine made new.
void UseOnAFailingEngine(InputReader& in, Control table, uint32_t failures, uint32_t mostGoodCalls,
                         const Scenario& scenario) {
  authoring::Window design(ox::fuzz::kFuzzedName);
  design.Size(360, 240).Add(std::move(table));
  for (uint32_t i = 0; i < failures; ++i) {
    const wchar_t* call = kCalls[in.Below(std::size(kCalls))];
    data::FailCall(call, ox::kQfErrorInjected, L"", static_cast<int32_t>(in.Below(mostGoodCalls)));
  }
  ox::host::RegisterDescription(ox::fuzz::kFuzzedName, design.Bytes());
  const authoring::OpenResult result = TheHost().TryOpen(ox::fuzz::kFuzzedName);
  const HWND window = result.opened ? ox::fuzz::OpenedWindow(scenario.Before()) : nullptr;
  ox::fuzz::Show(window);
  if (window) {
    SetForegroundWindow(window);
    UseTable(in, authoring::OpenWindow(TheHost(), design)[kControlName].Hwnd(), scenario);
  }
  ox::fuzz::CloseAll(window, scenario.Before());
  data::ClearFailures();
  data::ResetDatabase();
}

}  // namespace

OX_FUZZ(ReadingAnEditRecord) { OpenWithRecord(data, size); }
OX_FUZZ(ReadingAListRecord) { OpenWithRecord(data, size); }
OX_FUZZ(ReadingAComboRecord) { OpenWithRecord(data, size); }
OX_FUZZ(ReadingAnImageViewRecord) { OpenWithRecord(data, size); }
OX_FUZZ(ReadingATableRecord) { OpenWithRecord(data, size); }
OX_FUZZ(ReadingATreeRecord) { OpenWithRecord(data, size); }
OX_FUZZ(ReadingALooperRecord) { OpenWithRecord(data, size); }
OX_FUZZ(ReadingAContainerRecord) { OpenWithRecord(data, size); }
OX_FUZZ(ReadingAnImageRecord) { OpenWithRecord(data, size); }
OX_FUZZ(ReadingABarCodeRecord) { OpenWithRecord(data, size); }

// A table bound to a file whose engine fails some calls, after a number of good ones: it opens or refuses with an
// error, and what it shows, scrolls, sorts and writes back ends in an error, never a crash.
OX_FUZZ(UsingATableOnAFailingEngine) {
  const Scenario scenario;
  InputReader in(data, size, 256);
  MakeFile();
  Control table = BoundTable(in);
  const uint32_t failures = 1 + in.Below(4);
  UseOnAFailingEngine(in, std::move(table), failures, 24, scenario);
}
OX_FUZZ_SEED(UsingATableOnAFailingEngine, "\x00\x01\x00\x00\x00\x04\x05\x00\x03\x03\x03\x01\x00\x02\x03\x05");
OX_FUZZ_SEED(UsingATableOnAFailingEngine, "\x01\x00\x01\x01\x03\x10\x02\x11\x08\x12\x00\x00\x04\x01\x05\x02\x00\x03");
OX_FUZZ_SEED(UsingATableOnAFailingEngine, "\x00\x01\x01\x00\x02\x00\x00\x07\x01\x03\x09\x03\x05\x01\x00\x03\x0B\x03");
// Edit mode with the immediate write, the source refused at first, two reads failing later; then Home, Ctrl+End, Up,
// two clicks, Delete and more keys.
OX_FUZZ_SEED(UsingATableOnAFailingEngine,
             "\x00\x01\x01\x00\x02\x00\x00\x07\x09\x03\x09\x03\x05\x01\x00\x03\x01\x00\x03\x0B\x03\x00\x02\x00"
             "\x00\x07\x05\x01\x00\x03\x0B\x03");

// --- a tree table on a failing engine of several levels ----------------------------------------------------------

namespace {

// The sources of several levels: countries with their towns under them, countries that show nothing and hand their
// towns up, a third level of streets under the towns, and folders linked to themselves.
const wchar_t* const kLevelSources[] = {
    L"COUNTRY;;:NAME;CODE\tTOWN;COUNTRY;:NAME", L"COUNTRY;;;CODE\tTOWN;COUNTRY;:NAME",
    L"COUNTRY;;:NAME;CODE\tTOWN;COUNTRY;:NAME;NAME\tSTREET;TOWN;:NAME", L"@FOLDER;PARENT;:NAME;ID"};

void MakeLevelFiles() {
  data::ResetDatabase();
  data::CreateDataFile(L"COUNTRY",
                       {{.name = L"CODE", .key = ox::QfKey::kUnique}, {.name = L"NAME", .key = ox::QfKey::kUnique}});
  data::CreateDataFile(
      L"TOWN", {{.name = L"NAME", .key = ox::QfKey::kUnique}, {.name = L"COUNTRY", .key = ox::QfKey::kDuplicates}});
  data::CreateDataFile(
      L"STREET", {{.name = L"NAME", .key = ox::QfKey::kUnique}, {.name = L"TOWN", .key = ox::QfKey::kDuplicates}});
  data::CreateDataFile(L"FOLDER", {{.name = L"ID", .key = ox::QfKey::kUnique},
                                   {.name = L"PARENT", .key = ox::QfKey::kDuplicates},
                                   {.name = L"NAME", .key = ox::QfKey::kDuplicates}});
  constexpr int kCountries = 6, kTownsEach = 4;
  for (int c = 0; c < kCountries; ++c) {
    const std::wstring code(1, static_cast<wchar_t>(L'A' + c));
    data::AddRecord(L"COUNTRY", {code + L"X", L"Country " + code});
    for (int t = 0; t < kTownsEach; ++t) {
      const std::wstring town = L"Town " + code + std::to_wstring(t);
      data::AddRecord(L"TOWN", {town, code + L"X"});
      data::AddRecord(L"STREET", {L"Street of " + town, town});
    }
  }
  for (int f = 1; f <= 12; ++f)
    data::AddRecord(L"FOLDER", {L"F" + std::to_wstring(f), f <= 3 ? L"" : L"F" + std::to_wstring(f / 3),
                                L"Folder " + std::to_wstring(f)});
}

Control BoundTreeTable(InputReader& in) {
  Control design = authoring::TreeTable(kControlName).At(8, 8, 320, 200);
  auto& part = design.Own<authoring::TreeTablePart>();
  part.Content(in.Below(2) == 0 ? authoring::ListContent::kFromSource : authoring::ListContent::kBound);
  const uint32_t source = in.Below(std::size(kLevelSources));
  part.source = kLevelSources[source];
  const wchar_t* code = source == std::size(kLevelSources) - 1 ? L"ID" : L"CODE";
  part.browseItem = code;
  part.Column(L"Name", authoring::Edit(L"cellName"), 160).Column(L"Code", authoring::Edit(L"cellCode"), 60);
  part.columns[0].link = L"NAME";
  part.columns[1].link = code;
  part.editMode = static_cast<int32_t>(in.Below(2));
  part.immediateWrite = static_cast<int32_t>(in.Below(2));
  return design;
}

}  // namespace

// A tree table bound to a source of several levels whose engine fails some calls, after a number of good ones: it
// opens or refuses with an error, and the branches that it reads as they first open, walks, closes and writes back
// end in an error, never a crash.
OX_FUZZ(UsingATreeTableOnAFailingEngine) {
  const Scenario scenario;
  InputReader in(data, size, 256);
  MakeLevelFiles();
  Control tree = BoundTreeTable(in);
  const uint32_t failures = in.Below(5);
  UseOnAFailingEngine(in, std::move(tree), failures, 40, scenario);
}
// Countries and towns from the source, no failure: the first row opened with +, walked down, the next opened, all
// opened with *, one closed with -.
OX_FUZZ_SEED(UsingATreeTableOnAFailingEngine, "\x00\x00\x00\x00\x00\x03\x0C\x03\x00\x03\x00\x03\x0C\x03\x0E\x03\x0D");
// Three levels, the reads of the next records failing after a few: branches opened and walked to the end.
OX_FUZZ_SEED(UsingATreeTableOnAFailingEngine,
             "\x00\x02\x00\x00\x02\x04\x05\x02\x09\x03\x0C\x03\x0E\x01\x00\x03\x10\x03\x0C\x03\x03");
// Folders, in edit mode with the immediate write, a search failing: opened, typed into, deleted, closed.
OX_FUZZ_SEED(UsingATreeTableOnAFailingEngine,
             "\x00\x03\x01\x01\x01\x0A\x03\x03\x0C\x03\x00\x03\x06\x03\x0A\x03\x07\x03\x0B\x03\x0D");
// Countries that hand their towns up, bound, the first read failing.
OX_FUZZ_SEED(UsingATreeTableOnAFailingEngine, "\x01\x01\x00\x00\x01\x02\x00\x03\x0C\x03\x00\x00\x40\x40\x03\x0E");
