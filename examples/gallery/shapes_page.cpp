// Ratings, a tree map and shapes: five stars by whole marks, ten by halves, a free value and a greyed rating, each
// showing the value that the user gives it; a tree map of a small disk, its folders nested, its files coloured by
// their extension, where a click selects a file and shows its name; a line, a rounded rectangle, an ellipse, a
// diamond and a polygon.
#include <string>

#include <ox220obj/root_object.h>
#include <ox220obj/tree_map_interface.h>

#include "controls/rating.h"
#include "controls/shape.h"
#include "controls/tree_map.h"
#include "pages.h"

using namespace ox::authoring;

namespace {
constexpr int32_t kLeft = 24;
// The content ends at 576 in a window 620 wide; the tree map and the shapes' caption add 20 to
// reach 596, which leaves 24 on the right like the left margin.
constexpr int32_t kWidth = 552;

// The width follows from the marks, so each has a square cell: 5 marks of 24 make a control of 120
// by 24. The background frame in the page's colour lets the stars stand on the page without a
// visible box.
Control Stars(const wchar_t* name, int32_t marks, int32_t x, int32_t y, int32_t cell) {
  Control rating = Rating(name).At(x, y, marks * cell, cell);
  auto& part = rating.Own<RatingPart>().Marks(marks);
  part.style.frame.frame.kind = static_cast<int32_t>(FrameKind::kBackground);
  part.style.frame.frame.background = ox::gallery::kPageColour;
  return rating;
}

// A figure of the kind, 88 by 72, in the accent colour with a darker outline.
struct FigureMaker {
  Control control;
  // Returns the maker itself so that calls can be chained, one for each index that the figure
  // needs.
  FigureMaker& Value(size_t i, int32_t value) {
    control.Own<ShapePart>().Value(i, value);
    return *this;
  }
  // Lets a finished chain go straight into Window::Add, which takes a control; the result is a
  // copy.
  operator Control() const { return control; }
};

FigureMaker Figure(const wchar_t* name, ShapeKind kind, int32_t x, int32_t y) {
  FigureMaker figure{Shape(name).At(x, y, 88, 72)};
  figure.control.Own<ShapePart>().Kind(kind).Colours(Rgb(120, 170, 230), Rgb(22, 70, 140));
  // These kinds have no area to fill, so the fill goes back to the default and only the dark line
  // colour stays. Both end as kArrow: a caller that passes kLine gets an arrow too.
  if (kind == ShapeKind::kArrow || kind == ShapeKind::kLine)
    figure.control.Own<ShapePart>().Kind(ShapeKind::kArrow).Colours(kDefaultColour, Rgb(22, 70, 140));
  return figure;
}

// Built apart from Figure because it needs corner points and colours of its own. The corners run
// to 1000 in a control of 88 by 72, so they are not pixels; 500, halfway, puts the tip over the
// middle of the base.
Control Triangle(int32_t x, int32_t y) {
  Control triangle = Shape(L"Triangle").At(x, y, 88, 72);
  triangle.Own<ShapePart>()
      .Polygon(2, {{500, 0}, {1000, 1000}, {0, 1000}})
      .Colours(Rgb(250, 200, 80), Rgb(160, 110, 10));
  return triangle;
}

// The text stays until the user first changes the rating, as nothing refreshes it on opening. It
// must therefore equal the value that the event code sets for the same rating.
Control Shown(const wchar_t* name, const wchar_t* text, int32_t x, int32_t y) {
  return Label(name)
      .Caption(text)
      .At(x, y, 60, 24)
      .Font(ox::gallery::kFace, 10, true)
      .TextColour(ox::gallery::kAccentColour)
      .Align(Align::kStart, Align::kCentre);
}
}  // namespace

