// The completion of a path typed into an edit field whose folder holds 10,000 files, against a system list box
// that lists the same folder with LB_DIR. Both list the folder and fill a list with its entries; the field also
// sorts them, measures and places its pop-up list. Near 1 means that the completion costs little beside the
// listing itself.
#include <windows.h>

#include <string>

#include "controls/edit/completion/path_completion.h"
#include "edit_bench_setup.h"
#include "support/bench.h"

namespace {

constexpr int kFiles = 10000;

// A folder of the temporary folder with the files, made once; its path ends with a backslash.
const std::wstring& Dossier() {
  static const std::wstring folder = [] {
    wchar_t temporary[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temporary);
    std::wstring path = std::wstring(temporary) + L"oxbench_completion\\";
    CreateDirectoryW(path.c_str(), nullptr);
    for (int i = 0; i < kFiles; ++i) {
      const std::wstring name = path + L"fichier_" + std::to_wstring((i * 7919) % kFiles) + L".txt";
      const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
      if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
    return path;
  }();
  return folder;
}

HWND Parent() { return ox::bench::edits::ShownParent(); }

CChampSaisie* Edit() {
  static CChampSaisie* const edit = [] {
    CChampSaisie* e =
        ox::bench::edits::NewEdit(Parent(), 400, 24, [](CChampSaisie& e) { e.m_bCompletionChemin = true; });
    if (!e || !e->m_pclCompletion) return static_cast<CChampSaisie*>(nullptr);
    SetWindowTextW(e->hGetHwnd(), Dossier().c_str());
    return e;
  }();
  return edit;
}

void CompletingInTheField(ox::bench::State& state) {
  CChampSaisie* edit = Edit();
  if (!edit) return;
  while (state.Next()) {
    edit->m_pclCompletion->Complete();
    edit->FermePopup(ox::kPopupCloseNoMatch);
  }
}

void ListingInASystemListBox(ox::bench::State& state) {
  static const HWND list = CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_SORT, 0, 40,
                                           400, 200, Parent(), nullptr, GetModuleHandleW(nullptr), nullptr);
  const std::wstring pattern = Dossier() + L"*.*";
  while (state.Next()) {
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    SendMessageW(list, LB_DIR, DDL_READWRITE | DDL_DIRECTORY, reinterpret_cast<LPARAM>(pattern.c_str()));
  }
}

[[maybe_unused]] const bool gRegistered =
    ox::bench::CompareTimes("path-completion", CompletingInTheField, ListingInASystemListBox);

}  // namespace
