// Tables typed into: an edit-mode table of contacts whose cells are edited in place with the columns' edits, and
// a blank row after the last one where a new contact is typed; leaving a filled cell of that row adds the row.
#include <windows.h>

#include <initializer_list>

#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "controls/edit.h"
#include "controls/table.h"
#include "pages.h"
#include "table_look.h"

using namespace ox::authoring;

namespace {
constexpr int32_t kLeft = 24;
constexpr int32_t kWidth = 472;

Control Contacts() {
  Control table = Table(L"Contacts").At(kLeft, 88, kWidth, 190);
  auto& part = table.Own<TablePart>();
  part.Column(L"Name", Edit(L"cellName"), 150).Column(L"City", Edit(L"cellCity"), 130);
  part.Column(L"Phone", Edit(L"cellPhone"), 150);
  part.editMode = 1;
  part.inputRow = 1;
  part.Selection(3);
  ox::gallery::StyleTable(part);
  part.tableStyle.layout[4] = 0;  // no blank rows below the last: the input row stands alone
  return table;
}
}  // namespace

OX_GALLERY_PAGE(table_entry, L"Tables: typing new rows") {
  page.design = Window(L"GalleryTableEntry")
                    .Title(L"ox220obj gallery: typing into a table")
                    .Size(520, 320)
                    .Background(ox::gallery::kPageColour)
                    .Add(ox::gallery::Heading(L"Heading", L"Typing new rows", kLeft, 20, kWidth))
                    .Add(ox::gallery::Note(L"Hint", L"Cells are edited in place; the blank last row takes a new one.",
                                           kLeft, 56, kWidth))
                    .Add(Contacts());
  page.events = [](OpenWindow& window) {
    auto* root = static_cast<IObjetRacine*>(window[L"Contacts"].Object());
    void* raw = root ? root->pclGetInterface() : nullptr;
    if (!raw) return;
    auto* table = static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw));
    for (const wchar_t* row : {L"Ada Byron\tLondon\t020 7946 0018", L"Émile Roux\tLyon\t04 72 00 11 22",
                               L"Greta Lind\tUppsala\t018 47 11 00"})
      table->nAjouteLigneTexte(row, 0);
    table->nLibere();
  };
}
