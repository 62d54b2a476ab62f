// 50,000 items added by path to a tree view in sorted order (500 folders of 100 items), every branch then expanded
// and the tree painted, against the same items inserted with TVI_SORT into a system tree view, expanded and
// painted; both are emptied after each fill. Near 1 means that finding each level by its caption index and the
// sorted place by halving cost no more than the system's own sorted insert.
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/tree/tree_view/tree_view.h"
#include "support/bench.h"

namespace {

constexpr int kFolders = 500;
constexpr int kItemsPerFolder = 100;

std::wstring FolderName(int f) { return L"Folder " + std::to_wstring(100000 + f); }
std::wstring ItemName(int i) { return L"Item " + std::to_wstring(100000 + i); }

// The paths in their sorted order.
const std::vector<std::wstring>& Paths() {
  static const std::vector<std::wstring> paths = [] {
    std::vector<std::wstring> p;
    p.reserve(kFolders * kItemsPerFolder);
    for (int f = 0; f < kFolders; ++f)
      for (int i = 0; i < kItemsPerFolder; ++i) p.push_back(FolderName(f) + L"\t" + ItemName(i));
    return p;
  }();
  return paths;
}

// A hidden top-level window that holds the trees.
HWND Parent() {
  static const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr,
                                             GetModuleHandleW(nullptr), nullptr);
  return parent;
}

CChampArbre* Tree() {
  static CChampArbre* tree = [] {
    CObjet* object = nullptr;
    // The library's window classes, as the library registers them when it loads: without the scroll bar's, the
    // tree would try to make its bar again after every item.
    if (!bEnregistreClassesFenetres(GetModuleHandleW(nullptr))) return static_cast<CChampArbre*>(nullptr);
    if (FAILED(pclCreeChampParType(ox::kTreeViewType, &object))) return static_cast<CChampArbre*>(nullptr);
    auto* t = static_cast<CChampArbre*>(object->pclGetChamp());
    t->Geometrie().nLargeur96 = 280;
    t->Geometrie().nHauteur96 = 380;
    if (!t->bCreeFenetreSimple(Parent(), 1)) return static_cast<CChampArbre*>(nullptr);
    return t;
  }();
  return tree;
}

void TreeFill(ox::bench::State& state) {
  CChampArbre* tree = Tree();
  if (!tree) return;
  int64_t row = -1;
  while (state.Next()) {
    for (const std::wstring& path : Paths())
      tree->bAjouteElement(path.c_str(), nullptr, nullptr, nullptr, 0, nullptr, &row);
    tree->bDerouleTout(nullptr);
    RedrawWindow(tree->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ox::bench::KeepAlive(tree->nGetNbLignes());
    tree->bSupprimeTout();
  }
}

void SystemTreeFill(ox::bench::State& state) {
  static const HWND tree = [] {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    return CreateWindowExW(0, WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, 290, 0, 280,
                           380, Parent(), nullptr, GetModuleHandleW(nullptr), nullptr);
  }();
  while (state.Next()) {
    std::vector<HTREEITEM> folders;
    folders.reserve(kFolders);
    for (int f = 0; f < kFolders; ++f) {
      const std::wstring folder = FolderName(f);
      TVINSERTSTRUCTW insert{};
      insert.hParent = TVI_ROOT;
      insert.hInsertAfter = TVI_SORT;
      insert.item.mask = TVIF_TEXT;
      insert.item.pszText = const_cast<wchar_t*>(folder.c_str());
      const auto item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, LPARAM(&insert)));
      folders.push_back(item);
      for (int i = 0; i < kItemsPerFolder; ++i) {
        const std::wstring name = ItemName(i);
        insert.hParent = item;
        insert.item.pszText = const_cast<wchar_t*>(name.c_str());
        SendMessageW(tree, TVM_INSERTITEMW, 0, LPARAM(&insert));
      }
    }
    for (HTREEITEM folder : folders) SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, LPARAM(folder));
    RedrawWindow(tree, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ox::bench::KeepAlive(SendMessageW(tree, TVM_GETCOUNT, 0, 0));
    SendMessageW(tree, TVM_DELETEITEM, 0, LPARAM(TVI_ROOT));
  }
}

[[maybe_unused]] const bool gRegistered = ox::bench::CompareTimes("tree-fill", TreeFill, SystemTreeFill);

}  // namespace