OX_GALLERY_PAGE(shapes, L"Ratings, tree map and shapes") {
  // Each value label starts 10 pixels after its stars: 5 x 24 = 120 here against kLeft + 130, 10 x
  // 20 = 200 against kLeft + 210, and 5 x 32 = 160 from kLeft + 300 against kLeft + 470. A change
  // of marks or cell size has to move the label as well.
  Control whole = Stars(L"Whole", 5, kLeft, 116, 24);
  Control halves = Stars(L"Halves", 10, kLeft, 176, 20);
  halves.Own<RatingPart>().Halves();
  Control free = Stars(L"Free", 5, kLeft + 300, 116, 32);
  free.Own<RatingPart>().Free();
  Control greyed = Stars(L"Greyed", 5, kLeft + 300, 176, 20);

  page.design =
      Window(L"GalleryShapes")
          .Title(L"ox220obj gallery: ratings, tree map and shapes")
          .Size(620, 600)
          .Background(ox::gallery::kPageColour)
          .Add(ox::gallery::Heading(L"Heading", L"Ratings, tree map and shapes", kLeft, 20, kWidth))
          .Add(ox::gallery::Note(L"Hint", L"Click or drag over the stars, or use the arrow keys.", kLeft, 56, kWidth))
          .Add(ox::gallery::Note(L"WholeCaption", L"Five stars, whole marks", kLeft, 92, 200))
          .Add(whole)
          .Add(Shown(L"WholeValue", L"3", kLeft + 130, 116))
          .Add(ox::gallery::Note(L"HalvesCaption", L"Ten stars, halves", kLeft, 152, 200))
          .Add(halves)
          .Add(Shown(L"HalvesValue", L"6.5", kLeft + 210, 174))
          .Add(ox::gallery::Note(L"FreeCaption", L"Any value", kLeft + 300, 92, 200))
          .Add(free)
          .Add(Shown(L"FreeValue", L"2.3", kLeft + 470, 120))
          .Add(ox::gallery::Note(L"GreyedCaption", L"Greyed", kLeft + 300, 152, 200))
          .Add(greyed)
          .Add(ox::gallery::Note(L"MapCaption", L"A tree map of a disk: click a file", kLeft, 220, 300))
          .Add(TreeMap(L"Disk").At(kLeft, 244, kWidth + 20, 200))
          .Add(ox::gallery::Note(L"Chosen", L"", kLeft, 452, kWidth))
          .Add(ox::gallery::Note(
              L"ShapesCaption",
              L"Shapes: a line with arrowheads, a rounded rectangle, an ellipse, a diamond and a polygon", kLeft, 480,
              kWidth + 20))
          .Add(Figure(L"Arrow", ShapeKind::kArrow, kLeft, 504)
                   .Value(0, 4)
                   .Value(1, 36)
                   .Value(2, 84)
                   .Value(3, 36)
                   .Value(4, 2)
                   .Value(5, 2))
          .Add(Figure(L"Rounded", ShapeKind::kRoundRectangle, kLeft + 116, 504).Value(4, 2).Value(5, 16))
          .Add(Figure(L"Round", ShapeKind::kEllipse, kLeft + 232, 504).Value(4, 2))
          .Add(Figure(L"Diamond", ShapeKind::kDiamond, kLeft + 348, 504).Value(0, 2))
          .Add(Triangle(kLeft + 464, 504));
  page.events = [](OpenWindow& window) {
    // Without an object for the control the map stays empty, and the rest of the page's code still
    // runs.
    if (auto* root = static_cast<IObjetRacine*>(window[L"Disk"].Object())) {
      // The pointer is taken as the base interface first and then cast down, so that the compiler
      // can apply any offset between the two types.
      auto* map = static_cast<IInterfaceChampTreeMap*>(static_cast<IInterfaceChampType*>(root->pclGetInterface()));
      struct File {
        const wchar_t* path;
        double size;
      };
      // The backslashes in a path make the nesting: scan.png lies in Old, inside Photos, while
      // setup.exe stands at the top. Sizes count relative to each other: the four files of Photos
      // add up to 11300e3 of 25800e3, about 44 % of the map. Each entry names File because a loop
      // over a braced list cannot deduce the type otherwise.
      for (const File& file :
           {File{L"Photos\\beach.jpg", 4200e3}, File{L"Photos\\city.jpg", 3100e3},
            File{L"Photos\\Old\\scan.png", 1800e3}, File{L"Photos\\Old\\family.jpg", 2200e3},
            File{L"Music\\song.mp3", 5200e3}, File{L"Music\\live.mp3", 3900e3}, File{L"Documents\\report.pdf", 1500e3},
            File{L"Documents\\notes.txt", 400e3}, File{L"Documents\\budget.xls", 900e3}, File{L"setup.exe", 2600e3}})
        map->nAjouteElement(file.path, 0xFF000001, file.size);
      // Asking for the interface object added a reference to the tree map: drop it, or the control outlives
      // its window.
      map->nLibere();
    }
    // The Chosen line is empty by design and gets its first text here, from the map's value at the
    // time of the event.
    window[L"Disk"].On(Event::kTreeMapSelection, [&window] {
      window[L"Chosen"].Set(Property::kCaption, L"Item " + window[L"Disk"].Text(Property::kValue) + L" selected");
    });
    // Set before the rating handlers are attached, so these calls do not depend on them; the
    // labels already carry the same 3, 6.5 and 2.3 from the design.
    window[L"Whole"].Set(Property::kValue, L"3");
    window[L"Halves"].Set(Property::kValue, L"6.5");
    window[L"Free"].Set(Property::kValue, L"2.3");
    window[L"Greyed"].Set(Property::kValue, L"4");
    // This 4 is the state that greys the control and has nothing to do with the rating of 4 above
    // it.
    window[L"Greyed"].Set(Property::kState, 4);
    for (const auto& [rating, shown] :
         {std::pair{L"Whole", L"WholeValue"}, std::pair{L"Halves", L"HalvesValue"}, std::pair{L"Free", L"FreeValue"}}) {
      // The handlers run after the loop and its list are gone, so each captures its own copies of
      // the names. Named copies also avoid capturing structured bindings, which C++17 does not
      // allow.
      const std::wstring ratingName = rating, shownName = shown;
      window[ratingName].On(Event::kRatingChanged, [&window, ratingName, shownName] {
        window[shownName].Set(Property::kCaption, window[ratingName].Text(Property::kValue));
      });
    }
  };
}
