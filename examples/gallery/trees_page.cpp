// Trees: a hierarchical table of two columns whose rows are the nodes of a plan, each level indented under its
// parent, a branch's expand mark before its caption, filled as a program fills it, row by row under a parent.
#include <windows.h>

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
constexpr int32_t kPlanWidth = 300;
constexpr int32_t kFolderLeft = kLeft + kPlanWidth + 12;

Control Plan() {
  Control plan = TreeTable(L"Plan").At(kLeft, 88, kPlanWidth, 240);
  auto& part = plan.Own<TreeTablePart>();
  part.Column(L"Task", Edit(L"cellTask"), 180).Column(L"Owner", Edit(L"cellOwner"), 100);
  // The gallery's look, its titles framed and centred like every table's, its rows striped.
  ox::gallery::StyleTable(part);
  part.tableStyle.header2.background = RGB(240, 245, 252);
  return plan;
}

// The plan's rows: each one the last child of the row given, -1 for the top level.
void FillPlan(OpenWindow& window) {
  auto* root = static_cast<IObjetRacine*>(window[L"Plan"].Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  if (!raw) return;
  auto* plan = static_cast<IInterfaceChampTableHierarchique*>(static_cast<IInterfaceChampType*>(raw));
  const int32_t design = plan->nAjouteFilsTexte(-1, L"Design\tAnna");
  plan->nAjouteFilsTexte(design, L"Sketches\tAnna");
  const int32_t review = plan->nAjouteFilsTexte(design, L"Review\tBen");
  plan->nAjouteFilsTexte(review, L"First reading\tBen");
  plan->nAjouteFilsTexte(review, L"Second reading\tCarla");
  const int32_t build = plan->nAjouteFilsTexte(-1, L"Build\tDavid");
  plan->nAjouteFilsTexte(build, L"Frame\tDavid");
  plan->nAjouteFilsTexte(build, L"Wiring\tEmma");
  plan->nAjouteFilsTexte(-1, L"Launch\tFrank");
  plan->nLibere();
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
  page.design = Window(L"GalleryTrees")
                    .Title(L"ox220obj gallery: trees")
                    .Size(520, 360)
                    .Background(ox::gallery::kPageColour)
                    .Add(ox::gallery::Heading(L"Heading", L"Trees", kLeft, 20, kWidth))
                    .Add(ox::gallery::Note(
                        L"Hint", L"A hierarchical table: a plan, each level under its parent; a tree view of folders.",
                        kLeft, 56, kWidth))
                    .Add(Plan())
                    .Add(TreeView(L"Folders").At(kFolderLeft, 88, kWidth - kPlanWidth - 12, 240));
  page.events = [](OpenWindow& window) {
    FillPlan(window);
    FillFolders(window);
  };
}
