// Loopers: repeated rows of controls, each row a label, an edit and a check box with values of its own, filled as
// a program fills it, one row text a row.
#include <windows.h>

#include <string>

#include <ox220obj/looper_interface.h>
#include <ox220obj/root_object.h>

#include "controls/edit.h"
#include "controls/looper.h"
#include "controls/options.h"
#include "pages.h"

using namespace ox::authoring;

namespace {
constexpr int32_t kLeft = 24;
constexpr int32_t kWidth = 472;

Control Member() {
  Control member = CheckBox(L"Member").At(356, 8, 96, 24);
  member.Own<OptionsPart>().Options({L"Member"});
  return member;
}

Control People() {
  Control people = Looper(L"People").At(kLeft, 88, kWidth, 248);
  auto& part = people.Own<LooperPart>();
  part.LineHeight(40);
  part.Add(Label(L"Name").At(8, 13, 150, 20)).Add(Edit(L"Town").At(168, 8, 180, 24)).Add(Member());
  part.tableStyle.header.background = RGB(255, 255, 255);
  part.tableStyle.header2.background = RGB(240, 245, 252);
  return people;
}

void FillPeople(OpenWindow& window) {
  auto* root = static_cast<IObjetRacine*>(window[L"People"].Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  if (!raw) return;
  auto* people = static_cast<IInterfaceChampZoneRepetee*>(static_cast<IInterfaceChampType*>(raw));
  const wchar_t* rows[] = {L"Anna\tOslo\t1",  L"Ben\tLyon\t0",   L"Carla\tPorto\t1", L"David\tGhent\t0",
                           L"Emma\tTurin\t1", L"Frank\tBern\t0", L"Greta\tBrno\t1",  L"Hugo\tCork\t0",
                           L"Ines\tLeeds\t1", L"Jonas\tGraz\t0"};
  for (const wchar_t* row : rows) people->nAjouteLigne(row);
  people->nLibere();
}
}  // namespace

OX_GALLERY_PAGE(loopers, L"Loopers") {
  page.design = Window(L"GalleryLoopers")
                    .Title(L"ox220obj gallery: loopers")
                    .Size(520, 360)
                    .Background(ox::gallery::kPageColour)
                    .Add(ox::gallery::Heading(L"Heading", L"Loopers", kLeft, 20, kWidth))
                    .Add(ox::gallery::Note(L"Hint", L"A looper: a label, an edit and a check box on every row.", kLeft,
                                           56, kWidth))
                    .Add(People());
  page.events = [](OpenWindow& window) { FillPeople(window); };
}
