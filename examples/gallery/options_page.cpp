// Check boxes and radio buttons: options in columns, a three-state check box, a greyed option, a radio button
// group, and a label that their event code writes on.
#include <memory>
#include <string>

#include "controls/options.h"
#include "pages.h"

using namespace ox::authoring;

namespace {
constexpr int32_t kLeft = 24;
constexpr int32_t kWidth = 472;
constexpr int32_t kColumn = kWidth / 3;

// An options control in the gallery's font and ink.
Control Options(Control control, std::initializer_list<std::wstring> captions) {
  control.Font(ox::gallery::kFace, 9).TextColour(ox::gallery::kInkColour);
  control.Own<OptionsPart>().Options(captions);
  return control;
}
}  // namespace

OX_GALLERY_PAGE(options, L"Check boxes and radio buttons") {
  Control toppings = Options(CheckBox(L"Toppings").At(kLeft, 92, kWidth, 76),
                             {L"Cheese", L"Tomato", L"Basil", L"Olives", L"Onions", L"Peppers", L"Garlic"});
  // Three columns of equal width, so that the radio buttons below line up with the middle one.
  toppings.Own<OptionsPart>().Columns(3).Grey(4).contentColumns = 0;
  Control terms = Options(CheckBox(L"Terms").At(kLeft, 196, kColumn - 8, 24), {L"Send me the news"});
  terms.Own<OptionsPart>().ThreeState();
  Control size =
      Options(RadioButton(L"Size").At(kLeft + kColumn, 196, kWidth - kColumn, 76), {L"Small", L"Medium", L"Large"});

  page.design = Window(L"GalleryOptions")
                    .Title(L"ox220obj gallery: check boxes and radio buttons")
                    .Size(520, 340)
                    .Background(ox::gallery::kPageColour)
                    .Add(ox::gallery::Heading(L"Heading", L"Check boxes and radio buttons", kLeft, 20, kWidth))
                    .Add(ox::gallery::Note(L"Hint", L"Seven options in three columns; the arrows skip the greyed one.",
                                           kLeft, 56, kWidth))
                    .Add(toppings)
                    .Add(ox::gallery::Note(L"Others",
                                           L"A three-state option (here in its third state), and a radio button group:",
                                           kLeft, 172, kWidth))
                    .Add(terms)
                    .Add(size)
                    .Add(Label(L"Status")
                             .Caption(L"Nothing changed yet.")
                             .At(kLeft, 290, kWidth, 28)
                             .Font(ox::gallery::kFace, 10, true)
                             .TextColour(ox::gallery::kAccentColour));
  page.events = [](OpenWindow& window) {
    window[L"Toppings"].Set(Property::kValue, 1);
    window[L"Terms"].Set(Property::kValue, -1);
    window[L"Size"].Set(Property::kValue, 2);
    const auto report = [&window](const wchar_t* name) {
      window[L"Status"].Set(Property::kCaption,
                            std::wstring(name) + L" is now " + window[name].Text(Property::kValue) + L".");
    };
    window[L"Toppings"].On(Event::kOptionChanged, [report] { report(L"Toppings"); });
    window[L"Terms"].On(Event::kOptionChanged, [report] { report(L"Terms"); });
    window[L"Size"].On(Event::kOptionChanged, [report] { report(L"Size"); });
  };
}
