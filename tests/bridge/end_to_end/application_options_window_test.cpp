// The application's options that the run time's settings give the application context, through the real DLL: each
// test loads the library afresh over a settings record of its own, as a VM starts an application, and watches what
// the controls of an authored window do with the option on and off.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdint.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/exports.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>
#include <ox220obj/vm_runtime.h>

#include "authoring.h"
#include "builtin_windows.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "runtime/host_runtime.h"
#include "support/clipboard.h"
#include "support/own_store.h"
#include "support/persisted_settings.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

// A settings record that gives the run time's defaults (delays, greying, the four options left off) and the
// application's options of its version 2.
std::vector<int32_t> Settings(bool trimTrailingSpaces, int32_t toastMilliseconds = 0) {
  std::vector<int32_t> words(21, 0);
  auto set = [&](VmSetting word, int32_t value) { words[static_cast<size_t>(word)] = value; };
  set(VmSetting::kDelay2Tenths, 10);
  set(VmSetting::kDelay3Tenths, 5);
  set(VmSetting::kSetting2Tenths, 5);
  for (VmSetting off : {VmSetting::kOption1Off, VmSetting::kOption2Off, VmSetting::kOption3Off, VmSetting::kOption4Off})
    set(off, 1);
  set(VmSetting::kVersion, kVmSettingsVersionOptions);
  set(VmSetting::kGreyWindows, 1);
  set(VmSetting::kTrimTrailingSpaces, trimTrailingSpaces ? 1 : 0);
  set(VmSetting::kToastMilliseconds, toastMilliseconds);
  return words;
}

std::wstring WindowText(HWND hwnd) {
  wchar_t text[128] = {};
  GetWindowTextW(hwnd, text, 128);
  return text;
}

// Loads the library with the settings record that the test gives, and closes what the test opened.
class ApplicationOptions : public ::testing::Test {
 protected:
  void TearDown() override { Stop(); }
  // Closes the window and unloads the library, so that the next start reads its settings afresh.
  void Stop() {
    if (face) face->nLibere();
    face = nullptr;
    if (window) {
      window->Close();
      EXPECT_TRUE(ox::test::PumpUntil([&] { return !window->IsOpen(); }));
    }
    window.reset();
    loaded.reset();
    host::Answers().settings.clear();
  }
  void Start(bool trimTrailingSpaces, int32_t toastMilliseconds = 0) {
    host::Answers().settings = Settings(trimTrailingSpaces, toastMilliseconds);
    loaded = std::make_unique<Host>();
    ASSERT_TRUE(loaded->Ready()) << loaded->Failure();
  }
  // A window with an edit and a table of two edit columns.
  void OpenOrders() {
    Control table = Table(L"Orders").At(16, 48, 240, 120);
    table.Own<TablePart>().Column(L"Code", Edit(L"cellCode"), 60).Column(L"Town", Edit(L"cellTown"), 120);
    window = std::make_unique<OpenWindow>(
        loaded->Open(Window(L"Options").Size(300, 200).Add(Edit(L"Name").At(16, 16, 200, 24)).Add(std::move(table))));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(window->Hwnd()) != 0; }));
    auto* root = static_cast<IObjetRacine*>((*window)[L"Orders"].Object());
    void* raw = root ? root->pclGetInterface() : nullptr;
    face = raw ? static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw)) : nullptr;
    ASSERT_NE(face, nullptr);
  }
  // The value of a table cell (0-based row and column), read or written as the language does.
  host::ValueReport Cell(int32_t row, int32_t column) {
    host::HostValue value;
    WithCell(row, column, [&](CChamp* cell) {
      loaded->Module()->GetPropriete(cell, static_cast<int32_t>(Property::kValue), static_cast<CValeur*>(value.Raw()));
    });
    return value.Read();
  }
  void SetCell(int32_t row, int32_t column, const std::wstring& text) {
    host::HostValue value(text);
    WithCell(row, column, [&](CChamp* cell) {
      loaded->Module()->SetPropriete(cell, static_cast<int32_t>(Property::kValue), static_cast<CValeur*>(value.Raw()));
    });
  }
  template <class Use>
  void WithCell(int32_t row, int32_t column, Use use) {
    auto* reference = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(column));
    if (!reference) return;
    CObjet* cell = reference->pclGetElementIndice(row + 1);
    reference->nLibere();
    if (!cell) return;
    use(reinterpret_cast<CChamp*>(cell));
    reinterpret_cast<IObjetRacine*>(cell)->nLibereReference();
  }
  // The selected rows as Ctrl+C puts them on the clipboard.
  std::wstring CopyWithCtrlC() { return ox::test::CopiedWithCtrlC(window->Hwnd(), (*window)[L"Orders"].Hwnd()); }

  // A table that remembers its filter tells the user at its opening that the saved filter applies, in a toast:
  // opens it twice over a library started with the settings, and answers the toast's duration as it was asked for
  // (hundredths of a second).
  std::wstring ToastDurationOfARestoredFilter(int32_t duration) {
    const std::wstring store = test::UseOwnStore(L"ox-options-");
    Start(false, duration);
    auto open = [&] {
      Control table = Table(L"Orders").At(16, 16, 240, 120);
      auto& part = table.Own<TablePart>();
      part.Column(L"Code", Edit(L"cellCode"), 60).Column(L"Town", Edit(L"cellTown"), 120);
      part.rememberFilters = 1;
      table.Common().base.identifier = 0x00A00000C0FFEE77ull;  // the same design at each opening
      Window design = Window(L"Filtered").Size(300, 200).Add(std::move(table));
      Host* host = loaded.get();
      design.On(Event::kInitialise, [host] {
        auto* root = static_cast<IObjetRacine*>(host->FindControlObject(L"Filtered", L"Orders"));
        void* raw = root ? root->pclGetInterface() : nullptr;
        auto* rows = raw ? static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw)) : nullptr;
        if (!rows) return;
        for (int r = 0; r < 20; ++r)
          rows->nAjouteLigneTexte((std::to_wstring(r) + L"\tTown " + std::to_wstring(r)).c_str(), 0);
        rows->nLibere();
      });
      window = std::make_unique<OpenWindow>(loaded->Open(design));
      EXPECT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(window->Hwnd()) != 0; }));
    };
    auto close = [&] {
      window->Close();
      EXPECT_TRUE(ox::test::PumpUntil([&] { return !window->IsOpen(); }));
      window.reset();
    };
    open();
    close();
    // The towns that start with "Town 1": 1 and 10 to 19.
    const std::wstring key = ox::test::PersistedKey(store, L"FiltreXev");
    if (key.empty()) return L"(no saved filter)";
    host::SetPersistedSetting(key, L"FiltreXev", L"1\tTown\t31979\tTown 1\t110");
    host::UsePersistence(store);
    open();
    std::wstring shown = L"(no toast)";
    if (ox::test::PumpUntil([] { return LastToastArguments().size() >= 2; })) shown = LastToastArguments()[1];
    const auto handle = reinterpret_cast<OXPFN_ZLE_hHandle>(loaded->Library().Entry("ZLE_hHandle"));
    if (const HWND toast = handle ? handle(0, L"OmbrixXev_FenetreToast") : nullptr) {
      PostMessageW(toast, WM_CLOSE, 0, 0);
      ox::test::PumpUntil([&] { return !IsWindow(toast); });
    }
    close();
    Stop();
    test::DropOwnStore(store);
    return shown;
  }

  std::unique_ptr<Host> loaded;
  std::unique_ptr<OpenWindow> window;
  IInterfaceChampTable* face = nullptr;
};

