// Trees: a hierarchical table of two columns whose rows are the nodes of a plan, each level indented under its
// parent, a branch's expand mark before its caption, filled as a program fills it, row by row under a parent.
#include <windows.h>

#include <ox220obj/root_object.h>
#include <ox220obj/tree_table_interface.h>

#include "controls/edit.h"
#include "controls/tree_table.h"
#include "pages.h"

using namespace ox::authoring;

namespace {
constexpr int32_t kLeft = 24;
constexpr int32_t kWidth = 472;

Control Plan() {
  Control plan = TreeTable(L"Plan").At(kLeft, 88, kWidth, 240);
  auto& part = plan.Own<TreeTablePart>();
  part.Column(L"Task", Edit(L"cellTask"), 300).Column(L"Owner", Edit(L"cellOwner"), 150);
  part.tableStyle.header.background = RGB(255, 255, 255);
  part.tableStyle.header2.background = RGB(240, 245, 252);
  part.tableStyle.layout[0] = 1;  // a line below each row
  part.tableStyle.colour1 = RGB(215, 221, 230);
  for (TextStyleRecord* text : {&part.style.normal, &part.style.selected}) text->vertical = Align::kCentre;
  part.style.textMargin = 4;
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
}  // namespace

OX_GALLERY_PAGE(trees, L"Trees") {
  page.design = Window(L"GalleryTrees")
                    .Title(L"ox220obj gallery: trees")
                    .Size(520, 360)
                    .Background(ox::gallery::kPageColour)
                    .Add(ox::gallery::Heading(L"Heading", L"Trees", kLeft, 20, kWidth))
                    .Add(ox::gallery::Note(L"Hint", L"A hierarchical table: a plan, each level under its parent.",
                                           kLeft, 56, kWidth))
                    .Add(Plan());
  page.events = [](OpenWindow& window) { FillPlan(window); };
}
