// Loopers: repeated rows of controls, each row a label, an edit and a check box with values of its own, filled as
// a program fills it, one row text a row: the countries of the system's ISO 3166-1 list, each name with its
// official name to edit, checked where the list gives one.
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
constexpr int32_t kWidth = 592;

Control HasOfficialName() {
  Control official = CheckBox(L"HasOfficialName").At(476, 8, 96, 24);
  official.Own<OptionsPart>().Options({L"Official"});
  return official;
}

Control Countries() {
  Control countries = Looper(L"Countries").At(kLeft, 88, kWidth, 248);
  auto& part = countries.Own<LooperPart>();
  part.LineHeight(40);
  part.Add(Label(L"Name").At(8, 13, 150, 20)).Add(Edit(L"OfficialName").At(168, 8, 300, 24)).Add(HasOfficialName());
  part.tableStyle.header.background = RGB(255, 255, 255);
  part.tableStyle.header2.background = RGB(240, 245, 252);
  // The sunken frame's lower and right sides in the shadow shade, so that they show against the pale page.
  part.style.element.frame.frame.line = kShadeSecond;
  return countries;
}

void FillCountries(OpenWindow& window) {
  auto* root = static_cast<IObjetRacine*>(window[L"Countries"].Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  if (!raw) return;
  auto* looper = static_cast<IInterfaceChampZoneRepetee*>(static_cast<IInterfaceChampType*>(raw));
  for (const ox::gallery::Country& country : ox::gallery::Countries()) {
    const bool official = !country.officialName.empty();
    looper->nAjouteLigne(
        ox::gallery::Cells({country.name, official ? country.officialName : country.name, official ? L"1" : L"0"})
            .c_str());
  }
  looper->nLibere();
}
}  // namespace

OX_GALLERY_PAGE(loopers, L"Loopers") {
  page.design = Window(L"GalleryLoopers")
                    .Title(L"ox220obj gallery: loopers")
                    .Size(640, 360)
                    .Background(ox::gallery::kPageColour)
                    .Add(ox::gallery::Heading(L"Heading", L"Loopers", kLeft, 20, kWidth))
                    .Add(ox::gallery::Note(
                        L"Hint", L"A looper: a country, its official name and whether it has one, on every row.", kLeft,
                        56, kWidth))
                    .Add(Countries());
  page.events = [](OpenWindow& window) { FillCountries(window); };
}