// The system keeps the bitmaps and regions of the first table that it draws for the whole process: a first window
// is opened before the tests count handles.
class WarmUp : public ApplicationOptions {};
TEST_F(WarmUp, AFirstWindowWithATable) {
  Start(false);
  OpenOrders();
  face->nAjouteLigneTexte(L"A1\tLyon", 0);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  Stop();
  // The first toast too.
  ToastDurationOfARestoredFilter(0);
}

TEST_F(ApplicationOptions, TrailingBlanksGoFromEditsAndTableRowsOnlyWhenTheApplicationAsks) {
  for (const bool trim : {false, true}) {
    SCOPED_TRACE(trim ? "the option on" : "the option off");
    Start(trim);
    OpenOrders();
    ControlHandle name = (*window)[L"Name"];
    name.Set(Property::kValue, L"Ada Lovelace   ");
    EXPECT_EQ(WindowText(name.Hwnd()), trim ? L"Ada Lovelace" : L"Ada Lovelace   ");
    // Blanks inside the text and leading ones stay; a text of blanks alone becomes empty.
    name.Set(Property::kValue, L"  two  words ");
    EXPECT_EQ(WindowText(name.Hwnd()), trim ? L"  two  words" : L"  two  words ");
    name.Set(Property::kValue, L"   ");
    EXPECT_EQ(WindowText(name.Hwnd()), trim ? L"" : L"   ");

    // A row added as text loses the trailing spaces of each cell; a tab is no space and ends the cell.
    face->nAjouteLigneTexte(L"A1  \tLyon   ", 0);
    face->nAjouteLigneTexte(L"  B2\t \t", 0);
    ASSERT_EQ(face->nGetNbLignes(), 2);
    EXPECT_EQ(Cell(0, 0).text, trim ? L"A1" : L"A1  ");
    EXPECT_EQ(Cell(0, 1).text, trim ? L"Lyon" : L"Lyon   ");
    EXPECT_EQ(Cell(1, 0).text, L"  B2");
    EXPECT_EQ(Cell(1, 1).text, trim ? L"" : L" ");

    // A value written into a cell keeps its spaces; the copy of its row drops them when the application asks.
    SetCell(0, 1, L"Paris  ");
    EXPECT_EQ(Cell(0, 1).text, L"Paris  ");
    face->SelectionneLigne(0);
    EXPECT_EQ(CopyWithCtrlC(), trim ? L"A1\tParis" : L"A1  \tParis  ");
    Stop();
  }
}

// The toast lasts seven seconds, or as long as the application's settings say.
TEST_F(ApplicationOptions, TheRestoredFiltersToastLastsTheApplicationsToastDuration) {
  EXPECT_EQ(ToastDurationOfARestoredFilter(0), L"700");
  EXPECT_EQ(ToastDurationOfARestoredFilter(2500), L"250");
}

}  // namespace
}  // namespace ox::authoring
