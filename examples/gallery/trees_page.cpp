// Trees: a hierarchical table of two columns whose rows are the countries of the system's ISO 3166-1 list under
// their first letter, each level indented under its parent, a branch's expand mark before its caption, filled as a
// program fills it, row by row under a parent; and a tree view of folders.
#include <windows.h>

#include <cwctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/root_object.h>
#include <ox220obj/tree_table_interface.h>
#include <ox220obj/tree_view_interface.h>

#include "controls/edit.h"
#include "controls/tree_table.h"
#include "controls/tree_view.h"
#include "pages.h"
#include "table_look.h"

using namespace ox::authoring;

namespace {
constexpr int32_t kLeft = 24;
constexpr int32_t kWidth = 472;
constexpr int32_t kTreeWidth = 300;
constexpr int32_t kFolderLeft = kLeft + kTreeWidth + 12;

Control CountryTree() {
  Control tree = TreeTable(L"Countries").At(kLeft, 88, kTreeWidth, 240);
  auto& part = tree.Own<TreeTablePart>();
  part.Column(L"Country", Edit(L"cellCountry"), 200).Column(L"Code", Edit(L"cellCode"), 80);
  // The gallery's look, its titles framed and centred like every table's, its rows striped.
  ox::gallery::StyleTable(part);
  part.tableStyle.header2.background = RGB(240, 245, 252);
  // A country is no folder: the nodes' first picture, which a leaf shows, is none. The letters, at the top level,
  // show no picture; their own width stays as the room before their captions.
  part.firstImage = L"NULL";
  return tree;
}

// The folders' tree view, in a sunken frame as the table beside it, its lower and right sides in the shadow shade
// so that they show against the pale page. It has no caption: its rows start at the frame's top.
Control Folders() {
  Control folders = TreeView(L"Folders").At(kFolderLeft, 88, kWidth - kTreeWidth - 12, 240);
  folders.Own<TreeViewPart>().style.frame.captionVisible = 0;
  FrameRecord& frame = folders.Own<TreeViewPart>().style.frame.frame;
  frame.kind = static_cast<int32_t>(FrameKind::kSunken3D);
  frame.line = kShadeSecond;
  return folders;
}

// The first letter of a name without its accents, the letter it is filed under: Åland Islands under A.
wchar_t FiledUnder(const std::wstring& name) {
  if (name.empty()) return L'?';
  wchar_t folded[4] = {};
  if (FoldStringW(MAP_COMPOSITE, name.c_str(), 1, folded, 4) <= 0) folded[0] = name[0];
  return static_cast<wchar_t>(towupper(folded[0]));
}

// The countries under their first letter: each one the last child of its letter's row, the letters at the top level.
void FillCountries(OpenWindow& window) {
  auto* root = static_cast<IObjetRacine*>(window[L"Countries"].Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  if (!raw) return;
  auto* tree = static_cast<IInterfaceChampTableHierarchique*>(static_cast<IInterfaceChampType*>(raw));
  std::map<wchar_t, std::vector<ox::gallery::Country>> letters;
  for (ox::gallery::Country& country : ox::gallery::Countries())
    letters[FiledUnder(country.name)].push_back(std::move(country));
  for (const auto& [letter, countries] : letters) {
    const int32_t parent = tree->nAjouteFilsTexte(-1, std::wstring(1, letter).c_str());
    for (const ox::gallery::Country& country : countries)
      tree->nAjouteFilsTexte(parent, ox::gallery::Cells({country.name, country.alpha2}).c_str());
  }
  tree->nLibere();
}

// A tree view of folders, its items added by path: the missing levels come on the way.
void FillFolders(OpenWindow& window) {
  auto* root = static_cast<IObjetRacine*>(window[L"Folders"].Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  if (!raw) return;
  auto* folders = static_cast<IInterfaceChampArbre*>(static_cast<IInterfaceChampType*>(raw));
  int32_t row = -1;
  for (const wchar_t* path :
       {L"Documents\tLetters\tTo the bank", L"Documents\tLetters\tTo the school", L"Documents\tInvoices",
        L"Music\tConcerts", L"Pictures\tHolidays\tSea", L"Pictures\tHolidays\tMountains", L"Pictures\tFamily"})
    folders->bAjouteElement(path, nullptr, 0, nullptr, 0, nullptr, 0, &row);
  folders->bDeroule(L"Documents\tLetters");
  folders->bDeroule(L"Pictures");
  folders->bSelectionne(L"Documents\tLetters\tTo the school");
  folders->nLibere();
}
}  // namespace

OX_GALLERY_PAGE(trees, L"Trees") {
  page.design =
      Window(L"GalleryTrees")
          .Title(L"ox220obj gallery: trees")
          .Size(520, 360)
          .Background(ox::gallery::kPageColour)
          .Add(ox::gallery::Heading(L"Heading", L"Trees", kLeft, 20, kWidth))
          .Add(ox::gallery::Note(
              L"Hint", L"A hierarchical table: the countries under their first letter; a tree view of folders.", kLeft,
              56, kWidth))
          .Add(CountryTree())
          .Add(Folders());
  page.events = [](OpenWindow& window) {
    FillCountries(window);
    FillFolders(window);
  };
}
